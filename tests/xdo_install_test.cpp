// SPDX-License-Identifier: GPL-3.0-or-later
// The game installed as a player gets it: staged below a DESTDIR, started
// from another folder with its home folder somewhere new, played through the
// menus to Exit. Its files must land in the per-user folders, and the data
// folder, made read-only, must stay exactly as installed. The same through
// QUAX_DATA_DIR, and with the whole install moved to another prefix. And an
// install into the player's own ~/.local: it never touches the player's
// files, and its uninstall takes away exactly what it wrote and made.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const char* const COMPONENTS[] = {"quax", "quax-data"};

std::set<std::string> entries(const std::string& folder) {
    std::set<std::string> names;
    std::error_code err;
    for (const auto& e : fs::directory_iterator(folder, err)) names.insert(e.path().filename().string());
    return names;
}

// Every file below a folder with its bytes.
std::map<std::string, std::vector<unsigned char>> contents(const std::string& folder) {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[e.path().string()] = e.is_regular_file() ? read_bytes(e.path().string()) : std::vector<unsigned char>{};
    return files;
}

// The game's own lines on its standard error (not the sound library's).
std::vector<std::string> game_lines(const std::string& err_file) {
    std::vector<std::string> lines;
    std::istringstream in(file_text(err_file));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("quax:", 0) == 0) lines.push_back(line);
    return lines;
}

class Installed : public ::testing::Test {
protected:
    TEMP_DIR root;
    const std::string stage = root.path() + "/stage";
    const std::string prefix = stage + QUAX_INSTALL_PREFIX;
    const std::string home = root.path() + "/home";
    const std::string elsewhere = root.path() + "/elsewhere";
    ENV_VAR home_var{"HOME", home};
    ENV_VAR xdg_var{"XDG_DATA_HOME", nullptr};
    ENV_VAR xdg_config_var{"XDG_CONFIG_HOME", nullptr};
    ENV_VAR data_var{"QUAX_DATA_DIR", nullptr};
    ENV_VAR save_var{"QUAX_SAVE_DIR", nullptr};

    void SetUp() override {
        install("DESTDIR='" + stage + "'", "");
        ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    }

    // Both components, one by one, so that the build folder's record of
    // the install of everything, which `make uninstall` reads, stays that
    // of the player's install; `options` go to cmake --install.
    static void install(const std::string& env, const std::string& options) {
        for (const char* component : COMPONENTS) {
            const std::string cmd = env + " '" QUAX_CMAKE "' --install '" QUAX_BUILD_DIR "' --component " + component +
                                    " " + options + " >install.log 2>&1";
            ASSERT_EQ(system(cmd.c_str()), 0) << file_text("install.log");
        }
    }
    // The last install's record of each, the data's first.
    static void uninstall() {
        for (const char* component : {"quax-data", "quax"}) {
            const std::string cmd = "'" QUAX_CMAKE "' -DRECORD='" QUAX_BUILD_DIR "/install_record_" +
                                    std::string(component) +
                                    ".txt' -P '" QUAX_SOURCE_DIR "/packaging/uninstall.cmake' >uninstall.log 2>&1";
            ASSERT_EQ(system(cmd.c_str()), 0) << file_text("uninstall.log");
        }
    }

    // Plays `program` from the other folder to Exit with its data folder
    // read-only; checks that it ran in `data` and that the data is as it was.
    void play(const std::string& program, const std::string& data) {
        ASSERT_TRUE(fs::exists(data + "/sprites.dat")) << data;
        const auto installed = contents(data);
        ASSERT_EQ(system(("chmod -R a-w '" + data + "'").c_str()), 0);
        ASSERT_EQ(chdir(elsewhere.c_str()), 0);
        const int code = run_to_exit(program, [&](GAME_RUN& game) {
            std::error_code err;
            EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(game.pid) + "/cwd", err).string(), data);
        });
        EXPECT_EQ(code, 0) << file_text("game.err");
        ASSERT_EQ(chdir(root.path().c_str()), 0);
        EXPECT_EQ(contents(data), installed) << "the data folder changed";
        ASSERT_EQ(system(("chmod -R u+w '" + data + "'").c_str()), 0);
        // Only what the test itself keeps there: the error output and the
        // last look at the window.
        EXPECT_EQ(entries(elsewhere), (std::set<std::string>{"game.err", "shot.ppm"}))
            << "written into the working directory";
    }

    // The three files, whole, and nothing else in the per-user folders
    // (one or two); no complaint from the game.
    void expect_saved_in(const std::string& folder, const std::string& settings_folder) {
        std::set<std::string> files = {"quax.hof", "quax.player"};
        if (settings_folder == folder) files.insert("quax.cfg");
        EXPECT_EQ(entries(folder), files) << folder;
        if (settings_folder != folder) {
            EXPECT_EQ(entries(settings_folder), std::set<std::string>{"quax.cfg"}) << settings_folder;
        }
        EXPECT_FALSE(read_bytes(folder + "/quax.hof").empty());
        EXPECT_FALSE(read_bytes(folder + "/quax.player").empty());
        EXPECT_EQ(game_lines(elsewhere + "/game.err"), std::vector<std::string>{});
    }
};

