// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_FRAME_PRESENTER_H
#define QUAX_DISPLAY_FRAME_PRESENTER_H

#include <allegro.h>

#include <cstdint>
#include <vector>

#include "display/kept_picture.h"
#include "display/screen_rect.h"
#include "display/x_window_push.h"

// Shows the game's 8-bit picture on a screen of any size: into one
// rectangle of it, every pixel repeated as a block (nearest neighbour, no
// blur), at a whole scale or stretched to the rectangle. On a true-colour
// screen (15, 16 or 32 bits) the colours go through the palette in force,
// one table look-up per picture pixel, each row written once and repeated
// by copying, and at whole scales of 2 to 4 only the spans of the picture
// that changed since the frame before; on an 8-bit screen the library
// copies and converts itself.
class FRAME_PRESENTER {
public:
    FRAME_PRESENTER() : x(0), y(0), w(0), h(0) {}

    // The rectangle of the screen the picture fills.
    void place(int x, int y, int w, int h);

    // Draws the picture into the rectangle of a true-colour bitmap, its
    // colours through pal: whole, or only the pixels that show the parts
    // of the picture given.
    void draw(BITMAP* dest, BITMAP* frame, const RGB* pal);
    void draw(BITMAP* dest, BITMAP* frame, const RGB* pal, const std::vector<SCREEN_RECT>& parts);

    // Shows the picture on the screen with the palette in force: whole, or
    // only the parts of it that changed since it was shown, with the same
    // palette, before. The parts go as they are onto an 8-bit screen of the
    // picture's own size; an 8-bit screen that scales it takes it whole.
    void show(BITMAP* frame);
    void show(BITMAP* frame, const std::vector<SCREEN_RECT>& parts);

private:
    int x, y, w, h;
    uint32_t colours[256];            // pixel values of the palette entries
    PALETTE colours_palette = {};     // made from this palette
    int colours_depth = 0;            // at this depth; 0 when none are made
    PALETTE shown_palette = {};       // the palette of the picture on the screen
    std::vector<unsigned char> row;   // one finished row, when the screen switches lines
    std::vector<int> columns;         // picture column of each rectangle column
    X_WINDOW_PUSH push;               // the X window's pushes, on the X11 driver's screen
    std::vector<SCREEN_RECT> pushed;  // the screen's rectangles written, to push
    KEPT_PICTURE kept;                // what the rectangle shows, at whole scales of 2 to 4

    // How a draw writes the rows: all of them, all of them and keeping the
    // picture they show, or only what changed from the picture kept.
    enum ROWS { ALL_ROWS, ALL_ROWS_KEPT, CHANGED_SPANS };
    ROWS rows_to_write(BITMAP* dest, BITMAP* frame, bool whole);

    void take_colours(BITMAP* dest, const RGB* pal);
    void draw_part(BITMAP* dest, BITMAP* frame, const SCREEN_RECT& part, ROWS rows);
    template <typename PIXEL>
    void draw_rows(BITMAP* dest, BITMAP* frame, const SCREEN_RECT& part, ROWS rows);
};

#endif
