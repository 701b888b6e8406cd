#!/usr/bin/env python3
"""The level map's scrolled content: the land, the road through it and the 50 slots on the road."""
import math
import random

from kit.drawing import evenly, gradient, group, line, num, oval, pairs, polygon, rect, spline, use, write_sheet

from landscape import cloud, height_at, land, mountains, treeline

rng = random.Random(21)
WIDTH, HEIGHT = 5600, 375
LEVELS, STEPS = 50, 12
HORIZON = 104
ALONG = dict(gradientUnits="userSpaceOnUse", x1=0, x2=WIDTH, y1=0, y2=0)

# The road keeps to the front wherever a landmark stands behind it.
SLOT_HEIGHTS = [268, 226, 262, 292, 250, 214, 246, 290, 304, 268, 220, 200, 244, 292, 300, 262, 214, 236, 286, 306, 284, 236, 204, 238, 286,
                306, 290, 244, 208, 240, 288, 306, 286, 240, 204, 226, 270, 272, 272, 300, 262, 216, 204, 246, 294, 278, 228, 252, 296, 266]
SLOTS = [(92 + n * 109, y) for n, y in enumerate(SLOT_HEIGHTS)]
ROAD = spline([(-30, 284), *SLOTS, (5462, 214)], STEPS)
RIVER_X = 4180
BANK = spline([(x, 140 + 9 * math.sin(x / 130) + rng.uniform(-4, 4)) for x in range(-100, WIDTH + 200, 100)], 5)
# Bays in the foreground: middle, half width, top.
BAYS = [(170, 330, 312), (1290, 190, 296), (2500, 170, 300), (3860, 170, 296), (4690, 170, 290)]

# Name, x, y, scale, and the half width that nothing else may stand in.
LANDMARKS = [("clock-tower", 430, 206, 1.15, 24), ("fountain", 950, 252, 1.1, 30), ("market-stall", 880, 232, 1.1, 24),
             ("market-stall", 1016, 224, 1.1, 24), ("market-stall", 640, 290, 1.1, 24), ("turret", 1150, 196, 1.1, 20),
             ("house-8", 1616, 226, 1.1, 42), ("astronomers-tower", 1560, 232, 1.25, 40),
             ("windmill", 2170, 232, 1.35, 50), ("house-10", 2252, 222, 1, 34), ("windmill", 2400, 160, .65, 26),
             ("barrow", 2820, 238, 1.3, 140), ("dolmen", 3140, 306, 1.2, 36),
             ("hollow-tree", 3470, 244, 1.3, 96), ("waterfall", RIVER_X, 190, 1.3, 130),
             ("boulder", RIVER_X - 126, 198, 1.7, 0), ("bush", RIVER_X - 84, 200, 1.7, 0), ("boulder", RIVER_X - 52, 200, 1.3, 0),
             ("boulder", RIVER_X + 56, 201, 1.5, 0), ("bush", RIVER_X + 94, 200, 1.9, 0), ("boulder", RIVER_X + 130, 199, 1.3, 0),
             ("camp", 4900, 214, 1.1, 50), ("castle", 5462, 208, 1.3, 110)]
HOUSES = [f"house-{n}" for n in range(1, 11)]
# Where a district ends, how many things are tried in it, and what they are.
DISTRICTS = [(1100, 1500, HOUSES),
             (1300, 70, ["house-6", "house-10", "tree-1", "tree-autumn", "bush"]),
             (1880, 130, ["tree-2", "tree-2", "tree-blossom", "tree-blossom", "bush", "bush", "house-6", "tree-1"]),
             (2580, 75, ["tree-apple", "tree-apple", "haystack", "haystack", "sheep", "sheep", "fence"]),
             (3200, 70, ["standing-stone", "standing-stone", "boulder", "bush", "tree-autumn", "torch"]),
             (4020, 600, ["tree-1", "tree-1", "tree-2", "fir-1", "fir-2"] * 3 + ["toadstool", "bush"]),
             (4950, 300, ["fir-1", "fir-2", "fir-2", "boulder", "tree-autumn"]),
             (WIDTH, 110, ["tree-blossom", "tree-autumn", "fir-1", "bush", "sheep", "house-10", "boulder"])]
