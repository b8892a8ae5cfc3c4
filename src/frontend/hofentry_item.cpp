#include "frontend/hofentry_item.h"

#include "app/globals.h"

HOFENTRY_ITEM::HOFENTRY_ITEM(int rank, const char* name, int score, int id, int x, int y)
    : MENUITEM(name, id, x, y), rank(rank), score(score) {}

void HOFENTRY_ITEM::paint(BITMAP* bmp, bool selected, int frame) {
    // The columns keep one tile's distance from the screen edges.
    const int margin = globals.tile_size;
    char number[32];
    draw_text(bmp, x, y, text, selected, frame, 0);
    uszprintf(number, sizeof number, "%2i.", rank);
    draw_text(bmp, margin, y, number, selected, frame, 1);
    uszprintf(number, sizeof number, "%i", score);
    draw_text(bmp, globals.scr_w - margin, y, number, selected, frame, -1);
}
