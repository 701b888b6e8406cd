"""Draws marquetry.svg: an owl in an oak, inlaid in veneers, 320 units square from (0, 0)."""
from kit.drawing import define, line, mix, oval, path, star, write_sheet

from brushes import group, use
from woodland import GOLD, OAK, PINE, WALNUT, between

MAPLE, CHERRY, EBONY, STAINED = '#f4dca4', '#b85c30', '#2a1812', ['#5c8a3c', '#86a442', '#3c6e40']


def veneer(outline, colour):
    return path(outline, colour, stroke=EBONY, stroke_width=1.2)


def disc(x, y, radius, colour):
    return oval(x, y, radius, radius, colour, stroke=EBONY, stroke_width=1.2)


def night():
    halo = [disc(262, 62, radius, mix('#4a9490', '#1c3850', radius / 320)) for radius in range(340, 40, -42)]
    stars = [use('star', x, y, size)
             for x, y, size in ((200, 24, 1), (296, 136, 1.2), (262, 176, .8), (300, 206, .7), (112, 62, .7), (176, 50, .6))]
    return group(halo, disc(268, 54, 34, MAPLE), disc(256, 44, 7, PINE), disc(280, 66, 5, PINE), stars,
                 veneer('M0 300Q120 262 200 296T320 270V320H0z', '#3c6e40'), veneer('M262 312v-20h32v20z', MAPLE),
                 veneer('M256 293l22-18 22 18z', CHERRY), veneer('M273 312v-12h9v12z', EBONY))


def brackets():
    """Shelf fungi on the trunk, so that its middle square does not pass for the leafy one above the knot."""
    caps = [(veneer(f'M{x - w} {y}Q{x - w * .6} {y - w * 1.1} {x} {y - w}Q{x + w * .8} {y - w * .9} {x + w} {y}Q{x} {y + w * .4} {x - w} {y}z',
                    CHERRY),
             line(f'M{x - w * .7} {y - w * .35}Q{x} {y - w * .75} {x + w * .7} {y - w * .35}', MAPLE, 2.2),
             line(f'M{x - w * .8} {y + w * .1}Q{x} {y + w * .35} {x + w * .8} {y + w * .1}', GOLD, 1.4))
            for x, y, w in ((54, 190, 22), (44, 224, 16), (62, 236, 11))]
    return group(caps)


def tree():
    return group(veneer('M0 0H52Q50 30 62 44 100 14 150 10l2 10Q100 34 64 76 52 160 70 226 150 250 250 232l56-16 2 9-50 22Q160 280 70 264'
                        'q0 36 22 56H0z', '#7a4826'),
                 line('M14 0q8 60-2 110M34 10q-4 50 4 96M12 180q10 70-2 140M36 186q10 60 6 130M52 270q4 30 14 48M84 248q80 18 160-6', EBONY,
                      1.4), disc(28, 142, 19, OAK), disc(28, 142, 11, EBONY),
                 [use('leaf', x, y, 2.3, turn, fill=STAINED[k % 3])
                  for k, (x, y, turn) in enumerate(((60, 44, -40), (92, 28, 10), (140, 16, 130), (100, 34, 170),
                                                    (270, 230, -20), (250, 246, 140), (196, 260, 170), (100, 264, 200)))],
                 brackets(),
                 use('acorn', 132, 290, 2.8), use('acorn', 226, 280, 2.4, -20), use('toadstool', 36, 312, 1))


def owl():
    wing = [veneer('M-48-22C-76 10-62 70-30 90-22 50-26 4-48-22z', WALNUT), line('M-52 6q-2 40 16 68M-42 6q0 30 8 52', PINE, 1.6)]
    face = [veneer('M-52-50l-6-46 42 22z', WALNUT), disc(-25, -42, 28, MAPLE), disc(-24, -42, 17, '#f0a428'), disc(-23, -42, 9, EBONY),
            oval(-26, -46, 3, 3, '#ffffff'), line('M-32 92v12M-23 94v12M-14 94v11', GOLD, 6)]
    feathers = ''.join(f'M{x - 7} {y}q7 11 14 0' for row, y in enumerate(range(6, 80, 14)) for x in range(-18 + row % 2 * 9, 20, 18))
    return group(veneer('M0-80C70-80 66-20 58 20 56 70 34 96 0 96S-56 70-58 20C-66-20-70-80 0-80z', CHERRY),
                 veneer('M0-14C50-14 44 92 0 92S-50-14 0-14z', PINE), line(feathers, WALNUT, 2.4),
                 wing, face, group(wing, face, mirror=True), veneer('M0-36l9 10L0-6l-9-20z', GOLD), at=(164, 146))


# Five points, unlike the glint of a thing that can be taken.
define('star', 'path', d=star(0, 0, 11), fill=MAPLE)
write_sheet(__file__, 'The picture on the puzzle box.', (), (), group(
    group(night(), tree(), owl(), clip_path=define('panel-edge', 'clipPath', path('M0 0H320V320H0z'))),
    line(''.join(f'M0 {y}q160 {between(-6, 6):.0f} 320 0' for y in range(4, 320, 5)), EBONY, .5, .14), id='owl-in-oak',
    stroke_linejoin='round'))
