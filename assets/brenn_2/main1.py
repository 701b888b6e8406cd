"""Draws the gate hall: the sealed way in, its two guardians and the stone hand."""
import random

from kit.drawing import area, at, camera, ellipse, group, polar, polyline, spiral, spokes, tag, transform, use, ways, zigzag

from painting import (INK, barrel, beads, between, cord, dots, face, flat, globe, glow, groove, lighting, line, scatter, shadow, solid,
                      spotlights, tint)
from props import cast_shadow, eye_piece, moss, recess, reward, root, turf, write_scene
from stonework import courses, pebbles, rough_block, rough_stone

OCHRE = ["#b48a54", "#a67c4e", "#bc9664", "#9c7a58"]
GREY, SAND, BRONZE, OAK, GOLD = "#a8987c", "#c8ac7c", "#a87c38", "#6c4426", "#e0a838"
EYE_X, EYE_Y = 352, 236  # the vanishing point
FLOOR_Y = 342
TORCHES = [(258, 214), (446, 214)]


def nearer(x, y, depth):
    """A point of the back wall, brought `depth` times nearer."""
    return EYE_X + (x - EYE_X) * depth, EYE_Y + (y - EYE_Y) * depth


def shell():
    levels = [60, 92, 128, 166, 204, 246, 292, FLOOR_Y]
    return group(
        flat("M0 0h800v480H0z", "#2a1a12"),
        courses(lambda u, v: (u, v), 92, 636, levels, (38, 74), OCHRE, wear=2.2, rounding=7),
        courses(lambda u, v: nearer(u, FLOOR_Y, v), -60, 800, [1, 1.12, 1.27, 1.46, 1.7, 2, 2.4], (36, 62),
                ["#846a50", "#78624e", "#8c7050"], wear=1.4, rounding=7),
        [courses(lambda u, v, x=x: nearer(x, v, 1 + u), 0, .62, levels, (.1, .2), ["#8c6a44", "#7e6044"], wear=2, rounding=6)
         for x in (92, 636)],
        id="shell", filter="url(#pitted)")


def corbels():
    """The roof steps inwards in great slabs."""
    slabs = [(x if side < 0 else 728 - x - width, y, width) for side in (-1, 1)
             for x, y, width in [(-20, 96, 128), (-20, 72, 176), (-20, 44, 246)]]
    return group([[shadow(x + width / 2, y + 30, width * .6, 16), rough_block(x, y, width + (90 if x > 300 else 0), 28, "#a47c50", 2.5, 9)]
                  for x, y, width in slabs], rough_block(214, 22, 300, 36, "#a47c50", 2, 9), id="corbels", filter="url(#pitted)")


def passage(flip):
    x = 716 if flip else 0
    return at(x, 0,
              flat("M6 176l56 12v168L6 380z", "#140c10"), glow(26, 320, 42, "#2c8c98" if flip else "#d0701c", .5, 70),
              flat("M48 186l14 2v168l-14-6z", "#4a3624"), line("M8 352h40M8 336h40M8 322h40", "#080408", 2, opacity=.5),
              group(rough_stone([(58, 184), (78, 188), (80, 353), (57, 363)], GREY, 1, 5),
                    rough_stone([(-14, 168), (9, 173), (10, 384), (-14, 394)], GREY, 1, 5),
                    rough_stone([(-14, 140), (84, 168), (84, 192), (-14, 172)], GREY, 1, 5),
                    groove("".join(spiral(12 + i * 19, 162 + i * 5, 7.5 - i * .5, 2) for i in range(4)), .9),
                    groove("M68 200" + "l5 9-5 9-5-9 5-9m0 18" * 8, .8), filter="url(#pitted)"),
              id="passage-right" if flip else "passage-left", mirror=flip)


