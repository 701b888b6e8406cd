"""The observatory's cabinet and its five locks. Each gives its still body and the clip of its moving parts."""
from kit.drawing import disc, group, oval, path, polyline, rect, ring

from brushes import (BRASS, CREAM, GOLD, INK, IRON, OUTLINE, at, bearing, gear, halo, hollow, item, sunk, line, moon, moving, pickup, prop, rod,
                     shadow, stud, sun, target, tint, turned, use)
from paints import ball, barrel, face, roll
from plants import GREENS

OAK, PINE, ROPE, VIOLET = "#6a3f26", "#b08650", "#c9a66a", "#a868f0"


def tile_cabinet():
    """Stands for the twin grid puzzle: moons on the left door, suns on the right, until it is solved."""
    def door(side):
        def tile(x, y):
            return [rect(x - 4.8, y - 4.8, 9.6, 9.6, face("#b8552a" if side > 0 else "#27407f"), 1),
                    sun(x, y, 4) if side > 0 else moon(x, y, 3.2, "#e6eeff")]

        middle = 18.5 * side
        front = [rect(middle - 18.5, -31, 37, 62, face(OAK)), rect(middle - 16.4, -27, 32.8, 54, face(BRASS), 1),
                 [tile(middle + 10.5 * column, 10.5 * row) for column in (-1, 0, 1) for row in range(-2, 3)],
                 disc(1.4 * side, 0, 1.2, ball(GOLD))]
        back = [path(f"M{37 * side} -31l{17 * side} -5v72l{-17 * side} -5z", face("#8a5832")),
                line(f"M{40 * side} -27l{11 * side} -3v60l{-11 * side} -3z", "#3a2012", .7), stud(45.5 * side, 0, 4, GOLD)]
        return [moving("4: scalex 0.1 ease in", front, pivot=f"{37 * side} 0", on="1-4"),
                moving("5: scalex 0.3; 7: scalex 1 ease out", back, pivot=f"{37 * side} 0", on="5-7")]

    body = prop("tile-cabinet", 122, 246, halo(22, 20, 66, INK, .8, 1.3), shadow(6, 85, 66, .18),
                group(path("M43-38L53-35V76L43 82z", "#341d12"), rect(-43, -38, 86, 118, face(OAK)),
                      path("M-47-37V-42Q-24-42-16-52Q0-64 16-52 24-42 47-42V-37z", face("#8a5832")),
                      rect(-47, 33, 96, 5, roll("#8a5832"), 1.5), rect(-46, 76, 94, 6, roll("#8a5832"), 1.5),
                      [[rect(-37, y, 74, 14, face("#8a5832"), 1), rect(-34, y + 2.5, 68, 9, face(OAK), 1)] for y in (42, 59)],
                      filter="url(#grainV)"),
                [[rect(x - 2, -33, 4, 66, barrel(BRASS), 1), oval(x, 85, 5.5, 4, ball(OAK))] for x in (-40, 40)],
                [rod(f"M{x - 4} {y}q4 6 8 0", BRASS, 1.3) for x in (-18, 18) for y in (48, 65)],
                line("M-44-40Q-22-40-14-50Q0-61 14-50 22-40 44-40", GOLD, .6), sun(-6, -47, 6.5), moon(7.5, -47, 5.5, ball("#dfe8ff")),
                rect(-37, -31, 74, 62, ball("#1c2a5c")), [stud(x, -24 + x % 7, 1.6, GOLD) for x in range(-30, 31, 10)],
                tint("M-37-31H37L32-27H-32V22L-37 31z", INK, .6), path("M-32 20H32L37 31H-37z", face(OAK)),
                [[shadow(x, 25, 13), turned_stand(x)] for x in (-16, 16)])
    clip = at(122, 246, pickup("pt1", 4, -16, 4, 24, shown=3.6, tw_on="2-7"), pickup("pt11", 5, 16, 4, 24, shown=3.6, tw_on="2-7"), door(-1), door(1),
              tw_name="tile-cabinet", tw_frames=7, **OUTLINE)
    return body, clip


