"""Draws examine.svg: the seven things that can be looked at closely, each with what it takes and gives."""
import math

from kit.drawing import area, define, define_gradient, line, oval, path, write_sheet

from brushes import ROOM_INCLUDES, borrowed, glow, group, ring, use
from still_life import (WHOLE_VIEW, bench_top, cog, hearthstone, moving, prize, still_life, stump_top, tag_for, treetops, wanted,
                        workshop_wall)
from woodland import (GOLD, INK, IRON, OAK, PINE, WALNUT, Limb, ball, between, block, dim, dots, paint, rod, scatter, shadow, shape,
                      strew)
from workshop_props import CLAY, COPPER, ROPE, STEEL, herbs

MELT, GILDING, NECTAR, BREW = 'url(#it-ember)', 'url(#it-amber)', 'url(#it-nectar)', 'url(#it-violet)'


def glassware(outline):
    return path(outline, 'url(#it-glass)', fill_opacity=.3, stroke='#e4f6ff', stroke_width=.6)


def bubbles(count, left, top, right, bottom, colour='#ffffff'):
    return [ring(x, y, r, r, colour, .22, .8) for x, y in scatter(count, left, top, right, bottom) for r in (between(.4, 1.1),)]


def lamp_bowl():
    """The splint lights the wick, and the resin catches."""
    frieze = [use('acorn' if k % 2 else 'leaf', x, 17.5 - x * x / 130 + (0 if k % 2 else 4.5), .46, -x * .8, fill='#e8c070')
              for k, x in enumerate(range(-28, 29, 7))]
    define('lamp-bowl', 'g', shadow(3, 32, 40, 7), shape('M-14 26h28l4 6q-18 5-36 0z', WALNUT, 'post', .4),
           shape('M-39-4C-38 18-20 29 0 29S38 18 39-4z', '#c88c4c', edge=.5),
           path('M-37.5 3Q0 21 37.5 3L32 15Q0 33-32 15z', '#6a3418', .75), line('M-37.5 3Q0 21 37.5 3M-32 15Q0 33 32 15', '#ffe2a8', .5),
           frieze, line('M-24 22.5Q0 32 24 22.5', WALNUT, .4),
           ball(0, -4, 39, 12, '#f2cc90', 'slab', .5), ring(0, -4, 37, 10.8, OAK, .7, dash='.1 1.8'),
           ball(0, -4, 34.5, 9.6, '#8a5228', 'pit', .3), oval(0, -1.6, 29, 6.8, GILDING),
           ring(0, -2, 9, 2, '#fff3b0', .3, .8), ring(0, -2, 17, 3.9, '#fff3b0', .25, .5), bubbles(7, -20, -4, 20, 2),
           rod('M0-2q-3-9 2-15', '#f0e4c8', 2.6),
           line('M0-2q-3-9 2-15', OAK, 2.2, .5, '.1 3'), line('M1.4-16.2l1.2-1.4', INK, 2.6), line('M-34 3q3 10 10 15', '#ffffff', 1, .4))
    define('lamp-fire', 'g', glow(0, -18, 52, '#ffa838'), use('it-flame', -15, 0, .8, -14), use('it-flame', 15, 0, .8, 14, True),
           use('it-flame', 0, 1, 1.55), dots(scatter(12, -22, -48, 22, -24), '#ffd870', .8))
    setting = [workshop_wall(), group(herbs(), at=(-52, -36), scale=.75), bench_top()]
    return still_life('iner1', setting, group(
        tag_for(9, 55, -22),
        moving(use('lamp-bowl'), on='1-14'),
        moving(use('lamp-fire'), on='7-14', keys='7: y -10 scale .12; 14: y 0 scale 1 ease out', about=(0, -4)),
        moving(use('item9', 0, -14, .8, mirror=True), on='2-11', keys='2: x 40 y -6; 6: x 6 y 0; 8:; 11: x 36 y 4 alpha 0', about=(0, -14),
               tw_name='mc'),
        prize(use('lamp-bowl'), use('lamp-fire'), box=(-39, -44, 78, 76), tw_on='15'), area(-40, -38, 112, 72), tw_name='bowl',
        tw_frames='15'))