def floor_sun():
    circle = [rough_stone([polar(r, a) for r, a in [(112, i), (112, i + 15), (90, i + 15), (90, i)]], "#b89058", .8, 2)
              for i in range(0, 360, 15)]
    points = polyline(polar(84 if i % 2 else 44, i * 11.25) for i in range(32)) + "z"
    return group(tag("g", flat(ellipse(0, 0, 113), "#40302c"), circle, solid(ellipse(0, 0, 88), "#4c6468", 1),
                     solid(points, "#c49448", 1.4),
                     solid(ellipse(0, 0, 38), "#9c4a2c", 1.5), groove(spiral(0, 0, 32, 3), 3), transform="translate(362 416) scale(1 .27)"),
                 id="floor-sun", filter="url(#pitted)")


def door_leaf():
    """The left leaf, drawn with the gate's middle at x 0."""
    twigs = "M0 300q-4-30-2-62M-2 252q-14-6-18-24M-2 238q-4-22-20-34M-12 214q2-12-2-22M-2 230v-44M-2 292q-8 14-26 14M-3 284q-12 8-22 4"
    leaves = [(-21, 224, -20), (-26, 201, -50), (-15, 188, -10), (-5, 182, -15), (-17, 241, -80), (-22, 212, -90), (-7, 204, -20),
              (-11, 228, -30), (-28, 233, -70)]
    return group(
        group([solid(f"M{-72 + i * 14.4:.1f} 152h14.4v176h-14.4z", barrel(tint(OAK, random.choice([-.1, 0, .08]))), .7) for i in range(5)],
              filter="url(#grainV)"),
        [[solid(f"M-72 {y}h{w}q5-6 10 4-5 10-10 4h{-w}z", face(BRONZE)), beads(f"M-66 {y + 4.4}h{w}", INK, 2.6, 8),
          beads(f"M-66.3 {y + 4}h{w}", "#f4d488", 1.9, 8)]
         for y, w in [(166, 38), (236, 22), (308, 30)]],
        cord(twigs, "#b89040", 2.2),
        [solid("M0 4q-6-5 0-12 6 7 0 12z", globe("#5ca080"), .4, transform=transform(x, y, 1, turn)) for x, y, turn in leaves],
        solid(ellipse(-42, 208, 7), globe(BRONZE)), cord(ellipse(-42, 218, 8.5), BRONZE, 2), id="door-leaf")


def gate():
    def upright(x):
        return [rough_stone([(x + 3, 148), (x + 43, 148), (x + 45, 334), (x - 1, 334)], SAND, 1, 7),
                groove(spiral(x + 22, 172, 14, 3) + spiral(x + 22, 306, 15, 3, -1), 1.3),
                groove("".join(zigzag(x + 6, y, 4, 8, 5) for y in (268, 275, 282)), 1)]
    steps = [[flat(f"M{232 - i * 14} {330 + i * 13}h{240 + i * 28}l12 6h{-264 - i * 28}z", "#c8ac80"),
              courses(lambda u, v: (u, v), 220 - i * 14, 484 + i * 14, [335 + i * 13, 344 + i * 13], (44, 80), ["#8c7050"], wear=.6,
                      rounding=2)]
             for i in range(3)]
    return group(
        glow(352, 220, 165, "#0c0812", .8, 175), shadow(352, 372, 190, 14),
        # The roof box lets the moon in.
        flat("M304 66h96v48h-96z", "sky"), dots(scatter(352, 86, 44, 18, 26), "#ffffff", .9, .7), glow(334, 86, 26, "#dcecff", .6),
        flat(ellipse(334, 86, 9), "#f8f6e4"),
        flat(ellipse(331, 84, 2) + ellipse(337, 89, 1.4), "#d8dcd0"), flat("M304 114v-8q20-8 40-2t56-6v16z", "#1c2c4c"),
        at(352, 0, use("door-leaf"), use("door-leaf", 0, 0, 1, 0, True), line("M0 152v176", "#bcdcff", .9),
           flat("M-72 152H72v30H-72z", "shade"),
           shadow(0, 272, 80, 8), solid("M-76 256H76v13H-76z", face("#7c5230"), filter="url(#grainH)"),
           [[solid(f"M{x} 251h9v23h-9z", barrel(BRONZE)), beads(f"M{x + 4.5} 254v18", "#f4d488", 2, 17)] for x in (-56, 47)],
           solid(ellipse(0, 262, 13), globe(GOLD)), groove(spokes(0, 262, 7, 11, 16) + spiral(0, 262, 5, 2), .7)),
        group(rough_block(284, 62, 24, 52, SAND), rough_block(396, 62, 24, 52, SAND), rough_block(274, 48, 156, 20, SAND, 1, 5), steps,
              upright(236), upright(424),
              shadow(352, 154, 125, 7), rough_stone([(226, 110), (478, 108), (484, 152), (220, 153)], SAND, 1, 10),
              groove("".join(spiral(352 + side * x, 131, 13, 3, side) for side in (-1, 1) for x in (46, 106)), 1.3),
              groove("".join(f"M{x} 118l10 13-10 13-10-13zm0 7l4.5 6-4.5 6-4.5-6z" for x in (276, 428)) + ellipse(352, 131, 9)
                     + spokes(352, 131, 12, 18, 16), 1.2),
              flat(ellipse(352, 131, 7.5), "#b0482a", opacity=.8), filter="url(#pitted)"),
        moss(250, 111, 26, 3), moss(440, 110, 30, 3), moss(232, 334, 20, 4), moss(480, 350, 20, 4), id="gate")


