// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_WINDOW_ICON_H
#define QUAX_DISPLAY_WINDOW_ICON_H

#include <cstddef>

// The program's icon at the sizes a window shows, as the art tool drew it
// for this build: the numbers of the window's _NET_WM_ICON property (for
// each size its width, its height and its pixels as 0xAARRGGBB, row by
// row). The source that holds them is made by the build for the program.
extern const unsigned long window_icon[];
extern const size_t window_icon_length;

#endif
