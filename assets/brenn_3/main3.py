"""Writes main3.svg, the canopy: decks and a rope bridge between two trunks, by moon and lantern."""
import math
import random

from kit.drawing import camera, define_gradient, line, oval, path, spline

from brushes import STAGE, eye_piece, gloom, glow, group, moon, use, wisp
from treetop import AMBER, LIME, MOONGLOW, NIGHT_BARK, clumps, deck, ivy, limb, loose, prop, railing, rope, sag, write_room

MOSS = ["#2f5a2a", "#43762f", "#5c8a34"]
IVY = ["#1f5c3e", "#357c48", "#5a9a48"]
FAR_BARK = "#163c50 #1a4458 #204e62 #285a6e #346a7c".split()
FAR_SHADE, FAR_LIGHT = "#143648", "#6ca0b0"
MOON = (425, 168)
LANTERNS = [(196, 150, 1), (572, 268, .9), (668, 172, .9), (188, 286, 1), (452, 330, 1.1), (232, 334, .9), (72, 206, .8)]
BRIDGE = sag((252, 256), (462, 247), 22, 30)


def sky():
    rng = random.Random(1)
    night = define_gradient("canopy-sky", [(0, "#0c1a40"), (.35, "#1f4a78"), (.62, "#3c8494"), (1, "#1c4c5c")], x2=0, y2=1)
    stars = [oval(rng.uniform(0, 720), rng.uniform(50, 230), size, size, "#e8f4ff", rng.uniform(.4, 1))
             for size in [.22] * 330 + [.45] * 70]
    # Round, so that no star looks like the glint of a thing that can be taken.
    bright = [glow(x, y, 9 * size, "#e8f4ff", .8) + oval(x, y, 2.2 * size, 2.2 * size, "#f4faff")
              for x, y, size in [(338, 178, .5), (392, 142, .4), (284, 128, .35), (474, 118, .55), (548, 160, .4), (252, 196, .35),
                                 (28, 132, .4)]]
    return group(path(STAGE, night), stars, bright, glow(*MOON, 130, MOONGLOW, .6), moon(*MOON, 27),
                 [wisp(x, y, width, "#b8d8f0", strength)
                  for x, y, width, strength in [(448, 192, 130, .7), (372, 152, 90, .45), (310, 190, 110, .5), (560, 130, 80, .35)]],
                 id="night-sky")


def far_hut(x, y, scale):
    """A neighbour's house on its platform, whose floor is at y."""
    windows = [glow(left + 2, -9, 10, AMBER, .7) + path(f"M{left} -6v-4a2 2 0 0 1 4 0v4z", "#ffe098")
               + line(f"M{left + 2} -12v6M{left} -9h4", "#6c4828", .35) for left in (-7.5, 3.5)]
    return group(line("M-14 1L-2 13M14 1L2 13", FAR_SHADE, 1.3), path("M-10 0V-16H10V0z", "#2c5464"), path("M4 0V-16h6V0z", FAR_SHADE, .5),
                 line("".join(f"M{k} 0v-16" for k in range(-8, 10, 2)), FAR_SHADE, .25),
                 path("M-2 0v-8a2 2 0 0 1 4 0v8z", "#c88848"), windows, path("M5-20v-7h2.6v9z", FAR_SHADE),
                 path("M-15-14Q-5-19 0-30 5-19 15-14 0-11-15-14z", "#34486c"), path("M-15-14Q-5-19 0-30-2-19-7-12.8z", "#5c7ca0"),
                 line("M-10-16.6q10 3 20 0M-6-20.4q6 2 12 0M-3-24q3 1 6 0", FAR_SHADE, .5, dash="1.4 .7"),
                 path("M-18 0H18v2H-18z", FAR_SHADE), line("M-18 0H18", FAR_LIGHT, .5),
                 line("M-17-4.5H17" + "".join(f"M{k} 0v-5" for k in range(-17, 18, 4)), FAR_SHADE, .5), at=(x, y), scale=scale)


def far_bridge(start, end):
    deck_line = sag(start, end, 6, 18)
    return [line(deck_line, FAR_SHADE, 1.2), line([(x, y - 4.5) for x, y in deck_line], FAR_SHADE, .4),
            [line([(x, y), (x, y - 4.5)], FAR_SHADE, .3) for x, y in deck_line],
            [glow(x, y - 4, 3, AMBER, .9) + oval(x, y - 4, .55, .7, "#ffe8a8") for x, y in deck_line[2::3]]]


