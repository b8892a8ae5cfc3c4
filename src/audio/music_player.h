// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUDIO_MUSIC_PLAYER_H
#define QUAX_AUDIO_MUSIC_PLAYER_H

#include <cstdint>
#include <mutex>
#include <vector>

// Renders tracker modules with libxmp into 16-bit stereo at RATE, with the
// fades the game needs: a new piece fades the old one out and itself in,
// a volume change glides there, so nothing ever starts or stops with a
// click. Needs no sound card: render() fills memory. The game thread asks
// for pieces and volumes while the audio thread renders; a lock keeps them
// apart, and a module is parsed on the asking side, not while rendering.
class MUSIC_PLAYER {
public:
    static const int RATE = 44100;

    MUSIC_PLAYER();
    ~MUSIC_PLAYER();
    MUSIC_PLAYER(const MUSIC_PLAYER&) = delete;
    MUSIC_PLAYER& operator=(const MUSIC_PLAYER&) = delete;

    // The module in `bytes` (any format libxmp reads) takes over after the
    // piece playing has faded out; a looping piece plays on, another stops
    // at its end. No bytes, or bytes that are no module, fade to silence;
    // false for the latter.
    bool play(const std::vector<char>& bytes, bool loop);
    // The gain (0 silent .. 1 full) that the output glides to. A piece
    // glided to silence stands still until the gain rises again.
    void set_gain(float gain);
    // Fills `frames` stereo frames (left, right, signed).
    void render(int16_t* out, int frames);
    // True while a piece is heard or fading.
    bool sounding();

private:
    struct PIECE;
    std::mutex lock;
    PIECE* current = nullptr;  // playing
    PIECE* next = nullptr;     // waiting for the fade out; null with `switching` is silence
    bool switching = false;
    bool fading_in = false;  // the new piece rises at the slow pace of a switch
    float gain = 1.0f;       // where the output is going
    float level = 0.0f;      // where it is

    static void release(PIECE* p);
    void render_piece(int16_t* out, int frames);
    // The piece on its way from `level` to `target`. Under the lock.
    void render_faded(int16_t* out, int frames, float target);
};

#endif
