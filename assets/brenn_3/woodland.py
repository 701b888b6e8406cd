"""Brushes for the roots and the burrow workshop: shaded solids, roots, plants and clips.

Every brush returns SVG as text. Light comes from the upper left.
"""
import math
import random

from kit.drawing import area, define, define_gradient, fresh_id, line, mix, num, on_curve, oval, path, smooth, tag

from brushes import glint, glint_spot, glints, glow, group, ring, stamps, use

rng = random.Random(3)
between = rng.uniform

GOLD, IRON, CREAM, INK = '#d9a441', '#4c5466', '#f0e2bc', '#24140e'
OAK, PINE, WALNUT, BARK = '#a06a36', '#d8a864', '#6a3c22', '#64462e'
MOSSES = ['#3c6a2a', '#54862e', '#74a23a', '#2e5a2c']


def lit(colour, share=.35):
    return mix(colour, '#fff0c4', share)


def dim(colour, share=.45):
    return mix(colour, '#100a1a', share)


def paint(colour, form):
    """The shading of a `ball`, an upright `post`, a lying `beam`, a flat `slab` or a `pit`."""
    name = f'{form}-{colour[1:]}'
    if form == 'ball':
        return define_gradient(name, [(0, lit(colour, .42)), (.45, colour), (1, dim(colour, .6))], radial=True, cx=.34, cy=.26, r=.85)
    if form == 'pit':
        return define_gradient(name, [(0, colour), (1, dim(colour, .8))], radial=True, cx=.56, cy=.68, r=.65)
    if form == 'slab':
        return define_gradient(name, [(0, lit(colour, .16)), (1, dim(colour, .3))], x2=.7, y2=1)
    stops = [(0, dim(colour, .1)), (.22, lit(colour)), (.55, colour), (1, dim(colour, .58))]
    return define_gradient(name, stops, x2=int(form == 'post'), y2=int(form == 'beam'))


def _solid(colour, form, edge):
    return dict(fill=paint(colour, form), stroke=dim(colour, .68) if edge else None, stroke_width=edge or None)


def shape(outline, colour, form='ball', edge=.7):
    return tag('path', d=outline, **_solid(colour, form, edge))


def ball(x, y, rx, ry, colour, form='ball', edge=.6):
    return tag('ellipse', cx=x, cy=y, rx=rx, ry=ry, **_solid(colour, form, edge))


def block(x, y, width, height, colour, form='slab', corner=1, edge=.6):
    return tag('rect', x=x, y=y, width=width, height=height, rx=corner, **_solid(colour, form, edge))


def rod(course, colour, width):
    """A round stick, wire or rope along a path."""
    shine = group(line(course, lit(colour, .45), width * .3), at=(-width * .16, -width * .18))
    return '\n'.join([line(course, dim(colour, .65), width * 1.25), line(course, colour, width * .85), shine])


def dots(points, colour, size, opacity=None):
    return line(''.join(f'M{num(x)} {num(y)}h.01' for x, y in points), colour, size, opacity)


def scatter(count, left, top, right, bottom):
    return [(between(left, right), between(top, bottom)) for _ in range(count)]


def around(count, rx, ry=None, x=0, y=0):
    return [(x + rx * math.cos(math.tau * k / count), y + (ry or rx) * math.sin(math.tau * k / count)) for k in range(count)]


def shadow(x, y, rx, ry, opacity=None):
    stops = [(0, '#0a0610', .8), (.55, '#0a0610', .5), (1, '#0a0610', 0)]
    return oval(x, y, rx, ry, define_gradient('contact', stops, radial=True), opacity)


def relief(outline, colour, surface, depth, light='#ffd68a', **attributes):
    """Rounds any silhouette with a lit rim above and a deep shade below.

    Faint strokes do this in place of a filter, which would leave bands at the edge of a close view.
    """
    name = fresh_id('form')
    define(name, 'path', d=outline)
    steps = min(20, int(depth * 1.2) + 4)

    def rim(tone, reach, strength):
        strokes = [use(name, -.55 * reach * k / steps, -.65 * reach * k / steps, stroke_width=2 * abs(reach) * k / steps)
                   for k in range(1, steps + 1)]
        return group(strokes, fill='none', stroke=tone, stroke_opacity=f'{strength / steps:.3f}')

    return group(use(name, fill=colour), surface, rim('#0a0a16', depth * 1.2, 1.25), rim(light, -depth * .5, .5),
                 clip_path=define(name + '-edge', 'clipPath', use(name)), **attributes)


def blob(x, y, rx, ry, rough=.14, corners=8):
    return smooth([(x + dx * between(1 - rough, 1 + rough), y + dy * between(1 - rough, 1 + rough))
                   for dx, dy in around(corners, rx * 1.08, ry * 1.08)])


