"""Settings for the views that show one thing large. All is drawn around (0, 0), four times enlarged."""
import math

from kit.drawing import area, define, define_gradient, inline, line, mix, num, oval, path, tag

from brushes import STAGE, glint, glow, group, moon, ring, use
from woodland import (BARK, GOLD, INK, OAK, PINE, WALNUT, Limb, around, ball, between, blob, block, dim, dots, hollow, lit, rng, scatter,
                      shadow, shape, stone, strew)
from workshop_props import GREENS, ROPE, STEEL

MAGNIFIED = 4
WHOLE_VIEW = 'M-90-70H111V51H-90z'
SKIES = {
    'night': ([(0, '#0c1c44'), (.5, '#245878'), (1, '#58a098')], ['#1c4858', '#143844'], ['#16402e', '#1e5038', '#2c6a3c']),
    'dusk': ([(0, '#181c50'), (.45, '#4c4888'), (.8, '#c88098')], ['#484878', '#2c3858'], ['#1c4038', '#28543c', '#3c7040']),
    'dawn': ([(0, '#6858a8'), (.35, '#e890a0'), (.62, '#ffdca0')], ['#a080b0', '#686890'], ['#2c5830', '#487c34', '#78a03c']),
}


def text(words, **attributes):
    return inline('text', words, **attributes)


def still_life(view, setting, *things, glows=()):
    light = group(group(group(glows or glow(-6, -14, 80, '#ffc060', .16), at=(358, 280), scale=MAGNIFIED), style='mix-blend-mode:screen'),
                  path(STAGE, 'url(#vignette)', .7), tw_light='')
    return group(group(setting, *things, at=(358, 280), scale=MAGNIFIED), light, id=view, tw_scene=view, stroke_linejoin='round')


def workshop_wall():
    boards = [block(x, -72, 21, 100, mix('#6c4428', '#4c3424', rng.random()), edge=.4) for x in range(-96, 112, 21)]
    grain = ''.join(Limb((x, -72, 20), (x + 1, -20, 20), (x, 28, 20)).streak(between(20, 60), between(.2, .7)) for x in range(-86, 112, 21)
                    for _ in range(14))
    rafter = Limb((-96, -10, 12), (-88, -42, 11), (-56, -60, 10), (10, -64, 10), (80, -58, 10), (116, -36, 12))
    return [boards, path(grain, INK, .4), dots([(x, -34) for x in range(-86, 112, 21)], '#2a2020', 1.2), path(WHOLE_VIEW, '#102830', .3),
            rafter.draw('#6c4a30', furrow=.5),
            strew('leaf', [rafter.point(between(.1, .9), between(0, 1.4)) for _ in range(44)], .3, .5, GREENS)]


def treetops(hour, orb):
    """The sky, the wood far below and a fringe of oak leaves; `orb` is where the moon or the sun stands."""
    stops, woods, leaves = SKIES[hour]
    clouds = path(''.join(blob(x + dx, y, between(8, 16), between(1, 2.2)) for x, y in scatter(5, -80, -42, 90, -14) for dx in (0, 9)),
                  '#ffe8e0', .08 if hour == 'night' else .3)
    crowns = [[path(''.join(blob(x, top + between(6, 12), between(8, 14), between(7, 13), .2, 14) for x in range(-96, 120, 11))
                    + f'M-90 {top + 10}H111V51H-90z', colour),
               strew('leaf', scatter(70, -90, top + 8, 100, top + 24), .2, .36, [lit(colour, .05), dim(colour, .06)])]
              for colour, top in zip(woods, (0, 14))]
    eaves = [(x, -60 + abs(x) ** 2 / 420 * rng.random() + between(-3, 3)) for x, _ in scatter(150, -92, 0, 96, 0)]
    return [path(WHOLE_VIEW, define_gradient('sky-' + hour, stops, x2=0, y2=1)),
            dots(scatter(50, -90, -60, 100, -26 if hour == 'dawn' else -4), '#f0f8ff', .35, .8),
            glow(*orb, 44, '#fff4d0', .7), oval(*orb, 8, 8, '#fffadc') if hour == 'dawn' else moon(*orb, 9), clouds, crowns,
            strew('leaf', eaves, .4, .7, leaves), strew('firefly', scatter(9, -84, -30, 88, 20), .2, .45, sway=0)]


def bench_top():
    return [group(shape('M-90 8H111V44H-90z', '#b88448', 'slab'), block(-92, 44, 205, 9, OAK, 'beam'), filter='url(#fine-grain)'),
            line('M-90 17H111M-90 29H111', INK, .35, .6),
            path('M-90 8H111v9H-90z', 'url(#shade)', .6), dots([(x, y) for x in (-78, 80) for y in (13, 23, 37)], '#40302a', 1)]


