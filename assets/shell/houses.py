#!/usr/bin/env python3
"""Timbered houses and trees for the town and the level map, each standing on (0, 0)."""
import math
import random

from kit.drawing import gradient, group, line, mix, num, oval, polygon, rect, write_sheet

rng = random.Random(7)
STOREY = 19
TIMBER = "#33202b"
SHADOW = "#1d1838"
SUNSET = "#ffb883"

# Gable to the street: width, storeys, roof height, depth, plaster, roof.
GABLED = [(40, 3, 33, 20, "#e3b996", "#93403c"), (34, 3, 36, 16, "#b9a3bd", "#3d4470"),
          (48, 2, 36, 24, "#dba468", "#6f3341"), (36, 4, 30, 17, "#cf8d82", "#4b3a5e"),
          (42, 3, 38, 19, "#86aaa4", "#8b4639"), (36, 2, 29, 26, "#e6c9a8", "#34556a"),
          (44, 3, 32, 18, "#d8b9ab", "#7b3a4b")]
# Eaves to the street: width, storeys, roof height, plaster, roof.
LONG = [(66, 2, 27, "#dcb08b", "#86403d"), (56, 3, 25, "#a9a8c4", "#56365a"), (54, 1, 26, "#e0c09c", "#8a6a40")]


def window(x, y, scale=1):
    kind = "window-lit" if rng.random() < .72 else "window-dark"
    size = "" if scale == 1 else f" scale({scale})"
    return f'<use href="#{kind}" transform="translate({num(x)} {num(y)}){size}"/>'


def textured(shape, fill, pattern):
    return f'<path d="{shape}" fill="{fill}"/><path d="{shape}" fill="url(#{pattern})"/>'


def box(left, top, right, bottom):
    return polygon([(left, top), (right, top), (right, bottom), (left, bottom)])


def ground_floor(half, plaster):
    door = rng.choice((-1, 1)) * half * .45
    return [textured(box(-half, -STOREY, half, 0), mix(plaster, "#5d5270", .65), "masonry"),
            f'<use href="#house-door" x="{num(door)}"/>' + window(-door, -10, 1.1)]


def upper_floor(half, bottom, plaster):
    bays = max(3, round(half / 6.4))
    bay, top = 2 * half / bays, bottom - STOREY
    beams, windows = box(-half, top, half, bottom), ""
    beams += f"M{num(-half)} {num(bottom - 5)}H{num(half)}"
    blind = rng.choice((1, bays - 2, -1))
    for index in range(bays):
        left = -half + index * bay
        beams += f"M{num(left)} {top}V{bottom}"
        if index == blind:
            beams += f"l{num(bay)} {-STOREY}m{num(-bay)} 0l{num(bay)} {STOREY}"
        else:
            beams += f"l{num(bay / 2)} -5l{num(bay / 2)} 5"
            windows += window(left + bay / 2, top + 8.4, .9)
            if rng.random() < .25:
                windows += f'<use href="#window-box" x="{num(left + bay / 2)}" y="{top + 13}"/>'
    return [rect(-half, top, 2 * half, STOREY, plaster) + rect(-half + 1, bottom, 2 * half - 2, 3, SHADOW, opacity=.45),
            line(beams, TIMBER, 1.3), windows]


def facade(width, storeys, plaster):
    """Each storey juts out over the one below. Gives the lines and the half width at the eaves."""
    half = width / 2
    lines = ground_floor(half, plaster)
    for storey in range(1, storeys):
        half += 1.3
        lines += upper_floor(half, -STOREY * storey, plaster)
    return lines, half


