"""Puzzle 1, Voyage: a teak sea chest bound with rope, whose enamel tiles show a ship at sunset."""
from random import Random

from kit.drawing import disc, group, num, path, ring, star, tag, transform, use

from joinery import (GILT, GOLD, NACRE, RELIEF, along, around, fade, four_ways, grid, laid_out, lid, line, picture_tiles, placed, plate,
                     round_area, rounded, squircle, turning_arrows, well, write)

rng = Random(1)
PITCH = 80
CELLS = grid(6, 4, PITCH)
POCKETS = [(-280, -40), (280, 40)]
WHEELS = [(-286, 50), (286, -50)]


def waves(y, size, colour, foam):
    start = -250 - rng.uniform(0, size)
    crest = f"q{size * .45:g} 0 {size * .7:g} {-size * .26:g}q0 {size * .22:g} {size * .3:g} {size * .26:g}" * int(540 / size + 1)
    return [path(f"M{num(start)} {y}{crest}V170H-260Z", colour), line(f"M{num(start)} {y}{crest}", foam, size / 26)]


def mast(x, top, width):
    """Three square sails, each narrower than the one below."""
    parts, y = [line(f"M{x} 66V{top - 16}", "#3a1c10", 3.4), path(f"M{x} {top - 17}q12-5 20 0t16 0q-8 9-17 6t-19 3z", "#d83a3a")], top
    for share, tall in ((.55, .24), (.8, .32), (1, .38)):
        w, h = width * share, (44 - top) * tall
        parts += [path(f"M{num(x - w * .42)} {num(y)}h{num(w * .84)}q{num(w * .24)} {num(h / 2)} {num(w * .1)} {num(h)}"
                       f"q{num(-w / 2)} {num(-h * .3)} {num(-w)} 0q{num(w * .16)} {num(-h / 2)} {num(w * .06)} {num(-h)}z", "url(#canvas)",
                       stroke="#8a5a3a", stroke_width=.8),
                  line("".join(f"M{num(x + w * s)} {num(y)}q{num(w * .14)} {num(h * .4)} {num(w * .06)} {num(h * .84)}"
                               for s in (-.2, 0, .2)), "#b98a62", .6),
                  line(f"M{num(x - w * .48)} {num(y)}h{num(w * .96)}", "#3a1c10", 2.2)]
        y += h + 2
    return parts


ship = group(line("M-108 42L-66-80L0-122L62-92L142 34M0-122L-34 64M0-122L30 64M62-92L92 56", "#2c1610", .8),
             path("M70-78Q122-24 136 34Q112 20 100 36Q102-24 70-78Z", "url(#canvas)", stroke="#8a5a3a", stroke_width=.8),
             mast(-64, -68, 54), mast(60, -82, 62), mast(-2, -112, 76), line("M88 58L146 33", "#3a1c10", 3.4),
             path("M-112 34H-70L-66 50H-44V60Q10 68 62 58V50H108Q98 88 70 108H-84Q-106 80-112 34Z", "url(#hull)", stroke="#24100a"),
             line("M-107 58Q0 88 102 62M-100 80Q0 104 90 84", GILT, 2.4), line("M-112 34H-70L-66 50H-44V60Q10 68 62 58V50H108", GILT, 2),
             [disc(x, 83 - x * x / 820, 3.6, "#ffd070", stroke="#24100a", stroke_width=1.4) for x in range(-72, 73, 24)],
             [plate(x, 46, 6, 9, "#ffd070") for x in (-100, -90, -80)], transform=transform(-22, -6, turn=-3))
