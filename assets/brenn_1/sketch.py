"""Pen strokes that draw as they are called: shapes, groups and cameras."""
import random
from contextlib import contextmanager
from pathlib import Path

from kit import drawing
from kit.drawing import attribute_text, define, define_gradient, definitions, ellipse, fresh_id, inline, smooth, tag, transform, write_sheet

from paints import BRASS as BRASS_RIM, ball, haze, tone

INK = '#1a0f10'
PLAY_AREA = '0 45 717 435'  # what the bar and the inventory leave free, and a unit more
ROOM_KITS = ('materials', 'room')

rng = random.Random(1)
_body = []


def put(kind, /, **attributes):
    """Draws an element that has no content."""
    _body.append(tag(kind, **attributes))


def _placement(at, scale, turn, slant=0):
    return transform(*at or (), scale=scale, turn=turn, slant=slant)


@contextmanager
def group(id=None, at=None, scale=1, turn=0, slant=0, surface=None, clip=None, **attributes):
    """`surface` names a filter; `clip` is the path outside which nothing is drawn."""
    if clip:
        clip = define(fresh_id('clip'), 'clipPath', drawing.path(clip))
    _body.append('<g' + attribute_text(dict(id=id, transform=_placement(at, scale, turn, slant), clip_path=clip,
                                            filter=surface and f'url(#{surface})', **attributes)) + '>')
    yield
    _body.append('</g>')


@contextmanager
def set_aside():
    """Gives a list, which receives what is drawn inside instead of the sheet."""
    start, lines = len(_body), []
    yield lines
    lines += _body[start:]
    del _body[start:]


@contextmanager
def part(id):
    """Draws into the definitions, for `use`."""
    with set_aside() as lines, group(id):
        yield
    definitions[id] = '\n'.join(lines)


def use(id, at=None, scale=1, turn=0, surface=None, **attributes):
    put('use', href=f'#{id}', transform=_placement(at, scale, turn),
        filter=surface and f'url(#{surface})', **attributes)


# Shapes: each takes a fill, then an optional outline colour and width.

def _shape(name, fill, edge, width, alpha, /, **attributes):
    put(name, **attributes, fill=fill or 'none', stroke=edge, stroke_width=width if edge else None, opacity=alpha)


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


def circle(x, y, r):
    """Path data of a circle that runs clockwise."""
    return ellipse(x, y, r, clockwise=True)


def blob(*coordinates):
    """A soft closed outline near the points, given as x and y in turn."""
    return smooth(list(zip(coordinates[::2], coordinates[1::2])))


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
    _body.append(drawing.area(x, y, w, h, **attributes))


def hollow(item, at, scale, turn=0, trace=.15):
    """A recess in the shape of an item, with a trace of the item's markings at its bottom.

    Items of a set share an outline; their hollows are told apart by a stronger `trace`.
    """
    use(f'item{item}', at, scale, turn, 'hollow')
    use(f'item{item}', at, scale, turn, opacity=trace)


# A shallow bed, in units of a close-up: its floor a little darker than what it is cut into, the wall under its upper
# side in a soft shadow, its lower lip caught by the light and a light rim all round it.
_BED = """<feComponentTransfer in="SourceAlpha" result="shape"><feFuncA type="linear" slope="5"/></feComponentTransfer>
<feFlood flood-color="#120806" flood-opacity=".34"/><feComposite in2="shape" operator="in" result="floor"/>
<feOffset in="shape" dx=".7" dy="1.1" result="down"/><feComposite in="shape" in2="down" operator="out"/><feGaussianBlur stdDeviation=".45"/>
<feComposite in2="shape" operator="in"/><feColorMatrix values="0 0 0 0 .03 0 0 0 0 .02 0 0 0 0 .03 0 0 0 .8 0" result="wall"/>
<feOffset in="shape" dx="-.4" dy="-.6" result="up"/><feComposite in="shape" in2="up" operator="out"/>
<feColorMatrix values="0 0 0 0 1 0 0 0 0 .93 0 0 0 0 .78 0 0 0 .55 0" result="lip"/>
<feMorphology in="shape" operator="dilate" radius=".75" result="wide"/><feComposite in="wide" in2="shape" operator="out"/>
<feColorMatrix values="0 0 0 0 1 0 0 0 0 .92 0 0 0 0 .74 0 0 0 .8 0" result="rim"/>
<feMorphology in="shape" operator="dilate" radius=".2"/><feComposite in2="shape" operator="out"/>
<feColorMatrix values="0 0 0 0 .1 0 0 0 0 .06 0 0 0 0 .04 0 0 0 .6 0" result="edge"/>
<feMerge><feMergeNode in="floor"/><feMergeNode in="wall"/><feMergeNode in="lip"/><feMergeNode in="rim"/><feMergeNode in="edge"/></feMerge>"""


