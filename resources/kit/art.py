"""A picture to be drawn: its size in design units, how to draw it, and how it stretches."""
import math

import cairo
import numpy

from .canvas import Canvas


class Art:
    """A drawing recipe. `draw` receives a Canvas whose units are design units, origin top left, y down.

    `scale9` gives the nine-slice insets (left, top, right, bottom) in design units, for pictures that stretch;
    `opaque` pictures have no alpha (backgrounds); `trim` lets an atlas cut away the transparent margin.
    """

    def __init__(self, width, height, draw, scale9=None, opaque=False, trim=True):
        self.width, self.height = width, height
        self.draw = draw
        self.scale9 = scale9
        self.opaque = opaque
        self.trim = trim and scale9 is None

    @property
    def size(self):
        return (self.width, self.height)

    def pixels(self, density):
        return max(1, math.ceil(self.width * density - 1e-6)), max(1, math.ceil(self.height * density - 1e-6))

    def render(self, density=1):
        w, h = self.pixels(density)
        surface = cairo.ImageSurface(cairo.FORMAT_RGB24 if self.opaque else cairo.FORMAT_ARGB32, w, h)
        context = cairo.Context(surface)
        context.scale(density, density)
        context.set_antialias(cairo.ANTIALIAS_BEST)
        self.draw(Canvas(context))
        surface.flush()
        return surface

    def mirrored(self):
        """The same picture mirrored left to right."""
        def draw(p):
            p.c.translate(self.width, 0)
            p.c.scale(-1, 1)
            self.draw(p)
        return Art(self.width, self.height, draw, self.scale9, self.opaque, self.trim)

    def rotated(self, degrees):
        """The picture turned clockwise about its centre, inside the same box."""
        def draw(p):
            p.c.translate(self.width / 2, self.height / 2)
            p.c.rotate(math.radians(degrees))
            p.c.translate(-self.width / 2, -self.height / 2)
            self.draw(p)
        return Art(self.width, self.height, draw, None, self.opaque, self.trim)

    def faded(self, alpha):
        def draw(p):
            p.c.push_group()
            self.draw(p)
            p.c.pop_group_to_source()
            p.c.paint_with_alpha(alpha)
        return Art(self.width, self.height, draw, self.scale9, self.opaque, self.trim)


def art(width, height, **options):
    """Decorator form: `@art(100, 40)` over a drawing function makes it an Art."""
    def wrap(draw):
        return Art(width, height, draw, **options)
    return wrap


def alpha_of(surface):
    """The alpha channel of an image surface as a (height, width) array."""
    h, w, stride = surface.get_height(), surface.get_width(), surface.get_stride()
    data = numpy.ndarray((h, stride // 4), numpy.uint32, surface.get_data())[:, :w]
    if surface.get_format() == cairo.FORMAT_RGB24:
        return numpy.full((h, w), 255, numpy.uint8)
    return (data >> 24).astype(numpy.uint8)


def opaque_box(surface):
    """The smallest rectangle (x, y, w, h) holding every visible pixel, widened so that its margins on each axis
    differ by an even number of pixels (the atlas keeps the centre offset in whole pixels); None when empty."""
    alpha = alpha_of(surface)
    rows, cols = numpy.nonzero(alpha.any(axis=1))[0], numpy.nonzero(alpha.any(axis=0))[0]
    if rows.size == 0:
        return None
    sw, sh = surface.get_width(), surface.get_height()
    x0, x1, y0, y1 = int(cols[0]), int(cols[-1]) + 1, int(rows[0]), int(rows[-1]) + 1

    def even(lo, hi, full):
        if (full - (hi - lo)) % 2:
            if hi < full:
                hi += 1
            else:
                lo -= 1
        return lo, hi
    x0, x1 = even(x0, x1, sw)
    y0, y1 = even(y0, y1, sh)
    return x0, y0, x1 - x0, y1 - y0
