#!/usr/bin/env python3
"""The tutorial: a hand plays the first room. Frame 1 rests, frames 2 to 689 play."""
import math

from kit.drawing import gradient, key, line, oval, rect, use, write_sheet
from kit.filming import DOOR_DEFINITIONS, STUDY, clip, piece, study_props, swinging_door, veil

LAST = 689
PLAY_CENTRE = (358, 263)
ZOOM_FRAMES = 18
# Places on the stage
DOOR, VASE, EYE_PIECE, EYE = (614, 261), (335, 340), (102, 262), (668, 434)
HINT, DOWN, CLOSE, SLOT_1, SLOT_2 = (36, 86), (36, 444), (680, 86), (753, 89), (753, 158)
# Close views: what they look at, how much they enlarge it, and what the hand is after in them
DOOR_VIEW, VASE_VIEW = ((614, 256), 2.3), ((335, 334), 4.8)
LOCK, FLOWER = (358, 274.5), (358, 205.4)

# The story, as the frames on which the finger comes down
SEE_DOOR, ASK_HINT, CLOSE_HINT, LEAVE_DOOR = 36, 112, 176, 204
SEE_VASE, TAKE, LEAVE_VASE = 250, 296, 352
EXAMINE, END_EXAMINE, COLLECT = 402, 458, 498
RETURN_TO_DOOR, GRAB, DROP = 556, 596, 634
TAPS = [(SEE_DOOR, DOOR), (ASK_HINT, HINT), (CLOSE_HINT, (696, 62)), (LEAVE_DOOR, DOWN), (SEE_VASE, VASE),
        (TAKE, (362, 186)), (LEAVE_VASE, DOWN), (EXAMINE, SLOT_2), (END_EXAMINE, CLOSE), (COLLECT, EYE_PIECE),
        (RETURN_TO_DOOR, DOOR)]
LANDED = TAKE + 22
DRAG_START, DRAG_END = GRAB + 6, DROP - 4
# Each visit to a close view, from the tap that leads there to the one that leaves it
VISITS = [(DOOR_VIEW, SEE_DOOR, LEAVE_DOOR), (VASE_VIEW, SEE_VASE, LEAVE_VASE), (DOOR_VIEW, RETURN_TO_DOOR, None)]


def item(number, x=0, y=0, scale=1):
    return f'<use href="../brenn_1/items.svg#item{number}" transform="translate({x:g} {y:g}) scale({scale:g})"/>'


def at(point):
    return f"translate({point[0]:g} {point[1]:g})"


def towards(start, end):
    return {"x": end[0] - start[0], "y": end[1] - start[1]}


def zoom_frames(tap):
    return tap + 4, tap + 4 + ZOOM_FRAMES


def lens(view):
    """The offset and scale that bring a view's subject to the middle of the play area."""
    (x, y), zoom = view
    return {"x": PLAY_CENTRE[0] - x * zoom, "y": PLAY_CENTRE[1] - y * zoom, "scale": zoom}


def bare_vase():
    return clip([piece(314, 300, 42, 46, "#bare-vase")], on=f"{TAKE + 2}-")


def room():
    wide, keys, shown, since = {"x": 0, "y": 0, "scale": 1}, [], [], 1
    for view, enter, leave in VISITS:
        start, end = zoom_frames(enter)
        keys += [key(start), key(end, **lens(view))]
        shown.append(f"{since}-{end}")
        if leave:
            since, back = zoom_frames(leave)
            keys += [key(since), key(back, **wide)]
    hidden_piece = clip([use("eye", *EYE_PIECE, .68)], on=f"1-{COLLECT + 1}")
    return clip([piece(0, 0, 800, 480), bare_vase(), hidden_piece], keys, id="room", on=" ".join(shown))


