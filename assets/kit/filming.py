"""What the scripts of the intro and the tutorial share: keyed clips, and level 1's study as a set."""
from kit.drawing import group, key

STUDY = "../brenn_1/main1.svg"
DOOR_OPENING = '<clipPath id="study-door-opening"><path d="M568 350V214a46 46 0 0 1 92 0V350Z"/></clipPath>'


def clip(content, keys=(), **attributes):
    """A group keyed by a list of `key`s. All attributes but `id` and `transform` are the packer's."""
    named = {name if name in ("id", "transform") else f"tw_{name}": value for name, value in attributes.items()}
    return group(content, **named, tw_keys="; ".join(keys) or None)


def veil(colour, keys):
    """One colour over the whole stage, there from the first of its (frame, alpha) keys to the last."""
    return clip([f'<rect x="-40" y="-40" width="880" height="560" fill="{colour}"/>'],
                [key(frame, alpha=alpha) for frame, alpha in keys], on=f"{keys[0][0]}-{keys[-1][0]}", detail=.1)


def piece(x, y, width, height, scene=f"{STUDY}#main1"):
    """A rectangle of a scene, in the scene's own coordinates."""
    return (f'<tw:glimpse href="{scene}" at="{x + width / 2:g} {y + height / 2:g}" zoom="1" '
            f'box="{x:g} {y:g} {width:g} {height:g}"/>')


def study_props(name, *props):
    """Defines a scene of only these props of the study, in the study's light."""
    return [f'<g id="{name}" stroke-linecap="round" stroke-linejoin="round">',
            *(f'  <use href="{STUDY}#{prop}"/>' for prop in props), f'  <use href="{STUDY}#light" tw:light=""/>', "</g>"]


DOOR_DEFINITIONS = [DOOR_OPENING, *study_props("study-door", "door")]


def swinging_door(keys, on, beyond=(), mounted=()):
    """The study's door and the passage behind it, to lay over the room. Needs DOOR_DEFINITIONS."""
    passage = f'<g clip-path="url(#study-door-opening)"><use href="{STUDY}#doorway"/></g>'
    leaf = piece(566, 166, 96, 186, "#study-door")
    return clip([passage, beyond, clip([leaf, mounted], keys, pivot="660 260")], on=on)
