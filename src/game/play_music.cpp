// SPDX-License-Identifier: GPL-3.0-or-later
// Watching a game for the music: a level won, a boss alive.
#include "game/play_music.h"

#include "actors/actor.h"
#include "game/game.h"

PLAY_MUSIC::PLAY_MUSIC(const GAME& game) : level_nr(game.level_nr) {}

MUSIC_MOMENT PLAY_MUSIC::moment(const GAME& game) {
    if (game.level_nr > level_nr) celebrating = true;
    level_nr = game.level_nr;
    if (game.banner_time <= 0) celebrating = false;
    MUSIC_MOMENT m{MUSIC_SCENE::PLAY};
    m.level_nr = game.level_nr;
    m.level_won = celebrating;
    for (ACTOR* a : game.actors)
        if (a->is_boss() && !a->is_dead()) m.boss_active = true;
    return m;
}
