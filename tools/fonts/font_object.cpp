// SPDX-License-Identifier: GPL-3.0-or-later
// The FONT object bytes of the font datafile: one-colour fonts and shaded colour fonts.
#include "font_object.h"

#include <algorithm>

namespace {

// Brightness (0..15) down the gradient, t from 0 (top) to 16 (bottom): a
// bright sky fading to the middle, a dark horizon, then light again below as
// on polished metal.
int chrome(int t) {
    static const int curve[17] = {15, 15, 14, 14, 13, 12, 11, 10, 9, 5, 6, 7, 8, 9, 10, 11, 12};
    return curve[std::clamp(t, 0, 16)];
}

// The font object of either kind: its header, then for each range its
// header and for each character the glyph's size and the bytes that
// `put_glyph` writes of its cell.
template <class PUT_GLYPH>
OBJECT_BYTES font_object(GLYPH_RENDERER& renderer, const std::vector<CHAR_RANGE>& ranges, bool mono,
                         PUT_GLYPH put_glyph) {
    OBJECT_BYTES out;
    out.put16(0);  // the font format with character ranges
    out.put16((int)ranges.size());
    for (const CHAR_RANGE& r : ranges) {
        out.put8(mono ? 1 : 0);
        out.put32((long)r.first);
        out.put32((long)r.last);
        for (unsigned long c = r.first; c <= r.last; c++) {
            GLYPH_CELL cell = renderer.render(c);
            out.put16(cell.w);
            out.put16(cell.h);
            put_glyph(out, cell);
        }
    }
    return out;
}

}  // namespace

OBJECT_BYTES mono_font(GLYPH_RENDERER& renderer, const std::vector<CHAR_RANGE>& ranges) {
    return font_object(renderer, ranges, true, [](OBJECT_BYTES& out, const GLYPH_CELL& cell) {
        // One bit per pixel, rows padded to whole bytes, leftmost pixel in
        // the highest bit.
        for (int y = 0; y < cell.h; y++)
            for (int x0 = 0; x0 < cell.w; x0 += 8) {
                int byte = 0;
                for (int b = 0; b < 8; b++)
                    if (cell.at(x0 + b, y)) byte |= 0x80 >> b;
                out.put8(byte);
            }
    });
}

std::vector<unsigned char> shade_cell(const GLYPH_CELL& cell, const SHADING& s, int pad) {
    std::vector<unsigned char> pixels((size_t)(cell.w * cell.h), 0);
    int span = std::max(1, s.bottom - s.top);
    for (int y = 0; y < cell.h; y++)
        for (int x = 0; x < cell.w; x++) {
            unsigned char& p = pixels[(size_t)(y * cell.w + x)];
            if (cell.at(x, y)) {
                int b = chrome((y - s.top) * 16 / span);
                // Light falls from the upper left: edges facing it shine,
                // edges facing away fall into shadow.
                if (!cell.at(x, y - 1) || !cell.at(x - 1, y)) b += 2;
                if (!cell.at(x, y + 1) || !cell.at(x + 1, y)) b -= 3;
                p = (unsigned char)(s.ramp * 16 + std::clamp(b, 1, 15));
                continue;
            }
            // Paper within a round brush of the ink becomes the rim.
            for (int dy = -pad; dy <= pad && !p; dy++)
                for (int dx = -pad; dx <= pad && !p; dx++)
                    if (dx * dx + dy * dy <= pad * pad + 1 && cell.at(x + dx, y + dy)) p = (unsigned char)s.rim;
        }
    return pixels;
}

OBJECT_BYTES colour_font(GLYPH_RENDERER& renderer, const std::vector<CHAR_RANGE>& ranges, const SHADING& shading,
                         int pad) {
    return font_object(renderer, ranges, false,
                       [&](OBJECT_BYTES& out, const GLYPH_CELL& cell) { out.append(shade_cell(cell, shading, pad)); });
}
