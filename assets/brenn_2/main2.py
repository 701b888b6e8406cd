"""Draws the ossuary: a crypt under the ribs of a whale, with a gallery of the dead running off into the hill."""
import random

from kit.drawing import area, at, between_points, camera, ellipse, group, mix, polar, polyline, spiral, spokes, transform, use, ways, zigzag

from main2_targets import BONE, GOLD, GREY, SAND, furnace, furnace_clip, king, king_clip, mosaic_clip, mosaic_frame, tile_edge
from painting import (INK, barrel, beads, between, cord, dots, face, flat, globe, glow, groove, lighting, line, scatter, seen_in, shadow,
                      solid, spotlights, tint)
from props import cast_shadow, eye_piece, moss, reward, root, rug, write_scene
from stonework import courses, pebbles, rough_arch, rough_block

WALL = ["#a8804c", "#987450", "#b08a58"]
OAK, IRON, BRONZE = "#6c4426", "#585460", "#a87c38"
FAR_X, FAR_Y = 378, 246  # the vanishing point
FLOOR_Y = 338


def at_depth(x, y, depth):
    return FAR_X + (x - FAR_X) * depth, FAR_Y + (y - FAR_Y) * depth


def shell():
    return group(
        flat("M0 0h800v480H0z", "#281a14"),
        courses(lambda u, v: (u, v), -10, 810, range(26, FLOOR_Y + 1, 26), (44, 72), WALL, wear=1.2, rounding=4),
        courses(lambda u, v: at_depth(u, FLOOR_Y, v), -40, 840, [1, 1.14, 1.32, 1.54, 1.82, 2.18, 2.62], (44, 60),
                ["#74686c", "#685e66", "#7c6c68"], wear=1, rounding=5),
        flat("M0 338h800v22H0z", "shade"), id="shell", filter="url(#pitted)")


def bone_course():
    """A length of stacked bones under a row of skulls, 52 by 34."""
    return group([use("bone-end", 3 + i * 6.5 + row % 2 * 3.2, 21 + row * 4.8, .95, between(-40, 40)) for row in range(3)
                  for i in range(8)],
                 [use("cranium", 8.6 + i * 17.3, 10, .82, turn) for i, turn in enumerate((-5, 3, 7))], id="bone-course")


def bone_stack(name, x, y, across, down):
    width, height = across * 52, down * 34
    return at(x, y, flat(f"M0 0h{width + 3}v{height}H0z", "#1c120e"),
              [use("bone-course", (i + row % 2) * 52 + row % 2 * 3, row * 34, 1, 0, row % 2) for row in range(down) for i in range(across)],
              flat(f"M0 0h{width + 3}v{height}H0z", "#382010", opacity=.3), flat(f"M0 0h{width + 3}v24H0z", "shade"),
              rough_block(-3, -7, width + 9, 8, SAND, .5), id=name)


