// SPDX-License-Identifier: GPL-3.0-or-later
// A game played through the real program by keys is recorded in last.qrp,
// and `quax --verify` replays it to the same score and level, on Easy with
// the arrow keys and on Hard with custom keys and their pause key; an
// edited score is not verified, and other data cannot replay it.
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/player.h"
#include "autopilot/game_record.h"
#include "autopilot/replay_shelf.h"
#include "frontend/hof.h"
#include "game_run.h"
#include "settings/player_file.h"
#include "test_support.h"

namespace {

// `quax --verify FILE` with the environment's data folder; its exit code,
// and its output in `out`.
int verify(const std::string& file, std::string* out, const std::string& data_dir = "") {
    const std::string env = data_dir.empty() ? "" : "QUAX_DATA_DIR=" + data_dir + " ";
    FILE* p = popen((env + QUAX_BINARY + " --verify " + file + " 2>&1").c_str(), "r");
    char buf[256];
    out->clear();
    while (p && fgets(buf, sizeof buf, p)) *out += buf;
    const int status = p ? pclose(p) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void hold(const std::string& key, int ms) {
    shell_output("xdotool keydown " + key);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    shell_output("xdotool keyup " + key);
}

struct PLAY_CASE {
    const char* difficulty;
    int control;
    const char* fire;   // xdotool's name of the fire key
    const char* pause;  // and of the pause key
};

class ReplayRun : public ::testing::TestWithParam<PLAY_CASE> {};

TEST_P(ReplayRun, AGamePlayedByKeysVerifies) {
    const PLAY_CASE c = GetParam();
    TEMP_DIR dir;
    link_data();
    write_text("quax.cfg",
               std::string("[game]\ndifficulty = ") + c.difficulty + "\ndemo_after = 0\n[keys]\nfire = V\n");
    ASSERT_TRUE(write_player_file("quax.player", "Tester", c.control));
    {
        GAME_RUN game({"-w"});
        ASSERT_NO_FATAL_FAILURE(start_playing(game));
        for (int round = 0; round < 3; round++) {
            hold("Down", 300);
            hold(c.fire, 700);
            hold("Up", 300);
        }
        game.keys(c.pause);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        game.keys("Return");  // any key resumes
        hold(c.fire, 1000);
        game.keys("Escape Escape Return");  // the pause, its question, ending the game
        ASSERT_TRUE(wait_until([] { return access("last.qrp", F_OK) == 0; }, 30)) << file_text("game.err");
    }
    std::string out;
    EXPECT_EQ(verify("last.qrp", &out), 0) << out;
    EXPECT_NE(out.find("verified: the replay reaches what it claims"), std::string::npos) << out;

    GAME_RECORD record;
    ASSERT_EQ(record.load("last.qrp"), "");
    EXPECT_EQ(record.control, c.control);
    EXPECT_GT(record.ticks, 200) << "the game ran for seconds";
    record.score += 10;
    ASSERT_TRUE(record.save("edited.qrp"));
    EXPECT_EQ(verify("edited.qrp", &out), 1) << out;
    EXPECT_NE(out.find("NOT verified"), std::string::npos) << out;

    // Other data: the same files but one level with a wall more.
    ASSERT_EQ(mkdir("other", 0755), 0);
    ASSERT_EQ(chdir("other"), 0);
    link_data({"levels"});
    ASSERT_EQ(mkdir("levels", 0755), 0);
    for (const char* level : {"startlevel", "level00", "level01", "level02", "level03", "level04", "level05"}) {
        const std::string name = std::string("levels/") + level + ".pcx";
        std::vector<unsigned char> bytes = read_bytes(data_path(name));
        if (std::string(level) == "level00") bytes[bytes.size() - 800] ^= 1;
        write_bytes(name, bytes);
    }
    ASSERT_EQ(chdir(".."), 0);
    EXPECT_EQ(verify("last.qrp", &out, dir.path() + "/other"), 2) << out;
    EXPECT_NE(out.find("other game data"), std::string::npos) << out;
}

// The rows above the middle of a 640x480 picture: the status line and the
// top of the level, which stand still while the game is paused (the pause's
// texts blink below them, the replay's caption is further down).
std::vector<unsigned char> top_rows(const GAME_RUN::SHOT& s) {
    if (s.w != 640 || s.h != 480) return {};
    return std::vector<unsigned char>(s.rgb.begin(), s.rgb.begin() + 3 * 640 * 200);
}

// Watching the recorded game shows what the game showed: at each of three
// pauses of the game, the replay in the window comes to the same picture.
TEST(ReplayRun, WatchingShowsWhatTheGameShowed) {
    TEMP_DIR dir;
    link_data();
    write_text("quax.cfg", "[game]\ndemo_after = 0\n");
    std::vector<std::vector<unsigned char>> paused;
    {
        GAME_RUN game({"-w"});
        ASSERT_NO_FATAL_FAILURE(start_playing(game));
        const char* moves[3] = {"Down", "Up", "Right"};
        for (const char* move : moves) {
            hold(move, 600);
            hold("Control_R", 900);
            game.keys("Escape");
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            paused.push_back(top_rows(game.shot()));
            ASSERT_FALSE(paused.back().empty());
            std::this_thread::sleep_for(std::chrono::milliseconds(2000));
            game.keys("Return");  // goes on
        }
        game.keys("Escape Escape Return");
        ASSERT_TRUE(wait_until([] { return access("last.qrp", F_OK) == 0; }, 30)) << file_text("game.err");
    }
    GAME_RUN replay({"-w", "--replay", "last.qrp"});
    ASSERT_TRUE(replay.find_window(30)) << file_text("game.err");
    for (size_t i = 0; i < paused.size(); i++)
        EXPECT_TRUE(wait_until([&] { return top_rows(replay.shot()) == paused[i]; }, 40))
            << "the picture of pause " << i + 1 << " never showed in the replay";
    EXPECT_EQ(replay.wait_exit(30), 0) << "the replay ends by itself: " << file_text("game.err");
}

// A game that takes the hall of fame's free tenth row is watched from the
// hall of fame: its row is chosen (Up from Exit), the game plays again with
// the picture it showed at its pause, and a key goes back to the table; the
// next run's demo plays the first level from that game.
TEST(ReplayRun, TheHallOfFameAndTheDemoPlayARowsGame) {
    TEMP_DIR dir;
    link_data();
    write_text("quax.cfg", "[game]\ndemo_after = 0\n");
    use_allegro_memory();
    HOF nine_rows(10);
    for (int i = 0; i < 9; i++) nine_rows.add_entry("Ace", 900000 - 1000 * i);
    ASSERT_TRUE(nine_rows.save(hof_filename));
    GAME_RUN game({"-w"});
    ASSERT_NO_FATAL_FAILURE(start_playing(game));
    ASSERT_TRUE(score_points(game)) << "points, without which a game takes no row";
    game.keys("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const std::vector<unsigned char> paused = top_rows(game.shot());
    ASSERT_FALSE(paused.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    game.keys("Escape Return");  // the pause's question: the game ends
    ASSERT_TRUE(wait_until([] { return access(row_replay_file(9).c_str(), F_OK) == 0; }, 30))
        << "the tenth row's replay: " << file_text("game.err");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    game.keys("space");  // past the end screen, to the row's name
    std::this_thread::sleep_for(std::chrono::seconds(1));
    game.keys("Return");  // the name kept
    ASSERT_TRUE(wait_for_main_menu(game, 10));

    game.keys(menu_choice({"Hall of Fame"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.keys("Up Return");  // the tenth row, the one to watch
    EXPECT_TRUE(wait_until([&] { return top_rows(game.shot()) == paused; }, 40))
        << "the pause's picture never showed in the watched game";
    game.keys("space");  // back to the table, then out of it as Exit does
    std::this_thread::sleep_for(std::chrono::seconds(3));
    game.keys("Escape");
    ASSERT_TRUE(wait_for_main_menu(game, 10));
    game.keys(exit_keys());
    EXPECT_TRUE(game.exits_with(0, 15));

    // The next run's demo, from a main menu left alone for a second, plays
    // the first level from the row's game rather than the pilot's.
    write_text("quax.cfg", "[game]\ndemo_after = 1\n");
    GAME_RUN again({"-w"});
    ASSERT_TRUE(again.find_window(30)) << file_text("game.err");
    again.end_intro();
    EXPECT_TRUE(wait_until([&] { return top_rows(again.shot()) == paused; }, 40))
        << "the demo never showed the picture of the row's pause";
    again.keys("space");  // the demo ends
    ASSERT_TRUE(wait_for_main_menu(again, 10));
    again.keys(exit_keys());
    EXPECT_TRUE(again.exits_with(0, 15));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ReplayRun,
                         ::testing::Values(PLAY_CASE{"easy", CONTROL_ARROWS, "Control_R", "Escape"},
                                           PLAY_CASE{"hard", CONTROL_CUSTOM, "v", "p"}),
                         [](const ::testing::TestParamInfo<PLAY_CASE>& info) {
                             return std::string(info.param.difficulty);
                         });

}  // namespace
