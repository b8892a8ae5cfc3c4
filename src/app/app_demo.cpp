// SPDX-License-Identifier: GPL-3.0-or-later
// The demo: a kept replay or the automatic pilot plays a level while nobody plays; and a recorded game
// watched.
#include "app/app.h"
#include "app/counter.h"
#include "app/frame_loop.h"
#include "app/globals.h"
#include "audio/music_choice.h"
#include "autopilot/game_record.h"
#include "autopilot/pilot.h"
#include "autopilot/replay_shelf.h"
#include "display/scrsys.h"
#include "game/game.h"
#include "game/play_music.h"
#include "game/random_detour.h"
#include "system/press_watch.h"
#include "system/quit_request.h"
#include "system/translation.h"

namespace {

const int TICKS_PER_SECOND = 40;
const int SPARE_TICKS = 60 * TICKS_PER_SECOND;  // for the boss
const unsigned DEMO_SEED = 1;

// A joystick button held; keys and mouse buttons come through the watch.
bool pad_pressed() {
    poll_joystick();
    for (int j = 0; j < num_joysticks; j++)
        for (int b = 0; b < joy[j].num_buttons; b++)
            if (joy[j].button[b].b) return true;
    return false;
}

// The best replay of the hall of fame that reached the level and can be
// played in this run; false when there is none.
bool best_replay_of_level(int level_nr, int rows, GAME_RECORD& best) {
    for (int row = 0; row < rows; row++) {
        if (!best.load(row_replay_file(row).c_str()).empty()) continue;
        if (best.level >= level_nr && best.lores == globals.lores && best.mismatch().empty()) return true;
    }
    return false;
}

// Brings the music and the picture to an end after a game shown to nobody's
// keys: the keys it held let go, the screen faded out to the game palette.
void end_show(RGB* palette) {
    stop_counting();
    TICK_INPUT().put();
    clear_keybuf();
    SCRSYS::fade_out(2);
    if (palette) set_palette(palette);
}

}  // namespace

void APP::play_demo() {
    const int first_level = demos_played++ % NR_LEVELS;
    RANDOM_DETOUR own_numbers(DEMO_SEED + first_level);
    GAME demo(DIFFICULTY_NORMAL, first_level);
    const int level_nr = demo.level_nr;
    GAME_RECORD kept;
    if (best_replay_of_level(level_nr, HOF_ROWS, kept)) {
        watch(kept, _("Demo"), level_nr);
        return;
    }
    demo.player.set_name("Demo");
    PILOT pilot(demo, false);
    const int limit = level_time_limit(demo, SPARE_TICKS);

    set_palette(black_palette);
    start_counting(TICKS_PER_SECOND);
    PRESS_WATCH presses;
    FRAME_STEPS steps;
    steps.paint = [&demo]() { demo.paint(_("Demo")); };
    steps.read_input = [&presses]() { return !presses.pressed() && !pad_pressed() && !quit_requested(); };
    steps.tick = [&]() {
        run_tick(demo, pilot.steer());
        return !demo.done && demo.level_nr == level_nr && demo.tick_count < limit;
    };
    // The music follows the demo as it would a game.
    PLAY_MUSIC follower(demo);
    run_paced_frames(steps, [&](int) {
        follow_music(follower.moment(demo));
        return true;
    });
    end_show(palette);
}

void APP::watch(const GAME_RECORD& record, const std::string& caption, int only_level) {
    const GAME_RANDOM numbers_before = game_random;
    const KEY_BINDINGS keys_before = custom_keys;
    if (!record.restore_start()) return;
    GAME* shown = record.new_game();
    GAME_RECORD::CURSOR cursor(record);
    // The next tick as recorded; false at the end.
    auto step = [&]() { return cursor.play_tick(*shown) == GAME_RECORD::STEP::TICK; };
    bool going = true;
    if (only_level >= 0)
        while (going && shown->level_nr < only_level) going = step();

    set_palette(black_palette);
    start_counting(TICKS_PER_SECOND);
    PRESS_WATCH presses;
    FRAME_STEPS steps;
    steps.paint = [&]() { shown->paint(caption.c_str()); };
    steps.read_input = [&]() { return going && !presses.pressed() && !pad_pressed() && !quit_requested(); };
    steps.tick = [&]() {
        going = going && step() && (only_level < 0 || shown->level_nr == only_level);
        return going;
    };
    PLAY_MUSIC follower(*shown);
    run_paced_frames(steps, [&](int) {
        follow_music(follower.moment(*shown));
        return true;
    });
    end_show(palette);
    delete shown;
    custom_keys = keys_before;
    game_random = numbers_before;
}
