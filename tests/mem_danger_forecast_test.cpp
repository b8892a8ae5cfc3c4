// SPDX-License-Identifier: GPL-3.0-or-later
// The pilot's danger forecast: its ghosts go where the game's actors go, and it leaves the game's numbers alone.
#include <string>

#include "actors/actor.h"
#include "actors/actor_types.h"
#include "actors/behaviours.h"
#include "actors/explosion.h"
#include "app/globals.h"
#include "autopilot/danger_forecast.h"
#include "display/sprite_index.h"
#include "game/game_random.h"
#include "game_fixture.h"

namespace {

class Forecast : public ActorTest, public ::testing::WithParamInterface<bool> {
protected:
    ACTOR ship;  // far off, where nothing meets it

    void SetUp() override {
        if (GetParam()) use_lores();
        std::vector<SPRITE_SIZE> sprites = {{0, 24, 16}, {SPRITE_BULLET_ENEMY, 6, 4}};
        for (int f = 0; f < EXPLOSION_FRAMES; f++) sprites.push_back({SPRITE_EXPLOSION_00 + f, 8 + f, 8 + f});
        load_sprites(sprites);
        set_level(LEVEL_ROWS(globals.scr_tiles_h, std::string(64, '.')));
        game.scroll_speed = 0;  // the fixture's ticks do not scroll
        ship.locate(-1000, -1000);
    }

    // Runs the game's ticks and checks each actor against the forecast made
    // before them: the same centre while it lives, gone when it is.
    void expect_foreseen(DANGER_FORECAST const& forecast, const std::vector<ACTOR*>& actors) {
        std::vector<bool> alive(actors.size(), true);
        for (int k = 1; k <= DANGER_FORECAST::HORIZON; k++) {
            run_ticks(1);
            for (size_t i = 0; i < actors.size(); i++) {
                SCOPED_TRACE("tick " + std::to_string(k) + ", actor " + std::to_string(i));
                const std::vector<ACTOR*> now = others();
                alive[i] = alive[i] && std::find(now.begin(), now.end(), actors[i]) != now.end();
                int x = 0, y = 0;
                const bool seen = forecast.foresees(*actors[i], k, x, y);
                ASSERT_EQ(seen, (bool)alive[i]);
                if (!seen) continue;
                EXPECT_EQ(x, actors[i]->cx);
                EXPECT_EQ(y, actors[i]->cy);
            }
        }
    }
};

// Every pattern number, the named ones and some past them, from the middle
// and from near each corner, both ways along: turns at every edge come
// within the forecast's ticks.
TEST_P(Forecast, MovesEveryPatternAsTheGameDoes) {
    const int w = globals.scr_w, h = globals.scr_h, m = globals.lores ? 10 : 20;
    const int starts[][2] = {{w / 2, h / 2}, {m, m}, {w - m, m}, {m, h - m}, {w - m, h - m}};
    for (int type = 0; type < 32; type++)
        for (const auto& start : starts)
            for (int speed : {-2, 3}) {
                SCOPED_TRACE("pattern " + std::to_string(type) + " from " + std::to_string(start[0]) + "," +
                             std::to_string(start[1]) + " at " + std::to_string(speed));
                for (ACTOR* a : others()) delete a;
                game.actors.clear();
                ACTOR* a = add(new ACTOR());
                a->set_flags(AF_ENEMY);
                a->set_movement(type, speed);
                a->locate(start[0], start[1]);
                // A boss's target beyond reach: the next one would be drawn.
                a->set_phi(type == MOVE_BOSS ? (start[1] < h / 2 ? 2 * h : -h) : 3 * start[0]);
                const DANGER_FORECAST forecast(game, ship);
                expect_foreseen(forecast, {a});
            }
}

// Enemy bullets end at walls; explosions drift and end with their frames,
// a delayed one too.
TEST_P(Forecast, EndsBulletsAtWallsAndExplosionsWithTheirFrames) {
    LEVEL_ROWS rows(globals.scr_tiles_h, std::string(64, '.'));
    for (std::string& row : rows) row[globals.scr_tiles_w / 4] = '#';
    set_level(rows);
    const int t = globals.tile_size;
    ACTOR* bullet = add(new ACTOR());
    bullet->set_sprite(SPRITE_BULLET_ENEMY);
    bullet->set_flags(AF_ENEMY | AF_BULLET | AF_HIT_WALL);
    bullet->set_movement(MOVE_ZIGZAG_DOWN, -6);
    bullet->locate(globals.scr_w / 4 * 1 + 5 * t, t);
    ACTOR* burst = add(new EXPLOSION());
    burst->locate(globals.scr_w / 2, globals.scr_h / 2);
    burst->set_phi(20);
    ACTOR* later = add(new EXPLOSION());
    later->locate(globals.scr_w / 2, globals.scr_h / 3);
    later->set_animation_clock(-12);
    later->set_phi(-12);
    const DANGER_FORECAST forecast(game, ship);
    expect_foreseen(forecast, {bullet, burst, later});
}

// A gunner firing at random and a boss at its target would draw from the
// game's generator in the game's tick; the forecast draws nothing.
TEST_P(Forecast, DrawsNoneOfTheGamesNumbers) {
    ACTOR* gunner = add(new ACTOR(*find_actor_type(9)));
    gunner->locate(globals.scr_w / 2, globals.scr_h / 2);
    ACTOR* boss = add(new ACTOR(*find_actor_type(10)));
    boss->locate(globals.scr_w / 2, globals.scr_h / 3);
    boss->set_phi(boss->cy);
    GAME_RANDOM before = game_random;
    const DANGER_FORECAST forecast(game, ship);
    EXPECT_EQ(game_random.next(), before.next());
}

// A shot of the ship's that meets a shootable wall bursts it: the forecast
// has the explosion the game makes there, while it lasts.
TEST_P(Forecast, SeesTheBurstOfAShootableWallComing) {
    LEVEL_ROWS rows(globals.scr_tiles_h, std::string(64, '.'));
    rows[4][globals.scr_tiles_w / 2] = '%';
    set_level(rows);
    const int t = globals.tile_size;
    ACTOR* shot = add(new ACTOR());
    shot->set_sprite(SPRITE_BULLET_ENEMY);
    shot->set_flags(AF_BULLET | AF_HIT_WALL);
    shot->set_movement(MOVE_STRAIGHT, 8);
    shot->locate(globals.scr_w / 4, 4 * t + t / 2);
    const DANGER_FORECAST forecast(game, ship);
    int bursts = 0;
    for (int k = 1; k <= DANGER_FORECAST::HORIZON; k++) {
        run_ticks(1);
        for (ACTOR* a : others())
            if (a->is_explosion()) {
                bursts++;
                EXPECT_TRUE(forecast.hits(opaque_box(*a), k)) << "tick " << k;
            }
    }
    EXPECT_GT(bursts, 10) << "the wall burst within the forecast";
}

INSTANTIATE_TEST_SUITE_P(BothResolutions, Forecast, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "lores" : "hires"; });

}  // namespace
