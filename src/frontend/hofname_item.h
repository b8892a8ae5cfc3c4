// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_HOFNAME_ITEM_H
#define QUAX_FRONTEND_HOFNAME_ITEM_H

#include "frontend/hofentry_item.h"
#include "frontend/menus.h"

// The row a finished game has just taken in the hall of fame, laid out as
// the other rows, with its name being typed into the caller's buffer from
// the start: the editing keys of a text line, Esc puts the text it opened
// with back, and Enter keeps what is typed and chooses the row. A screen
// left otherwise (a request to quit) keeps what is typed too.
class HOFNAME_ITEM : public TEXTITEM {
public:
    HOFNAME_ITEM(int rank, char* name, int size, int score, int id, int x, int y);
    ~HOFNAME_ITEM() override;
    void paint(BITMAP* bmp, bool selected, int frame) override;
    void extent(int& left, int& right) override;
    int execute() override;
    int handle_key(int key) override;
    int lose_focus() override;

private:
    HOF_ROW_TEXTS texts;
};

#endif
