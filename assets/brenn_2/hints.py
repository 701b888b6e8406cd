"""Writes hints.svg, the fourteen hint pages: where each needed item is found, the item, and where it goes."""
from kit.drawing import at, box, group, tag, use, write_sheet

from painting import INK, ball, flat, glow, line, oval, solid
from props import INCLUDES, item

SEPIA = "#4a2c14"
# A place is its scene, its middle, and how much of the scene shows around that.
PLACES = {
    "shelf": ("main1.svg#main1", 135, 270, 110), "table": ("main1.svg#main1", 115, 412, 110), "column": ("main1.svg#main1", 508, 428, 100),
    "basket": ("main1.svg#main1", 270, 424, 105),
    "hand": ("main1.svg#main1", 586, 310, 150), "niche": ("main2.svg#main2", 510, 293, 90), "chest": ("main2.svg#main2", 110, 420, 110),
    "urn": ("main2.svg#main2", 556, 396, 100),
    "furnace": ("main2.svg#main2", 174, 312, 150), "king": ("main2.svg#main2", 366, 392, 150), "mosaic": ("main2.svg#main2", 540, 174, 145),
    "jars": ("main3.svg#main3", 628, 335, 90),
    "shrine": ("main3.svg#main3", 524, 272, 120), "finder": ("main3.svg#main3", 128, 270, 140), "lotus": ("main3.svg#main3", 526, 422, 100),
    "ice": ("main3.svg#main3", 96, 416, 110),
    "offerings": ("main4.svg#main4", 202, 426, 90), "relic": ("main4.svg#main4", 134, 316, 105),
    "priest": ("main4.svg#main4", 580, 284, 135), "altar": ("main4.svg#main4", 358, 396, 125),
    "relief": ("main4.svg#main4", 136, 182, 110), "door": ("main4.svg#main4", 358, 212, 250),
    "fire cup": ("examine.svg#iner1", 358, 275, 350), "forge": ("welding.svg#zoom53", 396, 262, 400),
    "shards": ("relief_board.svg#zoom55", 572, 228, 290),
}
FOUND_AT = {1: "shelf", 2: "jars", 3: "niche", 4: "table", 5: "relic", 7: "column", 8: "furnace", 9: "chest", 10: "shrine", 11: "mosaic",
            12: "finder", 13: "offerings", 14: "king",
            15: "lotus", 16: "basket", 17: "ice", 18: "relief", 19: "priest", 20: "forge", 21: "altar", 22: "urn", 23: "finder",
            24: "fire cup"}


def mount(x, y, size):
    return tag("rect", x=x - size / 2, y=y - size / 2, width=size, height=size, rx=3, fill="none", stroke=SEPIA,
               stroke_width=4) + line(box(x - size / 2, y - size / 2, size, size), "#e8b858", 1.2)


def glimpse(place, x, y, size):
    scene, u, v, span = PLACES[place]
    return [tag("tw:glimpse", href=scene, at=f"{u} {v}", zoom=f"{size / span:.2f}", box=f"{x - size / 2} {y - size / 2} {size} {size}"),
            mount(x, y, size)]


def medallion(x, y, radius, picture):
    return at(x, y, use("hint-medallion"), picture, scale=radius / 36)


def arrow(x, y, turn=0, scale=1):
    return use("hint-arrow", x, y, scale, turn)


def page(sentence, *pictures):
    return group(pictures, f'<text tw:name="mcTranslationText" tw:box="135 356 530 58" font-size="21" fill="{SEPIA}">{sentence}</text>')


def one_item(number, target, sentence):
    return page(sentence, glimpse(FOUND_AT[number], 216, 220, 156), glimpse(target, 576, 220, 176),
                medallion(346, 220, 62, item(number, 0, 0, 1)), arrow(448, 220))


def two_items(first, second, target, sentence):
    rows = [[glimpse(FOUND_AT[number], 206, y, 116), medallion(304, y, 50, item(number, 0, 0, 1)), arrow(400, y + lean, lean)]
            for number, y, lean in ((first, 156, 16), (second, 284, -16))]
    return page(sentence, rows, glimpse(target, 558, 220, 204))


def great_door():
    places = [(172 + i % 3 * 92, 132 + i // 3 * 88) for i in range(6)] + [(218, 310), (310, 310)]
    finds = [[glimpse(FOUND_AT[number], x, y, 72), medallion(x + 24, y + 20, 24, item(number, 0, 0, 1))]
             for number, (x, y) in zip((10, 12, 15, 17, 19, 21, 8, 23), places)]
    return page("Fill the six hollows, then offer the gold cup and the silver cup.", finds, arrow(438, 196, 0, .75),
                arrow(420, 296, -20, .75), glimpse("door", 570, 220, 192))


def mosaic():
    swap = [[at(x, 220, group(use("mosaic", -u, -v), clip_path="url(#hint-tile)")), mount(x, 220, 80)]
            for x, u, v in ((188, 200, 120), (276, 120, 120))]
    return page("Tap two neighbouring tiles to swap them, until the picture is whole.", swap, arrow(232, 154, 0, .8),
                arrow(232, 286, 180, .8), arrow(370, 220), use("mosaic", 420, 100, .75), mount(540, 220, 240))


def relief():
    return page("Drag each piece to its place in the picture.", glimpse("shards", 240, 220, 200), arrow(381, 220),
                use("horned-relief", 540, 220, 240 / 72), mount(540, 220, 240))


PAGES = [
    one_item(4, "relic", "Cut the cord with the knife."),
    two_items(1, 5, "hand", "Give the stone hand the clay cup, then its finger."),
    two_items(7, 24, "furnace", "Fit the pipe, then light the furnace with the fire ball."),
    one_item(9, "shrine", "Set the mirror in the moonlight."),
    two_items(11, 22, "finder", "Give the statue its eye, take its gift, then give it the forked stick."),
    one_item(13, "king", "Offer the king the cup of wine."),
    one_item(14, "lotus", "Water the dry flower."),
    one_item(16, "ice", "Burn the wood to melt the ice."),
    one_item(18, "priest", "Give the priest his skull."),
    one_item(20, "altar", "Find the four eyes, forge them into this sun, and set it in the altar."),
    great_door(),
    two_items(3, 2, "fire cup", "Set the ruby in the cup, then lay the leaf on the embers."),
    mosaic(),
    relief(),
]
write_sheet(__file__, "The hint pages.", [*INCLUDES, "mosaic.svg", "relief_board.svg"],
            [group(ball(0, 0, 36, "gold"), oval(0, 0, 33.5, 33.5, "#2a1c24"), glow(0, 0, 33, "amber", .45), id="hint-medallion"),
             group(solid("M-30-7Q-10-4 6-7V-18L32 0L6 18V7Q-10 4-30 7z", "blood", 1.2), id="hint-arrow"),
             tag("clipPath", flat(box(-40, -40, 80, 80), INK), id="hint-tile")],
            group(tag("g", tw_name="mcHint"), [group(content, tw_on=number) for number, content in enumerate(PAGES, 1)],
                  tw_symbol="mcHintContainer", tw_frames=len(PAGES), stroke_linejoin="round"))
