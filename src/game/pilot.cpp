// The automatic player: its short plan around the walls, its targets and its keys; and a whole game
// played through by it.
#include "game/pilot.h"

#include "actors/actor.h"
#include "actors/ship.h"
#include "app/globals.h"
#include "game/game.h"
#include "level/level.h"
#include "level/tile.h"

#include <allegro.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

const int INVULNERABLE_POWERUP = 3;
// Ticks of protection left below which the pilot asks for more and takes
// it when nothing else is to be done, and below which it goes for it first.
const int STOCK_UP = 1500;
const int RUNNING_OUT = 450;
const int F1_INTERVAL = 24;       // ticks between two presses of F1
const int LOOKAHEAD = 12;         // columns of the plan
const int SHIP_COLUMN = 4;        // where the ship waits, in tiles from the left
const int MOVE_TICKS = 32;        // how far ahead a move is played out
const int SHOOTING_DISTANCE = 2;  // columns ahead from which shootable walls are counted on to go
// Costs of the plan, against one row away from the target for one column.
const int SQUEEZE_COST = 100; // a row with walls right above and below it
const int SHOOTING_COST = 10; // a wall still to be shot away
const int NO_PATH = 1 << 28;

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
// let go", each played out tick by tick with the scrolling and the walls,
// the first of those that stay clear of the walls longest that ends
// nearest to the goal. The height counts more than the place along.
void keys_toward(GAME const& game, SHIP const& ship, int goal_x, int goal_y, int& kx, int& ky) {
    const int steps = globals.lores ? 1 : 2;
    const int scroll_step = steps * game.scroll_speed;
    const int w = ship.get_w(), h = ship.get_h(), half_w = w / 2, half_h = h / 2;
    const int held_ticks[] = {1, 3, 6, 10, 16};
    const int t = globals.tile_size;
    const int reach = MOVE_TICKS * (scroll_step + steps * ship.get_speed()) / t + 2;
    const SOLID_MAP map(game, (game.scroll_x - w) / t - 1, globals.scr_tiles_w + reach + 2);
    int best_clear = -1, best_miss = 0;
    kx = ky = 0;
    for (int y_key = -1; y_key <= 1; y_key++)
        for (int x_key = -1; x_key <= 1; x_key++)
            for (int n : held_ticks) {
                if (!x_key && !y_key && n > 1) break;
                MOTION m{ship.get_cx(), ship.get_cy(), ship.vx, ship.vy, ship.accel_countdown};
                int scroll_x = game.scroll_x, clear = 0;
                for (; clear < MOVE_TICKS; clear++) {
                    const bool held = clear < n;
                    m.tick(held ? x_key : 0, held ? y_key : 0, ship.get_speed(), ship.accel_interval, steps);
                    m.x = std::max(half_w, std::min(m.x, globals.scr_w));
                    m.y = std::max(half_h, std::min(m.y, globals.scr_h - half_h));
                    scroll_x += scroll_step;
                    if (touches_wall(map, w, h, m.x, m.y, scroll_x)) break;
                }
                const int miss = 4 * std::abs(m.y - goal_y) + std::abs(m.x - goal_x) + n / 4;
                if (clear > best_clear || (clear == best_clear && miss < best_miss)) {
                    best_clear = clear;
                    best_miss = miss;
                    kx = x_key;
                    ky = y_key;
                }
            }
}

// The tiles the ship plans over: solid tiles block it; shootable ones only
// when it does not count on shooting them away before it gets there, from
// column `shot_from` on.
class TILE_GRID {
public:
    TILE_GRID(GAME const& g, int shot_from) : game(g), shot_from(shot_from) {}

    bool free(int col, int row) const {
        if (row < 0 || row >= globals.scr_tiles_h) return false;
        TILE t = game.get_tile(col, row);
        return !t.is_solid() || (col >= shot_from && t.is_shootable());
    }
    bool block_free(int col0, int col1, int top, int bottom) const {
        for (int c = col0; c <= col1; c++)
            for (int r = top; r <= bottom; r++)
                if (!free(c, r)) return false;
        return true;
    }

private:
    GAME const& game;
    int shot_from;
};

} // namespace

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

PILOT::PILOT(GAME const& g, bool cheats) : game(g), cheat_typed(!cheats) {}

