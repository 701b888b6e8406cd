#!/usr/bin/env python3
"""Writes welding.svg: the moon forge, whose lenses melt the four pieces of the Eye into a copper moon."""
from kit.drawing import crescent, define_gradient, spokes, star

from furnish import GILT, METAL, PAPER, WOOD, books, candlestick, define_books, jar, specks
from paints import GOLD, ball, barrel, face, haze, tone
from sketch import INK, area, circle, disc, group, lathe, line, mirrored, oval, path, rect, rng, rod, shadow, sheet, solid, use, view
from still_life import COPPER, STEEL, beckon, burst, close_up, gear, lamplight, masonry, moving, night_view, prize, shelf, studs, table

FOCUS_Y = 2
PIECES = ((-44, -18), (44, -18), (-44, 16), (44, 16))
LEVER = (88, 46)


def tower():
    masonry('#5e5c74')
    night_view(circle(0, -82, 36), (0, -64, 8), -20)
    rod(circle(0, -82, 37), '#8b8a9a', 5)
    shelf(-114, -30, 40)
    jar(-104, -30, 5, 17, COPPER)
    books(-96, -77, -30, 20)
    with group(at=(92, -58), turn=4, surface='cast'):
        rect(-19, 0, 38, 26, face(PAPER))
        for x, y in ((-13, 9), (-5, 9), (-13, 17), (-5, 17)):
            use('eye', (x, y), .21)
        line('M1 13h4l-1.5-1.5m1.5 1.5l-1.5 1.5', '#7a2418', .6)
        use('item34', (11, 13), .22)
        disc(0, 2, 1, ball('#c03a3a'))
    table(WOOD, 36)
    with group(at=(-94, 48), scale=1.3):
        candlestick(0, 0, 12)


def forge():
    def upright():
        lathe(62, 46, (7, 0, 5, 4, 2.6, 8, 2.6, 36, 4, 39, 2.6, 42, 2.6, 76, 4.5, 80, 1, 86), barrel(METAL))
        rod('M62-30Q56-50 24-46', METAL, 2.4)
        rod('M60-22Q40-36 15-31', COPPER, 1.4)
        for y in (-18, 16):
            rod(f'M62 {y}H54', METAL, 2)
            disc(44, y, 11.5, ball('#1f4650'), GOLD, 1.8)

    shadow(4, 66, 92, 9)
    disc(0, FOCUS_Y, 30, ball('#16243e'), GOLD, 2)
    line(spokes(0, FOCUS_Y, 26, 29, 48) + circle(0, FOCUS_Y, 25), GILT, .35)
    specks(-17, -15, 34, 34, 30, '#dfe8ff', .5)
    mirrored(upright)
    for y, r in ((-46, 24), (-31, 15)):
        oval(0, y, r, r / 5, face('#9fd4e4'), GOLD, 1.8, .92)
        line(f'M{-r * .6:g} {y - .5}q{r * .3:g} -2 {r * .7:g} -2', '#ffffff', .8)
    path('M-66 40H66l6 7H-72z', face(tone(METAL, .15)), INK)
    rect(-72, 47, 144, 19, face('#1f4650'), '#4a2c0e', 1, r=2)
    line('M-69 50H69V63H-69z', GILT, .5)
    path(''.join(crescent(x, 56.5, 3.4) for x in (-24, 24)) + star(0, 56.5, 5, 8), GILT)
    shadow(1, 44, 22, 3)
    lathe(0, 44, (14, 0, 10, 3, 5, 6, 14, 11, 20, 20), barrel('#56607a'))
    oval(0, 24, 20, 4.5, '#1a1420', GOLD, 1.2)
    rod('M72 58H82', COPPER, 3)
    shadow(LEVER[0] + 2, 62, 20, 4)


def welding():
    for x in (-52, 52):
        with moving(f'6:; 66: rotate {x * 14}', pivot=f'{x} 56.5'):
            gear(x, 56.5, 7.5)
    with moving('6: scaley .05; 14: scaley 1; 54:; 62: alpha 0', '6-62', '0 -64'):
        path('M-7-64H7L23-46 14-31 0 2-14-31-23-46z', '#cfe4ff', alpha=.5)
        path('M-3-64H3L9-46 5-31 0 2-5-31-9-46z', '#ffffff', alpha=.7)
    with moving('5: scalex 1; 10: scalex .05 alpha 0; 60:; 66: scalex 1 alpha 1', pivot='0 -51'):
        solid('M-22-49Q0-62 22-49 0-45-22-49z', COPPER)
    for k, (x, y) in enumerate(PIECES):
        leaves = 14 + 5 * k
        keys = (f'{leaves}:; {leaves + 10}: x {-x * .85:g} y {(FOCUS_Y - y) * .7:g} rotate 200; '
                f'46: x {-x} y {FOCUS_Y - y} rotate 560 scale .5 ease in')
        with moving(keys, '1-46', f'{x} {y}'):
            use('eye', (x, y), .56)
        burst(0, FOCUS_Y, 16 + 3 * k, leaves + 9, leaves + 15)
    with moving('30: scale .2 alpha .3; 46: scale 1 alpha 1; 50: scale .85; 57: y 22 scalex 1.1 scaley .25 ease in', '30-57',
                f'0 {FOCUS_Y}'):
        disc(0, FOCUS_Y, 30, haze('#ffb050'))
        disc(0, FOCUS_Y, 13, define_gradient('melt', [(0, '#ffffff'), (.6, '#ffe07a'), (1, '#ff7a2a')], radial=True))
    burst(0, FOCUS_Y, 50, 45, 54)
    with moving('56: alpha .4; 59: alpha 1; 78: alpha 0', '56-78'):
        oval(0, 20, 34, 18, haze('#ff9636'))
        oval(0, 24, 18.5, 3.6, 'url(#it-amber)')
    with moving('62: y 20 scale .2 alpha 0; 66: y 14 scale .5 alpha 1; 79: y 0 scale 1 ease out', '62-79', '0 0'):
        use('item34', None, .72)
    for first, x in ((58, -12), (62, 12), (66, 0)):
        with moving(f'{first}: scale .4; {first + 13}: y -34 x {x} scale 1.4 alpha 0 ease out', f'{first}-{first + 13}', f'{x} 20'):
            for _ in range(5):
                disc(x + rng.uniform(-8, 8), rng.uniform(14, 24), 9, haze('#e6eef6'), alpha=.7)
    prize(34, 0, 0, .72, 80)
    with group(at=LEVER, tw_name='mc'):
        area(-17, -50, 34, 68)
        with moving('2:; 7: rotate -62; 64:; 72: rotate 0'):
            rod('M0 4L5-32', STEEL, 3)
            disc(5, -34, 15, haze('#ff9a86'), alpha=.5)
            disc(5, -34, 7.5, 'url(#it-ruby)', GILT, .8)
        solid('M-14 16V8a14 14 0 0 1 28 0v8z', METAL, face)
        line('M-11 8a11 11 0 0 1 22 0', '#6d4212', 3, dash='.5 3')
        studs([(0, 7)], 3)
    with group(tw_on='1'):
        beckon(LEVER[0] + 5, LEVER[1] - 34, 11)


with sheet('welding', 'The moon forge.'), view('zoom53'):
    define_books()
    with close_up('forge'):
        tower()
        forge()
        lamplight((-94, 4))
    with close_up(tw_name='welding', tw_frames=80):
        welding()
