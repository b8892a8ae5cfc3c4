// The hall of fame screen of the application.
#include <cstdlib>
#include <memory>
#include <utility>

#include "app/app.h"
#include "app/quit_request.h"
#include "frontend/hof_screen.h"
#include "frontend/menus.h"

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

void APP::show_hof(int highlight, int player_score, bool from_menu, char* entry_name, const char* note) {
    std::unique_ptr<MENUSCREEN> screen(
        make_hof_screen(hof, highlight, player_score, from_menu, entry_name, NAME_SIZE, note));
    // The game palette, whatever the last screen left set.
    if (palette) set_palette(palette);
    while (!quit_requested()) {
        int chosen = screen->execute();
        if (chosen == HOF_LEAVE) return;
        if (chosen == HOF_CLEAR) {
            std::unique_ptr<MENUSCREEN> question(make_hof_clear_question());
            if (question->execute() != HOF_CLEAR) continue;
            // Only made-up rows are left, and the screen shows them.
            shuffle_std_names();
            hof.reset(std_hof_name, made_up_scores);
            screen.reset(make_hof_screen(hof, -1, 0, true, nullptr, NAME_SIZE, nullptr));
        }
    }
}
