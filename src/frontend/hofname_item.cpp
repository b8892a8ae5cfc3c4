// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame row whose name is being typed: painted as the other rows, Esc restoring the name.
#include "frontend/hofname_item.h"

HOFNAME_ITEM::HOFNAME_ITEM(int rank, char* name, int size, int score, int id, int x, int y)
    : TEXTITEM("", id, name, size, x, y), texts(rank, score) {
    start_editing();
}

HOFNAME_ITEM::~HOFNAME_ITEM() { confirm_editing(); }

void HOFNAME_ITEM::paint(BITMAP* bmp, bool selected, int frame) {
    const std::string shown = std::string(edit_buffer.data()) + "_";
    HOFENTRY_ITEM::paint_row(*this, bmp, x, y, texts, shown.c_str(), selected, frame);
}

void HOFNAME_ITEM::extent(int& left, int& right) { HOFENTRY_ITEM::row_extent(left, right); }

int HOFNAME_ITEM::execute() {
    confirm_editing();
    return id;
}

// Esc brings the opening text back and typing goes on.
int HOFNAME_ITEM::handle_key(int key) {
    TEXTITEM::handle_key(key);
    if ((key >> 8) == KEY_ESC) start_editing();
    return 0;
}

// It is the only line to choose: moving away does not drop the typing.
int HOFNAME_ITEM::lose_focus() { return 0; }
