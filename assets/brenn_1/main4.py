"""Draws main4.svg, the observatory: a stone drum under a painted dome, slit open for the great telescope."""
import random

from kit.drawing import define_gradient, disc, group, oval, path, polyline, rect, ring, tag, ways

import furnish
import instruments
import plants
from brushes import (BRASS, CREAM, FLAME, GOLD, INK, IRON, MOONLIGHT, STONE, WOOD, at, bearing, cameras, candle, chain, course, eye_piece,
                     floor_circle, full_moon, gear, glass, ground, halo, item, lantern, lighting, line, moon, nested, pickup, pile, prop,
                     rivets, rod, shadow, stud, specks, stars, streak, sun, ticks, tint, turned, use, wall, write_room)
from main4_targets import OAK, targets
from paints import ball, barrel, face, roll, tone

rng = random.Random(4)
DADO, CORNICE = 30, 128  # heights on the wall
COPPER, ENAMEL = "#a8623a", "#27508f"
SLIT = (.2, .56)  # where the dome stands open, across the wall
WHALE = "M40 2C40-16 12-18-4-4Q-14 4-20-4L-16-14-23-9-31-12-26-2C-24 14-6 20 10 18L6 25Q16 24 19 17 40 14 40 2Q32 7 24 4M27-2h1"
SWAN = "M-26 12L-14 6Q-28-8-26-24-12-14-2-6-2-18 6-27 12-12 10 0 20-2 22-10 26-18 32-13L38-10 30-9C26-6 28 10 10 14Q-6 20-26 12"

VIEWS = [
    (5, 122, 240, 3.6, "76 190 94 136"), (23, 232, 216, 5, "196 184 70 62"), (37, 308, 288, 3.8, "238 252 146 80"),
    (38, 474, 226, 4.8, "442 192 64 70"), (16, 584, 218, 4.2, "548 182 72 80"), (29, 520, 314, 5.8, "490 284 60 76"),
    (36, 626, 326, 3.9, "596 294 60 92"), (28, 92, 384, 4.8, "46 356 96 60"), (21, 238, 414, 4.2, "198 384 86 66"),
    (44, 454, 422, 4, "412 378 86 92"),
]


def dome(across, rise):
    """A point of the dome, from its foot (0) to its crown (1)."""
    x, y = wall(across, CORNICE + 10)
    return 358 + (x - 358) * (1 - .8 * rise ** 2.2), y - (y + 30) * rise


def meridian(across):
    return [dome(across, i / 12) for i in range(13)]


def star_figure(x, y, figure):
    points = [(float(a), float(b)) for a, b in (pair.split(",") for pair in figure.split())]
    return at(x, y, nested(furnish.constellation)(points, GOLD, 1.6))


def painted_dome():
    ribs = [-1.24, -.88, -.52, -.16, *SLIT, .92, 1.28]
    panels = [path(polyline([dome(a, low), dome(b, low), dome(b, low + .125), dome(a, low + .125)]),
                   tone(rng.choice(["#2a4a7c", "#274474", "#2d5080"]), -low * .5), stroke="#101a34", stroke_width=.5)
              for a, b in ((i * .12 - 1.24, i * .12 - 1.12) for i in range(21)) for low in (k / 8 for k in range(8))]
    hoops = "".join(polyline([dome(i / 10, rise) for i in range(-13, 14)]) for rise in (.25, .5, .75))
    figures = [star_figure(*row) for row in (
        (46, 92, "0,0 14,-8 26,-4 36,4 34,18 52,22 56,8 36,4"), (312, 84, "0,0 10,16 22,6 32,20 44,2"),
        (330, 140, "0,0 16,-10 30,-4 26,12 10,14 0,0 -14,6"), (590, 84, "0,0 12,14 28,12 22,30 40,38"),
        (236, 138, "0,10 12,0 26,6 40,-4"), (690, 96, "0,0 20,6 10,22 0,0"))]
    gilt_stars = [disc(*dome(rng.uniform(-1.2, 1.2), rng.uniform(.05, .7)), rng.uniform(.3, .75), BRASS) for _ in range(170)]
    beasts = [at(x, y, path(outline, GOLD, fill_opacity=.1, stroke=GOLD, stroke_opacity=.5, stroke_width=.6), size=size)
              for x, y, size, outline in ((334, 138, .9, WHALE), (336, 92, .9, SWAN))]
    return group(group(rect(0, 0, 800, 190, "#1a2a50"), panels, filter="url(#aged)"), gilt_stars, beasts, figures,
                 rod(hoops, "#6a4a3a", 1.8),
                 [[rod(polyline(meridian(a)), COPPER, 7), line(polyline(meridian(a)), GOLD, 1.3, stroke_dasharray=".01 7")]
                  for a in ribs], id="dome")


