// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_MENU_PAD_H
#define QUAX_FRONTEND_MENU_PAD_H

#include <cstdint>
#include <vector>

// The first gamepad as menu keys, whatever control device is chosen: its
// stick or pad gives Up, Down, Left and Right, button 1 Enter and button 2
// Esc. A push gives its key once; a direction held gives it again after
// REPEAT_DELAY_MS and then every REPEAT_EVERY_MS. What is held when the
// pad is first read gives nothing until it is let go.
class MENU_PAD {
public:
    static const int REPEAT_DELAY_MS = 400;
    static const int REPEAT_EVERY_MS = 100;

    // The keys, as readkey() values, that the state of joy[0] gives at
    // `now_ms` (a steady clock in milliseconds).
    std::vector<int> keys(int64_t now_ms);

private:
    struct CONTROL {
        bool held = true;
        int64_t next_repeat = INT64_MAX;  // when a held direction gives its key again
    };
    enum { UP, DOWN, LEFT, RIGHT, CHOOSE, BACK, NR_CONTROLS };
    CONTROL controls[NR_CONTROLS];
};

#endif
