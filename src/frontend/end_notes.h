// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_END_NOTES_H
#define QUAX_FRONTEND_END_NOTES_H

#include <string>

class GAME;

// What the end screen says of a game: its score, how far it went and on
// which difficulty ("Score 1300, level 2 of 6, Normal").
std::string game_summary(const GAME& game, bool won, int difficulty);

// Why a game earns no row of the hall of fame (a level skipped, the first
// cheat word typed, an easy game); null when it may take one.
const char* unranked_reason(const GAME& game);

#endif