def gallery():
    """Arch behind arch, paler as they near the light at the far end."""
    def bay(depth, haze):
        hole = "M-66 92V-48a66 66 0 0 1 132 0V92z"
        inner = "M-55 92V-48a55 55 0 0 1 110 0V92z"
        wall, trim = mix("#30282c", "#48b8b0", haze), mix("#786858", "#90e8d8", haze)
        return at(FAR_X, FAR_Y, flat("M-76 92V-48a76 76 0 0 1 152 0V92z" + hole, wall, fill_rule="evenodd"),
                  flat(hole + inner, trim, fill_rule="evenodd"),
                  line("M-60.5 92V-48a60.5 60.5 0 0 1 121 0V92", wall, 11, stroke_dasharray="1 13", stroke_linecap="butt"),
                  group([use("cranium", x, y, .55) for x in (-60.5, 60.5) for y in (-36, -8, 20, 48)], opacity=1 - haze),
                  [[glow(x, 78, 16, "#ffb050", .5), use("candle", x, 92, 1)] for x in (-48, 48)], scale=depth)
    depths = [.22, .29, .38, .49, .62, .78, .98]
    floor = [flat(polyline([at_depth(FAR_X + x, FLOOR_Y, d)
                            for x, d in [(-70, near * .76), (70, near * .76), (70, near + .02), (-70, near + .02)]]) + "z",
                  mix("#48444c", "#78d8c8", 1 - near), stroke="#203038", stroke_width=.4) for near in depths]
    wisps = [[glow(x, y, 7 * s, "#a0fff0", .6), flat("M0 2c-4-1-2-5 1-9-1 4 3 8-1 9z", "#f0fffc", transform=transform(x, y, s))]
             for x, y, s in [(360, 228, .8), (394, 212, 1), (386, 246, .55), (350, 196, .6)]]
    return group(
        flat("M308 338V198a70 70 0 0 1 140 0v140z", "#b8f8e8"), floor, [bay(depth, (1 - depth) ** 1.6) for depth in depths],
        flat("M378 241c-3 0-3 4-2.5 5-2 3-2.5 10-3 17h11c-.5-7-1-14-3-17 .5-1 .5-5-2.5-5z", "#388c90", opacity=.75), wisps,
        group(rough_arch(FAR_X, 198, 66, 25, 13, "#7c6448"),
              [rough_block(x, y, 25, 28, SAND, .6) for x in (287, 444) for y in range(200, 338, 28)],
              rough_block(283, 194, 33, 9, SAND, .4), rough_block(440, 194, 33, 9, SAND, .4), filter="url(#pitted)"),
        [use("cranium", *polar(79, 187 + i * 13.85, FAR_X, 198), .86, 277 + i * 13.85) for i in range(13)],
        [[use("long-bone", x, y, .85, turn) for turn in (-50, 50)] for x in (299.5, 456.5) for y in (270, 326)], id="gallery")


def whale_ribs():
    def rib(foot, top, width):
        return [solid(f"M{foot} 190C{foot - 6} 100 {foot + 90} {top} {FAR_X - 8} {top}v{width * .5}C{foot + 104} {top + width} "
                      f"{foot + width + 6} 108 {foot + width} 190z", face(BONE), .8),
                line(f"M{foot + 4} 180C{foot + 2} 104 {foot + 94} {top + 4} {FAR_X - 14} {top + 2}", "#fff4d8", 1.6, opacity=.6),
                line(f"M{foot + width * .8} 190C{foot + width * .8 + 4} 107 {foot + 101} {top + width * .8} {FAR_X - 8} {top + width * .4}",
                     "#503420", width * .3, opacity=.5, stroke_linecap="butt"),
                line(f"M{foot + width * .5} 190C{foot + width * .5} 104 {foot + 97} {top + width * .5} {FAR_X - 8} {top + width * .25}",
                     "#503420", .5, opacity=.6, stroke_dasharray="19 7 4 12 30 9")]
    half = group(rib(262, 84, 11), rib(70, 56, 19), rib(-64, 20, 26), rough_block(254, 186, 27, 9, SAND, .4),
                 rough_block(62, 186, 34, 11, SAND, .4), filter="url(#pitted)")
    spine = [at(FAR_X, y, solid("M-9-7q9 3 18 0l3 4 12 1q3 3 0 5l-12 1-3 4q-9-3-18 0l-3-4-12-1q-3-2 0-5l12-1z", globe(BONE), .6),
                flat(ellipse(0, 0, 2.5, 1.6), "#4c3420"), scale=s)
             for y, s in [(97, .6), (88, .72), (77, .86), (64, 1.02), (48, 1.2)]]
    vault = [flat(f"M-44 0H{FAR_X}v58C160 58 66 104 72 190H-44z", "#140c18", opacity=.4),
             line("M276 196C274 130 340 100 378 98M88 196C84 124 180 80 378 72", "#140c10", 11, opacity=.55, filter="url(#soft)")]
    return [group(vault, half, id="ribs-left"), at(2 * FAR_X, 0, use("ribs-left"), id="ribs-right", mirror=True), group(spine, id="spine")]


