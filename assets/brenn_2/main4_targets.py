"""What changes in the sanctum: its loose cup, the relief puzzle's thumbnail and its four targets."""
from kit.drawing import area, at, both_sides, box, ellipse, fade_in, group, keyed, mix, polar, spiral, spokes, symmetric, tag, use

from painting import INK, archway, ball, carved, cord, dots, flat, glow, groove, line, oval, seen_in, shadow, solid, tone
from props import candle, item, recess, reward
from relief import empty_bed, shards
from stonework import drum, inscription, slab, voussoirs

SOCKET_ITEMS = [10, 12, 15, 17, 19, 21]  # of a1 to a6, clockwise from the top
DOOR_RADIUS = 62
SCEPTRE = 21


def sceptre_hollow(number, x, y, scale):
    """The sceptre's bed, which a long handle with a round end could be taken for: its orb is stained violet, its crown
    and heel are lined in gold, and its spiral bands are cut into the shaft; all faint, so that the bed is not taken for
    the sceptre itself."""
    bands = "M-3.4-8l6.8-3M-3.3-2l6.6-3M-3.2 4l6.4-3M-3.1 10l6.2-3M-3 16l6-3M-3 22l6-3"
    gilt = "M-7.5-23q2 4 4.5 3l3-3 3 3q2.5 1 4.5-3 0 7-3.5 8v2h-8v-2q-3.5-1-3.5-8zM-3.6 26h7.2v3L0 33l-3.6-4z"
    return [recess(number, x, y, scale),
            at(x, y, at(0, 0, line(bands, "#b070f0", 1.7, .3), line(bands, INK, .5, .35, transform="translate(0 1.2)"),
                        oval(0, -24, 6.2, 6.2, "#7c3cc0", .3), line(ellipse(0, -24, 4.2), "#e4c4ff", .7, .3),
                        line(gilt, "#f0c860", .9, .35), turn=40), scale=scale)]