def firs(name, base, height, colour):
    """A hillside of firs in the haze."""
    rng = random.Random(name)
    tips = []
    for x in range(0, 720, 5):
        ground, tall = base + 7 * math.sin(x / 47 + base), height * rng.uniform(.55, 1)
        flank = [(2.8, 0), (1, .36), (2, .34), (.6, .68), (1.2, .66)]
        tips += [(x - dx, ground - up * tall)
                 for dx, up in flank] + [(x, ground - tall)] + [(x + dx, ground - up * tall) for dx, up in flank[::-1]]
    return group(path(tips + [(800, base), (800, 480), (0, 480)], colour), glow(400, base + 18, 380, MOONGLOW, .3, 16), id=name)


def neighbours():
    """The village in the trees across the glade."""
    trunks = []
    for x, radius, top in [(282, 5, 215), (384, 4, 250), (468, 5, 245), (548, 5.5, 225), (705, 9, 190), (18, 9, 170)]:
        trunks += [limb(f"far-fork-{x}-{side}",
                        [(x, fork, radius * .5), (x + side * 12, fork - 16, radius * .35), (x + side * 17, fork - 42, .6)], FAR_BARK)
                   for side, fork in ((-1, 306), (1, 298))]
        trunks.append(limb(f"far-trunk-{x}",
                           [(x - 4, 420, radius * 1.5), (x + 2, 360, radius * 1.2), (x - 1, 300, radius), (x, top, radius * .6)], FAR_BARK,
                           -1))
    crowns = [(x + dx, 272 + dy, .3) for x in (282, 384, 468, 548) for dx, dy in ((-18, -4), (18, -10), (0, -18))]
    return [*trunks, clumps("far-boughs", "far", crowns),
            group(far_bridge((298, 326), (371, 334)), far_bridge((397, 334), (453, 316)), far_bridge((483, 316), (532, 330)),
                  id="far-bridges"),
            group(far_hut(282, 326, .9), far_hut(384, 334, .75), far_hut(468, 316, .85), far_hut(548, 330, .9), id="far-huts")]


def distance():
    hills = spline([(0, 250), (200, 235), (330, 222), (450, 240), (580, 215), (800, 245)], 8)
    return [
        sky(), group(path(hills + [(800, 480), (0, 480)], "#2c6880", .7), glow(400, 270, 330, MOONGLOW, .3, 30), id="far-hills"),
        firs("farthest-firs", 296, 9, "#38748c"), firs("far-firs", 320, 13, "#2e667e"), firs("near-firs", 348, 18, "#24566c"),
        *neighbours(),
        clumps("far-crowns", "far", [(272, 222, .6), (372, 250, .4), (452, 246, .45), (552, 222, .65), (712, 200, 1), (10, 200, 1),
                                     (700, 320, 1.1), (10, 330, 1.1), (250, 385, 1), (370, 388, .9), (470, 384, .9), (570, 380, 1),
                                     (700, 400, 1.2), (780, 280, 1.3), (20, 400, 1)]),
    ]


