"""Draws main3.svg, the conservatory: an apse of glass and wrought iron above the lake."""
import random

from kit.drawing import define_gradient, disc, group, oval, path, polyline, rect, ring, tag, ways

import plants
from brushes import (BRASS, CREAM, GOLD, INK, IRON, MOONLIGHT, STONE, WOOD, at, bearing, cameras, candle, chain, course, eye_piece,
                     floor_circle, full_moon, glass, ground, halo, lantern, lighting, line, moon, pickup, prop, rod, shadow, stud,
                     specks, stars, streak, tint, turned, use, wall, write_room)
from main3_targets import DISC, targets
from paints import ball, barrel, face, roll, tone
from plants import GREENS, SHADED, bush, monstera, pot, spray, toadstool, vine

rng = random.Random(3)
COLUMNS = [-1.2, -.8, -.46, -.16, .16, .46, .8, 1.2]  # across the apse; 0 is its middle
SILL, SPRING, EAVE = 34, 128, 166  # heights on the wall
FRAME = "#31565a"

VIEWS = [
    (32, 90, 100, 5, "62 68 60 64"), (41, 160, 128, 4.6, "128 92 64 72"), (14, 268, 122, 5, "240 86 56 76"),
    (7, 452, 118, 5, "422 86 60 64"), (19, 566, 122, 4.6, "536 82 60 82"), (56, 112, 240, 5, "82 204 60 70"),
    (33, 216, 232, 4.2, "182 188 68 92"), (48, 358, 226, 4, "314 180 88 96"), (34, 470, 228, 4.2, "436 186 68 90"),
    (51, 590, 222, 5, "548 194 84 58"), (15, 96, 330, 5, "56 302 84 54"), (22, 358, 334, 4.2, "296 308 124 56"),
    (50, 520, 322, 4.6, "474 292 92 60"), (35, 632, 330, 5, "602 294 60 72"), (47, 92, 432, 4.8, "64 400 74 64"),
    (18, 232, 402, 4, "196 356 72 92"), (57, 362, 436, 5.5, "328 410 70 52"), (39, 506, 420, 4.6, "462 384 90 76"),
]


def lake_view():
    firs = [at(x, 252 + rng.uniform(0, 14), path("M0-30l5 11h-2l6 10h-3l7 12H-13l7-12h-3l6-10h-2z", "#16294a"),
               size=rng.uniform(.6, 1.5)) for x in [*range(0, 280, 17), *range(450, 800, 17)]]
    ripples = "".join(f"M{358 + rng.gauss(0, 38)} {rng.uniform(238, 275)}h{rng.uniform(3, 12)}" for _ in range(60))
    sky = define_gradient("night", [(0, "#0d1840"), (.5, "#27477f"), (1, "#7ba6c6")], x2=0, y2=1)
    town = [at(x, 237, path("M-3 0V-4L0-7 3-4V0z", "#1c2f56"), rect(-.6, -3.4, 1.2, 1.5, "#ffd080"),
               line("M-1 3h2M-1.5 6h3M-.5 9h1", "#ffc870", .4, .6), size=rng.uniform(.8, 1.5))
            for x in [*range(268, 312, 7), *range(404, 450, 7)]]
    far_hills = define_gradient("far-hills", [(0, "#34508c"), (1, "#5f88b4")], x2=0, y2=1)
    clouds = [halo(x, y, r, "#b5cdee", .4, .12) for x, y, r in ((300, 118, 90), (430, 160, 120), (120, 175, 110))]
    return group(rect(0, 0, 800, 240, sky), stars(rng, 0, 40, 800, 160, 120), specks(0, 44, 720, 130, 700, "#dfe8ff", .4, .7),
                 full_moon(360, 96, 23), clouds,
                 path("M0 215Q50 170 110 196T230 190Q280 176 330 220T440 204Q520 160 590 200T800 186V240H0z", far_hills),
                 path("M0 222Q120 205 260 232T520 226 800 214V240H0z", "#2a4472"),
                 rect(0, 236, 800, 70, define_gradient("lake", [(0, "#6f99c0"), (1, "#1e3a62")], x2=0, y2=1)),
                 line(ripples, "#e9f3ff", .6, .6), town, firs,
                 path("M0 256H270Q296 262 290 300H0zM800 256H460Q436 264 440 300H800z", "#16294a"), id="night")


