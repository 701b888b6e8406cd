"""The conservatory's four locks. Each gives its still body and the clip of its moving parts.

Any item of a set fills the next socket, whichever was dropped, so the sockets are a row of lamps that light one by
one as items go in. Each item shows in its own hollow from its drop on, and when the last is in the lock opens.
"""
from kit.drawing import define_gradient, disc, group, oval, path, rect, ring

from brushes import (BRASS, CREAM, GOLD, INK, IRON, STONE, at, bearing, gear, halo, hollow, item, lamp, line, moon, moving, pickup, prop,
                     rivets, rod, shadow, stud, specks, sun, target, ticks, turned, use)
from paints import ball, barrel, face, roll, tone
from plants import GREENS, vine

VERDIGRIS = "#3f8a80"
DISC = disc(0, 0, 26, None, id="disc")  # the outline of the round sockets


def setting(outline, across, rim, lining, sign):
    """A recess with a rim round it, and at its bottom the hollow of the item that it holds."""
    floor = define_gradient(f"recess-{lining[1:]}", [(0, lining), (.6, tone(lining, -.4)), (1, tone(lining, -.9))], radial=True, cx=.6,
                            cy=.68, r=.68)
    return at(0, 0, use(outline, 1, 2.5, size=1.1, fill=INK, opacity=.45), use(outline, size=1.08, fill=face(rim), stroke=tone(rim, -.75)),
              use(outline, .7, 1.1, size=.9, fill=tone(rim, .7)), use(outline, -.4, -.6, size=.9, fill="#07060e"),
              use(outline, .8, 1.4, size=.8, fill=floor), at(.8, 1.4, sign), size=across / 56, stroke="none", stroke_width=1.2)


def wanted(number, view, outline, across, rim, lining, inner=.74):
    """The setting of one item; `inner` is how much of the setting the item fills.

    A lock takes its items in its close view `view` only, so every other view of the room sees the setting capped.
    """
    return [setting(outline, across, rim, lining, hollow(number, 0, 0, 56 * inner, trace=.24)),
            at(0, 0, use(outline, size=.96, fill=face(tone(rim, -.12)), stroke=tone(rim, -.75)),
               use(outline, size=.62, fill="none", stroke=tone(rim, .55), stroke_width=1.8), disc(0, 0, 4.6, ball(tone(rim, .1))),
               size=across / 56, stroke="none", stroke_width=1.2, tw_on=" ".join(label for label in LABELS if label != view))]


LABELS = []  # the room's, set by `targets`


def placed(places, across):
    """Every item in its own hollow from its own drop on: the engine shows `placed<item>` once that item is in."""
    return [group(item(number, x, y, across), tw_name=f"placed{number}", tw_hidden="") for number, x, y in places]


def lamps(places, r=2):
    return [lamp(number, x, y, r) for number, (x, y) in enumerate(places, 1)]


CIRCLES = ((10, -15, 25), (12, 15, 25))


def clockwork_lotus():
    """Two circles close the gear train, and the petals fall open."""
    def petal(turn, colour, width):
        outline = f"M0 0C{-width} -6 {-width} -26 0 -38C{width} -26 {width} -6 0 0"
        return moving(f"7: rotate {turn}", path(outline, barrel(colour), stroke=GOLD, stroke_width=.7),
                      line("M0-3V-32M0-10l-5-7M0-10l5-7M0-18l-4-6M0-18l4-6", GOLD, .35, .7))

    body = prop("clockwork-lotus", 232, 404, shadow(2, 46, 44),
                [path(f"M{x - 4} 38q-3 9 4 9t4-9z", ball(BRASS)) for x in (-24, 24)],
                rod("M0 10V-8", VERDIGRIS, 4), [use("leaf", 0, 7, a, 1.15, VERDIGRIS) for a in (-78, 78)],
                path("M-26 10Q0 3 26 10 38 24 29 41H-29Q-38 24-26 10z", ball("#9a6a30")),
                rect(-29, 13, 58, 24, face(VERDIGRIS), 12, stroke=GOLD, stroke_width=.9), rect(-8.5, 13.4, 17, 6.2, face("#dba848"), 2),
                [disc(x, 39, .7, ball(GOLD)) for x in range(-24, 25, 6)],
                [at(x, y, wanted(number, "zoom18", "disc", 19, "#dba848", "#27524e", .78)) for number, x, y in CIRCLES])
    clip = target("box3", 7, 232, 404, (-34, -44, 68, 88), lamps([(-3.6, 16.5), (3.6, 16.5)], 1.9),
                  placed([(number, x + .3, y + .5) for number, x, y in CIRCLES], 15.5),
                  moving("7: rotate 200", gear(0, 26, 6), pivot="0 26"),
                  at(0, -6, [petal(turn, "#a84a78", 13) for turn in (-26, 26, 0)],
                     pickup("pt1", 13, 0, -19, 19, shown=4, tw_on="3-7"),
                     [at(0, 0, petal(side * 58, "#d878a4", 13), turn=side * 9) for side in (-1, 1)],
                     [petal(side * 96, "#f0a6c4", 12) for side in (-1, 1)], turned("M7 -3Q6 3 2 4", barrel(BRASS))))
    return body, clip


