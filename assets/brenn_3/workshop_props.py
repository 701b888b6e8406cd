"""The furnishings of the burrow workshop, each drawn around its own (0, 0)."""
import math

from kit.drawing import define_gradient, line, num, oval, path

from brushes import glow, group, ring, use
from woodland import (BARK, CREAM, GOLD, INK, IRON, OAK, PINE, WALNUT, around, ball, between, blob, block, dim, dots, lit, paint,
                      rng, rod, scatter, shadow, shape, stone, strew)

COPPER, CLAY, STEEL, ROPE = '#c8703c', '#b4744a', '#aab6c6', '#c8a868'
GREENS = ['#4c8a3c', '#68a444', '#35703c']


def shelf(x, y, width):
    brackets = [shape(f'M{place} {y + 4}h4v13q-4-3-4-13z', WALNUT) for place in (x + 5, x + width - 9)]
    return group(shadow(x + width / 2 + 3, y + 9, width * .6, 8), brackets, block(x, y, width, 5, OAK, 'beam', 2),
                 line(f'M{x + 4} {y + 2.6}h{width - 8}', WALNUT, .4, .7, '17 4 9 6'))


def shut_eyes(x, y, gap):
    return line(f'M{x - gap - 3} {y}q1.5 2 3 0M{x + gap} {y}q1.5 2 3 0', INK, .6)


def bats():
    def bat(x, y, scale, colour):
        half = [shape('M-7 34l-3 12 8-6z', colour), path('M-6.5 37l-1.7 6 4-3z', '#e8a0a8'), line('M-2 0v7', '#d8b0a0', 1)]
        return group(half, group(half, mirror=True), ball(0, 33, 8, 7.5, lit(colour, .12)),
                     shape('M0 4C-14 8-14 26-8 30L9 20C12 12 6 6 0 4z', colour),
                     shape('M0 4C14 8 14 26 8 30q-3-5-7-4-1-5-6-5 0-4-4-5Q-4 10 0 4z', dim(colour, .15)),
                     line('M2 6L1 26M2 6l-7 15M2 6q8 12 6 23', dim(colour), .5),
                     line('M-5 36q1.5-2 3 0M2 36q1.5-2 3 0M-2 30.5q2-1.4 4 0', INK, .6), oval(0, 33, 1.4, 1, '#f0a0a8'), at=(x, y),
                     scale=scale)
    return [shadow(3, 4, 36, 26, .6), rod('M-46-36q10 16 40 15t50-16', BARK, 4), bat(-19, -23, .85, '#7a6494'), bat(2, -21, 1, '#8a6a84'),
            bat(20, -24, .58, '#a488a8'), use('moss', 32, -32, .8, -25), use('glowcaps', -37, -29, .55, -10),
            [use('firefly', x, y, .4) for x, y in ((-32, 24), (18, 14), (31, 2), (36, 22))]]


def herbs():
    lavender = [line(f'M-22-18L{x} 16', '#7a9a5c', .5)
                + line(f'M{num(-22 + (x + 22) * .6)} 2.4L{x} {between(14, 21):.0f}', rng.choice(['#a484e0', '#8464c8']), 2, dash='.2 1.9')
                for x in range(-32, -11, 2)]
    garlic = [group(shape('M0-7C1-3 6-3 6 1 6 7-6 7-6 1-6-3-1-3 0-7z', CREAM, edge=.3), line('M0-5q-5 6-2 10M0-5q5 6 2 10', '#b08898', .35),
                    at=place) for place in ((-3, -9), (4, -3), (-3, 4), (3, 11), (-1, 18))]
    sage = [use('leaf', 22 + between(-2, 2), y, .6, between(130, 230), fill=rng.choice(GREENS)) for y in range(-16, 10, 2)]
    return [shadow(3, 4, 42, 26, .6), line('M-30-24V-70M30-24V-70', ROPE, .8), rod('M-38-24H38', OAK, 2.8), lavender,
            rod('M0-24V10', ROPE, 1.5), garlic, sage,
            dots(scatter(7, 17, -6, 28, 14), '#e04030', 2.2), line('M-22-26v8m-2 0h4M22-26v9m-2 0h4', '#d04838', 1.2)]