def ironwork():
    parts = []
    for left, right in zip(COLUMNS, COLUMNS[1:]):
        middle, half = (left + right) / 2, (right - left) / 2

        def arch(r, a):
            dx, dy = bearing(r, a)
            return wall(middle + dx * half, SPRING - dy * 34)

        fan = range(-90, 91, 10)
        parts.append([tint(polyline([arch(.45, a), arch(.94, a), arch(.94, a + 15), arch(.94, a + 30), arch(.45, a + 30)]),
                           colour, .42) for a, colour in zip(range(-90, 90, 30), ["#49c2b4", "#ffa030", "#7f7fe0"] * 2)])
        parts.append(tint(polyline([wall(left + half * k, h) for k, h in ((.2, 50), (1.1, 126), (1.5, 126), (.6, 50))]),
                          MOONLIGHT, .07))
        bars = [[wall(middle + k * half, SILL), wall(middle + k * half, SPRING)] for k in (-.45, .45)]
        bars += [[arch(.45, a), arch(.94, a)] for a in range(-60, 61, 30)] + [[arch(.45, a) for a in fan]]
        bars += [course(h, left, right, 4) for h in (66, 97, SPRING)]
        parts += [rod("".join(map(polyline, bars)), FRAME, 1.3), rod(polyline([arch(.94, a) for a in fan]), FRAME, 3),
                  use("scroll", *wall(left, EAVE - 3), 0, half * 4.6), use("scroll", *wall(right, EAVE - 3), 0, -half * 4.6)]
    for across, width in [(c, 4.5) for c in COLUMNS] + [((a + b) / 2, 1.5) for a, b in zip(COLUMNS, COLUMNS[1:])]:
        x, y = wall(across, EAVE)
        parts.append(rod(f"M{x} {y}Q{x - across * 30} {y - 80} {358 + across * 110} -20", FRAME, width))
    parts += [rod(polyline(course(h)), FRAME, w) for h, w in ((EAVE, 4), (EAVE + 9, 2.2), (212, 1.5), (245, 1.5))]
    parts += [ring(x, y, 3.6, FRAME, 1.1) for x, y in course(EAVE + 4.8, steps=100)]
    for across in COLUMNS:
        (x, top), (_, foot) = wall(across, EAVE), wall(across, SILL)
        parts += [rect(x - 3.5, top, 7, foot - top, barrel(FRAME)),
                  at(*wall(across, SPRING), turned("M7 -5Q3 0 4 5L5 7", barrel("#7b7a4a"))),
                  at(x, foot, turned("M4 -16L5.5 -14L4 -11Q5 -4 8 0", barrel(FRAME)))]
    return group(parts, id="ironwork")


def brickwork():
    bricks = []
    for row in range(5):
        for i in range(-1, 42):
            left = -1.2 + (i + row % 2 / 2) * .058
            corners = [wall(left + a, row * 6.4 + h) for a, h in ((0, .6), (.055, .6), (.055, 6.2), (0, 6.2))]
            bricks.append(path(polyline(corners), rng.choice(["#5e3f3c", "#6b4640", "#4e3a3c", "#59473f"])))
    return group(path(polyline(course(SILL) + course(0)[::-1]), "#22222a"), bricks, rod(polyline(course(SILL)), "#73868f", 6),
                 id="brickwork")


def floor():
    tiles = []
    for row in range(-10, 11):
        for column in range(-15, 16):
            across, forward = (column + row % 2 / 2) * 52, row * 26
            if abs(ground(across, forward)[0] - 400) < 445:
                corners = [ground(across + a, forward + b) for a, b in ((-25, 0), (0, -25), (25, 0), (0, 25))]
                colours = ["#7d8a88", "#87918a", "#728281"] if row % 2 else ["#2f5559", "#2b4c54", "#365e5e"]
                tiles.append(path(polyline(corners), rng.choice(colours)))
                if row > 0 and not row % 2:
                    star = [bearing((15, 4, 8, 4)[i % 4], i * 22.5) for i in range(16)]
                    tiles.append(tint(polyline([ground(across + a, forward + b) for a, b in star]), "#b9a878", .45))

    teeth = zip(floor_circle(126), floor_circle(146, 96)[1::2], floor_circle(126)[1:])
    border = [path(polyline([a, b, c]), "#c9b68a") for a, b, c in teeth]
    return group(rect(0, 295, 800, 185, "#17242a"), tiles, path(polyline(floor_circle(151)), "#7c4636", stroke="#17242a"), border,
                 line(polyline(floor_circle(123)), "#17242a", 1), rect(0, 295, 800, 90, "url(#shade)"),
                 id="floor", filter="url(#aged)")


def beds():
    """The planting along the wall, and the palms that lean over it."""
    parts = []
    for x, y, lean in ((14, 186, -16), (700, 160, 24)):
        trunk = [at(x + lean * (i / 22) ** 2, y + i * 8.4, path("M-7-2L-3 1 0-3 3 1 7-2 5 10H-5z", barrel("#5a4a38")))
                 for i in range(22)]
        parts.append(prop(f"palm-{x}", 0, 0, spray(rng, "palm", x, y, 8, 1.05, 115, SHADED), trunk,
                          spray(rng, "palm", x, y, 6, .8, 100)))
    for x in (60, 160, 272, 425, 535, 655, 750):
        y = wall((x - 358) / 380, 0)[1] + 6
        parts.append(prop(f"bed-{x}", x, y, shadow(0, 0, 55), monstera(rng, 0, 0, 6, 52, .62, 45, SHADED + GREENS[2:3]),
                          spray(rng, "fern", rng.uniform(-12, 12), 2, 7, .46),
                          [use("blossom", rng.uniform(-28, 28), rng.uniform(-34, -8), rng.uniform(0, 70), .45,
                               rng.choice(["#e9a3c4", "#dfe8ff", "#f0b070"])) for _ in range(7)]))
    return parts


