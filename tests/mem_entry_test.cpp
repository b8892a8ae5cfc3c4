// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry asked for its help or version, or given a bad option:
// it answers on its own, with no window opened and no file written; and
// started where no X display can be reached: one line saying so, exit 1,
// no file written.
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "game_run.h"
#include "test_support.h"

namespace {

// The game's output with DISPLAY set to `display`, its home the working
// folder and no other folder named, so that every file it would write lies
// below the working folder.
std::string run_game(const std::string& args, int* status, const std::string& display = "") {
    std::string cmd = "env -u QUAX_SAVE_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME=\"$PWD\" DISPLAY=" + display +
                      " " + QUAX_BINARY + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    *status = pclose(p);
    return out;
}

// The files and folders below `folder`, hidden ones included.
int files_below(const std::string& folder) {
    int n = 0;
    DIR* d = opendir(folder.c_str());
    while (dirent* e = d ? readdir(d) : nullptr) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        n += 1 + (e->d_type == DT_DIR ? files_below(folder + "/" + name) : 0);
    }
    if (d) closedir(d);
    return n;
}

TEST(Entry, HelpVersionAndBadOptionsEndAtOnceWithoutFiles) {
    struct CASE {
        const char* args;
        int status;
        const char* begins;  // the output
        int lines;
    };
    const std::string version = std::string("quax ") + QUAX_VERSION + "\n";
    const CASE cases[] = {
        {"--help", 0, "Usage: quax [OPTION]...\n", 0},
        {"-h", 0, "Usage: quax [OPTION]...\n", 0},
        {"-?", 0, "Usage: quax [OPTION]...\n", 0},
        {"-s -?", 0, "Usage: quax [OPTION]...\n", 0},
        {"-? -s", 0, "Usage: quax [OPTION]...\n", 0},
        {"--version", 0, version.c_str(), 1},
        {"--bogus", 2, "quax: unknown option '--bogus'", 1},
        {"-x -w", 2, "quax: unknown option '-x'", 1},
        {"-w extra", 2, "quax: 'extra' is not an option", 1},
    };
    for (const CASE& c : cases) {
        TEMP_DIR dir;
        int status;
        const std::string out = run_game(c.args, &status);
        EXPECT_EQ(out.compare(0, strlen(c.begins), c.begins), 0) << c.args << ": " << out;
        if (c.lines) {
            EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), c.lines) << c.args << ": " << out;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << c.args;
        EXPECT_EQ(files_below("."), 0) << c.args;
    }
}

// A display number that no X server on this machine has taken.
std::string unused_display() {
    for (int n = 900;; n++) {
        const std::string nr = std::to_string(n);
        if (access(("/tmp/.X" + nr + "-lock").c_str(), F_OK) != 0 &&
            access(("/tmp/.X11-unix/X" + nr).c_str(), F_OK) != 0)
            return ":" + nr;
    }
}

TEST(Entry, NoReachableDisplayEndsWithAMessage) {
    for (const std::string& display : {std::string(), unused_display()}) {
        TEMP_DIR dir;
        link_data();  // the game's files would be written beside its data
        const int files = files_below(".");
        int status;
        const std::string out = run_game("-w", &status, display);
        ASSERT_TRUE(WIFEXITED(status)) << "DISPLAY=" << display << " ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 1) << display;
        EXPECT_NE(out.find("quax: cannot start Allegro: no X display could be opened"), std::string::npos)
            << display << ": " << out;
        if (!display.empty()) {
            EXPECT_NE(out.find(display), std::string::npos) << out;
        }
        EXPECT_EQ(files_below("."), files) << display;
    }
}

}  // namespace