def rosette(name, x, y, scale):
    """Long bones set like the spokes of a wheel round a skull."""
    return at(x, y, shadow(1, 2, 34, 34), solid(ellipse(0, 0, 27), "#6c2418"),
              [use("long-bone", *polar(17, a), .66, a) for a in range(0, 360, 24)],
              [use("bone-end", *polar(29, a), 1, a + 90) for a in range(0, 360, 15)], use("cranium", 0, 1, .8), id=name, scale=scale)


def frieze():
    """Dancers in red ochre on a band of plaster above the bones."""
    dancer = "M0-9v8l-4 3 1 5M0-1l4 2 2-3M0-7l-4-1-2-4M0-7l5 1 3-3"
    return group(flat("M166 168h98v27h-98z", "#d8bc88", filter="url(#pitted)"), line(zigzag(167, 172, 16, 6, 3), "#3c2418", .7),
                 [at(175 + i * 13, 187, line(dancer, "#902c18", 1.3), flat(ellipse(0, -11, 2), "#902c18"), scale=.9, mirror=i % 2)
                  for i in range(7)], id="frieze")


def hanging_roots():
    return [group(root(*each), id=f"root-{i}")
            for i, each in enumerate([(300, 40, 62, 5), (462, 40, 70, 6), (556, 40, 44, 4), (700, 40, 120, 7), (8, 40, 60, 5)])]


def doorway(name, x, colour):
    return at(x, 0, flat("M-28 340V240a28 28 0 0 1 56 0v100z", "#120c10"), glow(0, 318, 30, colour, .55, 56),
              line("M-28 332h56M-28 322h56M-28 313h56M-28 305h56", "#08040a", 2, opacity=.55),
              group(rough_arch(0, 240, 28, 13, 7, SAND),
                    [rough_block(u, y, 13, 25, SAND, .5) for u in (-41, 28) for y in range(241, 340, 25)], filter="url(#pitted)"), id=name)


def chandelier():
    circle = [polar(34, a) for a in range(0, 360, 45)]
    arms = sorted(((x, y * .22) for x, y in circle), key=lambda point: point[1])
    return at(222, 132,
              glow(3, 8, 52, "#1c0c0c", .85, 42), line("M0-90v58", INK, 1.1),
              [line(ellipse(0, y, 1.3, 2), INK, .9) for y in range(-88, -34, 5)],
              [beads(f"M0-32L{x:.0f} {y:.0f}", BONE, 1.7, 2.2) for x, y in arms[1:-1]],
              cord(ellipse(0, 0, 34, 7.5), "#b8a070", 2.4), use("cranium", 0, -30, .55), use("long-bone", 0, -10, 1.1, 90),
              [beads(f"M{x} 6q11 16 22 0", BONE, 1.6, 2.2) for x in (-33, -11, 11)],
              [[use("long-bone", x, y + 13, .5, 90), use("candle", x, y - 5, .75), use("cranium", x, y - 1, .48)] for x, y in arms[1:]],
              id="chandelier")


def raven():
    """A raven carved in the ledge's own stone: a live bird would seem to want something given it."""
    return at(117, 178,
              shadow(3, 17, 16), use("candle", -25, 8.5, .6),
              group(rough_block(-8, 9, 20, 8, SAND, .3, 1.5),
                    solid("M-4 10l-1 1v-2h3zM1 10v1h4v-2z", face("#9c8a6c"), .3), solid("M8 2l15 19-7-1-14-10z", face("#8c7a60"), .3),
                    solid("M-12-15c1-8 12-8 13 0 8 5 13 14 11 22-8 7-19 2-21-9l-2-1 1-2-2-2z", globe("#b09c7c"), .3),
                    solid("M-3-9C6-11 14 2 17 13 7 11-4 4-3-9z", face("#a08c6c"), .3),
                    groove("M0-3q4 8 12 13M3-4q4 7 10 11M-1 0q2 5 7 8M-1-6q2 2 4 0 2 3 4 2", .4),
                    solid("M-11-18q-7 0-10 5l10 0z", face("#9c8a6c"), .3),
                    groove("M-9.5-16.5q2-1.4 4 0", .5),  # a shut carved eye: an open ring read as a socket for the eyeball
                    filter="url(#pitted)"),
              id="raven")


