// SPDX-License-Identifier: GPL-3.0-or-later
// Weapons and their projectiles: reload timing, the gun patterns, the frap
// bolt, the growing mag ray and the laser beam that follows its owner.
#include <allegro.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "actors/magray.h"
#include "actors/ship.h"
#include "actors/weapon.h"
#include "app/globals.h"
#include "display/sample_index.h"
#include "display/sprite_index.h"
#include "game_fixture.h"
#include "level/tile.h"

namespace {

// An actor that only holds a weapon: it stays where it is put.
ACTOR* gunner_with(WEAPON* w, int x, int y) {
    ACTOR* a = new ACTOR();
    a->set_movement(MOVE_STRAIGHT, 0);
    a->weapons.push_back(w);
    a->locate(x, y);
    return a;
}

TEST_F(ActorTest, GunFiresAtOnceThenOncePerReload) {
    WEAPON gun(1);
    ACTOR owner;
    std::vector<int> shots;
    for (int t = 1; t <= 60; t++) {
        gun.set_trigger(!(t >= 25 && t < 30));  // let go for 5 ticks in between
        const size_t before = game.actors.size();
        gun.tick(&game, &owner);
        if (game.actors.size() > before) shots.push_back(t);
    }
    EXPECT_EQ(shots, (std::vector<int>{1, 21, 41}));

    WEAPON unarmed(0);
    unarmed.set_trigger(true);
    const size_t before = game.actors.size();
    unarmed.tick(&game, &owner);
    EXPECT_EQ(game.actors.size(), before);
}

struct BULLET {
    int y, type, speed;
    bool operator==(const BULLET& o) const { return y == o.y && type == o.type && speed == o.speed; }
};

std::ostream& operator<<(std::ostream& out, const BULLET& b) {
    return out << "(" << b.y << ", " << b.type << ", " << b.speed << ")";
}

// A shot of the standard gun from an owner with no sprite (32x32 in
// 640x480) centred on (100, 200): top 184, bottom 215, a quarter 8.
TEST_F(ActorTest, GunPatternsForPlayerAndEnemy) {
    const int straight = MOVE_STRAIGHT, up_4 = MOVE_ZIGZAG_QUARTER_UP, down_4 = MOVE_ZIGZAG_QUARTER_DOWN,
              up_3 = MOVE_ZIGZAG_THIRD_UP, down_3 = MOVE_ZIGZAG_THIRD_DOWN, wave_up = MOVE_WAVE_UP,
              wave_down = MOVE_WAVE_DOWN;
    const std::map<int, std::vector<BULLET>> player_shots = {
        {0, {}},
        {1, {{200, straight, 8}}},
        {2, {{192, straight, 8}, {207, straight, 8}}},
        {3, {{200, straight, 8}, {184, up_4, 7}, {215, down_4, 7}}},
        {4, {{184, straight, 8}, {215, straight, 8}, {200, up_3, 7}, {200, down_3, 7}}},
        {5, {{200, straight, 8}, {184, up_4, 7}, {215, down_4, 7}, {200, wave_up, 8}, {200, wave_down, 8}}},
        {6, {{200, straight, 8}, {184, up_4, 7}, {215, down_4, 7}, {200, wave_up, 8}, {200, wave_down, 8}}},
        {-1, {}},
    };
    SHIP ship(2, 0);
    ship.invulnerable_time = 0;
    ship.locate(100, 200);
    ACTOR enemy;
    enemy.set_flags(AF_ENEMY);
    enemy.locate(100, 200);
    for (const auto& [guns, expected] : player_shots) {
        for (ACTOR* owner : {(ACTOR*)&ship, &enemy}) {
            const bool player = owner == &ship;
            SCOPED_TRACE((player ? "player, " : "enemy, ") + std::to_string(guns) + " guns");
            WEAPON gun(guns);
            gun.set_trigger(true);
            gun.tick(&game, owner);
            std::vector<BULLET> fired;
            for (ACTOR* b : game.actors) {
                fired.push_back({b->cy, b->movement_type, b->speed});
                EXPECT_EQ(b->cx, player ? 115 : 84) << "from the front edge";
                EXPECT_EQ(b->base_sprite, player ? SPRITE_BULLET_SHIP : SPRITE_BULLET_ENEMY);
                EXPECT_EQ(b->flags, AF_HIT_WALL | AF_BULLET | (player ? 0 : AF_ENEMY));
            }
            std::vector<BULLET> wanted = expected;
            if (!player)
                for (BULLET& b : wanted) b.speed = b.speed == 8 ? -6 : -5;
            EXPECT_EQ(fired, wanted);
            for (ACTOR* b : game.actors) delete b;
            game.actors.clear();
        }
    }
}

TEST_F(ActorTest, WeaponCountsAndSamples) {
    struct {
        const char* what;
        WEAPON* weapon;
        int reload;
        int bullets[3];  // get_nr_guns with 0, 1 and 2 guns
        bool maxed[3];
        int sample[2];  // with 0 and with 1 gun
    } cases[] = {
        {"gun", new WEAPON(0), 20, {0, 1, 2}, {false, false, false}, {NO_SAMPLE, SND_GUN}},
        {"frap ray", new FRAPRAY(), 60, {0, 1, 1}, {false, true, true}, {NO_SAMPLE, SND_FRAP_RAY}},
        {"mag ray", new MAGRAYGUN(), 60, {0, 2, 2}, {false, true, true}, {NO_SAMPLE, SND_MAG_RAY}},
        {"laser beam", new LASERBEAMGUN(), 60, {0, 1, 1}, {false, true, true}, {NO_SAMPLE, NO_SAMPLE}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.weapon->reload_time, c.reload);
        for (int guns = 0; guns < 3; guns++) {
            if (guns > 0) c.weapon->increase_nr_guns();
            EXPECT_EQ(c.weapon->get_nr_guns(), c.bullets[guns]);
            EXPECT_EQ(c.weapon->is_maxed(), c.maxed[guns]);
            if (guns < 2) {
                EXPECT_EQ(c.weapon->get_fire_sample_index(), c.sample[guns]);
            }
        }
        delete c.weapon;
    }
}

TEST_F(ActorTest, FrapBoltFliesThroughWalls) {
    use_lores();
    set_level({"..#%%#...........", "................."});
    FRAPRAY* frap = new FRAPRAY();
    frap->increase_nr_guns();
    frap->set_trigger(true);
    ACTOR* owner = add(gunner_with(frap, 8, 8));
    run_ticks(1);
    ASSERT_EQ(game.actors.size(), 2u);
    ACTOR* bolt = game.actors.back();
    EXPECT_EQ(bolt->base_sprite, SPRITE_FRAP_BOLT_00);
    EXPECT_EQ(bolt->animation_frames, FRAP_BOLT_FRAMES);
    EXPECT_EQ(bolt->animation_time, 16);
    EXPECT_EQ(bolt->speed, 8);
    EXPECT_EQ(bolt->cx, owner->get_r() + 8) << "its first step in the tick it was fired";
    frap->set_trigger(false);
    run_ticks(12);  // past column 5
    ASSERT_EQ(game.actors.size(), 2u);
    EXPECT_GT(bolt->get_l(), 6 * 16);
    EXPECT_TRUE(game.get_tile(3, 0).is_shootable());
    EXPECT_TRUE(game.get_tile(4, 0).is_shootable());
}

// Where each segment of a mag ray shot was made: its direction and place
// after its first tick, in the order they were made.
struct SEGMENT {
    int direction, cx, cy;
};

class MagRay : public ActorTest {
protected:
    std::vector<MAGRAY*> seen;  // valid until the segments die

