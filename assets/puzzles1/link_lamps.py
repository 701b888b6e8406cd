"""Puzzle 5, Lanterns: a case of red and black lacquer, with jade buttons and paper lanterns on gilt wires."""
from kit.drawing import disc, group, oval, path, polyline, ring, star, transform, use

from joinery import (GILT, GOLD, RELIEF, blossom, fade, four_ways, glow, laid_out, lid, line, piece, placed, plate, round_area, rounded,
                     well, write)

NODES = [(-165, -160), (165, -160), *((x, y) for y in (-54, 56) for x in (-246, -82, 82, 246)), (-165, 160), (165, 160)]
LINKS = [(1, 3), (3, 4), (1, 4), (4, 5), (2, 5), (5, 6), (2, 6), (3, 7), (7, 8), (5, 9), (8, 9), (9, 10), (6, 10), (7, 11), (8, 11),
         (11, 12), (9, 12), (10, 12), (4, 8)]
ENDS = [(NODES[a - 1], NODES[b - 1]) for a, b in LINKS]
LAMPS = [((x1 + x2) / 2, (y1 + y2) / 2) for (x1, y1), (x2, y2) in ENDS]
TARGET = ["lit" if lamp in (1, 4, 7, 9, 10, 11, 12, 13, 14, 15) else "dark" for lamp in range(1, 20)]
WIRES = "".join(map(polyline, ENDS))


def notched(x, y, r):
    """A rectangle whose corners are two lobes each."""
    lobes = lambda dx, dy, first: (f"q{dx} 0 {dx} {dy}" if first else f"q0 {dy} {dx} {dy}") * 2
    return (f"M{2 * r - x} {-y}H{x - 2 * r}{lobes(r, r, True)}V{y - 2 * r}{lobes(-r, r, False)}H{2 * r - x}{lobes(-r, -r, True)}"
            f"V{2 * r - y}{lobes(r, -r, False)}Z")


def lantern(name, paper, ribs, halo=()):
    return group(halo, oval(0, 0, 19, 16, paper, stroke=ribs), oval(0, 0, 12.5, 16, "none", stroke=ribs, stroke_width=.8),
                 oval(0, 0, 4.6, 16, "none", stroke=ribs, stroke_width=.8),
                 plate(0, -16, 15, 5, GOLD, rx=1.5), plate(0, 16, 15, 5, GOLD, rx=1.5), path("M-1 18H1L3.5 28H-3.5Z", "#d8382c"), id=name)


def button(name, face):
    return group(disc(1, 3, 30, "url(#contact)"), disc(0, 0, 26, GOLD), ring(0, 0, 24, "#5c3a14", 1.6, stroke_dasharray="1 2.77"),
                 disc(0, 0, 21.5, face),
                 group(ring(0, 0, 14, "#e8ffe8", 1.4), line("M-6-6H6V6H-6V-2H2V2", "#e8ffe8", 1.8), opacity=.7, filter=RELIEF),
                 use("ball", scale=2.15), id=name)


parts = [
    fade("cinnabar", "#d8402c", "#8c1418", x2=.5), glow("black-lacquer", "#2c2030", "#100a14"),
    glow("flame", "#fffbe0", "#ffd05a", "#f0681c"),
    glow("cold-paper", "#5a4a66", "#282034"), glow("jade", "#7cdca8", "#1c8460"), glow("pale-jade", "#d8f4c0", "#5cb078"),
    path(notched(354, 222, 22), id="outline"), blossom("plum", 5, "#ffd8dc", width=9),
    lantern("lit", "url(#flame)", "#c8501c", disc(0, 0, 46, "url(#warm)")), lantern("dark", "url(#cold-paper)", "#84709a"),
    piece(["dark", "lit"]), button("button", "url(#jade)"), button("finished-button", "url(#pale-jade)"),
    piece(["button", "finished-button"], round_area(32), "node"),
    line("M-9 7V-7H7V3H-2V-1H2M-9 7H11", GILT, 1.5, id="fret"),
    line("M-30 6H24Q36 4 32-5Q26-11 20-5Q20-20 5-18Q-4-16-3-8Q-14-14-18-4Q-16 2-9 0M-38 12H10M5-9Q12-11 11-3", GILT, 1.2, opacity=.55,
         id="cloud"),
    group(line("M-300-96Q-284-130-270-146T-222-182M-276-138Q-256-132-240-140", "#a8743c", 2.6),
          [use("plum", x, y, turn=x, scale=size)
           for x, y, size in ((-286, -120, .4), (-268, -152, .55), (-244, -138, .42), (-236, -174, .45))], id="bough"),
]
goal = group(line(WIRES, GILT, 4), [disc(x, y, 15, "#4cb888") for x, y in NODES],
             [[disc(x, y, 60, "url(#warm)"), disc(x, y, 25, "#ffe070")] if look == "lit"
              else disc(x, y, 20, "#282034", stroke="#84709a", stroke_width=4) for look, (x, y) in zip(TARGET, LAMPS)],
             transform=transform(0, -153, scale=.27))
box = [lid("outline", "url(#cinnabar)", "#48090e", "aged"),
       group([use("fret", x, y) for x in range(-290, 291, 20) for y in (-209, 209)],
             [use("fret", x, y, turn=90, scale=1.4) for y in range(-154, 155, 28) for x in (-331, 331)], filter=RELIEF),
       well(notched(308, 194, 14), "url(#black-lacquer)", width=5), four_ways("bough"),
       [use("cloud", x, y) for x, y in ((0, 108), (-165, 2), (165, 2), (0, 2))],
       [path(star(0, 0, 32, 16, 23 / 32), GOLD, opacity=.85, transform=transform(x, y))
        for look, (x, y) in zip(TARGET, LAMPS) if look == "lit"],
       line(WIRES, GILT, 3.5, filter=RELIEF), well(rounded(0, -153, 168, 112, 12), "#160e1c", width=6), goal, use("goal-seal", 0, -198)]
live = [placed("n", LAMPS), placed("b", NODES, "node", tw_button="")]
solved = [laid_out(TARGET, LAMPS), laid_out(["button"] * 12, NODES)]
write(__file__, __doc__, number=5, clip_class="LinkLampsPuzzle", cloth="#22384a", parts=parts, box=box, live=live, solved=solved)