def define_crucibles():
    scrolls = ''.join(f'M{x} {10.5 - x * x / 105:.1f}q1.5-3 3.4-1t-1 2.2' for x in range(-25, 24, 6))
    belly = 'M-30-12C-32 10-18 23 0 23S32 10 30-12z'
    define('crucible', 'g',
           [group(shape('M14 15l9 15q5 0 5 3h-9L8 20z', IRON, 'post', .4), ring(32, 1, 6, 6, dim(GOLD), 2.6), ring(32, 1, 6, 6, GOLD, 1.7),
                  mirror=side) for side in (False, True)],
           shape('M-3 20h6v12q3 1 3 4H-6q0-3 3-4z', IRON, 'post', .4), shape(belly, '#5c667c', edge=.5),
           dots(scatter(60, -22, -2, 22, 15), '#20242c', .6, .4),
           line('M-28 2Q0 19 28 2', '#14403c', 6), line(scrolls, '#4fe0a8', .7), line('M-29-1Q0 14.5 29-1M-26.5 6Q0 23 26.5 6', GOLD, .5),
           dots([(x, 19.5 - x * x / 68) for x in range(-18, 19, 6)], STEEL, 1.2),
           ball(0, -12, 31, 10, GOLD, 'post', .5), ring(0, -12, 29, 8.8, '#fff0b0', .7, dash='.1 2'),
           ball(0, -12, 26.5, 7.6, '#3c4050', 'pit', .3))
    boils = [oval(x, y, r, r * .85, MELT, stroke='#fff2b0', stroke_width=.3)
             for x, y, r in ((-11, -14, 3.6), (8, -15, 4.8), (17, -11, 2.2), (-2, -10, 2), (-2, -27, 2), (13, -31, 1.4), (-14, -28, 1.1))]
    heat = define_gradient('red-heat', [(0, '#ff5a1c', 0), (.5, '#ff5a1c', .35), (1, '#ffb040', .9)], x2=0, y2=1)
    define('melt', 'g', path('M-30-4C-28 12-16 23 0 23S28 12 30-4z', heat), glow(0, -16, 40, '#ffa838', .8, 26),
           oval(0, -12.4, 27.5, 8.2, MELT), ring(0, -12, 19, 5, '#fffbd0', .4, .7, '9 5'), boils,
           path('M-18-6v9a2 2 0 0 0 4 0v-8zM8-5v15a2.2 2.2 0 0 0 4.4 0V-5.5z', '#ffc040'))


def melting():
    """Gold and crystal go in, and the fire-worm curls up underneath.

    The board shows each recess once the crucible takes its item, that is once the step before is done."""
    wants = ((11, -38, 'a21'), (12, -17, 'a31'), (13, 4, '24'))
    board = [line('M-58-70v21M-46-70v21', ROPE, .6), shadow(-50, -14, 20, 42, .6), block(-64, -50, 24, 66, '#e0b878', corner=4),
             line('M-54-28.5l2 2 2-2M-54-7.5l2 2 2-2', INK, .7)]
    heap = [shape('M-23-9Q-10-17-4-22q4-3 8 0Q10-17 23-9 0 0-23-9z', '#f0b838', edge=.3),
            dots(scatter(50, -14, -15, 14, -7) + scatter(12, -5, -21, 5, -15), '#8a5a14', .7),
            dots(scatter(30, -15, -14, 15, -7), '#fffbe0', .7)]
    standing = [shadow(0, 33, 34, 6), use('crucible')]
    setting = [treetops('night', (48, -34)), hearthstone(), board, use('glowcaps', 66, 26, .8)]
    return still_life('iner2', setting, group(
        [moving(wanted(item, -52, y, .3), on=ready + '-') for (item, y, _), ready in zip(wants, ('1', 'a21', 'a31'))],
        [moving(use(f'item{item}', -52, y, .3), on=label + '-') for item, y, label in wants],
        group(moving(standing, on='1-36'),
              moving(use('item12', 0, -25, .5), on='8-32',
                     keys='8: y -24 rotate -40 alpha .3; 13: y 1 rotate 8 alpha 1 ease in; a31: y 0 rotate 0; 25:; '
                     '32: y 9 scaley .3 alpha 0', about=(0, -16)),
              moving(heap, on='4-32', keys='4: scale .3; a21: scale 1; 25:; 32: scaley .4', about=(0, -7)),
              moving(line('M9-36Q2-32 0-14', '#ffd24e', 3, dash='.1 2.4'), on='3-6'),
              moving(use('item11', 20, -38, .56), on='2-6', keys='2: rotate -20; 4: rotate -75; 6: alpha .5', about=(20, -38)),
              moving(use('melt'), on='24-36', keys='24: alpha 0; 33: alpha 1'),
              prize(standing, use('melt'), box=(-36, -32, 72, 66), tw_on='a3'),
              moving(glow(0, 30, 30, '#ff8828', ry=16), use('item13', 0, 30, .56, 52), on='16-36',
                     keys='16: x -44; 18: x -32 scalex .8; 20: x -20 scalex 1.1; 22: x -9 scalex .8; 24: x 0 scalex 1; 32:; 36: alpha 0',
                     about=(0, 30)),
              at=(8, 0)),
        area(-66, -50, 114, 86), tw_name='bowl2', tw_frames='37', tw_labels='a21=7 a31=15 a3=37'))


