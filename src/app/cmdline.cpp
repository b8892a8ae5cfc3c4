// The command-line options read into the settings of the run, and the help text.
#include "app/cmdline.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app/globals.h"
#include "system/folder_path.h"

std::string verify_file;
std::string replay_file;

namespace {

// A file named from here: the game changes into its data folder.
std::string from_here(const char* name) {
    char here[4096];
    return folder_path(getcwd(here, sizeof here) ? here : ".", name);
}

}  // namespace

bool read_options(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (strcmp(arg, "--verify") == 0 && i + 1 < argc) {
            verify_file = from_here(argv[++i]);
            continue;
        }
        if (strcmp(arg, "--replay") == 0 && i + 1 < argc) {
            replay_file = from_here(argv[++i]);
            continue;
        }
        if (arg[0] != '-') continue;
        switch (arg[1]) {
        case 'w': globals.gfx_card = 2; break;
        case 'f': globals.gfx_card = 1; break;
        case 's': globals.buffer_mode = 2; break;
        case 'z': globals.buffer_mode = 3; break;
        case '2': globals.buffer_mode = 4; break;
        case '3': globals.buffer_mode = 5; break;
        case 'l': globals.go_lores(); break;
        case '?': return false;
        default: break;
        }
    }
    return true;
}

void display_help() {
    puts("Q.U.A.X. command line arguments:");
    puts("-w run windowed");
    puts("-f run fullscreen");
    puts("-s use software double buffering");
    puts("-2 use hardware double buffering");
    puts("-3 use hardware triple buffering");
    puts("-? display this help");
}
