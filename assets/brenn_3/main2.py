"""Draws main2.svg, the burrow workshop: a vault of roots over a floor of tree rings."""
import math

from kit.drawing import camera, define, define_gradient, line, mix, num, oval, path, tag, write_sheet

from brushes import ROOM_INCLUDES, STAGE, eye_piece, gloom, glow, group, ring, use
from woodland import (CREAM, GOLD, INK, IRON, OAK, PINE, WALNUT, Limb, around, ball, between, blob, block, dim, dots, drifting_fireflies,
                      ferns, lit, log_end, relief, reward, rng, rod, scatter, shadow, shape, stone, strew)
from workshop_clips import casket, gate, lathe, lathe_frame, puzzle_box, tinder
from workshop_props import (COPPER, GREENS, ROPE, acorn_sack, barrel, bats, bedside, books, cabbage, carving, cuckoo_clock, dormouse,
                            firefly_lamp, flyer, geode, herbs, jars, lathe_plan, night_light, portrait, seedling, shelf, stool,
                            show_plate, storm_lantern, tool_rack, web)

FLOOR = 'M0 392Q120 340 380 334T800 392V480H0z'
STAIR_ARCH = 'M-45 0V-112C-45-176 45-176 45-112V0z'
GATE, HEARTH, LATHE, CASKET = (505, 342), (118, 332), (252, 418), (618, 222)
LAMP, FLOOR_LANTERN = (392, 104), (352, 452)
NIGHT_LIGHTS = [(330, 288), (88, 270), (586, 304)]
SILHOUETTE = define('silhouette', 'filter', tag('feGaussianBlur', **{'in': 'SourceAlpha'}, stdDeviation=1.3))


def prop(draw, x, y, scale=1, **attributes):
    return group(draw(), id=prop_id(draw), at=(x, y), scale=scale, **attributes)


def prop_id(draw):
    return draw.__name__.replace('_', '-')


def wall_shadow(draw, x, y):
    """What a hanging prop throws on the wall, away from the lamp."""
    away = math.dist((x, y), LAMP)
    return use(prop_id(draw), (x - LAMP[0]) / away * 8, 3 + (y - LAMP[1]) / away * 6, filter=SILHOUETTE, opacity=.5)


def floor_shadow(draw, x, foot, length=.34):
    """A standing prop's outline, laid on the floor from its foot towards the viewer and away from the lamp."""
    lean = round((x - LAMP[0]) / 420, 2)
    return tag('use', href='#' + prop_id(draw), filter=SILHOUETTE, opacity=.45,
               transform=f'matrix(1 0 {num(-lean)} {-length} {num(lean * foot)} {num(foot * (1 + length))})')


def wattle():
    """Woven willow lines the foot of the wall."""
    def foot(x):
        return 334 + 58 * (abs(x - 390) / 400) ** 2.2

    weave = [line(''.join(f'M{x} {foot(x) - row * 5.4:.0f}Q{x + 22} {foot(x + 22) - row * 5.4 + 3:.0f} {x + 44} '
                          f'{foot(x + 44) - row * 5.4:.0f}' for x in range(-22 * (row % 2), 800, 44)), colour, width)
             for row in range(15, -1, -1)
             for colour, width in (('#1c1c14', 6.4), (rng.choice(['#4c4c30', '#585234', '#404c32']), 5), ('#6c6c44', 1.4))]
    rail = Limb(*((x, foot(x) - 86, 7) for x in range(-20, 821, 70)))
    stakes = [rod(f'M{x} {foot(x):.0f}v-86', '#584830', 3) for x in range(0, 800, 44)]
    return weave, stakes, line(rail.outline(), '#0a0610', 9, .25), path(rail.outline(), '#7c5836', stroke=INK,
                                                                        stroke_width=.8), dots(
        [rail.point(k / 36) for k in range(36)], GOLD, 1.8)


