// SPDX-License-Identifier: GPL-3.0-or-later
// The sound driver installed with the game's voices and the library mixer's level per voice.
#include "audio/sound_output.h"

#include "audio/alsa_output.h"
#include "audio/master_mix.h"

namespace {

// Effects that may sound at once; the music stream takes one more.
const int VOICES = 16;

}  // namespace

bool install_game_sound(int driver, int midi) {
    if (driver == DIGI_AUTODETECT) register_alsa_output();
    reserve_voices(VOICES, 8);
    // The mixer keeps its headroom; the master mix makes it up.
    set_volume_per_voice(MASTER_MIX::HEADROOM_HALVINGS);
    return install_sound(driver, midi, nullptr) == 0;
}
