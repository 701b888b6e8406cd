"""Stone: the rough blocks of the gate hall and the ossuary, the dressed ones of the deeper rooms, and bare rock."""
import math
import random

from kit.drawing import between_points, box, ellipse, polar, polyline, tag

from painting import INK, archway, between, face, flat, globe, glow, groove, line, shadow, solid, tint, tone


def rough_stone(corners, colour, wear=1.5, rounding=4):
    """A worn block. Its corners go clockwise from the top left."""
    points = [(x + between(-wear, wear), y + between(-wear, wear)) for x, y in corners]
    curves = []
    for i, corner in enumerate(points):
        ends = [between_points(corner, other, min(.42, rounding * between(.5, 1.5) / max(1, math.dist(corner, other))))
                for other in (points[i - 1], points[(i + 1) % len(points)])]
        curves.append("{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*ends[0], *corner, *ends[1]))
    parts = [solid("M" + "L".join(curves) + "z", face(tint(colour, random.choice([-.16, -.08, 0, .08]))), 1),
             line("M" + "L".join(curves[-1:] + curves[:2]), "#ffe8b8", .9, opacity=.3, transform="translate(.7 1)")]
    if random.random() < .3:
        start, end = between_points(points[0], points[1], between(.2, .8)), between_points(points[-1], points[-2], random.random())
        crack = [between_points(start, end, i * .13) for i in range(5)]
        parts.append(line(polyline((x + between(-2, 2), y + .5) for x, y in crack), INK, .45, opacity=.6))
    return "".join(parts)


def rough_block(x, y, width, height, colour, wear=1, rounding=3):
    return rough_stone([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], colour, wear, rounding)


def courses(project, left, right, levels, widths, colours, **finish):
    """Rows of stones between `levels`, laid on the surface that `project(u, v)` maps to the stage."""
    for top, bottom in zip(levels, levels[1:]):
        u = left
        while u < right:
            end = u + between(*widths)
            end = right if right - end < widths[0] * .5 else end
            corners = [project(u, top), project(end, top), project(end, bottom), project(u, bottom)]
            if max(x for x, _ in corners) > -80 and min(x for x, _ in corners) < 805:
                yield rough_stone(corners, random.choice(colours), **finish)
            u = end


def rough_arch(x, y, radius, depth, count, colour):
    """The wedge stones of a round arch that springs from the height y."""
    for i in range(count):
        a, b = 180 + 180 * i / count, 180 + 180 * (i + 1) / count
        outer = radius + depth * (1.25 if i == count // 2 else 1)
        yield rough_stone([polar(outer, a, x, y), polar(outer, b, x, y), polar(radius, b, x, y), polar(radius, a, x, y)],
                          colour, .4, 1.5)


def block(corners, material, light=0, joint=.9):
    """A dressed stone with worn corners, clockwise from its top left."""
    worn = []
    for i, (x, y) in enumerate(corners):
        for other in corners[i - 1], corners[(i + 1) % 4]:
            share = min(.3, between(.8, 3) / max(.1, math.dist((x, y), other)))
            worn.append((x + (other[0] - x) * share, y + (other[1] - y) * share))
    colour = tone(material, light + between(-.28, .22))
    return (tag("path", d=polyline(worn) + "z", fill=colour, stroke="#24160f", stroke_width=joint)
            + line(polyline((x + joint * .7, y + joint) for x, y in worn[-1:] + worn[:3]), "#ffe9b8", joint * .8, .3))


def masonry(place, rows, columns, material, keep=lambda u, v: True, light=0):
    """Bonded courses over the unit square, which place(u, v) lays on the stage. A course ends where keep(u, v) fails."""
    for row in range(rows):
        cuts = [0] + [(i + row % 2 / 2 + between(.1, .4)) / columns for i in range(columns)] + [1]
        top, foot = row / rows, (row + 1) / rows
        for left, right in zip(cuts, cuts[1:]):
            if not keep((left + right) / 2, top):
                break
            yield block([place(left, top), place(right, top), place(right, foot), place(left, foot)], material, light)


def voussoirs(x, y, inner, outer, count, material, start=180, sweep=180, squash=1, light=.2):
    """Wedge stones around a centre: an arch, or squashed, a ring of paving."""
    for i in range(count):
        a, b = start + sweep * i / count, start + sweep * (i + 1) / count
        yield block([polar(r, angle, x, y, squash) for r, angle in ((outer, a), (outer, b), (inner, b), (inner, a))], material, light, .7)


def passage(x, base):
    """A way out, under its arrow."""
    return [flat(archway(x, base, 36, 140), "alcove"), glow(x, base - 56, 34, "amber", .3, 50),
            flat(archway(x, base - 36, 22, 80), INK, .45),
            [flat(box(x - 34, base - 7 * i - 5, 68, 4), "#b07c44", .5 - i * .09) for i in range(5)],
            voussoirs(x, base - 104, 34, 47, 9, "ochre"),
            [block([(left, y), (left + 13, y), (left + 13, y + 21), (left, y + 21)], "ochre", .15) for left in (x - 47, x + 34)
             for y in range(base - 104, base, 21)]]


def slab(x, y, half, height, material="ochre", depth=4):
    """A squared stone seen from a little above; (x, y) is the middle of its front top edge."""
    return [solid(f"M{x - half} {y}l{depth * .7} {-depth}h{2 * half - depth * 1.4}l{depth * .7} {depth}z", tone(material, .6)),
            solid(box(x - half, y, 2 * half, height), material), line(f"M{x - half + .5} {y + .4}h{2 * half - 1}", "#fff0c8", .5, .5)]


def drum(x, y, radius, height, material="ochre"):
    return [solid(f"M{x - radius} {y}v{height}a{radius} {radius * .24} 0 0 0 {2 * radius} 0V{y}z", material + "-column"),
            solid(ellipse(x, y, radius, radius * .24), tone(material, .5))]


def boulder(x, y, rx, ry, material="slate"):
    rim = [polar(rx * between(.85, 1.08), 180 + i * 40 + between(-9, 9), x, y, ry / rx) for i in range(9)]
    ridge = [(x + rx * .35, y - ry * .2), (x - rx * .35, y + between(-.1, .15) * ry)]
    return [solid(polyline(rim) + "z", material), flat(polyline(rim[:4] + ridge) + "z", tone(material, .8), .45),
            flat(polyline(rim[4:8] + ridge[:1]) + "z", INK, .3)]


def pebbles(x, y, spread_x, spread_y, count, size=3, colour="#8c7050"):
    for py, px in sorted((y + between(-spread_y, spread_y), x + between(-spread_x, spread_x)) for _ in range(count)):
        r = size * between(.4, 1)
        circle = [polar(r * between(.75, 1.1), a) for a in range(0, 360, 52)]
        yield shadow(px + r * .3, py + r * .5, r * 1.7) + solid(polyline((px + u, py + v * .65) for u, v in circle) + "z", globe(colour),
                                                                .3)


def crack(x, y, length, heading=90):
    points = [(x, y)]
    for _ in range(6):
        points.append(polar(length / 6, heading + between(-45, 45), *points[-1]))
    return groove(polyline(points) + polyline([points[2], polar(length / 4, heading + 50, *points[2])]), .45)


def inscription(x, y, count, size=4):
    """The path of a row of the builders' signs, centred on x."""
    signs = [[polar(.8, a) for a in range(0, 361, 40)], [(-.8, .9), (0, -.9), (.8, .9), (-.8, .9)],
             [polar(a / 620, a) for a in range(40, 600, 40)],
             [(-.8, -.8), (-.7, .2), (0, .6), (0, 1), (0, .6), (.7, .2), (.8, -.8), (-.8, -.8)],
             [(-.8, 1), (-.8, -.3), (0, -1), (.8, -.3), (.8, 1)],
             [(-.8, .9), (-.8, .3), (0, .3), (0, -.3), (.8, -.3), (.8, .9), (-.8, .9)], [(-.6, -1), (.6, 1), (-.6, 1), (.6, -1), (-.6, -1)]]
    return "".join(polyline((x + (i - (count - 1) / 2) * size + u * size * .45, y + v * size * .5) for u, v in random.choice(signs))
                   for i in range(count))
