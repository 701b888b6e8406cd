"""Writes main4.svg, the sanctum: a painted rotunda around the great round door."""
import random

from kit.drawing import at, both_sides, box, camera, ellipse, gradient, group, polar, polyline, spiral, spokes, star, symmetric, tag, use, ways

from main4_targets import targets
from painting import (INK, archway, ball, between, carved, cord, dots, flat, glow, groove, lighting, line, oval, scatter, shadow, solid,
                      spotlights, tone)
from props import candle, cast_shadow, eye_piece, jar, rug, write_scene
from relief import horned_relief
from stonework import crack, drum, inscription, masonry, passage, slab, voussoirs

AXIS = 358
HORIZON = 225
BRAZIERS = [(243, 306), (473, 306)]


def curved(x, y):
    """Where a height on the far side of the round wall lies at x."""
    return x, HORIZON + (y - HORIZON) * (1 + .42 * ((x - AXIS) / AXIS) ** 2)


def course(y):
    return [curved(x, y) for x in range(-10, 821, 30)]


def band(top, foot, colour, opacity=None):
    return flat(polyline(course(top) + course(foot)[::-1]), colour, opacity)


def floor():
    yield flat(box(0, 300, 800, 180), "#24160f")
    for inner, outer, count, material, light in ((400, 540, 40, "dusk", -.2), (318, 400, 36, "dusk", 0), (250, 318, 30, "dusk", .15),
                                                 (232, 250, 56, "lapis", -.65),
                                                 (176, 232, 24, "umber", .1), (164, 176, 48, "blood", -.4)):
        yield voussoirs(AXIS, 418, inner, outer, count, material, 0, 360, .29, light)
    yield oval(AXIS, 418, 164, 47.5, "#3c2430")
    for angle in range(0, 360, 15):
        yield solid(polyline(polar(r, angle + a, AXIS, 418, .29) for r, a in ((84, -7.5), (160 - angle % 2 * 28, 0), (84, 7.5))) + "z",
                    tone("gold", -.15 - angle % 2 * .3))
    yield oval(AXIS, 418, 86, 25, tone("dusk", -.1)), [crack(x, y, 26, random.choice([5, 175])) for x, y in scatter(AXIS, 430, 350, 44, 6)]


