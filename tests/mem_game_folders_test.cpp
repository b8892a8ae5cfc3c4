// Where the data is looked for, in which order, and which folder the
// per-user files go to: the rules over real folders, without the game.
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "system/data_folder.h"
#include "system/user_folder.h"
#include "test_support.h"

namespace {

void touch(const std::string& file) { write_bytes(file, {1}); }

TEST(DataFolder, TheFirstFolderHoldingTheMarkerWinsAndEachTriedFolderIsListedOnce) {
    TEMP_DIR dir;
    const std::string root = dir.path();
    for (const char* d : {"env", "cwd", "prefix", "prefix/bin", "prefix/share", "prefix/share/quax", "built"})
        ASSERT_EQ(mkdir(d, 0755), 0) << d;
    const std::string env = root + "/env", cwd = root + "/cwd", beside = root + "/prefix/share/quax",
                      built = root + "/built";
    struct Case {
        const char* what;
        std::vector<std::string> holding;  // the folders with the marker
        std::string from_env, built_for;
        std::string found;
        bool in_working_dir;
        std::vector<std::string> tried;
    };
    const Case cases[] = {
        {"the named folder first", {env, cwd, beside, built}, env, built, env, false, {env}},
        {"named relative to the working directory", {env}, "../env/", built, env, false, {env}},
        {"the working directory next", {cwd, beside, built}, env, built, cwd, true, {env, cwd}},
        {"named as the working directory is still named", {cwd}, cwd, built, cwd, false, {cwd}},
        {"beside the program", {beside, built}, "", built, beside, false, {cwd, beside}},
        {"the prefix built for last", {built}, "", built, built, false, {cwd, beside, built}},
        {"none", {}, env, built, "", false, {env, cwd, beside, built}},
        {"built for the prefix it lies in", {}, "", beside, "", false, {cwd, beside}},
    };
    for (const Case& c : cases) {
        for (const std::string& d : {env, cwd, beside, built}) unlink((d + "/sprites.dat").c_str());
        for (const std::string& d : c.holding) touch(d + "/sprites.dat");
        DATA_FOLDER_PLACES places;
        places.from_env = c.from_env;
        places.working_dir = cwd;
        places.program = root + "/prefix/bin/quax";
        places.beside_program = "../share/quax";
        places.built_for = c.built_for;
        const DATA_FOLDER found = find_data_folder(places, "sprites.dat");
        EXPECT_EQ(found.path, c.found) << c.what;
        EXPECT_EQ(found.in_working_dir, c.in_working_dir) << c.what;
        EXPECT_EQ(found.tried, c.tried) << c.what;
    }
}

TEST(DataFolder, AFolderNamedLikeTheMarkerIsNoMarker) {
    TEMP_DIR dir;
    ASSERT_EQ(mkdir("sprites.dat", 0755), 0);
    DATA_FOLDER_PLACES places;
    places.working_dir = dir.path();
    places.built_for = "/nonexistent";
    EXPECT_EQ(find_data_folder(places, "sprites.dat").path, "");
}

TEST(UserFolder, ChosenByTheSaveFolderThenTheDataInTheWorkingDirectoryThenTheBaseDirectoryRules) {
    struct Case {
        const char* what;
        std::string save_dir, xdg, home;
        bool data_in_working_dir;
        std::string chosen;
    };
    const Case cases[] = {
        {"QUAX_SAVE_DIR over everything", "/saves", "/xdg", "/home/a", true, "/saves"},
        {"QUAX_SAVE_DIR relative to the working directory", "saves/./x/", "", "/home/a", false, "/play/saves/x"},
        {"beside the data in the working directory", "", "/xdg", "/home/a", true, "/play"},
        {"in XDG_DATA_HOME", "", "/xdg/", "/home/a", false, "/xdg/quax"},
        {"a relative XDG_DATA_HOME is ignored", "", "xdg", "/home/a", false, "/home/a/.local/share/quax"},
        {"in the home folder", "", "", "/home/a", false, "/home/a/.local/share/quax"},
        {"nowhere without a home", "", "", "", false, ""},
    };
    for (const Case& c : cases) {
        USER_FOLDER_PLACES places;
        places.save_dir_env = c.save_dir;
        places.xdg_data_home = c.xdg;
        places.home = c.home;
        places.working_dir = "/play";
        places.data_in_working_dir = c.data_in_working_dir;
        EXPECT_EQ(USER_FOLDER::choose(places), c.chosen) << c.what;
    }
}

TEST(UserFolder, IsCreatedWithItsParentsAndNamesItsFiles) {
    TEMP_DIR dir;
    USER_FOLDER folder;
    EXPECT_EQ(folder.file("quax.hof"), "quax.hof") << "before it is settled: the working directory";
    const std::string made = dir.path() + "/a/b/quax";
    EXPECT_TRUE(folder.settle(made));
    EXPECT_TRUE(folder.writable());
    struct stat st;
    EXPECT_TRUE(stat(made.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    EXPECT_EQ(folder.path(), made);
    EXPECT_EQ(folder.file("quax.hof"), made + "/quax.hof");
    EXPECT_TRUE(folder.settle(made)) << "an existing folder";
}

TEST(UserFolder, ThatCannotBeMadeIsReportedOnceAtTheEnd) {
    TEMP_DIR dir;
    touch("file");
    struct Case {
        const char* what;
        std::string folder;
        const char* said;
    };
    const Case cases[] = {
        {"below a file", dir.path() + "/file/quax", "cannot be created"},
        {"a file in its place", dir.path() + "/file", "cannot be created"},
        {"no folder at all", "", "no home folder is known"},
    };
    for (const Case& c : cases) {
        USER_FOLDER folder;
        EXPECT_FALSE(folder.settle(c.folder)) << c.what;
        EXPECT_FALSE(folder.writable()) << c.what;
        testing::internal::CaptureStderr();
        folder.report_at_exit();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.rfind("quax: the hall of fame and the settings were not saved: ", 0), 0u) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(said.find(c.folder), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    USER_FOLDER fine;
    ASSERT_TRUE(fine.settle(dir.path()));
    testing::internal::CaptureStderr();
    fine.report_at_exit();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
