"""Colours and the gradients that give a form its lit and its shaded side."""
from kit.drawing import define, define_gradient, mix

WARM_LIGHT = '#fff0cc'
COOL_SHADOW = '#0c0a1e'


def tone(colour, amount):
    """Towards lamplight above 0, towards night below."""
    return mix(colour, WARM_LIGHT if amount > 0 else COOL_SHADOW, abs(amount))


def pattern(id, width, height, content):
    return define(id, 'pattern', content, width=width, height=height, patternUnits='userSpaceOnUse')


def _shading(kind, colour, tones, **attributes):
    return define_gradient(f'{kind}-{colour[1:]}', [(at, tone(colour, t)) for at, t in tones], **attributes)


def ball(colour):
    return _shading('ball', colour, [(0, .42), (.42, 0), (1, -.62)], radial=True, cx=.34, cy=.26, r=.85)


def barrel(colour):
    return _shading('barrel', colour, [(0, -.25), (.24, .3), (.52, 0), (1, -.62)])


def roll(colour):
    return _shading('roll', colour, [(0, .05), (.22, .32), (.55, -.05), (1, -.6)], x2=0, y2=1)


def face(colour):
    return _shading('face', colour, [(0, .16), (.5, -.04), (1, -.36)], x2=.7, y2=1)


def haze(colour):
    return define_gradient(f'haze-{colour[1:]}', [(0, colour, 1), (.45, colour, .45), (1, colour, 0)], radial=True)


BRASS = 'url(#brass)'
GOLD = 'url(#it-gold)'
GLASS = 'url(#it-glass)'
SHADE = 'url(#shade)'
