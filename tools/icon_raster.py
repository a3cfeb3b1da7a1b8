"""A small antialiased rasteriser for the game's flat icons: shapes given by signed distances,
filled and outlined in straight-alpha RGBA, written as PNG with the standard library only.

Coordinates are in 0..1 of the icon's side, y down. Each shape is drawn over what is there.
"""

import math
import struct
import zlib


def colour(hex_text):
    digits = hex_text.lstrip("#")
    values = [int(digits[i:i + 2], 16) / 255.0 for i in range(0, len(digits), 2)]
    return values + [1.0] if len(values) == 3 else values


# ---------------------------------------------------------------------------------------------
# Signed distances, in icon units (negative inside)


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    scale = min(rx, ry)
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * scale


def rounded_rect(x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def distance(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return distance


def segment(x0, y0, x1, y1, width):
    """A stroke with round ends."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1e-9

    def distance(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - width / 2
    return distance


def polygon(points):
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        nearest = float("inf")
        inside = False
        for (ax, ay), (bx, by) in edges:
            ex, ey = bx - ax, by - ay
            length2 = ex * ex + ey * ey or 1e-9
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / length2))
            nearest = min(nearest, math.hypot(x - (ax + t * ex), y - (ay + t * ey)))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
                inside = not inside
        return -nearest if inside else nearest
    return distance


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


# ---------------------------------------------------------------------------------------------
# Drawing


class Icon:
    def __init__(self, size):
        self.size = size
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def fill(self, shape, hex_text, grow=0.0, bounds=None):
        """Fills the shape (grown by `grow` icon units, for outlines) over what is drawn."""
        r, g, b, a = colour(hex_text)
        n = self.size
        half_pixel = 0.5 / n
        x0, y0, x1, y1 = bounds or (0.0, 0.0, 1.0, 1.0)
        for py in range(max(0, int(y0 * n) - 2), min(n, int(y1 * n) + 3)):
            y = (py + 0.5) / n
            row = py * n
            for px in range(max(0, int(x0 * n) - 2), min(n, int(x1 * n) + 3)):
                x = (px + 0.5) / n
                d = shape(x, y) - grow
                if d >= half_pixel:
                    continue
                coverage = min(1.0, 0.5 - d * n) * a
                if coverage <= 0.0:
                    continue
                p = self.pixels[row + px]
                out_a = coverage + p[3] * (1.0 - coverage)
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * coverage + p[i] * p[3] * (1.0 - coverage)) / out_a
                p[3] = out_a

    def shape(self, shape, hex_text, outline="#1B1F2A", width=0.035, bounds=None):
        """A flat shape with the dark outline the icons share."""
        if outline:
            self.fill(shape, outline, grow=width, bounds=bounds)
        self.fill(shape, hex_text, bounds=bounds)

    def png(self):
        rows = bytearray()
        for y in range(self.size):
            rows.append(0)
            for x in range(self.size):
                r, g, b, a = self.pixels[y * self.size + x]
                rows += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in (r, g, b, a))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                + chunk(b"IEND", b""))