def firefly_lamp():
    ribs = ''.join(f'M0-19Q{x} 0 0 22' for x in (-36, -18, 18, 36))
    flies = lamp_flies([(-11, -3), (0, -8), (11, 0), (-3, 4), (4, 11), (-8, 11)])
    return [line('M0-26V-90', GOLD, 1.4, dash='2.5 2'),
            oval(0, 1, 19, 20, define_gradient('firefly-glass', [(0, '#f4f090'), (.6, '#c4c840'), (1, '#6c9430')], radial=True)), flies,
            line(ribs, '#8a5a1e', .8), ring(0, 1, 19, 20, GOLD, 1.3),
            line('M-14-4q1-6 6-9', '#ffffff', 1.4, .7), [use('leaf', 0, -22, .85, turn, fill=COPPER) for turn in (105, 255, 135, 225)],
            ball(0, -23, 4, 3.5, GOLD), use('acorn', 0, 25, .7)]


def flyer():
    seed = [shape('M0 0C8-6 30-11 34-5 35 2 14 3 0 1z', '#e0b878', edge=.3),
            line('M2 0q14-6 30-6M8-2q8 1 12 3M15-4q8 1 11 4M22-5q6 1 9 3', WALNUT, .3)]
    return [line('M0-18V-80', ROPE, .6), shadow(5, 12, 34, 18, .5), rod('M0-18V6M12 10L32 2', GOLD, 1.2), group(seed, at=(0, -15)),
            group(seed, at=(0, -15), mirror=True), ball(0, -15, 3, 2.4, WALNUT), use('leaf', 27, 5, .6, 40, fill='#d05a30'),
            ball(-10, -2, 2.6, 2.8, '#b8a090'), shape('M-12 8C-14-2-2-4-2 2l1 6z', '#b8a090', edge=.3),
            ball(-6, -3, 2.8, 3, '#e8b0a8', edge=.3), shape('M-9-1l-8 4 7 2z', '#b8a090', edge=0), dots([(-17, 3), (-11, 1)], INK, 1.2),
            line('M-10 6q8 1 14-3', '#d83830', 1.6),
            shape('M-20 7H16C14 24-16 24-20 7z', OAK), line('M-15 11q3 3 5 0t6 1 6-1 7 0M-11 16q4 2 6 0t6 0 6-1', WALNUT, .6),
            rod('M-20 7H16', GOLD, 1.4), rod('M-22 22q2 3 7 3H12M-8 20v5M5 19v6', GOLD, .9)]


def web():
    spokes = around(11, 36, 31)
    threads = ''.join(f'M{num(a[0] * k)} {num(a[1] * k)}Q{num((a[0] + b[0]) * k * .43)} {num((a[1] + b[1]) * k * .43)} {num(b[0] * k)} '
                      f'{num(b[1] * k)}' for k in (.25, .42, .6, .78, .94) for a, b in zip(spokes, spokes[1:] + spokes[:1]))
    legs = line('M-3-1q-6-8-10-3M-3 0q-8-4-11 3M-3 1q-7 0-8 8M-2 3q-5 4-2 8', '#2c1c34', .9)
    return [glow(0, 0, 44, '#80c8d0', .35),
            line(''.join(f'M0 0L{num(x * 1.25)} {num(y * 1.25)}' for x, y in spokes) + threads, '#e0f4f0', .3, .85),
            dots([(x * k, y * k) for x, y in spokes for k in (rng.choice((.6, .78, .94)),)], '#d8ffff', 1.5),
            legs, group(legs, mirror=True), ball(0, -5, 6, 6.5, '#8a54a8'), line('M0-10v6M-3-7.5h6', CREAM, 1, dash='.1 1.5'),
            ball(0, 2, 4, 3.5, '#6a4484'), dots([(-1.6, 2), (1.6, 2)], '#ffffff', 2.4), dots([(-1.5, 2.4), (1.5, 2.4)], INK, 1.1),
            line('M0 6v5', '#e0f4f0', .3, .85), ball(0, 15, 3.2, 5, '#c8d8d4', edge=.2),
            line('M-3 12l6 2M-3 15l6 2M-3 18l6 1.6', '#8aa0a0', .4, .8)]


