// SPDX-License-Identifier: GPL-3.0-or-later
// A game's tick with many living actors (every pair of them may touch), and
// the painting of a busy frame, each also measured against a full-screen
// blit of the same run: the median, over several rounds, of the two timed
// back to back, so that the load of the machine tells on both alike.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include <vector>

#include "actors/actor.h"
#include "actors/actor_types.h"
#include "actors/explosion.h"
#include "actors/scoretext.h"
#include "app/globals.h"
#include "display/fonts.h"
#include "display/spritesys.h"
#include "game/game.h"
#include "game_data.h"
#include "level/level.h"

namespace {

// A game past its fade-in with n living actors besides the ship: enemies of
// every template standing on a grid over the screen, with some of the
// player's shots between them, so that the pair tests find overlaps. At
// most max_bosses of them are bosses: the others of boss templates take
// the next template that is not one.
void populate(GAME& game, int n, int max_bosses = NR_ACTOR_TYPES) {
    game.fade_dir = 0;
    game.fade_pos = 64;
    game.ship->set_flags(AF_INVULNERABLE);
    int bosses = 0;
    for (int i = 0, type = 0; i < n; i++, type++) {
        while ((actor_type[type % NR_ACTOR_TYPES].flags & AF_BOSS) && bosses >= max_bosses) type++;
        ACTOR* a = new ACTOR(actor_type[type % NR_ACTOR_TYPES]);
        bosses += a->is_boss();
        a->speed = 0;
        a->fire_mode = FIRE_NEVER;
        a->flags |= AF_INVULNERABLE;  // stays alive through the contacts
        if (i % 5 == 4) a->flags = AF_BULLET | AF_INVULNERABLE;
        a->locate(40 + (i * 37) % 580, 40 + (i * 53) % 400);
        game.add_actor(a);
    }
}

BITMAP* frame() {
    static BITMAP* f = create_bitmap(640, 480);
    return f;
}

// One full-screen blit of a memory bitmap: the reference.
void full_blit() {
    static BITMAP* source = [] {
        BITMAP* b = create_bitmap(640, 480);
        clear_to_color(b, 17);
        return b;
    }();
    blit(source, frame(), 0, 0, 0, 0, 640, 480);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Nanoseconds of `reps` calls of f, per call.
template <typename F>
double ns_per_call(F f, int reps) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; i++) f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / reps;
}

// The work timed beside the reference blit in 15 rounds: the medians of
// both, in microseconds, and of their ratio, as counters.
template <typename F>
void against_blit(benchmark::State& state, F work, int reps) {
    std::vector<double> work_ns, blit_ns, ratios;
    for (int round = 0; round < 15; round++) {
        work_ns.push_back(ns_per_call(work, reps));
        blit_ns.push_back(ns_per_call(full_blit, reps));
        ratios.push_back(work_ns.back() / blit_ns.back());
    }
    state.counters["median_us"] = median(work_ns) / 1000;
    state.counters["blit_us"] = median(blit_ns) / 1000;
    state.counters["blits"] = median(ratios);
}

void BM_TickWithLivingActors(benchmark::State& state) {
    use_game_data();
    GAME game;
    populate(game, (int)state.range(0));
    // Over an empty level: the count of actors stays as set.
    delete game.level;
    game.level = new LEVEL();
    for (auto _ : state) game.tick();
    against_blit(
        state, [&] { game.tick(); }, 20);
    state.counters["share_of_1ms"] = state.counters["median_us"] / 1000;  // at most 1 with 500 actors
    state.counters["actors"] = (double)game.actors.size();
}
BENCHMARK(BM_TickWithLivingActors)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

// A busy moment of play: the last level half-way with its walls and its
// picture, 30 enemies, a few shots, explosions and points, the banner
// sliding in and the status line. With one boss, as the levels have them;
// with four big ones at once as the harsh case.
void BM_PaintBusyFrame(benchmark::State& state) {
    use_game_data();
    GAME game;
    game.level_nr = 5;
    game.kill_boss();  // on to the last level
    // Placed as the game's own scrolling would leave it: the total moves
    // with the fine scroll, which keeps every cell on whole cache strips.
    game.scroll_col = game.level->get_width() / 2;
    game.scroll_fine = 10;
    game.scroll_total = game.scroll_col * globals.tile_size + game.scroll_fine;
    game.banner_time = 100;
    populate(game, 36, (int)state.range(0));
    for (int i = 0; i < 4; i++) {
        EXPLOSION* e = new EXPLOSION();
        e->locate(100 + 120 * i, 200);
        e->set_phi(10 * i);
        e->set_animation_clock(10 * i);
        game.add_actor(e);
    }
    for (int i = 0; i < 3; i++) {
        SCORETEXT* s = new SCORETEXT("500", 15);
        s->locate(150 + 150 * i, 300);
        game.add_actor(s);
    }
    for (auto _ : state) game.paint_frame(frame());
    against_blit(
        state, [&] { game.paint_frame(frame()); }, 40);  // blits: at most 5
    int bosses = 0;
    for (ACTOR* a : game.actors) bosses += a->is_boss();
    state.counters["bosses"] = bosses;
}
BENCHMARK(BM_PaintBusyFrame)->ArgName("max_bosses")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
