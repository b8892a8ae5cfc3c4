// SPDX-License-Identifier: GPL-3.0-or-later
// The intro's closing: a key pressed before it starts, or a gamepad button
// held, ends it after its first frame; the key is swallowed, and a cleared
// screen in the game palette is left.
#include <cstring>

#include "app/app.h"
#include "app/globals.h"
#include "display/scrsys.h"
#include "test_support.h"

namespace {

bool is_cleared(BITMAP* bmp) {
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++)
            if (getpixel(bmp, x, y) != 0) return false;
    return true;
}

TEST(Intro, KeyOrButtonEndsItOnAClearedScreenInTheGamePalette) {
    use_allegro_x11();
    globals = GLOBALS();
    globals.gfx_card = GFX_AUTODETECT_WINDOWED;
    for (int mode : {BUFFER_MEMORY_BLIT, BUFFER_STRAIGHT})
        for (bool button : {false, true}) {
            ASSERT_EQ(SCRSYS::set_buffer_mode(mode), 0) << mode;
            TEMP_DIR dir;  // no story here: only the title is shown
            PALETTE game_palette;
            for (int i = 0; i < 256; i++) {
                const unsigned char v = i & 63;
                game_palette[i] = RGB{v, 20, (unsigned char)(63 - v), 0};
            }
            APP app;
            app.palette = game_palette;
            clear_keybuf();
            memset(&joy[0], 0, sizeof joy[0]);
            if (button)
                joy[0].button[5].b = 1;
            else
                simulate_keypress((KEY_SPACE << 8) | ' ');

            EXPECT_TRUE(app.intro_sequence()) << "a key or button ended it";

            EXPECT_FALSE(keypressed()) << mode;
            PALETTE now;
            get_palette(now);
            for (int i = 0; i < 256; i++) {
                ASSERT_EQ(now[i].r, game_palette[i].r) << i;
                ASSERT_EQ(now[i].b, game_palette[i].b) << i;
            }
            EXPECT_TRUE(is_cleared(SCRSYS::frame_target())) << mode;
            EXPECT_TRUE(is_cleared(screen)) << mode;
            memset(&joy[0], 0, sizeof joy[0]);
        }
    SCRSYS::set_buffer_mode(BUFFER_NONE);
    globals = GLOBALS();
}

}  // namespace
