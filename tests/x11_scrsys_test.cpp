// SPDX-License-Identifier: GPL-3.0-or-later
// The screen system's strategies under the private Xvfb display.
#include <dlfcn.h>

#include <tuple>

#include "app/globals.h"
#include "display/scrsys.h"
#include "test_support.h"

// Counts the waits for the retrace of the whole test program: this vsync
// takes the place of the library's and hands each call on to it.
namespace {
int vsync_calls = 0;
}

extern "C" void vsync() {
    static void (*library_vsync)() = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "vsync"));
    vsync_calls++;
    library_vsync();
}

namespace {

// Whether the screen's pixel shows entry `index` of the palette in force,
// on an 8-bit screen or through a true-colour one.
bool shows(int x, int y, int index) {
    PALETTE pal;
    get_palette(pal);
    const int depth = bitmap_color_depth(screen);
    const int want = depth == 8 ? index
                                : makecol_depth(depth, _rgb_scale_6[pal[index].r], _rgb_scale_6[pal[index].g],
                                                _rgb_scale_6[pal[index].b]);
    return getpixel(screen, x, y) == want;
}

class ScreenSystem : public testing::Test {
protected:
    void SetUp() override {
        use_allegro_x11();
        globals = GLOBALS();
        globals.gfx_card = GFX_AUTODETECT_WINDOWED;
        globals.scale = 1;
    }
    void TearDown() override {
        SCRSYS::set_buffer_mode(BUFFER_NONE);
        globals = GLOBALS();
    }
};

TEST_F(ScreenSystem, ModeZeroLeavesNoSystem) {
    EXPECT_EQ(SCRSYS::set_buffer_mode(BUFFER_NONE), NO_SCREEN_SYSTEM);
    EXPECT_EQ(SCRSYS::get_scrsys(), nullptr);
    ASSERT_EQ(SCRSYS::set_buffer_mode(BUFFER_MEMORY_BLIT), 0);
    EXPECT_EQ(SCRSYS::set_buffer_mode(BUFFER_NONE), NO_SCREEN_SYSTEM);
    EXPECT_EQ(SCRSYS::scrsys, nullptr);
    EXPECT_EQ(SCRSYS::frame_target(), screen) << "without a system frames go to the screen";
}

TEST_F(ScreenSystem, PlainSystemForOtherModes) {
    for (int mode : {(int)BUFFER_STRAIGHT, 6, -1}) {
        ASSERT_EQ(SCRSYS::set_buffer_mode(mode), 0) << mode;
        SCRSYS* s = SCRSYS::get_scrsys();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(typeid(*s), typeid(SCRSYS)) << mode;
        EXPECT_EQ(s->_get_backbuf(), screen);
        s->_flip();
    }
}

TEST_F(ScreenSystem, MemoryBlitCopiesTheBuffer) {
    ASSERT_EQ(SCRSYS::set_buffer_mode(BUFFER_MEMORY_BLIT), 0);
    SCRSYS* first = SCRSYS::get_scrsys();
    EXPECT_EQ(typeid(*first), typeid(SWDB_SCRSYS));
    BITMAP* buf = first->_get_backbuf();
    ASSERT_NE(buf, nullptr);
    EXPECT_NE(buf, screen);
    EXPECT_EQ(buf->w, 640);
    EXPECT_EQ(buf->h, 480);
    clear_to_color(buf, 0);
    putpixel(buf, 5, 7, 15);
    first->_flip();
    EXPECT_TRUE(shows(5, 7, 15));
    // The same mode again makes a new system of the same class.
    ASSERT_EQ(SCRSYS::set_buffer_mode(BUFFER_MEMORY_BLIT), 0);
    EXPECT_EQ(typeid(*SCRSYS::get_scrsys()), typeid(SWDB_SCRSYS));
}

TEST_F(ScreenSystem, StretchKeepsTheGameSizeInTheBuffer) {
    globals.go_lores();
    ASSERT_EQ(SCRSYS::set_buffer_mode(BUFFER_STRETCH), 0);
    EXPECT_EQ(SCREEN_W, 320);
    EXPECT_EQ(SCREEN_H, 200);
    BITMAP* buf = SCRSYS::frame_target();
    EXPECT_EQ(buf->w, 320);
    EXPECT_EQ(buf->h, 240);
    clear_to_color(buf, 9);
    SCRSYS::show_frame();
    EXPECT_TRUE(shows(319, 199, 9));
}

// The software flips never wait for the retrace, and show the frame.
TEST_F(ScreenSystem, SoftwareFlipsDoNotWaitForTheRetrace) {
    for (int mode : {BUFFER_MEMORY_BLIT, BUFFER_STRETCH}) {
        ASSERT_EQ(SCRSYS::set_buffer_mode(mode), 0) << mode;
        clear_to_color(SCRSYS::frame_target(), 4);
        const int before = vsync_calls;
        for (int i = 0; i < 10; i++) SCRSYS::show_frame();
        EXPECT_EQ(vsync_calls - before, 0) << mode;
        EXPECT_TRUE(shows(10, 10, 4)) << mode;
    }
}

// A frame shown by its changed rectangles reaches the screen there only,
// through a true-colour screen and an 8-bit one; the page-flipping systems
// do not keep their frames to build on.
TEST_F(ScreenSystem, ChangesReachTheScreenInTheirRectanglesOnly) {
    for (bool true_colour : {true, false}) {
        SCRSYS::true_colour = true_colour;
        ASSERT_EQ(SCRSYS::set_buffer_mode(BUFFER_MEMORY_BLIT), 0);
        EXPECT_TRUE(SCRSYS::frame_kept());
        BITMAP* buf = SCRSYS::frame_target();
        clear_to_color(buf, 4);
        SCRSYS::show_frame();
        clear_to_color(buf, 9);
        SCRSYS::show_changes({{10, 20, 30, 5}, {600, 470, 40, 10}});
        for (auto [x, y, inside] : {std::tuple{10, 20, true},
                                    {39, 24, true},
                                    {40, 24, false},
                                    {39, 25, false},
                                    {9, 20, false},
                                    {639, 479, true},
                                    {599, 479, false},
                                    {300, 200, false}})
            EXPECT_TRUE(shows(x, y, inside ? 9 : 4)) << x << "," << y << (true_colour ? " true colour" : " 8-bit");
    }
    SCRSYS::true_colour = true;
    SCRSYS::set_buffer_mode(BUFFER_STRAIGHT);
    EXPECT_TRUE(SCRSYS::frame_kept()) << "frames drawn straight to the screen stay there";
    HWDB_SCRSYS pages;
    EXPECT_FALSE(pages._keeps_frame());
}

TEST_F(ScreenSystem, PageFlipWithoutPagesFreesEverything) {
    // X11 gives at most one video bitmap of the screen's size.
    EXPECT_EQ(SCRSYS::set_buffer_mode(BUFFER_PAGE_FLIP), -1);
    auto* hw = dynamic_cast<HWDB_SCRSYS*>(SCRSYS::get_scrsys());
    ASSERT_NE(hw, nullptr);
    EXPECT_EQ(hw->pages[0], nullptr);
    EXPECT_EQ(hw->pages[1], nullptr);
    EXPECT_EQ(hw->backbuf, nullptr);
    EXPECT_EQ(SCRSYS::set_buffer_mode(BUFFER_TRIPLE), -1);
    auto* tb = dynamic_cast<HWTB_SCRSYS*>(SCRSYS::get_scrsys());
    ASSERT_NE(tb, nullptr);
    EXPECT_EQ(tb->backbuf, nullptr);
}

TEST_F(ScreenSystem, OpenScreenFallsBackToMemoryBlit) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(SCRSYS::open_screen(4));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Memory Blit"), std::string::npos);
    EXPECT_EQ(typeid(*SCRSYS::get_scrsys()), typeid(SWDB_SCRSYS));
    EXPECT_NE(SCRSYS::frame_target(), nullptr);
}

