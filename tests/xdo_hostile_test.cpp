// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in hostile surroundings: an empty folder, files it
// cannot write, and its own files turned to random bytes.
#include <dirent.h>
#include <sys/stat.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "frontend/hof.h"
#include "game_run.h"
#include "system/file_io.h"
#include "test_support.h"

namespace {

using BYTES = std::vector<unsigned char>;

std::set<std::string> folder_entries() {
    std::set<std::string> names;
    DIR* d = opendir(".");
    while (dirent* e = d ? readdir(d) : nullptr) {
        std::string name = e->d_name;
        if (name != "." && name != "..") names.insert(name);
    }
    if (d) closedir(d);
    return names;
}

bool is_folder(const char* name) {
    struct stat st;
    return stat(name, &st) == 0 && S_ISDIR(st.st_mode);
}

// The file of a table of made-up rows, as the game saves it.
BYTES made_up_hof_bytes() {
    TEMP_DIR dir;
    HOF hof(10);
    hof.reset(std_hof_name, made_up_scores);
    EXPECT_TRUE(hof.save("quax.hof"));
    return read_bytes("quax.hof");
}

BYTES record(const std::string& name, int number) {
    BYTES b;
    auto put_long = [&b](long v) {
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back((unsigned char)(v >> shift));
    };
    put_long((long)name.size() + 1);
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(0);
    put_long(number);
    return b;
}

BYTES operator+(BYTES a, const BYTES& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Random bytes of a fixed seed, the first with its top bit set: read as a
// length it is negative, so the damage begins right there.
BYTES damage(unsigned seed, size_t n) {
    std::mt19937 random(seed);
    BYTES b(n);
    for (auto& byte : b) byte = (unsigned char)random();
    b[0] |= 0x80;
    return b;
}

TEST(Hostile, WithoutADataFolderTheStartNamesEveryFolderTriedAndWritesNothing) {
    if (data_installed_here()) GTEST_SKIP() << "the game is installed here, so its data is always found";
    TEMP_DIR dir;
    ASSERT_EQ(mkdir("home", 0755), 0);
    ENV_VAR data("QUAX_DATA_DIR", "missing");
    ENV_VAR home("HOME", dir.path() + "/home");
    ENV_VAR xdg("XDG_DATA_HOME", nullptr);
    GAME_RUN game({"-w"});
    EXPECT_TRUE(game.exits_with(1, 30));
    // In their order: the named folder, the working directory, beside the
    // program, and the prefix it was built for.
    const std::string build = QUAX_BUILD_DIR;
    const std::string expected =
        "quax: no folder holds the game's data (sprites.dat); looked in:\n"
        "quax:   " +
        dir.path() +
        "/missing\n"
        "quax:   " +
        dir.path() +
        "\n"
        "quax:   " +
        build.substr(0, build.rfind('/')) +
        "/share/games/quax\n"
        "quax:   " QUAX_INSTALLED_DATA_DIR
        "\n"
        "quax: QUAX_DATA_DIR names the folder to use\n";
    EXPECT_EQ(file_text("game.err"), expected);
    EXPECT_EQ(folder_entries(), (std::set<std::string>{"game.err", "home"}));
    EXPECT_EQ(rmdir("home"), 0) << "the home folder stays empty: the per-user folder is made once the data is found";
}

TEST(Hostile, FilesThatCannotBeWrittenAreReportedAtTheEnd) {
    TEMP_DIR dir;
    link_data();
    // Folders in the files' places: nothing replaces them, even for root.
    ASSERT_EQ(mkdir("quax.hof", 0755), 0);
    ASSERT_EQ(mkdir("quax.player", 0755), 0);
    EXPECT_EQ(run_to_exit(), 0) << file_text("game.err");
    const std::string err = file_text("game.err");
    EXPECT_NE(err.find("could not save the hall of fame"), std::string::npos) << err;
    EXPECT_NE(err.find("could not save the player settings"), std::string::npos) << err;
    EXPECT_TRUE(is_folder("quax.hof"));
    EXPECT_TRUE(is_folder("quax.player"));
    EXPECT_EQ(folder_entries().count("quax.hof.tmp") + folder_entries().count("quax.player.tmp"), 0u);
}

TEST(Hostile, RandomBytesGiveTheDefaultsOrTheWholeRecordsBeforeTheDamage) {
    const BYTES made_up = made_up_hof_bytes();
    const BYTES default_player = {0, 0, 0, 1, 0, 0, 0, 0, 2};
    const BYTES rows = record("Ada", 900) + record("Bo", 500) + record("Cy", 20);
    const BYTES settings = record("Zed", 3);  // a name, then the control index
    struct Case {
        const char* what;
        BYTES hof, player;
        BYTES hof_saved, player_saved;
    };
    const Case cases[] = {
        {"only random bytes", damage(1, 3000), damage(2, 40), made_up, default_player},
        {"whole records, then random bytes", rows + damage(3, 500), settings + damage(4, 7), rows, settings},
    };
    for (const auto& c : cases) {
        TEMP_DIR dir;
        link_data();
        write_bytes("quax.hof", c.hof);
        write_bytes("quax.player", c.player);
        EXPECT_EQ(run_to_exit(), 0) << c.what << ": " << file_text("game.err");
        EXPECT_EQ(read_bytes("quax.hof"), c.hof_saved) << c.what;
        EXPECT_EQ(read_bytes("quax.player"), c.player_saved) << c.what;
    }
}

// A hand-made settings file is kept as written: bytes that froze the
// library's reader are a damaged line, comments and order stay, the game's
// own keys are added at the end; one too large to read whole is never
// saved over, which the game says once.
TEST(Hostile, TheSettingsFileStaysAsWrittenWhateverItHolds) {
    const std::string hand_made =
        "# my settings \xfd\x80\x80\x80\x80\x80\n"
        "; the volumes\n"
        "[sound]\n"
        "music_volume = 4\n"
        "\n"
        "[screen]\n"
        "scale = 1\n";
    std::string too_large = "[screen]\nscale = 1\n";
    while (too_large.size() <= MAX_SETTINGS_FILE_BYTES) too_large += "# a long note\n";
    struct Case {
        const char* what;
        std::string written;
        bool saved;  // or left as it is
    };
    const Case cases[] = {{"a hand-made file", hand_made, true}, {"a file too large", too_large, false}};
    for (const Case& c : cases) {
        TEMP_DIR dir;
        link_data();
        write_text("quax.cfg", c.written);
        EXPECT_EQ(run_to_exit(), 0) << c.what << ": " << file_text("game.err");
        const std::string saved = file_text("quax.cfg");
        const std::string err = file_text("game.err");
        if (c.saved) {
            EXPECT_EQ(saved.substr(0, c.written.size()), c.written) << c.what;
            EXPECT_NE(saved.find("\n\n[keys]\nup = UP\n"), std::string::npos) << c.what << ": " << saved;
        } else {
            EXPECT_EQ(saved, c.written) << c.what;
            EXPECT_EQ(err.find("larger than 64 KiB"), err.rfind("larger than 64 KiB")) << c.what << ": once";
        }
        EXPECT_EQ(err.find("larger than 64 KiB") != std::string::npos, !c.saved) << c.what << ": " << err;
    }
}

}  // namespace
