"""Puzzle 2, Sun and moon: an orrery in midnight lacquer, with balls of amber, lapis and pearl."""
from math import cos, radians, sin
from random import Random

from kit.drawing import disc, group, num, path, polar, polyline, ring, star, transform, use

from joinery import GILT, GOLD, NACRE, RELIEF, SUNK, beads, glow, laid_out, lid, line, piece, placed, round_area, turning_arrows, write

rng = Random(2)
BIG = 174
SMALL = BIG * sin(radians(36)) / sin(radians(75))
APART = BIG * cos(radians(36)) + SMALL * cos(radians(75))
# Each ring: its centre, radius, first angle, enamel and places in clockwise order.
RINGS = [(-APART, SMALL, -75, "#743410", [*range(1, 13)]), (APART, SMALL, -105, "#646c94", [18, *range(31, 37), 22, *range(37, 41)]),
         (0, BIG, 216, "#122c78", [1, *range(13, 28), 6, 28, 29, 30])]
spots = {place: polar(radius, first + 360 * i / len(places), x) for x, radius, first, _, places in RINGS for i, place in enumerate(places)}
PLACES = [spots[place] for place in range(1, 41)]
KEYS = [("sun", -222, 25), ("star", 0, 34), ("moon", 222, 25)]
TARGET = ["star" if place in RINGS[2][4] else "sun" if place <= 12 else "moon" for place in range(1, 41)]


def lobes(margin):
    """The outline that lies `margin` outside the three rings."""
    big, small = BIG + margin, SMALL + margin + 24
    x = (APART ** 2 + big ** 2 - small ** 2) / (2 * APART)
    y = (big ** 2 - x ** 2) ** .5
    arc = lambda r, large, to: f"A{num(r)} {num(r)} 0 {large} 1 {num(to[0])} {num(to[1])}"
    return polyline([(-x, -y)]) + arc(big, 0, (x, -y)) + arc(small, int(x < APART),
                                                             (x, y)) + arc(big, 0, (-x, y)) + arc(small, int(x < APART), (-x, -y)) + "Z"


def constellation(points):
    return [line(polyline(points), GILT, .7, opacity=.8), [use("sparkle", x, y, scale=.5, fill="#ffe9a8") for x, y in points]]


def key(look, radius):
    return [disc(1, 3, radius + 4, "url(#contact)"), disc(0, 0, radius, GOLD), disc(0, 0, radius - 2.5, "#141232"),
            turning_arrows(radius - 7.5, "#fff3d0", 2.6),
            use(look + "-mark", scale=radius / 34 - .05, fill="#ffd884" if look == "sun" else "#dfe8ff")]


parts = [
    glow("night", "#303a8c", "#1a1c56", "#0e0c2e"), glow("amber", "#ffd860", "#f08c1c", "#b8480c"),
    glow("lapis", "#68b0ff", "#2c68e4", "#1838a0"),
    path(lobes(48), id="outline"), path(star(0, 0, 15, 12, 9 / 15) + "M0-6A6 6 0 1 0 .1-6Z", id="sun-mark"),
    path(star(0, 0, 14, 5, 5.5 / 14), id="star-mark"), path("M3-13A13 13 0 1 0 12 6A11 11 0 0 1 3-13Z", id="moon-mark"),
    [group(disc(1.5, 3, 23, "url(#contact)"), disc(0, 0, 21, face), use(look + "-mark", fill=ink), use("ball", scale=2.1), id=look)
     for look, face, ink in (("sun", "url(#amber)", "#8a2c08"), ("star", "url(#lapis)", "#ffe08a"), ("moon", NACRE, "#54548c"))],
    piece(["sun", "star", "moon"]), [group(key(look, radius), id=look + "-key") for look, _, radius in KEYS],
]
box = [lid("outline", "url(#night)", "#100c28", "aged"),
       [disc(*polar(rng.uniform(20, 150), rng.uniform(0, 360), rng.choice((-APART, 0, 0, APART))), rng.uniform(.4, 1.1), "#ffe9b8",
             opacity=.7) for _ in range(190)],
       beads(lobes(39)), ring(0, 0, BIG - 32, GILT, 5, stroke_dasharray=".8 6.63", opacity=.8), ring(0, 0, BIG - 36, GILT, .7),
       group([path("M0-6Q10-9 15-2T30 0Q20 8 14 4T0 6Z" if i % 2 else "M0-5L27 0L0 5Z", GOLD,
                   transform=transform(*polar(SMALL + 28, angle, -APART), turn=angle))
              for i, angle in enumerate(range(108, 253, 9))], filter=RELIEF),
       group([group(disc(0, 0, 9, "#0c0a24"), path(f"M0-9A9 9 0 0 1 0 9A{abs(bulge)} 9 0 0 {int(bulge > 0)} 0-9", NACRE),
                    ring(0, 0, 9.5, GOLD, 1.4),
                    transform=transform(*polar(SMALL + 44, angle, APART)))
              for angle, bulge in zip(range(-64, 65, 16), (-6, -3, .1, 5, 9, 5, .1, -3, -6))], filter=RELIEF),
       constellation([(-52, -112), (-28, -120), (-8, -106), (14, -98), (20, -72), (48, -84), (44, -110), (14, -98)]),
       constellation([(-128, -30), (-108, -12), (-124, 8), (-104, 26)]), constellation([(106, -24), (126, -14), (104, 12), (126, 28)]),
       [[ring(x, 0, radius, GOLD, 53, filter=RELIEF), ring(x, 0, radius, enamel, 47, filter=SUNK),
         ring(x, 0, radius, "#000", 1, opacity=.3)]
        for x, radius, _, enamel, _ in RINGS]]
live = [placed("i", PLACES),
        [group(use(look + "-key"), round_area(radius + 3), transform=transform(x), tw_name=f"b{i}", tw_button="")
         for i, (look, x, radius) in enumerate(KEYS, 1)],
        group(use("round"), use("icon-reset"), transform=transform(0, 104), tw_name="btnrest", tw_button="")]
solved = [laid_out(TARGET, PLACES), [use(look + "-key", x) for look, x, _ in KEYS]]
write(__file__, __doc__, number=2, clip_class="TripleRingPuzzle", cloth="#54243c", parts=parts, box=box, live=live, solved=solved)
