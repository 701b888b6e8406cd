#!/usr/bin/env python3
"""Writes examine.svg: the six views in which an item of the inventory is looked at closely."""
from kit.drawing import arch, define_gradient, polar, spokes, star

from furnish import (DARK_WOOD, GILT, METAL, PALE_WOOD, PAPER, WOOD, books, candlestick, constellation, cracks, define_books, define_leaves,
                     frond, handwriting, ivy, ledge, page_paint, pile, specks)
from paints import GLASS, GOLD, SHADE, ball, barrel, face, haze, roll
from sketch import (INK, area, bed, blob, circle, disc, glow, group, hollow, lathe, line, mirrored, oval, path, rect, rng, rod, shadow, sheet,
                    solid, text, use, view)
from still_life import (CHINA, COPPER, LEFT, STEEL, TOP, WIDTH, beckon, boards, burst, close_up, cushion, gear, lamplight, masonry, moving,
                        night_view, note, pour, prize, shelf, studs, table, twinkles, wallpaper, wanted)


def target(name, frames):
    return close_up(tw_name=name, tw_frames=frames)


def leyden_jar(x, y, height):
    shadow(x + 2, y, 14, 3)
    rod(f'M{x} {y - 6}v{-height - 4}', METAL, 1)
    lathe(x, y, (8, 0, 9, 2, 9, height - 9, 5, height - 3, 5, height), GLASS, '#bfe4f0')
    lathe(x, y, (8, 0, 9, 2, 9, height * .5), barrel(COPPER))
    rect(x - 5.5, y - height - 2, 11, 3, barrel(DARK_WOOD), r=1)
    disc(x, y - height - 11, 3, ball(METAL), INK, .3)
    line(f'M{x - 6} {y - height * .55:.1f}v{-height * .18:.1f}', '#ffffff', 1, .7)


