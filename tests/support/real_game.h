// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_REAL_GAME_H
#define QUAX_TESTS_REAL_GAME_H

// Games made headless from the built data: the sprites (with their masks),
// the fonts and the level images of a resolution (640x480 unless asked) and
// the sounds, in a fresh working directory that sees the data's "levels"
// folder. The sounds are loaded, as the game loads them, because a sample
// that plays draws a random pitch: without them a game takes another course.
#include <unistd.h>

#include "app/globals.h"
#include "display/fonts.h"
#include "display/soundsys.h"
#include "display/spritesys.h"
#include "test_support.h"

class REAL_DATA {
public:
    explicit REAL_DATA(bool lores = false) {
        use_allegro_memory();
        lores ? globals.go_lores() : globals.go_hires();
        EXPECT_EQ(symlink(data_path("levels").c_str(), "levels"), 0);
        spritesys.load(data_path(globals.sprite_file).c_str());
        fonts = new FONTS(data_path(globals.font_file).c_str());
        soundsys.load(data_path("sounds.dat").c_str());
        for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
    }
    ~REAL_DATA() {
        for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
        delete fonts;
        fonts = nullptr;
        soundsys.unload();
        spritesys.unload();
        globals.go_hires();
    }
    REAL_DATA(const REAL_DATA&) = delete;
    REAL_DATA& operator=(const REAL_DATA&) = delete;

private:
    TEMP_DIR dir;  // made before the body runs, so the link lands in it
};

#endif
