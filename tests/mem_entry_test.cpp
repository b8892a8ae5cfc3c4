// The program entry asked for its help text: seven lines, exit 0, no window
// and no file written.
#include <sys/wait.h>

#include <cstdio>
#include <dirent.h>

#include "test_support.h"

namespace {

std::string run_game(const std::string& args, int* status) {
    std::string cmd = std::string("DISPLAY= ") + QUAX_BINARY + " " + args + " 2>&1";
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

}  // namespace
