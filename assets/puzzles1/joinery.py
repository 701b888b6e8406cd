"""What the ten boxes' scripts share: outlines, ornament, tiles and the page around a box.

A box is drawn around (0, 0), within 720 x 456 units.
"""
from math import atan2, degrees, dist, radians

from kit import drawing
from kit.drawing import disc, evenly, gradient, group, num, path, polar, polyline, spline, tag, transform, use, write_sheet

GOLD, SILVER, NACRE, GILT = "url(#gold)", "url(#silver)", "url(#nacre)", "#e3b659"
RELIEF, MOULDED, SUNK = "url(#relief)", "url(#moulded)", "url(#sunk)"
ON_STAGE = "translate(370 235)"


# Shapes and paints.


def line(data, colour, width=1, **values):
    return drawing.line(data, colour, width, **{"stroke_linejoin": "round", **values})


def plate(x, y, width, height, fill=None, kind="rect", **values):
    """A rectangle around (x, y)."""
    return tag(kind, x=x - width / 2, y=y - height / 2, width=width, height=height, fill=fill, **values)


def area(width, height=None):
    return plate(0, 0, width, height or width, kind="tw:area")


def round_area(radius):
    return tag("tw:area", cx=0, cy=0, r=radius)


def fade(name, *colours, x2=0, y2=1):
    return gradient(name, evenly(colours), x2=x2, y2=y2)


def glow(name, *colours):
    return gradient(name, evenly(colours), radial=True, cx=.44, cy=.4, r=.66)


def mirrored(name):
    return [use(name), use(name, scale=(-1, 1))]


def four_ways(name):
    return [*mirrored(name), use(name, scale=(1, -1)), use(name, scale=-1)]


def around(name, count, **values):
    return [use(name, turn=360 * i / count, **values) for i in range(count)]


# Outlines, as lists of points.


def squircle(rx, ry, power, ripple=lambda angle: 0, steps=180):
    """An ellipse at power 2 and nearly a rectangle at 10; `ripple` adds to its radius."""
    def radius(angle):
        x, y = polar(1, angle)
        return (abs(x / rx) ** power + abs(y / ry) ** power) ** (-1 / power) + ripple(radians(angle))
    return [polar(radius(360 * i / steps), 360 * i / steps) for i in range(steps)]


def along(points, spacing, loop=True):
    """(x, y, heading) at even steps."""
    spans = list(zip(points, points[1:] + points[:1] if loop else points[1:]))
    length = sum(dist(*span) for span in spans)
    step = length / round(length / spacing)
    marks, ahead = [], step / 2
    for (x1, y1), (x2, y2) in spans:
        span = dist((x1, y1), (x2, y2))
        while ahead < span:
            marks.append((x1 + (x2 - x1) * ahead / span, y1 + (y2 - y1) * ahead / span, degrees(atan2(y2 - y1, x2 - x1))))
            ahead += step
        ahead -= span
    return marks


def grid(columns, rows, pitch, x=0, y=0):
    return [(x + (column - (columns - 1) / 2) * pitch, y + (row - (rows - 1) / 2) * pitch)
            for row in range(rows) for column in range(columns)]


# Cabinet work.

def lid(shape, fill, side, texture=None, trim=GOLD):
    """The box whose outline has the id `shape`: its shadow, its side and its moulded top."""
    return group(use(shape, 6, 16, fill="#000", opacity=.75, filter="url(#lid-shadow)"),
                 use(shape, 1.5, 11, fill=side, stroke=trim, stroke_width=1.5),
                 use(shape, 1, 6, fill=side, stroke="#0a0504", stroke_width=1.5),
                 group(use(shape, fill=fill, filter=texture and f"url(#{texture})"), use(shape, fill="url(#sheen)"), filter=MOULDED),
                 use(shape, fill="none", stroke=trim, stroke_width=2.5))


