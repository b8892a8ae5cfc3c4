// The hall of fame screen built as a menu, after a game or from the main menu.
#include "frontend/hof_screen.h"

#include <allegro.h>

#include "frontend/hof.h"
#include "frontend/hofentry_item.h"
#include "frontend/menus.h"

MENUSCREEN* make_hof_screen(HOF& hof, int highlight, int player_score, bool from_menu) {
    MENUSCREEN* screen = new MENUSCREEN;
    screen->add_item(new MENUITEM("Hall Of Fame", -1, 0, 0));
    bool row_marked = false;
    for (int i = 0; const char* name = hof.get_entry_name(i); i++) {
        bool mine = i == highlight;
        row_marked = row_marked || mine;
        screen->add_item(new HOFENTRY_ITEM(i + 1, name, hof.get_entry_score(i), mine ? HOF_LEAVE : -1, 0, 0));
    }
    if (from_menu) {
        screen->add_item(new MENUITEM("Exit", HOF_LEAVE, 0, 0));
        screen->add_item(new MENUITEM("Clear", HOF_CLEAR, 0, 0));
    } else {
        char line[64];
        uszprintf(line, sizeof line, "(Your score: %i)", player_score);
        screen->add_item(new MENUITEM("", -1, 0, 0));
        screen->add_item(new MENUITEM(line, row_marked ? -1 : HOF_LEAVE, 0, 0));
    }
    screen->spread_items();
    return screen;
}
