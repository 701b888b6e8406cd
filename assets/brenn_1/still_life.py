"""Grounds, props and effects for the views that are seen from close by.

They are drawn in `close_up`: three units to one, around the middle of the play area, where the
player sees x from -119 to 119 and y from -72 to 72.
"""
from kit.drawing import crescent, define_gradient, polar, polygon, spokes, star

from furnish import DARK_WOOD, GILT, METAL, PALE_WOOD, PAPER, cracks, handwriting, ledge, specks
from paints import SHADE, ball, barrel, face, haze, tone
from sketch import INK, area, circle, disc, glinting, glow, group, hollow, line, mirrored, path, rect, rng, rod, shadow, solid, use

LEFT, TOP, WIDTH, HEIGHT = -120, -88, 268, 161
STEEL, COPPER, CHINA, SPARK = '#8796a8', '#c9794a', '#dfe6ea', '#fff2b8'
CLOSE_UP = 3  # units on the screen to one of a close-up, as the zoom of a close view is


def close_up(id=None, **attributes):
    return group(id, (358, 263), 3, **attributes)


def moving(keys, on=None, pivot=None, **attributes):
    return group(tw_keys=keys, tw_on=on, tw_pivot=pivot, **attributes)


def studs(points, r=.9):
    for x, y in points:
        disc(x, y, r, ball(GILT), INK, .2)


def gear(x, y, r, colour=METAL):
    teeth, depth = round(r) + 5, min(1, r / 7)
    path(polygon(polar(r + lift * depth, 360 * (k + step) / teeth, x, y) for k in range(teeth)
                 for step, lift in ((0, -1), (.15, 1), (.45, 1), (.6, -1))), face(colour), INK, .3)
    disc(x, y, r * .68, tone(colour, -.8))
    line(spokes(x, y, 0, r * .68, 6), colour, r * .14)
    disc(x, y, r * .24, ball(GILT), INK, .3)


def wallpaper(colour):
    with group(surface='aged'):
        rect(LEFT, TOP, WIDTH, HEIGHT, face(colour))
        spots = [(x + 9 * (row % 2), y, row % 2) for row, y in enumerate(range(-82, 72, 12)) for x in range(LEFT, 150, 18)]
        path(''.join(crescent(x, y, 2.2) if odd else star(x, y, 2.4, 5, .45) for x, y, odd in spots), GILT, alpha=.22)


def masonry(colour='#6d6a7c'):
    with group(surface='aged'):
        rect(LEFT, TOP, WIDTH, HEIGHT, tone(colour, -.7))
        for row, y in enumerate(range(TOP, 72, 17)):
            for x in range(LEFT - 19 * (row % 2), 150, 38):
                rect(x + .6, y + .6, 36.8, 15.8, face(tone(colour, rng.choice((-.2, -.1, 0, .08)))), r=1.2)
        cracks(LEFT, TOP, WIDTH, HEIGHT, 60, INK, .4)


def boards(colour):
    with group(surface='grainV'):
        for x in range(LEFT, 150, 21):
            rect(x, TOP, 21, HEIGHT, face(tone(colour, rng.choice((-.15, -.05, .04)))), INK, .6)


def table(colour, back=14):
    rect(LEFT, back - 9, WIDTH, 9, define_gradient('rising-shade', [(0, INK, 0), (1, INK, .6)], x2=0, y2=1))
    with group(surface='grainH'):
        y, depth = back, 8
        while y < 73:
            rect(LEFT - 1, y, WIDTH + 2, depth, face(tone(colour, rng.choice((-.08, 0, .06)))), INK, .4)
            line(f'M{LEFT} {y + .5:.1f}h{WIDTH}', tone(colour, .35), .3, .6)
            y, depth = y + depth, depth * 1.3
    rect(LEFT, back, WIDTH, 14, SHADE, alpha=.6)


def night_view(outline, moon, horizon):
    """The lake under the moon, seen through a window of that outline."""
    with group(clip=outline):
        rect(LEFT, TOP, WIDTH, horizon - TOP, 'url(#sky)')
        specks(LEFT, TOP, WIDTH, horizon - TOP - 12, 220, '#eef4ff', .55)
        full_moon(*moon)
        path(f'M{LEFT} {horizon}v-12q30-16 60-3t56-5 60 2 50-6 42 8v16z', '#34498a')
        path(f'M{LEFT} {horizon}v-5q40-9 80-1t90-2 98-1v9z', '#202f62')
        rect(LEFT, horizon, WIDTH, 60, define_gradient('lake', [(0, '#7c9fcc'), (.5, '#2b4580')], x2=0, y2=1))
        for k in range(7):
            line(f'M{moon[0] - rng.uniform(3, 6 + k):.1f} {horizon + 1.5 + 2 * k}h{8 + 1.5 * k}', '#f4f2dc', .6, .7)


