#!/usr/bin/env python3
"""Level 1's intro in three shots, timed to introCue.ogg: the lake, the tower's door, the study."""
import math
import random

from kit.drawing import gradient, key, line, mix, num, oval, rect, spline, use, write_sheet
from kit.filming import DOOR_DEFINITIONS, STUDY, clip, piece, swinging_door, veil
from shell.landscape import land

from traveller import traveller

rng = random.Random(9)
TOWN = "../shell/town.svg"
FRAMES_PER_SECOND = 24


def second(time):
    return 1 + round(time * FRAMES_PER_SECOND)


# The music's cues, and the cuts between the shots
STAR, STRIKE, BOOK, SCATTER, SLAM = (second(time) for time in (6, 9, 12, 16, 18))
TO_DOOR, TO_STUDY, DARK, LAST = second(10.1), BOOK + 4, second(20.2), 551
SKIPPABLE = 42
DOME = (630, 66)


def aim(frame, x, y, zoom, ease=None):
    """A camera key that puts (x, y) of a stage-sized picture mid-stage, as far as its edges allow."""
    return key(frame, ease, x=max(800 - 800 * zoom, min(0, 400 - x * zoom)), y=max(480 - 480 * zoom, min(0, 240 - y * zoom)), scale=zoom)


def shake(frame, x, y, zoom):
    return [aim(frame + step, x + jolt, y - jolt * .7, zoom, "linear")
            for step, jolt in ((1, 5), (3, -4), (5, 3), (7, -2), (9, 1), (11, 0))]


def moment(lines, x, y, keys, **attributes):
    """Something at (x, y) that is there from its first key to its last."""
    first, last = (text.split(":")[0] for text in (keys[0], keys[-1]))
    return clip(lines, keys, on=f"{first}-{last}", transform=f"translate({num(x)} {num(y)})", **attributes)


def in_halves(drawing, detail):
    """A stage-sized picture as two that overlap: cut into the packer's tiles, it would show a seam when it is scaled."""
    return [clip(drawing, crop=f"{left} 0 404 480", detail=detail) for left in (0, 396)]


def any_spark(size):
    return [use(rng.choice(("spark", "spark", "gold-spark")), 0, 0, size)]


def burst(x, y, frame, count, reach, size):
    """A ring of light, and sparks that fly out and sink."""
    lines = [moment([f'<circle r="{reach / 2:g}" fill="none" stroke="#d8fff8" stroke-width="{reach / 70:.1f}"/>'], x, y,
                    [key(frame, scale=.1), key(frame + 18, "out", scale=2.2, alpha=0)])]
    for index in range(count):
        angle, far, life = index * math.tau / count + rng.uniform(-.1, .1), rng.uniform(.35, 1) * reach, rng.randint(13, 22)
        across, down = far * math.cos(angle), far * math.sin(angle) * .8
        lines.append(moment(any_spark(size), x, y,
                            [key(frame, scale=.5), key(frame + life, "out", x=across, y=down, scale=rng.uniform(.6, 1.2), rotate=60),
                             key(frame + life + 14, "in", y=down + reach * .15, scale=.2, alpha=0)]))
    return lines


# The lake

def falling_star():
    start = (200, 24)

    def position(share):
        return (start[0] + (DOME[0] - start[0]) * share, start[1] + (DOME[1] - start[1]) * share - 70 * share * (1 - share))

    leaves = STAR + 20
    flight, turn, dust = [key(STAR - 4, scale=0), key(STAR + 8, scale=.9), key(leaves, scale=.55)], [key(leaves, alpha=0, rotate=-5)], []
    for frame in range(leaves + 2, STRIKE + 1, 2):
        share = ((frame - leaves) / (STRIKE - leaves)) ** 1.6
        (x, y), (next_x, next_y) = position(share), position(share + .01)
        flight.append(key(frame, "linear", x=x - start[0], y=y - start[1], scale=.55 + .45 * share))
        turn.append(key(frame, "linear", alpha=min(1, share * 8), rotate=math.degrees(math.atan2(next_y - y, next_x - x))))
        dust.append(moment(any_spark(.35), x, y,
                           [key(frame, scale=1), key(frame + 22, "linear", x=rng.uniform(-8, 8), y=rng.uniform(8, 30), scale=.3, alpha=0)]))
    star = [clip([use("falling-star")], [key(1, alpha=0), *turn]),
            clip([use("spark", 0, 0, 1.8)], [key(STAR), key(STRIKE, "in", rotate=400)])]
    return [*dust, moment(star, *start, flight)]


