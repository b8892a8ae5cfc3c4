// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_MUSIC_SCORE_H
#define QUAX_TOOLS_MUSIC_SCORE_H

#include <string>
#include <vector>

// A piece of music as its score describes it, ready to be written as a
// tracker module: instruments, tracks (the module's channels), patterns of
// one event per row and track, the order of the patterns and the tempo.
// Rows are sixteenth notes; the module plays six ticks per row, so the
// tracker's beats per minute are the music's.

// What the tool synthesizes for an instrument.
struct INSTRUMENT {
    std::string name;
    std::string kind;  // kick, snare, hat, ..., bass, pulse, saw, pad, pluck, bell, organ
    int volume = 48;   // 0 .. 64
    int pan = 128;     // 0 left .. 255 right
    // The volume envelope in milliseconds and sustain level (0 .. 64).
    int attack = 2, decay = 200, sustain = 40, release = 120;
    int vibrato_depth = 0, vibrato_rate = 0;  // the instrument's own vibrato
    int duty = 50;                            // pulse width in per cent (pulse)
    int bright = 60;                          // 0 dull .. 100 bright (tonal kinds)
    int line = 0;                             // where the score defines it
    int top_note = 0;                         // the highest note the score plays on it (MIDI)
};

// One row of one track.
struct EVENT {
    int note = 0;        // MIDI note, 0 none
    bool off = false;    // key off: the note is released
    int instrument = 0;  // 1-based, 0 none
    int volume = -1;     // 0 .. 64, -1 the instrument's
    int arpeggio = 0;    // 0xXY: the arpeggio effect, 0 none
};

struct PATTERN {
    std::string name;
    int rows = 0;
    std::vector<std::vector<EVENT>> tracks;  // [track][row]
};

// A channel of the score; chords take several tracks.
struct CHANNEL {
    std::string name;
    std::string type;    // note, arp, chord or drums
    int instrument = 0;  // note, arp, chord: 1-based
    int voices = 1;      // chord
    int low_note = 0;    // arp, chord: chord tones sit from here up an octave
    int first_track = 0;
    std::vector<std::pair<char, int>> drums;  // letter, instrument
};

struct SCORE {
    std::string file;
    std::string title;
    int tempo = 125;
    int steps_per_bar = 16;
    int loop_to = -1;  // order position the module returns to; -1: plays once
    std::vector<INSTRUMENT> instruments;
    std::vector<CHANNEL> channels;
    int tracks = 0;
    std::vector<PATTERN> patterns;
    std::vector<int> order;  // pattern indices
};

// Reads a score; a broken one gives `file:line: message` lines in `errors`
// and no score worth writing.
SCORE read_score(const std::string& filename, std::vector<std::string>& errors);

#endif
