// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_GAME_FIXTURE_H
#define QUAX_TESTS_GAME_FIXTURE_H

// Drives actors through a real GAME whose level is drawn from rows of text,
// with a small sprite datafile of chosen sizes and a chosen resolution.
#include <string>
#include <utility>
#include <vector>

#include "actors/actor.h"
#include "game/game.h"
#include "test_support.h"

// Level rows, top first, one character per column:
//   '.' empty   '#' wall   '%' shootable wall   'e' enemy marker (type 0)
//   power-ups: 'g' GUN UP, 'l' EXTRA LIFE, 'j' JET UP, 'i' INVULNERABLE!,
//   's' SHIELD UP, 'f' FRAP RAY, 'm' MAG RAY, 'b' LASER BEAM, 'p' PASS WALLS!
using LEVEL_ROWS = std::vector<std::string>;

// A sprite of the test datafile: its index and size, filled with one colour.
struct SPRITE_SIZE {
    int index, w, h;
    unsigned char color = 9;
};

class ActorTest : public ::testing::Test {
protected:
    // Allegro comes before the game, whose construction loads levels.
    struct ALLEGRO_MEMORY {
        ALLEGRO_MEMORY() { use_allegro_memory(); }
    } allegro;
    TEMP_DIR dir;
    GAME game;

    ActorTest();
    ~ActorTest() override;

    void use_lores();
    void use_hires();
    int steps() const;  // moves per tick: 2 in 640x480

    // Replaces the game's current level; the previous one stays empty.
    void set_level(const LEVEL_ROWS& rows);
    // Every index up to the largest named becomes a 1x1 sprite unless listed.
    void load_sprites(const std::vector<SPRITE_SIZE>& sizes);
    void release_controls();

    ACTOR* add(ACTOR* a);  // hands a to the game and answers it

    // One pass over the actors as the game makes it: each living actor
    // ticks, tests the walls and every earlier living actor; actors appended
    // meanwhile are reached by the same pass. Then the dead are removed.
    void run_ticks(int n = 1);
    void actor_pass();
    void remove_dead();

    // The actors of the game other than `except`, in list order.
    std::vector<ACTOR*> others(const ACTOR* except = nullptr) const;
};

#endif
