// SPDX-License-Identifier: GPL-3.0-or-later
// The music player rendering into memory: a new piece fades the old one
// out to silence and itself in, a volume glides, a jingle ends (but not
// while it is silenced), and what is not a module is silence.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "audio/music_player.h"
#include "test_support.h"

namespace {

const int RATE = MUSIC_PLAYER::RATE;
const int CHUNK = 1024;  // frames per render, as the audio stream asks

std::vector<char> module(const char* name) {
    std::vector<unsigned char> b = read_bytes(data_path(std::string("music/") + name + ".xm"));
    return std::vector<char>(b.begin(), b.end());
}

// `seconds` of the player's output (left and right) in chunks.
std::vector<int16_t> render(MUSIC_PLAYER& p, double seconds) {
    std::vector<int16_t> out;
    std::vector<int16_t> chunk(CHUNK * 2);
    for (long done = 0; done < (long)(seconds * RATE); done += CHUNK) {
        p.render(chunk.data(), CHUNK);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

int loudest(const std::vector<int16_t>& s, long from, long to) {
    int m = 0;
    for (long i = std::max(0L, from); i < to && i < (long)s.size(); i++) m = std::max(m, std::abs((int)s[i]));
    return m;
}

// Where the output is silent for a millisecond after `from`, or -1.
long silence_after(const std::vector<int16_t>& s, long from) {
    const long span = 2 * RATE / 1000;
    for (long i = from; i + span < (long)s.size(); i += 2)
        if (loudest(s, i, i + span) == 0) return i;
    return -1;
}

TEST(MusicPlayer, ANewPieceFadesTheOldOutToSilenceAndItselfInAsItPlaysAlone) {
    MUSIC_PLAYER player;
    ASSERT_TRUE(player.play(module("title"), true));
    std::vector<int16_t> first = render(player, 1.0);
    EXPECT_EQ(first[0], 0) << "the first piece rises from silence too";
    ASSERT_TRUE(player.play(module("boss"), true));
    std::vector<int16_t> out = render(player, 3.0);
    // Within the quarter second of the fade, and a chunk, there is silence.
    const long quiet = silence_after(out, 0);
    ASSERT_GE(quiet, 0);
    EXPECT_LT(quiet, 2L * (RATE / 4 + CHUNK));
    // A second after the switch the boss theme plays as it does from its start.
    MUSIC_PLAYER alone;
    alone.play(module("boss"), true);
    std::vector<int16_t> reference = render(alone, 2.0);
    // The switch comes at the start of a chunk: find the one from which the
    // output, once faded in, is the reference sample for sample.
    auto same_from = [&](long c) {
        for (long i = 2L * RATE; i < 2L * RATE + 2000; i++)
            if (c + i >= (long)out.size() || out[c + i] != reference[i]) return false;
        return true;
    };
    int matches = 0;
    for (long c = quiet / (2 * CHUNK) * (2 * CHUNK) - 4 * CHUNK; c <= quiet + 4 * CHUNK; c += 2 * CHUNK)
        if (c >= 0 && same_from(c)) matches++;
    EXPECT_EQ(matches, 1);
}

TEST(MusicPlayer, AVolumeGlidesToItsGain) {
    MUSIC_PLAYER player, full;
    player.play(module("drift"), true);
    full.play(module("drift"), true);
    std::vector<int16_t> a = render(player, 1.0);
    std::vector<int16_t> b = render(full, 1.0);
    player.set_gain(0.5f);
    a = render(player, 1.0);
    b = render(full, 1.0);
    // A tenth of a second to get there, then half of every sample.
    for (long i = (long)(0.2 * RATE) * 2; i < (long)a.size(); i++) ASSERT_LE(std::abs(a[i] - b[i] / 2), 1) << i;
    int step_max = 0;
    for (long i = 2; i < (long)(0.2 * RATE) * 2; i++) step_max = std::max(step_max, std::abs(a[i] - a[i - 2]));
    EXPECT_LT(step_max, loudest(b, 0, (long)b.size())) << "no jump on the way";
    player.set_gain(0.0f);
    a = render(player, 0.5);
    EXPECT_EQ(loudest(a, (long)(0.2 * RATE) * 2, (long)a.size()), 0) << "gain 0 is silence";
}

TEST(MusicPlayer, AJinglePlaysOnceAndEnds) {
    MUSIC_PLAYER player;
    player.play(module("level_clear"), false);
    std::vector<int16_t> out = render(player, 6.0);
    EXPECT_GT(loudest(out, 0, RATE), 5000);
    EXPECT_EQ(loudest(out, 2L * 4 * RATE, (long)out.size()), 0) << "over after its two bars";
    EXPECT_FALSE(player.sounding());
}

TEST(MusicPlayer, ASilencedPieceWaitsWhereItWasUntilItIsHeardAgain) {
    MUSIC_PLAYER player;
    player.play(module("level_clear"), false);
    render(player, 0.5);
    player.set_gain(0.0f);
    render(player, 6.0);
    EXPECT_TRUE(player.sounding()) << "longer than the jingle, silenced";
    player.set_gain(1.0f);
    std::vector<int16_t> out = render(player, 6.0);
    EXPECT_GT(loudest(out, 0, RATE), 5000) << "it goes on where it stood";
    EXPECT_FALSE(player.sounding()) << "and ends as before";
}

TEST(MusicPlayer, NoModuleIsSilence) {
    MUSIC_PLAYER player;
    EXPECT_FALSE(player.sounding());
    std::vector<int16_t> out = render(player, 0.1);
    EXPECT_EQ(loudest(out, 0, (long)out.size()), 0);

    player.play(module("title"), true);
    render(player, 0.5);
    EXPECT_TRUE(player.sounding());
    EXPECT_FALSE(player.play(std::vector<char>(2000, 'x'), true)) << "bytes that are no module";
    out = render(player, 1.0);
    EXPECT_GT(loudest(out, 0, 2 * CHUNK), 0) << "the old piece fades";
    EXPECT_EQ(loudest(out, RATE, (long)out.size()), 0);
    EXPECT_FALSE(player.sounding());
    EXPECT_TRUE(player.play({}, true)) << "nothing asked is silence too";
}

}  // namespace