def great_door(hollows=True):
    """A stone wheel with six sockets, bolted from a sun niche and a moon niche.

    Without `hollows` it is the wheel as the room sees it: the sockets take their symbols only in the close view, so the
    room shows them as plain rounds, and a drop there is not invited."""
    def niche(x, cup):
        return [carved(voussoirs(x, -6, 15, 21, 7, "ochre"), solid(archway(x, 22, 15, 43), "ochre"), slab(x, 23, 20, 5, depth=3),
                       solid(f"M{x - 14} 28h28l-9 12h-10z", "ochre"), ball(x, -40, 10.5, "lapis")),
                group(recess(cup, x, 6, .52), tw_on="zoom21")]
    sun = [line(spokes(0, 0, 5.5, 8.5, 12), "#ffd060", 1), ball(0, 0, 4.4, "gold")]
    moon = flat("M2-7A7.2 7.2 0 1 0 7 3A6 6 0 0 1 2-7z", "#e4ecf8")
    stair = [[flat(box(-14 - i * 4.5, 4 + i * 7.5, 28 + i * 9, 8), tone("ochre", .1 - i * .1)),
              flat(box(-14 - i * 4.5, 4 + i * 7.5, 28 + i * 9, 2.6), mix("#fff4d0", "#d09850", i / 7))] for i in range(8)]
    tunnel = [[voussoirs(0, y, inner, outer, 14, "ochre", 130, 280, light=light)]
              for y, inner, outer, light in ((-12, 17, 26, .5), (-9, 25, 37, .1), (-5, 36, 50, -.3), (0, 49, 66, -.6))]
    beyond = group(oval(0, 0, 63, 63, "#3a2012"), oval(0, -12, 19, 19, "first-light"), tunnel, stair, glow(0, -12, 36, "amber", .5),
                   clip_path="url(#doorway)")
    fixed = at(358, 212, shadow(0, 0, 104, 100),
               carved(voussoirs(0, 0, 63, 76, 16, "ochre", 122, 296, light=.1), cord("M-41 65A77 77 0 1 1 41 65", "gold", 1.6)),
               [groove(inscription(*polar(69.5, 122 + (i + .5) * 296 / 16), 1, 6), .5) for i in range(16)],
               tag("clipPath", oval(0, 0, 63, 63, INK), id="doorway"), beyond,
               niche(-100, 8), niche(100, 23), carved(slab(0, 65, 72, 8, depth=4)), id="great-door")
    places = [polar(38, -90 + i * 60) for i in range(6)]
    wheel = [carved(ball(0, 0, DOOR_RADIUS, "slate"), groove(ellipse(0, 0, 57.5)), cord(spokes(0, 0, 14, 56, 6), "bronze", 2),
                    [[ball(x, y, 16.5, "gold"), ball(x, y, 14.8, "ochre")] for x, y in places], ball(0, 0, 15, "bronze"),
                    ball(0, 0, 11.5, "lapis")),
             line(spiral(0, 0, 9, 3), "#ffd878", 1), dots([polar(59.8, a) for a in range(5, 360, 10)], "#e8c070", 1.5),
             [(sceptre_hollow if n == SCEPTRE else recess)(n, x, y, .44) for n, (x, y) in zip(SOCKET_ITEMS, places) if hollows],
             # Each token turns back about its own middle as the wheel turns, so that it stays as it was set in.
             [keyed("14:; 22: rotate -60; 35:; 49: rotate -120 ease in",
                    group(glow(x, y, 17, "amber", .6), item(n, x, y, .44), tw_name=f"a{i + 1}", tw_hidden=""), pivot=f"{x:.2f} {y:.2f}")
              for i, (n, (x, y)) in enumerate(zip(SOCKET_ITEMS, places))],
             group(glow(0, 0, 22, "teal"), line(ellipse(0, 0, 57.5), "#9ffff0", 1.2), tw_on="2-")]

    def shutter(x, keys, on):
        """A bronze door that keeps a niche shut until its cup's turn, so that its hollow is not offered too soon."""
        door = [solid(archway(x, 22, 15.5, 44), "bronze"), groove(archway(x, 19, 11.5, 37.5), .5),
                [cord(f"M{x - 13} {y}h26", "gold", 1.2) for y in (-2, 10)], ball(x, 4, 2.6, "gold")]
        return group(keyed(keys, carved(door), on=on), tw_window=f"{x - 16} -23 32 46")

    def offering(side, cup, start, colour, awaited):
        x = 100 * side
        return [keyed(f"{start + 6}:; {start + 12}: scalex .3",
                      at(0, 0, solid("M53 0l4-5h27v10H57z", "gold"), line("M60 0h21", INK, .5, .6), mirror=side < 0),
                      pivot=f"{84 * side} 0"),
                group(line(archway(x, 21, 14, 41), "#9ffff0", 1), glow(x, -40, 16, "teal", .6), tw_on=awaited),
                keyed(f"{start}: alpha 0 y -8; {start + 4}: alpha 1 y 0", item(cup, x, 6, .52), on=f"{start}-"),
                fade_in(start + 4, start + 9, glow(x, 0, 30, colour, .55), glow(x, -40, 20, colour))]
    clip = at(358, 212, group(keyed("14:; 22: rotate 60; 35:; 49: y 130 rotate 120 ease in", wheel), tw_window="-66 -66 132 131"),
              # The sun's door is gone once the six sockets are full; the moon's rises as the wheel turns.
              shutter(-100, "1:", "1"), shutter(100, "13:; 21: y -46 ease in", "1-21"),
              # A niche's sign shows once its door is open, so that neither cup is invited before the wheel takes it;
              # the room, where no cup is taken, shows each sign only once its cup is in.
              group(at(-100, -40, sun), tw_on="2-" if hollows else "3-"), group(at(100, -40, moon), tw_on="21-" if hollows else "24-"),
              offering(-1, 8, 3, "amber", "2"), offering(1, 23, 24, "mist", "23"),
              fade_in(38, 50, group(glow(0, -12, 100, "amber", .45), tw_detail=".3")),
              area(-122, -70, 244, 140), tw_name="great-lock", tw_frames=50, tw_labels="s2=2 s3=23 s4=50")
    return fixed, clip


