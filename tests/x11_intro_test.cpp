// The intro's closing: a key pressed before it starts ends it after its
// first frame, is swallowed, and leaves a cleared screen in the game palette.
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

TEST(Intro, KeyEndsItOnAClearedScreenInTheGamePalette) {
    use_allegro_x11();
    globals = GLOBALS();
    globals.gfx_card = GFX_AUTODETECT_WINDOWED;
    for (int mode : {2, 1}) {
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
        simulate_keypress((KEY_SPACE << 8) | ' ');

        EXPECT_TRUE(app.intro_sequence()) << "a key ended it";

        EXPECT_FALSE(keypressed()) << mode;
        PALETTE now;
        get_palette(now);
        for (int i = 0; i < 256; i++) {
            ASSERT_EQ(now[i].r, game_palette[i].r) << i;
            ASSERT_EQ(now[i].b, game_palette[i].b) << i;
        }
        EXPECT_TRUE(is_cleared(SCRSYS::frame_target())) << mode;
        EXPECT_TRUE(is_cleared(screen)) << mode;
    }
    SCRSYS::set_buffer_mode(0);
    globals = GLOBALS();
}

}  // namespace