def cobweb():
    spokes = [polar(34 + 8 * (i % 3), i * 30 + 8) for i in range(12)]
    threads = "".join("M{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}".format(
                          *between_points((0, 0), a, t), *between_points((0, 0), between_points(a, b, .5), t * .88),
                          *between_points((0, 0), b, t))
                      for t in (.14, .26, .38, .5, .62, .74) for a, b in zip(spokes, spokes[1:] + spokes[:1]))
    moorings = "".join(polyline([spokes[i], end])
                       for i, end in ((1, (46, 34)), (2, (18, 58)), (5, (-62, 22)), (7, (-46, -36)), (10, (34, -44))))
    legs = "M0 0l4-4 1-5M0 0l6-2 3-3M0 1l6 1 3 4M0 1l4 4 1 5"
    return at(62, 92,
              line("".join(polyline([(0, 0), between_points((0, 0), tip, 1)]) for tip in spokes) + polyline(spokes + spokes[:1]) + moorings
                   + threads, "#f0f0ff", .35, opacity=.9), dots(scatter(0, 0, 22, 22, 18), "#ffffff", .9, .7),
              solid(ellipse(-15, 13, 2.2, 4.5), globe("#e8e4d8"), .2),
              at(4, -3, line(legs, "#180c0c", .8), line(legs, "#180c0c", .8, transform="scale(-1 1)"),
                 solid(ellipse(0, 4, 3.4, 4.4), globe("#c86828"), .3), solid(ellipse(0, -1.5, 2.2), globe("#48281c"), .3),
                 beads("M0 1.5v6M-1.6 3.5h3.4", "#fff4d8", .9, 1.6), turn=20), id="cobweb")


def amulets():
    charms = [(-17, 16, "M0 0q5 8 0 17-4-8 0-17z", "#b84030"), (17, 13, "M-2 0h4q2 8-3 13 1-7-1-13z", BONE),
              (0, 34, "M0 0l4 5-4 7-4-7z", "#38a890")]
    return at(34, 156,
              [[line(f"M{x} 0v{y}", "#c8a870", .5), beads(f"M{x} 4v{y - 5}", "#d88838", 2.4, 3.4),
                solid(d, globe(colour), .3, transform=transform(x, y))] for x, y, d, colour in charms],
              line("M-18 0L0-12 18 0", "#c8a870", .6), use("long-bone", 0, 0, 1.5), id="amulets")


def ram_skull():
    curl = "M4-11c10-13 27-4 24 9-2 11-16 11-17 2 0-5 6-7 8-3"
    horn = [cord(curl, "#a88450", 6), line(curl, "#40280f", 6, stroke_dasharray=".4 2.2", stroke_linecap="butt", opacity=.6)]
    flowers = [[beads(ellipse(x, y, 1.5), "#e87828", 1.8, 1.55), flat(ellipse(x, y, .9), "#ffe070")]
               for x, y in [(-9, -11), (-4.5, -13), (0, -13.5), (4.5, -13), (9, -11)]]
    return at(628, 92, shadow(2, 5, 36, 28), horn, at(0, 0, horn, mirror=True),
              solid("M0-14c9 0 12 6 11 12l-5 8-2 15q-4 3-8 0L-6 6l-5-8c-1-6 2-12 11-12z", globe(BONE)),
              flat("M-10-3q5-2 6 4-4 2-6-4zM10-3q-5-2-6 4 4 2 6-4zM-.6 11v8q-3-2 0-8zM.6 11v8q3-2 0-8z", INK),
              line(spiral(0, -6, 3.4, 2) + "M0-1v9", "#a83820", .5), flowers, id="ram-skull")


def niche(width, height):
    """A dark shelf in a stone surround, standing on (0, 0)."""
    return [group(rough_block(-width / 2 - 6, -height - 6, width + 12, height + 12, SAND, .4), filter="url(#pitted)"),
            solid(f"M{-width / 2} 0v{8 - height}q0-8 8-8h{width - 16}q8 0 8 8V0z", "#38241c"),
            flat(f"M{-width / 2} -4h{width}v4h{-width}z", "#6c5038"), glow(0, -height + 6, width / 2, "#0c0812", .7, 10)]