def cuckoo_clock():
    return [shadow(4, 2, 28, 32), line('M-7 16v16M7 16v10', GOLD, .8, dash='1 1'), use('acorn', -7, 35, .8), use('acorn', 7, 29, .8),
            line('M0 16l2 14', GOLD, .7), use('leaf', 2, 28, .45, 172, fill=GOLD), shape('M-15 17V-14L0-27l15 13V17z', WALNUT, 'slab'),
            rod('M-20-10L0-28l20 18', OAK, 3.4),
            [use('leaf', side * x, y, .55, side * turn, fill=GREENS[0]) for side in (-1, 1)
             for x, y, turn in ((2, -30, 100), (11, -22, 125), (3, 18, 85))], path('M-4-10v-7a4 4 0 0 1 8 0v7z', INK),
            ball(0, -13, 3.4, 3, '#58a8e0', edge=0), ball(-1.5, -16.5, 2, 2, '#58a8e0', edge=0), path('M-3-17.4l-3 .9 3 .9z', GOLD),
            dots([(-1.8, -17)], INK, .7), block(-6, -10.5, 12, 1.5, OAK),
            ball(0, 4, 11.5, 11.5, GOLD), oval(0, 4, 9.8, 9.8, CREAM), dots(around(12, 8, 8, 0, 4), WALNUT, 1.1),
            ring(0, 4, 6, 6, OAK, .25), line('M-4 1l4 3 5-5', INK, .9), ball(0, 4, 1.2, 1.2, GOLD, edge=0)]


def portrait():
    return [shadow(3, 4, 28, 33), line('M-9-21L0-31l9 10', ROPE, .6), ball(0, -31, 1.4, 1.4, GOLD, edge=0), ball(0, 0, 20, 24, GOLD),
            dots(around(36, 18, 22), '#fff0b0', 1.4), ball(0, 0, 16, 20, '#3c8078', 'slab'),
            shape('M-13 12Q-10 3 0 3t13 9Q8 20 0 20t-13-8z', '#9a3038', edge=.3), path('M-4 4L0 15 4 4z', CREAM),
            ball(-8, -12, 3, 3, '#50505c'), ball(8, -12, 3, 3, '#50505c'),
            shape('M0-15C14-15 12 0 0 7-12 0-14-15 0-15z', '#f0ece0', edge=.3),
            path('M-7-13Q-10-4-2 3L-2.5-14.5zM7-13Q10-4 2 3L2.5-14.5z', '#30303c'), oval(0, 4.5, 2.4, 1.8, INK),
            dots([(-4.5, -5), (4.5, -5)], '#ffffff', 1.2), ring(-4.5, -5, 3.2, 3.2, GOLD, .6), ring(4.5, -5, 3.2, 3.2, GOLD, .6),
            path('M-4 7l8 4V7l-8 4z', '#58a850')]


def tool_rack():
    """The carver's chisels, kept in a leather roll that is nailed open on a plank and strapped over their handles."""
    leather, handles = '#6c4228', [(-31, 12, PINE), (-22, 15, '#b04830'), (-13, 11, WALNUT), (-4, 14, PINE), (5, 12, '#b04830'),
                                   (14, 15, OAK), (23, 11, PINE), (32, 13, WALNUT)]
    plank = [shadow(3, 4, 50, 33, .7), block(-42, -30, 84, 58, dim(WALNUT, .15), 'slab', 3),
             line(''.join(f'M-40 {y}q{between(20, 40):.0f} {between(-1.5, 1.5):.1f} 80 0' for y in range(-26, 27, 5)), INK, .35, .35),
             dots([(-38.5, -26.5), (38.5, -26.5), (-38.5, 24.5), (38.5, 24.5)], dim(GOLD, .25), 2)]
    tucked = [shape(f'M{x - 2.4} -8q-1-{height} 2.4-{height}t2.4 {height}z', dim(colour, .3), 'post', .4)
              + block(x - 2.6, -10, 5.2, 3, dim(GOLD, .3), 'post', .5, .2) for x, height, colour in handles]
    # Each pocket sags a little under the blade that it holds.
    roll = [shape('M-38-9h76v24h-1.5' + 'q-4.5 4-9 0' * 8 + 'h-2.5z', leather, 'slab', .5),
            line('M-36.5-7.5h73', '#e8c890', .45, .8, '1.2 1.2'),
            line(''.join(f'M{x + 4.5} -8.5v23' for x, _, _ in handles[:-1]), '#e8c890', .45, .8, '1.2 1.2'),
            line(''.join(f'M{x} -6v{between(12, 17):.0f}' for x, _, _ in handles), dim(leather, .4), 1.6, .5),
            # The spare end is rolled up on the right, and the plank below it carries a carved oak leaf.
            shape('M36-10h6q2 13 0 26h-6q2-13 0-26z', dim(leather, .12), 'post', .5), line('M38-8q1.5 11 0 22', '#e8c890', .4, .6),
            use('leaf', 0, 23.5, .4, 90, fill=dim(WALNUT, .35)), use('leaf', 0, 23.5, .4, -90, fill=dim(WALNUT, .35))]
    # The strap crosses every handle and is nailed at both ends, so nothing in the roll can be drawn out.
    strap = [shadow(0, -13.5, 42, 2.2, .5), block(-40, -16.5, 80, 4, '#4a2414', 'beam', 1.2, .3),
             rod('M16.5-18h6v7h-6z', dim(GOLD, .2), 1),
             rod('M16.5-14.5h5.5', dim(GOLD, .2), .8), dots([(-38, -14.5), (38, -14.5)], dim(GOLD, .25), 2.2)]
    return [plank, tucked, roll, strap]