def corded_relic():
    """A bundle tied up in cord, on a pedestal carved with a knife."""
    fixed = at(134, 312, shadow(3, 48, 40),
               carved(slab(0, 42, 26, 6), solid(box(-18, 14, 36, 26), "ochre"), groove(box(-15.5, 17.5, 31, 20), .4),
                      slab(0, 9, 29, 6, depth=6)),
               group(recess(4, 0, 27.5, .46, 48), tw_on="zoom5"), solid("M-22 7Q-24 0-16 1Q0-2 16 1Q24 0 22 7Q0 10-22 7z", "blood"), id="relic-pedestal")

    def cloth(side):
        return keyed(f"11:; 19: x {side * 4} scalex 1.35 scaley .16 ease in",
                     at(0, 0, solid("M-.5 5C14 6 19-2 17-12C15-22 8-25 4-29L10-38Q4-36-.5-39z", "chalk"),
                        line("M3-27Q12-16 10 2M1-25Q5-12 3 3M2-30l2-6", "#8a7454", .5), line("M0-2Q10-1 16-5", "#2f55a4", 1.4),
                        mirror=side < 0), pivot="0 6")

    def cords(side):
        run = "M0-28l5-1M0-20Q8-19 13-21M0-10Q10-9 17-12M0-10Q9-4 12 3M0-10Q7-16 9-24M0-28q9-7 9 0q-3 3-9 0q5 4 5 10"
        return keyed(f"8:; 14: x {side * 14} y 14 rotate {side * 30} alpha 0 ease in",
                     at(0, 0, cord(run, "blood", 1.7), line(run, "#ffc8a0", 1.3, .5, stroke_dasharray=".3 1.2", stroke_linecap="butt"),
                        mirror=side < 0), on="1-14")
    clip = at(134, 312, reward(5, 0, -8, .46, -24, shown=4.4, tw_on="11-21"), cloth(-1), cloth(1), cords(-1), cords(1),
              # The knife cuts down through the cords and is laid back in its place on the pedestal.
              keyed("2: alpha 0 x 11 y -59.5 rotate -180 scale 1.087; 4: alpha 1; 9: y -29.5 ease in; 16: x 0 y 0 rotate 0 scale 1",
                    item(4, 0, 27.5, .46, 48), pivot="0 27.5", on="2-"),
              area(-30, -40, 60, 86), tw_name="relic", tw_frames=21)
    return fixed, clip


def headless_priest():
    """He sits with his hands crossed over a horn until he has his skull again."""
    throne = [slab(0, 54, 42, 8, "umber", 6), solid(symmetric("M0-62Q12-60 17-52L27-56L29 52L0 52"), "slate"),
              groove(symmetric("M0-57Q11-55 15-47L23-50L24 10L0 10"), .5),
              [at(0, -33, solid("M-2-15L0-22L2-15z", "gold"), turn=a) for a in range(-100, 101, 25)], ball(0, -33, 15.5, "gold"),
              ball(0, -33, 13.5, "ochre"),
              both_sides(solid(box(24, 14, 12, 38), "slate"), ball(30, 13, 7, "slate"), groove(spiral(30, 13, 5, 2), .4))]
    body = [solid(symmetric("M0-20L8-21Q21-19 22-8L23 18Q27 24 24 32L26 48Q12 52 0 49"), "blood"),
            flat(symmetric("M0-20L7-20Q12-4 7 14L0 16"), "#24101a"),
            cord("M0-22V14", "chalk", 2.2),
            both_sides([cord(f"M1 {y}q6 3 {8 - abs(y + 9) * .2}-1", "chalk", 1.2) for y in range(-16, 4, 4)],
                       line("M8-21Q14-4 8 16Q14 22 10 49", "#e8b858", 2.2), line("M14 27q4 9 2 21M20 28l1 18M12 22q6-3 12 3", INK, .5, .6),
                       solid("M4 47h7q4 5 3 8H3q-1-4 1-8z", "gold"), line("M4 51q4-2 9 0M8 50v5", INK, .4))]
    fixed = at(580, 284, shadow(4, 62, 56), carved(throne), carved(body), group(recess(18, 0, -33, .44), tw_on="zoom19"),
               line("M-27-54L-38-30M-27-44l-9 14M-28-34l-8 4M-31-46q2 3 3 2M-34-38q4 2 6 1", "#e8e0d0", .25, .7), id="priest")

    def arm(side):
        fingers = "".join(f"M3 {4 + side}l-7 {d}" for d in (-5, -2, 1, 4))
        return keyed(f"5:; 9: rotate {side * 95}",
                     at(0, 0, cord(f"M20 10L4 {3 + side}M20 12L4 {5 + side}", "chalk", 1.5), cord(fingers, "chalk", 1.2),
                        cord("M9 3.5l-1.5 5", "gold", 1.6), ball(20, 11, 4.5, "blood"), mirror=side < 0), pivot=f"{side * 20} 11")
    clip = at(580, 284, keyed("2: alpha 0 y -8; 4: alpha 1 y 0", item(18, 0, -33, .44), on="2-"),
              keyed("6:; 9: y 9 scale 1.6", item(19, 0, 3, .4), on="1-9", pivot="0 3"), reward(19, 0, 12, .64, reach=16, shown=3.4, tw_on="10"),
              arm(-1), arm(1),
              area(-36, -58, 72, 114), tw_name="priest-bones", tw_frames=10)
    return fixed, clip


