// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a way through the game's menus, found by the captions of their lines.
#include "menu_keys.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/app.h"
#include "app/app_menus.h"
#include "frontend/hof.h"
#include "frontend/hof_screen.h"
#include "frontend/menus.h"
#include "frontend/sound_options.h"
#include "settings/key_bindings.h"
#include "settings/settings_file.h"
#include "test_support.h"

namespace {

// One of the game's menus as it builds it, over values of its own.
class BUILT_MENU {
public:
    // The values a menu writes to are members, so the pointers given to the makers last as long as
    // the menu. What is built lives in owned or in sound; shown only points at the screen to look
    // at and owns nothing.
    explicit BUILT_MENU(GAME_MENU which) {
        switch (which) {
        case GAME_MENU::MAIN: owned = make_main_menu(); break;
        case GAME_MENU::OPTIONS: owned = make_options_menu(); break;
        case GAME_MENU::EXIT_QUESTION:
            // The submenu of the main menu's back line, Exit.
            owned = make_main_menu();
            // The question is reached through the main menu's back line, so owned keeps the whole
            // main menu alive while shown points at the submenu. This needs that line to be a
            // SUBMENU, as the cast gives null for another kind of item.
            shown = dynamic_cast<const SUBMENU*>(owned->items[owned->back_item])->opens();
            return;
        case GAME_MENU::PLAYER_OPTIONS:
            owned = make_player_options(name, sizeof name, &control, &difficulty, &language);
            break;
        case GAME_MENU::KEYS: owned = make_keys_menu(&keys); break;
        case GAME_MENU::SCREEN_OPTIONS: owned = make_screen_options(&resolution, &window); break;
        case GAME_MENU::KEEP_QUESTION: owned = make_keep_question(10); break;
        case GAME_MENU::SOUND_OPTIONS:
            sound.reset(new SOUND_OPTIONS(settings, nullptr));
            // The screen is a part of the SOUND_OPTIONS object and owned stays empty here, so this
            // case returns before the shared assignment below, which would set shown to null.
            shown = &sound->screen;
            return;
        case GAME_MENU::HALL_OF_FAME: owned.reset(make_hof_screen(hof, -1, 0, true)); break;
        case GAME_MENU::CLEAR_QUESTION: owned.reset(make_hof_clear_question()); break;
        }
        shown = owned.get();
    }
    const MENUSCREEN* menu() const { return shown; }

private:
    char name[APP::NAME_SIZE] = "";
    int control = 0, difficulty = 0, language = 0, resolution = 0, window = 0;
    KEY_BINDINGS keys;
    SETTINGS_FILE settings;
    HOF hof{10};
    std::unique_ptr<SOUND_OPTIONS> sound;
    // Declared after the values above and so destroyed before them: a menu never outlives what it
    // points at.
    std::unique_ptr<MENUSCREEN> owned;
    const MENUSCREEN* shown = nullptr;
};

// The screen that the application opens for a line's result, in the menus
// that start from `root`; false for a result that opens none.
bool opened_by(GAME_MENU root, int result, GAME_MENU& opened) {
    struct OPENS {
        GAME_MENU root;
        int result;
        GAME_MENU opened;
    };
    static const OPENS table[] = {
        {GAME_MENU::MAIN, MENU_OPTIONS, GAME_MENU::OPTIONS},
        {GAME_MENU::OPTIONS, MENU_PLAYER_OPTIONS, GAME_MENU::PLAYER_OPTIONS},
        {GAME_MENU::OPTIONS, MENU_SCREEN_OPTIONS, GAME_MENU::SCREEN_OPTIONS},
        {GAME_MENU::OPTIONS, MENU_SOUND_OPTIONS, GAME_MENU::SOUND_OPTIONS},
        {GAME_MENU::MAIN, MENU_HALL_OF_FAME, GAME_MENU::HALL_OF_FAME},
        {GAME_MENU::PLAYER_OPTIONS, OPTIONS_KEYS, GAME_MENU::KEYS},
        {GAME_MENU::HALL_OF_FAME, HOF_CLEAR, GAME_MENU::CLEAR_QUESTION},
    };
    // Both the root and the result have to match, so the same result number may mean something
    // else under another root. Without a match, opened keeps what it had.
    for (const OPENS& o : table)
        if (o.root == root && o.result == result) {
            opened = o.opened;
            return true;
        }
    return false;
}

// Lists all items for a failure message, also those that the selection skips and find_line
// therefore does not find.
std::string captions_of(const MENUSCREEN& m) {
    std::string list;
    for (MENUITEM* item : m.items) list += std::string(list.empty() ? "" : ", ") + "\"" + item->caption() + "\"";
    return list;
}

// A line of a menu among those that the selection stops at: its place in
// the menu's items (-1 when no line has the caption), its rank from the top
// and how many such lines the menu has.
struct LINE {
    int item = -1, rank = 0, of = 0;
};

// With items whose ids are 5, -1, 7 and 8, the caption of the last one gives item 3, rank 2, of 3.
// The loop runs on after the match because of needs the full count. When two lines share a
// caption, the upper one is taken.
LINE find_line(const MENUSCREEN& m, const char* caption) {
    LINE l;
    for (int i = 0; i < (int)m.items.size(); i++) {
        // A negative id marks a line that the selection passes over. It must not count, or the way
        // would hold an arrow key too many.
        if (m.items[i]->get_id() < 0) continue;
        if (l.item < 0 && std::string(m.items[i]->caption()) == caption) {
            l.item = i;
            l.rank = l.of;
        }
        l.of++;
    }
    // ADD_FAILURE records the failure but does not stop the test, so callers have to check item
    // themselves.
    if (l.item < 0) ADD_FAILURE() << "no line \"" << caption << "\" in the menu of " << captions_of(m);
    return l;
}

// Where a way ends: the keys that go there, and the top row of its last
// line in the menu's layout.
struct WAY_END {
    MENU_KEYS keys;
    // Stays -1 when the way breaks off before its last line.
    int y = -1;
};

// Follows the captions through real menu objects, adding the keys of each step. menu is the screen
// now on show, built owns it, and root is the menu whose results opened_by looks up. A failed step
// returns the keys gathered so far.
WAY_END way(GAME_MENU from, std::initializer_list<const char*> captions, bool choose_last) {
    // The menus need the library. A test that has already started it, with a window or without,
    // keeps the driver it has.
    if (!system_driver) use_allegro_memory();
    WAY_END out;
    std::unique_ptr<BUILT_MENU> built(new BUILT_MENU(from));
    // The results of the main menu's exit question are the main menu's.
    GAME_MENU root = from == GAME_MENU::EXIT_QUESTION ? GAME_MENU::MAIN : from;
    const MENUSCREEN* menu = built->menu();
    size_t step = 0;
    for (const char* caption : captions) {
        const bool last = ++step == captions.size();
        const LINE line = find_line(*menu, caption);
        if (line.item < 0) return out;
        // From the lowest of 4 lines, 3 Ups reach the top; from a higher line the surplus Ups have
        // to leave the selection there. A line of rank 2 then takes 2 Downs.
        out.keys.keys.insert(out.keys.keys.end(), line.of - 1, MENU_KEYS::UP);
        out.keys.keys.insert(out.keys.keys.end(), line.rank, MENU_KEYS::DOWN);
        MENUITEM* item = menu->items[line.item];
        if (last) {
            out.y = item->get_y();
            if (choose_last) out.keys.keys.push_back(MENU_KEYS::ENTER);
            return out;
        }
        out.keys.keys.push_back(MENU_KEYS::ENTER);
        if (const SUBMENU* sub = dynamic_cast<const SUBMENU*>(item)) {
            // The submenu hangs on the menu already built, so built is kept, and root too: results
            // of its lines are looked up under the same root.
            menu = sub->opens();
            continue;
        }
        GAME_MENU next;
        // For a line that is no submenu, its id is the result that the application would act on.
        if (!opened_by(root, item->get_id(), next)) {
            ADD_FAILURE() << "the line \"" << caption << "\" opens no menu";
            return out;
        }
        root = next;
        // This destroys the old menu with its items, so item and menu are dangling until menu is
        // fetched again.
        built.reset(new BUILT_MENU(next));
        menu = built->menu();
    }
    // Reached only when captions is empty: no keys, and y is -1.
    return out;
}

}  // namespace

