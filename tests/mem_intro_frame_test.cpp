// SPDX-License-Identifier: GPL-3.0-or-later
// The intro's frames: the height gradient with its dither, and where the
// rising story stands, drawn on memory bitmaps in Allegro's 8x8 font.
#include <cstdlib>
#include <set>
#include <string>

#include "app/app_intro.h"
#include "app/globals.h"
#include "app/intro_picture.h"
#include "frontend/intro_text.h"
#include "test_support.h"

namespace {

TEST(IntroFrame, ColoursOfTheGradientSteps) {
    struct Case {
        int index, text, outline;
    };
    const Case cases[] = {{0, 35, 35}, {1, 34, 34},  {2, 33, 33},  {3, 32, 32}, {4, 0, 0},
                          {5, 144, 0}, {12, 151, 0}, {19, 158, 0}, {20, 159, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(intro_colours(c.index).text, c.text) << c.index;
        EXPECT_EQ(intro_colours(c.index).outline, c.outline) << c.index;
    }
}

TEST(IntroFrame, GradientRunsFromBrightAtTheBottomToInvisibleAtTheTitleHeight) {
    const int T = 40, H = 480;
    for (int i = 0; i < 200; i++) {
        EXPECT_EQ(intro_colour_index(H - 1, T, H), 20);
        EXPECT_EQ(intro_colour_index(H + 30, T, H), 20);
        EXPECT_EQ(intro_colour_index(T, T, H), 0);
        EXPECT_EQ(intro_colour_index(-7, T, H), 0);
    }
    // A line a quarter of the way from step 10 to step 11 takes step 11 about
    // a quarter of the time, and never anything else.
    const int y = T + (H - T) * 41 / 84;  // 10.25 steps above T
    int upper = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; i++) {
        const int index = intro_colour_index(y, T, H);
        ASSERT_TRUE(index == 10 || index == 11) << index;
        upper += index == 11;
    }
    EXPECT_NEAR(upper, draws / 4, draws / 20);
    EXPECT_EQ(intro_colour_index(300, 480, 480), 0) << "a title as high as the screen";
}

class IntroFrameOnBitmap : public ::testing::Test {
protected:
    void SetUp() override {
        use_allegro_memory();
        globals.go_hires();
        bmp = create_bitmap(globals.scr_w, globals.scr_h);
    }
    void TearDown() override { destroy_bitmap(bmp); }

    // A story of `n` lines of X, each 8 pixels high.
    void draw(int n, int scroll) {
        TEMP_DIR dir;
        std::string text;
        for (int i = 0; i < n; i++) text += "XXXXXXXX\n";
        write_bytes("story.txt", std::vector<unsigned char>(text.begin(), text.end()));
        INTRO_TEXT story("story.txt", font);
        draw_intro_frame(bmp, story, scroll, font, font);
    }

    std::set<int> colours_in_rows(int top, int bottom) {
        std::set<int> seen;
        for (int y = top; y < bottom; y++)
            for (int x = 0; x < bmp->w; x++) seen.insert(getpixel(bmp, x, y));
        return seen;
    }

    // The lowest row holding the bright text colour, or -1.
    int lowest_bright_row() {
        for (int y = bmp->h - 1; y >= 0; y--)
            if (colours_in_rows(y, y + 1).count(159)) return y;
        return -1;
    }