// Page sequences, checked on memory bitmaps standing in for the video pages.
TEST_F(ScreenSystem, PageFlippingSequences) {
    ASSERT_EQ(SCRSYS::set_buffer_mode(BUFFER_MEMORY_BLIT), 0);
    BITMAP* p[3] = {create_bitmap(8, 8), create_bitmap(8, 8), create_bitmap(8, 8)};
    {
        HWDB_SCRSYS db;
        db.pages[0] = p[0];
        db.pages[1] = p[1];
        db.backbuf = p[1];
        db._flip();
        EXPECT_EQ(db.backbuf, p[0]);
        db._flip();
        EXPECT_EQ(db.backbuf, p[1]);
        db.pages[0] = db.pages[1] = nullptr;
        db.backbuf = nullptr;
    }
    {
        HWTB_SCRSYS tb;
        for (int i = 0; i < 3; i++) tb.pages[i] = p[i];
        tb.backbuf = p[1];
        std::vector<BITMAP*> seen;
        for (int i = 0; i < 4; i++) {
            tb._flip();
            seen.push_back(tb.backbuf);
        }
        EXPECT_EQ(seen, (std::vector<BITMAP*>{p[2], p[0], p[2], p[0]}));
        for (auto& page : tb.pages) page = nullptr;
        tb.backbuf = nullptr;
    }
    for (BITMAP* b : p) destroy_bitmap(b);
}

}  // namespace
