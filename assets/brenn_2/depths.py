"""Drawing helpers for the two deepest rooms, the spring and the sanctum. Run, it writes their materials, depths.svg."""
import math
import random

from markup import *

INK = "#160d0c"
# Each material is its lit, plain and shaded colour.
MATERIALS = {
    "ochre": ("#e6bf7e", "#ad7c44", "#54351f"), "umber": ("#a67c50", "#6e4b2f", "#2f1e17"),
    "slate": ("#7fa3ab", "#41606e", "#182633"), "chalk": ("#fbf1d6", "#d3bf98", "#77624a"),
    "jade": ("#b4dcb0", "#54917a", "#1b4040"), "green": ("#a9d465", "#4c8f3c", "#173f28"),
    "gold": ("#fff0b0", "#dba338", "#6b3f12"), "bronze": ("#dfae6a", "#8f5d2c", "#33200f"),
    "iron": ("#8b8c99", "#42414e", "#16141c"), "clay": ("#eb9d62", "#b25832", "#4f2016"),
    "timber": ("#b58350", "#744826", "#2e1a10"), "blood": ("#d9543f", "#93231f", "#3c0c14"),
    "violet": ("#f1dcff", "#a274e0", "#3b2a80"), "aqua": ("#eafffa", "#66e2da", "#177b96"),
    "petal": ("#ffffff", "#ffc9dc", "#c8628f"), "fur": ("#93705f", "#54392f", "#21151a"),
    "dusk": ("#a88468", "#64483e", "#261a24"), "lapis": ("#86aef0", "#2f55a4", "#141f4d"), "jet": ("#6c6478", "#2c2534", "#0c0910"),
}
GLOWS = {"dark": "#07050a", "amber": "#ffa63e", "teal": "#3fe8dc", "mist": "#e4fbff", "lilac": "#b583ff", "ember": "#ff5a1e"}
between = random.uniform


def paint(name):
    return name if name[0] == "#" or name == "none" else f"url(#{name})"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, flip=False, **attributes):
    return group(*children, **attributes, transform=pose(x, y, scale, turn, flip))


def carved(*children):
    """Gives its content a pitted surface, a lit edge and a cast shadow."""
    return group(*children, filter="url(#carved)")


def solid(d, material, edge=.4):
    return tag("path", d=d, fill=paint(material), stroke=INK, stroke_width=edge)


def flat(d, colour, opacity=None):
    return tag("path", d=d, fill=paint(colour), opacity=opacity)


def line(d, colour=INK, width=.5, opacity=None, **attributes):
    return tag("path", d=d, fill="none", stroke=paint(colour), stroke_width=width, opacity=opacity, **attributes)


def groove(d, width=.7):
    """A chiselled line: dark, with light on its lower lip."""
    return [line(d, "#ffecc0", width, .4, transform=f"translate({width * .5} {width * .7})"), line(d, INK, width, .75)]


def cord(d, material, width):
    """A round rod, root or rope."""
    lit, plain, shaded = MATERIALS[material]
    return [line(d, shaded, width + .6), line(d, plain, width * .8),
            line(d, lit, width * .28, .85, transform=f"translate({-width * .18} {-width * .18})")]


def oval(x, y, rx, ry, colour, opacity=None):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=paint(colour), opacity=opacity)


def ball(x, y, rx, material, ry=None):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry or rx, fill=paint(material), stroke=INK, stroke_width=.3)


def glow(x, y, rx, colour, opacity=None, ry=None):
    return oval(x, y, rx, ry or rx, f"glow-{colour}", opacity)


def shadow(x, y, rx, ry=None):
    return glow(x, y, rx, "dark", None, ry or rx * .26)


def box(x, y, width, height):
    return f"M{x} {y}h{width}v{height}h{-width}z"


def arch(x, base, radius, height):
    return f"M{x - radius} {base}v{radius - height}a{radius} {radius} 0 0 1 {2 * radius} 0V{base}z"


def dots(points, colour, size, opacity=None):
    return line("".join(f"M{x:.1f} {y:.1f}h0" for x, y in points), colour, size, opacity)


def scatter(x, y, rx, ry, count):
    return [polar(rx * random.random() ** .5, between(0, 360), x, y, ry / rx) for _ in range(count)]


