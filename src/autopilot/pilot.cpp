// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic player: the moves it plays out against the walls and the foreseen dangers, the aim it
// picks along its planned way, and whole games or single levels played through by it.
#include "autopilot/pilot.h"

#include "actors/actor.h"
#include "actors/ship.h"
#include "actors/weapon.h"
#include "app/globals.h"
#include "autopilot/danger_forecast.h"
#include "autopilot/way_plan.h"
#include "game/game.h"
#include "game/game_random.h"
#include "level/level.h"
#include "level/powerup.h"
#include "level/tile.h"

#include <allegro.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Ticks of protection left below which the pilot asks for more and takes
// it when nothing else is to be done, and below which it goes for it first.
const int STOCK_UP = 1500;
const int RUNNING_OUT = 450;
const int F1_INTERVAL = 24;                       // ticks between two presses of F1
const int SHIP_COLUMN = 4;                        // where the ship waits, in tiles from the left
const int HESITATION_ODDS = 20;                   // a hesitating pilot keeps its keys in one tick out of so many
const int GOAL_STEPS = 2;                         // columns along the planned way at which the ship aims
const int MOVE_TICKS = DANGER_FORECAST::HORIZON;  // how far ahead a move is played out
const int CLOSE_CALL_COST = 8;                    // a tick passing a danger closely, against a pixel off the goal
const int HIT_COST = 2000;                        // a hit the shield takes
const int DOOMED = MOVE_TICKS / 2;                // how long a move that leads into a dead end counts as clear

int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The ship's inertia, as it follows the controls: both velocities move one
// unit toward the keys' step when the shared countdown has run out, which
// then starts again. Positions move by the velocity `steps` times a tick.
struct MOTION {
    int x, y, vx, vy, countdown;

    void tick(int kx, int ky, int speed, int interval, int steps) {
        countdown -= 1;
        if (countdown <= 0) {
            countdown = 0;
            const int tx = kx * speed, ty = ky * speed;
            if (vx != tx || vy != ty) {
                countdown = interval;
                vx += vx < tx ? 1 : vx > tx ? -1 : 0;
                vy += vy < ty ? 1 : vy > ty ? -1 : 0;
            }
        }
        x += vx * steps;
        y += vy * steps;
    }
};

// The solid tiles of the columns a move can reach, looked up once a tick:
// the moves ask for them thousands of times.
class SOLID_MAP {
public:
    SOLID_MAP(GAME const& g, int first_col, int nr_cols) : game(g), first(first_col), cols(nr_cols) {
        rows = globals.scr_tiles_h;
        cells.resize((size_t)cols * rows);
        for (int c = 0; c < cols; c++)
            for (int r = 0; r < rows; r++) cells[(size_t)c * rows + r] = game.get_tile(first + c, r).is_solid();
    }
    bool solid(int col, int row) const {
        if (col < first || col >= first + cols || row < 0 || row >= rows) return game.get_tile(col, row).is_solid();
        return cells[(size_t)(col - first) * rows + row];
    }

private:
    GAME const& game;
    int first, cols, rows;
    std::vector<char> cells;
};

// Whether a box of w x h centred on (x, y) touches a solid tile with the
// screen's left edge at level x scroll_x, as the game's wall test sees it.
bool touches_wall(SOLID_MAP const& map, int w, int h, int x, int y, int scroll_x) {
    const int t = globals.tile_size;
    const int l = x - w / 2, top = y - h / 2;
    for (int row = top / t; row <= (top + h - 1) / t; row++)
        for (int col = (l + scroll_x) / t; col <= (l + w - 1 + scroll_x) / t; col++)
            if (map.solid(col, row)) return true;
    return false;
}