def lathe_plan():
    ink = '#dceeff'
    sketch = [ring(-12, 1, 11, 11, ink, .5), ring(-12, 1, 9.5, 9.5, ink, .3),
              line(''.join(f'M-12 1L{num(x)} {num(y)}' for x, y in around(8, 9.5, 9.5, -12, 1)), ink, .25), ring(8, 3, 2.5, 2.5, ink, .5),
              line('M-11-10L9 .6M-11 12L9 5.4M10 3h4M14-2v10q9-1 9-5t-9-5M-24 15H24M-12 1l-6 14M-12 1l6 14M8 5v10', ink, .5),
              line('M-17 7q2-3 4 0t5-1', '#b8f080', 2, dash='.1 1.5'), oval(-5, 0, 1.8, 1.8, '#ff8070'),
              line('M4-14h18M4-11.5h14M8-9h14', ink, .5, dash='3 1 1.5 1 4 1'), line('M-24-6q1-7 8-8l-2-1m2 1l-1.5 1.6', ink, .4)]
    return [shadow(3, 4, 38, 28, .7), shape('M-28-19l56-1 1 34-6 6-50 1z', '#34649c', 'slab', .4),
            line(''.join(f'M{x}-18v37' for x in range(-24, 25, 4)) + ''.join(f'M-26 {y}h53' for y in range(-16, 18, 4)), ink, .15, .35),
            sketch,
            shape('M29 14l-6 6-1-6z', CREAM, 'slab', .3),
            [ball(x, y, 1.6, 1.6, '#d84030', edge=.2) for x, y in ((-25, -16), (25, -17), (-24, 18))]]


def jars():
    def jar(x, width, height, contents, cloth):
        left = x - width / 2
        return [block(left, 14 - height, width, height, '#4c7c78', 'post', 3.5, .4), contents,
                line(f'M{left + 2.4} {19 - height}V10', '#ffffff', 1.1, .6),
                shape(f'M{left + 1} {11 - height}h{width - 2}l2.5 7-4-1-3 1.5-3-1.5-4 1.5-3-1.5-3 1z', cloth, 'beam', .3),
                line(f'M{left + .5} {14 - height}h{width - 1}', ROPE, .8)]
    berries = [ball(x + y % 2, y, 2, 2, '#5a58c8', edge=.2) for y in (0, 3, 8, 5, 11) for x in (17, 21, 25)]
    return [shelf(-36, 14, 72), jar(-22, 17, 25, strew('acorn', [(-26, 9), (-19, 9), (-23, 3), (-18, -1), (-26, -3)], .5, .55), '#c84038'),
            jar(0, 19, 33,
                block(-8.5, -10, 17, 23, '#f0a820', 'post', 3, 0) + ball(1, 2, 5.5, 6, CREAM, 'slab', .3) + oval(1, 3, 3, 2, GOLD)
                + line('M0 1.4v3.2M2 1.4v3.2', INK, .7) + dots([(0, 0), (2.4, 0)], '#a8d0e8', 2.2), CREAM),
            jar(22, 16, 22, ''.join(berries), '#58a060')]