def casting():
    """The melt runs into the shut mould, the dew quenches it, and the halves fall away from the pillar."""
    # Each half of the clay mould bears half the pillar's cavity, open to the front, and the pour cup above leads the melt in;
    # clamps at the edges hold the halves shut, and nothing on it turns.
    rim = 'M0-16H1.8V-11H11.2Q9.6-6.2 5.6-5.4V-3H4.8L6 22.6H7.2L8 25.8H10.4V30.6H0'
    half = [shape('M0-16h13l3 3v44l3 4H0z', CLAY, 'post', .4), dots(scatter(26, 2, -13, 15, 32), WALNUT, .4),
            path(rim + 'z', '#1c0c08', stroke=dim(CLAY, .5), stroke_width=.5), line(rim, '#ffd8a8', .35, .5),
            line('M11.5-6h4.5M11.5 14h4.5', IRON, 2.2), dots([(14, -6), (14, 14)], GOLD, 1.1)]
    cup = [shape('M-11-26h22l-6 10H-5z', CLAY, 'post', .4), oval(0, -26, 11, 2.4, INK), line('M-11-26Q-14-27-15-29', dim(CLAY, .3), 1.4),
           line('M-5-16.5h10', dim(CLAY, .5), .5)]
    frame = [rod('M-64 34L-60-22M-4 26L-8-22', '#8a5428', 3.2), rod('M-63-22H-5', STEEL, 1.6), dots([(-60, -22), (-8, -22)], GOLD, 4),
             shadow(-32, 32, 34, 5)]
    steam = [moving(glow(x, -14, 17, '#ffffff'), on=f'{start}-{start + 8}',
                    keys=f'{start}: scale .4; {start + 8}: x {drift} y -26 scale 1.4 alpha 0 ease out', about=(x, -14))
             for x, start, drift in ((10, 14, -12), (20, 15, 14), (15, 16, 0))]
    setting = [treetops('dusk', (78, -8)), hearthstone(), frame, use('toadstool', 68, 28, .42),
               shadow(16, 35, 26, 5)]
    return still_life('iner3', setting, group(
        tag_for(17, 56, -22),
        prize(use('item18', 15, 8, 1), box=(-1, -20, 32, 56), tw_on='17-'),
        moving(group(half, at=(15, 0)), on='1-24', keys='17:; 24: x 14 rotate 50 alpha 0 ease in', about=(34, 35)),
        moving(group(half, at=(15, 0), mirror=True), on='1-24', keys='17:; 24: x -14 rotate -50 alpha 0 ease in', about=(-4, 35)),
        moving(group(cup, at=(15, 0)), on='1-24', keys='17:; 22: y -6 alpha 0 ease in'),
        moving(glow(15, 9, 26, '#ff8828'), use('item18', 15, 9, .8), oval(15, -26, 10, 2, MELT), on='6-17',
               keys='6: alpha 0; 10: alpha 1'),
        moving(rod('M-12-24Q10-40 15-26', '#ffc040', 2.6), on='5-10'),
        moving(use('crucible', -34, -22, .72), moving(use('melt', -34, -22, .72), on='1-11', keys='6:; 11: alpha 0'),
               keys='5: rotate 36; 10:; 16: rotate 0', about=(-34, -22)),
        moving(rod('M24-36Q16-34 15-26', '#78e0f8', 2.2), on='13-16'),
        moving(use('item17', 34, -38, .56), on='2-19', keys='2: x 8; 10: x 0; 13: rotate -60; 16:; 19: alpha 0', about=(34, -38)), steam,
        area(-58, -40, 130, 76), tw_name='bowl3', tw_frames='25'))


