// SPDX-License-Identifier: GPL-3.0-or-later
// The two volumes read from and written to the [sound] section, and put in force.
#include "settings/sound_settings.h"

#include "audio/music.h"
#include "display/soundsys.h"
#include "settings/settings_file.h"

namespace {
const char* const SECTION = "sound";
}

SOUND_SETTINGS read_sound_settings(const SETTINGS_FILE& file) {
    SOUND_SETTINGS s;
    s.music = file.get_int(SECTION, "music_volume", s.music, 0, SOUND_SETTINGS::MAX_VOLUME);
    s.effects = file.get_int(SECTION, "effects_volume", s.effects, 0, SOUND_SETTINGS::MAX_VOLUME);
    return s;
}

void write_sound_settings(SETTINGS_FILE& file, const SOUND_SETTINGS& sound) {
    file.set_int(SECTION, "music_volume", sound.music);
    file.set_int(SECTION, "effects_volume", sound.effects);
}

void apply_sound_settings(const SOUND_SETTINGS& sound) {
    music.set_volume(sound.music);
    soundsys.set_volume(sound.effects);
}
