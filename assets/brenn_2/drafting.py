"""Shapes, shading and masonry for the scripts that draw the gate hall and the ossuary."""
import math
import random
import sys

from markup import *

INK = '#24150e'
rng = random.Random(2)
_gradients = {}


def group(*children, at=(0, 0), **attributes):
    return tag('g', *children, **attributes, transform=pose(*at))


def path(d, fill, **attributes):
    return tag('path', d=d, fill=fill, **attributes)


def solid(d, fill, edge=.5, **attributes):
    return path(d, fill, stroke=INK, stroke_width=edge, **attributes)


def line(d, colour, width=.6, **attributes):
    return path(d, 'none', stroke=colour, stroke_width=width, **attributes)


def dots(d, colour, size, gap):
    return line(d, colour, size, stroke_dasharray=f'.01 {gap}')


def between(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def zigzag(x, y, count, step, height):
    return f'M{x} {y}' + f'l{step / 2:g} {-height}l{step / 2:g} {height}' * count


def rays(x, y, inner, outer, count):
    return ''.join(polyline([polar(r, 360 * i / count, x, y) for r in (inner, outer)]) for i in range(count))


# ---- Shading: highlights lean to torchlight, shadows to night blue ----

def tint(colour, amount):
    return mix(colour, '#fff0cc' if amount > 0 else '#1a1020', abs(amount))


def _shading(form, kind, colour, stops, **geometry):
    name = f'{form}-{colour[1:]}'
    _gradients[name] = gradient(kind, name, *[(at, tint(colour, amount)) for at, amount in stops], **geometry)
    return f'url(#{name})'


def barrel(colour):
    return _shading('barrel', 'linear', colour, [(0, -.15), (.22, .3), (.55, -.08), (.88, -.55), (1, -.42)])


def ball(colour):
    return _shading('ball', 'radial', colour, [(0, .45), (.4, 0), (1, -.62)], cx=.35, cy=.3, r=.8)


def face(colour):
    return _shading('face', 'linear', colour, [(0, .22), (.45, 0), (1, -.38)], x2=.45, y2=1)


def halo(x, y, rx, colour, strength=1, ry=None):
    """A patch of colour that fades to nothing: a glow, or a soft shadow."""
    name = 'halo-' + colour[1:]
    _gradients[name] = gradient('radial', name, *[(at, colour, alpha) for at, alpha in [(0, 1), (.3, .78), (.65, .28), (1, 0)]])
    return tag('ellipse', cx=x, cy=y, rx=rx, ry=ry or rx, fill=f'url(#{name})', opacity=strength)


def shadow(x, y, rx, ry=None):
    return halo(x, y, rx, '#0c0812', .9, ry or rx * .24)


def carved(d, width=1):
    """A groove with a lit lower lip."""
    return [line(d, '#ffe6b0', width, opacity=.42, transform=f'translate({width * .4:.2f} {width * .6:.2f})'),
            line(d, '#2e1a10', width, opacity=.82)]


def rod(d, colour, width):
    """A round bar along a path: a rope, a limb, a stave."""
    return [line(d, INK, width + .8), line(d, tint(colour, -.28), width),
            line(d, tint(colour, .15), width * .48, transform=f'translate({-width * .14:.2f} {-width * .16:.2f})')]


# ---- Masonry and growth ----

def stone(corners, colour, wear=1.5, rounding=4):
    """A worn block. Its corners go clockwise from the top left."""
    points = [(x + rng.uniform(-wear, wear), y + rng.uniform(-wear, wear)) for x, y in corners]
    curves = []
    for i, corner in enumerate(points):
        ends = [between(corner, other, min(.42, rounding * rng.uniform(.5, 1.5) / max(1, math.dist(corner, other))))
                for other in (points[i - 1], points[(i + 1) % len(points)])]
        curves.append('{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}'.format(*ends[0], *corner, *ends[1]))
    parts = [solid('M' + 'L'.join(curves) + 'z', face(tint(colour, rng.choice([-.16, -.08, 0, .08]))), 1),
             line('M' + 'L'.join(curves[-1:] + curves[:2]), '#ffe8b8', .9, opacity=.3, transform='translate(.7 1)')]
    if rng.random() < .3:
        start, end = between(points[0], points[1], rng.uniform(.2, .8)), between(points[-1], points[-2], rng.random())
        crack = [between(start, end, i * .13) for i in range(5)]
        parts.append(line(polyline((x + rng.uniform(-2, 2), y + .5) for x, y in crack), INK, .45, opacity=.6))
    return ''.join(parts)


def block(x, y, width, height, colour, wear=1, rounding=3):
    return stone([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], colour, wear, rounding)


def courses(project, left, right, levels, widths, colours, **finish):
    """Rows of stones between `levels`, laid on the surface that `project(u, v)` maps to the stage."""
    for top, bottom in zip(levels, levels[1:]):
        u = left
        while u < right:
            end = u + rng.uniform(*widths)
            end = right if right - end < widths[0] * .5 else end
            corners = [project(u, top), project(end, top), project(end, bottom), project(u, bottom)]
            if max(x for x, _ in corners) > -80 and min(x for x, _ in corners) < 805:
                yield stone(corners, rng.choice(colours), **finish)
            u = end


def arch(x, y, radius, depth, count, colour):
    """The wedge stones of a round arch that springs from the height y."""
    for i in range(count):
        a, b = 180 + 180 * i / count, 180 + 180 * (i + 1) / count
        outer = radius + depth * (1.25 if i == count // 2 else 1)
        yield stone([polar(outer, a, x, y), polar(outer, b, x, y), polar(radius, b, x, y), polar(radius, a, x, y)],
                    colour, .4, 1.5)


def pebbles(x, y, spread_x, spread_y, count, size, colour='#9c8060'):
    for py, px in sorted((y + rng.uniform(-spread_y, spread_y), x + rng.uniform(-spread_x, spread_x)) for _ in range(count)):
        r = size * rng.uniform(.4, 1)
        circle = [polar(r * rng.uniform(.75, 1.1), a) for a in range(0, 360, 52)]
        yield shadow(px + r * .3, py + r * .5, r * 1.7) + solid(polyline((px + u, py + v * .65) for u, v in circle) + 'z', ball(colour), .3)


def root(x, y, length, width, heading=90, forks=2):
    """A tapering root that hangs from (x, y), with its rootlets."""
    left, right, steps = [], [], max(4, int(length / 4))
    bend = 0
    for i in range(steps + 1):
        half = width * (1 - i / steps) / 2 + .12
        left.append(polar(half, heading + 90, x, y))
        right.append(polar(half, heading - 90, x, y))
        if forks and 1 < i < steps - 2 and rng.random() < .2:
            yield from root(x, y, length * .45, half * 1.2, heading + rng.choice([-45, 45]), forks - 1)
        bend = bend * .6 + rng.uniform(-13, 13)
        heading += bend + (90 - heading) * .14
        x, y = polar(length / steps, heading, x, y)
    yield solid(polyline(left + right[::-1]) + 'z', '#523420', .3) + line(polyline(left[:-2]), '#b08450', .5, opacity=.6)


def fern(x, y, size, colour='#4c7a3c', fronds=7):
    for i in range(fronds):
        heading, spine, leaves = -150 + 120 * i / (fronds - 1) + rng.uniform(-8, 8), [(x, y)], ''
        droop = (heading + 90) / 11
        for step in range(12):
            spine.append(polar(size / 12, heading, *spine[-1]))
            heading += droop
            for side in (-62, 62):
                tip = polar(size * .19 * math.sin((step + 2) / 14.5 * math.pi), heading + side, *spine[-1])
                leaves += polyline([spine[-2], tip, spine[-1]]) + 'z'
        shade = tint(colour, rng.uniform(-.4, .15))
        yield path(leaves, shade, stroke=shade, stroke_width=.4) + line(polyline(spine), tint(colour, .25), .35)


def moss(x, y, spread_x, spread_y, count=30):
    for colour in ('#35461f', '#566a2a', '#82923c'):
        yield path(''.join(ring(rng.gauss(x, spread_x / 2), rng.gauss(y, spread_y / 2), rng.uniform(.4, 1.3))
                           for _ in range(count // 3)), colour, opacity=.85)


def motes(x, y, spread_x, spread_y, count, colour):
    return path(''.join(ring(x + rng.uniform(-spread_x, spread_x), y + rng.uniform(-spread_y, spread_y), rng.uniform(.25, .7))
                        for _ in range(count)), colour, opacity=.7)


# ---- Clips and scenes ----

def pickup(name, item, x, y, scale, turn=0, reach=13, **attributes):
    """An item that can be taken, in a faint glow that sets it off from the scenery."""
    return group(halo(0, 0, 40 * scale, '#ffe2a0', .4), use(f'item{item}', 0, 0, scale, turn, filter='url(#lifted)'),
                 area(-reach, -reach, 2 * reach, 2 * reach), at=(x, y), tw_name=name, **attributes)


def recess(item, *at):
    return group(use(f'item{item}', *at), filter='url(#recess)')


def spotlights(*places):
    """Keeps the props that have close views out of the gloom."""
    return [halo(x, y, 62, '#fff4dc', .85) for x, y in places]


def lighting(ambient, pools, *glows):
    """Night everywhere but in the pools of light, then the glows on top."""
    return group(group(path('M0 0h800v480H0z', ambient), pools, style='mix-blend-mode:multiply'),
                 group(glows, style='mix-blend-mode:screen'), id='light', tw_light='')


def camera(view, x, y, zoom, button):
    return tag('tw:camera', on=view, at=f'{x} {y}', zoom=zoom, button=button)


def write_room(room, purpose, shapes, *layers, includes=()):
    write(sys.argv[0], purpose, ['../kit/materials.svg', '../kit/room.svg', 'items.svg', 'grave_goods.svg', *includes],
          [shapes, _gradients.values()],
          group(layers, id=room, tw_scene=room, stroke_linejoin='round', stroke_linecap='round'))