def fuse():
    """The solvent runs down the funnel and melts the resin; the glass slides aside and the beetle walks out."""
    with close_up('fuse-bench'):
        wallpaper('#23606a')
        shelf(-92, -42, 62)
        books(-89, -50, -42, 22)  # only books: a bottle on the shelf passed for one to take
        note(52, -62, 5)
        table(WOOD)
        leyden_jar(-96, 24, 38)
        leyden_jar(98, 26, 44)
        rod('M-96-25C-70-34-92 8-66 4M98-29C70-36 92 8 66 4', COPPER, .9)
        shadow(4, 54, 96, 12)
        with group(surface='grainH'):
            path('M-68 26H68l10 13H-78z', face('#8a4a2c'), INK)
            rect(-78, 39, 156, 16, face('#5e2f1e'), INK, r=1.5)
        line('M-75 42H75V52H-75z', GILT, .4)
        for x in (-53, 53):
            shadow(x + 2, 34, 15, 3)
            lathe(x, 34, (10, 0, 10, 2, 6, 4, 9, 6, 6, 8, 9, 10, 5, 13, 5, 18), barrel(CHINA))
        line('M-46 1' + 'c3-12 7-12 4 0s1 12 4 0' * 3 + 'H22' + 'c3-12 7-12 4 0s1 12 4 0' * 3, '#e8955a', .8)
        lamplight((-20, -20))
    with target('box12', 35):
        area(-68, -48, 136, 92)
        with moving('23:; 27: alpha 0', '1-27'):
            rect(-46, -17, 92, 36, '#0d2a34', alpha=.3, r=5)
        with moving('9: scaley .05; 16: scaley 1; 22:; 27: scaley .05 alpha 0', '9-27', '0 18'):
            rect(-45, -10, 90, 28, roll('#e0447a'), alpha=.65, r=4)
        with moving('12:; 20: alpha 0', '1-20'):
            oval(0, 1, 18, 16, '#7a3a0c')
        with moving('25:; 28: y 8 rotate 168; 30: y 16 rotate 190; 32: y 25 rotate 172; 34: y 32 rotate 180', '1-34', '0 1'):
            use('item7', (0, 1), .52)
        with moving('12:; 23: scaley .2 scalex 1.3 alpha 0 ease in', '1-23', '0 18'):
            path(blob(-22, -19, 0, -15, 22, -19, 18, 0, 27, 21, 0, 18, -26, 21, -19, 0), 'url(#it-amber)', '#8f3f0a', .5, .55)
            for x, y, r in ((-13, -8, 1.6), (15, 9, 2), (-15, 11, 1.1), (12, -10, .9)):
                disc(x, y, r, None, '#fff0b0', .35)
            line('M-16-11q4-3 9-2', '#fffbe0', 1.2)
        with moving('12: y 6; 23: y -8 alpha .2 ease linear', '12-23'):
            for _ in range(22):
                disc(rng.uniform(-34, 34), rng.uniform(-6, 10), rng.uniform(.6, 1.8), None, '#ffe9f2', .4)
        for side in (-1, 1):
            with moving(f'23:; 27: x {17 * side}'), group(scale=f'{side} 1'):
                rect(0, -17, 46, 36, define_gradient('tube', [(0, '#eafcff', .55), (.25, '#9fd4e4', .1), (.8, '#9fd4e4', .08),
                                                              (1, '#cdeefa', .45)], x2=0, y2=1))
                line('M0-17H46M0 19H46', '#d8f4ff', .4)
                rect(0, -13, 40, 1.8, '#ffffff', alpha=.7)
        with group('fuse-caps'):
            def cap():
                rect(62, -4, 8, 10, roll(COPPER), INK, .3, r=2)
                rect(42, -20, 22, 42, roll(METAL), INK, .4, r=3)
                line('M45-20v42M61-19v40', '#6d4212', .6)
                line('M53-19v40', '#6d4212', 9, .5, '.5 1.3')
            mirrored(cap)
            rod('M-53-20v-4q0-4 5-5l26-2', METAL, 3)
            rod('M-22-31h5', METAL, 3)
            lathe(-14, -18, (2, 0, 2, 12, 5, 17, 14, 26), barrel(COPPER))
            oval(-14, -44, 14, 3, '#3a1c10', GILT, .8)
            line('M-2-41q10 2 14 4', PAPER, .5)
            with moving('19:; 22: y -4 alpha 0', '1-22'):  # poured, the plate is gone: it wants nothing more
                wanted(5, 18, -32, .3, trace=.6)  # the round rose-red bottle, not the green flask
        pour(5, -12, -50, -43, '#e0447a', 2, 19)
        burst(0, 1, 26, 22, 28, '#b9fff6')
        with moving('33: alpha 0; 34: alpha 1', '33-34'):
            disc(0, 33, 20, haze('#fff1c4'), alpha=.4)
        with group(at=(0, 33), turn=180):
            prize(7, 0, 0, .52, 35)


def crystals(x, y, colour):
    for lean, height in ((-28, 12), (26, 14), (-2, 20)):
        with group(at=(x, y), turn=lean):
            solid(f'M-2.6 0V{4 - height}L0 {-height}l2.6 4V0z', colour, barrel)
            line(f'M-.4 0V{-height}', '#ffffff', .3, .6)