ELEMENTS = ((9, -17, -26), (13, 17, -26), (15, -17, 25), (20, 17, 25))  # fire, water, earth and wind, as the hint shows them


def green_man(rng):
    """Four element symbols sink the carved face into its stele."""
    outline = "M-31 40V-24Q-31-42-14-45L0-53 14-45Q31-42 31-24V40z"
    body = prop("green-man", 216, 234, shadow(3, 84, 46),
                group(path("M-24 44H24L27 76H-27z", barrel(STONE)), line("M-15 50V72M-5 50V72M5 50V72M15 50V72", "#3c464e", 2.4),
                      rect(-33, 75, 66, 9, face(STONE), 2), path(outline, "#46525c", transform="translate(4 0)"),
                      path(outline, face("#a2aca8")), rect(-35, 38, 73, 7, roll(STONE), 2),
                      line("M-27 36V-24Q-27-38-12-41L0-48 12-41Q27-38 27-24V36z", "#46525c", .9),
                      line("M22-40l-3 6 2 4-3 5M-31 12l6 2 2 5", "#2c363e", .4), filter="url(#pitted)"),
                [halo(x, y, r, "#4f8a3c", .7, .6) for x, y, r in ((-20, 35, 11), (20, 36, 10), (-12, -40, 8))],
                specks(-28, -36, 56, 72, 140, "#2c363e", .5, .5),
                line("M-9-28Q0-36 9-28M-9 26Q0 33 9 26M-20-17Q-26 0-20 15M20-17Q26 0 20 15", "#46525c", 1.2),
                stud(0, -39, 3.4, "#c9c9a8"), rect(-16, -17, 32, 32, "#56626a", 4), rect(-14, -15, 28, 28, "#0e1820", 3),
                vine(rng, -33, -28, -2, 104, .6), vine(rng, 34, 10, 0, 66, .55), vine(rng, -31, -30, 22, -20, .5),
                [at(x, y, wanted(number, "zoom33", "it-lozenge", 18, "#b9c4d0", "#2f6a66", .8)) for number, x, y in ELEMENTS])
    carving = [rect(-14, -15, 28, 28, face("#5f7f6c"), 3),
               [use("ivy", *bearing(4, a), a, .72, GREENS[3] if a % 60 else "#7fae80") for a in range(0, 360, 30)],
               oval(0, -1, 6.6, 7.6, ball("#9fc096")), line("M-5-2q2 1.6 3.5 0M1.5-2q2 1.6 3.5 0M-2.4 3.6q2.4 1.6 4.8 0", "#1f3828"),
               line("M-5.5-4Q-2-6-.8-3L-1.3 1.4H1.3L.8-3Q2-6 5.5-4", "#4a7050")]
    clip = target("box6", 7, 216, 234, (-35, -50, 73, 96), pickup("pt1", 22, 0, -1, 19, shown=4.2, tw_on="2-7"),
                  group(moving("7: y 27", carving), tw_window="-14 -15 28 28"),
                  placed([(number, x + .4, y + .7) for number, x, y in ELEMENTS], 14.4),
                  lamps([(x, 41.5) for x in (-10.5, -3.5, 3.5, 10.5)], 2.1))
    return body, clip


MOONS = (21, 22, 30, 34)  # clockwise from the top, as the journal in the study lists them


