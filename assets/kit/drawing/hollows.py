"""The filter that makes a drawing read as a hole of its shape, cut into what lies under it."""


def sunken_filter(floor, drop, blur):
    """A floor that darkens what lies under it by `floor` (an opacity), the wall of its upper side in shadow,
    `drop` (dx, dy) deep and blurred by `blur`, and its lower lip caught by the light. Numbers are given as text,
    as they are to be written."""
    dx, dy = drop
    return f"""<feComponentTransfer in="SourceAlpha" result="shape"><feFuncA type="linear" slope="5"/></feComponentTransfer>
<feFlood flood-color="#120806" flood-opacity="{floor}"/><feComposite in2="shape" operator="in" result="floor"/>
<feOffset in="shape" dx="{dx}" dy="{dy}" result="down"/><feComposite in="shape" in2="down" operator="out"/><feGaussianBlur stdDeviation="{blur}"/>
<feComposite in2="shape" operator="in"/><feColorMatrix values="0 0 0 0 .02 0 0 0 0 .01 0 0 0 0 0 0 0 0 .95 0" result="wall"/>
<feOffset in="shape" dx="-1.3" dy="-2" result="up"/><feComposite in="shape" in2="up" operator="out"/>
<feColorMatrix values="0 0 0 0 1 0 0 0 0 .9 0 0 0 0 .7 0 0 0 .85 0" result="lip"/>
<feMorphology in="shape" operator="dilate" radius=".7"/><feComposite in2="shape" operator="out"/>
<feColorMatrix values="0 0 0 0 .03 0 0 0 0 .02 0 0 0 0 .01 0 0 0 .7 0" result="edge"/>
<feMerge><feMergeNode in="floor"/><feMergeNode in="wall"/><feMergeNode in="lip"/><feMergeNode in="edge"/></feMerge>"""