def stone():
    """The acid foams over the stone, which falls to pieces around the scallop."""
    with close_up('stone-bench'):
        masonry()
        # Crystals that grow in a seam of the wall: part of the stone, and none of them a thing to take.
        path(blob(-99, -40, -86, -47, -70, -44, -52, -48, -44, -40, -58, -35, -78, -36, -94, -34), '#1c1822', '#4a4456', .6)
        for x, colour in ((-86, '#9a5ad8'), (-69, '#45c2a0'), (-52, '#e8b84a')):
            crystals(x, -38, colour)
        path(blob(-101, -38, -84, -36, -68, -37, -50, -37, -42, -39, -46, -33, -70, -32, -96, -32), face('#5a5464'), '#2a2632', .5)
        shelf(44, -34, 52)
        books(47, 93, -34, 20)  # no bottles: one passed for the acid to take
        table('#6f5640')
        with group(at=(-92, 34), scale=1.5):
            candlestick(0, 0, 15)
        pile(-82, 62, 2, 36, 6)
        shadow(5, 50, 82, 15)
        solid('M-68 26Q-62 56 0 57T68 26z', CHINA, barrel)
        line('M-61 39Q0 62 61 39', '#2d4f9a', 2.4, dash='2.4 1.6')
        oval(0, 26, 68, 18, face(CHINA), '#2d4f9a', 1)
        oval(0, 28, 58, 13, roll('#a9b6c2'))
        lamplight((-92, -18))
    chunks = (('M-45 8l6-27 22-19 13 1-3 22 6 16-9 14 3 20-27-5z', -16, -22),
              ('M-4-37l17 0 23 15 10 27-16-4-17-14-20-2z', 20, 26),
              ('M-1 1l-9 14 3 20 11 2 31-6 11-26-9-1-5 8-9-4-8 5z', 12, 10))
    with target('box13', 20):
        area(-52, -42, 112, 104)
        line('M38 38q7 1 9 7', PAPER, .6)
        with moving('13:; 16: y 4 alpha 0', '1-16'), group(surface='cast'):  # poured, the plate is gone
            wanted(17, 47, 50, .34, trace=.6)  # the green conical flask, not the round rose-red bottle
        with moving('6: scale .3; 15: scale 1', '6-20', '0 29'):
            oval(0, 29, 55, 11.5, 'url(#it-acid)', alpha=.8)
            for _ in range(16):
                oval(rng.uniform(-42, 42), rng.uniform(25, 35), rng.uniform(1.5, 4), 1.6, ball('#827d7a'))
        with moving('10:; 18: alpha 0 scale .6', '1-18', '0 30'):
            path('M-38 8l6-24 20-15 24 0 20 13 10 24-10 22-28 5-32-5z', '#45434c')
        with moving('1: x 16 y -3 rotate 24 scale .72; 12:; 19: x 0 y 0 rotate 0 scale 1', '1-19', '0 6'):
            use('item18', (0, 6), 1.05)
        for outline, away, turn in chunks:
            with moving(f'9:; 17: x {away} y 14 rotate {turn} scale .45 alpha 0 ease in', '1-17', '0 20'):
                with group(clip=outline), group(surface='aged'):
                    disc(-4, -2, 56, 'url(#it-rock)')
                    path('M-39-19l22-19 30 1-9 15-25 9zM-45 8l20-6 8 14-17 14z', '#e6e0d2', alpha=.3)
                    path('M46 5L35 31 4 37l14-17zM13-37l23 15-14 5z', INK, alpha=.3)
                    cracks(-44, -36, 84, 68, 34, '#26252e', .8)
                    specks(-44, -36, 90, 72, 70, '#3b3a45', 1.1, .7)
                    line('M-25 3a1.5 1.5 0 0 1 3 0 3 3 0 0 1-6 0 4.5 4.5 0 0 1 9 0 6 6 0 0 1-12 0', '#e6e0d2', .7, .8)
                line(outline, '#26252e', .7)
        for first, y in ((6, -26), (9, -4), (12, 16)):
            with moving(f'{first}: scale .4; {first + 3}: scale 1; {first + 7}: y -12 alpha 0', f'{first}-{first + 7}', f'0 {y}'):
                for _ in range(26):
                    disc(rng.gauss(0, 17), y + rng.gauss(0, 5), rng.uniform(1.5, 5), ball('#d6f58a'), alpha=.9)
        pour(17, 0, -48, -34, '#9be02c', 2, 13)
        prize(18, 0, 6, 1.05, 20)


