"""What changes in the spring: its loose leaf and its four targets, each a fixed prop and a clip over it."""
from kit.drawing import area, at, both_sides, box, ellipse, fade_in, group, keyed, spiral, symmetric, use

from painting import INK, archway, ball, carved, cord, dots, flat, glow, groove, line, oval, scatter, seen_in, shadow, solid
from props import bed, item, moss, recess, reward
from stonework import block, boulder, drum, inscription, slab, voussoirs


STICK, STICK_Y = .53, 21  # the forked stick as it lies in the idol's hands, clear of his lowered jaw


def water_finder():
    """A seated statue that lacks an eye and a divining rod, over a covered well."""
    niche = [voussoirs(0, -22, 36, 46, 9, "ochre"),
             [block([(x, y), (x + 10, y), (x + 10, y + 17), (x, y + 17)], "ochre", .2) for x in (-46, 36) for y in range(-22, 60, 17)]]
    body = [solid(symmetric("M0-12L14-10C28-8 30 8 29 24Q36 34 33 50L0 52"), "ochre"),
            both_sides(groove("M27 30Q20 36 20 50M31 38q-5 4-5 12", .5)),
            both_sides([ball(21.5 + i * .3, -30 + i * 6, 3.6, "umber") for i in range(5)]),
            solid(symmetric("M0-52C14-52 20-44 20-32C21-18 16-4 9 1L0 3"), "chalk"),
            solid(symmetric("M0-57C14-57 22-50 22-41Q10-46 0-45"), "jade"),
            line("M-18-46" + "q2-5 4-1t3.2-1" * 2 + "M18-46" + "q-2-5-4-1t-3.2-1" * 2, "#f4e4b0", .6), ball(0, -51, 2.6, "gold"),
            both_sides(cord("M2.5-37Q9-43 17-37", "ochre", 2), oval(9.5, -31, 7, 6.8, "#8a7050"), groove("M6-21Q11-18 11-12", .4),
                       line(spiral(15, -19, 2.8, 2), "#2f7f8c", .5)),
            solid(symmetric("M0-36L1.5-35L3-24C6-22 4-19 2-20L0-19"), "chalk"),
            # A pale plate that his hands hold in his lap, into which the rod's fork is cut once the eye is in.
            solid("M-10 4q10-3 20 0v31q-10 3-20 0z", "chalk"), groove("M-8 6.5q8-2 16 0v26.5q-8 2-16 0z", .45),
            both_sides(cord("M22-3Q33 18 21 20L14 11", "ochre", 6.5), ball(12, 8, 4.2, "chalk"), groove("M10 6l3 1.5M9.5 8.5l3 1.5", .3),
                       cord("M13.5 15l4.5-3.5", "gold", 1.6))]
    fixed = at(128, 272, shadow(4, 64, 62), flat(archway(0, 62, 37, 121), "alcove"), carved(niche),
               carved(body, slab(0, 57, 48, 8), drum(0, 46, 17, 12, "slate")),
               item(11, -9.5, -31, .29), group(recess(11, 9.5, -31, .3), tw_on="zoom12"), flat("M-9-15h18v12q-9 4-18 0z", "#1c0f0c"),
               # Carved teeth and tongue: opened and emptied, the mouth is a mouth, not a hollow that waits for something.
               solid("M-6.5-3.2q6.5-5.6 13 0q-6.5 3-13 0z", "#8a3a2a", .3), line("M0-5.6v2", "#4a1a12", .4),
               [solid(box(x, -15, 2.6, 2.4), "#8c7a60", .3) for x in (-7.8, -4.6, -1.3, 2, 5.2)],
               solid("M-9-15.5Q-3-20 0-18Q3-20 9-15.5z", "clay"), oval(0, 46, 14, 3, "#08202c"),
               line("M-15 54" + "q2.5-3 5 1t5 0" * 3, "#9fdcdc", .6), moss(-38, 57, 9), moss(-24, -56, 9), id="water-finder")
    jaw = [solid("M-10-15.5h20v12Q0 6-10-3.5z", "chalk"), solid("M-9-15.5H9Q0-7-9-15.5z", "clay"), line("M-4-5q4 2 8 0", INK, .45)]
    # The hands' plate shows the stick's fork only once the eye is in, and only in the close view, where it is taken:
    # until then, or in the room, it would ask for the stick where it cannot go.
    fork = "M0 27q-2-14 0-28-9-7-11-20M0-1q8-8 9-23"
    fork_bed = at(0, STICK_Y, line(fork, "#f4e2bc", 8.8, .75, transform="translate(.8 1)"), line(fork, "#5c4430", 7.8),
                  line(fork, "#a88e6a", 5.2, transform="translate(.8 1)"), line(fork, "#c4ac86", 2, .6, transform="translate(1.6 1.8)"),
                  scale=STICK)
    clip = lambda room: at(128, 272,
              [] if room else fade_in(8, 13, fork_bed),
              keyed("2: alpha 0 scale 1.6; 5: alpha 1 scale 1", item(11, 9.5, -31, .29), pivot="9.5 -31", on="2-"),
              fade_in(5, 8, glow(-9.5, -31, 10, "amber", .35), glow(9.5, -31, 10, "amber", .35)),
              reward(12, 0, -7.5, .3, shown=1 if room else 3.2, tw_on="6-13", tw_keys="6: alpha 0; 10: alpha 1"),
              keyed("5:; 12: y 16 scaley .45; 14:; 18: y 0 scaley 1", jaw, pivot="0 -15.5"),
              keyed("14: alpha 0; 16: alpha 1; 18: rotate -14; 20: rotate 14; 22: rotate -8; 24: rotate 0", item(22, 0, STICK_Y, STICK, -24),
                    pivot="0 8", on="14-"),
              keyed("21:; 26: x 30 y 9 rotate 4", drum(0, 44, 16, 2.5, "jade"), groove(ellipse(0, 44, 10, 2.2), .4), ball(0, 43, 2, "gold"),
                    pivot="0 45"),
              fade_in(24, 28, oval(0, 46, 14, 3, "aqua"), line("M-12 48q-3 3-3 11M11 48q3 4 3 11M-3 49v12", "#c8fbff", 1.1, .8),
                      glow(0, 40, 22, "teal", .6)),
              reward(23, 0, 36, .4, shown=1 if room else 3.2, tw_on="26-34", tw_keys="26: alpha 0 y 8 scale .6; 33: alpha 1 y 0 scale 1 ease out", tw_pivot="0 36"),
              area(-40, -58, 80, 120), tw_name="finder", tw_frames=34, tw_labels="s3=13 s4=34")
    return fixed, clip


