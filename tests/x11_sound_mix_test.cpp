// SPDX-License-Identifier: GPL-3.0-or-later
// The game's mix as its sound driver puts it out, rendered offline: the music's loudness and stereo picture, the
// effects against it, and no peak over -1 dBTP at any volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "display/sample_index.h"
#include "loudness_meter.h"
#include "offline_mixer.h"

namespace {

struct PIECE {
    const char* name;
    bool theme;        // loops: the title and the pieces of play
    bool level_theme;  // heard through a level
};

const PIECE PIECES[] = {
    {"title", true, false},      {"drift", true, true},
    {"bulkhead", true, true},    {"squadron", true, true},
    {"boss", true, true},        {"level_clear", false, false},
    {"game_over", false, false}, {"mission_complete", false, false},
};
// A theme is heard for a minute from its start, which takes in its loop; a
// jingle to its end, the silence after it left out by the gate.
const double THEME_SECONDS = 60.0, JINGLE_SECONDS = 12.0;
const int DEFAULT = 7, FULL = 10;
const double PEAK_LIMIT_DBTP = -1.0;

OFFLINE_MIXER& mixer() {
    static OFFLINE_MIXER m;
    return m;
}

// Silence for a moment (the piece before fades out), then the volumes.
void start_from_silence(int music_level, int effects_level) {
    mixer().play_music("", false);
    mixer().render(1.0);
    mixer().set_volumes(music_level, effects_level);
}

STEREO_SOUND piece_sound(const PIECE& p, int level, double seconds = 0) {
    start_from_silence(level, level);
    mixer().play_music(p.name, p.theme);
    return mixer().render(seconds > 0 ? seconds : p.theme ? THEME_SECONDS : JINGLE_SECONDS);
}

// A sample played at the centre as the game plays it, `times` times every
// `every` seconds, and what follows until it has died away.
STEREO_SOUND effect_sound(int index, int level, int times = 1, double every = 0) {
    start_from_silence(0, level);
    STEREO_SOUND s;
    for (int k = 0; k < times; k++) {
        play_game_sample(index, 127, 1000);
        s.append(mixer().render(k + 1 < times ? every : 3.5));
    }
    return s;
}

double level_music_lufs() {
    double sum = 0;
    int n = 0;
    for (const PIECE& p : PIECES)
        if (p.level_theme) {
            sum += integrated_lufs(piece_sound(p, DEFAULT));
            n++;
        }
    return sum / n;
}

// The start of the loudest 400 ms of a sound, in seconds.
double loudest_moment(const STEREO_SOUND& s) {
    std::vector<double> m = momentary_lufs(s);
    return 0.1 * (double)(std::max_element(m.begin(), m.end()) - m.begin());
}

// A theme at the volumes given, with the boss blowing up on the right at its
// loudest moment, the ship a moment later on the left, its gun firing.
STEREO_SOUND worst_moment(const PIECE& p, int level, double loudest) {
    start_from_silence(level, level);
    mixer().play_music(p.name, true);
    mixer().render(loudest);
    play_game_sample(SND_BOSS_EXPLOSION, 200, 1000);
    STEREO_SOUND s = mixer().render(0.05);
    play_game_sample(SND_SHIP_EXPLOSION, 60, 1000);
    play_game_sample(SND_GUN, 60, 1000);
    s.append(mixer().render(3.0));
    return s;
}

}  // namespace