std::string MENU_KEYS::names() const {
    // Indexed by KEY, as the table in codes is, so both must keep the order of that enum.
    static const char* const name[] = {"Up", "Down", "Return"};
    std::string out;
    for (KEY k : keys) out += std::string(out.empty() ? "" : " ") + name[k];
    return out;
}

std::vector<int> MENU_KEYS::codes() const {
    // Allegro packs a key as scancode << 8 with the character in the low byte. The arrows have no
    // character; Enter carries 13.
    static const int code[] = {KEY_UP << 8, KEY_DOWN << 8, (KEY_ENTER << 8) | 13};
    std::vector<int> out;
    for (KEY k : keys) out.push_back(code[k]);
    return out;
}

void look_at_every_menu(const std::function<void(GAME_MENU, const MENUSCREEN&)>& look) {
    for (GAME_MENU which : {GAME_MENU::MAIN, GAME_MENU::OPTIONS, GAME_MENU::EXIT_QUESTION, GAME_MENU::PLAYER_OPTIONS,
                            GAME_MENU::KEYS, GAME_MENU::SCREEN_OPTIONS, GAME_MENU::KEEP_QUESTION,
                            GAME_MENU::SOUND_OPTIONS, GAME_MENU::HALL_OF_FAME, GAME_MENU::CLEAR_QUESTION}) {
        // Each menu is gone once look returns, so look must not keep the reference.
        const BUILT_MENU built(which);
        look(which, *built.menu());
    }
}

