"""The glint of a thing that can be taken (kit/room.svg#pickup-glint), the one mark that every level gives such a thing.

It is drawn so large that the screen shows it ROOM units across in a room and CLOSE units across in a close view, whatever
the view's zoom. A glint that lies in a scene itself can follow the view with one glint per label (`glints`); one inside a
clip with a timeline of its own cannot, and is sized for the close view in which its thing is taken.
"""
from .markup import tag, transform

HREF = "../kit/room.svg#pickup-glint"
DRAWN = 9  # units across, as kit/room.svg draws it
ROOM, CLOSE = 14, 20


def glint(x, y, zoom=1, close=None, **attributes):
    """The glint at (x, y) of a drawing that its view shows `zoom` times enlarged.

    It is as large as a room's unless `zoom` is more than 1 or `close` says that the view is a close one, as a board is.
    """
    size = (CLOSE if close or (close is None and zoom != 1) else ROOM) / DRAWN / zoom
    return tag("use", href=HREF, transform=transform(x, y, size), **attributes)


def glints(x, y, shown):
    """The glint at (x, y), the same size in each view that shows it: `shown` maps a label to that view's zoom, or is one zoom."""
    if not isinstance(shown, dict):
        return glint(x, y, shown)
    return "\n".join(glint(x, y, zoom, tw_on=label) for label, zoom in shown.items())
