"""Writes welding.svg, the sun forge: its bellows melt gold, which binds the four Eye pieces in an eight-pointed mould."""
import random

from kit.drawing import area, at, box, ellipse, fade_in, group, keyed, polar, polyline, symmetric, use

from closeups import beckon, frieze, gloom, near, paving, stone_wall, torch
from painting import INK, archway, ball, between, carved, cord, dots, flat, glow, groove, line, oval, scatter, shadow, solid
from props import item, recess, reward, write_scene
from stonework import drum, inscription, masonry, pebbles, slab, voussoirs

MOULD = (14, 2)
CRADLES = [polar(39, angle) for angle in (-150, -30, 30, 150)]


def hearth():
    """The fire under the mould, and the bellows' pipe that feeds it."""
    return [shadow(18, 66, 74), cord("M-52 54H-20", "bronze", 5), cord("M-40 51v6M-34 51v6", "gold", 1.6),
            carved(masonry(lambda u, v: (14 + (u - .5) * (84 + 14 * v), 42 + 24 * v), 4, 8, "clay", light=-.1),
                   slab(14, 40, 47, 4, depth=3)),
            flat(archway(14, 66, 15, 20), "alcove"), voussoirs(14, 62, 14, 19, 7, "ochre"), glow(14, 62, 18, "ember"),
            [ball(x, y, 2.4, "jet", 1.6) for x, y in scatter(14, 64.5, 12, 1, 12)], use("flames", 14, 64, .42)]


def mould():
    channels = "".join(polyline([(0, 0), cradle]) for cradle in CRADLES) + "M0 0V-47"
    return at(*MOULD, shadow(4, 4, 66, 62),
              carved(voussoirs(0, 0, 43, 51, 14, "ochre", 132, 276), ball(0, 0, 44, "slate"), cord(ellipse(0, 0, 43.5), "gold", 1.4)),
              [groove(inscription(*polar(35, a), 1, 6), .5) for a in (-120, -108, -72, -60, 0, 60, 75, 90, 105, 120, 180)],
              line(channels, "#d8ac58", 6), line(channels, "#1c100c", 4), carved(ball(0, 0, 27.5, "gold"), ball(0, 0, 25.5, "ochre")),
              recess(20, 0, 0, .92),
              [[carved(ball(x, y, 12, "gold", 9.5)), oval(x, y, 10.2, 7.8, "#10243c")] for x, y in CRADLES])


def smithy():
    """The crucible's bracket, the quenching tub and the bellows' bench; no loose tools, for nothing here is to be taken."""
    return [torch(-72, -26),
            carved(cord("M-38-56H-11M-38-41Q-34-53-20-56", "iron", 2.4), solid(box(-41, -60, 5, 23), "iron"),
                   ball(-38.5, -56, 1.2, "gold"), ball(-38.5, -41, 1.2, "gold")),
            shadow(92, 65, 28), carved(drum(90, 42, 17, 20, "timber"), cord("M73 47q17 7 34 0M73 58q17 7 34 0", "iron", 1.6)),
            oval(90, 42, 15, 3, "aqua"), pebbles(0, 68, 110, 3, 14),
            shadow(-74, 67, 36), carved(slab(-76, 60, 27, 7, "umber"))]


def bellows():
    pumps = "; ".join(f"{frame}: rotate {turn}" for frame, turn in ((7, -17), (12, 0), (17, -17), (22, 0), (27, -17), (34, -14)))
    folds = "; ".join(f"{frame}: scaley {size}" for frame, size in ((7, .5), (12, 1), (17, .5), (22, 1), (27, .5), (34, .58)))
    leather = [solid("M-50 53L-94 30L-90 36L-99 40L-93 45L-101 50L-95 54L-100 58H-50z", "blood"),
               line("M-52 54L-90 36M-52 55L-93 45M-52 56L-95 54", INK, .7, .7),
               line("M-52 54L-98 40M-52 55L-100 50", "#f49878", .5, .6)]
    hand = [flat("M-4.5 0h8.5v4q0 4-4.2 4T-4.5 4z", "#fff4d0"), line("M-3.6 1V-5M-1.3 1V-7.5M1 1V-7M3.2 1V-4.5M3 5L7 1", "#fff4d0", 1.8)]
    # The plate glows and shows its hand only while it waits to be pressed; once the bellows have worked, it is plain.
    plate = group(group(glow(-84, 19, 26, "teal", .8), tw_on="1"), carved(ball(-84, 19, 13, "gold"), ball(-84, 19, 10.8, "lapis")),
                  group(at(-84.5, 19, hand), tw_on="1"),
                  group(beckon(-84, 19, 13), tw_on="1"), area(-104, 2, 56, 50), tw_name="mc")
    return [keyed(folds, leather, pivot="-50 58"), cord("M-102 58H-50", "timber", 3),
            keyed(pumps, cord("M-50 53L-99 28", "timber", 3.6), dots([(-58 - i * 6, 49 - i * 3.06) for i in range(7)], "#ffd878", 1), plate,
                  pivot="-50 54"), ball(-50, 54, 4.5, "gold")]


