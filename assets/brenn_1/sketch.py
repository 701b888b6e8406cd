"""Pen strokes for the house's pictures: shapes, shaded paints, groups and cameras."""
import math
import random
from contextlib import contextmanager
from pathlib import Path

INK = '#1a0f10'
WARM_LIGHT = '#fff0cc'
COOL_SHADOW = '#0c0a1e'

rng = random.Random(1)
_defs = {}
_body = []


def num(value):
    return f'{round(value, 2):g}' if isinstance(value, float) else str(value)


def _attributes(attributes):
    """`tw_on` is written `tw:on`, `clip_path` is written `clip-path`."""
    return ''.join(f' {key.replace("tw_", "tw:").replace("_", "-")}="{num(value)}"'
                   for key, value in attributes.items() if value is not None)


def tag(name, **attributes):
    _body.append(f'<{name}{_attributes(attributes)}/>')


def _placement(at, scale, turn):
    steps = [f'translate({num(at[0])} {num(at[1])})' if at else '',
             f'rotate({num(turn)})' if turn else '',
             f'scale({num(scale)})' if scale != 1 else '']
    return ' '.join(filter(None, steps)) or None


@contextmanager
def group(id=None, at=None, scale=1, turn=0, surface=None, clip=None, **attributes):
    """`surface` names a filter; `clip` is the path outside which nothing is drawn."""
    if clip:
        clip = _define(f'clip{len(_defs)}', 'clipPath', '', f'<path d="{clip}"/>')
    _body.append('<g' + _attributes(dict(id=id, transform=_placement(at, scale, turn), clip_path=clip,
                                         filter=surface and f'url(#{surface})', **attributes)) + '>')
    yield
    _body.append('</g>')


@contextmanager
def part(id):
    """Draws into the definitions, for `use`."""
    start = len(_body)
    with group(id):
        yield
    _defs[id] = '\n'.join(_body[start:])
    del _body[start:]


def use(id, at=None, scale=1, turn=0, surface=None, **attributes):
    tag('use', href=f'#{id}', transform=_placement(at, scale, turn),
        filter=surface and f'url(#{surface})', **attributes)


# Paints

def mix(a, b, share):
    channels = (int(a[i:i + 2], 16) * (1 - share) + int(b[i:i + 2], 16) * share for i in (1, 3, 5))
    return '#' + ''.join(f'{round(c):02x}' for c in channels)


def tone(colour, amount):
    """Towards lamplight above 0, towards night below."""
    return mix(colour, WARM_LIGHT if amount > 0 else COOL_SHADOW, abs(amount))


def _define(id, element, attributes, content):
    _defs[id] = f'<{element} id="{id}"{attributes}>{content}</{element}>'
    return f'url(#{id})'


def gradient(id, stops, radial=False, **attributes):
    """Stops are (offset, colour) or (offset, colour, opacity)."""
    content = ''.join('<stop' + _attributes(dict(zip(('offset', 'stop_color', 'stop_opacity'), stop))) + '/>'
                      for stop in stops)
    return _define(id, 'radialGradient' if radial else 'linearGradient', _attributes(attributes), content)


def pattern(id, width, height, content):
    return _define(id, 'pattern', f' width="{width}" height="{height}" patternUnits="userSpaceOnUse"', content)


def _shading(kind, colour, tones, **attributes):
    return gradient(f'{kind}-{colour[1:]}', [(at, tone(colour, t)) for at, t in tones], **attributes)


def ball(colour):
    return _shading('ball', colour, [(0, .42), (.42, 0), (1, -.62)], radial=True, cx=.34, cy=.26, r=.85)


def barrel(colour):
    return _shading('barrel', colour, [(0, -.25), (.24, .3), (.52, 0), (1, -.62)])


def roll(colour):
    return _shading('roll', colour, [(0, .05), (.22, .32), (.55, -.05), (1, -.6)], x2=0, y2=1)


def face(colour):
    return _shading('face', colour, [(0, .16), (.5, -.04), (1, -.36)], x2=.7, y2=1)


def haze(colour):
    return gradient(f'haze-{colour[1:]}', [(0, colour, 1), (.45, colour, .45), (1, colour, 0)], radial=True)


BRASS = 'url(#brass)'
GOLD = 'url(#it-gold)'
SILVER = 'url(#it-silver)'
GLASS = 'url(#it-glass)'
SHADE = 'url(#shade)'


# Shapes: each takes a fill, then an optional outline colour and width.

def _shape(name, fill, edge, width, alpha, /, **attributes):
    tag(name, **attributes, fill=fill or 'none', stroke=edge, stroke_width=width if edge else None, opacity=alpha)


def path(d, fill, edge=None, width=.5, alpha=None, **attributes):
    _shape('path', fill, edge, width, alpha, d=d, **attributes)


