// SPDX-License-Identifier: GPL-3.0-or-later
// The ship's planned way over the columns ahead: the tiles it may cross and the cheapest rows through them.
#include "autopilot/way_plan.h"

#include "actors/actor.h"
#include "app/globals.h"
#include "game/game.h"
#include "level/tile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

const int SHOOTING_DISTANCE = 5;  // columns ahead from which shootable walls are counted on to go
// Costs of the plan, against one row away from the target for one column.
const int SQUEEZE_COST = 100;  // a row with walls right above and below it
const int SHOOTING_COST = 10;  // a wall still to be shot away
const int NO_PATH = 1 << 28;

int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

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
    bool shootable_in(int col0, int col1, int row) const {
        for (int c = col0; c <= col1; c++)
            if (game.get_tile(c, row).is_shootable()) return true;
        return false;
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

}  // namespace

WAY_PLAN::WAY_PLAN(GAME const& game, ACTOR const& ship, int target, SHOOTING shooting) {
    const int t = globals.tile_size;
    const int rows = globals.scr_tiles_h;
    rows_needed = (ship.get_h() + t - 1) / t;
    const int band = rows_needed;
    back = floor_div(ship.get_l() + game.scroll_x, t);
    const int front = floor_div(ship.get_r() + game.scroll_x, t);
    const int soon = floor_div(ship.get_r() + game.scroll_x + t / 2, t);
    const int occupied_top = std::max(0, ship.get_t() / t);
    const int occupied_bottom = std::min(rows - 1, ship.get_b() / t);
    next = std::max(0, std::min(occupied_top, rows - band));

    const int shot_from = shooting == NO_SHOOTING      ? INT_MAX
                          : shooting == SHOOTING_AHEAD ? front + SHOOTING_DISTANCE
                                                       : back;
    const TILE_GRID grid(game, shot_from);
    const TILE_GRID walls(game, INT_MAX);
    // Step k covers the ship's columns moved k columns on, and the next.
    auto step_free = [&](int k, int top, int bottom) { return grid.block_free(back + k, front + k + 1, top, bottom); };
    // The shots clear only the rows the ship flies in: it must be in the
    // rows of a wall to be shot away some columns before it, unless it
    // backs off to make the time.
    auto enters_shootable = [&](int k, int from, int to) {
        if (shooting != SHOOTING_AHEAD) return false;
        for (int r = to; r < to + band; r++)
            if ((r < from || r >= from + band) && walls.shootable_in(back + k, front + k + 1 + SHOOTING_DISTANCE, r))
                return true;
        return false;
    };
    auto move_free = [&](int k, int from, int to) {
        return step_free(k, std::min(from, to), std::max(from, to) + band - 1) && !enters_shootable(k, from, to);
    };
    // Where the ship may go first: the rows it sweeps on the way within the
    // columns it covers while it moves half a tile on, the band itself up
    // to the next column.
    const int first_lo = std::max(0, occupied_top - 1), first_hi = std::min(rows - band, occupied_bottom - band + 2);
    auto first_step_free = [&](int to) {
        return grid.block_free(back, soon, std::min(occupied_top, to), std::max(occupied_bottom, to + band - 1)) &&
               step_free(0, to, to + band - 1) && !enters_shootable(0, occupied_top, to);
    };
    // A squeeze between walls above and below costs: wider ways are safer;
    // and so does a wall still to be shot away, which the others need not.
    auto squeeze = [&](int k, int r) {
        const int shot = walls.block_free(back + k, front + k + 1, r, r + band - 1) ? 0 : SHOOTING_COST;
        return shot + (step_free(k, r - 1, r - 1) || step_free(k, r + band, r + band) ? 0 : SQUEEZE_COST);
    };

    // The rows the plan would like the band in at each step: the target,
    // or for the way on the middle of the rows through which some way
    // leads on at that step, so that the ship keeps well inside the way
    // and turns early where it bends.
    std::vector<int> aim(LOOKAHEAD + 1, target);
    if (target < 0) {
        std::vector<std::vector<char>> on_a_way(LOOKAHEAD + 1, std::vector<char>(rows, 0));
        for (int to = first_lo; to <= first_hi; to++) on_a_way[1][to] = first_step_free(to);
        for (int k = 1; k < LOOKAHEAD; k++)
            for (int r = 0; r + band <= rows; r++)
                for (int to = std::max(0, r - 1); on_a_way[k][r] && to <= std::min(rows - band, r + 1); to++)
                    on_a_way[k + 1][to] = on_a_way[k + 1][to] || move_free(k, r, to);
        std::vector<char> leads(rows, 0), led(rows, 0);
        for (int r = 0; r + band <= rows; r++) leads[r] = step_free(LOOKAHEAD, r, r + band - 1);
        for (int k = LOOKAHEAD; k >= 1; k--) {
            int lowest = rows, highest = -1;
            for (int r = 0; r + band <= rows; r++) {
                on_a_way[k][r] = on_a_way[k][r] && leads[r];
                if (on_a_way[k][r]) lowest = std::min(lowest, r), highest = r;
            }
            aim[k] = highest < 0 ? occupied_top : (lowest + highest) / 2;
            std::fill(led.begin(), led.end(), 0);
            for (int r = 0; r + band <= rows; r++)
                for (int to = std::max(0, r - 1); k > 1 && to <= std::min(rows - band, r + 1); to++)
                    led[r] = led[r] || (leads[to] && move_free(k - 1, r, to));
            std::swap(leads, led);
        }
        aim[0] = aim[1];
    }

    cost.assign(LOOKAHEAD + 1, std::vector<int>(rows, NO_PATH));
    for (int r = 0; r + band <= rows; r++)
        if (step_free(LOOKAHEAD, r, r + band - 1)) cost[LOOKAHEAD][r] = std::abs(r - aim[LOOKAHEAD]);
    for (int k = LOOKAHEAD - 1; k >= 1; k--)
        for (int r = 0; r + band <= rows; r++) {
            int best = NO_PATH;
            for (int to = std::max(0, r - 1); to <= std::min(rows - band, r + 1); to++)
                if (cost[k + 1][to] < NO_PATH && move_free(k, r, to))
                    best = std::min(best, cost[k + 1][to] + (to != r ? 1 : 0));
            if (best < NO_PATH) cost[k][r] = best + std::abs(r - aim[k]) + squeeze(k, r);
        }
    // From where the ship is now to the band it makes for first.
    int best = NO_PATH;
    for (int to = first_lo; to <= first_hi; to++) {
        if (cost[1][to] >= NO_PATH || !first_step_free(to)) continue;
        const int c = cost[1][to] + std::abs(to - aim[0]);
        if (c < best) {
            best = c;
            next = to;
        }
    }
    way_found = best < NO_PATH;
    if (!way_found) return;
    // The way itself, step by step, as far as the ship should look ahead.
    path.assign(1, next);
    for (int k = 1; k <= PATH_STEPS; k++) {
        const int r = path.back();
        int chosen = r, chosen_cost = NO_PATH;
        for (int to = std::max(0, r - 1); to <= std::min(rows - band, r + 1); to++) {
            const int c = cost[k + 1][to] + (to != r ? 1 : 0);
            if (cost[k + 1][to] < NO_PATH && move_free(k, r, to) && c < chosen_cost) {
                chosen = to;
                chosen_cost = c;
            }
        }
        path.push_back(chosen);
    }
    for (int k = 0; k <= PATH_STEPS; k++)
        for (int r = path[k]; r < path[k] + band; r++)
            shooting_soon = shooting_soon || walls.shootable_in(front, front + SHOOTING_DISTANCE, r);
    // Room is only where there is no wall at all, and only for a band that
    // needs nothing shot away: the shots clear the rows the ship flies in,
    // so it keeps to them.
    auto room_at = [&](int row) { return walls.block_free(back, front + 1, row, row); };
    const bool clear_ahead = walls.block_free(back, front + LOOKAHEAD / 2, next, next + band - 1);
    const bool above = clear_ahead && room_at(next - 1), below = clear_ahead && room_at(next + band);
    side = above == below ? 0 : above ? -1 : 1;
}

bool WAY_PLAN::leads_on(int level_left, int top, int bottom) const {
    const int t = globals.tile_size;
    const int rows = globals.scr_tiles_h;
    const int k = std::max(1, floor_div(level_left, t) - back);
    if (k > LOOKAHEAD) return true;
    for (int r = std::max(0, top / t - 1); r <= std::min(rows - rows_needed, bottom / t - rows_needed + 2); r++)
        if (cost[k][r] < NO_PATH) return true;
    return false;
}
