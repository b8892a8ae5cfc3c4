// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUDIO_MUSIC_STREAM_H
#define QUAX_AUDIO_MUSIC_STREAM_H

class MUSIC_PLAYER;

// The music's way out: an Allegro audio stream, mixed by Allegro with the
// effect samples, filled from the player on the background thread before
// each mix of the game's sound driver (right after another driver's mixing
// in every round, or by a timer where that thread is not the game's), so
// that it is fed in every loop of the game, in the menus and while a
// screen waits for a key alike.
class MUSIC_STREAM {
public:
    // Opens the stream on the installed digital sound driver and starts
    // feeding it; false, with nothing started, without such a driver.
    static bool start(MUSIC_PLAYER* player);
    // Stops feeding and closes the stream; the caller fades the player
    // out first and waits latency_ms() for it to be heard.
    static void stop();
    static bool running();
    // Fills every buffer the stream has played from the player. The sound
    // driver, the background rounds or a timer call it, unless
    // fed_by_timer(false) was said before start(): then the code that mixes
    // calls it between its mixes, for a render that does not run in real
    // time (a test's offline mixer).
    static void feed();
    static void fed_by_timer(bool on);
    // How long audio takes from the player to the speaker, in milliseconds.
    static int latency_ms();
};

#endif
