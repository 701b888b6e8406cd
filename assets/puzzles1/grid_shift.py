"""Puzzle 10, Butterfly: a silver case in violet enamel, with a window of stained glass."""
from math import cos
from random import Random

from kit.drawing import disc, group, oval, path, polar, polygon, polyline, use

from joinery import (RELIEF, SILVER, arrow_key, beads, blossom, fade, glow, grid, laid_out, lid, line, mirrored, picture_tiles, piece,
                     placed, rounded, scroll, squircle, well, write)

rng = Random(10)
PITCH = 104
PLACES = grid(4, 3, PITCH)
COLUMNS = [x for x, _ in PLACES[:4]]
KEYS = [*((f"up{i}", x, -186, 270) for i, x in enumerate(COLUMNS, 1)), *((f"down{i}", x, 186, 90) for i, x in enumerate(COLUMNS, 1)),
        ("left", -240, 104, 180), ("right", 240, 104, 0)]
TILES = [f"tile{number}" for number in range(1, 13)]
LEAD = {"stroke": "#1c1428", "stroke_width": 2.4, "stroke_linejoin": "round"}


def panes():
    """Shards that radiate from the middle: sky above, meadow below."""
    corners = [[polar(radius * rng.uniform(.92, 1.08), 18 * i) for i in range(20)] for radius in (0, 110, 165, 220, 310)]
    return [path(polygon([inner[i], inner[(i + 1) % 20], outer[(i + 1) % 20], outer[i]]),
                 rng.choice(("#58b868", "#88d070", "#309060") if i < 10 else ("#78c8f0", "#a8e0f8", "#58a0e0")),
                 **{**LEAD, "stroke_width": 1.4})
            for inner, outer in zip(corners, corners[1:]) for i in range(20)]


wing = group(path("M6 4C60-4 140 8 138 62C136 96 112 104 104 138C92 116 76 124 54 108C26 88 12 50 6 4Z", "#3c2078", **LEAD),
             [path(data, "url(#hind-wing)", **LEAD)
              for data in ("M10 8C60 4 118 16 120 56Q70 44 10 8Z", "M10 8Q70 44 120 56Q116 84 96 100Q50 66 10 8Z",
                           "M10 8Q50 66 96 100Q70 108 54 90Q22 60 10 8Z")],
             disc(88, 66, 15, "#ffe060", **LEAD), disc(88, 66, 7, "#2c88e8", **LEAD),
             path("M6-14C30-90 110-142 186-130C196-90 170-50 150-6C110 16 50 12 6 2Z", "#3c2078", **LEAD),
             [path(data, "url(#fore-wing)", **LEAD)
              for data in ("M10-14C36-80 100-126 160-118Q90-80 10-14Z", "M10-14Q90-80 160-118Q166-96 156-74Q80-50 10-14Z",
                           "M10-12Q80-50 156-74Q152-56 144-42Q80-24 10-12Z", "M10-10Q80-24 144-42L134-14Q80 6 10-4Z")],
             [disc(x, y, r, "#fff6e0")
              for x, y, r in ((175, -118, 5), (174, -98, 4.5), (168, -78, 4), (160, -58, 4), (153, -39, 3.5), (145, -19, 3.5),
                              (129, 56, 3.5), (124, 78, 3.5), (112, 98, 3.5), (102, 116, 3.5), (80, 112, 3))],
             line("M3-48Q12-96 36-112Q48-114 44-102", "#1c1428", 3), id="wing")
picture = group(panes(), disc(-196, -140, 34, "#ffe060", **LEAD),
                [use("bloom", x, y, turn=x, scale=size) for x, y, size in ((-172, 112, 1.6), (-186, 44, .9))],
                [use("bluebell", x, y, turn=x, scale=size) for x, y, size in ((176, 116, 1.5), (184, 40, 1))], wing,
                use("wing", scale=(-1, 1)),
                oval(0, 44, 10, 52, "#e8a838", **LEAD), line("".join(f"M-8 {y}q8 5 16 0" for y in range(18, 80, 12)), "#1c1428", 2),
                oval(0, -14, 13, 26, "#8a4c24", **LEAD), disc(0, -44, 11, "#e8a838", **LEAD), id="picture")
parts = [
    glow("violet", "#9468d0", "#583094", "#2c1458"), fade("fore-wing", "#e83c28", "#ff9c28", "#ffe878", x2=1, y2=0),
    fade("hind-wing", "#ffb0d0", "#e0409c", x2=1), glow("amethyst", "#c890ff", "#5c28a8"),
    path(polygon(squircle(346, 226, 3.3, lambda angle: 6 * cos(12 * angle) - 3, 240)), id="outline"),
    blossom("bloom", 5, "#ff6880", width=10), blossom("bluebell", 7, "#f4f0ff", width=6), scroll("vine", "#dfe4f4", "#b8c8e0"),
    picture, picture_tiles(4, 3, PITCH, SILVER), piece(TILES), arrow_key("key", "url(#amethyst)", "#fff", SILVER),
    group(use("vine", 262, 50, turn=-88, scale=(1.75, -1.3)), use("vine", 280, 40, turn=-66, scale=.8), use("bluebell", 268, 50, scale=.9),
          use("bluebell", 300, 84, scale=.55),
          [use("sparkle", 104, y, scale=.9, fill=SILVER) for y in (-186, 186)], id="side", filter=RELIEF),
]
box = [lid("outline", "url(#violet)", "#1c0c38", trim=SILVER),
       line("".join(polyline([polar(160, angle), point]) for angle, point in zip(range(0, 360, 2), squircle(326, 208, 3.3))), "#e0c8ff", .7,
            opacity=.2),
       beads(polygon(squircle(336, 217, 3.3, lambda angle: 6 * cos(12 * angle) - 3, 240)), "#dfe4f4"), mirrored("side"),
       [use("pearl", 0, y, scale=.8) for y in (-186, 186)],
       # The rails show what moves: each column, and the bottom row.
       [well(rounded(x, 0, 48, 420, 24), "#241040", trim=SILVER, width=3) for x in COLUMNS],
       well(rounded(0, 104, 530, 50, 25), "#241040", trim=SILVER, width=3),
       well(rounded(0, 0, 422, 318, 6), "#140c20", trim=SILVER, width=8)]
live = [placed("i", PLACES), [use(f"key-{turn}", x, y, tw_name=name, tw_button="") for name, x, y, turn in KEYS]]
solved = [laid_out(TILES, PLACES), [use(f"key-{turn}", x, y) for _, x, y, turn in KEYS]]
write(__file__, __doc__, number=10, clip_class="GridShiftPuzzle", cloth="#3c4858", parts=parts, box=box, live=live, solved=solved,
      reset=None)
