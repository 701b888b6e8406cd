"""SVG elements and geometry for all of the barrow temple's drawing scripts."""
import math
import random
import re
from pathlib import Path

between = random.uniform
_shadings = {}


def lines(*parts):
    """Joins elements, and any nesting of lists of them, one to a line."""
    return "\n".join(part if isinstance(part, str) else lines(*part) for part in parts)


def tag(kind, /, *children, **attributes):
    """An element. In attribute names `tw_on` stands for tw:on and `clip_path` for clip-path."""
    text = "".join(f' {name.replace("tw_", "tw:").replace("_", "-")}="{value}"'
                   for name, value in attributes.items() if value is not None)
    return f"<{kind}{text}>\n{lines(*children)}\n</{kind}>" if children else f"<{kind}{text}/>"


def pose(x, y, scale=1, turn=0, flip=False):
    steps = [f"translate({x} {y})" * bool(x or y), f"rotate({turn})" * bool(turn),
             f"scale({-scale} {scale})" if flip else f"scale({scale})" * (scale != 1)]
    return " ".join(filter(None, steps)) or None


def use(name, x=0, y=0, scale=1, turn=0, flip=False, **attributes):
    return tag("use", href=f"#{name}", transform=pose(x, y, scale, turn, flip), **attributes)


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, flip=False, **attributes):
    return group(*children, **attributes, transform=pose(x, y, scale, turn, flip))


def box(x, y, width, height):
    return f"M{x} {y}h{width}v{height}h{-width}z"


def arch(x, base, radius, height):
    return f"M{x - radius} {base}v{radius - height}a{radius} {radius} 0 0 1 {2 * radius} 0V{base}z"


def ring(x, y, rx, ry=None):
    return f"M{x - rx} {y}a{rx} {ry or rx} 0 1 0 {2 * rx} 0a{rx} {ry or rx} 0 1 0 {-2 * rx} 0z"


def polyline(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polar(radius, degrees, x=0, y=0, squash=1):
    return x + radius * math.cos(math.radians(degrees)), y + radius * squash * math.sin(math.radians(degrees))


def spiral(x, y, radius, turns=2.5, way=1):
    steps = int(turns * 18)
    return polyline(polar(radius * i / steps, way * i * 20, x, y) for i in range(steps + 1))


def zigzag(x, y, count, step, height):
    return f"M{x} {y}" + f"l{step / 2:g} {-height}l{step / 2:g} {height}" * count


def rays(x, y, inner, outer, count):
    return "".join(polyline([polar(r, 360 * i / count, x, y) for r in (inner, outer)]) for i in range(count))


def along(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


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


def mix(first, second, share):
    return "#" + "".join(f"{round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share):02x}" for i in (1, 3, 5))


def area(x, y, width, height, **attributes):
    return tag("tw:area", x=x, y=y, width=width, height=height, **attributes)


def keyed(keys, *children, pivot=None, on=None):
    return group(*children, tw_keys=keys, tw_pivot=pivot, tw_on=on)


def fade_in(first, last, *children):
    return keyed(f"{first}: alpha 0; {last}: alpha 1", *children, on=f"{first}-")


def camera(view, x, y, zoom, button):
    return tag("tw:camera", on=f"zoom{view}", at=f"{x} {y}", zoom=zoom, button=button)


def seen_in(views, *clips):
    """Keeps clips out of the other views, each of which would bake whatever their keys could swing into it. Frame 1 is a hint's glimpse."""
    return group(clips, tw_on=f"1 {views}")


def ways(room, left, right):
    return [use("arrow-left", 34, 262, tw_name=left, tw_button="", tw_on=room),
            use("arrow-right", 682, 262, tw_name=right, tw_button="", tw_on=room)]


def gradient(kind, name, *stops, **attributes):
    """Stops are (offset, colour) or (offset, colour, opacity)."""
    marks = [tag("stop", **dict(zip(("offset", "stop_color", "stop_opacity"), stop))) for stop in stops]
    return tag(kind + "Gradient", "".join(marks), id=name, **attributes).replace("\n", "")


def shading(kind, name, *stops, **attributes):
    """A gradient that `write` defines once, however often it is asked for. Gives its name."""
    _shadings[name] = gradient(kind, name, *stops, **attributes)
    return name


def write(script, about, includes, definitions, *content):
    """Writes the script's SVG beside it."""
    script = Path(script)
    definitions, content = lines(definitions), lines(content)  # Drawing them may ask for more shadings.
    body = lines(tag("defs", [tag("xi:include", href=name) for name in includes], definitions, _shadings.values()), content)
    body = re.sub(r"\d*\.\d{3,}", lambda number: f"{float(number[0]):.{1 if float(number[0]) > 20 else 2}f}", body)
    body = re.sub(r"(?<=\d)\.0+(?![\d.])", "", body)
    script.with_suffix(".svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:tw="urn:tarnwick" xmlns:xi="http://www.w3.org/2001/XInclude" '
        f'viewBox="0 0 800 480">\n<!-- {about} Written by {script.name}: change that, not this. -->\n{body}\n</svg>\n')