class Limb:
    """A root or trunk through (x, y, width) knots. `along` runs 0 to 1, `across` -1 to 1."""

    def __init__(self, *knots):
        self.knots = knots
        self.length = sum(math.dist(a[:2], b[:2]) for a, b in zip(knots, knots[1:]))
        self.girth = max(knot[2] for knot in knots)

    def point(self, along, across=0):
        (x, y, width), before, after = (on_curve(self.knots, along + step) for step in (0, -.01, .01))
        heading = math.atan2(after[1] - before[1], after[0] - before[0])
        return x - math.sin(heading) * width / 2 * across, y + math.cos(heading) * width / 2 * across

    def outline(self):
        steps = max(6, int(self.length / 17))
        return smooth([self.point(k / steps, side * between(.93, 1.07)) for side in (1, -1) for k in range(steps + 1)[::side]])

    def streak(self, length, width):
        """A sliver of bark that lies along the grain."""
        span = min(.9, length / self.length)
        start, across = between(0, 1 - span), between(-.98, .98)
        (ax, ay), (mx, my), (bx, by) = (self.point(start + span * k / 2, across + between(-1.5, 1.5) / self.girth) for k in range(3))
        cx, cy, dx, dy = 2 * mx - (ax + bx) / 2 - ax, 2 * my - (ay + by) / 2 - ay, bx - ax, by - ay
        nx, ny = (side * width / (math.hypot(dx, dy) or 1) for side in (-dy, dx))
        return f'M{num(ax)} {num(ay)}q' + ' '.join(map(num, (cx + nx, cy + ny, dx, dy, cx - nx - dx, cy - ny - dy, -dx, -dy))) + 'z'

    def draw(self, colour=BARK, light='#ffd68a', furrow=1, **attributes):
        count = int(self.length * self.girth / 190 / furrow ** 1.3) + 2
        grain = [path(''.join(self.streak(between(22, 55) * furrow, between(.4, 1) * width * furrow) for _ in range(count)), tone, opacity)
                 for tone, width, opacity in ((lit(colour, .22), 2.4, .45), (dim(colour, .7), 1.4, .7))]
        return relief(self.outline(), colour, grain, min(48, self.girth / 4.5), light, **attributes)

    def moss(self, start, end, across, size=1):
        steps = int((end - start) * self.length / 5 / size) + 1
        return '\n'.join(use('moss', *self.point(between(start, end), across * between(.6, 1)), size * between(.6, 1.2), between(-40, 40))
                         for _ in range(steps))


def stone(x, y, rx, ry, colour='#76808a'):
    return shape(blob(x, y, rx, ry, corners=7), colour, edge=.5) + dots(scatter(4, x - rx * .6, y - ry * .5, x + rx * .6, y + ry * .5),
                                                                        dim(colour), .7, .5)


def log_end(x, y, radius):
    return group(use('log-end'), at=(x, y), scale=radius / 10, turn=between(-50, 50))


def _moss():
    return [shadow(0, 2, 9, 4, .6), oval(0, 0, 6, 2.8, MOSSES[3])] + [
        dots(scatter(16, -6 + k, -2 - k * .5, 6 - k, 2.5 - k), colour, 2 - k * .42) for k, colour in enumerate([*MOSSES[:3], '#b0d060'])]


def _fern():
    leaflets = []
    for k in range(2, 17):
        t = k / 17
        reach = 15 * math.sin(math.pi * (.16 + .82 * t))
        for side in (-1, 1):
            dx, dy = side * reach + 5 * t, side * reach * t * .6 - 4
            leaflets.append(f'M{num(22 * t * t)} {num(-70 * t + 10 * t * t)}q{num(dx / 2)} {num(dy / 2 - 3.4)} {num(dx)} {num(dy)}'
                            f'q{num(-dx / 2)} {num(2.6 - dy / 2)} {num(-dx)} {num(-dy)}')
    return [path(''.join(leaflets), stroke='#06201a', stroke_width=.3), line('M0 0Q0-35 22-60', '#c8e890', .6, .5)]


def _toadstool():
    return [shadow(3, 0, 16, 4), shape('M-4-26h8q-1 14 3 25-7 3-13 0 3-11 2-25z', '#e0d2b0', 'post', .4),
            shape('M-4-17h8l3 5q-7 3-14 0z', CREAM, 'post', .3),
            ball(0, -25, 20, 4.5, '#b89c78', 'slab', .3),
            line(''.join(f'M{num(x * .25)} -24L{num(x)} {num(y)}' for x, y in around(22, 19, 4, 0, -25)), '#6a5038', .3),
            shape('M-21-25C-19-47 19-47 21-25Q0-31-21-25z', '#d03a2a', edge=.4),
            dots([(-11, -33), (-2, -37), (8, -34)], CREAM, 3.6),
            dots([(-16, -29), (-4, -31), (3, -31), (14, -30), (4, -39), (-8, -37.5)], CREAM, 1.8)]


def _glowcaps():
    caps = [line(f'M{x / 3:.0f} 0Q{x} {y / 3:.0f} {x} {y}', '#bff0dc', 1.1)
            + shape(f'M{x - r} {y + 1}c0-{r * 1.5} {r * 2}-{r * 1.5} {r * 2} 0q-{r} 1.5-{r * 2} 0z', '#62f0d0', edge=0)
            for x, y, r in ((-7, -10, 4), (1, -18, 5), (8, -8, 3))]
    return [glow(0, -11, 26, '#50f0d0', .55), *caps]


