// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUDIO_ALSA_OUTPUT_H
#define QUAX_AUDIO_ALSA_OUTPUT_H

// The game's own sound driver: the library's mixer, through the master mix
// with its limiter, into ALSA's default device (a sound card, a sound
// server, or whatever the user's ALSA configuration makes of it). The
// library's own drivers write the mixer's output straight to the device,
// where no limiter can reach it.
const int DIGI_QUAX_ALSA = ('Q' << 24) | ('A' << 16) | ('L' << 8) | 'S';

// Makes the driver known to the library, first among the drivers that
// DIGI_AUTODETECT tries; after allegro_init, before install_sound.
void register_alsa_output();

// Called before each mix of the driver, on the background thread; null for
// nothing. Once it returns, a call replaced is not running and is not
// called again. False, with nothing done, where the driver is not the one
// installed.
bool feed_before_each_mix(void (*call)());

#endif
