"""Writes main3.svg, the spring: a waterfall over basalt into a pool, between ruined temple walls."""
import math
import random

from kit.drawing import at, both_sides, box, camera, ellipse, gradient, group, polar, polyline, spiral, spokes, symmetric, use, ways

from main3_targets import targets
from painting import (INK, ball, between, carved, cord, dots, flat, glow, groove, lighting, line, oval, scatter, shadow, solid, spotlights,
                      tone)
from props import candle, cast_shadow, eye_piece, grass, jar, moss, turf, write_scene
from stonework import boulder, crack, drum, inscription, masonry, passage, pebbles, voussoirs

POOL = (365, 338)  # its centre
POOL_SQUASH = .32
POOL_RADIUS = 196
TORCHES = [(176, 160), (655, 150)]


def paving():
    yield flat(box(0, 290, 800, 190), "#2a1c14")
    for inner, outer, count in (218, 262, 17), (262, 318, 19), (318, 388, 21), (388, 470, 23), (470, 680, 25):
        yield voussoirs(*POOL, inner, outer, count, "dusk", -22, 224, POOL_SQUASH, -.05)
    yield [crack(x, y, 26, random.choice([5, 175])) for x, y in scatter(360, 452, 340, 20, 8)]


def overflow():
    """The pool spills through its kerb and runs off between mossy banks."""
    def course(t):
        return 282 - 16 * t + 9 * math.sin(t * 6), 401 + 84 * t
    def bank(side):
        return [(course(i / 12)[0] + side * (7 + i * .9), course(i / 12)[1]) for i in range(13)]
    water = polyline(bank(-1) + bank(1)[::-1]) + "z"
    ripples = "".join(polyline((course(t + i / 40)[0] + lane * (1 + t), course(t + i / 40)[1]) for i in range(4))
                      for t, lane in ((between(0, .95), between(-6, 6)) for _ in range(34)))
    return group(turf(204, 460, 70, 25), turf(338, 462, 66, 24), turf(248, 424, 24, 9), turf(312, 421, 22, 7), line(water, INK, 3, .6),
                 flat(water, "runnel"), line(ripples, "#d8fffa", .5, .6),
                 flat("M268 391q14-3 29 0q-6 2-6 20q-8 3-17 0q0-18-6-20z", "#14607c"),
                 flat("M274 398q8.5-5 17.5 0l-.5 13q-8 3-17 0z", "falling-water"),
                 line("M273 391q4 3 3.5 17M280 390q1 4 1 20M286 391q-1 4-1 16M292 391q-3 3-3.5 17", "#fff", .5, .7),
                 dots(scatter(283, 412, 10, 2.4, 40), "#f0ffff", 1.4, .85),
                 carved([boulder(x + side * 2, y, between(3.5, 5) + i * .25, between(2.4, 3.4) + i * .15) for side in (-1, 1)
                         for i, (x, y) in enumerate(bank(side)) if i % 4 != 3]),
                 [use("fern-clump", *row)
                  for row in ((240, 432, .6, -12), (168, 452, .75, -14), (308, 428, .5, 10), (366, 446, .7, 14), (350, 440, .5, 0))],
                 id="overflow")


def hearth_corner():
    """Rime has spread from the ice over the hearth's apron."""
    rime = "".join(spokes(x, y, 0, between(.8, 1.8), 6) for x, y in scatter(92, 460, 72, 17, 46))
    return group(cast_shadow(92, 458, 44, -34, 22),
                 group(oval(92, 461, 66, 17, "#24160f"), voussoirs(92, 458, 30, 66, 13, "slate", 0, 360, .25, 0), filter="url(#rough)"),
                 glow(92, 458, 84, "#cfeeff", .45, 24), line(rime, "#f0ffff", .3, .8), turf(24, 420, 44, 20),
                 carved(stalagmite(30, 424, 10, 44), stalagmite(16, 430, 8, 28), stalagmite(43, 429, 6, 17)), moss(30, 431, 22),
                 shadow(150, 426, 22), carved(boulder(152, 420, 13, 8), boulder(140, 425, 7, 4)), moss(154, 414, 8), id="hearth-corner")


def font_steps():
    """Nothing grows near the dry font."""
    leaves = [at(x, y, solid("M-4 0Q0-3 4 0Q0 2-4 0z", random.choice(["clay", "ochre", "umber"]), .2), line("M-5 .2H3", INK, .2),
                 turn=between(-30, 30)) for x, y in scatter(526, 464, 66, 12, 22)]
    return group(shadow(530, 468, 78, 19),
                 group(oval(526, 464, 56, 14, "#3c2818"), voussoirs(526, 459, 34, 56, 14, "umber", 0, 360, .25, .35),
                       drum(526, 454, 37, 4, "ochre"), filter="url(#rough)"),
                 cast_shadow(526, 460, 22, 26, 16), crack(494, 456, 20, 160), crack(556, 457, 20, 20), leaves,
                 grass(474, 450, 12, 4, 8, 11, "#a88848", "#6c5430"), grass(592, 446, 10, 4, 8, 12, "#a88848", "#6c5430"),
                 jar(570, 458, .85, "clay"), carved(solid("M466 466q6 7 15 1l-3-4-4 2-3-3z", "clay")), id="font-steps")


