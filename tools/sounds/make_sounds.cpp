// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesizes the game's eight samples and writes them as sounds.dat: mono,
// 16 bits, 22050 Hz, so a sample played at frequency 1000 sounds as made.
// With a folder as the second argument it also writes each sample there as
// a WAV file, to listen to or to measure.
//
//   make_sounds <sounds.dat> [wav folder]

#include "art/datafile_writer.h"
#include "fonts/object_bytes.h"
#include "game_sounds.h"

#include <allegro.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The 16-bit sample value of a wave sample in -1 .. 1 (signed).
int to_16bit(float x) { return (int)std::lround(std::fmax(-1.0f, std::fmin(1.0f, x)) * 32767.0f); }

// A SAMP object: bits, rate, length, then the samples as Allegro keeps
// them in memory: unsigned (0x8000 is silence), low byte first.
OBJECT_BYTES sample_object(const synth::WAVE& w) {
    OBJECT_BYTES out;
    out.put16(16);
    out.put16(synth::rate);
    out.put32((long)w.size());
    for (float x : w) out.put_intel16(to_16bit(x) ^ 0x8000);
    return out;
}

bool write_wav(const std::string& filename, const synth::WAVE& w) {
    FILE* f = fopen(filename.c_str(), "wb");
    if (!f) return false;
    auto put32 = [f](unsigned long x) {
        for (int i = 0; i < 4; i++) fputc((int)(x >> (8 * i)) & 255, f);
    };
    auto put16 = [f](unsigned x) {
        fputc((int)(x & 255), f);
        fputc((int)(x >> 8) & 255, f);
    };
    unsigned long bytes = (unsigned long)w.size() * 2;
    fputs("RIFF", f);
    put32(36 + bytes);
    fputs("WAVEfmt ", f);
    put32(16);
    put16(1);
    put16(1);
    put32(synth::rate);
    put32(synth::rate * 2);
    put16(2);
    put16(16);
    fputs("data", f);
    put32(bytes);
    for (float x : w) put16((unsigned)to_16bit(x) & 0xFFFF);
    return fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: make_sounds <sounds.dat> [wav folder]\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    DATAFILE_WRITER out;
    for (const GAME_SOUND& s : make_game_sounds()) {
        out.add_object(s.name, DAT_SAMPLE, sample_object(s.wave).get());
        if (argc == 3 && !write_wav(std::string(argv[2]) + "/" + s.name + ".wav", s.wave)) {
            fprintf(stderr, "make_sounds: cannot write the WAV of %s\n", s.name.c_str());
            return 1;
        }
    }
    if (!out.save(argv[1])) {
        fprintf(stderr, "make_sounds: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
