// SPDX-License-Identifier: GPL-3.0-or-later
// A long headless run of whole games on the real data, driven by random but
// reproducible input: the ship flies and fires at random, and fetches the
// cheat keys' invulnerability whenever it runs low and their passing of
// walls in every life, so that games go through all levels; lives lost, Esc
// from the pause and finished level sets start new games. Every tick is
// followed by a painted frame. Checks that the actor list stays bounded and
// that the memory in use between games does not grow from game to game;
// the sanitizers check the rest (memory errors, undefined behaviour, leaks).
#include <allegro.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "app/globals.h"
#include "game/game.h"
#include "level/bgpainter.h"
#include "level/powerup.h"
#include "level/tile.h"
#include "real_game.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUAX_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUAX_SOAK_ASAN 1
#endif
#ifdef QUAX_SOAK_ASAN
// The sanitizer's own count, since malloc is its own there.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const long TICKS = 100000;
const size_t MAX_ACTORS = 1000;
// The power-ups the ship fetches, and the keys that place them.
const int INVULNERABLE_KEY = KEY_F1, PASS_WALLS_KEY = KEY_F4;

// Heap bytes in use by the program, and how far apart two counts may be
// for the same live objects: the sanitizer counts exactly, while the C
// library counts the freed blocks it keeps at hand for reuse.
#ifdef QUAX_SOAK_ASAN
size_t heap_in_use() { return __sanitizer_get_current_allocated_bytes(); }
const size_t HEAP_SLACK = 0;
#else
size_t heap_in_use() { return mallinfo2().uordblks; }
const size_t HEAP_SLACK = 65536;
#endif

int key_value(int scancode, int ch = 0) { return scancode << 8 | ch; }

class DRIVER {
public:
    explicit DRIVER(unsigned seed) : random(seed) {}

    // A new game as the play loop makes it, with the cheat keys on.
    GAME* new_game() {
        GAME* game = new GAME;
        game->player.set_name("Soak");
        for (char c : game->cheat_word1) game->handle_key(key_value(0, (unsigned char)c));
        return game;
    }

    // The keys and held buttons of one tick.
    void play(GAME& game) {
        release_keys();
        if (game.paused) {
            // Mostly back to the game; now and then Esc asks to end it, and
            // Enter then ends it as often as not.
            if (!chance(0.05)) return;
            if (game.asking_end && chance(0.5))
                game.handle_key(key_value(KEY_ENTER, 13));
            else
                game.handle_key(key_value(chance(0.1) ? KEY_ESC : KEY_SPACE, ' '));
            return;
        }
        ACTOR* ship = game.ship && game.ship->is_player() ? game.ship : nullptr;
        int wanted = 0, wanted_key = 0;
        if (ship && !(ship->flags & AF_WALLBOUNCE))
            wanted = POWERUP_PASS_WALLS, wanted_key = PASS_WALLS_KEY;
        else if (ship && ship->invulnerable_time < 200)
            wanted = POWERUP_INVULNERABLE, wanted_key = INVULNERABLE_KEY;
        if (!wanted || !steer_to(game, *ship, wanted)) {
            wander();
            if (wanted && chance(0.05)) game.handle_key(key_value(wanted_key));
        }
        key[KEY_RCONTROL] = chance(0.6);
        if (chance(0.002)) game.handle_key(key_value(KEY_F1 + between(1, 8)));  // the other power-ups
        if (chance(0.0005)) game.handle_key(key_value(KEY_ESC, 27));
        if (chance(0.0001)) game.handle_key(key_value(KEY_X, 'x'));
        if (chance(0.0003)) type(game, game.cheat_word2);
        if (chance(0.01)) {
            // Any other letter; X would blow the ship up.
            const int letter = between(0, 24);
            const int n = letter < KEY_X - KEY_A ? letter : letter + 1;
            game.handle_key(key_value(KEY_A + n, 'A' + n));
        }
    }