TEST_F(Installed, KeepsItsFilesInTheDataHomeAndTheSettingsInTheConfigHomeWhereItMovesOldOnes) {
    ENV_VAR xdg("XDG_DATA_HOME", root.path() + "/xdg");
    ENV_VAR xdg_config("XDG_CONFIG_HOME", root.path() + "/cfg");
    ASSERT_EQ(system(("mkdir -p '" + root.path() + "/xdg/quax'").c_str()), 0);
    write_text(root.path() + "/xdg/quax/quax.cfg", "[game]\ndemo_after = 77\n");
    play(prefix + "/bin/quax", prefix + "/share/games/quax");
    expect_saved_in(root.path() + "/xdg/quax", root.path() + "/cfg/quax");
    EXPECT_NE(file_text(root.path() + "/cfg/quax/quax.cfg").find("demo_after = 77"), std::string::npos)
        << "the old settings, moved";
    EXPECT_EQ(entries(home), std::set<std::string>{});
}

TEST_F(Installed, FindsTheDataNamedByQuaxDataDirAndSavesInTheHomeFolder) {
    ENV_VAR data("QUAX_DATA_DIR", prefix + "/share/games/quax");
    play(QUAX_BINARY, prefix + "/share/games/quax");
    expect_saved_in(home + "/.local/share/quax", home + "/.config/quax");
}

TEST_F(Installed, MovedToAnotherPrefixFindsTheDataBesideItAndSavesInQuaxSaveDir) {
    const std::string moved = root.path() + "/moved";
    ASSERT_EQ(rename(prefix.c_str(), moved.c_str()), 0);
    ENV_VAR save("QUAX_SAVE_DIR", root.path() + "/saves");
    play(moved + "/bin/quax", moved + "/share/games/quax");
    expect_saved_in(root.path() + "/saves", root.path() + "/saves");
    EXPECT_EQ(entries(home), std::set<std::string>{});
}

TEST_F(Installed, WithoutAPerUserFolderRunsAndSaysOnceThatNothingWasSaved) {
    write_bytes("a-file", {1});
    ENV_VAR xdg("XDG_DATA_HOME", root.path() + "/a-file");
    ENV_VAR xdg_config("XDG_CONFIG_HOME", root.path() + "/cfg");
    play(prefix + "/bin/quax", prefix + "/share/games/quax");
    const std::vector<std::string> said = game_lines(elsewhere + "/game.err");
    ASSERT_EQ(said.size(), 1u) << file_text(elsewhere + "/game.err");
    EXPECT_NE(said[0].find("not saved"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(root.path() + "/a-file/quax"), std::string::npos) << said[0];
    EXPECT_EQ(entries(home), std::set<std::string>{});
}

TEST_F(Installed, IntoThePlayersOwnPrefixNeverTouchesThePlayersFilesAndUninstallsExactlyWhatItWrote) {
    // The player's files, with a piece of music of their own.
    const std::string local = home + "/.local";
    ASSERT_EQ(system(("mkdir -p '" + local + "/share/quax/music'").c_str()), 0);
    write_text(local + "/share/quax/music/title.xm", "the player's own title music");
    write_text(local + "/share/quax/quax.hof", "the player's hall of fame");
    const auto players = contents(local + "/share/quax");
    const auto before = contents(home);

    install("", "--prefix '" + local + "'");
    EXPECT_TRUE(fs::exists(local + "/bin/quax"));
    EXPECT_TRUE(fs::exists(local + "/share/games/quax/music/title.xm"));
    EXPECT_EQ(contents(local + "/share/quax"), players) << "the install wrote into the per-user folder";

    // A piece the player put into the data folder in place of one installed.
    write_text(local + "/share/games/quax/music/boss.xm", "the player's own boss music");
    uninstall();
    auto left = before;
    for (const char* folder : {"/share/games", "/share/games/quax", "/share/games/quax/music"})
        left[local + folder] = {};
    left[local + "/share/games/quax/music/boss.xm"] = read_bytes(local + "/share/games/quax/music/boss.xm");
    EXPECT_EQ(contents(home), left) << "only the player's files are left, and every folder the install made is gone";
    EXPECT_EQ(file_text(local + "/share/games/quax/music/boss.xm"), "the player's own boss music");
}

}  // namespace
