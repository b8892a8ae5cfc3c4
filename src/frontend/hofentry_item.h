// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_HOFENTRY_ITEM_H
#define QUAX_FRONTEND_HOFENTRY_ITEM_H

#include "frontend/menus.h"

// The rank and score of a row as drawn, made once: a row is drawn in every
// frame.
struct HOF_ROW_TEXTS {
    char rank[16];
    char score[16];

    HOF_ROW_TEXTS(int rank, int score);
};

// One row of the hall of fame screen: the rank from the left edge, the name
// in the middle and the score to the right edge, all three in the menu style
// so that the player's new row pulses as a whole. Its label is the name.
class HOFENTRY_ITEM : public MENUITEM {
public:
    HOFENTRY_ITEM(int rank, const char* name, int score, int id, int x, int y);
    void paint(BITMAP* bmp, bool selected, int frame) override;
    void extent(int& left, int& right) override;

    // Draws a row so with `item`'s text style, the name centred on x.
    static void paint_row(MENUITEM& item, BITMAP* bmp, int x, int y, const HOF_ROW_TEXTS& texts, const char* name,
                          bool selected, int frame);
    // The columns a row takes: from margin to margin.
    static void row_extent(int& left, int& right);

protected:
    int rank;  // counted from 1
    int score;

private:
    HOF_ROW_TEXTS texts;
};

#endif
