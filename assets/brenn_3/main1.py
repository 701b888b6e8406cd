"""Draws main1.svg, the roots: the foot of the great oak by moonlight, and its door."""
import math

from kit.drawing import area, camera, define, define_gradient, line, num, oval, path, write_sheet

from brushes import ROOM_INCLUDES, STAGE, eye_piece, gloom, glow, group, moon, ring, seen_from, use, wisp
from woodland import (BARK, CREAM, GOLD, INK, IRON, OAK, WALNUT, Limb, ball, between, blob, block, dim, dots, drifting_fireflies, ferns,
                      log_end, passage, reward, rng, rod, scatter, shadow, shape, stone, strew)

MOONLIGHT = '#b0d890'
GREENS = ['#2c6a3c', '#3f8444', '#235a3a', '#5a9a48']
NIGHT_GREENS = ['#0c2622', '#12342a', '#0a1e20']
FALLEN = ['#9a6428', '#7a4a22', '#b08434', '#6a6a2a']
DOORWAY = 'M330 378V262C330 222 356 200 380 194 404 200 430 222 430 262V378z'


def forest():
    sky = define_gradient('night', [(0, '#10284a'), (.4, '#246070'), (.68, '#7ab8a0'), (1, '#7ab8a0')], x2=0, y2=1)
    parts = [path(STAGE, sky), dots(scatter(50, 0, 40, 800, 190), '#e0f4ff', 1, .7), glow(142, 150, 150, '#d8fff0', .7),
             moon(148, 150, 27), wisp(170, 176, 130, '#d8f4ec', .6), wisp(96, 128, 90, '#d8f4ec', .4)]
    for colour, width, foot, places in (('#559488', 8, 320, (22, 66, 104, 196, 232, 548, 590, 636, 668, 745)),
                                        ('#2f6a68', 15, 335, (84, 214, 570, 650, 780)), ('#173f46', 30, 355, (18, 700))):
        for x in places:
            lean, fork = between(-12, 12), between(150, 230)
            parts.append(path(Limb((x, foot + 10, width * 2), (x, foot - 35, width * 1.1), (x + lean, 170, width * .9),
                                   (x + lean * .4, 0, width * .7)).outline(), colour))
            parts += [path(Limb((x + lean, fork + side * 20, width * .5), (x + side * 26, fork - 40, width * .35),
                                (x + side * 44, fork - 130, 1)).outline(), colour) for side in (-1, 1)]
        parts.append(path(''.join(blob(x, foot + 4, between(22, 40), between(10, 24), .25, 12)
                                  for x in range(0, 820, 45) if not 270 < x < 500), colour))
        parts.append(glow(110, foot, 230, '#b0e8d0', .35, 42) + glow(640, foot, 200, '#b0e8d0', .3, 42))
    return group(parts, id='forest')


def ground():
    turf = define_gradient('turf', [(0, '#5c9c64'), (.3, '#467c3e'), (1, '#28502e')], x2=0, y2=1)
    return group(path('M0 352Q120 336 300 350T800 346V480H0z', turf, filter='url(#aged)'), shadow(390, 388, 300, 42),
                 path('M335 380Q330 425 235 480H470Q440 430 428 380z', '#6a5436', .8, filter='url(#soft)'),
                 strew('grass', scatter(70, 0, 352, 250, 470) + scatter(50, 480, 352, 740, 400), .45, .9, GREENS, 12),
                 dots(scatter(90, 290, 400, 450, 480), '#a08a60', 1.2, .5), id='ground')


def oak():
    trunk = Limb((385, -40, 330), (382, 70, 262), (378, 190, 244), (380, 300, 280), (382, 400, 340))
    boughs = [Limb((330, 130, 60), (250, 78, 52), (160, 58, 36), (60, 66, 22), (-20, 44, 14)),
              Limb((440, 150, 60), (530, 96, 50), (620, 84, 32), (720, 56, 22), (810, 60, 14))]
    buttresses = [Limb((292, 170, 2), (266, 270, 40), (212, 322, 44), (140, 342, 28), (70, 372, 18), (8, 378, 3)),
                  Limb((468, 170, 2), (498, 270, 42), (556, 322, 42), (630, 338, 28), (690, 366, 18), (760, 372, 4)),
                  Limb((470, 230, 2), (474, 310, 40), (500, 366, 42), (560, 376, 24), (620, 392, 14), (664, 388, 2))]
    return group([bough.draw('#54402e', MOONLIGHT, id=f'bough{k}') for k, bough in enumerate(boughs)],
                 group(trunk.draw('#6c4c30', MOONLIGHT, 1.7),
                       clip_path=define('above-ground', 'clipPath', path('M0 0H800V370Q380 402 0 370z')), id='trunk'),
                 [group(root.draw('#644830', MOONLIGHT), root.moss(.3, .85, -.8 if k else .8, 1.2), id=f'buttress{k}')
                  for k, root in enumerate(buttresses)],
                 group(trunk.moss(.3, .62, .97, 1.5), trunk.moss(.35, .5, -.95, 1.2), id='trunk-moss'),
                 group([use('bracket', *place)
                        for place in ((268, 196, 1.3), (280, 214, .9), (262, 226, .7), (500, 150, 1.1), (490, 166, .7))], id='brackets'))


