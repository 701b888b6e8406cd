"""What more than one view is furnished with. Run, it writes their materials and small props, props.svg."""
import math
import random

from kit.drawing import (area, at, both_sides, glint, glints, gradient, group, polar, polyline, sunken_filter, symmetric, tag, use,
                         write_sheet)

from painting import GLOWS, INK, MATERIALS, ball, between, carved, cord, dots, flat, glow, line, oval, scatter, shadow, solid

INCLUDES = ["../kit/materials.svg", "../kit/room.svg", "props.svg", "items.svg", "grave_goods.svg"]


def root(x, y, length, width, heading=90, forks=2):
    """A tapering root that hangs from (x, y), with its rootlets."""
    left, right, steps = [], [], max(4, int(length / 4))
    bend = 0
    for i in range(steps + 1):
        half = width * (1 - i / steps) / 2 + .12
        left.append(polar(half, heading + 90, x, y))
        right.append(polar(half, heading - 90, x, y))
        if forks and 1 < i < steps - 2 and random.random() < .2:
            yield from root(x, y, length * .45, half * 1.2, heading + random.choice([-45, 45]), forks - 1)
        bend = bend * .6 + between(-13, 13)
        heading += bend + (90 - heading) * .14
        x, y = polar(length / steps, heading, x, y)
    yield solid(polyline(left + right[::-1]) + "z", "#523420", .3) + line(polyline(left[:-2]), "#b08450", .5, opacity=.6)


def moss(x, y, rx, ry=2.5):
    return [dots(scatter(x, y - lift, rx, ry, int(rx * 2.2)), colour, size)
            for colour, size, lift in (("#1f4429", 2.6, 0), ("#437a36", 1.5, .6), ("#94bf58", .7, 1.2))]


