"""What moves in the burrow workshop: the lathe, the tinder, the casket, the puzzle box and the gate."""
from kit.drawing import area, define, line, mix, num, path

from brushes import glow, group, ring, seen_from, use
from woodland import (GOLD, INK, OAK, PINE, WALNUT, Limb, around, ball, between, block, dim, dots, hollow, lit, log_end, passage, reward,
                      rod, scatter, shadow, shape, strew)
from workshop_props import ROPE, STEEL

# The picture that each tile of the box shows until its puzzle is solved.
SCRAMBLED = [13, 16, 14, 15, 11, 12, 6, 5, 4, 7, 9, 2, 8, 10, 3, 1]


def lathe_frame():
    legs = [shadow(x, 42, 14, 3) + shape(f'M{x - 4} 18h8l{lean + 1} 24h-9z', WALNUT, 'post') for x, lean in ((-58, -5), (58, 5))]
    return [shadow(4, 40, 88, 11), legs, rod('M-52 14L-36-20-20 14', '#b04830', 4), block(8, -20, 8, 34, '#b04830', 'post', 3),
            block(57, -20, 8, 34, '#b04830', 'post', 3), rod('M12-12H26M52-12H70M70-18v12', STEEL, 2),
            shape('M-62 9H62l6 5H-68z', PINE, 'slab'),
            group(block(-68, 14, 136, 7, OAK, 'beam'), block(-47, 20, 94, 21, '#e0b878', corner=4), filter='url(#grainH)'),
            line(''.join(f'M{x - 1} 28l2.4 2.4-2.4 2.4' for x in (-22.5, 0, 22.5)), INK, .9),
            dots([(-64, 17.5), (64, 17.5)], GOLD, 2.4), line('M-30-49L15-17M-27 8L15-7', '#c89868', 1.3), ball(12, -12, 5.5, 5.5, GOLD),
            rod('M12-20C14-44-6-44-17-36', GOLD, 1.2), line('M-17-36v10', ROPE, .6)]


def lathe(close):
    """The caterpillar runs after the apple, the wheel turns the spindle, and the wood becomes the Bowl.

    Close up, the plaque shows the hollow of each item that it takes once the step before is done, as it refuses that item until
    then; the room shows the plaque without hollows, since the lathe takes its items only close up.
    """
    wheel = group(line(''.join(f'M-36-20L{num(x)} {num(y)}' for x, y in around(8, 27, 27, -36, -20)), OAK, 1.3),
                  ring(-36, -20, 28, 28, INK, 5), ring(-36, -20, 28, 28, PINE, 3.8),
                  dots(around(16, 28, 28, -36, -20), WALNUT, 1.6), ball(-36, -20, 3.5, 3.5, GOLD), tw_pivot='-36 -20',
                  tw_keys='22:; 42: rotate -1080')

    def arrives(item, x, y, scale, first, last, turn=0, then='', until=''):
        return group(use(f'item{item}', x, y, scale, turn), tw_on=f'{first}-{until}', tw_pivot=f'{x} {y}',
                     tw_keys=f'{first - 1}: y -14 alpha 0; {last}: y 0 alpha 1 ease out{then}')

    trot = '; ' + '; '.join(f'{frame}: x {2 * (k % 2)} y {-2 * (k % 2)}' for k, frame in enumerate(range(23, 42, 3)))
    chips = [group(use('shaving', 40, -12, .8, k * 70), tw_on=f'{start}-{start + 8}', tw_pivot='40 -12',
                   tw_keys=f'{start}:; {start + 8}: x {dx} y {dy} rotate 200 alpha .2 ease out')
             for k, (start, dx, dy) in enumerate(((24, 20, -26), (26, -14, -30), (29, 28, -12), (31, 6, -34), (34, 22, -24)))]
    ticks = [group(use(f'item{item}', x, 30.5, .3), tw_on=label + '-')
             for item, x, label in zip((5, 3, 2, 4), (-34, -11, 11, 34), ('a21', 'a31', 'a41', '22'))]
    hollows = [hollow(item, x, 30.5, .3, tw_on=ready + '-')
               for item, x, ready in zip((5, 3, 2, 4), (-34, -11, 11, 34), ('1', 'a21', 'a31', 'a41'))] if close else []
    return group(wheel, hollows, ticks, arrives(5, 39, -12, .56, 2, 10, 18, '; 24:; 30: scaley .85; 38: scale .6 alpha 0', '38'),
                 arrives(3, -17, -21, .26, 11, 14), arrives(2, -36, 2, .48, 15, 18), arrives(4, -38, -12, .5, 19, 22, then=trot), chips,
                 reward(6, 38, -2, .62, shown=3.6 if close else 1, tw_on='32-', tw_pivot='38 -2',
                        tw_keys='31: y -10 rotate 90 scale .7 alpha 0; 38: scale 1 alpha 1; 41:; a3: y 0 rotate 0'),
                 area(-68, -50, 136, 92), tw_name='gyrel', tw_on='1 zoom6' if close else 'main2', tw_frames='47',
                 tw_labels='a21=10 a31=14 a41=18 a3=47')


