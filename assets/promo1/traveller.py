"""The traveller as a jointed figure: her parts (cast.svg), keyed from where she goes and what she does."""
import math

from kit.drawing import key, use
from kit.filming import clip

FRAMES_PER_STRIDE = 24
# What she does with her head and arms, in degrees. An arm at 0 hangs; less swings it forward.
AT_EASE = {"pace": 0, "lean": 0, "look": 0, "shoulder": -22, "elbow": -62, "reach": 4, "gust": 0}


def smooth(moments, frame):
    """The value at `frame` of a list of (frame, value), eased between them."""
    for (start, first), (end, second) in zip(moments, moments[1:]):
        if start <= frame < end:
            return first + (second - first) * (1 - math.cos(math.pi * (frame - start) / (end - start))) / 2
    return moments[0 if frame < moments[0][0] else -1][1]


def joints(frame, acting):
    now = {name: smooth(acting[name], frame) if name in acting else rest for name, rest in AT_EASE.items()}
    phase, pace = frame * math.tau / FRAMES_PER_STRIDE, now["pace"]
    breath = math.sin(frame / 9)
    angles = {}
    for side, own, stance in (("near", phase, 6), ("far", phase + math.pi, -7)):
        angles[f"{side} hip"] = pace * (-22 * math.sin(own) - 5) + (1 - pace) * stance
        angles[f"{side} knee"] = pace * (4 + 42 * max(0, math.cos(own + .6)) ** 2)
    shoulder, elbow = now["shoulder"] + 3 * pace * math.sin(phase), now["elbow"] + breath
    lean = now["lean"] + 3 * pace
    return angles | {
        "dip": pace * 1.4 * (1 - math.cos(2 * phase)), "lean": lean, "skirt": 2.5 * pace * math.sin(2 * phase),
        "cloak": pace * (6 + 3 * math.sin(2 * phase - 1)) + breath + now["gust"] * (1 + .3 * math.sin(frame * 1.1)),
        "look": now["look"] - 2 * pace, "braid": 5 * pace * math.sin(2 * phase - 1.5) + now["gust"],
        "shoulder": shoulder, "elbow": elbow, "reach": now["reach"] - 20 * pace * math.sin(phase + math.pi),
        # It hangs straight down whatever the arm does, and swings a little.
        "lantern": -shoulder - elbow - lean + (3 + 9 * pace + now["gust"] * .5) * math.sin(phase - 1)}


def traveller(first, last, size, facing=1, **acting):
    """Her figure around (0, 0) on these frames. Each of `acting` is a list of (frame, value) for a row of AT_EASE."""
    poses = [(frame, joints(frame, acting)) for frame in (*range(first, last, 2), last)]

    def joint(name, pivot, *parts):
        """Each of `parts` is markup, or the id of a drawing."""
        content = [part if part.startswith("<") else use(part) for part in parts]
        return clip(content, [key(frame, "linear", rotate=round(pose[name], 1)) for frame, pose in poses], pivot=pivot)

    def leg(side):
        return joint(f"{side} hip", "0 -52", "thigh", joint(f"{side} knee", "0 -27", "boot"))

    glow = '<circle cx="1" cy="-35" r="46" fill="url(#warm)"/>'
    lantern = joint("lantern", "1 -50", glow, "hand-lantern")
    body = joint("lean", "0 -52", joint("reach", "1 -84", "upper-arm", "forearm"), joint("skirt", "0 -80", "dress"),
                 joint("cloak", "-1 -91", "cloak"), joint("shoulder", "1 -84", "upper-arm", joint("elbow", "1 -68", lantern, "forearm")),
                 "capelet", joint("look", "1 -92", "head"), joint("braid", "3 -95", "braid"))
    ground = ['<ellipse cx="26" cy="-1" rx="64" ry="11" fill="url(#warm)" opacity=".7"/>',
              '<ellipse cx="-6" rx="32" ry="5" fill="url(#ground-shadow)"/>']
    figure = clip([leg("far"), leg("near"), body], [key(frame, "linear", y=pose["dip"]) for frame, pose in poses])
    return clip([*ground, figure], transform=f"scale({facing * size:g} {size:g})")
