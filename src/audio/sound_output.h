// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUDIO_SOUND_OUTPUT_H
#define QUAX_AUDIO_SOUND_OUTPUT_H

#include <allegro.h>

// The sound driver, installed with the voices and the mixing level the
// game's mix is made for: the game's own (audio/alsa_output.h) when it
// can open a device, else whichever of the library's works. Without sound
// hardware the game simply plays silently; false then.
bool install_game_sound(int driver = DIGI_AUTODETECT, int midi = MIDI_AUTODETECT);

#endif
