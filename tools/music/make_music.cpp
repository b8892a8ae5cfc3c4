// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles a score of data/music into an Extended Module with synthesized
// instruments, and draws its piano roll:
//
//   make_music <score.txt> <module.xm> [piano-roll.png]
//
// A broken score is refused with `file:line: message` lines on stderr and
// no module written. A good one prints its figures.

#include "instrument_synth.h"
#include "piano_roll.h"
#include "score.h"
#include "xm_writer.h"

#include <allegro.h>

#include <cstdio>

namespace {

int score_rows(const SCORE& s) {
    int rows = 0;
    for (int p : s.order) rows += s.patterns[p].rows;
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        fprintf(stderr, "usage: make_music <score.txt> <module.xm> [piano-roll.png]\n");
        return 2;
    }
    std::vector<std::string> errors;
    SCORE score = read_score(argv[1], errors);
    for (const std::string& e : errors) fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;

    std::vector<MODULE_SAMPLE> samples;
    for (const INSTRUMENT& in : score.instruments) samples.push_back(make_sample(in));
    std::vector<unsigned char> bytes = xm_bytes(score, samples);
    FILE* f = fopen(argv[2], "wb");
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0) {
        fprintf(stderr, "make_music: cannot write %s\n", argv[2]);
        return 1;
    }
    if (argc == 4) {
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0 || !write_piano_roll(score, argv[3])) {
            fprintf(stderr, "make_music: cannot write %s\n", argv[3]);
            return 1;
        }
    }
    const int seconds = score_rows(score) * 15 / score.tempo;  // a row is a sixteenth note
    printf("%s: %d channels, %d patterns, %d positions, %d:%02d%s, %zu bytes\n", score.title.c_str(), score.tracks,
           (int)score.patterns.size(), (int)score.order.size(), seconds / 60, seconds % 60,
           score.loop_to >= 0 ? " looped" : " once", bytes.size());
    return 0;
}
