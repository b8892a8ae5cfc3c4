// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_WINDOW_IDENTITY_H
#define QUAX_DISPLAY_WINDOW_IDENTITY_H

#include <cstddef>

// The game's window as desktops know it: the class its desktop entry names
// (StartupWMClass), its title, its icon and the process it belongs to, so
// that docks and task bars show it with the game's icon, grouped with its
// launcher.

// The icon the window shows from now on: _NET_WM_ICON's numbers (for each
// size its width, its height and its pixels as 0xAARRGGBB). None until given.
void use_window_icon(const unsigned long* numbers, size_t count);

// Before allegro_init: the class the library gives the window it makes.
void name_window_class();

// After allegro_init, before a graphics mode shows the window: its title,
// its process and machine, and the icon. Nothing without an X window.
void mark_window();

#endif