def guardian():
    """A helmed warrior of stone with spear and shield, standing on (0, 0)."""
    horn = solid("M-11-158c-14-2-19-14-14-27 2 11 8 15 17 17z", barrel(SAND))
    return group(
        rough_block(-27, -16, 54, 17, GREY), solid("M-16-16q0-7 4-8v-20h24v20q4 1 4 8z", barrel(GREY)), groove("M0-40v24", 1.2),
        solid("M-9-134c-12 2-16 6-16 18q1 24 6 36l-3 44q22 7 44 0l-3-44q5-12 6-36c0-12-4-16-16-18z", barrel(GREY), .8),
        groove("M-14-70l-2 33M-7-70l-1 35M0-70v35M7-70l1 35M14-70l2 33" + zigzag(-20, -40, 8, 5, 3), .7),
        groove("".join(f"M-18 {y}" + "q3 5 6 0" * 6 for y in range(-122, -84, 6)), .5),
        solid("M-19-84q19 5 38 0v7q-19 5-38 0z", barrel("#8c7a5c")),
        horn, at(0, 0, horn, mirror=True), solid("M-12-156h24v16q-3 10-12 10t-12-10z", barrel(SAND)),
        solid("M-12-143q5 3 12 0 7 3 12 0 1 18-12 29-13-11-12-29z", barrel(GREY)), groove("M-7-135q1 9 5 15M0-134v16M7-135q-1 9-5 15", .6),
        solid("M0-144q-7-1-11 8 7-1 11-4 4 3 11 4-4-9-11-8z", face(SAND)), flat("M-10-151q4-3 8 1-4 2-8-1zM10-151q-4-3-8 1 4 2 8-1z", INK),
        solid("M-14-154c0-23 28-23 28 0H2v10l-2 2-2-2v-10z", globe(GREY), .7), groove("M-13-158h26M0-170v12", .7),
        cord("M-29-16v-150", GREY, 3), solid("M-29-194q8 16 2 28h-4q-6-12 2-28z", barrel(SAND)), groove("M-29-188v20", .5),
        cord("M-20-122q-6 14-3 24l-5-6", GREY, 8), solid(ellipse(-29, -106, 5, 5.5), globe(SAND)), groove("M-33-108h5M-33-105h5", .5),
        shadow(6, -78, 27, 27), solid(ellipse(7, -84, 22), globe(SAND), .8), groove(ellipse(7, -84, 18) + spokes(7, -84, 13, 17, 20), .8),
        groove("M-4-84q11-11 22 0-11 11-22 0z" + ellipse(7, -84, 3.5), .9), id="guardian")