def wall():
    yield flat(polyline(course(-40) + course(322)[::-1]), "#24160f")
    yield masonry(lambda u, v: curved(-10 + 820 * u, 112 + 154 * v), 11, 25, "dusk", light=.05)
    yield masonry(lambda u, v: curved(-10 + 820 * u, 276 + 46 * v), 3, 22, "blood", light=-.55)
    yield band(236, 264, "#c89a5c", .8), line(polyline(course(237)), "#5c1c18", 1.4)
    yield [use("pilgrim", *curved(x, 262), 1 + .42 * ((x - AXIS) / AXIS) ** 2, mirror=x > AXIS)
           for x in [*range(70, 200, 17), *range(530, 690, 17)]]
    yield band(264, 277, "#2a1a1c"), line(polyline(curved(x, 267.5 + x // 6 % 2 * 6) for x in range(0, 800, 6)), "#d9a848", .9)
    yield band(96, 113, "#7c2420"), line("".join(inscription(*curved(x, 104.5), 1, 8) for x in range(4, 800, 11)), "#e0ac50", .8)
    yield [cord(polyline(course(y)), "ochre", 3) for y in (96, 113, 264, 277)]
    yield band(113, 121, INK, .3), band(319, 327, INK, .45), passage(10, 358), passage(722, 360)
    yield [glow(x, y - 40, 150, "amber", .5) for x, y in BRAZIERS], glow(136, 120, 110, "amber", .45), glow(580, 110, 110, "amber", .45)


def dome():
    yield band(-40, 95, "night-vault")
    for x, y in scatter(AXIS, 54, 380, 44, 190):
        if y < curved(x, 92)[1]:
            yield use("gilt-star", x, y, between(.3, 1))
    for x in range(-22, 760, 95):
        foot = curved(x, 95)[1]
        yield cord(f"M{x} {foot}Q{x + (AXIS - x) * .06} {foot - 36} {x + (AXIS - x) * .5} {foot - 110}", "ochre", 5)


def pillar(x, radius):
    top, foot = 62, 338
    scales = "".join(f"M{x - radius} {y}" + f"q{radius / 4} 7 {radius / 2} 0" * 4 for y in range(114, 140, 6))
    return group(shadow(x + 4, foot + 6, radius * 2.2), flat(box(x - radius - 6, top + 30, 2 * radius + 14, foot - top - 40), INK, .25),
                 carved(
        drum(x, foot - 6, radius + 7, 8), drum(x, foot - 13, radius + 3, 6), drum(x, top + 34, radius, foot - top - 48, "blood"),
        line("".join(f"M{x + radius * u} 150V280" for u in (-.75, -.4, .05, .48, .8)), INK, .8, .4), line(scales, "#e8b858", .7),
        [cord(f"M{x - radius} {y}q{radius} 5 {2 * radius} 0", "gold", 2.6) for y in (106, 144, 282, 288)],
        at(x, top, solid(symmetric(f"M0 10L{radius + 12} 10Q{radius + 10} 28 {radius} 38L0 41"), "ochre"),
           [solid(f"M{u * 7} 39Q{u * 9 - 6} 24 {u * 11} 13Q{u * 9 + 6} 24 {u * 7} 39z", "jade") for u in (-2, 2, -1, 1, 0)],
           slab(0, -62, radius + 6, 66, depth=0), slab(0, 2, radius + 14, 8, depth=0), groove(inscription(0, 6, 8, 6), .5),
           groove(spiral(0, -8, 7)))), id=f"pillar-{x}")


def steps():
    yield shadow(AXIS, 336, 140, 14)
    for i in range(4, -1, -1):
        half, y = 104 + i * 6, 288 + i * 10
        yield slab(AXIS, y, half, 6, "ochre", 5), line("".join(f"M{AXIS + between(-half, half)} {y}v6" for _ in range(5)), INK, .5)
    for i in range(5):
        half, y = 27 + i * 3, 283 + i * 10
        yield flat(f"M{AXIS - half} {y}h{2 * half}l3 5H{AXIS - half - 3}z",
                   "#b8382c"), flat(box(AXIS - half - 3, y + 5, 2 * half + 6, 6), "#6c1a1c")
        yield line(f"M{AXIS - half + 4} {y}l-3 5v5M{AXIS + half - 4} {y}l3 5v5", "#e8b858", 1.2)


def aisle():
    """The carpet runs down from the steps, under the altar's dais and out of the picture; the braziers throw shadows across it."""
    def strip(share):
        return f"M{AXIS - 42 * share} 333H{AXIS + 42 * share}L{AXIS + 78 * share} 482H{AXIS - 78 * share}z"
    return group(group(flat(strip(1.04), INK, .5), flat(strip(1), "#8c2422"), line(strip(.88) + strip(.8), "#e0ac50", .9),
                       [line(f"M{AXIS} {y - size * .3}l{size} {size * .3} {-size} {size * .3} {-size} {-size * .3}z", "#e0ac50", 1)
                        for y, size in ((343, 16), (356, 19), (473, 30))],
                       shadow(AXIS, 448, 112, 26), oval(AXIS, 441, 84, 21, "#2c1c14"),
                       voussoirs(AXIS, 440, 70, 84, 18, "umber", 0, 180, .25, -.2),
                       oval(AXIS, 434, 83, 20.5, tone("ochre", -.2)), voussoirs(AXIS, 434, 64, 84, 22, "ochre", 0, 360, .25, .1),
                       filter="url(#rough)"),
                 cast_shadow(AXIS, 439, 58, 0, 20), cast_shadow(134, 359, 26, -60, 16), cast_shadow(580, 345, 42, 50, 20),
                 cast_shadow(660, 388, 34, 46, 20),
                 cast_shadow(216, 343, 21, -70, 14), cast_shadow(500, 343, 21, 60, 10), id="aisle")


def brazier():
    """A bronze fire bowl set on a stone post that stands in the floor: a fire kept, not one to feed."""
    return group(shadow(2, 52, 26), carved(slab(0, 42, 15, 8, depth=3), drum(0, 8, 8, 34), groove("M-8 20q8 2 16 0M-8 30q8 2 16 0", .5),
                                           groove(spiral(0, 46, 2.6, 1.6), .4)),
                 solid(symmetric("M0-3L19-3Q16 11 0 11"), "bronze"), ball(0, -3, 19, "gold", 3.4), oval(0, -3, 16, 2.2, "#ff6a20"),
                 dots([(x, 4 - x * x / 70) for x in range(-12, 13, 4)], "#ffe0a0", 1.3),
                 use("flames", -7, -2, .8), use("flames", 7, -2, .9), use("flames", 0, -1, 1.3), id="sanctum-brazier")


def winged_sun():
    feathers = [at(8, 0, solid(f"M0-2.5Q{length * .7}-5 {length} -2Q{length * .8} 4 0 2.5z", material, .3),
                   line(f"M4 0L{length - 4}-1.2", INK, .2, .6), turn=turn)
                for reach, material in ((54, "lapis"), (38, "jade"), (24, "gold")) for turn in range(44, -20, -9)
                for length in [reach * (1 - (turn + 12) / 125)]]
    return at(AXIS, 96, shadow(0, 6, 70, 26),
              carved(both_sides(feathers, cord("M3 12q10 6 5 12t-7-1", "gold", 1.8)),
                     [at(0, 0, solid("M-3-12L0-21L3-12z", "gold"), turn=a) for a in range(0, 360, 30)], ball(0, 0, 13.5, "gold")),
              both_sides(groove("M2-4q3.5-3 7-.5M3-1.5q2.5 2 5 0", .4), oval(7, 4, 2.2, 1.6, "#d8602c", .5)),
              groove("M0-3l-1.5 6h3M-4 6.5q4 3 8 0", .4), id="winged-sun")


def censer(x, y):
    return at(x, y, line("M0-95V-22M0-22L-12 0M0-22L12 0M0-22V-12", "#d8ac58", .9, stroke_dasharray="1.6 1.2"), glow(0, 2, 30, "amber", .6),
              carved(solid(symmetric("M0-15Q2-11 5-10Q13-7 13 1Q12 11 3 13L2 16L0 20"), "iron"), cord("M-13 1q13 4 26 0", "gold", 2)),
              [flat(archway(u, -1 - abs(u) * .12, 1.1, 6 - abs(u) * .3), "#ffd470") for u in range(-8, 9, 4)],
              dots([(u, 7.5 - u * u / 50) for u in range(-8, 9, 4)], "#ffb040", 1.5),
              line("M-7-8C-20-14-8-20-22-26S-20-36-30-40M7-8C18-12 12-20 24-22s4-10 12-14", "#e8dcec", 1.4, .3),
              line("M-7-8C-18-12-11-22-22-26S-22-34-30-40M7-8C20-14 10-19 24-22s2-10 12-14", "#e8dcec", 3.6, .12),
              both_sides(line("M11 5v8", "#d8ac58", .4), ball(11, 14.5, 1.4, "aqua", 2)), id=f"censer-{x}")


def mask():
    plumes = [at(0, -4, solid("M0-12Q-5-24 0-34Q5-24 0-12z", "blood" if a % 40 else "jade", .3), line("M0-14v-17", "#f4dca0", .3), turn=a)
              for a in range(-80, 81, 20)]
    spears = both_sides(cord("M-30 36L26-28", "timber", 1.8), solid("M25-27q0-9 10-13q-1 11-10 13z", "iron"),
                        cord("M21-25l3 3M20-23q5 6 3 12", "blood", 1.2))
    return at(44, 168, shadow(2, 2, 38, 42), carved(spears),
              carved(plumes, both_sides(line("M14 2v14", "#d8c090", .5), ball(14, 10, 1.7, "aqua"), solid("M12.5 15h3L14 25z", "chalk")),
                     solid(symmetric("M0-20C12-20 16-12 15-2C14 10 7 20 0 23"), "gold"),
                     both_sides(flat("M3-4Q7-10 12-6Q8-1 3-4z", INK), cord("M2-9Q7-14 13-9", "lapis", 1.5),
                                line("M6 2l6-2M6 5l5-1.5M6 8l4-1", "#93231f", .9)),
                     solid("M0-8L3.4 6L0 7.5L-3.4 6z", "gold"), flat("M-5 12Q0 10 5 12Q0 17-5 12z", INK),
                     line("M-2.5 11.5v1.5M0 11v2M2.5 11.5v1.5", "#fff", .9), flat("M0-18.5l2.2 3.5-2.2 3.5-2.2-3.5z", "#a8322a"), line("M-4.5-15h-2M4.5-15h2", "#a8322a", .8)), id="mask")


def gong():
    return at(580, 158, shadow(3, 4, 40, 38),
              carved(line("M-12-32l3 12M12-32l-3 12", "#c8a870", 1), cord("M-34-37q2 5 10 5h48q8 0 10-5", "timber", 3.6),
                     both_sides(solid(box(18, -38, 5, 12), "iron")), ball(0, 0, 25, "bronze"), ball(0, 0, 21, "gold"),
                     groove(ellipse(0, 0, 13.5), .5), [groove(spiral(*polar(17.2, a), 2.6, 1.5), .3) for a in range(0, 360, 30)],
                     ball(0, 0, 6, "bronze"),
                     line("M30-31v8", "#c8a870", .6), cord("M30-23V12", "timber", 1.8), ball(30, 15, 4.2, "blood")),
              dots(scatter(0, 0, 12, 12, 30), "#8a5a1e", .9, .4), line("M-19-9A21 21 0 0 1-6-20", "#fff", 1, .6), id="gong")


def tapestry():
    """The barrow itself, woven, with the dawn over its door."""
    weave = "".join(f"M-25 {y}h50" for y in range(-34, 30, 2))
    return at(672, 160, shadow(3, 4, 40, 50), solid("M-27-36h54V32L0 41L-27 32z", "blood-column"), flat(box(-22, -30, 44, 54), "#223a70"),
              line("".join(polyline([polar(11, a, 0, -5), polar(19, a, 0, -5)]) for a in range(190, 360, 20)), "#f0c050", 1.1),
              oval(0, -5, 9, 9, "#f0b040"),
              flat("M-22 24V10Q0-14 22 10V24z", "#4c7c44"), flat("M-6 17V5h12v12z", "#d8c8a0"), flat(box(-3, 8, 6, 9), INK),
              flat("M-3 17h6l5 7H-8z", "#c8a060"),
              [[flat(f"M{x - 2} 22l2-7 2 7z", "#f4e8cc"), oval(x, 14, 1.2, 1.2, "#f4e8cc")] for x in (-18, -12, 12, 18)],
              use("gilt-star", -16, -24), use("gilt-star", 16, -24),
              line(box(-22, -30, 44, 54) + "M-22 28" + "l2.75 3 2.75-3" * 8, "#e8b858", .8), line(weave, INK, .3, .25),
              line("".join(f"M{x} {41 - abs(x) / 3}v4" for x in range(-26, 27, 2)), "#e8b858", .7), cord("M-32-36h64", "gold", 2.4),
              ball(-33, -36, 2.4, "gold"), ball(33, -36, 2.4, "gold"), id="tapestry")


def instruments():
    """The mourners' lyre and drum, left on their rug; nothing so small as to look like a thing to take."""
    lyre = [both_sides(cord("M9 8C22-4 6-16 14-30q3-4 6-1", "gold", 3.6)), cord("M-16-24h32", "gold", 2), ball(0, 12, 15, "clay", 12),
            groove(ellipse(0, 12, 11.5, 8.5), .4), oval(0, 9, 3.5, 3.5, INK)]
    strings = line("".join(f"M{u * 3.2}-24L{u * 1.6} 17" for u in range(-3, 4)), "#fff0c8", .35)
    bolster = [solid("M-50 2Q-20-4 10 1q6 8 0 17Q-20 22-50 19q-6-8 0-17z", "lapis"),
               line("M-43 1q-4 9 0 18M-39 .5q-4 9 0 19M3 0q4 9 0 18.5", "#e8b858", 1), cord("M-53 10q-5 2-4 10", "gold", 1.6)]
    return group(rug(74, 452, 62, 20, "#6c1c20", "#24386c"), at(
        70, 428, shadow(-20, 19, 44), carved(bolster), cast_shadow(-12, 24, 12, -18, 12), cast_shadow(23, 27, 12, -14, 11),
        at(-14, 0, carved(lyre), strings, cord("M-6 17h12", "chalk", 1.4), turn=-7),
        carved(solid("M8 4Q7 18 13 26Q23 30 33 26Q39 18 38 4z", "blood"), line("M9 7l5 18 4-16 5 18 5-18 4 16 5-18", "#f0dcb0", .7),
               ball(23, 4, 15.5, "chalk", 4.5)),
        line(ellipse(23, 4, 6, 1.7), "#93231f", .7),
        shadow(48, 19, 10), ball(48, 17, 7, "bronze", 2.2), candle(48, 16, 11)), id="instruments")


def hoard():
    """A chest that has overflowed, with the king's shield and wine jars sunk in the drift."""
    def coins(*heaps):
        return [use("hoard-coin", x, y, 1, between(-14, 14))
                for x, y in sorted((point for heap in heaps for point in scatter(*heap)), key=lambda point: point[1])]
    shield = at(-31, 0, ball(0, 0, 17, "bronze", 19), ball(0, 0, 14, "blood", 16), line(spokes(0, 0, 6, 13, 12), "#e8b858", .9),
                ball(0, 0, 4.5, "gold"), turn=12)
    chest = [solid("M-25-2L-22-26Q0-36 22-26L25-2z", "timber"), flat("M-21-4L-19-23Q0-31 19-23L21-4z", "blood"),
             solid("M-26-1h52l-2 23h-48z", "timber"), groove("M-25 7h50M-25 14h50", .4),
             both_sides(solid("M15-1h5l-1 23h-5z", "iron"), dots([(17.3, 4), (17, 11), (16.7, 18)], "#d8c8a8", 1.2)),
             solid("M-4 2h8v7l-4 3-4-3z", "gold"), line("M0 5v3", INK, 1.2)]
    return at(516, 430, cast_shadow(4, 24, 50, 34, 20), jar(36, 8, 1.25, "lapis"), jar(54, 17, .85, "clay"), carved(shield),
              solid("M-54 26Q-44 10-26 12H26Q44 8 62 26Q40 36 0 35T-54 26z", "#8c5c1c"), coins((-36, 19, 15, 6, 44), (41, 19, 17, 6, 50)),
              carved(chest), coins((0, -3, 21, 5, 60), (2, 28, 54, 7, 190), (-6, 34, 68, 8, 22)),
              # No crown, beads or loose gems on the drift: they would be taken for things to take, the gems for the ruby's kind.
              id="hoard")


def hound():
    return at(660, 358, carved(slab(0, 18, 34, 12, depth=6), groove(inscription(0, 24, 9, 6), .5), cord("M24 12q12 0 7-13", "jet", 2.6),
                               solid("M-10-14C0-10 4-4 16-4C28-4 30 10 26 16H-30q-2-5 4-5H-16Q-20 0-18-12z", "jet"),
                               solid("M24 16H2q-2-4 8-4C6 0 24-2 24 16z", "jet"), solid("M-11-25L-6-38L-5-22z", "jet"),
                               solid("M-6-10Q-4-24-10-26L-12-39L-17-26Q-21-25-23-22L-33-19q-1 4 3 4L-20-14L-18-8z", "jet"),
                               flat("M-12.5-35l-2.5 9h3.5z", "#d8a040"), cord("M-18-9q7 3 12-3", "gold", 3), ball(-14, -4, 2, "aqua")),
              flat("M-21-21q2.5-2.5 5-1q-2 2-5 1z", "#ffd060"), line("M-31-16.5l9-.5M-28 13v3M-25 13v3M5 13v3", "#a89cb8", .35),
              line("M-17-3q-2 7 1 13M-2-7Q6-2 16-2.5q7 0 9 6M11 11Q9 4 17 3", "#a89cb8", .7, .6),
              line("M-22 12.5v3M-20 12.5v3M8 12.5v3", "#e8b858", .9),
              shadow(-44, 31, 13), candle(-46, 29, 13), candle(-39, 33, 8), id="hound")


def offering_table():
    """The altar by the door: its fruit bowl is hewn with it from one stone, and a grain jar stands at its foot."""
    grapes = [ball(x, y, 1.7, "ochre") for x, y in sorted(scatter(-15, -9, 6, 4, 20), key=lambda point: point[1])]
    fruit = at(-8, 0, solid("M-19-4h8l1.5 4.5h-11z", "ochre"), solid("M-25-7q10 10 22 0z", "ochre"), grapes, ball(-8, -10, 3.4, "ochre"),
               line("M-8-13l1-2M-23-6.4q9 6 18 0", "#54351f", .5))
    return at(200, 432, cast_shadow(0, 27, 32, -14, 16), jar(40, 22, .8, "lapis"),
              carved(both_sides(solid("M18 6h10q-4 10 2 21H16q5-10 2-21z", "ochre")), slab(0, 2, 37, 6, depth=9), fruit),
              solid("M-9-7h30l2 9v15l-16 5-16-5V2z", "lapis"), line("M-7 3v12l14 4.5 14-4.5V3M-9 2h32", "#e8b858", .6),
              use("gilt-star", 7, 10, 1.6), candle(30, -3, 15), jar(-41, 30, .95, "clay"), id="offering-table")


def clutter():
    yield [candle(AXIS + side * x, y, h) for side in (-1, 1) for x, y, h in ((58, 296, 9), (66, 306, 7), (74, 326, 11), (83, 327, 7))]
    yield cast_shadow(76, 366, 12, -26, 10), jar(76, 366, 1.3, "clay"), jar(96, 371, .7, "jade")
    yield [oval(x, y, 1.6, .8, "#f0b0a0", .9) for x, y in scatter(AXIS, 462, 80, 12, 30)]


def light():
    fires = [(x, y - 16) for x, y in BRAZIERS]
    candles = [(230, 414), (118, 430), (616, 372), (316, 368), (400, 370)]
    return lighting(
        "#6c689c",
        [[glow(x, y, 190, "#ffe0a8") for x, y in fires], glow(AXIS, 200, 150, "#fff0d8"), glow(AXIS, 400, 130, "#ffecc8", 1, 84),
         glow(136, 140, 110, "#ffdca8"), glow(580, 130, 110, "#ffdca8"),
         [glow(x, y + 14, 84, "#ffe0b0", .9, 62) for x, y in candles],
         spotlights((AXIS, 96), (44, 166), (672, 162), (134, 316), (136, 190), (580, 262), (580, 306), (66, 430), (518, 432), (200, 428),
                    (656, 354), (136, 88))],
        [glow(x, y, 84, "amber", .36) for x, y in fires], [glow(x, y, 24, "amber", .3) for x, y in candles],
        glow(518, 440, 56, "amber", .22, 34), dots(scatter(AXIS, 240, 200, 110, 50), "#ffd890", .6, .6))


def definitions():
    yield gradient("night-vault", [(0, "#0c1030"), (.6, "#141c4c"), (1, "#2c4084")], x2=0, y2=1)
    yield gradient("first-light", [(0, "#8fc4e8"), (.35, "#fff4c8"), (1, "#f0a040")], x2=0, y2=1)
    # Eight points: a four-pointed one would be taken for the glint of something loose.
    yield tag("path", id="gilt-star", d=star(0, 0, 3, 8, .5), fill="#ffd878")
    yield group(ball(0, 0, 2.5, "gold", 1.4), line(ellipse(0, 0, 1.4, .7), "#8a5a1e", .2), id="hoard-coin")
    yield group(flat("M-4-1L-2-16h4L4-1z", "#7c2420"), oval(.4, -18.6, 2.3, 2.5, "#2a1610"), flat("M3-17h6q-1 3-3 3t-3-3z", "#1c5c6c"),
                line("M0-14l3 3 3-2.5M-2-1v1h2M2-1v1h2", "#2a1610", .9), line("M-3-4h6M-2.4-9h4.8", "#f4e0b0", .5), id="pilgrim")
    yield brazier(), horned_relief()


CAMERAS = [
    camera(5, 134, 312, 4.4, button="98 268 72 88"), camera(13, 198, 434, 5.4, button="162 398 76 60"),
    camera(19, 580, 282, 3.4, button="540 224 80 116"), camera(20, 358, 392, 4, button="300 350 116 84"),
    camera(21, 358, 208, 2.7, button="241 138 234 140"), camera(26, 358, 98, 4.8, button="303 72 110 52"),
    camera(28, 580, 152, 5, button="546 118 68 68"), camera(30, 44, 162, 5.2, button="12 130 64 64"),
    camera(31, 672, 164, 4.4, button="642 124 60 80"), camera(36, 70, 430, 5, button="30 398 80 64"),
    camera(37, 520, 432, 5.2, button="474 396 100 68"), camera(38, 136, 84, 6.4, button="108 62 56 52"),
    camera(44, 650, 356, 5, button="624 320 72 68"),
]

random.seed(4)
write_scene(
    __file__, "The sanctum.", "main4", definitions(),
    group(floor(), wall(), dome(), id="rotunda", filter="url(#rough)"), group(steps(), id="steps", filter="url(#rough)"), aisle(),
    pillar(216, 15), pillar(500, 15), winged_sun(), censer(136, 92), censer(580, 82), mask(), gong(), tapestry(),
    group([use("sanctum-brazier", x, y) for x, y in BRAZIERS], id="braziers"), group(clutter(), id="clutter"), hound(), instruments(),
    hoard(),
    group(rug(202, 455, 56, 16, "#1c4c58", "#6c1c20"), id="offering-rug"), offering_table(),
    targets(), light(), CAMERAS,
    eye_piece(500, 244, "obj_pit1", "main4"), ways("main4", "main3", "main1"))