def altar():
    """Its seal is the sun-eye; its long casket holds the rod."""
    stone = [slab(0, 36, 58, 8, "umber", 7), solid(box(-47, -2, 94, 35), "ochre"),
             both_sides(drum(45, 0, 5, 32, "chalk"), groove(box(21, 5, 16, 23), .5), groove(spiral(29, 12, 4.5, 2), .45),
                        groove(spiral(29, 22, 4, 2), .45)),
             slab(0, -6, 56, 7, depth=11), both_sides(solid("M47-8Q58-10 58-24Q64-10 55-5z", "gold")), ball(0, 17, 16, "gold"),
             ball(0, 17, 14.5, "chalk"), groove(inscription(0, -2.3, 17, 5), .4)]
    fixed = at(358, 396, carved(stone), group(recess(20, 0, 17, .48), tw_on="zoom20"), candle(-42, -11, 14), candle(42, -11, 11),
               solid("M-31-17l3-14h56l3 14z", "violet"), flat("M-31-17l3-14h56l3 14z", "#1c0c30", .72),
               solid(box(-32, -17, 64, 8), "lapis"), line(box(-30.5, -15.5, 61, 5), "#e8b858", .6), id="altar")
    lid = [solid("M-33-16l2-13Q0-36 31-29l2 13z", "lapis"), line("M-30-18l1.5-9.5Q0-33.5 28.5-27.5L30-18z", "#e8b858", .7),
           both_sides(cord("M18-17v-14", "gold", 2), use("gilt-star", 24.5, -23), use("gilt-star", 11, -24)), ball(0, -24, 3.6, "violet")]
    # The sceptre lies over the raised lid, so that its glint is not hidden under it.
    clip = at(358, 396, keyed("5:; 9: y -15 scaley .55", lid, pivot="0 -17"), reward(21, 0, -23, .62, 50, reach=19, shown=4, tw_on="5-10"),
              keyed("2: alpha 0 scale 1.4 rotate -45; 5: alpha 1 scale 1 rotate 0", item(20, 0, 17, .48),
                    pivot="0 17", on="2-"),
              area(-56, -36, 112, 76), tw_name="rod-casket", tw_frames=10)
    return fixed, clip


def relief_thumbnail():
    """Stands for the nine-piece puzzle. Only its reward takes touches, so the button under it gets the rest."""
    fixed = at(136, 180, shadow(3, 6, 62, 64),
               carved(solid(box(-43, -43, 86, 86), "ochre"), groove(box(-40, -40, 80, 80), .5), slab(0, 44, 48, 6, depth=3)),
               use("horned-relief"), id="relief-frame")
    fallen = [at(x, 43 - 11 * size,
                 at(-u, -v, tag("clipPath", flat(outline, INK), id=f"fallen{k}"), group(use("horned-relief"), clip_path=f"url(#fallen{k})"),
                    line(outline, INK, .7)), scale=size, turn=turn)
              for k, x, size, turn in ((0, -31, .8, -8), (5, -12, .65, 12), (7, 13, .7, -14), (4, 32, .85, 7))
              for (u, v), outline in [shards()[k]]]
    clip = at(136, 180, keyed("4: alpha 0", empty_bed(), fallen, on="1-4"),
              group(solid(archway(0, 30, 21, 48), "alcove"), line(archway(0, 30, 21, 48), "#e8b858", 1), tw_on="5"),
              reward(18, 0, 9, .7, reach=24, shown=5.2, tw_on="5"), tw_name="relief", tw_frames=5, tw_touch="children")
    return fixed, [area(92, 136, 88, 92, tw_name="zoom55", tw_on="main4"), clip]


def targets():
    props, clips = zip(great_door(), corded_relic(), headless_priest(), altar(), relief_thumbnail())
    views = "zoom21", "main4 zoom5", "main4 zoom19", "main4 zoom20", "main4 zoom30"
    # The room has a lock of its own, the same but for the sockets' hollows; each view restores it from the game.
    room_lock = group(great_door(hollows=False)[1], tw_on="main4")
    return props, group(map(seen_in, views, clips), room_lock,
                        seen_in("main4 zoom13", reward(13, 207, 421, .42, name="loose-jade-cup", shown={"1 main4": 1, "zoom13": 5.4})), id="live")
