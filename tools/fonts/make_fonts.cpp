// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the two font datafiles of the game, one per resolution, from free
// scalable faces: 0 the small font (status line, floating texts), 1 the menu
// font (menus, story), 2 a spare fixed-width font, 3 the large shaded font
// drawn in its own colours (title, level banner, pause and end texts).
//
//   make_fonts <fonts.dat> <fonts05.dat>
//
// The faces are found by the build (QUAX_*_FACE).

#include "art/datafile_writer.h"
#include "font_object.h"
#include "glyph_renderer.h"

#include <allegro.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Printable ASCII and the Latin-1 letters player names may hold.
const std::vector<CHAR_RANGE> characters = {{32, 126}, {160, 255}};

enum FACE { DISPLAY_FACE, SMALL_FACE, FIXED_FACE };

struct FONT_RECIPE {
    const char* name;
    FACE face;
    int pixel_size, threshold, spacing;
    bool mono_hinting;
    bool colour;
    int rim_width;  // colour fonts only
    std::vector<GLYPH_DRAWING> drawn;
};

// Characters the faces render too much like others at the smallest sizes,
// drawn anew in the same weight: a rounded S that no longer reads as 5, an
// i with its dot and an l without, an I with bars.
const GLYPH_DRAWING small_s = {
    'S', {"..####..", ".##..##.", ".##.....", "..####..", ".....##.", ".....##.", ".##..##.", "..####.."}};
const std::vector<GLYPH_DRAWING> lores_small_drawn = {
    {'S', {".###.", "#....", ".##..", "...#.", "###.."}},
    {'5', {"####.", "#....", "###..", "...#.", "###.."}},
    {'i', {"##.", "...", "##.", "##.", "##."}},
    {'l', {"##.", "##.", "##.", "##.", "##."}},
};
const GLYPH_DRAWING lores_menu_capital_i = {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}};

// Amber, the menu ramp, for the large font; its darkest entry is the rim.
const int large_ramp = 9;

// Sizes chosen by eye: the hinted, thresholded faces read best at these.
// Text heights: 14, 16, 15 and 47 pixels.
const FONT_RECIPE hires_fonts[4] = {
    {"FONT_SMALL", DISPLAY_FACE, 13, 112, 0, true, false, 0, {small_s}},
    {"FONT_MENU", DISPLAY_FACE, 15, 112, 0, true, false, 0, {}},
    {"FONT_FIXED", FIXED_FACE, 12, 112, 0, true, false, 0, {}},
    {"FONT_LARGE", DISPLAY_FACE, 40, 112, 1, false, true, 2, {}},
};

// The smallest sizes read better in the wider sans with its own hinting.
// Text heights: 8, 11, 8 and 23 pixels.
const FONT_RECIPE lores_fonts[4] = {
    {"FONT_SMALL", SMALL_FACE, 7, 96, 0, false, false, 0, lores_small_drawn},
    {"FONT_MENU", SMALL_FACE, 8, 128, 0, false, false, 0, {lores_menu_capital_i}},
    {"FONT_FIXED", FIXED_FACE, 7, 96, 0, true, false, 0, {}},
    {"FONT_LARGE", DISPLAY_FACE, 20, 112, 1, true, true, 1, {}},
};

int first_ink_row(const GLYPH_CELL& cell) {
    for (int y = 0; y < cell.h; y++)
        for (int x = 0; x < cell.w; x++)
            if (cell.at(x, y)) return y;
    return 0;
}

bool build(const FONT_RECIPE (&recipes)[4], const std::string faces[3], const std::string& out_file) {
    DATAFILE_WRITER out;
    for (const FONT_RECIPE& r : recipes) {
        int pad = r.colour ? r.rim_width : 0;
        GLYPH_STYLE style{faces[r.face], r.pixel_size, r.threshold, r.spacing, pad, r.mono_hinting, r.drawn};
        GLYPH_RENDERER renderer(style);
        if (!renderer.is_ok()) {
            fprintf(stderr, "make_fonts: %s\n", renderer.get_error().c_str());
            return false;
        }
        if (r.colour) {
            // The gradient runs from the top of the capitals to the baseline.
            SHADING shading{large_ramp, large_ramp * 16, first_ink_row(renderer.render('H')),
                            pad + renderer.get_baseline()};
            out.add_object(r.name, DAT_FONT, colour_font(renderer, characters, shading, pad).get());
        } else {
            out.add_object(r.name, DAT_FONT, mono_font(renderer, characters).get());
        }
        if (renderer.get_clipped_rows())
            printf("make_fonts: %s of %s: %d ink rows fall outside the cells\n", r.name, out_file.c_str(),
                   renderer.get_clipped_rows());
    }
    if (!out.save(out_file)) {
        fprintf(stderr, "make_fonts: cannot write %s\n", out_file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: make_fonts <fonts.dat> <fonts05.dat>\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    const std::string faces[3] = {QUAX_DISPLAY_FACE, QUAX_SMALL_FACE, QUAX_FIXED_FACE};
    bool ok = build(hires_fonts, faces, argv[1]) && build(lores_fonts, faces, argv[2]);
    return ok ? 0 : 1;
}
