"""Drawing primitives over a cairo context, in design units with y down."""
import math

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

from .palette import BODY, BRONZE, DARK_GOLD, DISPLAY, GOLD, IVORY, PALE_GOLD, rgba  # noqa: E402


def blend(gradient, *colours):
    """Spreads the colours evenly over the gradient; a colour may be an (offset, colour) pair."""
    for i, colour in enumerate(colours):
        if isinstance(colour, tuple) and len(colour) == 2 and not isinstance(colour[1], float):
            offset, colour = colour
        else:
            offset = i / max(1, len(colours) - 1)
        gradient.add_color_stop_rgba(offset, *rgba(colour))
    return gradient


def vertical(y, height, *colours):
    return blend(cairo.LinearGradient(0, y, 0, y + height), *colours)


def horizontal(x, width, *colours):
    return blend(cairo.LinearGradient(x, 0, x + width, 0), *colours)


def radial(x, y, radius, *colours, inner=0):
    return blend(cairo.RadialGradient(x, y, inner, x, y, radius), *colours)


def solid(colour, alpha=1.0):
    return cairo.SolidPattern(*rgba(colour, alpha))


def gold_edge(y, h):
    return vertical(y, h, PALE_GOLD, GOLD, DARK_GOLD)


class Canvas:
    """Wraps a cairo context with the shapes and text that the look is made of."""

    def __init__(self, context):
        self.c = context

    # Shapes ----------------------------------------------------------------------------------------------------
    def path_box(self, x, y, w, h, r):
        c = self.c
        r = max(0.0, min(r, w / 2, h / 2))
        c.new_path()
        if r == 0:
            c.rectangle(x, y, w, h)
            return
        corners = [(x + w - r, y + r), (x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r)]
        for i, (cx, cy) in enumerate(corners):
            c.arc(cx, cy, r, (i - 1) * math.pi / 2, i * math.pi / 2)
        c.close_path()

    def paint_path(self, fill=None, edge=None, width=3):
        c = self.c
        if fill is not None:
            c.set_source(fill)
            c.fill_preserve()
        if edge is not None:
            c.set_source(edge)
            c.set_line_width(width)
            c.stroke_preserve()
        c.new_path()

    def box(self, x, y, w, h, r, fill=None, edge=None, width=3):
        self.path_box(x, y, w, h, r)
        self.paint_path(fill, edge, width)

    def disc(self, x, y, r, fill=None, edge=None, width=3):
        self.c.new_path()
        self.c.arc(x, y, r, 0, 2 * math.pi)
        self.paint_path(fill, edge, width)

    def polygon(self, points, fill=None, edge=None, width=3):
        c = self.c
        c.new_path()
        c.move_to(*points[0])
        for p in points[1:]:
            c.line_to(*p)
        c.close_path()
        self.paint_path(fill, edge, width)

    def line(self, points, colour, width=3, cap=cairo.LINE_CAP_ROUND):
        c = self.c
        c.new_path()
        c.move_to(*points[0])
        for p in points[1:]:
            c.line_to(*p)
        c.set_line_cap(cap)
        c.set_line_join(cairo.LINE_JOIN_ROUND)
        c.set_source(colour)
        c.set_line_width(width)
        c.stroke()

    def shadow(self, x, y, w, h, r, spread=14, alpha=0.05):
        """A soft shadow below a box: rings of faint black, lower than the box by half the spread."""
        for s in range(int(spread), 0, -2):
            self.box(x - s, y - s + spread / 2, w + 2 * s, h + 2 * s, r + s, solid("#000000", alpha))

    def gloss(self, x, y, w, h, r):
        """The white sheen over the upper part of a raised shape."""
        self.box(x, y, w, h, r, vertical(y, h, rgba("#ffffff", 0.55), rgba("#ffffff", 0.04)))

    # Text ------------------------------------------------------------------------------------------------------
    def layout(self, words, size, font=BODY, width=None, align="centre", spacing=0):
        layout = PangoCairo.create_layout(self.c)
        description = Pango.FontDescription(font)
        description.set_absolute_size(size * Pango.SCALE)
        layout.set_font_description(description)
        if width:
            layout.set_width(int(width * Pango.SCALE))
            layout.set_wrap(Pango.WrapMode.WORD_CHAR)
        layout.set_alignment({"left": Pango.Alignment.LEFT, "right": Pango.Alignment.RIGHT}.get(
            align, Pango.Alignment.CENTER))
        if spacing:
            attributes = Pango.AttrList()
            attributes.insert(Pango.attr_letter_spacing_new(int(spacing * Pango.SCALE)))
            layout.set_attributes(attributes)
        layout.set_text(words, -1)
        return layout

    def measure(self, words, size, font=BODY):
        """The ink width and height of a line of text."""
        ink = self.layout(words, size, font).get_pixel_extents()[0]
        return ink.width, ink.height

    def fitted(self, words, size, font, fit):
        """The largest size up to `size` at which the words are at most `fit` wide."""
        if fit:
            width = self.measure(words, size, font)[0]
            if width > fit:
                size *= fit / width
        return size

    def text(self, x, y, words, size, fill=None, font=BODY, outline=None, outline_width=None, fit=None,
             anchor="centre", glow=None, shadow=None):
        """Draws a line of text whose ink box is centred on (x, y), or whose left or right end is there."""
        c = self.c
        size = self.fitted(words, size, font, fit)
        layout = self.layout(words, size, font)
        ink = layout.get_pixel_extents()[0]
        if anchor == "left":
            ox = x - ink.x
        elif anchor == "right":
            ox = x - ink.x - ink.width
        else:
            ox = x - ink.x - ink.width / 2
        origin = (ox, y - ink.y - ink.height / 2)
        width = outline_width if outline_width is not None else size / 7
        if shadow:
            c.move_to(origin[0], origin[1] + size * 0.06)
            PangoCairo.layout_path(c, layout)
            c.set_source(solid("#000000", shadow))
            c.set_line_width(width * 1.6)
            c.set_line_join(cairo.LINE_JOIN_ROUND)
            c.stroke_preserve()
            c.fill()
        if glow:
            for spread, alpha in ((width * 3, 0.12), (width * 2, 0.2), (width * 1.2, 0.3)):
                c.move_to(*origin)
                PangoCairo.layout_path(c, layout)
                c.set_source(solid(glow, alpha))
                c.set_line_width(spread * 2)
                c.set_line_join(cairo.LINE_JOIN_ROUND)
                c.stroke()
        if outline:
            c.move_to(*origin)
            PangoCairo.layout_path(c, layout)
            c.set_source(outline if isinstance(outline, cairo.Pattern) else solid(outline))
            c.set_line_width(width)
            c.set_line_join(cairo.LINE_JOIN_ROUND)
            c.stroke()
        c.move_to(*origin)
        c.set_source(fill or solid(IVORY))
        PangoCairo.show_layout(c, layout)
        c.new_path()
        return ink.width, ink.height

    def paragraph(self, x, y, width, words, size, fill=None, font=BODY, align="centre"):
        """Wrapped text whose block is centred on (x, y)."""
        layout = self.layout(words, size, font, width=width, align=align)
        logical = layout.get_pixel_extents()[1]
        self.c.move_to(x - width / 2, y - logical.height / 2)
        self.c.set_source(fill or solid(IVORY))
        PangoCairo.show_layout(self.c, layout)
        self.c.new_path()

    def title(self, x, y, words, size, fit=None, top=PALE_GOLD, bottom=GOLD, outline=BRONZE, glow=None):
        """The display style: gold gradient with a dark outline."""
        size = self.fitted(words, size, DISPLAY, fit)
        return self.text(x, y, words, size, vertical(y - size / 2, size, top, bottom), DISPLAY, outline,
                         glow=glow, shadow=0.35)

    def emoji(self, x, y, symbol, size, alpha=1.0, grey=False):
        """A colour emoji centred on (x, y); `grey` drains its colour, `alpha` fades it."""
        from .palette import EMOJI
        c = self.c
        if alpha >= 1 and not grey:
            return self.text(x, y, symbol, size, font=EMOJI)
        c.push_group()
        self.text(x, y, symbol, size, font=EMOJI)
        group = c.pop_group()
        if grey:
            _drain_colour(group.get_surface())
        c.set_source(group)
        c.paint_with_alpha(alpha)


def _drain_colour(surface):
    """Turns a premultiplied ARGB surface to greys of the same lightness, in place."""
    import numpy
    surface.flush()
    h, stride = surface.get_height(), surface.get_stride()
    data = numpy.ndarray((h, stride), numpy.uint8, surface.get_data())
    w = surface.get_width()
    pixels = data[:, :w * 4].reshape(h, w, 4).astype(numpy.float32)
    light = pixels[..., 0] * 0.114 + pixels[..., 1] * 0.587 + pixels[..., 2] * 0.299
    for channel in range(3):
        pixels[..., channel] = light
    data[:, :w * 4] = pixels.reshape(h, w * 4).astype(numpy.uint8)
    surface.mark_dirty()


# Re-exported for art modules that need a name for the display face.
__all__ = ["Canvas", "blend", "vertical", "horizontal", "radial", "solid", "gold_edge", "DISPLAY"]
