// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_GLYPH_RENDERER_H
#define QUAX_TOOLS_GLYPH_RENDERER_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

// One character cell: ink 1, paper 0, w x h pixels, the baseline at the same
// height in every cell of a font, so cells line up when drawn side by side.
struct GLYPH_CELL {
    int w = 0;
    int h = 0;
    std::vector<unsigned char> ink;

    unsigned char at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h ? ink[y * w + x] : 0; }
};

// A character drawn by hand where the face at a small size makes it look
// like another: its rows of '#' (ink) and '.' from the top down to the row
// on the baseline; the cell is as wide as the longest row.
struct GLYPH_DRAWING {
    unsigned long codepoint;
    std::vector<std::string> rows;
};

// How a face is turned into crisp one-bit cells of one line height.
struct GLYPH_STYLE {
    std::string face_file;
    int pixel_size;                    // the em size handed to FreeType; it decides the height
    int threshold;                     // grey level 0..255 from which a pixel is ink
    int spacing;                       // extra pixels after each character
    int pad;                           // paper added around each cell (room for a rim)
    bool mono_hinting;                 // hint for one-bit output: for the smallest sizes
    std::vector<GLYPH_DRAWING> drawn;  // these characters are not rendered
};

// Renders characters of one face with hinting, then thresholds the grey
// coverage so each pixel is either ink or paper. Every cell is as high as
// the deepest descender below and the highest accented capital above need.
class GLYPH_RENDERER {
public:
    explicit GLYPH_RENDERER(const GLYPH_STYLE& style);
    ~GLYPH_RENDERER();
    GLYPH_RENDERER(const GLYPH_RENDERER&) = delete;
    GLYPH_RENDERER& operator=(const GLYPH_RENDERER&) = delete;

    bool is_ok() const { return face != nullptr; }
    const std::string& get_error() const { return error; }
    // A cell for the character, drawn when the style draws it; a character
    // the face lacks gives an empty cell as wide as a blank.
    GLYPH_CELL render(unsigned long codepoint);
    int get_baseline() const { return baseline; }
    int get_line_height() const { return line_height; }
    int get_clipped_rows() const { return clipped_rows; }

private:
    bool load(unsigned long codepoint);
    GLYPH_CELL draw(const GLYPH_DRAWING& drawing) const;
    int ink_descent(unsigned long codepoint);
    int ink_ascent(unsigned long codepoint);

    GLYPH_STYLE style;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string error;
    int baseline = 0;
    int line_height = 0;
    int clipped_rows = 0;  // ink rows lost above or below the cell so far
};

#endif