def stalagmite(x, y, width, height):
    """Built up drip by drip, in swelling tiers."""
    tiers = [(between(-.6, .6), -height * i / 7, width * (1 - i / 8.5) * between(.85, 1)) for i in range(7)]
    return at(x, y, [solid(f"M{u - r} {v}q{r * .3} -3 {r * .3} {-height / 7}q{r * .7} {-r * .8} {r * 1.4} 0Q{u + r * .7} {v - 3} {u + r} "
                           f"{v}q{-r} {r * .6} {-2 * r} 0z", "chalk-column", .15) for u, v, r in tiers])


def pool():
    x, y = POOL
    yield oval(x, y, POOL_RADIUS + 4, POOL_RADIUS * POOL_SQUASH + 3, "deep-water")
    for px, py in scatter(x, y + 30, 160, 28, 50):
        yield oval(px, py, between(2, 6), between(1, 2), random.choice(["#0a3c50", "#58c4bc"]), .3)
    yield glow(225, 308, 90, "dark", .6, 26), glow(480, 308, 100, "dark", .6, 26)
    for radius in 38, 54, 74, 98, 126:
        yield line(ellipse(345, 316, radius, radius * .27), "#c8fff8", .8, .75 - radius / 220, stroke_dasharray=f"{radius * .6} 7 12 5")
    for colour, opacity, where in ("#d8fffa", .4,
                                   (x, y + 8, 175, 48, 70)), ("#ffc470", .55,
                                                              (205, 345, 22, 20, 16)), ("#ffc470", .5, (530, 350, 20, 20, 14)):
        yield line("".join(f"M{px} {py}q3 .8 {between(5, 12)} 0" for px, py in scatter(*where)), colour, .5, opacity)


def kerb():
    yield voussoirs(POOL[0], POOL[1] + 7, POOL_RADIUS, 220, 26, "umber", -25, 230, POOL_SQUASH, -.2)
    yield voussoirs(*POOL, POOL_RADIUS - 4, 220, 26, "ochre", -25, 230, POOL_SQUASH, .15)
    yield [ball(*polar(206, -25 + (i + .5) * 230 / 26, *POOL, POOL_SQUASH), 3.4, "jade", 1.6) for i in range(26)]


def basalt():
    yield flat(box(0, 0, 800, 304), "#10202e")
    for top, spread, width, light in (40, 0, 17, -.45), (150, 30, 19, -.2), (228, 22, 21, 0), (288, 9, 23, .15):
        x = 130 + between(0, 10)
        while x < 590:
            w, y = width * between(.75, 1.2), top + between(-spread, spread)
            foot = 304 + between(0, 5) + abs(x - 350) * .02
            shade = light + between(-.15, .15) - abs(x - 350) / 700
            if top < 100 or abs(x + w / 2 - 345) > 30:
                yield flat(box(x + w, y + 3, 3, foot - y - 6), "#050a12", .35)
                for left, right, lift in (0, .28, .4), (.28, .72, 0), (.72, 1, -.45):
                    yield flat(box(x + w * left, y, w * (right - left) + .2, foot - y), tone("slate", shade + lift))
                yield flat(f"M{x} {y}l{w * .28} 2.5h{w * .44}l{w * .28}-2.5l{-w * .3}-2.5h{-w * .4}z", tone("slate", shade + .9))
                yield line(f"M{x} {y}V{foot}" + "".join(f"M{x} {between(y, foot)}l{w * .28} 2h{w * .44}l{w * .28}-2" for _ in range(3)),
                           "#0a141e", .6, .7)
                if top > 100 and random.random() < .4:
                    yield moss(x + w / 2, y, w / 2.2, 1.6)
            x += w


def ruined_walls():
    def left(u, v):
        return 218 * u, 30 + 40 * u + v * (326 - 78 * u)

    def right(u, v):
        return 800 - 270 * u, 20 + 50 * u + v * (350 - 100 * u)
    yield masonry(left, 15, 6, "ochre", lambda u, v: u < .84 + v * .14 + between(-.06, .06), -.25)
    yield masonry(right, 15, 7, "ochre", lambda u, v: u < .68 + v * .36 + between(-.05, .05), -.25)
    yield [crack(x, y, 38) for x, y in ((22, 196), (95, 130), (610, 190), (700, 110), (70, 290))]
    yield line("M62 345L205 320M650 342L545 323", "#0c0706", 7, .3)
    for wall, reach in (left, .84), (right, .8):
        yield flat(polyline([wall(0, .467), wall(reach, .467), wall(reach, .533), wall(0, .533)]), "#1c5c6c", .85)
        yield [use("painted-eddy", *wall(u / 100, .5), 1 - u / 325) for u in range(3, int(reach * 100), 6)]
        yield flat(polyline([wall(0, .8), wall(1, .8), wall(1, 1), wall(0, 1)]), "rising-damp")
    yield [glow(x, y - 8, 80, "amber", .6) for x, y in TORCHES]
    yield passage(14, 356), passage(702, 356)