def well(data, fill, texture=None, trim=GOLD, width=7):
    """A sunken field in a metal bezel."""
    return [line(data, trim, width, filter=RELIEF), group(path(data, fill, filter=texture and f"url(#{texture})"), filter=SUNK)]


def rounded(x, y, width, height, r):
    w, h = width - 2 * r, height - 2 * r
    return (f"M{num(x - w / 2)} {num(y - height / 2)}h{w}q{r} 0 {r} {r}v{h}q0 {r} {-r} {r}"
            f"h{-w}q{-r} 0 {-r} {-r}v{-h}q0 {-r} {r} {-r}z")


def beads(data, colour=GILT, size=3.4):
    return line(data, colour, size, stroke_dasharray=f"0 {num(size * 1.7)}", filter=RELIEF)


def scroll(name, colour, leaves=None):
    """A leafy tendril, about 100 long, that grows along the x axis and curls at its end."""
    stem = spline([(0, 0), (22, 7), (48, 6), (72, 12), (92, 6), (98, -9), (86, -19), (74, -12), (78, -2), (86, -6)], 5)
    shoot = spline([(14, 5), (36, -2), (46, -15), (38, -24), (29, -18), (34, -12)], 5)
    sprouts = [(6, 2, -50), (20, 7, 40), (44, 6, -38), (50, 7, 48), (72, 12, 35), (96, 0, 5), (92, -16, -50), (44, -19, -45)]
    return group(line(polyline(stem), colour, 2.2), line(polyline(shoot), colour, 1.6), disc(86, -6, 3, colour), disc(34, -12, 2.4, colour),
                 group([use("leaf", x, y, turn=turn, scale=.85) for x, y, turn in sprouts], fill=leaves or colour), id=name)


def blossom(name, petals, colour, heart=GOLD, width=7):
    """A flower of radius 20."""
    return group(path(f"M0 0C{-width * 1.6:g}-9 {-width}-20 0-20C{width}-20 {width * 1.6:g}-9 0 0M0-5V-12", colour, id=name + "-petal",
                      stroke="#2a1420", stroke_opacity=.4, stroke_width=.6),
                 around(name + "-petal", petals)[1:], disc(0, 0, 5, heart), use("ball", scale=.5), id=name)


def turning_arrows(radius, colour, width=3, count=2, **values):
    """Arrows that chase each other clockwise."""
    sweep = 360 / count * .68
    x, y = polar(radius, sweep)
    return group([group(line(f"M{radius} 0A{radius} {radius} 0 0 1 {num(x)} {num(y)}", colour, width),
                        use("arrowhead", x, y, turn=sweep + 94, scale=width / 5.5, fill=colour),
                        transform=transform(turn=360 * i / count + 200))
                  for i in range(count)], **values)


def arrow_key(name, face, ink, trim=GOLD):
    """A button's drawing, for each of the ways `name-0` (right) to `name-270` (up)."""
    return [group(disc(1, 3, 23, "url(#contact)"), disc(0, 0, 20, trim), disc(0, 0, 17, face, stroke="#1c1008", stroke_width=.8),
                  use("ball", scale=1.7, opacity=.7), use("arrowhead", turn=turn, fill=ink, filter=RELIEF), area(52, 48),
                  id=f"{name}-{turn}")
            for turn in (0, 90, 180, 270)]


# Picture tiles.

DIGITS = ["M0-4.5C3.6-4.5 3.6 4.5 0 4.5C-3.6 4.5-3.6-4.5 0-4.5", "M-1.8-3L.5-4.5V4.5", "M-2.4-2.6C-2-5.6 3.4-5 2.2-1.4L-2.5 4.5H2.6",
          "M-2.3-3.6C1-6 4.4-1.6-.4-.4C5 .4 1.6 6.4-2.5 3.6", "M1.4 4.5V-4.5L-2.8 2H3", "M2.2-4.5H-1.6L-2.1-.6C4-2.4 4 6.6-2.4 3.8",
          "M1.8-4.4C-4-4-3.6 4.5 0 4.5C3.4 4.5 3.4-2.6-2.5.2", "M-2.5-4.5H2.6L-.8 4.5",
          "M0-.5C-3.6-2-2.4-4.5 0-4.5S3.6-2 0-.5C-4 1-3 4.5 0 4.5S4 1 0-.5", "M-1.8 4.4C4 4 3.6-4.5 0-4.5C-3.4-4.5-3.4 2.6 2.5-.2"]


