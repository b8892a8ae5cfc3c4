// The audio stream the music plays through, fed from the player in the background rounds.
#include "display/music_stream.h"

#include <allegro.h>

#include <vector>

#include "app/background_calls.h"
#include "display/music_player.h"

namespace {

// Frames per buffer: 23 ms at 44.1 kHz, polled every 10 ms.
const int FRAMES = 1024;
const int FEEDS_PER_SECOND = 100;
bool fed_in_rounds = false;  // by the background thread, else by a timer

AUDIOSTREAM* stream = nullptr;
MUSIC_PLAYER* source = nullptr;
std::vector<int16_t> rendered(FRAMES * 2);

// Called in each round of the background thread, right after the sound
// driver's mixing (or by a timer): every buffer the stream has played is
// filled again. Allegro's streams take unsigned samples.
void feed() {
    void* buffer;
    while ((buffer = get_audio_stream_buffer(stream))) {
        source->render(rendered.data(), FRAMES);
        unsigned short* out = (unsigned short*)buffer;
        for (int i = 0; i < FRAMES * 2; i++) out[i] = (unsigned short)(rendered[i] ^ 0x8000);
        free_audio_stream_buffer(stream);
    }
}
}  // namespace

bool MUSIC_STREAM::start(MUSIC_PLAYER* player) {
    if (stream || digi_driver == nullptr || digi_card == DIGI_NONE) return false;
    stream = play_audio_stream(FRAMES, 16, TRUE, MUSIC_PLAYER::RATE, 255, 128);
    if (!stream) return false;
    source = player;
    fed_in_rounds = feed_in_each_background_round(feed);
    if (!fed_in_rounds) install_int_ex(feed, BPS_TO_TIMER(FEEDS_PER_SECOND));
    return true;
}

void MUSIC_STREAM::stop() {
    if (!stream) return;
    if (fed_in_rounds)
        feed_in_each_background_round(nullptr);
    else
        remove_int(feed);
    stop_audio_stream(stream);
    stream = nullptr;
    source = nullptr;
}

bool MUSIC_STREAM::running() { return stream != nullptr; }

int MUSIC_STREAM::latency_ms() { return 3 * FRAMES * 1000 / MUSIC_PLAYER::RATE + 1000 / FEEDS_PER_SECOND; }