def trees():
    return [
        clumps("deep-leaves", "far", [(x, 42 + x % 23, 1.25) for x in range(0, 820, 88)]),
        clumps("back-leaves", "night", [(30, 70, 1.3), (215, 62, 1.2), (315, 48, 1), (560, 52, 1), (700, 52, 1.1), (775, 120, 1.3),
                                        (0, 108, .7)]),
        limb("high-bough", [(140, 190, 30), (205, 132, 19), (290, 106, 14), (380, 92, 11), (470, 70, 8), (570, 58, 3)], NIGHT_BARK, -1,
             MOSS),
        limb("high-twig", [(280, 108, 8), (305, 78, 5), (350, 50, 3)], NIGHT_BARK, -1),
        limb("snake-bough", [(110, 205, 17), (62, 180, 10), (20, 174, 7), (-20, 150, 5)], NIGHT_BARK, 1, MOSS),
        web(670, 106),
        limb("web-bough", [(620, 175, 16), (668, 152, 8), (712, 122, 6), (740, 70, 4)], NIGHT_BARK, -1, MOSS),
        limb("web-twig", [(625, 100, 10), (665, 72, 5), (730, 66, 3)], NIGHT_BARK, -1),
        limb("great-trunk", [(120, 520, 92), (128, 400, 70), (138, 300, 60), (134, 200, 56), (124, 110, 48), (104, -20, 46)], NIGHT_BARK),
        limb("slim-trunk", [(650, 520, 60), (626, 400, 44), (614, 300, 38), (618, 200, 34), (610, 110, 28), (624, -20, 26)], NIGHT_BARK,
             -1),
        limb("low-bough", [(-30, 462, 40), (170, 464, 36), (330, 470, 34), (500, 462, 28), (640, 450, 24), (810, 400, 16)], NIGHT_BARK, -1,
             MOSS),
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
        edge = dict(stroke="#24140a", stroke_width=.4)
        parts.append(path([(x, y), (x + 6, next_y), (x + 9, next_y - 8), (x + 3, y - 8)], rng.choice(["#b07c44", "#9a6838", "#c08c50"]),
                          **edge)
                     + path([(x, y), (x + 6, next_y), (x + 6, next_y + 2.4), (x, y + 2.4)], "#5a3820", **edge))
    parts += [rope([foot, top], .8) for foot, top in zip(BRIDGE[::2], hand[::2])]
    return group(*parts, rope([(x, y + 3) for x, y in BRIDGE]), rope(hand, 2), use("post", 252, 259, 1.1), use("post", 462, 250, 1.1),
                 id="bridge")


def ladder():
    """The rope ladder between the two decks on the left."""
    rungs = [f'<rect x="{205 - i * .5}" y="{276 + i * 12}" width="18" height="2.6" rx="1.3" fill="url(#oak-slab)" stroke="#24140a" '
             'stroke-width=".3"/>'
             for i in range(11)]
    return group(rope([(207, 266), (202, 408)]), rope([(221, 264), (216, 406)]), *rungs, id="rope-ladder")


def decks():
    struts = [limb(f"strut-{i}", [(ax, ay, 4), ((ax + bx) / 2, (ay + by) / 2 + 5, 3.4), (bx, by, 3)], NIGHT_BARK, side)
              for i, (ax, ay, bx, by, side) in enumerate([(186, 318, 244, 262, -1), (586, 300, 536, 256, 1), (644, 300, 676, 254, -1)])]
    back_feet = [(385 + 190 * math.cos(a), 416 - 30 * math.sin(a)) for a in (math.pi * i / 7 for i in range(8))]
    pegs = group([use("beam-end", x, y, 1.5) for x, y in [(186, 318), (586, 300), (644, 300)]], id="strut-pegs")
    return [*struts, pegs, deck("left-deck", 160, 255, 98, 12, 15), deck("right-deck", 566, 246, 112, 12, 17), bridge(),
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
        parts += [use("dewdrop", *knot, .4) for knot in rng.sample(knots, 2)]
    return group(*parts, use("spider", x + 1, y + 1, 1.1), id="web")


def props():
    hooks = [line([(x, top), (x, y + 1)], "#caa468", .7) for (x, y, _), top in zip(LANTERNS, [140, 258, 156, 268, 252, 266, 184])]
    toadstools = [use("toadstool", x, y, size) for x, y, size in
                  [(112, 432, 1.2), (122, 435, .8), (578, 444, 1.1), (568, 448, .8), (16, 168, .8), (76, 178, .7), (338, 88, .8),
                   (246, 102, .9)]]
    return group(prop("owl", 126, 112), prop("hive", 236, 168), prop("chimes", 305, 160), prop("bats", 368, 128),
                 prop("birdhouse", 612, 140), prop("squirrel", 224, 230, .95), prop("moth", 614, 316, .95), prop("hammock", 340, 308),
                 prop("toadstool-stump", 284, 394, 1.1), prop("firefly-jar", 506, 394), prop("snail", 162, 416), prop("dew-catcher", 128, 330),
                 prop("pail-back", 506, 310), prop("cupboard-niche", 128, 214), prop("pod-base", 394, 392, 1.15),
                 prop("cottage-window", 616, 206, 1.1),
                 group(use("flowerpot", 590, 248), use("flowerpot", 634, 250, .8), use("flowerpot", 84, 256, .9),
                       use("flowerpot", 556, 420, 1.1), id="pots"),
                 group(use("contact", 512, 249, 1.5), line([(512, 68), (512, 100)], "#caa468", .9), id="mooring"),
                 group(*(use("oak-leaf", 47, 174, 1.9, turn, fill=colour) for turn, colour in
                         [(115, "#8c3420"), (245, "#8c3420"), (147, "#b8542a"), (213, "#b8542a"), (180, "#a04424")]), id="snake-bed"),
                 group(*hooks, *(use("lantern", *lantern) for lantern in LANTERNS), id="lanterns"), group(*toadstools, id="toadstools"),
                 clumps("near-leaves", "night",
                        [(0, 470, 1.1), (95, 490, .9), (250, 496, .8), (520, 500, .8), (700, 470, 1.2), (790, 420, 1.2)]),
                 prop("frog", 54, 412), id="props")


def live():
    return group(loose("loose-snake", 14, 47, 159, .46, {"1 main3": 1, "zoom14": 5}),
                 loose("loose-shell", 17, 128, 334, .48, {"1 main3": 1, "zoom16": 5}),
                 loose("loose-crank", 24, 504, 308, .46, {"1 main3": 1, "zoom20": 5.4}),
                 use("pail-front", 506, 310, tw_touch="none"),
                 # The room shows the door plainly: the snake's hollow, which takes the drop, is seen only close up.
                 group(use("cupboard-room", 128, 214), tw_on="main3 zoom14 zoom46"), group(use("cupboard", 128, 214), tw_on="1 zoom15"),
                 use("pod-box", 394, 392, 1.15), use("mould", 564, 250),
                 # The room and the other close views show the basket plainly: the pillar's outline, which takes the drop, only
                 # the balloon's own close view.
                 group(use("balloon-room", 512, 247), tw_on=" ".join(["main3", *(f"zoom{view}" for view in VIEWS if view != 17)])),
                 group(use("balloon", 512, 247), tw_on="1 zoom17"), id="live")


def light():
    rng = random.Random(5)
    kept_clear = [(140, 214), (128, 332), (512, 215), (506, 308), (394, 388), (336, 304), (564, 238)]
    spots = [(rng.uniform(20, 710), rng.uniform(190, 460)) for _ in range(80)]
    swarm = [use("firefly", *spot, rng.uniform(.6, 1.1), rng.uniform(-40, 40)) for spot in spots
             if all(math.dist(spot, clear) > 42 for clear in kept_clear)]
    halos = [glow(x, y + 15, 62, AMBER, .42) for x, y, _ in LANTERNS]
    lamplit = [(x, y + 22, 95, 95) for x, y, _ in LANTERNS]
    warm, cool = "#fff4dc", "#f4fcff"
    moonlit = [(*MOON, 210, 170), (48, 160, 70, 60), (126, 116, 70, 70), (672, 106, 65, 60), (616, 318, 60, 55), (54, 412, 65, 55),
               (128, 332, 60, 60)]
    near_lanterns = [(132, 214, 70, 60), (222, 228, 65, 55), (614, 160, 70, 90), (340, 304, 70, 50), (506, 310, 60, 55), (162, 412, 65, 55),
                     (390, 392, 230, 80)]
    shade = gloom("#98a4d0", *((*pool, cool) for pool in moonlit), *((*pool, warm) for pool in lamplit + near_lanterns))
    shine = group(halos, glow(616, 206, 44, AMBER, .3), glow(380, 405, 170, AMBER, .16, 60), glow(506, 398, 55, LIME, .25),
                  style="mix-blend-mode:screen")
    return group(shade, shine, swarm, path(STAGE, "url(#vignette)", .3), id="light", tw_light="")


CAMERAS = [
    camera(14, 48, 160, 5), camera(15, 136, 214, 4.4, 68, 56), camera(16, 128, 332, 5, 56, 56), camera(17, 512, 174, 2.4, 80, 150),
    camera(18, 394, 388, 4.2, 80, 64), camera(20, 506, 310, 5.4, 48, 56), camera(32, 126, 112, 5, 52, 60), camera(33, 236, 168, 5),
    camera(34, 305, 160, 5, 48, 56), camera(35, 368, 122, 5.5), camera(39, 672, 106, 5, 56, 56), camera(41, 612, 140, 5, 48, 56),
    camera(46, 224, 228, 5.5, 52), camera(47, 614, 318, 5.5, 52, 52), camera(48, 340, 308, 5.5, 64), camera(50, 284, 396, 5.5, 56, 56),
    camera(51, 508, 394, 5.5, 56, 56), camera(56, 54, 414, 5.5, 56), camera(57, 162, 412, 5.5, 56),
]
# Every close view of the canopy.
VIEWS = [14, 15, 16, 17, 18, 20, 32, 33, 34, 35, 39, 41, 46, 47, 48, 50, 51, 56, 57]
WAYS_AND_PIECES = [
    use("arrow-left", 34, 262, tw_name="main2", tw_button="", tw_on="main3"),
    eye_piece("obj_pit2", "main3", 428, 80),
    eye_piece("obj_pit1", "main3", 640, 368),
]

write_room(__file__, "The canopy.", ["canopy_props.svg", "canopy_targets.svg"],
           group(*distance(), *trees(), *decks(), id="shell"), props(), live(), light(), *CAMERAS, *WAYS_AND_PIECES)