def wisteria():
    parts = [prop(f"garland-{x}", x, 44, [use("leaf", rng.uniform(0, 100), rng.uniform(-8, 10), rng.uniform(70, 290),
                                              rng.uniform(.5, .8), rng.choice(SHADED + GREENS[2:3])) for _ in range(40)])
             for x in range(0, 800, 100)]
    for x, y in ((8, 48), (138, 50), (205, 52), (228, 46), (305, 40), (408, 42), (500, 50), (520, 44), (612, 48), (640, 44)):
        length = rng.randint(18, 28)
        petals = [oval(rng.uniform(-1, 1) * (6.5 - 6 * i / length), 6 + i * 1.55, 2.6 - 1.3 * i / length, 1.9,
                       ball(rng.choice(["#9c86dc", "#b9a6ee", "#7d6cc4"]))) for i in range(length, 0, -1)]
        parts.append(prop(f"wisteria-{x}", x, y, petals, at(0, 0, spray(rng, "leaf", 0, 0, 6, .62, 95), turn=180)))
    return parts


def cobweb():
    spokes = [(a, rng.uniform(30, 38)) for a in range(10, 370, 30)]
    turns = [[bearing(r * k / 9, a) for a, r in spokes + spokes[:1]] for k in range(1, 8)]
    threads = "".join(f"M{a[0]} {a[1]}Q{(a[0] + b[0]) * .46} {(a[1] + b[1]) * .46} {b[0]} {b[1]}"
                      for turn in turns for a, b in zip(turn, turn[1:]))
    legs = "M0-1Q3-7 5-8M0 0Q5-4 7-3M0 1Q5 1 7 5M0 1Q4 4 4 9"
    return prop("cobweb", 90, 98, halo(0, 0, 46, "#081428", .8),
                line("".join(polyline([(0, 0), bearing(reach, a)]) for a, reach in ((10, 62), (40, 72), (280, 95), (340, 62))), "#e2eeff",
                     .28, .7),
                line("".join(polyline([(0, 0), bearing(r, a)]) for a, r in spokes) + threads, "#e2eeff", .28, .85),
                [disc(*point, rng.uniform(.35, .8), ball("#d8f0ff")) for turn in turns for point in rng.sample(turn, 4)],
                at(5, 6, line(legs, "#d9a860", .55), line(legs, "#d9a860", .55, transform="scale(-1 1)"),
                   oval(0, 3, 2.8, 3.7, ball("#c9822e")), disc(0, -1.4, 1.7, ball("#7a4a22")),
                   line("M0 1v4M-1.3 2.6h2.6", "#fff3d6", .5), turn=20), [[halo(x, y, 2.4, "#d8f0ff", .6), disc(x, y, .9, ball("#f4fbff"))] for x, y in ((-14, -11), (18, -8))])


def orchids():
    stems = [(-24, -20, "#f3c4e0"), (22, -24, "#fdf3ff"), (-6, -30, "#e07ab8")]
    return prop("orchids", 160, 138, chain(0, -100, -42), line("M0-42L-18 0M0-42L18 0", BRASS, .6),
                spray(rng, "leaf", 0, 2, 8, .95), path("M-19 0Q-18 19 0 20 18 19 19 0z", ball("#6b5a30")),
                line("M-19 0H19M-17 8Q0 13 17 8M-11 0Q-10 15 0 20 10 15 11 0M0 0V23", "#1c2226", 1),
                [[line(f"M0 0Q{x * .2} {y * 1.3} {x} {y}", "#5f9450", .7),
                  [use("blossom", x * k, y * (1.3 * k - .3 * k * k + .12 * (1 - k)) + rng.uniform(-2, 2), rng.uniform(0, 70),
                       .75, colour) for k in (.5, .78, 1.05)]] for x, y, colour in stems],
                vine(rng, -17, 1, -4, 34, .45), vine(rng, 15, 1, 4, 26, .45))


def wind_chime():
    tubes = [[line(f"M{x} -22v7", CREAM, .25), rect(x - 1.4, -15, 2.8, length, barrel("#b9cad2"), .6),
              line(f"M{x} {length - 15}v4", CREAM, .25), path(f"M{x} {length - 11}q3 4 0 6.5-3-2.5 0-6.5z", ball(GOLD))]
             for x, length in ((-19, 24), (-13, 34), (13, 30), (19, 20))]
    return prop("wind-chime", 268, 120, chain(0, -80, -33), tubes, rod("M-22-21Q-10-20 0-28 10-20 22-21", BRASS, 2),
                moon(0, -31, 5, ball(GOLD)), line("M0-26V-6", CREAM, .3), line("M0-8q-2.5 2 0 3.5", GOLD, .7))


def moth(x, y, turn, size):
    wing = [path("M0 0C5 1 8 4 5 8Q3 10 4 15 0 10 0 0", face("#a9e2b4")),
            path("M0-2Q7-8 13-5 11 3 0 2z", face("#c4f0c6")), line("M0-2Q7-8 13-5", "#8a4a6a", .6),
            disc(7, -2, 1, "#f2cf6a"), disc(3.6, 5, .9, "#f2cf6a"), line("M0-3Q1-7 3-7.5", GOLD, .5)]
    return at(x, y, wing, at(0, 0, wing, size=-1), oval(0, 0, 1.2, 4, ball(CREAM)), turn=turn, size=size)


def moth_lantern():
    return prop("moth-lantern", 452, 94, chain(0, -60, 0), lantern(0, 0, 1.15),
                moth(-22, 30, 40, .75), moth(22, 14, -50, .55), moth(18, 40, -25, .42))


