// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ART_APP_ICON_H
#define QUAX_ART_APP_ICON_H

#include <allegro.h>

// The program's icon for desktop menus, `size` pixels square: the game's
// own ship crossing a plate of deep space. An 8-bit bitmap in the game
// palette, colour 0 transparent.
BITMAP* draw_app_icon(int size);

#endif
