"""The ossuary's furnace, dead king and mosaic: each a still part and a clip."""
import math

from kit.drawing import area, at, box, ellipse, group, spiral, tag, use, zigzag

from painting import INK, barrel, beads, cord, dots, face, flat, globe, glow, groove, line, shadow, solid
from props import bed, recess, reward
from stonework import courses, pebbles, rough_arch, rough_block, rough_stone

SAND, GREY, BONE, GOLD, CLAY = "#c8ac7c", "#9c9488", "#dcc89c", "#e0a838", "#b0603c"

# ---- The furnace (zoom8), standing on (0, 0) ----

FURNACE_AT = (178, 364)
PIPE = (17, -76, .68)
FIREBOX = "M-45-7v-17c0-22 34-22 34 0v17z"


def furnace():
    def kiln(u, v):
        return -28 + math.sin(u) * 37 * math.sqrt(1 - (v / 84) ** 2), v + math.cos(u) * 3
    return at(*FURNACE_AT,
              glow(-6, -44, 100, "#0c0812", .75, 80), shadow(-4, 6, 96, 12),
              group(courses(lambda u, v: (u, v), -42, -14, range(-334, -129, 20), (30, 40), ["#7c5844", "#6c5044"], wear=.8),
                    rough_stone([(-43, -134), (-13, -134), (0, -112), (-56, -112)], "#845c44", .5, 3),
                    rough_block(-60, -114, 64, 6, SAND, .4, 2),
                    rough_block(-6, -98, 72, 94, "#8c8878", 1, 6), rough_block(-72, -5, 144, 12, SAND, .6),
                    rough_block(28, -14, 38, 10, GREY, .4),
                    courses(kiln, -1.57, 1.57, range(-70, 0, 8), (.36, .5), [CLAY, "#a05838", "#bc7448"], wear=.3, rounding=1.5),
                    rough_arch(-28, -24, 17, 7, 7, SAND), rough_block(-52, -24, 7, 20, SAND, .3, 1),
                    rough_block(-11, -24, 7, 20, SAND, .3, 1), filter="url(#pitted)"),
              glow(-4, -32, 16, "#0c0812", .5, 34), glow(-28, -52, 18, "#0c0812", .55, 14), solid(FIREBOX, face("#b09878")),
              # The hollows are drawn for the close view, where the furnace takes what fits them.
              # The fire ball's bed: its flame, and in it the round core sunk deeper, with the core's swirl cut in its floor.
              group(cord(ellipse(-28, -23.5, 14, 14.5), GOLD, 1.4), recess(24, -28, -21, .48),
                    at(-28, -21, group(flat(ellipse(0, 8, 13), "#000"), filter="url(#sunken)"),
                       groove("M-8 8c0-9 14-10 15-1 0 7-9 8-9 2", 1.8), scale=.48), tw_on="zoom8"),
              # Split logs lie in the firebox already, seen end on, so that it asks for a fire and not for wood.
              [[solid(ellipse(x, y, 3.4, 3.1), face("#7c4c2c"), .5), line(ellipse(x, y, 2, 1.8), "#d8a878", .6),
                dots([(x, y)], "#5c3418", .6)] for x, y in ((-39, -10.2), (-32, -9.6), (-24.5, -9.6), (-17, -10.2))],
              # The crucible, its cold nuggets, and the two ends that the pipe must join.
              cord("M-12-85h10", "#b06030", 6), cord("M35-67h5q7 0 7 8v3", "#b06030", 6), solid("M42-57h10l-2 5h-6z", barrel(GOLD)),
              group(recess(7, *PIPE), tw_on="zoom8"),
              solid("M-47-95c-3 18 4 27 19 27s22-9 19-27z", globe("#585460")), groove(zigzag(-44, -82, 6, 5.4, 4), .6),
              solid(ellipse(-28, -95, 19, 4), "#20181c"), line(ellipse(-28, -95, 19, 4), "#9890a0", 1.2),
              pebbles(-28, -96, 12, 1.5, 12, 3.6, GOLD),
              # The bellows are built on: they rest on a stone post and an iron strap rivets their nose into the kiln's foot.
              at(-68, -10, rough_block(-20, 7, 12, 10, GREY, .3, 2),
                 solid("M0 0l-22-15q-7 13 0 24z", face("#7c4828")), line("M-2 0l-21-8M-2 0l-23-2M-2 0l-22 5", INK, .5),
                 cord("M0-1l-22-15-6-2M0 1l-22 8-6 0", "#a87844", 2), cord("M0 0h7", GOLD, 2.5),
                 solid(box(2, -3.5, 8, 7), "iron", .3), dots([(4, -1.8), (8, -1.8), (4, 1.8), (8, 1.8)], "#d8d0c4", .8)),
              pebbles(-26, 10, 34, 3, 16, 3, "#383038"), id="furnace")