    void SetUp() override { use_lores(); }  // T 16, H 240

    // One shot from an owner at (x, y), then `ticks` ticks of growth.
    std::vector<SEGMENT> grow(int x, int y, int ticks) {
        MAGRAYGUN* gun = new MAGRAYGUN();
        gun->increase_nr_guns();
        gun->set_trigger(true);
        add(gunner_with(gun, x, y));
        std::vector<SEGMENT> made;
        for (int t = 0; t < ticks; t++) {
            run_ticks(1);
            gun->set_trigger(false);
            // A segment made in this tick has ticked once since.
            for (ACTOR* a : game.actors) {
                MAGRAY* m = dynamic_cast<MAGRAY*>(a);
                if (m && m->spawn_countdown == 2) {
                    seen.push_back(m);
                    made.push_back({m->direction, m->cx, m->cy});
                }
            }
        }
        return made;
    }

    static std::vector<SEGMENT> upward(const std::vector<SEGMENT>& made) {
        std::vector<SEGMENT> up;
        for (const SEGMENT& s : made)
            if (s.direction <= 0) up.push_back(s);
        return up;
    }
};

TEST_F(MagRay, GrowsUpAndDownTileByTile) {
    set_level({"...................."});
    std::vector<SEGMENT> made = grow(100, 100, 60);
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(made[0].cy, 104) << "the centre of the owner's tile row";
    EXPECT_EQ(made[1].cy, 104);
    EXPECT_EQ(made[0].direction, 1);
    EXPECT_EQ(made[1].direction, -1);

    std::vector<int> down, up;
    for (const SEGMENT& s : made) (s.direction > 0 ? down : up).push_back(s.cy);
    ASSERT_GE(down.size(), 10u);
    ASSERT_GE(up.size(), 8u);
    EXPECT_EQ(std::vector<int>(down.begin(), down.begin() + 10),
              (std::vector<int>{104, 120, 136, 152, 168, 184, 200, 216, 232, 232}))
        << "the screen edge turns it to the right";
    EXPECT_EQ(std::vector<int>(up.begin(), up.begin() + 8), (std::vector<int>{104, 88, 72, 56, 40, 24, 8, 8}));
}

TEST_F(MagRay, SegmentsSpawnOnTheirThirdTickAndLive14) {
    set_level({"...................."});
    grow(100, 100, 1);
    ASSERT_EQ(seen.size(), 2u);
    MAGRAY* first = seen[0];
    EXPECT_EQ(first->spawn_countdown, 2);
    EXPECT_EQ(first->base_sprite, SPRITE_MAG_RAY_00);
    EXPECT_EQ(first->flags, AF_HIT_WALL | AF_BULLET);
    run_ticks(2);
    ASSERT_EQ(game.actors.size(), 5u) << "owner, two segments and their two successors";
    MAGRAY* next = dynamic_cast<MAGRAY*>(*std::next(game.actors.begin(), 3));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->flags, AF_BULLET) << "grown segments do not test walls";
    EXPECT_EQ(next->get_animation_clock(), first->get_animation_clock() + 2)
        << "made one tick ahead, then ticked in the same pass";
    run_ticks(10);
    EXPECT_EQ(first->spawn_countdown, -10);
    EXPECT_FALSE(first->is_dead());
    run_ticks(1);
    EXPECT_EQ(std::count(game.actors.begin(), game.actors.end(), first), 0) << "gone after 14 ticks";
}

