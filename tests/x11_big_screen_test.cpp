// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on a large desktop, a private X server of 3000x2000: the
// window of each scale and buffer mode has its size, shows the frame scaled
// pixel for pixel through the palette, and full screen on a display that
// cannot switch modes fills the desktop with the picture centred on black.
#include <typeinfo>

#include "app/globals.h"
#include "display/scrsys.h"
#include "game_run.h"
#include "private_x_server.h"
#include "test_support.h"

namespace {

// The large desktop, for the whole program.
testing::Environment* const big_screen = testing::AddGlobalTestEnvironment(new PRIVATE_X_ENVIRONMENT("3000x2000x24"));

// The game's window as X sees it: its id and size.
struct X_WINDOW {
    std::string id;
    int w = 0, h = 0;
};
X_WINDOW game_window() {
    X_WINDOW win;
    const std::string found = shell_output("xdotool search --onlyvisible --classname quax 2>/dev/null");
    win.id = found.substr(0, found.find('\n'));
    const std::string geometry = shell_output("xdotool getwindowgeometry " + win.id + " 2>/dev/null");
    const size_t at = geometry.find("Geometry: ");
    if (at != std::string::npos) sscanf(geometry.c_str() + at, "Geometry: %dx%d", &win.w, &win.h);
    return win;
}

const RGB* test_palette() {
    static PALETTE pal;
    for (int i = 0; i < 256; i++)
        pal[i] = RGB{(unsigned char)(i & 63), (unsigned char)((i * 3) & 63), (unsigned char)(63 - (i >> 2)), 0};
    return pal;
}

// Pixels of the window that do not show the frame pixel under them through
// the palette, for the frame shown in the rectangle at (x, y) of w x h; the
// rest of the window must be black.
int wrong_pixels(const WINDOW_SHOT& s, BITMAP* frame, int x, int y, int w, int h) {
    const RGB* pal = test_palette();
    int wrong = 0;
    for (int sy = 0; sy < s.h; sy++)
        for (int sx = 0; sx < s.w; sx++) {
            unsigned char want[3] = {0, 0, 0};
            if (sx >= x && sx < x + w && sy >= y && sy < y + h) {
                const RGB& c = pal[getpixel(frame, (sx - x) * frame->w / w, (sy - y) * frame->h / h)];
                want[0] = _rgb_scale_6[c.r];
                want[1] = _rgb_scale_6[c.g];
                want[2] = _rgb_scale_6[c.b];
            }
            const unsigned char* got = s.at(sx, sy);
            wrong += got[0] != want[0] || got[1] != want[1] || got[2] != want[2];
        }
    return wrong;
}

// Polls the picture of `target` until it shows the frame so (the server
// draws what it was sent in its own time); the pixels still wrong then.
int wrong_pixels_shown(const std::string& target, BITMAP* frame, int x, int y, int w, int h) {
    int wrong = -1;
    wait_until([&] { return (wrong = wrong_pixels(xwd_shot(target), frame, x, y, w, h)) == 0; }, 10);
    return wrong;
}

class BigScreen : public testing::Test {
protected:
    TEMP_DIR dir;  // for the pictures taken of the window
    void SetUp() override {
        ASSERT_NE(getenv("DISPLAY"), nullptr);
        use_allegro_x11();
        globals = GLOBALS();
        globals.gfx_card = GFX_AUTODETECT_WINDOWED;
    }
    void TearDown() override {
        SCRSYS::set_buffer_mode(BUFFER_NONE);
        SCRSYS::true_colour = true;
        globals = GLOBALS();
    }