lighthouse = group(path("M0-112L-130-138V-96Z", "#fff3b8", opacity=.3), disc(0, -112, 44, "url(#warm)"),
                   path("M-19 14L-11-98H11L19 14Z", "url(#canvas)"), path("M-12.5-78H12.5L14-56H-14ZM-15.5-34H15.5L17-12H-17Z", "#c8383c"),
                   path("M4-98H11L19 14H7Z", "#301840", opacity=.3), plate(0, -111, 17, 20, "#ffe890", stroke="#2c1828", stroke_width=2),
                   path("M-14-120L0-138L14-120ZM-17-102H17V-97H-17ZM-4 14V2Q0-4 4 2V14Z", "#2c1828"),
                   path("M-62 78L-46 44L-32 38L-24 12H22L52 30V90Z", "#3a2c48"),
                   path("M-62 78L-46 44L-32 38L-24 12H-4L-14 44L-30 54L-36 80Z", "#8a5a66"),
                   transform=transform(198, -6))
picture = group(plate(0, -55, 480, 210, "url(#sunset)"), plate(0, 105, 480, 112, "#e08a66"),
                [use("sparkle", rng.uniform(-236, 236), rng.uniform(-156, -96), scale=rng.uniform(.15, .42), fill="#fff3d0")
                 for _ in range(34)],
                path("M-188-146A22 22 0 1 0-166-112A19 19 0 0 1-188-146Z", "#fff3d0"),
                disc(-178, 34, 110, "url(#warm)"),
                group(path(star(0, 0, 70, 18, 38 / 70), "#ffdf8e", opacity=.45), disc(0, 0, 36, "#fff0b0"), transform=transform(-178, 34)),
                [use("cloud", x, y, scale=size)
                 for x, y, size in ((-196, -52, 1), (-112, -98, .7), (118, -66, .9), (132, 6, .6), (-130, -14, .5))],
                [line("M-11 0q6-7 11 1q5-8 11-1", "#fff6e4", 2, transform=transform(x, y, turn=turn))
                 for x, y, turn in ((104, -128, 10), (136, -106, -12), (-214, -20, -8), (150, -26, 6))],
                waves(54, 20, "#5a6ea0", "#ffd9a0"), waves(68, 28, "#36628f", "#f7c9a8"), lighthouse, waves(86, 36, "#22607f", "#bfe6e6"),
                ship,
                waves(104, 44, "#187080", "#d8f6f0"),
                path("M-196 140Q-192 116-200 104Q-222 104-228 84Q-206 84-196 96Q-186 82-164 86Q-172 104-188 105Q-178 120-176 140Z",
                     "#26304e", stroke="#a8c4e0"),
                waves(130, 54, "#0f566c", "#d8f6f0"), use("fish", 112, 128, turn=-24), use("fish", -46, 140, turn=12, scale=.8),
                use("fish", 196, 134, turn=20, scale=.7), waves(158, 64, "#0a3c56", "#a8e0e0"), id="picture")

# An arrow answers on its whole tile, but for the notches that the other three arrows lie in.
REACH = ("62,-24 62,24 40,24 40,40 16,40 16,24 -16,24 -16,40 -40,40 -40,16 -24,16 -24,-16 -40,-16 -40,-40 -16,-40 -16,-24 16,-24 16,-40 "
         "40,-40 40,-24")
arrows = [group(group(disc(42, 0, 16, "url(#button-amber)", stroke="#3a220c", stroke_width=1.2), use("arrowhead", 42, fill="#3a1c0c"),
                      transform=transform(turn=turn)),
                tag("tw:area", points=REACH, transform=transform(turn=turn)), tw_name=name)
          for name, turn in (("up", 270), ("right", 0), ("down", 90), ("left", 180))]
TILES = [f"tile{number}" for number in range(1, 25)]
ROPE = squircle(338, 207, 14, steps=360)
TRAY = "M-243-163H243V-3H323V83H243V163H-243V3H-323V-83H-243Z"