def fallen_column():
    """Rubble of flagstones under the Eye: flat and broken, so that it is not taken for a log or a thing to use."""
    return at(668, 446, shadow(0, 12, 60, 12),
              carved(solid("M-52 13L-44 0L-16-5L6-3L30-7L48 2L52 14z", "dusk"), solid("M-30 2L-22-9L2-11L8-4z", "umber"),
                     crack(4, -4, 28), boulder(-62, 16, 9, 6, "ochre")),
              moss(10, -6, 22), use("fern-clump", 38, 20, 1, -10), turn=-4, id="fallen-column")


def stalactite(x, y, width, length, material):
    waist = width * .3
    return [solid(f"M{x - width} {y}C{x - waist} {y + length * .25} {x - waist * 1.4} {y + length * .55} {x} {y + length}"
                  f"C{x + waist} {y + length * .6} {x + waist} {y + length * .3} {x + width} {y}", material + "-column", .2)]


def roof():
    def edge(x):
        return 60 + (abs(x - 365) / 365) ** 2 * 42
    for x in range(0, 760, 15):
        if not (100 < x < 160 or 315 < x < 380 or 410 < x < 580):
            yield stalactite(x + between(-4, 4), edge(x) - 8, between(6, 10), between(24, 58) if x > 90 else 24,
                             "slate" if 190 < x < 600 else "umber")
    yield flat(polyline([(0, 0)] + [(x, edge(x) - 6) for x in range(0, 801, 40)] + [(800, 0)]), "#1c1a20")
    for lift in 62, 44, 26, 8:
        for x in range(-10, 830, 38):
            if edge(x) - lift > 25:
                yield boulder(x + between(-8, 8), edge(x) - lift, between(24, 32), between(11, 15), "slate" if 190 < x < 600 else "umber")


