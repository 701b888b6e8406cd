#!/usr/bin/env python3
"""Writes boards.svg: the library's knob cabinet and the observatory's tile cabinet, seen from close by."""
from kit.drawing import arch, crescent, polar, spokes, star

from furnish import GILT, METAL, PAPER, WOOD, books, define_books, ledge, specks
from paints import BRASS, GOLD, ball, barrel, face, haze, tone
from sketch import INK, area, disc, group, lathe, line, mirrored, oval, part, path, rect, rod, sheet, solid, text, use, view
from still_life import COPPER, HEIGHT, LEFT, TOP, WIDTH, burst, close_up, gear, lamplight, masonry, moving, studs

CREAM, ENAMEL, LIT = '#f3e3bb', '#1f4650', '#b8ff80'
DIALS = [(186 + 134 * (k % 3), 210 + 148 * (k // 3)) for k in range(6)]
KNOB_POSITIONS, ROTOR_POSITIONS = 5, 7
ROTOR_TARGET = (4, 7, 2, 4, 3, 1)  # as in levels/brenn_1/knob_rotor_puzzle.cpp
TILE = 58


def reset_button(name, x, y, **attributes):
    with group(at=(x, y), tw_name=name, tw_button='', **attributes):
        use('round', None, 1.1)
        use('icon-reset')
        area(-26, -26, 52, 52)


def caption(words, **attributes):
    text(words, '120 437 528 32', 16, CREAM, tw_touch='none', **attributes)


def caption_plate():
    rect(110, 435, 548, 36, 'url(#panel)', BRASS, 2, r=8)


def sun(r):
    path(star(0, 0, r, 12, .62), '#ffd873')
    disc(0, 0, r * .52, 'url(#it-amber)', '#8f3f0a', r / 24)


def define_signs():
    """The seven signs of a rotor, 22 units across."""
    signs = (lambda: sun(12),
             lambda: path(crescent(1, 0, 10), '#e6eeff'),
             lambda: path(star(0, 1, 11.5), '#ffe07a'),
             lambda: [disc(0, 0, 6.5, 'url(#it-rose)'), oval(0, 0, 11.5, 3, None, '#ffd9e4', 1.8, transform='rotate(-22)')],
             lambda: [path('M-8 1Q-1-9 10-10L4-4l7-2Q6 6-1 9z', '#8fe8f0'), disc(-4, 4.5, 5, '#ffffff')],
             lambda: path('M3-12L-8 2h6l-2 10L8-3H1z', '#ffa14a'),
             lambda: path('M-7 7a5 5 0 0 1-1-9.5 7 7 0 0 1 13-2A5.8 5.8 0 0 1 7 7z', '#c9b8f0'))
    for position, draw in enumerate(signs, 1):
        with part(f'sign{position}'):
            draw()


def knob_cabinet():
    with close_up('bookcase'):
        rect(LEFT, TOP, WIDTH, HEIGHT, '#24161a')
        for y in range(-52, 100, 30):
            for left, right in ((LEFT, 150),) if y < 0 else ((LEFT, -80), (96, 150)):
                books(left, right, y, 25)
            ledge(LEFT, y, WIDTH, WOOD, 3)
        rect(LEFT, TOP, WIDTH, HEIGHT, '#0c0a1e', alpha=.45)
    with group('brass-case'):
        rect(72, 104, 624, 400, '#05040c', alpha=.7, r=20)
        with group(surface='aged'):
            solid('M84 480V104Q250 104 300 70 384 24 468 70 518 104 684 104V480z', '#d8a448', face)
        for x in (82, 668):
            rect(x, 100, 18, 380, barrel(METAL), INK, 1, r=3)
            studs([(x + 9, y) for y in range(114, 480, 28)], 3)
        with group(at=(384, 80)):
            disc(0, 0, 24, ball(PAPER), '#6d4212', 4)
            line(spokes(0, 0, 15, 20, 12) + 'M0 0l10-12', INK, 1.4)
            studs([(0, 0)], 3)
            mirrored(lambda: rod('M34 14c14-26 30 4 44-2s22 8 40 8', GILT, 2))
        for x, width in ((110, 420), (540, 118)):
            rect(x, 114, width, 312, face(ENAMEL), '#4a2c0e', 4, r=12)
            rect(x + 7, 121, width - 14, 298, None, GILT, .8, .6, r=7)
            specks(x + 10, 124, width - 20, 290, width // 4, GILT, 1.3, .35)
        caption_plate()


def turning(positions, direction):
    """Keys of a control whose frame is its position. It never rests on the last, which completes the turn."""
    return moving(f'{positions + 1}: rotate {360 * direction} ease linear')


def knobs():
    with part('knob'):
        disc(0, 0, 33, ball(METAL), INK, 1)
        disc(0, 0, 30, None, '#6d4212', 5, stroke_dasharray='1.6 3.1', stroke_linecap='butt')
        disc(0, 0, 24, face('#e0b052'), '#fff0c0', .8)
        solid('M0-41L10-12 7 22H-7L-10-12z', '#3a2420', barrel)
        path('M0-36l5 17H-5z', '#fff6dd')
    with part('knob-seat'):
        disc(0, 0, 47, '#0d1c24', GILT, 1.5)
        studs([polar(41, -90 + 360 * k / KNOB_POSITIONS) for k in range(1, KNOB_POSITIONS)], 3)
        rod('M0-42v-14', '#7fd060', 5)
        disc(0, -64, 15, BRASS, INK, 1)
    for dial in DIALS:
        use('knob-seat', dial, tw_on='1')
    with group(tw_on='1'):
        rod('M530 250h28', COPPER, 8)
        disc(599, 250, 50, '#0d1c24', GILT, 1.5)
    for number, (x, y) in enumerate(DIALS, 1):
        with group(at=(x, y - 64), tw_name=f'l{number}', tw_frames=2, tw_on='1'):
            disc(0, 0, 11, ball('#5c2026'), INK, 1, tw_on='1')
            with group(tw_on='2'):
                disc(0, 0, 32, haze(LIT))
                disc(0, 0, 11, ball('#d8ffa8'))
                disc(-3.5, -3.5, 3.6, '#ffffff', alpha=.85)  # a round shine: a four-pointed twinkle is the glint of a thing to take
        with group(at=(x, y), tw_name=f'n{number}', tw_frames=KNOB_POSITIONS + 1, tw_on='1', tw_touch='self'):
            area(-48, -48, 96, 96)
            with group(tw_name='chosen', tw_hidden=''):
                disc(0, 0, 47, '#1e90ff', '#d8f0ff', 3)
                studs([polar(41, -90 + 360 * k / KNOB_POSITIONS, 0, 0) for k in range(1, KNOB_POSITIONS)], 3)
            with turning(KNOB_POSITIONS, 1):
                use('knob')
    with group(at=(599, 250), tw_name='b', tw_button='', tw_on='1'):
        gear(0, 0, 44)
        disc(0, 0, 35, 'url(#it-ruby)', GILT, 2)
        line('M-16 10A19 19 0 1 1 17 8', '#fff6dd', 6)
        path('M7 2l20 9-16 11z', '#fff6dd')
        area(-50, -50, 100, 100)
    reset_button('reset_btn', 599, 378, tw_on='1')
    caption('Pick a knob, then turn it with the red button. Light every lamp.', tw_on='1')


def rotors():
    step = 360 / ROTOR_POSITIONS
    with part('rotor'):
        disc(0, 0, 50, 'url(#it-night)', GOLD, 3)
        line(spokes(0, 0, 14, 49, ROTOR_POSITIONS, step / 2 - 90), GILT, .8, .7)
        for position in range(1, ROTOR_POSITIONS + 1):
            with group(turn=step * (position - 1)):
                use(f'sign{position}', (0, -34))
        gear(0, 0, 13)
    for number, (x, y) in enumerate(DIALS, 1):
        with group(at=(x, y + 4), tw_name=f'r{number}', tw_frames=ROTOR_POSITIONS + 1, tw_on='2', tw_touch='self'):
            area(-54, -54, 108, 108)
            with turning(ROTOR_POSITIONS, -1):
                use('rotor')
    with group(tw_on='3-'):
        for (x, y), position in zip(DIALS, ROTOR_TARGET):
            disc(x, y + 4, 78, haze(LIT), alpha=.8)
            use('rotor', (x, y + 4), turn=step * (1 - position))
    with group(tw_on='2-'), group(tw_touch='none'):
        for (x, y), position in zip(DIALS, ROTOR_TARGET):
            path(f'M{x - 20} {y - 48}l10 33h20l10-33', '#fff6dd30', '#fff0c0', 2)
            rect(x - 20, y - 83, 40, 35, 'url(#it-night)', GOLD, 3, r=7)
            use(f'sign{position}', (x, y - 65.5), 1.15)
    with group(tw_on='2-'):
        path(arch(599, 170, 42, 320), ball('#27404a'), GOLD, 3)
        oval(599, 268, 40, 50, haze('#a8f050'), alpha=.6)
        use('item17', (599, 282), 1.25)
    with moving('3:; 7: y -40 alpha 0', '2-7'):
        rod('M578 178V320M599 171V320M620 178V320M558 226h82M558 300h82', METAL, 4)
    reset_button('reset_btn1', 599, 378, tw_on='2')
    caption('Tap each wheel until its top sign matches the one above it.', tw_on='2-')
    burst(599, 270, 90, 4, 8, LIT)


def define_tiles():
    for name, colour, draw in (('sun', '#c25a28', lambda: sun(23)),
                               ('moon', '#27407f', lambda: [path(crescent(1, 0, 18), 'url(#it-silver)'),
                                                            path(star(12, -6, 5), '#e6eeff')])):
        with part(f'{name}-tile'):
            rect(-27, -27, 54, 54, face(colour), tone(colour, -.7), 1.2, r=6)
            line('M-24 20V-20q0-4 4-4H20', tone(colour, .45), 1.4, .8)
            draw()


def tile_cabinet():
    with close_up('tower-wall'):
        masonry()
        lamplight((-110, -30))
    with group('oak-case'):
        rect(150, 96, 480, 400, '#05040c', alpha=.55, r=20)
        with group(surface='grainV'):
            rect(146, 100, 468, 380, face(WOOD), INK, 1)
            solid('M136 116V96Q176 96 196 70 266 20 336 70 380 104 424 70 494 20 564 70 584 96 624 96v20z', '#8a5832', face)
            ledge(132, 424, 496, '#8a5832', 10)
        for x in (148, 598):
            rect(x, 116, 14, 308, barrel(METAL), INK, 1, r=4)
        rect(166, 118, 428, 306, ball('#1c2a5c'))
        specks(170, 122, 420, 220, 80, GILT, 2.4)
        for x, item in ((290, 4), (470, 5)):
            disc(x, 290, 100, haze('#fff1c4'), alpha=.45)
            lathe(x, 420, (44, 0, 30, 10, 10, 24, 16, 44, 38, 62), barrel(METAL))
            use(f'item{item}', (x, 296), 2.3)
        caption_plate()
    for x, goal in ((266, 'sun'), (494, 'moon')):
        with group(f'{goal}-goal', (x, 82), surface='cast'):
            mirrored(lambda: rod('M32 12c10-20 22 2 32-2s10 10 20 10', GILT, 2))
            rect(-28, -28, 56, 56, GOLD, INK, 1, r=9)
            use(f'{goal}-tile', None, .9)
            path('M-11 27h22L0 39z', GOLD, INK, 1)
    with group('flip-rule', (668, 210), surface='cast'):
        rect(-36, -62, 72, 150, face(PAPER), '#8a6630', 1, r=3)
        disc(0, -57, 3, ball('#c03a3a'))
        for top, flipped in ((-24, False), (52, True)):
            for column in (-1, 0, 1):
                for row in (-1, 0, 1):
                    use('sun-tile' if flipped and column * row == 0 else 'moon-tile', (19 * column, top + 19 * row), .33)
        disc(0, -24, 11, None, '#ffffff', 2.5)
        path('M-8 9H8L0 20z', '#7a2418')


def tile_doors():
    for grid, (x, hinge) in enumerate(((273, 166), (487, 594))):
        with moving('2:; 7: scalex .12 ease in', pivot=f'{hinge} 270'):
            with group(surface='grainV'):
                rect(x - 107, 118, 214, 306, face(WOOD), INK, 1.2)
            rect(x - 93, 122, 186, 298, face(METAL), INK, 1, r=7)
            studs([(x + (100, -100)[grid], 271)], 5)
            for k in range(15):
                with group(at=(x + TILE * (k % 3 - 1), 271 + TILE * (k // 3 - 2)), tw_name=f'i{15 * grid + k + 1}',
                           tw_frames=2, tw_touch='self'):
                    area(-TILE // 2, -TILE // 2, TILE, TILE)
                    use('sun-tile', tw_on='1')
                    use('moon-tile', tw_on='2')
    burst(380, 270, 170, 2, 7)


with sheet('boards', 'The two puzzles.', ('materials', 'controls')):
    define_books()
    define_signs()
    define_tiles()
    with view('zoom55'):
        knob_cabinet()
        with group(tw_name='puzz'), group(tw_name='puzz1', tw_class='KnobRotorPuzzle', tw_frames=8):
            knobs()
            rotors()
    with view('zoom54'):
        tile_cabinet()
        with group(tw_name='puzz1', tw_class='TwinGridFlipPuzzle'):
            with group(tw_name='puzz1', tw_frames=7):
                tile_doors()
            reset_button('reset_btn', 668, 372)
        caption('Turn the left door to suns and the right door to moons.')