def tinder(close):
    """The Stones strike sparks, and the fungus catches; then they lie in the recess above, which showed their shape close up."""
    sparks = line(''.join(f'M{num(x * .4)} {num(y * .4 - 8)}L{num(x)} {num(y - 8)}' for x, y in around(9, 13)), '#ffe080', .7)
    return group(group(glow(0, 8, 34, '#ffa838'), use('it-flame', -11, 14, .42), use('it-flame', 12, 14, .36),
                       dots(scatter(16, -14, 9, 14, 16), '#ffb040', 1.1), tw_on='7-', tw_pivot='0 14',
                       tw_keys='6: scale .2 alpha 0; 12: scale 1 alpha 1'),
                 group(use('item7', 0, -10, .42), tw_on='2-9', tw_pivot='0 -10',
                       tw_keys='2: y -8; 4: y 2 rotate 14; 5: y -4 rotate -8; 7: y 2 rotate 14; 9: y -6 alpha 0'),
                 group(sparks, tw_on='4-8', tw_pivot='0 -8', tw_keys='4: scale .4; 8: y 10 scale 1.3 alpha .3'),
                 group(hollow(7, 0, -39.5, .4), tw_on='1') if close else '',
                 group(use('item7', 0, -39.5, .4), tw_on='9-', tw_pivot='0 -39.5', tw_keys='9: y 6 alpha 0; 12: y 0 alpha 1 ease out'),
                 reward(9, 0, -1, .56, shown=4.2 if close else 1, tw_on='9-', tw_pivot='0 12', tw_keys='8: scale .2; 13: scale 1 ease out'), area(-30, -54, 60, 76),
                 tw_name='sponge', tw_frames='13')


def casket():
    """A walnut on a hinge, with the enamel bowl inside."""
    def half(side):
        wrinkles = ''.join(f'M{x} {side * 2}q-3 {side * 3} 0 {side * 5}t{-x * .2:.1f} {side * (7 - abs(x) * .36):.1f}'
                           for x in range(-15, 16, 5))
        return [shape(f'M-20 0C-20 {side * 21} 18 {side * 21} 21 0z', '#b8803c'), line(wrinkles, WALNUT, .8), rod('M-20 0H21', GOLD, 1.6)]
    return group(shape('M-18 1C-14-5 16-5 19 1z', '#a02c48'),
                 reward(11, 1, -12, .46, shown=5.2, tw_on='3-', tw_pivot='1 0', tw_keys='2: scale .4; end: scale 1'),
                 group(half(1), block(-2.5, 0, 5, 5, GOLD)),
                 group(half(-1), ball(0, -1, 2.6, 2.6, '#40c8b0', edge=.4), tw_pivot='-20 0', tw_keys='end: rotate -78'),
                 area(-21, -20, 43, 38), area(-21, -16, 43, 32, tw_name='mc'), tw_name='opener', tw_frames='5', tw_labels='end=5')