def symmetric(half):
    """Closes half an outline (absolute M, L, Q and C, from the axis to the axis) with its mirror image."""
    steps = [(letter, list(map(float, re.findall(r"-?\d*\.?\d+", text)))) for letter, text in re.findall(r"([MLQC])([^MLQC]*)", half)]
    back = ""
    for (letter, numbers), (_, before) in zip(steps[:0:-1], steps[-2::-1]):
        points = list(zip(numbers[::2], numbers[1::2]))[-2::-1] + [before[-2:]]
        back += letter + " ".join(f"{-x:g} {y:g}" for x, y in points)
    return half + back + "z"


def both_sides(*children):
    return [children, group(*children, transform="scale(-1 1)")]


def tone(material, light):
    """The material's colour from shaded (-1) to lit (1)."""
    lit, plain, shaded = MATERIALS[material]
    return mix(plain, lit if light > 0 else shaded, min(1, abs(light)))


def block(corners, material, light=0, joint=.9):
    """A dressed stone with worn corners, clockwise from its top left."""
    worn = []
    for i, (x, y) in enumerate(corners):
        for other in corners[i - 1], corners[(i + 1) % 4]:
            share = min(.3, between(.8, 3) / max(.1, math.dist((x, y), other)))
            worn.append((x + (other[0] - x) * share, y + (other[1] - y) * share))
    colour = tone(material, light + between(-.28, .22))
    return (tag("path", d=polyline(worn) + "z", fill=colour, stroke="#24160f", stroke_width=joint)
            + line(polyline((x + joint * .7, y + joint) for x, y in worn[-1:] + worn[:3]), "#ffe9b8", joint * .8, .3))


def masonry(place, rows, columns, material, keep=lambda u, v: True, light=0):
    """Bonded courses over the unit square, which place(u, v) lays on the stage. A course ends where keep(u, v) fails."""
    for row in range(rows):
        cuts = [0] + [(i + row % 2 / 2 + between(.1, .4)) / columns for i in range(columns)] + [1]
        top, foot = row / rows, (row + 1) / rows
        for left, right in zip(cuts, cuts[1:]):
            if not keep((left + right) / 2, top):
                break
            yield block([place(left, top), place(right, top), place(right, foot), place(left, foot)], material, light)


def voussoirs(x, y, inner, outer, count, material, start=180, sweep=180, squash=1, light=.2):
    """Wedge stones around a centre: an arch, or squashed, a ring of paving."""
    for i in range(count):
        a, b = start + sweep * i / count, start + sweep * (i + 1) / count
        yield block([polar(r, angle, x, y, squash) for r, angle in ((outer, a), (outer, b), (inner, b), (inner, a))], material, light, .7)


def passage(x, base):
    """A way out, under its arrow."""
    return [flat(arch(x, base, 36, 140), "alcove"), glow(x, base - 56, 34, "amber", .3, 50), flat(arch(x, base - 36, 22, 80), INK, .45),
            [flat(box(x - 34, base - 7 * i - 5, 68, 4), "#b07c44", .5 - i * .09) for i in range(5)],
            voussoirs(x, base - 104, 34, 47, 9, "ochre"),
            [block([(left, y), (left + 13, y), (left + 13, y + 21), (left, y + 21)], "ochre", .15) for left in (x - 47, x + 34) for y in range(base - 104, base, 21)]]


def slab(x, y, half, height, material="ochre", depth=4):
    """A squared stone seen from a little above; (x, y) is the middle of its front top edge."""
    return [solid(f"M{x - half} {y}l{depth * .7} {-depth}h{2 * half - depth * 1.4}l{depth * .7} {depth}z", tone(material, .6)),
            solid(box(x - half, y, 2 * half, height), material), line(f"M{x - half + .5} {y + .4}h{2 * half - 1}", "#fff0c8", .5, .5)]


def drum(x, y, radius, height, material="ochre"):
    return [solid(f"M{x - radius} {y}v{height}a{radius} {radius * .24} 0 0 0 {2 * radius} 0V{y}z", material + "-column"),
            solid(ring(x, y, radius, radius * .24), tone(material, .5))]


def boulder(x, y, rx, ry, material="slate"):
    rim = [polar(rx * between(.85, 1.08), 180 + i * 40 + between(-9, 9), x, y, ry / rx) for i in range(9)]
    ridge = [(x + rx * .35, y - ry * .2), (x - rx * .35, y + between(-.1, .15) * ry)]
    return [solid(polyline(rim) + "z", material), flat(polyline(rim[:4] + ridge) + "z", tone(material, .8), .45),
            flat(polyline(rim[4:8] + ridge[:1]) + "z", INK, .3)]


def crack(x, y, length, heading=90):
    points = [(x, y)]
    for _ in range(6):
        points.append(polar(length / 6, heading + between(-45, 45), *points[-1]))
    return groove(polyline(points) + polyline([points[2], polar(length / 4, heading + 50, *points[2])]), .45)