// The keys for this tick: of the moves "hold these keys for n ticks, then
// let go", each played out tick by tick with the scrolling, the walls and
// the dangers foreseen, the first of those that stay clear longest that
// ends nearest to the goal, passing as few dangers closely as it can. The
// height counts more than the place along.
void keys_toward(GAME const& game, SHIP const& ship, DANGER_FORECAST const& dangers, WAY_PLAN const& plan, int goal_x,
                 int goal_y, int& kx, int& ky) {
    const int steps = globals.lores ? 1 : 2;
    const int scroll_step = steps * game.scroll_speed;
    const int w = ship.get_w(), h = ship.get_h(), half_w = w / 2, half_h = h / 2;
    const int held_ticks[] = {1, 3, 6, 10, 16, 24, MOVE_TICKS};
    const int t = globals.tile_size;
    const int reach = MOVE_TICKS * (scroll_step + steps * ship.get_speed()) / t + 2;
    const SOLID_MAP map(game, (game.scroll_x - w) / t - 1, globals.scr_tiles_w + reach + 2);
    const bool walls_kill = !(ship.get_flags() & AF_WALLBOUNCE);
    const BOX body = opaque_box(ship).moved(-ship.get_cx(), -ship.get_cy());
    const int margin = globals.lores ? 1 : 2, near = globals.lores ? 6 : 12;
    int best_clear = -1, best_miss = 0;
    kx = ky = 0;
    for (int y_key = -1; y_key <= 1; y_key++)
        for (int x_key = -1; x_key <= 1; x_key++)
            for (int n : held_ticks) {
                if (!x_key && !y_key && n > 1) break;
                MOTION m{ship.get_cx(), ship.get_cy(), ship.vx, ship.vy, ship.accel_countdown};
                int scroll_x = game.scroll_x, clear = 0, close_calls = 0, hits = 0;
                int protected_until = ship.invulnerable_time, hits_to_spare = ship.get_shield() - 1;
                for (; clear < MOVE_TICKS; clear++) {
                    const bool held = clear < n;
                    m.tick(held ? x_key : 0, held ? y_key : 0, ship.get_speed(), ship.accel_interval, steps);
                    m.x = std::max(half_w, std::min(m.x, globals.scr_w));
                    m.y = std::max(half_h, std::min(m.y, globals.scr_h - half_h));
                    scroll_x += scroll_step;
                    if (walls_kill && touches_wall(map, w, h, m.x, m.y, scroll_x)) break;
                    const int k = clear + 1;
                    if (protected_until > k) continue;  // nothing but walls can hurt it now
                    const BOX at = body.moved(m.x, m.y);
                    if (dangers.hits(at.grown(margin), k)) {
                        // A shield to spare takes the hit and protects a while.
                        if (hits_to_spare == 0) break;
                        hits_to_spare--;
                        hits++;
                        protected_until = k + HIT_PROTECTION_TICKS;
                        continue;
                    }
                    if (dangers.hits(at.grown(near), k)) close_calls++;
                }
                // A move that ends where the walls leave no way on is lost
                // too, only later.
                if (clear == MOVE_TICKS && !plan.leads_on(m.x - half_w + scroll_x, m.y - half_h, m.y + half_h - 1))
                    clear = DOOMED;
                const int miss = 4 * std::abs(m.y - goal_y) + std::abs(m.x - goal_x) + n / 4 +
                                 CLOSE_CALL_COST * close_calls + HIT_COST * hits;
                if (clear > best_clear || (clear == best_clear && miss < best_miss)) {
                    best_clear = clear;
                    best_miss = miss;
                    kx = x_key;
                    ky = y_key;
                }
            }
}

}  // namespace

void TICK_KEYS::apply(GAME& game) const {
    key[KEY_LEFT] = (held & LEFT) != 0;
    key[KEY_RIGHT] = (held & RIGHT) != 0;
    key[KEY_UP] = (held & UP) != 0;
    key[KEY_DOWN] = (held & DOWN) != 0;
    key[KEY_RCONTROL] = (held & FIRE) != 0;
    for (int k : typed) game.handle_key(k);
}

void run_tick(GAME& game, const TICK_KEYS& keys) {
    keys.apply(game);
    game.tick();
}

PILOT::PILOT(GAME const& g, bool with_cheats, unsigned hesitation_seed)
    : game(g), cheats(with_cheats), cheat_typed(!with_cheats), hesitates(hesitation_seed != 0),
      nerves(hesitation_seed) {}

