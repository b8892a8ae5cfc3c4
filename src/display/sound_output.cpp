// The sound driver installed with the game's voices and the library mixer's level per voice.
#include "display/sound_output.h"

namespace {

// Effects that may sound at once; the music stream takes one more.
const int VOICES = 16;

}  // namespace

bool install_game_sound(int driver) {
    reserve_voices(VOICES, 8);
    set_volume_per_voice(0);
    return install_sound(driver, MIDI_AUTODETECT, nullptr) == 0;
}
