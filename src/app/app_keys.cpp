// SPDX-License-Identifier: GPL-3.0-or-later
// The Keys screen of the player options: the custom keys edited in a copy.
#include <memory>

#include "app/app.h"
#include "app/app_menus.h"
#include "frontend/key_item.h"
#include "frontend/menus.h"
#include "settings/key_bindings.h"
#include "system/quit_request.h"

bool APP::keys_menu() {
    KEY_BINDINGS edited = custom_keys;
    std::unique_ptr<MENUSCREEN> m = make_keys_menu(&edited);
    while (!quit_requested()) {
        switch (m->execute()) {
        case OPTIONS_DEFAULTS: edited = KEY_BINDINGS(); break;
        case OPTIONS_OK: {
            const bool changed = !(edited == custom_keys);
            custom_keys = edited;
            return changed;
        }
        case OPTIONS_CANCEL: return false;
        }
    }
    return false;
}