def syringe(plunger, contents):
    """Upright, with its tip at (0, 0)."""
    return [plunger, contents, glassware('M-5-36H5v23H-5z'), line('M1-31h3M2-27h2M1-23h3M2-19h2', INK, .3),
            line('M-3-34v19', '#ffffff', .7, .8),
            block(-9, -39, 18, 3, GOLD, 'post', 1.5, .3), shape('M-6-14H6v2.5L1.5-8 .5 0h-1l-1-8L-6-11.5z', GOLD, 'post', .3)]


def holder():
    """The syringe fills the tube, a cork stops it, and the wooden claws let go."""
    tube = 'M-6.5-22h13v36a6.5 6.5 0 0 1-13 0z'
    gilding = [path('M-5.6-16H5.6v30a5.6 5.6 0 0 1-11.2 0z', 'url(#it-goldegg)'), bubbles(9, -3, -12, 4, 14)]
    glass = [glassware(tube), line('M-3.6-18v32', '#ffffff', 1, .8), line('M2-14h3M3-8h2M2-2h3M3 4h2M2 10h3', '#ffffff', .35),
             block(-8.5, -24, 17, 3, STEEL, 'post', 1.5, .3)]
    bough = Limb((2, 24, 8), (-14, 19, 8), (-23, 4, 7), (-20, -10, 5.5), (-11, -16, 4), (-6, -13, 2))
    claw = [use('leaf', -23, 4, .85, -52, fill='#68a444'), use('leaf', -19, 15, .6, -105, fill='#4c8a3c'), bough.draw('#9a5030', furrow=.3),
            line('M-27 0l7 1M-26.5-2l7 1', GOLD, .7), use('acorn', -25, -11, .5, 20)]
    foot = [shadow(3, 34, 30, 5), shape('M-7 20H7q1 8 16 10v4q-23 5-46 0v-4q15-2 16-10z', '#8a4428', 'post', .4),
            line('M-22 31q22 5 44 0', PINE, .7, dash='.1 1.8'), ball(0, 28, 3.6, 3.6, GOLD, edge=.3), oval(0, 28, 2.5, 2.5, GILDING)]
    setting = [treetops('dawn', (-56, -6)), stump_top(), borrowed('nest_props.svg#robin', -52, 12, .8),
               strew('leaf', [(42, 30), (52, 27), (-30, 39)], .4, .55, ['#b08434', '#9a6428']), foot]
    plunger = moving(rod('M0-32V-50', STEEL, 1.6), ring(0, -53, 3, 3, GOLD, 1.4), keys='6:; 16: y 11')
    dose = moving(path('M-4.4-32h8.8v18h-8.8z', GILDING), keys='6:; 16: scaley .05', about=(0, -14))
    return still_life('iner4', setting, group(
        tag_for(22, 54, -20),
        moving(gilding, on='7-22', keys='7: scaley .1; 17: scaley 1', about=(0, 19)), moving(line('M0-22V16', '#ffd24e', 1), on='6-15'),
        moving(glass, on='1-22'),
        moving(block(-5.5, -30, 11, 8, PINE, 'post'), on='19-22', keys='19: y -14 alpha .3; 22: y 0 alpha 1 ease in'),
        moving(claw, keys='21:; 26: rotate -24', about=(0, 23)), moving(group(claw, mirror=True), keys='21:; 26: rotate 24', about=(0, 23)),
        moving(group(syringe(plunger, dose), at=(0, -20), scale=.66), on='2-19',
               keys='2: x 22 rotate 30; 5: x 0 rotate 0; 16:; 19: x 22 alpha 0', about=(0, -20)),
        prize(gilding, block(-5.5, -30, 11, 8, PINE, 'post'), glass, box=(-14, -31, 28, 52), tw_on='23-',
              tw_keys='23:; 30: y -13 ease out'),
        area(-30, -36, 100, 70), tw_name='stick', tw_frames='30'))