def vault():
    heartwood = define_gradient('heartwood', [(0, '#8c5c30'), (.42, '#5c4430'), (.8, '#28403e'), (1, '#1c3036')], radial=True, cx=.45,
                                cy=.48, r=.6)
    staves = [Limb((370 + k * 16, -20, 20), (370 + k * 42, 110, 40), (370 + k * 51, 250, 48), (370 + k * 52, 410, 50))
              for k in range(-8, 9)]
    grain = [path(''.join(stave.streak(between(60, 150), between(.6, width)) for stave in staves for _ in range(11)), colour, opacity)
             for colour, width, opacity in (('#f0c080', 5, .13), (INK, 1.6, .35))]
    knots = [ring(x, y, r * .6, r, INK, .6, .35) for x, y in scatter(9, 20, 90, 720, 320) for r in (2, 4.5, 7.5)]
    return group(path('M0 0H800V420H0z', heartwood, filter='url(#aged)'), grain, knots, wattle(),
                 path('M0 0H800V150H0z', 'url(#shade)', .8), group(line(FLOOR, '#100a14', 34, .55), filter='url(#soft)'), id='vault')


def floor():
    rings = [ring(385 + between(-2, 2), 408 + r * .03, r, r * .22, rng.choice([INK, INK, '#f0c888']), between(.5, 1.6), between(.12, .3))
             for r in range(8, 520, 11)]
    return group(path(FLOOR,
                      define_gradient('end-grain', [(0, '#c08c54'), (.5, '#7c5636'), (1, '#283438')], radial=True, cx=.46, cy=.45, r=.62),
                      filter='url(#aged)'),
                 group(rings, path('M385 408l70-40 34-30-30 31zM385 408l-20 36 4 36-8-37zM385 408l180 14 150 34-152-31z', INK, .5),
                       line(FLOOR, '#100a14', 14, .3), clip_path=define('floor-edge', 'clipPath', path(FLOOR))), id='floor')


def ribs():
    roots = [Limb((-14, 440, 50), (22, 380, 44), (20, 260, 34), (34, 140, 32), (90, 56, 30), (220, -20, 24)),
             Limb((790, 430, 60), (738, 370, 46), (732, 240, 36), (716, 120, 34), (650, 46, 30), (520, -20, 24)),
             Limb((424, 352, 6), (440, 326, 20), (442, 230, 17), (444, 140, 15), (430, 70, 16), (396, -20, 18)),
             Limb((-20, 20, 26), (200, 52, 24), (330, 46, 20), (470, 56, 22), (600, 50, 22), (820, 14, 24)),
             Limb((722, 130, 2), (690, 78, 14), (640, 72, 11), (590, 70, 8), (556, 92, 6), (548, 140, 4), (562, 170, 1)),
             Limb((18, 250, 2), (28, 204, 12), (52, 176, 9), (66, 140, 6), (60, 110, 1)),
             Limb((444, 190, 4), (436, 150, 9), (448, 110, 8), (462, 76, 7), (510, 58, 1)),
             Limb((-10, 400, 30), (20, 440, 26), (60, 474, 20), (150, 492, 12))]
    hairs = ''.join(f'M{x:.0f} 56q{between(-7, 7):.0f} 8 0 {between(8, 13):.0f}t{between(-3, 3):.0f} {between(5, 14):.0f}'
                    for x, _ in scatter(30, 130, 0, 640, 0))
    return group(line(hairs, '#a88458', .7),
                 [group(path(root.outline(), '#0a0610', .5, filter='url(#soft)', transform='translate(4 5)'), root.draw('#6c4a30'),
                        id=f'rib{k}') for k, root in enumerate(roots)],
                 roots[0].moss(.1, .3, .7, 1.2), roots[3].moss(.25, .4, .7), roots[3].moss(.62, .74, .7), use('glowcaps', 34, 186, .9, 20),
                 use('glowcaps', 436, 340, .8), use('bracket', 722, 196, 1), use('bracket', 728, 210, .7),
                 use('glowcaps', 714, 160, .7, -20), use('bracket', 36, 330, .9), use('bracket', 30, 344, .6),
                 [strew('leaf', [roots[k].point(between(start, end), between(-1, 1)) for _ in range(count)], .45, .75, GREENS)
                  for k, start, end, count in ((2, .15, .6, 34), (0, .5, .72, 30), (4, .35, 1, 22), (3, .22, .38, 20), (5, .2, 1, 12))],
                 id='ribs')


