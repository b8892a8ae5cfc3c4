// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUDIO_PEAK_LIMITER_H
#define QUAX_AUDIO_PEAK_LIMITER_H

// Keeps a stereo signal under a ceiling without clipping it: it looks a
// couple of milliseconds ahead, turns the level down smoothly before a
// peak arrives and lets it back up over a tenth of a second. Both channels
// are turned down together, so the stereo picture stays. The signal comes
// out LOOKAHEAD frames late.
class PEAK_LIMITER {
public:
    static const int LOOKAHEAD = 88;  // 2 ms at 44.1 kHz

    // `ceiling` in full scale (1 is full).
    PEAK_LIMITER(float ceiling, int rate);
    // `frames` stereo frames in, left and right by turns; in the place of
    // each comes out the frame LOOKAHEAD frames before it.
    void limit(float* left_right, int frames);

private:
    // The gain a frame needs, with the frame's number.
    struct NEED {
        long long frame;
        float gain;
    };
    // The frames on their way, the one coming in and the one leaving.
    static const int PLACES = LOOKAHEAD + 2;

    float ceiling;
    float attack, release;           // how far the gain moves toward its target per frame
    float delayed[2 * LOOKAHEAD]{};  // a ring of LOOKAHEAD frames
    int at = 0;
    float gain = 1.0f;
    // The needs of the frames on their way and of the one leaving, kept
    // rising from the oldest, each with no later one needing less: the
    // oldest is the quietest gain any of them needs, found in one step
    // per frame. A ring.
    NEED lows[PLACES];
    int lows_first = 0, lows_last = 0, lows_count = 0;
    long long frame = 0;

    // The gain the frame coming in needs; the quietest of the window.
    float lowest_with(float need);
};

#endif
