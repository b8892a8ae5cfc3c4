// The paced loop of frames (paint, block until a tick, read input, run the ticks), and a game's frames in
// it with their keys, pad, focus and quit requests.
#include "app/frame_loop.h"

#include <allegro.h>

#include "app/counter.h"
#include "app/quit_request.h"
#include "display/window_focus.h"
#include "game/game.h"

namespace {

// Four ticks long: a timer that has stopped does not hold the loop.
const int TICK_WAIT_MS = 100;

}  // namespace

void run_paced_frames(const FRAME_STEPS& steps, const FRAME_WATCH& watch) {
    bool quit = false;
    while (!quit) {
        steps.paint();
        wait_for_count(TICK_WAIT_MS);
        if (!steps.read_input()) return;
        int ticks = 0;
        while (counter > 0) {
            if (!steps.tick()) quit = true;
            counter_take_one();
            ticks++;
        }
        if (watch && !watch(ticks)) return;
    }
}

void run_frames(GAME& game, const FRAME_WATCH& watch) {
    FRAME_STEPS steps;
    steps.paint = [&game]() { game.paint(); };
    steps.read_input = [&game]() {
        poll_joystick();
        game.handle_pad();
        // A window left during play pauses as Esc does; the pause ends
        // with a key pressed after coming back.
        if (!window_has_focus()) game.paused = true;
        while (keypressed()) {
            int k = readkey();
            game.handle_key(k);
            if ((k >> 8) == KEY_PLUS_PAD && !game.takes_custom_key(KEY_PLUS_PAD)) game.skip_level();
        }
        // A request to quit ends the game at once, with its score.
        if (quit_requested()) game.end_at_once();
        return true;
    };
    steps.tick = [&game]() {
        game.tick();
        return !game.done;
    };
    run_paced_frames(steps, watch);
}