LABELS = []  # the room's, set by `targets`


def afar(view):
    """The labels that see a target from further off than its close view `view`, where alone it takes its item."""
    return " ".join(label for label in LABELS if label != view)


def cap(key, x, y, view, *parts):
    """What covers a clip's hollow from afar, until the target has its item (the table hides it then)."""
    return at(x, y, parts, tw_name=key, tw_on=afar(view), tw_touch="none", **OUTLINE)


def turned_stand(x):
    return at(x, 16, turned("M9 0Q2 2 2 5L7 8", barrel(BRASS)), oval(0, 0, 9, 1.8, "#8c2f48"))


def moon_planter():
    """A bowl of bare earth under the round window. The seed shoots up and bears the circle."""
    body = prop("moon-planter", 584, 238, shadow(0, 20, 26, .14),
                turned("M20 0Q22 14 9 17L12 20", barrel("#d8e0e4")), line("M-19 4Q0 11 19 4", "#2f55a0", 1.2),
                [use("leaf", x, 15 - abs(x) * .2, x * 4, .3, "#2f55a0") for x in (-10, -5, 0, 5, 10)],
                oval(0, 0, 22, 7, ball("#e6ecee")), oval(0, 0, 19, 5.6, ball("#6a4a30")),
                line("M-16 0l4 1 2-2M9 3l3-2 4 0M7-3l3 1M-9 3l2-1", "#2a180c", .4), oval(0, .4, 5.5, 2.6, "#140a06"),
                group(oval(0, .4, 6.2, 3, "#6a4a30"), line("M-4 .5l3-1 3 1", "#2a180c", .4), tw_on=afar("zoom16")))
    shoot = [rod("M0 0C-7-10 6-18 0-28", "#5fae58", 2), use("leaf", -2, -7, -65, .75, GREENS[3]),
             use("leaf", 1, -15, 55, .6, GREENS[1]), line("M1-20q-10 0-9-6 2-3 4 0", "#7fc070")]
    bloom = [use("leaf", 0, -36, a, .85, "#f6b8dc" if a % 60 else "#d878b4") for a in range(0, 360, 30)]
    # The label on its stick shows the seed that the bowl wants; once the seed is in, the label is pulled and gone.
    # From further off it is a written label, the cap, which goes with it.
    def label(*face_of_it):
        return at(15, -1, rod("M0 0V-10", PINE, 1.4), rect(-6.5, -23, 13, 15, face(CREAM), 1.5), *face_of_it, turn=14)

    written = cap("planter-cap", 584, 238, "zoom16", label(line("M-4-19h8M-4-16h6M-4-13h7", "#8a6a40", .6)))
    clip = target("box2", 7, 584, 238, (-26, -30, 52, 52),
                  moving("2: y -6 alpha 0.6; 3: y -12 alpha 0", label(item(11, 0, -15.5, 12)), on="1-3"),
                  moving("2: y -8; 3: y 0 scale 0.5", item(11, 0, -2, 13), on="2-3"),
                  moving("3: scale 0.2; 5: scale 1 ease out", shoot, on="3-7"),
                  moving("4: scale 0.2 y 12; 7: scale 1 y 0 rotate 30", bloom, disc(0, -36, 6, ball("#5a2450")), pivot="0 -36", on="4-7"),
                  pickup("pt1", 12, 0, -36, 21, shown=4.2, tw_on="6-7", tw_keys="6: scale 0.6; 7: scale 1"))
    return body, [clip, written]