def birdcage():
    bars = "".join(f"M{x} 26V-6Q{x} -24 0 -29" for x in (-21, -16, -11, 11, 16, 21))
    bird = at(-26, 4, path("M-3 2L-9 13-5 13 0 4z", face("#3a6fb0")), oval(0, 0, 4.6, 5.4, ball("#f0b748")),
              disc(1.6, -6, 3.3, ball("#4f8fd0")), path("M4.5-7l3 1.2-3 1z", GOLD), disc(2.6, -6.6, .55, INK),
              path("M-1-3Q-7-1-5 6 1 3-1-3", face("#3a6fb0")), line("M0 5v3M2 5v3", GOLD))
    return prop("birdcage", 566, 122, chain(0, -80, -34), path("M-21 26V-6Q-21-24 0-29 21-24 21-6V26z", "#0c1830b0"),
                line("M-6 24V-6Q-6-24 0-29 6-24 6-6V24M0-29V24", "#6a5028", .5), rod(bars, BRASS, .9),
                rod("M-21-8Q0-3 21-8M-11 25V2Q0-12 11 2V25M-21 12H-33", BRASS, 1.2),
                rod("M11 2L27 0V29L11 25M16 1.5V26M22 .5V28", GOLD, .7),
                turned("M23 24L23 28Q12 33 3 33L1 38", barrel(BRASS)), oval(0, 24, 23, 3, "#6f5426"),
                line("".join(f"M{rng.uniform(-13, 6)} {rng.uniform(21, 25)}q4 2 8 {rng.uniform(-2, 1)}" for _ in range(24)),
                     "#d8b874", .45), turned("M1 -35Q2 -30 7 -28", barrel(BRASS)), bird)


def terrarium():
    return prop("terrarium", 112, 268, shadow(0, 56, 30), rod("M-18 4C-4 22-26 38-20 56M18 4C4 22 26 38 20 56M-13 24H13", IRON, 2.4),
                path("M-25 0V-36L-13-53H13L25-36V0z", "#0a2430e0"), halo(0, -14, 26, "#9fd8a0", .25),
                spray(rng, "fern", 0, -3, 5, .33, 12), oval(0, -2, 24, 5, ball("#3f7a44")),
                [toadstool(*row) for row in ((-4, -2, 1.6, "#b0603c", -6), (9, -1, 1.1, "#c9a070", 12),
                                             (-16, -1, .9, "#c9a070", -14), (17, 0, .65, "#b0603c", 20))],
                [disc(rng.uniform(-18, 18), rng.uniform(-40, -14), .4, "#d6fff6", stroke="none") for _ in range(14)],
                # Its front pane stands open on its hinges: nothing in it is shut in, and there is no glass to break.
                path("M-25 0V-36L-13-53H13L25-36V0zM-12.4-.6H12.4V-35.4H-12.4z", glass(), fill_rule="evenodd"),
                rod("M-25 0V-36L-13-53H13L25-36V0M-25-36H25M-13 0V-36L-7-53M13 0V-36L7-53", BRASS, 1.1),
                path("M-13-1.5V-34.5L-27-31V1z", glass()), rod("M-13-1.5V-34.5L-27-31V1z", BRASS, 1),
                [rect(-14.6, y, 3.2, 3.4, ball(BRASS), .8) for y in (-31, -7)], disc(-24.6, -15, 1.2, ball(BRASS)),
                rod("M-12-53.5V-57M-6-53.5V-56M0-53.5V-59M6-53.5V-56M12-53.5V-57", BRASS, .9),
                [disc(x, y, r, ball(BRASS))
                 for x, y, r in ((-12, -57.5, 1.3), (-6, -56.5, 1), (0, -60, 1.7), (6, -56.5, 1), (12, -57.5, 1.3))],
                rect(-28, -1, 56, 6, roll(WOOD), 1.5))


def orange_tree():
    fruit = [(-17, -6), (-5, -17), (11, -12), (19, 2), (2, 1), (-11, 10), (10, 14)]
    return prop("orange-tree", 470, 216, shadow(3, 96, 28), rod("M0 70C-4 52 5 40 0 16M1 34L-9 18M1 30L11 16", "#6a5038", 3.6),
                bush(rng, 0, 0, 27, 23, 130, .45),
                [[disc(x, y, 3.8, ball("#f29a2a")), disc(x, y - 2.8, .5, "#3d5a24")] for x, y in fruit],
                [use("blossom", y * 1.3 - 2, x * .9 - 3, x * 9, .32, "#fffaf0") for x, y in fruit],
                rect(-16, 68, 32, 27, face("#3f7478")), line("M-8 69V94M0 69V94M8 69V94", "#1b3a40"),
                rod("M-16 73H16M-16 90H16", IRON, 2),
                [[rect(x - 2, 66, 4, 31, barrel("#4f888a")), disc(x, 64, 2.6, ball(BRASS))] for x in (-16, 16)])


