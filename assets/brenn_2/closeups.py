"""What the views that stand apart from the rooms share: their walls and their light."""
from kit.drawing import area, at, box, define_gradient, ellipse, group, keyed, use

from painting import INK, cord, flat, glow, line, scatter
from stonework import crack, inscription, masonry


def near(*children):
    """Draws three times as large as the rooms, around the middle of the play area: x -119 to 147, y -88 to 72."""
    return at(358, 263, *children, scale=3)


def stone_wall(material, rows=9, columns=9, light=0):
    return group(flat(box(-120, -88, 268, 161), "#24160f"),
                 masonry(lambda u, v: (-124 + 276 * u, -90 + 165 * v), rows, columns, material, light=light),
                 [crack(x, y, 14) for x, y in scatter(10, -10, 130, 70, 9)], filter="url(#rough)", id="masonry")


def frieze(y):
    return [flat(box(-120, y, 268, 11), "#6c201c"), line(inscription(14, y + 5.5, 34, 8 * .98), "#e0ac50", .6),
            [cord(f"M-120 {edge}H148", "ochre", 2) for edge in (y, y + 11)], flat(box(-120, y + 12, 268, 4), INK, .3)]


def paving(top, material="umber"):
    return group(flat(box(-120, top, 268, 73 - top), "#24160f"),
                 masonry(lambda u, v: ((-150 + 300 * u) * (1 + v * .7), top + (75 - top) * (v * .6 + v * v * .4)), 3, 9, material),
                 flat(box(-120, top, 268, 3), INK, .45), filter="url(#rough)", id="paving")


def torch(x, y, scale=1):
    return [glow(x, y - 8, 60 * scale, "amber", .55), use("wall-torch", x, y, scale)]


def gloom():
    """Darkens the corners; it lies under whatever moves."""
    return flat(box(0, 0, 800, 480),
                define_gradient("close-gloom", [(.3, "#100820", 0), (.7, "#100820", .36), (1, "#100820", .78)], radial=True, cx=.45, cy=.54,
                                r=.68))


def beckon(x, y, radius):
    """A ring that spreads three times from the thing to touch."""
    pulses = "; ".join(f"{first}: scale 1 alpha 1 ease hold; {first + 29}: scale 1.7 alpha 0 ease out" for first in (1, 39, 77))
    return at(x, y, keyed(pulses, line(ellipse(0, 0, radius), "#fff6d6", radius / 12)), tw_frames=106, tw_play="once", tw_class="Pulse",
              tw_touch="none")


def reset_button(name, x, y):
    return at(x, y, area(-28, -28, 56, 56), use("round"), use("icon-reset"), tw_name=name, tw_button="")
