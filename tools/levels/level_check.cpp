// SPDX-License-Identifier: GPL-3.0-or-later
// The level checks: the passage the ship needs, the boss, the power-ups and the end column.
#include "level_check.h"

#include <algorithm>

#include "tile_kind.h"

namespace {

// Checks whether a ship can get through a level, adding messages to the caller's list and keeping
// counts and places in the object for the report. `run` tallies the tiles in one sweep and tests
// the end columns; when a boss is required it also has `find_passage` trace the ship's possible
// positions forwards and backwards. `print` only reads the stored results, so `run` must come
// first. The tallies are added to and not cleared by `run`, so each level needs its own object.
// Shootable walls count as free in every passage test.
bool is_free(const LEVEL_SOURCE& level, int x, int y) {
    TILE_KIND kind = TILE_KIND::of(level.at(x, y));
    return !kind.solid || kind.shootable;  // a shootable wall can be shot away
}

bool rows_free(const LEVEL_SOURCE& level, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y)
        if (!is_free(level, x, y)) return false;
    return true;
}

// The ship is a window of PASSAGE_ROWS free rows that moves one column at a
// time and one row up or down at most; to move it needs the rows it sweeps
// free in both columns.
bool can_move(const LEVEL_SOURCE& level, int x, int from, int to) {
    // With a window of 4 rows, moving from row 5 to row 6 sweeps rows 5 to 9: the top is the
    // smaller row, and the bottom is 6 + 4 - 1.
    int top = std::min(from, to), bottom = std::max(from, to) + LEVEL_CHECK::PASSAGE_ROWS - 1;
    return rows_free(level, x, top, bottom) && rows_free(level, x + 1, top, bottom);
}

}  // namespace

bool LEVEL_CHECK::run(const LEVEL_SOURCE& level, bool needs_boss, std::vector<std::string>& errors) {
    // The list may already hold messages from other levels, so success means that it did not grow
    // during this call.
    size_t errors_before = errors.size();
    auto fault = [&](const std::string& what) { errors.push_back(level.filename + ": " + what); };

    width = level.width;
    // Going column by column from the left makes bosses.front() the leftmost boss, which the
    // passage message below relies on.
    for (int x = 0; x < level.width; ++x) {
        for (int y = 0; y < LEVEL_SOURCE::ROWS; ++y) {
            TILE_KIND kind = TILE_KIND::of(level.at(x, y));
            // Tested before `solid`, so a wall that is both counts only as shootable and the two
            // totals never overlap.
            if (kind.shootable)
                ++shootable_walls;
            else if (kind.solid)
                ++walls;
            if (kind.marker) ++markers;
            if (kind.powerup) {
                ++powerups[kind.powerup];
                powerup_places.push_back({x, y, kind.powerup});
            }
            // Zero is a valid template number, so only a negative one means no enemy.
            if (kind.enemy >= 0) ++enemies[kind.enemy];
            if (kind.boss) bosses.push_back({x, y, kind.enemy});
        }
    }

    int last = level.width - 1;
    if (!rows_free(level, last, START_TOP, START_BOTTOM))
        fault("the last column needs rows " + std::to_string(START_TOP) + " to " + std::to_string(START_BOTTOM) +
              " free: the next level's ship appears there");
    // Without a required boss only the last column is tested; no passage is searched for.
    if (!needs_boss) return errors.size() == errors_before;

    if (bosses.empty()) fault("no boss marker (enemy templates 10 or 11, bytes 42 and 43): the level would never end");
    if (!rows_free(level, 0, START_TOP, START_BOTTOM))
        fault("the first column needs rows " + std::to_string(START_TOP) + " to " + std::to_string(START_BOTTOM) +
              " free: the ship enters there");
    else {
        // Searched only when the entry rows are free, so a blocked entry is not followed by
        // messages that merely result from it.
        find_passage(level);
        for (const PLACE& p : unfair_powerups)
            fault("the " + powerup_name(p.what) + " at column " + std::to_string(p.column) + ", row " +
                  std::to_string(p.row) + " cannot be taken by a ship that is to finish the level");
        if (passage_end < last) {
            std::string what = "no gap of " + std::to_string(PASSAGE_ROWS) + " rows for the ship past column " +
                               std::to_string(passage_end);
            if (!bosses.empty() && bosses.front().column > passage_end)
                what += ": the boss at column " + std::to_string(bosses.front().column) + " is never reached";
            fault(what);
        }
    }
    // Stricter than the first test of this column, as it covers all rows; a wall in the start rows
    // brings both messages.
    if (!rows_free(level, last, 0, LEVEL_SOURCE::ROWS - 1))
        fault("the last column must have no walls: the screen shows it around the ship when the boss dies");
    return errors.size() == errors_before;
}