def moon_shrine():
    """Moonlight falls on an empty mirror stand beside a shut shrine."""
    stand = [boulder(-34, 38, 20, 9), boulder(-16, 41, 10, 6), drum(-32, 24, 9, 12, "chalk"),
             solid("M-45 24L-46-6Q-32-28-18-6L-19 24z", "chalk"), groove("M-43 21V-5Q-32-23-21-5V21", .4)]
    shrine = [slab(26, 38, 31, 16, "umber"), slab(26, 31, 27, 7), solid(box(5, -10, 42, 39), "ochre"), drum(7, -8, 3.6, 36, "chalk"),
              drum(45, -8, 3.6, 36, "chalk"),
              solid("M-2-9L26-34L54-9z", "ochre"), groove("M6-12L26-29L46-12z", .5), slab(26, -10, 29, 4, depth=1),
              groove(inscription(26, 45, 8, 5.5), .5)]
    fixed = at(520, 268, shadow(22, 54, 44), carved(stand), carved(shrine), group(recess(9, -32, 4, .56, -28), tw_on="zoom10"),
               flat(box(13, -3, 26, 31), "alcove"),
               ball(26, -19, 5.4, "gold"), ball(26, -19, 4, "slate"), moss(4, 37, 7), id="moon-shrine")

    def leaf(side):
        hinge = 26 + 13 * side
        return keyed("12:; 19: scalex .14", at(26, 0, solid(box(0, -3, 13, 31), "lapis"), line(box(1.5, -1.5, 10, 28), "#d8e4f4", .5),
                                               flat("M0 5a7 7 0 0 1 0 14z", "#dce8f8"), dots([(8, 2), (5, 23), (9, 20)], "#fff", 1),
                                               mirror=side < 0), pivot=f"{hinge} 12")
    clip = at(520, 268, reward(10, 26, 13, .36, shown=3.8, tw_on="12-20"), leaf(-1), leaf(1),
              keyed("2: alpha 0 scale 1.4; 5: alpha 1 scale 1", item(9, -32, 4, .56, -28), pivot="-32 4", on="2-"),
              keyed("6: scale .05; 10: scale 1 ease linear", flat("M-32-7L26-21v4L-32 4z", "#dcf0ff", .5),
                    line("M-32-2L26-19", "#fff", 1, .9), pivot="-32 -2", on="6-"),
              fade_in(5, 7, glow(-32, -2, 15, "mist")), fade_in(9, 12, ball(26, -19, 4, "aqua"), glow(26, -19, 17, "mist")),
              area(-50, -34, 106, 72), tw_name="shrine", tw_frames=20)
    return fixed, clip


