// SPDX-License-Identifier: GPL-3.0-or-later
// The notice over the picture: its text, how long it stays and where it is painted.
#include "display/screen_notice.h"

#include <chrono>

#include "app/globals.h"
#include "display/fonts.h"
#include "display/outl_text.h"

namespace {

using CLOCK = std::chrono::steady_clock;

const char* text = nullptr;
CLOCK::time_point until;

FONT* notice_font() { return fonts ? fonts->get_font(0) : font; }

// The notice's distance from the picture's edges.
int margin() { return globals.scr_h / 60; }

}  // namespace

void show_screen_notice(const char* t, int ms) {
    text = t;
    until = CLOCK::now() + std::chrono::milliseconds(ms);
}

bool screen_notice_up() { return text && CLOCK::now() < until; }

SCREEN_RECT screen_notice_rect() {
    if (!text) return {0, 0, 0, 0};
    FONT* f = notice_font();
    const int reach = outline_reach();
    const int w = text_length(f, text) + 2 * reach, h = text_height(f) + 2 * reach;
    return SCREEN_RECT{globals.scr_w - margin() - w, globals.scr_h - margin() - h, w, h}.within(globals.scr_w,
                                                                                                globals.scr_h);
}

// In the colours of the game's own notices.
void paint_screen_notice(BITMAP* picture) {
    if (!screen_notice_up()) return;
    const SCREEN_RECT r = screen_notice_rect();
    const int reach = outline_reach();
    outl_textout(picture, notice_font(), text, r.x + r.w - reach, r.y + reach, -1, 159, 144);
}
