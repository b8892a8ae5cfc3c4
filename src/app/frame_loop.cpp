// The paced loop of frames (paint, rest until a tick, read input, run the ticks), and a game's frames in
// it with their keys, pad, focus and quit requests.
#include "app/frame_loop.h"

#include <allegro.h>

#include "app/counter.h"
#include "app/quit_request.h"
#include "display/scrsys.h"
#include "display/window_focus.h"
#include "game/game.h"

namespace {

// Turns the flips' wait for the retrace off for a scope: the timer paces
// the game, and a retrace slower than the ticks would hold it back.
struct NO_RETRACE_WAIT {
    bool saved = SCRSYS::wait_retrace;
    NO_RETRACE_WAIT() { SCRSYS::wait_retrace = false; }
    ~NO_RETRACE_WAIT() { SCRSYS::wait_retrace = saved; }
};

void wait_for_tick() {
    while (counter <= 0) rest(1);
}

}  // namespace

void run_paced_frames(const FRAME_STEPS& steps, const FRAME_WATCH& watch) {
    NO_RETRACE_WAIT unpaced_flips;
    bool quit = false;
    while (!quit) {
        steps.paint();
        wait_for_tick();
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
    bool ending = false;  // a request to quit has been passed on
    FRAME_STEPS steps;
    steps.paint = [&game]() { game.paint(); };
    steps.read_input = [&game, &ending]() {
        poll_joystick();
        game.handle_pad();
        // A window left during play pauses as Esc does; the pause ends
        // with a key pressed after coming back. A game ending on a request
        // to quit plays its end out, focus or not.
        if (!window_has_focus() && !ending) game.paused = true;
        while (keypressed()) {
            int k = readkey();
            game.handle_key(k);
            if ((k >> 8) == KEY_PLUS_PAD && !game.takes_custom_key(KEY_PLUS_PAD)) game.kill_boss();
        }
        // A request to quit ends the game the way Esc in the pause does.
        if (quit_requested() && !ending) {
            ending = true;
            if (!game.paused) game.handle_key(KEY_ESC << 8);
            game.handle_key(KEY_ESC << 8);
        }
        return true;
    };
    steps.tick = [&game]() {
        game.tick();
        return !game.done;
    };
    run_paced_frames(steps, watch);
}