def cacti():
    def ribbed(x, y, rx, ry, colour):
        ribs = "".join(f"M{x} {y - ry}q{k * rx} {ry} 0 {2 * ry}" for k in (-1.5, -.6, .6, 1.5))
        return [oval(x, y, rx, ry, ball(colour)), line(ribs, tone(colour, -.5), .35),
                line(ribs, "#fff3cf", .6, stroke_dasharray=".01 1.7")]

    return prop("cacti", 590, 244, shadow(0, 76, 22),
                rod("M0 2V72M0 66Q-10 66-14 76M0 66Q10 66 14 76M0 34C-4 10-30 24-34 4M0 34C4 10 30 24 34 4", IRON, 2.4),
                rect(-44, 0, 88, 4, roll(WOOD), 1), shadow(0, 0, 44, .05),
                pot(-31, 0, .62), ribbed(-31, -19, 7.5, 8, "#5aa060"), use("blossom", -31, -27, 0, .55, "#ffd45e"),
                pot(-11, 0, .7, "#4a72a8"), rod("M-11-25h-6v-8M-11-21h7v-9", "#3f8a5c", 4), ribbed(-11, -29, 4, 16, "#3f8a5c"),
                pot(10, 0, .58), spray(rng, "leaf", 10, -11, 9, .58, 75, ["#7fb8a8", "#66a39a"]),
                pot(30, 0, .66, "#c9b68a"), ribbed(30, -20, 5, 7.5, "#4f9a68"), ribbed(25, -30, 3.6, 5, "#62ab6c"),
                ribbed(35, -31, 4, 5.6, "#4f9a68"), use("blossom", 36, -37, 0, .5, "#f26a8e"), vine(rng, -40, 3, -2, 30, .4))


def lily(x, y, size):
    return at(x, y, halo(0, -3, 13, "#ffd9ec", .4),
              [path("M0 0C-4-3-3-8 0-11 3-8 4-3 0 0", face(colour), transform=f"rotate({a})")
               for a, colour in ((0, "#e58ab4"), (-32, "#f0a6c8"), (32, "#f0a6c8"), (-66, "#fbd0e2"), (66, "#fbd0e2"))],
              oval(0, -2, 2.4, 1.8, ball("#ffd860")), size=size)


def pond():
    frog = at(-4, 6, oval(0, -3.5, 5.5, 4.2, ball("#6fb84a")), oval(-5, -1.6, 2.8, 2, ball("#5aa040")),
              oval(5, -1.6, 2.8, 2, ball("#5aa040")), oval(0, -3, 3, 3, ball("#e2e8a8")), oval(0, -7, 4.6, 2.6, ball("#7cc456")),
              [[disc(x, -9.3, 1.5, ball(GOLD)), oval(x, -9.3, .9, .5, INK)] for x in (-2.5, 2.5)],
              line("M-3.4-6.6Q0-4.8 3.4-6.6", "#1f4020", .35), line("M-2.6-3V0h-1.4M2.6-3V0h1.4", "#5aa040", 1.1))
    pads = [at(x, y, path("M0 0L9-2.2A11 3.6 0 1 0 11 .4z", face("#3f9060")),
               line("M0 0H-9M0 0l-5 2.5M0 0l-5-2.5M0 0l4 2.8", plants.VEIN, .25, .5), size=size)
            for x, y, size in ((-4, 6, 1.2), (-44, 2, 1), (-58, -5, -.8), (42, 4, -1.1), (60, -4, .8), (28, -8, .7),
                                  (22, 12, -.6), (-26, 11, .55))]
    water = define_gradient("pond", [(0, "#0e2c40"), (.6, "#1f5a78"), (1, "#3f86a0")], x2=0, y2=1)
    joints = "".join(polyline([bearing(80, a, .24), bearing(92, a, .27)]) + ("v15" if 90 < a < 270 else "") for a in range(10, 360, 20))
    return prop("pond", 358, 334, shadow(4, 22, 112),
                group(path("M-92 0V15A92 25 0 0 0 92 15V0z", barrel("#6c7c84")), oval(0, 0, 92, 25, face("#9daab0")),
                      line("M-92 4A92 25 0 0 0 92 4", INK, 2, .3), line(joints, "#2a363e"), filter="url(#pitted)"),
                oval(0, 0, 80, 19, "#2a3a44"), oval(0, 2, 78, 17, water), halo(8, 2, 40, MOONLIGHT, .45, .3),
                [oval(-4, 6, r, r * .26, "none", stroke="#cfe4ff50") for r in (18, 25, 34)], pads, frog,
                line("M0-26V-9", "#bfe6ff", 1.6, .7), [oval(0, -9, r, r * .26, "none", stroke="#e9f6ff90") for r in (3, 7, 11)],
                lily(-44, 2, .95), lily(44, 3, 1.1), spray(rng, "blade", -70, -6, 9, 1.1, 25), spray(rng, "blade", 71, -6, 9, 1, 25),
                bush(rng, -78, 24, 13, 7, 18, .5, "ivy"), bush(rng, 66, 31, 15, 6, 18, .5, "ivy"))