def close_view(view, enter, leave, extras):
    """The sharp picture of a close view, which grows with the room and takes over from it."""
    (x, y), zoom = view
    shift = lens(view)
    far = {"x": -shift["x"] / zoom, "y": -shift["y"] / zoom, "scale": 1 / zoom}
    start, end = zoom_frames(enter)
    keys = [key(start, **far), key(end, x=0, y=0, scale=1)]
    last = zoom_frames(leave)[1] if leave else LAST
    if leave:
        keys += [key(last - ZOOM_FRAMES), key(last, **far)]
    width, height = round(724 / zoom), round(442 / zoom)
    picture = [piece(x - width / 2, y - height / 2, width, height), extras]
    shown = f"{start + ZOOM_FRAMES // 2}-{last - ZOOM_FRAMES // 2 if leave else last}"
    return clip(clip(picture, transform=f"translate({shift['x']:g} {shift['y']:g}) scale({zoom})"), keys, on=shown)


def sparkle(point, frame, reach):
    glints = []
    for index in range(8):
        angle, far = index * math.tau / 8 + .3, reach * (1 if index % 2 else .7)
        glints.append(clip([use("glint")], [key(frame, scale=.4), key(frame + 16, "out", x=far * math.cos(angle), y=far * math.sin(angle),
                                                                      rotate=90, scale=1.1), key(frame + 22, alpha=0, scale=.3)]))
    return clip(glints, on=f"{frame}-{frame + 22}", transform=at(point))


def opening_door():
    flower = [oval(*DOOR, 34, 34, "url(#warm)"), item(3, *DOOR, .7)]
    light = clip([oval(606, 270, 90, 130, "url(#warm)")], [key(DROP + 14, alpha=0), key(DROP + 34, alpha=1)], detail=.2)
    return swinging_door([key(DROP + 14, scalex=1), key(DROP + 36, scalex=.2)], f"{DROP}-", light, flower)


def views():
    # The empty lock pulses, to say that it wants something.
    pulses = [clip(['<circle r="62" fill="none" stroke="#fff6d6" stroke-width="4"/>'],
                   [key(start, scale=1), key(start + 17, "out", scale=1.5, alpha=0)], on=f"{start}-{start + 17}", transform=at(LOCK))
              for start in (SEE_DOOR + 28, SEE_DOOR + 46)]
    extras = ([], bare_vase(), opening_door())
    return [room(), *(close_view(*visit, extra) for visit, extra in zip(VISITS, extras)), *pulses]


def appear(start, end):
    return [key(start, alpha=0), key(start + 6, alpha=1), key(end - 5), key(end, alpha=0)]


def examine_view():
    start, end = EXAMINE + 3, END_EXAMINE + 9
    cloth = [rect(0, 46, 716, 434, "url(#examine-cloth)"), rect(0, 46, 716, 434, "url(#panel-damask)"),
             oval(*PLAY_CENTRE, 260, 200, "url(#warm)", .4), oval(358, 400, 150, 20, "url(#shadow-pool)")]
    in_slot = {**towards(PLAY_CENTRE, SLOT_2), "scale": 1 / 5.5}
    turning = [key(start, **in_slot), key(start + 14, "out", x=0, y=0, scale=1), key(start + 30, rotate=16), key(end - 9, rotate=-4),
               key(end, "in", rotate=0, **in_slot)]
    return (clip([*cloth, use("close-face", *CLOSE)], appear(start, end), id="examine-view", on=f"{start}-{end}"),
            clip([item(2, scale=5.5)], turning, id="examined-fuse", on=f"{start}-{end}", transform=at(PLAY_CENTRE)))


def digits(text, box, size, on="1-"):
    return f'<text tw:text="fixed" tw:on="{on}" tw:box="{box}" font-size="{size}" fill="#f3e3bb">{text}</text>'


