#!/usr/bin/env python3
"""Writes title.svg: the astronomer's house on its hill above the lake, and the level's name."""
import math

from kit.drawing import arch, crescent, define_gradient, mix, polygon, polyline, spokes, star

from furnish import DARK_WOOD, GILT, IRON, METAL, WOOD, constellation, define_leaves, frond, ivy, ledge, specks
from paints import barrel, face, haze, roll, tone
from sketch import INK, blob, circle, disc, glow, group, lathe, line, mirrored, oval, path, rect, rng, rod, shadow, sheet, solid, text, use
from still_life import full_moon

WALL, SLATE, VERDIGRIS = '#77769a', '#2f4670', '#3f8f8c'


def window(x, top, half, bottom):
    disc(x, (top + bottom) / 2, half * 4.5, haze('#ffb050'), alpha=.4)
    path(arch(x, top, half, bottom), define_gradient('lit-pane', [(0, '#fff2c0'), (1, '#f09a3c')], x2=0, y2=1), '#2a2030', 1.6)
    line(f'M{x} {top}V{bottom}M{x - half} {top + half + 2}h{2 * half}', '#4a2c20', .9)
    rect(x - half - 2, bottom, 2 * half + 4, 2.4, '#a9a8c0')


def stonework(outline, shading):
    with group(clip=outline):
        with group(surface='aged'):
            path(outline, shading(WALL))
        line(''.join(f'M180 {y}h460' for y in range(150, 340, 8)), '#24203a', .5, .55)
        line(''.join(f'M{x + 7 * (row % 2)} {y}v8' for row, y in enumerate(range(150, 340, 8))
                     for x in range(230, 520, 14)), '#24203a', .5, .45)


def slates(outline):
    with group(clip=outline):
        path(outline, face(SLATE))
        line(''.join(f'M{220 + 4 * (row % 2)} {y}' + 'q4 6 8 0' * 32 for row, y in enumerate(range(120, 260, 6))),
             '#141c38', .6, .8)
    line(outline, '#8fa8d8', .9, .7)


def fir(x, y, height, colour):
    tiers = [(height * (.07 + .045 * k), height * (.8 - .17 * k)) for k in range(5)]
    right = [p for reach, up in tiers for p in ((reach, up), (reach * .45, up + 1))]
    outline = [(x, y - height), *((x + a, y - b) for a, b in right), (x + 2, y), (x - 2, y),
               *((x - a, y - b) for a, b in reversed(right))]
    path(polygon(outline), face(colour))


def landscape():
    rect(0, 0, 800, 330, 'url(#sky)')
    with group(at=(400, 110), turn=-18):
        for x in range(-400, 401, 80):
            disc(x, rng.uniform(-14, 14), rng.uniform(70, 100), haze('#9db4ff'), alpha=.12)
        specks(-420, -36, 840, 72, 500, '#dfe8ff', .8, .6)
    specks(0, 0, 800, 260, 320, '#eef4ff', 1.3)
    constellation([(46, 150), (74, 132), (104, 142), (128, 162), (166, 158), (172, 186), (136, 190), (128, 162)], '#dfe8ff', 2.2)
    full_moon(672, 166, 40)
    for x, y, half in ((716, 200, 90), (610, 218, 60), (96, 226, 100)):
        path(blob(x - half, y + 6, x - half * .5, y - 8, x - half * .1, y - 20, x + half * .3, y - 6, x + half * .6, y - 10,
                  x + half, y + 8), '#9db4e0', alpha=.4)
    path('M0 330V262l70-38 56 36 50-20 110 60 280-10 66-44 44 24 62-34 62 40v54z', face('#44599a'))
    path('M70 224l20 13-12-1-7 7-7-8-14 0zM738 236l19 12-11 0-7 6-7-7-12-1z', '#dfe8ff', alpha=.8)
    path('M0 330V296q90-24 190 4t400 4q110-26 210-8v34z', '#22336a')
    rect(0, 318, 800, 162, define_gradient('open-lake', [(0, '#7c9fcc'), (.6, '#1c2f60')], x2=0, y2=1))
    for k in range(14):
        line(f'M{660 - 1.5 * k + rng.uniform(-9, 9):.1f} {322 + 5 * k}h{24 + 3 * k}', '#f4f2dc', 1.4, .7 - k * .04)
    for x in range(6, 150, 13):
        top = rng.uniform(300, 310)
        path(f'M{x} 320V{top:.0f}l6-7 6 7V320z', '#1a2550')
        rect(x + 4, top + 3, 3, 4, '#ffd27a')
        line(f'M{x + 5.5} 323v12', '#ffd27a', 2.6, .35, '1 2')


