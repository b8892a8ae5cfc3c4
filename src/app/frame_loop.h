#ifndef QUAX_APP_FRAME_LOOP_H
#define QUAX_APP_FRAME_LOOP_H

#include <functional>

class GAME;

// Told after each frame how many ticks ran in it; false stops the loop.
using FRAME_WATCH = std::function<bool(int ticks_run)>;

// The frames of one game, with the timer counter installed by the caller:
// paint a frame; when the timer has counted no tick since, rest until it
// has (a frame only changes when a tick has run); read the joystick (its
// pause button), pause the game while its window has lost the focus, and
// read every waiting key; then run every counted tick, all of them even
// after one has ended the game. The keypad plus key also ends the current
// level, unless it is one of the custom keys in use, and a request to quit
// ends the game as Esc from the pause does.
// Returns when the game is done, or when `watch` says so.
void run_frames(GAME& game, const FRAME_WATCH& watch = nullptr);

#endif