def grass(x, y, rx, ry, count, height, *colours):
    def tuft(u, v):
        return "".join(f"M{u + lean * .3:.0f} {v:.0f}q0 {-height * .6:.0f} {lean:.0f} {-height * between(.6, 1.1):.0f}"
                       for lean in (-height * .5, 1, height * .45))
    return [line("".join(tuft(*point) for point in scatter(x, y, rx, ry, count // len(colours))), colour, .5 + height / 18)
            for colour in colours]


def turf(x, y, rx, ry):
    """A bank of earth and moss that has crept over the paving."""
    rim = [polar(rx * (1 + .1 * math.sin(math.radians(a) * 5 + x) + between(-.04, .04)), a, x, y, ry / rx) for a in range(0, 360, 8)]
    cushions = [oval(u, v, between(4, 11), between(1.6, 3.4), random.choice(["#2c4c2c", "#3c6434", "#223c28"]), .8)
                for u, v in scatter(x, y, rx * .9, ry * .9, int(rx * ry / 40))]
    return [shadow(x, y + 2, rx * 1.25, ry * 1.4), group(flat(polyline(rim) + "z", "#30422a"), cushions, filter="url(#rough)"),
            [moss(u, v, 5, 1.4) for u, v in rim[::3]], grass(x, y, rx * .9, ry * .9, int(rx * .6), 6, "#3c7434", "#6c9c48")]


def cast_shadow(x, y, half, dx, dy):
    """Thrown over the floor by something 2 * half wide that stands at (x, y); its far end lies (dx, dy) away."""
    return [flat(f"M{x - half} {y}l{dx - half * .2} {dy}h{half * 2.4}L{x + half} {y}z", "#0c0818", .5, filter="url(#soft)"),
            shadow(x, y, half * 1.35, half * .2)]


def candle(x, y, height):
    return [solid(f"M{x - 3.4} {y + .6}q1.4-1 1.4-3V{y - height}q2 1 4 0V{y - 2}q0 2 1.6 2.6q-3.5 1.4-7 0z", "chalk-column", .25),
            line(f"M{x - 1.2} {y - height + .8}v{height * .35}M{x + .6} {y - height + 1}v{height * .2}", "#fff8e4", .8),
            glow(x, y - height - 3, 9, "amber", .7), use("tongue", x, y - height, .26)]


def jar(x, y, scale, material):
    return at(x, y, shadow(2, 0, 17),
              carved(both_sides(cord("M6-26q10-1 6 9", material, 1.8)),
                     solid(symmetric("M0-30L7-30Q4-26 6-23C17-17 11-5 6 0L0 1"), material),
                     ball(0, -30, 7.4, material, 1.7), oval(0, -30, 5.4, 1, INK),
                     line("M-11.5-16q11.5 3 23 0M-10.5-9q10.5 3 21 0", INK, .7),
                     line("M-10.5-11" + "l2.6-2.6 2.6 3" * 4, "#f6e0b0", .6)), scale=scale)


def rug(x, y, half, depth, colour, border):
    """Lies on the floor around (x, y), narrowing towards the room's middle as it recedes."""
    def place(u, v):
        return x + u * half * (1 + v * .12) + (x - 358) * v * depth / 400, y + v * depth

    def field(u, v):
        return polyline([place(-u, -v), place(u, -v), place(u, v), place(-u, v)]) + "z"
    lozenges = "".join(polyline([place(u - .17, 0), place(u, -.5), place(u + .17, 0), place(u, .5)]) + "z" for u in (-.57, -.19, .19, .57))
    teeth = [polyline(place(i / 18, side * (.7 + i % 2 * .13)) for i in range(-16, 17)) for side in (-1, 1)]
    fringe = "".join(polyline([place(side, i / 12), place(side * between(1.06, 1.1), i / 12 + between(-.03, .05))]) for side in (-1, 1)
                     for i in range(-12, 13))
    return group(at(.5, 1.4, flat(field(1, 1), INK, .6)), line(fringe, "#d8c090", .6), solid(field(1, 1), border),
                 flat(field(.8, .62), colour), flat(lozenges, border, .8),
                 line(lozenges + field(.8, .62) + field(.95, .92) + "".join(teeth), "#d8ac58", .6, .85), filter="url(#rough)")


def item(number, x, y, scale, turn=0, **attributes):
    return use(f"item{number}", x, y, scale, turn, **attributes)


def recess(number, x, y, scale, turn=0):
    """The item's shape cut into what it lies on, with its markings faint on the floor.

    The stone shows through its floor, darkened, so that it reads as a hole and not as a dark copy of the item.
    It is sunk at full size, so that its lip shrinks with it.
    """
    return at(x, y, group(item(number, 0, 0, 1, turn), filter="url(#sunken)"), item(number, 0, 0, 1, turn, filter="url(#imprint)"),
              scale=scale)


def bed(number, x, y, scale, turn=0):
    """The item's silhouette cut shallow into a plate, with no markings: a place waiting for it, not a dark copy of it.

    For a thing so thin or so like a vessel that its markings, sunk, would read as the thing itself."""
    return at(x, y, group(item(number, 0, 0, 1, turn), filter="url(#bed)"), scale=scale)


def shoulder(x, y, scale):
    """Where the glint of an item drawn at (x, y), so large, lies: high on its right."""
    return x + 17.4 * scale, y - 16.2 * scale


def reward(number, x, y, scale, turn=0, name="pt1", reach=13, shown=1, spot=None, **attributes):
    """Something that can be taken. Every one of them glints, and nothing else does; the glint goes when it is taken.

    `shown` is the zoom of the view in which it is taken, or a map of labels to zooms (kit/drawing/glint.py); a board
    that is seen as it is drawn is a close view of zoom 1, `shown=(1, "close")`. `spot` is the shoulder in the item's
    own units, for a thing whose high right corner is empty; it turns with the item.
    """
    if spot is None:
        spot = shoulder(x, y, scale)
    else:
        u, v = spot
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        spot = x + (u * cos - v * sin) * scale, y + (u * sin + v * cos) * scale
    shine = glint(*spot, shown[0], close=True) if isinstance(shown, tuple) else glints(*spot, shown)
    return group(glow(x, y, 36 * scale, "amber", .55), item(number, x, y, scale, turn, filter="url(#lifted)"), shine,
                 area(x - reach, y - reach, 2 * reach, 2 * reach), tw_name=name, **attributes)


def eye_piece(x, y, name, room, turn=0):
    """A piece of the Eye, which is taken like an item, and so glints like one."""
    return at(x, y, use("eye-piece", 0, 0, 1, turn), glint(*shoulder(0, 0, .72)), tw_name=name, tw_on=room)


def write_scene(script, about, view, definitions, *layers, includes=()):
    write_sheet(script, about, [*INCLUDES, *includes], definitions,
                group(layers, id=view, tw_scene=view, stroke_linecap="round", stroke_linejoin="round"))


def pitting(frequency, octaves, step, strength):
    """Filter steps that lay a relief over the drawing: noise less its shifted self, so that it looks alike at every zoom."""
    return f"""<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" seed="4" result="noise"/>
<feColorMatrix values="0 0 0 -1 1 0 0 0 -1 1 0 0 0 -1 1 0 0 0 0 1"/><feOffset dx="{step * .6}" dy="{step}" result="shifted"/>
<feColorMatrix in="noise" values="0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 0 1"/>
<feComposite in2="shifted" operator="arithmetic" k2="{strength}" k3="{strength}" k4="{.5 - strength}"/>
<feBlend in2="SourceGraphic" mode="overlay"/><feComposite in2="SourceAlpha" operator="in" result="surface"/>"""


EDGES = """<feGaussianBlur in="SourceAlpha" stdDeviation=".7" result="soft"/><feOffset dx=".9" dy="1.1" result="sunk"/>
<feFlood flood-color="#fff0cc" flood-opacity=".35"/><feComposite in2="sunk" operator="out"/>
<feComposite in2="surface" operator="atop" result="lit"/>
<feOffset in="soft" dx="1.3" dy="1.6"/><feComponentTransfer><feFuncA type="linear" slope=".55"/></feComponentTransfer>
<feComposite in="lit"/>"""


# A hole of the drawing's shape: a floor that darkens what lies under it, the wall of its upper side in shadow,
# and its lower lip caught by the light.
SUNKEN = sunken_filter(".58", ("3.2", "4.8"), "1.4")
SHALLOW = sunken_filter(".5", ("2", "3"), "1")


def materials():
    for name, (lit, plain, shaded) in MATERIALS.items():
        yield gradient(name, [(0, lit), (.5, plain), (1, shaded)], radial=True, cx=.35, cy=.25, r=.9)
        yield gradient(name + "-column", [(0, plain), (.24, lit), (.58, plain), (1, shaded)])
    for name, colour in GLOWS.items():
        yield gradient("glow-" + name, [(0, colour, .85), (.35, colour, .7 if name == "dark" else .36), (.7, colour, .12), (1, colour, 0)],
                       radial=True)
    yield gradient("alcove", [(0, "#4d3220"), (.7, "#24150f"), (1, "#0d0708")], radial=True, cy=.75, r=.75)
    yield gradient("blaze", [(0, "#e8401a"), (.5, "#ff9424"), (1, "#ffd45c")], x2=0, y2=1)
    yield tag("filter", tag("feColorMatrix", values=".3 .5 .1 0 0 .22 .37 .08 0 0 .14 .23 .05 0 0 0 0 0 .16 0"), id="imprint",
              color_interpolation_filters="sRGB")
    yield tag("filter", SUNKEN, id="sunken", x=-.2, y=-.2, width=1.4, height=1.4, color_interpolation_filters="sRGB")
    yield tag("filter", SHALLOW, id="bed", x=-.2, y=-.2, width=1.4, height=1.4, color_interpolation_filters="sRGB")
    yield tag("filter", pitting(.07, 5, .8, 1.05), id="rough", x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
    yield tag("filter", pitting(.22, 3, .5, .6), EDGES, id="carved", x=-.1, y=-.1, width=1.25, height=1.25,
              color_interpolation_filters="sRGB")


def shared_props():
    yield group(flat("M0 1C-7 0-7-8-3-14C-1-18 1-21 0-27C7-19 8-8 6-4Q4 1 0 1z", "blaze"),
                flat("M0 0C-4-1-4-6 0-14C4-7 4-1 0 0z", "#fff6c8"), id="tongue")
    yield group(use("tongue", -4, 0, .72, -16, True), use("tongue", 4, 0, .8, 13), use("tongue", 0, 1, 1.1),
                dots(scatter(0, -27, 8, 9, 7), "#ffd070", .7), id="flames")
    yield group(shadow(3, 22, 9, 18), solid(symmetric("M0 10L4 14L4 28L0 34"), "iron"), dots([(0, 14), (0, 30)], "#c9b89a", 1.2),
                solid("M-3 2h6L1.3 30h-2.6z", "timber-column"), cord("M-3 20q3 2 6 0", "iron", 1.8), use("flames", 0, -3, .9),
                cord("M-2 7Q-8 2-7-6M2 7Q8 2 7-6M0 7V-4M-7-2Q0 1 7-2M-4 5Q0 7 4 5", "iron", 1.2), id="wall-torch")
    leaflets = []
    for i in range(2, 17):
        x, y, size = i * i * .05, -i * 2.3 + i * i * .025, 8.5 * math.sin(i * .16 + .45)
        for side, colour in (-1, "#6fae4a"), (1, "#3a7a3a"):
            tip = polar(size, -90 + i * 3.6 + side * 68, x, y)
            leaflets.append(flat(f"M{x} {y}Q{(x + tip[0]) / 2} {(y + tip[1]) / 2 - 2.4} {tip[0]} {tip[1]}Q{(x + tip[0]) / 2} "
                                 f"{(y + tip[1]) / 2 + 1.2} {x} {y}", colour))
    yield group(leaflets, line("M0 0Q0-18 13.5-31", "#a8cc6a", .5), id="fern-frond")
    yield group([use("fern-frond", 0, 0, scale, turn, turn < 0) for scale, turn in ((.7, 48), (.75, -52), (.95, 18), (.9, -22), (1, -1))],
                id="fern-clump")


if __name__ == "__main__":
    random.seed(2)
    write_sheet(__file__, "Materials and small props of the barrow temple.", [], [materials(), shared_props()])