def apple_window():
    sky = define_gradient('outside', [(0, '#143458'), (.7, '#3c8890'), (1, '#8cc8a8')], x2=0, y2=1)
    bough = Limb((44, -8, 8), (18, -16, 6), (-8, -12, 4.5), (-34, -18, 1.5))
    blossoms = [dots(around(5, 1.9, 1.9, x, y), '#ffe0e8', 2.6) + dots([(x, y)], GOLD, 1.5)
                for x, y in ((-26, -19), (-2, -18), (26, -19), (8, -25), (33, -9))]
    return [shadow(3, 5, 64, 62), ball(0, 0, 52, 50, OAK), ring(0, 0, 47.5, 45.5, WALNUT, 1, dash='26 3'),
            dots(around(12, 47.5, 45.5), GOLD, 2.4), oval(0, 0, 43, 41, sky), dots(scatter(16, -28, -30, 28, 16), '#e8f8ff', .8),
            path('M-38 18l6-14 5 12 6-8 5 12 9-8 7 10 8-14 7 12 8-12 6 10 8-2A43 41 0 0 1-38 18z', '#205458'),
            strew('firefly', scatter(5, -30, 16, 30, 32), .3, .5), ring(0, 0, 43, 41, INK, 2.4, .8),
            bough.draw('#7a5638'), rod('M18-16q-2-7-10-9M-15-13v6M16-14l-1 8', '#7a5638', 1.3), blossoms, shadow(2, 52, 48, 6),
            block(-40, 43, 80, 6, PINE, 'beam', 3)]


def hearth():
    """A clay oven whose tinder fungus waits for a spark; the recess for the Stones is the tinder's."""
    arch = [stone(x, y, 6.5, 5.5, rng.choice(['#8a8484', '#9a8c78', '#747880']))
            for x, y in [(-33, 18), (-33, 7), (33, 18), (33, 7)]
            + [(33 * math.cos(a * math.pi / 8), -3 - 26 * math.sin(a * math.pi / 8)) for a in range(9)]]
    bricks = [block(x, y, 11, 5, '#9a4c30', corner=1.5, edge=.3)
              for x, y in ((-18, -96), (-6, -96), (-12, -90), (6, -124), (2, -212), (-10, -206), (-49, -14), (-47, -20), (36, -30))]
    daub = [path(''.join(blob(x, y, between(4, 10), between(2, 5), .3, 6)
                         for x, y in scatter(22, -30, -270, 30, -60) + scatter(12, -56, -60, 56, 20)), '#7c4c30', .14),
            line(''.join(f'M{x:.0f} {y:.0f}l{between(-3, 3):.1f} {between(-2, 2):.1f}' for x, y in scatter(260, -50, -270, 50, 24)),
                 '#f4dca4', .35, .6), shadow(0, -250, 60, 70), shadow(0, -30, 40, 26)]
    outline = 'M-56 30C-60-30-44-52-30-74-22-100-24-180-24-330h48C26-180 24-100 32-74 46-52 60-30 56 30z'
    return [path(outline, '#0a0610', .5, filter='url(#soft)', transform='translate(7 2)'), relief(outline, '#c89468', daub, 11), bricks,
            line('M14-84l4 8-3 7M-42 4l-5 7 2 8', INK, .5, .6),
            shape('M-30 24V-3C-30-36 30-36 30-3V24z', '#54403c', 'pit'),
            line('M-24 2h48M-24-7h48M-18-16h36M-10 2v-9M8 2v-9M0-7v-9', INK, .5, .5), arch, shadow(4, 36, 74, 9),
            shape('M-54 22h108l9 9v6H-63v-6z', '#848088', 'beam'), line('M-63 31H63M-22 22l-4 9v6M20 22l4 9v6', INK, .6, .6),
            rod('M-21 21l34-6M22 21l-32-7', WALNUT, 4), shape('M-17 17C-16 2 16 2 17 17Q0 22-17 17z', '#d8b070'),
            line('M-14 13Q0 17 14 13M-10 9Q0 12 10 9', OAK, .7), dots(scatter(36, -13, 9, 13, 18), WALNUT, .8),
            ball(0, -39, 15, 12.5, '#b0a490', 'slab'), shelf(-40, -62, 80),
            group(rod('M-24-76q8-14 16 0', IRON, 1.2), shape('M-8-67l6-8 2 1-5 10z', COPPER), shape('M-26-62c-3-18 23-18 20 0z', COPPER),
                  ball(-16, -76, 2, 1.5, GOLD), at=(7, 0)),
            block(8, -73, 9, 11, '#4878a8', 'post', 2), line('M17-70q5 2 0 6', '#4878a8', 1.4),
            shape('M24-62c-5-8 2-9 1-16h5c-1 7 6 8 1 16z', '#58a070')]


