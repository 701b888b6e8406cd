"""Draws the ossuary's mosaic, 320 units square, for 4 x 4 tiles of 80.

Each tile holds a picture of its own: the four round the middle share the eye, and each of the twelve round
them has its own figure (moon, birds, cloud, comet; the mountain and the seven stars; the pine and the boat;
the dolmen, the standing stone, the fish and the shell). The border runs only along the outer edges, its teeth
point inwards, and it turns through a square block at each corner.
"""
import math
import random

from kit.drawing import at, crescent, ellipse, gradient, group, polygon, spiral, spokes, tag, transform, write_sheet

from painting import INK, beads, flat, line, solid

SKY_PALE = "#f4e6c8"
NIGHT = "#14285c"
BROWN = "#6c2410"


def sky():
    """The moon, a flock of three, a cloud and a comet across the top; a snowy peak and seven stars at the sides."""
    birds = [at(x, y, solid("M-13 1q6-10 13-1q7-9 13 1q-7-4-13 3q-6-7-13-3z", SKY_PALE, 1.3), scale=s)
             for x, y, s in ((102, 28, 1.4), (136, 20, 1.05), (128, 48, 1.2))]
    cloud = [solid("M178 46q-12 0-12-10 0-11 13-9 2-13 16-12 6-10 19-4 14-3 15 10 12 3 8 15 0 10-11 10z", "#b8b0d8", 1.5),
             line("M184 36q5-6 11-1M204 26q6-4 11 1", "#f2eeff", 2.4), line("M180 45h42", "#7c70a8", 2)]
    comet = [solid("M256 48Q276 24 310 16Q292 38 272 62z", "#e07830", 1.3), solid("M259 50Q280 32 302 24Q288 40 269 58z", "#f8c038", 1),
             line("M266 50Q284 36 298 32", "#fff0c0", 2), solid(ellipse(262, 56, 9), "#fbe8b0", 1.6), flat(ellipse(260, 58, 4), "#f0a040")]
    peak = [solid("M12 214L40 106 52 128 62 116 88 214z", "#5c5890", 1.5), solid("M31 140L40 106 52 128 62 116 70 148 58 138 50 150 42 136z",
                                                                                  "#f4f2ff", 1.3),
            line("M40 112L30 170M62 122l6 40", "#3c3868", 2)]
    plough = [(268, 98), (284, 94), (298, 104), (302, 122), (286, 132), (278, 146), (296, 150)]
    seven = [line("M" + "L".join(f"{x} {y}" for x, y in plough), "#e8d8a0", 1.6),
             [solid(ellipse(x, y, 3.6), "#fff0c0", 1.2) for x, y in plough]]
    moon = [solid(crescent(34, 42, 25), "#eef2fa", 1.6), line("M22 30q-6 14 2 28", "#a8b4d8", 2.5)]
    return [flat("M0 0h320v320H0z", "dawn"), peak, moon, birds, cloud, comet, seven]


def land():
    """The hill with its pine and its dolmen and standing stone; the sea with its boat, its fish and its shell."""
    waves = "".join(f"M{x} {y}" + "q8-10 16 0" * 12 for x, y in ((150, 234), (168, 256), (190, 278), (214, 300)))
    boat = [line("M296 178v34", INK, 2), solid("M294 180L294 208 274 208z", SKY_PALE, 1.3), solid("M298 184L316 208H298z", "#d8501c", 1.3),
            solid("M268 210h40l-6 9h-28z", "#8c4a20", 1.4)]
    fish = at(202, 286, solid("M-20 0q12-13 28-4l10-8-2 12 2 12-10-8q-16 9-28-4z", "#e86838", 1.5),
              line("M-6-6q4 6 0 12M2-6q4 6 0 12", "#f8c038", 2), flat(ellipse(-13, -2, 2.2), INK), turn=-18)
    pine = [solid("M27 206h6v-12h-6z", "#6c3c1c", 1.2),
            [solid(f"M30 {top}l{w} {h}h{-2 * w}z", "#2c6c34", 1.3) for top, w, h in ((156, 11, 17), (166, 14, 20), (178, 17, 20))]]
    menhir = [solid("M100 304q-2-30 8-40 10 4 10 40z", "#a8a0b0", 1.5), line(spiral(109, 288, 6.5, 1.8), NIGHT, 2)]
    shell = [solid("M282 270q24-2 22 20-2 14-20 12-14-2-14-14 2-10 12-9 8 2 7 9-2 6-8 5", "#f4d0b8", 1.6),
             line(spiral(286, 290, 12, 2.2), "#b86850", 1.6)]
    return [solid("M0 214h320v106H0z", "#1c7ca0", 1.5), line(waves, "#c8f4f4", 3.5), solid("M236 320q20-40 84-48v48z", "#e8c888", 1.5),
            solid("M0 196q50-18 100 20t80 104H0z", "#4c8c3c", 1.5), line("M10 232q20-6 36 2M52 262q16-4 28 4M20 292q14-6 26 0", "#3a7030", 2.5),
            pine, solid("M24 300v-30h36v30H50v-20H34v20zM19 262h46v9H19z", "#e8dcc0", 1.5), menhir, boat, fish, shell]


