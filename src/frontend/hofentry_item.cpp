// SPDX-License-Identifier: GPL-3.0-or-later
// A row of the hall of fame screen: rank, name and score painted in the menu style.
#include "frontend/hofentry_item.h"

#include "app/globals.h"

HOF_ROW_TEXTS::HOF_ROW_TEXTS(int r, int s) {
    uszprintf(rank, sizeof rank, "%2i.", r);
    uszprintf(score, sizeof score, "%i", s);
}

HOFENTRY_ITEM::HOFENTRY_ITEM(int rank, const char* name, int score, int id, int x, int y)
    : MENUITEM(name, id, x, y), rank(rank), score(score), texts(rank, score) {}

void HOFENTRY_ITEM::paint(BITMAP* bmp, bool selected, int frame) {
    paint_row(*this, bmp, x, y, texts, text, selected, frame);
}

void HOFENTRY_ITEM::extent(int& left, int& right) { row_extent(left, right); }

void HOFENTRY_ITEM::paint_row(MENUITEM& item, BITMAP* bmp, int x, int y, const HOF_ROW_TEXTS& texts, const char* name,
                              bool selected, int frame) {
    // The columns keep one tile's distance from the screen edges.
    const int margin = globals.tile_size;
    item.draw_text(bmp, x, y, name, selected, frame, 0);
    item.draw_text(bmp, margin, y, texts.rank, selected, frame, 1);
    item.draw_text(bmp, globals.scr_w - margin, y, texts.score, selected, frame, -1);
}

void HOFENTRY_ITEM::row_extent(int& left, int& right) {
    left = globals.tile_size;
    right = globals.scr_w - globals.tile_size - 1;
}
