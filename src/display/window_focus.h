// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_WINDOW_FOCUS_H
#define QUAX_DISPLAY_WINDOW_FOCUS_H

// Whether the game's window has the input focus, as the library reports
// its switches away and back. Taken as focused until told otherwise.

// Listens to the switches (again after each new graphics mode).
void watch_window_focus();
bool window_has_focus();

#endif
