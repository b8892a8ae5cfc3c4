// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulties on the real data: what each changes at the start of a
// game, how often enemies fire, where a lost ship comes back and with which
// guns, and what the game on Normal keeps of the classic rules.
#include <allegro.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/ship.h"
#include "actors/weapon.h"
#include "game/difficulty.h"
#include "game/game.h"
#include "level/level.h"
#include "level/tile.h"
#include "real_game.h"

namespace {

TEST(Difficulty, CheckpointsAtTheQuartersOfALevel) {
    const RULES easy = rules_for(DIFFICULTY_EASY), normal = rules_for(DIFFICULTY_NORMAL);
    struct Case {
        int passed, width, easy_column;
    } cases[] = {{-21, 150, 0},   {0, 150, 0},     {36, 150, 0},    {37, 150, 37}, {74, 150, 37}, {75, 150, 75},
                 {112, 150, 112}, {150, 150, 112}, {400, 450, 337}, {3, 3, 2},     {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(easy.checkpoint_column(c.passed, c.width), c.easy_column) << c.passed << " of " << c.width;
        EXPECT_EQ(normal.checkpoint_column(c.passed, c.width), 0) << c.passed << " of " << c.width;
    }
}

TEST(Difficulty, NamesInTheSettingsAndBack) {
    for (int d : {DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD})
        EXPECT_EQ(difficulty_of_key(difficulty_key(d)), d);
    EXPECT_EQ(difficulty_key(DIFFICULTY_HARD), "hard");
    for (const char* other : {"", "Hard", "easy ", "3", "medium"})
        EXPECT_EQ(difficulty_of_key(other), DIFFICULTY_NORMAL);
    EXPECT_EQ(difficulty_key(7), "normal");
}

class Difficulties : public ::testing::Test {
protected:
    REAL_DATA data;

    static void start_playing(GAME& game) {
        game.fade_pos = 64;
        game.fade_dir = 0;
    }

    // Scrolls on until the left edge is at `column`, with nothing else
    // moving: the actors are taken out first.
    static void scroll_to(GAME& game, int column) {
        for (ACTOR* a : game.actors)
            if (a != game.ship) a->kill_unconditionally();
        while (game.scroll_col < column) game.advance_scroll(game.scroll_speed);
    }

    // Loses the ship and runs the game until the next ship is there.
    static void lose_the_ship(GAME& game) {
        game.ship->kill_unconditionally();
        game.tick();
        for (int i = 0; i < 400 && !(game.ship && game.ship->is_player()); i++) game.tick();
        ASSERT_TRUE(game.ship && game.ship->is_player());
    }

    // A gunner and the first boss made to appear at the right edge, armed
    // by the game's rules: the gunner first.
    static std::vector<ACTOR*> armed_appearing(GAME& game) {
        game.get_tilep(game.scroll_col + 20, 3)->set_type(32 + 9);   // the marker of the gunner
        game.get_tilep(game.scroll_col + 20, 8)->set_type(32 + 10);  // and of the first boss
        game.check_for_enemies();
        std::vector<ACTOR*> found;
        for (ACTOR* a : game.actors)
            if (a->is_enemy() && !a->weapons.empty()) found.push_back(a);
        return found;
    }
};

TEST_F(Difficulties, WhatEachChangesAtTheStart) {
    struct Case {
        int difficulty;
        int lives, fire_odds, reload;
        bool ranked;
        int shot_speed, boss_shield;  // a gunner's bullet step, the first boss's hits
    } cases[] = {{DIFFICULTY_EASY, 5, 60, 20, false, -6, 4},
                 {DIFFICULTY_NORMAL, 3, 60, 20, true, -6, 4},
                 {DIFFICULTY_HARD, 2, 30, 10, true, -9, 20}};
    for (const Case& c : cases) {
        GAME game(c.difficulty);
        EXPECT_EQ(game.player.lives, c.lives) << c.difficulty;
        EXPECT_EQ(game.ship->get_extra_lives(), c.lives) << c.difficulty;
        EXPECT_EQ(game.rules.ranked, c.ranked) << c.difficulty;
        std::vector<ACTOR*> armed = armed_appearing(game);
        ASSERT_EQ(armed.size(), 2u);
        ACTOR* gunner = armed[0];
        EXPECT_EQ(gunner->fire_odds, c.fire_odds) << c.difficulty;
        EXPECT_EQ(gunner->weapons[0]->reload_time, c.reload) << c.difficulty;
        EXPECT_EQ(gunner->shield, 2) << "only a boss is tougher";
        std::unique_ptr<ACTOR> shot(gunner->weapons[0]->create_bullet(0, gunner));
        EXPECT_EQ(shot->speed, c.shot_speed) << c.difficulty;
        EXPECT_EQ(armed[1]->shield, c.boss_shield) << c.difficulty;
    }
    // The game of the classic rules is a game on Normal.
    GAME classic;
    EXPECT_EQ(classic.player.lives, 3);
    EXPECT_TRUE(classic.rules.ranked);
    EXPECT_EQ(classic.rules.checkpoints, 1);
}

TEST_F(Difficulties, AGameMayStartFurtherOnInTheLevelSet) {
    GAME third(DIFFICULTY_NORMAL, 2);
    EXPECT_EQ(third.level_nr, 3);
    EXPECT_EQ(third.scroll_col, 0) << "on screen at once, as the first level";
    ASSERT_NE(third.level, nullptr);
    LEVEL level;
    ASSERT_TRUE(level.load_tile_data(leveldef[3].file));
    EXPECT_EQ(third.level->get_width(), level.get_width());
    GAME beyond(DIFFICULTY_NORMAL, 9);
    EXPECT_TRUE(beyond.done);
}

TEST_F(Difficulties, OnEasyALostShipComesBackAtTheLastCheckpointWithItsGuns) {
    GAME game(DIFFICULTY_EASY);
    start_playing(game);
    const int width = game.level->get_width();
    const TILE at_checkpoint = game.level->get_tile(width / 2, 7);
    SHIP* ship = static_cast<SHIP*>(game.ship);
    ship->weapons[0]->increase_nr_guns();
    ship->nr_guns = 2;
    ship->weapons[2]->increase_nr_guns();
    const std::vector<int> guns = ship->arms();

    scroll_to(game, width / 2 + 3);
    lose_the_ship(game);
    EXPECT_EQ(game.level_start, width / 2) << "the second quarter began";
    EXPECT_EQ(game.level->get_width(), width - width / 2);
    EXPECT_EQ(game.level->get_tile(0, 7), at_checkpoint);
    EXPECT_EQ(game.scroll_col, -21) << "with the lead-in";
    EXPECT_EQ(static_cast<SHIP*>(game.ship)->arms(), guns);
    EXPECT_EQ(game.player.lives, 4);

    // Lost again in the lead-in: the same checkpoint.
    lose_the_ship(game);
    EXPECT_EQ(game.level_start, width / 2);

    // The next level starts at its beginning.
    game.kill_boss();
    EXPECT_EQ(game.level_start, 0);
}

TEST_F(Difficulties, OnNormalALostShipComesBackAtTheStartWithOneGun) {
    GAME game;
    start_playing(game);
    const int width = game.level->get_width();
    SHIP* ship = static_cast<SHIP*>(game.ship);
    const std::vector<int> new_ship = ship->arms();
    ship->weapons[0]->increase_nr_guns();
    ship->nr_guns = 2;
    scroll_to(game, width - 10);
    lose_the_ship(game);
    EXPECT_EQ(game.level_start, 0);
    EXPECT_EQ(game.level->get_width(), width);
    EXPECT_EQ(static_cast<SHIP*>(game.ship)->arms(), new_ship);
}

// While the game fades in nothing moves: only the notice changes the frame.
TEST_F(Difficulties, ANoticeShowsForItsTicks) {
    GAME game;
    BITMAP* plain = create_bitmap(640, 480);
    BITMAP* frame = create_bitmap(640, 480);
    auto differing = [&] {
        game.paint_frame(frame);
        int n = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) n += getpixel(frame, x, y) != getpixel(plain, x, y);
        return n;
    };
    game.paint_frame(plain);
    game.show_notice("No joystick found", 2);
    EXPECT_GT(differing(), 0);
    game.tick();
    EXPECT_GT(differing(), 0);
    game.tick();
    EXPECT_EQ(differing(), 0);
    destroy_bitmap(plain);
    destroy_bitmap(frame);
}

}  // namespace
