// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_APP_FRAME_LOOP_H
#define QUAX_APP_FRAME_LOOP_H

#include <functional>

class GAME;
class GAME_RECORD;

// Told after each frame how many ticks ran in it; false stops the loop.
using FRAME_WATCH = std::function<bool(int ticks_run)>;

// What one loop of paced frames does in each frame, with the timer counter
// installed by the caller: `paint` the frame; when the timer has counted
// fewer ticks since than `ticks_per_frame` asks for (one, when it is not
// given), block until it has, or until a key comes while it asks for more
// than one (a frame only changes when a tick has run); `read_input`, which
// stops the loop at once by answering false; then run every counted tick
// with `tick`, all of them even after one has answered false, which stops
// the loop after that frame.
struct FRAME_STEPS {
    std::function<void()> paint;
    std::function<bool()> read_input;
    std::function<bool()> tick;
    std::function<int()> ticks_per_frame;
};
void run_paced_frames(const FRAME_STEPS& steps, const FRAME_WATCH& watch = nullptr);

// The frames of one game: the joystick (its pause button) and every waiting
// key go to the game before the ticks, and a window that has lost the focus
// pauses it; the keypad plus key also ends the current level, unless it is
// one of the custom keys in use, and a request to quit ends the game as Esc
// from the pause does. A game that stands paused shows a frame every third
// tick. Returns when the game is done, or
// when `watch` says so. With a record, every event handed to the game and every tick's input
// is written into it.
void run_frames(GAME& game, const FRAME_WATCH& watch = nullptr, GAME_RECORD* record = nullptr);

#endif
