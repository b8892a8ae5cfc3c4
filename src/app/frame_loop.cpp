#include "app/frame_loop.h"

#include <allegro.h>

#include "app/counter.h"
#include "display/window_focus.h"
#include "game/game.h"

namespace {

// Four ticks long: a timer that has stopped does not hold the loop.
const int TICK_WAIT_MS = 100;

}  // namespace

void run_frames(GAME& game, const FRAME_WATCH& watch) {
    bool quit = false;
    while (!quit) {
        game.paint();
        wait_for_count(TICK_WAIT_MS);
        poll_joystick();
        game.handle_pad();
        // A window left during play pauses as Esc does; the pause ends
        // with a key pressed after coming back.
        if (!window_has_focus()) game.paused = true;
        while (keypressed()) {
            int k = readkey();
            game.handle_key(k);
            if ((k >> 8) == KEY_PLUS_PAD && !game.takes_custom_key(KEY_PLUS_PAD)) game.kill_boss();
        }
        int ticks = 0;
        while (counter > 0) {
            game.tick();
            if (game.done) quit = true;
            counter_take_one();
            ticks++;
        }
        if (watch && !watch(ticks)) return;
    }
}
