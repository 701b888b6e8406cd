"""Puzzle 3, Ladybirds: a leaf of green enamel, on which six ladybirds walk two loops."""
from kit.drawing import disc, group, oval, path, polygon, polyline, spline, tag, transform, use

from joinery import (GILT, GOLD, NACRE, RELIEF, SUNK, along, beads, blossom, glow, laid_out, lid, line, mirrored, piece, placed, round_area,
                     rounded, well, write)

PLACES = [(-245 + 98 * i, -14) for i in range(6)]
# The waypoints of each loop: three along its arc, then its right end and its left end.
LOOPS = {"hit": [(-192, -106), (-49, -142), (94, -106), PLACES[4], PLACES[0]], "h": [(-94, 72), (49, 100), (192, 72), PLACES[5], PLACES[1]]}
SHELLS = [("#ff6a52", "#b01820"), ("#ffb040", "#d05c0c"), ("#fff07a", "#d8a818"), ("#6ee0e8", "#1684b0"), ("#d8a0ff", "#7a3cc0"),
          ("#fff6f0", "#e8a0b4")]
SPOTS = [[(0, 8)], [(-13, 7), (13, 7)], [(0, -4), (-13, 15), (13, 15)], [(x, y) for x in (-12, 12) for y in (-2, 18)],
         [(0, 8), *((x, y) for x in (-14, 14) for y in (-3, 19))], [(s * x, y) for s in (-1, 1) for x, y in ((10, -6), (17, 8), (10, 22))]]
BIRDS = [f"ladybird{number}" for number in range(1, 7)]
TARGET = [BIRDS[number - 1] for number in (6, 5, 3, 1, 4, 2)]


def leaf(scale, teeth=0):
    top = [(358 * scale * t, -224 * scale * (1 - abs(t) ** 2.5) * (1 - teeth * (i % 4) / 3))
           for i, t in enumerate(i / 48 - 1 for i in range(97))]
    return top + [(x, -y) for x, y in reversed(top)]


def track(points, enamel):
    first, middle, last, right, left = points
    way = spline([left, first, middle, last, right])
    marks = along(way, 30, loop=False)
    return [line(polyline(way), GOLD, 34, filter=RELIEF), line(polyline(way), enamel, 27, filter=SUNK),
            [use("arrowhead", x, y, turn=heading + (180 if i >= len(marks) / 2 else 0), scale=.8, fill="#fff3d0",
                 opacity=1 - .22 * min(i - 2, len(marks) - 3 - i))
             for i, (x, y, heading) in enumerate(marks) if 2 <= min(i, len(marks) - 1 - i) <= 4]]


parts = [
    glow("enamel", "#7cc04c", "#2e8a44", "#0e4c34"), path(polygon(leaf(1, .035)), id="outline"), blossom("daisy", 12, NACRE, width=3),
    blossom("forget-me-not", 5, "#8cb8ff", width=9),
    tag("clipPath", path(polygon(leaf(.92))), id="blade"),
    line("M18-10L30-18L33-27M24 4L36 2L41 9M20 20L31 27L31 35M4-31Q6-40 14-41", "#160e12", 2.4, id="legs"),
    [[glow(f"shell{i}", light, dark),
      group(oval(2, 7, 35, 37, "url(#contact)"), mirrored("legs"), oval(0, -21, 16, 13, "#1c1218"), oval(-8, -26, 4, 3, "#fff"),
            oval(8, -26, 4, 3, "#fff"),
            disc(0, 6, 28, f"url(#shell{i})", stroke="#1c1218"), line("M0-22V34", "#1c1218", 1.2),
            [disc(x, y, 8 - len(spots) * .45, "#1c1218") for x, y in spots],
            use("ball", 0, 6, scale=2.8, opacity=.75), id=bird)]
     for i, (bird, (light, dark), spots) in enumerate(zip(BIRDS, SHELLS, SPOTS))],
    piece(BIRDS, round_area(46)),
    group(use("leaf", 0, 0, turn=160, scale=2.2, fill="#a4d860"), use("leaf", 0, 0, turn=30, scale=2, fill="#a4d860"),
          use("daisy", scale=1.25), use("forget-me-not", 30, 24, scale=.6), use("forget-me-not", -30, -14, turn=20, scale=.5),
          id="posy", filter=RELIEF),
    group(disc(1, 2, 11, "#0a3020", opacity=.35), disc(0, 0, 10, "#c8ffd8", opacity=.25), use("ball", opacity=.8), id="dew"),
]
box = [lid("outline", "url(#enamel)", "#0c3020", "aged"),
       group(line("M-340 0H340" + "".join(f"M{x} 0q50 {s * 40} 130 {s * 230}" for x in range(-380, 300, 62) for s in (-1, 1)), GILT, 1.6,
                  filter=RELIEF),
             line("".join(f"M{x} 0q50 {s * 40} 130 {s * 230}" for x in range(-380, 300, 9) for s in (-1, 1)), "#d8ffb0", .5, opacity=.2),
             clip_path="url(#blade)"),
       beads(polygon(leaf(.92))), track(LOOPS["hit"], "#a83c30"), track(LOOPS["h"], "#2c58a0"),
       well(rounded(0, -14, 520, 40, 16), "#123824", "felt", width=6),
       [[disc(x, y, 46, GOLD if rim else "#2a5a38", filter=RELIEF), disc(x, y, 43, rim or "#2a5a38"),
         disc(x, y, 39, "#e6e2b4", filter=SUNK)]
        for (x, y), rim in zip(PLACES, ("#a83c30", "#2c58a0", None, None, "#a83c30", "#2c58a0"))],
       use("posy", 176, -118, turn=10), use("posy", -196, 92, turn=40), use("forget-me-not", -49, -90, scale=.8, filter=RELIEF),
       [use("dew", x, y, scale=size)
        for x, y, size in ((-110, -84, .8), (20, -92, .55), (70, -172, .9), (92, -160, .45), (-130, -168, .6), (60, 54, .7), (166, 128, .8),
                           (-312, -6, .7), (314, 8, .6))],
       well(rounded(0, 155, 256, 50, 22), "#f4ecc8", width=6), [use(bird, -100 + 40 * i, 156, scale=.5) for i, bird in enumerate(TARGET)],
       use("goal-seal", -134, 146)]
live = [placed("i", PLACES),
        [group(transform=transform(x, y), tw_name=f"{prefix}{i}") for prefix, points in LOOPS.items()
         for i, (x, y) in enumerate(points, 1)]]
write(__file__, __doc__, number=3, clip_class="TwinLoopPuzzle", cloth="#6a4428", parts=parts, box=box, live=live,
      solved=laid_out(TARGET, PLACES))
