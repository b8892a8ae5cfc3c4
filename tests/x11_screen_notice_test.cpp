// SPDX-License-Identifier: GPL-3.0-or-later
// The notice over the picture ("Screenshot saved"): on the display for its
// time, never in the frame, and painted away once its time is over.
#include "app/globals.h"
#include "display/screen_notice.h"
#include "display/scrsys.h"
#include "test_support.h"

namespace {

class ScreenNotice : public testing::Test {
protected:
    void SetUp() override {
        use_allegro_x11();
        globals = GLOBALS();
        globals.gfx_card = GFX_AUTODETECT_WINDOWED;
        globals.scale = 1;
        SCRSYS::true_colour = false;  // the screen's pixels are the frame's
        ASSERT_EQ(SCRSYS::set_buffer_mode(2), 0);
        clear_to_color(SCRSYS::frame_target(), 4);
    }
    void TearDown() override {
        show_screen_notice("", 0);
        SCRSYS::set_buffer_mode(0);
        SCRSYS::true_colour = true;
        globals = GLOBALS();
    }

    // How many pixels of the rectangle differ between the screen and the frame.
    static int differing(const SCREEN_RECT& r) {
        BITMAP* frame = SCRSYS::frame_target();
        int n = 0;
        for (int y = r.y; y < r.y + r.h; y++)
            for (int x = r.x; x < r.x + r.w; x++) n += getpixel(screen, x, y) != getpixel(frame, x, y);
        return n;
    }
    static int in_frame(const SCREEN_RECT& r, int colour) {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; y++)
            for (int x = r.x; x < r.x + r.w; x++) n += getpixel(SCRSYS::frame_target(), x, y) != colour;
        return n;
    }
};

TEST_F(ScreenNotice, ShowsOnTheDisplayOnlyAndGoesWhenItsTimeIsOver) {
    show_screen_notice("Screenshot saved", 60000);
    ASSERT_TRUE(screen_notice_up());
    const SCREEN_RECT r = screen_notice_rect();
    ASSERT_FALSE(r.empty());
    EXPECT_GT(r.x + r.w, globals.scr_w * 3 / 4) << "in the lower right corner";
    EXPECT_GT(r.y, globals.scr_h * 3 / 4) << "in the lower right corner";

    SCRSYS::show_frame();
    EXPECT_GT(differing(r), 0) << "the notice on the display";
    EXPECT_EQ(in_frame(r, 4), 0) << "nothing of it in the frame";
    EXPECT_EQ(differing({0, 0, globals.scr_w, r.y}), 0) << "the rest of the picture as it is";

    // A frame of changes elsewhere keeps the notice up.
    SCRSYS::show_changes({{0, 0, 8, 8}});
    EXPECT_GT(differing(r), 0);

    show_screen_notice("Screenshot saved", 0);
    EXPECT_FALSE(screen_notice_up());
    SCRSYS::show_changes({{0, 0, 8, 8}});
    EXPECT_EQ(differing(r), 0) << "painted away with the next changes";
}

}  // namespace