def bench():
    drawers = [block(x, 305, 44, 14, OAK) + ball(x + 22, 312, 2.2, 2.2, GOLD, edge=.3) for x in (212, 364)]
    return [shadow(314, 358, 140, 14), block(214, 300, 8, 46, '#4a2c1c', 'post'), block(398, 300, 8, 46, '#4a2c1c', 'post'),
            shadow(310, 318, 110, 22),
            [shape(f'M{x} 300h12q-3 30 2 64h-14q3-34 0-64z', WALNUT, 'post') for x in (198, 410)],
            group(shape('M206 278H414l14 17H192z', PINE, 'slab'), block(191, 294, 238, 9, OAK, 'beam', 3), filter='url(#grainH)'), drawers,
            [log_end(x, y, 7) for x, y in ((362, 352), (377, 352), (392, 352), (369.5, 339), (384.5, 339))],
            # The firewood is a bound stack between two stakes of the bench, not pieces to pick up.
            [block(x, 328, 3.6, 32, WALNUT, 'post', 1) for x in (350.5, 400)], rod('M352 345.5H402', ROPE, 1.6)]


def stairway():
    dawn = define_gradient('stair-light', [(0, '#e0f8b0'), (.35, '#68b088'), (1, '#204448')], x2=0, y2=1)
    steps = []
    for k in range(10, -1, -1):
        left, top, wood = -48 + k * k * .62, -11 - k * 16 + k * k * .42, mix(OAK, '#c8d890', k / 16)
        steps += [shape(f'M{num(left)} {num(top)}l9-6H50v6z', lit(wood, .3), 'slab', .4), block(left + 2, top, 96, 11, dim(wood, .35)),
                  block(left - 1, top - .5, 100, 3, wood, 'beam', 1.5, .4),
                  rod(f'M{num(left + 5)} {num(top - 2)}v-24', dim(wood, .2), 1.6),
                  line(f'M{num(left + 14)} {num(top + 6)}h70', INK, .4, .4, '19 6 8 11')]
    steps.append(Limb((46, 6, 26), (43, -60, 18), (44, -120, 16), (40, -170, 16)).draw('#6c5434', '#d8f0a0'))
    voussoirs = [(side * 51, y) for side in (-1, 1)
                 for y in range(-8, -112, -16)] + [(51 * math.cos(a * math.pi / 10), -116 - 49 * math.sin(a * math.pi / 10))
                                                   for a in range(11)]
    return [line(STAIR_ARCH[:-1], '#0a0610', 30, .3),
            group(path(STAIR_ARCH, dawn), steps, rod('M-43-37Q-38-112 19-155', ROPE, 2.2), glow(8, -140, 52, '#f4ffc8'),
                  line(STAIR_ARCH[:-1], '#081418', 22, .4), clip_path=define('stair-arch', 'clipPath', path(STAIR_ARCH))),
            [stone(x, y, 9.5, 9, rng.choice(['#8a8884', '#9a907c', '#747c80'])) for x, y in voussoirs],
            strew('moss', [(-30, -162), (-40, -152), (-20, -168), (44, -148), (54, -20), (52, -6)], .8, 1.1, sway=30),
            shadow(2, 9, 66, 7), shape('M-50-1H50l7 7v4H-57V6z', '#8c8880', 'beam')]