def view_buttons():
    """The Eye and the arrow of the room; the way back and the hint button of the close views."""
    in_room, close_up, since = [], [], 1
    for _, enter, leave in VISITS:
        in_room.append(f"{since}-{enter + 5}")
        close_up.append(f"{enter + ZOOM_FRAMES}-{leave + 5 if leave else LAST}")
        since = leave and leave + ZOOM_FRAMES
    full = COLLECT + 22
    turning = [key(full, scale=.6), key(full + 10, "out", scale=1.1, rotate=30), key(RETURN_TO_DOOR + 5, "linear", scale=1, rotate=110)]
    eye = [clip([use("eye-counting")], on=f"1-{full - 1}"),
           clip([oval(0, 0, 54, 54, "url(#eye-light)"), use("eye-rays")], turning, on=f"{full}-"),
           clip([use("eye-complete"), use("lens-mark", 24, 22)], on=f"{full}-"),
           digits(3, "-16 4 32 22", 16, f"1-{full - 1}"), digits(4, "-16 4 32 22", 16, f"{full}-")]
    return [clip([use("eye-tab", 617, 452), use("chevron", 617, 452, .55), clip(eye, transform=at(EYE))], id="room-buttons",
                 on=" ".join(in_room)),
            clip([use("down-face", *DOWN)], on=" ".join(close_up)),
            clip([use("hint-face", *HINT)], on=f"{close_up[0]} {RETURN_TO_DOOR + ZOOM_FRAMES}-{DROP}")]


def interface():
    bar = [use("bar-backdrop"), use("bar-home", 28, 22), use("bar-pause", 76, 22), use("bar-sound-on", 124, 22),
           use("bar-pill", 606, 22), use("icon-video", 606, 22, .85), use("bar-purse", 743, 22)]
    inventory = [use("inventory-backdrop"), use("inventory-trim"), *(use("slot-well", 753, 89 + 69 * k) for k in range(6)),
                 use("scroll-groove", 792, 58), use("scroll-handle", 792, 58)]
    return [clip(inventory, id="inventory", on="1-"), clip(bar, id="bar", on="1-"),
            digits("00:42", "158 7 50 30", 18), digits(80, "724 9 60 26", 18)]


def carried_things():
    fuse = [key(TAKE + 4), key(TAKE + 14, y=69), key(DROP + 2), key(DROP + 12, y=0)]
    flower = [key(TAKE + 2, **towards(SLOT_1, FLOWER), scale=1), key(TAKE + 8, "out", y=FLOWER[1] - SLOT_1[1] - 30, scale=1.1),
              key(LANDED, x=0, y=0, scale=.3), key(LANDED + 5, scale=.35), key(GRAB), key(GRAB + 4, scale=.44),
              key(DRAG_START), key(DRAG_END, **towards(SLOT_1, LOCK), scale=.56)]
    eye_piece = [key(COLLECT + 2, scale=.5), key(COLLECT + 7, "out", y=-24, scale=1),
                 key(COLLECT + 22, **towards(EYE_PIECE, EYE), scale=.6)]
    return [clip([item(2, scale=.95), use("lens-mark", 19.5, 19.5, .9)], fuse, id="fuse", on=f"1-{EXAMINE + 2} {END_EXAMINE + 10}-", transform=at(SLOT_1)),
            clip([item(3, scale=2.88)], flower, id="flower", on=f"{TAKE + 2}-{DROP - 1}", transform=at(SLOT_1)),
            clip([oval(0, 0, 40, 34, "url(#eye-light)", .7), use("eye", 0, 0, 1.36)], eye_piece, id="flying-piece",
                 on=f"{COLLECT + 2}-{COLLECT + 21}", transform=at(EYE_PIECE)),
            sparkle(SLOT_1, LANDED, 44), sparkle(EYE, COLLECT + 22, 70), sparkle(LOCK, DROP, 110)]


def hint_page():
    start, end = ASK_HINT + 4, CLOSE_HINT + 8
    page = ['<use href="#parchment-large" transform="translate(400 250) scale(.92 1.08)"/>', use("hint-face", 104, 62),
            use("close-face", 696, 62),
            line("M372 250h54m-20-20 20 20-20 20", "#7a2418", 7)]
    for left, subject, zoom in ((140, "335 334", 2.6), (450, "614 258", 1.3)):
        page += [rect(left - 5, 115, 220, 270, "url(#trim)", corner=4, stroke="#4a2d0e"),
                 f'<tw:glimpse href="{STUDY}#main1" at="{subject}" zoom="{zoom}" box="{left} 120 210 260"/>']
    ring = clip(['<circle r="52" fill="none" stroke="#fff6d6" stroke-width="4"/>'],
                [key(start + 12, scale=1.6, alpha=0), key(start + 24, "out", scale=1, alpha=1)], transform="translate(245 216)")
    return [veil("#060812", [(start, 0), (start + 6, .72), (end - 5, .72), (end, 0)]),
            clip([*page, ring], appear(start, end), id="hint-page", on=f"{start}-{end}")]