def picture_tiles(columns, rows, pitch, trim=GOLD, marks=()):
    """Cuts the drawing `picture` into `tile1`, `tile2`...; each bears its number in a corner."""
    size, corner = pitch - 3, -pitch / 2 + 12
    parts = [tag("clipPath", plate(0, 0, size, size, rx=4), id="tile-shape"),
             group(plate(0, 0, size, size, "url(#sheen)", rx=4, opacity=.55), marks,
                   plate(0, 0, size - 1, size - 1, "none", rx=4, stroke=trim, stroke_width=2),
                   line(f"M{num(1.8 - size / 2)} {num(size / 2 - 5)}V{num(1.8 - size / 2)}H{num(size / 2 - 5)}", "#fff", .8, opacity=.4),
                   plate(corner, corner - 1.5, 19, 16, trim, rx=3.5, stroke="#2a1708", stroke_width=.6),
                   plate(corner, corner - 1.5, 16.5, 13.5, "#fbf0d2", rx=2.5), id="tile-rim"),
             [line(data, "#2a1708", 1.4, id=f"digit{digit}") for digit, data in enumerate(DIGITS)]]
    for number, (x, y) in enumerate(grid(columns, rows, pitch), 1):
        digits = str(number)
        parts.append(group(group(use("picture", -x, -y), clip_path="url(#tile-shape)"), use("tile-rim"),
                           [use("digit" + digit, corner + 7 * i - 3.5 * (len(digits) - 1), corner - 1.5) for i, digit in enumerate(digits)],
                           id=f"tile{number}"))
    return parts


# The live parts, and the file.

def piece(looks, touch=(), name="piece"):
    """A clip with a frame for each id in `looks`; None is an empty frame."""
    return group([use(look, tw_on=frame) for frame, look in enumerate(looks, 1) if look], touch, id=name, tw_frames=len(looks),
                 tw_touch="self")


def placed(prefix, places, name="piece", **values):
    return [use(name, x, y, tw_name=f"{prefix}{number}", **values) for number, (x, y) in enumerate(places, 1)]


def laid_out(looks, places):
    return [use(look, x, y) for look, (x, y) in zip(looks, places) if look]


def write(script, purpose, *, number, clip_class, cloth, parts, box, live, solved, reset="host"):
    """Writes the SVG named after `script`. Its `puzzle` is a frame of the book; its `solved` is the
    hint, and the tile on the bonus page. `reset` is "host", the name of the puzzle's own button, or None."""
    page = group(use("table", fill=cloth), group(use("box"), transform=ON_STAGE),
                 group(group(live, transform=ON_STAGE), use("reset-button", tw_name=reset) if reset not in ("host", None) else (),
                       tw_name="board", tw_class=clip_class),
                 use("hint-button", tw_name=f"hintbtn{number}"), use("video-button", tw_name=f"video{number}"),
                 use("reset-button", tw_name=f"reset{number}") if reset == "host" else (),
                 use("close-button", 771, 32, tw_name="btnclose", tw_button=""),
                 group(use("hint-frame"), use("solved", 370, 244, scale=.8), use("hint-badge"),
                       tw_name=f"hint{number}", tw_hidden="", tw_touch="self"), id="puzzle")
    write_sheet(script, purpose, ["materials.svg"], [parts, group(box, id="box"), group(use("box"), solved, id="solved")], page)