def puzzle_box():
    """Shut, its lid shows the owl in pieces; solved, the picture is whole and the drawer stands open."""
    define('one-tile', 'clipPath', path('M0 0h80v80H0z'))
    tiles = [group(group(use('owl-in-oak', -((shown - 1) % 4) * 80, -((shown - 1) // 4) * 80), clip_path='url(#one-tile)'),
                   at=(place % 4 * 80, place // 4 * 80)) for place, shown in enumerate(SCRAMBLED)]
    seams = line(''.join(f'M{k} 0V320M0 {k}H320' for k in (80, 160, 240)), INK, 4)
    body = [shadow(4, 26, 34, 5), shape('M21-27l6-3v51l-6 5z', dim(WALNUT, .25), 'slab'), shape('M-21-27l7-3h41l-6 3z', OAK, 'slab'),
            block(-21, -27, 42, 53, '#8a4428'),
            line('M-18.5-24.5h37v37h-37z', PINE, 1.2, dash='.1 1.9'), [ball(x, 26.5, 3, 1.6, GOLD, edge=.2) for x in (-17, 17)],
            block(-17, 15, 34, 9, '#2a1812')]
    return group(body, group(group(tiles, seams, at=(-16, -22), scale=.1), block(-17, 15, 34, 9, OAK), ball(0, 19.5, 2, 2, GOLD, edge=.2),
                             tw_on='1-4'),
                 group(use('owl-in-oak', -16, -22, .1), shape('M-17 17h34l4 8h-42z', '#287060', 'slab'), tw_on='5'),
                 reward(5, 0, 17, .36, shown=5.2, tw_on='5'),
                 group(block(-21, 24, 42, 7, OAK), ball(0, 27.5, 2, 2, GOLD, edge=.2), tw_on='5', tw_touch='none'), tw_name='owl-box',
                 tw_frames='5')


def brambles(top, bottom):
    canes = []
    for k in range(9):
        start, end = between(top, bottom), between(top, bottom)
        cane = Limb((-46, start, 4), (-16, start + between(-24, 24), 3.6), (16, end + between(-24, 24), 3.2), (46, end, 3))
        thorns = ''.join(f'M{num(x - 1.6)} {num(y)}l2.4 {side * 5} .8 {-side * 5}z' for n in range(1, 12) for side in (n % 2 * 2 - 1,)
                         for x, y in (cane.point(n / 12),))
        colour = mix('#3c2428', '#a88050', k / 8)
        canes += [path(thorns, lit(colour, .2)), path(cane.outline(), colour, stroke=INK, stroke_width=.6)]
    return [*canes, strew('leaf', scatter(8, -38, top, 38, bottom), .45, .65, ['#b07430', '#8a5424'])]


def gate():
    """Dry brambles choke the stair until the fire is set to them."""
    tiers = [group(brambles(top, top + 58), clip_path='url(#stair-arch)', tw_on=f'1-{gone}', tw_pivot=f'0 {top + 58}',
                   tw_keys=f'{gone - 8}:; {gone}: scaley .8 alpha 0') for top, gone in ((-152, 26), (-106, 22), (-60, 18))]
    # The sign wants the lit fire bowl: a niche of its very outline, bowl and low flames, is cut into the slice of log that hangs
    # before the brambles, and stands empty, with a small flame carved above it. A torch, which is all flame, does not fit it.
    flame_mark = 'M0-84c-2.4-1.8-2.6-4.2-.6-6.6 0 1.4.8 2 1.4 2.2 0-1.6.6-2.8 1.8-3.6-.2 1.6.6 2.6 1 3.6.6 1.6 0 3.6-3.6 4.4z'
    sign = group(line('M-14-86l-8-22M14-86l8-24', ROPE, 1), shadow(3, -62, 35, 35), log_end(0, -66, 28),
                 hollow(10, 0, -61, .68),
                 group(ring(0, 2, 25, 8.5, '#ffe8b8', .9, .45), line('M-24.6 1Q-23 20 0 25 23 20 24.6 1M-10 23h20l2 5h-24z', '#ffe8b8', .8, .3),
                       at=(0, -61), scale=.68),
                 path(flame_mark, '#ffe8b8', .5, transform='translate(.5 .6)'), path(flame_mark, '#2a160c', .8),
                 tw_on='1-16', tw_keys='10:; 16: y 24 alpha 0 ease in')
    flames = [group(glow(x, y - 18, 44, '#ffa838'), use('it-flame', x, y, size, mirror=x > 0), tw_on=f'{start}-{start + 12}',
                    tw_pivot=f'{x} {y}',
                    tw_keys=f'{start}: scale .2; {start + 4}: scale 1; {start + 7}: scalex .85 scaley 1.15; '
                    f'{start + 12}: y -22 scale .5 alpha 0')
              for x, y, size, start in ((0, -40, 2, 5), (-24, -4, 1.9, 7), (24, -8, 1.9, 8), (-22, -60, 1.8, 10), (22, -66, 1.9, 12),
                                        (-12, -104, 1.6, 14), (14, -110, 1.4, 16))]
    ashes = group(shadow(0, -1, 46, 6), line('M-42 0l5-12M-34 0l-2-7M40 0l-6-14M32 0l1-6', '#20161a', 2.4),
                  dots(scatter(18, -38, -4, 38, 2), '#ff9838', 1.2), tw_on='16-')
    return group(ashes, tiers, sign, group(use('item10', 0, -66, .78), tw_on='2-12', tw_keys='8:; 12: alpha 0'), flames,
                 area(-45, -160, 90, 160),
                 passage('main3', -45, -160, 90, 160, '29', (0, -70)), tw_name='tor', tw_on=seen_from('main2'), tw_frames='29')
