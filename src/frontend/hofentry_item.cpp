#include "frontend/hofentry_item.h"

#include "app/globals.h"

HOFENTRY_ITEM::HOFENTRY_ITEM(int rank, const char* name, int score, int id, int x, int y)
    : MENUITEM(name, id, x, y), rank(rank), score(score) {
    uszprintf(rank_text, sizeof rank_text, "%2i.", rank);
    uszprintf(score_text, sizeof score_text, "%i", score);
}

void HOFENTRY_ITEM::paint(BITMAP* bmp, bool selected, int frame) {
    // The columns keep one tile's distance from the screen edges.
    const int margin = globals.tile_size;
    draw_text(bmp, x, y, text, selected, frame, 0);
    draw_text(bmp, margin, y, rank_text, selected, frame, 1);
    draw_text(bmp, globals.scr_w - margin, y, score_text, selected, frame, -1);
}