def window(x, y, radius):
    return group(shadow(2, 4, 34, 34), ball(0, 0, 26, 26, BARK), ring(0, 0, 23, 23, dim(BARK), 1, dash='9 3'),
                 oval(0, 0, 19, 19, define_gradient('lamplit', [(0, '#fff4b8'), (.6, '#ffc050'), (1, '#d8741c')], radial=True)),
                 path('M-3-19Q-5-4-18 6A19 19 0 0 1-3-19zM3-19Q5-4 18 6A19 19 0 0 0 3-19z', '#b83a28', .75),
                 rod('M0-19V19M-19 0H19', WALNUT, 2.2), ring(0, 0, 19.5, 19.5, OAK, 2.4),
                 strew('leaf', scatter(9, -18, 22, 18, 25), .45, .65, GREENS, 70), dots(scatter(7, -18, 13, 18, 21), '#ff9ab0', 3.2),
                 block(-22, 23, 44, 8, OAK, 'beam', 2), at=(x, y), scale=radius / 20)


def ivy(*knots):
    stem = Limb(*knots)
    return path(stem.outline(), '#2a2a18') + strew('leaf', [stem.point(k / 26) for k in range(27)], .45, .8, GREENS)


def lantern():
    return group(rod('M-34-24q14-18 34-16 9 1 8 8', IRON, 2.4), line('M0-40v14', '#20242c', 1.4, dash='2 2'),
                 shape('M-11-14h22l-3 28H-8z', '#ffd060'), glow(0, 2, 14, '#ffffff'), use('it-flame', 0, 9, .45),
                 line('M-11-14l3 28M11-14L8 14M-4-14l1 28M4-14L3 14', INK, 1),
                 shape('M-16-13Q-5-17 0-28 5-17 16-13z', IRON), shape('M-10 14h20l-6 5h-8z', IRON), at=(478, 236), id='lantern')


def ladder_bed():
    """Where the ladder goes, and no ladder drawn: two iron hooks bolted under the lintel to hang its rails on, and two
    notches worn into the sill for its feet. The shaft between them stands empty, waiting."""
    hooks = [group(shape(f'M{x - 4.2} 256.5h8.4v6.4h-8.4z', IRON), dots([(x - 2.3, 258.6), (x + 2.3, 258.6)], GOLD, 1.1),
                   rod(f'M{x} 262v5.5a4.6 4.6 0 0 0 9.2 0v-3.4', INK, 3.6), rod(f'M{x} 262v5.5a4.6 4.6 0 0 0 9.2 0v-3.4', IRON, 2.4),
                   line(f'M{x - .7} 263v4.6a3.6 3.6 0 0 0 2 3.2', '#c8d0dc', .6, .8))
             for x in (366.6, 397.4)]
    notches = [group(shape(f'M{x - 11} 369.5h22l2 5.5h-26z', OAK), line(f'M{x - 11} 369.6h22', '#ffe8b8', .7, .6),
                     shape(f'M{x - 5.5} 369.4h11l-1.2 4.6h-8.6z', '#140c08'), line(f'M{x - 4.6} 373.4h9.2', '#5a3a22', .7))
               for x in (362.5, 405.5)]
    return group(notches, hooks)


def hollow_trunk():
    """What the door hides: a shaft whose lit hatch is out of reach."""
    grain = ''.join(f'M{x} 190q{between(-5, 5):.0f} 90 0 180' for x in range(334, 430, 7))
    shaft = define_gradient('shaft-wall', [(0, '#c8842e'), (.4, '#8a5428'), (1, '#3c2418')], x2=0, y2=1)
    return group(path(DOORWAY, shaft), line(grain, INK, .8, .3), oval(384, 378, 60, 17, '#2c1c14'),
                 shape('M360 252v-18a24 24 0 0 1 48 0v18z', '#ffd470'), glow(384, 238, 46, '#fff0b0'),
                 shadow(384, 262, 44, 8), block(346, 250, 76, 7, OAK, 'beam', 2),
                 ladder_bed(), line(DOORWAY, INK, 14, .45),
                 clip_path=define('doorway', 'clipPath', path(DOORWAY)), id='shaft')


