"""Puzzle 9, Fox: a walnut box carved with oak leaves, whose marquetry tiles show a fox in an autumn wood."""
from random import Random

from kit.drawing import disc, group, num, oval, path, tag, transform, use

from joinery import GILT, GOLD, RELIEF, area, fade, grid, laid_out, lid, line, mirrored, picture_tiles, piece, placed, plate, well, write

rng = Random(9)
PITCH = 92
PLACES = [*grid(5, 3, PITCH, y=-56), (0, 154)]
# The frame that each place shows when the picture is whole; frame 1 is the empty place.
TARGET = [14, 10, 12, 9, 16, 5, 15, 2, 13, 4, 6, 7, 11, 3, 8]
AUTUMN = ("#e8a030", "#c8581c", "#a83018", "#f0c858")


def birch(x, width):
    return [plate(x, -20, width, 240, "#f0e4c8"), plate(x + width / 3, -20, width / 3, 240, "#b8a488"),
            line("".join(f"M{num(x + rng.choice((-.45, 0)) * width)} {y + rng.randint(-6, 6)}h{num(width * .42)}"
                         for y in range(-120, 90, 17)), "#3a2818", 2)]


def toadstool(x, y, scale):
    return group(path("M-4-10H4L6 8H-6Z", "#f8ecd0"), path("M-17-8C-14-28 14-28 17-8Q0-3-17-8Z", "#d03020"), disc(-7, -13, 2.4, "#fff"),
                 disc(3, -18, 2, "#fff"), disc(9, -11, 2, "#fff"), transform=transform(x, y, scale=scale))


fox = group(path("M-52 4C-84-40-150-36-186 22C-140 66-84 52-50 30Z", "url(#fur)"),
            path("M-186 22Q-172-2-152-14L-156 2L-142 4L-152 16L-138 24L-150 30L-142 47Q-168 40-186 22Z", "#fff4dc"),
            path("M-30 40L-14 74L-24 104H-10L-8 100L2 72L-4 40ZM48 40L66 72L84 92L96 90L78 68L72 34Z", "#5a2410"),
            path("M-62 16C-62-18-14-20 24-18C52-18 62-34 76-48L116-18C106 4 96 28 72 46L60 78L62 104L72 110H50L46 78L42 52Q8 60-20 48"
                 "L-46 76L-50 102L-40 110H-62L-62 70L-54 50Q-64 36-62 16Z", "url(#fur)"),
            path("M60 78L62 104L72 110H50L46 78L53 84ZM-46 76L-50 102L-40 110H-62V72L-55 82Z", "#2c140c"),
            path("M112-14C104 8 94 30 72 46L74 30L64 32L72 16L64 14L78-16Z", "#fff4dc"),
            path("M-62 12C-58-16-14-19 24-17Q44-17 56-26C50-4 20-2-6-4S-50-4-62 12ZM-60-2C-90-32-124-28-150-13C-120-18-90-14-60 6Z",
                 "#ffb45c", opacity=.7),
            path("M-20 48Q8 60 42 52L40 44Q10 48-17 38ZM-56 32Q-96 58-140 47L-144 38Q-96 44-58 22Z", "#8a3410", opacity=.6),
            line("".join(f"M{rng.randint(-136, 44)} {rng.randint(-6, 30)}q-6 0-11 4" for _ in range(44)), "#9c3c10", .8, opacity=.6),
            line("M-20 48Q-8 24-26 8M42 52Q36 30 46 16M-120 4Q-96-6-72 8M-122 28Q-98 32-74 24", "#8a3410", 1.4),
            group(path("M0-26Q-12-28-18-22L-40-52Q-48-24-36-8L-46 8Q-20 16-6 34H0Z", "#e87424"),
                  path("M-24-22L-37-42Q-41-24-34-14Z", "#3a180c"), path("M-46 8Q-28-4-14 10Q-6 18-3 33H-6Q-20 22-46 8Z", "#fff4dc"),
                  path("M-24-4Q-15-8-10 3Q-20 4-24-4Z", "#24100a"), disc(-16, -2, 1.2, "#fff"), id="cheek", transform=transform(96, -42)),
            use("cheek", 191.6, scale=(-1, 1)), oval(96, -9, 6.5, 4.6, "#24100a"), transform=transform(6, 4))