def dry_font():
    """A lotus, shut tight in a parched basin."""
    font = [drum(0, 35, 24, 5, "umber"), solid(symmetric("M0 6L13 6Q9 22 16 35Q8 38 0 38"), "ochre-column"),
            solid(symmetric("M0-6L34-6C33 6 20 11 0 11"), "ochre"), both_sides(groove("M7 2l-1 8M16 1l-3 8M24 0l-5 7M30-2l-5 6", .5)),
            ball(0, -6, 35, "chalk", 8), oval(0, -6, 30.5, 5.8, "#5c3c24"), oval(0, -4.8, 28, 4.4, "#a47c4c")]
    fixed = at(526, 422, shadow(4, 42, 42), carved(font),
               line("M-26-5l7 1 4-3M-19-4l2 3M-15-7l6 2-1 4M25-5l-7-1-4 3-6-1M18-6l1-2M14-3l2 2", INK, .4),
               group(recess(14, 0, 24, .37), tw_on="zoom15"), id="dry-font")

    def petal(turn, opened):
        outline = "M0 0C-9-6-7-19 0-27C7-19 9-6 0 0z"
        return keyed(f"17:; 28: rotate {opened - turn}",
                     at(0, -5, solid(outline, "umber", .3), line("M0-2V-24M-2-4Q-5-12-2-21M2-4Q5-12 2-21", INK, .25, .6),
                        fade_in(13, 21, solid(outline, "petal", .2), line("M0-2V-20M-2-4Q-4-12-2-18M2-4Q4-12 2-18", "#d4709c", .25)),
                        turn=turn), pivot="0 -5")
    clip = at(526, 422,
              keyed("7: alpha 0 scale .4; 16: alpha 1 scale 1", oval(0, -5.6, 30, 5.4, "aqua"), line(ellipse(0, -5, 20, 3), "#fff", .4, .7),
                    pivot="0 -5", on="7-"),
              [petal(*row) for row in ((0, 0), (-5, -30), (5, 30), (-11, -58), (11, 58), (-4, -82), (4, 82))],
              reward(15, 0, -19, .38, shown=4.2, tw_on="22-30", tw_keys="22: alpha 0 scale .4 y 8; 29: alpha 1 scale 1 y 0", tw_pivot="0 -19"),
              keyed("7: alpha 0; 8: alpha 1; 15:; 17: alpha 0", line("M-24-29Q-18-26-17-6", "#7fe4ee", 2.2),
                    line("M-24-29Q-18-26-17-6", "#fff", .7), dots(scatter(-17, -8, 6, 3, 12), "#e8ffff", .9), on="7-17"),
              # The cup pours, and is set down in its place in the font's foot.
              keyed("2: alpha 0 x -34 y -58 scale 1.135; 4: alpha 1; 8: rotate 88; 15: rotate 108; 19: rotate 0; 25: x 0 y 0 scale 1",
                    item(14, 0, 24, .37), pivot="0 24", on="2-"),
              area(-38, -34, 76, 74), tw_name="lotus", tw_frames=30)
    return fixed, clip


