// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown caption of a question that answers itself when left alone.
#include "frontend/countdown_item.h"

#include <string>

COUNTDOWN_ITEM::COUNTDOWN_ITEM(const char* text, int seconds)
    : MENUITEM(text, -1, 0, 0), seconds(seconds), started_ms(menu_clock_ms()) {}

const char* COUNTDOWN_ITEM::shown_text() {
    const int passed = (int)((menu_clock_ms() - started_ms) / 1000);
    const int left = passed < seconds ? seconds - passed : 0;
    shown = std::string(text) + " " + std::to_string(left);
    return shown.c_str();
}
