"""The sanctum's horned relief, 72 units square around (0, 0), and the nine shards that it has broken into."""
import random

from kit.drawing import at, both_sides, box, group, polar, polyline, symmetric, use

from painting import ball, carved, cord, dots, flat, groove, line, solid


def horned_relief():
    skull = [solid(symmetric("M0 14L11 12L10 22Q6 28 0 28"), "chalk"),
             solid(symmetric("M0-17C12-17 18-10 16.5 0Q15 4 16.5 8Q15 12 10.5 12.5L9 19L0 20"), "chalk"),
             both_sides(flat("M2.5 1C4-4 13-5 13 1C13 7 4 8 2.5 1z", "#24140f"),
                        groove("M2.5-3Q8-8 14-4M14 8q-4 0-6 4M14.5-8q-2 2-1 4", .35),
                        [solid(f"M{x} {16.5 - x * .12}h2.3v3q-1.1 1-2.3 0zM{x} {23 - x * .2}h2.3v-2.4h-2.3z", "#fff6de", .2)
                         for x in (.1, 2.6, 5.1)]),
             # The right eye keeps its stone; the left one lost it, and its socket is cracked up through the brow.
             ball(7.8, 1.4, 1.7, "aqua"), ball(-7.8, 1.8, 1.1, "#3a2018"),
             groove("M-6.5-3.6L-5.2-7.4L-7.4-10.2L-6.3-13.6M-5.2-7.4L-2.8-9M-9.6 6.4L-8.4 9.6L-10 11.6", .4),
             flat("M0 6Q4 11 2.6 13L0 12L-2.6 13Q-4 11 0 6z", "#24140f"),
             [at(0, -10, solid("M-1-2.6L0-5.4L1-2.6z", "gold", .15), turn=a) for a in range(0, 360, 45)], ball(0, -10, 2.8, "gold")]
    # The two sides differ so that no shard is the mirror of another: on the right a whole gold horn and a laurel,
    # on the left a snapped bronze horn bound with gold, and a vine of red berries.
    horn = [solid("M10-13C22-12 25-20 20-33C36-22 32-2 14-3z", "gold"), groove("M18-13l2 9M22-15.5l5 7M23.5-20l7 2M23-25l5-1", .4),
            cord("M14-13l1.5 10", "blood", 1.6)]
    broken = [solid("M-10-13C-19-12-23-16-22.5-22L-24.8-23.6L-22.6-25.4L-25-28L-21.6-27.2L-25.8-31C-37-22-33-2-14-3z", "bronze"),
              groove("M-22.6-25.4l-1.6-2.4M-25-20l5 1.4M-26-8.6l4 -1.6M-29.6-20.4l2 1.6", .4),
              cord("M-14.6-13Q-17.4-8.4-17.8-3.6", "gold", 1.5), cord("M-20.6-16.6Q-25.4-15.4-30.6-13.6", "gold", 1.5)]
    leaves = [at(*polar(26, a), solid("M0 0Q3.4-3 0-8Q-3.4-3 0 0z", "jade", .25), turn=a + lean) for a in range(22, 90, 13)
              for lean in (-28, 28)]
    vine = [line("".join(polyline([polar(25.6, a) for a in range(92, 160, 4)])), "#2f5a3a", 1.1),
            [[cord("".join(polyline([polar(25.6, a), polar(21.5, a + 4)])), "#2f5a3a", .5),
              [ball(*polar(21.5 + dr, a + 4 + da), 1.45 - dr * .2, "blood") for dr, da in ((0, 0), (-1.7, 3.6), (1.7, 4))]]
             for a in range(96, 160, 15)],
            [at(*polar(25.6, a), solid("M0 0Q2.4 2.2 5.6 0Q2.4-2.2 0 0z", "green", .2), turn=a + 100) for a in range(103, 160, 15)]]
    corners = [flat("M-28-34.5a4.4 4.4 0 1 0 2 6a3.6 3.6 0 0 1-2-6z", "#e4ecf8"),
               solid(polyline(polar(2 if i % 2 else 4.4, i * 22.5, 31, -31) for i in range(16)) + "z", "gold", .2),
               line("M-34 29q2-3 4 0t4 0M-34 33q2-3 4 0t4 0t4 0", "#8ff0e8", .9), use("tongue", 26.4, 35, .27, -32), use("tongue", 33.6, 35, .27, 32), use("tongue", 30, 35.4, .38)]
    return group(solid(box(-36, -36, 72, 72), "slate"), ball(0, 0, 33.5, "ochre"), ball(0, 0, 30.5, "lapis"),
                 dots([polar(32, a) for a in range(0, 360, 8)], "#54351f", .9),
                 line("".join(polyline([polar(18, a), polar(28, a)]) for a in range(-126, -50, 9)), "#e8b858", .6), corners,
                 solid(box(29.8, -2.2, 4.4, 4.4), "gold", .3), solid(box(-34.2, -1.4, 4.4, 2.8), "blood", .3),
                 carved(leaves, horn, vine, broken, skull), id="horned-relief")


def shards():
    """Each shard's middle and its outline, row by row. Neighbours share a ragged seam."""
    chance = random.Random(55)

    def stray(value, reach):
        return value if abs(value) >= 36 else value + chance.uniform(-reach, reach)
    grid = {(x, y): (stray(x, 1.8), stray(y, 1.8)) for x in range(-36, 37, 6) for y in range(-36, 37, 6)}
    rim = [(u, -12) for u in range(-12, 12, 6)] + [(12, v) for v in range(-12, 12, 6)]
    rim += [(-u, -v) for u, v in rim]
    return [((x, y), polyline(grid[x + u, y + v] for u, v in rim) + "z") for y in (-24, 0, 24) for x in (-24, 0, 24)]


def empty_bed():
    """The mortar that the shards have left, with the print of the relief in it."""
    return [flat(box(-36, -36, 72, 72), "#33231a"), use("horned-relief", filter="url(#imprint)"),
            [groove(outline, .45) for _, outline in shards()]]