def dresser():
    doors = [block(x, 318, 50, 44, '#3c7c6c', corner=3) + block(x + 6, 324, 38, 32, '#2c6458', corner=8)
             + use('leaf', x + 25, 352, 1.2, fill='#d8b060') for x in (590, 646)]
    outline = 'M580 372V196Q580 170 612 172q32-20 64 0 32-2 32 24V372z'
    return [shadow(648, 376, 86, 11), path(outline, '#0a0610', .5, filter='url(#soft)', transform='translate(5 2)'),
            group(shape(outline, '#4a8c78', 'slab'), filter='url(#grainV)'),
            shape('M587 308V198q0-16 26-15h62q26-1 26 15V308z', '#34544c', 'pit'),
            line(''.join(f'M{x} 185V308' for x in range(602, 700, 14)), '#0c1c1c', .6, .6), use('acorn', 644, 172, 1.1),
            [use('leaf', 644 + side * 7, 174, .9, side * 88, fill='#d8b060') for side in (-1, 1)],
            shadow(644, 252, 64, 6), block(584, 242, 120, 5, OAK, 'beam', 2), block(575, 304, 138, 8, OAK, 'beam', 3), doors,
            dots([(636, 340), (650, 340)], GOLD, 4), [ball(x, 374, 7, 4, WALNUT) for x in (590, 698)],
            shadow(619, 242, 18, 2.5), rod('M607 241q2-6 11-5 9-1 11 5', GOLD, 2)]


def rug():
    braids = [ring(0, 0, r, r * .26, colour, 4.4) + ring(0, 0, r, r * .26, dim(colour), 3.4, .5, '.7 2.5')
              for r, colour in zip(range(74, 4, -10), ['#983838', '#d8b068', '#38787c', CREAM, '#983838', '#588848', '#d8b068'])]
    return [shadow(2, 3, 88, 25), oval(0, 0, 75, 20, '#7a4430'), braids]


def lathe_mat():
    fringe = ''.join(f'M{x} 22l{x / 60:.1f} 4' for x in range(-96, 97, 3))
    return [line(fringe, '#b8a878', .7), shape('M-72-44H72L98 22H-98z', '#3c7468', 'slab'),
            line('M-68-40H68L90 18H-90z', '#c8a058', 1.2, .7, '4 2.5')]


def keepsakes():
    """Small things on nails between the sights."""
    def cameo(x, y, picture):
        return group(shadow(2, 2, 12, 13), block(-7, -9, 14, 18, OAK, corner=2), block(-5, -7, 10, 14, CREAM), picture,
                     ball(0, -11, .9, .9, GOLD, edge=0), at=(x, y), turn=between(-6, 6))

    bunting = [shape(f'M{x} {y}l9 {tilt}-4 9z', colour, 'slab', .3)
               for x, y, tilt, colour in ((456, 149, 3, '#c84038'), (470, 153.5, 2, '#e0b040'), (484, 156.4, 1, '#4878b8'),
                                          (498, 157.4, 0, '#58a060'), (512, 157, -1, '#c84038'), (526, 154.6, -2.4, '#e0b040'))]
    return [cameo(166, 150, use('leaf', 0, 5.5, .56, fill='#b86428')), cameo(234, 172, use('acorn', 0, -1, .65)),
            cameo(164, 182, use('toadstool', 0, 4.5, .22)),
            line('M446 145Q500 168 548 148', ROPE, .7), bunting]


