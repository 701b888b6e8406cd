"""What furnishes the observatory around its locks: bookcases, hangings, instruments and stores."""
from kit.drawing import polygon, polyline, spokes, star

from furnish import GILT, METAL, PALE_WOOD, PAPER, WOOD, books, candle, candlestick, constellation, handwriting, ivy, jar, pile
from paints import BRASS, SHADE, ball, barrel, face, haze, roll
from sketch import INK, circle, disc, group, lathe, line, mirrored, oval, path, rect, rng, rod, shadow, solid
from still_life import cushion, note, studs

CRIMSON, NAVY = '#8c2b3a', '#22356e'


def low_bookcases(wall, height):
    """Follows the foot of the curved wall; `wall` gives the point at (across, height)."""
    def run(left, right, up):
        return [wall(left + (right - left) * k / 4, up) for k in range(5)]

    for bay in range(-6, 6):
        left, right = bay * .2, bay * .2 + .2
        (start, foot), (end, other_foot) = wall(left, 4), wall(right, 4)
        with group(f'low-case{bay + 6}'):
            path(polygon(run(left, right, height) + run(left, right, 0)[::-1]), '#1e1216')
            if bay in (-3, 4):
                for row, count in enumerate((9, 8, 6)):
                    for k in range(count):
                        x = start + 11 + 6.8 * k + 3.4 * row
                        scroll_end(x, foot + (other_foot - foot) * (x - start) / (end - start) - 3.4 - 5.8 * row)
            else:
                books(start + 3, end - 3, lambda x: foot + (other_foot - foot) * (x - start) / (end - start), 23)
            path(polygon(run(left, right, height) + run(left, right, 4)[::-1]), '#140c1c', alpha=.34)
            path(polygon(run(left, right, height) + run(left, right, height - 9)[::-1]), '#050810', alpha=.35)
            path(polygon(run(left, right, 4) + run(left, right, -1)[::-1]), roll(WOOD), INK, .3)
    with group('low-case-frame'):
        for bay in range(-6, 7):
            (x, top), (_, foot) = wall(bay * .2, height), wall(bay * .2, -2)
            rect(x - 2.6, top, 5.2, foot - top, barrel(WOOD), INK, .3)
        rod(polyline([wall(k / 10, height) for k in range(-12, 13)]), PALE_WOOD, 4.5)


def scroll_end(x, y):
    disc(x, y, 3.2, ball('#dcc898'), '#5a4424', .3)
    line(f'M{x:.1f} {y:.1f}a.6.6 0 0 1 1 .4 1.3 1.3 0 0 1-2.4 0 2 2 0 0 1 3.4-1.6', '#5a4424', .35)


def star_chart(x, y, turn):
    with group(at=(x, y), turn=turn, surface='cast'):
        rect(-16, -19, 32, 38, face(PAPER))
        disc(0, -4, 13, 'url(#it-night)', '#8a6630')
        line(circle(0, -4, 8) + spokes(0, -4, 11.4, 13, 24), GILT, .25)
        constellation([(rng.uniform(-1, 1) + k * 3.6, rng.uniform(-10, 2)) for k in range(-2, 3)], GILT, .7)
        handwriting(-12, 12.5, 24, 3)
        for end in (-19, 19):
            rod(f'M-18 {end}h36', WOOD, 1.8)


def banner():
    """Hangs behind the eagle's shield."""
    outline = 'M-41-44H41V34L0 50-41 34z'
    with group('banner', (474, 228)):
        with group(at=(3, 3)):
            path(outline, '#05040c', alpha=.4)
        line('M-41 35L0 51 41 35', GILT, 4, dash='.7 .5')
        solid(outline, CRIMSON, face)
        with group(clip=outline):
            for x in range(-41, 41, 14):
                rect(x, -44, 14, 96, barrel(CRIMSON), alpha=.5)
        line('M-38-39H38V32L0 46.5-38 32z', GILT, .8)
        path(''.join(circle(x, y, 1.5) for x in (-30, 30) for y in (-31, 27)), GILT)
        path(''.join(circle(x, y, 2.8) for x in (-30, 30) for y in (-31, 27)), None, GILT, .5)
        rod('M-45-44H45', METAL, 2.2)
        studs([(-46, -44), (46, -44)], 2.4)


def sconce(x, y):
    with group(at=(x, y)):
        shadow(2, 6, 10, 14, .6)
        oval(0, 6, 3.6, 8, BRASS, INK, .3)
        lathe(0, 6, (.8, 0, 2.4, 3, 1.2, 6, 5, 9), barrel(METAL))
        candle(0, -3, 11)


def hangings():
    banner()
    with group('charts'):
        star_chart(290, 206, -2)
        star_chart(644, 206, 3)
        note(54, 204, -5, 20, 8)
        note(66, 226, 6, 16, 5)
    with group('sconces'):
        sconce(531, 236)
        sconce(187, 226)
    with group('window-ivy'):
        for x, y, length, drift in ((552, 190, 7, -.6), (560, 182, 4, -1), (615, 188, 9, .6), (607, 180, 4, 1)):
            ivy(x, y, length, drift)
    with group('bookcase-top'):
        pile(208, 276, 2, 20, 4)


