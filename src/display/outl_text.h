// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_OUTL_TEXT_H
#define QUAX_DISPLAY_OUTL_TEXT_H

#include <allegro.h>

#include <string>

#include "display/sprite_runs.h"

// A line of text in `color` inside a solid outline of `outline_color` (0 is
// drawn as 1), 2 pixels thick in high resolution and 1 in low resolution,
// so it stays readable over the stars and the walls. `y` is the top of the
// text; `align` 1 puts its left edge at `x`, 0 its centre, -1 its right
// edge; any other align draws nothing.
void outl_textout(BITMAP* bmp, FONT const* f, char const* s, int x, int y, int align, int color, int outline_color);
// The outline's thickness in the present resolution.
int outline_reach();

// An outlined line rendered once, for a text drawn again every frame: the
// shapes of its letters and of its outline, whatever the colours.
class OUTL_TEXT {
public:
    FONT const* font;
    int reach;  // the outline's thickness
    int w;      // the text's length in pixels

    // The text in font with the outline of the present resolution.
    OUTL_TEXT(FONT const* f, char const* s);
    // Whether this is what OUTL_TEXT(f, s) would make now (the same text and
    // font, the same resolution).
    bool fits(FONT const* f, char const* s) const;
    // As outl_textout draws it.
    void draw(BITMAP* bmp, int x, int y, int align, int color, int outline_color) const;

private:
    std::string text;
    SPRITE_RUNS letters, outline;
};

#endif