def open_slit():
    outline = polyline(meridian(SLIT[0]) + meridian(SLIT[1])[::-1]) + "z"
    sky = define_gradient("open-sky", [(0, "#0a1238"), (.6, "#2f5aa8"), (1, "#9cc4e8")], x2=0, y2=1)
    return group(tag("clipPath", path(outline, None), id="slit-outline"),
                 group(path(outline, sky), streak(490, 100, 180, -55, "#d8c8ff", .4), stars(rng, 400, 30, 180, 135, 150),
                       full_moon(528, 112, 13), clip_path="url(#slit-outline)"),
                 [[rod(polyline(meridian(a)), IRON, 9), line(polyline(meridian(a)), MOONLIGHT, 1.2, .6, stroke_dasharray=".01 5")]
                  for a in SLIT], id="slit")


def drum():
    blocks = []
    for row in range(7):
        for i in range(-1, 24):
            left = -1.2 + (i + row % 2 / 2) * .105
            corners = [wall(left + a, DADO + row * 14 + h) for a, h in ((0, .5), (.102, .5), (.102, 13.6), (0, 13.6))]
            blocks += [path(polyline(corners), face(rng.choice(["#787284", "#867a7c", "#6a6a80", "#8c807a"]))),
                       line(polyline(corners[2:]), "#c8bcb0", .6, .35)]
    phases = [(sun, moon)[i % 2](*point, 3.6, GOLD) for i, point in enumerate(course(CORNICE - 2, steps=44))]
    return group(group(path(polyline(course(CORNICE) + course(0)[::-1]), "#2c2834"), blocks,
                       nested(furnish.cracks)(0, 180, 720, 90, 150, "#2c2834", .6)),
                 nested(instruments.low_bookcases)(wall, DADO),
                 [line(polyline(course(CORNICE - 9)), INK, depth, .12) for depth in (8, 18, 32, 50)],
                 line(polyline(course(CORNICE - 2)), "#4a1f2c", 14), phases,
                 rod(polyline(course(CORNICE - 9)), BRASS, 1.6), line(polyline(course(CORNICE + 10)), BRASS, 5, stroke_dasharray="0.1 7"),
                 rod(polyline(course(CORNICE + 7)), BRASS, 5), id="drum")


def floor():
    boards = []
    for inner in range(120, 560, 22):
        for start in range(rng.randrange(30), 390, 30):
            arc = [(r, start + a) for r, turns in ((inner, range(0, 31, 6)), (inner + 22, range(30, -1, -6))) for a in turns]
            flat = [bearing(*point) for point in arc]
            if min(forward for _, forward in flat) < 240 and max(forward for _, forward in flat) > -230:
                boards.append(path(polyline([ground(a, min(b, 260)) for a, b in flat]) + "z",
                                   rng.choice(["#6a432a", "#5c3924", "#744a2c", "#553522"])))
    rays = [path(polyline([ground(*bearing(r, a + b)) for r, b in ((124, 0), (124, 7 * side), (reach, 0))]), colour)
            for a, reach in zip(range(0, 360, 15), [196, 160] * 12) for side, colour in ((-1, "#d0a458"), (1, "#8a6430"))]
    return group(rect(0, 295, 800, 185, "#4a2e1c"), group(boards, stroke="#22120a", stroke_width=.6),
                 path(polyline(floor_circle(166)), "#1f3358", stroke=BRASS, stroke_width=1.4), rays,
                 rect(0, 295, 800, 70, "url(#shade)"), id="floor", filter="url(#grainH)")


def round_window():
    return prop("round-window", 584, 212, disc(0, 0, 36, face("#9a929a")), ticks(29, 36, 16, "#2c2834", .6),
                disc(0, 0, 29, define_gradient("window-sky", [(0, "#16285c"), (1, "#5f8cc0")], x2=0, y2=1)),
                stars(rng, -20, -20, 40, 30, 20),
                path("M-27 11Q-14 2-2 12T26 12A29 29 0 0 1-27 11", "#22386a"), ring(0, 0, 29, IRON, 2), ring(0, 0, 12, IRON, 1),
                ticks(12, 29, 8, IRON, 1), [path(f"M{x - 4} 50h8v6q-2 8-8 10z", face(STONE)) for x in (-20, 20)],
                path("M-28 42H28L33 48H-33z", "#aaa6b4"), rect(-33, 48, 66, 4, roll("#8a8496"), 1))