def broom():
    twigs = [line(''.join(f'M{between(-2, 2):.1f}-24q0 10 {between(-10, 10):.1f} {between(21, 25):.1f}' for _ in range(16)), colour, .7)
             for colour in (WALNUT, OAK, PINE)]
    return [shadow(3, 0, 16, 3.5), group(rod('M0-22V-84', PINE, 2.4), twigs, line('M-3-22h6M-3.5-19h7', '#c84038', 1.4), turn=6)]


def near_roots():
    """They stand between the viewer and the light."""
    roots = [Limb((-20, 420, 34), (14, 462, 30), (70, 484, 24), (190, 492, 10)),
             Limb((740, 400, 40), (690, 462, 34), (610, 486, 24), (470, 492, 10))]
    return [[root.draw('#34262a', '#ffb060') for root in roots], ferns(6, 492, .8, ['#12342a', '#1a4634']),
            ferns(640, 506, .7, ['#12342a', '#1a4634'])]


def light():
    warm, cool = '#fff0cc', '#d8ecff'
    spill = [(140, 125, 150, 120, '#d8d8ec'), (668, 110, 80, 70, cool), (500, 104, 80, 65, warm), (226, 240, 105, 95, warm),
             (300, 342, 75, 45, warm), (90, 440, 90, 60, '#b8b8d0')]
    pools = [*spill, (505, 250, 90, 140, '#e0f0d8'), (590, 122, 80, 75, cool), (296, 128, 85, 80, cool), (532, 412, 105, 70, warm),
             (*LAMP, 135, 150, warm),
             (330, 272, 160, 115, warm), (105, 290, 95, 110, warm), (640, 258, 125, 115, warm), (272, 420, 175, 90, warm)]
    haloes = [glow(x, y - 12, 54, '#ff9c30', .45) for x, y in NIGHT_LIGHTS]
    moonbeam = [path('M256 140L334 150 262 392 120 384z', 'url(#beam)', .45, filter='url(#soft)'), glow(190, 388, 90, '#90c0ff', .35, 18)]
    return group(gloom('#7c84b0', *pools),
                 group(glow(*LAMP, 105, '#ffd850', .42), haloes, glow(FLOOR_LANTERN[0], FLOOR_LANTERN[1] - 16, 70, '#ff9c30', .45),
                       glow(267, 332, 30, '#ff9c30', .4), glow(250, 404, 100, '#ffb860', .25, 62),
                       glow(510, 205, 70, '#80e0b0', .3), glow(590, 124, 56, '#70a0ff', .35),
                       moonbeam, style='mix-blend-mode:screen'),
                 path(STAGE, 'url(#vignette)', .25), id='light', tw_light='')


# The close views that hold nothing: view, prop, place, zoom.
SIGHTS = [(26, bats, 98, 96, 5), (25, herbs, 192, 94, 5), (27, firefly_lamp, 392, 104, 5.2), (30, flyer, 500, 104, 5.2),
          (31, web, 668, 108, 5.2),
          (8, cuckoo_clock, 120, 176, 4.8), (43, portrait, 198, 162, 5.4), (42, jars, 388, 190, 5.2), (13, tool_rack, 214, 222, 5.2),
          (40, lathe_plan, 308, 222, 5.4),
          (45, carving, 244, 271, 5.5), (49, dormouse, 304, 338, 6.2), (10, show_plate, 674, 226, 4.2), (52, books, 642, 286, 5.2)]
ON_THE_WALL = [bats, herbs, flyer, cuckoo_clock, portrait, jars, tool_rack]
# Where a sight's camera looks if not at its prop: the plate stands above a shelf that the frame would cut.
AIMED = {10: (674, 208)}
# Every close view of the workshop.
VIEWS = [view for view, *_ in SIGHTS] + [3, 4, 5, 6, 9, 11, 12]
# The opener's close view would cut the show plate beside it in half at the inventory's edge, so it leaves the plate out.
SEEN = {show_plate: {'tw_on': ' '.join(['1', 'main2'] + [f'zoom{view}' for view in VIEWS if view != 11])}}
BROAD = {herbs: 72, flyer: 68, web: 64, jars: 68, tool_rack: 80, lathe_plan: 58, books: 96, bats: 56}