def beetle():
    """Wound up, it spreads its wing cases and pumps its nectar into the dropper that lay under them."""
    def both(drawing, keys, about):
        return [moving(drawing, keys=keys(1), about=about), moving(group(drawing, mirror=True), keys=keys(-1), about=(-about[0], about[1]))]

    legs = [rod('M-11-18l-12-5-5-11M-16-2l-14-1-7 8M-14 13l-12 8-1 12', GOLD, 1.8), dots([(-23, -23), (-30, -3), (-26, 21)], STEEL, 2.8),
            line('M-28-34l-2-2M-28-34l1-3M-37 5l-3 1M-37 5v3M-27 33l-2 2M-27 33l2 2', GOLD, .8)]
    case = [shape('M0-11C0 6-5 22-14 28-25 16-24-6-15-12z', '#1c98a0', edge=0),
            path('M0-11C0 6-5 22-14 28-25 16-24-6-15-12z', 'none', stroke=GOLD, stroke_width=1),
            line('M-5-8Q-6 10-13 22M-10-8q-3 14-5 24M-15-7q-4 8-3 16', '#b0fff0', .3, .7),
            dots([(-8, 0), (-14, 4), (-11, 12), (-17, -2)], GOLD, 1.2)]
    head = [rod('M-3-35q-3-8-11-9', GOLD, .8), dots([(-14, -44)], GOLD, 2.2), ball(-5, -32, 2.6, 2.6, '#e02848', edge=.2)]
    cloth = [shadow(2, 0, 66, 56), block(-56, -48, 112, 92, '#6a1c30', corner=4), line('M-52-44H52V40H-52z', GOLD, .5, .8, '2 1.4'),
             [use('leaf', x * 49, y, .5, turn * x, fill='#c89840') for x in (-1, 1) for y, turn in ((-41, -135), (37, -45))]]
    # Wheels inlaid flush in the bench, the mark of a clockmaker: nothing lies loose beside the Bug.
    def inlay(x, y, radius):
        teeth = round(radius * 2.4) + 4
        step = math.tau * radius / teeth / 2
        return [ring(x, y, radius, radius, '#5a3418', radius * .3 + .4, .8, f'{step:.2f} {step:.2f}'),
                oval(x, y, radius * .88, radius * .88, '#b07a44', .9), ring(x, y, radius * .5, radius * .5, '#5a3418', radius * .12, .8),
                oval(x, y, radius * .16, radius * .16, '#5a3418', .9)]
    inlays = [inlay(-74, -16, 9), inlay(-64, 2, 5.5), inlay(-76, 18, 4.5), inlay(72, 30, 7), inlay(66, 12, 4)]
    setting = [group(path(WHOLE_VIEW, '#94643a'), filter='url(#fine-grain)'), line('M-90-36H111M-90-6H111M-90 24H111', INK, .4, .6), inlays,
               cloth, shadow(2, 4, 34, 40)]
    return still_life('iner5', setting, group(
        tag_for(20, 56, -20),
        both(legs, lambda side: '6:; '
             + '; '.join(f'{frame}: rotate {side * turn}' for frame, turn in ((9, 6), (12, -5), (15, 6), (18, -5), (21, 0))), (-8, -2)),
        ball(0, -30, 8, 7, GOLD, edge=.3), head, group(head, mirror=True), ball(0, 8, 18.5, 23.5, GOLD, edge=.3),
        ball(0, 8, 17, 22, '#204840', 'pit', .3),
        moving(oval(0, 8, 16.5, 21.5, NECTAR), bubbles(12, -9, 4, 9, 24), keys='16:; 25: scale .3 alpha .2', about=(0, 26)),
        [moving(cog(x, y, radius), keys=f'6:; 26: rotate {turn}', about=(x, y))
         for x, y, radius, turn in ((-7, -4, 5, 540), (3, -6, 3.6, -720), (10, -2, 3, 800))], line('M12 10q0 10-6 15', '#ffffff', 1, .7),
        both(case, lambda side: f'11:; 19: rotate {side * 62}', (-6, -11)),
        shape('M-16-10C-18-31 18-31 16-10 6-6-6-6-16-10z', '#1c98a0', edge=0), line('M-16-10C-18-31 18-31 16-10 6-6-6-6-16-10z', GOLD, 1),
        ball(0, -17, 5.5, 5.5, STEEL, edge=.3), ring(0, -17, 4.4, 4.4, IRON, .5, dash='.1 1.4'),
        path('M-2.2-19.2h4.4v4.4h-4.4z', '#101820'),
        moving(use('item20', 8.5, -31.5, .7), keys='2: y -12 alpha .4; 5: y 0 alpha 1; 20: rotate 720', about=(0, -17), on='2-'),
        prize(use('item21', 0, 13, .86), box=(-19, -8, 38, 42), tw_on='18-',
              tw_keys='18: scale .4 alpha 0; 24: scale .7 alpha 1; 30: scale 1'),
        area(-38, -44, 110, 80), tw_name='glass', tw_frames='30'))


