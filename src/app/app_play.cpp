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
#include "app/player.h"
#include "app/quit_request.h"
#include "display/fonts.h"
#include "display/music.h"
#include "display/scrsys.h"
#include "display/window_focus.h"
#include "frontend/menus.h"
#include "game/game.h"

namespace {

const int TICKS_PER_SECOND = 40;
const int NOTICE_TICKS = 5 * TICKS_PER_SECOND;

const int WON_COLOR = 35;
const int LOST_COLOR = 80;

const char* const UNRANKED = "Easy: not ranked";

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
// colour, and the note below them in the menu font, faded in from black;
// then waits for a key pressed after that, a gamepad button or a request to
// quit.
void end_screen(RGB* palette, int color, const char* first, const char* second, const char* note) {
    BITMAP* bmp = SCRSYS::frame_target();
    clear_to_color(bmp, color);
    set_palette(black_palette);
    FONT* f = fonts ? fonts->get_font(3) : font;
    const int x = globals.scr_w / 2, y = globals.scr_h / 2;
    textprintf_centre_ex(bmp, f, x, y - text_height(f), -1, -1, "%s", first);
    textprintf_centre_ex(bmp, f, x, y, -1, -1, "%s", second);
    if (note) MENUITEM(note, -1, x, y + 2 * text_height(f)).paint(bmp, false, 0);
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
    game = new GAME(difficulty);
    game->player.set_name(name);
    // Without a joystick the ship answers the arrow keys, and says so.
    const int steering = steers_with_stick(control) && num_joysticks == 0 ? CONTROL_ARROWS : control;
    if (steering != control) game->show_notice("No joystick found: steer with the arrow keys", NOTICE_TICKS);
    game->player.control = steering;
    if (SHIP* ship = dynamic_cast<SHIP*>(game->ship)) ship->set_control(steering);
    // The game fades in from black by its own ticks.
    set_palette(black_palette);
    start_counting(TICKS_PER_SECOND);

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
    stop_counting();
    won = game->ship && !game->ship->is_dead();
    // A game in which the first cheat word was typed earns no row, and
    // neither does an easy one.
    const bool ranked = game->rules.ranked;
    int rank = -1;
    if (!game->cheated && ranked) rank = hof.add_entry(game->player.get_name(), game->player.score);
    const char* note = ranked ? nullptr : UNRANKED;
    follow_music({won ? MUSIC_SCENE::GAME_WON : MUSIC_SCENE::GAME_LOST});
    if (won)
        end_screen(palette, WON_COLOR, "Mission", "Complete", note);
    else
        end_screen(palette, LOST_COLOR, "Game", "Over!", note);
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
