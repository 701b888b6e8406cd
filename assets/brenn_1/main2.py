#!/usr/bin/env python3
"""Writes main2.svg, the library: a round hall of two storeys with a gallery and a spiral stair."""
import math

from kit.drawing import arch, define_gradient, polar, polygon, polyline, spokes, star

import curios
from furnish import (DARK_WOOD, GILT, IRON, METAL, PALE_WOOD, PAPER, WOOD, books, candlestick, cracks, cubby, define_books, define_leaves,
                     handwriting, ivy, jar, ledge, night, panel, pile, potted_fern, turned_leg)
from paints import BRASS, SHADE, ball, barrel, face, haze, roll, tone
from sketch import (INK, area, bed, camera, circle, disc, eye_piece, group, lathe, line, mirrored, oval, part, path, pickup,
                    rect, rng, rod, scene, shadow, solid, use)

CENTRE, HORIZON = 358, 250
PIERS = (-24, 92, 198, 304, 412, 518, 624, 730, 840)
GALLERY, FLOOR = 172, 338
CASE = '#74422a'
KNOBS = [(-20 + 20 * (k % 3), -92 + 21 * (k // 3)) for k in range(6)]


CAMERAS = (  # the close views: view, x, y, zoom, button
    (8, 465, 286, 5, 64, 60), (10, 358, 104, 4, 70, 90), (12, 572, 312, 5, 60, 70), (13, 571, 223, 5.5, 66, 54),
    (20, 465, 108, 4.4, 70, 80), (24, 358, 286, 3, 76, 124), (25, 54, 116, 5.5, 52, 64), (26, 145, 110, 4.8, 72, 76),
    (27, 571, 112, 4.8, 64, 76), (30, 251, 310, 6, 54, 54), (31, 251, 222, 5.5, 62, 58), (40, 524, 424, 4.6, 76, 64),
    (42, 465, 222, 6, 48, 54), (43, 251, 108, 4.6, 64, 72), (45, 100, 402, 3.8, 76, 90), (49, 268, 400, 5.5, 76, 48),
    (52, 386, 392, 5.5, 68, 52),
)


def afar(view):
    """The labels that see a prop from further off than its own close view: there it shows no hollow to drop on."""
    return ' '.join(['main2', *(f'zoom{row[0]}' for row in CAMERAS if row[0] != view)])


def bend(x, y):
    """Where the height y of the far wall appears at x: the round wall comes nearer towards the sides."""
    return HORIZON + (y - HORIZON) * (1 + .26 * ((x - CENTRE) / CENTRE) ** 2)


def along(left, right, y):
    steps = max(2, int((right - left) / 20))
    return [(x, bend(x, y)) for x in (left + (right - left) * k / steps for k in range(steps + 1))]


def band(left, right, top, bottom, fill, **attributes):
    path(polygon(along(left, right, top) + along(left, right, bottom)[::-1]), fill, **attributes)


def moulding(left, right, top, thick, colour):
    band(left, right, top + thick, top + thick + 3, '#050810', alpha=.4)
    band(left, right, top, top + thick, colour)
    line(polyline(along(left, right, top + .4)), tone(colour, .4), .8)
    line(polyline(along(left, right, top + thick)), tone(colour, -.6), .8)


def shelves(bay, levels, gaps=()):
    """Fills a bay with books on these levels, but for the gaps (left, right, levels)."""
    left, right = PIERS[bay] + 6, PIERS[bay + 1] - 6
    with group(f'shelves{bay}-{levels[0]}'):
        for y in levels:
            runs = [(left, right)]
            for start, end, rows in gaps:
                if y in rows:
                    runs = [(left, start), (end, right)]
            for start, end in runs:
                books(start, end, lambda x: bend(x, y), bend(start, y) - bend(start, y - 22))
                band(start, end, y - 25, y, '#140c1c', alpha=.26)
                band(start, end, y - 25, y - 17, '#050810', alpha=.25)
            cut = [(start, end) for start, end, rows in gaps if y in rows[:-1]]
            for start, end in runs if cut else [(left, right)]:
                moulding(start, end, y, 3, PALE_WOOD)


def niche(id, x, colour):
    """A painted recess of the upper storey."""
    with group(id):
        path(arch(x, 62, 38, 168), define_gradient(f'niche-{colour[1:]}', [(0, tone(colour, .18)), (1, tone(colour, -.6))],
                                                   radial=True, cy=.5, r=.65))
        with group(clip=arch(x, 62, 38, 100)):
            line(spokes(x, 100, 6, 40, 24), tone(colour, -.5), 1, .5)
        rod(arch(x, 62, 38, 168), PALE_WOOD, 2.6)


def hall():
    with group('casework', surface='grainV'):
        rect(0, 0, 800, 400, '#3a2220')
        for bay in (1, 2, 3, 4, 5):
            band(PIERS[bay], PIERS[bay + 1], 40, GALLERY, CASE)
        band(PIERS[1], PIERS[2], GALLERY, FLOOR, CASE)
    for bay in (0, 6, 7):
        shelves(bay, (84, 112, 140, 168))
    niche('ship-niche', 145, '#2c6a78')
    niche('hoist-niche', 251, '#8c2b3a')
    niche('arms-niche', 465, '#8c2b3a')
    niche('bust-niche', 571, '#2c6a78')
    lower = (220, 248, 276, 304, 332)
    for bay in (0, 6, 7):
        shelves(bay, lower)
    shelves(2, lower, [(218, 284, (220, 248)), (226, 276, (304, 332))])
    shelves(4, lower[:2], [(442, 488, (220, 248))])
    shelves(5, lower[:2], [(538, 604, (220, 248))])
    shelves(5, lower[2:])
    with group('alcoves'):
        path(arch(358, 190, 46, 340), define_gradient('apse', [(0, '#2f7a80'), (1, '#10262f')], radial=True, r=.6))
        rod(arch(358, 190, 46, 340), PALE_WOOD, 3)
        rect(418, 254, 94, 66, define_gradient('baize', [(0, '#3d5a8c'), (1, '#161a34')], radial=True, r=.7))
        rect(418, 254, 94, 10, SHADE)
    with group('piers', surface='grainV'):
        for x in PIERS[1:-1]:
            top, foot = bend(x, GALLERY + 12), bend(x, FLOOR) + 3
            rect(x + 6, 0, 4, foot, '#050810', alpha=.35)
            rect(x - 6, 0, 12, foot, barrel(WOOD))
            line(f'M{x - 3} 0V{foot - 24:.1f}M{x} 0V{foot - 24:.1f}M{x + 3} 0V{foot - 24:.1f}', '#2a140c', .7, .7)
            lathe(x, foot, (9, 0, 9, 14, 7, 16, 8, 19, 6, 22), barrel(WOOD))
            lathe(x, top + 16, (6, 0, 7.5, 2, 6.5, 4, 8, 10, 11, 14, 11, 16), barrel(METAL))
    with group('cornice'):
        moulding(0, 800, 36, 22, CASE)
        line(polyline(along(0, 800, 54)), GILT, 2.4, .8, '2.4 2.4')


def floor():
    """Rings of marble around a compass rose."""
    def spot(radius, degrees):
        across, depth = polar(radius, degrees)
        near = 1 / (1 - .3 * depth)
        return CENTRE + 440 * across * near, HORIZON + (142 + 32 * depth) * near

    outline = polygon(along(0, 800, FLOOR - 2) + [(800, 480), (0, 480)])
    with group('floor', clip=outline), group(surface='aged'):
        rect(0, 330, 800, 150, '#2b3a44')
        rings = (.42, .54, .67, .81, .96, 1.12, 1.3)
        for ring, (inner, outer) in enumerate(zip(rings, rings[1:])):
            for k in range(36):
                colour = tone('#8f9488' if (k + ring) % 2 else '#3d666c', rng.uniform(-.14, .04))
                path(polygon([spot(inner, 10 * k), spot(outer, 10 * k), spot(outer, 10 * k + 10),
                              spot(inner, 10 * k + 10)]), colour, '#1c2228', .4)
        cracks(0, 335, 800, 145, 260, '#e6ecdc', .3, .35)
        path(polygon(spot(.42, a) for a in range(0, 360, 6)), '#7c2c38', GILT, 2)
        for a in range(0, 360, 30):
            for side, colour in ((15, '#dcb466'), (-15, '#8a6630')):
                path(polygon([spot(0, 0), spot(.4, a), spot(.17, a + side)]), colour)
    band(0, 800, FLOOR - 2, FLOOR + 7, '#050810', alpha=.4)


def gallery():
    with part('baluster'):
        lathe(0, 0, (2, 0, 1, 2, 2.6, 6, 1, 13, 1.8, 16, 1.2, 19), barrel(PALE_WOOD))
    with group('gallery'):
        x = 2
        while x < 800:
            size = (bend(x, GALLERY) - bend(x, GALLERY - 19)) / 19
            use('baluster', (x, bend(x, GALLERY)), size)
            x += 8.5 * size
        moulding(0, 800, GALLERY - 22, 4, PALE_WOOD)
        band(0, 800, GALLERY + 10, GALLERY + 26, '#050810', alpha=.3)
        moulding(0, 800, GALLERY, 13, CASE)
        moulding(0, 800, GALLERY - 1, 3, PALE_WOOD)
        path(''.join(circle(x, bend(x, GALLERY + 7.5), 1.6) for x in range(8, 800, 14)), GILT)


def stair():
    with group('spiral-stair', (684, 0)):
        shadow(0, 380, 62, 10)
        treads = [(372 - 9.5 * k, math.radians(150 - 24 * k)) for k in range(25)]

        def rim(y, angle):
            return 50 * math.cos(angle), y + (y - HORIZON) * .07 * math.sin(angle)

        def flight(in_front):
            for (y, angle), (next_y, next_angle) in zip(treads, treads[1:]):
                if (math.sin((angle + next_angle) / 2) > 0) != in_front:
                    continue
                (ax, ay), (bx, by) = rim(y, angle), rim(next_y, next_angle)
                iron = '#4d7a80' if in_front else '#2c444e'
                path(polygon([(0, y - 1), (ax, ay - 2), (bx, by + 7), (bx, by + 12), (ax, ay + 3), (0, y + 3)]),
                     roll(PALE_WOOD if in_front else WOOD), INK)
                path(polygon([(ax, ay), (bx, by), (bx, by + 8), (ax, ay + 8)]), face(iron), INK, .4)
                rod(f'M{ax:.1f} {ay:.1f}v-30M{(ax + bx) / 2:.1f} {(ay + by) / 2:.1f}v-30', iron, .9)
                rod(polyline([(ax, ay - 30), (bx, by - 30)]), METAL if in_front else '#8a6630', 2)

        flight(False)
        lathe(0, 380, (9, 0, 4, 8, 4, 280, 7, 286, 1, 296), barrel('#3d626a'))
        flight(True)


def doorway():
    """The open way back to the study, whose fire shows through it."""
    with group('doorway', (145, 0)):
        with group(clip=arch(0, 206, 33, 346)):
            rect(-34, 200, 68, 150, face('#2f7076'))
            rect(-34, 284, 68, 30, face(WOOD))
            rect(-34, 314, 68, 34, face('#a8703c'))
            disc(-8, 252, 19, 'url(#sky)', PALE_WOOD, 3)
            disc(-3, 246, 4, '#f6f0d4')
            line(circle(-8, 252, 12) + spokes(-8, 252, 12, 18, 12), '#3b2a26', .6)
            solid('M-34 222h16q-2 26-12 40 5 20 4 46h-8zM2 222h16v86H9q-1-26 4-46Q4 248 2 222z', '#8f2a3a', barrel)
            rod('M-34 222h54', METAL, 1.2)
            for x in (-22, -10, 2):
                panel(x, 289, 10, 20, WOOD)
            oval(-14, 330, 30, 7, '#8c2b3a', GILT, .8)
            line('M-20 314l-2 9M-6 314v9M8 314l2 11M-25 337l-3 11M-7 337l-1 11M12 334l2 14', DARK_WOOD, .6)
            oval(-24, 310, 50, 60, haze('#ffb050'), alpha=.5)
            solid('M34 206Q20 212 15 236V334L34 346z', '#94582c', face)
            line('M21 222V337M28 212V342', INK, .5)
            line('M16 250l18-2M16 314l18 6', IRON, 3)
        path(arch(0, 202, 37, 346)[:-1], None, '#2c282e', 11)
        path(arch(0, 202, 37, 346)[:-1], None, '#a0917c', 9.5, stroke_dasharray='15 1', stroke_linecap='butt')
        solid('M-6 193h12l-2 16h-8z', '#bba98e', face)


def lamps():
    with part('wall-lamp'):
        oval(0, 10, 2.6, 6, BRASS, INK, .3)
        lathe(0, 8, (1, 0, 4.5, 3, 3, 5), barrel(METAL))
        disc(0, -2, 6.2, define_gradient('globe-glass', [(0, '#fffdf0'), (.65, '#ffe09a'), (1, '#f0a040')], radial=True))
    with group('lamps'):
        for x, y in LAMPS:
            use('wall-lamp', (x, y))
    with group('ivy'):
        for x, length in ((192, 6), (200, 10), (208, 5), (512, 7), (521, 9), (100, 5), (90, 8)):
            ivy(x, bend(x, GALLERY - 24), length)


LAMPS = ((92, 232), (304, 226), (412, 226), (624, 232), (198, 98), (518, 98))


def reading_table():
    shadow(334, 466, 170, 26)
    with group('table', (330, 0), surface='grainH'):
        for x in (-104, 104):
            turned_leg(x, 480, 42, 9)
        rect(-116, 428, 232, 14, face(CASE), INK)
        for x in range(-110, 110, 44):
            panel(x, 432, 41, 8, WOOD)
        path('M-102 390H104l22 36H-126z', face('#b07844'), INK)
        path('M-96 393H98l17 29H-115z', face('#2c5a48'), GILT, .5)
        ledge(-127, 425, 254, WOOD, 5)
    with group('table-lamp', (331, 410)):
        shadow(2, 0, 14, 4)
        lathe(0, 0, (9, 0, 6, 2.5, 1.6, 5, 3, 12, 1.3, 17, 1.3, 30), barrel(METAL))
        oval(0, -27, 16, 3, '#fff2c0')
        solid('M-17-27C-16-46 16-46 17-27Q0-30-17-27z', '#3fae70')
        line('M7-27v9', GILT, .6, dash='.7 .4')
        disc(0, -42, 2, ball(METAL))
    with group('table-books'):
        pile(432, 420, 3, 24, 4)


def cabinet():
    """The knob and rotor puzzle; once it is solved the shutter rises on the acid."""
    with group('cabinet', (358, 348)):
        shadow(3, 0, 52, 8)
        mirrored(lambda: [solid('M24-10h11q4 6 1 11h-9q2-6-3-11z', METAL, barrel),
                          rod('M33-30q9 0 9-9V-92q0-8-9-8', '#c9794a', 2.6)])
        solid('M-35-8V-108Q-20-110-16-120 0-134 16-120 20-110 35-108V-8z', '#c8943c', face)
        for x in (-35, 30):
            rect(x, -108, 5, 100, barrel(METAL), INK, .3)
        line('M-32.5-104V-12M32.5-104V-12', '#fff0c0', 1.2, dash='1.2 6')
        rect(-29, -107, 58, 46, face('#1f4650'), '#4a2c0e', 1, r=3)
        disc(0, -117, 7, ball(PAPER), '#6d4212', 1.4)
        line(spokes(0, -117, 4.4, 5.8, 12) + 'M0-117l3-3.5', INK, .4)
        for k, (x, y) in enumerate(KNOBS):
            disc(x, y + 2, 6.6, '#0d1c24', GILT, .4)
            disc(x, y + 2, 5, BRASS, INK, .3)
            line(polyline([(x, y + 2), polar(4.4, 72 * k + 20, x, y + 2)]), INK, 1.1)
            disc(x, y - 8.5, 2.4, ball('#7c2c30'), GILT, .6)
        ledge(-37, -60, 74, METAL, 3)
        path(arch(0, -54, 18, -13), ball('#27404a'), '#4a2c0e', 1.6)
        mirrored(lambda: rod('M24-16c5-6-4-10 0-17s-3-10 0-16', GILT, .8))
        ledge(-38, -13, 76, METAL, 5)


def cabinet_works():
    with group('cabinet-works', (358, 348), tw_name='knob-cabinet', tw_frames=7):
        with group(tw_on='2-'):
            for x, y in KNOBS:
                disc(x, y + 2, 5, BRASS, INK, .3)
                line(f'M{x} {y + 2}v-4.4', INK, 1.1)
                disc(x, y - 8.5, 6, haze('#b8ff80'))
                disc(x, y - 8.5, 2.2, ball('#c8ff8a'))
            oval(0, -30, 17, 18, haze('#a8f050'), alpha=.5)
        pickup('pt1', 17, (0, -28), .55, shown=3, tw_on='2-')
        with group(tw_on='1-6', tw_pivot='0 -54', tw_keys='6: scaley .08'):
            with group(clip=arch(0, -54, 17.5, -13)):
                for y in range(-54, -13, 4):
                    rect(-18, y, 36, 4, roll('#b9803a'), INK, .2)
            disc(0, -18, 2, ball(METAL), INK, .3)


def casket():
    """An enamel oak that lacks its crowning leaf."""
    shadow(467, 352, 58, 7)
    with group('cupboard', surface='grainV'):
        rect(420, 318, 92, 32, face(WOOD), INK)
        for x in (425, 468):
            panel(x, 325, 39, 20, PALE_WOOD)
        path('M422 311h86l7 7h-98z', tone(PALE_WOOD, .1))
        ledge(416, 317, 100, WOOD)
    with group('casket', (465, 315)):
        candlestick(-39, 0, 12)
        potted_fern(39, 0)
        shadow(2, 0, 38, 5)
        mirrored(lambda: solid('M20-4h8q3 3 1 5h-7z', METAL))
        solid('M-28-3V-44Q0-64 28-44V-3z', '#6b3220', face)
        line('M-26-5V-43Q0-61 26-43V-5z', GILT, .6)
        rect(-22, -43, 44, 37, ball('#7d2438'), INK, .8)
        oval(0, -10, 13, 3.4, ball('#b8404c'))
        disc(0, -49, 2.6, 'url(#it-emerald)', GILT, .6)


def casket_doors():
    def leaf_of_door():
        rect(0, -43, 22, 37, face('#e6d6a8'), '#8a5a1e', .7)
        path('M0-22h1.6Q2-11 8-8H0z', '#6b4220')
        line('M1-14Q10-15 14-22M1-18Q11-22 13-33M9-16l7 2', '#6b4220', 1)
        for x, y, turn in ((16.5, -25, 5), (14, -36, -10), (17.5, -13.5, 60)):
            use('item4', (x, y), .17, turn)

    with group('casket-doors', (465, 315), tw_name='box1', tw_frames=7):
        area(-28, -54, 56, 52)
        pickup('pt1', 6, (0, -22), .44, shown=5, tw_on='3-')
        for side in (1, -1):
            with group(tw_pivot=f'{22 * side} -24', tw_keys='2: scalex 1; 7: scalex .16'), group(scale=f'{side} 1'):
                leaf_of_door()
        with group(tw_keys='2: y 0; 6: y -21'):
            oval(0, -30, 9.5, 12, face('#dba848'), '#6d4212', .6)
            with group(at=(0, -30), scale=3 / 5):  # the bed's rim, drawn for a close-up of three, seen at zoom8's 5
                bed(4, None, .36 * 5 / 3, -32)
            use('item4', (0, -30), .36, -32, tw_on='2-')


def casket_cap():
    """Seen from further off, the leaf's oval is a plain plate: the casket takes the leaf in its close view."""
    with group('casket-cap', (465, 285), tw_name='casket-cap', tw_on=afar(8), tw_touch='none'):
        oval(0, 0, 9.5, 12, face('#dba848'), '#6d4212', .6)
        oval(0, 0, 6.5, 8.6, None, '#fbe7a8', .5, .7)
        oval(.4, .6, 2.6, 3.2, ball('#c99838'), '#6d4212', .3)


BUGS = ((-18, 7, .27), (18, 8, .3))  # the medallions: where each bug is pinned, which, and its size


def specimen_case():
    """The beetle and the ladybird are missing from the collection; with both in, the little doors open.

    The upright glass over the doors counts what has gone in, from the bottom up, since either bug may come first.
    """
    def butterfly(x, y, colour, size):
        with group(at=(x, y), scale=size):
            mirrored(lambda: [solid('M0 0C2-7 10-8 9-3 8 0 5 1 4 1 9 4 4 10 0 2z', colour),
                              disc(6, -3.4, 1.1, '#fff6e0', INK), line('M0-2q1-3 2.5-4', INK, .25)])
            oval(0, .5, .8, 3.4, '#2a1a1c')

    with group('specimen-case', (251, 248)):
        cubby(0, 0, 33, '#2c4a58')
        rect(-30, -54, 60, 54, face('#6b3220'), INK, r=2)
        rect(-27, -51, 54, 48, face('#e6d6a8'), GILT, .7)
        rect(-27, -51, 54, 4, SHADE, alpha=.5)
        for x, colour in ((-17, '#3a8fe0'), (17, '#a468d8')):
            butterfly(x, -41, colour, .78)
            handwriting(x - 4, -33.5, 13, 1)
        rect(-5, -48.5, 10, 17.5, face('#dba848'), '#6d4212', .5, r=2)  # the plate of the count's glass
        line('M-4-36.3h1M3-36.3h1M-4-42.9h1M3-42.9h1', '#6d4212', .4)
        for x, item, size in BUGS:
            disc(x, -19, 8.2, face('#dba848'), '#6d4212', .6)
            with group(at=(x, -19), scale=3 / 5.5):  # the bed's rim, drawn for a close-up of three, seen at zoom31's 5.5
                bed(item, None, size * 5.5 / 3)
            # The two bugs' outlines are much alike: each bed keeps a faint print of its own bug's colours and spots.
            with group(opacity=.3):
                use(f'item{item}', (x, -19), size)
            with group(tw_on=afar(31)):
                disc(x, -19, 6.6, face('#c99838'), '#6d4212', .4)
                disc(x, -19, 4.2, None, '#fbe7a8', .5, .6)
                disc(x, -19, 1.8, ball('#dba848'), '#6d4212', .3)
            rect(x - 5, -8.5, 10, 3, '#fff6e0', '#8a6630', .2)
            handwriting(x - 4, -6.6, 13, 1)
        path(arch(0, -30, 9, -5), ball('#1f2c5c'), '#6d4212', 1)


def count_glass():
    """One upright glass that fills from the bottom as the bugs go in, either first: it counts, and points at no
    medallion, as two lamps side by side would."""
    rect(-2.9, -47.4, 5.8, 15.6, BRASS, INK, .3, r=1.6)
    lit = define_gradient('count-lit', [(0, '#fffdf0'), (.5, '#ffe48a'), (1, '#f0a030')], radial=True, cx=.4, cy=.4)
    for number, y in ((1, -36.3), (2, -42.9)):
        with group(tw_name=f'a{number}', tw_frames=2):
            rect(-1.7, y - 2.7, 3.4, 5.4, ball('#2c2a40'), INK, .25, r=.9)
            rect(-1.1, y - 2.2, .7, 3.4, '#9aa4c0', alpha=.4)
            with group(tw_on='2'):
                oval(0, y, 6, 7, haze('#ffc95a'))
                rect(-1.7, y - 2.7, 3.4, 5.4, lit, '#a86a1c', .25, r=.9)
                rect(-1.1, y - 2.2, .7, 3.4, '#ffffff', alpha=.85)


def specimen_lock():
    with group('specimen-lock', (251, 248), tw_name='box5', tw_frames=7):
        area(-30, -54, 60, 54)
        count_glass()
        for x, item, size in BUGS:
            with group(tw_name=f'placed{item}', tw_hidden=''):
                use(f'item{item}', (x, -19), size, surface='cast')
        pickup('pt1', 21, (0, -17), .31, shown=5.5, tw_on='2-')
        for side in (1, -1):
            with group(tw_pivot=f'{9 * side} -17', tw_keys='2: scalex 1; 7: scalex .12'), group(scale=f'{side} 1'):
                solid('M0-30a9 9 0 0 1 9 9V-5H0z', METAL, face)
                line('M0-24Q7-24 7-17T0-8M0-21q4 0 4 4t-4 6', '#6d4212', .4)


def light():
    with group('light', tw_light=''):
        night((.45, .55), spared=[(54, 112, 52), (100, 395, 70), (524, 425, 60), (572, 310, 55), (660, 250, 70),
                                  *((x, 108, 62) for x in (145, 251, 358, 465, 571))],
              warm=[*((x, y, 62, 62, .4) for x, y in LAMPS), (331, 398, 120, 50, .36), (145, 345, 70, 40, .35)],
              cool=[(358, 105, 110, 100, .25)])
        path('M330 120h56l90 250H270z', 'url(#beam)', alpha=.3, style='mix-blend-mode:screen', filter='url(#soft)')


with scene('main2', 'The library.'):
    define_books()
    define_leaves()
    for draw in (hall, curios.stained_glass, curios.ship, curios.arms, curios.bust, floor, doorway, gallery, lamps,
                 curios.hoist, curios.owl, curios.mouse_house, curios.hourglass, curios.dragon, stair, curios.terrarium,
                 curios.globe, curios.toolbox, specimen_case, casket, cabinet, reading_table, curios.chess,
                 curios.bestiary, specimen_lock, casket_doors, casket_cap, cabinet_works):
        draw()
    # Each glints in the room and in the one close view that it is taken in, and in no neighbouring view.
    for name, item, at, scale, turn, view, zoom in (('ladybird', 8, (579, 305), .24, 28, 12, 5), ('fire-symbol', 9, (553, 226), .36, 0, 13, 5.5),
                                                    ('axe', 14, (466, 104), .86, 0, 20, 4.4), ('hammer', 26, (521, 415), .72, 14, 40, 4.6),
                                                    ('hook', 28, (262, 122), .5, 0, 43, 4.6)):
        pickup(name, item, at, scale, turn, shown={'1 main2': 1, f'zoom{view}': zoom})
    curios.toolbox_front()
    light()
    for row in CAMERAS:
        camera(*row)
    eye_piece('obj_pit3', 'main2', (648, 150))
    with group(at=(145, 290), tw_name='main1', tw_on='main2', tw_button=''):
        use('arrow-right', (-6, 28), .62, -90)
        area(-36, -84, 72, 138)
    use('arrow-left', (34, 262), tw_name='main4', tw_on='main2', tw_button='')
    use('arrow-right', (682, 262), tw_name='main3', tw_on='main2', tw_button='')