def vine(x, y, length):
    points = [(x + 2.5 * math.sin(i * .8 + x), y + i * 4) for i in range(length // 4)]
    return [line(polyline(points), "#2c4a24", .7),
            [use("ivy", px, py, between(.6, 1), (i % 2 * 2 - 1) * between(25, 70)) for i, (px, py) in enumerate(points)]]


def oculus():
    rim = polyline(polar(between(33, 39), a, 0, 0, .56) for a in range(0, 360, 24)) + "z"
    return at(458, 78, carved([boulder(*polar(40, a, 0, 0, .58), 13, 8) for a in range(0, 360, 26)]), solid(rim, "sky"),
              dots(scatter(0, 0, 30, 16, 30), "#fff", .55), glow(-4, -3, 24, "mist", .7), oval(-4, -3, 9, 9, "#fbf8e2"),
              [oval(x, y, r, r, "#cfd4c8", .7) for x, y, r in ((-7, -6, 2), (-1, 0, 2.6), (-8, 1, 1.1), (0, -7, 1))],
              flat("M-22 8q6-5 12-2q8-4 14 0q8-1 12 3z", "#b4c8e6", .55),
              line("M34-2Q22-2 12-12M25-3Q20 4 12 4M19-6l3-8M16 3l-3 5", "#0c1424", .9),
              line("".join(f"M{x} {19 - x * x / 90}q0-3 {between(-2, 2)} {-between(3, 7)}" for x in range(-28, 30, 2)), "#10281e", .6),
              moss(0, 22, 26), vine(-33, 8, 44), vine(-25, 17, 24), vine(34, 10, 36), id="oculus")


def waterfall():
    yield flat("M337 145Q345 140 353 145C361 160 366 250 371 314H319C324 250 329 160 337 145z", "falling-water")
    for colour, opacity, count in ("#1f8ea6", .45, 22), ("#ffffff", .65, 44):
        for _ in range(count):
            side, y = between(-1, 1), between(148, 275)
            length = min(between(24, 70), 314 - y)
            yield line(f"M{345 + side * (8 + (y - 146) * .1)} {y}l{side * length * .088} {length}", colour, between(.3, 1.3), opacity)
    yield line("M340 147q-4 14-5 44M344 145q-1 20-2 34M348 146q2 12 3 50M351 148q3 10 4 26", "#fff", .8,
               .8), line("M342 148q-3 14-3 36M346.5 147v40", "#1f8ea6", .6, .5)
    yield glow(345, 304, 62, "mist", .8, 34)
    yield [dots(scatter(345, 314 - lift, rx, ry, 60), colour, size, .8)
           for colour, size, rx, ry, lift in (("#9fe6e8", 6, 36, 5, 0), ("#fff", 3.4, 32, 5, 2), ("#fff", .9, 44, 20, 14))]


def spout():
    """The river god, whose mouth the spring leaves by."""
    locks = [cord(f"M{x} {y}c8-4 9 6 15 4s3-7-1-5", "jade", 3.4) for x, y in ((10, -25), (15, -16), (17, -6), (16, 4))]
    beard = [cord(f"M{x} {y}c6 6-2 10 3 17q3 3 4-1", "jade", 3.6) for x, y in ((17, 8), (13, 13), (9, 17))]
    return at(345, 128, shadow(2, 8, 52, 50),
              carved(voussoirs(0, 0, 30, 41, 16, "ochre", 0, 360, light=-.1), oval(0, 0, 31, 31, "#14262c"), both_sides(locks, beard),
                     solid(symmetric("M0-26C14-26 19-16 18-4C20 6 14 14 12 24L0 29"), "jade"),
                     both_sides(flat("M3-9Q10-14 16-7Q11 0 4-3z", "#16383a", .7), solid("M4.5-6Q9.5-10.5 14.5-6Q9.5-2.5 4.5-6z", "chalk"),
                                oval(9.3, -6.4, 2.1, 2.1, "#137c8a"), oval(9.3, -6.4, .9, .9, INK), cord("M3-10Q10-16 17-9", "jade", 2.6),
                                groove("M7 0Q12 2 16-1", .4), solid("M3-24L9-35L12-21z", "gold")),
                     solid(symmetric("M0-38L5-25L15-22L16-18L0-21"), "gold"), ball(0, -26, 2, "aqua"), groove("M-7-17q7-2 14 0", .4),
                     solid(symmetric("M0-11L2-10L3.5 0C8 2 6 6 3 5L0 6.5"), "jade"), oval(0, 17, 10, 7.5, "#06161c"),
                     both_sides(cord("M1 8Q10 6 13 15q2 5 6 2", "jade", 3.2))),
              moss(-22, -32, 10), moss(28, 27, 6), id="river-god")


def bats():
    return at(128, 92, glow(0, 8, 44, "amber", .3), cord("M-44-12Q-20-2 0-8T46-14M10-10q8 2 12-8", "timber", 3.6),
              use("bat", -22, -6, 1, 4), use("bat", -2, -7, 1.3, -3), use("bat", 19, -11, .8, 5), id="bats")


def bat():
    return group(line("M-1.5-1v5M1.5-1v5", INK, .8),
                 both_sides(solid("M1.5 23L5.5 29.5Q7 24 4.5 20z", "fur"), flat("M3.5 23.5l1.8 4 -.3-5z", "#d8908a")),
                 ball(0, 20.5, 4.6, "fur"), solid(symmetric("M0 3C5 3 8 10 7 19Q3 16 0 17"), "jet"),
                 line("M6.5 18Q2 10-3 5M6.5 18Q5 9 1 4M-6.5 18Q-4 12 0 11M-6.5 18Q-6 10-3 6", "#a08a96", .35),
                 dots([(-1.9, 21.5), (1.9, 21.5)], "#ffce54", 1.7), dots([(-1.9, 21.5), (1.9, 21.5)], INK, .8),
                 oval(0, 19.5, 1.1, .7, "#e0a098"), id="bat")


def bells():
    def bell(x, y, scale):
        return [line(f"M{x} -12V{y}", "#c8a870", .6),
                at(x, y, line("M0 12v8", "#c8a870", .5), solid("M0 19l2 3-1 8-3-2z", "blood", .2), ball(0, 14.5, 1.5, "iron"),
                   solid(symmetric("M0 0C5 0 4 8 7.5 12Q7 14 0 14"), "bronze-column"), groove("M-4 4.5q4 1.5 8 0M-6 10.5q6 2 12 0", .35),
                   line(inscription(0, 8, 3, 2.4), "#7fdcc0", .35), scale=scale)]
    return at(240, 108, line("M-24-12L0-44L24-12", "#c8a870", .7), bell(-19, -3, .85), bell(0, 0, 1.15), bell(19, -6, .75),
              cord("M-29-14Q0-9 29-14", "timber", 3), line("M-24-15v4M-22.5-15v4M23-15v4M24.5-15v4", "#e2cc98", .7), id="bells")


def glow_worms():
    yield glow(548, 104, 46, "teal", .45)
    for i in range(21):
        x, top = 514 + i * 3.3 + between(-1, 1), between(70, 80)
        length = between(18, 52)
        yield line(f"M{x} {top}v{length}", "#a8fff0", .22, .8)
        yield dots([(x, top + between(2, length)) for _ in range(7)], "#d8fff8", .9)
        yield glow(x, top + length, 3.6, "teal") + oval(x, top + length, .8, 1.2, "#f0fffc")
    yield [[glow(x, y, 6, "teal"), cord(f"M{x - 3} {y}q2-2 3 0t3 0", "aqua", 1.2)] for x, y in scatter(548, 72, 32, 5, 7)]


def cave_painting():
    stag = [flat("M-10-3Q-2-6 6-4L10-9L15-7L11-5L8 2L11 10L9 10L5 3L-5 3L-11 10L-12 9L-9 2L-13-4z", "#8c2a18"),
            line("M10-9Q6-13 6-18M8-12l-4-1M7-15l3-3M11-9q2-4 1-8M12-13l3-2M4 3l-1 7M-6 3l1 7", "#3a1810", .7)]
    hunter = [line("M0-6v8l-4 7M0 2l4 3v4M-4-1l4-3 6-1M5-11q5 6 0 12zM2-5h10", "#2a1610", .9), oval(0, -8, 1.7, 1.7, "#2a1610")]
    hand = line("M0 4v-3M-1 0l-4-2M-1-1l-2-5M0-1v-6M1-1l2-5M1.5 0l3-3", "#e8d4a8", 1.4)
    return at(54, 158, carved(solid("M-38-22L-20-31L8-28L30-31L38-12L35 10L39 25L10 31L-12 27L-34 30L-40 6z", "chalk"), crack(22, -30, 24)),
              at(4, -5, stag, scale=1.15), at(22, 16, stag, scale=.65), at(-26, 2, hunter), at(-12, 18, hunter, scale=.8),
              glow(-21, -18, 11, "ember", .9), at(-21, -17, hand, turn=-15), line(spiral(28, -12, 5), "#8c2a18", .7),
              dots([(x, 24 - x % 3) for x in range(-4, 10, 3)], "#8c2a18", 1.3), id="cave-painting")


def ledge(x, y, width, height):
    """A basalt column that stands out from the rest to carry something."""
    return [solid(box(x - width / 2, y, width, height), "slate-column"),
            line(f"M{x - width * .22} {y}v{height}M{x + width * .22} {y}v{height}", INK, .4, .4),
            solid(ellipse(x, y, width / 2, 2.6), tone("slate", .6))]


def crystals():
    def prism(x, turn, length):
        return at(x, 14, flat(f"M-4 0V{-length}L0 {-length - 6}L4 {-length}V0z", "violet-column"),
                  flat(f"M-4 {-length}L0 {-length - 6}L1 {1.5 - length}z", "#f0e4ff", .45),
                  flat(f"M-4 0V{-length}L-1.4 {1 - length}V0z", "#e8d8ff", .22),
                  line(f"M1 0V{1.5 - length}L4 {-length}M-4 0V{-length}", "#f6eaff", .3), turn=turn, scale=.5 + length / 56)
    return at(256, 196, carved(ledge(-13, 22, 22, 88), ledge(11, 24, 22, 86)), glow(0, -2, 42, "lilac", .7),
              [prism(*row) for row in ((-9, -34, 22), (9, 28, 25), (-1, -6, 30), (-15, -60, 14), (15, 58, 15), (5, 12, 15), (-6, -20, 11))],
              carved(boulder(-15, 18, 13, 6), boulder(14, 18, 14, 6), boulder(0, 20, 13, 6)), id="crystals")


def ammonite():
    chambers = []
    for i in range(58):
        radius = 1.2 * 1.046 ** i
        chambers.append(at(*polar(radius, i * 15), solid(ellipse(0, 0, radius * .42, radius * .2), "chalk", .25), turn=i * 15))
    return at(420, 206,
              carved(ledge(-17, 27, 24, 74), ledge(6, 29, 24, 72), ledge(26, 27, 18, 74),
                     solid("M-29 27L-32 2L-22-20L-4-27L14-22L28-8L32 27Q0 32-29 27z", "umber"),
                     at(2, -2, chambers, scale=1.1)), crack(-20, -18, 13, 100),
              line("M8 22l14-5M11 18l1 5M14 17l1.5 5M17 16l1.5 4M22 17l3-3 .5 4z", "#e8d8b4", .6), use("fern-clump", -24, 26, .45, -20),
              id="ammonite")


def water_wheel():
    paddles = [at(0, 0, solid(box(-1.2, -29, 2.4, 9), "timber"), solid("M1-28h6l-1 5h-5z", "clay"), turn=a) for a in range(10, 370, 30)]
    spokes = "".join(polyline([polar(22, a), polar(22, a + 180)]) for a in range(10, 190, 45))
    return at(272, 288, shadow(0, 28, 36), line(ellipse(4, -1, 22), "#21140c", 4),
              carved(paddles, cord(spokes, "timber", 2), cord(ellipse(0, 0, 21), "timber", 4),
                     cord("M-13 30L0 0L13 30M-8 19h16", "timber", 3.2), ball(0, 0, 4.5, "bronze")),
              dots([polar(21, a) for a in range(10, 370, 45)] + [(0, 0)], "#f0d090", 1.2),
              cord("M36-40L39 22M37-22L22-37", "timber", 2), solid("M58-48L8-38v5L58-42z", "timber"),
              line("M58-48L8-38q-4 1-5 9", "#b8f4f4", 1.4),
              line("M-26-6q-3 12-2 34M-22 12v16", "#c8fbff", .6, .8, stroke_dasharray="5 2 1 2"),
              dots(scatter(0, 30, 28, 2, 46), "#e4ffff", 1.6, .8), id="water-wheel")


def lilies():
    def pad(x, y, r):
        return [oval(x + 1, y + 2, r, r * .36, "#05283a", .5),
                solid(f"M{x} {y}l{r * .5} {r * .33}A{r} {r * .38} 0 1 1 {x + r * .85} {y + r * .2}z", "green", .25),
                line("".join(polyline([(x, y), polar(r * .85, a, x, y, .38)]) for a in range(90, 380, 40)), "#c4e690", .25, .6)]
    bloom = [at(0, 0, solid("M0 0Q-5-6 0-13Q5-6 0 0z", "petal", .15), turn=a, scale=s)
             for a, s in ((0, 1), (-28, 1), (28, 1), (-58, .95), (58, .95), (-84, .9), (84, .9), (-18, .6), (18, .6))]
    frog = [both_sides(solid("M4 0C14-10 14 0 9 2l4 1H5z", "green")), solid(symmetric("M0-13C6-13 8-9 6-6Q8 2 0 2"), "green"),
            oval(0, -2.5, 3.8, 4, "#ecedb0"),
            both_sides(cord("M4.5-4L3.5 2l2 1M3.5 2l-1 1.4", "green", 1.1), ball(3.6, -13, 2.4, "green"),
                       oval(3.7, -13.2, 1.6, 1.6, "#ffd84a"), oval(3.7, -13.2, 1.2, .6, INK)),
            line("M-5-9Q0-6 5-9", INK, .4)]
    return at(266, 366, pad(-34, -10, 10), pad(6, -12, 9), pad(-13, 6, 18), pad(19, 6, 14), pad(6, 17, 8),
              at(19, 5, bloom, dots(scatter(0, -2, 2, 1, 9), "#ffd040", .9)),
              at(-14, 4, frog),
              at(14, -19, [oval(x, y, 3.6, .9, "#e4fbff", .7) for x in (-3.8, 3.8) for y in (-1, 1)], cord("M0-3v10", "lapis", .9),
                 turn=50), id="lilies")


def carp():
    return group(flat("M-12 1Q-18-5-24-4Q-20 1-23 7Q-16 6-12 2M5 3Q3 9-2 9L1 3M5-3Q3-9-2-8L1-3", "#ffe4d0", .65),
                 flat("M14 0C12-6-2-6-14 1C-2 4 12 6 14 0z", "chalk"), flat("M9-3Q12 0 8 2Q4 0 5-4zM1-4Q3 1-2 3Q-5 0-8-1.5z", "#f06a28"),
                 line("M-6 0q1 1 0 2M-3-2q1 1 0 2M0-1q1 1 0 2M3-2q1 1 0 2M3 1q1 1 0 2M14 0l3-2M14 0l3 2", "#8a5a3a", .25),
                 dots([(11, -2), (11, 2)], INK, .9), id="carp")


def fish():
    weed = [line(f"M{x} {y}q{between(-5, 5)} -5 0-10t{between(-3, 3)} -9", random.choice(["#1c7c68", "#2c9878"]), 1.1, .6)
            for u in (-46, 44) for x, y in scatter(u, 18, 11, 4, 9)]
    return at(368, 372, group([boulder(x, y, between(3, 6), between(2, 3)) for x, y in scatter(0, 17, 60, 6, 26)], opacity=.4), weed,
              [[oval(x + 2, y + 6, 14 * s, 3 * s, "#04202e", .4), use("carp", x, y, s, turn, flip)]
               for x, y, s, turn, flip in ((-12, -9, 1, -8, False), (12, 7, 1.1, -10, True), (24, -13, .55, 20, False))],
              [ball(x, y, 1.8, "gold", .9) for x, y in scatter(-20, 14, 15, 5, 9)],
              line(ellipse(3, -11, 7, 2) + ellipse(3, -11, 13, 4), "#e4ffff", .3, .7), id="fish")


def boat():
    return at(462, 346, oval(0, 14, 34, 6, "#04202e", .5), line(ellipse(0, 12, 38, 6), "#c8fff8", .4, .6),
              carved(solid("M-30-4Q0-14 30-4Q0 8-30-4z", "#2e1c12"), line("M-16-7l2 8M-4-9v11M10-8l-2 9", "#8a5c34", 1),
                     solid("M-8-6h12l2 3h-15z", "timber"),
                     solid("M-33-9Q-22 2 0 2T33-9Q30 14 0 14T-33-9z", "timber"), groove("M-30-1Q0 14 30-1M-25 6Q0 16 25 6", .45),
                     cord("M-33-9Q-22 2 0 2T33-9M-32-7q-5-10 0-13q4 0 2 4M32-7q3-6 1-24q-2-4-9-2", "timber", 2),
                     cord("M-12-14L14 10", "ochre", 1.3), solid("M11 5l10 6-3 5-8-8z", "ochre")),
              dots([(x, 5 - x * x / 130) for x in range(-24, 25, 6)], "#e8c880", .7), line("M24-33v4", INK, .5), glow(24, -23, 18, "amber"),
              solid("M21-27h6l1 8h-8z", "#ffe49a"), solid("M20-27l4-3 4 3zM19.5-19h9v1.4h-9z", "bronze"), use("tongue", 24, -20, .2),
              mirror=True, id="boat")


def mushrooms():
    def mushroom(x, y, scale, turn):
        return at(x, y, glow(0, -17, 18, "teal", .55), solid("M-2 0Q0-8-1.4-16h2.8Q3-8 2.4 0z", "chalk-column", .2),
                  oval(0, -15.5, 10, 2.4, "#1a7f8c"),
                  line("".join(polyline([(0, -15), polar(9.5, a, 0, -15.5, .24)]) for a in range(0, 181, 18)), "#b8fff4", .25),
                  solid("M-10.5-15.5C-9-27 9-27 10.5-15.5Q0-19-10.5-15.5z", "aqua", .2), dots(scatter(0, -20.5, 6, 2, 7), "#fff", 1.1),
                  scale=scale, turn=turn)
    return at(208, 452, shadow(0, 10, 44),
              carved(solid("M-32-2Q0-8 30-3v13Q0 14-32 10z", "timber"), groove("M-28 2q20-3 40-1M-20 7q24 1 44-1", .5),
                     ball(30, 3.5, 4.5, "ochre", 6.8), groove(ellipse(30, 3.5, 2, 3.5), .3)),
              [mushroom(*row) for row in ((-3, -3, 1.3, 2), (-19, -2, .85, -18), (14, -3, .9, 16), (-10, 4, .45, -8), (22, 0, .45, 25))],
              moss(-4, -2, 22, 1.6),
              grass(-2, 13, 34, 2, 18, 6, "#3c7434", "#86b454"),
              [use("toadstool", *row) for row in ((-38, 14, 1), (-43, 16, .7), (24, 19, .9), (30, 21, .6))], id="mushrooms")


def salamander():
    legs = "M8-6l5 4 3-1M13-2l2 2M13-2v3M6-9l1-5 3-1M7-14l-1-2M-6-5l-3 5-3 0M-9 0l-1 3M-9 0l2 2M-6-8l-4-4-3 1"
    return at(330, 452, shadow(2, 16, 48), carved(boulder(0, -1, 35, 20, "ochre"), boulder(31, 12, 9, 6), boulder(-31, 13, 8, 5)),
              moss(-14, 14, 14), moss(10, 18, 12), shadow(2, -3, 27, 6),
              grass(0, 20, 32, 2, 16, 7, "#3c7434", "#86b454"), crack(-6, 2, 14, 50),
              line(legs, "#15101a", 1.7),
              solid("M22-11C20-16 14-14 11-11C2-13-4-11-11-8C-20-5-24-8-22-13C-29-6-21 1-10-3C-2-2 6-4 12-6C16-4 23-6 22-11z", "jet"),
              line("M13-10.5l2-1M7-9.5l-3-.3M0-9l-2 .6M3-6l-2 .3M-7-7l-2 1M-14-4.5h-2M-21-5.5l-1-1M15-7l2-.3", "#ffc926", 1.7),
              ball(18, -12, 1.3, "jet"), dots([(17.7, -12.4)], "#fff", .6), line("M21.5-9q-2 1.6-4 1", "#a098b0", .3),
              at(27, 6, solid("M-6 1q4-2 12-2l1-3 1 4q-4 2-14 1z", "chalk"), ball(0, -3, 3.8, "clay"), line(spiral(0, -3, 3, 2), INK, .3),
                 scale=.8), id="salamander")


def moths():
    def moth(x, y, scale, turn):
        return at(x, y, both_sides(solid("M0-1Q6-8 10-5Q9 0 5 1Q8 6 3 6Q1 4 0 1z", "chalk", .2), oval(6, -3, 1.4, 1.4, "#8a4a2a"),
                                   oval(6, -3, .6, .6, "#ffe9b0"), line("M0-3q1-3 3-4", INK, .25)),
                  ball(0, .5, 1.1, "fur", 4), filter="url(#carved)", scale=scale, turn=turn)
    return [moth(630, 140, .9, 40), moth(680, 132, .7, -50), moth(678, 166, 1.1, -15), moth(636, 167, .55, 20)]


def urns():
    """Water jars; a dead oak sapling stands in one."""
    return at(640, 372, turf(-6, 0, 58, 13), jar(30, -6, 1.3, "ochre"), jar(-27, -4, .8, "jade"), jar(0, 2, 1.1, "clay"),
              carved(solid("M16 6l7-4 6 5-5 1zM-24 4l6-2 2 4z", "clay")),
              cord("M0-30q-2-10 3-18t2-14M0-38l-6-4M3-48q7-2 10-9M9-51l6 1M5-55l-5-6", "timber", 1.1), id="urns")


def greenery():
    yield [use("fern-clump", *row)
           for row in ((205, 318, .9, 12), (300, 232, .6, -20), (388, 292, .7, 15), (377, 156, .5, 50), (572, 338, .7, 0),
                       (66, 350, .7, -10), (160, 474, .9, -10), (12, 476, 1.3, 15))]
    yield [vine(*row)
           for row in ((196, 80, 70), (288, 62, 84), (298, 62, 48), (598, 84, 92), (610, 88, 52), (8, 104, 100), (706, 104, 110))]
    yield [moss(*row) for row in ((182, 362, 12), (312, 404, 14), (420, 404, 12), (560, 362, 9))]
    yield pebbles(420, 424, 50, 6, 9), pebbles(160, 404, 26, 10, 8), pebbles(620, 398, 40, 8, 8)
    yield [use("sedge", x, y, between(.6, 1.2), mirror=x % 2 > 0)
           for x, y in ((171, 372), (178, 378), (298, 468), (377, 470), (393, 416), (400, 414), (584, 384), (243, 474))]


def offerings():
    return at(424, 448, shadow(2, 16, 44), carved(drum(0, 4, 28, 7, "slate")), groove(inscription(0, 14, 7, 4.4), .35), shadow(3, 6, 13),
              candle(-18, 4, 12), candle(-11, 8, 7), candle(19, 5, 9),
              solid("M-7-1Q3 14 13-1z", "clay"), ball(3, -1, 10, "#3a1c12", 2.4),
              [ball(x, y, 2, "gold", 1.1) for x, y in scatter(3, -1.6, 6, 1.4, 9)], moss(-24, 14, 9), id="offerings")


def light():
    fires = [(x, y - 8) for x, y in TORCHES]
    return lighting(
        "#707ca8",
        [glow(350, 290, 260, "#d8fff8", 1, 190), glow(345, 130, 90, "#e8fff8"), glow(470, 170, 80, "#e4f0ff", .9, 170),
         [glow(x, y, 150, "#ffe0a8") for x, y in fires], glow(430, 448, 110, "#ffe0a8", 1, 60),
         glow(208, 446, 90, "#c0fff0", 1, 56), glow(92, 410, 84, "#e4f4ff"),
         spotlights((128, 250), (128, 300), (54, 158), (240, 112), (128, 96), (548, 280), (490, 272), (526, 404), (526, 446), (330, 448),
                    (634, 346), (548, 100),
                    (256, 192), (420, 206), (272, 284), (266, 364), (368, 372), (462, 340), (458, 80), (282, 420))],
        glow(350, 300, 210, "teal", .2, 130),
        group(flat("M436 84L478 84L506 284H472z", "moon-shaft"), flat("M446 88L470 88L497 284H480z", "moon-shaft"), filter="url(#soft)"),
        [glow(x, y, 70, "amber", .35) for x, y in fires], glow(424, 442, 56, "amber", .35, 34), glow(208, 452, 60, "teal", .2, 26),
        dots(scatter(474, 190, 18, 90, 36), "#e4f0ff", .8, .7))


def definitions():
    yield gradient("deep-water", [(0, "#8ff2e4"), (.35, "#28a8b0"), (.75, "#126078"), (1, "#0b3850")], radial=True, cx=.45, cy=.32, r=.62)
    yield gradient("falling-water", [(0, "#58c4d4", .55), (.3, "#dcfcff", .92), (.65, "#9ae6ee", .88), (1, "#3ca4bc", .55)])
    yield gradient("moon-shaft", [(0, "#cfe4ff", .0), (.12, "#cfe4ff", .28), (.85, "#cfe4ff", .2), (1, "#cfe4ff", 0)], x2=0, y2=1)
    yield gradient("rising-damp", [(0, "#10281c", 0), (1, "#10281c", .6)], x2=0, y2=1)
    yield gradient("runnel", [(0, "#58d0cc"), (.4, "#1c8498"), (1, "#0f4864")], x2=0, y2=1)
    yield group(solid("M0 0Q-4-1-3.5 2.5Q-2 5 0 7Q2 5 3.5 2.5Q4-1 0 0z", "green", .15), line("M0 0v5", "#cfe89a", .2), id="ivy")
    yield group([line("".join(f"M{x * .4} 0q{x * .2} -5 {x} {-between(6, 11)}" for x in range(first, 7, 3)), colour, .6)
                 for first, colour in ((-6, "#3c7434"), (-5, "#86b454"))], id="sedge")
    yield line(spiral(0, 0, 6.5, 2), "#e8dcb0", 1, .8, id="painted-eddy")
    yield bat(), carp()


CAMERAS = [
    camera(2, 636, 342, 4.6, button="604 306 64 72"), camera(10, 524, 270, 3.8, button="470 232 108 76"),
    camera(12, 128, 272, 3.2, button="82 216 92 112"),
    camera(15, 526, 418, 4.2, button="488 378 76 80"), camera(17, 92, 412, 3.9, button="50 366 84 92"),
    camera(11, 128, 100, 5.2, button="96 74 64 52"),
    camera(18, 458, 84, 4.8, button="424 58 68 52"), camera(25, 548, 98, 5, button="516 68 64 60"),
    camera(33, 240, 111, 6, button="210 84 60 56"),
    camera(34, 345, 130, 4.2, button="307 90 76 80"), camera(35, 54, 158, 6.2, button="16 128 76 60"),
    camera(39, 256, 192, 5.2, button="226 164 60 56"),
    camera(41, 420, 206, 5.2, button="390 178 60 56"), camera(46, 655, 152, 5.2, button="623 120 64 64"),
    camera(47, 272, 284, 4.8, button="240 252 64 64"),
    camera(48, 264, 362, 6.6, button="232 336 68 52"), camera(50, 368, 373, 6.2, button="334 344 68 52"),
    camera(51, 462, 338, 5.2, button="428 312 68 52"),
    camera(56, 208, 444, 6, button="174 416 68 52"), camera(57, 326, 448, 6, button="296 422 68 52"),
]

random.seed(3)
write_scene(
    __file__, "The spring.", "main3", definitions(),
    group(paving(), id="paving", filter="url(#rough)"), group(pool(), id="pool"), group(kerb(), id="kerb", filter="url(#rough)"),
    overflow(), hearth_corner(), font_steps(),
    group(basalt(), ruined_walls(), roof(), id="cavern", filter="url(#rough)"),
    spout(), group(waterfall(), id="waterfall"), oculus(), bats(), bells(), group(glow_worms(), id="glow-worms"), cave_painting(),
    crystals(), ammonite(), group(greenery(), id="greenery"), water_wheel(), lilies(), fish(), boat(), mushrooms(), salamander(), urns(),
    offerings(), fallen_column(),
    group([use("wall-torch", x, y) for x, y in TORCHES], moths(), id="torches"),
    targets(), light(), CAMERAS,
    eye_piece(596, 190, "obj_pit2", "main3", turn=-8), ways("main3", "main2", "main4"))
