// SPDX-License-Identifier: GPL-3.0-or-later
// A watch on the keyboard and the mouse below the key buffer, so that a modifier key alone or a short click
// counts as a press.
#include "system/press_watch.h"

#include <allegro.h>

#include <atomic>

namespace {

// Written by the library's input handlers.
std::atomic<bool> seen{false};
// Who listened before (the screenshot key), and hears everything still.
void (*key_before)(int) = nullptr;
void (*mouse_before)(int) = nullptr;

void take_key(int raw) {
    if (key_before) key_before(raw);
    const bool release = raw & 0x80;
    if (!release && (raw & 0x7F) != KEY_F12) seen = true;
}

void take_mouse(int flags) {
    if (mouse_before) mouse_before(flags);
    if (flags & (MOUSE_FLAG_LEFT_DOWN | MOUSE_FLAG_RIGHT_DOWN | MOUSE_FLAG_MIDDLE_DOWN)) seen = true;
}

}  // namespace

PRESS_WATCH::PRESS_WATCH() {
    seen = false;
    key_before = keyboard_lowlevel_callback;
    mouse_before = mouse_callback;
    keyboard_lowlevel_callback = take_key;
    mouse_callback = take_mouse;
}

PRESS_WATCH::~PRESS_WATCH() {
    if (keyboard_lowlevel_callback == take_key) keyboard_lowlevel_callback = key_before;
    if (mouse_callback == take_mouse) mouse_callback = mouse_before;
}

bool PRESS_WATCH::pressed() const { return seen; }