def face_urns():
    def urn(x, scale, colour, mouth):
        return at(x, -2, shadow(1, 0, 12), solid("M-5 0c-9-8-7-17-2-21v-6H7v6c5 4 7 13-2 21z", globe(colour), .4),
                  solid("M-8-27q1-5 6-5v-2h4v2q5 0 6 5z", globe(tint(colour, -.2)), .4),
                  groove("M-6-24q3-2 6 0 3-2 6 0M0-24v4M-4.5-22h2M2.5-22h2" + mouth, .45),
                  line(ellipse(-8.5, -20, 1.7) + ellipse(8.5, -20, 1.7), GOLD, .6),
                  beads("M-7-14q7 5 14 0M-8-11q8 7 16 0", "#f8e0a0", 1, 1.7), scale=scale)
    mortar = "M-33-1q4-5 9-4 2 3 4 0 3-3 7 1 4-3 8-1 3 3 5 0 4-2 9 1 3-2 6 0 3 3 6-1 4 0 5 4z"
    return at(588, 298, niche(70, 40), urn(-22, .9, "#a85c38", "M-2-18q2 1.5 4 0"), urn(0, 1.05, "#4c7c84", "M-2-17.5h4"),
              urn(22, .85, "#a89060", ellipse(0, -17.5, 1)), solid(mortar, face("#8c7458"), .3),
              # The rail that holds them in the niche, pinned into the stone on both sides.
              shadow(0, -12, 36, 2), cord("M-37-14H37", "#2c1c10", 3.4), cord("M-37-14.6H37", BRONZE, 2),
              [[solid(ellipse(x, -14.3, 2.6), globe(BRONZE), .3), flat(ellipse(x - .6, -15, .8), "#f8dc90")] for x in (-37, -11, 11, 37)],
              id="face-urns")


def reliquary():
    return at(510, 310, niche(44, 44), solid("M-18-3q-2-7 3-8h30q5 1 3 8-18 3-36 0z", globe("#286858"), .4),
              beads("M-17-3q17 3 34 0", GOLD, 1.4, 2.2),
              flat("M-7-22H7v12H-7z", "#180c0c"), cord("M-8-24l.8 10M8-24l-.8 10", BONE, 1.5), use("jaw", 0, -22, 1.15),
              use("cranium", 0, -29, 1.15), line("M-10-35q10-4 20 0", GOLD, 1.6), beads("M-8-35.6q8-3 17 0", "#38c8c0", 1.4, 4),
              id="reliquary")


def ladys_chest():
    return at(112, 432,
              shadow(0, 24, 72, 15), shadow(-39, 30, 11), shadow(40, 30, 11),
              [solid(f"M{x} 20h9l-2 11h-5z", barrel(OAK)) for x in (-44, 35)],
              group(solid("M-47-4h94v27h-94z", face("#2c6468")), solid("M-38-24h80l8 18H-50z", face("#8c5c34")),
                    solid("M-50-6H50v4H-50z", "#5c3820"), filter="url(#grainH)"),
              line("M-43 2h86v17h-86z" + "".join(spiral(x, 10.5, 6, 2, 1 if x > 0 else -1) for x in (-32, -17, 17, 32)), "#e0b860", .7),
              # A bound chest with no lock: its lid is nailed down along its rim, and a carved knot sits where a lock would.
              line("M0 4.5l7 6-7 6-7-6zM0 7.5l3.5 3-3.5 3-3.5-3z", "#e0b860", .7),
              [[solid(f"M{side * 47}-4v9h{-side * 3}v-6h{-side * 6}v-3z", globe(BRONZE), .3),
                solid(f"M{side * 47} 23v-9h{-side * 3}v6h{-side * 6}v3z", globe(BRONZE), .3),
                dots([(side * 45.5, -2.5), (side * 45.5, 21.5)], "#f8dc90", .9)] for side in (-1, 1)],
              dots([(x, -4) for x in range(-44, 45, 8)], "#d8c8a0", .9),
              # The mirror lies alone on the lid: a comb, beads or a flask beside it would be taken for more to take.
              use("candle", -36, -21, 1), id="ladys-chest")


