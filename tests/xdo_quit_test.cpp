// SPDX-License-Identifier: GPL-3.0-or-later
// Every way out of the running game saves: SIGTERM, SIGINT and SIGHUP and the
// window's close button end it as "Exit" does, with the files written, the
// exit status 0 and the X server's shared memory given back; in play the
// game ends first, and its score takes its row in the hall of fame.
#include <signal.h>

#include <string>

#include "frontend/hof.h"
#include "game_run.h"
#include "test_support.h"

namespace {

TEST(Quit, SignalsAndTheCloseButtonEndTheGameAsExitDoes) {
    const int CLOSE_BUTTON = 0;
    struct Case {
        const char* what;
        int signal;  // or the close button
        bool in_play;
    };
    const Case cases[] = {
        {"SIGTERM in play", SIGTERM, true},
        {"the close button in play", CLOSE_BUTTON, true},
        {"SIGINT in the main menu", SIGINT, false},
        {"SIGHUP in the main menu", SIGHUP, false},
        {"the close button in the main menu", CLOSE_BUTTON, false},
    };
    // The files carry bytes after their records, which the game does not
    // write back: a file without them was saved.
    const Bytes ada = cat({be(4), text("Ada"), {0}, be(900000)});  // one row: any score takes the second
    const Bytes zed = cat({be(4), text("Zed"), {0}, be(2)});
    for (const auto& c : cases) {
        TEMP_DIR dir;
        link_data();
        write_bytes("quax.hof", cat({ada, {0xFF, 1, 2}}));
        write_bytes("quax.player", cat({zed, {9, 9}}));
        pid_t pid;
        {
            GAME_RUN game({"-w"});
            pid = game.pid;
            ASSERT_TRUE(game.find_window(30)) << file_text("game.err");
            game.end_intro();
            ASSERT_TRUE(wait_for_main_menu(game, 20)) << c.what;
            if (c.in_play) {
                game.keys(menu_choice({"Play"}));
                ASSERT_TRUE(wait_until([&] { return in_play(game.shot()); }, 15)) << c.what;
                ASSERT_TRUE(score_points(game)) << "points, without which a game takes no row";
            }
            if (c.signal == CLOSE_BUTTON)
                EXPECT_TRUE(game.close_window()) << c.what;
            else
                kill(game.pid, c.signal);
            EXPECT_TRUE(game.exits_with(0, 30)) << c.what;
        }
        EXPECT_TRUE(shared_memory_created_by(pid).empty()) << c.what;
        EXPECT_EQ(file_text("game.err").find("could not save"), std::string::npos) << c.what;
        EXPECT_EQ(read_bytes("quax.player"), zed) << c.what;
        if (!c.in_play) {
            EXPECT_EQ(read_bytes("quax.hof"), ada) << c.what;
            continue;
        }
        HOF saved(10);
        ASSERT_TRUE(saved.load("quax.hof")) << c.what;
        EXPECT_STREQ(saved.get_entry_name(0), "Ada") << c.what;
        EXPECT_STREQ(saved.get_entry_name(1), "Zed") << c.what;
    }
}

}  // namespace
