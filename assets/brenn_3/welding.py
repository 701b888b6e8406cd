"""Draws welding.svg: the acorn forge, whose bellows fuse the four Eye pieces into the fire-worm."""
import math

from kit.drawing import area, line, num, oval, write_sheet

from brushes import ROOM_INCLUDES, glint_spot, glow, group, use
from still_life import bench_top, moving, prize, still_life, workshop_wall
from woodland import (BARK, GOLD, INK, IRON, OAK, WALNUT, Limb, around, ball, dim, dots, log_end, relief, rod, scatter, shadow, shape,
                      stone)
from workshop_props import CLAY, COPPER, firefly_lamp, tool_rack

# Where the pieces wait, each on a tendril, and the frame on which each leaves for the acorn.
PERCHES = [(-24, -6, 12), (-16, -32, 18), (44, -32, 24), (52, -6, 30)]
ACORN = (14, -8)


def furnace():
    tendrils = [Limb((14 + side * 16, 26, 7), (14 + side * 34, 16, 5), (14 + side * 46, -2, 4), (14 + side * 44, -22, 3),
                     (14 + side * 30, -26, 1.6)).draw('#7a5434', furrow=.3) for side in (-1, 1)]
    perches = [[use('leaf', x, y + 7, .55, turn, fill='#58983c') for turn in (-75, 75)]
               + [ball(x, y, 9, 9, GOLD, edge=.3), ball(x, y, 7.4, 7.4, '#1c5058', 'pit', .2)] for x, y, _ in PERCHES]
    arch = [stone(14 + 14 * math.cos(a * math.pi / 6), 31 - 14 * math.sin(a * math.pi / 6), 3.4, 3, '#9a8c78') for a in range(7)]
    return [shadow(16, 35, 42, 6), tendrils, perches,
            relief('M-14 34C-14 16-4 8 0 6h28c4 2 14 10 14 28Q14 39-14 34z', CLAY, dots(scatter(70, -14, 6, 42, 36), WALNUT, .5, .6), 4),
            shape('M2 35v-4c0-16 24-16 24 0v4z', '#402828', 'pit'), arch, [stone(x, 33, 3, 2, '#502420') for x in (6, 11, 17, 22)],
            glow(14, 31, 11, '#ff6820'), dots(scatter(12, 5, 31, 23, 34), '#ffb040', .7), ball(14, 7, 17, 3.4, IRON)]


def acorn_pot():
    return [shape('M-5-16C-8 2 4 9 14 10 24 9 36 2 33-16z', COPPER, edge=.4), line('M4-14Q3 2 11 9M24-14Q25 2 17 9', dim(COPPER), .4),
            dots([(x, -11.5 + (x - 14) ** 2 / -190) for x in range(-2, 31, 4)], '#ffd8b0', .9),
            ball(14, -16, 19, 4.4, GOLD, 'post', .3), ball(14, -16, 16.5, 3, '#40241c', 'pit', 0), ball(14, -2, 6.4, 6.4, GOLD, edge=.3),
            oval(14, -2, 5, 5, '#201418')]


def acorn_lid():
    scales = ''.join(f'M{x} {y}q2 3.4 4 0' for y, reach in ((-19, 18), (-22, 16), (-25, 10)) for x in range(14 - reach, 14 + reach, 4))
    return [rod('M14-28q0-5 4-7', GOLD, 2), shape('M-7-16C-7-34 35-34 35-16Q14-11-7-16z', '#b88030', edge=.4),
            line(scales, dim(GOLD, .6), .5)]


def bellows():
    """Its upper board is what the player presses."""
    pumping = '; '.join(f'{frame}: {{0}} {{{1 + k % 2}}}' for k, frame in enumerate(range(6, 66, 7)))
    folds = ''.join(f'M-26 30L-62 {y}' for y in (12, 18, 24))
    board = [rod('M-26 29L-72 2', OAK, 3.4), dots([(-34, 24.3), (-44, 18.4), (-54, 12.6)], GOLD, 1.2),
             ball(-69, 0, 7.5, 7.5, GOLD, edge=.3), ball(-69, 0, 5.8, 5.8, '#e03c30', edge=.2), use('it-flame', -69, 3.8, .25)]
    beckoning = group(moving(glow(-69, 0, 20, '#fff0a0'), keys='12: alpha .3; 24: alpha 1'),
                      moving(shape('M-72-23h6v6h4l-7 8-7-8h4z', '#ffe070', 'slab', .4), keys='12: y -3; 24: y 0'), tw_on='1',
                      tw_frames='24', tw_play='loop', tw_class='Pulse', tw_touch='none')
    return [beckoning,
            moving(shape('M-26 29L-62 8l4 4-6 4 5 3-6 4 5 3-4 5z', '#983828', 'slab', .4), line(folds, INK, .35, .7),
                   keys=pumping.format('scaley', .4, 1), about=(-26, 31)),
            rod('M-26 31.5H-72', OAK, 3.2), shape('M-28 27l18 2.5v2L-28 34z', GOLD, 'beam', .3),
            moving(board, area(-80, -12, 52, 46), keys=pumping.format('rotate', -17, 0), about=(-26, 29), tw_name='mc')]


