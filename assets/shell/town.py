#!/usr/bin/env python3
"""The town on its lake at dusk: the picture behind the shell's screens."""
import random

from kit.drawing import gradient, group, line, num, oval, rect, spline, use, write_sheet

from landscape import cloud, height_at, land, mountains, roughen, treeline

rng = random.Random(12)
SHORE = 338
DOWN = dict(x2=0, y2=1)


def haze(name, share):
    """Air between the eye and a far row of houses."""
    keep = 1 - share
    return (f'<filter id="{name}" x="-.05" y="-.05" width="1.1" height="1.1" color-interpolation-filters="sRGB">'
            f'<feColorMatrix values="{keep:g} 0 0 0 {share * .33:.3f} 0 {keep:g} 0 0 {share * .22:.3f} '
            f'0 0 {keep:g} 0 {share * .45:.3f} 0 0 0 1 0"/></filter>')


DEFINITIONS = [
    gradient("dusk", [(0, "#12153f"), (.26, "#2f2a68"), (.5, "#71407f"), (.68, "#cf6a78"), (.8, "#fba46c"), (.92, "#ffdc96")], **DOWN),
    gradient("far-range", [(0, "#6b4a88"), (1, "#d9858a")], **DOWN),
    gradient("far-range-lit", [(0, "#ffb59a", .75), (.8, "#e58f8e", 0)], **DOWN),
    gradient("near-range", [(0, "#463a78"), (1, "#9a5f88")], **DOWN),
    gradient("near-range-lit", [(0, "#d9848e", .55), (.8, "#b06c8a", 0)], **DOWN),
    gradient("town-hill", [(0, "#2f3560"), (1, "#191c3c")], **DOWN),
    gradient("deep-water", [(0, "#3a2c66", .16), (.5, "#1c2054", .5), (1, "#0a1030", .9)], **DOWN),
    gradient("glitter", [(0, "#ffc56e", .55), (1, "#ff9a3c", 0)], **DOWN),
    gradient("planks", [(0, "#3a2430"), (.35, "#8c5638"), (1, "#38242e")], x2=1),
    '<radialGradient id="afterglow"><stop offset="0" stop-color="#fff3c0"/><stop offset=".3" stop-color="#ffc47c" stop-opacity=".6"/>'
    '<stop offset="1" stop-color="#ff8f6a" stop-opacity="0"/></radialGradient>',
    '<filter id="wisps" filterUnits="userSpaceOnUse" x="-30" y="0" width="860" height="340" color-interpolation-filters="sRGB">'
    '<feTurbulence type="fractalNoise" baseFrequency=".025 .09" numOctaves="3" seed="4"/>'
    '<feDisplacementMap in="SourceGraphic" scale="11" xChannelSelector="R" yChannelSelector="G"/><feGaussianBlur stdDeviation="3 1.1"/>'
    '</filter>',
    f'<filter id="ripples" filterUnits="userSpaceOnUse" x="-20" y="{SHORE}" width="840" height="150" color-interpolation-filters="sRGB">'
    '<feTurbulence type="fractalNoise" baseFrequency=".018 .36" numOctaves="2" seed="2"/>'
    '<feColorMatrix values="1 0 0 0 0 0 0 0 0 .5 0 0 0 0 0 0 0 0 0 1"/>'
    '<feDisplacementMap in="SourceGraphic" scale="22" xChannelSelector="R" yChannelSelector="G"/><feGaussianBlur stdDeviation="1 .4"/>'
    '</filter>',
    haze("haze-far", .3), haze("haze-near", .16),
    '<clipPath id="town-edges"><rect width="800" height="480"/></clipPath>',
]


def sky():
    stars = [oval(rng.uniform(0, 800), y := rng.uniform(0, 13) ** 2, size := rng.uniform(.35, .95), size, "#fff4e0", 1 - y / 190)
             for _ in range(150)]
    clouds = [cloud(rng, *bank)
              for bank in ((90, 150, 190, "#6d4484", "#f08f84"), (420, 172, 170, "#8a4c84", "#ffa884"),
                           (250, 214, 150, "#d4737e", "#ffd79c"), (760, 118, 150, "#48357a", "#c06c88"),
                           (20, 208, 120, "#c06880", "#ffc890"), (500, 84, 130, "#3b3072", "#86518a"))]
    return [rect(-20, 0, 840, SHORE + 1, "url(#dusk)"), group(stars, id="stars"),
            *(use("twinkle", *star) for star in ((58, 44, .7), (540, 30, .55), (700, 34, .8), (176, 18, .45))),
            oval(236, 276, 250, 120, "url(#afterglow)"),
            group(clouds, id="clouds", filter="url(#wisps)", opacity=.85),
            line("M300 196q4-4 7 0q3-4 7-1M322 186q3-3 5.5 0q2.5-3 5.5-1M284 184q3-3 5 0q2-3 5-1", "#3a2450", .9)]