def brewing():
    """A drop of nectar turns the brew to gilding, which climbs the coil into the syringe."""
    def liquid(fill, surface):
        return [path('M-38-4H0v30q0 5-5 5h-28q-5 0-5-5z', fill), oval(-19, -4, 19, 3.2, surface), bubbles(16, -34, 0, -4, 28),
                bubbles(5, -28, -20, -10, -8, surface)]

    coil = 'M-6 24V-30q0-8 8-8t8 8c0 8 10 6 8 0s-10 6-6 12 10 2 7-2-10 6-6 12 10 2 7-2-9 8-4 22q4 14 14 14 6 0 6-6'
    stand = [shadow(46, 31, 18, 4), ball(48, 30, 12, 3, IRON), rod('M52 30V-12', STEEL, 1.4), rod('M52-4H38', GOLD, 1.6),
             ball(52, -4, 2, 2, GOLD, edge=.2)]
    empty = syringe([rod('M0-32V-46', STEEL, 1.6), ring(0, -49, 3, 3, GOLD, 1.4)], '')
    setting = [treetops('night', (66, -28)), stump_top(), stand,
               borrowed('treetop_parts.svg#flowerpot', -54, 30, .6), shadow(-16, 32, 28, 5), glow(-12, 34, 24, '#c070ff', .5, 5)]
    return still_life('iner6', setting, group(
        tag_for(21, -60, -16),
        moving(liquid(BREW, '#e4b8ff'), on='1-8'), moving(liquid(GILDING, '#fff3b0'), on='5-', keys='5: alpha .2; 8: alpha 1'),
        line(coil, '#e4f6ff', 2.4, .55), moving(line(coil, '#ffb830', 1.4), on='7-', keys='7: alpha .4; 9: alpha 1'),
        glassware('M-46-30H3l-2 4v52q0 6-6 6h-28q-6 0-6-6v-48z'), oval(-19, -30, 22, 2.6, 'none', stroke='#e4f6ff', stroke_width=.6),
        line('M-34-20v44', '#ffffff', 1.8, .6), line('M-16-18h6M-13-11h3M-16 3h6M-13 10h3M-16 17h6M-13 24h3', '#ffffff', .5),
        moving(group(empty, at=(36, 21)), on='1-8'),
        prize(group(path('M-4.4-34h8.8v20h-8.8z', GILDING), empty, at=(36, 21)), box=(22, -32, 28, 54), tw_on='9-', tw_keys='9:; 11: y -5'),
        moving(oval(-24, -28, 1.5, 2.2, NECTAR), on='3-5', keys='3:; 5: y 24 ease in'),
        moving(glow(-22, -3, 22, '#a0ff70'), on='5-8', keys='5: scale .4; 8: scale 1.3 alpha 0', about=(-22, -3)),
        moving(use('item21', -15, -42, .56), on='2-8', keys='5:; 8: y -6 alpha 0'),
        area(-76, -36, 124, 68), tw_name='tube', tw_frames='11'))


