"""Writes main3.svg, the canopy: decks and a rope bridge between two trunks, by moon and lantern."""
import math
import random

from treetop import (NIGHT_BARK, camera, clumps, deck, glow, group, ivy, limb, line, loose, place, prop,
                     railing, rope, sag, shape, spline, stops, write_room)

MOSS = ["#2f5a2a", "#43762f", "#5c8a34"]
IVY = ["#1f5c3e", "#357c48", "#5a9a48"]
MOON = (425, 168)
LANTERNS = [(196, 150, 1), (572, 268, .9), (668, 172, .9), (188, 286, 1), (452, 330, 1.1), (232, 334, .9), (72, 206, .8)]
BRIDGE = sag((252, 256), (462, 247), 22, 30)
SKY = ('<linearGradient id="canopy-sky" x2="0" y2="1">'
       + stops(["#0c1a40", "#1f4a78", "#3c8494", "#1c4c5c"], [0, .35, .62, 1]) + "</linearGradient>")


def distance():
    rng = random.Random(1)
    stars = [f'<circle cx="{rng.randint(180, 720)}" cy="{rng.randint(50, 250)}" r="{rng.uniform(.25, .8):.1f}" fill="#e8f4ff"/>'
             for _ in range(110)]
    craters = [f'<circle cx="{MOON[0] + x}" cy="{MOON[1] + y}" r="{r}" fill="#c4d0cc" opacity=".5"/>'
               for x, y, r in [(-9, -8, 5), (8, 6, 7), (-7, 12, 3), (11, -12, 2.5), (-17, 3, 2)]]
    trunks = []
    for x, width, top in [(275, 7, 215), (352, 5, 250), (430, 8, 245), (545, 6, 225), (705, 10, 190), (18, 10, 170)]:
        trunks += [line(spline([(x - 6, 480), (x + 4, 370), (x - 3, 300), (x, top)], 5), "#1a4658", width * 1.7),
                   line(spline([(x, 330), (x + 18, 295), (x + 10, top + 4)], 5), "#1a4658", width * .6)]
    lights = sag((276, 335), (430, 342), 14, 9) + sag((430, 342), (600, 330), 16, 9)
    return [
        group("night-sky", '<rect width="800" height="480" fill="url(#canopy-sky)"/>', *stars, glow("moon", *MOON, 130, .6),
              f'<circle cx="{MOON[0]}" cy="{MOON[1]}" r="26" fill="#f6f6dc"/>', *craters),
        group("far-hills", shape(spline([(0, 250), (200, 235), (330, 222), (450, 240), (580, 215), (800, 245)], 8)
                                 + [(800, 480), (0, 480)], "#2c6880", ' opacity=".7"'), glow("moon", 400, 290, 330, .35, 50)),
        group("far-trunks", *trunks),
        clumps("far-crowns", "far", [(272, 222, .6), (352, 256, .45), (432, 250, .5), (552, 222, .65), (712, 200, 1), (10, 200, 1),
                                     (700, 320, 1.1), (10, 330, 1.1), (250, 385, 1), (370, 385, .9), (470, 380, .9), (570, 375, 1),
                                     (700, 400, 1.2), (780, 280, 1.3), (20, 400, 1)]),
        group("far-lights", line(lights, "#163c4c", .8), glow("moon", 400, 350, 260, .22, 36),
              *(glow("amber", x, y + 2, 5, .8) + f'<circle cx="{x:.0f}" cy="{y + 2:.0f}" r="1" fill="#ffe8a8"/>' for x, y in lights)),
    ]


def trees():
    return [
        clumps("deep-leaves", "far", [(x, 42 + x % 23, 1.25) for x in range(0, 820, 88)]),
        clumps("back-leaves", "night", [(30, 70, 1.3), (215, 62, 1.2), (315, 48, 1), (560, 52, 1), (700, 52, 1.1), (775, 120, 1.3),
                                        (0, 108, .7)]),
        limb("high-bough", [(140, 190, 30), (205, 132, 19), (290, 106, 14), (380, 92, 11), (470, 70, 8), (570, 58, 3)], NIGHT_BARK, -1, MOSS),
        limb("high-twig", [(280, 108, 8), (305, 78, 5), (350, 50, 3)], NIGHT_BARK, -1),
        limb("snake-bough", [(110, 205, 17), (62, 180, 10), (20, 174, 7), (-20, 150, 5)], NIGHT_BARK, 1, MOSS),
        web(670, 106),
        limb("web-bough", [(620, 175, 16), (668, 152, 8), (712, 122, 6), (740, 70, 4)], NIGHT_BARK, -1, MOSS),
        limb("web-twig", [(625, 100, 10), (665, 72, 5), (730, 66, 3)], NIGHT_BARK, -1),
        limb("great-trunk", [(120, 520, 92), (128, 400, 70), (138, 300, 60), (134, 200, 56), (124, 110, 48), (104, -20, 46)], NIGHT_BARK),
        limb("slim-trunk", [(650, 520, 60), (626, 400, 44), (614, 300, 38), (618, 200, 34), (610, 110, 28), (624, -20, 26)], NIGHT_BARK, -1),
        limb("low-bough", [(-30, 462, 40), (170, 464, 36), (330, 470, 34), (500, 462, 28), (640, 450, 24), (810, 400, 16)], NIGHT_BARK, -1, MOSS),
        ivy("trunk-ivy", [(78, 400), (76, 350), (84, 300), (86, 270)], IVY),
        ivy("upper-ivy", [(86, 190), (92, 160), (128, 158), (166, 140), (170, 90)], IVY),
        ivy("slim-ivy", [(590, 420), (606, 372), (644, 350), (650, 280)], IVY),
        ivy("hanging-ivy", [(268, 112), (272, 140), (268, 168), (271, 190)], IVY),
        ivy("short-ivy", [(568, 60), (572, 95), (567, 130)], IVY),
        clumps("front-leaves", "lamplit", [(180, 52, .85), (262, 56, .7), (410, 52, .8), (470, 44, .6), (612, 48, .8), (66, 52, .8),
                                           (352, 46, .55), (560, 50, .55), (738, 62, .75)]),
    ]


