// SPDX-License-Identifier: GPL-3.0-or-later
// The actor fixture: a real game over a level of text rows, with a made-up sprite datafile.
#include "game_fixture.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "app/globals.h"
#include "dat_writer.h"
#include "display/spritesys.h"
#include "level/level.h"

namespace {

// A character outside the table, '.' among them, falls to 0 and leaves its cell empty.
int type_byte(char c) {
    switch (c) {
    case '#': return 1;
    case '%': return 15;
    case 'e': return 32;
    case 'g': return 17;
    case 'l': return 18;
    case 'j': return 19;
    case 'i': return 20;
    case 's': return 21;
    case 'f': return 22;
    case 'm': return 23;
    case 'b': return 24;
    case 'p': return 25;
    default: return 0;
    }
}

}  // namespace

// Building the game member has already loaded levels, so the body strips it back: actors are
// deleted, then ship is cleared along with them, then both levels. Each test starts with no actors
// and no level, at scroll 0 in 640x480.
ActorTest::ActorTest() {
    use_allegro_memory();
    for (ACTOR* a : game.actors) delete a;
    game.actors.clear();
    game.ship = nullptr;
    delete game.level;
    delete game.prev_level;
    game.level = nullptr;
    game.prev_level = nullptr;
    game.scroll_x = 0;
    use_hires();
    release_controls();
}

// Resolution and controls are globals that outlive the fixture, so a test that changed them must
// not pass them on to the next.
ActorTest::~ActorTest() {
    spritesys.unload();
    use_hires();
    release_controls();
}

void ActorTest::use_lores() { globals.go_lores(); }
void ActorTest::use_hires() { globals.go_hires(); }
int ActorTest::steps() const { return globals.lores ? 1 : 2; }

// The first row sets the width, so there must be at least one row, and all should be equally long:
// create_bitmap does not clear the pixels a shorter row would leave unwritten.
void ActorTest::set_level(const LEVEL_ROWS& rows) {
    BITMAP* image = create_bitmap((int)rows[0].size(), (int)rows.size());
    for (int y = 0; y < (int)rows.size(); y++)
        for (int x = 0; x < (int)rows[y].size(); x++) putpixel(image, x, y, type_byte(rows[y][x]));
    delete game.level;
    game.level = new LEVEL();
    game.level->set_tile_data(image);
    destroy_bitmap(image);
}

void ActorTest::load_sprites(const std::vector<SPRITE_SIZE>& sizes) {
    int count = 0;
    // The largest index decides the count: with only index 3 listed, four objects are written and
    // 0 to 2 are 1x1 fillers, which keeps 3 at its place.
    for (const SPRITE_SIZE& s : sizes) count = std::max(count, s.index + 1);
    DAT_WRITER dat;
    for (int i = 0; i < count; i++) {
        // If an index is listed twice, the first entry wins.
        auto it = std::find_if(sizes.begin(), sizes.end(), [i](const SPRITE_SIZE& s) { return s.index == i; });
        if (it == sizes.end())
            dat.solid(1, 1, 9);
        else
            dat.solid(it->w, it->h, it->color);
    }
    dat.save("sprites.dat");
    spritesys.load("sprites.dat");
}

void ActorTest::release_controls() {
    for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
    memset(&joy[0], 0, sizeof joy[0]);
}

ACTOR* ActorTest::add(ACTOR* a) {
    game.add_actor(a);
    return a;
}

void ActorTest::run_ticks(int n) {
    for (int i = 0; i < n; i++) {
        actor_pass();
        remove_dead();
    }
}

void ActorTest::actor_pass() {
    for (auto a = game.actors.begin(); a != game.actors.end(); ++a) {
        if ((*a)->is_dead()) continue;
        (*a)->tick(&game);
        (*a)->check_wall_intersects(&game);
        // Stopping at a tests each pair once, from the later actor: of three living actors, the
        // second tests the first, and the third tests both.
        for (auto b = game.actors.begin(); b != a; ++b)
            if (!(*b)->is_dead()) (*a)->check_actor_intersect(**b);
    }
}

void ActorTest::remove_dead() {
    for (auto a = game.actors.begin(); a != game.actors.end();) {
        // The successor is fetched before the removal, so the loop never steps on from a removed
        // element.
        auto next = std::next(a);
        if ((*a)->is_dead()) game.remove_actor(a);
        a = next;
    }
}

// With the default null, no actor is left out.
std::vector<ACTOR*> ActorTest::others(const ACTOR* except) const {
    std::vector<ACTOR*> found;
    for (ACTOR* a : game.actors)
        if (a != except) found.push_back(a);
    return found;
}
