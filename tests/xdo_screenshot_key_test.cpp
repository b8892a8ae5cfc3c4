// SPDX-License-Identifier: GPL-3.0-or-later
// F12 in the running game: one picture per press however long it is held,
// and a standard output that is closed, or a pipe whose reader has gone,
// neither ends the game nor loses its files when the picture's name is
// written there.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "game_run.h"
#include "test_support.h"

namespace {

// The pictures the game took anywhere below the test's folder (the data
// there are links).
int pictures_taken() { return std::stoi(shell_output("find . -type f -name 'quax-*.png' | wc -l")); }

// A game in its main menu with its pictures going below the test's folder.
class ScreenshotKeyRun : public ::testing::Test {
protected:
    TEMP_DIR dir;
    ENV_VAR home{"HOME", dir.path()};
    ENV_VAR pictures{"XDG_PICTURES_DIR", dir.path() + "/pictures"};

    void SetUp() override {
        link_data();
        ASSERT_EQ(mkdir("pictures", 0755), 0);
        // As from a shell: the default action of a broken pipe ends a program.
        signal(SIGPIPE, SIG_DFL);
    }

    static void to_main_menu(GAME_RUN& game) {
        ASSERT_TRUE(game.find_window(30)) << file_text("game.err");
        game.end_intro();
        ASSERT_TRUE(wait_for_main_menu(game, 20));
    }
};

TEST_F(ScreenshotKeyRun, OnePicturePerPressHoweverLongItIsHeld) {
    GAME_RUN game({"-w"});
    to_main_menu(game);
    shell_output("xdotool keydown F12 sleep 2 keyup F12");
    ASSERT_TRUE(wait_until([] { return pictures_taken() >= 1; }, 10));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(pictures_taken(), 1) << "held for two seconds";
    game.keys("F12");
    game.keys("F12");
    EXPECT_TRUE(wait_until([] { return pictures_taken() == 3; }, 10)) << pictures_taken();
    game.keys(exit_keys());
    EXPECT_EQ(game.wait_exit(20), 0) << file_text("game.err");
}

TEST_F(ScreenshotKeyRun, AClosedOrBrokenStandardOutputEndsNothing) {
    struct Case {
        const char* what;
        bool closed;  // or a pipe whose reader ended
    };
    for (const Case& c : {Case{"a closed standard output", true}, Case{"a pipe whose reader ended", false}}) {
        for (const char* file : {"quax.hof", "quax.player", "quax.cfg"}) unlink(file);
        const int pictures_before = pictures_taken();
        // The game is started with the test's standard output so made.
        const int kept = dup(1);
        if (c.closed) {
            close(1);
        } else {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            close(ends[0]);
            dup2(ends[1], 1);
            close(ends[1]);
        }
        GAME_RUN game({"-w"}, QUAX_BINARY, "");
        dup2(kept, 1);
        close(kept);

        to_main_menu(game);
        game.keys("F12");
        EXPECT_TRUE(wait_until([&] { return pictures_taken() == pictures_before + 1; }, 10)) << c.what;
        game.keys("F12");
        EXPECT_TRUE(wait_until([&] { return pictures_taken() == pictures_before + 2; }, 10)) << c.what;
        game.keys(exit_keys());
        EXPECT_EQ(game.wait_exit(20), 0) << c.what << ": " << file_text("game.err");
        for (const char* file : {"quax.hof", "quax.player", "quax.cfg"})
            EXPECT_FALSE(read_bytes(file).empty()) << c.what << ": " << file << " saved";
    }
}

}  // namespace
