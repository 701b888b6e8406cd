"""What every drawing script draws with, whatever its world. assets/README.md gives an overview."""
from .clips import area, camera, fade_in, key, keyed, ways
from .glint import glint, glints
from .hollows import sunken_filter
from .colour import evenly, gradient, mix
from .markup import at, attribute_text, both_sides, disc, group, inline, line, lines, oval, path, rect, ring, tag, transform, use
from .outlines import (arch, between_points, box, crescent, ellipse, num, on_curve, pairs, polar, polygon, polyline, smooth, spiral, spline,
                       spokes, star, symmetric, zigzag)
from .sheet import define, define_gradient, definitions, fresh_id, write_sheet

__all__ = ["arch", "area", "at", "attribute_text", "between_points", "both_sides", "box", "camera", "crescent", "define", "define_gradient",
           "definitions", "disc", "ellipse", "evenly", "fade_in", "fresh_id", "glint", "glints", "gradient", "group", "inline", "key", "keyed", "line",
           "lines", "mix", "num", "on_curve", "oval", "pairs", "path", "polar", "polygon", "polyline", "rect", "ring", "smooth", "spiral",
           "spline", "spokes", "star", "sunken_filter", "symmetric", "tag", "transform", "use", "ways", "write_sheet", "zigzag"]