def house():
    with group('conservatory'):
        outline = 'M500 330V274Q504 234 552 230 600 234 604 274V330z'
        path(outline, define_gradient('glasshouse', [(0, '#7fc8d0', .75), (1, '#ffd27a', .9)], x2=0, y2=1))
        for x in (528, 576):
            for lean in (-110, -60, -15, 25, 70, 115):
                frond(x, 292 + (x - 528) / 5, 34, lean, '#1f5a44')
            line(f'M{x} 292v36', '#2a3a2a', 2.4)
        line(outline + 'M500 274H604M506 254H598M521 330V274Q524 238 552 230 580 238 583 274V330'
             'M542 330V274Q542 240 552 230 562 240 562 274V330M552 230v-12', '#1c4448', 1.8)
        rect(498, 314, 108, 18, face('#6b3a34'))
    with group('library'):
        stonework('M236 334V222h78V334z', barrel)
        slates('M226 224Q262 186 275 138 288 186 324 224 275 232 226 224z')
        rod('M275 140v-14', METAL, 1.6)
        path(crescent(275, 121, 6), GILT)
        for x, top in ((256, 242), (288, 242), (272, 286)):
            window(x, top, 7, top + 26)
    with group('observatory'):
        stonework('M426 334V196h80V334z', barrel)
        solid('M420 194a46 48 0 0 1 92 0z', VERDIGRIS)
        line('M466 146Q436 160 436 194M466 146Q452 166 454 194', '#1c4448', .9)
        path('M470 146Q484 166 482 194h16Q498 160 478 148z', '#ffd27a')
        with group(at=(488, 176), turn=-24):
            rect(0, -5, 36, 10, roll('#e6dcc0'), INK)
            rect(34, -7, 14, 14, roll(METAL), INK, r=1)
            rect(14, -5.5, 3, 11, roll(METAL))
        ledge(414, 194, 104, '#a9a8c0', 5)
        rod('M414 184h104' + ''.join(f'M{x} 184v10' for x in range(414, 519, 8)), METAL, 1)
        for top in (218, 268):
            window(472, top, 8, top + 28)
    with group('study'):
        stonework('M330 220V172h18v48z', face)
        ledge(327, 169, 24, '#a9a8c0')
        for k in range(6):
            disc(338 - k * k * .9, 160 - 8 * k, 6 + 2.2 * k, haze('#c9d2ea'), alpha=.45)
        slates('M302 256l18-56H430l14 56z')
        stonework('M310 336V254h28l42-58 42 58h16V336z', face)
        rod('M332 260l48-68 48 68', DARK_WOOD, 5)
        disc(380, 244, 46, haze('#ffb050'), alpha=.4)
        disc(380, 244, 17, 'url(#lit-pane)', DARK_WOOD, 3)
        line(circle(380, 244, 9) + spokes(380, 244, 9, 17, 12), '#4a2c20', .9)
        for x in (334, 420):
            window(x, 284, 8, 312)
        path(arch(380, 286, 16, 336), face(WOOD), '#a9a8c0', 4)
        line('M372 290v46M380 288v48M388 290v46', INK, .6)
        use('eye', (380, 306), .5)
    for x, y, length in ((240, 262, 13), (308, 258, 14), (316, 262, 8), (436, 250, 12), (500, 206, 10)):
        ivy(x, y, length)


