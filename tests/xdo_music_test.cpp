// SPDX-License-Identifier: GPL-3.0-or-later
// The music follows a whole game under real X key events: the title theme
// from the intro through the menus, the first level's theme, the jingle of
// a level ended with the keypad plus key, the next levels' themes, the
// jingle of the lost game, and the title theme again after the hall of
// fame. The game runs with a sound device that plays into nothing, so its
// audio stream is really fed; each piece asked for is written to a log.
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "game_run.h"
#include "test_support.h"

namespace {

// The environment of the game for the scope: a home whose ALSA setting is
// the null device, and the music log.
class SOUND_ENV {
public:
    explicit SOUND_ENV(const std::string& dir) : old_home(getenv("HOME") ? getenv("HOME") : "") {
        std::string rc = "pcm.!default { type null }\nctl.!default { type hw card 0 }\n";
        write_bytes(dir + "/.asoundrc", std::vector<unsigned char>(rc.begin(), rc.end()));
        setenv("HOME", dir.c_str(), 1);
        setenv("QUAX_MUSIC_LOG", (dir + "/music.log").c_str(), 1);
    }
    ~SOUND_ENV() {
        setenv("HOME", old_home.c_str(), 1);
        unsetenv("QUAX_MUSIC_LOG");
    }

private:
    std::string old_home;
};

std::vector<std::string> log_lines() {
    std::vector<std::string> lines;
    std::string text = file_text("music.log"), line;
    for (char c : text) {
        if (c != '\n') {
            line += c;
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    return lines;
}

bool last_asked(const std::string& piece, double seconds) {
    return wait_until([&] { return !log_lines().empty() && log_lines().back() == piece; }, seconds);
}

TEST(MusicRun, ThePiecesFollowTheGame) {
    TEMP_DIR dir;
    link_data();
    SOUND_ENV env(dir.path());
    GAME_RUN game({"-w"});
    ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
    EXPECT_TRUE(last_asked("title", 5)) << "from the intro on";
    game.end_intro();
    game.keys(menu_choice({"Play"}));
    ASSERT_TRUE(wait_until([&] { return in_play(game.shot()); }, 15)) << "the game fades in";
    EXPECT_TRUE(last_asked("drift", 5));

    // The first level ends: its jingle over the banner, then the second
    // level's theme; the third level has a theme of its own.
    game.keys("KP_Add");
    EXPECT_TRUE(last_asked("level_clear", 5));
    EXPECT_TRUE(last_asked("drift", 8));
    game.keys("KP_Add");
    EXPECT_TRUE(last_asked("level_clear", 5));
    EXPECT_TRUE(last_asked("bulkhead", 8));

    // Esc pauses, Esc again asks and Enter ends the game.
    game.keys("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.keys("Escape Return");
    ASSERT_TRUE(last_asked("game_over", 20)) << file_text("game.err");
    // The end screen takes keys once it has faded in.
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    game.keys("space");  // on to the hall of fame
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    EXPECT_EQ(log_lines().back(), "game_over") << "the jingle rings on in the hall of fame";
    game.keys("Return");
    EXPECT_TRUE(last_asked("title", 5)) << "back in the main menu";

    game.keys(exit_keys());
    EXPECT_TRUE(game.exits_with(0, 15));
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"title", "drift", "level_clear", "drift", "level_clear",
                                                     "bulkhead", "game_over", "title"}));
    EXPECT_EQ(file_text("game.err").find("music"), std::string::npos) << file_text("game.err");
}

}  // namespace
