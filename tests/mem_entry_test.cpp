// The program entry asked for its help text: seven lines, exit 0, no window
// and no file written; and started where no X display can be reached: one
// line saying so, exit 1, no file written.
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <cstdio>

#include "game_run.h"
#include "test_support.h"

namespace {

// The game's output with DISPLAY set to `display`.
std::string run_game(const std::string& args, int* status, const std::string& display = "") {
    std::string cmd = "DISPLAY=" + display + " " + QUAX_BINARY + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    *status = pclose(p);
    return out;
}

int files_in_cwd() {
    int n = 0;
    DIR* d = opendir(".");
    while (dirent* e = readdir(d))
        if (e->d_name[0] != '.') n++;
    closedir(d);
    return n;
}

TEST(Entry, HelpEndsAtOnceWithoutFiles) {
    const char* help =
        "Q.U.A.X. command line arguments:\n-w run windowed\n-f run fullscreen\n"
        "-s use software double buffering\n-2 use hardware double buffering\n"
        "-3 use hardware triple buffering\n-? display this help\n";
    for (const char* args : {"-?", "-s -?", "-? -s"}) {
        TEMP_DIR dir;
        int status;
        EXPECT_EQ(run_game(args, &status), help) << args;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args;
        EXPECT_EQ(files_in_cwd(), 0) << args;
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
        const int files = files_in_cwd();
        int status;
        const std::string out = run_game("-w", &status, display);
        ASSERT_TRUE(WIFEXITED(status)) << "DISPLAY=" << display << " ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 1) << display;
        EXPECT_NE(out.find("quax: cannot start Allegro: no X display could be opened"), std::string::npos)
            << display << ": " << out;
        if (!display.empty()) {
            EXPECT_NE(out.find(display), std::string::npos) << out;
        }
        EXPECT_EQ(files_in_cwd(), files) << display;
    }
}

}  // namespace