def carving():
    return [shadow(2, 17, 28, 4), block(-12, 11, 26, 7, WALNUT, 'post', 2),
            shape('M6 11C22 8 10-6 17-12q5-1 5 3C26-24 2-26 3-8z', '#d08848', edge=.4),
            line('M8 6q5-6 2-14t5-11M6-4q-2-12 6-15', WALNUT, .4),
            shape('M-8 11q-4-8 1-17 10-2 14 9 1 6-2 8z', PINE, edge=.4), shape('M-5-13l1-8 4 7z', PINE, edge=.4),
            shape('M-15-8C-10-18 2-16 0-7-3-3-12-4-15-8z', PINE, edge=.4), dots([(-8, -10.5), (-14.6, -8)], INK, 1.5),
            line('M5 9q-9 0-6-6M-3-2q-3 4-7 2', WALNUT, .5), use('acorn', -12, 0, .5),
            path('M-10 11l1-7 6 1 3 6z', '#f0d49c', stroke=OAK, stroke_width=.3)]


def dormouse():
    fur = '#e0a050'
    return [shadow(2, 17, 32, 6), ball(0, -2, 25, 7, '#5a3820'), ball(-14, -6, 10, 6, CREAM), ball(-17, -14, 3.4, 3.6, fur),
            ball(-6, -15, 3.4, 3.6, fur), dots([(-17, -14), (-6, -15)], '#f0a8a0', 3.4), ball(-11, -8, 8, 7, fur),
            shut_eyes(-11, -9, 1.6), oval(-11, -5.5, 1.2, .9, '#d06070'), line('M-13-5l-7-1M-13-4.5l-6 2M-9-5l7-1', CREAM, .25),
            shape('M-7 0C-6-16 20-18 23-1z', '#4878b8'), line('M0-10L4 0M8-13l4 13M16-10l2 9M-4-6q12-4 25 0', CREAM, .5, dash='1 1'),
            dots([(5, -9), (13, -9), (8, -3)], '#f0c850', 2.2),
            shape('M-25-2Q0 5 25-2L20 15Q0 21-20 15z', '#b88848', 'post'),
            [line(f'M{-24 + k} {2 + k * 3.4}Q0 {9 + k * 3.4} {24 - k} {2 + k * 3.4}', WALNUT, 1.3, .7, '3 3.4' if k % 2 else '.1 3 3 .3')
             for k in range(4)],
            rod('M-25-2Q0 5 25-2', PINE, 2.4), rod('M20-3q10 1 8 10t3 8', fur, 3), ball(-5, -1, 2.2, 1.6, '#f0b8a0', edge=.2)]


def show_plate():
    """The dresser's painted plate, which stands in the groove of its shelf behind a brass rail."""
    return [shadow(2, 15, 24, 3), ball(0, -2, 17, 17, CREAM, 'ball', .5), ring(0, -2, 14.6, 14.6, '#38688c', 2.2),
            ring(0, -2, 14.6, 14.6, CREAM, .8, .9, '.1 2.6'), ring(0, -2, 11, 11, '#c84038', .6),
            group(use('toadstool', 0, 5, .62), at=(0, 0)), [use('leaf', side * 6, 4, .42, side * 70, fill=GREENS[0]) for side in (-1, 1)],
            rod('M-24 9H24', GOLD, 1.6), rod('M-20 9v6M20 9v6', GOLD, 1.4), dots([(-20, 9), (20, 9)], GOLD, 2.4)]


def books():
    spines = [group(block(0, -height, width, height, colour, 'post', 1, .4),
                    line(f'M1 {3 - height}h{width - 2}M1 {5 - height}h{width - 2}M1-3h{width - 2}', GOLD, .6),
                    use('leaf', width / 2, -height / 2 + 4, .36, fill=GOLD), at=(x, 18), turn=turn)
              for x, width, height, colour, turn in ((-44, 8, 31, '#8a3038', 0), (-36, 6, 27, '#38688c', 0), (-30, 9, 34, '#3c7448', 0),
                                                     (-21, 6, 29, '#b07c30', 0), (-9, 7, 29, '#684080', -12))]
    fiddle = group(shape('M0-12c8 0 8 6 5 9q-1 3 2 4C12 14-12 14-7 1q3-1 2-4c-3-3-3-9 5-9z', '#c86428'),
                   block(-1.3, -26, 2.6, 24, '#3a2420', 'post'), ball(0, -27.5, 2.2, 2.4, OAK), line('M-3.5-24h7', OAK, 1),
                   line('M-4 0q2 2 0 5M4 0q-2 2 0 5M-1.5 8h3', INK, .7), line('M-.6-25V8M.6-25V8', CREAM, .2), line('M-2 3h4', PINE, .9),
                   at=(12, 7), turn=14)
    return [spines, shadow(14, 17, 14, 3), fiddle, rod('M22 18l7-38', OAK, .8), block(28, 13, 18, 5, '#38688c', 'beam'),
            block(30, 8.5, 15, 4.5, CREAM, 'beam'), ball(37, 4.5, 4, 4, '#28304c'), use('leaf', 37, 2, .8, 10, fill='#e8e8f0')]