    static void release_keys() {
        for (int k : {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_RCONTROL}) key[k] = 0;
    }

private:
    std::mt19937 random;
    int wander_x = 0, wander_y = 0, wander_left = 0;

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

    void type(GAME& game, const std::string& s) {
        for (char c : s) game.handle_key(key_value(0, (unsigned char)c));
    }

    // A random direction held for a random while.
    void wander() {
        if (wander_left-- <= 0) {
            wander_x = between(-1, 1);
            wander_y = between(-1, 1);
            wander_left = between(5, 60);
        }
        hold(wander_x, wander_y);
    }

    static void hold(int dx, int dy) {
        key[KEY_LEFT] = dx < 0;
        key[KEY_RIGHT] = dx > 0;
        key[KEY_UP] = dy < 0;
        key[KEY_DOWN] = dy > 0;
    }

    // Towards the nearest power-up of the kind on the screen; false when
    // there is none.
    bool steer_to(GAME& game, const ACTOR& ship, int kind) {
        const int t = globals.tile_size;
        int best = -1, bx = 0, by = 0;
        for (int y = t / 2; y < globals.scr_h; y += t)
            for (int x = t / 2; x < globals.scr_w; x += t) {
                const TILE tile = game.get_scr_tile(x, y);
                if (tile.get_powerup_type() != kind || tile.is_solid()) continue;
                const int d = std::abs(x - ship.cx) + std::abs(y - ship.cy);
                if (best < 0 || d < best) best = d, bx = x, by = y;
            }
        if (best < 0) return false;
        hold(bx < ship.cx - t / 4   ? -1
             : bx > ship.cx + t / 4 ? 1
                                    : 0,
             by < ship.cy - t / 4   ? -1
             : by > ship.cy + t / 4 ? 1
                                    : 0);
        return true;
    }
};

TEST(Soak, AHundredThousandTicksOfRandomPlay) {
    REAL_DATA data;
    BITMAP* frame = create_bitmap(globals.scr_w, globals.scr_h);
    DRIVER driver(3);

    GAME* game = driver.new_game();
    // The heap between games, with the shared star field's cache taken
    // down; room for every game is made in advance, so the record itself
    // does not change the heap.
    std::vector<size_t> heap_at_start;
    heap_at_start.reserve(TICKS / 100);
    size_t most_actors = 0;
    long games = 1, finished_sets = 0;
    int highest_level = 0;
    for (long tick = 0; tick < TICKS; tick++) {
        driver.play(*game);
        game->tick();
        game->paint_frame(frame);
        most_actors = std::max(most_actors, game->actors.size());
        ASSERT_LE(game->actors.size(), MAX_ACTORS) << "at tick " << tick;
        highest_level = std::max(highest_level, game->level_nr);
        if (game->done) {
            finished_sets += game->ship && !game->ship->is_dead();
            delete game;
            destroy_std_bgpainter();
            DRIVER::release_keys();
            heap_at_start.push_back(heap_in_use());
            game = driver.new_game();
            games++;
        }
    }
    delete game;
    destroy_bitmap(frame);

    ASSERT_GE(heap_at_start.size(), 3u);
    const size_t most_heap = *std::max_element(heap_at_start.begin() + 1, heap_at_start.end());
    printf(
        "%ld ticks: %ld games, %ld through the whole level set, highest level %d, at most %zu actors; "
        "heap between games %zu bytes after the first, at most %zu after the others\n",
        TICKS, games, finished_sets, highest_level, most_actors, heap_at_start[0], most_heap);
    EXPECT_GE(games, 3) << "lives lost and level sets finished start new games";
    EXPECT_GE(finished_sets, 1) << "the cheat keys take a game through every level";
    // Games leave nothing behind: from the second game on (the first fills
    // the library's own caches) the heap between games stays where it was.
    EXPECT_LE(most_heap, heap_at_start[1] + HEAP_SLACK);
}

}  // namespace
