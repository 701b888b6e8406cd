"""Strokes that return their markup, for the round rooms (main3.py, main4.py), whose props nest as expressions.

`nested` lends them whatever is drawn with sketch.py.
"""
import re

from kit import drawing
from kit.drawing import (area, camera, crescent, define, define_gradient, definitions, disc, group, keyed, lines, oval, path, polar, rect,
                         ring, spokes, star, sunken_filter, tag, transform)

import furnish
import sketch
import still_life
from paints import ball, barrel, haze, tone

BRASS, GOLD, IRON, WOOD, STONE = "#c08f3a", "#f1cf7a", "#2b3f47", "#7a4c2c", "#8b969c"
CLAY, CREAM, INK, MOONLIGHT, FLAME = "#b4623e", "#ecdfbd", "#0b1018", "#cfe4ff", "#ffb454"
OUTLINE = dict(stroke="#0b1018a0", stroke_width=.3, stroke_linejoin="round")
HORIZON = 235  # both rooms are round, and seen from the same height


def placed(x, y, turn=0, size=1):
    """A transform to the nearest degree; a negative size mirrors the drawing."""
    return transform(x, y, abs(size), round(turn), mirror=size < 0)


def nested(draw):
    """Turns a function that draws with sketch.py into one that returns its markup."""
    def markup(*arguments, **options):
        with sketch.set_aside() as lines:
            draw(*arguments, **options)
        return group(lines, stroke="none", stroke_linecap="round", stroke_linejoin="round")

    return markup


rod, candle, pile, specks, eye_piece = map(nested, (sketch.rod, furnish.candle, furnish.pile, furnish.specks, sketch.eye_piece))


def lamp(number, x, y, r):
    """A socket that fills in order (sketch.lamp)."""
    return nested(sketch.lamp)(number, (x, y), r)
gear, full_moon = map(nested, (still_life.gear, still_life.full_moon))


def at(x, y, *parts, turn=0, size=1, **more):
    return group(parts, transform=placed(x, y, turn, size), **more)


def prop(name, x, y, *parts, size=1, **more):
    return group(parts, id=name, transform=placed(x, y, 0, size), **OUTLINE, **more)


def use(name, x=0, y=0, turn=0, size=1, fill=None, **more):
    return tag("use", href="#" + name, transform=placed(x, y, turn, size), fill=fill, **more)


def tint(d, colour, strength):
    return path(d, colour, fill_opacity=strength, stroke="none")


def line(d, colour, width=.5, strength=None, **more):
    return drawing.line(d, colour, width, stroke_opacity=strength, **more)


def bearing(r, degrees, squash=1):
    """The point r from the origin, clockwise from straight up."""
    x, y = polar(r, degrees - 90)
    return round(x, 3), round(y * squash, 3)


def wall(across, height):
    """A point of the curved wall, whose ends are nearer than its middle."""
    return 358 + across * 380, HORIZON + (70 - height) * (1 + .42 * across * across)


def course(height, start=-1.2, end=1.2, steps=30):
    return [wall(start + (end - start) * i / steps, height) for i in range(steps + 1)]


def ground(across, forward):
    nearness = 420 / (420 - forward)
    return 358 + across * nearness, HORIZON + 110 * nearness


def floor_circle(r, steps=48):
    return [ground(*bearing(r, 360 * i / steps)) for i in range(steps + 1)]


def ticks(inner, outer, count, colour, width=.3):
    return line(spokes(0, 0, inner, outer, count, -90), colour, width)


def rivets(r, count, size=.7):
    return [disc(*bearing(r, 360 * (i + .5) / count), size, ball(GOLD)) for i in range(count)]


def turned(half, fill, **more):
    """A lathe-turned body from its right outline, top to bottom, in absolute M, L, Q and C commands."""
    steps = [(op, re.findall(r"(-?[\d.]+) (-?[\d.]+)", rest)) for op, rest in re.findall(r"([MLQC])([^MLQC]*)", half)]
    x, y = map(float, steps[-1][1][-1])
    back = f"Q0 {y + x * .4} {-x} {y}"
    for (op, points), (_, before) in zip(steps[:0:-1], steps[-2::-1]):
        back += op + " ".join(f"-{px} {py}" for px, py in points[-2::-1] + before[-1:])
    return path(half + back + "z", fill, **more)


def glass():
    stops = [(0, MOONLIGHT, .4), (.2, MOONLIGHT, .1), (.8, MOONLIGHT, .06), (1, MOONLIGHT, .3)]
    return define_gradient("glass-body", stops)


def streak(x, y, length, turn, colour=MOONLIGHT, strength=.2):
    """A long soft patch around (x, y), turned clockwise from the level; moonlight unless told otherwise."""
    # Shaded in user space: librsvg measures the box of a turned shape too generously.
    fill = define_gradient(f"streak-{colour[1:]}", [(0, colour, 1), (1, colour, 0)], radial=True, gradientUnits="userSpaceOnUse", cx=0,
                           cy=0, r=100)
    return at(x, y, disc(0, 0, 100, fill, fill_opacity=strength, stroke="none", transform=f"scale({length / 200} .3)"), turn=turn)


def halo(x, y, r, colour, strength=.6, squash=1, **more):
    return oval(x, y, r, r * squash, haze(colour), fill_opacity=strength * .85, stroke="none", **more)


def shadow(x, y, r, squash=.24):
    fill = define_gradient("contact", [(0, "#03060c", .85), (.55, "#03060c", .6), (1, "#03060c", 0)], radial=True)
    return oval(x, y, r, r * squash, fill, stroke="none")


