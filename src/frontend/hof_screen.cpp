// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame screen built as a menu, after a game or from the main menu, and the question before
// clearing it.
#include "frontend/hof_screen.h"

#include <allegro.h>

#include "frontend/hof.h"
#include "frontend/hofentry_item.h"
#include "frontend/hofname_item.h"
#include "frontend/menus.h"
#include "system/translation.h"

// Turns the table into a menu whose answer is the id of the line chosen, and builds the separate
// question put before clearing. Rows are read from the table by rank, and what is added after them
// depends on whether the screen was opened from the main menu or after a game. Nothing here
// changes the table.
MENUSCREEN* make_hof_screen(HOF& hof, int highlight, int player_score, bool from_menu, char* name, int name_size,
                            const char* note, const std::vector<bool>& watchable) {
    MENUSCREEN* screen = new MENUSCREEN;
    screen->add_item(new MENUITEM(_("Hall of Fame"), -1, 0, 0));
    bool row_marked = false;
    bool any_watchable = false;
    // The name is null past the last row, which ends the loop; an empty table adds no rows.
    for (int i = 0; const char* row_name = hof.get_entry_name(i); i++) {
        const bool mine = i == highlight;
        row_marked = row_marked || mine;
        const int score = hof.get_entry_score(i);
        if (mine && name) {
            screen->add_item(new MENUITEM(_("New high score: type your name"), -1, 0, 0));
            // The buffer must outlive this item, whose destructor still confirms the typing into
            // it.
            screen->add_back_item(new HOFNAME_ITEM(i + 1, name, name_size, score, HOF_LEAVE, 0, 0));
        } else if (mine)
            screen->add_back_item(new HOFENTRY_ITEM(i + 1, row_name, score, HOF_LEAVE, 0, 0));
        else {
            // The list may be shorter than the table: rows past its end cannot be watched. A
            // watchable third row (i = 2) returns 102.
            const bool can_watch = from_menu && i < (int)watchable.size() && watchable[i];
            any_watchable = any_watchable || can_watch;
            screen->add_item(new HOFENTRY_ITEM(i + 1, row_name, score, can_watch ? HOF_WATCH + i : -1, 0, 0));
        }
    }
    if (from_menu) {
        if (any_watchable) screen->add_item(new MENUITEM(_("Enter on a row: Watch its game"), -1, 0, 0));
        screen->add_back_item(new MENUITEM(_("Exit"), HOF_LEAVE, 0, 0));
        screen->selected = screen->back_item;
        screen->add_item(new MENUITEM(_("Clear"), HOF_CLEAR, 0, 0));
    } else {
        char line[64];
        uszprintf(line, sizeof line, "(Your score: %i)", player_score);
        screen->add_item(new MENUITEM("", -1, 0, 0));
        // With no row marked (`highlight` is -1 or past the table), the score line becomes the way
        // out.
        if (row_marked)
            screen->add_item(new MENUITEM(line, -1, 0, 0));
        else
            screen->add_back_item(new MENUITEM(line, HOF_LEAVE, 0, 0));
        if (note) screen->add_item(new MENUITEM(note, -1, 0, 0));
        screen->space_chooses = true;
    }
    screen->spread_items();
    return screen;
}

// It shares its ids with the table's screen, so HOF_CLEAR alone does not tell which menu was
// answered.
MENUSCREEN* make_hof_clear_question() {
    MENUSCREEN* screen = new MENUSCREEN;
    screen->add_item(new MENUITEM(_("Clear the Hall of Fame?"), -1, 0, 0));
    screen->add_back_item(new MENUITEM(_("Keep it"), HOF_LEAVE, 0, 0));
    screen->add_item(new MENUITEM(_("Clear"), HOF_CLEAR, 0, 0));
    screen->spread_items();
    return screen;
}