def telescope():
    def section(start, end, near, far, colour):
        # Shaded in user space: librsvg measures the box of a turned shape too generously.
        stops = [(0, tone(colour, -.3)), (.2, tone(colour, .6)), (.42, colour), (.8, tone(colour, -.72)), (1, tone(colour, -.45))]
        fill = define_gradient(f"tube{far}-{colour[1:]}", stops, gradientUnits="userSpaceOnUse", x2=0, y1=-far, y2=far)
        return path(f"M{start} {-near}L{end} {-far}Q{end + far * .3} 0 {end} {far}L{start} {near}Q{start + near * .3} 0 {start} {-near}",
                    fill)

    def collar(x, r, width=6):
        return [section(x, x + width, r, r, BRASS),
                [disc(x + width / 2 + r * .15 * (1 - k * k), k * r, r * .04, GOLD) for k in (-.75, -.3, .3, .75)]]

    finder = [section(-74, -64, 2, 2, GOLD), section(-66, 8, 3, 4, COPPER), collar(-44, 5, 3), collar(6, 6, 9)]
    tube = [rod("M-42-18V-29M-6-20V-29", BRASS, 2.6), at(0, -30, finder),
            section(-112, -96, 4, 4, GOLD), collar(-114, 6, 3), section(-98, -78, 8, 8, BRASS), collar(-99, 9, 2), gear(-88, 9, 4),
            section(-80, -68, 11, 17, BRASS), section(-68, 150, 17, 24, "#d8d2c0"), section(26, 94, 21, 22, ENAMEL),
            star_figure(38, -4, "0,0 10,-6 20,2 30,-4 44,4 36,10"), moon(120, -2, 7, BRASS),
            collar(-70, 19), collar(-26, 21, 8), collar(20, 22, 8), collar(92, 24), section(146, 184, 27, 27, BRASS),
            collar(142, 28), collar(180, 29, 4), rod("M-78 22L-4 26M-60 18v5", "#b9c4c8", 1.4), disc(-79, 22, 2.4, ball(OAK))]
    dais = [[path(f"M{-r} {y}v8A{r} {r * .24} 0 0 0 {r} {y + 8}v-8z", barrel("#6a6478")), oval(0, y, r, r * .24, face("#a09aa8"))]
            for r, y in ((104, 130), (80, 121))]
    inlay = [oval(0, 121, 75, 18, "none", stroke=BRASS, stroke_width=.8),
             [at(0, y + 4, stud(*bearing(r, a, .24), 2.4, GOLD)) for r, y in ((104, 130), (80, 121)) for a in range(108, 260, 12)]]
    return prop("telescope", 358, 212, streak(24, 22, 220, -42, INK, .55), shadow(6, 142, 128),
                group(dais, filter="url(#pitted)"), inlay, shadow(6, 122, 52),
                turned("M22 26L22 32L15 36Q14 84 26 104L33 110L33 120", barrel("#2f5a58")),
                line("M-21 32Q0 38 21 32M-26 104Q0 113 26 104M-33 111Q0 123 33 111", GOLD, 1.4),
                rect(-11, 52, 22, 42, "#0e1418", 10, stroke=BRASS, stroke_width=1.4), gear(-2, 63, 7), gear(4, 74, 5, COPPER),
                gear(-3, 84, 6),
                rod("M0 0L52 48", "#9aa8b0", 4.5), disc(44, 41, 10, ball(IRON)), disc(55, 51, 7.5, ball(BRASS)), gear(0, 16, 25, COPPER),
                at(0, 0, tube, turn=-42), disc(0, 0, 16, ball(BRASS)), ticks(12, 15.4, 36, "#4a2c14"), disc(0, 0, 10, face(ENAMEL)),
                sun(0, 0, 8))


def viewing_glass():
    """The eyepiece throws the ringed planet on a ground glass."""
    planet = at(0, 0, oval(0, 0, 12.5, 3.6, "none", stroke="#e8d2a0", stroke_width=2), disc(0, 0, 6.4, ball("#e8b468")),
                line("M-5.6-2.4Q0-1 5.6-2.4M-4-4.6Q0-3.6 4-4.6", "#a86a34", .7), line("M-12.5 0A12.5 3.6 0 0 0 12.5 0", "#fbeac0", 2),
                turn=-18)
    return prop("viewing-glass", 256, 304, shadow(2, 44, 20), rod("M0 16V32M0 30L-12 44M0 30L12 44M0 30V47", BRASS, 2.2),
                disc(0, 0, 18, ball(BRASS)), rivets(16.7, 16, .5), disc(0, 0, 15.4, "#0a1030"), stars(rng, -10, -10, 20, 20, 12),
                halo(0, 0, 15, "#ffd890", .4), planet, tint("M18-16L-6-14 12 9z", MOONLIGHT, .16))