# Fills what the houses leave free.
TOWN_GARDENS = (1100, 110, ["tree-1", "tree-blossom", "tree-autumn", "bush", "barrel"])
# Half width and height, by the start of a name.
SIZES = {"house": (33, 96), "tree": (19, 58), "fir": (13, 72), "standing": (14, 32), "fence": (22, 12), "": (13, 22)}


def along(name, colours):
    """One colour for each stretch of the way, which leads from dusk through the night to dawn."""
    return gradient(name, evenly(colours), **ALONG)


DEFINITIONS = [
    along("way-sky", ["#fba46c", "#e07c78", "#8a5a98", "#c47a78", "#34568c", "#4a70a8", "#d890a0", "#ffd49a"]),
    along("way-peaks", ["#9a5f88", "#7d5088", "#4c4480", "#6c4a7c", "#24406c", "#385488", "#7c6498", "#c48498"]),
    along("way-shore", ["#54407a", "#463a72", "#2c3464", "#3c3864", "#173452", "#1f3c60", "#464a7c", "#7c5c88"]),
    along("way-ground", ["#574a72", "#544a72", "#35605e", "#6c7048", "#5c6448", "#22504a", "#3c5c66", "#6c8c60"]),
    along("way-road", ["#b8909a", "#b08c98", "#a8908c", "#c0a078", "#94866c", "#8c8c94", "#b0a0a0", "#e0b890"]),
    gradient("zenith", [(0, "#1a1850", .95), (.85, "#3a2a70", 0)], x2=0, y2=1),
    gradient("peak-light", [(0, "#ffd9cc", .6), (.8, "#ffd9cc", 0)], x2=0, y2=1),
    gradient("ground-depth", [(0, "#d9a0b0", .14), (.4, "#0b0f28", 0), (1, "#0b0f28", .5)], x2=0, y2=1),
    gradient("bay-water", [(0, "#8cc0e0"), (.6, "#4c6ca8"), (1, "#1f2a60")], gradientUnits="userSpaceOnUse", x2=0, y1=170, y2=375),
    '<pattern id="cobbles" width="14" height="10" patternUnits="userSpaceOnUse">'
    + "".join(oval(x, y, 3, 1.9, colour, .2)
              for x, y, colour in ((3.5, 2.5, "#fff"), (10.5, 2.5, "#302040"), (7, 7.5, "#fff"), (0, 7.5, "#302040"), (14, 7.5, "#302040")))
    + "</pattern>",
]