TICK_KEYS PILOT::steer() {
    TICK_KEYS keys;
    if (!cheat_typed) {
        for (char c : game.cheat_word1) keys.typed.push_back((unsigned char)c);
        cheat_typed = true;
    }
    keys.held = TICK_KEYS::FIRE;
    SHIP const* ship = game.ship && game.ship->is_player() ? dynamic_cast<SHIP const*>(game.ship) : nullptr;
    if (!ship) return keys;

    if (ship->invulnerable_time < STOCK_UP && powerup_row_ahead(ship->get_l(), POWERUP_INVULNERABLE) < 0 &&
        game.tick_count - last_f1 >= F1_INTERVAL && game.cheat_keys) {
        keys.typed.push_back(KEY_F1 << 8);
        last_f1 = game.tick_count;
    }

    // Shootable walls count as gone first where the ship's shots have time
    // to clear them, and when that leaves no way either, anywhere. With a
    // wall to shoot close ahead, or no way at all, the ship backs off.
    const int t = globals.tile_size;
    const AIM aim = choose_aim(*ship);
    WAY_PLAN plan(game, *ship, aim.row, WAY_PLAN::NO_SHOOTING);
    if (!plan.found()) plan = WAY_PLAN(game, *ship, aim.row, WAY_PLAN::SHOOTING_AHEAD);
    if (!plan.found()) plan = WAY_PLAN(game, *ship, aim.row, WAY_PLAN::SHOOTING_ANYWHERE);
    // The ship keeps to the side with room to spare; once in the rows of
    // the aim, it makes for its exact height.
    // The ship heads for where the way will be a little further on: it can
    // climb and dive faster than the plan's one row per column.
    const int goal_row = plan.row_on_way(GOAL_STEPS);
    int goal_y = goal_row * t + plan.band() * t / 2 + (goal_row == plan.next_row() ? plan.room() * t / 2 : 0);
    if (plan.found() && plan.next_row() == aim.row && aim.y >= 0) goal_y = aim.y;
    const int goal_x = plan.found() && !plan.shooting_soon_on_way() ? SHIP_COLUMN * t : ship->get_w() / 2;
    const DANGER_FORECAST dangers(game, *ship);
    int dx = 0, dy = 0;
    keys_toward(game, *ship, dangers, plan, goal_x, goal_y, dx, dy);
    if (dy < 0) keys.held |= TICK_KEYS::UP;
    if (dy > 0) keys.held |= TICK_KEYS::DOWN;
    if (dx < 0) keys.held |= TICK_KEYS::LEFT;
    if (dx > 0) keys.held |= TICK_KEYS::RIGHT;
    if (hesitates && nerves() % HESITATION_ODDS == 0) keys.held = held_before;
    held_before = keys.held;
    return keys;
}

// Where the ship would like to fly: when its protection runs out, at the
// invulnerability power-up; then at a power-up ahead (without cheats), at
// a height from which it hits the boss and the boss's guns miss it, at
// more protection, in line with the nearest enemy ahead, or where it is.
PILOT::AIM PILOT::choose_aim(SHIP const& ship) const {
    const int t = globals.tile_size;
    const int rows = globals.scr_tiles_h;
    const int band = (ship.get_h() + t - 1) / t;
    auto top_for = [&](int row) { return std::max(0, std::min(row - (band - 1) / 2, rows - band)); };
    auto at_height = [&](int y) { return AIM{top_for(y / t), y}; };

    ACTOR const* boss = nullptr;
    ACTOR const* nearest = nullptr;
    for (ACTOR const* a : game.actors) {
        if (a->is_dead() || !a->is_enemy() || a->is_bullet() || a->is_explosion()) continue;
        if (a->is_boss()) boss = a;
        const bool ahead = a->get_cx() > ship.get_cx() && a->get_l() < globals.scr_w;
        if (ahead && (!nearest || a->get_cx() < nearest->get_cx())) nearest = a;
    }
    const int shield_row = powerup_row_ahead(ship.get_l(), POWERUP_INVULNERABLE);
    const int left = ship.invulnerable_time;
    if (cheats) {
        if (shield_row >= 0 && (left < RUNNING_OUT || (!boss && left < STOCK_UP))) return {top_for(shield_row), -1};
        if (boss) return at_height(boss->get_cy());
        if (nearest) return {top_for(nearest->get_cy() / t), -1};
        return {top_for(ship.get_cy() / t), -1};
    }
    const int powerup_row = powerup_row_ahead(ship.get_r(), 0);
    if (powerup_row >= 0) return {top_for(powerup_row), -1};
    if (boss) return at_height(boss_fighting_height(ship, *boss));
    return {-1, -1};  // the way on
}

// The height nearest the ship's from which its shots hit the boss while
// the boss's own shots pass above or below it.
int PILOT::boss_fighting_height(SHIP const& ship, ACTOR const& boss) const {
    const BOX body = opaque_box(boss);
    std::vector<int> guns;
    for (WEAPON* w : boss.weapons)
        if (w) {
            const std::vector<int> h = w->shot_heights(boss);
            guns.insert(guns.end(), h.begin(), h.end());
        }
    const int clearance = ship.get_h() / 2 + ship.get_h() / 3;
    int best = boss.get_cy(), best_distance = INT_MAX;
    for (int y = std::max(body.t + 4, ship.get_h() / 2); y <= std::min(body.b - 4, globals.scr_h - ship.get_h() / 2);
         y++) {
        bool safe = true;
        for (int g : guns) safe = safe && std::abs(g - y) >= clearance;
        const int distance = std::abs(y - ship.get_cy());
        if (safe && distance < best_distance) {
            best = y;
            best_distance = distance;
        }
    }
    return best;
}