def hills():
    shore = spline([(-20, 292), (70, 296), (170, 308), (250, 311), (340, 306), (440, 290)], 6)
    return [*mountains(rng, [(-20, 236), (56, 190), (120, 232), (156, 222), (236, 284), (330, 226), (364, 238), (446, 176),
                             (520, 214), (590, 180), (690, 210), (770, 150), (820, 180)], SHORE, "url(#far-range)", "url(#far-range-lit)"),
            *mountains(rng, [(-20, 262), (30, 236), (110, 278), (140, 270), (226, 308), (312, 280), (350, 284), (420, 244),
                             (500, 270), (820, 200)], SHORE, "url(#near-range)", "url(#near-range-lit)"),
            oval(240, 312, 190, 20, "url(#afterglow)", .55),
            land(shore, 313, "#4d3d74"), *treeline(rng, shore, 11, "#4d3d74"), rect(-20, 312, 460, 27, "#eba184"),
            line("M196 330h50M226 333h44M180 335h30", "#fff0c0", .8)]


def smoke(x, y):
    return line(f"M{x} {y}q-3-9 4-14t9-13 14-11", "#d9b4d0", 3.5, .3)


def row(houses, scale):
    return [use(f"house-{kind}", x, y, scale) for kind, x, y in houses]


def upper_town():
    hill = spline([(360, 334), (430, 296), (510, 250), (580, 204), (640, 188), (710, 198), (820, 226)], 8)
    wood = [use(rng.choice(("fir-1", "fir-2", "tree-1", "tree-2")), x, height_at(hill, x) + rng.uniform(4, 16), rng.uniform(.42, .62))
            for x in range(430, 820, 10)]
    far = [land(hill, SHORE, "url(#town-hill)"), *wood,
           *row([(8, 680, 204)], .8), use("astronomers-tower", 634, 206, 1.02), use("bush", 610, 210, 1.1), use("bush", 660, 211, 1.2),
           *row([(2, 778, 246), (9, 738, 246), (6, 690, 250), (10, 646, 246), (3, 590, 250), (1, 556, 260), (6, 516, 274)], .58)]
    near = [use("clock-tower", 486, 304, .92), use("tree-autumn", 622, 274, .8), use("tree-1", 716, 272, .8),
            *row([(5, 786, 292), (7, 742, 296), (8, 692, 292), (2, 644, 298), (1, 596, 300), (9, 552, 302), (3, 512, 308), (6, 440, 314)],
                 .72)]
    return [group(far, id="upper-town", filter="url(#haze-far)"), group(near, id="middle-town", filter="url(#haze-near)")]


def quay(left, right):
    return [rect(left, 326, right - left, 12, "url(#quay-stone)"), rect(left, 326, right - left, 12, "url(#masonry)"),
            line(f"M{left} 326H{right}", "#c9948a", 1.4),
            line("".join(f"M{x} 339v-10" for x in range(left + 8, right, 31)), "#231828", 2.4)]


def waterfront():
    return [use("fir-2", 6, 322, 1.25), use("tree-1", 108, 322, 1.05), *row([(10, 118, 326), (5, 58, 326), (3, 2, 326)], .8),
            use("bridge", 244, SHORE), use("turret", 154, 332, .72), *quay(-20, 160),
            use("tree-autumn", 372, 326, .95), *row([(4, 790, 326), (3, 730, 326), (8, 672, 326)], .92),
            use("tree-blossom", 630, 326, .8), *row([(5, 576, 326), (6, 522, 326), (10, 476, 326), (1, 418, 326)], .86),
            *row([(10, 384, 326)], .74), use("turret", 340, 332, .86), *quay(332, 820),
            *(use("street-lamp", x, 326, .72) for x in (92, 452, 556, 640, 768)),
            group([smoke(431, 238), smoke(588, 228), smoke(70, 234), smoke(692, 252)], filter="url(#wisps)")]


