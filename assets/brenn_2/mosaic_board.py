"""Writes mosaic_board.svg: the ossuary's mosaic as sixteen tiles, with the painter's sketch of the whole beside it."""
import random

from kit.drawing import at, box, ellipse, group, keyed, tag, use

from closeups import gloom, near, reset_button, stone_wall, torch
from painting import INK, archway, ball, between, carved, flat, glow, groove, line, shadow, solid
from props import candle, reward, write_scene
from stonework import inscription, slab

CENTRE = (334, 232)
TILE = 80


def tile():
    """Frame p shows the piece of the mosaic that belongs in cell p."""
    bevel = [line("M-38.5 38V-38.5H38", "#fff4d0", 1.5, .55), line("M38.5-38V38.5H-38", INK, 1.8, .7)]
    faces = [group(group(use("mosaic", -(p % 4 + .5) * TILE, -(p // 4 + .5) * TILE), clip_path="url(#tile-face)"), use("tile-bevel"),
                   tw_crop="-40 -40 80 80") for p in range(16)]
    return [tag("clipPath", tag("rect", x=-39.3, y=-39.3, width=78.6, height=78.6, rx=3), id="tile-face"), group(bevel, id="tile-bevel"),
            group(faces, id="tile", tw_frames="children")]


def bones():
    return [flat(box(-120, 30, 268, 44), "#1a0f0c", .85),
            [use("cranium", x + row * 7, 41 + row * 17, .72, between(-9, 9)) for row in range(2) for x in range(-122, 150, 14)],
            flat(box(-120, 30, 268, 44), "#24140c", .45), carved(slab(14, 27, 136, 4, "umber", 2))]


def frame():
    return at(*CENTRE, shadow(3, 4, 92, 92),
              carved(solid(box(-60.5, -60.5, 121, 121), "ochre"), groove(box(-59, -59, 118, 118), .4),
                     solid(box(-20, 60.5, 40, 19), "ochre"), slab(0, 79, 76, 6, depth=3)),
              [at(0, 0, groove(inscription(0, -56.6, 25, 4.2), .35), ball(56.6, 56.6, 3.4, "gold"), ball(56.6, 56.6, 1.8, "aqua"),
                  turn=turn) for turn in range(0, 360, 90)],
              flat(box(-54, -54, 108, 108), INK), flat(archway(0, 79, 13, 18), "alcove"),
              [candle(x, 78, height) for x, height in ((-66, 12), (-57, 8), (-34, 6), (36, 7), (58, 9), (67, 13))], scale=3)


def sketch():
    return at(622, 176,
              at(0, 0, shadow(2, 3, 38, 40), line("M-17-24L0-38L17-24", "#c8a870", .8), ball(0, -38, 1.6, "gold"),
                 carved(solid(box(-25, -25, 50, 50), "timber"), line(box(-23, -23, 46, 46), "#e8b858", .6)), scale=3),
              use("mosaic", -64, -64, .4))


def board():
    hatch = at(0, 0, carved(solid(archway(0, 79, 13, 18), "ochre")), groove("M-9 71q9-9 18 0q-9 9-18 0z" + ellipse(0, 71, 2.6), .6),
               scale=3)
    return at(*CENTRE, group([use("tile", (k % 4 - 1.5) * TILE, (k // 4 - 1.5) * TILE, tw_name=f"i{k + 1}") for k in range(16)], tw_on="1"),
              use("mosaic", -160, -160, tw_on="2-5"),
              keyed("2: alpha .6; 3: alpha 1; 5: alpha .15", group(glow(0, 0, 210, "amber"), tw_detail=".25"), on="2-5"),
              reward(11, 0, 212, .85, reach=28, shown=(1, "close"), tw_on="5"), keyed("2:; 4: scaley .1", hatch, pivot="0 237", on="1-4"), tw_name="mc17",
              tw_frames=5)


random.seed(54)
write_scene(__file__, "The mosaic puzzle.", "zoom54", tile(), near(stone_wall("dusk"), bones(), glow(0, -10, 140, "amber", .4)), gloom(),
            near(torch(132, -30, .8)), frame(), sketch(),
            group(board(), reset_button("resetbtn", 622, 300), tw_name="puzz1", tw_class="NeighbourSwapPuzzle"),
            includes=["../kit/controls.svg", "mosaic.svg"])
