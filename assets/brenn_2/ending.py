"""Writes ending.svg: the climb up the stair behind the great door, out of the barrow and into the sunrise."""
import math
import random

from kit.drawing import area, at, both_sides, box, fade_in, gradient, group, keyed, polar, polyline, use

from closeups import beckon, gloom, torch
from moor import cloud, firs, flowers, menhir, ridge, sky, town
from painting import INK, between, flat, glow, groove, line, oval, scatter, tone
from props import grass, moss, write_scene
from stonework import inscription, masonry, voussoirs

MOUTH = "358 250"
ARCHES = 7
ARCH_RATIO = 1.36  # Each arch of the stair looks this much wider than the one beyond it.
CLIMB = 5.6  # How much larger the mouth of the stair has grown at its top.
# The stair is baked once for each flight, only as much of it as still shows: (frames, its scale at their start, detail).
FLIGHTS = [("1-27", 1, 1), ("28-48", 1.9, 2), ("49-81", 3.6, 3.9)]


def heavens():
    beams = "".join(polyline([(0, 0), polar(430, a - 3.5), polar(430, a + 3.5)]) + "z" for a in range(0, 360, 18))
    return [group(flat(box(0, 0, 800, 330), "before-dawn"), tw_detail=".3"),
            fade_in(14, 60, group(flat(box(0, 0, 800, 330), "sunrise"), tw_detail=".3")),
            at(358, 226, keyed("24: alpha 0 y 50; 72: alpha 1 y 0 rotate 14", group(flat(beams, "sunbeam", .5), tw_detail=".4"), on="24-"),
               keyed("1: y 62; 16:; 70: y 0", group(glow(0, 0, 170, "amber", .8), tw_detail=".3"), glow(0, 0, 70, "mist"),
                     oval(0, 0, 33, 33, "#fffbe0"))),
            keyed("74: x 16 ease linear", cloud(190, 176, 90, "#f0b0b0", "#fff0c8"), cloud(530, 150, 100, "#e8acb8", "#fff0c8"),
                  cloud(470, 214, 60, "#f4a890", "#fff0c0"), on="18-")]


def land():
    glitter = "".join(f"M{x - 8} {y}h{between(6, 22)}" for x, y in scatter(358, 314, 34, 22, 44))
    path = masonry(lambda u, v: (358 + (u - .5) * (26 + 260 * v * v + 50 * v) + 26 * math.sin(v * 5) * (1 - v),
                                 348 + 136 * (v * .35 + v * v * .65)), 10, 3, "ochre", light=.3)
    return [ridge(258, 9, "#a078a8", "#ffe0b0"), ridge(278, 6, "#70609c", "#ffc8a0"), firs(60, 270, 293, 46, 20, "#44487c"),
            list(town(432, 294, 15, "#4c4074")),
            flat(box(0, 293, 800, 70), "lake"), line(glitter, "#fff8d8", 1.3, .85),
            flat("M236 318h24l-4 4h-16zM248 316V296l11 20zM246 316V302l-7 14z", "#54406c"),
            group(ridge(346, 4, "meadow", "#fff0a0"), path, filter="url(#rough)"), firs(40, 150, 352, 9, 76, "#24443c"),
            firs(590, 700, 352, 9, 72, "#24443c"),
            [grass(x, 414, 130, 56, 170, 10, "#2c5830", "#b8cc60", "#6c9c40") for x in (140, 580)],
            [flowers(x, 420, 100, 46, 36, "#fff8e8", "#f8cc48", "#d890d8") for x in (150, 566)],
            [menhir(*row, material="dusk") for row in ((296, 362, .7, 2), (428, 362, .7, -2), (232, 394, 1.3, -2), (488, 394, 1.3, 3))],
            glow(358, 330, 260, "amber", .3, 90)]


def birds():
    flock = "".join(f"M{x - 7} {y - 2}q4-3 7 2q3-5 7-2" for x, y in ((0, 0), (-20, 9), (-38, 20), (-16, -13), (-36, -20), (-58, 26)))
    return keyed("34: x -170 y 60 scale .5; 74: x 0 y 0 scale 1 ease out", at(476, 118, line(flock, "#40305c", 1.6)), pivot="476 118",
                 on="34-")


def stair_arch(index):
    """One arch with its two steps."""
    size = ARCH_RATIO ** index
    light = .55 - index * .2
    steps = [[flat(polyline([(-w, y), (w, y), (w * 1.17, y * 1.17), (-w * 1.17, y * 1.17)]) + "z", tone("ochre", light - .55)),
              flat(box(-w, y, 2 * w, y * .06), tone("ochre", light + .5)),
              line("".join(f"M{between(-w, w)} {y}v{y * .17}" for _ in range(4)), INK, .5, .6)] for w, y in ((46, 42), (53.8, 49.1))]
    stones = [line(polyline(polar(73, a) for a in range(132, 409, 4)), "#1c100c", 25, stroke_linecap="butt"), steps,
              voussoirs(0, 0, 72, 86, 19, "umber", 138, 264, light=light - .1), voussoirs(0, 0, 60, 72, 15, "ochre", 136, 268, light=light)]
    trim = [[groove(inscription(*polar(66, 145 + i * 17.87), 1, 6), .5) for i in range(15)],
            both_sides(torch(67, 6, .5)) if index in (2, 4) else []]
    if index == 0:
        trim += [[moss(*polar(60, a), 5, 2) for a in range(200, 345, 16)], both_sides(use("fern-clump", 46, 43, .4))]
    return at(358, 250, group(stones, filter="url(#rough)"), trim, scale=size, id=f"arch-{index}")


def stair():
    growth = "; ".join(f"{6 + step * 7}: scale {CLIMB ** (step / 8):.3f} y {step % 2 * 5} ease linear" for step in range(9))
    flights = [group([use(f"arch-{index}") for index in range(ARCHES) if ARCH_RATIO ** index * scale < 8], tw_on=frames, tw_detail=detail,
                     tw_crop=f"{358 - 360 / scale} {250 - 212 / scale} {720 / scale} {444 / scale}") for frames, scale, detail in FLIGHTS]
    return keyed(growth, flights, pivot=MOUTH)


def way_out():
    arrow = at(358, 408, glow(0, 0, 70, "amber"), use("arrow-right", 0, 0, 1.25, -90), beckon(0, 0, 29))
    return group(arrow, area(70, 60, 630, 410), tw_name="mc", tw_on="70-81", tw_keys="70: alpha 0; 74: alpha 1; 78: alpha 0 y -30")


random.seed(23)
write_scene(__file__, "The ending.", "zoom23",
            [sky("before-dawn", "#141c4c", "#3c4488", "#c87890", "#f8b070"),
             sky("sunrise", "#4c84cc", "#9cb0dc", "#fcc8a0", "#ffe890", "#ffd070"), sky("lake", "#ffd8a0", "#a890c0", "#5c78b0"),
             sky("meadow", "#a8b450", "#54843c", "#24482c"),
             gradient("sunbeam", [(0, "#fff8d0"), (1, "#fff8d0", 0)], radial=True), map(stair_arch, range(ARCHES))],
            group(heavens(), group(land(), tw_crop="0 230 720 250"), birds(), stair(),
                  keyed("20:; 70: alpha 0", group(gloom(), tw_detail=".3"), on="1-70"), way_out(),
                  fade_in(75, 81, group(flat(box(0, 0, 800, 480), "#fff4d4"), tw_detail=".1")),
                  tw_name="way-out", tw_frames=81))