def orrery():
    orbits = [(26, 250, 3.4, "#b9a898"), (42, 100, 5, "#4f9ad0"), (58, 215, 4.4, "#d0603c"), (74, 130, 8, "#d8a868")]
    return prop("orrery", 176, 106, chain(0, -70, -10), line("M0-46L-74 0M0-46L74 0", BRASS, .4), halo(0, 0, 56, FLAME, .7),
                [oval(0, 0, r, r * .3, "none", stroke=BRASS, stroke_width=1.3) for r, *_ in orbits], sun(0, 0, 17, "#ffd060"),
                [disc(*bearing(r, a, .3), size, ball(colour)) for r, a, size, colour in orbits])


def mineral_shelf():
    def crystals(x, y, colour):
        return [at(x, y, path("M-2 0V-9L0-12 2-9V0z", face(colour)), tint("M0 0V-12L2-9V0z", INK, .3), turn=turn, size=size)
                for turn, size in ((-35, .8), (32, .9), (0, 1.2))]

    return prop("mineral-shelf", 232, 216, halo(3, 4, 50, INK, .6), path("M-32 28V-24Q0-38 32-24V28z", face(OAK), filter="url(#grainV)"),
                path("M-29 25V-22Q0-34 29-22V25z", ball("#23404a")), [rect(-34, y, 68, 3, roll("#8a5832"), 1) for y in (-7, 23)],
                crystals(-18, -7, "#b07cf0"), disc(0, -14, 7, ball("#8a7a6a")), disc(0, -14, 5.2, "#dfeef0"), disc(0, -14, 3.8, "#2f8ab0"),
                at(0, -14, ticks(1.4, 4.6, 14, "#c8f0ff", .4)),
                [rect(x, y, 5.5, 5.5, face(GOLD)) for x, y in ((13, -12.5), (19, -12.5), (15.5, -17.5))],
                crystals(21, 23, "#5fd8b0"), crystals(-21, 23, "#e0664a"),
                oval(0, 21.5, 11, 2, ball("#8c2f48")),
                [[rect(x - 4, y + .4, 8, 2.2, CREAM), line(f"M{x - 2.6} {y + 1.5}h5", WOOD, .3)] for x in (-19, 0, 19) for y in (-7, 23)])


def chart_desk():
    return prop("chart-desk", 92, 400, shadow(0, 62, 84, .16),
                group([at(x, y, turned(f"M4 0Q7 10 3 16Q5 24 2.4 {h}", barrel(OAK)))
                       for x, y, h in ((-44, 4, 42), (56, 0, 44), (-60, 12, 52), (44, 12, 52))],
                      rect(-60, 33, 112, 4, face(OAK)), path("M-52-20H66L54 8H-72z", face("#9a6438")), rect(-72, 8, 126, 9, face(OAK)),
                      path("M54 8L66-20v8L54 17z", "#341d12"), filter="url(#grainH)"),
                line("M-66 10.5H50M-66 15H50", "#341d12", .4),
                path("M-49-18H61L51 6H-66z", face("#2f6a58"), stroke=GOLD, stroke_width=.5),
                path("M-27-17H34L28 6H-38z", face(CREAM)), rod("M-27-17L-38 6", "#e0cfa4", 3),
                line("M14-5q3-2 5 0t-5 4-9-4 13-7 11 8", "#5a3c22", .4), nested(furnish.handwriting)(-28, -4, 15, 5),
                pile(-43, -8, 2, 22, 4),
                oval(46, -10, 7, 2.2, ball(BRASS)), candle(46, -10, 16))


