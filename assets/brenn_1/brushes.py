"""Shapes, shading and room furniture shared by the conservatory (main3.py) and the observatory (main4.py)."""
import colorsys
import math
import re
from pathlib import Path

BRASS, GOLD, IRON, WOOD, STONE = "#c08f3a", "#f1cf7a", "#2b3f47", "#7a4c2c", "#8b969c"
CLAY, CREAM, INK, MOONLIGHT, FLAME = "#b4623e", "#ecdfbd", "#0b1018", "#cfe4ff", "#ffb454"
OUTLINE = dict(stroke="#0b1018a0", stroke_width=.3, stroke_linejoin="round")
HORIZON = 235  # both rooms are round, and seen from the same height
_gradients = {}


def _short(match):
    return f"{float(match[0]):.2f}".rstrip("0").rstrip(".")


def el(tag, *children, **attributes):
    """An element. `stroke_width` is written stroke-width and `tw_name` tw:name; children may be nested lists."""
    head = tag + "".join(f' {key.replace("tw_", "tw:").replace("_", "-")}="{value}"'
                         for key, value in attributes.items() if value is not None)
    head = re.sub(r"\d+\.\d{3,}(e-\d+)?", _short, head)
    body = "\n".join(_flat(children))
    return f"<{head}>\n{body}\n</{tag}>" if body else f"<{head}/>"


def _flat(parts):
    for part in parts:
        yield from [part] if isinstance(part, str) else _flat(part)


def placed(x, y, turn=0, size=1):
    """A transform; a negative size mirrors the drawing."""
    scale = f" scale({size} {abs(size)})" if size != 1 else ""
    digits = 1 if max(abs(x), abs(y)) > 1 else 2
    return f"translate({round(x, digits):g} {round(y, digits):g})" + (f" rotate({round(turn)})" if turn else "") + scale


def group(*parts, **more):
    return el("g", parts, **more)


def at(x, y, *parts, turn=0, size=1, **more):
    return group(parts, transform=placed(x, y, turn, size), **more)


def prop(name, x, y, *parts, size=1, **more):
    return group(parts, id=name, transform=placed(x, y, 0, size), **OUTLINE, **more)


def use(name, x=0, y=0, turn=0, size=1, fill=None, **more):
    return el("use", href="#" + name, transform=placed(x, y, turn, size), fill=fill, **more)


def path(d, fill, **more):
    return el("path", d=d, fill=fill, **more)


def tint(d, colour, strength):
    return path(d, colour, fill_opacity=strength, stroke="none")


def line(d, colour, width=.5, strength=None, **more):
    return path(d, "none", stroke=colour, stroke_width=width, stroke_opacity=strength, stroke_linecap="round", **more)


def rod(d, colour, width):
    """A round bar: a dark stroke with a lit edge."""
    return [line(d, darker(colour, .45), width),
            line(d, colour, width * .62, transform=placed(-width * .1, -width * .1)),
            line(d, lighter(colour, .4), width * .18, transform=placed(-width * .2, -width * .2))]