def stud(x, y, r, colour="#ffffff", **more):
    """A boss of inlay `r` across at most: a dot in a ring, which never twinkles as a thing to take does."""
    return [disc(x, y, r * .42, colour, **more), ring(x, y, r * .78, colour, max(.2, r * .16), **more)]


def moon(x, y, r, fill):
    return path(crescent(x, y, r), fill)


def chain(x, top, bottom, colour=BRASS):
    return [line(f"M{x} {top}V{bottom}", tone(colour, -.35), .5),
            line(f"M{x} {top}V{bottom}", colour, 1.4, stroke_dasharray="1.2 2.4")]


def sun(x, y, r, colour=GOLD):
    return at(x, y, path(star(0, 0, r, 12, .6), colour, stroke="none"),
              disc(0, 0, r * .52, ball(colour)))


def lantern(x, y, size=1):
    """A lit six-sided lantern, hanging from (x, y)."""
    panes = define_gradient("lantern-pane", [(0, "#fff6cf"), (.5, "#ffc861"), (1, "#c9692a")], radial=True, cy=.6, r=.7)
    return at(x, y, halo(0, 24, 38, FLAME, .55), ring(0, 2, 2.2, BRASS, .9),
              path("M-11 14H11L8 35H-8z", panes), candle(0, 35, 7),
              line("M-11 14L-8 35M11 14L8 35M-5 14L-3.6 35M5 14L3.6 35M-5 19Q0 11 5 19M-10 19Q-8 12-5 19M5 19Q8 12 10 19",
                   "#4a2c14", .9),
              turned("M1.5 4L2.5 6Q4 11 13 13L13 14.5", barrel("#8f6a30")),
              turned("M9.5 34.5L9.5 36.5Q2 38 1 42", barrel("#8f6a30")), size=size)


def stars(rng, x, y, width, height, count):
    """The brightest are round: a four-pointed twinkle is the glint of what can be taken."""
    spots = [(x + rng.random() * width, y + rng.random() * height, rng.random()) for _ in range(count)]
    return group([[halo(sx, sy, 2.6, "#e6efff", .7), disc(sx, sy, .9, "#ffffff")] if k > .94 else disc(sx, sy, .2 + k * .5, "#e6efff")
                  for sx, sy, k in spots])


def item(number, x=0, y=0, across=16, turn=0, **more):
    return use(f"item{number}", x, y, turn, across / 56, stroke="none", stroke_width=1, **more)


def hollow(number, x=0, y=0, across=16, turn=0, trace=.15):
    return nested(sketch.hollow)(number, (x, y), across / 56, turn, trace)


# A hole of the drawing's shape cut into wood: a floor that darkens the grain under it rather than hiding it, the wall of
# its upper side in shadow and its lower lip caught by the light, so that it reads as a hollow and not as a dark thing.
SUNK_INTO_WOOD = sunken_filter(".36", ("1.8", "2.6"), ".9")


def sunk(number, x=0, y=0, across=16, turn=0):
    """A hollow of item N cut into a wooden lid: it is sunk at full size, so that its lip shrinks with it."""
    sunken = define("sunk-into-wood", "filter", SUNK_INTO_WOOD, x=-.2, y=-.2, width=1.4, height=1.4, color_interpolation_filters="sRGB")
    return at(x, y, group(use(f"item{number}", 0, 0, turn, stroke="none"), filter=sunken), size=across / 56)


def glinting(number, across=18, turn=0, shown=1):
    """An item that can be taken, in the glint that all of them show (sketch.glinting)."""
    return group(nested(sketch.glinting)(number, across / 56, turn, None, shown), stroke_width=1)


def pickup(name, number, x, y, across=18, turn=0, shown=1, **more):
    """An item that can be taken; `shown` as for sketch.glinting."""
    return at(x, y, glinting(number, across, turn, shown), tag("tw:area", cx=0, cy=0, r=across * .6), tw_name=name, **more)


def target(name, frames, x, y, touch, *parts):
    """The moving parts of a prop that takes drops on the rectangle `touch`."""
    return at(x, y, area(*touch), parts, tw_name=name, tw_frames=frames, **OUTLINE)


def moving(keys, *parts, pivot="0 0", on=None):
    return keyed(keys, parts, pivot=pivot, on=on)


def cameras(views):
    """Rows of (view number, x, y, zoom, button)."""
    return [camera(view, x, y, zoom, button=button) for view, x, y, zoom, button in views]


def lighting(views, beams, warm, cool):
    """Night over the room but for the props of its views, each of which darkens towards its corners."""
    corners = define_gradient("close-shade", [(.38, "#0c0a28", 0), (1, "#0c0a28", .6)], radial=True, cx=.45, cy=.48, r=.52)
    return group(nested(furnish.night)((.45, .5), [(x, y, 290 / zoom) for _, x, y, zoom, _ in views], warm, cool),
                 group(beams, style="mix-blend-mode:screen"),
                 [rect(x - 480 / zoom, y - 360 / zoom, 1060 / zoom, 740 / zoom, corners, tw_on=f"zoom{view}")
                  for view, x, y, zoom, _ in views], id="light", tw_light="")


def write_room(room, title, shapes, *layers):
    """Writes the room's SVG beside this file."""
    definitions["shapes"] = lines(shapes)
    define("pitted", "filter", [
        tag("feTurbulence", type="fractalNoise", baseFrequency=".16", numOctaves=3, seed=4),
        tag("feColorMatrix", values="0 0 0 0 .02 0 0 0 0 .05 0 0 0 0 .05 .6 0 0 0 -.2"),
        tag("feComposite", in2="SourceGraphic", operator="atop")], x=0, y=0, width=1, height=1)
    sketch.write(room, title, [group(layers, id=room, tw_scene=room)])
