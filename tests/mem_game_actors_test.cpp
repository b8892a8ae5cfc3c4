// SPDX-License-Identifier: GPL-3.0-or-later
// What actors use of a game: the actor list and the tile access.
#include <allegro.h>

#include "actors/explosion.h"
#include "actors/ship.h"
#include "app/globals.h"
#include "game_fixture.h"
#include "level/level.h"
#include "level/tile.h"

namespace {

// Exercises the calls through which actors reach the game: tile lookup by column and by screen
// pixel, and the list that holds the actors. The tile tests draw small maps and compare what the
// game returns with the tile at a known place. The other tests add, remove and walk list entries
// and check what happens to the ship pointer and the life count on the way. A column left of zero
// is answered by the previous level, so a test of that needs set_prev_level first.
class GameActors : public ActorTest {
protected:
    // The previous level: 3 columns, its last one a wall in row 1.
    void set_prev_level() {
        // A new bitmap holds undefined pixels, so it is cleared before the one wall pixel is set.
        BITMAP* image = create_bitmap(3, 2);
        clear_to_color(image, 0);
        putpixel(image, 2, 1, 1);
        game.prev_level = new LEVEL();
        game.prev_level->set_tile_data(image);
        destroy_bitmap(image);
    }
};

TEST_F(GameActors, NegativeColumnsReadThePreviousLevelsLastColumn) {
    set_prev_level();
    set_level({"....e", "%...#"});
    for (int x : {-1, -1000}) {
        EXPECT_TRUE(game.get_tile(x, 1).is_solid()) << x;
        EXPECT_FALSE(game.get_tile(x, 0).is_solid()) << x;
        // Comparing pointers shows that -1 and -1000 both give the previous level's own tile in
        // column 2, not a copy.
        EXPECT_EQ(game.get_tilep(x, 1), game.prev_level->get_tilep(2, 1)) << x;
    }
    EXPECT_TRUE(game.get_tile(0, 1).is_shootable());
    EXPECT_TRUE(game.get_tile(10000, 0).is_actor()) << "clamped to the last column";
    EXPECT_EQ(game.get_tilep(10000, 0), game.level->get_tilep(4, 0));

    // The pointer is set to null at once; the lookups below would otherwise read freed memory.
    delete game.level;
    game.level = nullptr;
    EXPECT_EQ(game.get_tilep(0, 0), nullptr);
    EXPECT_FALSE(game.get_tile(4, 1).is_solid());
    delete game.prev_level;
    game.prev_level = nullptr;
    EXPECT_EQ(game.get_tilep(-1, 1), nullptr);
    EXPECT_FALSE(game.get_tile(-1, 1).is_solid());
}

TEST_F(GameActors, ScreenTilesUnderAPixel) {
    // 640x480, scroll_x 100: screen x 0 is level x 100, column 3.
    LEVEL_ROWS rows(2, std::string(8, '.'));
    rows[1][3] = '#';
    rows[1][7] = '%';
    set_level(rows);
    game.scroll_x = 100;
    // Row 40 / 32 = 1, so this is the '#' at column 3.
    EXPECT_TRUE(game.get_scr_tile(0, 40).is_solid());
    EXPECT_FALSE(game.get_scr_tile(0, 40).is_shootable());
    // Screen x -200 is level x -100. Unlike get_tile, this lookup stays in the current level and
    // gives the '%' of column 7.
    EXPECT_TRUE(game.get_scr_tile(-200, 40).is_shootable()) << "left of the map reads the last column";
    EXPECT_TRUE(game.get_scr_tile(0, -5).is_solid()) << "above the map reads the last row";
}

TEST_F(GameActors, AddingAndRemovingActors) {
    game.add_actor(nullptr);
    EXPECT_TRUE(game.actors.empty());

    game.player.lives = 3;
    SHIP* ship = new SHIP(2, 2);
    game.add_actor(ship);
    game.ship = ship;
    ACTOR* other = add(new ACTOR());
    // The 1 left below is one less than the 2 the ship was made with, not one less than the
    // player's 3: the flying ship carries the count.
    game.remove_actor(game.actors.begin());
    EXPECT_EQ(game.ship, nullptr);
    EXPECT_EQ(game.player.lives, 1) << "the lost ship takes a life with it";
    ASSERT_EQ(game.actors.size(), 1u);
    EXPECT_EQ(game.actors.front(), other);

    EXPLOSION* wreck = new EXPLOSION();
    game.add_actor(wreck);
    game.ship = wreck;
    // The wreck is the second entry, after the actor that stayed.
    game.remove_actor(std::next(game.actors.begin()));
    EXPECT_EQ(game.ship, nullptr);
    EXPECT_EQ(game.player.lives, 1) << "the explosion takes none";

    // The end position is accepted and removes nothing.
    game.remove_actor(game.actors.end());
    EXPECT_EQ(game.actors.size(), 1u);
}

// A walk over the list reaches what is appended while it runs, and erasing
// another element keeps its position valid.
TEST_F(GameActors, WalkSeesAppendedActors) {
    add(new ACTOR());
    int walked = 0, appended = 0;
    for (auto a = game.actors.begin(); a != game.actors.end(); ++a) {
        walked++;
        if (appended < 3) {
            add(new ACTOR());
            appended++;
        }
        // The walk stands on the second actor here, so erasing the first leaves its iterator
        // alone. One actor at the start and three appended make 4 visited, and 3 are left.
        if (walked == 2) game.remove_actor(game.actors.begin());
    }
    EXPECT_EQ(walked, 4);
    EXPECT_EQ(game.actors.size(), 3u);
}

TEST_F(GameActors, CreatePlayerAppendsTheShip) {
    game.player.lives = 2;
    game.player.control = CONTROL_LETTERS;
    add(new ACTOR());
    game.create_player();
    ASSERT_EQ(game.actors.size(), 2u);
    // The ship goes to the back of the list, and the player's lives and control are handed over to
    // it.
    EXPECT_EQ(game.ship, game.actors.back());
    EXPECT_TRUE(game.ship->is_player());
    EXPECT_EQ(game.ship->get_extra_lives(), 2);
    EXPECT_EQ(game.ship->get_control_index(), 2);
}

}  // namespace