def gabled_house(width, storeys, rise, depth, plaster, roof):
    front, half = facade(width, storeys, plaster)
    eaves, ridge, far = -STOREY * storeys, -STOREY * storeys - rise, width / 2 + depth
    side_beams = "".join(f"M0 {-STOREY * s}H{num(far)}" for s in range(1, storeys)) + f"M{num(far)} 0V{eaves}"
    slope = f"Q{num(half * .5)} {num(eaves - rise * .36)} {num(half + 4)} {eaves + 2}"
    verge = f"M{num(-half - 4)} {eaves + 2}Q{num(-half * .5)} {num(eaves - rise * .36)} 0 {ridge}"
    tiles = (f"M0 {ridge}{slope}h{depth}Q{num(half * .5 + depth)} {num(eaves - rise * .36)} {depth - 2} {ridge + 1}"
             f"Q{depth / 2} {ridge + 2.5} 0 {ridge}Z")
    collar = eaves - rise * .52
    gable_beams = (f"M{num(-half)} {eaves}H{num(half)}M{num(-half * .4)} {eaves}V{num(collar)}H{num(half * .4)}V{eaves}"
                   f"M0 {num(collar)}V{ridge}M{num(-half * .8)} {eaves}L{num(-half * .4)} {eaves - 9}"
                   f"M{num(half * .8)} {eaves}L{num(half * .4)} {eaves - 9}")
    return [rect(0, eaves, far, -eaves, mix(plaster, SHADOW, .68)) + line(side_beams, "#1f1626", 1.3),
            "".join(window((half + far) / 2, -STOREY * s - 10, .75) for s in range(storeys)),
            f'<use href="#chimney" x="{num(depth * .75)}" y="{ridge + 7}"/>',
            textured(tiles, roof, "roof-tiles") + f'<path d="{tiles}" fill="url(#roof-light)"/>',
            *front,
            f'<path d="{verge}{slope}Z" fill="{plaster}"/>' + line(gable_beams, TIMBER, 1.3),
            window(0, eaves - rise * .25),
            f'<path d="{verge}{slope}L{width / 2} 0H{-width / 2}Z" fill="url(#wall-shade)"/>',
            line(verge + slope, mix(roof, SHADOW, .55), 3.4),
            f'<g transform="translate(-.9 -.9)">{line(verge, SUNSET, .9, .85)}</g>' + line(f"M0 {ridge}v-5", TIMBER, 1)]


def long_house(width, storeys, rise, plaster, roof):
    front, half = facade(width, storeys, plaster)
    eaves, ridge = -STOREY * storeys, -STOREY * storeys - rise
    hip = f"M{num(-half - 5)} {eaves + 1}Q{num(-half + 4)} {eaves - 9} {num(-half + 10)} {ridge}Q0 {ridge + 2.5} {num(half - 10)} {ridge}"
    tiles = f"{hip}Q{num(half - 4)} {eaves - 9} {num(half + 5)} {eaves + 1}Z"
    return [f'<use href="#chimney" x="{num(half - 16)}" y="{ridge + 5}"/>', *front,
            rect(-width / 2, eaves, width, -eaves, "url(#wall-shade)") + rect(-half, eaves, 2 * half, 4, SHADOW, opacity=.5),
            textured(tiles, roof, "roof-tiles") + f'<path d="{tiles}" fill="url(#roof-light)"/>',
            line(hip, SUNSET, .9, .8),
            "".join(f'<use href="#dormer" x="{num(x * half)}" y="{eaves - 4}"/>' for x in (-.38, .38))]


def fir(height, dark, light):
    lines = [oval(3, 0, height * .24, 3, "#0b0f20", .4), rect(-1.5, -10, 3, 10, "#2a1c24")]
    tiers = 7
    for tier in range(tiers):
        bottom = -6 - (height - 17) * tier / (tiers - 1)
        half, top = height * .27 * (1 - tier / (tiers + .6)), bottom - height * .25
        hem = [(half * (i / 4 - 1), bottom + (i % 2) * -3 + rng.uniform(-1, 1.5)) for i in range(9)]
        lines.append(f'<path d="{polygon([(0, top), (-half * .45, bottom - 7), *hem, (half * .45, bottom - 7)])}" fill="{dark}"/>'
                     f'<path d="{polygon([(0, top), (-half * .45, bottom - 7), *hem[:3], (-1, bottom - 6)])}" fill="{light}"/>')
    return lines


def crown(centre, rx, ry, dark, light, fruit=None):
    """Clumps of leaves, lighter towards the upper left."""
    lines = [oval(0, centre, rx * .9, ry * .9, dark)]
    for layer, count in enumerate((20, 18, 18, 16)):
        shrink, leaves = 1 - layer * .16, ""
        for _ in range(count):
            angle, reach = rng.uniform(0, math.tau), rng.uniform(.7 if layer == 0 else .15, 1) * shrink
            size = rx * rng.uniform(.2, .3) * (1 - layer * .21)
            leaves += oval(math.cos(angle) * rx * reach - layer * rx * .1, centre + math.sin(angle) * ry * reach - layer * ry * .14,
                           size, size * .75, mix(dark, light, layer / 3))
        lines.append(leaves)
    if fruit:
        lines.append("".join(oval(rng.uniform(-.8, .8) * rx, centre + rng.uniform(-.6, .8) * ry, 1.4, 1.4, fruit) for _ in range(13)))
    return lines