def guardians():
    return [group(glow(x + 4, 260, 46, "#0c0812", .7, 115), shadow(x, 353, 44),
                  group(use("guardian", x, 352, 1, 0, flip), filter="url(#pitted)"),
                  moss(x, 338, 22, 3), id=name) for name, x, flip in [("guardian-left", 204, True), ("guardian-right", 500, False)]]


def torch(x, y):
    return at(x, y, shadow(3, 26, 9, 20), solid("M-4 22h8v16l-4 5-4-5z", face("#4c4040")), solid("M-3.5 4h7L1.5 36h-3z", barrel(OAK)),
              solid("M-6-2h12L4 9h-8z", barrel("#584030")), cord("M-8-5q1 12 8 15 7-3 8-15M0-2v12M-6 3H6M-3 26h6", "#605458", 1.1))


def pot(x, y, scale, colour, d, pattern):
    return at(x, y, shadow(2, 0, 12), solid(d, globe(colour), .4), line(pattern, "#f4dca8", .5, opacity=.85), scale=scale)


def pottery_niche():
    jar = "M-4 0c-8-8-8-15-1-18l-1-4H6l-1 4C12-15 12-8 4 0z", zigzag(-8, -10, 4, 4, 3) + "M-7-15H7M-8-8H8"
    flask = "M-3 0c-7-5-5-13 1-15v-8l-1.5-2h7L2-23v8c6 2 8 10 1 15z", spiral(0, -8, 4, 2)
    return at(134, 296,
              flat("M-31 0v-64h62V0z", "#3c2818"),
              courses(lambda u, v: (u, v), -26, 31, [-64, -48, -32, -16, 0], (16, 26), ["#5c4028"], wear=.6, rounding=2),
              flat("M-31-64h62v22h-62zM-31-29h62v14h-62z", "shade"),
              group(rough_block(-38, -66, 9, 68, SAND), rough_block(29, -66, 9, 68, SAND), rough_block(-41, -76, 82, 13, SAND),
                    rough_block(-42, -1, 84, 9, SAND), rough_block(-30, -34, 60, 5, SAND, .3, 1),
                    groove(zigzag(-35, -67, 10, 7, 5), .7), filter="url(#pitted)"),
              # The upper pots are railed in; the cup stands alone below, so that no other vessel looks as loose as it.
              pot(-17, -34, 1, "#4c7c84", *jar), pot(1, -34, 1, "#8c7c54", *flask), pot(18, -34, .9, "#54484c", *jar),
              cord("M-29-47H29", "#2c1c10", 3), cord("M-29-47.5H29", BRONZE, 1.8),
              [solid(ellipse(x, -47.3, 2.2), globe(BRONZE), .3) for x in (-29, 29)],
              line("M29-63l-13 1M29-63l-10 8M29-63l-3 12M20-62q3 2 2 5 4-1 5 2M24-62.5q2 1 1 2.5 2 0 3 1", "#e8e0d0", .2, opacity=.7),
              id="pottery-niche")


