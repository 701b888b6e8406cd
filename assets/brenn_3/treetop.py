"""Writes treetop.svg (paints and foliage) and holds the brushes of the canopy and the nest."""
import math
import random
from pathlib import Path

from kit.drawing import area, define, define_gradient, line, path, spline, write_sheet

from brushes import glint_spot, glints, glow, group, halo, use

# Each paint is a gradient in three forms: NAME-ball, NAME-rod (upright) and NAME-slab (lit from above).
PAINTS = {
    "oak": "#e0a862 #a0652f #4a2814", "bark": "#93683f #5a3a24 #241610", "straw": "#fbe3a0 #cf9f4c #70461c",
    "leaf": "#cdee78 #5aa63c #1b5630", "pine": "#6fd0a0 #237a5c #0d3632", "cream": "#fffaf0 #ecd9b0 #a08462",
    "fox": "#ffb468 #d2642a #6e2814", "berry": "#ff9a86 #d0342e #661024", "plum": "#a892c4 #5c4a80 #241c3c",
    "lake": "#b8f0f0 #3c9cb4 #16466a", "rose": "#fff2f2 #f7a8c0 #b04c80", "gold": "#fff6c4 #eab040 #8a4c12",
    "mint": "#f2ffe6 #a8ecc0 #48a888", "lamp": "#fffde4 #ffd46a #ec8426", "slate": "#b8c0d0 #687088 #2a2e42",
}
AMBER, LIME, MOONGLOW, DAWNGLOW, DARK = "#ffb04a", "#d4ff6a", "#b8dcff", "#ffe2a0", "#060a10"
# Leaf colours of a clump, from its shaded underside to its lit top.
FOLIAGE = {
    "far": "#143c50 #18485a #1d5564 #25646e #317678",
    "night": "#0c2a2a #144034 #1f5c3e #357c48 #62a45c",
    "lamplit": "#13301f #24502a #43762f #74a03a #b4c858",
    "hazy": "#6a5c88 #7c6c90 #98809a #bc98a0 #e4b4a0",
    "dawn": "#243c34 #3a5c36 #64843a #a4ac44 #ecd068",
}
# Bark colours: the shaded body, then ever narrower bands towards the lit edge.
NIGHT_BARK = "#1e1716 #33241c #4b3323 #63442b #7d5a37".split()
DAWN_BARK = "#35212c #51302f #734434 #9c6240 #d09058".split()
# It takes its colour from the place that uses it.
OAK_LEAF = [
    '<path d="M0 0Q-3.5 2-2 4.5Q-5.5 6-3 8.5Q-5.5 11-2 12Q-2 15 0 15.5Q2 15 2 12Q5.5 11 3 8.5Q5.5 6 2 4.5Q3.5 2 0 0z" stroke="#04140e" '
    'stroke-opacity=".3" stroke-width=".3"/>',
    '<path d="M0 0V15.5Q2 15 2 12Q5.5 11 3 8.5Q5.5 6 2 4.5Q3.5 2 0 0zM0 4l-2.8 2.6L0 4.6zM0 8l-2.8 2.6L0 8.6z" fill="#02120c" '
    'stroke="none" opacity=".2"/>',
]


def prop(name, x, y, scale=1):
    """A prop in a group of its own, which the cameras that do not see it can skip."""
    return group(use(name, x, y, scale), id=f"at-{name}")


def loose(name, item, x, y, size, shown, child="pt1"):
    """An item that lies about, to be taken as the `child` of the clip `name`, with a halo and its glint.

    `shown` maps the labels that show it to their zooms, so that the glint is the same size in each of them.
    """
    reach = 28 * size
    return group(group(glow(0, 0, reach * 1.3, "#fff0b0", .4), use(f"item{item}", scale=size), glints(*glint_spot(item, scale=size), shown),
                       area(-14, -14, 28, 28), tw_name=child), at=(x, y), tw_name=name)


