// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame screen of the application.
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/globals.h"
#include "autopilot/game_record.h"
#include "autopilot/replay_shelf.h"
#include "frontend/hof_screen.h"
#include "frontend/menus.h"
#include "system/quit_request.h"
#include "system/translation.h"

namespace {

// Mixes the made-up names in place with as many random swaps as the list
// has pairs; the order lasts until the program ends.
void shuffle_std_names() {
    for (int i = 0; i < NR_STD_NAMES * NR_STD_NAMES; i++) {
        int a = rand() % NR_STD_NAMES;
        int b = rand() % NR_STD_NAMES;
        std::swap(std_hof_name[a], std_hof_name[b]);
    }
}

}  // namespace

namespace {

// The kept replay of the row, when it is the row's game and can be played in
// this run: the score must be the row's, and the version, data and
// resolution this run's.
bool row_replay(HOF& hof, int row, GAME_RECORD& record) {
    return record.load(row_replay_file(row).c_str()).empty() && record.score == hof.get_entry_score(row) &&
           record.lores == globals.lores && record.mismatch().empty();
}

}  // namespace

void APP::show_hof(int highlight, int player_score, bool from_menu, char* entry_name, const char* note) {
    std::vector<bool> watchable;
    GAME_RECORD record;
    for (int row = 0; from_menu && row < HOF_ROWS; row++) watchable.push_back(row_replay(hof, row, record));
    std::unique_ptr<MENUSCREEN> screen(
        make_hof_screen(hof, highlight, player_score, from_menu, entry_name, NAME_SIZE, note, watchable));
    // The game palette, whatever the last screen left set.
    if (palette) set_palette(palette);
    while (!quit_requested()) {
        int chosen = screen->execute();
        if (chosen == HOF_LEAVE) return;
        if (chosen >= HOF_WATCH && chosen < HOF_WATCH + HOF_ROWS && row_replay(hof, chosen - HOF_WATCH, record)) {
            watch(record, std::string(_("Replay: ")) + hof.get_entry_name(chosen - HOF_WATCH));
            continue;
        }
        if (chosen == HOF_CLEAR) {
            std::unique_ptr<MENUSCREEN> question(make_hof_clear_question());
            if (question->execute() != HOF_CLEAR) continue;
            // Only made-up rows are left, and the screen shows them.
            shuffle_std_names();
            hof.reset(std_hof_name, made_up_scores);
            forget_row_replays(HOF_ROWS);
            screen.reset(make_hof_screen(hof, -1, 0, true, nullptr, NAME_SIZE, nullptr));
        }
    }
}
