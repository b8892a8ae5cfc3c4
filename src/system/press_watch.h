// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_PRESS_WATCH_H
#define QUAX_SYSTEM_PRESS_WATCH_H

// Notes every key and mouse button pressed while it lives, below the
// keyboard buffer, which leaves out Shift, Ctrl and Alt, and however short
// a click is: for the screens that any key or button leaves. F12 takes a
// screenshot and is no press. One watch at a time.
class PRESS_WATCH {
public:
    PRESS_WATCH();
    ~PRESS_WATCH();
    PRESS_WATCH(const PRESS_WATCH&) = delete;
    PRESS_WATCH& operator=(const PRESS_WATCH&) = delete;

    // Whether anything was pressed since the watch began.
    bool pressed() const;
};

#endif
