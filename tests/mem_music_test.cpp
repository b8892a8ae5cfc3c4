// SPDX-License-Identifier: GPL-3.0-or-later
// The game's music as built: every module loads in libxmp with its
// channels, patterns and length, and rendered offline it is heard, never
// clips, starts and loops without a step, the jingles end in silence, and
// the level themes are not one another.
#include <xmp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const int RATE = 44100;

struct PIECE {
    const char* name;
    int channels, patterns, positions;
    bool loops;
};

const PIECE pieces[] = {
    {"title", 8, 6, 8, true},      {"drift", 10, 5, 7, true},
    {"bulkhead", 10, 5, 9, true},  {"squadron", 8, 5, 9, true},
    {"boss", 8, 4, 8, true},       {"level_clear", 8, 1, 1, false},
    {"game_over", 7, 1, 1, false}, {"mission_complete", 9, 2, 2, false},
};

// A module played from its start: the left and right samples of its first
// pass, then on for two seconds past its loop point.
struct RENDER {
    std::vector<int16_t> left;
    long loop_at = -1;  // the first sample after the loop point
};

class MODULE {
public:
    explicit MODULE(const std::string& name) : context(xmp_create_context()) {
        loaded = xmp_load_module(context, data_path("music/" + name + ".xm").c_str()) == 0;
        if (loaded) xmp_get_module_info(context, &info);
    }
    ~MODULE() {
        if (loaded) xmp_release_module(context);
        xmp_free_context(context);
    }
    RENDER render() {
        RENDER r;
        xmp_start_player(context, RATE, XMP_FORMAT_MONO);
        xmp_frame_info f;
        while (xmp_play_frame(context) == 0) {
            xmp_get_frame_info(context, &f);
            if (f.loop_count > 0 && r.loop_at < 0) r.loop_at = (long)r.left.size();
            if (r.loop_at >= 0 && (long)r.left.size() > r.loop_at + 2 * RATE) break;
            const int16_t* s = (const int16_t*)f.buffer;
            r.left.insert(r.left.end(), s, s + f.buffer_size / 2);
            if ((long)r.left.size() > 300L * RATE) break;  // a runaway: the test fails below
        }
        xmp_end_player(context);
        return r;
    }
    xmp_context context;
    bool loaded;
    xmp_module_info info;
};

double rms(const std::vector<int16_t>& s, long from, long to) {
    double sum = 0;
    for (long i = from; i < to; i++) sum += (double)s[i] * s[i];
    return std::sqrt(sum / std::max(1L, to - from));
}

int peak(const std::vector<int16_t>& s, long from, long to) {
    int p = 0;
    for (long i = from; i < to; i++) p = std::max(p, std::abs((int)s[i]));
    return p;
}

// The largest change from one sample to the next: a click or a cut is a
// jump that the music around it does not make.
int largest_jump(const std::vector<int16_t>& s, long from, long to) {
    int m = 0;
    for (long i = std::max(1L, from); i < to && i < (long)s.size(); i++) m = std::max(m, std::abs(s[i] - s[i - 1]));
    return m;
}

// The largest jump in each 4 ms window of the first pass, the windows sorted.
std::vector<int> window_jumps(const std::vector<int16_t>& s, long end) {
    std::vector<int> w;
    for (long i = 0; i + 176 < end; i += 176) w.push_back(largest_jump(s, i, i + 176));
    std::sort(w.begin(), w.end());
    return w;
}

TEST(Music, ModulesLoadWithTheirChannelsPatternsAndLength) {
    for (const PIECE& p : pieces) {
        MODULE m(p.name);
        ASSERT_TRUE(m.loaded) << p.name;
        EXPECT_EQ(m.info.mod->chn, p.channels) << p.name;
        EXPECT_EQ(m.info.mod->len, p.positions) << p.name;
        std::vector<unsigned char> bytes = read_bytes(data_path(std::string("music/") + p.name + ".xm"));
        ASSERT_GT(bytes.size(), 72u);
        EXPECT_EQ(bytes[70] | bytes[71] << 8, p.patterns) << p.name << ": the patterns in its header";
    }
}