def barrow_plan():
    """A painted section of the hill, with its four chambers and the sun that is to rise on it."""
    chambers = [(-25, 8, "M-3 4v-7h6v7M-4.5-3h9M0-3v7"), (-9, 17, ellipse(0, -1, 2.8) + "M-1.5 2v2h3v-2M-1.2-1h.01M1.2-1h.01"),
                (8, 8, "M-4-1q2-3 4 0t4 0M-4 2q2-3 4 0t4 0"), (25, 17, ellipse(0, 0, 2) + spokes(0, 0, 3, 4.4, 8))]
    return at(134, 174,
              group(rough_stone([(-42, -30), (40, -33), (43, 29), (-40, 31)], "#d8bc88", 1.5, 10), filter="url(#pitted)"),
              group(flat("M-37 26C-36-20 36-20 38 26z", "#9c5c2c"), line("M-37 26C-36-20 36-20 38 26", "#4c6428", 2),
                    beads("M-32 22C-28-12 29-12 33 22", "#f0d8a0", .7, 2),
                    line("M-36 12l11-4 16 9 17-9 17 9", "#f0dcac", 2.4),
                    [at(x, y, solid(ellipse(0, 0, 6.4), "#f0dcac"), line(sign, "#7c2414", .7)) for x, y, sign in chambers],
                    line("M0-9v-9M0-13l-5-5M0-14l5-5M0-17l-2-5M0-17l2-5", "#3c2414", .9),
                    beads("M-8-18q0-8 8-8t8 8M-4-20q4-5 9 0", "#4c6428", 2.6, 3.2),
                    line(spokes(28, -19, 5, 8, 12) + spiral(28, -19, 3.6, 2), "#a8401c", .8),
                    flat("M-27-25a6 6 0 1 0 4 9 5 5 0 0 1-4-9z", "#34506c"),
                    beads("M-19-25l5 6M-35-10l6 2", "#34506c", 1.2, 6), opacity=.9),
              id="barrow-plan")


def banner():
    return at(584, 134,
              shadow(4, 50, 38, 58), solid("M-25 0h50q-2 44 1 84l-7-6-4 12-7-8-8 14-7-13-6 6-5-10-8 6q3-41 1-85z", "#8c2820"),
              [glow(x, 46, 5, "#280810", .55, 46) for x in (-13, 3, 19)],
              line("M-20 2v72M20 2v72" + zigzag(-20, 70, 5, 8, 5) + zigzag(-20, 12, 5, 8, 5), "#e0b050", 1),
              line(ellipse(0, 38, 9) + spokes(0, 38, 12, 17, 12) + spiral(0, 38, 6, 2), "#e8bc58", 1.5), cord("M-31 0h62", BRONZE, 2.5),
              line("M-26 0L0-14 26 0", "#b09060", .8),
              id="banner")


def knapping_table():
    """The stone bench where the knife lies, on a hide stretched over its top and pegged into the stone.

    Nothing else lies on it: a flint, a candle or a tine left free beside the knife would be taken for more to take.
    """
    pegs = [(-12, -26.5), (15, -27.5), (22.5, -18), (-16, -17), (21, -3), (-17, -3)]
    return at(112, 428,
              cast_shadow(0, 22, 46, -34, 14), shadow(0, 19, 74, 17), shadow(-30, 25, 24), shadow(32, 25, 24),
              group(rough_block(-42, -4, 24, 30, GREY, 2, 8), rough_block(20, -4, 24, 30, GREY, 2, 8), shadow(0, 2, 50, 8),
                    rough_block(-53, -13, 106, 15, GREY, 1, 6),
                    rough_stone([(-40, -30), (46, -30), (54, -9), (-54, -9)], SAND, 1, 7), groove(zigzag(-48, -2, 16, 6, 3.5), .6),
                    groove(spiral(-40, -19, 5, 2) + spiral(40, -19, 5, 2, -1), .7), filter="url(#pitted)"),
              solid("M-14-28q14 3 30-1 1 8 8 10-4 6-1 12l-3 13-7-4-8 8-7-7-10 3q2-12-5-16 6-8 3-18z", face("#8c6444"), .4),
              flat("M-14-28q14 3 30-1 1 8 8 10-4 6-1 12l-3 13-7-4-8 8-7-7-10 3q2-12-5-16 6-8 3-18z", "#2a1a12", .25),
              beads("M-11-25q13 3 25 0l6 9-2 17M-12-22l-2 10 4 11", "#3c2414", .6, 1.8),
              [solid(ellipse(x, y, 1.5, 1), globe(BRONZE), .25) for x, y in pegs],
              moss(-32, 24, 14, 3), id="knapping-table")


