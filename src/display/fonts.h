// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_FONTS_H
#define QUAX_DISPLAY_FONTS_H

#include <allegro.h>

// The font catalogue: the fonts of the font datafile by index. Any index
// outside the file, or of an object that is not a font, answers the font
// that was Allegro's `font` when the catalogue was made, so text is always
// drawn in something.
class FONTS {
public:
    DATAFILE* data;
    FONT* default_font;
    int count;

    explicit FONTS(const char* filename);
    ~FONTS();
    FONTS(const FONTS&) = delete;
    FONTS& operator=(const FONTS&) = delete;

    FONT* get_font(int index);
};

// Created by the start-up, deleted by the shutdown; null in between.
extern FONTS* fonts;

#endif
