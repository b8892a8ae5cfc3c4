// SPDX-License-Identifier: GPL-3.0-or-later
// The paced loop of frames (paint, block until a tick, read input, run the ticks), and a game's frames in
// it with their keys, pad, focus and quit requests.
#include "app/frame_loop.h"

#include <allegro.h>

#include "app/counter.h"
#include "autopilot/game_record.h"
#include "display/window_focus.h"
#include "game/game.h"
#include "system/background_calls.h"
#include "system/quit_request.h"
#include "system/tick_input.h"

namespace {

// Four ticks long: a timer that has stopped does not hold the loop.
const int TICK_WAIT_MS = 100;
const int PAUSED_TICKS_PER_FRAME = 3;

}  // namespace

void run_paced_frames(const FRAME_STEPS& steps, const FRAME_WATCH& watch) {
    bool quit = false;
    while (!quit) {
        steps.paint();
        const int ticks_per_frame = steps.ticks_per_frame ? steps.ticks_per_frame() : 1;
        wait_for_count(TICK_WAIT_MS, ticks_per_frame);
        if (!steps.read_input()) return;
        int ticks = 0;
        while (counter > 0) {
            if (!steps.tick()) quit = true;
            counter_take_one();
            ticks++;
        }
        // The sounds the ticks started mixed at once, on a wake the frame
        // makes anyway, for as long as the next frame is away.
        take_background_round(ticks_per_frame * tick_ms());
        if (watch && !watch(ticks)) return;
    }
}

void run_frames(GAME& game, const FRAME_WATCH& watch, GAME_RECORD* record) {
    auto hand_over = [&game, record](const PLAY_EVENT& e) {
        apply_play_event(game, e);
        if (record) record->event(e);
    };
    FRAME_STEPS steps;
    steps.paint = [&game]() { game.paint(); };
    steps.read_input = [&]() {
        poll_joystick();
        const bool was_paused = game.paused;
        game.handle_pad();
        if (record && game.paused != was_paused) record->event({PLAY_EVENT::PAD_PAUSE, 0});
        // A window left during play pauses as Esc does; the pause ends
        // with a key pressed after coming back.
        if (!window_has_focus() && !game.paused) hand_over({PLAY_EVENT::FOCUS_PAUSE, 0});
        while (keypressed()) {
            int k = readkey();
            hand_over({PLAY_EVENT::KEY, k});
            if ((k >> 8) == KEY_PLUS_PAD && !game.takes_custom_key(KEY_PLUS_PAD))
                hand_over({PLAY_EVENT::LEVEL_SKIP, 0});
        }
        // A request to quit ends the game at once, with its score.
        if (quit_requested() && !game.done) hand_over({PLAY_EVENT::QUIT, 0});
        return true;
    };
    // Nothing but the texts' colours and blinking moves then: a frame at
    // every third tick shows them, at a third of the pushes.
    steps.ticks_per_frame = [&game]() { return game.stands_paused() ? PAUSED_TICKS_PER_FRAME : 1; };
    steps.tick = [&game, record]() {
        game.tick();
        if (record) record->tick(tick_input);
        return !game.done;
    };
    run_paced_frames(steps, watch);
}