def potting_bench():
    seedlings = [[pot(x, -3, .36), line(f"M{x} -10v-4", "#7fc070"), spray(rng, "leaf", x, -14, 2, .24, 55)] for x in (-42, -32, -22)]
    return prop("potting-bench", 96, 346, shadow(0, 52, 76, .16),
                group([rect(x, 6, 6, h, barrel(WOOD)) for x, h in ((-48, 36), (52, 36), (-62, 48), (42, 48))],
                      rect(-60, 32, 114, 4, face(WOOD)), path("M-50-12H62L54 6H-68z", face("#a3744a")),
                      line("M-56-6H59M-62 0H57", "#40261a"), rect(-68, 6, 122, 6, face(WOOD)),
                      path("M54 6L62-12v6L54 12z", "#40261a"), filter="url(#grainH)"),
                [pot(-36, y, .62) for y in (32, 29, 26)], pot(-16, 32, .5),
                path("M4 32Q0 20 8 15L6 12H26L24 15Q34 22 30 32z", ball("#a8926a")), use("leaf", 17, 29, 20, .5, "#4a5a38"),
                shadow(-32, -3, 20, .14), seedlings, shadow(2, 1, 17), turned("M14 -5Q13 0 8 1", barrel("#dfe6e0")),
                oval(0, -5, 14, 3.4, "#b9c8cc"), oval(0, -4.6, 11.6, 2.3, "#3a281c"), line("M-11-2Q0 2 11-2", "#3a62a8", .7),
                at(27, -5, rect(-7, -18, 14, 18, face(CREAM)), path("M-7-18H7L0-14z", "#c9b68a"), line("M0-2V-8", GREENS[0]),
                   use("blossom", 0, -9, 0, .5, "#d8503c"), turn=8),
                oval(48, -6, 5, 1.6, ball(BRASS)), candle(48, -6, 10))


def pitcher_plant():
    def pitcher(x, y, size):
        return at(x, y, path("M-4 0C-2 6-7 11-5 17Q0 23 5 17C7 11 2 6 4 0z", ball("#9db850")),
                  [oval(rng.uniform(-3.5, 3.5), rng.uniform(5, 17), .5, 1, "#8a2438", stroke="none") for _ in range(12)],
                  oval(0, 0, 4, 1.7, "#2a0f18", stroke="#c8384c", stroke_width=1.1), use("leaf", 0, -1.5, 30, .38, "#b04a4c"), size=size)

    return prop("pitcher-plant", 632, 350, shadow(0, 36, 30), rod("M0 4V26M0 24Q-10 26-16 36M0 24Q10 26 16 36M0 24V39", IRON, 3),
                turned("M31 0L31 3", barrel(STONE)), oval(0, 0, 31, 6, face("#b7c2c4")), shadow(14, 0, 13),
                pot(15, 0, .85, "#3f7478"), rod("M15-17Q18-38 6-48", "#5f8a44", 1.4), spray(rng, "leaf", 15, -18, 5, .8, 60),
                use("leaf", 8, -46, -70, .8, GREENS[1]), use("leaf", 12, -40, 60, .75, GREENS[3]),
                line("M-7-52Q-15-52-13-44M26-48Q32-46 30-36", "#7fa850"), pitcher(-12, -45, .85), pitcher(30, -36, .95))


def watering_can():
    boot = [path("M-6-30H7L6-10Q17-8 17-2V0H-7Q-8-14-6-30", barrel("#a8402e")), oval(.5, -30, 6.5, 1.8, "#2a1210"),
            rect(-7.5, -1.5, 25, 2.5, "#2a201c", 1), line("M-6-25Q0-23 6.5-25", CREAM, .8)]
    snail = at(-2, -30, path("M-7 0Q0-2 5-2L7-6 9-5 8 0z", face("#d8c8a0")), line("M7.5-5l-.5-4M8.5-5l2-3.5", "#d8c8a0"),
               disc(0, -4.6, 4.4, ball("#c4823c")), line("M0-4.6a.8.8 0 0 1 1.5 0 1.8 1.8 0 0 1-3.5 0 2.8 2.8 0 0 1 5.5-.4", "#4a2814"))
    return prop("watering-can", 84, 456, shadow(12, 0, 50, .16), at(31, -4, boot), at(41, 1, boot),
                rod("M13-25C30-28 28-6 14-5", "#7f9aa2", 2.2), path("M-13-4L-33-28-31-30-13-13z", face("#7f9aa2")),
                at(-33, -30, path("M-5-3H5L1.5 3H-1.5z", barrel(BRASS)), oval(0, -3, 5, 1.8, ball(GOLD)), turn=-42),
                turned("M10 -29L13 -26L15 0", barrel("#7f9aa2"), filter="url(#pitted)"), oval(0, -29, 10, 2, "#44585f"),
                line("M-13.5-21Q0-17 13.5-21M-14.5-5Q0-1 14.5-5", "#c8dadd", .6), moon(0, -11, 4, ball(BRASS)),
                # Long since a planter, which nobody carries off: daisies grow out of it.
                oval(0, -29, 8.6, 1.6, "#2a1b14"),
                [line(f"M{x * .3} -29Q{x * .6} {y + 8} {x} {y}", "#5f9450", .8) for x, y in DAISIES],
                spray(random.Random(47), "leaf", 0, -29, 9, .7, 80),
                [[use("blossom", x, y, x * 7, .62, "#fffaf0"), disc(x, y, 1.6, ball("#e8b030"))] for x, y in DAISIES], snail)


DAISIES = ((-9, -46), (1, -52), (9, -44))


