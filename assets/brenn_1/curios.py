"""The library's curiosities, one for each close view that has no lock."""
from kit.drawing import arch, define_gradient, polar, polygon, spokes, star

from furnish import (DARK_WOOD, GILT, IRON, LEATHERS, METAL, PALE_WOOD, PAPER, WOOD, candle, cubby, frond, handwriting, ledge, page_paint,
                     pile, specks)
from paints import BRASS, GLASS, GOLD, ball, barrel, face, roll, tone
from sketch import INK, blob, circle, disc, group, lathe, line, mirrored, oval, path, rect, rng, rod, set_aside, shadow, solid, use


def stained_glass():
    """The sun and the moon over the lake."""
    outline = 'M-36 60V-8Q-36-34 0-46 36-34 36-8V60z'
    with group('stained-glass', (358, 106)):
        with group(clip=outline):
            for y in range(-52, 64, 6):
                for x in range(-42 + 5 * (y // 6 % 2), 42, 10):
                    path(f'M{x} {y - 6}l5 6-5 6-5-6z', rng.choice(('#2d56b8', '#3a72d0', '#24409a', '#5a5ac8')), INK, .45)
            for k in range(16):
                path(polygon([polar(13, 22.5 * k - 11, 0, -6), polar(27 - 5 * (k % 2), 22.5 * k, 0, -6),
                              polar(13, 22.5 * k + 11, 0, -6)]), ('#ffd45a', '#f08a34')[k % 2], INK, .6)
            disc(0, -6, 14, ball('#ffe27a'), INK, .8)
            path('M0-20a14 14 0 0 1 0 28Q5 2 3-2L0-4Q5-10 0-20z', '#d8ecff', INK, .7)
            line('M-9-9q2.5 2 5 0M6-9q2.5 2 5 0M-5 1q4 3 8 1', INK, .6)
            path('M-38 34Q-22 14-4 32 14 16 38 30V62H-38z', '#3fa070', INK, .7)
            for y, colour in ((33, '#5fd0dc'), (39, '#2f9cc4')):
                path(f'M-40 {y}' + 'q5 4 10 0' * 8 + 'V62H-40z', colour, INK, .6)
            path(''.join(star(x, y, 4) for x, y in ((-24, -20), (24, -20), (-24, 14), (24, 14))), '#fff6d0', INK)
            path(outline, None, INK, 9)
            path(outline, None, '#d8404c', 8, stroke_dasharray='7 .7', stroke_linecap='butt')
        with group(scale=1.05):
            rod(outline, '#a0917c', 3.6)


def ship():
    with group('ship', (145, 135)):
        shadow(4, -24, 38, 34, .5)
        rect(-22, 5, 44, 30, face(DARK_WOOD))
        ledge(-27, 3, 54, PALE_WOOD, 3)
        rod('M-10 3v-6M10 3v-6', METAL, 1.6)
        line('M-35-22L-14-50 1-60 16-46 28-20M1-60L-9-12M1-60L9-12M-14-50l-6 38M16-46l4 32', '#e6d6a8', .2)
        rod('M-14-12v-38M1-10v-50M16-14v-32M-22-13l-13-9', PALE_WOOD, .9)
        for x, y, half, drop in ((16, -41, 6, 9), (16, -30, 7.5, 11), (1, -55, 6, 9), (1, -44, 8.5, 12), (1, -30, 10, 15),
                                 (-14, -45, 6, 10), (-14, -33, 8, 15)):
            solid(f'M{x - half} {y}h{2 * half}q-3 {drop / 2} 0 {drop}q{-half - 1}-3 {-2 * half} 0q-4 {-drop / 2} 0 {-drop}z',
                  '#f1e4c2', barrel)
        path(star(0, -24, 3.6), '#b8202c')
        solid('M-33-22L-17-44q-4 12-3 22z', '#f1e4c2', face)
        path('M1-60q5-2 11 1-6 0-11 2z', '#d8404c')
        solid('M-27-16Q-18-11 0-11H13v-4h7v-4h9Q28-5 20-1H-14Q-23-5-27-16z', '#8a4a26', roll)
        line('M-24-11Q-10-6 26-10M-20-5.5Q0-2 24-5', GILT, .5)
        line('M-15-7Q0-5.5 20-7', INK, 1.5, dash='1.5 3')
        line('M21.5-15.5h6', '#ffd277', 2, dash='1.3 .7')


def arms():
    """The axe hangs on two pegs before a shield."""
    with group('arms', (465, 108)):
        mirrored(lambda: [rod('M-24 34L24-28', PALE_WOOD, 1.4), solid('M22-25q0-8 8-11 0 9-8 11z', '#c3ccd8', face),
                          solid('M21-23q9 2 11 14l-6-2-2 6q0-8-7-13z', '#d9a855', face)])
        with group(surface='cast'):
            path('M0-31Q12-24 25-27C27 4 20 22 0 34-20 22-27 4-25-27Q-12-24 0-31z', BRASS, INK)
        solid('M0-27Q11-21 22-23C23 3 17 19 0 30-17 19-23 3-22-23Q-11-21 0-27z', '#27447c')
        path('M-19 10L0-2 19 10l-3 7L0 7-16 17z', '#d9b866', alpha=.8)
        path(star(-13, -14, 3.4) + star(14, -6, 3.4) + star(0, 19, 3.4), '#d9b866')
        for x, y in ((1, -8), (11, -13)):
            disc(x, y, 1.6, ball(METAL), INK, .3)


def bust():
    marble = '#d9d4cc'
    with group('bust', (571, 146)):
        shadow(7, -32, 28, 34, .6)
        lathe(0, 22, (15, 0, 15, 21, 13, 23, 7, 26, 6, 30, 9, 33), barrel('#6a7478'))
        solid('M-23-25Q-20-32-6-34V-42H6v8Q20-32 23-25 16-9 0-9-16-9-23-25z', marble)
        line('M-19-29Q-8-12 17-30M-21-25Q-6-8 19-27M-14-31Q-4-20 11-32M-15-16Q2-8 19-22', '#7d7c8c', .6)
        disc(-16, -28, 2.4, ball(METAL))
        for a in range(150, 395, 17):
            disc(*polar(11.5, a, 0, -52), 3.8, ball('#c4bfb8'), '#7d7c8c', .3)
        solid('M-9-54C-9-64 9-64 9-54 10-44 4-37 0-37S-10-44-9-54z', marble)
        mirrored(lambda: [line('M1.4-51q2.6-3 6-1M2.6-49.6q2 1.6 4.2-.2M0-42.2q1.4-.6 2.8.2', '#6a6878', .45),
                          solid('M0-60Q7-61 10-53 10-64 0-64z', '#c4bfb8')])
        path('M.8-51L2.2-45 0-44.2z', '#8d8a98')
        line('M-1.6-44.8L0-44.2M-1.2-40.6h2.4', '#6a6878', .4)
        for a in range(205, 340, 21):
            path(star(*polar(15, a, 0, -52), 3), GOLD, '#4a2c0e', .2)


def hoist():
    """The book hoist: iron chains run over its wheel, to the empty basket and to the iron end on which the hook hangs."""
    with group('hoist', (254, 108), surface='cast'):
        rod('M-30-34H24M-40-8Q-36-32-10-34M-28-33q-8 4-4 10 4 2 4-3', '#56707a', 2.4)
        line('M-6-24V14M10-24V1', '#1c2428', 1.9)
        line('M-6-24V14M10-24V1', METAL, 1.5, dash='1.4 .6')
        line('M-6.5-24V14M9.5-24V1', '#ffffff', .4, .5, '1.4 .6')
        rect(8.6, .4, 2.8, 3.4, barrel('#3e4a50'), '#1c2428', .4, r=.8)  # the chain's iron end, on which the hook hangs
        disc(2, -24, 8, None, INK, 3.6)
        disc(2, -24, 8, None, BRASS, 2.8)
        rod(spokes(2, -24, 0, 7, 6) + 'M2-24v-10', METAL, 1.1)
        disc(2, -24, 2.2, ball(METAL), INK, .3)
        line('M-18 26L-6 12 0 26', '#1c2428', 1)
        line('M-18 26L-6 12 0 26', METAL, .7, dash='.9 .4')
        with set_aside():
            pile(-9, 30, 2, 15, 3.6)  # the books it once held, drawn nowhere, so that the room's other chances stay as they were
        lathe(-9, 38, (8, 0, 10, 5, 10.5, 11), barrel('#a8783c'))
        oval(-9, 27.2, 10.2, 2.2, '#2a160c', '#6b4a22', .6)  # empty: nothing in it to take
        line('M-19 30h20M-18.5 33h19M-17.5 36h17', '#4a2c14', 1.2, .6, '2 2')


def owl():
    brown = '#9a6c44'
    with group('owl', (54, 133)):
        shadow(3, -20, 26, 32)
        solid('M-5-4l1 14 4-2 4 2 1-14z', tone(brown, -.2), face)
        solid('M0-1C-18-2-17-26-11-32H11C17-26 18-2 0-1z', '#dcc098')
        line(''.join(f'M{x} {y}l1 1.6 1-1.6' for y in range(-22, -4, 3) for x in range(-7 + y % 2 * 2, 7, 4)), '#6b4424')
        mirrored(lambda: [solid('M10-29C19-22 17-6 9 1 9-10 6-20 10-29z', brown),
                          line('M11-22q2 3 4 0M10.5-17q2.5 3 5 0M11-12l-.5 8M13.4-12l-1.6 7', '#ead2a8', .45),
                          rod('M3-2v3.5M5-2v3.5M7-2.4v3.5', '#e0a838', 1.1),
                          solid('M4-43L14-50Q14-42 11-37z', brown)])
        solid('M-13-33C-14-48 14-48 13-33 11-22-11-22-13-33z', brown)
        mirrored(lambda: [disc(5.6, -34, 6, ball('#ecd8b4')), line(spokes(5.6, -34, 4, 5.8, 18), brown, .25),
                          disc(5.4, -34, 3.4, 'url(#it-amber)', INK), disc(5.4, -34, 1.8, '#0c0810'),
                          line('M0-35Q4-41 12-41', '#4a2c18', 1.2)])
        line('M-6.3-35h.01M4.5-35h.01', '#ffffff', 1.1)
        solid('M0-33.5q3 2 0 7-3-5 0-7z', '#d9a040')


def mouse_house():
    """A mouse reads in an armchair made of a matchbox."""
    with group('mouse-house', (251, 333)):
        cubby(0, 0, 25, WOOD)
        rect(-23.5, -55, 47, 55, define_gradient('den', [(0, '#d9a860'), (1, '#4a2c20')], radial=True, cx=.75, cy=.6, r=.8))
        handwriting(-21, -47, 42, 12, 2.4, '#6b4424')
        with group(at=(-13, -39)):
            line('M-3.4-4.6L0-8.4 3.4-4.6', '#6b4424', .3)
            disc(0, -8.6, .6, ball(METAL))
            oval(0, 0, 4.6, 5.6, ball(GILT), INK, .25)
            oval(0, 0, 3.4, 4.4, '#2d3f5c')
            path('M1.8 3.6C2.2 1.4 1 .6.6-.2 1.6-.8 2-2 1.2-2.6L1.6-3.8.2-3Q-1.4-3.6-2 -1.8L-3-1.2-1.8-.8Q-1.8 1-.4 1.6-1.2 2.6-1.8 3.6z',
                 '#c9b8a8')
        line('M-24-48Q0-40 24-49', INK, .2)
        for k, x in enumerate(range(0, 21, 5)):
            path(f'M{x} {-44.3 - k * k * .22:.1f}l4-.4-1.7 4.4z', LEATHERS[k])
        oval(0, -1, 21, 2.4, '#9c3340', GILT, .3)
        rect(-19, -22, 4, 21, face('#2d5f98'), INK, .3)
        rect(-19, -7, 18, 6, face('#d8b040'), INK, .3)
        line('M-17-4h14', '#8c2b33', 2, dash='.5 .5')
        line('M-13-8C-26-8-24-20-21-24', '#e6a0a0', .7)
        solid('M-14-7C-18-16-12-22-7-21-2-19-1-12-2-7z', '#a89c98')
        oval(-1, -7.4, 2.8, 1, '#e6a0a0')
        disc(-6, -29.5, 3, ball('#a89c98'))
        solid('M-11-24C-10-30-3-29 2.5-22.5-2-19-10-18-11-24z', '#b8aca8')
        disc(-11, -28, 3.8, ball('#a89c98'), INK, .2)
        disc(-10.6, -27.8, 2.4, '#e6a8a8')
        disc(2.4, -22.6, .8, '#d9697a')
        disc(-3.4, -24.4, .75, INK)
        line(circle(-3, -24.2, 1.8) + 'M-4.8-24.4l-4-1', '#8a5a1e', .3)
        line('M0-22l-3 3M.6-22l-1 4', '#ffffff', .15)
        rod('M-11-19.5q4 2 7 0M-10-19l-2 5', '#b8202c', 1.6)
        solid('M-2-12l3-7 3 1.5 3-.5-2.5 7-3.5.5z', '#35603f', face)
        rod('M-7-15q3 3 6 1', '#b8aca8', 1.4)
        lathe(14, -1, (5, 0, 5, 1.2, 3.4, 1.6, 3.4, 8, 5, 8.4, 5, 9.6), barrel(PALE_WOOD))
        line('M14-2.8v-6', '#b8404c', 7, dash='.6 .2')
        with group(at=(15.5, -10.6), scale=.55):
            candle(0, 0, 10)


def hourglass():
    with group('hourglass', (465, 248)):
        cubby(0, 0, 23, '#2c4a58')
        shadow(2, 0, 20, 3)
        lathe(0, -5, (7, 0, 10.5, 6, 7, 14, 1, 19, 7, 24, 10.5, 32, 7, 38), GLASS, '#cdeef4')
        solid('M-9-37Q0-34 9-37 8-29 0-24.5-8-29-9-37zM-8-6Q-9-10-5-11L0-15 5-11Q9-10 8-6z', '#4a62d0')
        specks(-5, -35, 10, 5, 16, '#fff0b0')
        specks(-6, -11, 12, 5, 16, '#fff0b0')
        line('M0-25v10', '#fff0b0', .5, dash='.6 .4')
        line('M-8-35q-1-3 1-6M-8-11q0-4 3-7', '#ffffff', .8, .8)
        for x in (-14, 14):
            lathe(x, -4, (1.8, 0, 1, 3, 2, 10, .9, 17, 2, 20, .9, 23, 2, 30, 1, 37, 1.8, 40), barrel(METAL))
        for y in (-5, -47):
            rect(-18, y, 36, 4.5, roll('#6b3220'), INK, .3, r=1.6)
            path(''.join(circle(x, y + 2.3, .75) for x in range(-14, 15, 4)), GILT)


def dragon():
    """A jade book end that holds out the fire symbol."""
    jade = '#3f9a78'
    with group('dragon', (571, 247)):
        cubby(0, 1, 34, '#54303c')
        rect(-27, -4, 56, 5, roll('#3a3444'), INK, .3, r=1)
        solid('M12-24Q14-44 30-50 26-42 30-36 24-36 26-28 20-30 19-20z', '#2f7060', face)
        line('M13-26Q17-41 30-50M17-38l13 2M17-38l9 10', GILT, .5)
        rod('M16-8C30-5 31-17 25-18', jade, 3)
        solid('M26-16l-5-2 4-4z', METAL)
        path('M5-45l4-1 0 4 4 1-2 4 3 2-3 3 4 2-6 4z', GOLD, INK, .2)
        solid('M2-4C-5-14 0-24 3-31 4-35 1-36-1-37L4-45C13-40 9-31 11-26 22-20 23-8 18-4z', jade)
        line('M3-6C-2-15 3-23 5-31', '#ecd890', 2.6, dash='1.5 .4')
        line(''.join(f'M{x} {y}q1 1.6 2 0' for y in (-22, -19, -16) for x in range(7 + y % 2, 15, 2)), '#17483a', .3)
        solid('M6-4q0-3 4-3C6-16 20-17 19-7L18-4z', jade)
        solid('M8-22C10-15 2-7-6-6.5H-18Q-24-7-25-12L-20-10H-15L-12-13-11-10Q-3-11 2-21z', jade)
        line('M-25-12l-.6-2M-12-13l.4-2M-20-10l-.4-2', '#fff6e0', .8)
        solid('M6-44C2-49-3-46-5-43L-12-41q-2 3 1 4l7 0-6 2q8 3 15-3z', jade)
        rod('M2-46q3-5 8-5M-1-46q1-4 4-6', GILT, .9)
        oval(-2, -42, 1.5, 1, '#ff5a3c', INK, .25)
        line('M-10.5-40h.01M-2-42.5v1', INK, .5)
        path('M-9-37l.7 1.4.7-1.4.7 1.2.7-1.2z', '#ffffff')


def terrarium():
    """Its hatch stands open."""
    with group('terrarium', (572, 338)):
        shadow(2, 42, 32, 6)
        mirrored(lambda: rod('M0 26Q12 26 18 41h3', WOOD, 3.2))
        lathe(0, 32, (2, 0, 5, 6, 2.4, 13, 4, 22, 3, 28), barrel(WOOD))
        oval(0, 2, 29, 4, roll(WOOD), INK, .4)
        path(arch(0, -56, 23, 0), face('#1f4a48'), alpha=.92)
        for lean, length, green in ((-50, 38, '#2f7044'), (45, 40, '#2f7044'), (-12, 47, '#3f8a4c'), (-80, 26, '#62b058'),
                                    (75, 26, '#62b058')):
            with group(clip=arch(0, -56, 22.5, 0)):
                frond(0, -4, length, lean, green)
        solid('M-22 0Q-18-9-8-6 2-11 10-6 20-8 22 0z', '#4a7a34')
        specks(-17, -6, 34, 5, 40, '#b8dc70', .7)
        for x, size in ((-12, 1), (-6, .65)):
            with group(at=(x, -4), scale=size):
                solid('M-1.4 0l.4-8h2l.8 8z', PAPER, barrel)
                solid('M-6-7C-5-15 5-15 6-7z', '#e8b860')
        rod('M2-6Q1-16 3-24', '#62a04e', .8)
        solid('M3-23C-6-30 2-42 14-44 20-34 14-22 3-23z', '#7cc05c')
        line('M3-23L13-42', '#2f6a34', .4)
        # The glass has no pane where the hatch stands open: the ladybird is reached through the hole, not by breaking in.
        hatch = 'M-6.5-30a12.5 15 0 1 0 25 0 12.5 15 0 1 0-25 0z'
        path(arch(0, -56, 23, 0) + hatch, GLASS, '#cdeef4', .7, .5, fill_rule='evenodd')
        oval(6.8, -30, 12.2, 14.6, None, '#0c2426', 1.8, .55)
        oval(6, -30, 12.5, 15, None, BRASS, 1.3)
        for y in (-39, -21):
            rod(f'M17.5 {y}h6', METAL, 1.6)
            disc(18.2, y, 1, ball(METAL), INK, .2)
        oval(24.5, -30, 4.5, 15, GLASS, BRASS, 1.2)
        disc(27.6, -30, 1.4, ball(METAL), INK, .25)
        line('M-18-12V-32q0-13 10-18', '#ffffff', 1.6, .6)
        disc(0, -59, 3.2, ball(METAL), INK, .3)
        rect(-25, -2, 50, 3.6, roll(METAL), INK, .3, r=1.5)


def globe():
    with group('globe', (100, 392)):
        shadow(4, 66, 50, 10)
        rod('M0 48L4 58', DARK_WOOD, 4)
        mirrored(lambda: rod('M2 48C18 44 16 62 29 66h3', WOOD, 4.6))
        lathe(0, 54, (2, 0, 7, 5, 3, 11, 5, 15, 3, 20), barrel(WOOD))
        oval(0, 4, 41, 8, None, DARK_WOOD, 4)
        with group(turn=20):
            rod(circle(0, 0, 34) + 'M0-38v8', METAL, 2.4)
            disc(0, 0, 34, None, INK, 1.2, stroke_dasharray='.2 1.6', stroke_linecap='butt')
            with group(clip=circle(0, 0, 30)):
                disc(0, 0, 30, '#5aa6a8')
                land = (blob(-28, -14, -20, -25, -10, -25, -9, -18, -1, -22, -4, -13, -12, -12, -9, -5, -17, -4, -11, 1, -3, 2, 0,
                             10, -6, 16, -8, 29, -13, 18, -12, 9, -19, 1, -24, -3)
                        + blob(4, -23, 14, -27, 27, -16, 30, -1, 23, -6, 20, 2, 16, -7, 11, -4, 17, 2, 14, 11, 9, 20, 4, 10,
                               7, 3, 0, -1, 3, -8, 10, -9, 3, -13) + blob(18, 13, 26, 10, 24, 19, 17, 20))
                line(land, '#9fd8cc', 2.4, .6)
                path(land, '#e6c888', '#7a5424', .4)
                line('M-19-14l2-3 2 3 2-3 2 3M14-15l2-3 2 3 2-3 2 3M-10 8l1.5-2.5L-7 8', '#7a5424', .35)
                line('M-9-8Q-2-6-1 4T12 21', '#b8202c', .5, dash='1 .8')
                line('M-24 10q1.5-5 3 0 1.5-5 3 0 0-5 3-4', '#1f5a48', .9)
                disc(-9, -8, .8, '#b8202c')
                disc(12, 21, 1.6, None, '#b8202c', .5)
                for rx in (10, 21):
                    oval(0, 0, rx, 30, None, '#27484c', .2)
                line('M-30 0Q0 7 30 0M-27-13Q0-7 27-13M-27 13Q0 20 27 13', '#27484c', .2)
                disc(0, 0, 30, define_gradient('sphere', [(0, '#fff6dc', .45), (.45, '#fff6dc', 0), (1, '#0c0a1e', .8)],
                                               radial=True, cx=.32, cy=.32, r=.75))
        mirrored(lambda: rod('M39 6Q36 36 0 38', WOOD, 3))
        rod('M-41 4a41 8 0 0 0 82 0', PALE_WOOD, 4)
        line('M-41 4a41 8 0 0 0 82 0', PAPER, 1.4, dash='3 .5')


def toolbox():
    """The joiner left it half way through mending a shelf, and took every tool but the hammer."""
    with group('toolbox', (524, 452)):
        shadow(6, -1, 58, 11, 1)
        shadow(1, 0, 46, 3.5, 1)
        with group(surface='grainH'):
            path('M-28-30h62v22h-62z', tone(WOOD, -.45))
            mirrored(lambda: solid('M29-4V-30L31-52q3-4 6 0l1 26V0z', WOOD, face))
        rod('M-32-49H32', PALE_WOOD, 3)
        line('M-27-26h60', '#120a08', 2.4, .5)


def toolbox_front():
    """Drawn after the hammer, which stands behind it."""
    with group('toolbox-front', (524, 452)):
        with group(surface='grainH'):
            rect(-37, -24, 74, 24, face(PALE_WOOD), INK)
        line('M-37-12h74', INK, .4)
        for x in (-37, 31):
            rect(x, -24, 6, 24, barrel(IRON))
            line(f'M{x + 3} -21v20', '#c3c9d6', 1.2, dash='1.2 7')
        specks(-16, 3, 50, 7, 50, '#d9b880', .7)


def chess():
    """A game left one move from its end."""
    profiles = {'pawn': (2, 0, .7, 2, .6, 4, 1.4, 5.2, .3, 6.6), 'rook': (2.3, 0, 1.4, 2, 1.3, 6, 2, 6.5, 2, 8.4),
                'bishop': (2.2, 0, .7, 3, .7, 6, 1.6, 7.6, .2, 10.6), 'king': (2.5, 0, .9, 3, .8, 8, 2, 11, .4, 12)}

    def corner(file, rank):
        return (file - 4) * (6.4 + .2 * rank), -22 + 2.3 * rank + .04 * rank * rank

    def piece(kind, x, y, colour):
        shadow(x + 1, y, 3.6, 1.2)
        lathe(x, y, profiles[kind], barrel(colour))
        if kind == 'pawn':
            disc(x, y - 5.4, 1.5, ball(colour), INK, .25)
        if kind == 'king':
            line(f'M{x:.1f} {y - 12:.1f}v-2.6m-1 1h2', GILT, .6)

    with group('chess', (268, 416)):
        shadow(2, 0, 44, 6)
        path('M-28-23.5h56L35 0v3h-70V0z', face('#6b3220'), INK, .3)
        line('M-35 0h70', GILT, .4)
        for rank in range(8):
            for file in range(8):
                path(polygon([corner(file, rank), corner(file + 1, rank), corner(file + 1, rank + 1),
                              corner(file, rank + 1)]), '#4a2c20' if (rank + file) % 2 else '#e6cc98')
        ivory, red = '#f1e6cc', '#b02c34'
        for kind, file, rank, colour in (('rook', 0, 0, red), ('king', 6, 0, red), ('pawn', 5, 1, red), ('pawn', 7, 1, red),
                                         ('bishop', 2, 2, red), ('pawn', 1, 3, red), ('bishop', 4, 4, ivory),
                                         ('pawn', 0, 5, ivory), ('pawn', 5, 6, ivory), ('pawn', 7, 6, ivory),
                                         ('rook', 3, 7, ivory), ('king', 6, 7, ivory)):
            piece(kind, *corner(file + .5, rank + .6), colour)


def bestiary():
    """Open at the tale of the two shells and the wand."""
    with group('bestiary', (386, 413)):
        shadow(3, 0, 42, 6)
        solid('M-33 0l3-40h60l3 40z', '#2d3f78', face)
        mirrored(lambda: [path('M0-1Q14-5 31-2L28-39H0z', '#c9a850'),
                          path('M0-2Q14-7 29.5-4L27-41Q12-45 0-39z', page_paint(), '#8a6630', .2),
                          line('M25.5-38q-2 4 0 8t.6 8 .4 8 .4 7', '#3f8046', .35),
                          line('M24.5-36l1.6 29', '#b8202c', .9, dash='.9 3')])
        rect(-23, -38, 8, 9, 'url(#it-night)', GILT, .6)
        use('eye', (-19, -33.5), .19)
        handwriting(-13.5, -37, 10, 4, 2.2)
        handwriting(-23, -26, 20, 9, 2.2)
        rect(4, -38, 19, 24, 'url(#it-night)', GILT, .6)
        specks(5, -37, 17, 22, 20, '#fff0b0', .35)
        for item, at, size in ((18, (9, -19), .13), (19, (18, -19), .13), (32, (13.5, -30), .2)):
            use(f'item{item}', at, size)
        handwriting(4, -11, 19, 3, 2)
        rod('M-34 0h68', PALE_WOOD, 2)
