#!/usr/bin/env python3
"""Writes main1.svg, the study: an attic with a hearth, a round window and the locked door."""
from kit.drawing import arch, define_gradient, polar, polygon, polyline, spokes, star

from furnish import (DARK_WOOD, GILT, IRON, METAL, PALE_WOOD, PAPER, WOOD, books, candlestick, cobweb, constellation, cracks, define_books,
                     define_leaves, flame, frond, handwriting, ivy, jar, ledge, night, page_paint, panel, pile, potted_fern, specks,
                     turned_leg)
from paints import BRASS, GLASS, GOLD, SHADE, ball, barrel, face, haze, pattern, roll, tone
from sketch import (INK, area, bed, camera, circle, disc, eye_piece, group, lathe, line, mirrored, oval, path, pickup, rect, rng, rod,
                    scene, shadow, solid, use)

VANISHING_X, HORIZON, FLOOR = 365, 215, 348
STONE = '#8f8784'


def on_floor(x, y):
    """Where a board that meets the wall at x passes the height y."""
    return VANISHING_X + (x - VANISHING_X) * (y - HORIZON) / (FLOOR - HORIZON), y


def masonry(x, y, w, h, colours, course=15, length=30):
    with group(clip=f'M{x} {y}h{w}v{h}h{-w}z'):
        rect(x, y, w, h, tone(colours[0], -.6))
        for top in range(y, y + h, course):
            left = x - rng.uniform(0, length / 2)
            while left < x + w:
                size = length * rng.uniform(.7, 1.3)
                rect(left + .5, top + .5, size - 1, course - 1, face(rng.choice(colours)), r=course / 6)
                line(f'M{left + 1.4:.1f} {top + course - 4}v{6.5 - course}q0-1.2 1.6-1.2h{size * .6:.1f}', '#e6dcc8', .5, .3)
                left += size
        specks(x, y, w, h, w * h // 70, '#2c2630', .7, .35)
        cracks(x, y, w, h, w * h // 700, '#2c2630', .6)


def walls():
    with group('wallpaper', surface='aged'):
        rect(0, 0, 800, FLOOR, define_gradient('teal', [(0, '#1c4350'), (.55, '#2f7076'), (1, '#2c6464')], x2=0, y2=1))
        rect(0, 0, 800, FLOOR, pattern('sprigs', 22, 30, (
            f'<g fill="{GILT}" opacity=".3"><path d="{star(5.5, 7, 3.2, 5, .45)}"/>'
            '<path d="M18 19a3 3 0 1 0 0 6 4 4 0 0 1 0-6z"/></g>'
            '<path d="M0-8Q11 7 0 22M11-8Q0 7 11 22M0 22Q-11 37 0 52M11 22Q22 37 11 52M22-8Q11 7 22 22" '
            'fill="none" stroke="#9fd0c4" stroke-width=".3" opacity=".16"/>')))
    with group('wainscot', surface='grainV'):
        rect(0, 278, 800, 70, face(WOOD))
        for x in range(196, 800, 34):
            panel(x, 289, 28, 44, WOOD)
        ledge(0, 275, 800, PALE_WOOD)
        rect(0, 338, 800, 10, roll(DARK_WOOD))
    with group('boards', surface='grainH'):
        rect(0, FLOOR, 800, 132, '#24140e')
        for x in range(-20, 820, 22):
            joints = [FLOOR, rng.uniform(358, 395), rng.uniform(410, 465), 480]
            for far, near in zip(joints, joints[1:]):
                path(polygon([on_floor(x, far), on_floor(x + 21.3, far), on_floor(x + 21.3, near - .7),
                              on_floor(x, near - .7)]), tone('#8a5934', rng.uniform(-.28, .06)))
    rect(0, FLOOR, 800, 26, SHADE)


def roof():
    """A pair of curved crucks frames the window; boarded slopes close in on either side."""
    def half():
        path('M0 20Q125 40 166 150L440 96V0H0z', '#59382a')
        for k in range(9):
            line(f'M{20 + k * 17} {24 + k * k * 1.7:.0f}L440 {-150 + k * 28}', '#1c100c', .9)
        path('M166 150L440 96v30L170 172z', '#050810', alpha=.3)
        solid('M160 138L440 80v20L166 153z', WOOD, roll)
        solid('M108 72L300-20h40L120 84z', WOOD, roll)
        line('M-6 40Q165 52 168 240V348', '#050810', 22, .3)
        solid('M0 26Q178 44 178 240V350H161V240Q160 62 0 46z', '#86532e', face)
        line('M0 46Q160 62 161 240V350', '#d59c5e', 1, .7)
        for x, y in ((60, 47), (116, 80), (153, 134), (168, 205)):
            disc(x, y, 1.8, ball(DARK_WOOD), INK, .3)
        solid('M157 236h25v8q-4 2-4 9h-17q0-7-4-9z', PALE_WOOD, roll)

    with group('roof', (VANISHING_X, 0), surface='grainH'):
        mirrored(half)


def town():
    rect(-90, -90, 180, 130, 'url(#sky)')
    specks(-85, -85, 170, 95, 110, '#ffffff', .8)
    constellation([(-62, -26), (-52, -33), (-43, -31), (-35, -26), (-33, -17), (-21, -19), (-22, -29), (-35, -26)],
                  '#e6f0ff', .9)
    disc(30, -36, 50, 'url(#cool)')
    use('item30', (30, -36), .7)
    for x, y, size in ((44, -22, 1), (-28, -2, 1.3), (62, 0, .7)):
        with group(at=(x, y), scale=size):
            path('M-26 0q5-4 11-3 4-6 11-3 6-4 11 1 9-1 16 5z', '#b9cdea', alpha=.45)
    path('M-90 30L-62 4l12 9L-30-8-6 18 12 6l22 16L60 2l30 24v20H-90z', '#38528a')
    path('M-30-8l9 10-6-2-3 5-3-6-5 1zM60 2l9 7-6-1-4 3-1-4-5 0z', '#dbe8fb')
    path('M-90 28Q-55 16-20 32T50 30 90 28V44H-90z', '#233a68')
    rect(-90, 39, 180, 55, define_gradient('lake', [(0, '#7fa3cc'), (1, '#1b3060')], x2=0, y2=1))
    line(''.join(f'M{30 - w + rng.uniform(-3, 3):.1f} {41 + k * 2.4:.1f}h{2 * w:.1f}'
                 for k in range(14) for w in [rng.uniform(2, 5 + k * .6)]), '#fff8dc', .7, .8)
    path('M4 53h11l-2 2.5H6zM9 52V42l5 10zM8 52v-7l-4 7z', '#16213f')
    for base, wall, end in ((44, '#31426c', -14), (60, '#222e55', -20), (80, '#171f40', 60)):
        x = -88
        while x < end:
            w, h = rng.uniform(8, 12), rng.uniform(7, 13)
            rect(x, base - h, w, h + 14, wall)
            path(polygon([(x - 1, base - h), (x + w / 2, base - h - 7), (x + w + 1, base - h)]), tone(wall, -.35))
            line(polyline([(x + w / 2, base - h - 7), (x + w + 1, base - h)]), '#a9c2ea', .4)
            line(f'M{x + 2:.1f} {base - h + 3:.1f}h{w - 3:.1f}', '#ffd277', 2.2, dash=f'1.5 {rng.choice((2, 3, 9))}')
            x += w + .6
    path('M-46 46V18l4-14 4 14v28z', '#26345c')
    disc(-42, 22, 2.2, '#ffe2a0')


def window():
    with group('window', (365, 163)):
        disc(2, 5, 108, haze('#05040c'))
        with group(clip=circle(0, 0, 82)):
            town()
            path('M-80 10L10-80h18L-80 28zM-70 44L50-76h5L-68 47z', '#ffffff', alpha=.05)
        rod(circle(0, 0, 60) + spokes(0, 0, 60, 82, 12, 15), '#3b2a26', 1.8)
        with group(surface='grainH'):
            path(circle(0, 0, 94) + circle(0, 0, 80), face(PALE_WOOD), fill_rule='evenodd')
        line(spokes(0, 0, 80, 94, 12) + circle(0, 0, 94), INK, .6)
        disc(0, 0, 80.5, None, '#b9d2f0', 1, .7)
        path(''.join(circle(*polar(87, a), 2.2) for a in range(15, 360, 30)), GILT, INK, .3)

    def drape():
        solid('M66 70h50q3 90-4 152 9 40 8 104-8 5-14 0-7 5-13 0-6 3-11-1 5-60 17-103C84 190 70 130 66 70z', '#8f2a3a', barrel)
        for k in range(4):
            fold = f'M{74 + 11 * k} 72Q{78 + 10 * k} 170 {101 + 3 * k} 221Q{92 + 8 * k} 270 {88 + 9 * k} 324'
            line(fold, '#3a0c1c', 3, .55)
            with group(at=(-2.6, 0)):
                line(fold, '#dc6a66', 1.2, .4)
        rod('M97 219q9 7 17 0M111 223v14', METAL, 2)
        lathe(111, 248, (3, 0, 2, 7, 1, 8, 2, 10, .5, 12), barrel(METAL))
        disc(124, 69, 4.5, ball(METAL), INK, .3)

    with group('curtains', (365, 0)):
        rod('M-122 69H122', METAL, 3)
        mirrored(drape)
    with group('window-seat'):
        ledge(284, 268, 162, PALE_WOOD, 6)
        pile(412, 268, 3, 28)
        lathe(300, 268, (5, 0, 7.5, 10, 8.5, 11, 8.5, 13), barrel('#b5613a'))
        for lean in (-95, 90, -55, 50, -15, 15):
            frond(300, 255, 26, lean, rng.choice(('#4f9450', '#33713f')))


def portrait():
    with group('portrait', (104, 120)):
        for x in (-58, 58):
            oval(x, -4, 24, 28, haze('#ffc060'), alpha=.4)
            shadow(x + 2, 28, 9, 14, .7)
            solid(f'M{x} 17q7 8 0 22-7-14 0-22z', METAL)
            candlestick(x, 26, 12)
        oval(3, 4, 46, 56, haze('#05040c'))
        oval(0, 0, 36, 45, BRASS, INK)
        oval(0, 0, 33.5, 42.5, None, '#fbe7a8', 1.6, stroke_dasharray='.01 2.6')
        with group(clip='M-30 0a30 39 0 0 1 60 0 30 39 0 0 1-60 0z'):
            rect(-30, -40, 60, 80, ball('#23386a'))
            specks(-30, -38, 60, 45, 40, '#ffeec0')
            solid('M-30 42Q-28 12-8 8H8Q28 12 30 42z', '#7d2438')
            line('M-11 9Q-16 24-10 40M11 9Q16 24 10 40', '#d9b26a', 3)
            solid('M-11-14C-19-10-18 2-13 5H13C18 2 19-10 11-14z', '#d8d8dc')
            oval(0, -7, 10.5, 13, ball('#e9b48c'))
            solid('M-10.5-4Q-8 2 0 0 8 2 10.5-4 14 14 1 29-14 14-10.5-4z', '#eceaea')
            line('M-6 7q0 8 4 14M0 8q2 8 1 16M6 7q1 6-2 12', '#9a9aac', .35)
            solid('M0-1Q-5-2-9 4-3 5 0 1 3 5 9 4 5-2 0-1z', '#ffffff')
            solid('M-1-9Q-4-1 0-1.5 4-1 1-9', '#e29a78')
            for x in (-4.8, 4.8):
                oval(x, -8.3, 2, 1.1, '#fff6ea')
                disc(x + .4, -8.4, .95, '#23485a')
                disc(x, -8, 3.4, None, '#a8742f', .55)
                line(f'M{x - 3} -12.4q3-2 6 0', '#f4f2f2', 1.3)
            solid('M-13-15C-20-30 4-35 15-27q6 6-3 12Q0-19-13-15z', '#27586a')
            line('M-12-16Q0-20 12-16', GILT, 1.6)
            use('item33', (13, 25), .36, 14)
            oval(7, 30, 3.6, 2.6, ball('#e9b48c'))
        oval(0, 0, 30, 39, None, '#4a2c0e', 1.2)
        mirrored(lambda: rod('M0-45q5-8 11-3 3 4-1 5M0 46q6 4 11-2', METAL, 1.8))
        path(star(0, -48, 5.5), GOLD, INK, .3)


def hearth():
    with group('chimney', surface='aged'):
        rect(186, 0, 18, 362, '#050810', alpha=.35)
        masonry(20, 0, 166, 236, ['#8f8784', '#9b8d80', '#7d7c80', '#a0917c'])
        masonry(12, 236, 178, 134, ['#9b8d80', '#a0917c', '#8f8784'], 19, 34)
        path('M186 0l9 0V236l4 0V358l-9 12V236h-4z', '#44414f')
        path('M0 370H196l-14 24H0z', face('#a0917c'))
        path('M0 394H182l14-24v6l-14 25H0z', '#4a4248')
        line('M50 370l-34 24M104 370l-26 24M152 370l-18 24', '#4a4248', .7)
        with group(clip=arch(102, 272, 52, 370)):
            masonry(50, 270, 104, 100, ['#53291f', '#3e211d', '#61301f'], 8, 18)
            rect(50, 270, 104, 75, SHADE)
        for a in range(180, 360, 20):
            path(polygon([polar(51, a + .6, 102, 324), polar(68, a + .6, 102, 324), polar(68, a + 19.4, 102, 324),
                          polar(51, a + 19.4, 102, 324)]), face('#bba98e'), '#3a3236', .7)
    with group('mantel', surface='grainH'):
        for x in (26, 168):
            solid(f'M{x} 240h12v8q0 14-6 18-6-4-6-18z', WOOD, barrel)
        ledge(4, 232, 196, WOOD, 9)
    with group('mantel-things'):
        candlestick(34, 232, 18)
        candlestick(176, 232, 11)
        potted_fern(58, 232, 1.1)
        pile(148, 232, 2, 22, 4)
    with group('grate'):
        disc(102, 345, 52, haze('#ff8a24'))
        for d in ('M72 364l58-7', 'M78 354l54 11'):
            rod(d, '#4a2a1a', 9)
        specks(70, 360, 64, 9, 40, '#ffb040', 1.6)
    with group('fire-irons'):
        shadow(26, 388, 16, 4)
        rod('M14 388q10-9 20 0M24 384V316M14 326h20M15 326v46M33 326v50l3-4', IRON, 1.8)
        solid('M11 370h8l1 11h-10z', METAL, barrel)
        disc(24, 314, 3, ball(METAL))


def fire():
    with group('fire', (102, 360), tw_name='Symbol10_27', tw_touch='none', tw_frames=24, tw_play='loop'):
        for colour, size, keys in (('#f0561c', 1, '7: scaley 1.1 scalex .95; 15: scaley .93 scalex 1.02'),
                                   ('#ffa62e', .78, '5: scaley .9; 12: scaley 1.14 scalex .93; 19: scaley .96'),
                                   ('#fff0a8', .46, '9: scaley 1.2; 17: scaley .88 scalex 1.08')):
            with group(tw_keys=keys + '; 24: scalex 1 scaley 1', tw_pivot='0 0'), group(scale=size):
                path('M-22 0C-36-10-24-22-27-34q8 6 9 15C-18-34-6-40-8-60 6-50 8-40 7-30q7-5 7-17C26-34 20-26 22-19q5-3 6-9'
                     'C36-12 30-4 22 0z',
                     define_gradient(f'fire-{colour[1:]}', [(0, colour, .55), (.5, colour), (1, tone(colour, .35))], x2=0, y2=1))
        rod('M-34 11V-8M34 11V-8M-34 5H34', '#2a2630', 2.4)


def clock():
    """The sun symbol stands in its crown."""
    with group('clock', (104, 232)):
        shadow(4, -14, 34, 26, .6)
        solid('M-26 0v-4C-16-5-15-10-15-20a15 15 0 0 1 30 0C15-10 16-5 26-4V0z', '#6b3220', face)
        line('M-23-3C-14-5-13-11-13-20M23-3C14-5 13-11 13-20M-24-1.5h48', GILT, .4)
        disc(0, -19, 11.8, BRASS, INK, .3)
        disc(0, -19, 10, ball('#f6ecd0'))
        line(spokes(0, -19, 7, 8.8, 12), INK, .6)
        disc(0, -19, 9.4, None, INK, .7, stroke_dasharray='.15 .83', stroke_linecap='butt')
        disc(0, -19, 4.6, 'url(#it-night)')
        use('item21', (-1, -18), .1)
        line('M0-19l-.5-5.5M0-19l-4-7', '#7a4c14', .7)
        mirrored(lambda: rod('M0-34Q10-33 11-41q0-4 3-3', METAL, 1.3))
        lathe(0, -33.5, (3, 0, 1, 2, 1.8, 4, .3, 7), barrel(METAL))


def spark_machine():
    """A friction wheel and two jars; the fuse sits in the clips between them."""
    shadow(503, 362, 56, 8)
    with group('chest', (499, 0), surface='grainH'):
        path('M-38 286l-6-4v66l6 10z', tone(WOOD, -.4))
        rect(-38, 286, 78, 70, face(WOOD), INK)
        for y in (293, 313, 333):
            panel(-33, y, 68, 17, PALE_WOOD)
        for x in (-32, 34):
            oval(x, 359, 5, 4, ball(DARK_WOOD))
        path('M-47 277h82l8 7h-84z', tone(PALE_WOOD, .1))
        ledge(-41, 283, 84, WOOD)
    with group('spark-machine', (497, 281)):
        shadow(4, -34, 40, 40, .5)
        rect(-31, -5, 62, 5, roll(DARK_WOOD), INK, .3, r=1.5)
        disc(0, -43, 21, GLASS, '#cdeef4', .8)
        line(spokes(0, -43, 12, 18.5, 20), '#e6e9ee', 2, .85)
        solid('M-12-5L-2-44h4L12-5H8L0-36-8-5z', WOOD, face)
        rod('M-15-58L15-28M0-43l9-5h5', METAL, 1.1)
        disc(0, -43, 3.4, ball(METAL), INK, .3)
        for x in (-24, 24):
            lathe(x, -5, (5, 0, 5.4, 2, 5.4, 15, 3, 19, 3, 21), barrel('#79b9bd'))
            rect(x - 5.5, -14, 11, 9, barrel('#c9794a'))
            rod(f'M{x} -26V-56Q{x} -70 {x * .3:.1f} -70', METAL, 1.2)
            disc(x * .3, -70, 2.8, ball(METAL), INK, .3)
        disc(0, -70, 9, haze('#8fe6ff'))
        line('M-4-70l2-2 1.5 3.5 2-3L4-70', '#ffffff', .5)
        # The fuse's cradle: a bare brass bar and two clips, with nothing dark behind the glass, so that the fuse
        # shows as it does in the inventory.
        line('M-19-20q2 8 8 8M19-20q-2 8-8 8', '#d8743c', .9)
        for x in (-11.5, 8.5):
            rect(x, -17.5, 3, 11, barrel('#c9794a'), INK, .2, r=1)
        rect(-15, -7.2, 30, 2.2, roll(METAL), INK, .25, r=1)


def wall_things():
    with group('star-chart', (232, 0)):
        with group(at=(-6, 250), turn=-4, surface='cast'):
            rect(-14, -48, 32, 42, face(PAPER))
            disc(2, -31, 13, 'url(#it-night)', '#8a6630')
            constellation([(-6, -35), (-2, -28), (2, -33), (6, -27), (10, -34)], GILT, .7)
            handwriting(-10, -13, 24, 3)
            disc(2, -46, 1.2, ball('#c22f3c'))
    with group('barometer', (503, 178)):
        shadow(2, 3, 18, 18)
        disc(0, 0, 12, BRASS, INK)
        disc(0, 0, 9.5, ball(PAPER))
        line(spokes(0, 0, 7, 8.6, 24) + 'M-2 2l8-7', INK, .4)
    with group('planet-mobile'):
        line('M252 72v32M230 108v20M274 100v12M262 114v34M286 110v14', '#c9b58a', .35)
        rod('M230 108Q252 100 274 100M262 114q12-5 24-4', METAL, .8)
        for x, y, r, colour in ((230, 135, 8, '#d9985a'), (262, 153, 5.5, '#4a92c8'), (286, 127, 3.6, '#cf5a3a')):
            disc(x, y, r, ball(colour), INK, .3)
        line('M223 133c-14 7 0 7 8 4s19-10 6-7', GILT, 1.3)
    with group('cobweb'):
        cobweb(548, 152, 22, 0)
    with group('sconce', (692, 214)):
        oval(0, 24, 4, 10, BRASS, INK)
        rod('M0 26q-9 2-6-6L0 12', METAL, 1.6)
        path('M-6 12l-3-22h18L6 12z', define_gradient('pane', [(0, '#fff8d8'), (1, '#f0a43c')], radial=True), '#4a2c0e', 1.1)
        solid('M-12-10Q-3-14 0-22 3-14 12-10z', METAL)
        flame(0, 8, 1.2)


def cloak():
    """Hangs beside the door, where only its close view and the intro see it."""
    blue = '#2d3f78'
    with group('cloak', (746, 196)):
        shadow(6, 62, 34, 72, .6)
        ledge(-28, 0, 72, PALE_WOOD, 6)
        solid('M0 4C-12 8-15 20-16 34L-22 116q8 6 14 1 8 7 16 0 8 5 14-2L15 34C14 20 12 8 0 4z', blue, barrel)
        line('M-8 36L-9 116M8 36l1 80', tone(blue, -.6), 1.6, .7)
        line('M0 34V119M-21.5 112q8 6 14 1 8 7 16 0 8 5 13-2', GILT, .9)
        solid('M0 3C-14 8-17 26 0 40 17 26 14 8 0 3z', tone(blue, .08))
        solid('M0 9C-7 13-8 23 0 30 8 23 7 13 0 9z', '#7d2438')
        path(''.join(star(x, y, 2.6, 5) for x, y in ((-12, 56), (5, 62), (-5, 78), (14, 84), (-15, 96), (5, 102))), GILT)
        for x in (-20, 0, 34):
            disc(x, 3, 2.4, ball(METAL), INK, .3)


def flying_machine():
    with group('flying-machine', (618, 96), turn=-7, surface='cast'):
        line('M-24-12L-4-70M24-12L4-70', '#c9b58a', .4)

        def wing():
            solid('M3-2Q26-26 68-14 58-10 57-1 47-5 41 5 31-1 23 8 14 2 3 7z', '#d9c398', face)
            rod('M3-2Q26-26 68-14M20-14L57-1M20-14L41 5M20-14L23 8', WOOD, .8)
            solid('M0 14L12 30Q5 27 0 32z', '#b8584a', face)

        mirrored(wing)
        lathe(0, 18, (.8, 0, 4.5, 14, 4, 23, .8, 31), barrel(PALE_WOOD))
        disc(0, -1, 3.2, BRASS, INK, .3)


def doorway():
    with group('doorway', (614, 0)):
        path(arch(3, 149, 66, 350), '#050810', alpha=.35)
        with group(surface='aged'):
            for a in range(180, 360, 20):
                path(polygon([polar(46, a, 0, 214), polar(62, a, 0, 214), polar(62, a + 20, 0, 214),
                              polar(46, a + 20, 0, 214)]), face(rng.choice((STONE, '#a0917c'))), '#2c282e', .8)
            for k in range(6):
                w = 16 + 5 * (k % 2)
                for x in (-46 - w, 46):
                    rect(x, 214 + 23 * k, w, 23, face(rng.choice((STONE, '#a0917c'))), '#2c282e', .8, r=2)
            solid('M-9 147h18l-3 24H-6z', '#bba98e', face)
            path('M-58 350H62l12 10H-48z', face('#a0917c'), '#2c282e')
        path(star(0, 158, 5), GOLD, INK, .3)
        rect(-47, 214, 94, 137, INK)
        with group(clip=arch(0, 169, 45, 349)):
            rect(-47, 168, 94, 184, '#3a2014')
            with group(scale=.5):
                for y in range(380, 590, 26):
                    books(-92, 92, y, 22)
                    rect(-94, y, 188, 3, PALE_WOOD)
            for x in (-26, 18):
                rect(x, 168, 6, 128, barrel(WOOD))
            ledge(-50, 217, 100, WOOD, 7)
            line('M-48 212h96', PALE_WOOD, 10, dash='1.4 2.6')
            ledge(-50, 205, 100, PALE_WOOD, 2)
            rows = (296, 302, 310, 320, 333, 351)
            for row, (far, near) in enumerate(zip(rows, rows[1:])):
                for k in range(-5, 5):
                    corners = ((k, far), (k + 1, far), (k + 1, near), (k, near))
                    path(polygon((column * (y - 262) * .3, y) for column, y in corners), ('#8f9488', '#3d666c')[(k + row) % 2])
            oval(0, 270, 70, 110, haze('#ffc266'), alpha=.45)
            path(arch(0, 169, 45, 356), None, '#050810', 10, .5)


def door():
    with group('door', (614, 0), tw_name='door', tw_frames=6):
        with group(tw_pivot='46 260', tw_keys='2: scalex 1; 6: scalex .2 ease in'):
            with group(clip=arch(0, 168, 46, 350)):
                with group(surface='grainV'):
                    for k in range(6):
                        rect(-46 + k * 15.4, 168, 15.4, 182, face(tone('#94582c', -.07 * (k % 3))), '#24120a', .8)
                path(arch(0, 168, 46, 354), None, '#050810', 7, .45)
                for y in (208, 318):
                    rod(f'M46 {y}H-30M-14 {y}q-6-13-15-10-4 4 1 5M-14 {y}q-6 13-15 10-4-4 1-5', IRON, 2.6)
                    solid(f'M46 {y - 5}L-8 {y - 2.5}v5L46 {y + 5}z', IRON, roll)
                    line(f'M0 {y}H44', '#c3c9d6', 1.7, dash='1.7 8')
            with group(at=(0, 261)):
                mirrored(lambda: [rod('M20 14q16 6 17-8M20-14q14-4 14-16', METAL, 1.3),
                                  solid('M37 6q-7-8 0-16 6 8 0 16zM34-28q-6-7 1-14 5 8-1 14z', METAL)])
                disc(0, 0, 26, BRASS, INK, .6, filter='url(#cast)')
                disc(0, 0, 24, None, '#fbe7a8', 1.4, stroke_dasharray='.01 2.6')
                disc(0, 0, 22, face('#dba848'), '#6d4212', .6)
                with group(scale=3 / 2.3):  # the bed's rim, drawn for a close-up of three, seen at zoom4's 2.3
                    bed(3, None, .7 * 2.3 / 3)
                rod(circle(-31, 30, 5.5), IRON, 1.8)
                disc(-31, 24, 2.6, ball(IRON), INK)
                with group(tw_on='2-'):
                    disc(0, -3, 32, haze('#ffd9e8'), alpha=.8)
                    use('item3', None, .7)
        area(-46, 170, 92, 180)


def door_cap():
    """In the room the medallion's flower-shaped lock lies under a plain brass cap: its close view shows it, and takes the flower."""
    with group('door-cap', (614, 261), tw_name='door-cap', tw_on='main1', tw_touch='none'), group('door-cap-face'):
        # The intro shows the door with this face, as the room does.
        disc(0, 0, 22.6, face('#dba848'), '#6d4212', .6)
        disc(0, 0, 16.5, None, '#8a5a1c', .9)
        disc(0, 0, 15.5, None, '#fbe7a8', .5, .7)
        for a in range(0, 360, 45):
            disc(*polar(19.4, a), 1.1, BRASS, INK, .2)
        disc(1, 1.5, 10, '#3a2008', alpha=.35)
        disc(0, 0, 9.5, ball('#d9a441'), '#6d4212', .5)
        disc(-3, -3.2, 3, '#fff4cc', alpha=.55)


def rug():
    with group('rug', (372, 432), surface='aged'):
        oval(0, 2, 232, 53, '#1c0d10')
        oval(0, 0, 233, 53, None, '#d9c59a', 5, stroke_dasharray='.8 1.4', stroke_linecap='butt')
        with group(scale='1 .225'):
            for r, colour in ((230, '#8c2b3a'), (216, '#d9a855'), (212, '#1f3f5c'), (176, '#d9a855'), (172, '#9c3340'),
                              (112, '#d9a855'), (108, '#24505e')):
                disc(0, 0, r, colour)
            path(''.join(star(*polar(194, a), 12, 8, .5) + star(*polar(142, a + 6), 8, 8, .6) for a in range(0, 360, 12)), '#e6c583')
            path(star(0, 0, 100, 12, .5), '#d9a855')


def armchair():
    green = '#3d7a5c'
    with group('armchair', (205, 446)):
        shadow(14, 0, 84, 15)
        mirrored(lambda: solid('M32-22h13q4 10-3 17l3 6h-9q2-12-4-23z', WOOD, barrel))
        solid('M-39-52C-46-90-48-122-30-132-14-145 14-145 30-132 48-122 46-90 39-52z', green)
        for row in range(4):
            for x in range(-24 + 8 * (row % 2), 25, 16):
                y = -122 + 14 * row
                line(f'M{x - 8} {y + 14}Q{x - 6} {y + 5} {x} {y}Q{x + 6} {y + 5} {x + 8} {y + 14}', '#143328', .7, .6)
                shadow(x, y, 4.5, 4.5, .6)
                disc(x, y, 1.3, ball(green))
        solid('M-44-52h88v32q-44 8-88 0z', tone(green, -.2), roll)
        solid('M-38-56Q0-66 38-56q7 10 1 19Q0-31-39-37q-6-9 1-19z', tone(green, .1), roll)
        line('M-41-46Q0-40 41-46', '#9ed0a8', .6, .6)

        def arm():
            solid('M33-128C52-130 55-106 46-92q-3 8 0 20H35Q40-100 33-128z', green, barrel)
            solid('M36-22V-58C30-80 60-84 60-65q0 9-9 12L48-22z', green)
            line('M42-25V-60C38-74 55-76 55-65q-1 6-7 5', GILT, 1.2, dash='1.2 1.4')

        mirrored(arm)
        line('M-35-23Q0-18 35-23', GILT, 1.3, dash='1.3 1.6')
        solid('M8-141Q26-140 36-128L33-84l-23 3Q14-112 8-141z', '#c9a05a', barrel)
        line('M15-139q5 28 2 57M28-134q2 24 0 50M11-124l24 4M12-108l22 1M11-93l22-1', '#8c2b33', 1.6, .7)
        line('M10-79l23-3', '#c9a05a', 4, dash='.6 .9')
        with group('cat', (-1, -52)):
            ginger = '#dd8a3c'
            shadow(2, 1, 34, 6)
            solid('M-16 0C-22-20-2-29 13-25 30-21 32-4 24 0z', ginger)
            for x, y in ((-3, -24), (4, -25.5), (11, -25), (18, -22.5), (23, -18)):
                path(f'M{x} {y}q3 5 0 11 6-5 3-10.5z', '#9c4a1a', alpha=.75)
            line('M9-3C6-14 20-17 23-8', '#8a4418', .5)
            rod('M25-6C31 5 10 5-3 2.5', ginger, 5.5)
            line('M24 0C19 4 9 4 1 3', '#9c4a1a', 4.6, .7, '1.6 3')
            oval(-4, 2.3, 3.6, 2.7, ball('#fbeeda'))
            oval(-21, -.5, 5.5, 2.6, ball('#fbeeda'), '#8a4418', .3)
            with group(at=(-15, -9), turn=-12):
                mirrored(lambda: [solid('M2-7L9.5-14Q11-8 9-2z', ginger), path('M5-7l3.7-4.2.3 6z', '#eaa0a0')])
                solid('M-11 1C-11-11 11-11 11 1 9 10-9 10-11 1z', ginger)
                oval(0, 4, 5, 3.4, '#fbeeda')
                mirrored(lambda: [line('M2.5-.5q2.5 2.4 5 0M0 3.5q1 2.4 3 1', '#3a1c0e', .55),
                                  line('M4 3.5l10-1.5M4 4.5l10 1.5', '#ffffff', .2),
                                  line('M2.4-7l-.6 3M0-7.5v4M10 0l-2 1', '#9c4a1a', .8)])
                path('M-1.3 2h2.6L0 3.6z', '#d9697a')


def desk():
    shadow(419, 448, 160, 26)
    with group('desk', (415, 0), surface='grainH'):
        for x in (-84, 80):
            turned_leg(x, 434, 56, 5, DARK_WOOD)
        for x in (-100, 104):
            turned_leg(x, 464, 62, 7)
        solid('M-108 380H112v30H46q-6-10-20-10H-22q-14 0-20 10h-66z', WOOD, face)
        for x, w, h in ((-102, 56, 18), (-38, 80, 10), (50, 56, 18)):
            panel(x, 387, w, h, PALE_WOOD)
        path('M-94 340H92l28 37H-116z', face('#b07844'), INK)
        ledge(-117, 376, 238, WOOD, 5)
    with group('desk-things'):
        path('M362 345h110l14 27H354z', face('#2c5a48'), GILT, .5)
        shadow(379, 369, 14, 3)
        path('M364 366h24l-2 3.4h-20z', face(GILT), INK, .3)
        line('M366 369.4h20', '#6b4424', .4)
        lathe(376, 367, (5, 0, 6, 3, 4.5, 7, 2.2, 8, 2.8, 10), barrel('#26305c'))
        oval(376, 357, 3.2, 1.1, ball(GILT), INK, .25)
        disc(376, 355.6, 1.1, ball(GILT), INK, .2)
    with group('journal', (422, 366)):
        shadow(4, 0, 48, 7)
        solid('M-38 0l5-39h66l5 39z', '#5a2a22', face)

        def page():
            path('M0-1Q16-5 36-2L31-38H0z', '#bda878')
            path('M0-2Q15-8 34-4L30-40Q13-45 0-38z', page_paint(), '#8a6630', .2)

        mirrored(page)
        handwriting(-27, -36, 23, 4)
        for k, moon in enumerate((21, 22, 30, 34)):
            use(f'item{moon}', (-26 + 6.4 * k, -23), .11)
        handwriting(-28.5, -16, 25, 5)
        path(arch(10, -37, 5.5, -18), '#c79a62', '#4a3424', .35)
        line('M8-36v18M12-36v18', '#4a3424', .15)
        disc(10, -26, 2.6, GILT, '#4a3424', .25)
        line('M21-27q-3-3-7 0l.6-1.6m-.6 1.6l1.7.2', '#8c2b33', .35)
        use('item3', (24.5, -28), .19, 10)
        handwriting(4, -14, 25, 4)
        path('M-.8-3h2l1 9-1.4-1.4L.2 6z', '#b8202c')
        rod('M-38 0h76', METAL, 1.2)
    with group('oil-lamp', (508, 364)):
        shadow(2, 0, 15, 4)
        lathe(0, 0, (10, 0, 7, 2.5, 2.5, 6, 3.5, 10, 2, 13, 8.5, 18, 7, 23, 3, 25, 5, 28), barrel(METAL))
        lathe(0, -28, (4, 0, 11, 6, 12, 13, 7, 21, 3.6, 23, 3.6, 30),
              define_gradient('lamp-glass', [(0, '#fffdf0'), (.6, '#ffe09a'), (1, '#f0a040')], radial=True, cy=.6), '#c9843a')
    with group('vase', (335, 366)):
        shadow(3, 0, 14, 3.5)
        for lean, length in ((-100, 24), (95, 22), (-50, 26)):
            frond(0, -25, length, lean, '#4f9450')
        lathe(0, 0, (6, 0, 5.5, 2, 11, 11, 9.5, 18, 3.8, 23, 5.5, 28), barrel('#dfe6ee'))
        line('M-10-8Q0-5 10-8M-9-18Q0-16 9-18M-4-25h8', '#2d4f9c', .9)
        line('M-9-12q2-5 4.5 0t4.5 0 4.5 0 4.5 0', '#2d4f9c', .6)
        specks(-8, -16, 16, 7, 14, '#2d4f9c', .8)
        path('M13 3q3-3 6 0-3 2-6 0zM-16 4q2-3 6-1-3 3-6 1z', '#f3a3bb')


def foreground():
    with group('chart-basket', (574, 448)):
        shadow(4, 0, 28, 6)
        for x, turn, length in ((-7, -12, 66), (7, 10, 60), (0, 0, 74), (3, 19, 50)):
            with group(at=(x * .6, -6), turn=turn):
                rect(-3.5, -length, 7, length, barrel('#dcc898'), '#5a4424', .3)
                oval(0, -length, 3.5, 1.4, '#6b5430', PAPER, .6)
                rect(-3.6, 12 - length, 7.2, 1.8, barrel('#8c2b33'))
        lathe(0, 0, (13, 0, 17, 18, 17, 36), barrel('#a8783c'))
        for k in range(8):
            w = min(16.6, 13.6 + k)
            line(f'M{-w} {-3 - 4.2 * k:.1f}Q0 {1 - 4.2 * k:.1f} {w} {-3 - 4.2 * k:.1f}', '#4a2c14', 1.6, .6,
                 '3 3' if k % 2 else '.01 3 3 0')
        rod('M-17-36Q0-32 17-36', '#b98a4a', 2.6)
    with group('floor-books'):
        pile(44, 462, 7, 44, 6)
        pile(78, 472, 3, 38, 6)
    with group('hanging-ivy', (478, 0)):
        line('M22 60l-10 48M22 60l10 48', '#c9b58a', .5)
        lathe(22, 122, (5, 0, 11, 6, 12, 14), barrel('#b5613a'))
        for x, length, drift in ((11, 8, -.6), (18, 4, 0), (27, 6, .3), (33, 10, .5)):
            ivy(x, 104, length, drift)


def light():
    with group('light', tw_light=''):
        night((.44, .54), spared=[(104, 125, 85), (104, 205, 75), (614, 255, 115), (618, 96, 70), (102, 335, 80)],
              warm=[(102, 345, 130, 110, .42), (100, 410, 130, 45, .3), (508, 324, 100, 90, .42), (692, 214, 75, 90, .5),
                    (34, 192, 45, 50, .35), (176, 198, 45, 50, .35)],
              cool=[(375, 160, 160, 150, .16)])
        path('M300 215L430 225 400 440H190z', 'url(#beam)', alpha=.4, style='mix-blend-mode:screen', filter='url(#soft)')
        specks(270, 240, 140, 100, 36, '#e6f0ff', .8, .45)


with scene('main1', 'The study.'):
    define_books()
    define_leaves()
    for draw in (walls, roof, window, hearth, portrait, clock, spark_machine, wall_things, cloak, flying_machine, doorway,
                 rug, armchair, desk, foreground, fire, door, door_cap):
        draw()
    def pickups(*rows):
        for name, item, at, scale, turn, view, zoom in rows:
            with group(tw_name=name):
                pickup('pt1', item, at, scale, turn, shown={'1 main1': 1, f'zoom{view}': zoom})

    pickups(('sun-symbol', 1, (104, 189), .36, 0, 1, 4.3), ('flower', 3, (335, 322), .6, 0, 3, 4.3))
    light()
    # The fuse lies over the room's light, which would warm its clear glass to amber: it keeps its inventory colours.
    pickups(('fuse', 2, (497, 269), .44, 38, 2, 4.4))
    camera(1, 104, 205, 4.3, 64, 56)
    camera(2, 497, 248, 4.4, 64, 72)
    camera(3, 392, 334, 4.3, button='311 300 48 68')  # the flower, with the whole journal beside it
    camera(4, 614, 256, 2.3, 96, 180)
    camera(6, 205, 382, 4.2, 100, 90)
    camera(9, 422, 346, 5.5, 80, 52)
    camera(11, 365, 163, 2.6, 140, 140)
    camera(17, 104, 118, 4, 72, 96)
    eye_piece('obj_pit4', 'main1', (102, 262))
