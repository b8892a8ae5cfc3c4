// The start-up refuses to run without its pictures, palette or fonts: it
// names the missing file, exits with a failure status and writes nothing.
// Without the sprite datafile the folder is no data folder at all, and the
// start-up names that file as it says where it looked.
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "dat_writer.h"
#include "game_run.h"
#include "test_support.h"

namespace {

TEST(Startup, MissingPicturesOrFontsEndTheProgram) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> real_files;
        bool sprites_without_palette;
        std::vector<std::string> named;   // in the message
        std::vector<std::string> unnamed;  // not in the message
    };
    const Case cases[] = {
        {"no data at all", {"-w"}, {}, false, {"sprites.dat"}, {}},
        {"no data in low resolution", {"-w", "-l"}, {}, false, {"sprites05.dat"}, {"sprites.dat"}},
        {"no fonts", {"-w"}, {"sprites.dat", "sounds.dat"}, false, {"fonts.dat"}, {"sprites.dat"}},
        {"no sprites", {"-w"}, {"fonts.dat", "sounds.dat"}, false, {"sprites.dat"}, {"fonts.dat"}},
        {"sprites without a palette", {"-w"}, {"fonts.dat"}, true, {"sprites.dat", "palette"}, {"fonts.dat"}},
    };
    for (const auto& c : cases) {
        const bool has_sprites = c.sprites_without_palette ||
                                 std::count(c.real_files.begin(), c.real_files.end(), "sprites.dat") > 0;
        if (!has_sprites && data_installed_here()) {
            printf("skipping \"%s\": the game is installed here, so its data is always found\n", c.what);
            continue;
        }
        TEMP_DIR dir;
        for (const auto& f : c.real_files) ASSERT_EQ(symlink(data_path(f).c_str(), f.c_str()), 0) << f;
        if (c.sprites_without_palette) DAT_WRITER().solid(4, 4, 7).solid(640, 480, 3).save("sprites.dat");
        // A hall of fame from an earlier run must survive the failed start.
        const std::vector<unsigned char> hof = {0, 0, 0, 2, 'A', 0, 0, 0, 0, 1};
        write_bytes("quax.hof", hof);
        GAME_RUN game(c.args);
        EXPECT_EQ(game.wait_exit(20), 1) << c.what;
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
