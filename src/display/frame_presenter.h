#ifndef QUAX_DISPLAY_FRAME_PRESENTER_H
#define QUAX_DISPLAY_FRAME_PRESENTER_H

#include <allegro.h>

#include <cstdint>
#include <vector>

// Shows the game's 8-bit picture on a screen of any size: into one
// rectangle of it, every pixel repeated as a block (nearest neighbour, no
// blur), at a whole scale or stretched to the rectangle. On a true-colour
// screen (15, 16 or 32 bits) the colours go through the palette in force,
// one table look-up per picture pixel, each row written once and repeated
// by copying; on an 8-bit screen the library copies and converts itself.
class FRAME_PRESENTER {
public:
    FRAME_PRESENTER() : x(0), y(0), w(0), h(0) {}

    // The rectangle of the screen the picture fills.
    void place(int x, int y, int w, int h);

    // Draws the picture into the rectangle of a true-colour bitmap, its
    // colours through pal.
    void draw(BITMAP* dest, BITMAP* frame, const RGB* pal);

    // Shows the picture on the screen with the palette in force, after the
    // retrace when asked.
    void show(BITMAP* frame, bool wait_retrace);

private:
    int x, y, w, h;
    uint32_t colours[256];             // pixel values of the palette entries
    std::vector<unsigned char> row;    // one finished row, when the screen switches lines
    std::vector<int> columns;          // picture column of each rectangle column

    template <typename PIXEL>
    void draw_rows(BITMAP* dest, BITMAP* frame);
};

#endif