def cabbage():
    leaves = [group(shape('M0 0C-16-6-18-26-5-29q5-4 10 0C18-26 16-6 0 0z', colour, edge=.4),
                    line('M0 0V-26M0-7l-8-7M0-7l8-7M0-14l-8-8M0-14l8-8', '#d8f0d8', .6, .7),
                    dots(scatter(2, -8, -25, 8, -16), '#1c2418', 2.2), at=(0, 4), turn=turn, scale=size)
              for turn, size, colour in ((-25, 1.1, '#5a4488'), (25, 1.1, '#5a4488'), (-62, 1.05, '#7a54a0'), (62, 1.05, '#7a54a0'),
                                         (-92, .9, '#9464b0'), (92, .9, '#9464b0'))]
    return [shadow(5, 34, 32, 7), shape('M-19 8h38l-5 25q-14 5-28 0z', CLAY, 'post'), block(-22, 4, 44, 8, CLAY, 'post', 2),
            line('M-15 21l4-3 4 4 4-4 4 4 4-4 4 4 5-3', CREAM, .9), leaves, ball(0, -5, 14, 12, '#a068b8'),
            line('M-12-1Q-2-4 4-16M12 0Q6-6-2-7', '#e8d0f0', .7)]


def geode():
    points = [group(shape('M-3 0l-.5-7L0-12l3.5 5L3 0z', rng.choice(['#58b8d0', '#7888e0', '#80d8e0']), 'post', .3), at=(x, y),
                    turn=math.degrees(math.atan2(y, x)) - 90, scale=between(.55, .95)) for x, y in around(22, 22, 21)]
    return [shadow(3, 4, 38, 36), shape(blob(0, 0, 31, 29, .13, 17), '#686470'),
            dots([(x * between(.9, 1.05), y * between(.9, 1.05)) for x, y in around(50, 28, 26.5)], '#302c3c', .8, .6),
            path(blob(0, 0, 23, 22, .07, 15), paint('#344878', 'pit'), stroke='#a8c0d8', stroke_width=1.8), points,
            use('moss', -16, -24, .9, -30), use('moss', -6, -28, .7), stone(0, 17, 12, 4)]


def stool():
    return [shadow(4, 1, 28, 6), use('toadstool', scale=1.1)]


def barrel():
    sticks = [rod(f'M{x} -30l{lean} {-height}', colour, 2.6)
              for x, lean, height, colour in ((-10, -9, 34, PINE), (-3, -2, 46, OAK), (4, 5, 38, '#d8d0c0'), (11, 11, 28, WALNUT))]
    return [shadow(5, 1, 32, 7), ball(0, -40, 19, 5, '#3a2418'), sticks,
            shape('M-19-40Q0-32 19-40 26-20 19 0 0 7-19 0-26-20-19-40z', OAK, 'post'),
            line('M-10-37q-4 20 0 39M0-36V3M10-37q4 20 0 39', INK, .6, .7), rod('M-21-31Q0-23 21-31M-21-8Q0 0 21-8', IRON, 2.6)]


def lamp_flies(places):
    """The workshop is lit by fireflies, as the only fire in it is the one that the player strikes."""
    return [group(glow(0, 1.5, 6, '#fffff0'), oval(-2, -1.5, 2, .9, '#ffffff', .8), oval(2, -1.5, 2, .9, '#ffffff', .8),
                  oval(0, 1.4, 1.2, 1.8, '#fcffc0'), oval(0, -1, 1, 1.5, '#4a3018'), at=place, turn=between(-50, 50))
            for place in places]


def amber_glass():
    return define_gradient('amber-glass', [(0, '#fff0a8'), (.6, '#f8b840'), (1, '#c06c1c')], radial=True)


