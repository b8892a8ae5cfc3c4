// The demo: the automatic pilot plays a level while nobody plays.
#include "app/app.h"
#include "app/counter.h"
#include "app/frame_loop.h"
#include "app/music_choice.h"
#include "app/play_music.h"
#include "app/quit_request.h"
#include "app/random_detour.h"
#include "autopilot/pilot.h"
#include "display/scrsys.h"
#include "game/game.h"

namespace {

const int TICKS_PER_SECOND = 40;
const int NR_LEVELS = 6;
const int SPARE_TICKS = 60 * TICKS_PER_SECOND;  // for the boss
const unsigned DEMO_SEED = 1;

// A key, a joystick button or a mouse button; the keys are used up.
bool anything_pressed() {
    bool pressed = false;
    while (keypressed()) {
        readkey();
        pressed = true;
    }
    poll_joystick();
    for (int j = 0; j < num_joysticks; j++)
        for (int b = 0; b < joy[j].num_buttons; b++) pressed = pressed || joy[j].button[b].b;
    return pressed || mouse_b;
}

}  // namespace

void APP::play_demo() {
    const int first_level = demos_played++ % NR_LEVELS;
    RANDOM_DETOUR own_numbers(DEMO_SEED + first_level);
    GAME demo(DIFFICULTY_NORMAL, first_level);
    PILOT pilot(demo, false);
    const int level_nr = demo.level_nr;
    const int limit = level_time_limit(demo, SPARE_TICKS);

    set_palette(black_palette);
    start_counting(TICKS_PER_SECOND);
    FRAME_STEPS steps;
    steps.paint = [&demo]() { demo.paint("Demo"); };
    steps.read_input = []() { return !anything_pressed() && !quit_requested(); };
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
    stop_counting();
    // The keys the pilot held are let go again.
    TICK_KEYS().apply(demo);
    clear_keybuf();
    SCRSYS::fade_out(2);
    if (palette) set_palette(palette);
}
