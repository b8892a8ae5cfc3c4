// One game of the application, from "Play" to the hall of fame.
#include <cassert>
#include <cstdlib>

#include "actors/ship.h"
#include "app/app.h"
#include "app/counter.h"
#include "app/frame_loop.h"
#include "app/gamepad.h"
#include "app/globals.h"
#include "app/music_choice.h"
#include "app/play_music.h"
#include "app/quit_request.h"
#include "display/fonts.h"
#include "display/music.h"
#include "display/scrsys.h"
#include "display/window_focus.h"
#include "game/game.h"

namespace {

const int TICKS_PER_SECOND = 40;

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
// colour, faded in from black; then waits for a key pressed after that, a
// gamepad button or a request to quit.
void end_screen(RGB* palette, int color, const char* first, const char* second) {
    BITMAP* bmp = SCRSYS::frame_target();
    clear_to_color(bmp, color);
    set_palette(black_palette);
    FONT* f = fonts ? fonts->get_font(3) : font;
    const int x = globals.scr_w / 2, y = globals.scr_h / 2;
    textprintf_centre_ex(bmp, f, x, y - text_height(f), -1, -1, "%s", first);
    textprintf_centre_ex(bmp, f, x, y, -1, -1, "%s", second);
    SCRSYS::show_frame();
    if (palette) SCRSYS::fade_in(palette, 2);
    discard_keys();
    wait_for_key_or_button();
}

}  // namespace

void APP::play() {
    assert(fonts && "fonts");
    find_gamepads();
    game = new GAME;
    // A nameless player plays under one of the made-up names; the name of
    // the player options stays empty.
    if (ustrlen(name) == 0)
        game->player.set_name(std_hof_name[rand() % NR_STD_NAMES]);
    else
        game->player.set_name(name);
    game->player.control = control;
    if (SHIP* ship = dynamic_cast<SHIP*>(game->ship)) ship->set_control(control);
    // The game fades in from black by its own ticks.
    set_palette(black_palette);
    install_int_ex(counter_proc, BPS_TO_TIMER(TICKS_PER_SECOND));
    counter = 0;

    PLAY_MUSIC follower(*game);
    run_frames(*game, [&](int) {
        follow_music(follower.moment(*game));
        music.set_lowered(game->paused);
        // Away from the window the game is paused and the music silent.
        music.set_silenced(!window_has_focus());
        return true;
    });
    music.set_lowered(false);
    music.set_silenced(false);

    SCRSYS::fade_out(1);
    remove_int(counter_proc);
    won = game->ship && !game->ship->is_dead();
    // A game in which the first cheat word was typed earns no row.
    int rank = -1;
    if (!game->cheated) rank = hof.add_entry(game->player.get_name(), game->player.score);
    follow_music({won ? MUSIC_SCENE::GAME_WON : MUSIC_SCENE::GAME_LOST});
    if (won)
        end_screen(palette, WON_COLOR, "Mission", "Complete");
    else
        end_screen(palette, LOST_COLOR, "Game", "Over!");
    show_hof(rank, game->player.score, false);
    delete game;
    game = nullptr;
}