def town():
    picture = in_halves([f'<use href="{TOWN}#above-water"/>', f'<use href="{TOWN}#lake"/>', use("crescent", 730, 88)], 1.5)
    swans = clip([use("swan", 400, 368, .6), use("swan", 378, 372, .42)], [key(STRIKE, "linear", x=70)])
    glow = moment([oval(0, 0, 70, 70, "url(#starlight)"), clip([use("rays", 0, 0, 1.1)], [key(STRIKE), key(TO_DOOR, "linear", rotate=30)])],
                  *DOME,
                  [key(STRIKE, scale=1.9), key(STRIKE + 16, "out", scale=1), key(TO_DOOR, scale=.85)])
    # The star's light runs down the tower, window by window.
    windows = [moment([oval(0, 0, 20, 22, "url(#starlight)")], x, y,
                      [key(STRIKE + 5 + 4 * step, scale=0), key(STRIKE + 9 + 4 * step, "out", scale=1.2), key(TO_DOOR, scale=.9)])
               for step, (x, y) in enumerate(((634, 89), (637, 121), (628, 154), (634, 196)))]
    camera = [aim(1, 300, 290, 1.2), aim(STAR, 440, 200, 1.08), aim(STAR + 34, 440, 200, 1.08), aim(STRIKE, 590, 126, 1.95),
              *shake(STRIKE, 590, 126, 1.95), aim(TO_DOOR, 625, 150, 2.4, "in")]
    return clip([*picture, swans, *falling_star(), glow, *windows, *burst(*DOME, STRIKE, 26, 150, .5)], camera, id="town")


def grass(left, right, ground, tall, colours, count):
    blades = {colour: "" for colour in colours}
    for _ in range(count):
        x, height, lean = rng.uniform(left, right), rng.uniform(.4, 1) * tall, rng.uniform(-.35, .35) * tall
        y, half = ground + rng.uniform(0, 5), .8 + tall / 50
        blades[rng.choice(colours)] += (f"M{num(x - half)} {num(y)}q{num(half)} {num(-height * .6)} {num(lean)} {num(-height)}"
                                        f"q{num(-lean * .7)} {num(height * .5)} {num(2 * half - lean)} {num(height)}z")
    return [f'<path d="{data}" fill="{colour}"/>' for colour, data in blades.items() if data]


def shore_road():
    bank = spline([(x, 424 + rng.uniform(-4, 3)) for x in range(-60, 1300, 80)], 5)
    cobbles = ["".join(oval(x + row % 2 * 10 + rng.uniform(-3, 3), 441 + row * 6.5 + rng.uniform(-1, 1), rng.uniform(6, 9.5), 2.4,
                            mix("#33294e", "#705474", rng.random())) for x in range(0, 1240, 21)) for row in range(5)]
    rails = [line(f"M{x} 402h150M{x} 416h150", "#2a1a2c", 4) + line(f"M{x} 400.5h150", "#c9847a", .9) +
             "".join(rect(post, 391, 6, 42, "url(#walnut)", corner=2) for post in range(x + 4, x + 150, 45)) for x in (40, 470, 900)]
    return [*(use("rushes", x, 430, rng.uniform(1.4, 2.2)) for x in (230, 262, 420, 680, 712, 860, 1120)), land(bank, 490, "url(#bank)"),
            use("fir-2", 10, 436, 3.4), *rails, use("boulder", 770, 434, 1.5), use("bush", 806, 436, 1.8), use("bush", 300, 436, 1.5),
            *grass(0, 1240, 432, 15, ("#1e4046", "#2f5a58", "#16283c"), 420),
            rect(0, 437, 1240, 35, "#231a3a"), *cobbles, use("street-lamp", 345, 438, 3.6), use("street-lamp", 1090, 438, 3.6),
            use("barrel", 1130, 440, 2.4), use("cat", 1129, 408, .95), *grass(0, 1240, 478, 17, ("#0e1a2c", "#16303a"), 420)]


