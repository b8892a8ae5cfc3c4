// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window has the focus, as the library's switch callbacks report it.
#include "display/window_focus.h"

#include <allegro.h>

namespace {

volatile int focused = 1;  // written by the library's input context

void switched_in() { __atomic_store_n(&focused, 1, __ATOMIC_SEQ_CST); }
void switched_out() { __atomic_store_n(&focused, 0, __ATOMIC_SEQ_CST); }

}  // namespace

void watch_window_focus() {
    __atomic_store_n(&focused, 1, __ATOMIC_SEQ_CST);
    // Each callback once, however often the screen is opened.
    remove_display_switch_callback(switched_in);
    remove_display_switch_callback(switched_out);
    set_display_switch_callback(SWITCH_IN, switched_in);
    set_display_switch_callback(SWITCH_OUT, switched_out);
}

bool window_has_focus() { return __atomic_load_n(&focused, __ATOMIC_SEQ_CST) != 0; }