def rect(x, y, width, height, fill, corner=None, **more):
    return el("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **more)


def oval(x, y, rx, ry, fill, **more):
    return el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def dot(x, y, r, fill, **more):
    return el("circle", cx=x, cy=y, r=r, fill=fill, **more)


def ring(x, y, r, colour, width=.5, **more):
    return dot(x, y, r, "none", stroke=colour, stroke_width=width, **more)


def through(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polar(r, degrees, squash=1):
    """The point r from the origin, clockwise from straight up."""
    return r * math.sin(math.radians(degrees)), -r * math.cos(math.radians(degrees)) * squash


def wall(across, height):
    """A point of the curved wall, whose ends are nearer than its middle."""
    return 358 + across * 380, HORIZON + (70 - height) * (1 + .42 * across * across)


def course(height, start=-1.2, end=1.2, steps=30):
    return [wall(start + (end - start) * i / steps, height) for i in range(steps + 1)]


def ground(across, forward):
    nearness = 420 / (420 - forward)
    return 358 + across * nearness, HORIZON + 110 * nearness


def floor_circle(r, steps=48):
    return [ground(*polar(r, 360 * i / steps)) for i in range(steps + 1)]


def ticks(inner, outer, count, colour, width=.3):
    angles = [360 * i / count for i in range(count)]
    return line("".join(through([polar(inner, a), polar(outer, a)]) for a in angles), colour, width)


def rivets(r, count, size=.7):
    return [dot(*polar(r, 360 * (i + .5) / count), size, ball(GOLD)) for i in range(count)]


def turned(half, fill, **more):
    """A lathe-turned body from its right outline, top to bottom, in absolute M, L, Q and C commands."""
    steps = [(op, re.findall(r"(-?[\d.]+) (-?[\d.]+)", rest)) for op, rest in re.findall(r"([MLQC])([^MLQC]*)", half)]
    x, y = map(float, steps[-1][1][-1])
    back = f"Q0 {y + x * .4} {-x} {y}"
    for (op, points), (_, before) in zip(steps[:0:-1], steps[-2::-1]):
        back += op + " ".join(f"-{px} {py}" for px, py in points[-2::-1] + before[-1:])
    return path(half + back + "z", fill, **more)


def _shifted(colour, towards, amount):
    pairs = [(int(colour[i:i + 2], 16), int(towards[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def lighter(colour, amount):
    hue, light, saturation = colorsys.rgb_to_hls(*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)))
    channels = colorsys.hls_to_rgb(hue, light + (1 - light) * amount, saturation)
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


def darker(colour, amount):
    return _shifted(colour, "#080c1a", amount)


def gradient(name, stops, tag="linearGradient", **shape):
    """Defines a gradient once; a stop is (offset, colour) or (offset, colour, opacity)."""
    name = name.replace("#", "-")
    _gradients[name] = el(tag, "".join(el("stop", **dict(zip(("offset", "stop_color", "stop_opacity"), stop)))
                                       for stop in stops), id=name, **shape)
    return f"url(#{name})"


def ball(colour):
    stops = [(0, lighter(colour, .4)), (.42, colour), (1, darker(colour, .62))]
    return gradient("ball" + colour, stops, "radialGradient", cx=.36, cy=.3, r=.78)


def barrel(colour, lying=False):
    stops = [(0, darker(colour, .3)), (.24, lighter(colour, .25)), (.5, colour), (.88, darker(colour, .6)),
             (1, darker(colour, .42))]
    return gradient(("roll" if lying else "barrel") + colour, stops, x2=int(not lying), y2=int(lying))


def slab(colour):
    return gradient("slab" + colour, [(0, lighter(colour, .13)), (.45, colour), (1, darker(colour, .42))], x2=.7, y2=1)


def glass():
    stops = [(0, MOONLIGHT, .4), (.2, MOONLIGHT, .1), (.8, MOONLIGHT, .06), (1, MOONLIGHT, .3)]
    return gradient("glass-body", stops)


def moonbeam():
    return gradient("moonbeam", [(0, MOONLIGHT, 0), (.2, MOONLIGHT, 1), (1, MOONLIGHT, 0)], x2=0, y2=1)


def halo(x, y, r, colour, strength=.6, squash=1, **more):
    fill = gradient("halo" + colour, [(0, colour, 1), (.35, colour, .42), (.7, colour, .1), (1, colour, 0)],
                    "radialGradient")
    return oval(x, y, r, r * squash, fill, fill_opacity=strength, stroke="none", **more)


def shadow(x, y, r, squash=.24):
    fill = gradient("contact", [(0, "#03060c", .85), (.55, "#03060c", .6), (1, "#03060c", 0)], "radialGradient")
    return oval(x, y, r, r * squash, fill, stroke="none")


def sparkle(x, y, r, colour="#ffffff", **more):
    d = f"M{x} {y - r}q0 {r} {r} {r}q{-r} 0 {-r} {r}q0 {-r} {-r} {-r}q{r} 0 {r} {-r}z"
    return path(d, colour, stroke="none", **more)


def crescent(x, y, r, fill):
    return path(f"M{x + r * .4} {y - r * .92}a{r} {r} 0 1 0 {r * .45} {r * 1.45}a{r * .76} {r * .76} 0 0 1 {-r * .45} "
                f"{-r * 1.45}z", fill)


def chain(x, top, bottom, colour=BRASS):
    return [line(f"M{x} {top}V{bottom}", darker(colour, .35), .5),
            line(f"M{x} {top}V{bottom}", colour, 1.4, stroke_dasharray="1.2 2.4")]


def gear(x, y, r, colour=BRASS):
    teeth = round(r * 1.5) + 4
    rim = [polar(r + lift, 360 * (i + k) / teeth) for i in range(teeth) for k, lift in ((0, -.8), (.15, .8), (.45, .8), (.6, -.8))]
    return at(x, y, path(through(rim) + "z", slab(colour)), dot(0, 0, r * .66, darker(colour, .75)),
              ticks(0, r * .66, 5, colour, r * .16), dot(0, 0, r * .24, ball(GOLD)))


def sun(x, y, r, colour=GOLD):
    return at(x, y, path(through([polar(r * (1, .6)[i % 2], i * 15) for i in range(24)]) + "z", colour, stroke="none"),
              dot(0, 0, r * .52, ball(colour)))


def candle(x, y, height=9):
    return at(x, y, halo(0, -height - 3, 13, FLAME, .7), rect(-1.7, -height, 3.4, height, barrel(CREAM), .6),
              line(f"M-1 {.5 - height}v3M.8 {.5 - height}v1.6", "#fff6dd", .9),
              at(0, -height, tint("M0-7C3-3 2-.3 0-.3S-3-3 0-7", "#ffc45e", 1),
                 tint("M0-4.4C1.4-2 1-.6 0-.6S-1.4-2 0-4.4", "#fffbe6", 1)))


def lantern(x, y, size=1):
    """A lit six-sided lantern, hanging from (x, y)."""
    panes = gradient("lantern-pane", [(0, "#fff6cf"), (.5, "#ffc861"), (1, "#c9692a")], "radialGradient", cy=.6, r=.7)
    return at(x, y, halo(0, 24, 38, FLAME, .55), ring(0, 2, 2.2, BRASS, .9),
              path("M-11 14H11L8 35H-8z", panes), candle(0, 35, 7),
              line("M-11 14L-8 35M11 14L8 35M-5 14L-3.6 35M5 14L3.6 35M-5 19Q0 11 5 19M-10 19Q-8 12-5 19M5 19Q8 12 10 19",
                   "#4a2c14", .9),
              turned("M1.5 4L2.5 6Q4 11 13 13L13 14.5", barrel("#8f6a30")),
              turned("M9.5 34.5L9.5 36.5Q2 38 1 42", barrel("#8f6a30")), size=size)


def book(x, y, width, colour, thickness=4):
    """A book lying flat, its spine to the viewer."""
    return at(x, y, rect(-width / 2, -thickness, width, thickness, barrel(colour, True), 1),
              line(f"M{2.5 - width / 2} -.5v{1 - thickness}m1.2 0v{thickness - 1}M{width / 2 - 2.5} -.5v{1 - thickness}"
                   f"M-3 {-thickness / 2}h6", GOLD, .4))


def stars(rng, x, y, width, height, count):
    spots = [(x + rng.random() * width, y + rng.random() * height, rng.random()) for _ in range(count)]
    return group([sparkle(sx, sy, 2.2) if k > .94 else dot(sx, sy, .2 + k * .5, "#e6efff") for sx, sy, k in spots])


def full_moon(x, y, r):
    seas = [(-.3, -.35, .26), (.1, -.45, .16), (.38, -.1, .22), (-.45, .1, .17), (.1, .5, .1), (.5, .4, .07)]
    return [halo(x, y, r * 5, "#a9c8ff", .7), dot(x, y, r, "#f4f2dc"),
            [dot(x + a * r, y + b * r, c * r, "#c3cbc6", fill_opacity=.6) for a, b, c in seas]]


def item(number, x=0, y=0, across=16, turn=0, **more):
    return use(f"item{number}", x, y, turn, across / 56, stroke="none", stroke_width=1, **more)


def hollow(number, x=0, y=0, across=16, turn=0):
    """A recess in the shape of an item."""
    return item(number, x, y, across, turn, filter="url(#hollow)")


def pickup(name, number, x, y, across=18, turn=0, **more):
    """An item that can be taken, with a glimmer behind it."""
    return at(x, y, halo(0, 0, across * .8, "#fff1c4", .4), item(number, 0, 0, across, turn),
              sparkle(across * .42, -across * .36, 2.2), sparkle(-across * .48, across * .1, 1.3),
              el("tw:area", cx=0, cy=0, r=across * .6), tw_name=name, **more)


def target(name, frames, x, y, touch, *parts):
    """The moving parts of a prop that takes drops on the rectangle `touch`."""
    return at(x, y, area(*touch), parts, tw_name=name, tw_frames=frames, **OUTLINE)


def moving(keys, *parts, pivot="0 0", on=None):
    return group(parts, tw_pivot=pivot, tw_keys=keys, tw_on=on)


def area(x, y, width, height):
    return el("tw:area", x=x, y=y, width=width, height=height)


def cameras(views):
    """Rows of (view number, x, y, zoom, button)."""
    return [el("tw:camera", on=f"zoom{view}", at=f"{x} {y}", zoom=zoom, button=button)
            for view, x, y, zoom, button in views]


def vignettes(room, views):
    """Darkens the corners of the room, and of each close view around its prop."""
    return [rect(0, 0, 800, 480, "url(#vignette)", opacity=.72, tw_on=room),
            [rect(x - 480 / zoom, y - 360 / zoom, 1060 / zoom, 740 / zoom, close_shade(), tw_on=f"zoom{view}")
             for view, x, y, zoom, _ in views]]


def close_shade():
    return gradient("close-shade", [(.3, INK, 0), (1, INK, .72)], "radialGradient", cx=.45, cy=.48, r=.52)


def ways(room, left, right):
    return [use("arrow-left", 34, 262, tw_name=left, tw_on=room, tw_button=""),
            use("arrow-right", 682, 262, tw_name=right, tw_on=room, tw_button="")]


def write_room(room, title, shapes, *layers):
    """Writes the room's SVG beside this file."""
    scene = group(layers, id=room, tw_scene=room)
    includes = [el("xi:include", href=name) for name in ("../kit/materials.svg", "../kit/room.svg", "items.svg")]
    pitted = el("filter",
                el("feTurbulence", type="fractalNoise", baseFrequency=".3", numOctaves=4, seed=4),
                el("feColorMatrix", values="0 0 0 0 .02 0 0 0 0 .05 0 0 0 0 .05 .9 0 0 0 -.34"),
                el("feComposite", in2="SourceGraphic", operator="atop"), id="pitted", x=0, y=0, width=1, height=1)
    Path(__file__).with_name(room + ".svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:tw="urn:tarnwick" xmlns:xi="http://www.w3.org/2001/XInclude" '
        f'viewBox="0 0 800 480">\n<!-- {title} Written by {room}.py: change that, not this. -->\n'
        f'{el("defs", includes, _gradients.values(), pitted, shapes)}\n{scene}\n</svg>\n')