def lake_shot():
    stops, leaves = STAR + 6, STAR + 34
    her = traveller(1, STRIKE, 1.4, pace=[(stops - 8, 1), (stops + 4, 0)], look=[(STAR, 0), (STAR + 14, -26), (leaves + 10, -18)],
                    lean=[(STAR, 0), (STAR + 16, -5)], reach=[(STAR + 12, 4), (STAR + 28, -112)],
                    shoulder=[(STAR + 6, -22), (STAR + 24, -6)])
    walk = clip(her, [key(stops - 8, "linear", x=500), key(stops + 4, "out", x=522)], transform="translate(120 458)")
    fireflies = [clip([use("firefly", rng.uniform(60, 1150), rng.uniform(350, 440), 1.5)],
                      [key(frame, x=rng.uniform(-26, 26), y=rng.uniform(-16, 16), alpha=rng.uniform(.2, 1))
                       for frame in range(1, STRIKE, 30)])
                 for _ in range(14)]
    ground = [clip(['<use href="#shore-road"/>'], crop=f"{left} 200 622 284") for left in (0, 618)]
    road = clip([*ground, walk, *fireflies],
                [key(stops + 8, x=-390), key(leaves), key(STRIKE - 8, "in", x=-900, y=190, scale=1.45)], id="road", on=f"1-{STRIKE - 8}")
    clumps = [clip(grass(x - 70, x + 70, 484, 84, ("#060a18", "#0c1a2a"), 46), on="1-") for x in (60, 560, 760, 1250)]
    reeds = clip(clumps, [key(stops + 8, x=-700), key(leaves), key(STRIKE - 20, "in", x=-900, y=110)], id="near-reeds",
                 on=f"1-{STRIKE - 20}")
    return clip([town(), road, reeds], id="lake-shot", on=f"1-{TO_DOOR}")


# The door

def door_shot():
    """The hub's picture of the door, enlarged until its frame lies outside the stage."""
    first, arrives = TO_DOOR + 1, TO_STUDY - 12
    picture = in_halves(['<use href="../shell/doorway.svg#doorway" transform="translate(400 152) scale(1.9)"/>'], 1.2)
    starlight = clip([oval(0, 0, 120, 220, "url(#starlight)", .8)],
                     [key(first, alpha=.5), key(first + 12, alpha=.9), key(first + 24, alpha=.6), key(TO_STUDY, alpha=1)],
                     transform="translate(474 240)", detail=.25)
    her = traveller(first, TO_STUDY, 2.2, pace=[(first, 1)], look=[(first, -12), (arrives, 0)], shoulder=[(first, -30), (arrives, -52)],
                    elbow=[(first, -50)])
    walk = clip(her, [key(first), key(first + 18, "linear", x=112, y=-14), key(arrives, "linear", x=222, y=-66, scale=.94),
                      key(TO_STUDY, "linear", x=262, y=-76, scale=.86)], transform="translate(210 468)")
    bloom = moment([oval(0, 0, 200, 300, "url(#starlight)")], 474, 260,
                   [key(arrives - 8, scale=.5, alpha=0), key(TO_STUDY, "in", scale=2, alpha=1)], detail=.2)
    return clip([*picture, starlight, walk, bloom], [aim(first, 400, 240, 1), aim(TO_STUDY, 470, 262, 1.3, "in")], id="door-shot",
                on=f"{first}-{TO_STUDY}")


# The study

BOOK_AT = (440, 262)
# Where the book's sparks settle: on what the player will find in the room
FINDS = ((104, 189), (102, 262), (335, 316), (497, 269))


