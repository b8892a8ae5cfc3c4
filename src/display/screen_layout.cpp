// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of graphics mode and picture rectangle from the display's facts, and the window scales.
#include "display/screen_layout.h"

#include <algorithm>

#include <allegro.h>

int fitting_scale(int w, int h, int area_w, int area_h) {
    // Rejecting a w or h of 0 or less here also keeps the divisions below from dividing by zero.
    if (w <= 0 || h <= 0 || area_w < w || area_h < h) return 0;
    // The tighter direction decides: 640x480 in 1920x1080 fits 3 times across but 2 down, giving
    // 2.
    const int across = area_w / w, down = area_h / h;
    return across < down ? across : down;
}

int auto_scale(int w, int h, int desktop_w, int desktop_h) {
    const int s = fitting_scale(w, h, desktop_w - WINDOW_ROOM_W, desktop_h - WINDOW_ROOM_H);
    // A 0, from a desktop too small or of unknown size, becomes 1, so a window always has a size.
    return s > 1 ? s : 1;
}

int largest_offered_scale(int w, int h, int desktop_w, int desktop_h, int in_force) {
    const int most = 4;
    if (desktop_w <= 0 || desktop_h <= 0) return most;
    // The scale in force stays on offer above the automatic one, up to 4: automatic 2 with 3 in
    // force gives 3.
    return std::min(most, std::max(auto_scale(w, h, desktop_w, desktop_h), in_force));
}

int window_scale(int setting, int w, int h, int desktop_w, int desktop_h) {
    // Any other setting means automatic, which is not capped at 4.
    if (setting >= 1 && setting <= 4) return setting;
    return auto_scale(w, h, desktop_w, desktop_h);
}

std::vector<SCREEN_LAYOUT> screen_layouts(const DISPLAY_FACTS& f) {
    const int ws = window_scale(f.scale_setting, f.w, f.h, f.desktop_w, f.desktop_h);
    const SCREEN_LAYOUT window = {GFX_AUTODETECT_WINDOWED, f.w * ws, f.h * ws, 0, 0, ws};
    const SCREEN_LAYOUT own_mode = {GFX_AUTODETECT_FULLSCREEN, f.w, f.h, 0, 0, 1};
    if (f.driver == GFX_AUTODETECT_WINDOWED) return {window};
    if (f.driver != GFX_AUTODETECT_FULLSCREEN) {
        if (f.offers_own_mode && ws == 1) return {own_mode, window};
        return {window};
    }
    std::vector<SCREEN_LAYOUT> tries;
    if (f.offers_own_mode) tries.push_back(own_mode);
    const int ds = fitting_scale(f.w, f.h, f.desktop_w, f.desktop_h);
    // Halving what the scaled picture leaves over centres it: 640x480 at 2 on 1920x1080 starts at
    // 320, 60.
    const SCREEN_LAYOUT desktop = {GFX_AUTODETECT_FULLSCREEN,    f.desktop_w, f.desktop_h, (f.desktop_w - f.w * ds) / 2,
                                   (f.desktop_h - f.h * ds) / 2, ds};
    if (ds > 0 && !(f.offers_own_mode && desktop == own_mode)) tries.push_back(desktop);
    // Added unconditionally, so the list is never empty.
    tries.push_back(window);
    return tries;
}
