"""Writes main4.svg, the nest: the crown of the tree at dawn, high above the lake and its town."""
import math
import random

from kit.drawing import camera, define_gradient, line, path, spline

from brushes import STAGE, glow, group, use, wisp
from treetop import AMBER, DAWNGLOW, DAWN_BARK, clumps, deck, ivy, limb, loose, prop, railing, sag, write_room

MOSS = ["#5c7430", "#84943a", "#a8ac48"]
IVY = ["#3a5c36", "#64843a", "#94a444"]
SUN = (505, 232)
NEST = (340, 236)
TOWN = (520, 286)
SKY = define_gradient("dawn-sky", [(0, "#2c3470"), (.3, "#6c5c9c"), (.6, "#e08ca0"), (.82, "#ffc488"), (1, "#fff0b8")], x2=0, y2=1)
LAKE = define_gradient("dawn-lake", [(0, "#ffdca8"), (.3, "#e8a0a4"), (1, "#7c74a8")], x2=0, y2=1)
# Where the glints of the things on the bench show, and at what zoom.
BENCH_VIEWS = {"1 main4": 1, "zoom19": 4.2}
CLOUD = define_gradient("dawn-cloud", [(0, "#b484b4"), (.6, "#f4a8a8"), (1, "#ffe4b8")], x2=0, y2=1)


def cloud(rng, x, y, width):
    """A long, flat-bottomed cloud, lit from below."""
    bumps, step = [], width / 7
    for rise in (-.3, -.4, -.25, .1, .3, .35, .2):
        bumps.append(f"a{step * .62:.1f} {step * rng.uniform(.35, .6):.1f} 0 0 1 {step:.1f} {rise * step:.1f}")
    return (f'<path d="M{x} {y}{"".join(bumps)}q{width * .3:.0f} 2 {-width * .3:.0f} 4q{-width * 1.1:.0f} 1 {-width * .7:.0f} -4z" '
            f'fill="{CLOUD}" opacity=".8"/>')


def crags(rng, start, end, roughness, depth=3):
    """The points after `start` of a line to `end` that is broken again and again at its middle."""
    if depth == 0:
        return [end]
    reach = math.dist(start, end) * roughness
    middle = tuple((a + b) / 2 + rng.uniform(-reach, reach) for a, b in zip(start, end))
    return crags(rng, start, middle, roughness, depth - 1) + crags(rng, middle, end, roughness, depth - 1)


def ridge(name, base, height, colours, dip):
    """A range of mountains that sinks where the sun rises, its feet in the haze and its sunward faces lit."""
    rng = random.Random(name)
    knots = [(x + rng.uniform(-6, 6), base - height * rng.uniform(*((.7, 1) if i % 2 else (.3, .5))) * min(1, dip + abs(x - SUN[0]) / 170))
             for i, x in enumerate(range(-12, 860, 26))]
    slopes = [[start, *crags(rng, start, end, .11)] for start, end in zip(knots, knots[1:])]
    parts = [path(sum(slopes, []) + [(860, base + 6), (-12, base + 6)],
                  define_gradient(f"{name}-haze", list(enumerate(colours)), x2=0, y2=1))]
    sunlit = define_gradient("sunlit-face", [(0, "#ffe4c8", .75), (1, "#ffc8b0", 0)], x2=0, y2=1)
    for left, right in zip(slopes[::2], slopes[1::2]):
        peak = right[0]
        face = right if peak[0] < SUN[0] else left[::-1]
        spur = crags(rng, (peak[0] + rng.uniform(-8, 8), base), peak, .16)
        parts.append(path(face + [(face[-1][0], base)] + spur, sunlit))
    return group(parts, id=name)