def bed(item, at, scale, turn=0):
    """An empty place in the exact shape of an item, drawn in a close-up: a shallow bed with a light rim, and none of
    the item's colours or markings, so that it reads as waiting for the item and not as the item lying there."""
    define('bed', 'filter', _BED, x=-.2, y=-.2, width=1.4, height=1.4, color_interpolation_filters='sRGB')
    with group(surface='bed'):
        use(f'item{item}', at, scale, turn)


def lamp(number, at, r):
    """Socket a<number> of a target that takes a set of items in any order: a lamp, lit once one more has gone in.

    The lamps count; each item shows in its own hollow, as the part `placed<item>`, once it is in.
    """
    with group(at=at, tw_name=f'a{number}', tw_frames=2):
        disc(.3 * r, .5 * r, 1.5 * r, '#05040c', alpha=.45)
        disc(0, 0, 1.4 * r, BRASS_RIM, INK, .3)
        disc(0, 0, r, ball('#2c2a40'), INK, .25)
        disc(-.35 * r, -.35 * r, .28 * r, '#9aa4c0', alpha=.5)
        with group(tw_on='2'):
            disc(0, 0, 3.6 * r, haze('#ffc95a'))
            lit = define_gradient('lamp-lit', [(0, '#fffdf0'), (.5, '#ffe48a'), (1, '#f0a030')], radial=True, cx=.4, cy=.4)
            disc(0, 0, r, lit, '#a86a1c', .25)
            disc(-.3 * r, -.3 * r, .36 * r, '#ffffff')


def glinting(item, scale, turn=0, surface='cast', shown=1):
    """An item that can be taken: warmth behind it, and at its shoulder the glint that every such item shows.

    `shown` is the zoom of the view in which it is taken, or a map of labels to zooms (drawing.glints); a close-up of
    still_life.py, drawn three to one, counts as a zoom of 3.
    """
    across = 56 * scale
    use('glint-warmth', None, scale)
    use(f'item{item}', None, scale, turn, surface)
    _body.append(drawing.glints(across * .38, -across * .38, shown))


def pickup(name, item, at, scale, turn=0, shown=1, **attributes):
    with group(at=at, tw_name=name, **attributes):
        glinting(item, scale, turn, shown=shown)
        reach = max(9, 30 * scale)
        area(-reach, -reach, 2 * reach, 2 * reach)


def eye_piece(name, room, at):
    """A piece of the Eye, which glints like all that can be taken, and flies to the counter with its glint."""
    with group(at=at, tw_name=name, tw_on=room):
        use('eye-piece')
        _body.append(drawing.glint(9, -8))


def camera(view, x, y, zoom, w=48, h=48, button=None):
    """A close view of (x, y), reached by a button of w by h around that point, or the box `button`."""
    _body.append(drawing.camera(view, x, y, zoom, w, h, button))


def text(words, box, size, colour, **attributes):
    _body.append(inline('text', words, tw_box=box, font_size=size, fill=colour, **attributes))


def write(name, title, body, kits=ROOM_KITS):
    """Writes NAME.svg, which can use the level's items and the drawings of `kits`."""
    write_sheet(Path(__file__).with_name(f'{name}.py'), title, [*(f'../kit/{kit}.svg' for kit in kits), 'items.svg'], (), body)


@contextmanager
def sheet(name, title, kits=ROOM_KITS):
    """Writes what is drawn inside to NAME.svg."""
    yield
    write(name, title, _body, kits)


def view(label, crop=PLAY_AREA):
    return group(label, tw_scene=label, tw_crop=crop, stroke_linecap='round', stroke_linejoin='round')


@contextmanager
def scene(label, title):
    """A sheet that holds one room."""
    with sheet(label, title), view(label, crop=None):
        yield