def furnace_clip(room=False):
    """The pipe is fitted and the grate lifts; the fire ball melts the gold, which runs into the mould.

    The cast cup glints at the size of the view that shows it: the room's copy at the room's."""
    # A closed mould: two clay halves pinned together by iron bands, with a pour cup under the spout. Nothing of the
    # cup's shape shows on it, so that it never reads as a place to set one down.
    def mould(side):
        s = side
        return group(solid(f"M47-12V-45h{s * 11}q{s * 5} 1 {s * 5} 6v21q0 6 {-s * 5} 6z", face("#c89068")),
                     solid(f"M47-45v-6h{s * 8}l{-s * 4} 6z", face("#b87c58"), .5),
                     line(f"M{47 + s * 3}-43q{s * 8} 0 {s * 10} 4M{47 + s * 4}-20q{s * 7} 1 {s * 10}-2", "#f0c8a0", .5, opacity=.7),
                     [[solid(box(47 if s > 0 else 47 - 17.5, y, 17.5, 3.6), "iron", .3),
                       dots([(47 + s * 14, y + 1.8)], "#d8d0c4", 1)] for y in (-39, -22.5)],
                     tw_pivot=f"{47 + s * 16} -14", tw_keys="38:; 43: scalex .22")
    def fire(x, scale):
        return use("flames", x, -7, scale)
    return at(*FURNACE_AT,
              area(-66, -104, 134, 108),
              group(use("item7", *PIPE, filter="url(#lifted)"), tw_on="2-", tw_pivot="17 -76",
                    tw_keys="2: y -14 rotate -24 scale 1.3 alpha 0; 9: y 0 rotate 0 scale 1 alpha 1 ease out; 11: rotate 3; 13: rotate 0"),
              group([glow(x, y, 7, "#e8e0d0", .7) for x, y in [(0, -89), (35, -71), (47, -50)]], tw_on="10-20",
                    tw_keys="10: alpha 0; 13: alpha 1; 20: y -9 alpha 0"),
              # An iron door, not a grate: an open hearth would ask for firewood.
              group(solid(FIREBOX, face("#4c4854"), .5), line("M-45-15h34M-45-29h34", "#2c2830", 2.2),
                    line("M-44-15.6h32M-44-29.6h32", "#8c8498", .5), dots([(x, y) for x in (-41, -15) for y in (-15, -29)], "#c8c0d0", 1.1),
                    cord("M-30-22h4", "#8c8498", 1.6), tw_pivot="-28 -40", tw_keys="13:; 21: scaley .12"),
              group(flat(FIREBOX, "#c8400c"), glow(-28, -16, 40, "#ff9c30", .6), tw_on="27-", tw_keys="27: alpha 0; 30: alpha 1"),
              group(fire(-37, .62), fire(-19, .66), fire(-28, .95), tw_on="27-", tw_pivot="-28 -7",
                    tw_keys="27: scale .3; 31: scale 1.15; 35: scale .95; 39: scale 1.08; 44: scale 1"),
              # The fire ball stays in the firebox, burning, as it looks in its slot.
              group(use("item24", -28, -21, .48), tw_on="23-", tw_pivot="-28 -21",
                    tw_keys="23: scale 1.7 y 8 alpha 0; 27: scale 1 y 0 alpha 1; 31: scale .84 y 2"),
              group(solid("M-46-95q0-6 18-6t18 6q-18 7-36 0z", "#ffc838", .3), glow(-28, -97, 24, "#fff0a0", .8, 10), tw_on="29-",
                    tw_keys="29: alpha 0; 32: alpha 1"),
              group(line("M-8-85h19q6 0 6 6v6q0 6 6 6h18q6 0 6 8", "#ffd860", 3), tw_on="31-39",
                    tw_keys="31: alpha 0; 33: alpha .9; 37:; 39: alpha 0"),
              group(line("M47-52v9", "#ffe880", 2.4), glow(47, -46, 10, "#ffc040", .7), tw_on="33-38", tw_pivot="47 -52",
                    tw_keys="33: scaley .2; 35: scaley 1"),
              # The cup comes out behind the mould's halves, and once they have swung aside it lies over them, glint and all.
              group(use("item8", 47, -28, .56, filter="url(#lifted)"), tw_on="39-42"), mould(-1), mould(1),
              group(line("M47-51V-12", "#4c2414", .9), line("M48-50V-13", "#f0c8a0", .3, opacity=.6), tw_on="1-38"),
              reward(8, 47, -28, .56, reach=16, shown=1 if room else 3.3, spot=(19, -21), tw_on="43-"),
              tw_name="furnace", tw_frames=44, tw_labels="s2=22 s3=44")


