"""Writes examine.svg: the fire cup on an offering table. The ruby opens its lid, and the leaf feeds its embers."""
import random

from kit.drawing import area, at, both_sides, box, ellipse, fade_in, group, keyed, polar, polyline, spiral, symmetric, use

from closeups import frieze, gloom, near, stone_wall
from painting import INK, archway, ball, carved, cord, dots, flat, glow, groove, line, oval, scatter, shadow, solid
from props import candle, item, jar, recess, reward, write_scene
from stonework import crack, inscription, pebbles, slab

BOWL = symmetric("M0-4L39-4C40 22 22 37 0 37")
SETTING = "M-7 7H7L13 14.5L0 30L-13 14.5z"


def fresco(x, y, flip):
    """A worshipper holds up an oak leaf to a flame."""
    return at(x, y, carved(solid(archway(0, 30, 20, 62), "ochre"), solid(archway(0, 27, 17, 56), "chalk")), group(
        flat("M-13 24L-9 0h6l4 24z", "#8c2c20"), oval(-5.6, -4, 3.3, 3.6, "#3a2014"),
        line("M-5 3l6 2 4-6M-11.5 19H0M-10.6 14h9.5", "#3a2014", 1.1),
        item(2, 6, -7, .2), flat("M4 17h11q-1 5-5.5 5T4 17zM8 22h3l1 2H7z", "#1c5c6c"), use("tongue", 9.5, 16.5, .42),
        dots([polar(13.5, a, 0, -12) for a in range(190, 360, 16)], "#8c2c20", 1.3), opacity=.85), crack(-8, -26, 16, 70), mirror=flip)


def table():
    fringe = "".join(f"M{x} 67v4" for x in range(-55, 56, 2))
    return [carved(slab(6, 57, 150, 18, depth=24)), groove(inscription(6, 65, 30, 8), .6),
            solid("M-46 35h92l10 22v10H-56V57z", "blood"), flat(box(-56, 57, 112, 10), INK, .3),
            line("M-43 37h86l9 19v8.5H-52V56zM-52 62" + "l3.25-3 3.25 3" * 16, "#e8b858", .7), line(fringe, "#e8b858", .7),
            jar(-86, 45, .85, "clay"), candle(-66, 51, 13), candle(72, 44, 22), candle(80, 49, 12),
            pebbles(-92, 53, 24, 2, 5), pebbles(88, 54, 24, 2, 4)]


def cup():
    leg = [cord("M22 26C34 34 22 42 30 49", "bronze", 6), [ball(27 + i * 3.4, 51, 2.2, "gold", 2.8) for i in range(3)],
           ball(24, 29, 5, "gold"), groove(spiral(24, 29, 3.6, 2), .35)]
    handle = [cord(ellipse(46, 13, 8.5), "gold", 2.8), dots([polar(8.5, a, 46, 13) for a in range(0, 360, 24)], "#6b3f12", .7),
              ball(40, 4, 4, "bronze", 5)]
    inlay = [line(spiral(23, 14, 6.5, 2.5, -1) + "M29.5 14q-1 12-14 15", "#0f3a34", 2),
             line(spiral(23, 14, 6.5, 2.5, -1) + "M29.5 14q-1 12-14 15", "#6fdcb8", 1.1)]
    return [shadow(4, 51, 54, 9), carved(cord("M0 30V44", "bronze", 6), both_sides(leg, handle)), carved(solid(BOWL, "bronze")),
            both_sides(inlay),
            dots(scatter(20, 24, 8, 5, 26) + scatter(-30, 8, 4, 5, 12), "#5cb49c", .8, .45),
            line("M-35 7Q-33 20-24 27", "#fff0c8", 1.4, .45),
            ball(0, -4, 41, "gold", 8), oval(0, -4.5, 37, 6, "#1c0e08"),
            carved(solid("M-41-4Q-38 4 0 4.5Q38 4 41-4v3Q38 7 0 7.5Q-38 7-41-1z", "gold")),
            at(0, 4, carved(solid(SETTING, "gold"),
                            [ball(x, y, 1.5, "gold") for x, y in ((-7, 7), (7, 7), (13, 14.5), (-13, 14.5), (0, 30))]), scale=.95),
            recess(3, 0, 20.5, .42)]


