#!/usr/bin/env python3
"""The picture on the hub's tile: the astronomer's door, ajar."""
import math
import random

from kit.drawing import gradient, group, line, mix, num, oval, polygon, rect, spline, use, write_sheet

rng = random.Random(5)
FRAME = 'x="-220" y="-200" width="440" height="392" rx="12"'
OPENING = "M-58 128V0a58 58 0 0 1 116 0V128Z"


def wall():
    courses = []
    for y in range(-200, 130, 22):
        x, course = -240 + rng.uniform(0, 20), ""
        while x < 220:
            width = rng.uniform(32, 58)
            course += rect(x, y, width - 2, 20, mix("#332f5c", "#5d4f7c", rng.random()), corner=3)
            course += line(f"M{num(x + 3)} {y + 1}h{num(width - 8)}", "#9a86b0", 1, .35)
            x += width
        courses.append(course)
    return group([rect(-220, -200, 440, 392, "#1a1733"), *courses], filter="url(#aged)")


def arch():
    def at(radius, degrees):
        return radius * math.cos(math.radians(degrees)), -radius * math.sin(math.radians(degrees))

    def stone(points):
        return (f'<path d="{polygon(points)}" fill="{mix("#7d6680", "#b08e8c", rng.random())}" stroke="#231c38" stroke-width="1.5" '
                'stroke-linejoin="round"/>')

    ring = [stone([at(58, a), at(82, a), at(84, a + 10), at(82, a + 20), at(58, a + 20), at(58, a + 10)]) for a in range(0, 180, 20)]
    jambs = [stone([(side * 58, y), (side * outer, y), (side * outer, y + 21.4), (side * 58, y + 21.4)])
             for side in (-1, 1) for y, outer in ((n * 21.4, 88 - n % 2 * 9) for n in range(6))]
    return group(ring + jambs, filter="url(#aged)")


def door():
    stairs = "".join(f"M{10 + step * 7} {108 - step * 13}h60v13h-60z" for step in range(8))
    return group([
        rect(-58, -58, 116, 186, "url(#hall-light)"), f'<path d="{stairs}" fill="#e8963c" stroke="#fff0b8" opacity=".6"/>',
        '<path d="M-58-60L14-46V120L-58 128Z" fill="url(#walnut)" filter="url(#grainV)"/>',
        line("M-42-58V126M-27-54V124M-13-52V123M1-50V121", "#24140e", 1.2), '<path d="M14-46l6 1V119l-6 1z" fill="#ffcf80"/>',
        '<path d="M-58-10L6-6l5 3-5 3L-58-2ZM-58 92L6 87l5 3-5 3L-58 100Z" fill="#262236"/>',
        "".join(oval(x, y + (x + 50) * slope, 1.4, 1.6, "#b9a9b0") for x in (-50, -34, -18, -2)
                for y, slope in ((-5.6, .05), (95.4, -.09))),
        '<g filter="url(#cast)">' + oval(-24, 36, 19, 22, "url(#brass)") + oval(-24, 36, 15, 18, "#1c2748") + "</g>",
        '<use href="#eye" transform="translate(-24 36) scale(.76 .95)"/>',
        rect(-1, 52, 11, 24, "url(#brass)", corner=5)
        + '<path d="M4.5 58a2.6 2.6 0 0 1 1.3 5l1.2 7H2l1.2-7a2.6 2.6 0 0 1 1.3-5z" fill="#fff6c8" stroke="#3a220c" stroke-width=".6"/>'],
                 clip_path="url(#door-opening)")


def street():
    cobbles = ["".join(oval(x + row % 2 * 11 + rng.uniform(-2, 2), 133 + row * 10, 10, 4.2, mix("#2b2850", "#52466e", rng.random()))
                       for x in range(-220, 230, 22)) for row in range(7)]
    steps = [rect(-half, y, 2 * half, 14, "url(#quay-stone)", corner=2) + line(f"M{-half + 1} {y + 1}H{half - 1}", "#c9a098", 2)
             for half, y in ((94, 128), (112, 142))]
    return [rect(-220, 128, 440, 64, "#17142e"), *cobbles, *steps,
            '<path d="M18 122H58L150 192H-20Z" fill="url(#spill)"/>']


def ivy(stem):
    course = spline(stem, 14)
    leaves = [f'<use href="#ivy-leaf" fill="{mix("#173c3e", "#5f9562", rng.random())}" transform="translate({num(x + rng.gauss(0, 9))} '
              f'{num(y + rng.gauss(0, 7))}) rotate({rng.randint(-50, 50)}) scale({rng.uniform(.7, 1.3):.1f})"/>' for x, y in course * 2]
    return group([line(course, "#2a1c24", 2.4), *leaves], filter="url(#cast)")


def lamps():
    return [(oval(side * 132, 14, 110, 110, "url(#warm)", .55),
             line(f"M{side * 100} -24h{side * 32}v10M{side * 100} -2q{side * 4} -18 {side * 22} -22M{side * 100} -30v34", "#15101e", 3),
             use("lantern", side * 132, 8, 2.3))
            for side in (-1, 1)]


DEFINITIONS = [
    gradient("hall-light", [(0, "#ffb040"), (.5, "#fff3c0"), (1, "#ffd070")], x2=0, y2=1),
    gradient("spill", [(0, "#ffd884", .85), (1, "#ffa040", .1)], x2=0, y2=1),
    f'<clipPath id="door-opening"><path d="{OPENING}"/></clipPath>', f'<clipPath id="tile-edges"><rect {FRAME}/></clipPath>',
    '<path id="ivy-leaf" d="M0-3L4-6L4.5-2L8 0L3.5 2.5L0 8L-3.5 2.5L-8 0L-4.5-2L-4-6Z" stroke="#0f2630" stroke-width=".5"/>',
]
picture = [wall(), arch(), door(), *street(), oval(40, 50, 80, 130, "url(#warm)", .6),
           ivy([(-196, 130), (-186, 50), (-204, -30), (-186, -110), (-196, -190)]), ivy([(204, 130), (196, 40), (206, -50), (190, -180)]),
           *lamps(), use("bush", -170, 142, 2.6), use("barrel", 168, 152, 3.6), use("cat", 166, 103, 1.5),
           *(use("firefly", rng.uniform(24, 110), rng.uniform(-30, 120), rng.uniform(.7, 1.4)) for _ in range(12)),
           rect(-220, -200, 440, 170, "url(#shade)"), rect(-220, -200, 440, 392, "url(#vignette)", opacity=.7)]
corners = [f'<use href="#panel-corner" transform="scale({sx} {sy}) translate(-226 -206)"/>' for sx, sy in ((1, 1), (-1, 1))]
corners += [f'<use href="#panel-corner" transform="scale({sx} -1) translate(-226 -198)"/>' for sx in (1, -1)]
write_sheet(__file__, "The picture on the hub's tile, 452 x 404 around (0, 0).", ["widgets.svg", "../kit/room.svg"], DEFINITIONS,
            group([f'<rect {FRAME} stroke="#000" stroke-width="16" opacity=".7" filter="url(#panel-shadow)"/>',
                   group(picture, clip_path="url(#tile-edges)"),
                   f'<rect {FRAME} fill="none" stroke="url(#trim)" stroke-width="13"/>',
                   f'<rect {FRAME} fill="none" stroke="url(#frame-wood)" stroke-width="9"/>', *corners], id="doorway"))
