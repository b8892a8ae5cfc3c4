// SPDX-License-Identifier: GPL-3.0-or-later
// The audio stream the music plays through, fed from the player before the sound driver's mixes.
#include "audio/music_stream.h"

#include <allegro.h>

#include <vector>

#include "audio/alsa_output.h"
#include "audio/music_player.h"
#include "system/background_calls.h"

namespace {

// Frames per buffer: 23 ms at 44.1 kHz, filled before each of the game's
// sound driver's mixes, else every 10 ms.
const int FRAMES = 1024;
const int FEEDS_PER_SECOND = 100;
// The longest wait for a feed: the game's driver's rounds.
const int SLOWEST_FEED_MS = 30;

AUDIOSTREAM* stream = nullptr;
MUSIC_PLAYER* source = nullptr;
std::vector<int16_t> rendered(FRAMES * 2);
bool fed_by_game = true;                                            // else whoever mixes feeds it
enum class FEEDER { MIXES, ROUNDS, TIMER } feeder = FEEDER::TIMER;  // when the game feeds it

void feed_now() { MUSIC_STREAM::feed(); }

}  // namespace

// Allegro's streams take unsigned samples.
void MUSIC_STREAM::feed() {
    void* buffer;
    while (stream && (buffer = get_audio_stream_buffer(stream))) {
        source->render(rendered.data(), FRAMES);
        unsigned short* out = (unsigned short*)buffer;
        for (int i = 0; i < FRAMES * 2; i++) out[i] = (unsigned short)(rendered[i] ^ 0x8000);
        free_audio_stream_buffer(stream);
    }
}

void MUSIC_STREAM::fed_by_timer(bool on) { fed_by_game = on; }

bool MUSIC_STREAM::start(MUSIC_PLAYER* player) {
    // Where no driver could be installed the library keeps its silent one,
    // which nothing need feed.
    if (stream || digi_driver == nullptr || digi_card == DIGI_NONE || digi_driver->id == DIGI_NONE) return false;
    stream = play_audio_stream(FRAMES, 16, TRUE, MUSIC_PLAYER::RATE, 255, 128);
    if (!stream) return false;
    source = player;
    if (fed_by_game) {
        if (feed_before_each_mix(feed_now))
            feeder = FEEDER::MIXES;
        else if (feed_in_each_background_round(feed_now))
            feeder = FEEDER::ROUNDS;
        else {
            feeder = FEEDER::TIMER;
            install_int_ex(feed_now, BPS_TO_TIMER(FEEDS_PER_SECOND));
        }
    }
    return true;
}

void MUSIC_STREAM::stop() {
    if (!stream) return;
    if (fed_by_game) {
        if (feeder == FEEDER::MIXES)
            feed_before_each_mix(nullptr);
        else if (feeder == FEEDER::ROUNDS)
            feed_in_each_background_round(nullptr);
        else
            remove_int(feed_now);
    }
    stop_audio_stream(stream);
    stream = nullptr;
    source = nullptr;
}

bool MUSIC_STREAM::running() { return stream != nullptr; }

int MUSIC_STREAM::latency_ms() { return 3 * FRAMES * 1000 / MUSIC_PLAYER::RATE + SLOWEST_FEED_MS; }