parts = [
    fade("sunset", "#1c2460", "#54408c", "#c8607c", "#ffb870"), fade("canvas", "#d9b48e", "#fffaf0", "#f4dfbc", x2=1, y2=0),
    fade("hull", "#8a4422", "#3c1a10"), fade("teak", "#a8683a", "#6e3c1e", x2=.4), path(rounded(0, 0, 712, 446, 20), id="outline"),
    group(path("M-44 8Q-46-6-28-5Q-24-22-4-16Q10-28 22-10Q44-12 46 8Z", "#e89aa0"), path("M-50 8Q-20-2 0 3Q24-2 54 8Z", "#ffd6a8"),
          id="cloud"),
    group(path("M20 0Q2-14-14-2L-25-9L-22 0L-25 9L-14 2Q2 12 20 0Z", "#ffb04a", stroke="#7a3410"), disc(12, -2, 1.4, "#24100a"), id="fish"),
    picture, picture_tiles(6, 4, PITCH, marks=path("M-38 38V33H-9L0 26L9 33H38V38Z", GOLD, stroke="#3a220c", stroke_width=.6)),
    group(group([use(tile, tw_on=frame) for frame, tile in enumerate(TILES, 1)], tw_name="mc"), arrows, id="piece", tw_frames=25),
    path("M-7 5Q-5-6 2-6H8Q5 5-1 6Z", "#dcbc84", stroke="#5c3a1a", stroke_width=.9, id="strand"),
    group(path("M-357-224H-290Q-292-206-308-206Q-310-190-324-192Q-322-178-338-175Q-338-160-357-158Z", GOLD),
          use("screw", -340, -207), use("screw", -306, -215, scale=.7), use("screw", -348, -174, scale=.7), filter=RELIEF, id="corner"),
    group(line("M0 14V37", "#d9a05a", 4), disc(0, 36, 3.6, GOLD), id="spoke"),
    group(group(around("spoke", 8), ring(0, 0, 27, "#4a2410", 8), ring(0, 0, 27, GOLD, 2), filter=RELIEF), use("round-primary", scale=.95),
          turning_arrows(11, "#fff3d0"), round_area(38), id="wheel"),
    group(ring(0, -30, 6, GILT, 3), line("M0-24V30M-14-16H14", GILT, 4.5),
          path("M-30 6L-18 14L-22 16Q-12 28 0 26Q12 28 22 16L18 14L30 6L29 21L26 19Q16 35 0 37Q-16 35-26 19L-29 21Z", GOLD),
          id="anchor", filter=RELIEF),
    group(ring(0, 0, 25, GILT, 2), path(star(0, 0, 24, 4, 7 / 24), "#3a1c10", transform=transform(turn=45)),
          path(star(0, 0, 35, 4, 8 / 35), NACRE), use("screw"), id="compass", filter=RELIEF),
]
box = [lid("outline", "url(#teak)", "#3a1e10", "grainH"),
       line("".join(f"M-354 {y}H354" for y in range(-168, 200, 56)), "#2a1208", 1.2, opacity=.55),
       group([use("strand", x, y, turn=heading) for x, y, heading in along(ROPE, 9)], filter="url(#cast)"), four_ways("corner"),
       well(TRAY, "#173c52", "felt"),
       [[ring(x, y, 33, GILT, 1.2, opacity=.6), turning_arrows(21, GILT, transform=transform(x, y), opacity=.55)] for x, y in POCKETS],
       use("anchor", -286, 134, scale=.85), use("compass", -286, -134, scale=.9), use("anchor", 286, -136, scale=.85),
       use("compass", 286, 134, scale=.9),
       use("keyhole", 0, 184), use("hinge", -150, -222), use("hinge", 150, -222),
       [use("screw", x, y, scale=.8) for x in range(-200, 201, 80) for y in (-184, 184)]]
live = group(placed("i", CELLS + POCKETS), placed("r", WHEELS, "wheel", tw_button=""), tw_name="imc4")
solved = [laid_out(TILES, CELLS), laid_out(["wheel"] * 2, WHEELS)]
write(__file__, __doc__, number=1, clip_class="PocketSlidePuzzle", cloth="#1d4258", parts=parts, box=box, live=live, solved=solved,
      reset="reset_btn")
