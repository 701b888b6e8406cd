"""Puzzle 6, Peacock: an ebony casket inlaid with mother-of-pearl, whose tiles show a peacock."""
from kit.drawing import disc, group, oval, path, polar, polyline, ring, star, use

from joinery import (GILT, GOLD, NACRE, arrow_key, blossom, fade, four_ways, glow, grid, laid_out, lid, line, picture_tiles, piece, placed,
                     plate, rounded, scroll, well, write)

PITCH = 80
CELLS = grid(4, 4, PITCH)
ROWS = (-120, -40, 40, 120)
COLUMNS = (-208, -120, -40, 40, 120, 208)
RIMS = [(x, y) for x in (-208, 208) for y in ROWS]
# The arrows n1 to n20: where each stands and the way it points.
KEYS = [*((-279, y, 180) for y in ROWS), *((x, -190, 270) for x in reversed(COLUMNS)), *((279, y, 0) for y in reversed(ROWS)),
        *((x, 190, 90) for x in COLUMNS)]
TILES = [f"tile{number}" for number in range(1, 17)]


def fan(radius, count, scale, spread=104):
    return [use("feather", *polar(radius, angle - 90, 0, 62), turn=angle, scale=scale)
            for angle in (spread * (2 * i / (count - 1) - 1) for i in range(count))]


picture = group(plate(0, 0, 320, 320, "url(#dusk)"), disc(-128, -130, 16, "#fff3d0"),
                [use("sparkle", x, y, scale=.6, fill="#fff3d0") for x, y in ((112, -142), (140, -116), (146, -146), (-92, -146))],
                path("M-160 116Q0 96 160 116V160H-160Z", "#1c4a3c"), fan(166, 15, 1.12, 96), fan(128, 12, 1), fan(92, 9, .85),
                fan(58, 8, .62),
                plate(0, 150, 320, 20, "#c8a8a0"), plate(0, 140, 320, 5, "#f4e0d0"),
                line("M-8 110L-12 137H-22M10 110L12 137H22", "#e8b060", 3.4),
                path("M-4-34C-24-30-20-8-14 10C-8 30-38 46-34 80Q-28 116 0 120Q30 116 35 80C38 48 10 34 6 8C4-4 14-12 10-26Q6-36-4-34Z",
                     "url(#breast)", stroke="#081848", stroke_width=1.2),
                line("".join(f"M{x - 5} {y}q5 8 10 0" for y in range(56, 108, 10) for x in range(-20 + y // 10 % 2 * 5, 21, 10)), "#7ce0f0",
                     .9, opacity=.7),
                path("M-16-26L-33-18L-16-16Z", "#f4c060"), oval(-7, -22, 7, 4, "#fff"), disc(-8, -22, 2.6, "#0c0c20"),
                [[line(polyline([(-1, -33), polar(22, angle, -1, -33)]), "#fff0be", 1.2),
                  disc(*polar(24, angle, -1, -33), 3.4, "#3c9cff", stroke="#fff0be")] for angle in (-125, -100, -75, -50)],
                [use("rose", x, y, turn=x, scale=size) for x, y, size in ((-132, 128, 1), (-100, 140, .7), (-62, 134, .5))],
                [use("lily", x, y, turn=x, scale=size) for x, y, size in ((130, 130, 1.1), (94, 138, .75))], id="picture")
parts = [
    fade("ebony", "#3a3040", "#16101c", x2=.5), fade("dusk", "#4a2468", "#c0587c", "#ffc080"),
    fade("vane", "#6cc858", "#14785c", "#0a3c44"), fade("breast", "#2c9cf0", "#1444c0", "#0c2070", x2=.7),
    glow("turquoise", "#4cd8d0", "#0c6c84"), blossom("rose", 6, "#ff7c9c", width=9), blossom("lily", 7, "#fff6e0", width=5),
    path("M-250-222H250Q306-222 306-170Q342-150 338-90Q338-34 358 0Q338 34 338 90Q342 150 306 170Q306 222 250 222H-250Q-306 222-306 170"
         "Q-342 150-338 90Q-338 34-358 0Q-338-34-338-90Q-342-150-306-170Q-306-222-250-222Z", id="outline"),
    group(oval(0, 0, 12, 15, "#e8a838"), oval(0, 2, 8.5, 10.5, "#2cc8c0"), path("M0 10C-9 6-7-4 0-2C7-4 9 6 0 10Z", "#14207c"),
          disc(-2, 1, 1.2, "#fff"), id="eye"),
    group(path("M0-28C28-16 24 22 0 70C-24 22-28-16 0-28Z", "url(#vane)", stroke=GILT),
          line("M0 14V66" + "".join(f"M{-w} {y}L0 {y + 14}L{w} {y}" for y, w in ((8, 17), (16, 15), (24, 13), (32, 10), (40, 8))),
               "#c8e888", .6), use("eye"), id="feather"),
    picture, picture_tiles(4, 4, PITCH),
    group(plate(0, 0, 76, 76, NACRE, rx=4, stroke=GOLD, stroke_width=2),
          line("M-34-14Q-10-30 34-20M-34 4Q0-14 34 2M-34 24Q0 8 34 22", "#fff", 3, opacity=.4),
          path(star(0, 0, 22, 8, 14 / 22), "none", stroke="#a890b0"), ring(0, 0, 7, "#a890b0"), id="blank"),
    piece([*TILES, "blank"]), arrow_key("key", "url(#turquoise)", "#fff6e0"), scroll("vine", "#e8e0ec", NACRE),
    group(use("vine", 320, 14, turn=90, scale=(.95, -.5)), [use("leaf", 258, 170, turn=turn, scale=2, fill=NACRE) for turn in (5, 45, 85)],
          use("jewel", 260, 172, scale=.7, fill="#2cc8c0"),
          [use("sparkle", x, y, scale=.9, fill=NACRE) for x, y in ((80, 192), (164, 192), (281, 80))], id="quarter"),
]
box = [lid("outline", "url(#ebony)", "#0e0a12", "grainH"),
       use("outline", scale=(.978, .966), fill="none", stroke=NACRE, stroke_width=4, stroke_dasharray="9 2"),
       four_ways("quarter"), [use("sparkle", x, y, scale=.9, fill=NACRE) for x, y in ((0, -192), (0, 192), (-281, 0), (281, 0))],
       use("eye", -328, 0, turn=-90, scale=.8), use("eye", 328, 0, turn=90, scale=.8),
       well(rounded(0, 0, 502, 326, 6), "#123c48", "felt"), line("M-164-160V160M164-160V160", GILT, 3)]
live = [placed("i", CELLS + RIMS),
        [use(f"key-{turn}", x, y, tw_name=f"n{number}", tw_button="") for number, (x, y, turn) in enumerate(KEYS, 1)]]
solved = [laid_out(TILES + ["blank"] * 8, CELLS + RIMS), [use(f"key-{turn}", x, y) for x, y, turn in KEYS]]
write(__file__, __doc__, number=6, clip_class="RimShiftPuzzle", cloth="#16666c", parts=parts, box=box, live=live, solved=solved)