write_sheet(__file__, 'The burrow workshop of the hollow tree.', (*ROOM_INCLUDES, 'marquetry.svg'), (), group(
    vault(), floor(), floor_shadow(bench, 310, 363, .3), floor_shadow(dresser, 644, 376, .2), prop(hearth, *HEARTH), ribs(),
    prop(apple_window, 296, 126), prop(stairway, *GATE), prop(dresser, 0, 0), prop(bench, 0, 0), prop(keepsakes, 0, 0),
    prop(geode, 590, 122), prop(broom, 566, 362),
    [wall_shadow(draw, x, y) for _, draw, x, y, _ in SIGHTS if draw in ON_THE_WALL], prop(bedside, 267, 350),
    [prop(draw, x, y, filter=None if draw in (web, firefly_lamp, *ON_THE_WALL) else 'url(#cast)', **SEEN.get(draw, {}))
     for _, draw, x, y, _ in SIGHTS],
    [group(night_light(), at=place, id=f'night-light{k}') for k, place in enumerate(NIGHT_LIGHTS)], prop(lathe_mat, 256, 446),
    prop(rug, 420, 408),
    floor_shadow(stool, 440, 408), floor_shadow(cabbage, 532, 453), floor_shadow(barrel, 62, 452), floor_shadow(acorn_sack, 124, 462),
    floor_shadow(lathe_frame, 252, 460, .2),
    [group(seedling(), at=place) for place in ((488, 440), (474, 448), (496, 454))],
    prop(stool, 412, 408), prop(cabbage, 532, 420), prop(barrel, 62, 452, 1.2), prop(acorn_sack, 124, 462), prop(lathe_frame, *LATHE),
    prop(storm_lantern, *FLOOR_LANTERN), prop(near_roots, 0, 0),
    group(gate(), at=GATE), group(tinder(False), at=HEARTH, tw_on=' '.join(['main2', *(f'zoom{view}' for view in VIEWS if view != 9)])),
    group(tinder(True), at=HEARTH, tw_on='1 zoom9'), group(casket(), at=CASKET), group(puzzle_box(), at=(378, 261)),
    # The lathe and the hearth take their items only close up, so only there do they show the hollows of what they take.
    group(lathe(False), at=LATHE), group(lathe(True), at=LATHE),
    group(reward(3, 281, 129, .44, shown={'1 main2': 1, 'zoom3': 4}), tw_name='loose-fruit'),
    group(reward(2, 312, 131, .46, 140, 'pt2', shown={'1 main2': 1, 'zoom3': 4}), tw_name='loose-leaf'),
    group(reward(4, 532, 399, .5, shown={'1 main2': 1, 'zoom4': 4.6}), tw_name='loose-caterpillar'),
    group(reward(12, 590, 127, .44, shown={'1 main2': 1, 'zoom12': 5.2}), tw_name='loose-crystal'),
    drifting_fireflies('main2', [(350, 84), (424, 140), (456, 110), (560, 170), (160, 130)]), light(),
    [camera(view, *AIMED.get(view, (x, y)), zoom, button=f'{x - BROAD.get(draw, 48) // 2} {y - 24} {BROAD.get(draw, 48)} 48')
     for view, draw, x, y, zoom in SIGHTS],
    camera(3, 296, 128, 4, 76, 72), camera(4, 532, 418, 4.6, 60, 68), camera(5, 380, 262, 5.2, 56, 60), camera(6, 252, 414, 3.6, 136, 92),
    camera(9, 118, 320, 4.2, 72, 80), camera(11, 618, 218, 5.2, 52, 52), camera(12, 590, 122, 5.2, 52, 52),
    eye_piece('obj_pit3', 'main2', 62, 433, .9, 6),
    use('arrow-left', 34, 262, tw_name='main1', tw_button='', tw_on='main2'),
    id='main2', tw_scene='main2', stroke_linejoin='round'))
