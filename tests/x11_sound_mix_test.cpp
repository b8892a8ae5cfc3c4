// The game's mix as the library's mixer puts it out: music loudness, its stereo picture, the effects against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "actors/actor.h"
#include "display/sample_index.h"
#include "loudness_meter.h"
#include "offline_mixer.h"

namespace {

struct PIECE {
    const char* name;
    bool level_theme;  // heard in play
    bool loop;
};

const PIECE PIECES[] = {
    {"title", false, true},         {"drift", true, true},        {"bulkhead", true, true},
    {"squadron", true, true},       {"boss", true, true},         {"level_clear", false, false},
    {"game_over", false, false},    {"mission_complete", false, false},
};
// A theme is heard from its start for a minute, which covers its loop; a
// jingle to its end, the silence after it left out by the gate.
const double THEME_SECONDS = 60.0, JINGLE_SECONDS = 12.0;

OFFLINE_MIXER& mixer() {
    static OFFLINE_MIXER m;
    return m;
}

// The piece from its start at the given volumes, after a moment of silence.
STEREO_SOUND piece_sound(const PIECE& p, int music_level, int effects_level) {
    OFFLINE_MIXER& m = mixer();
    m.play_music("", false);
    m.render(1.0);
    m.set_volumes(music_level, effects_level);
    m.play_music(p.name, p.loop);
    return m.render(p.loop ? THEME_SECONDS : JINGLE_SECONDS);
}

// One sample played at the centre, alone, to its end.
STEREO_SOUND effect_sound(int index, int music_level, int effects_level) {
    OFFLINE_MIXER& m = mixer();
    m.play_music("", false);
    m.set_volumes(0, effects_level);
    m.render(1.0);
    play_game_sample(index, 127, 1000);
    STEREO_SOUND s = m.render(3.5);
    m.set_volumes(music_level, effects_level);
    return s;
}

struct FIGURES {
    double integrated, true_peak_full, side_below_mid, mono_loss;
};

const std::map<std::string, FIGURES>& piece_figures() {
    static std::map<std::string, FIGURES> figures;
    if (!figures.empty()) return figures;
    printf("| piece | LUFS at 7/7 | dBTP at 10/10 | side below mid dB | mono loss LU |\n");
    for (const PIECE& p : PIECES) {
        STEREO_SOUND normal = piece_sound(p, 7, 7);
        STEREO_SOUND full = piece_sound(p, 10, 10);
        FIGURES f{integrated_lufs(normal), true_peak_dbtp(full), side_below_mid_db(normal),
                  integrated_lufs(normal) - integrated_lufs(normal.summed_to_mono())};
        printf("| %s | %.1f | %.1f | %.1f | %.2f |\n", p.name, f.integrated, f.true_peak_full, f.side_below_mid,
               f.mono_loss);
        figures[p.name] = f;
    }
    return figures;
}

double level_music_lufs() {
    double sum = 0;
    int n = 0;
    for (const PIECE& p : PIECES)
        if (p.level_theme) {
            sum += piece_figures().at(p.name).integrated;
            n++;
        }
    return sum / n;
}

}  // namespace

TEST(SoundMix, Figures) {
    piece_figures();
    printf("level music %.1f LUFS\n", level_music_lufs());
    printf("| effect | loudest 400 ms LUFS at 7 | against the level music LU | dBTP at 10 |\n");
    for (int i = 0; i < NR_SAMPLES; i++) {
        STEREO_SOUND s = effect_sound(i, 7, 7);
        STEREO_SOUND full = effect_sound(i, 7, 10);
        double m = loudest_momentary_lufs(s);
        printf("| %s | %.1f | %+.1f | %.1f |\n", SAMPLE_NAMES[i], m, m - level_music_lufs(), true_peak_dbtp(full));
    }
}
TEST(SoundMix, PanProbe) {
    for (int pan : {0, 64, 127, 192, 255}) {
        OFFLINE_MIXER& m = mixer();
        m.play_music("", false);
        m.set_volumes(0, 10);
        m.render(1.0);
        play_game_sample(SND_BOSS_EXPLOSION, pan, 1000);
        STEREO_SOUND s = m.render(3.5);
        float l = 0, r = 0;
        for (size_t i = 0; i < s.left.size(); i++) { l = std::max(l, std::fabs(s.left[i])); r = std::max(r, std::fabs(s.right[i])); }
        printf("pan %d: peak L %.3f R %.3f loud %.1f\n", pan, l, r, loudest_momentary_lufs(s));
    }
}
TEST(SoundMix, WorstProbe) {
    for (const PIECE& p : PIECES) {
        if (!p.loop) continue;
        STEREO_SOUND full = piece_sound(p, 10, 10);
        std::vector<double> m = momentary_lufs(full);
        size_t loudest = std::max_element(m.begin(), m.end()) - m.begin();
        {
            OFFLINE_MIXER& mx = mixer();
            mx.play_music("", false);
            mx.set_volumes(0, 10);
            mx.render(1.0);
            play_game_sample(SND_BOSS_EXPLOSION, 190, 1000);
            play_game_sample(SND_SHIP_EXPLOSION, 60, 1000);
            play_game_sample(SND_GUN, 60, 1000);
            STEREO_SOUND s = mx.render(3.0);
            printf("effects alone: %.2f dBTP\n", true_peak_dbtp(s));
        }
        for (int v : {7, 8, 9}) { double offset = 0;
            OFFLINE_MIXER& mx = mixer();
            mx.play_music("", false);
            mx.render(1.0);
            mx.set_volumes(v, v);
            mx.play_music(p.name, true);
            mx.render(loudest * 0.1);
            play_game_sample(SND_BOSS_EXPLOSION, 190, 1000);
            mx.render(offset);
            play_game_sample(SND_SHIP_EXPLOSION, 60, 1000);
            play_game_sample(SND_GUN, 60, 1000);
            STEREO_SOUND s = mx.render(3.0);
            printf("%s loudest at %.1f s (%.1f LUFS), volume %d: %.2f dBTP, momentary %.1f\n", p.name, loudest * 0.1,
                   m[loudest], v + (int)offset, true_peak_dbtp(s), loudest_momentary_lufs(s));
        }
    }
}
