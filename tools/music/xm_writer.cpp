// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a score as Extended Module bytes: header, packed patterns, instruments with their envelopes.
#include "xm_writer.h"

#include <algorithm>
#include <cmath>

namespace {

const int TICKS_PER_ROW = 6;
const int KEY_OFF = 97;
const double XM_C4_RATE = 8363.0;  // the rate at which a plain sample plays note C-4
const double MIDDLE_C_HZ = 261.6255653;

class BYTES {
public:
    std::vector<unsigned char> out;
    void u8(int v) { out.push_back((unsigned char)(v & 255)); }
    void u16(int v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(long v) {
        u16((int)(v & 0xFFFF));
        u16((int)((v >> 16) & 0xFFFF));
    }
    // A text in a field of `size` bytes, padded with `pad`.
    void text(const std::string& s, size_t size, char pad = 0) {
        for (size_t i = 0; i < size; i++) u8(i < s.size() ? s[i] : pad);
    }
    void zeros(size_t n) { out.insert(out.end(), n, 0); }
};

// The MIDI note as the module numbers notes: 1 is C-0, 49 middle C.
int xm_note(int midi) { return midi - 11; }

void header(BYTES& b, const SCORE& s) {
    b.text("Extended Module: ", 17);
    b.text(s.title, 20, ' ');
    b.u8(0x1A);
    b.text("quax music tool", 20, ' ');
    b.u16(0x0104);
    b.u32(276);
    b.u16((int)s.order.size());
    b.u16(std::max(0, s.loop_to));
    b.u16(s.tracks);
    b.u16((int)s.patterns.size());
    b.u16((int)s.instruments.size());
    b.u16(1);  // linear frequency table
    b.u16(TICKS_PER_ROW);
    b.u16(s.tempo);
    for (int i = 0; i < 256; i++) b.u8(i < (int)s.order.size() ? s.order[i] : 0);
}

// A cell in the packed form: a flag byte saying which fields follow.
void cell(BYTES& b, const EVENT& e) {
    int note = e.off ? KEY_OFF : e.note ? xm_note(e.note) : 0;
    int volume = e.note && e.volume >= 0 ? 0x10 + e.volume : 0;
    int flags = 0x80 | (note ? 1 : 0) | (e.note && e.instrument ? 2 : 0) | (volume ? 4 : 0) | (e.arpeggio ? 16 : 0);
    b.u8(flags);
    if (flags & 1) b.u8(note);
    if (flags & 2) b.u8(e.instrument);
    if (flags & 4) b.u8(volume);
    if (flags & 16) b.u8(e.arpeggio);  // effect 0 (arpeggio) is implied
}

void pattern(BYTES& b, const PATTERN& p, int tracks) {
    BYTES data;
    for (int r = 0; r < p.rows; r++)
        for (int t = 0; t < tracks; t++) cell(data, p.tracks[t][r]);
    b.u32(9);
    b.u8(0);
    b.u16(p.rows);
    b.u16((int)data.out.size());
    b.out.insert(b.out.end(), data.out.begin(), data.out.end());
}

int ticks(int ms, int tempo) { return std::max(0, (int)std::lround(ms * tempo / 2500.0)); }

// The volume envelope: up over the attack, down to the sustain level over
// the decay, held there until the key is released, then down to silence.
void envelope(BYTES& b, const INSTRUMENT& in, int tempo, int& points, int& sustain_point) {
    std::vector<std::pair<int, int>> p;
    int x = 0;
    p.push_back({0, in.attack > 0 ? 0 : 64});
    if (in.attack > 0) p.push_back({x += std::max(1, ticks(in.attack, tempo)), 64});
    if (in.decay > 0 && in.sustain < 64)
        p.push_back({x += std::max(1, ticks(in.decay, tempo)), in.sustain});
    else if (p.size() == 1)
        p.push_back({x += 1, 64});
    sustain_point = (int)p.size() - 1;
    p.push_back({x + std::max(1, ticks(in.release, tempo)), 0});
    points = (int)p.size();
    for (int i = 0; i < 12; i++) {
        b.u16(i < points ? p[i].first : 0);
        b.u16(i < points ? p[i].second : 0);
    }
}

void instrument(BYTES& b, const INSTRUMENT& in, const MODULE_SAMPLE& s, int tempo) {
    b.u32(263);
    b.text(in.name, 22);
    b.u8(0);
    b.u16(1);
    b.u32(40);
    b.zeros(96);  // every note plays sample 0
    int points = 0, sustain_point = 0;
    envelope(b, in, tempo, points, sustain_point);
    b.zeros(48);  // no panning envelope
    b.u8(points);
    b.u8(0);
    b.u8(sustain_point);
    b.u8(0);
    b.u8(0);
    b.zeros(3);
    b.u8(1 | 2);  // volume envelope on, with its sustain point
    b.u8(0);
    b.u8(0);  // sine vibrato
    b.u8(0);
    b.u8(in.vibrato_depth);
    b.u8(in.vibrato_rate);
    b.u16(0);  // no fade-out beyond the envelope
    b.zeros(22);

    // The sample: tuned so that each note sounds at its true pitch.
    double semis = 12.0 * std::log2(MIDDLE_C_HZ * s.rate / (s.pitch_hz * XM_C4_RATE));
    int relative = (int)std::floor(semis);
    int finetune = (int)std::lround((semis - relative) * 128.0);
    if (finetune > 127) {
        relative++;
        finetune -= 128;
    }
    b.u32((long)s.data.size() * 2);
    b.u32((long)s.loop_start * 2);
    b.u32((long)s.loop_length * 2);
    b.u8(in.volume);
    b.u8(finetune);
    b.u8((s.loop_length ? 1 : 0) | 16);
    b.u8(in.pan);
    b.u8(relative);
    b.u8(0);
    b.text(in.kind, 22);
    // 16-bit values as differences from the one before.
    int16_t prev = 0;
    for (int16_t v : s.data) {
        b.u16((uint16_t)(v - prev));
        prev = v;
    }
}

}  // namespace

std::vector<unsigned char> xm_bytes(const SCORE& score, const std::vector<MODULE_SAMPLE>& samples) {
    BYTES b;
    header(b, score);
    for (const PATTERN& p : score.patterns) pattern(b, p, score.tracks);
    for (size_t i = 0; i < score.instruments.size(); i++) instrument(b, score.instruments[i], samples[i], score.tempo);
    return b.out;
}
