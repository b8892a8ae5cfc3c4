// SPDX-License-Identifier: GPL-3.0-or-later
// A sound driver of the test's own over the library's mixer, and the mix rendered through it.
#include "offline_mixer.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <allegro/platform/aintunix.h>
#include <gtest/gtest.h>

#include <vector>

#include "audio/master_mix.h"
#include "audio/music.h"
#include "audio/music_stream.h"
#include "audio/sound_output.h"
#include "display/soundsys.h"
#include "settings/sound_settings.h"
#include "test_support.h"

namespace {

// Registers a digital sound driver with no card behind it, so that the game's sound runs through
// the library's mixer and is fetched only when a test asks. The constructor starts the library,
// the driver, the samples and the music in that order, and the destructor takes them down. In
// between, render alternates feeding the music stream with mixing one fragment, and keeps what it
// has not handed out for its next call.
const int DIGI_OFFLINE = AL_ID('O', 'F', 'F', 'L');
// One mix is this many frames, about as much as a sound card asks for.
const int FRAGMENT = 1024;

int init(int input, int voices);
void exit_driver(int) { _mixer_exit(); }

DIGI_DRIVER offline_driver = mixing_driver(DIGI_OFFLINE, "Offline", init, exit_driver);

int init(int input, int voices) {
    if (input) return -1;
    offline_driver.voices = voices;
    // The size counts the samples of both channels: 1024 frames are 2048.
    return _mixer_init(FRAGMENT * 2, OFFLINE_MIXER::RATE, TRUE, TRUE, &offline_driver.voices);
}

}  // namespace

OFFLINE_MIXER::OFFLINE_MIXER() {
    use_allegro_x11();
    _unix_register_digi_driver(DIGI_OFFLINE, &offline_driver, FALSE, FALSE);
    EXPECT_TRUE(install_game_sound(DIGI_OFFLINE, MIDI_NONE)) << allegro_error;
    soundsys.load(data_path("sounds.dat").c_str());
    EXPECT_NE(soundsys.get_sample(0), nullptr);
    set_volumes(SOUND_SETTINGS::DEFAULT_VOLUME, SOUND_SETTINGS::DEFAULT_VOLUME);
    music.look_first_in(data_path("music"));
    // Set before the music starts, so that only render feeds the stream and the result does not
    // hang on timing.
    MUSIC_STREAM::fed_by_timer(false);
    music.start();
    EXPECT_TRUE(MUSIC_STREAM::running());
}

OFFLINE_MIXER::~OFFLINE_MIXER() {
    play_music("", false);
    MUSIC_STREAM::stop();
    MUSIC_STREAM::fed_by_timer(true);
    soundsys.unload();
    remove_sound();
}

void OFFLINE_MIXER::set_volumes(int music_level, int effects_level) {
    SOUND_SETTINGS s;
    s.music = music_level;
    s.effects = effects_level;
    apply_sound_settings(s);
}

void OFFLINE_MIXER::play_music(const std::string& name, bool loop) { music.play(name, loop); }

STEREO_SOUND OFFLINE_MIXER::render(double seconds) {
    STEREO_SOUND out;
    out.rate = RATE;
    const size_t frames = (size_t)(seconds * RATE);
    while (out.left.size() < frames) {
        // True at the first call too, when both sides are 0. Half a second is 22050 frames: 22
        // mixes of 1024, with 478 frames left for the next call.
        if (taken * 2 == mixed.size()) {
            MUSIC_STREAM::feed();
            mixed.resize(FRAGMENT * 2);
            master.mix(mixed.data(), FRAGMENT);
            taken = 0;
        }
        // Scales 16-bit samples to the meter's range: -32768 becomes -1.
        out.left.push_back((float)mixed[2 * taken] / 32768.0f);
        out.right.push_back((float)mixed[2 * taken + 1] / 32768.0f);
        taken++;
    }
    return out;
}