// The row of the nearest power-up of `kind` (any kind for 0) on a free tile
// between screen x `from_x` and the screen's right edge; -1 for none.
int PILOT::powerup_row_ahead(int from_x, int kind) const {
    const int t = globals.tile_size;
    const int first = floor_div(from_x + game.scroll_x, t);
    const int last = floor_div(game.scroll_x + globals.scr_w - 1, t);
    for (int c = first; c <= last; c++)
        for (int r = 0; r < globals.scr_tiles_h; r++) {
            TILE tile = game.get_tile(c, r);
            if (tile.get_powerup_type() != 0 && (kind == 0 || tile.get_powerup_type() == kind) && !tile.is_solid())
                return r;
        }
    return -1;
}

int level_time_limit(GAME const& game, int spare_ticks) {
    const int ticks_per_column = 16;
    const int width = game.level ? game.level->get_width() : 0;
    return (width + globals.scr_tiles_w + 1) * ticks_per_column + spare_ticks;
}

namespace {

// Watches a game tick by tick for its ships: where the one in play was last
// seen, and that place noted as a loss when it is gone.
class SHIP_WATCH {
public:
    // After a tick: true when a new ship has come into play.
    bool after_tick(GAME const& game, std::vector<LEVEL_RESULT::LOSS>& losses) {
        const bool has_ship = game.ship && game.ship->is_player();
        if (had_ship && !has_ship) losses.push_back(seen);
        if (has_ship) {
            const int t = globals.tile_size;
            seen = {floor_div(game.ship->get_cx() + game.scroll_x, t), game.ship->get_cy() / t,
                    game.ship->is_invulnerable()};
        }
        const bool new_ship = has_ship && !had_ship;
        had_ship = has_ship;
        return new_ship;
    }

private:
    LEVEL_RESULT::LOSS seen{0, 0, false};
    bool had_ship = true;
};

// Plays the game's current level with the pilot until its boss dies, the
// game ends or the time runs out: the level's limit from its start, or
// with `per_ship` from each ship's start.
LEVEL_RESULT play_on(GAME& game, PILOT& pilot, int spare_ticks, bool per_ship) {
    LEVEL_RESULT r{game.level_nr, 0, false, {}};
    SHIP_WATCH watch;
    int limit = level_time_limit(game, spare_ticks), since_start = 0;
    while (!game.done && game.level_nr == r.level_nr && since_start < limit) {
        run_tick(game, pilot.steer());
        r.ticks++;
        since_start++;
        if (watch.after_tick(game, r.losses) && per_ship) {
            limit = level_time_limit(game, spare_ticks);
            since_start = 0;
        }
    }
    r.finished = game.level_nr != r.level_nr;
    return r;
}

}  // namespace

std::vector<LEVEL_RESULT> play_through(int spare_ticks) {
    std::vector<LEVEL_RESULT> results;
    GAME game;
    PILOT pilot(game);
    while (!game.done) {
        results.push_back(play_on(game, pilot, spare_ticks, false));
        if (!results.back().finished) break;
    }
    return results;
}

LEVEL_RUN play_level(int level, int difficulty, unsigned seed, int spare_ticks) {
    game_random = GAME_RANDOM(seed);
    GAME game(difficulty, level);
    PILOT pilot(game, false, seed);
    const LEVEL_RESULT r = play_on(game, pilot, spare_ticks, true);
    return {r.finished, (int)r.losses.size(), r.ticks, r.losses};
}

GAME_RUN play_game(int difficulty, unsigned seed, int spare_ticks) {
    game_random = GAME_RANDOM(seed);
    GAME game(difficulty);
    PILOT pilot(game, false, seed);
    GAME_RUN run{false, 1, 0, {}};
    while (!game.done) {
        run.level_reached = game.level_nr;
        run.levels.push_back(play_on(game, pilot, spare_ticks, true));
        if (!run.levels.back().finished) break;
    }
    run.won = game.done && run.levels.back().finished;
    run.score = game.player.score;
    return run;
}
