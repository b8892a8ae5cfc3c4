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
#include "test_support.h"

namespace {

using BYTES = std::vector<unsigned char>;

// From the first line of the main menu ("Play") to "Exit", then confirmed.
const char* const EXIT_KEYS = "Down Down Down Return Return";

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
    hof.reset(std_hof_name, 10000, 100000);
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

// Runs the game in the current folder through its intro to the main menu
// and out through "Exit"; its exit code. The exit keys wait for the menu,
// since keys pressed before it shows are dropped.
int run_to_exit() {
    GAME_RUN game({"-w"});
    EXPECT_TRUE(game.find_window(30)) << file_text("game.err");
    game.end_intro();
    EXPECT_TRUE(wait_for_main_menu(game, 20));
    game.keys(EXIT_KEYS);
    return game.wait_exit(20);
}

TEST(Hostile, AnEmptyFolderEndsTheStartWithTheMissingFilesNamedAndNothingWritten) {
    TEMP_DIR dir;
    GAME_RUN game({"-w"});
    EXPECT_EQ(game.wait_exit(30), 1);
    const std::string err = file_text("game.err");
    EXPECT_NE(err.find("fonts.dat"), std::string::npos) << err;
    EXPECT_NE(err.find("sprites.dat"), std::string::npos) << err;
    EXPECT_EQ(folder_entries(), std::set<std::string>{"game.err"});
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

}  // namespace