def mouse_in_helmet():
    straw = "".join(f"M{between(-12, 8):.1f} {between(6, 12):.1f}l{between(-9, 9):.1f} {between(-3, 3):.1f}" for _ in range(36))
    def mouse(x, y, scale):
        return at(x, y, line("M5 2q9 2 8-5", "#e0a098", .6), solid("M-8-1q3-5 7-5 8-1 7 9H-3q0-3-5-4z", globe("#b09078"), .3),
                  solid(ellipse(-1.5, -6.5, 2.3), "#e8b0a0", .3),
                  flat(ellipse(-4.5, -2.8, .6), "#000000"), flat(ellipse(-8, -1, .7), "#e87880"),
                  line("M-7-1l-3 2.5M-7-1l-1 3M-7-1.5l-3-2", "#ffffff", .15), scale=scale)
    return at(232, 442, shadow(2, 10, 36), shadow(0, 10, 24), solid("M-2-21q12-12 26 4-8-5-10 2z", face("#a02820"), .4),
              solid("M-19 10c-6-42 44-42 38 0z", globe(BRONZE)), glow(10, -6, 8, "#48a888", .7),
              solid("M-13 10V-2q5-6 10-2v6h3v-6q5-4 10 2v12z", "#1c100c"), beads("M-16-7q15-8 32 0", "#f8dc90", 1.3, 3),
              groove("M-15-10q14-8 30 0M-1-21v7", .5),
              mouse(4, 6, .7), line(straw, "#dcb860", .45), mouse(-15, 11, 1), beads("M-27 14l-6 1M-25 16h.01", "#f0d890", 1.2, 2.6),
              id="mouse-in-helmet")


def fallen_arms():
    """The shield that went with the helmet. Its sword is not drawn: lying loose, it would be taken for a thing to take."""
    shield = [solid(ellipse(0, 2, 30, 10), "#38220f"), solid(ellipse(0, 0, 30, 10), globe(BRONZE)),
              solid(ellipse(0, 0, 26, 8.2), face("#2c6468")),
              group(line(spokes(0, 0, 10, 24, 12), "#e0b860", 1.6), transform="scale(1 .32)"),
              beads(ellipse(0, 0, 28, 9.1), "#f8dc90", 1.1, 5), solid("M-7 1c0-9 14-9 14 0q-7 3-14 0z", globe(BRONZE))]
    return at(232, 442, shadow(-22, 4, 42, 14), at(-24, -2, shield, turn=-6), moss(-46, 7, 8, 2), pebbles(34, 4, 14, 5, 6, 2.4),
              id="fallen-arms")


def grave_earth():
    """Spilt around the urn of staves, with what has been put down beside it."""
    return at(552, 438, glow(0, -2, 56, "#2c1c10", .9, 17), cast_shadow(0, -1, 11, 24, 8),
              pebbles(0, 2, 40, 7, 22, 2.6), moss(22, -6, 12), use("fern-clump", 26, -8, .7, 14),
              [use("toadstool", *row) for row in ((17, 5, 1.1), (24, 7, .7))],
              id="grave-earth")


def hourglass():
    glass = "M-9-34c0 11 8 12 8 16s-8 5-8 16H9c0-11-8-12-8-16s8-5 8-16z"
    return at(482, 448, shadow(2, 16, 44),
              group(solid("M-26 0v14c8 7 44 7 52 0V0z", barrel(GREY)), solid(ellipse(0, 0, 26, 6), face(SAND)),
                    groove("M-18 6v10M-9 8v10M0 8v10M9 8v10M18 6v10", .8), filter="url(#pitted)"),
              flat(glass, "#b8e0f0", opacity=.35), flat("M-6-25H6q-2 3-6 7-4-4-6-7zM-8-2q6-5 8-8 2 3 8 8z", "#f4c860"),
              line("M0-18v9", "#f4c860", .4), line(glass + "M-6.5-32q0 4 2 7", "#f0fcff", .45),
              group(rough_block(-19, -40, 7, 41, SAND, .3, 1.5), rough_block(12, -40, 7, 41, SAND, .3, 1.5),
                    rough_block(-22, -46, 44, 8, SAND, .3, 2), filter="url(#pitted)"),
              groove("M-15.5-34v26M15.5-34v26" + zigzag(-19, -42, 7, 5.4, 2.5), .5),
              cord("M-12-2h24M-12-37h24", BRONZE, 2.6), [dots([(x, -37), (x, -2)], "#f8dc90", 1) for x in (-12, 12)],
              use("candle", -19, 1, 1.2), use("candle", 19, 2, .8), line("M-20 3v7M-18 4v3M19 4v5", "#fff0d0", 1.2), id="hourglass")


