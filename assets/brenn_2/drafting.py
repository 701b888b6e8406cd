"""Shapes, shading and masonry for the scripts that draw the gate hall and the ossuary."""
import math
import pathlib
import random
import sys

INK = '#24150e'
rng = random.Random(2)
_gradients = {}


def num(value):
    return f'{round(value, 2):g}' if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    """An element. `tw_name` becomes `tw:name` and `stroke_width` becomes `stroke-width`."""
    text = ''.join(f' {key.replace("tw_", "tw:").replace("_", "-")}="{num(value)}"'
                   for key, value in attributes.items() if value is not None)
    return f'<{name}{text}>\n{lines(children)}\n</{name}>' if children else f'<{name}{text}/>'


def lines(parts):
    return '\n'.join(part if isinstance(part, str) else lines(part) for part in parts)


def placing(x=0, y=0, scale=1, turn=0, flip=False):
    steps = [f'translate({x:.1f} {y:.1f})' if x or y else '', f'rotate({turn:.0f})' if turn else '',
             f'scale({num(-scale if flip else scale)} {num(scale)})' if flip or scale != 1 else '']
    return ' '.join(filter(None, steps)) or None


def group(*children, at=(), **attributes):
    return tag('g', *children, **attributes, transform=placing(*at))


def use(name, *at, **attributes):
    return tag('use', href='#' + name, **attributes, transform=placing(*at))


def path(d, fill, **attributes):
    return tag('path', d=d, fill=fill, **attributes)


def solid(d, fill, edge=.5, **attributes):
    return path(d, fill, stroke=INK, stroke_width=edge, **attributes)


def line(d, colour, width=.6, **attributes):
    return path(d, 'none', stroke=colour, stroke_width=width, **attributes)


def dots(d, colour, size, gap):
    return line(d, colour, size, stroke_dasharray=f'.01 {gap}')


def oval(x, y, rx, ry=None):
    """The outline of an ellipse, as path data."""
    ry = ry or rx
    return f'M{x - rx:.1f} {y:.1f}a{rx:.2f} {ry:.2f} 0 1 0 {2 * rx:.2f} 0a{rx:.2f} {ry:.2f} 0 1 0 {-2 * rx:.2f} 0z'