def brazier():
    """A fire bowl hewn with its stem from one stone and set in the floor; it burns oil from below and wants no feeding."""
    bowl = "M-29-10Q-27 9 0 11 27 9 29-10z"
    return at(224, 418,
              shadow(0, 40, 40, 9),
              group(rough_block(-27, 31, 54, 10, GREY, 1, 4), solid("M-12 32Q-8 20-10 7H10Q8 20 12 32z", face(SAND), .5),
                    solid(bowl, globe(SAND), .6), filter="url(#pitted)"),
              groove("M-10 14q10 2 20 0M-11 25q11 2 22 0" + zigzag(-19, -1, 6, 6.3, 3), .6),
              groove(spiral(-17, 36, 3, 1.6) + spiral(17, 36, 3, 1.6, -1), .5),
              solid(ellipse(0, -10, 29, 5.5), face(SAND), .6), flat(ellipse(0, -10, 24, 4), "#3a140a"),
              flat(ellipse(0, -10.5, 21, 3), "#ff9c30", .9), flat(ellipse(0, -11, 13, 1.8), "#ffe8a0", .9),
              moss(-22, 41, 9, 2), id="brazier")


def wood_basket():
    weave = [line(f"M{-22 + i * .8:.1f} {i * 3 - 6}q{22 - i * .8:.1f} 7 {44 - i * 1.6:.1f} 0", "#d8ac64", 2.2, stroke_dasharray="3.5 3",
                  stroke_dashoffset=i % 2 * 3.2) for i in range(5)]
    return [at(284, 448, shadow(2, 10, 34), cord("M-22-8c-2-32 46-32 44 0", "#b88848", 1.8), solid(ellipse(0, -8, 23, 6), "#2c1a0e"),
               line(ellipse(0, -8, 23, 6), "#a87c40", 1.8),
               cord("M-12-4l-8-12M14-4l9-11M17-9l1-8", OAK, 1), solid("M-23-8q23 9 46 0l-4 17q-19 7-38 0z", barrel("#6c4824")), weave,
               cord("M-23-8q23 9 46 0", "#c89850", 2),
               glow(17, 2, 10, "#0c0812", .5, 12), id="wood-basket")]


def fallen_column():
    return at(500, 440,
              turf(10, 8, 66, 15), shadow(10, 6, 48, 10), shadow(46, 16, 22),
              group(at(12, -10, solid("M-30-17h52l5 7-3 6 6 8-4 6 2 7h-58z", face(SAND), .7),
                       groove("M-22-11h45M-20-4h42M-20 4h46M-22 11h46", 1), solid(ellipse(-30, 0, 10, 17), globe(SAND), .7),
                       groove(ellipse(-30, 0, 3, 5) + ellipse(-30, 0, 7, 12.5), .7), turn=-7),
                    rough_block(34, -2, 24, 19, GREY, 3, 5), filter="url(#pitted)"),
              moss(14, -27, 22, 2.5), use("fern-clump", 66, 16, 0.6), pebbles(-4, 17, 50, 5, 18, 4.5),
              [use("toadstool", x, y, s) for x, y, s in [(-38, 10, 1.2), (-44, 12, .8), (-33, 13, .7)]],
              id="fallen-column")


# ---- The stone hand (zoom6), drawn around the middle of its halo ----

HAND_AT = (586, 288)
CUP_IN_PALM = (1, 15, .44)
MISSING_FINGER = (-13.5, -18, .62, -30)


def stone_finger(x, length, lean):
    return at(x, -3, solid(f"M-4.2 2V{5 - length}c0-7 8.4-7 8.4 0V2z", barrel(SAND)),
              groove(f"M-2.5 {-length * .3:.1f}q2.5 1 5 0M-2.5 {-length * .62:.1f}q2.5 1 5 0", .4), turn=lean)


