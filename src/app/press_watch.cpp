// A watch on the keyboard and the mouse below the key buffer, so that a modifier key alone or a short click
// counts as a press.
#include "app/press_watch.h"

#include <allegro.h>

#include <atomic>

namespace {

// Written by the library's input handlers.
std::atomic<bool> seen{false};

void take_key(int raw) {
    const bool release = raw & 0x80;
    if (!release && (raw & 0x7F) != KEY_F12) seen = true;
}

void take_mouse(int flags) {
    if (flags & (MOUSE_FLAG_LEFT_DOWN | MOUSE_FLAG_RIGHT_DOWN | MOUSE_FLAG_MIDDLE_DOWN)) seen = true;
}

}  // namespace

PRESS_WATCH::PRESS_WATCH() {
    seen = false;
    keyboard_lowlevel_callback = take_key;
    mouse_callback = take_mouse;
}

PRESS_WATCH::~PRESS_WATCH() {
    if (keyboard_lowlevel_callback == take_key) keyboard_lowlevel_callback = nullptr;
    if (mouse_callback == take_mouse) mouse_callback = nullptr;
}

bool PRESS_WATCH::pressed() const { return seen; }