def hand():
    def over(frame, point, lift=1, ease=None):
        # Near the stage's edges it turns, so that more than the fingertip stays in view.
        turn = {DOWN: -62, SLOT_1: 42, SLOT_2: 42}.get(point, 0)
        return key(frame, ease, x=point[0] + 7 * lift, y=point[1] + 11 * lift, scale=.88 + .12 * lift, rotate=turn + 3 * lift)

    # Where it waits between two taps, out of the way of what there is to see
    rests = {SEE_DOOR: (470, 350), ASK_HINT: (400, 380), TAKE: (470, 330), EXAMINE: (620, 330), COLLECT: (330, 330)}
    keys, rings = [over(1, (470, 500))], []
    for (frame, point), following in zip(TAPS, [frame for frame, _ in TAPS[1:]] + [GRAB]):
        keys += [over(frame - 6, point), over(frame - 3, point), over(frame, point, 0, "in"), key(frame + 2), over(frame + 6, point)]
        if frame in rests:
            keys.append(over(frame + 24, rests[frame]))
        if following - 26 > frame + (24 if frame in rests else 6):
            keys.append(key(following - 26))
    keys += [over(GRAB - 5, SLOT_1), over(GRAB, SLOT_1, 0, "in"), key(DRAG_START), over(DRAG_END, LOCK, 0), key(DROP - 1),
             over(DROP + 4, LOCK), over(DROP + 26, (560, 500))]
    for frame, point in [*TAPS, (GRAB, SLOT_1)]:
        rings.append(clip([use("touch-ring", 0, 0, 1.5)],
                          [key(frame, scale=.25), key(frame + 8, "out", scale=.9), key(frame + 14, "linear", scale=1.05, alpha=0)],
                          on=f"{frame}-{frame + 14}", transform=at(point)))
    return [*rings, clip([use("hand")], keys, id="pointing-hand")]


def drag_trail():
    """Dots that the dragged flower leaves behind it."""
    dots = []
    for step in range(1, 11):
        share = step / 12
        passed = DRAG_START + round((DRAG_END - DRAG_START) * math.acos(1 - 2 * share) / math.pi) + 1
        dots.append(clip([oval(0, 0, 4, 4, "#fff6d6")], [key(DROP - 1), key(DROP + 8, alpha=0)], on=f"{passed}-{DROP + 8}",
                         transform=at([round(a + (b - a) * share) for a, b in zip(SLOT_1, LOCK)])))
    return dots


DEFINITIONS = [
    *DOOR_DEFINITIONS,
    gradient("examine-cloth", [(0, "#0c1a24"), (.6, "#1b4048"), (1, "#0c1a24")], x2=0, y2=1),
    '<radialGradient id="shadow-pool"><stop offset="0" stop-opacity=".6"/><stop offset="1" stop-opacity="0"/></radialGradient>',
    "<!-- What is behind the flower once it has been taken -->",
    *study_props("bare-vase", "wainscot", "desk", "vase"),
]
examine_backdrop, examined_fuse = examine_view()
film = [*views(), *view_buttons(), examine_backdrop, *interface(), *drag_trail(), *carried_things(), examined_fuse, *hint_page(), *hand(),
        veil("#060812", [(LAST - 12, 0), (LAST, 1)])]
write_sheet(__file__, "The tutorial: frame 1 rests, frames 2 to 689 play.", ["../level_kit/fittings.svg", "../kit/hand.svg"], DEFINITIONS,
            clip(film, id="playpanel", name="playpanel", frames=LAST, touch="none"))
