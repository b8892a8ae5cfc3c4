// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_SPRITE_RUNS_H
#define QUAX_DISPLAY_SPRITE_RUNS_H

#include <allegro.h>

#include <vector>

// The opaque pixels of a sprite as runs along each row, found once: drawing
// then copies (or fills) whole runs and skips the transparent parts, where
// draw_sprite tests every pixel. The pixels drawn, and their clipping by the
// target's clipping rectangle, are those of draw_sprite.
class SPRITE_RUNS {
public:
    int w, h;

    SPRITE_RUNS();
    // The runs of the pixels of sprite other than its mask colour.
    explicit SPRITE_RUNS(BITMAP* sprite);

    // These runs spread by reach in every direction, diagonals included:
    // what drawing their shape (2 reach + 1)^2 times around its place
    // covers. The spread runs' origin is reach pixels left of and above
    // these runs' origin.
    SPRITE_RUNS spread(int reach) const;

    // Draws sprite, whose runs these are, with its top left corner at (x, y).
    void draw(BITMAP* bmp, BITMAP* sprite, int x, int y) const;
    // Sets every pixel of the runs to color, their origin at (x, y).
    void fill(BITMAP* bmp, int x, int y, int color) const;

private:
    // Row y's runs are runs[row_start[y]] to runs[row_start[y + 1]] - 1, in
    // order from left to right.
    struct RUN {
        int x, len;
    };
    std::vector<RUN> runs;
    std::vector<int> row_start;

    // Calls put(row of bmp, row of the runs, x0, x1) for each visible piece
    // [x0, x1) (in bmp's columns) of the runs placed at (x, y).
    template <typename PUT>
    void each_visible_piece(BITMAP* bmp, int x, int y, PUT put) const;
};

#endif