def full_moon(x, y, r):
    disc(x, y, r * 3.6, haze('#b5d0ff'), alpha=.55)
    disc(x, y, r, '#f6f2da')
    for across, down, size in ((-.3, -.35, .26), (.15, -.5, .14), (.38, -.08, .22), (-.48, .15, .16), (.1, .5, .12)):
        disc(x + across * r, y + down * r, size * r, '#c3c9c4', alpha=.6)


def lamplight(*lamps):
    for x, y in lamps:
        glow(x, y, 70, 60, '#ff9636', .42)
    rect(LEFT, TOP, WIDTH, HEIGHT, 'url(#vignette)', alpha=.85)


def shelf(x, y, width):
    for bracket in (x + 6, x + width - 9):
        solid(f'M{bracket} {y + 3}h3v11q-3-3-3-11z', DARK_WOOD, face)
    ledge(x, y, width, PALE_WOOD, 3)


def cushion(x, y, half, colour):
    shadow(x + 2, y + 6, half * 1.35, 7)
    with group(at=(x, y), scale=half / 20):
        solid('M-21 3Q0 14 21 3L20 0H-20z', tone(colour, -.3))
        solid('M-15-6Q0-9 15-6 19-2 22 2 0 9-22 2-19-2-15-6z', colour)
        line('M-22 2Q0 9 22 2', GILT, .9, dash='1 .35')
        line('M-13-4l7 2M13-4l-7 2M-17 2l9-1M17 2l-9-1', tone(colour, -.5), .4, .7)
        mirrored(lambda: solid('M22 2l2.5 7h-4z', GILT, barrel))


def wanted(item, x, y, scale=.3, trace=.15):
    """A brass plate with the hollow of the item that its target wants; a stronger `trace` of its markings tells
    apart items of one kind, such as two bottles."""
    half = 30 * scale + 1
    rect(x - half, y - half, 2 * half, 2 * half, face('#dba848'), '#5c3a14', .5, r=2.5)
    studs([(x + a * (half - 1.7), y + b * (half - 1.7)) for a in (-1, 1) for b in (-1, 1)], .6)
    hollow(item, (x, y), scale, trace=trace)


def note(x, y, turn, width=26, rows=7):
    with group(at=(x, y), turn=turn, surface='cast'):
        rect(-width / 2, 0, width, rows * 2.4 + 6, face(PAPER))
        handwriting(2.5 - width / 2, 5, width - 5, rows, 2.4)
        disc(0, 1.5, 1, ball('#c03a3a'))


def twinkles(x, y, radius, count, colour=SPARK, size=2.4):
    """Round motes: a four-pointed twinkle is the glint of what can be taken."""
    path(''.join(circle(*polar(radius * rng.uniform(.55, 1), 360 * k / count + rng.uniform(-12, 12), x, y),
                        size * rng.uniform(.2, .4)) for k in range(count)), colour)


def burst(x, y, radius, first, last, colour=SPARK):
    """A flash with flying sparks, from one frame to another."""
    with moving(f'{first}: scale .4; {last}: scale 1.3 alpha 0 ease out', f'{first}-{last}', f'{x} {y}'):
        disc(x, y, radius, haze(colour))
        line(spokes(x, y, radius * .45, radius * .8, 11, 8), colour, .6)
        twinkles(x, y, radius, 12, '#ffffff')


def beckon(x, y, radius):
    """A ring that keeps spreading from what wants to be pressed."""
    with group(tw_frames=36, tw_play='loop', tw_class='Pulse', tw_touch='none'):
        with moving('1: scale .8; 30: scale 1.45 alpha 0 ease out', pivot=f'{x} {y}'):
            disc(x, y, radius, None, SPARK, radius / 14)


def prize(item, x, y, scale, last):
    """The reward, offered on the last frame, glinting as everything does that can be taken."""
    with group(at=(x, y), tw_name='pt1', tw_on=last):
        glinting(item, scale, shown=CLOSE_UP)
        area(-30 * scale, -30 * scale, 60 * scale, 60 * scale)


def pour(item, x, y, floor, colour, first, last):
    """A vessel tips its mouth over (x, y) and a stream falls to the floor."""
    with moving(f'{first + 3}: scaley .05; {first + 5}: scaley 1; {last - 3}:; {last - 1}: alpha 0',
                f'{first + 3}-{last - 1}', f'{x} {y}'):
        rod(f'M{x} {y}q-1.5 3-1.5 {floor - y}', colour, 2)
    with moving(f'{first}: x 8; {first + 4}: x 0 rotate -112; {last - 3}: rotate -125; {last}: alpha 0',
                f'{first}-{last}', f'{x} {y}'):
        use(f'item{item}', (x, y + 13), .6)
