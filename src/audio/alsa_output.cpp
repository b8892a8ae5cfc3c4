// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound driver: the library's voices mixed by the master mix and written to ALSA's default device.
#include "audio/alsa_output.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <allegro/platform/aintunix.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <vector>

#include "audio/master_mix.h"
#include "system/background_calls.h"
#include "system/monotonic_clock.h"

namespace {

const int RATE = 44100;
// Frames mixed at a time (12 ms). The game's frames fill the device's
// buffer as they wake, 40 times a second, and the background rounds 30 ms
// after the last fill when no frame comes. A fill reaches SPARE_MS past
// the next round, in whole fragments: 70 ms, which leaves at least 28 ms
// to spare, and a sound asked for reaches the speaker within 100 ms. A
// paused game's frames come only every 75 ms and fill for that long
// (116 ms, 24 ms to spare), so the background thread need not wake between
// them; the buffer holds the longest round's fill.
const int FRAGMENT = 512;
const int ROUND_MS = 30;
const int SPARE_MS = 40;
const int LONGEST_ROUND_MS = 90;

snd_pcm_t* pcm = nullptr;
MASTER_MIX* master = nullptr;
void (*before_mix)() = nullptr;
std::vector<int16_t> fragment;
snd_pcm_uframes_t buffer_frames = 0;  // the device's
// A device that takes everything at once and never fills (ALSA's null
// device under a file, say) is fed at the pace of the clock instead, as
// far ahead as a sound card's buffer would be filled.
bool device_waits = true;
long long first_write_ns = 0;
long long frames_written = 0;

// Frames in whole fragments that a fill leaves in the buffer: enough for a
// round of `round_ms` and the spare, as many as the buffer holds.
long frames_to_fill(int round_ms) {
    const long wanted = (long)(round_ms + SPARE_MS) * RATE / 1000 / FRAGMENT * FRAGMENT;
    return std::min(wanted, (long)buffer_frames);
}

bool ahead_of_the_clock(long filled_to) {
    if (device_waits || frames_written == 0) return false;
    const long long due = (monotonic_ns() - first_write_ns) * RATE / SECOND_NS + filled_to;
    return frames_written + FRAGMENT > due;
}

int init(int input, int voices);
void exit_output(int input);

DIGI_DRIVER driver = mixing_driver(DIGI_QUAX_ALSA, "ALSA (limited)", init, exit_output);

// A background call of the library, every round: the device's buffer
// filled for the round. At most a buffer's worth in one call, for a device
// that never waits (ALSA's null device takes everything at once).
void update(int) {
    const long filled_to = frames_to_fill(background_round_ms());
    for (long n = 0; n < (long)buffer_frames / FRAGMENT; n++) {
        snd_pcm_sframes_t room = snd_pcm_avail_update(pcm);
        if (room < 0) {
            snd_pcm_recover(pcm, (int)room, 1);
            return;
        }
        const long filled = (long)buffer_frames - room;
        if (filled + FRAGMENT > filled_to || ahead_of_the_clock(filled_to)) return;
        if (before_mix) before_mix();
        master->mix(fragment.data(), FRAGMENT);
        snd_pcm_sframes_t written = snd_pcm_writei(pcm, fragment.data(), FRAGMENT);
        if (written < 0) {
            snd_pcm_recover(pcm, (int)written, 1);
            return;
        }
        if (frames_written == 0) first_write_ns = monotonic_ns();
        frames_written += written;
        if (snd_pcm_avail_update(pcm) >= room) device_waits = false;
    }
}

void close_device() {
    if (pcm) snd_pcm_close(pcm);
    pcm = nullptr;
}

// The device's buffer with room for the longest round's fill; it starts
// playing once a fill for a round is in (left to itself it would wait for
// a full buffer, which a fill for a round does not make).
bool set_device_up() {
    const unsigned latency_us = (unsigned)(1000LL * (LONGEST_ROUND_MS + SPARE_MS) + 1000000LL * FRAGMENT / RATE);
    snd_pcm_uframes_t period_frames = 0;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 2, RATE, 1, latency_us) < 0 ||
        snd_pcm_get_params(pcm, &buffer_frames, &period_frames) < 0 || buffer_frames < 2 * FRAGMENT)
        return false;
    snd_pcm_sw_params_t* sw;
    snd_pcm_sw_params_alloca(&sw);
    return snd_pcm_sw_params_current(pcm, sw) == 0 &&
           snd_pcm_sw_params_set_start_threshold(pcm, sw, frames_to_fill(ROUND_MS)) == 0 &&
           snd_pcm_sw_params(pcm, sw) == 0;
}

int init(int input, int voices) {
    if (input) return -1;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm = nullptr;
        return -1;
    }
    if (!set_device_up()) {
        close_device();
        return -1;
    }
    driver.voices = voices;
    if (_mixer_init(FRAGMENT * 2, RATE, TRUE, TRUE, &driver.voices) != 0) {
        close_device();
        return -1;
    }
    master = new MASTER_MIX(RATE);
    fragment.assign(FRAGMENT * 2, 0);
    device_waits = true;
    frames_written = 0;
    before_mix = nullptr;
    background_rounds_every(ROUND_MS, LONGEST_ROUND_MS);
    _unix_bg_man->register_func(update);
    return 0;
}

void exit_output(int) {
    _unix_bg_man->unregister_func(update);
    background_rounds_every(0);
    close_device();
    _mixer_exit();
    delete master;
    master = nullptr;
}

}  // namespace

bool feed_before_each_mix(void (*call)()) {
    if (!pcm) return false;
    // The library's way to hold its background calls off waits for a
    // round under way to end.
    _unix_bg_man->disable_interrupts();
    before_mix = call;
    _unix_bg_man->enable_interrupts();
    return true;
}

void register_alsa_output() { _unix_register_digi_driver(DIGI_QUAX_ALSA, &driver, TRUE, TRUE); }
