"""SVG elements. Each function returns its markup as text."""
from .outlines import num, polygon, polyline


def lines(*parts):
    """Joins markup, and any nesting of lists of it, one part to a line."""
    return "\n".join(filter(None, (part if isinstance(part, str) else lines(*part) for part in parts)))


def attribute_text(attributes):
    """` name="value"` for each value but None. `tw_on` is written `tw:on`, and `clip_path` is written `clip-path`."""
    return "".join(f' {name.replace("tw_", "tw:").replace("_", "-")}="{num(value)}"'
                   for name, value in attributes.items() if value is not None)


def inline(kind, content, /, **attributes):
    """An element with no line breaks around its content, as text needs."""
    opening = kind + attribute_text(attributes)
    return f"<{opening}>{content}</{kind}>" if content else f"<{opening}/>"


def tag(kind, /, *children, **attributes):
    """An element. Its children may be nested lists."""
    content = lines(children)
    return inline(kind, content and f"\n{content}\n", **attributes)


def transform(x=0, y=0, scale=1, turn=0, mirror=False, slant=0):
    """The value of a `transform`, or None if nothing moves. `scale` may be a pair; angles are clockwise degrees."""
    size = (-scale, scale) if mirror else scale if isinstance(scale, tuple) else (scale,)
    steps = [(x or y) and f"translate({num(x)} {num(y)})", turn and f"rotate({num(turn)})",
             size != (1,) and f"scale({' '.join(map(num, size))})", slant and f"skewX({num(slant)})"]
    return " ".join(filter(None, steps)) or None


def group(*children, **attributes):
    """A `g` element."""
    return tag("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, mirror=False, **attributes):
    """A group whose children are drawn around (0, 0) and land at (x, y)."""
    return group(*children, **attributes, transform=transform(x, y, scale, turn, mirror))


def use(name, x=0, y=0, scale=1, turn=0, mirror=False, **attributes):
    """Places the drawing whose id is `name`."""
    return tag("use", href=f"#{name}", transform=transform(x, y, scale, turn, mirror), **attributes)


def both_sides(*children):
    """The children, and their mirror image across x = 0."""
    return [children, group(*children, transform="scale(-1 1)")]


def path(outline, fill=None, opacity=None, **attributes):
    """`outline` is path data, or a list of points, which is closed unless `fill` is "none"."""
    if not isinstance(outline, str):
        outline = polyline(outline) if fill == "none" else polygon(outline)
    return tag("path", d=outline, fill=fill, opacity=opacity, **attributes)


def line(course, colour, width=1, opacity=None, dash=None, **attributes):
    """A stroke with round ends along path data or a list of points."""
    style = dict(stroke=colour, stroke_width=width, stroke_dasharray=dash, stroke_linecap="round")
    return path(course, "none", opacity, **style | attributes)


def rect(x, y, width, height, fill=None, corner=None, **attributes):
    """A rectangle from its upper left; `corner` is the radius of its corners."""
    return tag("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **attributes)


def disc(x, y, radius, fill=None, **attributes):
    """A filled circle."""
    return tag("circle", cx=x or None, cy=y or None, r=radius, fill=fill, **attributes)


def ring(x, y, radius, colour, width=1, **attributes):
    """The rim of a circle."""
    return disc(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def oval(x, y, rx, ry, fill=None, opacity=None, **attributes):
    """A filled ellipse."""
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, opacity=opacity, **attributes)