TICK_KEYS PILOT::steer() {
    TICK_KEYS keys;
    if (!cheat_typed) {
        for (char c : game.cheat_word1) keys.typed.push_back((unsigned char)c);
        cheat_typed = true;
    }
    keys.held = TICK_KEYS::FIRE;
    SHIP const* ship = game.ship && game.ship->is_player() ? dynamic_cast<SHIP const*>(game.ship) : nullptr;
    if (!ship) return keys;

    if (ship->invulnerable_time < STOCK_UP && shield_row_ahead(*ship) < 0 &&
        game.tick_count - last_f1 >= F1_INTERVAL && game.cheat_keys) {
        keys.typed.push_back(KEY_F1 << 8);
        last_f1 = game.tick_count;
    }

    // The ship plans in the rows it needs, around shootable walls first and
    // then through them, and then keeps to the side with room to spare.
    const int t = globals.tile_size;
    const int band = (ship->get_h() + t - 1) / t;
    int next_row = 0, room = 0;
    bool found = false;
    for (int through_shootable = 0; through_shootable < 2 && !found; through_shootable++)
        found = plan_row(*ship, band, target_row(*ship, band), through_shootable, next_row, room);
    const int goal_y = next_row * t + band * t / 2 + room * t / 2;
    const int goal_x = found ? SHIP_COLUMN * t : ship->get_w() / 2; // no way on: back off
    int dx = 0, dy = 0;
    keys_toward(game, *ship, goal_x, goal_y, dx, dy);
    if (dy < 0) keys.held |= TICK_KEYS::UP;
    if (dy > 0) keys.held |= TICK_KEYS::DOWN;
    if (dx < 0) keys.held |= TICK_KEYS::LEFT;
    if (dx > 0) keys.held |= TICK_KEYS::RIGHT;
    return keys;
}

// The row of the nearest invulnerability power-up on a free tile between
// the ship and the screen's right edge; -1 for none.
int PILOT::shield_row_ahead(ACTOR const& ship) const {
    const int t = globals.tile_size;
    const int first = floor_div(ship.get_l() + game.scroll_x, t);
    const int last = floor_div(game.scroll_x + globals.scr_w - 1, t);
    for (int c = first; c <= last; c++)
        for (int r = 0; r < globals.scr_tiles_h; r++) {
            TILE tile = game.get_tile(c, r);
            if (tile.get_powerup_type() == INVULNERABLE_POWERUP && !tile.is_solid()) return r;
        }
    return -1;
}

// The top row of the band of rows the ship would like to fly in: that of
// the protection when it runs out, of the boss, of more protection, of the
// nearest enemy ahead, or where it is.
int PILOT::target_row(ACTOR const& ship, int band) const {
    const int t = globals.tile_size;
    const int rows = globals.scr_tiles_h;
    auto top_for = [&](int row) { return std::max(0, std::min(row - (band - 1) / 2, rows - band)); };

    ACTOR const* boss = nullptr;
    ACTOR const* nearest = nullptr;
    for (ACTOR const* a : game.actors) {
        if (a->is_dead() || !a->is_enemy() || a->is_bullet() || a->is_explosion()) continue;
        if (a->is_boss()) boss = a;
        if (a->get_cx() > ship.get_cx() && a->get_l() < globals.scr_w &&
            (!nearest || a->get_cx() < nearest->get_cx()))
            nearest = a;
    }
    const int shield_row = shield_row_ahead(ship);
    const int left = ship.invulnerable_time;
    if (shield_row >= 0 && (left < RUNNING_OUT || (!boss && left < STOCK_UP))) return top_for(shield_row);
    if (boss) return top_for(boss->get_cy() / t);
    if (nearest) return top_for(nearest->get_cy() / t);
    return top_for(ship.get_cy() / t);
}