def welding():
    x0, y0 = ACORN
    pieces = [moving(glow(x, y, 11, '#60f0f0', .8), use('eye', x, y, .4), on=f'1-{start + 14}', about=(x, y),
                     keys=f'{start}:; {start + 8}: x {x0 - x} y {-34 - y} rotate 200; {start + 14}: y {-17 - y} rotate 360 scale .4 '
                     'ease in') for x, y, start in PERCHES]
    # An emptied perch closes its cup, so that it does not look as if it wanted something.
    closed = [moving(ball(x, y, 7.6, 7.6, '#b88030', edge=.3), line(f'M{x - 5} {y - 2}q5 3 10 0M{x - 5} {y + 2}q5 3 10 0M{x} {y - 7}v14',
                                                                 dim(GOLD, .5), .5),
                     on=f'{start + 4}-', keys=f'{start + 4}: scale .2 alpha 0; {start + 10}: scale 1 alpha 1 ease out', about=(x, y))
              for x, y, start in PERCHES]
    flicker = '; '.join(f'{frame}: scalex {1 - k % 2 * .2:g} scaley {.8 + k % 2 * .35:g}' for k, frame in enumerate(range(8, 74, 4)))
    fire = moving(glow(14, 27, 30, '#ffa838'), use('it-flame', 8, 34, .36), use('it-flame', 20, 34, .36), use('it-flame', 14, 34, .55),
                  on='4-', keys=f'4: scale .2; {flicker}; 90: scale .6', about=(14, 34))
    rattle = '; '.join(f'{frame}: rotate {(-1) ** k * 4} y {-(k % 2) * 2}' for k, frame in enumerate(range(54, 73, 2)))
    sparks = [moving(line(''.join(f'M{num(x0 + x * .7)} {num(y * .7 - 16)}L{num(x0 + x)} {num(y - 16)}' for x, y in around(count, 30, 22)),
                          '#ffe890', .7), on=f'{start}-{start + 7}',
                     keys=f'{start}: scale .6; {start + 7}: scale 1.5 alpha 0 ease out', about=(x0, -16))
              for start, count in ((56, 11), (63, 14), (73, 19))]
    return group(fire, bellows(),
                 moving(glow(x0, y0, 34, '#ff8828'), oval(14, -2, 5, 5, 'url(#it-ember)'), on='46-',
                        keys='46: alpha 0; 66: alpha 1; 80:; 96: alpha .4'),
                 moving(line('M6-70L-3-39M22-70L31-39', '#b8c0d0', 1.2, dash='1.2 1.6'), on='1-50', keys='44:; 50: y -8 alpha 0'),
                 moving(acorn_lid(),
                        keys=f'1: y -21 scale .9; 44:; 50: y 0 scale 1 ease in; {rattle}; 82: x -30 y -64 rotate -140 scale .7 alpha 0 ease out',
                        about=(14, -20)),
                 closed, pieces, sparks,
                 moving(glow(x0, -18, 60, '#ffffff'), on='73-82', keys='73: scale .3; 76: scale 1; 82: alpha 0', about=(x0, -18),
                        tw_detail='.25'),
                 prize(use('item13', 14, -34, .64), box=(-3, -51, 34, 34), shine=glint_spot(13, 14, -34, .64), tw_on='76-',
                       tw_keys='76: y 16 scale .2; 88: y -2 scale 1 rotate 12 ease out; 96: y 0 rotate 0'),
                 tw_name='welding', tw_frames='96')


write_sheet(__file__, 'The forge in which the Eye is welded.', ROOM_INCLUDES, (), still_life('zoom53', [
    workshop_wall(), group(tool_rack(), at=(-56, -36), scale=.5), group(firefly_lamp(), at=(76, -28), scale=.5), bench_top(), furnace(),
    acorn_pot(), shadow(-48, 34, 30, 4),
    shadow(70, 34, 20, 4), [[rod(f'M{x + 6} {y - 4}L{x} {y}', BARK, 9), log_end(x, y, 5)] for x, y in ((62, 30), (72.5, 30), (67, 21))]], welding(), glows=glow(14, 10, 70, '#ffa040', .22)))
