"""Draws title.svg: the whole oak from across the glade, with dawn coming up behind it, and the level's name."""
from kit.drawing import define_gradient, line, oval, path, write_sheet

from brushes import ROOM_INCLUDES, STAGE, borrowed, glow, group, ring, use
from still_life import text
from woodland import (GOLD, INK, OAK, PINE, WALNUT, Limb, ball, between, blob, block, dots, ferns, rng, rod, scatter, shadow, shape, stone,
                      strew)
from workshop_props import GREENS, ROPE

FOLIAGE = [['#0e2c2c', '#123630'], ['#1c4c38', '#245c3c'], ['#3c7c40', '#5c9844']]


def distance():
    sky = define_gradient('first-light', [(0, '#0e1840'), (.3, '#2c4480'), (.52, '#9870a0'), (.66, '#ffc890')], x2=0, y2=1)
    clouds = path(''.join(blob(x + dx, y, between(30, 60), between(3, 6)) for x, y in scatter(7, 360, 200, 800, 280) for dx in (0, 36)),
                  '#ffd8d0', .3)
    woods = [path(''.join(blob(x, top + between(10, 26), between(18, 34), between(14, 30), .16, 14) for x in range(-10, 830, 24))
                  + f'M0 {top + 20}H800V480H0z', colour) for colour, top in (('#786898', 306), ('#405878', 326), ('#204850', 350))]
    return [path(STAGE, sky), dots(scatter(110, 0, 0, 800, 190), '#f0f4ff', 1.1, .8), glow(620, 310, 240, '#ffe0a0', .8),
            oval(620, 312, 32, 32, '#fff6d0'), clouds,
            line('M520 250q5-5 9 0 4-5 9 0M552 236q4-4 7 0 3-4 7 0M496 232q3-3 6 0 3-3 6 0', '#403860', 1.3), woods,
            glow(560, 360, 320, '#ffd0b0', .35, 30)]


def glade():
    turf = define_gradient('glade', [(0, '#548850'), (.4, '#306038'), (1, '#143024')], x2=0, y2=1)
    return [path('M0 384Q200 360 420 388T800 380V480H0z', turf, filter='url(#aged)'),
            strew('grass', scatter(130, 0, 392, 800, 480), .5, 1, FOLIAGE[1] + FOLIAGE[2], 12), shadow(170, 420, 200, 30)]


def crown(clump, places, size):
    return [borrowed('treetop.svg#clump-' + clump, x, y, size * between(.85, 1.15), rng.random() < .5) for x, y in places]


def lit_window(x, y, radius):
    return [glow(x, y, radius * 4, '#ffa838', .7), ball(x, y, radius + 3, radius + 3, OAK), ball(x, y, radius, radius, '#ffd060'),
            rod(f'M{x} {y - radius}v{2 * radius}M{x - radius} {y}h{2 * radius}', WALNUT, 1.6)]


def oak():
    limbs = [Limb((170, 220, 44), (236, 140, 36), (330, 62, 26), (470, 40, 18), (660, 34, 8)),
             Limb((140, 230, 40), (84, 160, 30), (30, 110, 20), (-20, 90, 12)),
             Limb((120, 350, 30), (84, 402, 28), (30, 424, 14), (-10, 428, 3)),
             Limb((200, 350, 30), (232, 402, 26), (280, 420, 12), (320, 422, 2))]
    trunk = Limb((150, 40, 40), (154, 140, 70), (158, 260, 98), (160, 360, 118), (160, 416, 150))
    deck = [rod('M96 250l24 30M222 250l-22 30', WALNUT, 4), block(78, 242, 162, 9, OAK, 'beam', 4),
            [rod(f'M{x} 242v-20', PINE, 2.4) for x in range(82, 240, 22)],
            line(''.join(f'M{x} 225q11 7 22 0' for x in range(82, 220, 22)), ROPE, 1.4)]
    door = [glow(160, 390, 80, '#ffa838', .5), line('M134 418v-48q0-30 26-36 26 6 26 36v48', '#8a6440', 9),
            shape('M136 418v-48q0-28 24-34 24 6 24 34v48z', '#2f8a70', 'slab'), line('M148 342v76M160 336v82M172 342v76', '#0c2c28', .8),
            ball(160, 358, 7, 7, '#ffc050'), ring(176, 388, 4, 4, GOLD, 1.6),
            [stone(x, y, 30, 6, '#8c8880') for x, y in ((160, 422), (172, 438), (196, 456))]]
    return [crown('night',
                  [(x + between(-12, 12), y + between(-10, 10)) for y, reach in ((10, 420), (56, 330), (100, 280), (140, 130))
                   for x in range(0, reach, 46)], 1.3), [limb.draw('#60442e', '#ffc890') for limb in limbs],
            trunk.draw('#6c4c30', '#ffc890', 1.3), limbs[2].moss(.2, .8, .8, 1.2), limbs[3].moss(.2, .7, -.8, 1.2),
            strew('grass', scatter(22, 80, 416, 130, 422) + scatter(22, 192, 416, 242, 422), .7, 1.2, FOLIAGE[1] + FOLIAGE[2], 14),
            lit_window(140, 298, 11), lit_window(164, 200, 13), deck, door, use('bracket', 212, 314, 1), use('bracket', 216, 328, .7),
            line('M82 250v18M236 250v18', ROPE, 1), [borrowed('treetop_parts.svg#lantern', x, 266, .9) for x in (82, 236)],
            crown('night', [(x, 6 + between(-8, 8)) for x in range(300, 740, 40)], 1),
            crown('dawn', [(20, 30), (84, 14), (150, 22), (216, 26), (278, 14), (116, 62), (182, 64), (48, 84), (400, 2), (520, 0),
                           (690, 16), (10, 128)], 1.05),
            borrowed('canopy_props.svg#owl', 152, 136, .8)]


def foreground():
    return [ferns(690, 420, .9, FOLIAGE[1]), use('toadstool', 640, 428, 1.7, 6), use('toadstool', 604, 432, .9, -8),
            [use('glowcaps', x, y, 1.2) for x, y in ((96, 440), (250, 440), (570, 446))],
            ferns(14, 500, 1.4, FOLIAGE[0]), ferns(790, 496, 1.5, FOLIAGE[0]),
            strew('firefly', scatter(34, 20, 160, 780, 450), .4, 1.1, sway=0)]


def name():
    plank = 'M296 88Q500 70 704 88l-8 22 10 20-8 22 6 24Q500 192 296 176l7-26-9-18 8-22z'
    sprigs = [[use('leaf', x, 90, 1.5, side * turn, fill=GREENS[k]) for k, turn in enumerate((20, 75, 130))]
              + [use('acorn', x, 94, 1.5, side * -20)] for x, side in ((304, -1), (696, 1))]
    return group(rod('M372 52V92M628 36V92', ROPE, 3),
                 group(group(shape(plank, '#7a4828', 'slab', 2), filter='url(#grainH)'), filter='url(#cast)'),
                 line('M316 99Q500 83 684 99V166Q500 180 316 166z', GOLD, 1.6), dots([(372, 90), (628, 90)], GOLD, 7), sprigs,
                 text('The Hollow Tree', tw_box='326 98 348 68', font_size=40, font_weight='bold', fill='#ffe8a8', stroke=INK,
                      stroke_width=3, tw_note='The name of level 3'), id='name', tw_touch='none')


write_sheet(__file__, 'The title of the hollow tree.', ROOM_INCLUDES, (), '\n'.join([
    group(distance(), glade(), oak(), foreground(), path(STAGE, 'url(#vignette)', .5), id='backdrop', stroke_linejoin='round'), name()]))
