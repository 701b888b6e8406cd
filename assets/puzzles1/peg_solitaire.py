"""Puzzle 4, Marbles: a solitaire board of burr maple and mahogany, with glass marbles."""
from math import dist

from kit.drawing import disc, group, path, polygon, polyline, ring, star, transform, use

from joinery import (GILT, MOULDED, RELIEF, SUNK, along, area, fade, glow, grid, lid, line, mirrored, piece, placed, rounded, scroll, well,
                     write)

CELLS = grid(7, 5, 76, y=16)
LAYOUT = "..ooo.." ".xooox." ".xooox." "..oxo.." "xxxxxxx"
HOLES = [cell for cell, mark in zip(CELLS, LAYOUT) if mark != "x"]


def outline(inset):
    x, y, cut = 352 - inset, 222 - inset, 74 - inset * .6
    return [(cut - x, -y), (x - cut, -y), (x, cut - y), (x, y - cut), (x - cut, y), (cut - x, y), (-x, y - cut), (-x, cut - y)]


def marble(x, y, scale):
    return use("marble", x, y, scale=scale)


def jump(x, y, scale):
    """The rule in a picture: a marble leaps its neighbour into a hole."""
    return group(marble(-62, 0, 1), marble(0, 0, 1), disc(62, 0, 22, "#5a3418", filter=SUNK), line("M-52-34Q0-78 48-38", "#fff3d0", 6),
                 use("arrowhead", 52, -34, turn=48, scale=1.6, fill="#fff3d0"), transform=transform(x, y, scale=scale))


parts = [
    fade("mahogany", "#94402a", "#561c14", x2=.5), glow("maple", "#f6d698", "#dca860"), fade("cup", "#5a3014", "#b87c40", x2=.6),
    glow("glass", "#9cf4e8", "#1ea0b8", "#123c84"),
    path(polygon(outline(0)), id="outline"), scroll("vine", "#e8c484"),
    group(disc(3, 5, 30, "url(#contact)"), disc(0, 0, 27, "url(#glass)"),
          path("M-22 14C-20-14 12 12 19-19C24 14-10-2-22 14Z", "#fff6dc", opacity=.9),
          path("M-20 17C-6 2 18 20 22-14C24 24-4 10-20 17Z", "#ffb030"),
          path("M-24 9C-22-20 8 2 15-21C4-8-22-26-24 9Z", "#143c94", opacity=.75),
          disc(9, 19, 1.2, "#fff", opacity=.6), use("ball", scale=2.7), id="marble"),
    group([marble(x, y, 1) for (x, y), mark in zip(CELLS, LAYOUT) if mark == "o"], id="marbles"),
    group(use("box"), use("marbles"), id="unplayed"),
    ring(0, 0, 23.5, GILT, 1.6, id="hole"), piece(["hole", "marble", None], area(74)),
    group(path(star(0, 0, 19, 4, 6 / 19), "#7a3a1c", transform=transform(turn=45)), path(star(0, 0, 27, 4, 7 / 27), "#3a1a10"),
          [path("M0 0V-27L5-5Z", "#fff2cc", transform=transform(turn=turn)) for turn in range(0, 360, 90)], use("screw", scale=.8),
          id="inlay"),
    group(path("M-8-7H0L8 0L0 7H-8L0 0Z", "#f0d8a0"), path("M0-7H8L16 0L8 7H0L8 0Z", "#24120c"), id="chevron"),
    group(use("vine", 304, -22, turn=-90, scale=.85), use("vine", 304, -10, turn=90, scale=(.85, -.85)),
          use("vine", 140, 180, turn=-4, scale=(1, -.8)), use("jewel", 306, -16, scale=.8, fill="#1ea0b8"), id="side"),
]
FIELD = rounded(0, -22, 552, 320, 40)
box = [lid("outline", "url(#mahogany)", "#34100c", "grainH"),
       [use("chevron", x, y, .8, heading) for x, y, heading in along(outline(15), 12.8)],
       line(polygon(outline(8)) + polygon(outline(22)), "#f0d8a0", 1.2), mirrored("side"),
       group(path(FIELD, "url(#maple)", filter="url(#grainH)"), path(FIELD, "url(#maple)", opacity=.45), path(FIELD, "url(#sheen)"),
             filter=MOULDED), line(rounded(0, -22, 536, 304, 34), "#4a2210", 1.4),
       line("".join(polyline([a, b]) for a in HOLES for b in HOLES if a < b and dist(a, b) == 76), "#6a3a1a", 3.5, filter=RELIEF),
       group([disc(x, y, 23, "url(#cup)") for x, y in HOLES], filter=SUNK),
       [use("inlay", x, y) for (x, y), mark in zip(CELLS[:28], LAYOUT) if mark == "x"],
       well(rounded(0, 169, 250, 46, 18), "#1c5438", "felt", width=5), jump(-62, 177, .42), use("goal-seal", 46, 169),
       use("hinge", -170, -222), use("hinge", 170, -222)]
live = [placed("i", CELLS),
        group(marble(0, 0, .6), use("sparkle", scale=3, fill="#fff3d0", tw_on=2), transform=transform(84, 169), tw_name="c1", tw_frames=2,
              tw_touch="none")]
# The hint shows the one marble that is left, and the ghosts of those that have gone.
solved = [use("marbles", opacity=.25), disc(*CELLS[3], 70, "url(#warm)"), marble(*CELLS[3], 1.1), marble(84, 169, .6)]
write(__file__, __doc__, number=4, clip_class="PegSolitairePuzzle", cloth="#1e5c3c", parts=parts, box=box, live=live, solved=solved,
      reset="reset_btn")