def nailed_crate(rng):
    """Two blows of the axe split the front boards."""
    straw = "".join(f"M{rng.uniform(-28, 18)} {rng.uniform(12, 21)}q5 {rng.uniform(-6, 1)} 10 {rng.uniform(-3, 2)}" for _ in range(70))
    body = prop("nailed-crate", 236, 420, shadow(8, 21, 62, .22),
                group(path("M-35-24L-22-35H45L35-24z", face("#c9a068")), path("M35-24L45-35V14L35 27z", "#5a3c22"),
                      line("M-31-27.5H38M-26-31.5H42M35-8L45-19M35 10L45-2", "#35200e"), rect(-35, -24, 70, 51, face(PINE)),
                      filter="url(#grainH)"), rect(-29, -19, 58, 41, "#1a100a"), tint("M-29-19H29L22-12H-20V12L-29 22z", PINE, .2),
                line(straw, "#d8b45c", .5),
                [at(x, y, path("M0 0H13V4.5H5.5V13H0z", face("#4a5660"), transform=f"scale({-x / 35} {1 if y < 0 else -1})"))
                 for x in (-35, 35) for y in (-24, 27)], rod("M38-12q3 12 5-6", "#4a5660", 1.5),
                [disc(x, y, .9, ball("#7c8890")) for x in (-32, 32) for y in (-21, -7, 9, 24)],
                [disc(x, y, .9, ball("#7c8890")) for x, y in ((37.5, -13), (43, -15))])

    def half(side):
        edge = "L1-19-2-11 2-5-1 2 3 9-2 15 0 22"
        return [path(f"M{29 * side} -19{edge}H{29 * side}z", face(PINE), filter="url(#grainH)"),
                line(f"M0-5.5H{29 * side}M0 8.5H{29 * side}", "#35200e", .7),
                [disc(26 * side, y, .8, ball("#7c8890")) for y in (-12, 1.5, 15)]]

    chips = [moving(f"9: alpha 1; 14: x {dx} y {dy} rotate {dx * 9} alpha 0 ease out", path("M-3 0L0-1.4 4 0 0 1z", "#f0d49a"), on="9-14")
             for dx, dy in ((-30, -22), (26, -28), (-14, -34), (36, -6))]
    clip = target("box4", 16, 236, 420, (-36, -30, 76, 58), pickup("pt1", 15, 0, 4, 22, shown=4.2, tw_on="10-16"),
                  [moving(f"9: x 0; 15: x {15 * side} y 9 rotate {12 * side} scaley 0.25 ease in", half(side), pivot=f"{15 * side} 22")
                   for side in (-1, 1)],
                  group(sunk(14, 0, 1, 32), tw_on="1-4"), group(line("M1-18L-2-11 2-5-1 2 3 9", "#140a06", 1.4), tw_on="5-9"), chips,
                  moving("2: rotate 30; 5: rotate -42 ease in; 7: rotate 34; 9: rotate -48 ease in; 11: alpha 1; 14: alpha 0",
                         item(14, 24, -4, 38), pivot="18 14", on="2-14"))
    return body, [clip, cap("crate-cap", 236, 420, "zoom21", [half(side) for side in (-1, 1)])]


