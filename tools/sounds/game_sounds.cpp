// SPDX-License-Identifier: GPL-3.0-or-later
// The game's eight sound effects, each built from the synthesizer's parts.
#include "game_sounds.h"

#include <cmath>

using namespace synth;

namespace {

// A blast: noise through a low-pass whose cutoff falls from `bright_hz` to
// `dull_hz` as the fireball cools, with a falling thump under it.
WAVE blast(float seconds, float bright_hz, float dull_hz, float thump_hz, uint32_t seed) {
    NOISE noise(seed);
    FILTER body, crackle;
    OSC thump;
    WAVE w((size_t)samples(seconds));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float cutoff = dull_hz + (bright_hz - dull_hz) * std::exp(-t / (seconds * 0.18f));
        float rumble = body.low(noise.white(), cutoff, 0.9f) * hit(t, 0.003f, seconds * 0.3f);
        // Sparse bright pops ride on the rumble while the blast is young.
        float pop = noise.white() > 0.985f ? noise.white() : 0.0f;
        float pops = crackle.band(pop, 2500.0f, 1.5f) * hit(t, 0.0f, seconds * 0.2f) * 3.0f;
        float thud = thump.sine(thump_hz * (0.45f + 0.55f * std::exp(-t / 0.07f))) * hit(t, 0.002f, 0.11f);
        // The last quarter fades out, so echoes and later blasts take over
        // from a tail that has died away rather than stopped.
        float end = std::fmin(1.0f, (seconds - t) / (seconds * 0.25f));
        w[i] = (rumble + pops) * end + 0.9f * thud;
    }
    return w;
}

WAVE enemy_explosion() {
    WAVE w = blast(0.75f, 6500.0f, 260.0f, 120.0f, 101);
    saturate(w, 1.5f);
    echo(w, 0.07f, 0.3f, 2500.0f, 0.25f);
    return w;
}

// Several blasts one after another over a long low rumble: the boss comes
// apart piece by piece.
WAVE boss_explosion() {
    WAVE w = blast(2.4f, 4200.0f, 90.0f, 60.0f, 201);
    const float at[] = {0.16f, 0.42f, 0.75f, 1.15f};
    const float bright[] = {7000.0f, 5200.0f, 6000.0f, 3800.0f};
    for (int k = 0; k < 4; k++)
        mix(w, blast(0.9f, bright[k], 200.0f, 90.0f - 8.0f * (float)k, 210 + (uint32_t)k), at[k],
            0.75f - 0.1f * (float)k);
    NOISE noise(220);
    FILTER deep;
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        w[i] += 1.6f * deep.low(noise.white(), 110.0f, 0.8f) * hit(t, 0.25f, 0.9f);
    }
    saturate(w, 2.0f);
    echo(w, 0.11f, 0.35f, 1800.0f, 0.5f);
    return w;
}

// An electric zap: a buzzing pulse diving from a high whine, with a fizz of
// band-passed noise, a crackle of static on top.
WAVE frap_ray_shot() {
    NOISE noise(301);
    OSC buzz, wobble;
    FILTER tone, fizz;
    WAVE w((size_t)samples(0.24f));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float hz = 160.0f + 2100.0f * std::exp(-t / 0.045f);
        hz *= 1.0f + 0.08f * wobble.sine(55.0f);
        float body = tone.low(buzz.pulse(hz, 0.35f), 3200.0f, 1.2f);
        float sizzle = fizz.band(noise.white(), hz * 2.0f, 2.0f);
        w[i] = (0.8f * body + 0.6f * sizzle) * hit(t, 0.002f, 0.07f);
    }
    echo(w, 0.06f, 0.25f, 3000.0f, 0.15f);
    return w;
}

// A short bright "pew": a falling square with a click of noise at its
// start and a brief buzz after it, long enough to be heard under the music.
WAVE gun_shot() {
    NOISE noise(401);
    OSC tone;
    FILTER soft, click;
    WAVE w((size_t)samples(0.2f));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float hz = 380.0f + 1300.0f * std::exp(-t / 0.03f);
        float pew = soft.low(tone.pulse(hz, 0.3f), 2600.0f);
        float tick = click.high(noise.white(), 3000.0f) * hit(t, 0.0005f, 0.006f);
        w[i] = 0.7f * pew * hit(t, 0.001f, 0.06f) + 0.3f * tick;
    }
    return w;
}

// A magnetic hum that swells and opens up: two detuned saws under a
// sweeping resonant filter, pulsing like a field coil.
WAVE mag_ray_shot() {
    OSC a, b, sub, pulse;
    FILTER sweep;
    WAVE w((size_t)samples(0.42f));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float hz = 110.0f * (1.0f + 0.6f * t);
        float raw = a.saw(hz) + b.saw(hz * 1.013f) + 0.6f * sub.sine(hz * 0.5f);
        float cutoff = 300.0f + 2600.0f * std::sin(pi * std::min(1.0f, t / 0.42f));
        float throb = 0.65f + 0.35f * pulse.sine(26.0f);
        w[i] = sweep.low(raw, cutoff, 3.0f) * throb * gate(t, 0.0f, 0.42f, 0.03f) * std::exp(-t / 0.3f);
    }
    return w;
}