def inscription(x, y, count, size=4):
    """The path of a row of the builders' signs, centred on x."""
    signs = [[polar(.8, a) for a in range(0, 361, 40)], [(-.8, .9), (0, -.9), (.8, .9), (-.8, .9)], [polar(a / 620, a) for a in range(40, 600, 40)],
             [(-.8, -.8), (-.7, .2), (0, .6), (0, 1), (0, .6), (.7, .2), (.8, -.8), (-.8, -.8)], [(-.8, 1), (-.8, -.3), (0, -1), (.8, -.3), (.8, 1)],
             [(-.8, .9), (-.8, .3), (0, .3), (0, -.3), (.8, -.3), (.8, .9), (-.8, .9)], [(-.6, -1), (.6, 1), (-.6, 1), (.6, -1), (-.6, -1)]]
    return "".join(polyline((x + (i - (count - 1) / 2) * size + u * size * .45, y + v * size * .5) for u, v in random.choice(signs))
                   for i in range(count))


def moss(x, y, rx, ry=2.5):
    return [dots(scatter(x, y - lift, rx, ry, int(rx * 2.2)), colour, size)
            for colour, size, lift in (("#1f4429", 2.6, 0), ("#437a36", 1.5, .6), ("#94bf58", .7, 1.2))]


def pebbles(x, y, rx, ry, count):
    return [use("pebble", px, py, between(.4, 1.2), flip=random.random() < .3) for px, py in scatter(x, y, rx, ry, count)]


def candle(x, y, height):
    return [solid(f"M{x - 3.4} {y + .6}q1.4-1 1.4-3V{y - height}q2 1 4 0V{y - 2}q0 2 1.6 2.6q-3.5 1.4-7 0z", "chalk-column", .25),
            line(f"M{x - 1.2} {y - height + .8}v{height * .35}M{x + .6} {y - height + 1}v{height * .2}", "#fff8e4", .8),
            glow(x, y - height - 3, 9, "amber", .7), use("tongue", x, y - height, .26)]


def item(number, x, y, scale, turn=0, **attributes):
    return use(f"item{number}", x, y, scale, turn, **attributes)


def recess(number, x, y, scale, turn=0):
    """The item's shape cut into the stone, with its markings faint on the floor. It is sunk at full size, so that its lip shrinks with it."""
    return at(x, y, group(item(number, 0, 0, 1, turn), filter="url(#hollow)"), item(number, 0, 0, 1, turn, filter="url(#imprint)"), scale=scale)


def reward(number, x, y, scale, turn=0, name="pt1", reach=13, **attributes):
    return group(glow(x, y, 36 * scale, "amber", .55), item(number, x, y, scale, turn),
                 area(x - reach, y - reach, 2 * reach, 2 * reach), tw_name=name, **attributes)


def keyed(keys, *children, pivot=None, on=None):
    return group(*children, tw_keys=keys, tw_pivot=pivot, tw_on=on)


def fade_in(first, last, *children):
    return keyed(f"{first}: alpha 0; {last}: alpha 1", *children, on=f"{first}-")


def camera(view, x, y, zoom, width=56, height=52):
    return tag("tw:camera", on=f"zoom{view}", at=f"{x} {y}", zoom=zoom, button=f"{x - width / 2} {y - height / 2} {width} {height}")


def pitting(frequency, octaves, step, strength):
    """Filter steps that lay a relief over the drawing: noise less its shifted self, so that it looks alike at every zoom."""
    return f"""<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" seed="4" result="noise"/>
<feColorMatrix values="0 0 0 -1 1 0 0 0 -1 1 0 0 0 -1 1 0 0 0 0 1"/><feOffset dx="{step * .6}" dy="{step}" result="shifted"/>
<feColorMatrix in="noise" values="0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 0 1"/>
<feComposite in2="shifted" operator="arithmetic" k2="{strength}" k3="{strength}" k4="{.5 - strength}"/>
<feBlend in2="SourceGraphic" mode="overlay"/><feComposite in2="SourceAlpha" operator="in" result="surface"/>"""


EDGES = """<feGaussianBlur in="SourceAlpha" stdDeviation=".7" result="soft"/><feOffset dx=".9" dy="1.1" result="sunk"/>
<feFlood flood-color="#fff0cc" flood-opacity=".35"/><feComposite in2="sunk" operator="out"/>
<feComposite in2="surface" operator="atop" result="lit"/>
<feOffset in="soft" dx="1.3" dy="1.6"/><feComponentTransfer><feFuncA type="linear" slope=".55"/></feComponentTransfer>
<feComposite in="lit"/>"""


