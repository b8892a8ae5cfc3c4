// SPDX-License-Identifier: GPL-3.0-or-later
// Which piece plays at each moment: the title, the level themes, the boss, the jingles and the end pieces.
#include "audio/music_choice.h"

#include "audio/music.h"

namespace {

// The level themes for the level set's rows 1 to 6, two rows each: open
// space and the caverns, the corridors and the mine fields, the squadrons
// and the fortress.
const char* const level_themes[] = {"drift", "bulkhead", "squadron"};

std::string level_theme(int level_nr) {
    int k = (level_nr - 1) / 2;
    if (k < 0) k = 0;
    if (k > 2) k = 2;
    return level_themes[k];
}

}  // namespace

MUSIC_PIECE choose_music(const MUSIC_MOMENT& m) {
    switch (m.scene) {
    case MUSIC_SCENE::INTRO:
    case MUSIC_SCENE::MENU: return {"title", true};
    case MUSIC_SCENE::GAME_WON: return {"mission_complete", false};
    case MUSIC_SCENE::GAME_LOST: return {"game_over", false};
    case MUSIC_SCENE::PLAY: break;
    }
    if (m.level_won) return {"level_clear", false};
    if (m.boss_active) return {"boss", true};
    return {level_theme(m.level_nr), true};
}

void follow_music(const MUSIC_MOMENT& moment) {
    const MUSIC_PIECE piece = choose_music(moment);
    music.play(piece.name, piece.loop);
}
