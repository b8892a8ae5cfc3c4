#include "frontend/hofentry_item.h"

#include "app/globals.h"

HOFENTRY_ITEM::HOFENTRY_ITEM(int rank, const char* name, int score, int id, int x, int y)
    : MENUITEM(name, id, x, y), rank(rank), score(score) {}

void HOFENTRY_ITEM::paint(BITMAP* bmp, bool selected, int frame) {
    paint_row(*this, bmp, x, y, rank, text, score, selected, frame);
}

void HOFENTRY_ITEM::extent(int& left, int& right) { row_extent(left, right); }

void HOFENTRY_ITEM::paint_row(MENUITEM& item, BITMAP* bmp, int x, int y, int rank, const char* name, int score,
                              bool selected, int frame) {
    // The columns keep one tile's distance from the screen edges.
    const int margin = globals.tile_size;
    char number[32];
    item.draw_text(bmp, x, y, name, selected, frame, 0);
    uszprintf(number, sizeof number, "%2i.", rank);
    item.draw_text(bmp, margin, y, number, selected, frame, 1);
    uszprintf(number, sizeof number, "%i", score);
    item.draw_text(bmp, globals.scr_w - margin, y, number, selected, frame, -1);
}

void HOFENTRY_ITEM::row_extent(int& left, int& right) {
    left = globals.tile_size;
    right = globals.scr_w - globals.tile_size - 1;
}
