"""Things that stand in several rooms: books, candles, plants, panelling."""
import math

from kit.drawing import define_gradient, polar, polygon, polyline, star

from paints import SHADE, ball, barrel, face, haze, roll, tone
from sketch import INK, disc, glow, group, lathe, line, part, path, put, rect, rng, shadow, solid, use

WOOD, DARK_WOOD, PALE_WOOD = '#7b4a2a', '#4e2d1d', '#a87142'
METAL, IRON, PAPER, GILT = '#cf9a3c', '#454a5a', '#eedfb8', '#e8c069'
LEATHERS = ['#8c2b33', '#27586a', '#35603f', '#a8742f', '#583a6b', '#c9b58a', '#6b3b24', '#2d3f78', '#a04a2a']


def define_books():
    """Spines of 6 by 24 units, standing on their lower left corner."""
    for k, leather in enumerate(LEATHERS * 2):
        with part(f'book{k}'):
            rect(0, -24, 6, 24, barrel(leather), tone(leather, -.75), .25, r=.8)
            if k % 3 == 0:
                line('M.4-21h5.2M.4-16h5.2M.4-11h5.2M.4-6h5.2', tone(leather, -.55), .9)
                line('M.4-21.5h5.2M.4-16.5h5.2M.4-11.5h5.2M.4-6.5h5.2', GILT, .3)
            elif k % 3 == 1:
                rect(.9, -19.5, 4.2, 5, '#2a1a1c' if k % 2 else PAPER, GILT, .25)
                line('M1.8-18h2.4M2.2-16.4h1.6M.5-22h5M.5-3h5M.5-2h5', GILT if k % 2 else '#8a6630', .4)
            else:
                line('M.5-22h5M.5-21h5M.5-3h5', GILT, .35)
                line('M3-11v6', GILT, 1, dash='.9 .4 .5 .4')
                disc(3, -16, 1.5, None, GILT, .45)
                disc(3, -16, .6, GILT)


def books(left, right, floor, height):
    """A row of books; `floor` is a y, or a function of x where the shelf slopes."""
    x = left
    while x < right - 4:
        kind, size, thick = rng.randrange(18), rng.uniform(.7, 1) * height, rng.uniform(3.8, 6.6)
        for _ in range(rng.choice((1, 1, 1, 2, 3))):
            if x + thick > right:
                return
            y = floor(x + 2) if callable(floor) else floor
            put('use', href=f'#book{kind}', transform=f'matrix({thick / 6:.2f} 0 0 {size / 24:.2f} {x:.1f} {y:.1f})')
            x += thick


def pile(x, y, count, length=26, thick=5):
    shadow(x + 2, y, length * .75, 3)
    for k in range(count):
        leather, w = rng.choice(LEATHERS), length * rng.uniform(.8, 1.05)
        left, top = x - w / 2 + rng.uniform(-2, 2), y - (k + 1) * thick
        rect(left, top, w, thick, roll(leather), INK, .3, r=1.2)
        if k % 2:
            rect(left + 2, top + .9, w - 2.3, thick - 1.8, roll('#d8c69a'))
        else:
            line(f'M{left + 3:.1f} {top + .5:.1f}v{thick - 1}m1.5 0v{1 - thick}m{w - 9:.1f} 0v{thick - 1}', GILT, .45)


def handwriting(x, y, width, rows, pitch=2, colour='#4a3424'):
    d = ''
    for row in range(rows):
        at, end = x, x + width * (rng.uniform(.9, 1) if row < rows - 1 else .6)
        while at < end - 1.5:
            letters = min(rng.randint(2, 6), int((end - at) / .6))
            d += f'M{at:.1f} {y + row * pitch:.1f}' + ''.join(
                f'q.4 {rng.choice((-.9, -.9, -.7, -1.9, 1.1))} .6 0' for _ in range(letters))
            at += letters * .6 + .8
    line(d, colour, .16)


