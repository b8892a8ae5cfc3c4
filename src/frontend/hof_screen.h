// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_HOF_SCREEN_H
#define QUAX_FRONTEND_HOF_SCREEN_H

#include <vector>

class HOF;
class MENUSCREEN;

// What the hall of fame screen's selectable lines return: a row that can be
// watched returns HOF_WATCH plus its rank from 0.
enum { HOF_LEAVE = 1, HOF_CLEAR = 8, HOF_WATCH = 100 };

// The hall of fame as a menu, spread and ready to run: the title, one row
// per entry, then Exit and Clear when opened from the main menu, or else a
// blank line, the player's score and the note, if any. After a game the
// only selectable line is the player's row `highlight` (-1 for none), or
// the score line when the game earned no row; Esc and Space leave it as
// Enter does. With a name buffer, the player's row is where its name is
// typed, starting from what the buffer holds. From the main menu, the rows
// that `watchable` marks can be chosen, to watch their games, and a line
// says so; Exit is selected first. The caller owns the menu.
MENUSCREEN* make_hof_screen(HOF& hof, int highlight, int player_score, bool from_menu, char* name = nullptr,
                            int name_size = 0, const char* note = nullptr, const std::vector<bool>& watchable = {});

// "Clear the Hall of Fame?" with "Keep it" (HOF_LEAVE, chosen by backing
// out too) and Clear (HOF_CLEAR).
MENUSCREEN* make_hof_clear_question();

#endif