def night_light():
    """An acorn of amber glass on a brass foot, standing on (0, 0)."""
    return [shadow(1, 0, 10, 2.4), shape('M-6 0Q-1-1-1.4-5h2.8Q1-1 6 0 0 1.6-6 0z', GOLD, 'post', .3),
            path('M-6.4-18C-8.4-8-3-4.4 0-3.6 3-4.4 8.4-8 6.4-18z', amber_glass(), stroke='#8a4c14', stroke_width=.3),
            group(lamp_flies([(-4, -26), (5, -22), (-1, -15)]), scale=.55), line('M-5-15q0 4 2 7', '#ffffff', .7, .7),
            shape('M-7.8-17C-8-26 8-26 7.8-17Q0-15.4-7.8-17z', COPPER, edge=.3),
            line('M-5.6-18.4H6M-4-20.8h8.4', '#ffe8a0', .8, dash='.1 1.8'), rod('M0-23.6q0-2.4 2-3', COPPER, 1)]


def storm_lantern():
    return [shadow(0, 0, 17, 4), rod('M-8-27C-12-46 12-46 8-27', IRON, 1), oval(0, -16, 8.5, 11, amber_glass()),
            group(lamp_flies([(-5, -32), (6, -26), (-3, -18)]), scale=.62),
            rod('M-9-4q-4-12 1-23M9-4q4-12-1-23', COPPER, 1.4), shape('M-9-25Q-4-28-3-33h6q1 5 6 8z', COPPER, 'post', .4),
            shape('M-8-7H8l3 7Q0 3-11 0z', COPPER, 'post', .4), dots([(-4, -27), (0, -27.4), (4, -27)], '#ffe8a0', 1)]


def seedling():
    shoots = [use('leaf', 0, -13, .42, turn, fill=colour) for turn, colour in zip((-58, 52, -6), GREENS)]
    return [shadow(1, 0, 9, 2.4), line('M0-8v-6', GREENS[1], .8), shoots, shape('M-5-8H5L3.6 0Q0 1.4-3.6 0z', CLAY, 'post', .4),
            block(-6, -10, 12, 3, CLAY, 'post', 1, .4)]


def bedside():
    """The dormouse's night light on a cotton reel, which stands on two old books, and its slippers set out on a mat."""
    slipper = [shadow(0, 1, 6, 1.6), ball(0, 0, 4.4, 1.5, dim(CREAM, .3), edge=.2),
               shape('M-4.4 0C-4-4 1-4 1 1z', dim('#c84038', .4), edge=.2), dots([(-2.4, -2.6)], dim(CREAM, .3), 1.6)]
    books = [block(-9, -3.4, 18, 3.6, dim('#3c7448', .3), 'beam', .8, .3), block(-8, -6.6, 16, 3.4, dim('#8a3038', .3), 'beam', .8, .3),
             line('M-8.4-1.6h16.8M-7.4-4.9h14.8', dim(CREAM, .35), .35)]
    mat = [oval(20.5, 10.5, 13, 3.4, dim('#7a4430', .35)), ring(20.5, 10.5, 10.5, 2.5, dim('#d8b068', .45), 1, .8, '.8 1.4')]
    return [shadow(1, 1, 14, 3), books, group(ball(0, 0, 7, 2, PINE), block(-5, -11, 10, 11, '#4878b8', 'post', 1, .3),
                                              line('M-5-8.5h10M-5-6h10M-5-3.5h10', '#a8c8f0', .3), ball(0, -11, 7, 2, PINE),
                                              group(night_light(), at=(0, -11), scale=.6), at=(0, -6.6)),
            mat, group(slipper, at=(16, 9.6)), group(slipper, at=(25, 10.6))]


def acorn_sack():
    return [shadow(4, 0, 30, 6), shape('M-14-32C-28-10-24 3 0 3S28-10 14-32z', '#b09868'),
            strew('acorn', scatter(10, -11, -38, 11, -33), .7, .8), rod('M-16-32Q0-25 16-32', '#c0a878', 4.5),
            block(-2, -18, 12, 11, '#7a8c58'),
            line('M-1-17h10v9h-10z', CREAM, .5, dash='1 1.3'), line('M-12-24q-5 10-3 18', WALNUT, .7, .5)]
