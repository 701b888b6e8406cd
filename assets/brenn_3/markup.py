"""What every script of the hollow tree writes its SVG with: elements, light, cameras and the file itself."""
from pathlib import Path

ROOM_INCLUDES = ('../kit/materials.svg', '../kit/room.svg', 'items.svg')
STAGE = 'M0 0H800V480H0z'

# Drawings by name, each of which is defined in the file when `use` first places it.
stamps = {}
_definitions = {}


def num(value):
    return f'{round(value, 2 if abs(value) < 3 else 1) + 0:g}'


def _lines(drawing):
    return drawing if isinstance(drawing, str) else '\n'.join(map(_lines, drawing))


def tag(element, *children, **attributes):
    """An element; tw_name is written tw:name, and stroke_width stroke-width."""
    text = ''.join(f' {key.replace("tw_", "tw:").replace("_", "-")}="{value if isinstance(value, str) else num(value)}"'
                   for key, value in attributes.items() if value is not None)
    if not children:
        return f'<{element}{text}/>'
    return f'<{element}{text}>\n{_lines(children)}\n</{element}>'


def _transform(x, y, scale, turn, mirror):
    parts = [f'translate({num(x)} {num(y)})' if x or y else '', f'rotate({turn:.0f})' if turn else '',
             f'scale({num(-scale)} {num(scale)})' if mirror else f'scale({num(scale)})' if scale != 1 else '']
    return ' '.join(part for part in parts if part) or None


def group(*children, at=(0, 0), scale=1, turn=0, mirror=False, **attributes):
    return tag('g', *children, **attributes, transform=_transform(*at, scale, turn, mirror))


def use(name, x=0, y=0, scale=1, turn=0, mirror=False, **attributes):
    if name in stamps and name not in _definitions:
        _definitions[name] = group(*stamps[name](), id=name)
    return tag('use', href='#' + name, transform=_transform(x, y, scale, turn, mirror), **attributes)


def borrowed(reference, x=0, y=0, scale=1, mirror=False, **attributes):
    """A prop of another file."""
    return group(tag('use', href=reference), at=(x, y), scale=scale, mirror=mirror, **attributes)


def fresh_id(stem):
    return f'{stem}{len(_definitions)}'


def define(name, element, *children, **attributes):
    _definitions[name] = tag(element, *children, id=name, **attributes)
    return f'url(#{name})'


def gradient(name, stops, element='linearGradient', **attributes):
    """Stops are (offset, colour) or (offset, colour, opacity)."""
    marks = ''.join(tag('stop', offset=s[0], stop_color=s[1], stop_opacity=s[2] if len(s) > 2 else None) for s in stops)
    return define(name, element, marks, **attributes)


def flat(outline, fill, opacity=None, **attributes):
    """`outline` is path data, or a list of points."""
    if not isinstance(outline, str):
        outline = 'M' + ' '.join(f'{num(x)} {num(y)}' for x, y in outline) + ('' if fill == 'none' else 'z')
    return tag('path', d=outline, fill=fill, opacity=opacity, **attributes)


def oval(x, y, rx, ry, fill, opacity=None, **attributes):
    return tag('ellipse', cx=x, cy=y, rx=rx, ry=ry, fill=fill, opacity=opacity, **attributes)


def ring(x, y, rx, ry, colour, width, opacity=None, dash=None):
    return oval(x, y, rx, ry, 'none', opacity, stroke=colour, stroke_width=width, stroke_dasharray=dash)


def line(course, colour, width=1, opacity=None, dash=None):
    return flat(course, 'none', opacity, stroke=colour, stroke_width=width, stroke_dasharray=dash, stroke_linecap='round')


def halo(name, colour):
    return gradient(name, [(0, colour, .9), (.25, colour, .45), (.6, colour, .12), (1, colour, 0)], 'radialGradient')


def glow(x, y, radius, colour, opacity=None, ry=None):
    return oval(x, y, radius, ry or radius, halo('glow-' + colour[1:], colour), opacity)


def gloom(colour, *pools):
    """Tints the stage with the colour of its shadows, but for the pools of light: (x, y, rx, ry, colour)."""
    def pool(x, y, rx, ry, tint):
        stops = [(0, tint), (.3, tint, .92), (.55, tint, .55), (.8, tint, .14), (1, tint, 0)]
        return oval(x, y, rx, ry, gradient('pool-' + tint[1:], stops, 'radialGradient'))

    return group(flat(STAGE, colour), [pool(*each) for each in pools], style='mix-blend-mode:multiply')


def moon(x, y, radius):
    return borrowed('moon.svg#moon', x, y, radius / 26)


def wisp(x, y, width, colour, opacity):
    """A streak of thin cloud or mist."""
    puffs = ((0, 0, .5, .05), (-.22, -.035, .26, .05), (.06, -.06, .2, .055), (.3, .04, .36, .028), (-.34, .05, .3, .02))
    return group([glow(x + dx * width, y + dy * width, rx * width, colour, ry=ry * width) for dx, dy, rx, ry in puffs], opacity=opacity)


def on_curve(knots, along):
    """The place `along` (0 to 1) a Catmull-Rom curve through tuples of any length."""
    padded = [knots[0], *knots, knots[-1]]
    place = min(max(along, 0), .9999) * (len(knots) - 1)
    t = place % 1
    return tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                 for a, b, c, d in zip(*padded[int(place):int(place) + 4]))


def area(x, y, width, height, **attributes):
    return tag('tw:area', x=x, y=y, width=width, height=height, **attributes)


def camera(view, x, y, zoom, width=48, height=48):
    return tag('tw:camera', on=f'zoom{view}', at=f'{x} {y}', zoom=zoom, button=f'{x - width // 2} {y - height // 2} {width} {height}')


def seen_from(room, *views):
    """The tw:on of a clip that only these close views show; one that turns would be baked for its neighbours too.

    Frame 1 is where a hint page's glimpse stands.
    """
    return ' '.join(['1', room, *(f'zoom{view}' for view in views)])


def write(script, purpose, drawing, includes=()):
    """Writes the SVG that stands beside the script."""
    source = Path(script)
    head = ''.join(f'<xi:include href="{name}"/>\n' for name in includes)
    source.with_suffix('.svg').write_text(f'''<svg xmlns="http://www.w3.org/2000/svg" xmlns:tw="urn:tarnwick" xmlns:xi="http://www.w3.org/2001/XInclude" viewBox="0 0 800 480">
<!-- {purpose} Written by {source.name}: change the script, not this file. -->
<defs>
{head}''' + '\n'.join(_definitions.values()) + f'\n</defs>\n{drawing}\n</svg>\n')
