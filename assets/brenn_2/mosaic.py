"""Draws the ossuary's mosaic, 320 units square. Its corners differ, so that each of 4 x 4 tiles has one place."""
import math
import random

from kit.drawing import at, ellipse, gradient, group, spiral, spokes, star, tag, transform, write_sheet

from painting import INK, beads, flat, line, solid


def inlaid_star(x, y, radius):
    """Of eight points: four would read as the glint of something that can be taken."""
    return solid(star(x, y, radius, 8, .5), "#fff2c0", 1)


def land():
    waves = "".join(f"M150 {y}" + "q10-12 20 0" * 9 for y in (268, 286, 304))
    return [flat("M0 0h320v320H0z", "dawn"), solid("M50 18a25 25 0 1 0 16 38 20 20 0 0 1-16-38z", "#eef2fa", 1.5),
            [inlaid_star(*place) for place in [(282, 38, 19), (246, 24, 8), (298, 76, 8), (96, 22, 7), (22, 96, 7)]],
            solid("M140 250h180v70H140z", "#1c7ca0", 1.5), line(waves, "#c8f4f4", 4),
            solid("M0 250q40-30 90 4t86 66H0z", "#4c8c3c", 1.5), solid("M24 300v-30h36v30H50v-20H34v20zM19 262h46v9H19z", "#e8dcc0", 1.5)]


def sun():
    """The sun's rays lean a little, and the eye looks along them: no tile is the mirror of another."""
    def flame(turn, colour, reach):
        return solid(f"M-19-90Q-16-{reach - 26} 0-{reach} 16-{reach - 26} 19-90z", colour, 1.5, transform=transform(0, 0, 1, turn + 9))
    return at(160, 160,
              [flame(turn, "#d8501c", 132) for turn in range(15, 360, 30)], [flame(turn, "#f8c038", 150) for turn in range(0, 360, 30)],
              solid(ellipse(0, 0, 100), "#b83018", 2), beads(ellipse(0, 0, 94), "#fff0c0", 6, 14.76),
              solid(ellipse(0, 0, 88), "#f4ac30", 2),
              # Over the eye: the brow, rolled into a curl at the nose and drawn out into a tail at the temple; lashes by the nose.
              line("M-58-54Q2-94 76-32", "#6c2410", 8), line(spiral(-54, -42, 13, 1.7), "#6c2410", 5),
              line("M-60-17l-9-8M-46-27l-7-10M-32-34l-4-11", "#14285c", 4),
              # Under it: a falling drop by the nose, and a spiral at the temple.
              line("M-30 42q-4 12-2 22", "#6c2410", 5.5), solid("M-32 60q-9 11 0 18q9-7 0-18z", "#6c2410", 1.5),
              line(spiral(42, 58, 15, 1.75), "#6c2410", 5),
              flat("M-80 0Q0-84 80 0L100-12 86 8Q0 84-80 0z", "#fbf4e0", stroke="#14285c", stroke_width=7),
              solid(ellipse(8, 0, 37), "#18a0b0", 3), line(spokes(8, 0, 20, 33, 20), "#a0f4e8", 2.5), flat(ellipse(8, 0, 16), "#10141c"),
              flat(ellipse(-4, -13, 7), "#ffffff"), flat(ellipse(19, 9, 3.5), "#ffffff", .8))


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
            group(land(), sun(), line("M4 4h312v312H4z", "#9c2c1c", 8), line("M4 4h312v312H4z", "#f4d890", 3, stroke_dasharray="8 8"),
                  tesserae(),
                  id="mosaic", clip_path="url(#mosaic-edge)", stroke_linecap="butt"))
