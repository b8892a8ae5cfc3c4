// SPDX-License-Identifier: GPL-3.0-or-later
// The font catalogue: the font datafile loaded, fonts handed out by index with a fallback.
#include "display/fonts.h"

#include "display/spritesys.h"

FONTS* fonts = nullptr;

FONTS::FONTS(const char* filename) : data(nullptr), default_font(font), count(0) {
    // Fonts may be stored in another depth than the screen's: convert them,
    // dithered, keeping their transparent background.
    const int old_mode = get_color_conversion();
    set_color_conversion(COLORCONV_TOTAL | COLORCONV_DITHER | COLORCONV_KEEP_TRANS);
    hold_datafile(data, filename);
    set_color_conversion(old_mode);
    count = datafile_count(data);
}

FONTS::~FONTS() { release_datafile(data); }

FONT* FONTS::get_font(int index) {
    return data && index >= 0 && index < count && data[index].type == DAT_FONT ? (FONT*)data[index].dat : default_font;
}
