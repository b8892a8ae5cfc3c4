// The Keys screen of the player options: the custom keys edited in a copy.
#include "app/app.h"
#include "app/key_bindings.h"
#include "app/quit_request.h"
#include "frontend/key_item.h"
#include "frontend/menus.h"

namespace {

enum { KEYS_OK = 1, KEYS_CANCEL = 2, KEYS_DEFAULTS = 3 };

}  // namespace

bool APP::keys_menu() {
    KEY_BINDINGS edited = custom_keys;
    MENUSCREEN m;
    m.add_item(new MENUITEM("Custom keys", -1, 0, 0));
    m.add_item(new MENUITEM("The keys of the control \"Custom keys\"", -1, 0, 0));
    for (int action = 0; action < NR_KEY_ACTIONS; action++) m.add_item(new KEYITEM(&edited, action, 0, 0));
    m.add_item(new MENUITEM("Defaults", KEYS_DEFAULTS, 0, 0));
    m.add_item(new MENUITEM("OK", KEYS_OK, 0, 0));
    m.add_back_item(new MENUITEM("Cancel", KEYS_CANCEL, 0, 0));
    m.spread_items();
    while (!quit_requested()) {
        switch (m.execute()) {
        case KEYS_DEFAULTS: edited = KEY_BINDINGS(); break;
        case KEYS_OK: {
            const bool changed = !(edited == custom_keys);
            custom_keys = edited;
            return changed;
        }
        case KEYS_CANCEL: return false;
        }
    }
    return false;
}
