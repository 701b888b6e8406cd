"""Colours, written "#rrggbb", and gradients."""
from .markup import inline, tag


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def evenly(colours):
    """Stops that spread the colours evenly over a gradient."""
    return [(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)]


def gradient(name, stops, radial=False, **attributes):
    """The element of a gradient. A stop is (offset, colour) or (offset, colour, opacity)."""
    marks = "".join(tag("stop", **dict(zip(("offset", "stop_color", "stop_opacity"), stop))) for stop in stops)
    return inline("radialGradient" if radial else "linearGradient", marks, id=name, **attributes)
