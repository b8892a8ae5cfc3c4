// SPDX-License-Identifier: GPL-3.0-or-later
// The key item listens to the keyboard below its buffer while it waits:
// the buffer leaves out the modifier keys, which a player may well want.
#include "frontend/key_item.h"

#include <atomic>
#include <string>

#include "settings/key_bindings.h"
#include "settings/key_names.h"

namespace {

// The first key pressed since the listening began; 0 for none yet. Written
// by the keyboard handler's thread.
std::atomic<int> pressed{0};
// Who listened before (the screenshot key), and hears every key still.
void (*before)(int) = nullptr;

void take_press(int raw) {
    if (before) before(raw);
    const bool release = raw & 0x80;
    int none = 0;
    // F12 takes a picture and binds nothing.
    if (!release && (raw & 0x7F) != KEY_F12) pressed.compare_exchange_strong(none, raw & 0x7F);
}

void listen() {
    pressed = 0;
    if (keyboard_lowlevel_callback != take_press) before = keyboard_lowlevel_callback;
    keyboard_lowlevel_callback = take_press;
}

void stop_listening() {
    if (keyboard_lowlevel_callback == take_press) keyboard_lowlevel_callback = before;
}

}  // namespace

KEYITEM::KEYITEM(KEY_BINDINGS* bindings, int action, int x, int y)
    : MENUITEM(action_caption(action), 0, x, y), bindings(bindings), action(action), state(SHOWING) {}

KEYITEM::~KEYITEM() { stop_waiting(); }

const char* KEYITEM::shown_text() {
    shown = state == WAITING ? std::string(text) + ": press a key"
                             : std::string("< ") + text + ": " + key_caption(bindings->key_of(action)) + " >";
    return shown.c_str();
}

int KEYITEM::execute() {
    state = WAITING;
    listen();
    return 0;
}

int KEYITEM::handle_key(int key) {
    switch (state) {
    case SHOWING:
        if ((key >> 8) == KEY_LEFT) bindings->step(action, -1);
        if ((key >> 8) == KEY_RIGHT) bindings->step(action, 1);
        break;
    case WAITING:
        // The keyboard's keys come through the listening; the gamepad's
        // Esc, its second button, comes only as a key.
        if ((key >> 8) == KEY_ESC) stop_waiting();
        break;
    case SETTLING: break;
    }
    return 0;
}

bool KEYITEM::takes_every_key() { return state != SHOWING; }

void KEYITEM::idle() {
    if (state == SETTLING) {
        state = SHOWING;
        return;
    }
    if (state != WAITING || pressed == 0) return;
    const int scancode = pressed;
    stop_waiting();
    if (scancode != KEY_ESC) bindings->bind(action, scancode);
    state = SETTLING;
}

void KEYITEM::stop_waiting() {
    stop_listening();
    state = SHOWING;
}
