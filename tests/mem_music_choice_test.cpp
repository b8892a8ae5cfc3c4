// Which piece the game asks for: the choice by moment, and a real game
// followed through a level, its boss, the level's end and the next level.
#include "actors/actor.h"
#include "actors/actor_types.h"
#include "audio/music.h"
#include "audio/music_choice.h"
#include "game/game.h"
#include "game/play_music.h"
#include "real_game.h"

namespace {

std::string chosen(const MUSIC_MOMENT& m) {
    MUSIC_PIECE p = choose_music(m);
    return p.name + (p.loop ? " looped" : " once");
}

MUSIC_MOMENT in_play(int level_nr, bool boss, bool won) {
    MUSIC_MOMENT m{MUSIC_SCENE::PLAY};
    m.level_nr = level_nr;
    m.boss_active = boss;
    m.level_won = won;
    return m;
}

TEST(MusicChoice, EachMomentHasItsPiece) {
    EXPECT_EQ(chosen({MUSIC_SCENE::INTRO}), "title looped");
    EXPECT_EQ(chosen({MUSIC_SCENE::MENU}), "title looped");
    EXPECT_EQ(chosen({MUSIC_SCENE::GAME_WON}), "mission_complete once");
    EXPECT_EQ(chosen({MUSIC_SCENE::GAME_LOST}), "game_over once");
    const char* themes[] = {"drift", "drift", "bulkhead", "bulkhead", "squadron", "squadron"};
    for (int level = 1; level <= 6; level++) {
        EXPECT_EQ(chosen(in_play(level, false, false)), std::string(themes[level - 1]) + " looped") << level;
        EXPECT_EQ(chosen(in_play(level, true, false)), "boss looped") << level;
        EXPECT_EQ(chosen(in_play(level, false, true)), "level_clear once") << level;
        EXPECT_EQ(chosen(in_play(level, true, true)), "level_clear once") << "a boss of the next level waits";
    }
    EXPECT_EQ(chosen(in_play(0, false, false)), "drift looped") << "rows outside the set take the nearest theme";
    EXPECT_EQ(chosen(in_play(9, false, false)), "squadron looped");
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
    EXPECT_EQ(asked.back(), "level_clear") << "while the next level's banner shows";
    run(follower, 2);
    EXPECT_EQ(asked, (std::vector<std::string>{"drift", "boss", "level_clear", "drift"}));
    EXPECT_EQ(music.playing(), "drift");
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
    EXPECT_EQ(asked, (std::vector<std::string>{"drift", "boss", "drift"}));
}

TEST_F(FollowedGame, TheThemesOfTheLaterLevels) {
    const char* themes[] = {"drift", "bulkhead", "bulkhead", "squadron", "squadron"};
    for (int level = 2; level <= 6; level++) {
        game.kill_boss();
        ASSERT_EQ(game.level_nr, level);
        PLAY_MUSIC follower(game);  // as if the game had started on this level
        run(follower, 1);
        EXPECT_EQ(music.playing(), themes[level - 2]) << level;
    }
}

}  // namespace