def hand_shrine():
    return at(*HAND_AT,
              glow(4, 20, 66, "#0c0812", .7, 80), shadow(0, 96, 66, 11),
              group(solid(ellipse(0, 0, 45), face("#7c8478"), .9), groove(ellipse(0, 0, 39.5) + spokes(0, 0, 40.5, 44, 48), .6),
                    stone_finger(-3.5, 35, -1), stone_finger(5.5, 32, 4), at(0, 2, stone_finger(13.5, 26, 11)),
                    solid("M-17-2l3 1.5 3-2.5 3 1q14-4 26 2 3 20-5 32l1 12h-27l1-12c-8-3-13-10-17-20q-2-8 4-8 4 3 8 9z", globe(SAND), .7),
                    groove("M-15 12q2 4 2 9M-10 2q12-3 24 1", .5), rough_block(-44, 43, 88, 9, SAND, .5),
                    rough_block(-39, 52, 78, 35, GREY, .5), rough_block(-47, 86, 94, 10, SAND, .5),
                    groove(spiral(-28, 69, 7, 2.5) + spiral(28, 69, 7, 2.5, -1) + zigzag(-39, 49.5, 13, 6, 3.5), .7),
                    filter="url(#pitted)"),
              solid("M-14 33q14 3 28 0v6q-14 3-28 0z", barrel(GOLD)), beads("M-10 36.8q10 2 21 0", "#1c9ca8", 2.4, 5),
              groove("M0 27v27", 1.3),
              group(recess(1, *CUP_IN_PALM), tw_on="zoom6"), solid("M-17 85V62q0-8 17-8t17 8v23z", "#1c100c"), moss(-34, 87, 12, 2), id="hand-shrine")


def hand_clip(room=False):
    """The cup settles in the palm and bares the finger's place; the mended hand tips it, and what runs down opens the plinth.

    The room's hand bares no hollow for the finger, which is only taken in the close view, and its cup glints at the
    room's size."""
    def shutter(side):
        return group(solid(f"M0 85V54q{side * 17} 0 {side * 17} 8v23z", face("#988464")),
                     groove(f"M0 61q{side * 15} 8 0 18M0 66q{side * 6} 4 0 8", .7),
                     tw_pivot=f"{side * 17} 70", tw_keys="29:; 38: scalex .12")
    return at(*HAND_AT,
              area(-46, -44, 92, 134),
              [] if room else group(recess(5, *MISSING_FINGER), tw_on="4-", tw_keys="4: alpha 0; 8: alpha 1"),
              group(glow(0, 70, 19, "#ffb850", .8, 16), tw_on="29-"), reward(6, 0, 70, .5, reach=16, shown=1 if room else 3, tw_on="29-"),
              shutter(-1), shutter(1),
              group(line(ellipse(0, 0, 39.5) + spokes(0, 0, 41, 44, 48), "#78f4e8", .8), tw_on="15-", tw_keys="15: alpha 0; 21: alpha 1",
                    clip_path="url(#above-wrist)"),
              group(glow(1, 15, 20, "#ffd070", .7), tw_on="2-8", tw_keys="2: alpha 0; 5: alpha 1; 8: alpha 0"),
              group(use("item1", *CUP_IN_PALM), tw_on="2-", tw_pivot="1 15",
                    tw_keys="2: scale 1.5 y -8 alpha 0; 6: scale 1 y 0 alpha 1 ease out; 17:; 23: rotate -75 x 7 y -2; 33:; "
                    "39: rotate 0 x 0 y 0"),
              group(line("M0 16v38", "#48d8e0", 2.4, opacity=.6), line("M0 16v38", "#e0ffff", .9), tw_on="22-35", tw_pivot="0 16",
                    tw_keys="22: scaley .05; 28: scaley 1 ease in; 32:; 35: alpha 0"),
              group(use("item5", *MISSING_FINGER), tw_on="9-", tw_pivot="-12 -2",
                    tw_keys="9: x -14 y -8 rotate -30 alpha 0; 15: x 0 y 0 rotate 0 alpha 1 ease out; 17:; 21: scaley .7; 25: scaley 1"),
              tw_name="stone-hand", tw_frames=40, tw_labels="s2=8 s3=40")