    BITMAP* bmp = nullptr;
};

TEST_F(IntroFrameOnBitmap, StoryStartsBelowTheBottomEdgeAndRises) {
    draw(3, -480);
    EXPECT_EQ(colours_in_rows(0, 236), std::set<int>{35});
    EXPECT_EQ(colours_in_rows(244, 480), std::set<int>{35}) << "only the title in the middle";

    // The top row of X has glyph pixels: line 0 at y = H - 1 shows it on the
    // last row, in the bright colour over its outline.
    draw(3, -479);
    EXPECT_EQ(lowest_bright_row(), 479);
    EXPECT_EQ(colours_in_rows(470, 480), (std::set<int>{1, 35, 159}));
    draw(1, -470);
    EXPECT_EQ(lowest_bright_row(), 470 + 6);
}

TEST_F(IntroFrameOnBitmap, LinesScrollPastTheTopAndTheStoryRunsOut) {
    // 60 lines fill the screen exactly at scroll 0; 3 pixels on, the last
    // line rises by 3 and nothing follows it.
    draw(60, 0);
    EXPECT_EQ(lowest_bright_row(), 472 + 6);
    draw(60, 3);
    EXPECT_EQ(lowest_bright_row(), 469 + 6);
    EXPECT_EQ(colours_in_rows(479, 480), std::set<int>{35});
    // Lines above the title's lower edge are the background colour, so none
    // passes behind the title (rows 236 to 243); below it come the darker
    // steps of the menu ramp.
    EXPECT_EQ(colours_in_rows(0, 236), std::set<int>{35});
    // (A one-colour title font drawn in its own colours comes out in 255.)
    for (int c : colours_in_rows(236, 244)) EXPECT_TRUE(c == 35 || c == 255) << c;
    for (int c : colours_in_rows(300, 400)) EXPECT_TRUE(c == 35 || c == 1 || (c >= 144 && c <= 159)) << c;
    EXPECT_TRUE(colours_in_rows(300, 400).count(150) || colours_in_rows(300, 400).count(151));

    // Scrolled past its end, only the title is left.
    draw(60, 60 * 8);
    EXPECT_EQ(colours_in_rows(0, 236), std::set<int>{35});
    EXPECT_EQ(colours_in_rows(244, 480), std::set<int>{35});
}

// Frames drawn one after another, each redrawing only what changed, are
// those drawn whole from the same dither draws: while the story rises one
// pixel at a time, jumps, and runs out.
TEST_F(IntroFrameOnBitmap, ChangedPartsAddUpToTheWholeFrames) {
    TEMP_DIR dir;
    std::string text;
    for (int i = 0; i < 90; i++) text += std::string(1 + (i * 7) % 23, 'W') + " x\n";
    write_bytes("story.txt", std::vector<unsigned char>(text.begin(), text.end()));
    INTRO_TEXT story("story.txt", font);
    std::vector<int> scrolls;
    for (int s = -480; s < -400; s++) scrolls.push_back(s);
    for (int s : {-200, -199, -3, 0, 1, 37, 38, 300, 301, 700, 701, 900}) scrolls.push_back(s);

    BITMAP* whole = create_bitmap(bmp->w, bmp->h);
    INTRO_PICTURE kept(story, font, font);
    for (size_t i = 0; i < scrolls.size(); i++) {
        srand(100 + (unsigned)i);
        const std::vector<SCREEN_RECT> changed = kept.draw(bmp, scrolls[i], i == 0);
        srand(100 + (unsigned)i);
        draw_intro_frame(whole, story, scrolls[i], font, font);
        ASSERT_EQ(differing_pixels(bmp, whole), 0) << "scroll " << scrolls[i];
        if (scrolls[i] == -470) {
            int area = 0;
            for (const SCREEN_RECT& r : changed) area += r.w * r.h;
            EXPECT_LT(area, bmp->w * bmp->h / 10) << "the first lines alone are drawn again";
        }
    }
    destroy_bitmap(whole);
}

// The intro ends by itself once the story's last line has left the top
// edge; an empty story has gone by as soon as it would have started.
TEST_F(IntroFrameOnBitmap, TheStoryHasGoneByWhenItsLastLineIsOut) {
    const std::string text = "XXXXXXXX\nXXXXXXXX\nXXXXXXXX\n";
    write_bytes("story.txt", std::vector<unsigned char>(text.begin(), text.end()));
    INTRO_TEXT story("story.txt", font);
    int lines = 0;
    while (story.get_line(lines)) lines++;
    ASSERT_GE(lines, 3);
    for (int scroll : {-480, -1, 0, 8 * lines - 1}) EXPECT_FALSE(story_gone(story, scroll, font)) << scroll;
    EXPECT_TRUE(story_gone(story, 8 * lines, font));
    INTRO_TEXT none("no story here", font);
    EXPECT_FALSE(story_gone(none, -1, font));
    EXPECT_TRUE(story_gone(none, 0, font));
}

TEST_F(IntroFrameOnBitmap, LowResolutionGradientSpansTheSmallScreen) {
    globals.go_lores();
    destroy_bitmap(bmp);
    bmp = create_bitmap(320, 240);
    draw(30, 0);
    // The lowest line, 8 rows above the bottom, in the two brightest steps
    // (the dither picks one); nothing above the title's lower edge.
    const std::set<int> lowest = colours_in_rows(232, 240);
    EXPECT_TRUE(lowest.count(158) || lowest.count(159));
    EXPECT_EQ(colours_in_rows(0, 124), (std::set<int>{35, 255})) << "the title only";
    globals.go_hires();
}

}  // namespace
