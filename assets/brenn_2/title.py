"""Writes title.svg: the barrow by night, with torches at its door, and the level's name."""
import random

from kit.drawing import at, both_sides, box, gradient, group, spiral, use, write_sheet

from closeups import gloom, torch
from moor import cloud, firs, flowers, menhir, ridge, sky, stars, town
from painting import between, carved, cord, flat, glow, groove, line, oval, scatter
from props import INCLUDES, grass, item, moss
from stonework import block, boulder, masonry

MOUND = "M40 352C150 320 210 158 400 152C590 158 650 320 760 352z"


def night():
    return [flat(box(0, 0, 800, 340), "night"), stars(240, 240), glow(676, 150, 120, "mist", .4), oval(676, 150, 30, 30, "#f4f0d8"),
            [oval(676 + x, 150 + y, r, r, "#c8c8b8", .55) for x, y, r in ((-10, -8, 6), (9, 7, 8), (-8, 14, 3.5), (12, -14, 3))],
            cloud(690, 182, 90, "#6c74ac", "#9ca4cc"), cloud(110, 170, 110, "#58548c", "#7c6c9c"), ridge(258, 14, "#3a3c6c", "#8c8cc0"),
            ridge(288, 9, "#262c54", "#6c74a8"),
            list(town(28, 300, 9, "#161a38")), flat(box(0, 300, 800, 30), "#3c4c84"),
            line("".join(f"M{x} {y}h{between(8, 26)}" for x, y in scatter(690, 312, 40, 11, 16)), "#e4e8f4", 1, .6),
            firs(700, 800, 330, 14, 62, "#101c2c")]


def mound():
    kerb = [at(x, 346 - 10 * ((x - 400) / 300) ** 2, carved(boulder(0, 0, 10, 7)), groove(spiral(0, 0, 4, 2), .4), scale=1.7)
            for x in range(96, 720, 32) if abs(x - 400) > 70]
    return [group(flat(MOUND, "turf"), flat("M0 330Q400 318 800 330V480H0z", "heath"), filter="url(#rough)"),
            line("M400 153C589 159 649 321 759 353", "#a8d0c0", 1.6, .45),
            grass(400, 250, 190, 84, 260, 6, "#1c3830", "#4c7858", "#345c48"), flowers(400, 250, 190, 70, 24, "#8c6cb0", "#5c4c8c"),
            group(masonry(lambda u, v: (190 + 420 * u, 338 - (1 - v) * (86 - 250 * (u - .5) ** 2)), 7, 24, "umber", light=.1),
                  filter="url(#rough)"), moss(280, 274, 40, 5), moss(520, 274, 40, 5), kerb]


def portal():
    return at(400, 340, flat(box(-22, -56, 44, 56), "alcove"), glow(0, -16, 30, "amber"),
              [line(f"M{-w} 0V{-w * 2.7}H{w}V0", "#1c0e08", 2.4, .6) for w in (17, 12, 8)],
              carved([block([(x, -54), (x + 15, -54), (x + 16, 1), (x - 1, 1)], "ochre", .2) for x in (-36, 21)],
                     block([(-44, -72), (42, -74), (46, -53), (-46, -52)], "ochre", .3)),
              both_sides([groove(spiral(28.5, y, 5.5), .6) for y in (-43, -28, -13)], groove(spiral(33, -63, 6), .6),
                         groove(spiral(19, -63, 5), .6)), item(20, 0, -63, .36), moss(-22, -73, 20), moss(30, -74, 10),
              torch(-50, -34, .8), torch(50, -34, .8), scale=1.9)


def approach():
    flags = masonry(lambda u, v: (400 + (u - .5) * (84 + 220 * v * v + 60 * v), 341 + 142 * (v * .4 + v * v * .6)), 8, 3, "umber",
                    light=-.1)
    return [group(flags, filter="url(#rough)"), glow(400, 356, 190, "amber", .4, 56),
            grass(130, 420, 150, 60, 130, 11, "#12241e", "#3c6448"), grass(670, 420, 150, 60, 130, 11, "#12241e", "#4c7858"),
            [menhir(*row)
             for row in ((222, 378, 1.2, 2), (580, 378, 1.2, -3), (148, 410, 1.9, -3), (654, 410, 1.9, 2), (46, 466, 3.1, 3),
                         (758, 466, 3.1, -2))],
            flowers(170, 450, 70, 22, 16, "#a880cc", "#6c58a0"), flowers(630, 452, 70, 22, 16, "#a880cc", "#6c58a0"),
            use("fern-clump", 104, 484, 1.7), use("fern-clump", 700, 486, 1.6, mirror=True),
            glow(120, 338, 170, "mist", .16, 20), glow(690, 340, 170, "mist", .16, 20)]


def name():
    text = ('<text tw:box="150 44 500 62" font-size="44" font-weight="bold" fill="#ffe2a0" stroke="#1c0f14" stroke-width="4" '
            'tw:note="The name of level 2. A barrow is a burial mound.">The Barrow Temple</text>')
    return group(glow(400, 78, 320, "dark", .6, 62),
                 at(400, 124, both_sides(cord("M20 0H150", "gold", 1.8), line(spiral(150, -7, 7, 2), "#dba338", 1.5)),
                    use("eye", 0, 0, .8)), text, id="name")


random.seed(2)
write_sheet(__file__, "The title of level 2.", INCLUDES,
            [sky("night", "#0c1030", "#1c2458", "#44407c", "#a86878"), sky("heath", "#2c4838", "#101c1c"),
             gradient("turf", [(0, "#54845c"), (.55, "#2c503c"), (1, "#14282c")], radial=True, cx=.66, cy=.1, r=.8)],
            group(night(), mound(), portal(), approach(), group(gloom(), opacity=.55), id="backdrop", stroke_linecap="round",
                  stroke_linejoin="round"), name())