def tortoise():
    """Carries a candle between the lavender and the strawberries."""
    skin = "#93a05c"

    def scute(x, y, r):
        return at(x, y, [path(polyline([bearing(r * k, a, .82) for a in range(30, 390, 60)]) + "z", ball(colour), stroke="#35200e",
                              stroke_width=.4 * k)
                         for k, colour in ((1, "#7a5226"), (.72, "#a87838"), (.42, "#dcb060"))])

    def leg(x, colour):
        return [path(f"M{x} -3Q{x - 3} 2 {x - 2.5} 5h7.5Q{x + 4} 1 {x + 6} -3z", barrel(colour)), specks(x, 0, 4, 3, 10, "#3d4a24", .6),
                line(f"M{x - 1} 4.6h5.5", CREAM, 1, stroke_dasharray=".3 1.7")]

    shell = "M-18-1C-18-23 18-23 18-1Q0 3-18-1"
    head = [path("M14-5Q19-6 21-10 24-14 28-12 31-10 30-7 28-4 23-4L16 1z", ball(skin)), line("M18-5.6l1.6 3M20-7.4l1.8 3", "#56622e", .3),
            disc(26, -9.6, 1.1, INK), disc(26.3, -10, .35, "#ffffff", stroke="none"), line("M30-7.4q-2.6 1.6-4.6.4", INK, .3)]
    scutes = [scute(x, y, 5.2) for y, row in ((-16, (-8, 0, 8)), (-10, (-13.5, -4.5, 4.5, 13.5)), (-3.6, (-18, -9, 0, 9, 18))) for x in row]
    return prop("tortoise", 360, 448, shadow(2, 4, 32), at(0, -1.5, leg(-7, "#66703c"), leg(3, "#66703c")), head,
                path("M-17-3L-23 1-16 0z", face(skin)), leg(-14, skin), leg(9, skin), tag("clipPath", path(shell, None), id="carapace"),
                group(path(shell, "#4a2e14"), scutes, halo(14, 0, 16, INK, .5), clip_path="url(#carapace)"),
                rod("M-18-1Q0 3 18-1", "#c29a52", 2.2), oval(0, -17.5, 5, 1.4, ball(BRASS)), candle(0, -18, 6))


def strawberry(x, y, turn=0):
    return at(x, y, path("M0 4C-5 0-3-3 0-3S5 0 0 4", ball("#e0384a")), specks(-1.6, -1.6, 3.2, 3.4, 8, GOLD, .35),
              use("ivy", 0, -3.6, 180, .2, GREENS[3]), turn=turn)


def potted_things():
    """Stands round the tortoise and the watering can."""
    berries = [[line(f"M{x * .5} -24Q{x} -26 {x} {y - 3}", "#5f9450", .4), strawberry(x, y)]
               for x, y in ((-15, -12), (-7, -15), (6, -11), (15, -16))]
    tray = [[line(f"M{x} -7v-5", "#7fc070"), spray(rng, "leaf", x, -12, 3, .26, 60)] for x in range(-14, 15, 7)]
    return [prop("strawberry-pot", 404, 444, shadow(2, 0, 20), pot(0, 0, 1.05), bush(rng, 0, -26, 14, 7, 26, .55, "ivy"), berries,
                 [use("blossom", x, y, x * 9, .4, "#fffaf0") for x, y in ((-8, -31), (7, -29))]),
            prop("lavender", 338, 441, shadow(2, 0, 18), pot(0, 0, .85, "#c9b68a"),
                 spray(rng, "blade", 0, -15, 11, .7, 38, ["#7fa898", "#5f8a7c"]),
                 [at(0, -15, line("M0 0V-19", "#7fa898", .4), line("M0-19V-28", "#a98cf0", 2.2, stroke_dasharray=".01 1.9"), turn=turn,
                     size=rng.uniform(.8, 1.05)) for turn in range(-32, 33, 8)]),
            prop("seed-tray", 96, 414, shadow(3, -2, 36), shadow(1, 0, 28, .12), path("M-20-6L-14-14H24L20-6z", "#8a6038"),
                 path("M-17.5-6.6L-13-12.6H22L19-6.6z", "#2a1b14"), path("M20-6L24-14v6L20 0z", "#40261a"), tray,
                 rect(-20, -6, 40, 6, face("#a3744a")), line("M-20-3H20M-17-6V0M17-6V0", "#40261a", .4)),
            prop("puddle", 56, 461, oval(0, 0, 17, 3.6, face("#5f94b8"), stroke="none", opacity=.7),
                 [oval(-3, 0, r, r * .22, "none", stroke="#e9f6ff90") for r in (3, 7)], path("M-7-24q2 3 0 3t0-3", "#bfe6ff"))]