def far_shore():
    """A fringe of firs, and the mountains' reflection in ripples below it."""
    rng = random.Random(6)
    firs = [point for x in range(0, 400) for point in ((x * 2, 256.4), (x * 2 + 1, 255 - rng.uniform(0, 3) * (1.1 + math.sin(x / 9)) / 2))]
    ripples = [path(f"M{rng.uniform(-20, 720):.0f} {258 + rng.expovariate(.09):.1f}q{width / 2:.0f} -.9 {width:.0f} 0q{-width / 2:.0f} .9 "
                    f"{-width:.0f} 0", "#a878a8", .3)
               for width in (rng.uniform(8, 36) for _ in range(260))]
    mirrored = define_gradient("mirrored", [(0, "#9c74a0", .6), (1, "#9c74a0", 0)], x2=0, y2=1)
    return group(path("M0 257H800v18H0z", mirrored), ripples, path(firs + [(800, 258), (0, 258)], "#70588c"), id="far-shore")


def distance():
    rng = random.Random(1)
    rays = [path([SUN, *((SUN[0] + 520 * math.cos(a + d), SUN[1] - 520 * math.sin(a + d)) for d in (0, .11))], "#fff0c0", opacity=.07)
            for a in (.2 + i * .3 for i in range(10))]
    stars = [f'<circle cx="{rng.randint(0, 480)}" cy="{rng.randint(48, 105)}" r="{rng.uniform(.3, .7):.1f}" fill="#fff" opacity=".7"/>'
             for _ in range(40)]
    birds = [f'<path d="M{x} {y}q2.5-3 5 0q2.5-3.5 5-1" fill="none" stroke="#5c3c64" stroke-width=".8" stroke-linecap="round"/>'
             for x, y in [(468, 186), (482, 178), (494, 188), (540, 196), (222, 196), (236, 204)]]
    glitter = [line([(x, y), (x + rng.uniform(2, 9), y)], "#fffbe0", .45, opacity=.8)
               for x, y in ((rng.gauss(SUN[0] - 3, 16), rng.uniform(259, 325)) for _ in range(70))]
    return [
        group(path("M0 0H800V262H0z", SKY), *stars, *rays, glow(*SUN, 190, DAWNGLOW, .9),
              f'<circle cx="{SUN[0]}" cy="{SUN[1]}" r="24" fill="#fffbe4"/>',
              *(cloud(rng, *spot)
                for spot in [(150, 178, 110), (410, 118, 100), (250, 100, 90), (520, 200, 70), (640, 190, 120), (-10, 200, 100),
                             (420, 208, 50)]),
              [wisp(x, y, width, "#ffe0d0", .55)
               for x, y, width in [(190, 124, 120), (236, 92, 70), (40, 104, 90), (560, 104, 100), (548, 178, 80), (60, 186, 90),
                                   (340, 130, 130)]],
              *birds, id="morning-sky"),
        ridge("far-range", 252, 56, ("#b080b0", "#f0b8a8"), .25), ridge("near-range", 256, 30, ("#80609c", "#c890a8"), .2),
        group(path("M0 257H800V480H0z", LAKE), far_shore(), glow(SUN[0], 280, 60, DAWNGLOW, .9, 30), *glitter, id="lake"),
        town(),
        group('<rect y="340" width="800" height="140" fill="#6a5c88"/><rect y="400" width="800" height="80" fill="#243c34"/>',
              id="forest-floor"),
        clumps("forest", "hazy", [(x, 338 + rng.uniform(-8, 8), rng.uniform(.45, .65)) for x in range(10, 820, 38)]),
        group(glow(400, 345, 420, DAWNGLOW, .45, 34), id="mist"),
        clumps("lower-crown", "dawn", [(x, 392 + rng.uniform(-10, 10), rng.uniform(1, 1.25)) for x in range(0, 840, 88)]
               + [(0, 455, 1.4), (740, 455, 1.6)]),
    ]


