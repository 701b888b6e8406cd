"""What the scripts of this folder share: numbers, colours, curves and writing the SVG file."""
from pathlib import Path


def num(value):
    return f"{round(value, 1) + 0:g}"


def pairs(points):
    return " ".join(f"{num(x)} {num(y)}" for x, y in points)


def outline(points):
    return f"M{pairs(points)}Z"


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def rect(x, y, width, height, fill, extra=""):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(width)}" height="{num(height)}" '
            f'fill="{fill}"{extra and " " + extra}/>')


def blob(x, y, rx, ry, fill, opacity=1):
    alpha = "" if opacity == 1 else f' opacity="{opacity:.2f}"'
    return f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}" fill="{fill}"{alpha}/>'


def stroke(data, colour, width, opacity=1):
    alpha = "" if opacity == 1 else f' opacity="{opacity:.2f}"'
    return f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-linecap="round"{alpha}/>'


def place(name, x, y, scale=1, mirrored=False):
    size = f"{-scale:.2f} {scale:.2f}" if mirrored else f"{scale:.2f}"
    return f'<use href="#{name}" transform="translate({num(x)} {num(y)}) scale({size})"/>'


def group(attributes, lines):
    return [f"<g {attributes}>", *("  " + line for line in lines), "</g>"]


def gradient(name, axis, stops):
    """`axis` holds the attributes that give the direction; a stop is (offset, colour[, opacity])."""
    text = "".join(f'<stop offset="{stop[0]:.3g}" stop-color="{stop[1]}"'
                   + (f' stop-opacity="{stop[2]}"' if len(stop) > 2 else "") + "/>" for stop in stops)
    return f'<linearGradient id="{name}" {axis}>{text}</linearGradient>'


def spline(points, steps):
    """`steps` points for each span of the Catmull-Rom curve through `points`, and the last one."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for span in zip(padded, padded[1:], padded[2:], padded[3:]):
        for step in range(steps):
            t = step / steps
            curve.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                               for a, b, c, d in zip(*span)))
    return [*curve, points[-1]]


def roughen(rng, points, rounds, amount):
    """Breaks a line into crags by shifting the middle of each of its pieces."""
    for _ in range(rounds):
        finer = []
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            finer += [(x1, y1), ((x1 + x2) / 2 + rng.uniform(-amount, amount) / 2,
                                 (y1 + y2) / 2 + rng.uniform(-amount, amount))]
        points, amount = [*finer, points[-1]], amount * .55
    return points


def height_at(line, x):
    for (x1, y1), (x2, y2) in zip(line, line[1:]):
        if x1 <= x <= x2 and x1 < x2:
            return y1 + (y2 - y1) * (x - x1) / (x2 - x1)
    return line[0 if x < line[0][0] else -1][1]


def land(line, bottom, fill, extra=""):
    """The ground from a skyline down to `bottom`."""
    shape = outline([*line, (line[-1][0], bottom), (line[0][0], bottom)])
    return f'<path d="{shape}" fill="{fill}"{extra and " " + extra}/>'


def mountains(rng, corners, bottom, fill, lit):
    """A range through alternating valleys and peaks, with light on each peak's left face."""
    sides = [roughen(rng, list(side), 3, 5) for side in zip(corners, corners[1:])]
    lines = [land([point for side in sides for point in side], bottom, fill)]
    for side in sides:
        (left, valley), (x, peak) = side[0], side[-1]
        if peak < valley:
            foot = (x - (x - left) * rng.uniform(.1, .4), min(bottom, valley + 34))
            spur = roughen(rng, [(x, peak), (x + 5, (peak + foot[1]) / 2), foot], 2, 9)
            lines.append(f'<path d="{outline([*side, *spur, (left - 14, foot[1])])}" fill="{lit}"/>')
    return lines


def treeline(rng, line, size, fill):
    """Distant firs along a skyline."""
    x, firs = line[0][0], []
    while x < line[-1][0]:
        tall = size * rng.uniform(.5, 1.2)
        firs.append(f"M{num(x)} {num(height_at(line, x) + 2)}l{num(tall * .28)} {num(-tall)} {num(tall * .28)} {num(tall)}z")
        x += size * rng.uniform(.15, .45) + (size * 3 if rng.random() < .04 else 0)
    return [f'<path d="{"".join(firs[i:i + 40])}" fill="{fill}"/>' for i in range(0, len(firs), 40)]


def cloud(rng, x, y, length, body, underside):
    """A bank of long evening clouds, lit from below."""
    streaks = [(x + rng.uniform(-.45, .45) * length, y + rng.uniform(-.06, .06) * length,
                length * rng.uniform(.18, .45), length * rng.uniform(.018, .04)) for _ in range(7)]
    return ["".join(blob(cx - 3, cy + 2.4, rx, ry, underside) for cx, cy, rx, ry in streaks),
            "".join(blob(*streak, body) for streak in streaks)]


def write(script, purpose, includes, definitions, body=(), size=(800, 480)):
    """Writes the SVG file that is named after `script`."""
    script = Path(script)
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:tw="urn:tarnwick" '
             f'xmlns:xi="http://www.w3.org/2001/XInclude" viewBox="0 0 {size[0]} {size[1]}">',
             f"<!-- Written by {script.name}: change that, not this. {purpose} -->",
             "<defs>", *(f'<xi:include href="{name}"/>' for name in includes), *definitions, "</defs>",
             *body, "</svg>", ""]
    script.with_suffix(".svg").write_text("\n".join(lines), encoding="utf-8")
