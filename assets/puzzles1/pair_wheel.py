"""Puzzle 7, Seashells: a scallop of coral and mother-of-pearl, with cameos of sea creatures."""
from math import cos, radians, sin

from kit.drawing import disc, group, num, oval, path, polar, polygon, polyline, spline, star, tag, transform, use

from joinery import GILT, GOLD, RELIEF, SILVER, glow, laid_out, lid, line, mirrored, piece, placed, round_area, rounded, well, write

PLACES = [(x, y + x * x / 1150) for first, y in ((-205, -112), (-251, -16)) for x in (first + 91.2 * i for i in range(6))]
HINGE = (0, 196)
RIM = [(356 * cos(radians(a)), 36 + 246 * sin(radians(a))) for a in (168 + 204 * i / 17 for i in range(18))]


def fluted(points):
    return "M-70 190L" + polyline(points[:1])[1:] + "".join(f"A42 42 0 0 1 {num(x)} {num(y)}" for x, y in points[1:]) + "L70 190Z"


def scaled(points, share):
    return [(x * share, 36 + (y - 36) * share) for x, y in points]


CREATURES = {
    "starfish": ("#14507c", [path(star(0, 0, 26, 5, 10 / 26), "#ff8a4c", stroke="#ff8a4c", stroke_width=4, stroke_linejoin="round"),
                             [disc(*polar(r, 72 * i - 90), 2.2 - r / 20, "#fff0d0") for i in range(5) for r in (6, 13, 20)]]),
    "nautilus": ("#6c2858", [path(polygon([polar(26 * .9 ** (i / 4), 40 - 15 * i, -2, -3) for i in range(25)]), "#ffe8c8"),
                             line("".join(polyline([polar(26 * .9 ** (i / 4), 40 - 15 * i, -2, -3),
                                                    polar(13 * .9 ** (i / 4), 30 - 15 * i, -2, -3)]) for i in range(0, 24, 2)), "#c8602c",
                                  2),
                             line(polyline(polar(26 * .9 ** (i / 4), 40 - 15 * i, -2, -3) for i in range(80)), "#7a3418", 1.4)]),
    "scallop": ("#1c6c58",
                [path("M-10 24H10L7 14H-7Z", "#f098a8"),
                 [path("M0 0L-7-33Q0-44 7-33Z", "#ffc8d0", stroke="#b8506c",
                       transform=transform(0, 19, turn=turn, scale=1.08 - abs(turn) / 170)) for turn in (-54, 54, -36, 36, -18, 18, 0)]]),
    "fish": ("#3c3494",
             [path("M-6-10L2-23L12-10M-4 10L2 20L9 10M-13 0L-27-13L-23 0L-27 13Z", "#ff9c30"),
              path("M27 0Q6-27-17 0Q6 25 27 0Z", "#ffe060"),
              line("M8-12Q3 0 8 11M-2-11Q-6 0-2 10", "#2c2460", 3), disc(17, -3, 2.2, "#1c1430")]),
    "crab": ("#d8c08c",
             [[group(line("M12 4L23 3L27 10M12 9L21 12L22 19M8 12L14 18L13 23M10-2L19-8M4-5V-11", "#b82820", 2.6),
                     path("M19-6C8-12 13-24 18-24L19-15L24-22C29-16 26-8 19-6Z", "#e04430"), disc(4, -12, 2.4, "#1c1018"),
                     transform=transform(scale=(side, 1))) for side in (-1, 1)], oval(0, 4, 16, 11.5, "#e04430")]),
    "jellyfish": ("#1c1c44", [line("M-13 2q-5 8 0 12t-2 9M-4 2q-5 8 0 14t0 11M5 2q-5 8 0 14t0 11M13 2q-4 8 1 12t0 8", "#a8e8ff", 2.2),
                              path("M-21 2C-22-32 22-32 21 2q-5 5-10.5 0q-5 5-10.5 0q-5 5-10.5 0q-5 5-10.5 0Z", "#d8b0ff"),
                              [disc(x, y, 2.4, "#fff") for x, y in ((-9, -8), (1, -14), (10, -7))]]),
}
LOOKS = [*CREATURES, *(name + "-matched" for name in CREATURES)]
parts = [
    glow("coral", "#fff0e0", "#ffb8a0", "#d8687c"), glow("lagoon", "#1c7c90", "#0c3858"), path(fluted(scaled(RIM, .975)), id="outline"),
    tag("clipPath", use("outline"), id="shell"),
    path("M-60 130L-150 168Q-156 200-136 220H136Q156 200 150 168L60 130Z", id="ears"),
    [[group(drawing, id=name + "-cameo", filter=RELIEF),
      group(disc(1.5, 3, 42, "url(#contact)"), disc(0, 0, 38, SILVER), disc(0, 0, 34, ground), use(name + "-cameo"),
            use("ball", scale=3.4, opacity=.45), id=name),
      group(disc(1.5, 3, 42, "url(#contact)"), disc(0, 0, 38, GOLD), disc(0, 0, 29, "#9a6418"), use(name + "-cameo", scale=.82),
            disc(0, 0, 29, "#ffc850", opacity=.15), use("pearl-ring"),
            use("goal-seal", 24, 25), id=name + "-matched")] for name, (ground, drawing) in CREATURES.items()],
    group([use("pearl", *polar(33.5, 20 * i), scale=.4) for i in range(18)], id="pearl-ring"),
    group(line("M46 176Q84 160 104 136T160 112M78 160Q80 146 72 134M92 149Q116 152 138 138M112 128Q112 112 122 98M136 116Q146 104 144 92"
               "M116 149Q124 154 136 153", "#c82c3c", 5),
          [use("pearl", x, y, scale=.5) for x, y in ((72, 134), (138, 138), (122, 98), (160, 112))], id="reef", filter=RELIEF),
    # The pick's indicator stays behind after a match, so it is only a glint; the glow marks the pick.
    piece(LOOKS, [group(use("sparkle", -24, -26, scale=.9, fill="#fff", tw_on=2), tw_name="s1", tw_frames=2), round_area(44)]),
]
ROWS = PLACES[:6], PLACES[6:]
BANK = [(140, -158), (258, -106), (304, -24), (296, 60), (240, 94), (130, 62)]
POOL = polygon(spline([(0, 46), *((-x, y) for x, y in reversed(BANK)), (0, -172), *BANK, (0, 46)]))
RIBS = scaled(RIM, .975)
box = [lid("ears", "url(#coral)", "#7a3444"),
       line("".join(f"M{s * 60} 196L{s * 146} {y}" for s in (-1, 1) for y in (176, 192, 208)), "#b85868", 1.4),
       lid("outline", "url(#coral)", "#7a3444"),
       group([path(polygon([HINGE, *((x * 1.2, HINGE[1] + (y - HINGE[1]) * 1.2) for x, y in (a, b))]), "#8c2c50", opacity=.15)
              for a, b in zip(RIBS[1::2], RIBS[2::2])],
             clip_path="url(#shell)"),
       line("".join(polyline([HINGE, point]) for point in RIBS), GILT, 1.8, filter=RELIEF),
       [use("pearl", (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, scale=.7) for a, b in zip(scaled(RIM, .965), scaled(RIM, .965)[1:])],
       well(POOL, "url(#lagoon)", "felt"),
       line(polyline(ROWS[0]) + polyline(ROWS[1]) + polyline(point for pair in zip(ROWS[1], ROWS[0]) for point in pair), GILT, 2.4,
            opacity=.8),
       [disc(x, y, 33, "#08243c", stroke=GILT) for x, y in PLACES],
       mirrored("reef"),
       group(path(star(0, 0, 38, 14, 31 / 38), GOLD), disc(0, 0, 27, "#8a5a1e"), transform=transform(0, 176), filter=RELIEF),
       use("pearl", 0, 176, scale=2.4),
       # The rule in a picture: two of a kind are matched.
       well(rounded(0, 94, 190, 52, 24), "url(#lagoon)", width=5), use("starfish", -66, 94, scale=.5), use("starfish", -24, 94, scale=.5),
       use("arrowhead", 20, 94, fill=GILT), use("starfish-matched", 62, 94, scale=.55)]
write(__file__, __doc__, number=7, clip_class="PairWheelPuzzle", cloth="#2c4c7c", parts=parts, box=box, live=placed("n", PLACES),
      solved=laid_out([LOOKS[5 + kind] for kind in (1, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1)], PLACES))