// Forward from the entry at mid-height, and backward from the last column:
// a window on both is a place the ship can be and still finish the level.
void LEVEL_CHECK::find_passage(const LEVEL_SOURCE& level) {
    // A window is known by its top row: 20 rows and a window of 4 would give 17 positions, 0 to
    // 16.
    const int positions = LEVEL_SOURCE::ROWS - PASSAGE_ROWS + 1;
    const int last = level.width - 1;
    std::vector<std::vector<bool>> ahead(level.width, std::vector<bool>(positions));
    std::vector<std::vector<bool>> behind = ahead;
    for (int y = 0; y < positions; ++y) {
        // The entry window must cover START_ROW: with START_ROW 10 and 4 rows, the tops 7 to 10
        // qualify if their rows are free.
        ahead[0][y] =
            y <= START_ROW && y + PASSAGE_ROWS - 1 >= START_ROW && rows_free(level, 0, y, y + PASSAGE_ROWS - 1);
        // The way back may start from any free window of the last column, whatever its height.
        behind[last][y] = rows_free(level, last, y, y + PASSAGE_ROWS - 1);
    }
    // Each step reads column x and writes only column x + 1, so a column is complete before the
    // next one depends on it.
    for (int x = 0; x < last; ++x)
        for (int y = 0; y < positions; ++y)
            for (int from = std::max(0, y - 1); from <= std::min(positions - 1, y + 1); ++from)
                if (ahead[x][from] && can_move(level, x, from, y)) ahead[x + 1][y] = true;
    // The same moves traced in reverse: can_move still gets the left column, with y as the row
    // there and `to` as the row on its right.
    for (int x = last - 1; x >= 0; --x)
        for (int y = 0; y < positions; ++y)
            for (int to = std::max(0, y - 1); to <= std::min(positions - 1, y + 1); ++to)
                if (behind[x + 1][to] && can_move(level, x, y, to)) behind[x][y] = true;

    // Columns are visited in rising order, so the last assignment is the furthest one reached; -1
    // remains if no entry window is free.
    passage_end = -1;
    for (int x = 0; x <= last; ++x)
        for (int y = 0; y < positions; ++y)
            if (ahead[x][y]) passage_end = x;
    for (const PLACE& p : powerup_places) {
        bool fair = false;
        // These are the windows that cover the power-up's row, tops 7 to 10 for row 10 and 4 rows.
        // One and the same window must be marked both ways, so a pocket the ship can enter but not
        // leave forwards doesn't count.
        for (int y = std::max(0, p.row - PASSAGE_ROWS + 1); y <= std::min(positions - 1, p.row); ++y)
            fair = fair || (ahead[p.column][y] && behind[p.column][y]);
        if (!fair) unfair_powerups.push_back(p);
    }
}

void LEVEL_CHECK::print(FILE* out, const std::string& name) const {
    fprintf(out, "%s: %d tiles, %.1f s of scrolling\n", name.c_str(), width, width * SECONDS_PER_COLUMN);
    fprintf(out, "  walls %d, shootable walls %d, markers %d\n", walls, shootable_walls, markers);
    // The first item gets a leading space and later ones a comma, so an empty string afterwards
    // means that there were none.
    std::string items;
    for (auto [kind, count] : powerups)
        items += (items.empty() ? " " : ", ") + powerup_name(kind) + " x" + std::to_string(count);
    fprintf(out, "  power-ups:%s\n", items.empty() ? " none" : items.c_str());
    items.clear();
    for (auto [type, count] : enemies)
        items += (items.empty() ? " " : ", ") + std::to_string(type) + " x" + std::to_string(count);
    fprintf(out, "  enemies by template:%s\n", items.empty() ? " none" : items.c_str());
    for (const PLACE& boss : bosses)
        fprintf(out, "  boss: template %d at column %d, row %d (%.1f s)\n", boss.what, boss.column, boss.row,
                boss.column * SECONDS_PER_COLUMN);
}