def scrying_ball():
    """Shows the conservatory's birdcage from afar."""
    cloth = [path("M-26 26Q-28 36-27 41L-14 39 0 47 14 39 27 41Q28 36 26 26z", barrel("#583a8b")),
             line("M-27 41L-14 39 0 47 14 39 27 41", GOLD, 1.6, stroke_dasharray=".01 1.8"), oval(0, 26, 26, 5.5, face("#7450b0")),
             [stud(x, y, 2, GOLD) for x, y in ((-19, 35), (-9, 36), (9, 36), (19, 35))], moon(0, 39, 3.6, GOLD)]
    return prop("scrying-ball", 520, 308, shadow(2, 62, 28), rod("M0 28V48M0 46Q-12 48-17 62M0 46Q12 48 17 62M0 46V65", OAK, 4),
                cloth, shadow(1, 27, 15), at(0, 26, turned("M10 -12Q3 -6 11 0", barrel(BRASS))), candle(-21, 26.5, 6), candle(21, 27, 4),
                halo(0, 0, 34, "#8fb4ff", .7), disc(0, 0, 17, ball("#2f4f9a")), plants.spray(rng, "fern", 0, 15, 4, .15, 50),
                line("M-9 10V-3Q-9-11 0-13 9-11 9-3V10zM-5 10V-3Q-5-11 0-13 5-11 5-3V10M0-13v-3", GOLD, .45), disc(0, 0, 17, glass()),
                line("M-13-5Q-11-12-4-14", "#ffffff", 1.2, .7), rod("M-8 15Q-14 13-15 8M8 15Q14 13 15 8", BRASS, 1.8))


def owl():
    return prop("owl", 552, 163, path("M-8-4C-13-18-8-26 0-26S13-18 8-4L0 3z", ball("#9a7448")), oval(0, -9, 5.4, 8, ball("#e8d8b4")),
                path("M-8-22L-9-32-3-28H3L9-32 8-22Q0-14-8-22", ball("#a88050")),
                [[disc(x, -23, 3.6, CREAM), disc(x, -23, 2, "#f0a02a"), disc(x, -23, 1.1, INK)] for x in (-3.6, 3.6)],
                path("M-1-21H1L0-18z", "#4a2c14"), line("M-3-12l1 1 1-1M1-12l1 1 1-1M-1-8l1 1 1-1M-3-1v2M3-1v2", "#6a4a28"))


def clutter():
    globe = [shadow(0, 46, 26), turned("M3 22Q7 30 3 36L16 44", barrel(OAK)), disc(0, 0, 20, ball("#2f62a0")),
             specks(-13, -13, 26, 26, 40, CREAM),
             star_figure(-12, -6, "0,0 7,-6 14,0 11,10 21,7"), line("M-20 0Q0 10 20 0M0-20Q-14 0 0 20M0-20Q14 0 0 20", GOLD, .3),
             rod("M10-21A23 23 0 0 1-10 21", BRASS, 2.2)]
    ladder = [rod("".join(f"M{i * 1.9} {-i * 18}l21 2" for i in range(1, 9)), "#8a5832", 2.4),
              rod("M0 0L16-150M22 3L36-148", "#8a5832", 3.4)]
    return [prop("ladder", 668, 334, shadow(12, 2, 24), ladder), nested(instruments.furnishings)(), prop("star-globe", 564, 420, globe),
            prop("dome-lantern", 648, 104, chain(0, -70, 0), lantern(0, 0, 1.1)),
            prop("wall-lantern", 30, 160, rod("M-14 12Q-12-6 0-2", IRON, 2), lantern(0, 0))]


def light():
    beams = [streak(372, 240, 480, 122), streak(424, 290, 420, 114)]
    return lighting(VIEWS, beams, cool=[(358, 350, 170, 60, .2), (490, 110, 110, 100, .2)],
                    warm=[(176, 110, 130, 100, .3), (138, 372, 100, 80, .36), (648, 132, 90, 90, .36), (30, 186, 90, 90, .4),
                          (187, 208, 50, 55, .3), (531, 218, 60, 60, .34), (682, 312, 95, 90, .42), (326, 402, 70, 55, .3)])


def loose_items():
    return [pickup("loose-stone", 16, 232, 230, 21, shown={"1 main4": 1, "zoom23": 5}),
            pickup("loose-nautilus", 19, 90, 388, 20, shown={"1 main4": 1, "zoom28": 4.8}),
            at(520, 310, item(20, across=13, opacity=.85), tw_name="far-symbol")]


if __name__ == "__main__":
    furnish.define_books()
    furnish.define_leaves()
    bodies, clips = targets(rng, ["main4", *(f"zoom{row[0]}" for row in VIEWS)])
    write_room("main4", "The observatory.", plants.shapes(),
               group(floor(), painted_dome(), open_slit(), drum(), id="shell"),
               group(round_window(), nested(instruments.hangings)(), mineral_shelf(), orrery(), owl(), telescope(),
                     viewing_glass(), scrying_ball(), clutter(), bodies, nested(instruments.pigeonholes)(), chart_desk(), id="props"),
               group(loose_items(), clips, id="live"), light(), cameras(VIEWS),
               eye_piece("obj_pit1", "main4", (126, 118)), ways("main4", "main3", "main2"))
