"""Draws hints.svg: a page for each hint, with what is needed, where it is found and where it goes."""
from kit.drawing import line, tag, write_sheet

from brushes import borrowed, group, use
from still_life import text
from woodland import GOLD, INK, ball, block, shape

SEPIA = '#4a2a14'
# Places: the scene, the middle of the place, and how many units of it a picture spans.
WOODPILE, POOL, DOOR = ('main1', 140, 368, 130), ('main1', 548, 400, 120), ('main1', 380, 286, 230)
WINDOW, CABBAGE, OWL_BOX, LATHE = ('main2', 296, 126, 112), ('main2', 532, 416, 90), ('main2', 380, 260, 90), ('main2', 254, 404, 148)
HEARTH, CASKET, GEODE, BRAMBLES = ('main2', 118, 312, 130), ('main2', 620, 218, 84), ('main2', 590, 122, 84), ('main2', 505, 258, 210)
SNAKE_LEAF, CUPBOARD, DEW, PAIL, BALLOON = ('main3', 56, 160, 96), ('main3', 130, 212,
                                                                    104), ('main3', 128, 328, 96), ('main3', 506, 306, 96), (
    'main3', 512, 174, 190)
BENCH, SHRINE, MILL, DRUM, CRADLE = ('main4', 152, 380, 120), ('main4', 108, 222,
                                                               96), ('main4', 477, 400,
                                                                     116), ('main4', 262, 422, 116), ('main4', 340, 212, 200)
FORGE = ('zoom53', 400, 258, 400)


def examined(number):
    return f'iner{number}', 358, 262, 420


# Page by page: the items with their places, the target, and the sentence.
PAGES = [
    ([(1, WOODPILE)], DOOR, 'Take the ladder from the woodpile and stand it in the open door.'),
    ([(10, examined(1))], BRAMBLES, 'Light the bowl from the lathe, then burn the brambles with it.'),
    ([(5, OWL_BOX), (3, WINDOW), (2, WINDOW), (4, CABBAGE)], LATHE, 'Put these on the lathe in this order.'),
    ([(7, POOL)], HEARTH, 'Fetch the stones from the pool outside and strike them in the hearth.'),
    ([(14, SNAKE_LEAF)], CUPBOARD, 'Fit the snake into the round door.'),
    ([(18, examined(3)), (10, examined(1))], BALLOON, 'Cast the pillar, stand it in the balloon and light it.'),
    ([(25, SHRINE)], MILL, 'Stand the candle under the feather wheel.'),
    ([(27, examined(7)), (23, examined(4))], DRUM, 'Put the eggs into the drum, then add the full tube.'),
    ([(28, DRUM)], CRADLE, 'Gild an egg in the drum and give it to the firebird.'),
    ([(9, HEARTH)], examined(1), 'Light the wick with fire from the hearth.'),
    ([(11, CASKET), (12, GEODE), (13, FORGE)], examined(2), 'Add these in this order. The worm is forged from the four eyes.'),
    ([(17, DEW)], examined(3), 'Cool the gold with the shell of dew.'),
    ([(22, examined(6))], examined(4), 'Fill the tube with the gold brewed in the beaker.'),
    ([(20, BENCH)], examined(5), 'Wind the bug with the silver handle.'),
    ([(21, examined(5))], examined(6), 'Drip the green nectar of the bug into the beaker.'),
    ([(24, PAIL)], examined(7), 'Open the tube with the handle from the hanging pail.'),
]
# For each number of items: the side of their pictures, and the corner of each.
LAYOUTS = {1: (210, [(140, 108)]), 2: (122, [(134, 96), (256, 214)]), 3: (116, [(140, 92), (270, 92), (205, 222)]),
           4: (116, [(140, 92), (270, 92), (140, 222), (270, 222)])}


def mount(x, y, side):
    return [block(x - 2, y - 1, side + 8, side + 8, '#806040', corner=5, edge=0),
            block(x - 4, y - 4, side + 8, side + 8, GOLD, corner=4, edge=1)]


def glimpse(place, x, y, side):
    scene, at_x, at_y, span = place
    source = {'main': scene, 'iner': 'examine', 'zoom': 'welding'}[scene[:4]]
    return [mount(x, y, side),
            tag('tw:glimpse', href=f'{source}.svg#{scene}', at=f'{at_x} {at_y}', zoom=side / span, box=f'{x} {y} {side} {side}')]


def medallion(item, x, y, radius):
    return [ball(x, y, radius, radius, GOLD, edge=1), ball(x, y, radius - 3, radius - 3, '#2c5450', 'pit'),
            use(f'item{item}', x, y, radius / 33)]


def turn_number(number, x, y):
    return [ball(x, y, 12, 12, '#a03020', edge=1),
            text(str(number), tw_text='fixed', tw_box=f'{x - 12} {y - 12} 24 24', font_size=16, font_weight='bold', fill='#fff4d8')]


def sentence(words):
    return text(words, tw_name='mcTranslationText', tw_box='130 352 540 62', font_size=19, fill=SEPIA)


def arrow(x, y):
    return shape(f'M{x - 20} {y - 8}h19v-12l22 20-22 20v-12h-19z', '#c04828', 'slab', 1.2)


def item_page(sources, target, words):
    side, corners = LAYOUTS[len(sources)]
    radius = 46 if len(sources) == 1 else 29
    found = [[glimpse(place, x, y, side), medallion(item, x + side - radius * .6, y + side - radius * .7, radius),
              turn_number(k + 1, x + 6, y + 6) if len(sources) > 1 else '']
             for k, ((item, place), (x, y)) in enumerate(zip(sources, corners))]
    return group(found, arrow(422 if len(sources) > 1 else 404, 213), glimpse(target, 456, 108, 210), sentence(words))


def owl_page():
    seams = line(''.join(f'M{276 + k} 92v248M276 {92 + k}h248' for k in (62, 124, 186)), INK, 1.2)
    return group(mount(276, 92, 248), borrowed('marquetry.svg#owl-in-oak', 276, 92, 248 / 320), seams,
                 sentence('Tap two tiles to swap them and make this picture. A tile in its right place lights up.'))


def growth_page():
    tiles = [borrowed(f'boards.svg#growth{min(place + 1, 11)}', 274 + place % 4 * 84, 132 + place // 4 * 84, .97) for place in range(12)]
    return group(block(228, 86, 344, 260, '#4a2814', corner=10), tiles,
                 sentence('Tap two tiles to swap them. Let the acorn grow into a tree, row by row.'))


pages = [item_page(*page) for page in PAGES] + [owl_page(), growth_page()]
write_sheet(__file__, 'The hint pages of the hollow tree.', ('items.svg',), (), group(
    tag('g', tw_name='mcHint'), [group(page, tw_on=str(number)) for number, page in enumerate(pages, 1)], tw_symbol='mcHintContainer',
    tw_frames=str(len(pages))))