def cat_in_chair():
    weave = "".join(f"M{a * .45} 0Q{a * .9} -20 {bearing(42, a * 1.5)[0]} {bearing(36, a * 1.5)[1] - 16}" for a in range(-60, 61, 6))
    hoops = "".join(f"M{-r * .8} -2C{-r * 1.7} {-r * 1.7} {r * 1.7} {-r * 1.7} {r * .8} -2" for r in range(14, 38, 4))
    fur, stripes = "#8f98ac", "#464c62"
    cat = [path("M-14 2C-18-18 16-24 22-6Q24 3 12 4z", ball(fur)),
           line("M-2-15q3 4 1 8M5-16q3 4 1 9M12-14q3 4 0 8M18-9q1 3-1 5", stripes, 1.4),
           rod("M21-2Q20 8 0 6", fur, 4.6), line("M2 6.2H-2", "#fbead0", 4), oval(-15, 3.5, 5, 2.2, ball("#fbead0")),
           at(-12, -4, path("M-8-2L-8-12-2-7H2L8-12 8-2z", face(fur)), tint("M-7-5V-10L-3.5-7M7-5V-10L3.5-7", "#f0b0a0", 1),
              oval(0, -1, 9, 7, ball(fur)), oval(0, 2.6, 4, 2.8, "#fbead0", stroke="none"), path("M-1 1H1L0 2.3z", "#c8585c"),
              line("M-6-1.5q2 1.8 4 0M2-1.5q2 1.8 4 0M0 2.3q-1 1.8-2.2.8M0 2.3q1 1.8 2.2.8", "#3a1c0c"),
              line("M0-7.5v3M-2.4-7l.4 2M2.4-7l-.4 2", stripes, .8),
              line("M4 2l8-1M4 3l8 1.5M-4 2l-8-1M-4 3l-8 1.5", "#fff8ea", .2), turn=-12)]
    return prop("cat-in-chair", 506, 430, shadow(2, 38, 50), rod("M-28 10L-32 38M28 10L32 38M-28 30Q0 10 28 30", "#a8824a", 3.6),
                path("M-30 2C-72-68 72-68 30 2z", face("#5c4228")), line(weave, "#b8935a", .9), line(hoops, "#cfae70", .8),
                rod("M-30 8C-74-70 74-70 30 8", "#c29c5e", 4), turned("M33 6L31 14", barrel("#a8824a")),
                line("M-30 12Q0 22 30 12", "#5c4228", 3, stroke_dasharray=".1 4"),
                path("M-32 4Q-34-6-20-7H20Q34-6 32 4 20 13 0 13T-32 4", ball("#8c2f48")), line("M-31 4Q0 17 31 4", GOLD, .6),
                shadow(2, 4, 27), cat)


def foreground():
    return [prop("near-left", 0, 492, monstera(rng, 0, 0, 7, 75, 1.05, 22, SHADED), spray(rng, "fern", 160, 16, 6, .55, 60)),
            prop("near-right", 700, 496, spray(rng, "fern", -70, 6, 7, .8, 55, SHADED),
                 monstera(rng, 10, 0, 8, 85, 1.2, 35, SHADED + GREENS[:1])),
            prop("lilies", 166, 446, shadow(0, 0, 20), spray(rng, "blade", 0, -15, 9, .9, 40), pot(0, 0, .85, "#4a72a8"),
                 [use("blossom", x, y, x * 7, .7, "#fff2c8") for x, y in ((-9, -36), (2, -43), (10, -33))]),
            [prop(f"weeds-{x}", x, y, spray(rng, "blade", 0, 0, 6, .3, 50), use("blossom", 2, -8, 0, .28, "#eef2ff"))
             for x, y in ((322, 462), (412, 468), (440, 404), (176, 408), (580, 392), (46, 470))],
            fallen_petals(rng)]


def fallen_petals(rng):
    """The floor is swept: leaves lying loose on it passed for the leaf that is taken. Their chances are still drawn,
    so that the rest of the room stays as it was."""
    for _ in range(22):
        rng.uniform(280, 450), rng.uniform(385, 478), rng.uniform(60, 120), rng.uniform(.15, .35), rng.choice(range(3))
    return []


def light():
    beams = [streak(358 + lean * 5.2, 260, 400, 90 - lean * 1.6) for lean in (-14, 0, 14)]
    return lighting(VIEWS, beams, cool=[(350, 340, 190, 80, .18), (112, 252, 50, 50, .25)],
                    warm=[(452, 122, 90, 90, .3), (144, 328, 95, 80, .38), (360, 428, 75, 55, .3), (100, 425, 80, 55, .2),
                          (560, 380, 110, 70, .2)])


def loose_items():
    return [pickup("loose-circle", 10, 268, 124, 19, shown={"1 main3": 1, "zoom14": 5}),
            pickup("loose-seed", 11, 96, 335, 16, shown={"1 main3": 1, "zoom15": 5}),
            pickup("loose-cage-symbol", 20, 566, 135, 19, shown={"1 main3": 1, "zoom19": 4.6}),
            pickup("loose-nectar", 23, 621, 340, 22, shown={"1 main3": 1, "zoom35": 5})]


if __name__ == "__main__":
    scroll = group(rod("M3 34Q4 6 36 2M4 4C16-2 22 10 14 14S7 7 13 7M22 2q8 0 5 5", FRAME, 1.7), id="scroll")
    bodies, clips = targets(rng, ["main3", *(f"zoom{row[0]}" for row in VIEWS)])
    write_room("main3", "The conservatory.", [plants.shapes(), scroll, DISC],
               group(lake_view(), floor(), ironwork(), brickwork(), id="shell"),
               group(beds(), wisteria(), cobweb(), orchids(), wind_chime(), moth_lantern(), birdcage(), terrarium(), cacti(),
                     orange_tree(), bodies, pond(), potting_bench(), pitcher_plant(), foreground(), potted_things(), watering_can(),
                     tortoise(),
                     cat_in_chair(), id="props"),
               group(loose_items(), clips, id="live"), light(), cameras(VIEWS),
               eye_piece("obj_pit2", "main3", (288, 268)), ways("main3", "main2", "main4"))