def stone_egg():
    """The violet elixir soaks a stone egg, which hatches the eagle."""
    crack = "L-9-13-5-8 0-14 5-8 9-13 14-9"
    twigs = "".join(f"M{-21 + i * 1.3} {1 + i * 7 % 6}q6 {5 - i % 4 * 1.4} 12 {i * 3 % 5 - 2}" for i in range(24))
    body = prop("stone-egg", 626, 330, shadow(2, 58, 34),
                group(turned("M23 10L23 14Q14 16 14 20L15 46Q22 50 23 56", barrel("#8a8496")), oval(0, 10, 23, 4.5, "#aaa6b4"),
                      filter="url(#pitted)"), line("M-12 21V45M12 21V45", "#3c3848", 1.2),
                line("M-16 47Q0 52 16 47M-22 14Q0 21 22 14", GOLD, .9),
                tint("M-17 12q4 3 9 2v5q-1 3-2 0v-3l-3 0v7q-1.5 3-2.5 0z", VIOLET, .8), oval(0, 4, 20, 6, ball("#6a4a22")))
    top = [path(f"M-14-9{crack}C13-22 7-31 0-31S-13-22-14-9", ball("#9a9aa4"), filter="url(#pitted)"),
           path("M0-27Q5-20 3-18T-3-18 0-27", ball(VIOLET)), line("M-8-20l3 2M7-21l2 4", "#44444e", .4)]
    clip = target("box7", 22, 626, 330, (-26, -34, 52, 80),
                  pickup("pt1", 24, 0, -23, 27, shown=3.9, tw_on="15-22", tw_keys="15: y 14 scale 0.4; 21: y 0 scale 1 ease out"),
                  path(f"M-14-9{crack}C15 12-15 12-14-9", ball("#84848f"), filter="url(#pitted)"), line(twigs, "#3a2410", 1.5),
                  line(twigs, "#d0a458", .7),
                  moving("10: rotate 0; 11: rotate -6; 12: rotate 6; 13: rotate -6; 14: rotate 0; 20: x -24 y -14 rotate -80 alpha 0",
                         top, pivot="0 -12", on="1-20"),
                  moving("7: alpha 0; 13: alpha 1; 21: alpha 0", halo(0, -12, 32, VIOLET, .9), line(f"M-14-9{crack}", "#f6e6ff", .9),
                         on="7-21"),
                  moving("6: scaley 0.1; 8: scaley 1; 11: alpha 1; 13: alpha 0", rod("M3-41Q0-38 0-29", VIOLET, 1.8), pivot="3 -41",
                         on="6-13"),
                  moving("2: rotate 0; 6: rotate -110; 12: alpha 1; 15: alpha 0", item(23, 12, -44, 22), pivot="12 -44", on="2-15"),
                  # Once poured, the jug's plate is gone from the pedestal, for it wants nothing more.
                  moving("13: alpha 1; 17: y 4 alpha 0", rect(-9, 20, 18, 23, ball(BRASS), 8), hollow(23, 0, 31.5, 19), on="1-17"))
    plate = cap("egg-cap", 626, 330, "zoom36", rect(-9, 20, 18, 23, ball(BRASS), 8),
                rect(-6, 23, 12, 17, "none", 6, stroke=GOLD, stroke_width=.6), disc(0, 31.5, 2, ball(GOLD)))
    return body, [clip, plate]


def eagle_shield():
    """The eagle completes the crest, and the shield swings aside from a niche."""
    outline = "M0-22Q10-17 20-21C23 2 16 17 0 25-16 17-23 2-20-21Q-10-17 0-22z"
    # Behind it, two telescopes crossed, sewn into the banner in gold thread: no ring of leaves, which is the wreath's shape.
    tube = [path("M-38-1.5H-31V-2.3L33-3.8V3.8L-31 2.3V1.5H-38z", "#b08a40", stroke="#4a1a18", stroke_width=.6),
            path("M-30-1.4L33-2.4", "none", stroke="#e6c468", stroke_width=.5, stroke_dasharray="1.2 .8"),
            [rect(x, -h, 1.8, 2 * h, "#c9a458", stroke="#4a1a18", stroke_width=.4) for x, h in ((-12, 3.2), (8, 3.7), (24, 4.1))],
            rect(33, -5, 4, 10, "#c9a458", 1, stroke="#4a1a18", stroke_width=.5)]
    telescopes = [at(0, 4, tube, turn=-41 * size, size=size) for size in (1, -1)]
    body = prop("eagle-shield", 474, 230, halo(2, 4, 38, INK, .7), telescopes,
                path(outline, "#140c14", stroke="#8a8496", stroke_width=3),
                path("M-13 12Q-14 5 0 5T13 12Q0 18-13 12", ball("#a02c48")), line("M-13 12Q0 18 13 12", GOLD),
                path("M-9-22L-12-32-5-28 0-35 5-28 12-32 9-22z", ball(GOLD)), rod("M-9-22.5H9", BRASS, 1.8),
                [disc(x, y, 1.3, ball(CREAM)) for x, y in ((-12, -32), (0, -35), (12, -32))], disc(0, -27, 1.4, ball("#cf2a35")))
    clip = target("box8", 7, 474, 230, (-26, -28, 52, 56), pickup("pt1", 25, 0, -3, 20, shown=4.8, tw_on="3-7"),
                  moving("3: scalex 1; 7: scalex 0.2", path(outline, ball(BRASS)), path(outline, ball("#3a62b0"), transform="scale(.88)"),
                         hollow(24, 0, -1, 31), group(item(24, 0, -1, 31), tw_on="2-7"), pivot="-24 0"))
    plain = cap("shield-cap", 474, 230, "zoom38", path(outline, ball(BRASS)), path(outline, ball("#3a62b0"), transform="scale(.88)"),
                path(outline, "none", stroke=GOLD, stroke_width=.6, transform="scale(.7)"), disc(0, 0, 3.2, ball(GOLD)))
    return body, [clip, plain]