// Plans the band's way over the next columns, one row up or down per
// column at most, near the target row and clear of squeezes; answers the
// next band, the side (-1 above, 1 below) where it has a free row to use
// as room, and whether there is a way on at all.
bool PILOT::plan_row(ACTOR const& ship, int band, int target, bool through_shootable, int& next_row,
                     int& room) const {
    const int t = globals.tile_size;
    const int rows = globals.scr_tiles_h;
    const int back = floor_div(ship.get_l() + game.scroll_x, t);
    const int front = floor_div(ship.get_r() + game.scroll_x, t);
    const int soon = floor_div(ship.get_r() + game.scroll_x + t / 2, t);
    const int occupied_top = std::max(0, ship.get_t() / t);
    const int occupied_bottom = std::min(rows - 1, ship.get_b() / t);
    next_row = std::max(0, std::min(occupied_top, rows - band));
    room = 0;

    TILE_GRID grid(game, through_shootable ? front + SHOOTING_DISTANCE : INT_MAX);
    const TILE_GRID walls(game, INT_MAX);
    // Step k covers the ship's columns moved k columns on, and the next.
    auto step_free = [&](int k, int top, int bottom) { return grid.block_free(back + k, front + k + 1, top, bottom); };
    // A squeeze between walls above and below costs: wider ways are safer;
    // and so does a wall still to be shot away, which the others need not.
    auto squeeze = [&](int k, int r) {
        const int shooting = walls.block_free(back + k, front + k + 1, r, r + band - 1) ? 0 : SHOOTING_COST;
        return shooting + (step_free(k, r - 1, r - 1) || step_free(k, r + band, r + band) ? 0 : SQUEEZE_COST);
    };
    std::vector<int> cost(rows, NO_PATH), next(rows, NO_PATH);
    for (int r = 0; r + band <= rows; r++)
        if (step_free(LOOKAHEAD, r, r + band - 1)) cost[r] = std::abs(r - target);
    for (int k = LOOKAHEAD - 1; k >= 1; k--) {
        for (int r = 0; r < rows; r++) {
            int best = NO_PATH;
            for (int to = std::max(0, r - 1); r + band <= rows && to <= std::min(rows - band, r + 1); to++) {
                if (cost[to] >= NO_PATH) continue;
                if (!step_free(k, std::min(r, to), std::max(r, to) + band - 1)) continue;
                best = std::min(best, cost[to] + (to != r ? 1 : 0));
            }
            next[r] = best >= NO_PATH ? NO_PATH : best + std::abs(r - target) + squeeze(k, r);
        }
        std::swap(cost, next);
    }
    // From where the ship is now to the band it makes for first.
    int best = NO_PATH;
    for (int to = std::max(0, occupied_top - 1); to <= std::min(rows - band, occupied_bottom - band + 2); to++) {
        if (cost[to] >= NO_PATH) continue;
        // The rows it sweeps on the way within the columns it covers while
        // it moves half a tile on, the band itself up to the next column.
        if (!grid.block_free(back, soon, std::min(occupied_top, to), std::max(occupied_bottom, to + band - 1)) ||
            !step_free(0, to, to + band - 1))
            continue;
        const int c = cost[to] + std::abs(to - target);
        if (c < best) {
            best = c;
            next_row = to;
        }
    }
    if (best >= NO_PATH) return false;
    // Room is only where there is no wall at all, and only for a band that
    // needs nothing shot away: the shots clear the rows the ship flies in,
    // so it keeps to them.
    auto room_at = [&](int row) { return walls.block_free(back, front + 1, row, row); };
    const bool clear_ahead = walls.block_free(back, front + LOOKAHEAD / 2, next_row, next_row + band - 1);
    const bool above = clear_ahead && room_at(next_row - 1), below = clear_ahead && room_at(next_row + band);
    room = above == below ? 0 : above ? -1 : 1;
    return true;
}

std::vector<LEVEL_RESULT> play_through(int spare_ticks) {
    std::vector<LEVEL_RESULT> results;
    GAME game;
    PILOT pilot(game);
    const int ticks_per_column = 16;
    while (!game.done) {
        LEVEL_RESULT r{game.level_nr, 0, false, {}};
        const int width = game.level ? game.level->get_width() : 0;
        const int limit = (width + globals.scr_tiles_w + 1) * ticks_per_column + spare_ticks;
        LEVEL_RESULT::LOSS seen{0, 0, false};
        bool had_ship = true;
        while (!game.done && game.level_nr == r.level_nr && r.ticks < limit) {
            run_tick(game, pilot.steer());
            r.ticks++;
            const bool has_ship = game.ship && game.ship->is_player();
            if (had_ship && !has_ship) r.losses.push_back(seen);
            if (has_ship) {
                const int t = globals.tile_size;
                seen = {floor_div(game.ship->get_cx() + game.scroll_x, t), game.ship->get_cy() / t,
                        game.ship->is_invulnerable()};
            }
            had_ship = has_ship;
        }
        r.finished = game.level_nr != r.level_nr;
        results.push_back(r);
        if (!r.finished) break;
    }
    return results;
}
