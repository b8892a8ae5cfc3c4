// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_SCREEN_LAYOUT_H
#define QUAX_DISPLAY_SCREEN_LAYOUT_H

#include <vector>

// Where the game's picture goes on the display: the graphics mode to ask
// for and the rectangle of that screen the picture fills, at a whole scale.
// Pure decisions from the display's facts, so that each can be checked.
struct SCREEN_LAYOUT {
    int driver;  // GFX_AUTODETECT_WINDOWED or GFX_AUTODETECT_FULLSCREEN
    int w, h;    // the screen
    int x, y;    // the picture's top left corner on it
    int scale;   // the picture is scale times its own size

    bool operator==(const SCREEN_LAYOUT& o) const {
        return driver == o.driver && w == o.w && h == o.h && x == o.x && y == o.y && scale == o.scale;
    }
};

// A window needs this much more room than its picture on the desktop: its
// frame and title bar, and the desktop's own panel.
const int WINDOW_ROOM_W = 16;
const int WINDOW_ROOM_H = 80;

// The largest whole scale at which a w x h picture fits into an area of
// area_w x area_h; 0 when it does not fit even at its own size.
int fitting_scale(int w, int h, int area_w, int area_h);

// The scale "Auto" gives a window: the largest whose window fits the
// desktop with room for its frame and the panel; at least 1.
int auto_scale(int w, int h, int desktop_w, int desktop_h);

// The scale a window takes for the scale setting: 1 to 4 as chosen, else Auto.
int window_scale(int setting, int w, int h, int desktop_w, int desktop_h);

// The largest scale the screen options offer a window of a w x h picture:
// the largest whose window fits the desktop (at least 1), or the scale in
// force when that is larger, and at most 4; 4 when the desktop's size is
// unknown (0).
int largest_offered_scale(int w, int h, int desktop_w, int desktop_h, int in_force);

// The facts a layout is chosen from.
struct DISPLAY_FACTS {
    int driver;         // the window mode: windowed, full screen, or another value for Auto
    int scale_setting;  // 0 Auto, 1 to 4
    int w, h;           // the picture at its own size
    int desktop_w, desktop_h;
    bool offers_own_mode;  // the display can switch to a w x h mode
};

// The layouts to try in order, the first that the library accepts winning.
//  - Windowed: a window at the window scale.
//  - Full screen: the picture's own mode when the display offers it; else
//    the desktop's size with the picture at the largest whole scale that
//    fits, centred; last a window.
//  - Auto: the library's choice as it was, full screen in the picture's own
//    mode when the display offers it, unless a scaled window fits the
//    desktop; else a window at the window scale.
std::vector<SCREEN_LAYOUT> screen_layouts(const DISPLAY_FACTS& facts);

#endif