def rect(x, y, w, h, fill, edge=None, width=.5, alpha=None, r=None):
    _shape('rect', fill, edge, width, alpha, x=x, y=y, width=w, height=h, rx=r)


def disc(x, y, r, fill, edge=None, width=.5, alpha=None, **attributes):
    _shape('circle', fill, edge, width, alpha, cx=x, cy=y, r=r, **attributes)


def oval(x, y, rx, ry, fill, edge=None, width=.5, alpha=None, **attributes):
    _shape('ellipse', fill, edge, width, alpha, cx=x, cy=y, rx=rx, ry=ry, **attributes)


def line(d, colour, width=.5, alpha=None, dash=None):
    path(d, None, colour, width, alpha, stroke_dasharray=dash, stroke_linecap='butt' if dash else None)


def solid(d, colour, shading=ball):
    """A shaded form with a dark edge of its own colour."""
    path(d, shading(colour), tone(colour, -.7), .4)


def rod(d, colour, width):
    """A stroke that looks round."""
    line(d, tone(colour, -.65), width + .6)
    line(d, colour, width * .8)
    with group(at=(-width * .16, -width * .16)):
        line(d, tone(colour, .55), width * .24, .8)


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


def _curve(points):
    """Curves from the first point through the others."""
    padded = [points[0], *points, points[-1]]
    d = ''
    for a, b, c, e in zip(padded, padded[1:], padded[2:], padded[3:]):
        d += (f'C{b[0] + (c[0] - a[0]) / 7:.1f} {b[1] + (c[1] - b[1]) / 3:.1f} '
              f'{c[0] - (e[0] - b[0]) / 7:.1f} {c[1] - (c[1] - b[1]) / 3:.1f} {c[0]:.1f} {c[1]:.1f}')
    return d


def lathe(x, y, profile, fill, edge=INK):
    """A turned shape standing on (x, y); the profile lists radius and height in turn, from the foot up."""
    rings = list(zip(profile[::2], profile[1::2]))
    left = [(x - r, y - h) for r, h in rings]
    right = [(x + r, y - h) for r, h in reversed(rings)]
    path(f'M{left[0][0]:.1f} {left[0][1]:.1f}{_curve(left)}H{right[0][0]:.1f}{_curve(right)}'
         f'Q{x:.1f} {left[0][1] + rings[0][0] * .35:.1f} {left[0][0]:.1f} {left[0][1]:.1f}z', fill, edge, .35)


def shadow(x, y, rx, ry, alpha=.85):
    oval(x, y, rx, ry, haze('#05040c'), alpha=alpha)


def glow(x, y, rx, ry, colour, alpha):
    oval(x, y, rx, ry, haze(colour), alpha=alpha, style='mix-blend-mode:screen')


def mirrored(draw):
    """Draws the right half of something, then its left."""
    draw()
    with group(scale='-1 1'):
        draw()


# The scene

def area(x, y, w, h, **attributes):
    tag('tw:area', x=x, y=y, width=w, height=h, **attributes)


def pickup(name, item, at, scale, turn=0, **attributes):
    with group(at=at, tw_name=name, **attributes):
        use(f'item{item}', None, scale, turn, 'cast')
        reach = max(9, 30 * scale)
        area(-reach, -reach, 2 * reach, 2 * reach)


def camera(view, x, y, zoom, w, h):
    """A close view of (x, y), reached by a button of w by h around that point."""
    tag('tw:camera', on=f'zoom{view}', at=f'{x} {y}', zoom=zoom, button=f'{x - w // 2} {y - h // 2} {w} {h}')


def text(words, box, size, colour, **attributes):
    _body.append(f'<text{_attributes(dict(tw_box=box, font_size=size, fill=colour, **attributes))}>{words}</text>')


@contextmanager
def sheet(name, title, kits=('materials', 'room')):
    """Writes what is drawn inside to NAME.svg."""
    yield
    includes = [*(f'../kit/{kit}.svg' for kit in kits), 'items.svg']
    Path(__file__).with_name(f'{name}.svg').write_text('\n'.join([
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:tw="urn:tarnwick" '
        'xmlns:xi="http://www.w3.org/2001/XInclude" viewBox="0 0 800 480">',
        f'<!-- {title} Written by {name}.py: change that, not this. -->',
        '<defs>' + ''.join(f'<xi:include href="{file}"/>' for file in includes),
        *_defs.values(), '</defs>', *_body, '</svg>\n']))


def view(label):
    return group(label, tw_scene=label, stroke_linecap='round', stroke_linejoin='round')


@contextmanager
def scene(label, title):
    """A sheet that holds one view."""
    with sheet(label, title), view(label):
        yield
