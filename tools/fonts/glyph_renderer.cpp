// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering characters of a face into crisp one-bit cells with FreeType, or from the style's own drawings.
#include "glyph_renderer.h"

#include <algorithm>

GLYPH_RENDERER::GLYPH_RENDERER(const GLYPH_STYLE& s) : style(s) {
    if (FT_Init_FreeType(&library)) {
        error = "FreeType does not start";
        return;
    }
    if (FT_New_Face(library, style.face_file.c_str(), 0, &face)) {
        error = "cannot open the face " + style.face_file;
        face = nullptr;
        return;
    }
    FT_Set_Pixel_Sizes(face, 0, (FT_UInt)style.pixel_size);
    // The line reaches from the top of the tallest ascenders and accented
    // capitals (Å É Ö Ú) down to the deepest common descender.
    const unsigned long tallest[] = {'d', 'l', 0xC5, 0xC9, 0xD6, 0xDA};
    const unsigned long deepest[] = {'g', 'j', 'p', 'q', 'y', ',', ';'};
    baseline = 0;
    for (unsigned long c : tallest) baseline = std::max(baseline, ink_ascent(c));
    int descent = 0;
    for (unsigned long c : deepest) descent = std::max(descent, ink_descent(c));
    line_height = baseline + descent;
}

GLYPH_RENDERER::~GLYPH_RENDERER() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
}

bool GLYPH_RENDERER::load(unsigned long codepoint) {
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    if (index == 0) return false;
    // Light hinting keeps the designer's shapes and snaps stems to whole
    // pixels vertically, which is what a hard threshold needs to look even;
    // the smallest sizes need the full hinting for one-bit output.
    FT_Int32 target = style.mono_hinting ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | target)) return false;
    return FT_Render_Glyph(face->glyph, style.mono_hinting ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) == 0;
}

int GLYPH_RENDERER::ink_ascent(unsigned long codepoint) { return load(codepoint) ? face->glyph->bitmap_top : 0; }

int GLYPH_RENDERER::ink_descent(unsigned long codepoint) {
    if (!load(codepoint)) return 0;
    return std::max(0, (int)face->glyph->bitmap.rows - face->glyph->bitmap_top);
}

GLYPH_CELL GLYPH_RENDERER::draw(const GLYPH_DRAWING& drawing) const {
    GLYPH_CELL cell;
    cell.h = line_height + 2 * style.pad;
    size_t width = 0;
    for (const std::string& row : drawing.rows) width = std::max(width, row.size());
    cell.w = (int)width + style.spacing + 2 * style.pad;
    cell.ink.assign((size_t)(cell.w * cell.h), 0);
    const int top = style.pad + baseline - (int)drawing.rows.size();
    for (size_t r = 0; r < drawing.rows.size(); r++)
        for (size_t x = 0; x < drawing.rows[r].size(); x++) {
            const int y = top + (int)r;
            if (drawing.rows[r][x] == '#' && y >= 0 && y < cell.h)
                cell.ink[(size_t)(y * cell.w + style.pad + (int)x)] = 1;
        }
    return cell;
}

GLYPH_CELL GLYPH_RENDERER::render(unsigned long codepoint) {
    for (const GLYPH_DRAWING& d : style.drawn)
        if (d.codepoint == codepoint) return draw(d);
    GLYPH_CELL cell;
    cell.h = line_height + 2 * style.pad;
    if (!load(codepoint) && !load(' ')) {
        cell.w = 2 * style.pad + style.pixel_size / 3;
        cell.ink.assign((size_t)(cell.w * cell.h), 0);
        return cell;
    }
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    int advance = (int)((g->advance.x + 32) >> 6);
    // Ink left of the pen or beyond the advance widens the cell rather than
    // being cut off.
    int shift = std::max(0, -g->bitmap_left);
    // Allegro cannot draw a cell of no width (the soft hyphen has none).
    int width = std::max({1, advance + shift, shift + g->bitmap_left + (int)bm.width});
    cell.w = width + style.spacing + 2 * style.pad;
    cell.ink.assign((size_t)(cell.w * cell.h), 0);

    // A glyph reaching past the top or the bottom (an underscore, a bracket)
    // moves back inside as far as there is room, rather than losing rows.
    int top = baseline - g->bitmap_top;
    int bottom = top + (int)bm.rows;
    if (bottom > line_height)
        top -= std::min(bottom - line_height, std::max(0, top));
    else if (top < 0)
        top += std::min(-top, line_height - bottom);
    int clipped = 0;
    for (unsigned row = 0; row < bm.rows; row++) {
        int y = style.pad + top + (int)row;
        if (y < style.pad || y >= style.pad + line_height) {
            clipped++;
            continue;
        }
        const unsigned char* src = bm.buffer + (long)row * bm.pitch;
        for (unsigned col = 0; col < bm.width; col++) {
            int x = style.pad + shift + g->bitmap_left + (int)col;
            bool ink = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (src[col >> 3] & (0x80 >> (col & 7))) != 0
                                                           : src[col] >= style.threshold;
            if (ink) cell.ink[(size_t)(y * cell.w + x)] = 1;
        }
    }
    clipped_rows += clipped;
    return cell;
}