def egg_case():
    """The crank unscrews the cap at the far end, and the eggs roll out into a nest."""
    def twigs(count, top, bottom):
        return [line(''.join(f'M{x - 9:.1f} {y:.1f}q9 {between(1, 5):.1f} 18 {between(-3, 3):.1f}'
                             for x, y in scatter(count, -56, top, -32, bottom)), colour, .6) for colour in (WALNUT, OAK, PINE)]

    def egg(place, start, x, y):
        inside = moving(use('it-egg', place, 0, .42, 90), on=f'1-{start}', keys=f'{start - 9}:; {start}: x {-22 - place} ease in')
        falling = moving(use('it-egg', x, y, .56), on=f'{start + 2}-74', about=(x, y),
                         keys=f'{start + 2}: x {-24 - x} y {-4 - y} rotate 200 scale .8; {start + 8}: x 0 y 0 rotate 0 scale 1 ease in; '
                         f'{start + 10}: y -2; {start + 12}: y 0')
        return inside, falling

    eggs = [egg(*row) for row in ((-10, 40, -44, 17), (3, 50, -52, 22), (16, 60, -36, 22))]
    window = 'M-10-8H16a8 8 0 0 1 0 16H-10a8 8 0 0 1 0-16z'
    body = [path('M-30-14H36V14H-30z' + window, paint(COPPER, 'beam'), fill_rule='evenodd', stroke=dim(COPPER, .7), stroke_width=.4),
            path(window, '#b0e8f0', .14), line(window, '#ffe08a', 1.2), line('M-10-5.5H10', '#ffffff', .7, .6),
            dots([(x, y) for x in range(-18, 28, 5) for y in (-11.3, 11.3)], '#ffd8b0', .9), line('M-29-14v28M-27-14v28', dim(COPPER), .5),
            block(28, -15.5, 6, 31, GOLD, 'beam', 1, .3),
            ball(36, 0, 6.5, 15.5, '#1c98a0', edge=0), ring(36, 0, 6.5, 15.5, GOLD, 1),
            path('M34-3.5h4.4v7H34z', '#0a1014', stroke='#ffe08a', stroke_width=.6)]
    cap = [shape('M-25-16h-7a5 16 0 0 0 0 32h7a4 16 0 0 1 0-32z', GOLD, 'beam', .4),
           line(''.join(f'M{-35.5 + y * y / 70:.1f} {y}h5' for y in range(-12, 13, 3)), dim(GOLD), .4)]
    # A half turn takes an odd number of frames, so that none shows the crank edge on.
    turning = '6:; ' + '; '.join(f'{frame}: scaley {(-1) ** (k + 1)}' for k, frame in enumerate(range(9, 56, 3)))
    crank = [rod('M37 0h8v-15h5', GOLD, 2.6), shape('M49-17c5 0 6-3 11-3 7 0 7 10 0 10-5 0-6-3-11-3z', '#8a4428', edge=.3),
             line('M49-18v6', '#4fd0c8', 1.6)]
    rests = [shadow(x, 29, 11, 3) + rod(f'M{x} 28V{top + 8}l-6-9M{x} {top + 8}l6-10', '#7a5030', 2.8) for x, top in ((-8, 4), (30, -4))]
    setting = [treetops('dawn', (70, 0)), stump_top(), rests, shadow(-42, 33, 28, 5),
               ball(-44, 24, 21, 7, '#6a4828', 'pit'), twigs(8, 17, 21), strew('leaf', [(46, 34), (56, 29)], .4, .5, ['#b08434'])]
    return still_life('iner7', setting, group(
        tag_for(24, -56, -22),
        [falling for _, falling in eggs],
        group(path('M-28-10H30V10H-28z', '#12303c'), [inside for inside, _ in eggs], body,
              moving(crank, on='2-', keys='2: x 12 alpha .3; 5: x 0 alpha 1; ' + turning, about=(37, 0)),
              moving(cap, on='1-36', keys='8:; 26: x -5 ease linear; 36: x -22 y 34 rotate -80 alpha 0 ease in', about=(-30, 0)),
              at=(8, -12), turn=-12),
        prize([use('it-egg', x, y, .56) for x, y in ((-44, 17), (-52, 22), (-36, 22))], box=(-62, 4, 36, 28), tw_on='75-',
              tw_keys='75:; 80: y -5 scale 1.15'),
        group(shape('M-65 25Q-44 35-23 25C-25 39-63 39-65 25z', '#8a6038'), twigs(12, 27, 32), tw_touch='none'),
        area(-72, -38, 128, 64), tw_name='eggs', tw_frames='80'))


define_crucibles()
write_sheet(__file__, 'The examine views of the hollow tree.', ROOM_INCLUDES, (),
            group(lamp_bowl(), melting(), casting(), holder(), beetle(), brewing(), egg_case(), id='examine-views'))