def book_of_names():
    def script(x, y, rows):
        return [line(f"M{x} {y + i * 2.4:.1f}q8-2 17 0", "#48301c", .7,
                     stroke_dasharray=f"{between(1, 3):.1f} .8 .4 .8 {between(1, 2):.1f} .9", stroke_linecap="butt") for i in range(rows)]
    return at(612, 346, shadow(0, 54, 30), cord("M0 8v40M0 44q-8 2-14 10M0 44q8 2 14 10", OAK, 4),
              [solid(ellipse(0, y, 4, 3.2), globe("#a87844"), .3) for y in (24, 35)],
              solid("M-25-14h50l4 27h-58z", face("#701c1c")),
              solid("M0-13q-11-6-23-2l-3 25q14-4 26 1 12-5 26-1l-3-25q-12-4-23 2z", face("#f8e8c0"), .4), glow(0, -1, 4, "#583818", .6, 13),
              script(-21, -3, 5), script(4, 2, 3), line("M-20-12h6v6h-6z", "#b02818", .7), line(spiral(-17, -9, 2, 2), "#2858a8", .5),
              line("M-12-11h8M-12-8h8", "#b02818", .7),
              flat("M4-3q8 4 17-1-2 5-8 5T4-3z", "#784420"), flat("M8-4q4-3 0-8h8q3 4 0 8z", "#b02818"), line("M12-13v11", INK, .4),
              flat(ellipse(19, -11, 1.6), "#d8a020"),
              solid("M-1 10h3v13l-1.5-2-1.5 2z", "#2858a8", .2),
              line("M-26.5 11q14-3.5 26 1M26.5 11q-14-3.5-26 1", "#a88c5c", .3), line("M-22.4-13q-2.4 4-1 7t-.6 7 -.4 7", "#587040", .3),
              beads("M-23-11l-1.6 19", "#c03828", .9, 3.5),
              [[solid(f"M{side * 29} 13h{-side * 6}l{side * 5.2}-5z", globe(GOLD), .2),
                cord(f"M{side * 27} 5q{side * 10} 6 {side * 11}-3", IRON, 1), solid(ellipse(side * 38, 1.5, 4.5, 1.2), globe(BRONZE), .2),
                use("candle", side * 38, 1, .9 + side * .15)] for side in (-1, 1)], id="book-of-names")


def staff_urn():
    """It holds the forked stick alone: a crook or a reed beside it would be taken for another stick to take."""
    return [at(552, 438, shadow(2, 0, 28), solid(ellipse(0, -34, 13, 3), "#1c100c"),
               solid("M-8 0c-14-12-14-24-3-30l-2-4q13 5 26 0l-2 4C22-24 22-12 8 0z", globe("#3c6c88")),
               line(zigzag(-16, -15, 6, 5.4, 5) + "M-16-24q16 4 32 0M-15-13q15 4 30 0", "#f4dca8", .7),
               beads("M-12-28q12 3 25 0M-12-8q12 3 25 0", "#f4dca8", 1.1, 2.4), id="staff-urn")]


def litter():
    """Grit on the floor. The dead lie in the walls and the niches only: a skull or a bone left on the floor would look loose."""
    return [group(pebbles(380, 420, 370, 54, 30, 2.6), id="litter")]