TEST(MusicMix, ThePiecesPlayAtTheGamesLoudnessAtTheDefaultVolume) {
    std::vector<double> themes, jingles;
    printf("| piece | LUFS | dBTP at 10/10 | side under mid, dB | lost in mono, LU |\n");
    for (const PIECE& p : PIECES) {
        const STEREO_SOUND s = piece_sound(p, DEFAULT);
        const double lufs = integrated_lufs(s);
        printf("| %s | %.1f | %.1f | %.1f | %.1f |\n", p.name, lufs, true_peak_dbtp(piece_sound(p, FULL)),
               side_below_mid_db(s), lufs - integrated_lufs(s.summed_to_mono()));
        if (p.level_theme) {
            EXPECT_NEAR(lufs, -16.0, 1.5) << p.name;
        }
        (p.theme ? themes : jingles).push_back(lufs);
    }
    const auto [quietest, loudest] = std::minmax_element(themes.begin(), themes.end());
    EXPECT_LE(*loudest - *quietest, 1.5) << "the themes and the title";
    for (double j : jingles) {
        EXPECT_GE(j, *quietest - 2.0);
        EXPECT_LE(j, *loudest + 2.0);
    }
}

TEST(MusicMix, EveryPieceIsSpreadInStereoAndHoldsUpInMono) {
    for (const PIECE& p : PIECES) {
        const STEREO_SOUND s = piece_sound(p, DEFAULT);
        const double side = side_below_mid_db(s);
        EXPECT_GE(side, 8.0) << p.name << ": too wide";
        EXPECT_LE(side, 16.0) << p.name << ": nearly mono";
        EXPECT_LE(integrated_lufs(s) - integrated_lufs(s.summed_to_mono()), 1.0) << p.name;
    }
}

TEST(MusicMix, NoPeakReachesMinusOneDecibelAtAnyVolume) {
    for (const PIECE& p : PIECES) EXPECT_LT(true_peak_dbtp(piece_sound(p, FULL)), PEAK_LIMIT_DBTP) << p.name;
    for (const PIECE& p : PIECES) {
        if (!p.theme) continue;
        const double loudest = loudest_moment(piece_sound(p, FULL));
        const double peak = true_peak_dbtp(worst_moment(p, FULL, loudest));
        printf("%s with both explosions and the gun at 10/10: %.1f dBTP\n", p.name, peak);
        EXPECT_LT(peak, PEAK_LIMIT_DBTP) << p.name;
    }
    // Every volume, both turned alike, over the busiest theme.
    const PIECE& boss = PIECES[4];
    const double loudest = loudest_moment(piece_sound(boss, FULL));
    for (int level = 1; level < FULL; level++)
        EXPECT_LT(true_peak_dbtp(worst_moment(boss, level, loudest)), PEAK_LIMIT_DBTP) << level;
}

TEST(EffectsMix, EachEffectIsHeardAgainstTheLevelMusic) {
    const double music = level_music_lufs();
    printf("level music: %.1f LUFS\n| effect | loudest 400 ms, LUFS | against the music, LU | dBTP at 10 |\n", music);
    for (int i = 0; i < NR_SAMPLES; i++) {
        const double loudest = loudest_momentary_lufs(effect_sound(i, DEFAULT));
        printf("| %s | %.1f | %+.1f | %.1f |\n", SAMPLE_NAMES[i], loudest, loudest - music,
               true_peak_dbtp(effect_sound(i, FULL)));
        EXPECT_GE(loudest - music, -3.0) << SAMPLE_NAMES[i] << " is lost under the music";
        EXPECT_LE(loudest - music, 6.0) << SAMPLE_NAMES[i] << " drowns the music";
    }
}

TEST(EffectsMix, ShotsFiredOneAfterAnotherDoNotPileUp) {
    // The gun fires twice a second with fire held, the rays every 1.5 s.
    const struct {
        SAMPLE_INDEX index;
        double every;
    } weapons[] = {{SND_GUN, 0.5}, {SND_FRAP_RAY, 1.5}, {SND_MAG_RAY, 1.5}};
    for (const auto& w : weapons) {
        const double single = loudest_momentary_lufs(effect_sound(w.index, DEFAULT));
        const double held = loudest_momentary_lufs(effect_sound(w.index, DEFAULT, 8, w.every));
        EXPECT_LE(held - single, 3.0) << SAMPLE_NAMES[w.index];
    }
}
