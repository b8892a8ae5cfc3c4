// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy roster and the tiles made from the type bytes of level images.
#include <string>

#include "actors/actor_types.h"
#include "actors/behaviours.h"
#include "display/sprite_index.h"
#include "level/powerup.h"
#include "level/tile.h"
#include "test_support.h"

namespace {

// The lookup has no failure value: an index below 0 or from the row count upwards gives row 0, so
// a caller gets a usable row for any number.
TEST(ActorTypes, OutsideRowsGiveRowZero) {
    const int rows = get_nr_actor_types();
    for (int i : {-1, rows, 1000, -1000}) EXPECT_EQ(find_actor_type(i), &actor_type[0]) << i;
    // The last row is the other side of that boundary and must still be itself.
    EXPECT_EQ(find_actor_type(rows - 1), &actor_type[rows - 1]);
}

TEST(ActorTypes, RowsOfTheRoster) {
    const ACTOR_TYPE boss2 = *find_actor_type(11);
    EXPECT_EQ(boss2,
              ACTOR_TYPE(SPRITE_BOSS2, MOVE_BOSS, -3, 6, AF_ENEMY | AF_BOSS, 2, 1, 2, 1500, FIRE_LEVEL_WITH_SHIP));
    EXPECT_EQ(actor_type[0], ACTOR_TYPE(SPRITE_FLYER_SLOW, MOVE_STRAIGHT, -2, 1, AF_ENEMY, 0, 1, 1, 5, FIRE_NEVER));
    EXPECT_EQ(actor_type[9],
              ACTOR_TYPE(SPRITE_GUNNER_00, MOVE_STRAIGHT, -2, 2, AF_ENEMY, 1, GUNNER_FRAMES, 20, 150, FIRE_AT_RANDOM));
    // Compared whole rather than masked, so a further flag on this row fails too.
    EXPECT_EQ(actor_type[10].flags, AF_ENEMY | AF_BOSS);
    EXPECT_EQ(actor_type[15], ACTOR_TYPE(SPRITE_MINE_00, MOVE_BOUNCE_DOWN_LEFT, -2, 10, AF_ENEMY | AF_INVULNERABLE, 0,
                                         MINE_FRAMES, 6, 500, FIRE_NEVER));
    // No row may carry AF_HIT_WALL, whatever its movement.
    for (int i = 0; i < NR_ACTOR_TYPES; i++)
        EXPECT_EQ(actor_type[i].flags & AF_HIT_WALL, 0) << "row " << i << " hits walls";
}

TEST(ActorTypes, EqualityLooksAtEveryField) {
    const ACTOR_TYPE row = actor_type[9];
    EXPECT_EQ(ACTOR_TYPE(row), row);
    // A field added to ACTOR_TYPE must be added here and to the loop's count of 10, or equality
    // could ignore it unnoticed.
    int ACTOR_TYPE::*fields[] = {&ACTOR_TYPE::base_sprite,      &ACTOR_TYPE::movement_type,  &ACTOR_TYPE::speed,
                                 &ACTOR_TYPE::shield,           &ACTOR_TYPE::flags,          &ACTOR_TYPE::nr_guns,
                                 &ACTOR_TYPE::animation_frames, &ACTOR_TYPE::animation_time, &ACTOR_TYPE::score_val,
                                 &ACTOR_TYPE::fire_mode};
    for (int n = 0; n < 10; n++) {
        ACTOR_TYPE changed = row;
        // Each round starts from a fresh copy and changes one field, so a comparison that skips
        // that field still calls the two equal and fails.
        changed.*fields[n] += 1;
        EXPECT_FALSE(changed == row) << "field " << n;
        EXPECT_TRUE(changed != row) << "field " << n;
    }
    // A default row has base sprite -1 and must not pass for any enemy of the roster.
    const ACTOR_TYPE none;
    EXPECT_EQ(none.base_sprite, -1);
    for (int i = 0; i < NR_ACTOR_TYPES; i++) EXPECT_FALSE(none == actor_type[i]) << i;
}

// The flags column combines 0x01 solid, 0x02 shootable, 0x04 marker, 0x40 power-up and 0x80 enemy.
struct ByteCase {
    int byte;
    unsigned char flags;
    int powerup;
    int actor_row;  // -1: no enemy
};

TEST(Tile, EveryTypeByte) {
    // The rows sit at the edges of each range of bytes. From 32 on the enemy is row byte - 32, so
    // 43 gives 11; 48 would give 16, beyond the roster, and falls back to row 0 as in
    // find_actor_type.
    const ByteCase cases[] = {
        {0, 0x00, POWERUP_NONE, -1},        {1, 0x01, POWERUP_NONE, -1},        {14, 0x01, POWERUP_NONE, -1},
        {15, 0x03, POWERUP_NONE, -1},       {16, 0x04, POWERUP_NONE, -1},       {17, 0x40, POWERUP_GUN_UP, -1},
        {18, 0x40, POWERUP_EXTRA_LIFE, -1}, {19, 0x40, POWERUP_JET_UP, -1},     {20, 0x40, POWERUP_INVULNERABLE, -1},
        {21, 0x40, POWERUP_SHIELD_UP, -1},  {22, 0x40, POWERUP_FRAP_RAY, -1},   {23, 0x40, POWERUP_MAG_RAY, -1},
        {24, 0x40, POWERUP_LASER_BEAM, -1}, {25, 0x40, POWERUP_PASS_WALLS, -1}, {26, 0x01, POWERUP_NONE, -1},
        {31, 0x01, POWERUP_NONE, -1},       {32, 0x80, POWERUP_NONE, 0},        {33, 0x80, POWERUP_NONE, 1},
        {43, 0x80, POWERUP_NONE, 11},       {47, 0x80, POWERUP_NONE, 15},       {48, 0x80, POWERUP_NONE, 0},
        {200, 0x80, POWERUP_NONE, 0},       {255, 0x80, POWERUP_NONE, 0},
    };
    for (const ByteCase& c : cases) {
        const TILE t((unsigned char)c.byte);
        const std::string what = "byte " + std::to_string(c.byte);
        EXPECT_EQ(t.get_flags(), c.flags) << what;
        EXPECT_EQ(t.get_powerup_type(), c.powerup) << what;
        EXPECT_EQ(t.is_solid(), (c.flags & 1) != 0) << what;
        EXPECT_EQ(t.is_shootable(), (c.flags & 2) != 0) << what;
        EXPECT_EQ(t.is_marker(), (c.flags & 4) != 0) << what;
        // Empty means no more than not solid: a tile with an enemy or a power-up counts as empty.
        EXPECT_EQ(t.is_empty(), (c.flags & 1) == 0) << what;
        EXPECT_EQ(t.is_actor(), c.actor_row >= 0) << what;
        if (c.actor_row >= 0) {
            ASSERT_NE(t.get_actor_type(), nullptr) << what;
            // The address must differ while the contents match, since each tile owns a copy of its
            // roster row.
            EXPECT_NE(t.get_actor_type(), &actor_type[c.actor_row]) << what << " shares the roster row";
            EXPECT_EQ(*t.get_actor_type(), actor_type[c.actor_row]) << what;
        } else {
            EXPECT_EQ(t.get_actor_type(), nullptr) << what;
        }
    }
    // Equality goes by what the tile is, not by its byte: 3 and 29 are both plain solid, and 32
    // and 48 both hold row 0. Bytes 32 and 33 have the same flags and differ only in the enemy.
    EXPECT_EQ(TILE(3), TILE(29));
    EXPECT_NE(TILE(3), TILE(15));
    EXPECT_NE(TILE(32), TILE(33));
    EXPECT_EQ(TILE(32), TILE(48));
}

TEST(Tile, ChangingATile) {
    TILE wall(15);
    // Clearing shootable takes solid with it, so 0x03 becomes 0.
    wall.clear_shootable();
    EXPECT_FALSE(wall.is_solid());
    EXPECT_FALSE(wall.is_shootable());
    EXPECT_TRUE(wall.is_empty());

    TILE t;
    t.make_shootable();
    EXPECT_TRUE(t.is_solid());
    // The other way round they are separate: make_shootable sets both bits, but clear_solid leaves
    // the tile shootable.
    t.clear_solid();
    EXPECT_TRUE(t.is_shootable());
    EXPECT_TRUE(t.is_empty());

    TILE p(22);
    // Setting POWERUP_NONE must also drop the 0x40 flag, or the tile would claim a power-up it
    // lacks.
    p.set_powerup(POWERUP_NONE);
    EXPECT_EQ(p.get_powerup_type(), 0);
    EXPECT_EQ(p.get_flags() & 0x40, 0);
    p.set_powerup(POWERUP_LASER_BEAM);
    EXPECT_EQ(p.get_flags(), 0x40);
    p.clear_powerup();
    EXPECT_EQ(p, TILE());

    TILE e(40);
    e.set_type(1);  // a new type drops the enemy
    EXPECT_EQ(e, TILE(1));
    // An enemy is added to what the tile already is: 0x01 for solid and 0x80 make 0x81.
    e.set_actor_type(&actor_type[12]);
    EXPECT_EQ(e.get_flags(), 0x81);
    // The argument points into the tile itself, so a setter that freed the old copy before reading
    // the new one would read freed memory.
    e.set_actor_type(e.get_actor_type());  // its own copy
    EXPECT_EQ(*e.get_actor_type(), actor_type[12]);
    // Null removes the enemy and its flag but leaves the tile solid.
    e.set_actor_type(nullptr);
    EXPECT_EQ(e, TILE(1));
}

TEST(Tile, CopiesOwnTheirTemplate) {
    TILE marker(43);
    TILE copy(marker);
    ASSERT_NE(copy.get_actor_type(), nullptr);
    EXPECT_NE(copy.get_actor_type(), marker.get_actor_type());
    EXPECT_EQ(copy, marker);

    // Dropping the copy's enemy must leave the marker's alone, which the checks on row 11 below
    // confirm.
    copy.clear_actor();
    EXPECT_TRUE(copy.is_empty());
    EXPECT_FALSE(copy.is_actor());
    EXPECT_EQ(copy, TILE());
    ASSERT_TRUE(marker.is_actor());
    EXPECT_EQ(*marker.get_actor_type(), actor_type[11]);

    // Byte 35 brings an enemy of its own, so the assignment has one to replace.
    TILE assigned(35);
    assigned = marker;
    EXPECT_EQ(assigned, marker);
    EXPECT_NE(assigned.get_actor_type(), marker.get_actor_type());
    // The template can be written through the tile, and the 99 stays in this copy: the marker
    // keeps its 6.
    assigned.get_actor_type()->shield = 99;
    EXPECT_NE(assigned, marker);
    EXPECT_EQ(marker.get_actor_type()->shield, 6);

    // Assigning a tile to itself must not lose its template; the 99 shows that the altered copy
    // survived.
    TILE& self = assigned;
    assigned = self;
    ASSERT_TRUE(assigned.is_actor());
    EXPECT_EQ(assigned.get_actor_type()->shield, 99);

    assigned = TILE(2);  // dropping the template
    EXPECT_EQ(assigned, TILE(2));
}

}  // namespace
