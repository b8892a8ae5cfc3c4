// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_GAMEPAD_H
#define QUAX_SYSTEM_GAMEPAD_H

// The first joystick as the game's gamepad: its stick steers and its first
// four buttons fire (the ship reads both in its tick's input), and on a pad
// with more buttons the highest-numbered one (usually Start) pauses.

// Installs the joystick driver again, so that a pad plugged in since the
// last time is found (and one pulled out is forgotten).
void find_gamepads();

// Whether the pause button is held; never on a pad of four buttons or fewer.
bool pad_pause_held();

// Whether any button is held, for the screens that go on with any key.
bool pad_button_held();

#endif
