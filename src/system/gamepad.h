#ifndef QUAX_SYSTEM_GAMEPAD_H
#define QUAX_SYSTEM_GAMEPAD_H

// The first joystick as the game's gamepad: its stick steers (the actors
// read it), its first four buttons fire, and on a pad with more buttons the
// highest-numbered one (usually Start) pauses.

// Installs the joystick driver again, so that a pad plugged in since the
// last time is found (and one pulled out is forgotten).
void find_gamepads();

// Whether one of the fire buttons is held.
bool pad_fire_held();

// Whether the pause button is held; never on a pad of four buttons or fewer.
bool pad_pause_held();

// Whether any button is held, for the screens that go on with any key.
bool pad_button_held();

#endif