def lids():
    # The cup stands open: cold ash lies in its mouth until the ruby wakes it.
    shut = [oval(0, -4.5, 36, 5.5, "#2a2320"),
            [[ball(x, y, 3, "#5a524c", 1.8), line(f"M{x - 2} {y + 1}q2 1 4-.4", "#8a8078", .5)]
             for x, y in sorted(scatter(0, -4, 30, 3, 40), key=lambda point: point[1])]]
    raised = [carved(ball(0, -38, 36, "gold", 31), ball(0, -38, 32, "bronze", 27.5), solid(box(-7, -11, 14, 5), "gold")),
              dots([polar(34, a, 0, -38, .86) for a in range(0, 360, 9)], "#6b3f12", .9), carved(ball(0, -38, 25, "gold", 22)),
              groove("".join(polyline([polar(r, a, 0, -38, .87) for r in (26, 30.5)]) for a in range(0, 360, 10)), .4),
              recess(2, 0, -39, .72)]
    return keyed("4:; 6: alpha 0", shut, pivot="0 -4",
                 on="1-6"), keyed("5: scaley .1; 8: scaley 1 ease out", raised, pivot="0 -8", on="5-")


def opening():
    shut, raised = lids()
    coals = [[ball(x, y, 3.2, "jet", 1.9), line(f"M{x - 2} {y + 1}q2 1 4-.4", "#ff7a28", .6)]
             for x, y in sorted(scatter(0, -4, 31, 3.2, 46), key=lambda point: point[1])]
    return group(raised, fade_in(4, 7, oval(0, -4.5, 36, 5.5, "#e04c14"), coals, glow(0, -6, 38, "ember", .6, 13)), shut,
                 keyed("2: alpha 0 scale 1.8; 4: alpha 1 scale 1", glow(0, 20, 24, "ember", .7), item(3, 0, 20.5, .42), pivot="0 20",
                       on="2-"),
                 # The leaf settles in its bed on the lid and lies there, as it looks in its slot, until the embers catch it:
                 # it glows, curls up, and the fire ball swells where it lay.
                 keyed("24: alpha 0; 31: alpha 1; 37: alpha 0", glow(0, -39, 30, "ember", .8), on="24-37"),
                 keyed("9: alpha 0 scale 1.25 y -6; 12: alpha 1 scale 1 y 0 ease out; 31:; 37: scale .3 rotate 40 alpha 0",
                       item(2, 0, -39, .72), pivot="0 -39", on="9-37"),
                 fade_in(32, 36, oval(0, -38, 26, 23, "#4a2410"), group(glow(0, -24, 74, "amber", .7), tw_detail=".3")),
                 keyed("27: scale .1; 32: scale 1.1 scaley 1.7; 39: scale 1 scaley .62",
                       [use("flames", x, -3, size) for x, size in ((-22, .7), (22, .75), (-11, 1), (11, 1))], pivot="0 -3", on="27-"),
                 reward(24, 0, -39, .85, reach=22, shown=3, tw_on="33-42", tw_keys="33: alpha 0 scale .3; 40: alpha 1 scale 1 ease out",
                        tw_pivot="0 -39"),
                 # The frescoes beside it show the leaf offered to its flame, so a drop on them is a drop on the cup.
                 area(-50, -62, 100, 112), [area(x - 24, -46, 48, 72) for x in (-76, 76)],
                 tw_name="fire-cup", tw_frames=42, tw_labels="s2=8 s3=42")


random.seed(6)
write_scene(__file__, "The fire cup, examined.", "iner1", [],
            near(stone_wall("dusk"), frieze(-70), glow(0, -6, 110, "amber", .5), fresco(-76, -8, False), fresco(76, -8, True), table()),
            gloom(), near(cup(), opening()))