stamps.update({
    'moss': _moss, 'fern': _fern, 'toadstool': _toadstool, 'glowcaps': _glowcaps,
    'leaf': lambda: [path('M0 0C-3-1-6-3-3-5c-5-1-5-5-1-5-3-3-1-6 1.5-5C-3-21 3-21 2.5-15c2.5-1 4.5 2 1.5 5 4 0 4 4-1 5 3 2 0 4-3 5z',
                          stroke='#0a1810', stroke_opacity=.4, stroke_width=.3),
                     path('M0 0V-19.4q3 1 2.5 4.4c2.5-1 4.5 2 1.5 5 4 0 4 4-1 5 3 2 0 4-3 5z', '#04100c', .22),
                     line('M0 2V-17M0-5l-3-2.5M0-5l3-2.5M0-10l-3-3M0-10l3-3', '#f0f0b0', .3, .45)],
    'grass': lambda: [path(''.join(f'M{k * 1.2:.1f} 0q{k * .4:.1f} -9 {k * 3 + between(-2, 2):.1f} {-between(11, 19):.1f}'
                                   f'Q{k * 1.8 + 1:.1f} -7 {k * 1.2 + 1.4:.1f} 0z' for k in range(-3, 4)))],
    'acorn': lambda: [shape('M-4-1C-5 6-1 8 0 9 1 8 5 6 4-1z', '#c48a3a', edge=.3), shape('M-5 0C-6-6 6-6 5 0Q0 1.5-5 0z', WALNUT, edge=.3),
                      line('M-3.5-1.2h7M-2-3h4', PINE, .6, dash='.1 1.4'), line('M0-4.5l1-2.5', WALNUT, 1)],
    'bracket': lambda: [shadow(1, 4, 15, 6), shape('M-14 0Q0 9 14 0z', '#e0c898', 'beam', .3),
                        shape('M-15 0C-10-9 10-9 15 0Q0 5-15 0z', '#c0742e', edge=.3), line('M-14 0Q0 4.4 14 0', CREAM, 1),
                        line('M-11-2Q0 1.5 11-2M-7-4Q0-2 7-4', '#6a3414', .7, .7)],
    'firefly': lambda: [glow(0, 0, 9, '#d8ff70'), oval(0, 0, 1, 1.2, '#fbffd0')],
    'log-end': lambda: [ball(0, 0, 10, 10, '#4a2c1a'), ball(0, 0, 8.4, 8.4, '#c89858', 'slab', 0),
                        *(ring(.3, .2, r, r, '#7a4a24', .4, .7) for r in (1.4, 3.2, 5, 6.8)), path('M0 0l7-5 .8 1.4z', INK, .7)],
    'shaving': lambda: [rod('M-6 1C0 3 4 0 3-3S-3-4-2-1 4 2 7-1', '#e8c488', 1.1)],
})


def ferns(x, y, scale, colours, fronds=7):
    """A clump of fern, its outer fronds behind the inner ones."""
    leans = sorted((-62 + 124 * k / (fronds - 1) + between(-6, 6) for k in range(fronds)), key=abs, reverse=True)
    return '\n'.join(use('fern', x, y, scale * between(.8, 1.1), lean, lean < 0, fill=colours[k % len(colours)])
                     for k, lean in enumerate(leans))


def strew(stamp, points, small, large, colours=(None,), sway=180):
    return '\n'.join(use(stamp, x, y, between(small, large), between(-sway, sway), fill=rng.choice(colours)) for x, y in points)


def hollow(item, x, y, scale, **attributes):
    """A recess in the shape of the item that a target wants."""
    return group(use(f'item{item}', filter='url(#hollow)'), at=(x, y), scale=scale, **attributes)


def reward(item, x, y, scale, turn=0, child='pt1', shown=1, **attributes):
    """An item that can be taken, with a halo to set it off from the scenery and its glint.

    `shown` is the zoom of the view that it is taken in, or a map of labels to zooms where the glint can follow the view.
    """
    reach = 29 * scale
    at = glint_spot(item, x, y, scale, turn)
    return group(glow(x, y, reach * 1.3, '#fff0b0', .4), use(f'item{item}', x, y, scale, turn),
                 glints(*at, shown) if isinstance(shown, dict) else glint(*at, shown),
                 area(x - reach, y - reach, 2 * reach, 2 * reach), tw_name=child, **attributes)


def passage(room, x, y, width, height, frame, arrow_at):
    """The way on through an opened gate."""
    arrow = use('arrow-right', *arrow_at, .72, -90)
    return group(arrow, area(x, y, width, height), tw_name=room, tw_button='', tw_on=frame)


def drifting_fireflies(room, points):
    flies = [group(use('firefly', x, y),
                   tw_keys=f'{rng.randint(30, 66)}: x {between(-14, 14):.0f} y {between(-12, 12):.0f} alpha .2; 96: x 0 y 0 alpha 1')
             for x, y in points]
    return group(flies, id='fireflies', tw_on=room, tw_frames='96', tw_play='loop', tw_class='Pulse', tw_touch='none')
