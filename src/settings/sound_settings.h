// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SETTINGS_SOUND_SETTINGS_H
#define QUAX_SETTINGS_SOUND_SETTINGS_H

class SETTINGS_FILE;

// The two volumes of the sound options, 0 (off) to 10, kept in the [sound]
// section of the settings file as music_volume and effects_volume.
struct SOUND_SETTINGS {
    static constexpr int MAX_VOLUME = 10;
    static constexpr int DEFAULT_VOLUME = 7;
    int music = DEFAULT_VOLUME;
    int effects = DEFAULT_VOLUME;
};

// A value that is missing or not a number from 0 to 10 reads as the default.
SOUND_SETTINGS read_sound_settings(const SETTINGS_FILE& file);
void write_sound_settings(SETTINGS_FILE& file, const SOUND_SETTINGS& sound);
// Sets the music's volume and that of every effect sample.
void apply_sound_settings(const SOUND_SETTINGS& sound);

#endif
