// SPDX-License-Identifier: GPL-3.0-or-later
// What a game's end says of it (score, level reached, difficulty, why it
// is not ranked), the level skip that counts as cheating, a request to quit
// that ends a game at once, and the controls hint of each device.
#include <string>

#include "actors/actor.h"
#include "app/player.h"
#include "frontend/controls_hint.h"
#include "frontend/end_notes.h"
#include "game/game.h"
#include "real_game.h"
#include "settings/key_bindings.h"
#include "test_support.h"

namespace {

class EndNotes : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the data is set up before the GAME objects
    // in a test's body and outlives them.
    REAL_DATA data;
};

TEST_F(EndNotes, SayTheScoreTheLevelAndTheDifficulty) {
    GAME game(DIFFICULTY_HARD);
    game.player.score = 1234;
    EXPECT_EQ(game_summary(game, false, DIFFICULTY_HARD), "Score 1234, level 1 of 6, Hard");
    game.skip_level();
    // The first 22 characters end after "of", so this line checks that the level number moved from
    // 1 to 2.
    EXPECT_EQ(game_summary(game, false, DIFFICULTY_HARD).substr(0, 22), "Score 1234, level 2 of");
    // With the flag set, "every level" takes the place of the level number. The difficulty named
    // is the argument: the game itself was made on Hard.
    EXPECT_EQ(game_summary(game, true, DIFFICULTY_NORMAL), "Score 1234, every level, Normal");
}

TEST_F(EndNotes, ASkippedLevelOrACheatWordOrEasyEarnsNoRow) {
    struct {
        const char* what;
        int difficulty;
        // A plain function pointer, so the lambdas below cannot capture and get the game as their
        // argument.
        void (*act)(GAME&);
        // Null stands for a game that is ranked. The skip on Easy has two reasons against it, and
        // the skip is the one expected.
        const char* reason;
    } cases[] = {
        {"a plain game", DIFFICULTY_NORMAL, [](GAME&) {}, nullptr},
        {"a level skipped", DIFFICULTY_NORMAL, [](GAME& g) { g.skip_level(); }, "A level was skipped: not ranked"},
        {"a skip on Easy", DIFFICULTY_EASY, [](GAME& g) { g.skip_level(); }, "A level was skipped: not ranked"},
        {"the cheat word", DIFFICULTY_HARD,
         [](GAME& g) {
             // The word is typed key by key from the game's own copy, so the test holds whatever
             // the word is.
             for (char c : g.cheat_word1) g.handle_key(c);
         },
         "Cheat word typed: not ranked"},
        {"Easy", DIFFICULTY_EASY, [](GAME&) {}, "Easy: not ranked"},
    };
    for (const auto& c : cases) {
        GAME game(c.difficulty);
        c.act(game);
        const char* reason = unranked_reason(game);
        // Null becomes an empty string on both sides, because a std::string must not be built from
        // a null pointer.
        EXPECT_EQ(reason ? std::string(reason) : "", c.reason ? c.reason : "") << c.what;
    }
}

TEST_F(EndNotes, ARequestToQuitEndsTheGameAtOnceWithItsScore) {
    GAME game;
    game.fade_pos = 64;
    game.fade_dir = 0;
    game.player.score = 700;
    game.end_at_once();
    // No tick runs in between, so the call itself has to set `done`.
    EXPECT_TRUE(game.done) << "no explosion, no fade";
    EXPECT_EQ(game.player.lives, -1);
    EXPECT_TRUE(game.ship->is_dead());
    EXPECT_EQ(game.player.score, 700);
}

TEST(ControlsHint, EachDeviceInItsOwnWords) {
    // The bindings are shared by the whole program, so they are set to the defaults before and
    // again after.
    custom_keys = KEY_BINDINGS();
    EXPECT_EQ(controls_hint(CONTROL_ARROWS), "Arrow keys move, Space or Right Ctrl fires, Esc pauses");
    EXPECT_EQ(controls_hint(CONTROL_LETTERS), "W A S D move, Left Ctrl fires, Esc pauses");
    EXPECT_EQ(controls_hint(CONTROL_JOYPAD).substr(0, 14), "The pad moves,");
    custom_keys.bind(ACTION_FIRE, KEY_RCONTROL);
    EXPECT_EQ(controls_hint(CONTROL_CUSTOM),
              "Up Arrow/Down Arrow/Left Arrow/Right Arrow move, Right Ctrl fires, P or Esc pauses");
    custom_keys = KEY_BINDINGS();
}

}  // namespace
