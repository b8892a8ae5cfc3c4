// SPDX-License-Identifier: GPL-3.0-or-later
// Which piece the game asks for: the choice by moment, and a real game
// followed through a level, its boss, the level's end and the next level.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_types.h"
#include "audio/music.h"
#include "audio/music_choice.h"
#include "game/game.h"
#include "game/play_music.h"
#include "real_game.h"

namespace {

MUSIC_MOMENT in_play(int level_nr, bool boss, bool won) {
    MUSIC_MOMENT m{MUSIC_SCENE::PLAY};
    m.level_nr = level_nr;
    m.boss_active = boss;
    m.level_won = won;
    return m;
}

const int LEVEL_COUNT = NR_LEVELS;  // the levels of the set, after its lead-in row

std::string piece(const MUSIC_MOMENT& m) { return choose_music(m).name; }
std::string theme(int level_nr) { return piece(in_play(level_nr, false, false)); }
const std::string BOSS = piece(in_play(1, true, false)), LEVEL_WON = piece(in_play(1, false, true));

// Every moment: its piece is one of the data's modules; themes loop and
// jingles play once; the intro's piece goes on through the menus; the boss
// and the won level interrupt the level's theme, whichever level, the end
// screens each have a jingle of their own; and a level outside the set
// takes the nearest theme.
TEST(MusicChoice, EveryMomentHasAPieceOfTheData) {
    std::vector<MUSIC_MOMENT> moments = {{MUSIC_SCENE::INTRO},
                                         {MUSIC_SCENE::MENU},
                                         {MUSIC_SCENE::GAME_WON},
                                         {MUSIC_SCENE::GAME_LOST}};
    for (int level = 0; level <= LEVEL_COUNT + 1; level++)
        for (bool boss : {false, true})
            for (bool won : {false, true}) moments.push_back(in_play(level, boss, won));
    std::set<std::string> asked;
    for (const MUSIC_MOMENT& m : moments) {
        const MUSIC_PIECE p = choose_music(m);
        asked.insert(p.name);
        const bool jingle = m.scene == MUSIC_SCENE::GAME_WON || m.scene == MUSIC_SCENE::GAME_LOST || m.level_won;
        EXPECT_EQ(p.loop, !jingle) << p.name;
        EXPECT_FALSE(read_bytes(data_path("music/" + p.name + ".xm")).empty()) << p.name << " is not in the data";
    }
    EXPECT_EQ(piece({MUSIC_SCENE::MENU}), piece({MUSIC_SCENE::INTRO}));
    EXPECT_NE(piece({MUSIC_SCENE::GAME_WON}), piece({MUSIC_SCENE::GAME_LOST}));
    for (int level = 1; level <= LEVEL_COUNT; level++) {
        EXPECT_NE(theme(level), BOSS) << level;
        EXPECT_NE(theme(level), LEVEL_WON) << level;
        EXPECT_EQ(piece(in_play(level, true, false)), BOSS) << level;
        EXPECT_EQ(piece(in_play(level, true, true)), LEVEL_WON) << "a boss of the next level waits";
    }
    EXPECT_EQ(theme(0), theme(1));
    EXPECT_EQ(theme(LEVEL_COUNT + 1), theme(LEVEL_COUNT));
    // Each module the data holds is played at some moment.
    std::set<std::string> shipped;
    for (const auto& e : std::filesystem::directory_iterator(data_path("music")))
        shipped.insert(e.path().stem().string());
    EXPECT_EQ(asked, shipped);
}

class FollowedGame : public ::testing::Test {
protected:
    REAL_DATA data;
    GAME game;
    std::vector<std::string> asked;

    FollowedGame() {
        music.on_play = [this](const std::string& name) { asked.push_back(name); };
        game.fade_pos = 64;  // past the fade-in
        game.fade_dir = 0;
    }
    ~FollowedGame() override {
        music.on_play = nullptr;
        music.play("", false);
    }

    // Runs the game for `ticks`, following it once a tick as the frame loop does.
    void run(PLAY_MUSIC& follower, int ticks) {
        for (int i = 0; i < ticks; i++) {
            game.tick();
            follow_music(follower.moment(game));
        }
    }

    ACTOR* add_boss() {
        ACTOR* boss = new ACTOR(actor_type[0]);
        boss->flags = AF_ENEMY | AF_BOSS;
        boss->speed = 0;
        boss->locate(500, 200);
        game.add_actor(boss);
        return boss;
    }
};

TEST_F(FollowedGame, TheLevelThemeThenTheBossThenTheJingleThenTheNextLevel) {
    PLAY_MUSIC follower(game);
    run(follower, 10);
    ACTOR* boss = add_boss();
    run(follower, 10);
    boss->shield = 0;  // the boss dies: on to the second level
    run(follower, 1);
    EXPECT_EQ(game.level_nr, 2);
    run(follower, GAME::BANNER_TICKS - 2);
    EXPECT_EQ(asked.back(), LEVEL_WON) << "while the next level's banner shows";
    run(follower, 2);
    EXPECT_EQ(asked, (std::vector<std::string>{theme(1), BOSS, LEVEL_WON, theme(2)}));
    EXPECT_EQ(music.playing(), theme(2));
}

TEST_F(FollowedGame, AShipLostBeforeTheBossKeepsTheThemeAndAfterItBringsItBack) {
    PLAY_MUSIC follower(game);
    run(follower, 5);
    add_boss();
    run(follower, 5);
    // The lost ship restarts the level without its actors: the banner
    // shows again, but nothing was won.
    game.ship->kill_unconditionally();
    run(follower, 64 + 64 + 40);
    EXPECT_EQ(game.level_nr, 1);
    EXPECT_EQ(asked, (std::vector<std::string>{theme(1), BOSS, theme(1)}));
}

TEST_F(FollowedGame, TheThemesOfTheLaterLevels) {
    for (int level = 2; level <= LEVEL_COUNT; level++) {
        game.kill_boss();
        ASSERT_EQ(game.level_nr, level);
        PLAY_MUSIC follower(game);  // as if the game had started on this level
        run(follower, 1);
        EXPECT_EQ(music.playing(), theme(level)) << level;
    }
}

}  // namespace