def distance():
    lines = [rect(0, 0, WIDTH, HORIZON + 1, "url(#way-sky)"), rect(0, 0, WIDTH, HORIZON, "url(#zenith)")]
    for left in range(0, WIDTH, 400):
        lines.append("".join(oval(left + rng.uniform(0, 400), rng.uniform(0, 56), .7, .7, "#fff4e0", rng.uniform(.3, 1))
                             for _ in range(22)))
        lines.append(group(cloud(rng, left + 200, rng.uniform(24, 50), 120, "#a874a8", "#ffc0a0"), opacity=.3))
    corners = [(n * 84 - 40 + rng.uniform(-22, 22), rng.uniform(30, 66) if n % 2 else rng.uniform(74, 94)) for n in range(WIDTH // 84 + 3)]
    shore = spline([(x, rng.uniform(90, 103)) for x in range(-90, WIDTH + 180, 90)], 3)
    ripples = "".join(f"M{rng.randint(0, WIDTH)} {rng.randint(HORIZON + 4, 140)}h{rng.randint(8, 40)}" for _ in range(260))
    return [*lines, use("crescent", 3760, 22, .8), oval(150, 84, 200, 70, "url(#warm)"), oval(5330, 80, 260, 80, "url(#warm)"),
            *mountains(rng, corners, HORIZON, "url(#way-peaks)", "url(#peak-light)"),
            rect(0, HORIZON, WIDTH, 56, "url(#way-sky)"), rect(0, HORIZON, WIDTH, 56, "#3a4488", opacity=.4),
            land(shore, HORIZON + 2, "url(#way-shore)"), *treeline(rng, shore, 11, "url(#way-shore)"), line(ripples, "#ffe6d8", .7, .35),
            *(use("sailing-boat", x, rng.uniform(120, 128), .42, mirror=x % 20 == 0)
              for x in (110, 700, 1330, 1900, 2520, 3060, 4560, 5100))]


def ground():
    lines = [line(f"M{pairs(BANK)}", "#c9a0a0", 3, .7), land(BANK, HEIGHT, "url(#way-ground)")]
    for depth in (186, 240, 310):
        swell = spline([(x, depth + rng.uniform(-24, 24)) for x in range(-150, WIDTH + 300, 150)], 6)
        lines += [land(swell, HEIGHT, "#0b1428", opacity=.09), line(f"M{pairs(swell)}", "#ffe0b0", 1.5, .09)]
    lines.append('<path d="M0 158H1120Q1260 200 1140 260T1080 375H0Z" fill="url(#cobbles)" opacity=".5"/>')
    for x, y in ((1900, 166), (2010, 176), (2290, 170), (1850, 312), (2300, 330)):
        furrows = "".join(f"M{x + n * 9} {y}l-22 34" for n in range(11))
        lines += [f'<path d="M{x - 5} {y - 2}h100l-24 38h-100z" fill="#6c5040" opacity=".7"/>', line(furrows, "#d0a858", 4.4, .75)]
    for left in range(1200, WIDTH, 100):
        lines.append("".join(f'<use href="#grass-tuft" x="{left + rng.randint(0, 100)}" y="{rng.randint(165, 375)}" '
                             f'fill="{rng.choice(("#9cb878", "#14283a"))}" opacity=".35"/>'
                             for _ in range(12)))
        lines.append("".join(oval(left + rng.uniform(0, 100), rng.uniform(170, 375), 1.2, 1, rng.choice(("#f6c3cf", "#ffe6a0", "#c0c8ff")),
                                  .7) for _ in range(12)))
    return [*lines, land(BANK, HEIGHT, "url(#ground-depth)")]


def bay_shore(middle, half, top):
    coves = [(middle + half * share, top + drop + 7 * math.sin(middle + share * 9))
             for share, drop in ((-.8, 48), (-.66, 24), (-.42, 18), (-.2, 4), (.1, 6), (.34, 8), (.52, 26), (.78, 36))]
    return spline([(middle - half, HEIGHT + 4), *coves, (middle + half, HEIGHT + 4)], 5)


def waters():
    river = f"M{RIVER_X - 60} 190q60-14 120 0q-44 26-40 70t34 120h-110q34-70 18-120t-22-70z"
    lines = [f'<path d="{river}" fill="url(#bay-water)" stroke="#8a86a0" stroke-width="3"/>',
             line("".join(f"M{RIVER_X + rng.randint(-22, 6)} {y}h12" for y in range(204, 375, 9)), "#e6f6ff", .8, .5)]
    for (middle, half, top), afloat in zip(BAYS, ("rowing-boat", "swans", "rowing-boat", "swans", "rowing-boat")):
        ripples = "".join(f"M{num(middle + rng.uniform(-.55, .45) * half)} {rng.randint(top + 22, HEIGHT)}h{rng.randint(8, 30)}"
                          for _ in range(22))
        lines += [f'<path d="{polygon(bay_shore(middle, half, top))}" fill="url(#bay-water)" stroke="#2a2c48" stroke-width="5"/>',
                  *(use(rng.choice(("boulder", "rushes", "rushes")), x, y + 4, rng.uniform(.5, .9))
                    for x, y in bay_shore(middle, half, top) if rng.random() < .55),
                  line(ripples, "#e0d0f0", .7, .4), use(afloat, middle - half * .2, top + 48, .85),
                  use("water-lily", middle + half * .3, top + 34), use("lily-pad", middle + half * .42, top + 48)]
    return [*lines, use("sailing-boat", 330, 368, .8)]


def road():
    course = f"M{pairs(ROAD)}"
    return [f'<path id="road-course" d="{course}" fill="none" stroke-linejoin="round" stroke-linecap="round"/>',
            '<use href="#road-course" y="2" stroke="#141028" stroke-width="33" opacity=".45"/>',
            '<use href="#road-course" stroke="url(#way-road)" stroke-width="27"/>',
            '<use href="#road-course" stroke="url(#cobbles)" stroke-width="27"/>', use("footbridge", RIVER_X, 272)]


def is_free(x, y, half, tall):
    """Whether a thing may stand here without hiding the road or a landmark, or getting wet feet."""
    hides_road = any(abs(x - rx) < half + 6 and y - tall * .9 - 8 < ry < y + 22 for rx, ry in ROAD)
    hides_landmark = any(abs(x - lx) < half + room and ly - 26 < y < ly + tall * .8 for _, lx, ly, _, room in LANDMARKS)
    in_bay = any(abs(x - bay[0]) < bay[1] + half and y > height_at(bay_shore(*bay), x) - 8 for bay in BAYS)
    in_river = abs(x - RIVER_X) < 56 + half
    return y > height_at(BANK, x) + 8 and not (hides_road or hides_landmark or in_bay or in_river)


def scenery():
    things = []
    starts = [-20] + [district[0] for district in DISTRICTS]
    for left, (right, tries, kinds) in [*zip(starts, DISTRICTS), (-20, TOWN_GARDENS)]:
        for _ in range(tries * 2):
            kind, x, y = rng.choice(kinds), rng.uniform(left, right), rng.uniform(140, 405)
            scale = (.58 + (y - 140) / 400) * rng.uniform(.95, 1.1)
            half, tall = (size * scale for size in next(SIZES[start] for start in SIZES if kind.startswith(start)))
            crowded = any(abs(x - ox) < (half + room) * .85 and abs(y - oy) < 17 for _, ox, oy, _, room in things)
            if not crowded and is_free(x, y, half, tall):
                things.append((kind, x, y, scale, half))
    lamps = [("street-lamp", x, y - 17, .95, 0) for x, y in ROAD[STEPS + STEPS // 2::STEPS * 2] if abs(x - RIVER_X) > 60]
    standing = sorted(things + lamps + LANDMARKS, key=lambda thing: thing[2])
    fireflies = [use("firefly", rng.uniform(3150, 4050), rng.uniform(130, 370), rng.uniform(.7, 1.4)) for _ in range(70)]
    return [use(*thing[:4]) for thing in standing] + fireflies


def path_mark(level):
    """Three stones on the road from a level's slot to the next."""
    stones = [ROAD[level * STEPS + step] for step in (4, 6, 8)]
    return group(["<g>" + "".join(f'<use href="#{look}" x="{num(x)}" y="{num(y)}"/>' for x, y in stones) + "</g>"
                  for look in ("step-dark", "step-lit")], tw_name=f"L{level}", tw_frames="children", tw_touch="none")


def slot(level):
    x, y = SLOTS[level - 1]
    return (f'<g tw:name="a{level}" tw:button="" tw:frames="4" transform="translate({x} {y})"><use href="#slot-looks"/>'
            f'<text tw:text="fixed" tw:box="-20 -16 40 32" font-size="21" font-weight="bold" fill="#fff3d0">{level}</text></g>')


DEFINITIONS.append(group([group(distance(), id="map-distance"), group(ground(), id="map-ground"), group(waters(), id="map-waters"),
                          group(road(), id="map-road"), group(scenery(), id="map-scenery")], id="map-land"))
backdrop = f'<use href="#map-land" tw:touch="none" tw:crop="0 0 {WIDTH} {HEIGHT}"/>'
marks = [path_mark(level) for level in range(1, LEVELS)]
write_sheet(__file__, "The level map's land, road and slots.", ["countryside.svg", "map_slots.svg"], DEFINITIONS,
            group([f'<tw:area x="0" y="0" width="{WIDTH}" height="{HEIGHT}"/>', backdrop,
                   group(marks + [slot(level) for level in range(1, LEVELS + 1)], tw_name="mcContainer")], id="map-content"),
            size=(WIDTH, HEIGHT))