def moon_dial(rng):
    """Four moons part the clouds in the middle of the dial."""
    spout = [disc(0, 62, 5, ball(BRASS)), disc(0, 63.5, 1.6, INK), line("M-3 60.5h1.5M1.5 60.5h1.5", INK),
             line("M0 64V88", "#bfe6ff", 1.6, .7), line("M.3 65V88", "#ffffff", .4, stroke_dasharray="3 2")]
    body = prop("moon-dial", 358, 224,
                group(turned("M22 44L22 49Q9 52 11 62Q18 74 13 82L22 92", barrel(STONE)), filter="url(#pitted)"), spout,
                [at(0, 0, rod("M10 46C34 52 56 34 48 16Q44 10 41 16T46 20", BRASS, 2.6), size=side) for side in (-1, 1)],
                [stud(*bearing(45, a), 5 if a % 30 == 0 else 3, GOLD) for a in range(-90, 91, 15)],
                disc(0, 0, 43, ball(BRASS)), disc(0, 0, 39.5, face("#22356e")), ticks(37, 39.5, 56, GOLD), rivets(41.3, 28),
                ring(0, 0, 27, GOLD, .4, stroke_dasharray="1 1.2"),
                [[disc(*bearing(r, a + b), .5, CREAM) for r, b in ((33, 10), (22, -12), (34, -9))] for a in range(45, 360, 90)],
                disc(0, 0, 17, ball(BRASS)), disc(0, 0, 15, "#080e22"), vine(rng, -16, 48, -5, 38, .45),
                [at(*bearing(27.5, 90 * i), wanted(number, "zoom48", "disc", 19, "#dba848", "#34508f", .8)) for i, number in enumerate(MOONS)])
    cloud = [path("M0-15A15 15 0 0 1 0 15z", face("#4a62a8")),
             path("M0 3Q2-2 6 0 9-4 12 0L15 1A15 15 0 0 1 0 15z", face("#b9c8e4")),
             path("M0 8Q4 3 7 7 10 5 12.6 8A15 15 0 0 1 0 15z", face("#eef2fb")), stud(5, -7, 2.6, GOLD)]

    clip = target("box10", 7, 358, 224, (-43, -43, 86, 86), pickup("pt1", 31, 0, 0, 20, shown=4, tw_on="2-7"),
                  [moving("5: scalex 0.35; 7: scalex 0.1 alpha 0", at(0, 0, cloud, size=side), pivot=f"{15 * side} 0") for side in (-1, 1)],
                  placed([(number, *bearing(27.5, 90 * i)) for i, number in enumerate(MOONS)], 15),
                  lamps([bearing(28.5, a) for a in range(45, 360, 90)], 2.2))
    return body, clip


SKY_SYMBOLS = ((1, -21), (6, 0), (31, 21))  # the sun, the comet and the planet


def wand_casket():
    """Three sky symbols lift the lid of a long casket."""
    lacquer = "#4a2f78"
    body = prop("wand-casket", 520, 330, shadow(2, 40, 52),
                [at(0, 0, rod("M34 14C46 22 26 30 38 40M34 18Q20 16 14 24T22 26M0 26H14", IRON, 2.8), size=side) for side in (-1, 1)],
                path("M-42 7H42L48 13H-48z", "#b7c2c4"), rect(-48, 13, 96, 3.5, roll(STONE), 1.5), shadow(0, 11, 46, .08),
                path("M-33-18H33L37-11H-37z", "#4a1024", stroke=GOLD, stroke_width=.8), rect(-37, -11, 74, 21, face(lacquer), 1),
                rect(-35.5, -9.5, 71, 18, "none", 1, stroke=GOLD, stroke_width=.6),
                [[stud(x, 1.5, 2.6, GOLD), disc(x, -4, .5, GOLD), disc(x, 7, .5, GOLD)] for x in (-32, -10.5, 10.5, 32)],
                [oval(x, 10.5, 4, 1.8, ball(BRASS)) for x in (-32, 32)],
                [at(x, 1.5, wanted(number, "zoom50", "it-hexagon", 16, "#dba848", "#4a3a9a", .76)) for number, x in SKY_SYMBOLS])
    lining = [path("M-33-18L-36-42Q0-48 36-42L33-18z", face(lacquer), stroke=GOLD, stroke_width=.8),
              path("M-30-20L-32-39.5Q0-45 32-39.5L30-20z", ball("#a02c48")),
              [stud(x, y, 1.1, GOLD) for x in range(-24, 25, 12) for y in (-36, -25)]]
    lid = [path("M-38-10Q-38-22-31-25H31Q38-22 38-10z", roll(lacquer)),
           rod("M-38-10.5H38M-27-11Q-27-21-23-25M27-11Q27-21 23-25", BRASS, 2),
           line("M-16-15L8-19", GOLD, 1), stud(11, -19.5, 4.4, GOLD)]
    clip = target("box11", 7, 520, 330, (-40, -28, 80, 42),
                  moving("3: scaley 0.2; 6: scaley 1", lining, pivot="0 -18", on="3-7"),
                  moving("3: scaley 0.3 y -3", lid, pivot="0 -18", on="1-3"),
                  pickup("pt1", 32, 0, -27, 32, 28, shown=4.6, tw_on="4-7", tw_keys="4: y 7 alpha 0; 7: y 0 alpha 1"),
                  placed([(number, x + .3, 2) for number, x in SKY_SYMBOLS], 12.8),
                  path("M-9-13.4H9V-7Q9-5.5 7.5-5.5H-7.5Q-9-5.5-9-7z", face("#dba848"), stroke="#6d4212", stroke_width=.5),
                  lamps([(x, -9.5) for x in (-5, 0, 5)], 1.6))
    return body, clip


def targets(rng, labels):
    """The bodies, and the clips; `labels` are the room's."""
    LABELS[:] = labels
    return zip(green_man(rng), moon_dial(rng), wand_casket(), clockwork_lotus())