def pouring():
    crucible = [carved(solid(symmetric("M0-9L13-9L16-11Q13 9 0 10"), "iron"), cord("M-12-2q12 4 24 0", "gold", 1.6)),
                oval(0, -9.5, 13, 2.2, "#ffd860"), glow(0, -10, 15, "amber", .8, 7), ball(0, 0, 2.2, "gold")]
    stream = "M4-53Q13-54 14-43V-14"
    return [keyed("44: scaley .05; 51: scaley 1 ease in; 64:; 69: alpha 0", line(stream, "#ff7a20", 4.4), line(stream, "#fff0a0", 2.2),
                  pivot="8 -53", on="44-69"),
            keyed("36:; 45: rotate 42; 64: rotate 56; 74: rotate 0", at(-11, -56, crucible), pivot="-11 -56")]


def fusing():
    star = polyline(polar(10 if i % 2 else 24, i * 22.5 - 90) for i in range(16)) + "z"
    pieces = [keyed(f"{16 + i * 5}:; {28 + i * 5}: x {-x * .82} y {-y * .82} scale .7; 58:; 68: x {-x} y {-y} alpha 0",
                    glow(x, y, 14, "teal", .7), use("eye", x, y, .55), pivot=f"{x} {y}", on="1-68")
              for i, (x, y) in enumerate(CRADLES)]
    sparks = [keyed(f"{first}: scale .2; {first + 11}: scale 1.5 alpha 0 y 6 ease out",
                    line("".join(polyline([polar(r, a), polar(r + 3.5, a)]) for r, a in
                                 ((between(12, 34), between(0, 360)) for _ in range(30))), "#ffe890", .6), on=f"{first}-{first + 11}")
              for first in (51, 57, 63, 69)]
    # Once the sun is cast, its bed is smooth gold-washed stone, so that the mould looks spent when the sun is taken.
    spent = fade_in(70, 80, carved(ball(0, 0, 25.5, "ochre")), line(ellipse(0, 0, 19) + ellipse(0, 0, 11), "#a87838", .6, .5))
    # The mould glows while the gold melts and cools, and is cold by the time the sun can be taken.
    heat = keyed("10: alpha 0; 30: alpha 1; 80:; 94: alpha 0", line(ellipse(0, 0, 29.5), "#ff7a28", 1.6), glow(0, 0, 50, "ember", .45),
                 on="10-94")
    return at(*MOULD, heat, spent,
              keyed("50: scale .1; 66: scale 1; 76:; 84: alpha 0", glow(0, 0, 40, "amber"), flat(star, "#ffb838"),
                    at(0, 0, flat(star, "#fff4b8"), scale=.7), on="50-84"), pieces, sparks,
              keyed("70: alpha 0; 80: alpha 1; 86:; 95: scale 1.15", item(20, 0, 0, .92), on="70-95"),
              reward(20, 0, 0, 1.058, reach=28, shown=3, tw_on="96"),
              keyed("66: alpha 0 scale .3; 72: alpha 1 scale 1.3; 82: alpha 0", group(glow(0, 0, 60, "mist"), tw_detail=".3"), on="66-82"),
              [keyed(f"{first}: alpha 0; {first + 5}: alpha .7 y -10; {first + 16}: alpha 0 y -42 scale 1.6", glow(x, -6, 15, "mist"),
                     pivot=f"{x} -6", on=f"{first}-{first + 16}") for first, x in ((76, -14), (78, 13), (79, 0))])


def fire():
    return keyed("4: scale .3 alpha 0; 8: scale .8 alpha 1; 12: scale .6; 18: scale 1; 22: scale .75; 28: scale 1.2; 40: scale 1; "
                 "52: scale 1.15; 66: scale 1; 92: scale .4 alpha 0",
                 glow(14, 54, 44, "amber"), use("flames", 7, 65, .7), use("flames", 21, 65, .7), use("flames", 14, 66, .95), pivot="14 65",
                 on="4-92")


random.seed(53)
write_scene(__file__, "The sun forge.", "zoom53", [],
            near(stone_wall("umber", light=-.1), frieze(-72), paving(52, "dusk"), glow(14, 10, 120, "amber", .4), smithy()), gloom(),
            near(torch(96, -24), mould(), hearth(), group(fire(), bellows(), pouring(), fusing(), tw_name="welding", tw_frames=96)))
