#!/usr/bin/env python3
"""Writes hints.svg: for each target, the items that it wants and where they are found."""
from paints import BRASS, GOLD, ball, face, haze
from sketch import disc, group, path, put, rect, sheet, text, use

SEPIA, RED, GILT = '#3a2412', '#7a2418', '#b58a3c'
ROOMS = {1: 'Study', 2: 'Library', 3: 'Conservatory', 4: 'Observatory'}


def room(number, x, y, span):
    """A place: its scene, its middle, how many units of it must be seen, and its name."""
    return f'main{number}.svg#main{number}', x, y, span, dict(words=ROOMS[number])


def examined(number, name):
    return f'examine.svg#iner{number}', 358, 266, 400, dict(words=name, tw_context='item')


CASKET, SPECIMENS, KNOBS = room(2, 465, 290, 78), room(2, 251, 220, 76), room(2, 358, 284, 140)
LOTUS, STELE, DIAL, WAND_CASE = room(3, 232, 404, 104), room(3, 216, 234, 120), room(3, 358, 226, 110), room(3, 520, 326, 96)
TILES, PLANTER, CRATE = room(4, 124, 246, 130), room(4, 584, 222, 104), room(4, 240, 416, 96)
EGG, SHIELD, WINCH = room(4, 626, 342, 110), room(4, 474, 228, 84), room(4, 454, 422, 104)
FUSE, STONE, RING, GEM, SHELLS = (examined(k, name) for k, name in enumerate(('Fuse', 'Stone', 'Ring', 'Diamond', 'Shell'), 1))
FORGE = 'welding.svg#zoom53', 358, 270, 400, dict(words='Four eyes')

FOUND_AT = {
    1: room(1, 104, 206, 76), 3: room(1, 335, 338, 80), 4: TILES, 5: TILES, 6: CASKET, 7: FUSE, 8: room(2, 572, 312, 80),
    9: room(2, 571, 220, 74), 10: room(3, 268, 118, 80), 11: room(3, 96, 338, 80), 12: PLANTER, 13: LOTUS,
    14: room(2, 465, 108, 90), 15: CRATE, 17: KNOBS, 18: STONE, 19: room(4, 92, 392, 84), 20: room(3, 566, 124, 88),
    21: SPECIMENS, 22: STELE, 23: room(3, 632, 336, 84), 24: EGG, 26: room(2, 524, 422, 84), 27: RING,
    28: room(2, 251, 108, 90), 30: GEM, 31: DIAL, 32: WAND_CASE, 34: FORGE,
}

PAGES = (
    ([3], room(1, 614, 256, 210), 'Take the flower from the vase and fit it into the door.'),
    ([4], CASKET, 'The leaf is in the cabinet of suns and moons.'),
    ([11], PLANTER, 'Plant the seed from the potting bench.'),
    ([10, 12], LOTUS, 'Two circles make the lotus open.'),
    ([14], CRATE, 'Split the crate with the axe.'),
    ([7, 8], SPECIMENS, 'Two bugs are missing from the collection.'),
    ([9, 13, 15, 20], STELE, 'Set these four symbols into the stone.'),
    ([23], EGG, 'Pour the violet liquid over the egg.'),
    ([24], SHIELD, 'The eagle hatches from the stone egg.'),
    ([28], WINCH, 'The winch needs a hook.'),
    ([21, 22, 30, 34], DIAL, 'The dial needs four moons. One is forged from the four eyes.'),
    ([1, 6, 31], WAND_CASE, 'These three symbols unlock the chest.'),
    ([5], FUSE, 'The bottle melts the resin in the fuse.'),
    ([17], STONE, 'The green liquid eats the stone away.'),
    ([26], RING, 'Knock the diamond loose with the hammer.'),
    ([27], GEM, 'Only a diamond can cut a diamond.'),
    ([18, 19, 32], SHELLS, 'Touch both shells with the wand.'),
)

# Where the cards of one to four wanted items lie: their size, and their upper left corners.
LAYOUTS = {1: (184, [(186, 116)]), 2: (108, [(158, 154), (304, 154)]),
           3: (102, [(160, 88), (308, 88), (234, 220)]), 4: (102, [(160, 88), (308, 88), (160, 220), (308, 220)])}


def card(place, x, y, size):
    scene_file, across, down, span, name = place
    rect(x - 4, y - 4, size + 8, size + 8, face('#6b3b24'), GILT, 1.5, r=4)
    put('tw:glimpse', href=scene_file, at=f'{across} {down}', zoom=size / span, box=f'{x} {y} {size} {size}')
    text(box=f'{x - 10} {y + size + 5} {size + 20} 20', size=14, colour=RED, font_style='italic', **name)


def medallion(item, x, y, radius):
    disc(x, y, radius, 'url(#well)', BRASS, 3)
    use(f'item{item}', (x, y), radius / 34)


def arrow(x, y):
    path(f'M{x - 20} {y - 7}h20v-11l22 18-22 18v-11h-20z', face('#b8402c'), RED, 1.5)


def sentence(words):
    text(words, '130 356 540 58', 20, SEPIA, tw_name='mcTranslationText')


def item_page(items, target, words):
    size, corners = LAYOUTS[len(items)]
    for item, (x, y) in zip(items, corners):
        card(FOUND_AT[item], x, y, size)
        medallion(item, x - 6, y + size * .26, 11 + size * .17)
    arrow(444 if len(items) > 1 else 422, 208)
    card(target, 478, 116, 184)
    sentence(words)


def borrowed(id, x, y, scale):
    put('use', href=f'boards.svg#{id}', transform=f'translate({x} {y}) scale({scale})')


def tile_page():
    for left, tile in ((236, 'moon-tile'), (420, 'sun-tile')):
        rect(left - 4, 92, 152, 248, face('#cf9a3c'), SEPIA, 1.5, r=6)
        for k in range(15):
            x, y = left + 24 + 48 * (k % 3), 120 + 48 * (k // 3)
            borrowed(tile, x, y, .84)
            if k + 1 in (1, 2, 4, 5, 12, 13):
                disc(x, y, 17, '#1c6a34', '#ffffff', 3)
                use('icon-check', (x, y), .9)
    sentence('Reset the doors, then tap each marked tile once.')


def knob_page():
    for left in (130, 430):
        rect(left, 100, 240, 232, face('#1f4650'), GILT, 3, r=10)
    disc(250, 160, 40, haze('#b8ff80'))
    disc(250, 160, 15, ball('#d8ffa8'), GILT, 3)
    borrowed('knob', 250, 250, 1.6)
    arrow(399, 216)
    borrowed('rotor', 550, 244, 1.5)
    path('M522 168l13 48h30l13-48', '#fff6dd30', '#fff0c0', 2.5)
    rect(522, 116, 56, 52, 'url(#it-night)', GOLD, 3, r=9)
    borrowed('sign1', 550, 142, 1.6)
    sentence('Point every knob at its lamp. Then match the signs on the wheels.')


with sheet('hints', 'The hint pages.', ('materials', 'controls')), group(tw_symbol='mcHintContainer', tw_frames=19):
    put('g', tw_name='mcHint')
    for number, page in enumerate(PAGES, 1):
        with group(f'page{number}', tw_on=number):
            item_page(*page)
    for number, draw in ((18, tile_page), (19, knob_page)):
        with group(f'page{number}', tw_on=number):
            draw()
