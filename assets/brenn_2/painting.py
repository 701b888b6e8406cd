"""The barrow temple's colours, strokes, shading and light."""
import random

from kit.drawing import arch, box, define_gradient, group, mix, path, polar, tag

between = random.uniform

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


def paint(name):
    """A fill: `name` is one already, or the id of a gradient."""
    return name if name.startswith(("#", "url(")) or name == "none" else f"url(#{name})"


def tone(material, light):
    """The material's colour from shaded (-1) to lit (1)."""
    lit, plain, shaded = MATERIALS[material]
    return mix(plain, lit if light > 0 else shaded, min(1, abs(light)))


def tint(colour, amount):
    """Highlights lean to torchlight, shadows to night blue."""
    return mix(colour, "#fff0cc" if amount > 0 else "#1a1020", abs(amount))


def _form(form, colour, stops, **geometry):
    return define_gradient(f"{form}-{colour[1:]}", [(offset, tint(colour, amount)) for offset, amount in stops], **geometry)


def barrel(colour):
    return _form("barrel", colour, [(0, -.15), (.22, .3), (.55, -.08), (.88, -.55), (1, -.42)])


def globe(colour):
    return _form("ball", colour, [(0, .45), (.4, 0), (1, -.62)], radial=True, cx=.35, cy=.3, r=.8)


def face(colour):
    return _form("face", colour, [(0, .22), (.45, 0), (1, -.38)], x2=.45, y2=1)


def flat(d, colour, opacity=None, **attributes):
    return path(d, paint(colour), opacity, **attributes)


def solid(d, material, edge=.4, **attributes):
    return flat(d, material, stroke=INK, stroke_width=edge, **attributes)


def line(d, colour=INK, width=.5, opacity=None, **attributes):
    return flat(d, "none", opacity, stroke=paint(colour), stroke_width=width, **attributes)


def dots(points, colour, size, opacity=None):
    return line("".join(f"M{x:.1f} {y:.1f}h0" for x, y in points), colour, size, opacity)


def beads(d, colour, size, gap):
    return line(d, colour, size, stroke_dasharray=f".01 {gap}")


def groove(d, width=.7):
    """A chiselled line: dark, with light on its lower lip."""
    return [line(d, "#ffecc0", width, .4, transform=f"translate({width * .5} {width * .7})"), line(d, INK, width, .75)]


def cord(d, material, width):
    """A round rod, root or rope."""
    lit, plain, shaded = MATERIALS.get(material) or (tint(material, .25), tint(material, -.1), tint(material, -.75))
    return [line(d, shaded, width + .6), line(d, plain, width * .8),
            line(d, lit, width * .28, .85, transform=f"translate({-width * .18} {-width * .18})")]


def carved(*children):
    """Gives its content a pitted surface, a lit edge and a cast shadow."""
    return group(*children, filter="url(#carved)")


def oval(x, y, rx, ry, colour, opacity=None):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=paint(colour), opacity=opacity)


def ball(x, y, rx, material, ry=None):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry or rx, fill=paint(material), stroke=INK, stroke_width=.3)


def glow(x, y, rx, colour, opacity=None, ry=None):
    """A patch that fades to nothing. One of GLOWS has a bright core; any other colour spreads as an even pool."""
    if colour in GLOWS:
        return oval(x, y, rx, ry or rx, f"glow-{colour}", opacity)
    pool = define_gradient(f"pool-{colour[1:]}", [(offset, colour, alpha) for offset, alpha in ((0, 1), (.3, .78), (.65, .28), (1, 0))],
                           radial=True)
    return oval(x, y, rx, ry or rx, pool, opacity)


def shadow(x, y, rx, ry=None):
    return glow(x, y, rx, "#0c0812", .9, ry or rx * .25)


def spotlights(*places):
    """Keeps the props that have close views out of the gloom."""
    return [glow(x, y, 62, "#fff4dc", .85) for x, y in places]


def lighting(ambient, pools, *glows):
    """Night everywhere but in the pools of light, then the glows on top. Close views are a little lighter."""
    closer = flat(box(0, 0, 800, 480), "#fff0dc", .22, tw_on="zoom*")
    return group(group(flat(box(0, 0, 800, 480), ambient), pools, closer, style="mix-blend-mode:multiply"),
                 group(glows, style="mix-blend-mode:screen"), id="light", tw_light="")


def archway(x, base, radius, height):
    """An `arch` that stands on (x, base)."""
    return arch(x, base - height, radius, base)


def scatter(x, y, rx, ry, count):
    return [polar(rx * random.random() ** .5, between(0, 360), x, y, ry / rx) for _ in range(count)]


def seen_in(views, *clips):
    """Keeps clips out of the other views, each of which would bake whatever their keys could swing into it.

    Frame 1 is a hint's glimpse.
    """
    return group(clips, tw_on=f"1 {views}")