# ---- The dead king (zoom14), sitting up in his coffin, whose front rim is at y 0 ----

KING_AT = (366, 414)
WINE_CUP = (-46, -41, .46)


def king():
    ribs = "".join(f"M0 {y}q{side * w} -3 {side * w} 5" for y, w in [(-42, 9), (-37, 11), (-32, 11), (-27, 10), (-22, 8)]
                   for side in (-1, 1))
    return at(*KING_AT,
              shadow(0, 42, 104, 15),
              group(rough_stone([(-64, -60), (0, -74), (64, -60), (64, -6), (-64, -6)], "#9c9880", .5, 4),
                    groove("M-60-8v-49L0-70l60 13v49" + spiral(44, -42, 10, 3) , .8),
                    rough_stone([(-64, -13), (64, -13), (71, 2), (-71, 2)], SAND, .3, 2), filter="url(#pitted)"),
              flat("M-59-10H59l5 10H-64z", "#180e10"),
              # A plate let into the headstone behind his open hand, cut with the jade cup's shape: where the cup is to go.
              group(rough_block(-63, -53, 34, 27, "#c4bca4", .4, 3), groove("M-60.5-50.5h29v22h-29z", .6), filter="url(#pitted)"),
              group(bed(13, *WINE_CUP), tw_on="zoom14"), glow(4, -34, 36, "#0c0812", .7, 40),
              solid("M-8-51C-26-50-27-28-31 0h62C27-28 26-50 8-51z", barrel("#5c3488")),
              line("M-22-30l-3 30M22-30l3 30", "#28143c", 1.2, opacity=.6),
              flat("M-10-49h20l4 49h-28z", "#1c1014"), line("M-11-48l-4 48M11-48l4 48", GOLD, 1.6),
              line("M0-22V0", BONE, 4, stroke_dasharray=".6 4.2"), cord(ribs + "M0-54v30", BONE, 1.6),
              [[solid(f"M{s * 4}-52q{s * 18}-1 {s * 21} 12l{-s * 4}-1 {-s * 2} 4 {-s * 4}-3 {-s * 4} 2q{-s * 2}-8 {-s * 7}-14z",
                      globe("#f0e8d8"), .4),
                beads(f"M{s * 11}-48l{s * 10} 7M{s * 13}-42h.01", INK, 1.1, 4)] for s in (-1, 1)],
              line("M-7-50q7 12 14 0", GOLD, 1.2), solid(ellipse(0, -43, 2.6), globe("#20b0a8"), .4), cord("M-19-38l-3 14", BONE, 3),
              flat(ellipse(0, -54, 5, 4), "#1c1014"),
              use("cranium", 0, -63, 1.05), line("M-9.5-71q9.5-3 19 0", GOLD, 1.8), beads("M-6-72.2q6-1.6 12 0", "#c01c38", 1, 3),
              id="king")


def coffin_front():
    mourner = [cord("M-2 0l-4-2 1-6M2 0l4-2-1-6", SAND, 1.2), solid("M-5 11L-2.5-1h5L5 11z", barrel(SAND), .4),
               solid(ellipse(0, -4, 2.6), globe(SAND), .4), groove("M-1 3l-1 7M1 3l1 7", .3)]
    return group(
        group(rough_block(-68, 4, 136, 32, "#b49c74", .3, 2), rough_block(-73, -1, 146, 7, SAND, .3, 2),
              rough_block(-75, 35, 150, 9, SAND, .4, 2),
              [[solid(f"M{x - 9} 33V18a9 9 0 0 1 18 0v15z", "#7c6448", .4), at(x, 22, mourner)] for x in range(-55, 56, 22)],
              groove(zigzag(-69, 4, 23, 6, 3), .5), filter="url(#pitted)"),
        use("candle", -67, 0, .9), use("candle", 67, 0, 1.1))


