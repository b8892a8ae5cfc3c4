#include "display/sprite_runs.h"

#include <algorithm>
#include <cstring>

#include "level/cell_blit.h"

namespace {

// Which pixels of sprite are opaque, row after row.
std::vector<unsigned char> opaque_cells(BITMAP* sprite) {
    const int mask = bitmap_mask_color(sprite);
    std::vector<unsigned char> opaque((size_t)sprite->w * sprite->h);
    for (int y = 0; y < sprite->h; y++)
        for (int x = 0; x < sprite->w; x++) opaque[(size_t)y * sprite->w + x] = getpixel(sprite, x, y) != mask;
    return opaque;
}

}  // namespace

SPRITE_RUNS::SPRITE_RUNS() : w(0), h(0), row_start(1, 0) {}

SPRITE_RUNS::SPRITE_RUNS(BITMAP* sprite) : w(sprite->w), h(sprite->h) { find_runs(opaque_cells(sprite)); }

SPRITE_RUNS SPRITE_RUNS::spread(BITMAP* sprite, int reach) {
    const int sw = sprite->w, sh = sprite->h;
    const std::vector<unsigned char> opaque = opaque_cells(sprite);
    SPRITE_RUNS r;
    r.w = sw + 2 * reach;
    r.h = sh + 2 * reach;
    // A square spreads as a spread along the rows followed by one along the
    // columns.
    std::vector<unsigned char> wide((size_t)r.w * sh, 0);
    for (int y = 0; y < sh; y++)
        for (int x = 0; x < sw; x++)
            if (opaque[(size_t)y * sw + x])
                std::fill_n(&wide[(size_t)y * r.w + x], 2 * reach + 1, 1);
    std::vector<unsigned char> tall((size_t)r.w * r.h, 0);
    for (int y = 0; y < sh; y++)
        for (int dy = 0; dy <= 2 * reach; dy++) {
            unsigned char* to = &tall[(size_t)(y + dy) * r.w];
            const unsigned char* from = &wide[(size_t)y * r.w];
            for (int x = 0; x < r.w; x++) to[x] |= from[x];
        }
    r.row_start.clear();
    r.find_runs(tall);
    return r;
}

void SPRITE_RUNS::find_runs(std::vector<unsigned char> const& opaque) {
    row_start.push_back(0);
    for (int y = 0; y < h; y++) {
        const unsigned char* row = &opaque[(size_t)y * w];
        for (int x = 0; x < w;) {
            if (!row[x]) {
                x++;
                continue;
            }
            RUN run{x, 0};
            while (x < w && row[x]) x++;
            run.len = x - run.x;
            runs.push_back(run);
        }
        row_start.push_back((int)runs.size());
    }
}

template <typename PUT> void SPRITE_RUNS::each_visible_piece(BITMAP* bmp, int x, int y, PUT put) const {
    const int left = bmp->clip ? bmp->cl : 0, right = bmp->clip ? bmp->cr : bmp->w;
    const int top = bmp->clip ? bmp->ct : 0, bottom = bmp->clip ? bmp->cb : bmp->h;
    const int first = std::max(top - y, 0), last = std::min(bottom - y, h);
    for (int ry = first; ry < last; ry++) {
        const RUN* end = runs.data() + row_start[ry + 1];
        // the row's runs are in order: skip those left of the clipping
        const RUN* r = std::partition_point(runs.data() + row_start[ry], end,
                                            [&](const RUN& run) { return x + run.x + run.len <= left; });
        for (; r != end && x + r->x < right; r++)
            put(y + ry, ry, std::max(x + r->x, left), std::min(x + r->x + r->len, right));
    }
}

void SPRITE_RUNS::draw(BITMAP* bmp, BITMAP* sprite, int x, int y) const {
    if (!plain_8bit(bmp) || !plain_8bit(sprite)) {
        draw_sprite(bmp, sprite, x, y);
        return;
    }
    each_visible_piece(bmp, x, y, [&](int to_y, int from_y, int x0, int x1) {
        memcpy(bmp->line[to_y] + x0, sprite->line[from_y] + (x0 - x), x1 - x0);
    });
}

void SPRITE_RUNS::fill(BITMAP* bmp, int x, int y, int color) const {
    if (!plain_8bit(bmp)) {
        each_visible_piece(bmp, x, y, [&](int to_y, int, int x0, int x1) { hline(bmp, x0, to_y, x1 - 1, color); });
        return;
    }
    each_visible_piece(bmp, x, y,
                       [&](int to_y, int, int x0, int x1) { memset(bmp->line[to_y] + x0, color, x1 - x0); });
}
