#include "level_check.h"

#include <algorithm>

#include "tile_kind.h"

namespace {

bool is_free(const LEVEL_SOURCE& level, int x, int y) {
    TILE_KIND kind = TILE_KIND::of(level.at(x, y));
    return !kind.solid || kind.shootable;  // a shootable wall can be shot away
}

bool rows_free(const LEVEL_SOURCE& level, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y)
        if (!is_free(level, x, y)) return false;
    return true;
}

}  // namespace

bool LEVEL_CHECK::run(const LEVEL_SOURCE& level, bool needs_boss, std::vector<std::string>& errors) {
    size_t errors_before = errors.size();
    auto fault = [&](const std::string& what) { errors.push_back(level.filename + ": " + what); };

    width = level.width;
    for (int x = 0; x < level.width; ++x) {
        for (int y = 0; y < LEVEL_SOURCE::ROWS; ++y) {
            TILE_KIND kind = TILE_KIND::of(level.at(x, y));
            if (kind.shootable) ++shootable_walls;
            else if (kind.solid) ++walls;
            if (kind.marker) ++markers;
            if (kind.powerup) ++powerups[kind.powerup];
            if (kind.enemy >= 0) ++enemies[kind.enemy];
            if (kind.boss) bosses.push_back({x, y, kind.enemy});
        }
    }

    int last = level.width - 1;
    if (!rows_free(level, last, START_TOP, START_BOTTOM))
        fault("the last column needs rows " + std::to_string(START_TOP) + " to " + std::to_string(START_BOTTOM) +
              " free: the next level's ship appears there");
    if (!needs_boss) return errors.size() == errors_before;

    if (bosses.empty()) fault("no boss marker (enemy templates 10 or 11, bytes 42 and 43): the level would never end");
    if (!rows_free(level, 0, START_TOP, START_BOTTOM))
        fault("the first column needs rows " + std::to_string(START_TOP) + " to " + std::to_string(START_BOTTOM) +
              " free: the ship enters there");
    else {
        passage_end = find_passage_end(level);
        if (passage_end < last) {
            std::string what = "no gap of " + std::to_string(PASSAGE_ROWS) + " rows for the ship past column " +
                               std::to_string(passage_end);
            if (!bosses.empty() && bosses.front().column > passage_end)
                what += ": the boss at column " + std::to_string(bosses.front().column) + " is never reached";
            fault(what);
        }
    }
    if (!rows_free(level, last, 0, LEVEL_SOURCE::ROWS - 1))
        fault("the last column must have no walls: the screen shows it around the ship when the boss dies");
    return errors.size() == errors_before;
}

// The ship is a window of PASSAGE_ROWS free rows that moves one column at a
// time and one row up or down at most; to move it needs the rows it sweeps
// free in both columns.
int LEVEL_CHECK::find_passage_end(const LEVEL_SOURCE& level) const {
    const int positions = LEVEL_SOURCE::ROWS - PASSAGE_ROWS + 1;
    std::vector<bool> here(positions), next(positions);
    bool any = false;
    for (int y = 0; y < positions; ++y) {
        here[y] = y <= START_ROW && y + PASSAGE_ROWS - 1 >= START_ROW &&
                  rows_free(level, 0, y, y + PASSAGE_ROWS - 1);
        any = any || here[y];
    }
    if (!any) return -1;
    for (int x = 0; x + 1 < level.width; ++x) {
        any = false;
        for (int y = 0; y < positions; ++y) {
            next[y] = false;
            for (int from = std::max(0, y - 1); from <= std::min(positions - 1, y + 1) && !next[y]; ++from) {
                if (!here[from]) continue;
                int top = std::min(from, y), bottom = std::max(from, y) + PASSAGE_ROWS - 1;
                next[y] = rows_free(level, x, top, bottom) && rows_free(level, x + 1, top, bottom);
            }
            any = any || next[y];
        }
        if (!any) return x;
        here.swap(next);
    }
    return level.width - 1;
}

void LEVEL_CHECK::print(FILE* out, const std::string& name) const {
    fprintf(out, "%s: %d tiles, %.1f s of scrolling\n", name.c_str(), width, width * SECONDS_PER_COLUMN);
    fprintf(out, "  walls %d, shootable walls %d, markers %d\n", walls, shootable_walls, markers);
    std::string items;
    for (auto [kind, count] : powerups) items += (items.empty() ? " " : ", ") + powerup_name(kind) + " x" + std::to_string(count);
    fprintf(out, "  power-ups:%s\n", items.empty() ? " none" : items.c_str());
    items.clear();
    for (auto [type, count] : enemies) items += (items.empty() ? " " : ", ") + std::to_string(type) + " x" + std::to_string(count);
    fprintf(out, "  enemies by template:%s\n", items.empty() ? " none" : items.c_str());
    for (const ENEMY_PLACE& boss : bosses)
        fprintf(out, "  boss: template %d at column %d, row %d (%.1f s)\n", boss.enemy, boss.column, boss.row,
                boss.column * SECONDS_PER_COLUMN);
}