def town():
    rng = random.Random(2)
    x, y = TOWN
    shore = spline([(x - 34, y + 9), (x - 18, y + 1), (x + 8, y - 8), (x + 36, y - 12), (x + 80, y - 17), (x + 120, y - 22)], 5)
    parts = [path(shore + [(x + 120, y + 20), (x + 10, y + 13)], "#7c6490"),
             line([(x - 34, y + 9.3), (x + 10, y + 13.3), (x + 120, y + 20)], "#ffe4c0", .5)]
    for tx, ty in sorted(((tx + rng.uniform(-4, 4), ty + rng.uniform(1, 3 + (tx - x + 20) * .26)) for tx, ty in shore[6:] * 6),
                         key=lambda at: at[1]):
        parts.append(path([(tx - 2.2, ty), (tx, ty - rng.uniform(5, 8)), (tx + 2.2, ty)], rng.choice(["#54587c", "#646488", "#5c5078"])))
    parts.append(use("far-tower", x + 12, y - 3))
    for row, (start, count) in enumerate([(0, 7), (-12, 8), (-24, 9)]):
        parts += [use("far-house", x + start + i * 8.4 + rng.uniform(-1, 1), y - 1 + row * 5.4 + rng.uniform(-1, 1), rng.uniform(.8, 1.05),
                      fill=rng.choice(["#f8d8c0", "#ecb8b0", "#d8c4d0", "#f4d498"])) for i in range(count)]
    parts += ['<path d="M%d %dh-12m1 0v2m4-2v2m4-2v2" stroke="#5c3448" stroke-width=".7"/>' % (x - 30, y + 9),
              use("far-boat", x - 42, y + 2), use("far-boat", x - 16, y + 20, 1.2), use("far-boat", x - 24, y - 14, .6)]
    return group(*parts, id="town")


def blossoms(name, spots, count):
    rng = random.Random(name)
    return group(*(use("blossom", x + rng.uniform(-spread, spread), y + rng.uniform(-spread, spread) * .6, rng.uniform(.55, .95),
                       rng.uniform(0, 70))
                   for x, y, spread in spots for _ in range(count)), id=name)


def crown():
    return [
        clumps("back-leaves", "dawn", [(10, 60, 1.2), (110, 40, 1), (620, 44, 1.1), (720, 70, 1.3), (790, 170, 1.2), (-14, 170, .8)]),
        limb("vane-bough", [(104, 196, 13), (150, 166, 9), (200, 146, 6), (246, 140, 2)], DAWN_BARK),
        limb("kite-bough", [(100, 170, 11), (56, 146, 6), (10, 132, 4), (-10, 116, 3)], DAWN_BARK, 1, MOSS),
        limb("left-limb", [(130, 470, 56), (88, 340, 37), (108, 240, 29), (112, 160, 18), (134, 90, 12), (180, 30, 7)], DAWN_BARK),
        limb("robin-bough", [(634, 150, 11), (580, 150, 8), (530, 144, 5.5), (470, 150, 2)], DAWN_BARK, 1, MOSS),
        limb("far-bough", [(640, 250, 14), (690, 200, 9), (740, 170, 6), (800, 110, 4)], DAWN_BARK, -1, MOSS),
        limb("right-limb", [(610, 480, 56), (650, 350, 34), (636, 250, 24), (642, 160, 18), (620, 90, 12), (570, 30, 7)], DAWN_BARK, -1),
        ivy("left-ivy", [(60, 370), (72, 316), (112, 290), (128, 262)], IVY),
        ivy("right-ivy", [(660, 290), (630, 256), (646, 210), (636, 170)], IVY),
        clumps("front-leaves", "dawn", [(178, 40, .85), (232, 38, .7), (560, 42, .85), (506, 38, .7), (664, 92, .65), (60, 40, .8)]),
        group(*(use("spray", x, y, 1, turn, fill="#94a444")
                for x, y, turn in [(244, 140, -90), (472, 150, 90), (152, 166, -20), (566, 148, 170)]), id="twig-tips"),
        blossoms("high-blossoms",
                 [(176, 52, 24), (560, 52, 24), (664, 94, 20), (20, 76, 28), (474, 150, 10), (556, 144, 10), (244, 142, 8)], 5),
    ]


