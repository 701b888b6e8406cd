"""SVG elements and geometry for all of the barrow temple's drawing scripts."""
import math
import re
from pathlib import Path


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


def ring(x, y, rx, ry=None):
    return f"M{x - rx} {y}a{rx} {ry or rx} 0 1 0 {2 * rx} 0a{rx} {ry or rx} 0 1 0 {-2 * rx} 0z"


def polyline(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polar(radius, degrees, x=0, y=0, squash=1):
    return x + radius * math.cos(math.radians(degrees)), y + radius * squash * math.sin(math.radians(degrees))


def spiral(x, y, radius, turns=2.5, way=1):
    steps = int(turns * 18)
    return polyline(polar(radius * i / steps, way * i * 20, x, y) for i in range(steps + 1))


def mix(first, second, share):
    return "#" + "".join(f"{round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share):02x}" for i in (1, 3, 5))


def area(x, y, width, height, **attributes):
    return tag("tw:area", x=x, y=y, width=width, height=height, **attributes)


def ways(room, left, right):
    return [use("arrow-left", 34, 262, tw_name=left, tw_button="", tw_on=room),
            use("arrow-right", 682, 262, tw_name=right, tw_button="", tw_on=room)]


def gradient(kind, name, *stops, **attributes):
    """Stops are (offset, colour) or (offset, colour, opacity)."""
    marks = [tag("stop", **dict(zip(("offset", "stop_color", "stop_opacity"), stop))) for stop in stops]
    return tag(kind + "Gradient", "".join(marks), id=name, **attributes).replace("\n", "")


def write(script, about, includes, definitions, *content):
    """Writes the script's SVG beside it."""
    script = Path(script)
    body = lines(tag("defs", [tag("xi:include", href=name) for name in includes], definitions), *content)
    body = re.sub(r"\d*\.\d{3,}", lambda number: f"{float(number[0]):.{1 if float(number[0]) > 20 else 2}f}", body)
    body = re.sub(r"(?<=\d)\.0+(?![\d.])", "", body)
    script.with_suffix(".svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:tw="urn:tarnwick" xmlns:xi="http://www.w3.org/2001/XInclude" '
        f'viewBox="0 0 800 480">\n<!-- {about} Written by {script.name}: change that, not this. -->\n{body}\n</svg>\n')