def sun():
    """A crown of short flames that stays within the middle, around the eye; brow, lashes, drop and ripples set each quarter apart."""
    def flame(turn, colour, reach):
        return solid(f"M-17-80Q-14-{reach - 14} 0-{reach} 14-{reach - 14} 17-80z", colour, 1.5, transform=transform(0, 0, 1, turn + 9))
    eye = at(0, 0,
             solid(ellipse(0, 0, 100), "#b83018", 2), beads(ellipse(0, 0, 94), "#fff0c0", 6, 14.76),
             solid(ellipse(0, 0, 88), "#f4ac30", 2),
             # Over the eye: the brow, rolled into a curl at the nose and drawn out into a tail at the temple; lashes by the nose.
             line("M-58-54Q2-94 76-32", BROWN, 8), line(spiral(-54, -42, 13, 1.7), BROWN, 5),
             line("M-60-17l-9-8M-46-27l-7-10M-32-34l-4-11", NIGHT, 4),
             # Under it: a falling drop by the nose, and two ripples at the temple.
             line("M-30 42q-4 12-2 22", BROWN, 5.5), solid("M-32 60q-9 11 0 18q9-7 0-18z", BROWN, 1.5),
             line("M20 46q5-7 10 0t10 0t10 0t10 0M26 62q5-7 10 0t10 0t10 0", BROWN, 5),
             flat("M-80 0Q0-84 80 0L100-12 86 8Q0 84-80 0z", "#fbf4e0", stroke=NIGHT, stroke_width=7),
             solid(ellipse(8, 0, 37), "#18a0b0", 3), line(spokes(8, 0, 20, 33, 20), "#a0f4e8", 2.5), flat(ellipse(8, 0, 16), "#10141c"),
             flat(ellipse(-4, -13, 7), "#ffffff"), flat(ellipse(19, 9, 3.5), "#ffffff", .8), scale=.88)
    return at(160, 160, [flame(turn, "#d8501c", 97) for turn in range(15, 360, 30)], [flame(turn, "#f8c038", 105) for turn in range(0, 360, 30)], eye)


def border():
    """A red band round the outer edge with gold teeth pointing in, and a blue block with a gold ring at each corner."""
    teeth = "".join(polygon([(x, 3), (x + 10, 3), (x + 5, 10.5)]) for x in range(23, 297, 11))
    side = [flat(teeth, "#f4d890"), solid("M0 0h22v22H0z", "#1c4c8c", 1.5), solid(ellipse(11, 11, 6.5), "#f4d890", 1.2),
            flat(ellipse(11, 11, 2.6), "#9c2c1c")]
    return [line("M6 6h308v308H6z", "#9c2c1c", 12), line("M12 12h296v296H12z", INK, 1.5), line("M.75 .75h318.5v318.5H.75z", INK, 1.5),
            [at(160, 160, at(-160, -160, side), turn=turn) for turn in (0, 90, 180, 270)]]


def tesserae():
    """Rings of small stones, each a little lighter or darker than the last."""
    for radius in range(8, 232, 8):
        length = 2 * math.pi * (radius + 4)
        step = length / round(length / 8.5)
        circle = ellipse(160, 160, radius + 4)
        yield line(ellipse(160, 160, radius), INK, .7, opacity=.4)
        yield line(circle, INK, 8, opacity=.4, stroke_dasharray=f".7 {step - .7:.2f}")
        for colour in ("#ffffff", "#000000"):
            yield line(circle, colour, 8, opacity=.11,
                       stroke_dasharray=" ".join(f"{step:.2f} {step * random.randint(1, 5):.2f}" for _ in range(4)),
                       stroke_dashoffset=step * random.randint(0, 5))


random.seed(2)
write_sheet(__file__, "The mosaic of the eye in the sun.", [],
            [gradient("dawn", [(0, "#18205c"), (.45, "#3850a0"), (.8, "#c880a0")], x2=0, y2=1),
             tag("clipPath", flat("M0 0h320v320H0z", "#000"), id="mosaic-edge")],
            group(sky(), land(), sun(), tesserae(), border(),
                  id="mosaic", clip_path="url(#mosaic-edge)", stroke_linecap="butt"))
