// SPDX-License-Identifier: GPL-3.0-or-later
// One game of the application, from "Play" to the hall of fame.
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "actors/ship.h"
#include "app/app.h"
#include "app/counter.h"
#include "app/frame_loop.h"
#include "app/globals.h"
#include "app/player.h"
#include "audio/music.h"
#include "audio/music_choice.h"
#include "autopilot/game_record.h"
#include "autopilot/replay_shelf.h"
#include "display/fonts.h"
#include "display/scrsys.h"
#include "display/window_focus.h"
#include "frontend/controls_hint.h"
#include "frontend/end_notes.h"
#include "frontend/menus.h"
#include "game/game.h"
#include "game/play_music.h"
#include "system/gamepad.h"
#include "system/quit_request.h"
#include "system/translation.h"

namespace {

const int TICKS_PER_SECOND = 40;
const int NOTICE_TICKS = 5 * TICKS_PER_SECOND;
const int HINT_TICKS = 8 * TICKS_PER_SECOND;

const int WON_COLOR = 35;
const int LOST_COLOR = 80;

void discard_keys() {
    while (keypressed()) readkey();
}

// Waits for a key, which it takes, or a click of a gamepad button: a button
// held from the game must be let go first, and the click ends only when it
// is let go, so that the next menu does not take it too. A request to quit
// ends the wait at once.
void wait_for_key_or_button() {
    auto wait_while = [](bool held) {
        for (;;) {
            poll_joystick();
            if (keypressed() || pad_button_held() != held || quit_requested()) return;
            SCRSYS::rest_on_show(10);
        }
    };
    wait_while(true);
    wait_while(false);
    wait_while(true);
    if (keypressed()) readkey();
}

// Two lines in the large font centred on the middle of a screen of one
// colour, and the notes below them in the menu font, faded in from black;
// then waits for a key pressed after that, a gamepad button or a request to
// quit.
void end_screen(RGB* palette, int color, const char* first, const char* second, const std::vector<std::string>& notes) {
    BITMAP* bmp = SCRSYS::frame_target();
    clear_to_color(bmp, color);
    set_palette(black_palette);
    FONT* f = fonts ? fonts->get_font(3) : font;
    const int x = globals.scr_w / 2, y = globals.scr_h / 2;
    textprintf_centre_ex(bmp, f, x, y - text_height(f), -1, -1, "%s", first);
    textprintf_centre_ex(bmp, f, x, y, -1, -1, "%s", second);
    int note_y = y + 2 * text_height(f);
    for (const std::string& note : notes) {
        MENUITEM(note.c_str(), -1, x, note_y).paint(bmp, false, 0);
        note_y += text_height(menu_font()) * 5 / 4;
    }
    SCRSYS::show_frame();
    if (palette) SCRSYS::fade_in(palette, 2);
    discard_keys();
    wait_for_key_or_button();
}

bool steers_with_stick(int control) { return control == CONTROL_JOYSTICK || control == CONTROL_JOYPAD; }

}  // namespace

void APP::play() {
    assert(fonts && "fonts");
    find_gamepads();
    // Without a joystick the ship answers the arrow keys, and says so.
    const int steering = steers_with_stick(control) && num_joysticks == 0 ? CONTROL_ARROWS : control;
    // Every game is recorded from where it starts.
    GAME_RECORD record = GAME_RECORD::starting(difficulty, steering, name);
    game = record.new_game();
    game->controls = controls_hint(steering);
    if (steering != control)
        game->show_notice(_("No joystick found: steer with the arrow keys"), NOTICE_TICKS);
    else if (steering != hinted_control)
        game->show_notice(game->controls.c_str(), HINT_TICKS);
    // The first game of a run says how to play; so does the first with
    // another device.
    hinted_control = steering;
    // The game fades in from black by its own ticks.
    set_palette(black_palette);
    start_counting(TICKS_PER_SECOND);

    PLAY_MUSIC follower(*game);
    run_frames(
        *game,
        [&](int) {
            follow_music(follower.moment(*game));
            music.set_lowered(game->paused);
            // Away from the window the game is paused and the music silent.
            music.set_silenced(!window_has_focus());
            return true;
        },
        &record);
    record.finish(*game);
    if (!record.save(last_replay_file().c_str()))
        fprintf(stderr, "quax: could not save the game's replay to %s\n", last_replay_file().c_str());
    music.set_lowered(false);
    music.set_silenced(false);

    // A request to quit ends everything at once.
    if (!quit_requested()) SCRSYS::fade_out(1);
    stop_counting();
    won = game->ship && !game->ship->is_dead();
    // A game in which a level was skipped or the first cheat word typed
    // earns no row, and neither does an easy one or one that scored nothing.
    const char* note = unranked_reason(*game);
    const int rank = game->earns_row() ? hof.add_entry(game->player.get_name(), game->player.score) : -1;
    if (rank >= 0 && !keep_row_replay(rank, HOF_ROWS, record))
        fprintf(stderr, "quax: could not save the replay of the hall of fame's row %d\n", rank + 1);
    std::vector<std::string> notes = {game_summary(*game, won, difficulty)};
    if (note) notes.push_back(note);
    follow_music({won ? MUSIC_SCENE::GAME_WON : MUSIC_SCENE::GAME_LOST});
    if (won)
        end_screen(palette, WON_COLOR, _("Mission"), _("Complete"), notes);
    else
        end_screen(palette, LOST_COLOR, _("Game"), _("Over!"), notes);
    // The new row's name is typed on the hall of fame screen, starting from
    // the player's; a nameless player takes the name typed there.
    char entered[NAME_SIZE];
    ustrzcpy(entered, sizeof entered, name);
    show_hof(rank, game->player.score, false, rank >= 0 ? entered : nullptr, note);
    if (rank >= 0) {
        hof.set_entry_name(rank, entered);
        if (ustrlen(name) == 0) ustrzcpy(name, NAME_SIZE, entered);
    }
    delete game;
    game = nullptr;
}