TEST(Music, RenderedPiecesAreHeardNeverClipAndStartAndLoopWithoutAStep) {
    for (const PIECE& p : pieces) {
        MODULE m(p.name);
        ASSERT_TRUE(m.loaded) << p.name;
        RENDER r = m.render();
        ASSERT_EQ(r.loop_at >= 0, true) << p.name << " comes to its end";
        const long pass = r.loop_at;
        const std::vector<int> windows = window_jumps(r.left, pass);
        const int typical = windows[windows.size() / 2], rare = windows[windows.size() * 99 / 100];
        EXPECT_GT(rms(r.left, 0, pass), 1500.0) << p.name << " is heard";
        EXPECT_LT(peak(r.left, 0, (long)r.left.size()), 32000) << p.name << " never clips";
        EXPECT_LT(std::abs(r.left[0]), 100) << p.name << " starts from silence";
        EXPECT_LE(largest_jump(r.left, 0, RATE / 500), typical) << p.name << " starts without a step";
        if (p.loops) {
            EXPECT_LE(largest_jump(r.left, pass - RATE / 500, pass + RATE / 500), rare)
                << p.name << " goes on over its loop point as smoothly as it plays";
        } else {
            EXPECT_LT(peak(r.left, pass - RATE / 50, pass), 64) << p.name << " has died away at its end";
            EXPECT_GT(pass, 2L * RATE) << p.name;
            EXPECT_LT(pass, 12L * RATE) << p.name << " is a jingle";
        }
    }
}

// Every pitched note of a module in playing order, and how often each
// pitch class sounds.
struct NOTES {
    std::vector<int> sequence;
    double profile[12] = {};
};

// The tool names each sample after its instrument's kind.
bool is_drum(const xmp_module* mod, int ins) {
    static const std::vector<std::string> drums = {"kick", "snare", "hat", "openhat", "crash", "tom", "clap"};
    if (ins < 1 || ins > mod->ins || mod->xxi[ins - 1].nsm < 1) return false;
    const std::string sample = mod->xxs[mod->xxi[ins - 1].sub[0].sid].name;
    return std::find(drums.begin(), drums.end(), sample) != drums.end();
}

NOTES notes_of(const std::string& name) {
    MODULE m(name);
    NOTES n;
    const xmp_module* mod = m.info.mod;
    for (int pos = 0; pos < mod->len; pos++) {
        const xmp_pattern* pat = mod->xxp[mod->xxo[pos]];
        for (int row = 0; row < pat->rows; row++)
            for (int ch = 0; ch < mod->chn; ch++) {
                const xmp_event& e = mod->xxt[pat->index[ch]]->event[row];
                if (e.note == 0 || e.note > 127 || is_drum(mod, e.ins)) continue;
                n.sequence.push_back(e.note);
                n.profile[(e.note - 1) % 12] += 1;  // libxmp's notes are one above MIDI's
            }
    }
    for (double& x : n.profile) x /= (double)n.sequence.size();
    return n;
}

TEST(Music, LevelThemesDifferInNotesAndKey) {
    const char* themes[] = {"drift", "bulkhead", "squadron"};
    NOTES n[3] = {notes_of(themes[0]), notes_of(themes[1]), notes_of(themes[2])};
    for (int a = 0; a < 3; a++)
        for (int b = a + 1; b < 3; b++) {
            EXPECT_NE(n[a].sequence, n[b].sequence) << themes[a] << " and " << themes[b];
            double distance = 0;
            for (int k = 0; k < 12; k++) distance += std::fabs(n[a].profile[k] - n[b].profile[k]);
            EXPECT_GT(distance, 0.3) << themes[a] << " and " << themes[b] << " dwell on other notes";
            EXPECT_NE(std::max_element(n[a].profile, n[a].profile + 12) - n[a].profile,
                      std::max_element(n[b].profile, n[b].profile + 12) - n[b].profile)
                << themes[a] << " and " << themes[b] << " centre on other notes";
        }
}

}  // namespace