def hung_tools():
    """Strapped to a rack on the wall: part of the bench, and none of them a tool to take."""
    rect(-94, -54, 64, 6, face(PALE_WOOD), INK, .4, r=1.5)
    rect(30, -64, 30, 6, face(PALE_WOOD), INK, .4, r=1.5)
    for x, length in ((-86, 30), (-76, 24), (-66, 27)):
        rect(x - 1.5, -48, 3, length, barrel(STEEL), INK, .3, r=1)
        line(f'M{x} -44v{length - 6}', INK, 2.2, .4, '.3 .7')
        lathe(x, -47, (1.6, 0, 2.8, 4, 2, 10, 2.6, 14), barrel(PALE_WOOD))
    with group(at=(-48, -44)):
        mirrored(lambda: rod('M2-14Q5-8 0-4T-6 20', STEEL, 1.8))
        studs([(0, -4)], 1.3)
    line('M38-40v-18h16v18', INK, 2.6, .3)
    rod('M37-24v-34h16v34', STEEL, 1.3)
    line('M37-26h16', CHINA, .8, dash='.5 .4')
    lathe(37, -10, (2.4, 0, 3, 5, 1.8, 14), barrel(PALE_WOOD))
    for x, y, w in ((-86, -47, 6), (-76, -47, 6), (-66, -47, 6), (-48, -55, 8), (45, -58, 20)):
        rect(x - w / 2, y, w, 3.4, face('#6b3b24'), INK, .3, r=.8)
        studs([(x - w / 2 + 1.2, y + 1.7), (x + w / 2 - 1.2, y + 1.7)], .5)


def ring():
    """Two blows of the hammer spring the claws, and the diamond leaps on to the cushion."""
    with close_up('ring-bench'):
        boards('#5c3a26')
        with group(surface='cast'):
            hung_tools()
        shelf(64, -36, 52)
        books(67, 113, -36, 18)  # no bottles, which passed for things to take
        table(PALE_WOOD, 18)
        with group(at=(98, 26), scale=1.3):
            candlestick(0, 0, 10)
        specks(-70, 50, 120, 18, 50, GILT, .7)
        cushion(72, 50, 27, '#27407f')
        shadow(-6, 62, 58, 8)
        with group(surface='aged'):
            solid('M-44 24H30v11Q10 37 8 46q2 8 18 10v7H-42v-7q16-2 18-10-2-9-20-10Q-66 36-78 24z', '#56607a', face)
            solid('M-78 24q18-3 38-5H25l5 5z', '#aab6c8', face)
        shadow(-6, 21, 22, 2.5)
        lamplight((98, -14), (-10, -20))
    with target('box14', 16):
        area(-46, -62, 76, 120)
        with moving('13:; 15: y 4 alpha 0', '1-15'):  # the hammer has struck: its plate is gone
            wanted(26, -8, 44, .36)
        # The band splits at its crown as the claws spring; broken and bent open, it is swept off the anvil.
        with moving('11:; 15: y 6 alpha 0', '1-15'):
            for side, sweep, shine in ((-1, 0, 'M-31 1a23 23 0 0 1 7-20'), (1, 1, 'M7 4a17 17 0 0 1-9 9')):
                with moving(f'8:; 10: rotate {-24 * side} x {4 * side} ease out', pivot='-8 17'):
                    half = f'M-8-23.5A20.5 20.5 0 0 {sweep}-8 17.5'
                    line(half, '#4a2c0e', 8.4)
                    line(half, GOLD, 7.4)
                    line(half, '#6d4212', 2.4, .7, '.5 1.7')
                    line(shine, '#fff6d2', 1)
        with moving('9:; 12: x 40 y -14 rotate 170 ease out; 15: x 80 y 77 rotate 360 ease in', '1-15', '-8 -42'):
            use('item27', (-8, -42), .68)
        with moving('11:; 15: y 6 alpha 0', '1-15'):  # the claws and the crown go with the band
            for side in (-1, 1):
                with moving(f'4:; 5: rotate {8 * side}; 8:; 10: rotate {42 * side}', pivot=f'{-8 + 6 * side} -25'):
                    with group(at=(-8, 0), scale=f'{side} 1'):
                        path('M3-24Q14-32 15-45l-3-6q7 1 7 8Q18-28 9-21z', GOLD, '#4a2c0e', .5)
            path('M-20-27q12 3 24 0l-3 9H-17z', GOLD, '#4a2c0e', .5)
            disc(-8, -22, 2.8, 'url(#it-ruby)', '#fff0b0', .4)
        with moving('2: rotate 30; 5: rotate -20 ease in; 7: rotate 34; 9: rotate -24 ease in; 13: rotate 20 alpha 0', '2-13', '52 4'):
            use('item26', (36, -20), 1.15)
        burst(8, -34, 16, 5, 8)
        burst(6, -34, 30, 9, 14)
        prize(27, 72, 35, .68, 16)


