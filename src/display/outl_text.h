#ifndef QUAX_DISPLAY_OUTL_TEXT_H
#define QUAX_DISPLAY_OUTL_TEXT_H

#include <allegro.h>

// A line of text in `color` inside a solid outline of `outline_color` (0 is
// drawn as 1), 2 pixels thick in high resolution and 1 in low resolution,
// so it stays readable over the stars and the walls. `y` is the top of the
// text; `align` 1 puts its left edge at `x`, 0 its centre, -1 its right
// edge; any other align draws nothing.
void outl_textout(BITMAP* bmp, FONT const* f, char const* s, int x, int y, int align, int color,
                  int outline_color);

#endif
