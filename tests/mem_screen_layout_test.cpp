// SPDX-License-Identifier: GPL-3.0-or-later
// Where the picture goes on the display: the scale Auto picks for a window,
// and the modes full screen, a window and Auto try in turn.
#include <allegro.h>

#include <vector>

#include "display/screen_layout.h"
#include "test_support.h"

namespace {

// Table-driven checks of the arithmetic that places a game picture on a desktop: the scale for a
// window, the largest scale offered, and the modes to try in order. The single-number functions
// come first, then screen_layouts, whose lists also depend on the driver asked for and on whether
// the display can switch modes. The desktop sizes are plain arguments, so no test opens a graphics
// mode or depends on the real display.
const int WINDOWED = GFX_AUTODETECT_WINDOWED, FULL = GFX_AUTODETECT_FULLSCREEN, AUTO = GFX_AUTODETECT;

TEST(ScreenLayout, AutoPicksTheLargestWindowThatFitsTheDesktop) {
    struct Case {
        int w, h, desktop_w, desktop_h, scale;
    };
    // A window needs room beyond its picture. At 4x, 640x480 becomes 2560x1920: a desktop of
    // 3000x2000 leaves 80 lines and passes, 1999 lines leave 79 and give 3, and a width of 2575
    // leaves 15 columns, also too few. A desktop of 0x0 still gives 1.
    const Case cases[] = {
        {640, 480, 1024, 768, 1},  {640, 480, 1366, 768, 1},  {640, 480, 1600, 900, 1},  {640, 480, 1920, 1080, 2},
        {640, 480, 2560, 1440, 2}, {640, 480, 1920, 1200, 2}, {640, 480, 3000, 2000, 4}, {640, 480, 2575, 2000, 3},
        {640, 480, 3000, 1999, 3}, {640, 480, 3840, 2160, 4}, {640, 480, 7680, 4320, 8}, {640, 480, 800, 600, 1},
        {640, 480, 0, 0, 1},       {320, 240, 1024, 768, 2},  {320, 240, 1920, 1080, 4}, {320, 200, 1024, 768, 3},
        {320, 200, 1920, 1080, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(auto_scale(c.w, c.h, c.desktop_w, c.desktop_h), c.scale)
            << c.w << "x" << c.h << " on " << c.desktop_w << "x" << c.desktop_h;
    EXPECT_EQ(window_scale(3, 640, 480, 1024, 768), 3) << "a chosen scale stands even when too large";
    EXPECT_EQ(window_scale(0, 640, 480, 1920, 1080), 2);
    EXPECT_EQ(window_scale(7, 640, 480, 1920, 1080), 2) << "outside 1 to 4 is Auto";
}

// The screen options offer the scales whose window fits, and the one in
// force.
TEST(ScreenLayout, OfferedScalesFitTheDesktop) {
    // A scale in force can raise the answer, as 3 does on 1920x1080 where 2 is the largest that
    // fits, but 9 gives no more than 4. A desktop of 0x0 rules nothing out, so 4 comes back.
    const struct {
        int w, h, desktop_w, desktop_h, in_force, largest;
    } cases[] = {
        {640, 480, 1024, 768, 0, 1},  {640, 480, 1920, 1080, 0, 2}, {640, 480, 3840, 2160, 0, 4},
        {320, 240, 1920, 1080, 0, 4}, {640, 480, 1920, 1080, 3, 3}, {640, 480, 1920, 1080, 9, 4},
        {640, 480, 0, 0, 0, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(largest_offered_scale(c.w, c.h, c.desktop_w, c.desktop_h, c.in_force), c.largest)
            << c.w << "x" << c.h << " on " << c.desktop_w << "x" << c.desktop_h << ", " << c.in_force << " in force";
}

TEST(ScreenLayout, FittingScale) {
    // The picture may fill the area exactly, with no margin as for a window. One column less gives
    // 0, meaning that not even 1x fits.
    EXPECT_EQ(fitting_scale(640, 480, 640, 480), 1);
    EXPECT_EQ(fitting_scale(640, 480, 639, 480), 0);
    EXPECT_EQ(fitting_scale(640, 480, 1920, 1080), 2);
    EXPECT_EQ(fitting_scale(640, 480, 3000, 2000), 4);
    EXPECT_EQ(fitting_scale(0, 480, 3000, 2000), 0);
}

TEST(ScreenLayout, TheModesTriedInTurn) {
    struct Case {
        const char* what;
        DISPLAY_FACTS facts;
        std::vector<SCREEN_LAYOUT> tries;
    };
    // The fields are driver, width, height, the picture's x and y, and scale. A window is just as
    // large as its scaled picture, so x and y are 0.
    const SCREEN_LAYOUT window_1x = {WINDOWED, 640, 480, 0, 0, 1};
    const SCREEN_LAYOUT window_2x = {WINDOWED, 1280, 960, 0, 0, 2};
    const SCREEN_LAYOUT own_mode = {FULL, 640, 480, 0, 0, 1};
    // At the desktop's size the offsets centre the picture: 2x on 1920x1080 gives x = (1920 -
    // 1280) / 2 = 320 and y = (1080 - 960) / 2 = 60.
    const Case cases[] = {
        {"a window at Auto", {WINDOWED, 0, 640, 480, 1920, 1080, true}, {window_2x}},
        {"a window at 1x", {WINDOWED, 1, 640, 480, 1920, 1080, true}, {window_1x}},
        {"a window at 3x on a small desktop",
         {WINDOWED, 3, 640, 480, 1024, 768, false},
         {{WINDOWED, 1920, 1440, 0, 0, 3}}},
        {"full screen where the display switches",
         {FULL, 0, 640, 480, 1920, 1080, true},
         {own_mode, {FULL, 1920, 1080, 320, 60, 2}, window_2x}},
        {"full screen where it cannot: the desktop's size, centred",
         {FULL, 0, 640, 480, 3000, 2000, false},
         {{FULL, 3000, 2000, 220, 40, 4}, {WINDOWED, 2560, 1920, 0, 0, 4}}},
        {"full screen ignores the window's scale",
         {FULL, 1, 640, 480, 2560, 1440, false},
         {{FULL, 2560, 1440, 320, 0, 3}, window_1x}},
        {"full screen on a desktop of the game's size", {FULL, 0, 640, 480, 640, 480, true}, {own_mode, window_1x}},
        {"full screen on a desktop smaller than the game", {FULL, 0, 640, 480, 600, 400, false}, {window_1x}},
        {"the stretched picture",
         {FULL, 0, 320, 200, 1920, 1080, false},
         {{FULL, 1920, 1080, 160, 40, 5}, {WINDOWED, 1600, 1000, 0, 0, 5}}},
        {"Auto where a scaled window fits", {AUTO, 0, 640, 480, 1920, 1080, true}, {window_2x}},
        {"Auto with a chosen scale", {AUTO, 2, 640, 480, 1024, 768, true}, {window_2x}},
        {"Auto on a small desktop that switches", {AUTO, 0, 640, 480, 1024, 768, true}, {own_mode, window_1x}},
        {"Auto on a small desktop that cannot", {AUTO, 0, 640, 480, 1024, 768, false}, {window_1x}},
    };
    for (const Case& c : cases) {
        const std::vector<SCREEN_LAYOUT> got = screen_layouts(c.facts);
        // The loop below indexes c.tries by the length of got, so a different length has to end
        // the test here.
        ASSERT_EQ(got.size(), c.tries.size()) << c.what;
        for (size_t i = 0; i < got.size(); i++) {
            const SCREEN_LAYOUT &g = got[i], &e = c.tries[i];
            EXPECT_TRUE(g == e) << c.what << ", try " << i << ": driver " << g.driver << " " << g.w << "x" << g.h
                                << " at " << g.x << "," << g.y << " scale " << g.scale;
        }
    }
}

}  // namespace
