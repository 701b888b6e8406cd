"""Draws boards.svg: the owl box and the seed-pod box, as their puzzles are played."""
from kit.drawing import area, define, define_gradient, line, oval, path, tag, write_sheet

from brushes import ROOM_INCLUDES, STAGE, glow, group, use
from still_life import MAGNIFIED, bench_top, moving, stump_top, text, treetops, workshop_wall
from woodland import CREAM, GOLD, INK, OAK, PINE, WALNUT, around, ball, blob, block, dim, dots, rod, shadow, shape
from workshop_props import GREENS, ROPE, carving

# The picture that belongs in each place of the owl box, row by row (levels/brenn_3 has the same list).
OWL_PICTURES = [1, 5, 2, 8, 9, 10, 7, 4, 6, 3, 12, 11, 16, 14, 13, 15]
OWL_CORNER, OWL_TILE = (150, 80), 80
GROWTH_SOLVED = [*range(1, 12), 11]
GROWTH_CORNER, GROWTH_TILE = (222, 126), 88


def centre(place, corner, pitch):
    return corner[0] + (place % 4 + .5) * pitch, corner[1] + (place // 4 + .5) * pitch


def backdrop(*setting):
    return group(group(setting, at=(358, 280), scale=MAGNIFIED), path(STAGE, 'url(#vignette)', .7))


def reset_button(x, y):
    return group(use('round', scale=1.2), use('icon-reset', scale=1.15), area(-28, -28, 56, 56), at=(x, y), tw_name='resetbtn',
                 tw_button='')


def flash(x, y):
    return moving(glow(x, y, 260, '#fff4c0'), on='2-5', keys='2: alpha .9; 5: alpha .2', tw_detail='.2', tw_touch='none')


def owl_piece(place):
    """The square of the marquetry that belongs in a place, around (0, 0)."""
    x, y = centre(place, (0, 0), OWL_TILE)
    return group(group(use('owl-in-oak', -x, -y), clip_path='url(#tile-edge)'), use('tile-bevel'))


def owl_tile(place):
    """Tile `n{place + 1}`, with picture N on frame N. Where its own picture shows, brass corners say that it is in place: the
    glow alone also marks the tile that is chosen."""
    corners = line(''.join(f'M{sx * 36} {sy * 24}V{sy * 36}H{sx * 24}' for sx in (-1, 1) for sy in (-1, 1)), GOLD, 3.2)
    studs = dots([(sx * 33.5, sy * 33.5) for sx in (-1, 1) for sy in (-1, 1)], '#fff0b0', 2.2)
    return group([group(owl_piece(OWL_PICTURES.index(picture)), tw_on=str(picture)) for picture in range(1, 17)],
                 group(line(''.join(f'M{sx * 36} {sy * 24}V{sy * 36}H{sx * 24}' for sx in (-1, 1) for sy in (-1, 1)), INK, 5, .6),
                       corners, studs, tw_on=str(OWL_PICTURES[place])),
                 at=centre(place, OWL_CORNER, OWL_TILE), tw_name=f'n{place + 1}', tw_frames='16', tw_on='1')


def owl_box():
    define('tile-edge', 'clipPath', block(-39.5, -39.5, 79, 79, INK, corner=2))
    define('tile-bevel', 'g', line('M-38.5 38V-38.5H38', '#fff0c4', 1.2, .45), line('M38.5-38V38.5H-38', INK, 1.4, .7))
    left, top = OWL_CORNER
    case = [shadow(330, 470, 250, 16), shape('M492 58l24-8v406l-24 12z', dim(WALNUT, .25), 'slab'),
            group(block(128, 58, 364, 410, '#8a4428', corner=5, edge=1.5), filter='url(#grainV)'),
            line('M139 69H481V411H139z', PINE, 5, dash='.1 11.8'), block(left - 3, top - 3, 326, 326, '#20120c', corner=3),
            block(left, 424, 320, 36, OAK, corner=3, edge=1.5),
            [use('leaf', 310 + side * 18, 442, 2.4, side * 90, fill='#e8c070') for side in (-1, 1)], ball(310, 442, 11, 11, GOLD, edge=1)]
    model = [line('M580 92l36-30 36 30', ROPE, 2), ball(616, 62, 4, 4, GOLD), shadow(622, 176, 104, 104),
             block(536, 88, 160, 160, GOLD, corner=4, edge=1.2), use('owl-in-oak', 544, 96, .45)]
    tiles = [owl_tile(place) for place in range(16)]
    counter = group(shadow(620, 318, 92, 54), block(548, 270, 136, 84, GOLD, corner=12, edge=1.2),
                    block(553, 275, 126, 74, '#1c4844', 'pit', 8),
                    text('Moves', tw_box='558 278 116 26', font_size=17, fill=CREAM,
                         tw_note='Above the number of swaps that are left in a puzzle'),
                    text('45', tw_name='cValue', tw_text='field', tw_box='558 302 116 44', font_size=34, font_weight='bold',
                         fill='#ffe08a'), tw_name='moveBox', tw_touch='none')
    return group(backdrop(workshop_wall(), group(bench_top(), at=(0, 20)), group(carving(), at=(-68, 21), scale=.45)), case, model, counter,
                 group(group(tiles, moving(use('owl-in-oak', left, top), on='2-5'), flash(310, 240), tw_name='puzz1', tw_frames='5'),
                       reset_button(616, 404), tw_name='puzz1', tw_class='PatternSwapPuzzle'),
                 id='zoom54', tw_scene='zoom54', stroke_linejoin='round')


def seedling(stage):
    """Stages 1 to 6: the acorn, its root, its shoot, and then more and more leaves."""
    height = (0, 0, 11, 20, 31, 43)[stage - 1]
    roots = rod('M0 20q-4 4 1 7M-1 23l-8 2M0 24l9 1' if stage > 2 else 'M9 12q9 2 4 9t3 6', CREAM, 1.8) if stage > 1 else ''
    if stage < 3:
        return [roots, use('acorn', -2, 6, 2.2, -62)]
    stem = rod('M0 16V6q0-9 8-5', '#78b444', 3) if stage == 3 else rod(f'M0 16q-2-{height / 2:g} 0-{height - 4}', '#6c8c34', 2.6)
    leaves = [use('leaf', 0, 21 - height + pair * 11, .82, side * (52 + pair * 16), fill=GREENS[pair % 2]) for pair in range(stage - 3)
              for side in (-1, 1)]
    return [roots, stem, leaves, use('acorn', -4, 17, 1.7 - stage * .14, -70) if stage < 6 else '']


def grown_tree(stage):
    """Stages 7 to 11: ever broader, then with acorns, then lived in."""
    age = stage - 7
    girth, reach, middle = 2 + age * 1.9, 12 + age * 5.4, -15 - age * .6
    crown = [shape(blob(x, y, reach * .48, 7.5 + age * .9, .12, 9), GREENS[k % 3], edge=.5)
             for k, (x, y) in enumerate([*around(5 + age, reach * .62, 6 + age * 1.2, 0, middle), (0, middle)])]
    return [shape(f'M{-girth * 1.9:.1f} 19Q{-girth * .7:.1f} 12 {-girth * .7:.1f}-12h{girth * 1.4:.1f}Q{girth * .7:.1f} 12 '
                  f'{girth * 1.9:.1f} 19z', '#8a5830', 'post'), crown,
            [use('acorn', x, y, .62) for x, y in ((-18, -12), (-4, -24), (8, -11), (20, -19))] if stage > 9 else '',
            [shape('M-5 19V9q5-8 10 0v10z', '#2f8a70', 'slab'), dots([(2.5, 13)], GOLD, 1.6), oval(0, -.5, 2.6, 2.6, '#ffd860')]
            if stage == 11 else '']


def growth_tile(stage):
    """One seed in the soil for each stage, so that the order can also be counted."""
    seeds = dots([((k - (stage - 1) / 2) * 6.1 + (k // 5 - (stage - 1) // 5 / 2) * 4, 34) for k in range(stage)], '#ffe08a', 4.4)
    return group(tag('rect', x=-41, y=-41, width=82, height=82, rx=8,
                     fill=define_gradient('ivory', [(0, '#fff4d4'), (1, '#e0c898')], x2=0, y2=1), stroke='#3c220e', stroke_width=2.4),
                 path('M-40.5 18Q0 12 40.5 18V33q0 7.5-7.5 7.5h-66q-7.5 0-7.5-7.5z', '#6a4020'), line('M-39 18Q0 12 39 18', '#68a444', 2.4),
                 seedling(stage) if stage < 7 else grown_tree(stage), seeds, line('M-38 10V-33q0-5 5-5H32', '#ffffff', 1.4, .7),
                 id=f'growth{stage}')


def pod_box():
    define('growth-tile', 'g', [growth_tile(stage) for stage in range(1, 12)], tw_frames='children')
    pod = 'M76 258C110 150 220 72 398 72S686 150 720 258C686 366 576 444 398 444S110 366 76 258z'
    veins = ''.join(f'M{398 + side * 190} {258 + y}Q{398 + side * 250} {258 + y * .8:g} {398 + side * 304} 258' for side in (-1, 1)
                    for y in range(-120, 121, 40))
    ends = [[ball(x, 258, 37, 37, GOLD, edge=1), ball(x, 258, 32, 32, '#f4e6bc', 'slab'), picture]
            for x, picture in ((162, use('acorn', 162, 254, 3)), (634, group(grown_tree(11), at=(634, 264), scale=.72)))]
    way = [line(f'M{x} {y - 7}l7 7-7 7', '#ffe8a0', 3) for y in (100, 416) for x in (368, 394, 420)]
    case = [group(path(pod, '#0a0610', .6), at=(4, 12), filter='url(#soft)'), rod('M80 258q-26 4-22 40t30 14', '#74a03a', 9),
            group(shape(pod, '#1c5430', 'slab'), at=(0, 9)), shape(pod, '#58a03c', edge=1.5), line(veins, '#184828', 2, .5),
            group(line(pod, '#fbe3a0', 3), at=(398 * .05, 258 * .05), scale=.95), ends, way,
            block(212, 116, 372, 284, GOLD, corner=14, edge=1.2), block(217, 121, 362, 274, '#4a2814', 'pit', 10)]
    places = [centre(place, GROWTH_CORNER, GROWTH_TILE) for place in range(12)]
    tiles = [tag('use', href='#growth-tile', transform=f'translate({x:g} {y:g})', tw_name=f'i{place + 1}', tw_on='1')
             for place, (x, y) in enumerate(places)]
    solved = moving([use(f'growth{stage}', x, y) for stage, (x, y) in zip(GROWTH_SOLVED, places)], on='2-5')
    return group(backdrop(treetops('night', (77, -33)), group(stump_top(), at=(10, 12))), case,
                 group(group(tiles, solved, flash(398, 258), tw_name='puzz', tw_frames='5'), reset_button(676, 424), tw_name='puzz',
                       tw_class='SequenceSwapPuzzle'),
                 id='zoom55', tw_scene='zoom55', stroke_linejoin='round')


write_sheet(__file__, 'The two puzzles of the hollow tree.', (*ROOM_INCLUDES, '../kit/controls.svg', 'marquetry.svg'), (),
            group(owl_box(), pod_box(), id='puzzle-views'))