picture = group(plate(0, 0, 460, 276, "url(#evening)"), disc(-18, -76, 70, "#fff0b8", opacity=.3), disc(-18, -76, 36, "#fff6d4"),
                path("M-230-20Q-150-80-70-36T80-30T230-60V140H-230Z", "#b89458"),
                [path("M0-46L12-20H6L18 4H9L22 28H-22L-9 4H-18L-6-20H-12Z", "#5c6434", transform=transform(x, y, scale=size))
                 for x, y, size in ((-140, -56, .8), (-104, -44, .6), (40, -26, .6), (160, -20, 1))],
                path("M-230 30Q-100-10 20 20T230 10V140H-230Z", "#7c7c3c"), birch(-212, 20), birch(166, 10), birch(202, 26),
                path("M-230 92Q-100 70 20 88T230 80V140H-230Z", "#4c4424"),
                [use("oak-leaf", x, rng.uniform(-146, -128) + abs(x) ** 2 / 1700 * rng.random(), turn=rng.uniform(20, 160),
                     scale=rng.uniform(.55, .8), fill=rng.choice(AUTUMN))
                 for x in (rng.choice((-1, 1)) * rng.uniform(70, 232) for _ in range(46))],
                oval(-6, 112, 110, 9, "url(#contact)", opacity=.7), fox,
                line("".join(f"M{rng.randint(-226, 226)} {rng.randint(100, 132)}m-4-9l4 9v-12m0 12l5-9" for _ in range(40)), "#a8a450",
                     1.1),
                [use("oak-leaf", rng.uniform(-230, 230), rng.uniform(116, 136), turn=rng.uniform(0, 360), scale=.5, fill=rng.choice(AUTUMN))
                 for _ in range(20)],
                toadstool(-176, 116, 1.3), toadstool(-140, 120, .8), toadstool(166, 112, 1.1), id="picture")
parts = [
    fade("evening", "#d88c48", "#fbdc98", "#f0c880"), fade("fur", "#f08c30", "#c04c14"),
    fade("figured-walnut", "#8c5c38", "#4c2c1a", x2=.5),
    path("M-310-222H310Q350-222 350-182V130Q350 170 316 176Q300 216 250 216H110Q70 226 0 226T-110 216H-250Q-300 216-316 176"
         "Q-350 170-350 130V-182Q-350-222-310-222Z", id="outline"),
    group(path("M0 0Q4-8 10-5Q13-15 20-8Q27-17 31-7Q40-10 44 0Q40 10 31 7Q27 17 20 8Q13 15 10 5Q4 8 0 0Z"),
          line("M-5 0H38M10 0L16-7M10 0L16 7M21 0L27-8M21 0L27 8", "#3a1c0c", .8, opacity=.6), id="oak-leaf"),
    group(oval(0, 6, 7, 10, "#e8b860"), path("M-9 2C-9-10 9-10 9 2ZM-1-6V-12H1V-6Z", "#6a4020"), id="acorn"),
    picture, picture_tiles(5, 3, PITCH), piece([None, *(f"tile{TARGET.index(frame) + 1}" for frame in range(2, 17))], area(PITCH)),
    group(line("M292 120Q280 40 292-40T290-180", "#c89858", 3.5),
          [[use("oak-leaf", 289, y, turn=-90 + side * 48, scale=1.1, fill=colour),
            use("acorn", 289 - side * 17, y - 10, turn=side * 30, scale=.9)]
           for y, side, colour in zip(range(118, -170, -40), (1, -1) * 4, ("#c89040", "#8c9444", "#b86430") * 3)], id="garland",
          filter=RELIEF),
]
TRAY = "M-233-197H233V85H140L49 176V203H-49V176L-140 85H-233Z"
box = [lid("outline", "url(#figured-walnut)", "#2c180c", "grainV"),
       use("outline", scale=(.975, .96), fill="none", stroke="#f0d8a0", stroke_width=3, stroke_dasharray="5 3"),
       mirrored("garland"), well(TRAY, "#28482c", "felt"),
       plate(0, 154, 84, 84, "none", rx=6, stroke=GILT, stroke_dasharray="4 4", opacity=.7),
       [use("arrowhead", x, 97, turn=turn, scale=.8, fill=GILT) for x, turn in ((-68, 50), (0, 90), (68, 130))],
       plate(-196, 153, 150, 94, GOLD, rx=4, filter=RELIEF), use("picture", -196, 153, scale=.31, clip_path="url(#whole)"),
       use("goal-seal", -268, 110),
       group([use("oak-leaf", 192, 156, turn=turn, scale=1.3, fill=colour)
              for turn, colour in zip((-25, 25, 155, 205), ("#c89040", "#8c9444") * 2)], use("acorn", 180, 166, turn=25, scale=1.4),
             use("acorn", 204, 166, turn=-25, scale=1.4), filter=RELIEF),
       use("hinge", -150, -222), use("hinge", 150, -222)]
parts.append(tag("clipPath", plate(0, 0, 460, 276), id="whole"))
write(__file__, __doc__, number=9, clip_class="GraphSlidePuzzle", cloth="#7c3020", parts=parts, box=box, live=placed("m", PLACES),
      solved=laid_out([f"tile{number}" for number in range(1, 16)], PLACES))
