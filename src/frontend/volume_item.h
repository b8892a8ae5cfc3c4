// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_VOLUME_ITEM_H
#define QUAX_FRONTEND_VOLUME_ITEM_H

#include <functional>

#include "frontend/menus.h"

// A volume from 0 to 10 in the option item style ("< Music volume: 7 >")
// that takes effect at once: each Left or Right writes the caller's
// variable and tells `changed`, so the player hears the new volume while
// choosing it. Esc and moving away keep it.
class VOLUMEITEM : public OPTIONITEM {
public:
    VOLUMEITEM(const char* text, int id, int* value_ptr, std::function<void(int)> changed);
    int handle_key(int key) override;

private:
    std::function<void(int)> changed;
};

#endif