def limb(name, knots, bark, lit=1, moss=None):
    """A trunk or bough through (x, y, radius) knots. `lit` is the side that the light falls on."""
    rng = random.Random(name)
    spine = spline(knots, 12)
    last = len(spine) - 1

    def at(i, across):
        (ax, ay, _), (bx, by, _) = spine[max(i - 1, 0)], spine[min(i + 1, last)]
        x, y, radius = spine[i]
        reach = lit * across * radius / math.hypot(bx - ax, by - ay)
        return x - (by - ay) * reach, y + (bx - ax) * reach

    def strand(across, sway, first=0, end=last):
        phase = rng.uniform(0, 6)
        return [at(i, across + sway * math.sin(i * .5 + phase)) for i in range(first, end + 1)]

    parts = [path(strand(-1, .02) + strand(1, .02)[::-1], bark[0])]
    for colour, (near, far) in zip(bark[1:], [(-.72, .97), (-.35, .93), (.05, .86), (.42, .76)]):
        parts.append(path(strand(near, .07) + strand(far, .02)[::-1], colour))
    girth = max(radius for _, _, radius in knots)
    for _ in range(int(girth * len(knots) * .42)):
        first = rng.randrange(last - 4)
        end, across = min(first + rng.randint(5, 13), last), rng.uniform(-.9, .9)
        ridge = strand(across, .035, first, end)[::2 if end - first > 7 else 1]
        depth = min(spine[first][2] * .06, 2.2) * rng.uniform(.5, 1.2)
        swell = [depth * math.sin(math.pi * i / (len(ridge) - 1)) for i in range(len(ridge))]
        flank = [(x + s, y + s) for (x, y), s in zip(ridge, swell)]
        parts.append(path(ridge + flank[-2:0:-1], bark[0], opacity=.7))
        if across > -.2:
            parts.append(line(flank[1:-1], bark[4], .5, opacity=.6))
    parts = ['<g filter="url(#bark-grain)">', *parts, "</g>"] if girth > 14 else parts
    for i in range(last + 1) if moss else []:
        if math.sin(i * .33 + girth) > -.3:
            for _ in range(2):
                x, y = at(i, rng.uniform(.72, .98))
                size = min(.35 + spine[i][2] / 32, 1.1) * rng.uniform(.7, 1.1)
                parts.append(use("moss", x + rng.uniform(-4, 4), y, size, fill=rng.choice(moss)))
    return group(*parts, id=name)


def clumps(name, kind, spots):
    rng = random.Random(name)
    return group(*(use(f"clump-{kind}", x, y, size, rng.uniform(-28, 28)) for x, y, size in spots), id=name)


def sag(start, end, drop, steps=16):
    (ax, ay), (bx, by) = start, end
    return [(ax + (bx - ax) * t, ay + (by - ay) * t + 4 * drop * t * (1 - t))
            for t in (i / steps for i in range(steps + 1))]


def rope(pairs, width=1.6):
    twist = path(pairs, "none", stroke="#caa468", stroke_width=width * .66, stroke_dasharray=f"{width * .75:.1f} {width * .3:.1f}")
    return line(pairs, "#3a2614", width) + twist


def ivy(name, knots, colours):
    rng = random.Random(name)
    stem = spline(knots, 6)
    leaves = [use("ivy-leaf", x, y, rng.uniform(.6, 1), (-1) ** i * rng.uniform(25, 85),
                  fill=rng.choice(colours)) for i, (x, y) in enumerate(stem)]
    return group(line(stem, "#2c4420", .9), *leaves, id=name)