def flagstone(x, y, rx, ry):
    top = blob(x, y, rx, ry, .13, 13)
    return [shadow(x + 3, y + ry, rx * 1.2, ry), group(shape(top, '#4a5058'), at=(0, 4)), shape(top, '#948c78', 'slab', .5),
            dots(scatter(rx // 2, x - rx * .7, y - ry * .6, x + rx * .7, y + ry * .6), '#484438', .9, .5),
            line(f'M{x + rx // 3} {y + ry - 1}l-4-4 5-3-3-3', '#383428', .5), use('moss', x - rx * .9, y + 3, .7)]


def porch():
    jambs = [Limb((262, 412, 3), (300, 392, 18), (318, 345, 24), (320, 265, 20), (344, 208, 18), (392, 180, 12), (416, 152, 2)),
             Limb((484, 414, 3), (456, 392, 18), (442, 345, 24), (440, 265, 20), (416, 208, 18), (368, 180, 12), (348, 156, 2))]
    steps = [flagstone(*place)
             for place in ((380, 384, 58, 9), (374, 404, 46, 9), (350, 428, 32, 9), (408, 432, 21, 7), (372, 457, 36, 11),
                           (306, 462, 23, 9))]
    return group(line(DOORWAY[:-1], INK, 5), [jamb.draw('#84603a') + jamb.moss(.05, .25, side) for jamb, side in zip(jambs, (-.8, .8))],
                 steps, id='porch')


def door():
    planks = ''.join(f'M{x} 190V378' for x in range(347, 430, 17))
    hinges = [rod(f'M330 {y}h46q12 0 12-8t-9-3M376 {y}q12 0 12 8t-9 3', '#3c404c', 3) + dots([(x, y) for x in (338, 352, 366)], GOLD, 2.4)
              for y in (278, 350)]
    leaf = group(group(shape(DOORWAY, '#2f8a70', 'slab'), filter='url(#grainV)'),
                 group(line(planks, '#0c2c28', 1.3), line(DOORWAY, '#061818', 12, .4), clip_path='url(#doorway)'), hinges,
                 ball(380, 238, 15, 15, GOLD), oval(380, 238, 11.5, 11.5, 'url(#lamplit)'), use('leaf', 380, 247, .95, fill='#b8641c'),
                 ball(412, 310, 7, 7, GOLD), rod('M412 311a8 8 0 1 0 .1 0', GOLD, 2.2), tw_pivot='330 290', tw_keys='a2: scalex .14')
    ladder = group(use('item1', 384, 312, 2.15, -14), tw_on='20-a3', tw_pivot='384 370',
                   tw_keys='19: y 14 rotate 16 alpha 0; 23: alpha 1; a3: y 0 rotate 0 ease out')
    return group(ladder, leaf, area(330, 198, 100, 180), passage('main2', 330, 198, 100, 180, 'a3', (384, 232)),
                 tw_name='door', tw_frames='30', tw_labels='a2=19 a3=30')


def woodpile():
    logs = [log_end(-31 + column * 12.4 + row % 2 * 6.2, -6 - row * 11, between(6, 7)) for row in range(4) for column in range(6 - row % 2)]
    shingles = [shape(f'M{x} {y}h10v7q-5 5-10 0z', rng.choice(['#8a4a2c', '#7a5230', '#9a5a30']), 'slab', .4)
                for y, left in ((-56, -47), (-62, -43), (-68, -39)) for x in range(left, -left - 6, 10)]
    return group(shadow(8, 2, 68, 12), block(-38, -52, 76, 52, '#2a1c16'), logs, rod('M-39 1V-52M39 1V-52', OAK, 4), shadow(0, -46, 46, 7),
                 shingles,
                 strew('moss', scatter(11, -38, -70, 36, -66), .7, 1.1, sway=10), use('glowcaps', -46, 3, .7),
                 strew('grass', scatter(9, -44, 3, 70, 7), .35, .6, GREENS, 10), at=(112, 404), id='woodpile')


def hedgehog():
    def spine(angle, reach):
        x, y, lean = 4 + math.cos(angle) * reach * 18, 1 - math.sin(angle) * reach * 18, angle * .6 - .1
        return path('M0-1.2L8 0 0 1.2z', define_gradient('quill', [(0, '#3c2416'), (.55, '#8a6038'), (1, '#f4e4c0')]),
                    transform=f'translate({num(x)} {num(y)}) rotate({-math.degrees(lean):.0f})')

    spines = [spine((k + between(0, .6)) / count * 2.7, reach)
              for reach, count in ((1, 24), (.84, 21), (.68, 17), (.52, 13), (.36, 9), (.18, 5)) for k in range(count)]
    arch = Limb((-52, 14, 4), (-38, 2, 14), (-26, -28, 15), (6, -42, 18), (34, -62, 20), (48, -110, 2))
    return group(shape('M-36 8C-36-40 10-44 34-50 52-30 56-6 44 8Q4 14-36 8z', '#5c4024', 'pit'), glow(0, -10, 40, '#ffb050', .45),
                 arch.draw('#6c4c30', MOONLIGHT), arch.moss(.15, .6, -.8),
                 strew('leaf', scatter(40, -28, 3, 44, 10), .4, .6, FALLEN), shape('M-14 3C-18-24 24-26 24 3Q4 8-14 3z', '#5a3e26'), spines,
                 shape('M-7-13C-15-13-18-6-26-3q2 6 20 7 5-8-1-17z', '#e0bc8c', edge=.3), ball(-26, -3, 1.8, 1.6, '#2c2028', edge=0),
                 line('M-18-5q2 2 4 0M-22 0q2 1 4 .4', INK, .55), oval(-13, -1.5, 2.4, 1.4, '#f08878', .5),
                 shape('M-15-11C-12-24 0-27 8-17-1-20-3-15-4-10z', '#5078c8', edge=.3), line('M-11-18q4 0 8 2M-6-22q4 1 6 4', CREAM, 1),
                 rod('M-15-11q5-2 11 1', CREAM, 2), ball(9, -16, 2.4, 2.4, CREAM, edge=0), ball(-9, 4, 3, 1.5, '#d8a880', edge=.3),
                 use('glowcaps', 34, -10, .5), use('toadstool', -38, 14, .36), at=(244, 382), id='hedgehog')


def pool():
    water = define_gradient('water', [(0, '#58b0a8'), (.35, '#1f6470'), (1, '#0e2c44')], x2=0, y2=1)
    lilies = [group(shape('M0 0l12-2A13 4.5 0 1 0 12 2z', '#54a04c', 'slab', .3), at=place)
              for place in ((506, 456), (590, 450), (612, 464))]
    petals = [group(shape('M0 0q-4-5 0-10 4 5 0 10z', '#ffc8dc', edge=.2), at=(504, 456), turn=lean) for lean in (-70, 70, -35, 35, 0)]
    return group(path('M470 450C480 418 560 414 640 418S800 420 800 480H490Q464 468 470 450z', water),
                 [ring(548, 444, r, r / 5, '#c0f8e8', .5, .5, '30 9') for r in (22, 36, 52)], lilies, petals,
                 [stone(x, y, between(7, 12), between(4, 7), '#687678')
                  for x, y in ((610, 416), (632, 417), (655, 418), (680, 420), (494, 426), (478, 437), (468, 452), (474, 470))],
                 shadow(550, 437, 48, 8), shape('M510 430q-3-16 14-22h42q20 6 20 22-36 12-76 0z', '#626e78'),
                 shape(blob(546, 411, 31, 8, .06), '#9aa49c', 'slab', .4),
                 line('M528 420l4 6-2 6M566 419l-3 7 5 5', '#20282c', .6), dots(scatter(22, 518, 420, 580, 432), '#c8d0a0', .9, .5),
                 strew('moss', scatter(6, 512, 414, 524, 426) + scatter(4, 572, 414, 582, 424), .5, .8, sway=20),
                 [line(f'M{x} 428q1-22 {lean}-40', '#6aa04c', .9) + rod(f'M{x + lean - .6} 394l.8-8', '#6a3c22', 2.6)
                  for x, lean in ((592, 2), (597, 6), (602, 11))], use('grass', 597, 430, 1.4, fill=GREENS[1]), id='pool')


def undergrowth():
    bells = [line(f'M{x} {y}q0-22 9-24', '#4a8a44', .8)
             + ''.join(shape(f'M{x + 1 + k * 3} {y - 16 - k * 4}q3 0 3 6h-5q0-5 2-6z', '#8a9cf8', edge=.2) for k in range(3))
             for x, y in scatter(7, 180, 430, 262, 474)]
    return group(group(ferns(32, 372, .95, GREENS), ferns(186, 352, .6, GREENS), id='far-ferns'),
                 group(ferns(575, 336, .75, GREENS), use('toadstool', 650, 372, 2.5, 5), use('toadstool', 608, 374, 1.3, -9),
                       use('toadstool', 692, 384, 1, 10), strew('grass', scatter(10, 596, 374, 706, 388), .6, 1, GREENS, 10),
                       id='toadstools'),
                 group(strew('leaf', scatter(44, 130, 415, 460, 478), .35, .6, FALLEN), bells, id='litter'),
                 group([use('glowcaps', *place)
                        for place in ((302, 398, 1), (462, 398, 1.1), (520, 306, .9), (196, 312, .7), (640, 414, .8), (178, 452, 1.2))],
                       id='glowing'))


def foliage():
    crowns = [(x, 22 + 46 * abs(x - 380) / 380 + between(-8, 8)) for x in range(0, 820, 48)]
    sprays = [(x + dx, y + dy) for x, y in crowns[:16] if abs(x - 380) > 90 for dx, dy in scatter(15, -30, -16, 30, 26)]
    return group(group(path(''.join(blob(x, y - 34, 54, 52, .2, 12) for x, y in crowns if abs(x - 380) > 130), NIGHT_GREENS[0]),
                       strew('leaf', sprays[::2], .9, 1.5, ['#16402e', '#1a4634', '#1e5038']),
                       strew('leaf', sprays[1::2], .7, 1.2, GREENS[:3] + ['#1a4634']), id='eaves'),
                 group(ferns(20, 500, 1.5, NIGHT_GREENS), ferns(130, 512, .9, NIGHT_GREENS), ferns(720, 500, 1.3, NIGHT_GREENS),
                       id='near-ferns'))


def light():
    rays = [path(f'M{x} 120l{width} -6L{x + 90 + width * 3} 440h{-width * 4}z', 'url(#beam)', .4) for x, width in ((104, 12), (140, 18))]
    shade = gloom('#98accc', (420, 290, 250, 230, '#fff4dc'), (140, 200, 190, 230, '#f0fff8'), (150, 380, 130, 80, '#f4f8e8'),
                  (560, 400, 150, 90, '#f4f8e8'))
    return group(shade,
                 group(group(rays, filter='url(#soft)'), glow(478, 238, 130, '#ffa838', .7), glow(318, 146, 56, '#ffa838', .5),
                       glow(446, 118, 46, '#ffa838', .5), glow(400, 400, 130, '#ffa838', .3, 50), style='mix-blend-mode:screen'),
                 path(STAGE, 'url(#vignette)', .45), id='light', tw_light='')


write_sheet(__file__, 'The roots of the hollow tree.', ROOM_INCLUDES, (), group(
    forest(), ground(), oak(), group(window(318, 146, 20), window(446, 118, 15), id='windows'),
    group(ivy((296, 330, 3), (284, 280, 3), (300, 230, 2), (296, 190, 1)), ivy((420, 30, 3), (392, 86, 2), (400, 120, 2), (384, 150, 1)),
          ivy((596, 88, 2), (604, 130, 2), (596, 176, 1), (602, 210, 1)), id='ivy'),
    group(ball(478, 300, 13, 17, BARK), ball(478, 301, 8.5, 12, '#3a2418', 'pit'), id='knothole'),
    hollow_trunk(), porch(), lantern(), undergrowth(), hedgehog(), woodpile(), pool(), foliage(),
    group(strew('firefly', scatter(16, 20, 190, 250, 400) + scatter(16, 520, 150, 710, 380), .4, 1, sway=0), id='far-fireflies'),
    door(), group(reward(1, 158, 378, 1.05, -26, shown={'1 main1': 1, 'zoom1': 3.8}), tw_name='loose-ladder', tw_on=seen_from('main1', 1)),
    group(reward(7, 546, 401, .52, shown={'1 main1': 1, 'zoom7': 4.6}), tw_name='loose-stones'),
    drifting_fireflies('main1', [(196, 250), (90, 290), (560, 230), (640, 200), (284, 420), (520, 380)]), light(),
    camera(1, 140, 372, 3.8, 88, 76), camera(2, 252, 372, 5.6, 72, 56), camera(7, 548, 408, 4.6, 72, 56),
    eye_piece('obj_pit4', 'main1', 478, 301, turn=-70),
    id='main1', tw_scene='main1', stroke_linejoin='round'))