def lake():
    glints = []
    for x in (92, 212, 276, 340, 418, 452, 520, 556, 580, 640, 672, 730, 768):
        dashes = "".join(f"M{num(x + rng.uniform(-5, 2) - step * .4)} {num(SHORE + 6 + step * 4.6 + rng.uniform(0, 3))}"
                         f"h{num(rng.uniform(2, 7 + step))}"
                         for step in range(rng.randint(7, 15)))
        glints.append(line(dashes, "url(#glitter)", 1.3))
    waves = "".join(f"M{num(rng.uniform(0, 800))} {num(y := rng.uniform(SHORE + 4, 478))}h{num(rng.uniform(.1, .4) * (y - 310))}"
                    for _ in range(60))
    return [rect(0, SHORE, 800, 142, "#2a2456"),
            f'<g filter="url(#ripples)"><use href="#above-water" transform="translate(0 {SHORE * 1.72:.1f}) scale(1 -.72)"/></g>',
            rect(0, SHORE, 800, 142, "url(#deep-water)"), oval(240, 384, 130, 44, "url(#afterglow)", .35), *glints,
            line(waves, "#d9b0dc", .6, .2),
            use("sailing-boat", 300, 372, .85), use("sailing-boat", 706, 352, .6, mirror=True), use("rowing-boat", 500, 348, .55)]


def jetty():
    boards = "".join(f"M{x} 424l{num(-12 + x * .09)} 26" for x in range(8, 170, 13))
    posts = [(rect(x - 4.5, top, 9, bottom - top, "url(#walnut)", corner=2) + oval(x, top + 1, 4.5, 1.8, "#b97c50"),
              line(f"M{x - 4.5} {top + 7}q4.5 2.5 9 0m-9 2.5q4.5 2.5 9 0", "#c9a074", 1.1))
             for x, top, bottom in ((160, 408, 440), (16, 436, 480), (92, 440, 478), (172, 432, 476))]
    return [use("rowing-boat", 238, 458, 1.65), *posts[:1],
            '<path d="M0 424H166L182 450H0Z" fill="url(#planks)" filter="url(#grainV)"/>', line(boards, "#1d1220", .9),
            rect(0, 450, 182, 7, "#2a1a24"), line("M0 450H182", "#c9844f", .8), *posts[1:],
            line("M176 440q6 12 15 1", "#c9a074", 1), use("barrel", 12, 436, 2), oval(74, 436, 70, 16, "url(#warm)", .7),
            rect(34, 318, 6, 118, "#24161f"), line("M40 320V434", "#c9783c", .9),
            line("M32 326H76M40 346q4-18 24-20M70 326v9", "#24161f", 3), use("lantern", 70, 354, 2), use("cat", 126, 440, 1.15)]


def reeds():
    bank = roughen(rng, [(640, 482), (720, 464), (800, 448)], 3, 4)
    lines = [use(kind, x, y, scale) for kind, x, y, scale in (("lily-pad", 590, 462, 1.3), ("water-lily", 622, 450, 1.3),
                                                              ("lily-pad", 652, 440, 1), ("water-lily", 556, 472, 1.1),
                                                              ("lily-pad", 676, 452, 1.2))] + [land(bank, 482, "#0a1022")]
    for _ in range(64):
        x = 800 - rng.uniform(0, 12) ** 2
        tall, lean = rng.uniform(.4, 1) * (x - 610) * .5, rng.uniform(-20, 10)
        tip = (x + lean, 478 - tall)
        blade = (f'<path d="M{num(x - 1.6)} 482Q{num(x)} {num(480 - tall * .6)} {num(tip[0])} {num(tip[1])}'
                 f'Q{num(x + 2)} {num(480 - tall * .6)} {num(x + 1.8)} 482Z" fill="{rng.choice(("#0a1022", "#12283a", "#1e4046"))}"/>')
        head = line(f"M{num(tip[0])} {num(tip[1])}l{num(-lean * .2)} 9", "#4a2a2a", 3.4) if rng.random() < .2 else ""
        lines.append(blade + head)
    return lines + [use("firefly", rng.uniform(640, 795), rng.uniform(385, 460), rng.uniform(.7, 1.3)) for _ in range(9)]


above_water = [group(sky(), id="town-sky"), group(hills(), id="hills"), *upper_town(), group(waterfront(), id="waterfront")]
write_sheet(__file__, "The town on its lake at dusk.", ["landmarks.svg"], DEFINITIONS,
            group([group(above_water, id="above-water"), group(lake(), id="lake"), group(jetty(), id="jetty"),
                   group(reeds(), id="reeds"), rect(0, 0, 800, 480, "url(#vignette)", opacity=.4), use("crescent", 730, 88)], id="town",
                  clip_path="url(#town-edges)"))
