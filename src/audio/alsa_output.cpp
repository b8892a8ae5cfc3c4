// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound driver: the library's voices mixed by the master mix and written to ALSA's default device.
#include "audio/alsa_output.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <allegro/platform/aintunix.h>
#include <alsa/asoundlib.h>

#include <vector>

#include "audio/master_mix.h"
#include "system/background_calls.h"
#include "system/monotonic_clock.h"

namespace {

const int RATE = 44100;
// Frames mixed at a time (12 ms), and the device's buffer in them (70 ms).
// The game's frames fill it as they wake, 40 times a second, and the
// background rounds 30 ms after the last fill when no frame comes, which
// leaves it at least 28 ms to spare; a sound asked for reaches the speaker
// within 100 ms.
const int FRAGMENT = 512;
const int FRAGMENTS = 6;
const int ROUND_MS = 30;

snd_pcm_t* pcm = nullptr;
MASTER_MIX* master = nullptr;
void (*before_mix)() = nullptr;
std::vector<int16_t> fragment;
// A device that takes everything at once and never fills (ALSA's null
// device under a file, say) is fed at the pace of the clock instead, a
// buffer ahead, as a sound card takes it.
bool device_waits = true;
long long first_write_ns = 0;
long long frames_written = 0;

bool ahead_of_the_clock() {
    if (device_waits || frames_written == 0) return false;
    const long long due = (monotonic_ns() - first_write_ns) * RATE / SECOND_NS + FRAGMENT * FRAGMENTS;
    return frames_written + FRAGMENT > due;
}

int init(int input, int voices);
void exit_output(int input);

DIGI_DRIVER driver = mixing_driver(DIGI_QUAX_ALSA, "ALSA (limited)", init, exit_output);

// A background call of the library, every round: the device's buffer
// filled up. At most a buffer's worth in one call, for a device that never
// waits (ALSA's null device takes everything at once).
void update(int) {
    for (int n = 0; n < FRAGMENTS; n++) {
        snd_pcm_sframes_t room = snd_pcm_avail_update(pcm);
        if (room < 0) {
            snd_pcm_recover(pcm, (int)room, 1);
            return;
        }
        if (room < FRAGMENT || ahead_of_the_clock()) return;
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

int init(int input, int voices) {
    if (input) return -1;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm = nullptr;
        return -1;
    }
    const unsigned latency_us = (unsigned)(1000000LL * FRAGMENT * FRAGMENTS / RATE);
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 2, RATE, 1, latency_us) < 0) {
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
    background_rounds_every(ROUND_MS);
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
