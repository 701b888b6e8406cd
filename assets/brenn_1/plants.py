"""Leaves, flowers and pots. A leaf grows upwards from its origin and takes the fill of whatever places it."""
from kit.drawing import disc, group, oval, path, polyline

from brushes import CLAY, at, bearing, line, tint, turned, use
from paints import ball, barrel, tone

GREENS = ["#2f7355", "#3d8a5c", "#27634f", "#55a068", "#2d7a6a"]
SHADED = ["#143a3a", "#194740", "#1d5248", "#123034"]
VEIN = "#c9f0c8"


def _frond(count, length, sweep, leaflet):
    """Pairs of leaflets along a stem that arches to the right."""
    spine = [(38 * (i / count) ** 2.2, -100 * (i / count) + 22 * (i / count) ** 3) for i in range(count + 1)]
    return [line(polyline(spine), "#1d4030", .9)] + [
        use(leaflet, *spine[i], 62 * (i / count) ** 1.6 + side * sweep * (1.1 - .45 * i / count), length(i / count))
        for i in range(2, count + 1) for side in (-1, 1)]


def shapes():
    split = ("M0-4C-8 4-19 0-21-9L-9-11-22-13Q-23-18-21-22L-8-18-19-26Q-17-31-13-34L-5-25-10-37Q-5-42 0-44"
             "Q5-42 10-37L5-25 13-34Q17-31 19-26L8-18 21-22Q23-18 22-13L9-11 21-9C19 0 8 4 0-4z")
    return [
        group(path("M0 0C-7-5-6-14 0-21C6-14 7-5 0 0", None), tint("M0 0C7-5 6-14 0-21z", "#04141c", .3),
              line("M0 0V-18M0-4l-3.5-4M0-8l-3.2-4M0-12l-2-3M0-4l3.5-4M0-8l3.2-4M0-12l2-3", VEIN, .3, .4), id="leaf"),
        group(path("M0 0Q-3-12 2-30Q3-12 0 0", None), tint("M0 0Q-3-12 2-30Q-.5-12 0 0", VEIN, .25), id="blade"),
        group(path("M0 0Q-4-1-7-3L-4-6-5-10-2-9 0-14 2-9 5-10 4-6 7-3Q4-1 0 0", None),
              tint("M0 0V-14L2-9 5-10 4-6 7-3Q4-1 0 0", "#04141c", .25),
              line("M0-1V-11M0-2l-4-6M0-2l4-6M0-2h-4M0-2h4", VEIN, .3, .45), id="ivy"),
        group(path(split, None), tint("M0-4V-44Q5-42 10-37L5-25 13-34Q17-31 19-26L8-18 21-22Q23-18 22-13L9-11 21-9"
                                      "C19 0 8 4 0-4", "#04141c", .28),
              line("M0-4V-41M0-7Q-9-8-17-5M0-11Q-9-16-20-17M0-16Q-8-22-15-29M0-7Q9-8 17-5M0-11Q9-16 20-17M0-16Q8-22 15-29",
                   VEIN, .5, .35), id="monstera"),
        group(_frond(20, lambda t: 1.02 - .8 * t, 85, "leaf"), id="fern"),
        group(_frond(22, lambda t: 1.25 - .55 * t * t, 58, "blade"), id="palm"),
        group([path("M0 0C-3.5-2-3-6.5 0-7C3-6.5 3.5-2 0 0", None, transform=f"rotate({72 * i})") for i in range(5)],
              disc(0, 0, 2.6, "#5a1a40", fill_opacity=.25, stroke="none"), disc(0, 0, 1.3, "#f6cf55"), id="blossom"),
    ]


def spray(rng, leaf, x, y, count, size, spread=75, colours=GREENS):
    """Leaves fanning out of one crown, the outer ones in front."""
    angles = sorted((spread * (2 * i / (count - 1) - 1) + rng.uniform(-6, 6) for i in range(count)), key=abs)
    return [use(leaf, x, y, a, size * rng.uniform(.8, 1.1) * (1 if a > 0 else -1), rng.choice(colours)) for a in angles]


def bush(rng, x, y, rx, ry, count, size=.5, leaf="leaf"):
    """A mass of leaves, dark within and moonlit on top."""
    leaves = [oval(x, y, rx * .9, ry * .9, "#17423c", stroke="none")]
    for i in range(count):
        angle = rng.uniform(0, 360)
        dx, dy = bearing(rx * (1 - i / count) * .92, angle, ry / rx)
        colour = rng.choice(SHADED[1:3] + GREENS[2:3] if dy / ry > rng.uniform(0, .8) else GREENS)
        leaves.append(use(leaf, x + dx, y + dy, angle + rng.uniform(-40, 40) * (1 + 3 * i / count), size * rng.uniform(.8, 1.2), colour))
    return leaves


def vine(rng, x, y, dx, dy, size=.55, colours=GREENS):
    count = int(max(abs(dx), abs(dy)) / (size * 9))
    points = [(x + dx * i / count + bearing(size * 5, i * 50)[0], y + dy * i / count) for i in range(count + 1)]
    return [line(polyline(points), "#26382a", size)] + [
        use("ivy", *point, 180 + (-1) ** i * rng.uniform(30, 80), size * rng.uniform(.7, 1.15), rng.choice(colours))
        for i, point in enumerate(points)]


def monstera(rng, x, y, count, reach, size, spread=60, colours=GREENS):
    tips = [(bearing(reach * rng.uniform(.45, 1), a), a) for a in (rng.uniform(-spread, spread) for _ in range(count))]
    return at(x, y, [line(f"M0 0Q{dx * .2} {dy * .7} {dx} {dy}", "#2a5a40", size * 1.6) for (dx, dy), _ in tips],
              [use("monstera", *tip, a * 1.5, size * rng.uniform(.8, 1.1), rng.choice(colours)) for tip, a in tips])


def pot(x, y, size=1, colour=CLAY, **more):
    """A flowerpot, 20 high, standing on (x, y)."""
    return at(x, y, turned("M10 -16L7 0", barrel(colour)), tint("M-10-16H10L9.5-13Q0-9-9.5-13z", "#000000", .3),
              turned("M11.5 -20L11 -16", barrel(tone(colour, .08))), oval(0, -20, 11.5, 2.6, tone(colour, .25)),
              oval(0, -19.8, 9.8, 1.8, "#2a1b14"), line("M-7-7Q0-4 7-7M3-12l1 3-1 2", tone(colour, -.4), .3),
              size=size, **more)


def toadstool(x, y, size, colour, turn=0):
    return at(x, y, path("M-1 0Q0-5-.8-9H.8Q1.5-4 1.4 0z", "#dff5ea"), path("M-5-8C-4-15 4-15 5-8Q0-6.5-5-8", ball(colour)),
              [disc(a, b, .55, "#ffffff", stroke="none") for a, b in ((-2.4, -10), (.2, -11.6), (2.5, -9.5))],
              size=size, turn=turn)
