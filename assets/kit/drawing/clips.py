"""What the packer reads beside the picture (docs/symbols.md): touch areas, cameras and keys."""
from .markup import group, tag, use
from .outlines import num


def area(x, y, width, height, **attributes):
    """The rectangle in which the clip around it takes touches."""
    return tag("tw:area", x=x, y=y, width=width, height=height, **attributes)


def camera(view, x, y, zoom, width=48, height=48, button=None):
    """Close view number `view` of (x, y). Its button is `width` by `height` around that point, or the box `button`."""
    button = button or f"{x - width // 2} {y - height // 2} {width} {height}"
    return tag("tw:camera", on=f"zoom{view}", at=f"{x} {y}", zoom=zoom, button=button)


def ways(room, left, right):
    """The arrows that lead from `room` to its neighbours. Needs kit/room.svg."""
    return [use("arrow-left", 34, 262, tw_name=left, tw_on=room, tw_button=""),
            use("arrow-right", 682, 262, tw_name=right, tw_on=room, tw_button="")]


def key(frame, ease=None, **pose):
    """One key of a `tw:keys`: key(5, x=2, alpha=0) is "5: x 2 alpha 0"."""
    words = [f"{name} {num(value, 3 if name.startswith('scale') else 2)}" for name, value in pose.items()]
    return " ".join([f"{frame}:", *words, *(["ease", ease] if ease else [])])


def keyed(keys, *children, pivot=None, on=None, **attributes):
    """A group that moves about `pivot` as the text `keys` says, and is there on the frames `on`."""
    return group(*children, tw_keys=keys, tw_pivot=pivot, tw_on=on, **attributes)


def fade_in(first, last, *children):
    """A group that appears between the frames `first` and `last`, and stays."""
    return keyed(f"{first}: alpha 0; {last}: alpha 1", *children, on=f"{first}-")