def gem_half(side):
    with group(scale=f'{side} 1'):
        path('M0-50L34-20V8L0 36z', face('#8a4bd0'), alpha=.5)
        facets = (('M0-50L34-20l-14 5L0-32z', '#f3d4ff' if side < 0 else '#c77fe8'),
                  ('M34-20V8L20 3V-15z', '#a45ee0' if side < 0 else '#5a2a9c'),
                  ('M34 8L0 36V19L20 3z', '#7a3cc0' if side < 0 else '#32125f'))
        for outline, colour in facets:
            path(outline, face(colour), '#f6e6ff', .5, .92)
        path('M0-50l10 26 24 4zM34 8L10 11 0 36z', '#ffffff', alpha=.16)
        path('M0-32l20 17L0 8z', '#ffffff', alpha=.1)
        line('M20-15L34 8M20 3l14-23', '#f6e6ff', .3, .7)
    oval(20 * side, -6 + 22 * side, 1.6, 5, '#ffffff', alpha=.55, transform=f'rotate({-35 * side} {20 * side} {-6 + 22 * side})')


def diamond():
    """The small diamond, set in the great one's crown, scores it with its light, and the halves let the moon go."""
    with close_up('gem-bench'):
        wallpaper('#2a2f62')
        night_view(circle(-78, -26, 28), (-70, -38, 6), -10)
        line(spokes(-78, -26, 12, 28, 8) + circle(-78, -26, 12), '#2a1a1c', .9)
        rod(circle(-78, -26, 29), PALE_WOOD, 4)
        table(DARK_WOOD, 20)
        path('M-66 26H66l26 40H-92z', ball('#7d2438'), GILT, .8)
        line('M-62 29H62l22 34H-84z', GILT, .5, dash='2 1.4')
        pile(-96, 34, 3, 30, 5)
        with group(at=(76, 44), scale=1.7):
            candlestick(0, 0, 14)
        oval(0, 52, 60, 10, haze('#c48aff'), alpha=.5)
        shadow(2, 53, 26, 5)
        lathe(0, 53, (19, 0, 16, 4, 6, 8, 9, 12, 5, 15, 11, 20), barrel(METAL))
        glow(0, -8, 70, 66, '#9a5ad8', .4)
        lamplight((76, -4))
    with target('box15', 15):
        area(-40, -70, 96, 112)
        with moving('9:; 14: scale 1.5 y -10', '1-14', '0 -7'):
            use('item30', (0, -7), .56)
        for side in (-1, 1):
            with moving(f'8:; 13: rotate {27 * side} x {3 * side} ease out', pivot=f'{4 * side} 36'):
                gem_half(side)
                # The crown's setting: a gilt collar round a bed of the small diamond's shape, which is all that it wants.
                with group(clip=f'M0-60h{46 * side}v40h{-46 * side}z'):
                    with group(at=GEM_SOCKET, scale=GEM_SIZE):
                        path(GEM_OUTLINE, None, '#6d4212', 9)
                        path(GEM_OUTLINE, None, GOLD, 6.6)
                        path(GEM_OUTLINE, None, '#fff2c4', 1.4, .7, transform='translate(-.8 -1.2)')
                    with group(tw_on='1'):
                        bed(27, GEM_SOCKET, GEM_SIZE)
        with moving('3: scaley .05; 8: scaley 1 ease linear; 10: alpha 0', '3-10', '0 -29'):
            rod('M0-29V36', '#ffffff', 1.8)
        with moving('3: alpha .4; 6: alpha 1; 9: alpha 0', '3-9', f'{GEM_SOCKET[0]} {GEM_SOCKET[1]}'):
            disc(*GEM_SOCKET, 16, haze('#ffffff'))
        with moving('8:; 11: y -14 scale 1.4 alpha 0 ease in', '2-11', f'{GEM_SOCKET[0]} {GEM_SOCKET[1]}'):
            use('item27', GEM_SOCKET, GEM_SIZE)
        burst(0, -7, 44, 8, 14, '#e6c4ff')
        prize(30, 0, -17, .84, 15)