def stump_top():
    furrows = ''.join(f'M{num(x)} {num(y)}q{between(-1, 1):.1f} 10 {x / 30:.1f} 26' for x, y in around(90, 74, 19, 0, 26) if y > 25)
    rings = [ring(between(-.5, .5), 26, r, r * .255, WALNUT, between(.15, .45), .55) for r in range(4, 70, 4)]
    return [shape('M-74 26Q-74 44-84 54H84Q74 44 74 26z', BARK, 'post'), line(furrows, INK, .6, .55), ball(0, 26, 74.5, 19.5, '#583820'),
            ball(0, 25.6, 71, 18, PINE, 'slab', .3), rings,
            path('M0 26l52 12 4-1zM0 26l-66-6-2 1z', INK, .4),
            strew('moss', [(-70, 33), (-63, 38), (-74, 28), (-55, 41), (66, 36), (71, 31)], .6, .9, sway=20)]


def hearthstone():
    rim = [stone(x, y, 8.5, 5.5, rng.choice(['#8a8484', '#9a8c78', '#747880']))
           for x, y in sorted(around(30, 72, 17, 0, 31), key=lambda p: p[1])]
    return [Limb((-100, 48, 30), (0, 52, 34), (120, 44, 28)).draw(furrow=.5), rim[:15], ball(0, 30, 68, 15.5, '#787078', 'slab'),
            shadow(0, 30, 56, 13, .6),
            line('M-52 26l14 3 6 6M40 22l6 6 12 2M10 44l-3-6', INK, .3, .6), dots(scatter(90, -56, 22, 56, 40), '#d8d0c8', .35, .6),
            rim[15:]]


def wanted(item, x, y, scale):
    """A recess of the item's shape that also shows its own colours and markings, paled on a light floor rather than darkened
    by the hole, so that the worm stays orange and the crystal pink: told by them as well, and plainly not yet in."""
    floor = define('pale-floor', 'filter', tag('feFlood', flood_color='#f4e4c0'), tag('feComposite', in2='SourceAlpha', operator='in'),
                   x='-.1', y='-.1', width='1.2', height='1.2')
    return [hollow(item, x, y, scale), use(f'item{item}', x, y, scale * .9, filter=floor, opacity=.75),
            use(f'item{item}', x, y, scale * .9, opacity=.6)]


def tag_for(item, x, y):
    """A slice of wood on a string with a picture of what the target wants, as the inventory shows it: its own colours and shape
    on a dark inset. Once it has been given, the slice is bare.

    It belongs inside the target's clip and touch area: a drop on the tag is a drop on the target.
    """
    return group(line(f'M{x} -70V{y - 13}', ROPE, .6), shadow(x + 1.5, y + 2, 18, 18, .6), ball(x, y, 15, 15, '#583820'),
                 ball(x, y, 13.4, 13.4, '#e0b878', 'slab', 0),
                 [ring(x, y, r, r, OAK, .2, .7) for r in (5, 8, 10, 12)], ball(x, y - 13.6, 1.1, 1.1, GOLD, edge=.2),
                 moving(ball(x, y, 11.6, 11.6, '#2c1a12', 'slab', .3), ring(x, y, 11.6, 11.6, '#f4dca8', .35, .6),
                        use(f'item{item}', x, y, .38), on='1'))


def moving(*children, on=None, keys=None, about=None, **attributes):
    return group(*children, tw_on=on, tw_keys=keys, tw_pivot=about and f'{about[0]} {about[1]}', **attributes)


def prize(*drawing, box, shine=None, **attributes):
    """What a target gives, set off by a halo and its glint, at `shine` or else high on the right; `box` is where it is taken."""
    left, top, width, height = box
    x, y = left + width / 2, top + height / 2
    return group(glow(x, y, max(width, height) * .75, '#fff0b0', .5), *drawing,
                 glint(*(shine or (x + width * .3, top + height * .2)), MAGNIFIED),
                 area(*box), tw_name='pt1', tw_pivot=f'{num(x)} {num(y)}', **attributes)


def cog(x, y, radius, colour=GOLD):
    teeth = round(radius * 2.4) + 4
    step = math.tau * radius / teeth / 2
    return [ring(x, y, radius, radius, dim(colour, .2), radius * .3 + .4, dash=f'{step:.2f} {step:.2f}'),
            ball(x, y, radius * .9, radius * .9, colour, edge=.15),
            dots(around(5, radius * .52, None, x, y), dim(colour, .75), radius * .36), dots([(x, y)], lit(STEEL), radius * .3)]


define('fine-grain', 'filter', tag('feTurbulence', type='fractalNoise', baseFrequency='.02 1.6', numOctaves='3', seed='5'),
       tag('feColorMatrix', values='0 0 0 0 .08 0 0 0 0 .03 0 0 0 0 0 1.2 0 0 0 -.46'),
       tag('feComposite', in2='SourceGraphic', operator='atop'), x='0', y='0', width='1', height='1')