def weight_shaft():
    """The winch over the clock-weight shaft has lost its hook; with it, it hauls up the pail."""
    joints = "".join(polyline([bearing(27, a, .4), bearing(36, a, .42)]) for a in range(15, 360, 30))
    pail = [rod("M-9 0C-9-20 9-20 9 0", "#9aa8b0", 1), turned("M10 0L8 11", barrel("#b8703c")), oval(0, 0, 10, 2.4, "#2a160c"),
            line("M-9 5Q0 8.5 9 5", GOLD)]
    body = prop("weight-shaft", 452, 448, shadow(2, 6, 58, .36),
                group(path("M-36 0v6A36 15 0 0 0 36 6V0z", barrel("#6a6478")), oval(0, 0, 36, 15, face("#a09aa8")),
                      line(joints, "#2a2634"), filter="url(#pitted)"), oval(0, 0, 27, 10.8, "#342f40"), oval(0, 2.6, 24, 8.2, "#06060e"),
                halo(0, 5, 15, "#e08aff", .8, .45),
                [rect(x - 2.5, -66, 5, 66, barrel(OAK), 1) for x in (-32, 32)], rod("M-32-44L-22-58M32-44L22-58", OAK, 3),
                rect(-36, -65, 72, 8, roll("#8a5832"), 3), [rect(x, -66.5, 2.4, 11, barrel(ROPE), 1.2) for x in range(-12, 12, 2)],
                [rect(x - 3.2, -8, 6.4, 8, face(IRON), 1) for x in (-32, 32)])
    clip = target("box9", 7, 452, 448, (-42, -68, 78, 84),
                  # Once the hook is on, its plate is gone from the post, for it wants nothing more.
                  moving("2: alpha 1; 4: y 6 alpha 0", rect(-41, -40, 18, 22, ball(BRASS), 3), hollow(28, -32, -29, 17), on="1-4"),
                  moving("3: rotate 120; 7: rotate -200", gear(38, -61, 8), rod("M38-61l6 10", IRON, 1.8), disc(44, -51, 2, ball(PINE)),
                         pivot="38 -61"),
                  group(at(0, 6, pail, size=.4, opacity=.6), tw_on="1-3"),
                  group(moving("3: y 36; 4: y 32; 7: y -6", rod("M0-100V-42", ROPE, 1.5), ring(0, -40.5, 1.8, "#b9c4c8", .9),
                               group(halo(0, -32, 11, "#fff1c4", .3), item(28, -1, -32, 17, opacity=.25), tw_on="1"),
                               group(at(0, -10, pail), tw_on="4-7"), group(item(28, -1, -32, 17), tw_on="2-7")),
                        tw_window="-20 -56 40 66"),
                  pickup("pt1", 29, 0, -21, 17, shown=4, tw_on="5-7", tw_keys="5: y 24; 7: y 0"))
    plate = cap("winch-cap", 452, 448, "zoom44", rect(-41, -40, 18, 22, ball(BRASS), 3),
                rect(-38.5, -37.5, 13, 17, "none", 2, stroke=GOLD, stroke_width=.5), disc(-32, -29, 1.6, ball(GOLD)))
    return body, [clip, plate]


def targets(rng, labels):
    """The bodies, and the clips; `labels` are the room's."""
    LABELS[:] = labels
    return zip(tile_cabinet(), moon_planter(), eagle_shield(), stone_egg(), nailed_crate(rng), weight_shaft())
