// SPDX-License-Identifier: GPL-3.0-or-later
// The end screen's account of a game: the score, the level reached, the difficulty, and why it is not ranked.
#include "frontend/end_notes.h"

#include <allegro.h>

#include "game/difficulty.h"
#include "game/game.h"

namespace {

const char* const UNRANKED = "Easy: not ranked";
const char* const SKIPPED = "A level was skipped: not ranked";
const char* const CHEATED = "Cheat word typed: not ranked";

}  // namespace

std::string game_summary(const GAME& game, bool won, int difficulty) {
    char text[96];
    if (won)
        usprintf(text, "Score %i, every level, %s", game.player.score, difficulty_names[difficulty]);
    else
        usprintf(text, "Score %i, level %i of %i, %s", game.player.score, game.level_nr, NR_LEVELS,
                 difficulty_names[difficulty]);
    return text;
}

const char* unranked_reason(const GAME& game) {
    if (game.skipped) return SKIPPED;
    if (game.cheated) return CHEATED;
    if (!game.rules.ranked) return UNRANKED;
    return nullptr;
}
