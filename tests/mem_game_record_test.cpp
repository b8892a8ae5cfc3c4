// SPDX-License-Identifier: GPL-3.0-or-later
// Every game is recorded: a recorded game played again from its start ends
// where it ended, on every difficulty and with custom keys; an edited claim
// is told from a real one; damaged files, other versions and other data are
// refused; the hall of fame's replays move with their rows.
#include <unistd.h>

#include <allegro.h>

#include <string>
#include <vector>

#include "autopilot/game_record.h"
#include "autopilot/pilot.h"
#include "autopilot/record_check.h"
#include "autopilot/replay_shelf.h"
#include "game/difficulty.h"
#include "game/game.h"
#include "game/game_random.h"
#include "real_game.h"

namespace {

struct PLAYED {
    GAME_RECORD record;
    int score;
};

// Plays a game as the play loop does, the pilot at the controls: its held
// keys on the control device's keys, its typed keys and a few events of
// every kind at set ticks, all of them into the record.
PLAYED play_recorded(int difficulty, int control, int max_ticks, bool cheats) {
    PLAYED p{GAME_RECORD::starting(difficulty, control, "Tester"), 0};
    GAME* game = p.record.new_game();
    PILOT pilot(*game, cheats, cheats ? 0 : 7);
    auto hand_over = [&](const PLAY_EVENT& e) {
        apply_play_event(*game, e);
        p.record.event(e);
    };
    const int moves[5][2] = {{TICK_KEYS::LEFT, ACTION_LEFT},
                             {TICK_KEYS::RIGHT, ACTION_RIGHT},
                             {TICK_KEYS::UP, ACTION_UP},
                             {TICK_KEYS::DOWN, ACTION_DOWN},
                             {TICK_KEYS::FIRE, ACTION_FIRE}};
    const int arrows[5] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_RCONTROL};
    for (int t = 0; t < max_ticks && !game->done; t++) {
        const TICK_KEYS keys = pilot.steer();
        for (int m = 0; m < 5; m++) {
            const int k = control == CONTROL_CUSTOM ? custom_keys.key_of(moves[m][1]) : arrows[m];
            key[k] = (keys.held & moves[m][0]) != 0;
        }
        for (int k : keys.typed) hand_over({PLAY_EVENT::KEY, k});
        if (t == 300) hand_over({PLAY_EVENT::FOCUS_PAUSE, 0});
        if (t == 340) hand_over({PLAY_EVENT::KEY, KEY_SPACE << 8 | ' '});  // any key resumes
        if (t == 500) hand_over({PLAY_EVENT::PAD_PAUSE, 0});
        if (t == 520) hand_over({PLAY_EVENT::PAD_PAUSE, 0});
        if (t == 900 && control == CONTROL_CUSTOM) {
            hand_over({PLAY_EVENT::KEY, custom_keys.key_of(ACTION_PAUSE) << 8});
            hand_over({PLAY_EVENT::KEY, KEY_ENTER << 8 | '\r'});
        }
        game->tick();
        p.record.tick(tick_input);
    }
    p.record.finish(*game);
    p.score = game->player.score;
    delete game;
    for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
    return p;
}

// The record's start and claims, with the inputs of the ticks from `tick`
// on steering up instead.
GAME_RECORD astray(const GAME_RECORD& r, int tick) {
    GAME_RECORD a;
    a.version = r.version;
    a.data_hash = r.data_hash;
    a.difficulty = r.difficulty;
    a.lores = r.lores;
    a.control = r.control;
    a.keys = r.keys;
    a.name = r.name;
    a.random_state = r.random_state;
    int t = 0;
    r.play([&a](const PLAY_EVENT& e) { a.event(e); },
           [&](const TICK_INPUT& input) {
               TICK_INPUT changed = input;
               if (t++ >= tick) changed.keys[KEY_UP] = changed.keys[r.keys[ACTION_UP]] = true;
               a.tick(changed);
               return true;
           });
    return a;
}

class GameRecord : public ::testing::Test {
protected:
    REAL_DATA data;
    KEY_BINDINGS keys_before = custom_keys;
    void TearDown() override { custom_keys = keys_before; }
};

TEST_F(GameRecord, ReplaysToTheEndItRecorded) {
    struct {
        int difficulty, control;
    } cases[] = {
        {DIFFICULTY_NORMAL, CONTROL_ARROWS},
        {DIFFICULTY_EASY, CONTROL_ARROWS},
        {DIFFICULTY_HARD, CONTROL_CUSTOM},
    };
    for (const auto& c : cases) {
        custom_keys.bind(ACTION_FIRE, KEY_V);
        custom_keys.bind(ACTION_LEFT, KEY_J);
        const PLAYED played = play_recorded(c.difficulty, c.control, 2400, false);
        ASSERT_GT(played.score, 0) << "the pilot scores something in 60 seconds";
        // Read back from its bytes, in a run whose generator and keys have
        // moved on since.
        GAME_RECORD read;
        ASSERT_EQ(read.parse(played.record.bytes()), "");
        custom_keys = KEY_BINDINGS();
        game_rand();
        const REPLAYED again = replay_record(read);
        EXPECT_EQ(again.problem, "");
        EXPECT_EQ(again.score, played.score) << c.difficulty << "/" << c.control;
        EXPECT_TRUE(again.matches(read)) << c.difficulty << "/" << c.control;
        // The same start with one tick's input gone astray ends elsewhere.
        EXPECT_FALSE(replay_record(astray(read, 600)).matches(read)) << c.difficulty << "/" << c.control;
        EXPECT_EQ(custom_keys.key_of(ACTION_FIRE), KEY_SPACE) << "the run's own keys are given back";
    }
}