MENU_KEYS menu_way(GAME_MENU from, std::initializer_list<const char*> captions) {
    return way(from, captions, false).keys;
}

MENU_KEYS menu_choice(GAME_MENU from, std::initializer_list<const char*> captions) {
    return way(from, captions, true).keys;
}

// From rank 1 to rank 3 this gives two Downs, and the other way two Ups. The same line twice gives
// no keys, as does a caption that is missing, which find_line has then reported.
MENU_KEYS menu_steps(GAME_MENU menu, const char* from, const char* to) {
    if (!system_driver) use_allegro_memory();
    const BUILT_MENU built(menu);
    const LINE a = find_line(*built.menu(), from), b = find_line(*built.menu(), to);
    MENU_KEYS out;
    if (a.item >= 0 && b.item >= 0)
        out.keys.assign(std::abs(b.rank - a.rank), b.rank > a.rank ? MENU_KEYS::DOWN : MENU_KEYS::UP);
    return out;
}

int menu_line_y(GAME_MENU from, std::initializer_list<const char*> captions) { return way(from, captions, false).y; }

MENU_KEYS_RUN_OUT::MENU_KEYS_RUN_OUT(double seconds) {
    using CLOCK = std::chrono::steady_clock;
    const auto budget = std::chrono::duration<double>(seconds);
    auto dry_since = CLOCK::now();
    bool dry = false, failed = false;
    // The closure holds its own copies of dry_since, dry and failed, and being mutable it carries
    // them from one call to the next, across all menus watched.
    watch_every_menu([=](const MENUSCREEN& m) mutable {
        if (keypressed()) {
            dry = false;
            return true;
        }
        // The clock starts at the first look that finds the buffer empty, and starts afresh
        // whenever keys had come in between.
        if (!dry) dry_since = CLOCK::now();
        dry = true;
        if (!failed && CLOCK::now() - dry_since < budget) return true;
        if (!failed)
            ADD_FAILURE() << "the menu \"" << (m.items.empty() ? "" : m.items[0]->caption())
                          << "\" still waited for keys " << seconds
                          << " s after the keys queued ran out, on its line \"" << m.items[m.selected]->caption()
                          << "\"";
        // From now on the budget no longer counts: each look at an empty buffer sends another Esc,
        // while the failure is reported just once.
        failed = true;
        simulate_keypress((KEY_ESC << 8) | 27);
        return true;
    });
}

// Takes the watcher off, so that menus run after the scope may wait for keys as long as they like.
MENU_KEYS_RUN_OUT::~MENU_KEYS_RUN_OUT() { watch_every_menu(nullptr); }
