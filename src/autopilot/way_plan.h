// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUTOPILOT_WAY_PLAN_H
#define QUAX_AUTOPILOT_WAY_PLAN_H

#include <vector>

class ACTOR;
class GAME;

// The ship's way through the walls over the columns ahead, planned for the
// band of rows it needs: one row up or down per column at most, near a
// target row, clear of squeezes between walls, and counting on shootable
// walls being shot away as far as `shooting` says.
class WAY_PLAN {
public:
    enum SHOOTING {
        NO_SHOOTING,       // every wall stands
        SHOOTING_AHEAD,    // those far enough ahead for the shots to clear in time
        SHOOTING_ANYWHERE  // all of them
    };
    static const int LOOKAHEAD = 20;  // columns

    // A target row below 0 plans for the way on: the row at the end of the
    // plan that the ship can reach nearest to the row it is in, so that it
    // makes for it early, not when a dead end comes in sight.
    WAY_PLAN(GAME const& game, ACTOR const& ship, int target_row, SHOOTING shooting);

    bool found() const { return way_found; }
    // The top row of the band to make for first, and the side (-1 above,
    // 1 below, 0 neither) with a free row beside it to keep to.
    int next_row() const { return next; }
    int room() const { return side; }
    int band() const { return rows_needed; }
    // The top row of the band `steps` columns on along the way, 0 to
    // PATH_STEPS; the next row when no way was found.
    int row_on_way(int steps) const { return path.empty() ? next : path[steps]; }
    static const int PATH_STEPS = 3;
    // Whether the way soon leads through a wall still to be shot away, so
    // close that the ship had better give its shots more time.
    bool shooting_soon_on_way() const { return shooting_soon; }
    // Whether a ship whose box starts at level x `level_left` and covers the
    // screen heights top to bottom still has a way on from there; beyond the
    // plan's columns it is taken to have one.
    bool leads_on(int level_left, int top, int bottom) const;

private:
    int rows_needed;
    int back;  // the ship's first column, where the plan starts
    bool way_found = false;
    int next = 0;
    int side = 0;
    // cost[k][r]: what the way costs from the band with top row r with the
    // ship k columns on; NO_PATH where there is none.
    std::vector<std::vector<int>> cost;
    std::vector<int> path;
    bool shooting_soon = false;
};

#endif
