// SPDX-License-Identifier: GPL-3.0-or-later
// The picture drawn into a true-colour bitmap: every pixel of the rectangle
// shows the picture pixel under it (nearest neighbour) through the
// palette, at whole scales and stretched, and nothing outside it changes.
#include <allegro.h>

#include <functional>

#include "display/frame_presenter.h"
#include "test_support.h"

namespace {

struct Case {
    int depth;
    int x, y, w, h;  // the rectangle for a 64x48 picture
};

// The colour around the rectangle, which drawing into it leaves alone.
int border_colour(int depth) { return makecol_depth(depth, 10, 200, 30); }

// Pixels of the rectangle that do not show the picture pixel under them,
// and pixels outside it that changed from the border colour.
int wrong_pixels(BITMAP* dest, BITMAP* frame, const RGB* pal, const Case& c) {
    int wrong = 0;
    for (int y = 0; y < dest->h; y++)
        for (int x = 0; x < dest->w; x++) {
            const bool inside = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
            int want = border_colour(c.depth);
            if (inside) {
                const RGB& p = pal[getpixel(frame, (x - c.x) * frame->w / c.w, (y - c.y) * frame->h / c.h)];
                want = makecol_depth(c.depth, _rgb_scale_6[p.r], _rgb_scale_6[p.g], _rgb_scale_6[p.b]);
            }
            wrong += getpixel(dest, x, y) != want;
        }
    return wrong;
}

// A bitmap of the case's depth with room around its rectangle, all in the
// border colour.
BITMAP* bordered_dest(const Case& c) {
    BITMAP* dest = create_bitmap_ex(c.depth, c.x + c.w + 3, c.y + c.h + 2);
    clear_to_color(dest, border_colour(c.depth));
    return dest;
}

void pattern_palette(RGB* pal) {
    for (int i = 0; i < 256; i++)
        pal[i] = RGB{(unsigned char)(i & 63), (unsigned char)((i * 7) & 63), (unsigned char)(63 - (i & 63)), 0};
}

TEST(FramePresenter, EveryPixelThroughThePalette) {
    use_allegro_memory();
    BITMAP* frame = create_bitmap_ex(8, 64, 48);
    fill_pattern(frame);
    putpixel(frame, 63, 47, 255);  // the last column and row reach the edges
    PALETTE pal;
    pattern_palette(pal);
    const Case cases[] = {
        {32, 0, 0, 64, 48},   {32, 0, 0, 128, 96},  {32, 3, 5, 192, 144},
        {32, 1, 0, 256, 192}, {32, 2, 2, 320, 240},  // 5x: past the widened rows
        {32, 4, 1, 32, 20},                          // squeezed
        {32, 0, 3, 96, 60},                          // stretched by a non-whole amount
        {16, 1, 1, 128, 96},  {15, 0, 2, 64, 48},   {16, 2, 0, 100, 70},
    };
    for (const Case& c : cases) {
        BITMAP* dest = bordered_dest(c);
        FRAME_PRESENTER presenter;
        presenter.place(c.x, c.y, c.w, c.h);
        presenter.draw(dest, frame, pal);
        EXPECT_EQ(wrong_pixels(dest, frame, pal, c), 0)
            << c.depth << " bits, " << c.w << "x" << c.h << " at " << c.x << "," << c.y;
        destroy_bitmap(dest);
    }
    destroy_bitmap(frame);
}

// The parts of a changed picture drawn over the old one give the new one
// drawn whole, at whole scales and stretched: no pixel of a part left out,
// none outside it touched.
TEST(FramePresenter, ChangedPartsGiveTheWholePicture) {
    use_allegro_memory();
    BITMAP* before = create_bitmap_ex(8, 64, 48);
    BITMAP* after = create_bitmap_ex(8, 64, 48);
    clear_to_color(before, 3);
    clear_to_color(after, 3);
    const std::vector<SCREEN_RECT> parts = {{0, 0, 5, 3}, {10, 7, 13, 9}, {63, 40, 1, 8}, {30, 47, 20, 1}};
    for (const SCREEN_RECT& p : parts) rectfill(after, p.x, p.y, p.x + p.w - 1, p.y + p.h - 1, 200 + p.x % 50);
    PALETTE pal;
    for (int i = 0; i < 256; i++) pal[i] = RGB{(unsigned char)(i & 63), (unsigned char)((i * 5) & 63), 9, 0};
    const Case cases[] = {{32, 0, 0, 64, 48},
                          {32, 3, 5, 192, 144},
                          {32, 0, 3, 96, 60},
                          {16, 2, 0, 100, 70},
                          {32, 4, 1, 32, 20}};
    for (const Case& c : cases) {
        BITMAP* whole = create_bitmap_ex(c.depth, c.x + c.w + 3, c.y + c.h + 2);
        BITMAP* built = create_bitmap_ex(c.depth, whole->w, whole->h);
        clear_to_color(whole, 0);
        clear_to_color(built, 0);
        FRAME_PRESENTER presenter;
        presenter.place(c.x, c.y, c.w, c.h);
        presenter.draw(whole, after, pal);
        presenter.draw(built, before, pal);
        presenter.draw(built, after, pal, parts);
        EXPECT_EQ(differing_pixels(whole, built), 0) << c.depth << " bits, " << c.w << "x" << c.h;
        destroy_bitmap(built);
        destroy_bitmap(whole);
    }
    destroy_bitmap(after);
    destroy_bitmap(before);
}

// Frame after frame on the same rectangle, only some pixels change: at the
// edges, across the spans compared at a time, in a block; then the palette
// changes with the picture as it was. Every frame shows its own picture
// through its own palette, at each whole scale and depth.
TEST(FramePresenter, EachFrameShowsItsPictureWhereverItChanged) {
    use_allegro_memory();
    BITMAP* frame = create_bitmap_ex(8, 70, 45);  // no whole number of spans
    PALETTE first, second;
    pattern_palette(first);
    for (int i = 0; i < 256; i++)
        second[i] = RGB{(unsigned char)((i * 3) & 63), (unsigned char)(i >> 2), (unsigned char)((i * 5) & 63), 0};
    const std::function<void()> changes[] = {
        [&] { fill_pattern(frame); },
        [&] {
            putpixel(frame, 0, 0, 250);
            putpixel(frame, 69, 44, 251);
            hline(frame, 15, 3, 17, 252);  // over the end of a span
        },
        [&] { rectfill(frame, 30, 10, 50, 20, 253); },
        [&] {},  // the same picture in the other palette
        [&] { putpixel(frame, 64, 0, 254); },
    };
    const Case cases[] = {{32, 0, 0, 70, 45},
                          {32, 2, 1, 140, 90},
                          {32, 1, 3, 210, 135},
                          {32, 0, 1, 280, 180},
                          {16, 3, 2, 140, 90}};
    for (const Case& c : cases) {
        fill_pattern(frame);
        BITMAP* dest = bordered_dest(c);
        FRAME_PRESENTER presenter;
        presenter.place(c.x, c.y, c.w, c.h);
        int step = 0;
        for (const std::function<void()>& change : changes) {
            change();
            const RGB* pal = step < 3 ? first : second;
            presenter.draw(dest, frame, pal);
            EXPECT_EQ(wrong_pixels(dest, frame, pal, c), 0)
                << c.depth << " bits, " << c.w << "x" << c.h << ", step " << step;
            step++;
        }
        destroy_bitmap(dest);
    }
    destroy_bitmap(frame);
}

}  // namespace