def overgrowth():
    roots = [(78, 120, 50, 4), (186, 70, 62, 6), (214, 66, 70, 4), (244, 50, 74, 6), (462, 50, 86, 7), (506, 62, 80, 5), (540, 70, 50, 4),
             (664, 100, 76, 7), (690, 120, 46, 4), (30, 110, 50, 5)]
    return [group(root(x, y, length, width), moss(x, y, 12, 3), id=f"root-{i}") for i, (x, y, length, width) in enumerate(roots)] + [
        group(use("fern-clump", 96, 352, 0.8), use("fern-clump", 166, 352, 0.5),
              [use("toadstool", x, y, s) for x, y, s in [(126, 350, 1.4), (135, 352, 1), (119, 353, .8)]], id="ferns-by-wall"),
        group(use("fern-clump", 8, 488, 1.8), use("fern-clump", 664, 404, 0.8), use("fern-clump", 724, 484, 1.9), id="ferns-in-front")]


def light():
    fires = [(x, y - 10) for x, y in TORCHES] + [(224, 392)]
    return lighting(
        "#70729c",
        [[glow(x, y, 175, "#ffe0a8") for x, y in fires], glow(128, 230, 110, "#ffdca8", .85), glow(120, 408, 90, "#ffe0b0", .8),
         glow(582, 305, 125, "#fff0d8"), glow(450, 420, 150, "#d8ecff", .95, 75), glow(340, 88, 70, "#ffffff"),
         spotlights((128, 172), (132, 270), (108, 418), (284, 440), (508, 436), (586, 350), (570, 272), (606, 280)),
         glow(590, 170, 100, "#ffd8a8", .7)],
        [glow(x, y, 62, "#ff8c28", .42) for x, y in fires], glow(128, 346, 22, "#30c8b8", .35),
        glow(461, 445, 18, "#30c8b8", .35),
        flat("M310 100h84L520 424q-70 22-150 0z", "beam", opacity=.75, filter="url(#soft)"), glow(440, 420, 86, "#6c94c8", .3, 22),
        dots(scatter(408, 290, 46, 110, 40), "#d8e8ff", .9, .7), dots(scatter(224, 352, 14, 26, 12), "#ffb040", .9, .7))


random.seed(2)
write_scene(
    __file__, "The gate hall.", "main1",
    [door_leaf(), guardian(), tag("clipPath", flat("M-50-50H50v92H16V30h-32v12h-34z", "#000"), id="above-wrist")],
    shell(), floor_sun(), corbels(), passage(False), passage(True), barrow_plan(), pottery_niche(), banner(), gate(), guardians(),
    group([torch(*place) for place in TORCHES], id="torches"), group(pebbles(360, 425, 330, 48, 46, 3), id="grit"),
    hand_shrine(), overgrowth(), knapping_table(), brazier(), wood_basket(), fallen_column(),
    reward(1, 135, 284, .44, name="loose-cup", shown={"1 main1": 1, "zoom1": 4.4}), reward(4, 115, 408, .55, 35, name="loose-knife", reach=17, shown={"1 main1": 1, "zoom4": 4.6}),
    reward(7, 508, 444, .55, 8, name="loose-pipe", reach=17, shown={"1 main1": 1, "zoom7": 4.6}, spot=(-5, -18)),
    reward(16, 284, 432, .66, 0, name="loose-wood", reach=18, shown={"1 main1": 1, "zoom16": 4.4}),
    group(hand_clip(), tw_on="1 zoom6"), group(hand_clip(room=True), tw_on="main1 zoom7"), light(),
    group([use("flames", *place) for place in [(258, 213, .9), (446, 213, .9), (224, 408, 1.35)]], id="fires"),
    camera(1, 134, 262, 4.4, button="98 222 72 80"), camera(4, 112, 416, 4.6, button="62 388 102 62"),
    camera(6, 586, 314, 3, button="542 242 90 142"),
    camera(7, 504, 434, 4.6, button="456 408 104 58"), camera(16, 270, 426, 4.4, button="256 412 60 54"),
    camera(24, 134, 174, 5.4, button="92 142 82 64"),
    eye_piece(507, 268, "obj_pit4", "main1"), ways("main1", "main4", "main2"))
