"""The country around the barrow, for the title and the ending."""
import math

from kit.drawing import at, box, ellipse, evenly, gradient, group, polyline, spiral

from painting import INK, between, carved, dots, flat, groove, line, scatter, shadow, solid
from props import moss
from stonework import inscription


def sky(name, *colours):
    return gradient(name, evenly(colours), x2=0, y2=1)


def stars(count, lowest):
    return [dots([(between(0, 800), between(0, lowest)) for _ in range(count // 3)], "#f4f0ff", size, opacity)
            for size, opacity in ((1, .5), (1.5, .7), (2.2, .9))]


def cloud(x, y, width, colour, lining):
    puffs = "".join(ellipse(x + u * width, y - between(0, 7) * (1 - abs(u)) * 2, width * between(.2, .42), between(3, 7))
                    for u in (-.7, -.45, -.2, 0, .2, .45, .7))
    return group(at(0, 2, flat(puffs, lining)), flat(puffs, colour), opacity=.75)


def ridge(level, swell, colour, rim):
    phase = between(0, 6)
    crest = polyline((x, level + swell * (math.sin(x / 95 + phase) + .45 * math.sin(x / 37 + phase * 2)) + between(-.7, .7))
                     for x in range(0, 801, 8))
    return flat(crest + "V480H0z", colour), line(crest, rim, 1, .5)


def firs(left, right, level, count, height, colour):
    def fir(x, y, h):
        side = [(h * w, -h * v) for w, v in ((.28, 0), (.11, .32), (.21, .3), (.07, .62), (.14, .6))]
        return polyline([(x + u, y + v) for u, v in side] + [(x, y - h)] + [(x - u, y + v) for u, v in side[::-1]]) + "z"
    return flat("".join(fir(between(left, right), level + between(-3, 3), height * between(.6, 1.1)) for _ in range(count)), colour)


def town(x, y, count, colour):
    for i in range(count):
        left, height = x + i * 9 + between(-2, 2), 26 if i == count // 2 else between(6, 13)
        yield flat(f"M{left} {y}v{-height}l4.5 {-5 - height // 20 * 9} 4.5 {5 + height // 20 * 9}V{y}z",
                   colour) + flat(box(left + 3.5, y - height + 2, 2, 2.6), "#ffd070")


def flowers(x, y, rx, ry, count, *colours):
    return [dots([petal for u, v in scatter(x, y, rx, ry, count // len(colours)) for petal in scatter(u, v, 4, 3, 5)], colour, 2.2)
            for colour in colours]


def menhir(x, y, scale, lean=0, material="slate"):
    outline = [(-11, 0), (-12, -22), (-9, -44), (-3, -53), (6, -50), (10, -32), (12, 0)]
    outline = [(u + between(-1.5, 1.5), v + between(-2, 2)) for u, v in outline]
    return at(x, y, shadow(2, 0, 24),
              carved(solid(polyline(outline) + "z", material), flat(polyline(outline[4:] + [(4, 0), (3, -30)]) + "z", INK, .3)),
              groove(spiral(-2, -33, 6), .6), groove(inscription(-2, -17, 2, 6), .5), moss(0, 0, 13), moss(-3, -49, 4, 1.5), scale=scale,
              turn=lean)