    // The frame drawn with a pattern that shows every misplaced pixel, and shown.
    BITMAP* show_pattern() {
        set_palette(test_palette());
        BITMAP* frame = SCRSYS::frame_target();
        fill_pattern(frame);
        rectfill(frame, 0, 0, 3, 3, 255);
        putpixel(frame, frame->w - 1, frame->h - 1, 1);
        SCRSYS::show_frame();
        return frame;
    }
};

TEST_F(BigScreen, TheWindowOfEachScaleAndBufferMode) {
    struct Case {
        const char* what;
        int scale, mode;
        bool lores, true_colour;
        int w, h;
    };
    const Case cases[] = {
        {"1x", 1, 2, false, true, 640, 480},
        {"2x", 2, 2, false, true, 1280, 960},
        {"3x", 3, 2, false, true, 1920, 1440},
        {"4x", 4, 2, false, true, 2560, 1920},
        {"Auto", 0, 2, false, true, 2560, 1920},
        {"320x240 at 2x", 2, 2, true, true, 640, 480},
        {"320x240 at Auto", 0, 2, true, true, 2560, 1920},
        {"stretched to 320x200 at 3x", 3, 3, false, true, 960, 600},
        {"page flipping at 2x: Memory Blit", 2, 4, false, true, 1280, 960},
        {"triple buffering at 3x: Memory Blit", 3, 5, false, true, 1920, 1440},
        {"an 8-bit screen at 3x", 3, 2, false, false, 1920, 1440},
    };
    for (const Case& c : cases) {
        globals = GLOBALS();
        globals.gfx_card = GFX_AUTODETECT_WINDOWED;
        if (c.lores) globals.go_lores();
        globals.scale = c.scale;
        SCRSYS::true_colour = c.true_colour;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(SCRSYS::open_screen(c.mode)) << c.what;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(SCREEN_W, c.w) << c.what;
        EXPECT_EQ(SCREEN_H, c.h) << c.what;
        EXPECT_EQ(bitmap_color_depth(screen) == 8, !c.true_colour) << c.what;
        if (c.mode != 3) {
            EXPECT_EQ(typeid(*SCRSYS::get_scrsys()), typeid(SWDB_SCRSYS)) << c.what;
        }
        BITMAP* frame = SCRSYS::frame_target();
        EXPECT_EQ(bitmap_color_depth(frame), 8) << c.what;
        EXPECT_EQ(frame->w, globals.scr_w) << c.what;
        EXPECT_EQ(frame->h, globals.scr_h) << c.what;
        X_WINDOW win = game_window();
        EXPECT_EQ(win.w, c.w) << c.what;
        EXPECT_EQ(win.h, c.h) << c.what;
    }
}

TEST_F(BigScreen, AScaledWindowShowsTheFramePixelForPixel) {
    struct Case {
        const char* what;
        int scale, mode;
        bool true_colour;
        int w, h;  // of the picture
    };
    const Case cases[] = {
        {"1x", 1, 2, true, 640, 480},
        {"2x", 2, 2, true, 1280, 960},
        {"3x", 3, 2, true, 1920, 1440},
        {"stretched at 2x", 2, 3, true, 640, 400},
        {"2x on an 8-bit screen", 2, 2, false, 1280, 960},
    };
    for (const Case& c : cases) {
        globals.scale = c.scale;
        SCRSYS::true_colour = c.true_colour;
        ASSERT_TRUE(SCRSYS::open_screen(c.mode)) << c.what;
        BITMAP* frame = show_pattern();
        const std::string target = "-id " + game_window().id;
        const WINDOW_SHOT s = xwd_shot(target);
        ASSERT_EQ(s.w, c.w) << c.what;
        ASSERT_EQ(s.h, c.h) << c.what;
        EXPECT_EQ(wrong_pixels_shown(target, frame, 0, 0, c.w, c.h), 0) << c.what;
    }
}

TEST_F(BigScreen, FullScreenWhereTheModeCannotSwitchFillsTheDesktop) {
    // The server offers no 640x480 mode: the desktop's own size, the
    // picture at the largest whole scale, centred on black.
    globals.gfx_card = GFX_AUTODETECT_FULLSCREEN;
    globals.scale = 1;  // a window's setting: full screen takes what fits
    testing::internal::CaptureStderr();
    ASSERT_TRUE(SCRSYS::open_screen(2));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(SCREEN_W, 3000);
    EXPECT_EQ(SCREEN_H, 2000);
    BITMAP* frame = show_pattern();
    EXPECT_EQ(wrong_pixels_shown("-root", frame, 220, 40, 2560, 1920), 0);

    // The palette changes with the picture on show, as on an 8-bit screen.
    SCRSYS::fade_out(64);
    EXPECT_EQ(getpixel(screen, 1000, 1000), 0);
    SCRSYS::fade_in(test_palette(), 64);
    EXPECT_EQ(wrong_pixels_shown("-root", frame, 220, 40, 2560, 1920), 0);
}

}  // namespace