// The upward chain from row 8: 136, 120, then 104 in row 6 under a wall in
// column 6 of row 5. Placed so that the segment sent right has drifted no
// further than column 7 when it spawns.
TEST_F(MagRay, UnderACeilingGrowsRightThenUpAgain) {
    LEVEL_ROWS rows(15, std::string(20, '.'));
    rows[5][6] = '#';
    set_level(rows);
    std::vector<SEGMENT> up = upward(grow(101, 132, 16));
    ASSERT_GE(up.size(), 5u);
    EXPECT_EQ(up[2].cy, 104);
    EXPECT_EQ(up[3].cy, 104) << "blocked above: one tile to the right";
    EXPECT_EQ(up[3].cx / 16, 7);
    EXPECT_EQ(up[4].cy, 88) << "its successor tries upward again";
}

TEST_F(MagRay, WalledInAboveAndBesideStops) {
    LEVEL_ROWS rows(15, std::string(20, '.'));
    rows[5][6] = '#';
    rows[6][7] = '#';
    set_level(rows);
    EXPECT_EQ(upward(grow(101, 132, 20)).size(), 3u) << "the blocked segment's successor is discarded";
}

TEST_F(ActorTest, LaserBeamLivesTwentyTicksOnItsOwnersNose) {
    LASERBEAMGUN* laser = new LASERBEAMGUN();
    laser->increase_nr_guns();
    ACTOR* owner = add(gunner_with(laser, 100, 200));
    owner->fire_mode = FIRE_ALWAYS;
    run_ticks(1);
    ASSERT_EQ(game.actors.size(), 2u);
    LASERBEAM* beam = dynamic_cast<LASERBEAM*>(game.actors.back());
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->phi, 19);
    EXPECT_EQ(beam->cx, owner->get_r() + beam->get_w() / 2);
    EXPECT_EQ(beam->cy, 200);
    EXPECT_EQ(beam->flags, AF_INVULNERABLE | AF_BULLET);
    EXPECT_EQ(beam->get_explode_sample_index(), NO_SAMPLE);
    owner->locate(150, 300);
    run_ticks(1);
    EXPECT_EQ(beam->cx, owner->get_r() + beam->get_w() / 2) << "it follows the owner";
    EXPECT_EQ(beam->cy, 300);
    run_ticks(18);
    ASSERT_EQ(game.actors.size(), 2u);
    EXPECT_EQ(beam->phi, 0);
    run_ticks(1);
    EXPECT_EQ(game.actors.size(), 1u) << "gone in its 21st tick";
}

// The owner is killed by a wall in the very tick it fires: the beam lets go
// of it at once and ends on its next tick, after the game has deleted it.
TEST_F(ActorTest, LaserBeamOwnerDestroyedInTheTickOfTheShot) {
    use_lores();
    set_level({"#######", "#######"});
    LASERBEAMGUN* laser = new LASERBEAMGUN();
    laser->increase_nr_guns();
    ACTOR* owner = add(gunner_with(laser, 40, 8));
    owner->fire_mode = FIRE_ALWAYS;
    owner->set_flags(AF_HIT_WALL);
    run_ticks(1);
    ASSERT_EQ(game.actors.size(), 1u) << "the owner was deleted";
    LASERBEAM* beam = dynamic_cast<LASERBEAM*>(game.actors.front());
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->get_owner(), nullptr);
    run_ticks(1);
    EXPECT_TRUE(game.actors.empty());
}

// The game deletes a living owner (a lost level, the end of a game) while
// its beam goes on: the beam finds it gone and ends.
TEST_F(ActorTest, LaserBeamOwnerDeletedWhileTheBeamLives) {
    LASERBEAMGUN* laser = new LASERBEAMGUN();
    laser->increase_nr_guns();
    add(gunner_with(laser, 100, 200))->fire_mode = FIRE_ALWAYS;
    run_ticks(3);
    ASSERT_EQ(game.actors.size(), 2u);
    LASERBEAM* beam = dynamic_cast<LASERBEAM*>(game.actors.back());
    ASSERT_NE(beam, nullptr);
    game.remove_actor(game.actors.begin());
    EXPECT_EQ(beam->get_owner(), nullptr);
    run_ticks(1);
    EXPECT_TRUE(game.actors.empty());
}

}  // namespace
