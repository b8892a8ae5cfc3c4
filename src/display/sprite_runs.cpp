// SPDX-License-Identifier: GPL-3.0-or-later
// The opaque runs of a sprite: found once, then drawn or filled run by run within the clipping.
#include "display/sprite_runs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "display/cell_blit.h"

SPRITE_RUNS::SPRITE_RUNS() : w(0), h(0), row_start(1, 0) {}

SPRITE_RUNS::SPRITE_RUNS(BITMAP* sprite) : w(sprite->w), h(sprite->h) {
    const int mask = bitmap_mask_color(sprite);
    const bool direct = plain_8bit(sprite);
    row_start.push_back(0);
    for (int y = 0; y < h; y++) {
        auto opaque = [&](int x) { return (direct ? sprite->line[y][x] : getpixel(sprite, x, y)) != mask; };
        for (int x = 0; x < w;) {
            if (!opaque(x)) {
                x++;
                continue;
            }
            RUN run{x, 0};
            while (x < w && opaque(x)) x++;
            run.len = x - run.x;
            runs.push_back(run);
        }
        row_start.push_back((int)runs.size());
    }
}

SPRITE_RUNS SPRITE_RUNS::spread(int reach) const {
    SPRITE_RUNS r;
    r.w = w + 2 * reach;
    r.h = h + 2 * reach;
    // Row y of the spread shape joins the runs of rows y - 2 reach to y,
    // each widened by reach on both sides (in the spread's columns: by
    // 2 reach on the right).
    std::vector<RUN> wide;
    for (int y = 0; y < r.h; y++) {
        wide.clear();
        for (int sy = std::max(y - 2 * reach, 0); sy <= std::min(y, h - 1); sy++) {
            const size_t joined = wide.size();
            for (int i = row_start[sy]; i < row_start[sy + 1]; i++)
                wide.push_back({runs[i].x, runs[i].len + 2 * reach});
            std::inplace_merge(wide.begin(), wide.begin() + joined, wide.end(),
                               [](const RUN& a, const RUN& b) { return a.x < b.x; });
        }
        for (const RUN& run : wide) {
            RUN* last = r.runs.size() > (size_t)r.row_start.back() ? &r.runs.back() : nullptr;
            if (last && run.x <= last->x + last->len)
                last->len = std::max(last->len, run.x + run.len - last->x);
            else
                r.runs.push_back(run);
        }
        r.row_start.push_back((int)r.runs.size());
    }
    return r;
}

template <typename PUT>
void SPRITE_RUNS::each_visible_piece(BITMAP* bmp, int x, int y, PUT put) const {
    const int left = bmp->clip ? bmp->cl : 0, right = bmp->clip ? bmp->cr : bmp->w;
    const int top = bmp->clip ? bmp->ct : 0, bottom = bmp->clip ? bmp->cb : bmp->h;
    const int first = std::max(top - y, 0), last = std::min(bottom - y, h);
    for (int ry = first; ry < last; ry++) {
        const RUN* end = runs.data() + row_start[ry + 1];
        // the row's runs are in order: skip those left of the clipping
        const RUN* r = runs.data() + row_start[ry];
        if (x < left) r = std::partition_point(r, end, [&](const RUN& run) { return x + run.x + run.len <= left; });
        for (; r != end && x + r->x < right; r++)
            put(y + ry, ry, std::max(x + r->x, left), std::min(x + r->x + r->len, right));
    }
}

namespace {

// A run of n bytes: most runs of a sprite are short, and a call of the
// library's memcpy for each costs more than the copying. Eight bytes at a
// time, the last eight overlapping the ones before.
inline void copy_run(unsigned char* to, const unsigned char* from, int n) {
    if (n >= 8) {
        uint64_t v;
        for (int i = 0; i + 8 <= n; i += 8) {
            memcpy(&v, from + i, 8);
            memcpy(to + i, &v, 8);
        }
        memcpy(&v, from + n - 8, 8);
        memcpy(to + n - 8, &v, 8);
        return;
    }
    for (int i = 0; i < n; i++) to[i] = from[i];
}

}  // namespace

void SPRITE_RUNS::draw(BITMAP* bmp, BITMAP* sprite, int x, int y) const {
    if (!plain_8bit(bmp) || !plain_8bit(sprite)) {
        draw_sprite(bmp, sprite, x, y);
        return;
    }
    each_visible_piece(bmp, x, y, [&](int to_y, int from_y, int x0, int x1) {
        copy_run(bmp->line[to_y] + x0, sprite->line[from_y] + (x0 - x), x1 - x0);
    });
}

void SPRITE_RUNS::fill(BITMAP* bmp, int x, int y, int color) const {
    if (!plain_8bit(bmp)) {
        each_visible_piece(bmp, x, y, [&](int to_y, int, int x0, int x1) { hline(bmp, x0, to_y, x1 - 1, color); });
        return;
    }
    each_visible_piece(bmp, x, y, [&](int to_y, int, int x0, int x1) { memset(bmp->line[to_y] + x0, color, x1 - x0); });
}
