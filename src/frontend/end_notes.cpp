// SPDX-License-Identifier: GPL-3.0-or-later
// The end screen's account of a game: the score, the level reached, the difficulty, and why it is not ranked.
#include "frontend/end_notes.h"

#include <allegro.h>

#include "game/difficulty.h"
#include "game/game.h"
#include "system/translation.h"

namespace {

const char* const UNRANKED = N_("Easy: not ranked");
const char* const SKIPPED = N_("A level was skipped: not ranked");
const char* const CHEATED = N_("Cheat word typed: not ranked");

}  // namespace

std::string game_summary(const GAME& game, bool won, int difficulty) {
    char text[96];
    if (won)
        usprintf(text, _("Score %i, every level, %s"), game.player.score, _(difficulty_names[difficulty]));
    else
        usprintf(text, _("Score %i, level %i of %i, %s"), game.player.score, game.level_nr, NR_LEVELS,
                 _(difficulty_names[difficulty]));
    return text;
}

const char* unranked_reason(const GAME& game) {
    if (game.skipped) return _(SKIPPED);
    if (game.cheated) return _(CHEATED);
    if (!game.rules.ranked) return _(UNRANKED);
    return nullptr;
}