GEM_SOCKET, GEM_SIZE = (0, -36.5), .34  # where the small diamond is set in the crown, and its scale
GEM_OUTLINE = 'M-13-19h26l11 13L0 24-24-6z'  # the small diamond's, as item27 draws it


def shells():
    """The shells that are held shine over the sill, and the wand's rest opens a half for each: they whirl together and become the book."""
    with close_up('shell-sill'):
        night_view(f'M{LEFT} {TOP}h{WIDTH}v110h{-WIDTH}z', (4, -50, 10), -4)
        for x in (-120, -40, 40, 120):
            rod(arch(x + 40, -76, 40, 22)[:-1], '#3d7a78', 2.4)
            line(f'M{x} -36h80M{x + 20} -36V22M{x + 60} -36V22', '#24484e', .5)
        with group(surface='aged'):
            rect(LEFT, 16, WIDTH, 57, face('#7d8c98'))
            cracks(LEFT, 18, WIDTH, 54, 70, '#e6ecdc', .45, .35)
        rect(LEFT, 16, WIDTH, 10, SHADE)
        for x, sign in ((-104, 1), (106, -1)):
            for k in range(9):
                frond(x, 22, rng.uniform(34, 54), (k - 3) * 22 * sign, rng.choice(('#3f8046', '#2b6141', '#62a04e')))
            shadow(x + 2, 42, 18, 4)
            lathe(x, 42, (8, 0, 12, 16, 13.5, 17, 13.5, 21), barrel('#b4623e'))
        for x, length in ((-42, 6), (-35, 4), (42, 7), (50, 4)):
            ivy(x, -76, length)
        oval(0, 36, 76, 14, None, GILT, .7)
        oval(0, 36, 71, 12, None, GILT, 1.6, .7, stroke_dasharray='.4 3', stroke_linecap='butt')
        shadow(2, 64, 48, 6)
        rect(-40, 42, 80, 22, face('#583a8b'), GILT, 1, r=4)
        for side, item in ((-1, 18), (1, 19)):
            wand_cover(side, item)
        lamplight()
    with target('box16', 23):
        area(-78, -36, 156, 102)
        for name, x, item in (('a1', -50, 18), ('a2', 50, 19)):
            keys = (f'6:; 11: x {-x * .6:g} y {-x * .5:g} rotate 150 ease in; '
                    f'16: x {-x} y -2 rotate 360 scale .4 alpha .3 ease out; 17: alpha 0')
            with group(tw_name=name):
                with moving(keys, pivot=f'{x} -6'):
                    disc(x, -6, 40, haze('#ffe9a0'), alpha=.7)
                    use(f'item{item}', (x, -6), .82)
                with group(tw_on='1-19'):
                    wand_rest(x // 50)
        with moving('2:; 5: y -22 rotate -70; 8: rotate -20; 11: rotate -110; 14: rotate -80; 19: alpha 0', '2-19', '-20 53'):
            use('item32', (0, 53), .8, 48)
        with group(tw_on='20-'):
            emptied()
        with moving('5: alpha 0; 8: alpha 1 rotate 50 ease linear; 17: rotate 260 scale .3 ease linear', '5-17', '0 -8'):
            twinkles(0, -8, 56, 26, '#b9fff6', 4)
        with moving('15: scale .1 rotate -40; 22: scale 1 rotate 0 ease out', '15-22', '0 -6'):
            use('item33', (0, -6), .8)
        burst(0, -8, 56, 14, 22)
        prize(33, 0, -6, .8, 23)


WAND_REST = 'M-38 44h76v18h-76z'


def wand_cover(side, item):
    """A brass leaf that keeps half of the wand's rest shut until the shell of its side is on its stand: a bed of that
    shell's shape is sunk in it."""
    with group(scale=f'{side} 1'):
        solid('M1 44h37v18H1z', '#c8943c', face)
        line('M4 47h31v12H4z', '#6d4212', .5)
        disc(4, 53, 1.3, ball(METAL), INK, .3)
    bed(item, (21 * side, 53), .23)


def wand_rest(side):
    """The half of the rest that the shell of this side opens: its leaf folds back on a bed of the wand's shape."""
    with group(clip=f'M{-38 if side < 0 else 0} 44h38v18h-38z'):
        rect(-38, 44, 76, 18, face('#3a2460'))
        bed(32, (0, 53), .8, 48)
    with group(scale=f'{side} 1'):
        solid('M38 43l5-3v24l-5-2z', '#c8943c', face)


def emptied():
    """Once the wand and the shells are gone: an empty rest, which wants nothing more."""
    rect(-38, 44, 76, 18, face('#3a2460'))
    mirrored(lambda: solid('M38 43l5-3v24l-5-2z', '#c8943c', face))


def cover():
    """The book's front, with its spine on x = 0."""
    with group(surface='aged'):
        rect(0, -52, 76, 104, ball('#2a3a8a'), '#0a0e2a', .6, r=2.5)
    rect(0, -52, 7, 104, barrel('#1a2558'), r=2)
    line('M0-36h7M0-12h7M0 12h7M0 36h7M11-47H71V47H11z', GILT, .9)
    line('M14-44H68V44H14z', GILT, .5, dash='1 1')
    for y, flip in ((-52, 1), (52, -1)):
        path(f'M76 {y}h-17q3 {6 * flip} 9 {8 * flip} 2 {6 * flip} 8 {9 * flip}z', GOLD, '#4a2c0e', .4)
    line(circle(41, 0, 21) + spokes(41, 0, 21, 24, 36), GILT, .5)
    path(star(41, 0, 20, 12, .6), GILT, alpha=.35)
    use('eye', (41, 0), 1.05, surface='cast')
    for x, item in zip((23, 35, 47, 59), (21, 22, 30, 34)):
        use(f'item{item}', (x, 34), .17)
    constellation([(22, -30), (31, -38), (41, -32), (51, -39), (60, -31)], GILT, 1.3)
    rect(66, -6, 14, 12, GOLD, '#4a2c0e', .4, r=2)
    disc(72, 0, 2.6, 'url(#it-ruby)', '#4a2c0e', .4)


def page():
    rect(0, -52, 78, 104, face('#1a2558'), '#0a0e2a', r=2.5)
    path('M0-47Q30-52 75-48V50Q30 47 0 51z', '#c9b58a', '#8a6630', .3)
    path('M0-48Q28-55 73-50V47Q28 43 0 50z', page_paint())
    line('M8-44Q34-48 67-45V41Q34 39 8 43z', '#b58a3c', .5)


def opening():
    with moving('1: alpha 0 scale .6; 14: alpha 1 scale 1; 72: rotate 30 ease linear', tw_detail=.5):
        disc(0, 0, 120, haze('#ffe9a0'), alpha=.6)
        path(star(0, 0, 120, 18, .3), haze('#fff6d2'))
    with moving('1: x -38; 5: x 0'):
        page()
        with moving('4: scalex .05; 8: scalex 1 ease out', '4-'):
            with group(scale='-1 1'):
                page()
            with group(at=(-38, -6)):
                with group(scale=.55):
                    night_view(arch(0, -60, 42, 66), (12, -32, 10), 26)
                    path('M-20 66Q-4 44 8 40h8Q10 52 22 66z', face('#e6d6a8'))
                    solid('M-42 66V-18q0-20 18-30V56z', WOOD, face)
                    rod(arch(0, -60, 43, 66), METAL, 4)
                handwriting(-24, 41, 48, 2, 2.6)
        with moving('4: scalex .05 ease in', '1-3'):
            cover()
    with moving('6: alpha 0; 12: alpha 1', '6-'):
        use('eye', (38, -34), .6)
        constellation([(16, 34), (27, 29), (38, 35), (49, 29), (60, 34)], '#b58a3c', 1.3)
    for first in (6, 22, 38):
        with moving(f'{first}: scale .3; {first + 33}: scale 1.3 y -16 alpha 0 ease out', f'{first}-{first + 33}'):
            twinkles(0, 0, 92, 24, size=4)


def book():
    """The ending: a press opens the book on the way out."""
    with close_up('lectern'):
        wallpaper('#23505e')
        night_view(arch(0, -100, 92, 40), (-62, -48, 9), 8)
        line('M-46-90V40M46-90V40M-92-22H92', '#2a1a1c', 1.2)
        rod(arch(0, -100, 93, 40), PALE_WOOD, 4)
        mirrored(lambda: path('M78-88h72V50H90q1-28 3-42Q80-20 78-88z', 'url(#velvet)'))
        table(WOOD, 40)
        shadow(3, 66, 96, 9)
        with group(surface='grainH'):
            solid('M-56-30Q-50-42-36-40H36Q50-42 56-30l10 86H-66z', WOOD, face)
            line('M-52-29Q-48-38-36-36H36Q48-38 52-29l9 79H-61z', GILT, .6)
            path(''.join(circle(side * (47 + k * 1.4), -22 + 15 * k, 1.2) for side in (-1, 1) for k in range(5)), GILT)
            ledge(-84, 53, 168, PALE_WOOD, 7)
        for x in (-98, 100):
            with group(at=(x, 58), scale=1.6):
                candlestick(0, 0, 16)
        lamplight((-98, 0), (100, 0))
        disc(0, 0, 74, haze('#ffe9a0'), alpha=.35)
    with group(tw_name='mcBook', tw_frames=2):
        with close_up(tw_on='1'):
            area(-42, -54, 86, 108)
            with group(at=(-38, 0)):
                rect(2, -50, 77, 104, '#131a44', r=2.5)
                rect(3, -49, 75, 102, face(PAPER))
                path('M16 52v14l3-3 3 3V52z', '#c22f3c')
                cover()
            beckon(3, 0, 22)
        with group(tw_on='2', tw_frames=72, tw_play='once'):
            with close_up():
                opening()
            with moving('6: alpha 0; 12: alpha 1', '6-'):
                text('You have read the stars. The way out is open!', '388 186 168 156', 23, '#3a2412',
                     font_style='italic', tw_name='txt')


with sheet('examine', 'The examine views.'):
    define_books()
    define_leaves()
    with group('examine-views'):
        for number, draw in enumerate((fuse, stone, ring, diamond, shells, book), 1):
            with view(f'iner{number}'):
                draw()