def twigs(name, count, front):
    """One half of the nest: twigs laid round a bowl, dark below and sunlit at the rim."""
    rng = random.Random(name)
    x, y = NEST
    parts = []
    for i in range(count):
        depth = (1 - i / count) * (1 if front else .12)
        radius = 84 * math.sqrt(1 - .72 * depth ** 2) + rng.uniform(-7, 5)
        start, span, slope = rng.uniform(-.5, 2.7), rng.uniform(.6, 1.1), rng.uniform(-9, 9)
        arc = [(x + radius * math.cos(start + span * t / 5),
                y + depth * 44 + (13 if front else -13) * math.sin(start + span * t / 5) + slope * (t / 5 - .5))
               for t in range(6)]
        if rng.random() < .2:
            arc.append((arc[-1][0] * 2.2 - arc[-2][0] * 1.2 + rng.uniform(-7, 7), arc[-1][1] + rng.uniform(-9, 7)))
        shade = min(4, max(0, int((1 - depth if front else .4) * 3.6 + rng.uniform(-.6, 1.2))))
        width = rng.uniform(1, 2.4)
        parts.append(line(arc, "#2c1818", width + .7) + line(arc, ["#54342c", "#7c4c30", "#a87038", "#d4a050", "#f4d484"][shade], width))
    return parts


def nest():
    x, y = NEST
    prongs = [limb("left-prong", [(334, 340, 20), (296, 300, 13), (256, 268, 9), (240, 218, 3)], DAWN_BARK),
              limb("right-prong", [(346, 340, 20), (388, 300, 13), (426, 266, 9), (440, 214, 3)], DAWN_BARK),
              limb("crown-stem", [(340, 420, 46), (342, 372, 29), (338, 324, 24), (340, 270, 26)], DAWN_BARK),
              limb("left-root", [(320, 356, 1), (312, 398, 9), (298, 416, 5), (280, 421, 1)], DAWN_BARK, -1),
              limb("right-root", [(362, 356, 1), (370, 398, 10), (388, 417, 5), (410, 424, 1)], DAWN_BARK),
              limb("front-root", [(342, 366, 1), (344, 406, 10), (350, 426, 6), (360, 440, 1)], DAWN_BARK, -1),
              ivy("stem-ivy", [(314, 384), (336, 350), (358, 324), (352, 296)], IVY),
              *(use("spray", tip, 218, 1.1, 180, fill="#94a444") for tip in (240, 440))]
    back = group(f'<ellipse cx="{x}" cy="{y}" rx="82" ry="14" fill="#3c2420"/>', *twigs("back", 48, False), id="nest-back")
    down = [use("feather", x + dx, y + dy, size, turn, fill=f"url(#{paint}-slab)") for dx, dy, size, turn, paint in
            [(-66, 12, .8, -50, "cream"), (62, 14, .9, 48, "berry"), (-34, 34, .6, -110, "fox"), (44, 32, .6, 100, "cream")]]
    front = group(f'<path d="M{x - 82} {y}q82 28 164 0c0 70-164 70-164 0z" fill="#38201c"/>', *twigs("front", 200, True), *down,
                  blossoms("nest-blossoms", [(x - 52, y + 20, 10), (x + 70, y + 10, 8)], 3), id="nest-front")
    return prongs, back, front


def bunting(name, start, end):
    cord = sag(start, end, 13, 9)
    paints = ["berry", "gold", "lake", "cream"]
    return group(line(cord, "#5c3c28", .7), *(use("pennant", x, y, .9, (4.5 - i) * 5, fill=f"url(#{paints[i % 4]}-slab)")
                                              for i, (x, y) in enumerate(cord[1:-1], 1)), id=name)


def terrace():
    feet = [(350 + 300 * math.cos(a), 432 - 56 * math.sin(a)) for a in (math.pi * i / 11 for i in range(12))]
    rng = random.Random(3)
    # The low sun throws every post's shadow towards the viewer.
    cast = [path([(x - 2, y), (x + 2, y), (x + (x - SUN[0]) * .2 + 3, y + 44), (x + (x - SUN[0]) * .2 - 4, y + 44)], "#24102c", opacity=.2)
            for x, y in feet[1:-2]]
    shadows = "\n".join([glow(470, 410, 190, DAWNGLOW, .35, 44), *cast,
                         path([(298, 414), (384, 414), (320, 480), (190, 480)], "#24102c", opacity=.25)])
    litter = [use(rng.choice(["petal", "petal", "oak-leaf"]), rng.uniform(110, 590), rng.uniform(405, 472), .7, rng.uniform(0, 360),
                  fill="#c8a03c") for _ in range(44)]
    return [deck("terrace", 350, 432, 306, 60, 28), railing("terrace-railing", feet, 32), group(shadows, *litter, id="litter"),
            prop("rag-rug", 262, 452),
            group(use("flowerpot", 566, 410, 1.2), use("flowerpot", 586, 418, .9), use("flowerpot", 226, 396, 1), id="pots")]


