// SPDX-License-Identifier: GPL-3.0-or-later
// The library's mix brought up from its headroom and held under the limiter.
#include "audio/master_mix.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <cmath>

namespace {

// Rounded half away from zero, as lround does, without its call: the
// limiter keeps x within full scale.
int16_t to_sample(float x) {
    // The cast drops the fraction, so a half is added away from zero first: 0.8 gives 26213.6,
    // then 26214.1, stored as 26214, and -0.8 gives -26214.
    const float v = x * 32767.0f;
    return (int16_t)(v < 0 ? v - 0.5f : v + 0.5f);
}

}  // namespace

MASTER_MIX::MASTER_MIX(int rate) : limiter(CEILING, rate) {}

// The library's mixing call is passed no length and writes as many samples as _mixer_init was
// told, so `frames` has to match that setup or library_mix has the wrong size. With an unchanged
// count the two resizes allocate only on the first call.
void MASTER_MIX::mix(int16_t* out, int frames) {
    const size_t samples = (size_t)frames * 2;
    library_mix.resize(samples);
    limited.resize(samples);
    _mix_some_samples((uintptr_t)library_mix.data(), 0, TRUE);
    // Scales to full scale 1.0 and applies the gain in one factor, 8 / 32768: a library sample of
    // 2048 becomes 0.5, one of 8192 becomes 2.0. Floats hold such values above 1.0 until the
    // limiter brings them down, which is why the conversion to 16 bits comes last.
    const float up = GAIN / 32768.0f;
    for (size_t i = 0; i < samples; i++) limited[i] = library_mix[i] * up;
    limiter.limit(limited.data(), frames);
    for (size_t i = 0; i < samples; i++) out[i] = to_sample(limited[i]);
}

namespace {

// Offers playback only and opens nothing: whether a device really works shows first in the
// driver's init.
int detect_output(int input) { return input ? FALSE : TRUE; }

}  // namespace

// The values are matched to the library's struct by position, so their order must follow its
// declaration. The voice count starts at 0 and is left to `init` to fill in.
DIGI_DRIVER mixing_driver(int id, const char* name, int (*init)(int, int), void (*exit)(int)) {
    return DIGI_DRIVER{id,
                       empty_string,
                       empty_string,
                       name,
                       0,
                       0,
                       MIXER_MAX_SFX,
                       MIXER_DEF_SFX,
                       detect_output,
                       init,
                       exit,
                       nullptr,
                       nullptr,
                       nullptr,
                       nullptr,
                       nullptr,
                       _mixer_init_voice,
                       _mixer_release_voice,
                       _mixer_start_voice,
                       _mixer_stop_voice,
                       _mixer_loop_voice,
                       _mixer_get_position,
                       _mixer_set_position,
                       _mixer_get_volume,
                       _mixer_set_volume,
                       _mixer_ramp_volume,
                       _mixer_stop_volume_ramp,
                       _mixer_get_frequency,
                       _mixer_set_frequency,
                       _mixer_sweep_frequency,
                       _mixer_stop_frequency_sweep,
                       _mixer_get_pan,
                       _mixer_set_pan,
                       _mixer_sweep_pan,
                       _mixer_stop_pan_sweep,
                       _mixer_set_echo,
                       _mixer_set_tremolo,
                       _mixer_set_vibrato,
                       0,
                       0,
                       nullptr,
                       nullptr,
                       nullptr,
                       nullptr,
                       nullptr,
                       nullptr};
}
