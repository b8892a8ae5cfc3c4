#ifndef QUAX_FRONTEND_HOFENTRY_ITEM_H
#define QUAX_FRONTEND_HOFENTRY_ITEM_H

#include "frontend/menus.h"

// One row of the hall of fame screen: the rank from the left edge, the name
// in the middle and the score to the right edge, all three in the menu style
// so that the player's new row pulses as a whole. Its label is the name.
class HOFENTRY_ITEM : public MENUITEM {
public:
    HOFENTRY_ITEM(int rank, const char* name, int score, int id, int x, int y);
    void paint(BITMAP* bmp, bool selected, int frame) override;

protected:
    int rank;  // counted from 1
    int score;

private:
    // The rank and score as drawn, made once: a row is drawn in every frame.
    char rank_text[16];
    char score_text[16];
};

#endif