def scene():
    prongs, nest_back, nest_front = nest()
    stem_foot = group(*(use("moss", 298 + i * 12, 414 + 7 * math.sin(i * .45), 1.3, fill=MOSS[i % 3]) for i in (1, 2, 3, 5, 6)),
                      id="stem-foot")
    shell = group(*distance(), *crown(), *terrace(), bunting("bunting", (128, 266), (272, 282)), *prongs, stem_foot,
                  nest_back, nest_front, id="shell")
    flowering = group(limb("twig", [(640, 350, 4), (612, 338, 3), (590, 340, 2), (574, 332, 1)], DAWN_BARK),
                      blossoms("twig-blossoms", [(604, 336, 12), (632, 344, 12), (580, 333, 6)], 4), use("chrysalis", 592, 341, .9),
                      use("butterfly", 620, 322, .9, 14), id="flowering-twig")
    props = group(prop("kite", 56, 122), prop("weathervane", 200, 110), prop("robin", 526, 121), prop("dawn-bell", 584, 194), flowering,
                  prop("shrine", 108, 222), prop("bench", 152, 384, 1.05), prop("drum-frame", 257, 420), prop("mill-frame", 476, 400),
                  id="props")
    # The room shows the bird, the drum and the mill plainly: their hollows, which take the drops, are seen only close up.
    live = group(group(use("firebird-room", NEST[0], NEST[1] - 4), tw_on="main4"),
                 group(use("firebird", NEST[0], NEST[1] - 4), tw_on="1 zoom24"),
                 loose("loose-candle", 25, 108, 224, .46, {"1 main4": 1, "zoom21": 5}),
                 loose("loose-winder", 20, 122, 377, .42, BENCH_VIEWS), loose("loose-bug", 29, 152, 377, .42, BENCH_VIEWS, "pt2"),
                 loose("loose-beaker", 30, 182, 377, .42, BENCH_VIEWS, "pt3"),
                 group(use("gilding-drum-room", 257, 420), tw_on="main4 zoom19"),
                 group(use("gilding-drum", 257, 420), tw_on="1 zoom23"),
                 group(use("feather-mill-room", 476, 400), tw_on="main4"), group(use("feather-mill", 476, 400), tw_on="1 zoom22"),
                 id="live")
    return shell, props, live


def light():
    rng = random.Random(4)
    motes = [glow(rng.uniform(150, 640), rng.uniform(150, 420), 2, DAWNGLOW, .9) for _ in range(36)]
    shine = group(glow(*SUN, 260, AMBER, .2), glow(440, 420, 200, AMBER, .16, 60), motes, style="mix-blend-mode:screen")
    return group(shine, path(STAGE, "url(#vignette)", .4), id="light", tw_light="")


CAMERAS = [
    camera(19, 142, 380, 4.2, 100, 76, '102 342 100 76'), camera(21, 108, 222, 5, 48, 56), camera(22, 477, 398, 4.2, 76, 76),
    camera(23, 270, 422, 4.8, 80, 68, '222 388 80 68'),
    camera(24, 340, 208, 2.3, 150, 140), camera(28, 200, 112, 5.2, 52, 60), camera(29, 522, 122, 5.5, 56),
    camera(36, 522, 280, 5.5, 72, 52),
    camera(37, 584, 196, 5.5, 48, 56), camera(38, 60, 124, 5, 56, 56), camera(44, 610, 332, 5.5, 60, 52),
]
WAY_BACK = use("arrow-left", 34, 262, tw_name="main3", tw_button="", tw_on="main4")

write_room(__file__, "The nest.", ["nest_props.svg", "nest_targets.svg"], *scene(), light(), *CAMERAS, WAY_BACK)
