"""What every script of the hollow tree draws with: placing, stamps, light and sky."""
import math

from kit import drawing
from kit.drawing import define, define_gradient, definitions, oval, path, tag

ROOM_INCLUDES = ('../kit/materials.svg', '../kit/room.svg', 'items.svg')
STAGE = 'M0 0H800V480H0z'

# Drawings by name, each of which is defined in the file when `use` first places it.
stamps = {}


def group(*children, at=(0, 0), scale=1, turn=0, mirror=False, **attributes):
    """A group, which may be moved, and turned to the nearest degree."""
    return drawing.at(*at, *children, scale=scale, turn=round(turn), mirror=mirror, **attributes)


def use(name, x=0, y=0, scale=1, turn=0, mirror=False, **attributes):
    if name in stamps and name not in definitions:
        define(name, 'g', stamps[name]())
    return drawing.use(name, x, y, scale, round(turn), mirror, **attributes)


def borrowed(reference, x=0, y=0, scale=1, mirror=False, **attributes):
    """A prop of another file."""
    return group(tag('use', href=reference), at=(x, y), scale=scale, mirror=mirror, **attributes)


def ring(x, y, rx, ry, colour, width, opacity=None, dash=None):
    return oval(x, y, rx, ry, 'none', opacity, stroke=colour, stroke_width=width, stroke_dasharray=dash)


def halo(name, colour):
    return define_gradient(name, [(0, colour, .9), (.25, colour, .45), (.6, colour, .12), (1, colour, 0)], radial=True)


def glow(x, y, radius, colour, opacity=None, ry=None):
    return oval(x, y, radius, ry or radius, halo('glow-' + colour[1:], colour), opacity)


def gloom(colour, *pools):
    """Tints the stage with the colour of its shadows, but for the pools of light: (x, y, rx, ry, colour)."""
    def pool(x, y, rx, ry, tint):
        stops = [(0, tint), (.3, tint, .92), (.55, tint, .55), (.8, tint, .14), (1, tint, 0)]
        return oval(x, y, rx, ry, define_gradient('pool-' + tint[1:], stops, radial=True))

    return group(path(STAGE, colour), [pool(*each) for each in pools], style='mix-blend-mode:multiply')


def moon(x, y, radius):
    return borrowed('moon.svg#moon', x, y, radius / 26)


def wisp(x, y, width, colour, opacity):
    """A streak of thin cloud or mist."""
    puffs = ((0, 0, .5, .05), (-.22, -.035, .26, .05), (.06, -.06, .2, .055), (.3, .04, .36, .028), (-.34, .05, .3, .02))
    return group([glow(x + dx * width, y + dy * width, rx * width, colour, ry=ry * width) for dx, dy, rx, ry in puffs], opacity=opacity)


# The one mark of a thing that can be taken, and only of such a thing: the glint that every level shows (kit/drawing/glint.py),
# on the thing itself, so that it goes when the thing is taken.
glint = drawing.glint


# Where each item takes its glint: a lit spot on its body, in the units in which `use('itemN')` places it.
GLINT_SPOTS = {1: (11, -3), 2: (9, -8), 3: (12, -8), 4: (3, -4), 5: (11, -12), 6: (14, 4), 7: (-14, -12), 9: (-7, 13), 10: (14, 14),
               11: (8, -11), 12: (5, -8), 13: (13, -17), 14: (14, 16), 15: (12, 2), 16: (12, 6), 17: (8, 6), 18: (3, -5), 19: (2, -10),
               20: (10, -17), 21: (13, -12), 22: (2, -2), 23: (5, -4), 24: (11, -15), 25: (3, 2), 27: (3, -14), 28: (7, -12), 29: (7, 2),
               30: (9, -12), 31: (4, -10)}


def glint_spot(item, x=0, y=0, scale=1, turn=0):
    """Where the glint of item N lies once it is placed at (x, y), so large and so turned."""
    dx, dy = GLINT_SPOTS[item]
    angle = math.radians(round(turn))
    return x + scale * (dx * math.cos(angle) - dy * math.sin(angle)), y + scale * (dx * math.sin(angle) + dy * math.cos(angle))


def eye_piece(name, room, x, y, scale=1, turn=0):
    """A piece of the Eye: it can be taken, so it glints, and its glint flies with it to the counter."""
    return drawing.at(x, y, use('eye-piece', scale=scale, turn=turn), glint(9 * scale, -9 * scale), tw_name=name, tw_on=room)


glints = drawing.glints


def seen_from(room, *views):
    """The tw:on of a clip that only these close views show; one that turns would be baked for its neighbours too.

    Frame 1 is where a hint page's glimpse stands.
    """
    return ' '.join(['1', room, *(f'zoom{view}' for view in views)])