def deck(name, x, y, rx, ry, boards):
    """A round platform of planks that run away from the viewer, on a rim of beam ends."""
    rng = random.Random(name)
    thick = 4 + ry / 7
    parts = [f'<clipPath id="{name}-top"><ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"/></clipPath>',
             glow(x, y + ry + thick, rx, DARK, .8, ry + 10),
             f'<path d="M{x - rx} {y}v{thick:.0f}a{rx} {ry} 0 0 0 {2 * rx} 0V{y}z" fill="url(#bark-rod)" stroke="#1c100a" '
             'stroke-width=".6"/>']
    for i in range(1, boards):
        across = 2 * i / boards - 1
        parts.append(use("beam-end", x + rx * across, y + ry * math.sqrt(1 - across ** 2) + thick * .55, thick / 8))
    parts.append(f'<g clip-path="url(#{name}-top)"><g filter="url(#grainV)" stroke="#2a170c" stroke-width=".7">')
    for i in range(-2, boards + 2):
        left, right = (rx * (2 * k / boards - 1) for k in (i, i + 1))
        corners = [(x + left * .72, y - ry), (x + right * .72, y - ry), (x + right * 1.2, y + ry), (x + left * 1.2, y + ry)]
        parts.append(path(corners, rng.choice(["#9a6838", "#8a5a30", "#a87642", "#7e522e"])))
        t = rng.uniform(.2, .85)
        joint = [(x + side * (.72 + .48 * t), y - ry + 2 * ry * t) for side in (left, right)]
        nails = "".join(f"M{joint[0][0] + (joint[1][0] - joint[0][0]) * k:.1f} {joint[0][1] + 1.6:.1f}h.3" for k in (.25, .75))
        parts.append(line(joint, "#2a170c", .7) + line(nails, "#2a170c", .7))
    parts += ["</g>", glow(x, y - ry, rx, DARK, .55, ry), "</g>",
              f'<path d="M{x - rx} {y}a{rx} {ry} 0 0 0 {2 * rx} 0" fill="none" stroke="#d8a868" stroke-width=".8" opacity=".8"/>']
    return group(*parts, id=name)


def railing(name, feet, height):
    tops = [(x, y - height + 3) for x, y in feet]
    parts = []
    for (ax, ay), (bx, by) in zip(tops, tops[1:]):
        parts += [rope(sag((ax, ay + down), (bx, by + down), 4, 8), 1.4) for down in (0, height * .42)]
    return group(*parts, *(use("post", x, y, height / 30) for x, y in feet), id=name)


def write_room(script, purpose, includes, *layers):
    name = Path(script).stem
    scene = group(*layers, id=name, tw_scene=name, stroke_linejoin="round")
    write_sheet(script, purpose, ("../kit/room.svg", "treetop_parts.svg", *includes), (), scene)


def define_paints():
    for name, colours in PAINTS.items():
        light, mid, dark = colours.split()
        even = [(0, light), (.5, mid), (1, dark)]
        define_gradient(f"{name}-ball", even, radial=True, cx=.38, cy=.3, r=.8)
        define_gradient(f"{name}-slab", even, x2=0, y2=1)
        define_gradient(f"{name}-rod", [(0, mid), (.25, light), (.6, mid), (1, dark)])
    for name, colour in {"amber": AMBER, "lime": LIME, "moon": MOONGLOW, "dawn": DAWNGLOW, "dark": DARK}.items():
        halo(f"glow-{name}", colour)


def define_foliage():
    rng = random.Random(3)
    define("oak-leaf", "g", *OAK_LEAF)
    define("spray", "g", *(use("oak-leaf", x, y, size, turn) for x, y, size, turn in [
        (0, -5, .8, -105), (0, -5, .85, 100), (0, -3, .95, -55), (0, -3, .9, 52), (0, 0, 1, -4)]))
    for kind, colours in FOLIAGE.items():
        shades = colours.split()
        parts = [f'<ellipse rx="40" ry="24" fill="{shades[0]}"/>']
        for tier, count in enumerate([11, 10, 8, 6, 4]):
            for i in range(count):
                angle = 2 * math.pi * (i + rng.random() * .7) / count
                reach = 1 - tier * .17
                x, y = 40 * reach * math.cos(angle), 22 * reach * math.sin(angle) - tier * 3.5
                parts.append(use("spray", x, y, rng.uniform(.85, 1.15), math.degrees(angle) - 90 + rng.uniform(-30, 30),
                                 fill=shades[tier]))
        define(f"clump-{kind}", "g", *parts)


if __name__ == "__main__":
    define_paints()
    define_foliage()
    write_sheet(__file__, "Paints and foliage of the canopy and the nest.")
