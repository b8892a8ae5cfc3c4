#ifndef QUAX_FRONTEND_HOF_SCREEN_H
#define QUAX_FRONTEND_HOF_SCREEN_H

class HOF;
class MENUSCREEN;

// What the hall of fame screen's selectable lines return.
enum { HOF_LEAVE = 1, HOF_CLEAR = 8 };

// The hall of fame as a menu, spread and ready to run: the title, one row
// per entry, then Exit and Clear when opened from the main menu, or else a
// blank line and the player's score. After a game the only selectable line
// is the player's row `highlight` (-1 for none), or the score line when the
// game earned no row. The caller owns the menu.
MENUSCREEN* make_hof_screen(HOF& hof, int highlight, int player_score, bool from_menu);

#endif