def armillary():
    with group('armillary', (196, 378)):
        shadow(4, 0, 27, 6, 1)
        lathe(0, 0, (15, 0, 13, 3, 4, 7, 6.5, 15, 2.6, 24, 5, 28, 2, 32), barrel(WOOD))
        with group(at=(0, -52)):
            rod(circle(0, 0, 20), METAL, 2)
            disc(0, 0, 13, haze('#ffc266'), alpha=.6)
            with group(turn=24):
                rod('M0-26V24M0-18a8 18 0 0 0 0 36 8 18 0 0 0 0-36', METAL, .9)
                disc(0, 0, 5, ball('#4a92c8'), INK, .3)
                rod('M-18 0a18 5 0 0 0 36 0M-14-11a14 3 0 0 0 28 0M-14 11a14 3 0 0 0 28 0', GILT, .9)
                disc(0, -27, 2.4, ball(GILT), INK, .3)
            with group(turn=-18):
                line('M-19 0a19 7 0 0 0 38 0', GILT, 4.4, dash='99')
                line('M-19 0a19 7 0 0 0 38 0', NAVY, 3.2, dash='4.4 .5')


def candelabrum(x, y):
    with group('candelabrum', (x, y)):
        shadow(3, 0, 20, 5, 1)
        lathe(0, 0, (11, 0, 8, 3, 2, 7, 3.6, 13, 1.4, 19, 1.4, 36, 3.2, 40, 1.4, 44, 1.4, 56, 4, 59), barrel(METAL))
        mirrored(lambda: [rod('M0-44C6-36 14-40 13-51', METAL, 1.4), lathe(13, -50, (1, 0, 4, 3), barrel(METAL))])
        for across, up, height in ((-13, -53, 8), (0, -59, 12), (13, -53, 10)):
            candle(across, up, height)


def night_watch():
    """The stool of whoever sat at the eyepiece."""
    with group('stool', (303, 339)):
        shadow(3, 0, 23, 5, 1)
        rod('M-9-20L-13 0M9-20L13 0M2-20L3-4M-11-9H11', WOOD, 2.6)
        oval(0, -20, 15, 4.6, roll(WOOD), INK, .3)
        solid('M-14-22C-14-30 14-30 14-22 8-17-8-17-14-22z', CRIMSON)
        line('M-14-22C-8-17 8-17 14-22', GILT, .9, dash='1 1')


def pigeonholes():
    """The back of the chart desk."""
    with group('pigeonholes', (99, 381)):
        solid('M-58 0V-24H-26Q0-36 26-24H58V0z', WOOD, face)
        line('M-56-22.5H-26Q0-34 26-22.5H56', GILT, .5)
        path(star(0, -25, 3.4), GILT)
        for x in (-54, -18, 22):
            rect(x, -19, 32 + 4 * (x == -18), 18, '#1e1216', PALE_WOOD, .6)
        books(-53, -22, -1.3, 16)
        for x, colour in ((-11, '#26305c'), (0, '#6b3b24'), (11, '#35603f')):
            jar(x, -2, 3.6, 11, colour)
        for x, y in ((26, -4.6), (33, -4.6), (40, -4.6), (47, -4.6), (29.5, -10.4), (36.5, -10.4)):
            scroll_end(x, y)
        rect(-54, -19, 108, 7, SHADE, alpha=.7)


def carpet():
    with group('carpet'):
        line('M187 410L168 490', '#d9c59a', 7, dash='.8 1')
        with group(at=(-40, 410), scale='1 .62', slant=-13.5):
            for inset, colour in ((0, '#6b2030'), (4, '#d9a855'), (6, '#1f3f5c'), (22, '#d9a855'), (24, CRIMSON)):
                rect(0, inset, 225 - inset, 140 - inset, colour)
            border = [(x, 14) for x in range(15, 212, 14)] + [(211, y) for y in range(28, 130, 14)]
            path(''.join(star(x, y, 5.5, 8, .5) for x, y in border), '#e6c583')
            for x in (75, 155):
                for reach, colour in ((42, '#d9a855'), (38, '#24505e'), (22, '#d9a855'), (11, CRIMSON)):
                    path(star(x, 74, reach, 8, .72), colour)
            path(''.join(star(x, y, 7, 8, .5) for x in (35, 115, 191) for y in (36, 108)), '#e6c583')


def cushions():
    """Floor cushions for the night watch. They lie under the Eye's counter, so they are soft and open nothing."""
    with group('cushions', (662, 462)):
        cushion(0, 0, 30, '#4a3a5c')
        cushion(4, -11, 24, '#8c2f48')


def stores():
    with group('book-piles'):
        pile(326, 464, 6, 36, 6)
        pile(354, 474, 3, 32, 6)
        candlestick(326, 428, 8)
    with group('map-tubes', (566, 368)):
        shadow(3, 0, 17, 4, 1)
        for turn, length in ((-13, 40), (12, 36), (0, 46)):
            with group(at=(0, -4), turn=turn):
                rect(-3.2, -length, 6.4, length, barrel('#dcc898'), '#5a4424', .3)
                rect(-3.3, 8 - length, 6.6, 1.6, barrel(CRIMSON))
                oval(0, -length, 3.2, 1.2, '#6b5430', PAPER, .6)
        lathe(0, 0, (8, 0, 11, 10, 9, 20, 10.5, 23), barrel('#3d62a0'))
        line('M-10.6-10Q0-7 10.6-10M-9-19Q0-17 9-19', GILT, .8)


def furnishings():
    for draw in (carpet, night_watch, armillary, cushions, stores):
        draw()
    candelabrum(682, 380)
