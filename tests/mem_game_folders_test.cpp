// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data is looked for, in which order, which folders the
// per-user files and the screenshots go to, and the old settings file's
// move: the rules over real folders, without the game.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "display/screenshot.h"
#include "game_run.h"
#include "settings/game_folders.h"
#include "settings/old_settings.h"
#include "system/data_folder.h"
#include "system/pictures_folder.h"
#include "system/user_folder.h"
#include "test_support.h"

namespace {

// Checks how the data, user, settings and pictures folders are chosen, created and reported, and
// how an old settings file is moved. Most tests run a table of cases, either on plain path strings
// or in a temporary directory that is also the working directory, so relative names and full paths
// reach the same files. A case that needs files or variables sets them up again itself. The global
// user and settings folders are shared between tests, so a test that settles them puts fresh ones
// back at its end.
void touch(const std::string& file) { write_bytes(file, {1}); }

TEST(DataFolder, TheFirstFolderHoldingTheMarkerWinsAndEachTriedFolderIsListedOnce) {
    TEMP_DIR dir;
    const std::string root = dir.path();
    // mkdir makes one level at a time, so each parent stands before its children in the list.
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
    // The tried list ends at the folder that was found, so it shows the order as well as the
    // result. A folder reached by two rules appears once, as when the environment names the
    // working directory or the built-in prefix is the folder beside the program. In the first of
    // these the folder counts as named, so in_working_dir stays false.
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
        // Takes away the markers of the previous case. unlink fails for the ones that were not
        // there, which does not matter.
        for (const std::string& d : {env, cwd, beside, built}) unlink((d + "/sprites.dat").c_str());
        for (const std::string& d : c.holding) touch(d + "/sprites.dat");
        DATA_FOLDER_PLACES places;
        // A relative name is resolved against working_dir: "../env/" seen from root/cwd becomes
        // root/env, without the closing slash.
        places.from_env = c.from_env;
        places.working_dir = cwd;
        // No such program file is made; its path is enough. "../share/quax" seen from prefix/bin
        // gives prefix/share/quax.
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
    // A test for mere existence would take this directory for the marker; only a file counts.
    ASSERT_EQ(mkdir("sprites.dat", 0755), 0);
    DATA_FOLDER_PLACES places;
    places.working_dir = dir.path();
    // The last place to look must not hold a marker either, or the empty result would prove
    // nothing.
    places.built_for = "/nonexistent";
    EXPECT_EQ(find_data_folder(places, "sprites.dat").path, "");
}

TEST(UserFolder, ChosenByTheSaveFolderThenTheDataInTheWorkingDirectoryThenTheBaseDirectoryRules) {
    struct Case {
        const char* what;
        std::string save_dir, xdg_data, xdg_config, home;
        bool data_in_working_dir;
        std::string chosen, for_settings;
    };
    // The paths are only worked out here, and none of these folders is made. The data and the
    // settings part ways only under the base directory rules; a save folder or data in the working
    // directory takes both. "saves/./x/" becomes "/play/saves/x": joined to the working directory,
    // with the dot and the closing slash dropped.
    const Case cases[] = {
        {"QUAX_SAVE_DIR over everything", "/saves", "/xdg", "/cfg", "/home/a", true, "/saves", "/saves"},
        {"QUAX_SAVE_DIR relative to the working directory", "saves/./x/", "", "", "/home/a", false, "/play/saves/x",
         "/play/saves/x"},
        {"beside the data in the working directory", "", "/xdg", "/cfg", "/home/a", true, "/play", "/play"},
        {"in XDG_DATA_HOME and XDG_CONFIG_HOME", "", "/xdg/", "/cfg/", "/home/a", false, "/xdg/quax", "/cfg/quax"},
        {"relative base directories are ignored", "", "xdg", "cfg", "/home/a", false, "/home/a/.local/share/quax",
         "/home/a/.config/quax"},
        {"in the home folder", "", "", "", "/home/a", false, "/home/a/.local/share/quax", "/home/a/.config/quax"},
        {"nowhere without a home", "", "", "", "", false, "", ""},
    };
    for (const Case& c : cases) {
        USER_FOLDER_PLACES places;
        places.save_dir_env = c.save_dir;
        places.xdg_data_home = c.xdg_data;
        places.xdg_config_home = c.xdg_config;
        places.home = c.home;
        places.working_dir = "/play";
        places.data_in_working_dir = c.data_in_working_dir;
        EXPECT_EQ(USER_FOLDER::choose(places), c.chosen) << c.what;
        EXPECT_EQ(USER_FOLDER::choose_for_settings(places), c.for_settings) << c.what;
    }
}

TEST(UserFolder, IsCreatedWithItsParentsAndNamesItsFiles) {
    TEMP_DIR dir;
    USER_FOLDER folder;
    EXPECT_EQ(folder.file("quax.hof"), "quax.hof") << "before it is settled: the working directory";
    const std::string made = dir.path() + "/a/b/quax";
    // None of a, b and quax exists yet, so one call has to make three levels.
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
    // A plain file in the path stops mkdir for any user, while permission bits would not stop
    // root.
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
        // The capture begins after settle, so only what report_at_exit prints is checked.
        testing::internal::CaptureStderr();
        folder.report_at_exit("the hall of fame");
        const std::string said = testing::internal::GetCapturedStderr();
        // rfind from position 0 finds the text only at the very start, so this is a test for a
        // prefix.
        EXPECT_EQ(said.rfind("quax: the hall of fame were not saved: ", 0), 0u) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(said.find(c.folder), std::string::npos) << c.what << ": " << said;
        // One newline means one message, although settle has already failed before the report.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    // A folder that could be made leaves the report silent.
    USER_FOLDER fine;
    ASSERT_TRUE(fine.settle(dir.path()));
    testing::internal::CaptureStderr();
    fine.report_at_exit("the hall of fame");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(UserFolder, BothFoldersAreReportedOnceEachAndOnceWhenTheyAreOne) {
    TEMP_DIR dir;
    touch("file");
    struct Case {
        const char* what;
        std::string data, settings;
        std::vector<std::string> said;  // the start of each line
    };
    // The bad folder lies below a plain file and cannot be made; the good one is the temporary
    // directory itself.
    const std::string bad = dir.path() + "/file/quax", good = dir.path();
    // Two bad folders with the same path share one line that names all three files, while bad and
    // bad + "/x" differ and get a line each.
    const Case cases[] = {
        {"one folder", bad, bad, {"quax: the hall of fame, the player file and the settings were not saved: "}},
        {"the data folder", bad, good, {"quax: the hall of fame and the player file were not saved: "}},
        {"the settings folder", good, bad, {"quax: the settings were not saved: "}},
        {"both",
         bad,
         bad + "/x",
         {"quax: the hall of fame and the player file were not saved: ", "quax: the settings were not saved: "}},
        {"neither", good, good + "/x", {}},
    };
    for (const Case& c : cases) {
        // The report reads these two globals, so both are settled anew for each case, and a failed
        // case leaves nothing behind for the next.
        user_folder.settle(c.data);
        settings_folder.settle(c.settings);
        testing::internal::CaptureStderr();
        report_user_folders_at_exit();
        std::istringstream said(testing::internal::GetCapturedStderr());
        std::vector<std::string> lines;
        for (std::string line; std::getline(said, line);) lines.push_back(line);
        // This has to stop the test on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(lines.size(), c.said.size()) << c.what;
        for (size_t i = 0; i < lines.size(); i++)
            EXPECT_EQ(lines[i].rfind(c.said[i], 0), 0u) << c.what << ": " << lines[i];
    }
    // The globals outlive the test; later ones start from unsettled folders again.
    user_folder = USER_FOLDER();
    settings_folder = USER_FOLDER();
}

TEST(OldSettings, AreMovedOnceIntoTheSettingsFolderAndNeverOverNewerOnes) {
    TEMP_DIR dir;
    ASSERT_EQ(mkdir("data", 0755), 0);
    ASSERT_EQ(mkdir("config", 0755), 0);
    const std::string data = dir.path() + "/data", config = dir.path() + "/config";
    const std::vector<unsigned char> old_text = {'o', 'l', 'd'}, new_text = {'n', 'e', 'w'};
    struct Case {
        const char* what;
        bool old_there, new_there;
        std::string settings_folder;
        bool old_left;                        // whether data/quax.cfg is still there
        std::vector<unsigned char> new_file;  // config/quax.cfg afterwards; empty: none
    };
    // The last case passes the same folder as source and target, and the file has to survive being
    // its own target. When both files exist the newer text wins and the old file is left where it
    // was.
    const Case cases[] = {
        {"moved", true, false, config, false, old_text},
        {"the newer one wins, the old one stays", true, true, config, true, new_text},
        {"nothing to move", false, false, config, false, {}},
        {"one folder for both", true, false, data, true, {}},
    };
    for (const Case& c : cases) {
        // Both files go first, so a case sees only what it writes itself.
        for (const char* f : {"data/quax.cfg", "config/quax.cfg"}) unlink(f);
        if (c.old_there) write_bytes("data/quax.cfg", old_text);
        if (c.new_there) write_bytes("config/quax.cfg", new_text);
        move_old_settings(data, c.settings_folder);
        // Checked apart from the contents, since the next line expects an empty result for an
        // absent file and could not tell it from an empty one.
        EXPECT_EQ(access("data/quax.cfg", F_OK) == 0, c.old_left) << c.what;
        EXPECT_EQ(read_bytes("data/quax.cfg"), c.old_left ? old_text : std::vector<unsigned char>{}) << c.what;
        EXPECT_EQ(read_bytes("config/quax.cfg"), c.new_file) << c.what;
    }
}

TEST(OldSettings, AMoveThatFailsIsSaidAndKeepsTheOldFile) {
    TEMP_DIR dir;
    ASSERT_EQ(mkdir("data", 0755), 0);
    write_bytes("data/quax.cfg", {'o', 'l', 'd'});
    testing::internal::CaptureStderr();
    // The target folder is not created, so the move has to fail, and the old file must still have
    // its three bytes.
    move_old_settings(dir.path() + "/data", dir.path() + "/missing");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not move the settings from " + dir.path() + "/data/quax.cfg"), std::string::npos)
        << said;
    EXPECT_EQ(read_bytes("data/quax.cfg"), (std::vector<unsigned char>{'o', 'l', 'd'}));
}

TEST(PicturesFolder, IsReadFromUserDirsAsTheDesktopsToolsReadItThenFromTheEnvironment) {
    struct Case {
        const char* what;
        std::string user_dirs, env, found;
    };
    // The first text stands for the contents of user-dirs.dirs and is passed in directly, so no
    // file is read. A value counts only when it is quoted and either absolute or below $HOME.
    // "$HOMEX" shows that the name has to end there, and XDG_PICTURES_DIRS that the variable has
    // to match whole. When no line counts, the environment is used, under the same demand for an
    // absolute path.
    const Case cases[] = {
        {"below the home folder", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "",
         "/home/a/Bilder"},
        {"over the environment", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/elsewhere", "/home/a/Pictures"},
        {"absolute, with blanks and quoted characters", "  XDG_PICTURES_DIR = \"/srv/My \\\"Pics\\\"/\"\n", "",
         "/srv/My \"Pics\""},
        {"the home folder itself", "XDG_PICTURES_DIR=\"$HOME/\"\n", "", "/home/a"},
        {"the last line wins", "XDG_PICTURES_DIR=\"$HOME/One\"\nXDG_PICTURES_DIR=\"$HOME/Two\"\n", "", "/home/a/Two"},
        {"comments, relative folders and other variables are no folder",
         "# XDG_PICTURES_DIR=\"$HOME/No\"\nXDG_PICTURES_DIR=\"Pictures\"\nXDG_PICTURES_DIR=\"$HOMEX\"\n"
         "XDG_PICTURES_DIRS=\"/no\"\nXDG_PICTURES_DIR=$HOME/unquoted\n",
         "/env", "/env"},
        {"the environment without the file", "", "/env/pics/", "/env/pics"},
        {"a relative environment is no folder", "", "pics", ""},
        {"neither", "", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(pictures_folder(c.user_dirs, c.env, "/home/a"), c.found) << c.what;
}

TEST(GameFolders, AreSettledFromTheEnvironmentWithTheScreenshotsInThePicturesFolder) {
    TEMP_DIR dir;
    const std::string root = dir.path(), home = root + "/home";
    // home and home/.config are made in this order because mkdir makes no parents.
    for (const char* d : {"home", "home/.config", "data", "play"}) ASSERT_EQ(mkdir(d, 0755), 0) << d;
    touch("data/sprites.dat");
    write_text("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    struct Case {
        const char* what;
        const char* save_dir;
        const char* config_home;
        std::string data_folder, settings_folder, shots;
    };
    // The third case points XDG_CONFIG_HOME at a folder without user-dirs.dirs, so the pictures
    // folder comes from XDG_PICTURES_DIR instead of the file under home.
    const Case cases[] = {
        {"installed", nullptr, nullptr, home + "/.local/share/quax", home + "/.config/quax", home + "/Bilder/Q.U.A.X."},
        {"QUAX_SAVE_DIR", "saves", nullptr, root + "/play/saves", root + "/play/saves", home + "/Bilder/Q.U.A.X."},
        {"no user-dirs.dirs in XDG_CONFIG_HOME", nullptr, "cfg-home", home + "/.local/share/quax",
         root + "/cfg-home/quax", root + "/play/env-pictures/Q.U.A.X."},
    };
    for (const Case& c : cases) {
        // Set on each pass, so the relative "saves" means play/saves wherever the previous pass
        // ended.
        ASSERT_EQ(chdir((root + "/play").c_str()), 0);
        // The variables have to be in place before settle_game_folders is called, since it takes
        // the folders from them.
        ENV_VAR home_var("HOME", home);
        ENV_VAR data("QUAX_DATA_DIR", root + "/data");
        ENV_VAR save("QUAX_SAVE_DIR", c.save_dir);
        ENV_VAR xdg_data("XDG_DATA_HOME", nullptr);
        // An empty value counts as unset: the first case still gets home/.config/quax.
        ENV_VAR xdg_config("XDG_CONFIG_HOME", c.config_home ? root + "/" + c.config_home : "");
        ENV_VAR pictures("XDG_PICTURES_DIR", root + "/play/env-pictures");
        ASSERT_TRUE(settle_game_folders("sprites.dat")) << c.what;
        EXPECT_EQ(user_folder.path(), c.data_folder) << c.what;
        EXPECT_EQ(settings_folder.path(), c.settings_folder) << c.what;
        EXPECT_EQ(screenshot_folder(), c.shots) << c.what;
    }
    user_folder = USER_FOLDER();
    settings_folder = USER_FOLDER();
    // The screenshot folder is global too and is put back with the other two.
    aim_screenshots("");
}

}  // namespace
