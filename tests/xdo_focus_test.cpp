// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the window during play, on an X server of the test's own with a
// second client to take the focus: the game pauses as Esc pauses it, the
// pause texts show and the level stands still while away; back in the
// window, a key lets play go on where it stood, with no burst of ticks
// that piled up meanwhile. The pointer is hidden over the game.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/counter.h"
#include "app/frame_loop.h"
#include "app/globals.h"
#include "display/scrsys.h"
#include "game/game.h"
#include "game_run.h"
#include "private_x_server.h"
#include "test_support.h"
#include "x_pointer.h"

extern char** environ;

namespace {

// The server of this program alone, so that the focus it moves is nobody else's.
testing::Environment* const own_screen = testing::AddGlobalTestEnvironment(new PRIVATE_X_ENVIRONMENT("1024x768x24"));

using CLOCK = std::chrono::steady_clock;

// Another X client with a window of its own, for the scope.
class OTHER_CLIENT {
public:
    OTHER_CLIENT() {
        std::vector<std::string> args = {"xlogo", "-geometry", "200x200+700+100"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        if (posix_spawnp(&pid, "xlogo", nullptr, nullptr, argv.data(), environ) != 0) pid = -1;
        wait_until(
            [&] {
                const std::string found = shell_output("xdotool search --onlyvisible --class xlogo 2>/dev/null");
                window = found.substr(0, found.find('\n'));
                return !window.empty();
            },
            20);
    }
    ~OTHER_CLIENT() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::string window;

private:
    pid_t pid = -1;
};

// What one frame of the game showed.
struct FRAME {
    double t;  // seconds since the start
    int scroll_x;
    bool paused;
    int ticks;
};

TEST(FocusPause, LeavingTheWindowPausesPlayUntilAKeyAfterComingBack) {
    TEMP_DIR dir;
    link_data();
    globals = GLOBALS();
    globals.gfx_card = GFX_AUTODETECT_WINDOWED;
    globals.scale = 1;
    APP app;
    ASSERT_TRUE(app.init());
    OTHER_CLIENT other;
    ASSERT_FALSE(other.window.empty());
    const std::string found = shell_output("xdotool search --onlyvisible --classname quax");
    const std::string game_window = found.substr(0, found.find('\n'));
    ASSERT_FALSE(game_window.empty());
    shell_output("xdotool windowfocus --sync " + game_window + " mousemove --window " + game_window + " 100 100");

    // The script of the player's moves, beside the game's loop.
    const CLOCK::time_point begin = CLOCK::now();
    auto now = [&] { return std::chrono::duration<double>(CLOCK::now() - begin).count(); };
    std::atomic<double> away_at{1e9}, key_at{1e9};
    std::atomic<bool> over{false}, pointer_was_hidden{false};
    WINDOW_SHOT away_shot;
    std::thread player([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));  // the fade-in, then play
        pointer_was_hidden = pointer_hidden();
        away_at = now();
        shell_output("xdotool windowfocus --sync " + other.window);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        away_shot = window_shot(game_window);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        shell_output("xdotool windowfocus --sync " + game_window);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        key_at = now();
        shell_output("xdotool key space");
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        over = true;
    });

    std::unique_ptr<GAME> played(new GAME);
    GAME& game = *played;
    set_palette(black_palette);
    start_counting(40);
    std::vector<FRAME> frames;
    BITMAP* plain = create_bitmap(globals.scr_w, globals.scr_h);
    BITMAP* paused_frame = create_bitmap(globals.scr_w, globals.scr_h);
    PALETTE paused_palette;
    std::vector<bool> text_row(globals.scr_h, false);
    int pause_text_rows = -1;  // rows that the pause texts change, seen once while away
    run_frames(game, [&](int ticks) {
        frames.push_back({now(), game.scroll_x, game.paused, ticks});
        if (pause_text_rows < 0 && game.paused && now() > away_at + 1) {
            BITMAP* shown = SCRSYS::frame_target();
            blit(shown, paused_frame, 0, 0, 0, 0, shown->w, shown->h);
            get_palette(paused_palette);
            // The rows the texts take, in both phases of their blinking.
            game.paused = false;
            game.paint_frame(plain);
            game.paused = true;
            const int ticks_now = game.tick_count;
            for (int phase : {0, 32}) {
                game.tick_count = (ticks_now & ~32) | phase;
                game.paint_frame(shown);
                for (int y = 0; y < plain->h; y++)
                    for (int x = 0; x < plain->w && !text_row[y]; x++)
                        text_row[y] = getpixel(plain, x, y) != getpixel(shown, x, y);
            }
            game.tick_count = ticks_now;
            pause_text_rows = (int)std::count(text_row.begin(), text_row.end(), true);
        }
        return !over;
    });
    stop_counting();
    player.join();
    destroy_bitmap(plain);
    played.reset();
    // The window while away showed the paused picture; only the texts, which
    // blink and change colour by the tick, may differ.
    int wrong = away_shot.w == paused_frame->w && away_shot.h == paused_frame->h ? 0 : -1;
    for (int y = 0; wrong >= 0 && y < away_shot.h; y++)
        for (int x = 0; x < away_shot.w && !text_row[y]; x++) {
            const RGB& c = paused_palette[getpixel(paused_frame, x, y)];
            const unsigned char* p = away_shot.at(x, y);
            wrong += p[0] != _rgb_scale_6[c.r] || p[1] != _rgb_scale_6[c.g] || p[2] != _rgb_scale_6[c.b];
        }
    destroy_bitmap(paused_frame);

    EXPECT_TRUE(pointer_was_hidden) << "the pointer over the game while playing";
    auto at = [&](double t) {
        for (const FRAME& f : frames)
            if (f.t >= t) return f;
        return frames.back();
    };
    ASSERT_FALSE(frames.empty());
    const FRAME before = at(away_at - 0.1);
    EXPECT_GT(before.scroll_x, at(2).scroll_x) << "the level scrolls before";
    EXPECT_FALSE(before.paused);
    const FRAME left = at(away_at + 0.5);
    EXPECT_TRUE(left.paused) << "paused soon after the focus went";
    for (const FRAME& f : frames)
        if (f.t >= left.t && f.t < key_at) {
            EXPECT_TRUE(f.paused) << f.t;
            EXPECT_EQ(f.scroll_x, left.scroll_x) << "standing still at " << f.t;
        }
    EXPECT_GT(pause_text_rows, 10) << "the pause texts are drawn";
    EXPECT_EQ(wrong, 0) << "the window while away shows the paused game";
    const FRAME resumed = at(key_at + 1);
    EXPECT_FALSE(resumed.paused) << "the key after coming back ends the pause";
    EXPECT_GT(resumed.scroll_x, left.scroll_x) << "play goes on";
    int most_ticks = 0;
    for (const FRAME& f : frames)
        if (f.t > 2) most_ticks = std::max(most_ticks, f.ticks);
    EXPECT_LE(most_ticks, 4) << "no burst of ticks";
    EXPECT_LE(at(key_at + 1).scroll_x - left.scroll_x, 4 * 40) << "no jump in the scroll";
    app.shutdown();
}

}  // namespace