def bridge():
    rng = random.Random(2)
    hand = sag((252, 229), (462, 220), 20, 30)
    parts = [rope([(x + 3, y - 7) for x, y in hand], 1.1), rope([(x + 3, y - 7) for x, y in BRIDGE], 1.2)]
    parts += [line([(x + 3, y - 7), (x + 3, top - 7)], "#6c5838", .5) for (x, y), (_, top) in zip(BRIDGE[1::2], hand[1::2])]
    for (x, y), (_, next_y) in zip(BRIDGE, BRIDGE[1:]):
        y, next_y = (side + rng.uniform(-.4, .4) for side in (y, next_y))
        edge = ' stroke="#24140a" stroke-width=".4"'
        parts.append(shape([(x, y), (x + 6, next_y), (x + 9, next_y - 8), (x + 3, y - 8)], rng.choice(["#b07c44", "#9a6838", "#c08c50"]), edge)
                     + shape([(x, y), (x + 6, next_y), (x + 6, next_y + 2.4), (x, y + 2.4)], "#5a3820", edge))
    parts += [rope([foot, top], .8) for foot, top in zip(BRIDGE[::2], hand[::2])]
    return group("bridge", *parts, rope([(x, y + 3) for x, y in BRIDGE]), rope(hand, 2), place("post", 252, 259, 1.1), place("post", 462, 250, 1.1))


def ladder():
    """The rope ladder between the two decks on the left."""
    rungs = [f'<rect x="{205 - i * .5}" y="{276 + i * 12}" width="18" height="2.6" rx="1.3" fill="url(#oak-slab)" stroke="#24140a" stroke-width=".3"/>'
             for i in range(11)]
    return group("rope-ladder", rope([(207, 266), (202, 408)]), rope([(221, 264), (216, 406)]), *rungs)


def decks():
    struts = [limb(f"strut-{i}", [(ax, ay, 4), ((ax + bx) / 2, (ay + by) / 2 + 5, 3.4), (bx, by, 3)], NIGHT_BARK, side)
              for i, (ax, ay, bx, by, side) in enumerate([(186, 318, 244, 262, -1), (586, 300, 536, 256, 1), (644, 300, 676, 254, -1)])]
    back_feet = [(385 + 190 * math.cos(a), 416 - 30 * math.sin(a)) for a in (math.pi * i / 7 for i in range(8))]
    return [*struts, deck("left-deck", 160, 255, 98, 12, 15), deck("right-deck", 566, 246, 112, 12, 17), bridge(),
            deck("low-deck", 385, 416, 196, 34, 22), railing("low-railing", back_feet, 30), ladder(),
            railing("right-railing", [(646, 252), (675, 247)], 24)]


def web(x, y):
    rng = random.Random(4)
    anchors = [(-32, -8), (-24, -22), (-4, -32), (20, -32), (46, -20), (37, 10), (20, 28), (-2, 36), (-28, 26)]
    parts = [line([(x, y), (x + dx * 1.3, y + dy * 1.3)], "#dcecff", .25) for dx, dy in anchors]
    for ring in range(2, 11):
        knots = [(x + dx * ring / 14, y + dy * ring / 14) for dx, dy in anchors]
        curves = "".join(f"Q{(ax + bx) / 2 * .9 + x * .1:.1f} {(ay + by) / 2 * .9 + y * .1:.1f} {bx:.1f} {by:.1f}"
                         for (ax, ay), (bx, by) in zip(knots, knots[1:] + knots[:1]))
        parts.append(f'<path d="M{knots[0][0]:.1f} {knots[0][1]:.1f}{curves}" fill="none" stroke="#dcecff" stroke-width=".2"/>')
        parts += [place("dewdrop", *knot, .4) for knot in rng.sample(knots, 2)]
    return group("web", *parts, place("spider", x + 1, y + 1, 1.1))


