// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_FRAME_PACER_H
#define QUAX_SYSTEM_FRAME_PACER_H

#include "system/key_wake.h"

// The frame rate of the screens outside play (the menus, the hall of fame,
// the intro): the game's own tick rate, close to the 36 frames a second the
// library's simulated retrace gave them on X11.
const int FRONT_END_FRAMES_PER_SECOND = 40;

// Paces a loop of frames at a steady rate from its making on: the loop
// blocks between its frames until the next one is due on the system's
// monotonic clock, or until a key waits in the keyboard buffer (seen after
// each round of the game's own background thread, which reads the window's
// key events), so that the key is handled without waiting for the next
// frame. Pacers may nest (a menu opened from a menu): the loop that waits
// takes the keys.
class FRAME_PACER {
public:
    explicit FRAME_PACER(int frames_per_second = FRONT_END_FRAMES_PER_SECOND);

    // Blocks until the next frame is due: true then, or false when a key
    // came first. Frames that fell due meanwhile count as one.
    bool wait();
    // Blocks until the next frame is due, whatever the keys: how many fell
    // due since the last wait.
    int wait_ticks();

private:
    KEY_WAKE keys;
    long long period_ns;
    long long next_ns;  // when the next frame is due

    // The frames that fell due, or 0 when a key came first (when keys
    // count), and the background round taken on the way.
    int wait_for(bool keys_count);
    int frames_due(bool keys_count);
};

#endif
