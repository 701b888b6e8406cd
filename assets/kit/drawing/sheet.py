"""The SVG file that a script writes, and the definitions that gather for it while the script draws."""
import re
from pathlib import Path

from .colour import gradient
from .markup import lines, tag
from .outlines import num

# Markup by id. A script writes one sheet, so there is one such table.
definitions = {}

_ROOT = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:tw="urn:tarnwick" xmlns:xi="http://www.w3.org/2001/XInclude" '
         'viewBox="0 0 {} {}">')
# A float that went into path data without `num`. Nobody writes so many decimals by hand.
_UNROUNDED = re.compile(r"\d+\.\d{5,}(e-\d+)?")


def define(name, kind, *children, **attributes):
    """Puts an element into the sheet's definitions, once however often it is asked for. Gives its `url(#name)`."""
    definitions[name] = tag(kind, *children, id=name, **attributes)
    return f"url(#{name})"


def define_gradient(name, stops, radial=False, **attributes):
    """`define` for a `gradient`."""
    definitions[name] = gradient(name, stops, radial, **attributes)
    return f"url(#{name})"


def fresh_id(stem):
    """An id for the next definition."""
    return f"{stem}{len(definitions)}"


def write_sheet(script, purpose, includes=(), parts=(), *body, size=(800, 480)):
    """Writes NAME.svg beside the script NAME.py. The files `includes` and the markup `parts` join the definitions."""
    script = Path(script)
    parts, body = lines(parts), lines(body)  # Generators among them may still define something.
    content = lines(tag("defs", [tag("xi:include", href=name) for name in includes], definitions.values(), parts), body)
    content = _UNROUNDED.sub(lambda number: num(float(number[0])), content)
    notice = f"<!-- {purpose} Written by {script.name}: change that, not this. -->"
    script.with_suffix(".svg").write_text(lines(_ROOT.format(*size), notice, content, "</svg>\n"), encoding="utf-8")
