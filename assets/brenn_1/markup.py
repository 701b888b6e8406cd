"""Writes SVG: attributes, definitions and the file itself."""
from pathlib import Path

definitions = {}


def num(value):
    return f'{round(value, 2):g}' if isinstance(value, float) else str(value)


def written(attributes):
    """`tw_on` is written `tw:on`, `clip_path` is written `clip-path`."""
    return ''.join(f' {key.replace("tw_", "tw:").replace("_", "-")}="{num(value)}"'
                   for key, value in attributes.items() if value is not None)


def define(id, element, attributes, content):
    definitions[id] = f'<{element} id="{id}"{attributes}>{content}</{element}>'
    return f'url(#{id})'


def write_sheet(name, title, body, kits=('materials', 'room')):
    """Writes NAME.svg from the definitions so far and the lines of `body`."""
    includes = [*(f'../kit/{kit}.svg' for kit in kits), 'items.svg']
    Path(__file__).with_name(f'{name}.svg').write_text('\n'.join([
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:tw="urn:tarnwick" '
        'xmlns:xi="http://www.w3.org/2001/XInclude" viewBox="0 0 800 480">',
        f'<!-- {title} Written by {name}.py: change that, not this. -->',
        '<defs>' + ''.join(f'<xi:include href="{file}"/>' for file in includes),
        *definitions.values(), '</defs>', *body, '</svg>\n']))
