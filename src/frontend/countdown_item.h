// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_COUNTDOWN_ITEM_H
#define QUAX_FRONTEND_COUNTDOWN_ITEM_H

#include <cstdint>

#include "frontend/menus.h"

// A caption that counts the seconds down from its making: "Keep this
// screen? 10", 9, ... 0.
class COUNTDOWN_ITEM : public MENUITEM {
public:
    COUNTDOWN_ITEM(const char* text, int seconds);
    const char* shown_text() override;

private:
    int seconds;
    int64_t started_ms;
};

#endif
