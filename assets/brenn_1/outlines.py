"""Points and path data; nothing here draws."""
import math


def through(points, close=True):
    return 'M' + 'L'.join(f'{x:.1f} {y:.1f}' for x, y in points) + ('z' if close else '')


def blob(*coordinates):
    """A soft closed outline near the points, given as x and y in turn."""
    points = list(zip(coordinates[::2], coordinates[1::2]))
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    return 'M%g %g' % middles[-1] + ''.join('Q%g %g %g %g' % (*p, *m) for p, m in zip(points, middles)) + 'z'


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def spokes(x, y, inner, outer, count, start=0):
    angles = (start + 360 * k / count for k in range(count))
    return ''.join(through([polar(inner, a, x, y), polar(outer, a, x, y)], False) for a in angles)


def star(x, y, radius, points=5, waist=.42):
    return through(polar(radius * (waist if k % 2 else 1), -90 + 180 * k / points, x, y) for k in range(2 * points))


def arch(x, top, half, bottom):
    return f'M{x - half} {bottom}V{top + half}a{half} {half} 0 0 1 {2 * half} 0V{bottom}z'


def circle(x, y, r):
    return f'M{x - r} {y}a{r} {r} 0 0 1 {2 * r} 0a{r} {r} 0 0 1 {-2 * r} 0z'


def crescent(x, y, r):
    return (f'M{x + r * .4:.1f} {y - r * .92:.1f}a{r:.1f} {r:.1f} 0 1 0 {r * .45:.1f} {r * 1.45:.1f}'
            f'a{r * .76:.1f} {r * .76:.1f} 0 0 1 {-r * .45:.1f} {-r * 1.45:.1f}z')
