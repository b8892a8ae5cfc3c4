// SPDX-License-Identifier: GPL-3.0-or-later
// A volume item of the options: each step heard at once.
#include "frontend/volume_item.h"

namespace {

const char* volume_names[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

}  // namespace

VOLUMEITEM::VOLUMEITEM(const char* text, int id, int* value_ptr, std::function<void(int)> changed)
    : OPTIONITEM(text, id, value_ptr, volume_names, 0, 10, 0, 0), changed(std::move(changed)) {}

int VOLUMEITEM::handle_key(int key) {
    const int scancode = key >> 8;
    if (scancode != KEY_LEFT && scancode != KEY_RIGHT) return 0;
    const int before = value;
    OPTIONITEM::handle_key(key);
    // A key that leaves the value as it was writes nothing and does not call changed.
    if (value == before) return 0;
    *value_ptr = value;
    if (changed) changed(value);
    return 0;
}
