// SPDX-License-Identifier: GPL-3.0-or-later
// Collision outlines: how they are built and when two of them touch.
#include <memory>
#include <string>
#include <vector>

#include "actors/ppcd_mask.h"
#include "malloc_counter.h"
#include "test_support.h"

namespace {

// A memory bitmap drawn from rows of text: '#' opaque, anything else clear.
std::unique_ptr<BITMAP, void (*)(BITMAP*)> picture(const std::vector<std::string>& rows) {
    use_allegro_memory();
    BITMAP* bmp = create_bitmap((int)rows[0].size(), (int)rows.size());
    clear_to_color(bmp, 0);
    for (int y = 0; y < (int)rows.size(); y++)
        for (int x = 0; x < (int)rows[y].size(); x++)
            if (rows[y][x] == '#') putpixel(bmp, x, y, 7);
    return {bmp, destroy_bitmap};
}

struct Offset {
    int dx, dy;
    bool touch;
};

void expect_contacts(const PPCD_MASK& a, const PPCD_MASK& b, const std::vector<Offset>& cases) {
    for (const Offset& c : cases) EXPECT_EQ(a.intersects(b, c.dx, c.dy), c.touch) << "at " << c.dx << "," << c.dy;
}

TEST(PpcdMask, OutlineOfAShape) {
    auto bmp = picture({
        "....",
        ".##.",
        ".#..",
    });
    PPCD_MASK m(bmp.get());
    EXPECT_EQ(m.w, 4);
    EXPECT_EQ(m.h, 3);
    const int row_left[] = {4, 1, 1}, row_right[] = {0, 3, 2};
    const int col_top[] = {3, 1, 1, 3}, col_bottom[] = {0, 3, 2, 0};
    for (int y = 0; y < 3; y++) {
        EXPECT_EQ(m.row_left[y], row_left[y]) << y;
        EXPECT_EQ(m.row_right[y], row_right[y]) << y;
    }
    for (int x = 0; x < 4; x++) {
        EXPECT_EQ(m.col_top[x], col_top[x]) << x;
        EXPECT_EQ(m.col_bottom[x], col_bottom[x]) << x;
    }
}

TEST(PpcdMask, TwoSquaresAtFourOffsets) {
    auto bmp = picture({"##", "##"});
    PPCD_MASK a(bmp.get()), b(bmp.get());
    expect_contacts(a, b,
                    {
                        {1, 0, true},  // overlapping by one column
                        {-1, -1, true},
                        {2, 0, false},  // side by side
                        {0, 2, false},  // one on top of the other
                        {2, 2, false},  // corner to corner
                        {3, 0, false},  // apart: the boxes already fail
                        {0, -3, false},
                    });
}

TEST(PpcdMask, BoxTestOnlyWhenSwitchedOff) {
    auto bmp = picture({"##", "##"});
    PPCD_MASK a(bmp.get()), b(bmp.get());
    enable_ppcd = 0;
    expect_contacts(a, b, {{2, 0, true}, {0, 2, true}, {3, 0, false}, {0, -3, false}});
    enable_ppcd = 1;
}

TEST(PpcdMask, DotInTheHoleOfARingTouches) {
    auto ring = picture({
        "#####",
        "#...#",
        "#...#",
        "#...#",
        "#####",
    });
    auto dot = picture({"#"});
    PPCD_MASK r(ring.get()), d(dot.get());
    EXPECT_TRUE(r.intersects(d, 2, 2));
    EXPECT_TRUE(d.intersects(r, -2, -2));
    EXPECT_FALSE(r.intersects(d, 6, 2));
    EXPECT_EQ(mallocs_during([&] {
                  for (int dx = -2; dx < 7; dx++) r.intersects(d, dx, 2);
              }),
              0);
}

TEST(PpcdMask, TransparentBorderTouchesNothing) {
    // Clear columns and rows carry empty spans; they must not count as
    // covered by a neighbour that spans their whole height or width.
    auto padded = picture({
        ".##",
        ".##",
        ".##",
    });
    auto bar = picture({"#", "#", "#"});
    auto blank = picture({"..", ".."});
    auto block = picture({"####", "####", "####", "####"});
    PPCD_MASK p(padded.get()), b(bar.get()), e(blank.get()), s(block.get());
    EXPECT_FALSE(p.intersects(b, 0, 0));  // the bar stands in the clear column
    EXPECT_TRUE(p.intersects(b, 1, 0));
    EXPECT_FALSE(e.intersects(s, -1, -1));
    EXPECT_FALSE(s.intersects(e, 1, 1));
}

TEST(PpcdMask, NullBitmapGivesTheEmptyMask) {
    PPCD_MASK none(nullptr);
    EXPECT_EQ(none.w, 0);
    EXPECT_EQ(none.h, 0);
    auto bmp = picture({"##", "##"});
    PPCD_MASK square(bmp.get());
    EXPECT_FALSE(none.intersects(square, 0, 0));
    EXPECT_FALSE(square.intersects(none, 0, 0));
    EXPECT_FALSE(square.intersects(none, 1, 1));
}

TEST(PpcdMask, SingleColumnAndRowTests) {
    auto bmp = picture({"##", "##"});
    PPCD_MASK a(bmp.get()), b(bmp.get());
    EXPECT_TRUE(a.col_intersects(b, 1, 0, 1));
    EXPECT_FALSE(a.col_intersects(b, 1, 0, 0));  // partner column -1
    EXPECT_FALSE(a.col_intersects(b, 0, 0, 2));  // outside this mask
    EXPECT_FALSE(a.col_intersects(b, 0, 0, -1));
    EXPECT_TRUE(a.row_intersects(b, 0, 1, 1));
    EXPECT_FALSE(a.row_intersects(b, 0, 1, 0));
    EXPECT_FALSE(a.row_intersects(b, 0, 0, 2));
}

}  // namespace
