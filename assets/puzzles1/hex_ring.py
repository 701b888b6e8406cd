"""Puzzle 8, Honeycomb: a six-sided box of straw marquetry, and its small twin that shows the pattern."""
from kit.drawing import disc, group, oval, path, polar, polygon, transform, use

from joinery import (GOLD, RELIEF, around, blossom, fade, glow, laid_out, lid, line, mirrored, piece, placed, round_area, scroll,
                     turning_arrows, well, write)

PITCH = 78
CENTRE, TWIN = (-104, 0), (248, -84)
COMB = [((column - (length - 1) / 2) * PITCH, (row - 2) * PITCH * .866) for row, length in enumerate((3, 4, 5, 4, 3))
        for column in range(length)]
CELLS = [(x + CENTRE[0], y) for x, y in COMB]
INNER = (5, 6, 9, 10, 11, 14, 15)
LOOKS = ["bee-cell", "flower-cell", "honey-cell"]
TARGET = [LOOKS[int(colour) - 1] for colour in "333" "1122" "13332" "1122" "333"]


def hexagon(radius, turn=0):
    return [polar(radius, 60 * i + turn) for i in range(6)]


def cell(name, face, emblem):
    return group(group(path(polygon(hexagon(43, 30)), GOLD), path(polygon(hexagon(39, 30)), face), filter=RELIEF), emblem,
                 path("M-31-17L0-35L22-23Q-12-20-31 4Z", "#fff", opacity=.2), id=name)


parts = [
    fade("straw", "#f0c468", "#a86c24", x2=.5), glow("honey", "#ffd848", "#f09410", "#b8540c"), glow("wax", "#fffbe8", "#e4d4a4"),
    glow("meadow", "#5c70d8", "#282c84"),
    path(polygon(hexagon(254)), id="outline"), path(polygon(hexagon(108)), id="twin"), blossom("flower", 8, "#e8ecff", width=5),
    blossom("clover", 9, "#f080a8", width=5), scroll("vine", "#a8c060", "#6ca040"),
    oval(13, -1, 13, 6, "#d8f0ff", stroke="#486078", stroke_width=.8, opacity=.9, transform=transform(0, -4, turn=22), id="wing"),
    group(line("M-2-17Q-4-24-9-24M2-17Q4-24 9-24M-6-7L-14-13M6-7L14-13M-7 8L-15 17M7 8L15 17", "#24160c", 1.4),
          path("M0-4C14-2 11 16 0 23C-11 16-14-2 0-4Z", "#ffc020", stroke="#24160c"),
          line("M-8 4Q0 7 8 4M-7 11Q0 14 7 11M-3 18H3", "#24160c", 3.2), mirrored("wing"), disc(0, -6, 7, "#6a4018"),
          disc(0, -14, 5, "#24160c"), id="bee"),
    cell("bee-cell", "url(#wax)", use("bee", scale=.92)), cell("flower-cell", "url(#meadow)", use("flower", scale=1.1, filter=RELIEF)),
    cell("honey-cell", "url(#honey)",
         [path("M0-18C6-6 12-1 12 7A12 12 0 0 1-12 7C-12-1-6-6 0-18Z", "#b8500c", stroke="#ffe890"),
          line("M-7 6Q-7 12-2 14", "#fff3c0", 2)]),
    piece(LOOKS, round_area(38)),
    group([path(polygon([(x, 0), (x + 7, 0), (x + 13, 9), (x + 7, 18), (x, 18), (x + 6, 9)]), "#5c3010", opacity=.8,
                transform=transform(0, -214)) for x in range(-118, 106, 14)], id="plait"),
    group(turning_arrows(29, "#fff8e0", 5.4, 3), turning_arrows(29, "#0c5c58", 3.4, 3), id="turns"),
]
box = [group(use("vine", 130, 110, turn=-8, scale=1.7), use("vine", 150, 190, turn=-14, scale=(1.5, -1.3)),
             use("clover", 214, 92, scale=1.3), use("flower", 300, 160, scale=1.5), use("flower", 192, 170),
             use("bee", 312, 62, turn=-40, scale=1.2), filter="url(#cast)"),
       group(lid("twin", "url(#straw)", "#5c3410", "grainV"), well(polygon(hexagon(95)), "#3c200c", width=5),
             group(laid_out(TARGET, COMB), transform=transform(scale=.41)), use("goal-seal", 0, -96), transform=transform(*TWIN)),
       group(lid("outline", "url(#straw)", "#5c3410", "grainV"), around("plait", 6),
             well(polygon(hexagon(222)), "#48260c", "felt", width=5),
             [use("jewel", x, y, scale=.75, fill="#e88410") for x, y in hexagon(238)],
             [path(polygon(hexagon(41, 30)), "#24120a", transform=transform(x, y)) for x, y in COMB], transform=transform(*CENTRE))]
# The arrows belong to the places, so they lie over the clip in which the cells move.
live = [group(placed("i", CELLS), tw_frames=1), group([use("turns", *CELLS[number - 1]) for number in INNER], tw_touch="none")]
write(__file__, __doc__, number=8, clip_class="HexRingPuzzle", cloth="#38502c", parts=parts, box=box, live=live,
      solved=laid_out(TARGET, CELLS))