// The ship: a big blast with a falling, dying tone inside it and a second
// burst as the hull breaks.
WAVE ship_explosion() {
    WAVE w = blast(1.7f, 5500.0f, 140.0f, 75.0f, 501);
    mix(w, blast(1.0f, 6500.0f, 220.0f, 95.0f, 502), 0.22f, 0.7f);
    OSC fall;
    FILTER dull;
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float hz = 60.0f + 840.0f * std::exp(-t / 0.35f);
        w[i] += 0.35f * dull.low(fall.pulse(hz, 0.5f), 1400.0f) * hit(t, 0.01f, 0.45f);
    }
    saturate(w, 1.8f);
    echo(w, 0.09f, 0.35f, 2000.0f, 0.5f);
    return w;
}

// The ship beams in: a rising arpeggio of soft bell tones over a swelling
// shimmer of filtered noise.
WAVE ship_appearing() {
    // C major over three octaves, one note every 55 ms.
    const float notes[] = {261.6f, 329.6f, 392.0f, 523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f, 1568.0f};
    const float step = 0.055f;
    WAVE w((size_t)samples(0.95f));
    for (int n = 0; n < 9; n++) {
        OSC tone, over;
        WAVE bell((size_t)samples(0.4f));
        for (size_t i = 0; i < bell.size(); i++) {
            float t = time_of((int)i);
            bell[i] = (tone.sine(notes[n]) + 0.3f * over.sine(notes[n] * 2.01f)) * hit(t, 0.004f, 0.12f);
        }
        mix(w, bell, step * (float)n, 0.45f);
    }
    NOISE noise(601);
    FILTER shimmer;
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float cutoff = 800.0f + 5000.0f * std::min(1.0f, t / 0.6f);
        w[i] += 0.2f * shimmer.band(noise.white(), cutoff, 4.0f) * gate(t, 0.0f, 0.9f, 0.35f);
    }
    echo(w, 0.08f, 0.35f, 4000.0f, 0.3f);
    return w;
}

// A wall tile crumbles: a crunch of band-passed noise, a dull thud, and
// grains of rubble falling after it.
WAVE wall_shot_away() {
    NOISE noise(701);
    FILTER crunch, grit;
    OSC thud;
    WAVE w((size_t)samples(0.45f));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float c = crunch.band(noise.white(), 900.0f + 1500.0f * std::exp(-t / 0.05f), 1.3f) * hit(t, 0.001f, 0.06f);
        float d = thud.sine(50.0f + 45.0f * std::exp(-t / 0.05f)) * hit(t, 0.002f, 0.08f);
        w[i] = 1.4f * c + 0.8f * d;
    }
    for (int g = 0; g < 14; g++) {
        float at = noise.uniform(0.03f, 0.36f);
        float hz = noise.uniform(1200.0f, 4200.0f);
        WAVE grain((size_t)samples(0.03f));
        for (size_t i = 0; i < grain.size(); i++)
            grain[i] = grit.band(noise.white(), hz, 3.0f) * hit(time_of((int)i), 0.001f, 0.006f);
        mix(w, grain, at, 0.9f * (1.0f - at / 0.45f));
    }
    echo(w, 0.05f, 0.25f, 2500.0f, 0.15f);
    return w;
}

}  // namespace

std::vector<GAME_SOUND> make_game_sounds() {
    // Levels set against the level music, measured at the game's output:
    // the shots a little under the music, the explosions a little over it.
    // Each sound is squeezed (`drive`, see saturate) so its body comes up
    // near its peak: a sound as loud with lower peaks leaves the mix room
    // when many sound at once.
    struct RECIPE {
        SAMPLE_INDEX index;
        WAVE (*make)();
        float drive, peak;
    };
    const RECIPE recipes[] = {
        {SND_ENEMY_EXPLOSION, enemy_explosion, 2.5f, 0.28f},
        {SND_BOSS_EXPLOSION, boss_explosion, 2.0f, 0.30f},
        {SND_FRAP_RAY, frap_ray_shot, 2.5f, 0.30f},
        {SND_GUN, gun_shot, 2.5f, 0.34f},
        {SND_MAG_RAY, mag_ray_shot, 2.5f, 0.33f},
        {SND_SHIP_EXPLOSION, ship_explosion, 2.0f, 0.30f},
        {SND_SHIP_APPEARING, ship_appearing, 1.5f, 0.23f},
        {SND_WALL_DESTROYED, wall_shot_away, 2.5f, 0.36f},
    };
    std::vector<GAME_SOUND> sounds(NR_SAMPLES);
    for (const RECIPE& r : recipes) {
        GAME_SOUND& s = sounds[r.index];
        s = {SAMPLE_NAMES[r.index], r.make()};
        saturate(s.wave, r.drive);
        finish(s.wave, r.peak);
    }
    return sounds;
}
