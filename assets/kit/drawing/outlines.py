"""Numbers, points and path data; nothing here draws. Angles are degrees, clockwise from the x axis."""
import math
import re


def num(value, digits=2):
    """A float as short text. Anything else is written as it is."""
    return f"{round(value, digits) + 0:g}" if isinstance(value, float) else str(value)  # Adding 0 turns -0 into 0.


def polar(radius, degrees, x=0, y=0, squash=1):
    """A point of the circle around (x, y); `squash` flattens the circle."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * squash * math.sin(math.radians(degrees))


def between_points(start, end, share):
    """The point that lies `share` of the way from `start` to `end`."""
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def _on_span(knots, span, t):
    padded = [knots[0], *knots, knots[-1]]
    return tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                 for a, b, c, d in zip(*padded[span:span + 4]))


def on_curve(knots, along):
    """The place `along` (0 to 1) the Catmull-Rom curve through `knots`, which are tuples of any one length."""
    place = min(max(along, 0), .9999) * (len(knots) - 1)
    return _on_span(knots, int(place), place % 1)


def spline(knots, steps=8):
    """`steps` points for each span of the Catmull-Rom curve through `knots`, and the last knot."""
    return [_on_span(knots, span, step / steps) for span in range(len(knots) - 1) for step in range(steps)] + [knots[-1]]


def pairs(points):
    """The coordinates of points, to a tenth of a unit."""
    return " ".join(f"{num(x, 1)} {num(y, 1)}" for x, y in points)


def polyline(points):
    """Straight lines through the points."""
    return "M" + pairs(points)


def polygon(points):
    """Straight lines through the points and back to the first."""
    return polyline(points) + "z"


def smooth(points):
    """A closed, rounded outline that passes near the points."""
    middles = [between_points(a, b, .5) for a, b in zip(points, points[1:] + points[:1])]
    curves = " ".join(num(value) for point, middle in zip(points, middles) for value in (*point, *middle))
    return f"M{num(middles[-1][0])} {num(middles[-1][1])}Q{curves}z"


def symmetric(half):
    """Closes half an outline (absolute M, L, Q and C, from x = 0 to x = 0) with its mirror image."""
    steps = [(letter, list(map(float, re.findall(r"-?\d*\.?\d+", text)))) for letter, text in re.findall(r"([MLQC])([^MLQC]*)", half)]
    back = ""
    for (letter, numbers), (_, before) in zip(steps[:0:-1], steps[-2::-1]):
        points = list(zip(numbers[::2], numbers[1::2]))[-2::-1] + [before[-2:]]
        back += letter + " ".join(f"{-x:g} {y:g}" for x, y in points)
    return half + back + "z"


def box(x, y, width, height):
    """A rectangle from its upper left."""
    return f"M{x} {y}h{width}v{height}h{-width}z"


def ellipse(x, y, rx, ry=None, clockwise=False):
    """An ellipse, or a circle. Within an outline that runs the other way round, it is a hole."""
    half = f"a{rx} {ry or rx} 0 1 {int(clockwise)}"
    return f"M{x - rx} {y}{half} {2 * rx} 0{half} {-2 * rx} 0z"


def arch(x, top, radius, bottom):
    """A round-headed opening whose middle is at x."""
    return f"M{x - radius} {bottom}V{top + radius}a{radius} {radius} 0 0 1 {2 * radius} 0V{bottom}z"


def star(x, y, radius, points=5, waist=.42):
    """A star with a point straight up; its inner corners lie at `waist` times its radius."""
    return polygon(polar(radius * (waist if k % 2 else 1), 180 * k / points - 90, x, y) for k in range(2 * points))


def crescent(x, y, r):
    """A moon that opens to the upper right."""
    return (f"M{x + r * .4:.1f} {y - r * .92:.1f}a{r:.1f} {r:.1f} 0 1 0 {r * .45:.1f} {r * 1.45:.1f}"
            f"a{r * .76:.1f} {r * .76:.1f} 0 0 1 {-r * .45:.1f} {-r * 1.45:.1f}z")


def spokes(x, y, inner, outer, count, start=0):
    """`count` lines from the radius `inner` to the radius `outer`, the first at the angle `start`."""
    return "".join(polyline(polar(radius, start + 360 * k / count, x, y) for radius in (inner, outer)) for k in range(count))


def spiral(x, y, radius, turns=2.5, way=1):
    """A line that winds outwards from (x, y): clockwise, or against the clock if `way` is -1."""
    steps = int(turns * 18)
    return polyline(polar(radius * i / steps, way * i * 20, x, y) for i in range(steps + 1))


def zigzag(x, y, count, step, height):
    """`count` teeth, each `step` wide, to the right of (x, y)."""
    return f"M{x} {y}" + f"l{step / 2:g} {-height}l{step / 2:g} {height}" * count