def page_paint():
    """Paper that curves out of a book's gutter, on the left."""
    return define_gradient('page', [(0, '#a88f62'), (.14, '#f2e4be'), (1, '#e6d3a4')])


def constellation(points, colour, size=.8):
    line(polyline(points), colour, size * .3, .8)
    for x, y in points:
        disc(x, y, size * rng.uniform(.55, .9), colour)


def specks(x, y, w, h, count, colour, size=.5, alpha=None):
    for weight in (.6, 1.3):
        line(''.join(f'M{x + rng.random() * w:.1f} {y + rng.random() * h:.1f}h.01' for _ in range(count // 2)),
             colour, size * weight, alpha)


def cracks(x, y, w, h, count, colour, alpha, flatten=1):
    """Hairlines that wander over stone."""
    d = ''
    for _ in range(count):
        d += f'M{x + rng.random() * w:.1f} {y + rng.random() * h:.1f}l'
        d += ' '.join(f'{rng.uniform(.5, 3) / flatten:.1f} {rng.uniform(-1, 2):.1f}' for _ in range(rng.randint(2, 5)))
    line(d, colour, .25, alpha)


def cubby(x, floor, half, colour):
    """A lined and framed compartment, two shelves high."""
    rect(x - half, floor - 57, 2 * half, 57, ball(colour))
    rect(x - half, floor - 57, 2 * half, 12, SHADE, alpha=.7)
    for side in (-1, 1):
        rect(x + side * half - 1.6, floor - 58, 3.2, 58, barrel(WOOD), INK, .3)
    ledge(x - half - 3, floor - 60, 2 * half + 6, PALE_WOOD, 3)
    ledge(x - half - 3, floor, 2 * half + 6, PALE_WOOD, 3.4)


def flame(x, y, size=1):
    with group(at=(x, y), scale=size):
        disc(0, -4, 9, haze('#ffc266'), alpha=.6)
        path('M0 0C-3.5-1-2.5-5 .4-10 1.5-5 3.6-1 0 0z', '#ffc957')
        path('M0-.3C-1.8-1-1.2-3 .1-6 1-3 1.8-1 0-.3z', '#fffdf0')


def candle(x, y, height):
    rect(x - 1.9, y - height, 3.8, height, barrel('#f4e6c2'), r=.8)
    line(f'M{x - 1.5} {y - height + .5}v4m2.4-4v2.2', '#fff8e2', 1)
    flame(x, y - height - .4, .85)


def candlestick(x, y, height=14):
    shadow(x + 1, y, 8, 2)
    lathe(x, y, (6, 0, 4.5, 1.5, 1.3, 3.5, 2.6, 7, 1.1, 10, 1.5, 13, 4, 15, 2.3, 15.5, 2.5, 18), barrel(METAL))
    candle(x, y - 18, height)


def potted_fern(x, y, size=1):
    """A little fern, for a shelf: scenery that is plainly no item."""
    for lean, length in ((-70, 13), (-25, 16), (20, 15), (65, 12)):
        frond(x, y - 6 * size, length * size, lean, '#3f8046')
    lathe(x, y, (3.6 * size, 0, 5 * size, 6 * size, 5.6 * size, 7.5 * size), barrel('#b5613a'))


def jar(x, y, r, height, colour):
    lathe(x, y, (r * .85, 0, r, 2, r, height * .62, r * .45, height * .82, r * .5, height), barrel(colour))
    rect(x - r * .42, y - height - 2, r * .84, 2.4, barrel('#b98a52'), r=.5)
    rect(x - r * .6, y - height * .52, r * 1.2, height * .3, face(PAPER))
    handwriting(x - r * .45, y - height * .4, r * .95, 2, 1.4)


def panel(x, y, w, h, colour):
    """A raised field in a sunken frame."""
    rect(x, y, w, h, tone(colour, -.55))
    line(f'M{x} {y + h}h{w}v{-h}', tone(colour, .3), .7)
    rect(x + 2.5, y + 2.5, w - 5, h - 5, face(colour))
    line(f'M{x + 2.5} {y + h - 2.5}v{5 - h}h{w - 5}', tone(colour, .3), .5)


def ledge(x, y, w, colour, thick=4):
    rect(x + 2, y + thick, w - 4, thick * 2.2, SHADE)
    rect(x + 2, y + thick - .5, w - 4, thick * .55, tone(colour, -.35))
    rect(x, y, w, thick, roll(colour), INK, .3, r=thick / 3)


def turned_leg(x, y, height, r, colour=WOOD):
    profile = [(.5, 0), (.8, .04), (.4, .09), (.6, .35), (1.1, .64), (.5, .74), (1, .79), (.6, .84), (1, .88), (1, 1)]
    lathe(x, y, [v for a, b in profile for v in (a * r, b * height)], barrel(colour))


def define_leaves():
    for k, green in enumerate(('#3f8046', '#2b6141', '#62a04e')):
        with part(f'ivy{k}'):
            solid('M0 0C-3-2-6 0-5.5 3L-3 4.5Q-3 8 0 10.5 3 8 3 4.5L5.5 3C6 0 3-2 0 0z', green)
            line('M0 0v8M0 1l-4 1.6M0 1l4 1.6', tone(green, .5), .25)


def ivy(x, y, length, drift=0):
    points = [(x + drift * k + 2.5 * math.sin(k + x), y + 5 * k) for k in range(length)]
    line(polyline(points), '#2b4a2a', .6)
    for k, point in enumerate(points):
        use(f'ivy{rng.randrange(3)}', point, .85 - .4 * k / length, rng.uniform(25, 70) * (-1) ** k)


def frond(x, y, length, lean, green):
    """A fern leaf that rises from (x, y) and curls over to the side of `lean`."""
    d, spine, heading = '', [(x, y)], -90 + lean * .4
    for k in range(13):
        heading += lean / 11
        here = polar(length / 13, heading, *spine[-1])
        spine.append(here)
        reach = length * .2 * math.sin(math.pi * (k + 2) / 15.5)
        for side in (-65, 65):
            d += polygon([here, polar(reach * .55, heading + side - 18, *here), polar(reach, heading + side, *here),
                          polar(reach * .55, heading + side + 18, *here)])
    path(d, green, tone(green, -.5), .15)
    line(polyline(spine), tone(green, .3), .35)


def cobweb(x, y, reach, start):
    """Fills the quarter turn from the angle `start`."""
    angles = [start + 22.5 * k for k in range(5)]
    d = ''.join(polyline([(x, y), polar(reach, a, x, y)]) for a in angles)
    for share in (.25, .45, .65, .85):
        d += polyline([polar(reach * share, start, x, y)])
        for a in angles[1:]:
            d += 'Q%.1f %.1f %.1f %.1f' % (*polar(reach * share * .85, a - 11, x, y), *polar(reach * share, a, x, y))
    line(d, '#dfe8f0', .2, .55)


def night(centre, spared, warm, cool):
    """Cools and darkens the room but for the spared places (x, y, radius), then lets its lamps shine."""
    paint = define_gradient('ambient', [(0, '#ffffff'), (.45, '#ece8ee'), (.8, '#9fa6c8'), (1, '#636c9c')], radial=True,
                            cx=centre[0], cy=centre[1], r=.66)
    with group(style='mix-blend-mode:multiply'):
        rect(0, 0, 800, 480, paint)
        for x, y, r in spared:
            disc(x, y, r, define_gradient('spared', [(.35, '#fff8ea', 1), (1, '#fff8ea', 0)], radial=True))
    for x, y, rx, ry, alpha in warm:
        glow(x, y, rx, ry, '#ff9636', alpha)
    for x, y, rx, ry, alpha in cool:
        glow(x, y, rx, ry, '#7fb0ff', alpha)