def outline(points):
    return 'M' + 'L'.join(f'{x:.1f} {y:.1f}' for x, y in points)


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def between(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def spiral(x, y, radius, turns=3, way=1):
    steps = int(turns * 18)
    return outline(polar(x, y, radius * i / steps, way * i * 20) for i in range(steps + 1))


def zigzag(x, y, count, step, height):
    return f'M{x} {y}' + f'l{step / 2:g} {-height}l{step / 2:g} {height}' * count


def rays(x, y, inner, outer, count):
    return ''.join(outline([polar(x, y, r, 360 * i / count) for r in (inner, outer)]) for i in range(count))


# ---- Shading: highlights lean to torchlight, shadows to night blue ----

def mix(a, b, t):
    channels = [[int(colour[i:i + 2], 16) for i in (1, 3, 5)] for colour in (a, b)]
    return '#' + ''.join(f'{round(c):02x}' for c in between(*channels, t))


def tint(colour, amount):
    return mix(colour, '#fff0cc' if amount > 0 else '#1a1020', abs(amount))


def _gradient(kind, element, colour, stops, **geometry):
    name = f'{kind}-{colour[1:]}'
    ramp = ''.join(tag('stop', offset=at, stop_color=tint(colour, amount)) for at, amount in stops)
    _gradients[name] = tag(element, ramp, id=name, **geometry).replace('\n', '')
    return f'url(#{name})'


def barrel(colour):
    return _gradient('barrel', 'linearGradient', colour, [(0, -.15), (.22, .3), (.55, -.08), (.88, -.55), (1, -.42)])


def ball(colour):
    return _gradient('ball', 'radialGradient', colour, [(0, .45), (.4, 0), (1, -.62)], cx=.35, cy=.3, r=.8)


def face(colour):
    return _gradient('face', 'linearGradient', colour, [(0, .22), (.45, 0), (1, -.38)], x2=.45, y2=1)


def halo(x, y, rx, colour, strength=1, ry=None):
    """A patch of colour that fades to nothing: a glow, or a soft shadow."""
    name = 'halo-' + colour[1:]
    ramp = ''.join(tag('stop', offset=at, stop_color=colour, stop_opacity=alpha)
                   for at, alpha in [(0, 1), (.3, .78), (.65, .28), (1, 0)])
    _gradients[name] = f'<radialGradient id="{name}">{ramp}</radialGradient>'
    return tag('ellipse', cx=x, cy=y, rx=rx, ry=ry or rx, fill=f'url(#{name})', opacity=strength)


def shadow(x, y, rx, ry=None):
    return halo(x, y, rx, '#0c0812', .85, ry or rx * .24)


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
        parts.append(line(outline((x + rng.uniform(-2, 2), y + .5) for x, y in crack), INK, .45, opacity=.6))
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
        yield stone([polar(x, y, outer, a), polar(x, y, outer, b), polar(x, y, radius, b), polar(x, y, radius, a)],
                    colour, .4, 1.5)


def pebbles(x, y, spread_x, spread_y, count, size, colour='#9c8060'):
    for py, px in sorted((y + rng.uniform(-spread_y, spread_y), x + rng.uniform(-spread_x, spread_x)) for _ in range(count)):
        r = size * rng.uniform(.4, 1)
        ring = [polar(0, 0, r * rng.uniform(.75, 1.1), a) for a in range(0, 360, 52)]
        yield shadow(px + r * .3, py + r * .5, r * 1.7) + solid(outline((px + u, py + v * .65) for u, v in ring) + 'z', ball(colour), .3)


def root(x, y, length, width, heading=90, forks=2):
    """A tapering root that hangs from (x, y), with its rootlets."""
    left, right, steps = [], [], max(4, int(length / 4))
    bend = 0
    for i in range(steps + 1):
        half = width * (1 - i / steps) / 2 + .12
        left.append(polar(x, y, half, heading + 90))
        right.append(polar(x, y, half, heading - 90))
        if forks and 1 < i < steps - 2 and rng.random() < .2:
            yield from root(x, y, length * .45, half * 1.2, heading + rng.choice([-45, 45]), forks - 1)
        bend = bend * .6 + rng.uniform(-13, 13)
        heading += bend + (90 - heading) * .14
        x, y = polar(x, y, length / steps, heading)
    yield solid(outline(left + right[::-1]) + 'z', '#523420', .3) + line(outline(left[:-2]), '#b08450', .5, opacity=.6)


def fern(x, y, size, colour='#4c7a3c', fronds=7):
    for i in range(fronds):
        heading, spine, leaves = -150 + 120 * i / (fronds - 1) + rng.uniform(-8, 8), [(x, y)], ''
        droop = (heading + 90) / 11
        for step in range(12):
            spine.append(polar(*spine[-1], size / 12, heading))
            heading += droop
            for side in (-62, 62):
                tip = polar(*spine[-1], size * .19 * math.sin((step + 2) / 14.5 * math.pi), heading + side)
                leaves += outline([spine[-2], tip, spine[-1]]) + 'z'
        shade = tint(colour, rng.uniform(-.4, .15))
        yield path(leaves, shade, stroke=shade, stroke_width=.4) + line(outline(spine), tint(colour, .25), .35)


def moss(x, y, spread_x, spread_y, count=30):
    for colour in ('#35461f', '#566a2a', '#82923c'):
        yield path(''.join(oval(rng.gauss(x, spread_x / 2), rng.gauss(y, spread_y / 2), rng.uniform(.4, 1.3))
                           for _ in range(count // 3)), colour, opacity=.85)


def motes(x, y, spread_x, spread_y, count, colour):
    return path(''.join(oval(x + rng.uniform(-spread_x, spread_x), y + rng.uniform(-spread_y, spread_y), rng.uniform(.25, .7))
                        for _ in range(count)), colour, opacity=.7)


# ---- Clips and scenes ----

def area(x, y, width, height, **attributes):
    return tag('tw:area', x=x, y=y, width=width, height=height, **attributes)


def pickup(name, item, x, y, scale, turn=0, reach=13, **attributes):
    """An item that can be taken, in a faint glow that sets it off from the scenery."""
    return group(halo(0, 0, 40 * scale, '#ffe2a0', .4), use(f'item{item}', 0, 0, scale, turn, filter='url(#lifted)'),
                 area(-reach, -reach, 2 * reach, 2 * reach), at=(x, y), tw_name=name, **attributes)


def recess(item, *at):
    return group(use(f'item{item}', *at), filter='url(#recess)')


def flicker(x, y, scale, frames):
    """A living flame whose foot is at (x, y)."""
    keys = f'5: scaley 1.12 scalex .94 rotate 3; 10: scaley .94 scalex 1.04 rotate -2; 15: scaley 1.07 rotate -4; {frames}: scale 1 rotate 0'
    return group(group(use('flame', 0, 0, scale), tw_keys=keys), at=(x, y), tw_frames=frames, tw_play='loop', tw_touch='none')


def lighting(ambient, pools, *glows):
    """Night everywhere but in the pools of light, then the glows on top."""
    return group(group(path('M0 0h800v480H0z', ambient), pools, style='mix-blend-mode:multiply'),
                 group(glows, style='mix-blend-mode:screen'), id='light', tw_light='')


def camera(view, x, y, zoom, button):
    return tag('tw:camera', on=view, at=f'{x} {y}', zoom=zoom, button=button)


def exits(room, left, right):
    return [use('arrow-left', 34, 262, tw_name=left, tw_on=room, tw_button=''),
            use('arrow-right', 682, 262, tw_name=right, tw_on=room, tw_button='')]


def write(purpose, includes, shapes, body):
    """Writes the SVG that is named after the running script."""
    script = pathlib.Path(sys.argv[0])
    script.with_suffix('.svg').write_text(lines([
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:tw="urn:tarnwick" '
        'xmlns:xi="http://www.w3.org/2001/XInclude" viewBox="0 0 800 480">',
        f'<!-- {purpose} Written by {script.name}: change the script, not this file. -->',
        '<defs>', [f'<xi:include href="{name}"/>' for name in includes], shapes, list(_gradients.values()), '</defs>',
        body, '</svg>\n']))


def write_room(room, purpose, shapes, *layers, includes=()):
    write(purpose, ['../kit/materials.svg', '../kit/room.svg', 'items.svg', 'grave_goods.svg', *includes], shapes,
          group(layers, id=room, tw_scene=room, stroke_linejoin='round', stroke_linecap='round'))