def cold_hearth():
    """A token frozen in ice, in a pan over a hearth with no wood."""
    hearth = [slab(0, 38, 42, 7, "umber", 6), voussoirs(0, 30, 21, 34, 7, "ochre", light=0),
              block([(-34, 30), (-21, 30), (-21, 37), (-34, 37)], "ochre"), block([(21, 30), (34, 30), (34, 37), (21, 37)], "ochre"),
              both_sides(cord("M25-8q9-2 6 5", "bronze", 1.6)), solid(symmetric("M0-9L27-9Q24 1 0 1"), "bronze"),
              ball(0, -9, 27, "gold", 4), oval(0, -9, 24, 2.8, "#3a2412")]
    fixed = at(92, 416, shadow(4, 45, 56), flat(archway(0, 37, 22, 29), "#b89868"), glow(0, 9, 22, "dark", .7, 9), carved(hearth),
               group(recess(16, 0, 24, .42), tw_on="zoom17"),
               dots(scatter(0, 36, 18, 1.2, 44), "#9a928c", 1.2),
               # Iron cramps hold the arch's feet to the apron; nothing of iron stands free by it.
               [[solid(box(x - 5, 33.5, 10, 6), "iron", .3), dots([(x - 3, 35.4), (x + 3, 35.4), (x - 3, 37.8), (x + 3, 37.8)], "#d8d0c4", .9)]
                for x in (-27.5, 27.5)], id="cold-hearth")
    ice = [flat("M-21-8L-22-28L-12-40L4-43L18-35L22-18L20-8Q0-4-21-8z", "#8fdcff", .58),
           flat("M-22-28L-12-40L4-43L-2-33L-14-26z", "#fff", .6), flat("M18-35L22-18L20-8L11-7L13-27z", "#2a7cb0", .45),
           line("M-21-8L-22-28L-12-40L4-43L18-35L22-18L20-8M-14-26l-1 19M-2-33L13-27L18-35M-8-22l5 4-2 5M6-16l4 3", "#f0ffff", .5, .9),
           flat("M-24-8l2 10 2-8 2 5 2-6zM12-6l2 7 2-7 3 10 2-12z", "#d4f8ff", .9)]
    clip = at(92, 416, fade_in(2, 5, flat(archway(0, 37, 20, 27), "alcove")),
              keyed("2: alpha 0 y -6; 5: alpha 1 y 0", item(16, 0, 26, .5), on="2-"),
              keyed("5: scale .1; 9: scale 1; 12: scaley 1.15; 15: scaley .9; 18: scaley 1.1; 21: scaley 1", glow(0, 20, 40, "amber", .8),
                    use("flames", -7, 29, .65), use("flames", 7, 29, .7), use("flames", 0, 30, .85), pivot="0 29", on="5-"),
              group(item(17, 0, -19, .4), tw_on="1-20"), fade_in(12, 18, oval(0, -8.6, 22, 2.2, "aqua", .8)),
              reward(17, 0, -19, .4, shown=3.9, tw_on="21"),
              keyed("8:; 18: scaley .2 alpha .8; 20: alpha 0", ice, pivot="0 -7", on="1-20"),
              keyed("9: alpha 0; 13: alpha 1 y -6; 20: alpha 0 y -20", glow(-9, -26, 15, "mist"), glow(10, -32, 13, "mist"), on="9-20"),
              area(-38, -44, 76, 88), tw_name="ice", tw_frames=21)
    return fixed, clip


def targets():
    props, clips = zip(water_finder(), moon_shrine(), dry_font(), cold_hearth())
    finder, *others = clips
    views = "main3 zoom10", "main3 zoom15", "main3 zoom17"
    return props, group(seen_in("zoom12", finder(False)), group(finder(True), tw_on="main3"), map(seen_in, views, others), seen_in("main3 zoom2", reward(2, 628, 325, .36, -70, name="loose-leaf", shown={"1 main3": 1, "zoom2": 4.6})), id="live")