def materials():
    for name, (lit, plain, shaded) in MATERIALS.items():
        yield gradient("radial", name, (0, lit), (.5, plain), (1, shaded), cx=.35, cy=.25, r=.9)
        yield gradient("linear", name + "-column", (0, plain), (.24, lit), (.58, plain), (1, shaded))
    for name, colour in GLOWS.items():
        yield gradient("radial", "glow-" + name, (0, colour, .85), (.35, colour, .7 if name == "dark" else .36), (.7, colour, .12), (1, colour, 0))
    yield gradient("radial", "alcove", (0, "#4d3220"), (.7, "#24150f"), (1, "#0d0708"), cy=.75, r=.75)
    yield gradient("linear", "blaze", (0, "#e8401a"), (.5, "#ff9424"), (1, "#ffd45c"), x2=0, y2=1)
    yield tag("filter", tag("feColorMatrix", values=".3 .5 .1 0 0 .22 .37 .08 0 0 .14 .23 .05 0 0 0 0 0 .3 0"), id="imprint", color_interpolation_filters="sRGB")
    yield tag("filter", pitting(.07, 5, .8, 1.05), id="rough", x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
    yield tag("filter", pitting(.22, 3, .5, .6), EDGES, id="carved", x=-.1, y=-.1, width=1.25, height=1.25, color_interpolation_filters="sRGB")


def shared_props():
    yield group(flat("M0 1C-7 0-7-8-3-14C-1-18 1-21 0-27C7-19 8-8 6-4Q4 1 0 1z", "blaze"),
                flat("M0 0C-4-1-4-6 0-14C4-7 4-1 0 0z", "#fff6c8"), id="tongue")
    yield group(use("tongue", -4, 0, .72, -16, True), use("tongue", 4, 0, .8, 13), use("tongue", 0, 1, 1.1),
                dots(scatter(0, -27, 8, 9, 7), "#ffd070", .7), id="flames")
    yield group(shadow(3, 22, 9, 18), solid(symmetric("M0 10L4 14L4 28L0 34"), "iron"), dots([(0, 14), (0, 30)], "#c9b89a", 1.2),
                solid("M-3 2h6L1.3 30h-2.6z", "timber-column"), cord("M-3 20q3 2 6 0", "iron", 1.8), use("flames", 0, -3, .9),
                cord("M-2 7Q-8 2-7-6M2 7Q8 2 7-6M0 7V-4M-7-2Q0 1 7-2M-4 5Q0 7 4 5", "iron", 1.2), id="wall-torch")
    yield group(solid(symmetric("M0-10C7-10 10-6 9 0Q8 2 8.5 4L5 6L4.5 10L0 10.5"), "chalk"),
                both_sides(flat("M1.5 0C2-3 7-3 7 0S2 4 1.5 0z", "#24140f"), line("M7.5-4Q6-6 7-7M5 6l-1-1", INK, .3, .5)),
                flat("M0 2.5l1.5 3.3h-3z", "#24140f"), line("M-3 7.6v2.4M-1 8v2.4M1 8v2.4M3 7.6v2.4M1-10l-1 2 1.5 1-1 2", INK, .35), id="death-head")
    yield group(shadow(.6, 1.2, 5), boulder(0, 0, 3, 1.8, "umber"), id="pebble")
    leaflets = []
    for i in range(2, 17):
        x, y, size = i * i * .05, -i * 2.3 + i * i * .025, 8.5 * math.sin(i * .16 + .45)
        for side, colour in (-1, "#6fae4a"), (1, "#3a7a3a"):
            tip = polar(size, -90 + i * 3.6 + side * 68, x, y)
            leaflets.append(flat(f"M{x} {y}Q{(x + tip[0]) / 2} {(y + tip[1]) / 2 - 2.4} {tip[0]} {tip[1]}Q{(x + tip[0]) / 2} {(y + tip[1]) / 2 + 1.2} {x} {y}", colour))
    yield group(leaflets, line("M0 0Q0-18 13.5-31", "#a8cc6a", .5), id="fern-frond")
    yield group([use("fern-frond", 0, 0, scale, turn, turn < 0) for scale, turn in ((.7, 48), (.75, -52), (.95, 18), (.9, -22), (1, -1))], id="fern-clump")


if __name__ == "__main__":
    random.seed(2)
    write(__file__, "Materials and small props of the spring and the sanctum.", [], [materials(), shared_props()])