def garden_path():
    """Cobbles that grow and cool as they leave the light of the door."""
    for k in range(3):
        rect(361 - 3 * k, 325 + 4 * k, 38 + 6 * k, 4, roll('#c9a884'), INK, .4, r=1)
    y, row = 337, 0
    while y < 490:
        near = (y - 336) / 144
        middle, half, depth = 380 + 44 * near - 26 * math.sin(near * 4), 17 + 74 * near, 3 + 10 * near
        count = 5 + row % 2
        for k in range(count):
            x, reach = middle + half * (2 * (k + .5) / count - 1) + rng.uniform(-1, 1), half / count
            colour = tone(mix('#e0b67c', '#566088', min(1, near * 1.2)), rng.choice((-.2, -.08, 0)))
            rect(x - reach + .4, y, 2 * reach - .8, depth, colour, '#101828', .4 + near, r=depth * .45)
            line(f'M{x - reach * .6:.1f} {y + depth * .22:.1f}h{reach:.1f}', tone(colour, .3), depth * .14)
        y, row = y + depth + .6, row + 1


def garden():
    for side, start in ((-1, 306), (1, 462)):
        posts = [(start + side * 11 * k, 384 + k * 1.2 + k * k * .06) for k in range(22)]
        for up in (7, 19):
            line(polyline([(x, y - up) for x, y in posts]), '#2c3450', 2.4)
        for k, (x, y) in enumerate(posts):
            path(f'M{x - 3} {y:.1f}v-23l3-5 3 5v23z', barrel(mix('#b9a890', '#3c4868', min(1, abs(k - 9) / 10))), INK, .4)
    for x, y, size in ((296, 394, 1), (478, 394, 1), (160, 440, 1.5), (262, 466, 1.6), (560, 470, 1.7), (650, 446, 1.5)):
        shadow(x, y + 6 * size, 34 * size, 8 * size)
        for _ in range(44):
            use(f'ivy{rng.randrange(2)}', (x + rng.gauss(0, 10) * size, y + rng.gauss(0, 4) * size), size * .8, rng.uniform(90, 270))
        for _ in range(9):
            path(star(x + rng.gauss(0, 11) * size, y + rng.gauss(-6, 4) * size, 2.2 * size, 5, .62), rng.choice(('#e9a3c4', '#dfe8ff')))


def hill():
    with group(surface='aged'):
        path('M0 480V410Q110 392 190 342 230 324 400 326 590 322 630 342 700 400 800 420V480z',
             define_gradient('turf', [(0, '#2f6658'), (.5, '#173a40'), (1, '#0c1c2a')], x2=0, y2=1))
    garden_path()
    line(''.join(f'M{rng.choice((170, 490)) + rng.uniform(0, 130):.0f} {rng.uniform(356, 478):.0f}l-2-5m2 5l2-7' for _ in range(170)),
         '#4f8a6c', .7, .45)
    for x, y, height in ((212, 344, 84), (184, 360, 66), (626, 350, 70), (654, 372, 56)):
        fir(x, y, height, '#1d4a4c')
    garden()
    for x, y, height in ((24, 490, 250), (92, 496, 150), (790, 490, 230)):
        fir(x, y, height, '#0f2630')
    for x in (246, 290, 326, 432, 470, 506, 590):
        for _ in range(16):
            use(f'ivy{rng.randrange(2)}', (x + rng.gauss(0, 9), 334 + rng.gauss(0, 3)), 1, rng.uniform(90, 270))
    for x in (214, 586):
        glow(x, 436, 80, 26, '#ffb050', .4)
        lathe(x, 440, (6, 0, 3.5, 4, 3, 14, 1.6, 17, 1.6, 40, 4, 45), barrel('#2c3040'))
        disc(x, 386, 44, haze('#ffb050'), alpha=.6)
        path(f'M{x - 8} 376h16l-3 19h-10z', 'url(#lit-pane)', INK, 1.2)
        path(f'M{x - 11} 376l11-9 11 9z', IRON)


with sheet('title', 'The title of level 1.'):
    define_leaves()
    with group('backdrop', tw_crop='0 0 800 480', stroke_linecap='round', stroke_linejoin='round'):
        landscape()
        house()
        hill()
        rect(0, 0, 800, 480, 'url(#vignette)', alpha=.8)
    with group('name'):
        oval(400, 62, 340, 56, haze('#0a0e2a'), alpha=.7)
        with group(at=(400, 100)):
            mirrored(lambda: path('M22-1.2L190 0 22 1.2z' + circle(200, 0, 2.6), GILT))
            use('eye', None, .8)
        text('The Astronomer’s House', '90 24 620 64', 44, '#ffe6a8', font_weight='bold', stroke='#1a1030', stroke_width=4)
