// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites drawn from their opaque runs, checked pixel by pixel against
// Allegro's own draw_sprite on the same target.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "app/globals.h"
#include "display/sprite_runs.h"
#include "display/spritesys.h"
#include "test_support.h"

namespace {

const int TW = 20, TH = 14;

// A 7x5 sprite with a transparent row, a full row, runs touching both
// sides and single pixels.
BITMAP* make_sprite() {
    static const char* rows[] = {
        "#..##.#", ".......", "#######", ".#.#.#.", "##...##",
    };
    BITMAP* s = create_bitmap(7, 5);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 7; x++) putpixel(s, x, y, rows[y][x] == '#' ? 40 + x + 7 * y : 0);
    return s;
}

struct Placement {
    int x, y;
    int cl, ct, cr, cb;  // the target's clipping rectangle (set_clip_rect's corners)
};

const Placement placements[] = {
    {5, 4, 0, 0, TW - 1, TH - 1},    // whole
    {-3, 2, 0, 0, TW - 1, TH - 1},   // cut by the left edge
    {16, 3, 0, 0, TW - 1, TH - 1},   // the right edge
    {6, -2, 0, 0, TW - 1, TH - 1},   // the top edge
    {4, 11, 0, 0, TW - 1, TH - 1},   // the bottom edge
    {-5, -3, 0, 0, TW - 1, TH - 1},  // a corner
    {-7, 4, 0, 0, TW - 1, TH - 1},   // just outside on the left
    {20, 4, 0, 0, TW - 1, TH - 1},   // just outside on the right
    {5, -5, 0, 0, TW - 1, TH - 1},   // just above
    {3, 3, 5, 4, 8, 6},              // cut by a clipping rectangle on every side
    {3, 3, 12, 0, 19, 13},           // wholly outside the clipping rectangle
};

TEST(SpriteRuns, DrawnAsDrawSpriteWouldAtEveryEdge) {
    use_allegro_memory();
    BITMAP* sprite = make_sprite();
    const SPRITE_RUNS runs(sprite);
    BITMAP* want = create_bitmap(TW, TH);
    BITMAP* got = create_bitmap(TW, TH);
    for (const Placement& p : placements) {
        for (BITMAP* b : {want, got}) {
            fill_pattern(b);
            set_clip_rect(b, p.cl, p.ct, p.cr, p.cb);
        }
        draw_sprite(want, sprite, p.x, p.y);
        runs.draw(got, sprite, p.x, p.y);
        EXPECT_EQ(differing_pixels(want, got), 0) << "at " << p.x << "," << p.y << " clip " << p.cl;
    }
    destroy_bitmap(got);
    destroy_bitmap(want);
    destroy_bitmap(sprite);
}

// The spread shape filled in one colour covers what the sprite stamped
// (2 reach + 1)^2 times around its place in that colour would.
TEST(SpriteRuns, SpreadFillsWhatStampsAroundWouldCover) {
    use_allegro_memory();
    BITMAP* sprite = make_sprite();
    BITMAP* stamp = create_bitmap(sprite->w, sprite->h);
    clear_to_color(stamp, 0);
    masked_blit(sprite, stamp, 0, 0, 0, 0, sprite->w, sprite->h);
    for (int y = 0; y < stamp->h; y++)
        for (int x = 0; x < stamp->w; x++)
            if (getpixel(stamp, x, y)) putpixel(stamp, x, y, 7);
    BITMAP* want = create_bitmap(TW, TH);
    BITMAP* got = create_bitmap(TW, TH);
    for (int reach : {1, 2}) {
        const SPRITE_RUNS spread = SPRITE_RUNS(sprite).spread(reach);
        EXPECT_EQ(spread.w, sprite->w + 2 * reach);
        EXPECT_EQ(spread.h, sprite->h + 2 * reach);
        for (const Placement& p : placements) {
            for (BITMAP* b : {want, got}) {
                fill_pattern(b);
                set_clip_rect(b, p.cl, p.ct, p.cr, p.cb);
            }
            for (int dy = -reach; dy <= reach; dy++)
                for (int dx = -reach; dx <= reach; dx++) draw_sprite(want, stamp, p.x + dx, p.y + dy);
            spread.fill(got, p.x - reach, p.y - reach, 7);
            EXPECT_EQ(differing_pixels(want, got), 0) << "reach " << reach << " at " << p.x << "," << p.y;
        }
    }
    destroy_bitmap(got);
    destroy_bitmap(want);
    destroy_bitmap(stamp);
    destroy_bitmap(sprite);
}

// Every sprite of the game's own file, drawn by the catalogue, as
// draw_sprite draws it: whole and cut by the frame's edges.
TEST(SpriteRuns, CatalogueDrawsEveryGameSprite) {
    use_allegro_memory();
    set_color_depth(8);
    spritesys.load(data_path(globals.sprite_file).c_str());
    ASSERT_GT(spritesys.count, 0);
    BITMAP* want = create_bitmap(320, 240);
    BITMAP* got = create_bitmap(320, 240);
    int bitmaps = 0;
    for (int i = 0; i < spritesys.count; i++) {
        BITMAP* s = spritesys.get_sprite(i);
        if (!s || spritesys.data[i].type != DAT_BITMAP) continue;
        bitmaps++;
        const int xs[] = {10, -s->w / 2, 320 - s->w / 2}, ys[] = {10, -s->h / 2, 240 - s->h / 2};
        for (int k = 0; k < 3; k++) {
            fill_pattern(want);
            fill_pattern(got);
            draw_sprite(want, s, xs[k], ys[k]);
            spritesys.paint_sprite(got, i, xs[k], ys[k]);
            EXPECT_EQ(differing_pixels(want, got), 0) << "sprite " << i << " placing " << k;
        }
    }
    EXPECT_GT(bitmaps, 0);
    // Indices that are not bitmaps draw nothing.
    fill_pattern(want);
    fill_pattern(got);
    for (int i : {-1, spritesys.count}) spritesys.paint_sprite(got, i, 0, 0);
    EXPECT_EQ(differing_pixels(want, got), 0);
    spritesys.unload();
    destroy_bitmap(got);
    destroy_bitmap(want);
}

}  // namespace