def leafy_tree(rx, ry, dark, light, fruit=None):
    return [oval(4, 0, rx, 3.5, "#0b0f20", .4),
            '<path d="M-5 0Q-1-6-2-15L-9-26L0-19L8-28L3-14Q2-5 6 0Z" fill="#35222a"/>', *crown(-17 - ry, rx, ry, dark, light, fruit)]


DETAILS = [
    gradient("pane", [(0, "#fff2b8"), (1, "#ffa53e")], x2=0, y2=1),
    gradient("wall-shade", [(0, "#ff9a6a", .12), (.45, "#3a2560", .2), (1, "#1d1440", .42)], x2=.35, y2=1),
    gradient("roof-light", [(0, "#ffab80", .3), (.45, "#3a2560", .05), (1, "#120e2c", .5)], x2=.3, y2=1),
    '<pattern id="roof-tiles" width="5" height="7" patternUnits="userSpaceOnUse">'
    + line("M0 1q2.5 4 5 0M-2.5 4.5q2.5 4 5 0q2.5 4 5 0", "#140c22", .6, .5) + "</pattern>",
    '<pattern id="masonry" width="16" height="8" patternUnits="userSpaceOnUse">'
    + rect(2, 0, 7, 4, "#ffe2c4", opacity=.11) + rect(5, 4, 8, 4, "#140c22", opacity=.14)
    + line("M0 .3H16M0 4H16M2 0V4M9 0V4M5 4V8M13 4V8", "#140c22", .5, .45) + "</pattern>",
    '<g id="window-dark">' + rect(-3.4, -4.4, 6.8, 8.8, "#2c3562", stroke=TIMBER) + line("M0-4V4M-3-1H3", TIMBER, .6) + "</g>",
    '<g id="window-lit"><circle r="13" fill="url(#warm)" opacity=".75"/>'
    + rect(-3.4, -4.4, 6.8, 8.8, "url(#pane)", stroke=TIMBER) + line("M0-4V4M-3-1H3", "#6b3520", .6) + "</g>",
    '<g id="window-box">' + rect(-4.5, 0, 9, 2.2, "#4a2a22") + line("M-4-.4H4", "#35623f", 2)
    + "".join(oval(x, -1, .9, .9, "#f0607a") for x in (-3, -.4, 2.6)) + "</g>",
    '<g id="house-door"><path d="M-4.6 0V-9a4.6 4.6 0 0 1 9.2 0V0Z" fill="#4c2a22" stroke="#231722"/>'
    + line("M-1.5 0V-9M1.5 0V-9", "#231722", .4) + '<path d="M-3.2-9.5a3.2 3.2 0 0 1 6.4 0Z" fill="url(#pane)"/>'
    + '<circle cx="7" cy="-12" r="12" fill="url(#warm)"/>' + oval(7, -12, 1.1, 1.6, "#fff2b8") + "</g>",
    '<g id="chimney">' + rect(-3, -16, 6, 18, "#5c3d4e") + rect(-3, -16, 1.6, 18, "#b87868") + rect(-4, -17.5, 8, 2.4, "#3a2a3e")
    + rect(-1.4, -21, 2.8, 3.6, "#8b4a3c") + "</g>",
    '<g id="dormer"><path d="M-6 0V-10L0-16L6-10V0Z" fill="#bf9a8c"/><use href="#window-lit" transform="translate(0 -5.5) scale(.85)"/>'
    + line("M-7.5-9L0-16.5L7.5-9", TIMBER, 2) + "</g>",
]

drawings = {f"house-{n}": gabled_house(*row) for n, row in enumerate(GABLED, 1)}
drawings |= {f"house-{n}": long_house(*row) for n, row in enumerate(LONG, len(GABLED) + 1)}
drawings |= {"fir-1": fir(62, "#132a3a", "#2b5257"), "fir-2": fir(78, "#152538", "#2d475a"),
             "tree-1": leafy_tree(22, 19, "#15303a", "#5b8760"), "tree-2": leafy_tree(13, 28, "#172c3c", "#527a66"),
             "tree-autumn": leafy_tree(22, 18, "#54283a", "#e0904c"), "tree-blossom": leafy_tree(21, 16, "#54305a", "#eba3b4"),
             "tree-apple": leafy_tree(19, 15, "#1e3a34", "#7c9a52", "#f0644a"), "bush": crown(-6, 13, 7, "#15303a", "#55805c"),
             "canopy": crown(0, 46, 24, "#10302f", "#6da45c")}
write_sheet(__file__, "Houses and trees, each standing on (0, 0).", ["../kit/materials.svg"],
            DETAILS + [group(drawing, id=name) for name, drawing in drawings.items()])
