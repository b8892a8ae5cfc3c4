// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_SCREEN_NOTICE_H
#define QUAX_DISPLAY_SCREEN_NOTICE_H

#include <allegro.h>

#include "display/screen_rect.h"

// A short line the screen shows for a while over the lower right corner of
// the picture, such as "Screenshot saved": a game started from the desktop's
// menu has no terminal to say it on. It is never drawn into a frame: the
// screen system paints it onto the copy of the frame that goes to the
// display, so no screenshot holds it and no frame has to be drawn again.

// Shows `text` (kept as given: a literal) from now on for `ms` milliseconds.
void show_screen_notice(const char* text, int ms);
// Whether a notice is on the screen now.
bool screen_notice_up();
// The part of a frame of the game's size that the notice covers while it is up.
SCREEN_RECT screen_notice_rect();
// Paints the notice onto a copy of the frame.
void paint_screen_notice(BITMAP* picture);

#endif