def props():
    hooks = [line([(x, top), (x, y + 1)], "#caa468", .7) for (x, y, _), top in zip(LANTERNS, [140, 258, 156, 268, 252, 266, 190])]
    toadstools = [place("toadstool", x, y, size) for x, y, size in
                  [(112, 432, 1.2), (122, 435, .8), (578, 444, 1.1), (568, 448, .8), (16, 168, .8), (76, 178, .7), (338, 88, .8), (246, 102, .9)]]
    return group(
        "props", prop("owl", 126, 112), prop("hive", 236, 168), prop("chimes", 305, 160), prop("bats", 368, 128),
        prop("birdhouse", 612, 140), prop("squirrel", 224, 230, .95), prop("moth", 614, 316, .95), prop("hammock", 340, 308),
        prop("tea-table", 284, 394, 1.1), prop("firefly-jar", 506, 394), prop("snail", 162, 416), prop("dew-catcher", 128, 330),
        prop("pail-back", 506, 310), prop("cupboard-niche", 128, 214), prop("pod-base", 394, 392, 1.15), prop("cottage-window", 616, 206, 1.1),
        group("pots", place("flowerpot", 590, 248), place("flowerpot", 634, 250, .8), place("flowerpot", 84, 256, .9), place("flowerpot", 556, 420, 1.1)),
        group("mooring", place("contact", 512, 249, 1.5), line([(512, 68), (512, 100)], "#caa468", .9)),
        group("snake-bed", *(place("oak-leaf", 47, 174, 1.9, turn, f' fill="{colour}"') for turn, colour in
                             [(115, "#8c3420"), (245, "#8c3420"), (147, "#b8542a"), (213, "#b8542a"), (180, "#a04424")])),
        group("lanterns", *hooks, *(place("lantern", *lantern) for lantern in LANTERNS)), group("toadstools", *toadstools),
        clumps("near-leaves", "night", [(0, 470, 1.1), (95, 490, .9), (250, 496, .8), (520, 500, .8), (700, 470, 1.2), (790, 420, 1.2)]),
        prop("frog", 54, 412))


def live():
    return group("live", loose("loose-snake", 14, 47, 159, .46), loose("loose-shell", 17, 128, 334, .48), loose("loose-crank", 24, 504, 308, .46),
                 place("pail-front", 506, 310, extra=' tw:touch="none"'),
                 place("cupboard", 128, 214), place("pod-box", 394, 392, 1.15), place("mould", 564, 250), place("balloon", 512, 247))


def light():
    rng = random.Random(5)
    kept_clear = [(140, 214), (128, 332), (512, 215), (506, 308), (394, 388), (336, 304)]
    spots = [(rng.uniform(20, 710), rng.uniform(190, 460)) for _ in range(80)]
    swarm = [place("firefly", *spot, rng.uniform(.6, 1.1), rng.uniform(-40, 40)) for spot in spots
             if all(math.dist(spot, clear) > 42 for clear in kept_clear)]
    halos = [glow("amber", x, y + 15, 62, .42) for x, y, _ in LANTERNS]
    return group("light", '<g style="mix-blend-mode:screen">', *halos, glow("amber", 616, 206, 44, .3), glow("amber", 380, 405, 170, .16, 60),
                 glow("lime", 506, 398, 55, .25), glow("moon", *MOON, 190, .1), "</g>", *swarm,
                 '<rect width="800" height="480" fill="url(#vignette)" opacity=".45"/>', extra=' tw:light=""')


CAMERAS = [
    camera(14, 48, 160, 5), camera(15, 136, 214, 4.4, 68, 56), camera(16, 128, 332, 5, 56, 56), camera(17, 512, 174, 2.4, 80, 150),
    camera(18, 394, 388, 4.2, 80, 64), camera(20, 506, 308, 5, 48, 56), camera(32, 126, 112, 5, 52, 60), camera(33, 236, 168, 5),
    camera(34, 305, 160, 5, 48, 56), camera(35, 368, 122, 5.5), camera(39, 672, 106, 5, 56, 56), camera(41, 612, 140, 5, 48, 56),
    camera(46, 224, 228, 5.5, 52), camera(47, 614, 318, 5.5, 52, 52), camera(48, 340, 308, 5.5, 64), camera(50, 284, 396, 5.5, 56, 56),
    camera(51, 508, 394, 5.5, 56, 56), camera(56, 54, 414, 5.5, 56), camera(57, 162, 412, 5.5, 56),
]
WAYS_AND_PIECES = [
    place("arrow-left", 34, 262, extra=' tw:name="main2" tw:button="" tw:on="main3"'),
    place("eye-piece", 428, 80, extra=' tw:name="obj_pit2" tw:on="main3"'),
    place("eye-piece", 640, 368, extra=' tw:name="obj_pit1" tw:on="main3"'),
]

write_room("main3", "The canopy.", ["canopy_props.svg", "canopy_targets.svg"], SKY,
           group("shell", *distance(), *trees(), *decks()), props(), live(), light(), *CAMERAS, *WAYS_AND_PIECES)
