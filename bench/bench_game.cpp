// A game's tick with many living actors (every pair is tested, so the cost
// grows with the square of their number), and the painting of a busy frame
// measured against a full-screen blit of the same run.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <unistd.h>

#include "actors/actor.h"
#include "actors/actor_types.h"
#include "actors/explosion.h"
#include "actors/scoretext.h"
#include "app/globals.h"
#include "display/fonts.h"
#include "display/spritesys.h"
#include "game/game.h"
#include "level/level.h"

namespace {

void use_data() {
    static bool loaded = [] {
        install_allegro(SYSTEM_NONE, &errno, atexit);
        set_color_depth(8);
        globals.go_hires();
        if (chdir(QUAX_DATA_DIR) != 0) abort();
        spritesys.load(globals.sprite_file);
        fonts = new FONTS(globals.font_file);
        return true;
    }();
    (void)loaded;
}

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
        a->flags |= AF_INVULNERABLE; // stays alive through the contacts
        if (i % 5 == 4) a->flags = AF_BULLET | AF_INVULNERABLE;
        a->locate(40 + (i * 37) % 580, 40 + (i * 53) % 400);
        game.add_actor(a);
    }
}

void BM_TickWithLivingActors(benchmark::State& state) {
    use_data();
    GAME game;
    populate(game, (int)state.range(0));
    // Over an empty level: the count of actors stays as set.
    delete game.level;
    game.level = new LEVEL();
    for (auto _ : state) game.tick();
    state.counters["actors"] = (double)game.actors.size();
}
BENCHMARK(BM_TickWithLivingActors)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

BITMAP* frame() {
    static BITMAP* f = create_bitmap(640, 480);
    return f;
}

// Nanoseconds of one full-screen blit of a memory bitmap, averaged.
double blit_ns() {
    static BITMAP* source = [] {
        BITMAP* b = create_bitmap(640, 480);
        clear_to_color(b, 17);
        return b;
    }();
    const int reps = 500;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; i++) blit(source, frame(), 0, 0, 0, 0, 640, 480);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / reps;
}

// A busy moment of play: the last level half-way with its walls and its
// picture, 30 enemies, a few shots, explosions and points, the banner
// sliding in and the status line. With one boss, as the levels have them;
// with four big ones at once as the harsh case.
void BM_PaintBusyFrame(benchmark::State& state) {
    use_data();
    GAME game;
    game.level_nr = 5;
    game.kill_boss(); // on to the last level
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
    // The same paint timed beside the blit, for their ratio.
    const int reps = 200;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; i++) game.paint_frame(frame());
    const double paint = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / reps;
    const double blit = blit_ns();
    state.counters["blit_us"] = blit / 1000;
    state.counters["blits"] = paint / blit; // at most 5
    int bosses = 0;
    for (ACTOR* a : game.actors) bosses += a->is_boss();
    state.counters["bosses"] = bosses;
}
BENCHMARK(BM_PaintBusyFrame)->ArgName("max_bosses")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