def light():
    candles = [(222, 124, 150), (496, 222, 120), (584, 222, 130), (300, 398, 130), (434, 396, 130), (78, 412, 110), (484, 430, 90),
               (170, 310, 140), (590, 370, 130), (104, 180, 80), (232, 440, 70)]
    return lighting(
        "#666698", [[glow(x, y, r, "#ffe4b4") for x, y, r in candles], glow(540, 150, 90, "#fff4e0"),
                    glow(378, 240, 125, "#d8fff4", 1, 150), glow(60, 120, 100, "#c8d0f0", .8), glow(630, 120, 110, "#f0dcc8", .8),
                    glow(378, 100, 120, "#d8ecdc", .7),
                    spotlights((64, 94), (628, 94), (588, 278), (510, 288), (612, 346), (552, 400), (112, 426), (222, 442), (212, 314),
                               (150, 320), (366, 362))],
        [glow(x, y, r, "#ff9030", .38)
         for x, y, r in [(222, 116, 56), (496, 220, 24), (583, 220, 24), (299, 399, 20), (433, 396, 20), (76, 394, 20), (465, 428, 20),
                         (503, 434, 16), (574, 334, 16), (650, 330, 16), (92, 175, 18)]],
        glow(378, 246, 70, "#30c8b8", .3, 84), glow(378, 340, 110, "#30a8a0", .22, 16),
        dots(scatter(378, 230, 50, 70, 24), "#b0fff0", .9, .7))


random.seed(2)
write_scene(
    __file__, "The ossuary.", "main2", [bone_course(), tile_edge()],
    shell(), bone_stack("bones-left", 78, 202, 4, 4), bone_stack("bones-right", 470, 236, 4, 3), gallery(),
    doorway("doorway-left", 34, "#d0701c"), doorway("doorway-right", 686, "#2c9cb8"),
    frieze(), rosette("bone-rosette", 630, 192, .9), furnace(), hanging_roots(), whale_ribs(), cobweb(), amulets(), chandelier(), raven(),
    ram_skull(), mosaic_frame(), reliquary(), face_urns(), litter(),
    grave_earth(), staff_urn(), book_of_names(), king(), group(rug(114, 456, 68, 17, "#502858", "#24485c"), id="ladys-rug"), ladys_chest(),
    fallen_arms(), mouse_in_helmet(), hourglass(),
    area(486, 108, 108, 134, tw_name="zoom54", tw_on="main2"),
    reward(3, 510, 293, .27, name="loose-ruby", reach=10, shown={"1 main2": 1, "zoom3": 5.5}), reward(9, 110, 412, .56, 35, name="loose-mirror", reach=16, shown={"1 main2": 1, "zoom9": 4.6}),
    seen_in("main2 zoom22", reward(22, 560, 386.5, .66, -10, name="loose-stick", reach=18, shown={"1 main2": 1, "zoom22": 4.4})),
    seen_in("zoom8", furnace_clip()), group(furnace_clip(room=True), tw_on="main2"), seen_in("zoom14 zoom45", king_clip()), group(king_clip(room=True), tw_on="main2"), mosaic_clip(), light(),
    camera(3, 510, 288, 5.5, button="482 258 56 60"), camera(8, 174, 312, 3.3, button="100 262 146 108"),
    camera(9, 112, 426, 4.6, button="62 394 100 66"),
    camera(14, 366, 392, 3.2, button="294 328 144 128"), camera(22, 552, 404, 4.4, button="526 358 54 82"),
    camera(27, 222, 126, 5, button="182 96 80 62"),
    camera(29, 116, 180, 5.5, button="90 152 54 52"), camera(32, 378, 232, 3.6, button="322 150 112 150"),
    camera(40, 66, 92, 5.5, button="30 58 66 66"),
    camera(42, 628, 94, 6.6, button="596 64 66 56"), camera(43, 588, 278, 5.5, button="548 252 80 52"),
    camera(45, 484, 436, 5.5, button="456 406 58 60"),
    camera(49, 226, 442, 6.4, button="200 412 62 50"), camera(52, 612, 345, 7, button="582 326 60 60"),
    eye_piece(34, 175, "obj_pit3", "main2"), ways("main2", "main1", "main3"), includes=["mosaic.svg"])