TEST_F(GameRecord, AWholeGameIsSmall) {
    const PLAYED played = play_recorded(DIFFICULTY_NORMAL, CONTROL_ARROWS, 60000, true);
    EXPECT_GE(played.record.level, 6) << "the pilot with its cheats finishes the game";
    EXPECT_LT(played.record.bytes().size(), 64u * 1024) << played.record.ticks << " ticks";
    EXPECT_TRUE(replay_record(played.record).matches(played.record));
}

TEST_F(GameRecord, AnEditedClaimIsNotVerified) {
    const PLAYED played = play_recorded(DIFFICULTY_NORMAL, CONTROL_ARROWS, 1200, false);
    for (int edit = 0; edit < 4; edit++) {
        GAME_RECORD edited = played.record;
        if (edit == 0) edited.score += 100;
        if (edit == 1) edited.level += 1;
        if (edit == 2) edited.ticks -= 1;
        if (edit == 3) edited.end_state ^= 1;
        EXPECT_FALSE(replay_record(edited).matches(edited)) << "edit " << edit;
    }
    EXPECT_TRUE(replay_record(played.record).matches(played.record));
}

TEST_F(GameRecord, DamagedFilesAreRefusedWithoutHarm) {
    const PLAYED played = play_recorded(DIFFICULTY_NORMAL, CONTROL_ARROWS, 400, false);
    const std::vector<unsigned char> whole = played.record.bytes();
    GAME_RECORD r;
    for (size_t n = 0; n < whole.size(); n++)
        EXPECT_NE(r.parse(std::vector<unsigned char>(whole.begin(), whole.begin() + n)), "") << "cut at " << n;
    std::vector<unsigned char> longer = whole;
    longer.push_back(0);
    EXPECT_NE(r.parse(longer), "") << "bytes after the stream";
    GAME_RECORD long_name = played.record;
    long_name.name = "Ä123456789abcdefghij";
    ASSERT_EQ(r.parse(long_name.bytes()), "");
    EXPECT_EQ(r.name, "Ä123456789abcde") << "cut to the characters a name takes";
    std::vector<unsigned char> magic = whole;
    magic[0] = 'X';
    EXPECT_EQ(r.parse(magic), "not a Q.U.A.X. replay");
    // Any byte changed: refused, or played to some end.
    for (size_t i = 0; i < whole.size(); i += 3) {
        std::vector<unsigned char> bent = whole;
        bent[i] ^= 0xA5;
        if (r.parse(bent) == "") replay_record(r);
    }
    TEMP_DIR dir;
    EXPECT_NE(r.load("missing.qrp"), "");
    ASSERT_EQ(mkfifo("fifo.qrp", 0600), 0);
    EXPECT_NE(r.load("fifo.qrp"), "") << "a FIFO is no replay, and does not block";
}

TEST_F(GameRecord, AnotherVersionOrOtherDataIsRefused) {
    GAME_RECORD r = GAME_RECORD::starting(DIFFICULTY_NORMAL, CONTROL_ARROWS, "");
    EXPECT_EQ(r.mismatch(), "");
    GAME_RECORD other_data = r;
    other_data.data_hash ^= 1;
    EXPECT_NE(other_data.mismatch().find("other game data"), std::string::npos);
    GAME_RECORD other_version = r;
    other_version.version = "0.0.1";
    EXPECT_NE(other_version.mismatch().find("quax 0.0.1"), std::string::npos) << other_version.mismatch();
}

TEST(ReplayShelf, RowReplaysMoveWithTheirRows) {
    TEMP_DIR dir;
    const int rows = 4;
    auto tagged = [](int tag) {
        GAME_RECORD r = GAME_RECORD::starting(DIFFICULTY_NORMAL, CONTROL_ARROWS, "");
        r.score = tag;
        return r;
    };
    for (int row = 0; row < rows; row++) ASSERT_TRUE(tagged(10 + row).save(row_replay_file(row).c_str()));
    ASSERT_TRUE(keep_row_replay(1, rows, tagged(99)));
    const int expected[rows] = {10, 99, 11, 12};  // 13 fell off the table
    for (int row = 0; row < rows; row++) {
        GAME_RECORD r;
        ASSERT_EQ(r.load(row_replay_file(row).c_str()), "") << row;
        EXPECT_EQ(r.score, expected[row]) << row;
    }
    forget_row_replays(rows);
    for (int row = 0; row < rows; row++) EXPECT_NE(access(row_replay_file(row).c_str(), F_OK), 0) << row;
}

}  // namespace
