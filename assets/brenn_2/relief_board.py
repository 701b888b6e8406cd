"""Writes relief_board.svg: the relief's empty bed, and its nine shards on a rack beside it."""
import random

from kit.drawing import area, at, box, group, keyed, tag, use

from closeups import frieze, gloom, near, paving, reset_button, stone_wall, torch
from painting import INK, archway, ball, carved, cord, flat, glow, groove, line, shadow, solid
from props import candle, jar, reward, write_scene
from relief import empty_bed, horned_relief, shards
from stonework import inscription, slab

CENTRE = (256, 246)
SCALE = 4
LOOSE_SCALE = 2.6
RACK_ORDER = [6, 9, 2, 7, 1, 8, 3, 5, 4]
SHELVES = (132, 226, 320)


def definitions():
    yield horned_relief()
    for k, ((x, y), outline) in enumerate(shards(), 1):
        yield tag("clipPath", flat(outline, INK), id=f"seam{k}")
        yield at(-x, -y, group(use("horned-relief"), clip_path=f"url(#seam{k})"), line(outline, INK, .4), id=f"shard{k}")


def frame():
    return at(*CENTRE, shadow(2, 3, 64, 64),
              carved(solid(box(-42.5, -42.5, 85, 85), "ochre"), groove(box(-41.3, -41.3, 82.6, 82.6), .3), slab(0, 44, 44, 5, depth=2)),
              [at(0, 0, groove(inscription(0, -38.9, 21, 3.4), .28), ball(39, 39, 2.4, "gold"), turn=turn) for turn in range(0, 360, 90)],
              empty_bed(), scale=SCALE)


def rack():
    return at(572, 0, shadow(2, 76, 62, 74), carved(solid(box(-43, 25, 86, 102), "timber")), flat(box(-40, 28, 80, 96), "#4a1418"),
              glow(0, 70, 44, "amber", .3, 54),
              [[flat(box(-40, y / 3 - 16, 80, 3), INK, .4), carved(slab(0, y / 3 + 13, 43, 2.6, "timber", 2))] for y in SHELVES], scale=3)


def pieces():
    for place, k in enumerate(RACK_ORDER):
        x, y = 494 + place % 3 * 78, SHELVES[place // 3]
        (u, v), outline = shards()[k - 1]
        dust = at(0, 0, at(-u, -v, line(outline, "#d8a878", .4, .4, stroke_dasharray=".8 1.2")), scale=LOOSE_SCALE)
        yield at(x, y, dust, tw_name=f"w{k}", tw_touch="none"), at(
            x, y, area(-35, -35, 70, 70), group(use(f"shard{k}", 0, 0, LOOSE_SCALE), filter="url(#cast)", tw_on="1", tw_detail=1.5),
            group(dust, tw_on="2"), tw_name=f"r{k}", tw_frames=2)


def board():
    slots = [at(CENTRE[0] + x * SCALE, CENTRE[1] + y * SCALE, area(-48, -48, 96, 96), use(f"shard{k}", 0, 0, SCALE, tw_on="1"),
                tw_name=f"q{k}", tw_frames=2) for k, ((x, y), _) in enumerate(shards(), 1)]
    niche = [solid(archway(0, 30, 21, 48), "alcove"), cord(archway(0, 30, 21, 48), "gold", 1.2), slab(0, 27, 19, 3, depth=3)]
    return group(group(slots, list(zip(*pieces())), reset_button("reset_btn", 572, 424), tw_on="1"),
                 at(*CENTRE, use("horned-relief", tw_on="2-5"), keyed("3: alpha .4; 5: alpha 1", niche, on="3-5"),
                    keyed("2: alpha .6; 3: alpha 1; 4: alpha .4", group(glow(0, 0, 52, "amber"), tw_detail=".25"), on="2-4"),
                    reward(18, 0, 8, .62, reach=18, shown=SCALE, tw_on="5"), scale=SCALE), tw_name="puzz63", tw_frames=5)


random.seed(55)
write_scene(__file__, "The relief puzzle.", "zoom55", definitions(),
            near(stone_wall("dusk"), frieze(-84), paving(60, "blood"), glow(-20, -10, 140, "amber", .45), jar(130, 68, .9, "clay")),
            gloom(), near(torch(133, -20, .8), candle(42, 66, 10), candle(100, 67, 13)), frame(), rack(),
            group(board(), tw_name="puzz", tw_class="PieceSlotPuzzle"),
            includes=["../kit/controls.svg"])