def king_clip(room=False):
    """He raises the wine to his jaw, and hands up the blue glass in return. The cup stays as it was given, wine and all.

    The glass glints at the size of the view that shows it: the room's copy at the room's."""
    fingers = "M0 0q-5 1-8-3M0 0q-3-1-4-4M0 0q4 0 6-4M0 0q1-1 1-3"
    drinking = "4:; 9: rotate {0}; 12:; 17: rotate 0"
    rising = "10: y 40; 17: y 0 ease out"
    return at(*KING_AT,
              area(-66, -86, 132, 120), group(use("jaw", 0, -63, 1.05), tw_keys="6:; 9: y 2.5; 12:; 14: y 0"),
              group([[glow(x, -63.5, 5, "#50f0d8", .8), flat(ellipse(x, -63.5, 1.1), "#f0fffc")] for x in (-4.6, 4.6)], tw_on="4-",
                    tw_keys="4: alpha 0; 8: alpha 1"),
              group(use("long-bone", -34, -27.5, .9, 16),
                    group(group(use("item13", *WINE_CUP), tw_on="2-", tw_keys="2: y -10 alpha 0; 4: y 0 alpha 1"),
                          at(-46, -31, cord(fingers, BONE, 1)),
                          tw_pivot="-46 -31", tw_keys=drinking.format(-72)), tw_pivot="-22 -24", tw_keys=drinking.format(97)),
              reward(14, 44, -32, .52, reach=16, shown=1 if room else 3.2, tw_on="10-", tw_keys=rising),
              group(use("long-bone", 39, -8, .9, -66), at(44, -19, cord(fingers, BONE, 1)), tw_on="10-", tw_keys=rising),
              coffin_front(), tw_name="dead-king", tw_frames=17)


# ---- The mosaic (the puzzle of zoom54), around its middle ----

MOSAIC_AT = (540, 160)
TILE = 21
SHUFFLED = [12, 1, 16, 11, 2, 10, 13, 3, 9, 4, 14, 8, 5, 7, 15, 6]


def mosaic_frame():
    return at(*MOSAIC_AT, glow(3, 14, 76, "#0c0812", .7, 88),
              group(rough_block(-51, -51, 102, 102, SAND, .5, 4), beads("M-46.5-46.5h93v93h-93z", "#5c3c20", 2.4, 6.19),
                    rough_block(-22, 48, 44, 30, SAND, .4), rough_block(-58, 76, 116, 7, SAND, .4), filter="url(#pitted)"),
              flat("M-43-43h86v86h-86z", INK), solid("M-15 76V62q0-11 15-11t15 11v14z", "#1c100c"),
              [use("candle", x, 77, s) for x, s in [(-48, 1.2), (-39, .8), (38, .9), (47, 1.25)]], id="mosaic-frame")


def tile_edge():
    return tag("clipPath", flat(f"M.4 .4h{TILE - .8}v{TILE - .8}H.4z", "#000"), id="tile-edge")


def mosaic_clip():
    def tile(cell, picture):
        (row, column), (from_row, from_column) = divmod(cell, 4), divmod(picture - 1, 4)
        return at((column - 2) * TILE, (row - 2) * TILE,
                  group(use("mosaic", -from_column * TILE, -from_row * TILE, TILE / 80), clip_path="url(#tile-edge)"))
    return at(*MOSAIC_AT,
              group([tile(*each) for each in enumerate(SHUFFLED)], solid("M-15 76V62q0-11 15-11t15 11v14z", face("#a88c60")),
                    groove("M-10 64q10-10 20 0-10 10-20 0z" + ellipse(0, 64, 3), .8), tw_on="1-4"),
              use("mosaic", -2 * TILE, -2 * TILE, TILE / 80, tw_on="5"), reward(11, 0, 65, .52, reach=23, shown=1, tw_on="5"),
              tw_name="mosaic-panel", tw_frames=5, tw_touch="children")