def book():
    first = TO_STUDY + 1
    hover = [key(first, y=26, scale=.8), key(first + 26, y=-3, scale=1, rotate=4), key(first + 46, y=5, rotate=-3),
             key(SCATTER - 26, y=-4, rotate=3),
             *(key(frame, "linear", rotate=(frame - SCATTER + 24) * .4 * (-1) ** (frame // 2), scale=1 + (frame - SCATTER + 24) * .012)
               for frame in range(SCATTER - 22, SCATTER + 1, 2))]
    light = [clip([oval(0, 0, 130, 130, "url(#starlight)", .8)],
                  [key(first, scale=.7), key(SCATTER - 24, scale=1), key(SCATTER, "in", scale=1.6)], detail=.3),
             clip([use("rays", 0, 0, 1.3)], [key(first, scale=.6), key(SCATTER, "in", rotate=140, scale=1.5)], detail=.5)]
    motes = [moment(any_spark(.4), BOOK_AT[0] + rng.uniform(-50, 50), BOOK_AT[1] + rng.uniform(0, 56),
                    [key(start, scale=0), key(start + 10, "linear", y=-20, scale=1), key(start + 26, "linear", y=-60, scale=0, rotate=90)])
             for start in range(first, SCATTER - 22, 4)]
    return [moment([*light, '<use href="../brenn_1/items.svg#item33" transform="scale(1.35)" tw:detail="1.5"/>'], *BOOK_AT, hover), *motes]


def scattering():
    lines = burst(*BOOK_AT, SCATTER, 30, 300, .8)
    for index in range(9):
        angle = index * math.tau / 9
        across, down = 170 * math.cos(angle), 120 * math.sin(angle)
        lines.append(moment([use("loose-page", 0, 0, 1.2)], *BOOK_AT,
                            [key(SCATTER, scale=.8), key(SCATTER + 16, "out", x=across, y=down, rotate=rng.uniform(-200, 200)),
                             key(SCATTER + 26, y=down + 14, scale=.1, alpha=0)]))
    for index, (x, y) in enumerate(FINDS):
        lands = SCATTER + 26 + 3 * index
        lines.append(moment([use("spark", 0, 0, 1.3)], *BOOK_AT,
                            [key(SCATTER, scale=.6), key(SCATTER + 12, "out", x=(x - BOOK_AT[0]) * .5, y=-130 + 18 * index, scale=1),
                             key(lands, x=x - BOOK_AT[0], y=y - BOOK_AT[1], rotate=180), key(lands + 4, scale=1.7),
                             key(lands + 14, scale=0)]))
    # The rest stream out through the door before it shuts.
    for index in range(14):
        gone = SLAM - 22 + index
        lines.append(moment(any_spark(.8), *BOOK_AT,
                            [key(SCATTER, scale=.5), key(SCATTER + 12, "out", x=rng.uniform(-30, 90), y=rng.uniform(-150, -50), scale=1),
                             key(gone, "in", x=rng.uniform(140, 170), y=rng.uniform(-50, -10), scale=.4)]))
    return lines


def traveller_in_study():
    first, stops, turns = TO_STUDY + 1, TO_STUDY + 44, SLAM + 4
    drawn = traveller(first, turns, 1.8, -1, pace=[(stops - 8, 1), (stops + 4, 0)],
                      look=[(stops, -4), (SCATTER, 2), (SCATTER + 5, -20), (SLAM, -10)],
                      lean=[(stops + 8, 0), (SCATTER, 10), (SCATTER + 5, -13), (SLAM - 6, -3)],
                      reach=[(stops + 8, 4), (SCATTER - 4, -112), (SCATTER + 5, -150), (SLAM - 8, -10)],
                      shoulder=[(stops - 10, -40), (stops + 14, -4)], elbow=[(stops - 10, -62), (stops + 14, -24)],
                      gust=[(SCATTER - 20, 0), (SCATTER, 7), (SCATTER + 4, 24), (SLAM, 3)])
    startled = traveller(turns + 1, DARK, 1.8, lean=[(turns, -10), (turns + 20, -2)], look=[(turns, -12), (turns + 22, -4)],
                         gust=[(turns, 16), (turns + 16, 0)],
                         shoulder=[(turns + 6, -10), (turns + 30, -72)], elbow=[(turns + 6, -40), (turns + 30, -52)])
    path = [key(first, x=190), key(stops - 8, "linear", x=26), key(stops + 4, "out", x=0), key(SCATTER), key(SCATTER + 7, "out", x=16),
            key(SLAM), key(turns, "in", y=-7, scalex=.5), key(turns + 4, "out", x=-14, y=0, scalex=1)]
    return clip([clip(drawn, on=f"{first}-{turns}"), clip(startled, on=f"{turns + 1}-")], path, on=f"{first}-{DARK}",
                transform="translate(528 472)", detail=1.4)


def study_shot():
    first = TO_STUDY + 1
    cap = f'<use href="{STUDY}#door-cap-face" transform="translate(614 261)"/>'  # the lock as the room shows it
    room = clip([piece(0, 0, 284, 480), piece(276, 0, 524, 480), cap], detail=1.4)
    door = swinging_door([key(1, scalex=.2), key(SLAM - 7), key(SLAM, "in", scalex=1), key(SLAM + 2, scalex=.95), key(SLAM + 4, scalex=1)],
                         f"{first}-{SLAM + 4}", mounted=[cap])
    dust = [moment([oval(0, 0, 30, 16, "url(#cool)", .7)], 614 + 36 * side, 348,
                   [key(SLAM, scale=.3), key(SLAM + 22, "out", x=44 * side, y=-8, scale=1.5, alpha=0)])
            for side in (-1, -.4, .4, 1)]
    lock = moment([oval(0, 0, 46, 46, "url(#starlight)")], 614, 261,
                  [key(SLAM + 2, alpha=0), key(SLAM + 10, alpha=.9), key(SLAM + 40, alpha=0, scale=.6)])
    glints = [moment([use("spark", 0, 0, 1.2)], x, y, [key(DARK + 20 + 9 * index, scale=0), key(DARK + 27 + 9 * index, scale=1, rotate=45),
                                                       key(DARK + 37 + 9 * index, scale=0, rotate=90)])
              for index, (x, y) in enumerate(FINDS)]
    camera = [aim(first, 560, 310, 1.3), aim(SCATTER, 470, 300, 1.75), aim(SCATTER + 20, 410, 250, 1.04, "out"),
              aim(SLAM - 12, 410, 250, 1.04),
              aim(SLAM, 470, 276, 1.2, "in"), *shake(SLAM, 460, 274, 1.2), aim(DARK, 560, 290, 1.5), aim(DARK + 1, 370, 220, 1.25, "hold"),
              aim(LAST - 6, 400, 240, 1)]
    return clip([room, f'<use href="{STUDY}#fire"/>', door, *dust, lock, *book(), traveller_in_study(), *scattering(), *glints],
                camera, id="study-shot", on=f"{first}-")


def veils():
    night, flash = "#060812", "#e4fff8"
    return [veil(night, [(1, 1), (22, 0)]), veil(flash, [(STRIKE, .9), (STRIKE + 9, 0)]),
            veil(night, [(TO_DOOR - 4, 0), (TO_DOOR, 1), (TO_DOOR + 1, 1), (TO_DOOR + 5, 0)]),
            veil(flash, [(TO_STUDY - 8, 0), (TO_STUDY, 1), (TO_STUDY + 1, 1), (TO_STUDY + 11, 0)]),
            veil(flash, [(SCATTER, .85), (SCATTER + 8, 0)]),
            veil(night, [(SLAM, 0), (SLAM + 3, .3), (DARK - 14, .3), (DARK, 1), (DARK + 3, 1), (DARK + 30, 0)])]


def skip_button():
    face = ['<tw:area x="-84" y="-26" width="168" height="52"/>', use("pill-160"), use("icon-skip", -54, 0, .85),
            '<text tw:box="-36 -17 102 34" font-size="18" fill="#f3e3bb">Skip</text>']
    return clip(face, [key(1, alpha=0), key(SKIPPABLE - 12), key(SKIPPABLE, alpha=1)], name="skip", button="",
                transform="translate(706 448)")


DEFINITIONS = [*DOOR_DEFINITIONS, gradient("bank", [(0, "#2c4450"), (.3, "#182438"), (1, "#0a1022")], x2=0, y2=1),
               clip(shore_road(), id="shore-road")]
film = clip([lake_shot(), door_shot(), study_shot(), *veils()], id="film", touch="none")
story = clip(['<tw:area x="0" y="0" width="800" height="480"/>', film, skip_button()],
             name="story", frames=LAST, play="once", labels=f"skippable={SKIPPABLE}", **{"class": "IntroClip"})
write_sheet(__file__, "Level 1's intro.", ["cast.svg", "../kit/controls.svg", "../shell/countryside.svg"], DEFINITIONS,
            clip(story, symbol="promo1"))
