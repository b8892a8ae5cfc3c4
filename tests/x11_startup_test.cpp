// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up refuses to run without its pictures, palette or fonts, or
// with any of them damaged or of the wrong kind: it names the file (and the
// object), exits with a failure status and writes nothing. Without the
// sprite datafile the folder is no data folder at all, and the start-up
// names that file as it says where it looked.
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dat_writer.h"
#include "display/sprite_index.h"
#include "game_run.h"
#include "test_support.h"

namespace {

// A sprite datafile of the game's layout, 100 small bitmaps with the palette
// at 45, but for the ship (47): a font.
void write_sprites_with_a_font_for_the_ship() {
    DAT_WRITER sprites;
    for (int i = 0; i < NR_SPRITE_OBJECTS; i++) {
        if (i == SPRITE_PALETTE)
            sprites.palette();
        else if (i == SPRITE_SHIP)
            sprites.font(4, 4);
        else
            sprites.solid(4, 4, 7);
    }
    sprites.save("sprites.dat");
}

TEST(Startup, MissingDamagedOrWrongPicturesOrFontsEndTheProgram) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> real_files;
        std::function<void()> made_files;
        std::vector<std::string> named;    // in the message
        std::vector<std::string> unnamed;  // not in the message
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"no data at all", {"-w"}, {}, nothing, {"sprites.dat"}, {}},
        {"no data in low resolution", {"-w", "-l"}, {}, nothing, {"sprites05.dat"}, {"sprites.dat"}},
        {"no fonts", {"-w"}, {"sprites.dat", "sounds.dat"}, nothing, {"fonts.dat"}, {"sprites.dat"}},
        {"no sprites", {"-w"}, {"fonts.dat", "sounds.dat"}, nothing, {"sprites.dat"}, {"fonts.dat"}},
        {"sprites without a palette",
         {"-w"},
         {"fonts.dat"},
         [] { DAT_WRITER().solid(4, 4, 7).solid(640, 480, 3).save("sprites.dat"); },
         {"sprites.dat", "palette"},
         {"fonts.dat"}},
        {"a font in place of the ship",
         {"-w"},
         {"fonts.dat"},
         write_sprites_with_a_font_for_the_ship,
         {"sprites.dat", "object 47"},
         {"fonts.dat"}},
        {"a bitmap in place of font 1",
         {"-w"},
         {"sprites.dat"},
         [] { DAT_WRITER().font(4, 4).solid(4, 4, 7).font(4, 4).font(4, 4).save("fonts.dat"); },
         {"fonts.dat", "object 1"},
         {"sprites.dat"}},
        {"only three fonts",
         {"-w"},
         {"sprites.dat"},
         [] { DAT_WRITER().font(4, 4).font(4, 4).font(4, 4).save("fonts.dat"); },
         {"fonts.dat", "object 3"},
         {"sprites.dat"}},
        {"half a sprite datafile",
         {"-w"},
         {"fonts.dat"},
         [] {
             const std::vector<unsigned char> whole = read_bytes(data_path("sprites.dat"));
             write_bytes("sprites.dat", std::vector<unsigned char>(whole.begin(), whole.begin() + whole.size() / 2));
         },
         {"sprites.dat", "damaged"},
         {"fonts.dat"}},
    };
    for (const auto& c : cases) {
        TEMP_DIR dir;
        for (const auto& f : c.real_files) ASSERT_EQ(symlink(data_path(f).c_str(), f.c_str()), 0) << f;
        c.made_files();
        if (access("sprites.dat", F_OK) != 0 && data_installed_here()) {
            printf("skipping \"%s\": the game is installed here, so its data is always found\n", c.what);
            continue;
        }
        // A hall of fame from an earlier run must survive the failed start.
        const std::vector<unsigned char> hof = {0, 0, 0, 2, 'A', 0, 0, 0, 0, 1};
        write_bytes("quax.hof", hof);
        GAME_RUN game(c.args);
        EXPECT_TRUE(game.exits_with(1, 20)) << c.what;
        // The game's own lines, not what the sound library says about a
        // machine without a sound card.
        std::string err;
        std::istringstream lines(file_text("game.err"));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("quax:", 0) == 0) err += line + "\n";
        for (const auto& n : c.named) EXPECT_NE(err.find(n), std::string::npos) << c.what << ": " << err;
        for (const auto& n : c.unnamed) EXPECT_EQ(err.find(n), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(read_bytes("quax.hof"), hof) << c.what;
        EXPECT_TRUE(read_bytes("quax.player").empty()) << c.what;
    }
}

}  // namespace
