// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server for a test: started for the scope and stopped with SIGTERM.
#include "private_x_server.h"

#include <allegro.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Runs Xvfb as a child process and learns its display number through a pipe. The constructor saves
// DISPLAY, starts the server and waits for the number; the destructor stops the server and puts
// DISPLAY back. PRIVATE_X_ENVIRONMENT keeps one such server for a whole test program.
extern char** environ;

PRIVATE_X_SERVER::PRIVATE_X_SERVER(const std::string& screen, DISPLAY_VARIABLE display) {
    if (const char* d = getenv("DISPLAY")) {
        had_display = true;
        old_display = d;
    }
    int fds[2];
    if (pipe(fds) != 0) return;
    // The server writes its display number to the pipe once it listens.
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten",
                                     "tcp",  "-noreset"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid, "Xvfb", &fa, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    // With the parent's writing end closed, a server that dies early ends the read below at once
    // instead of letting it wait for the timeout.
    close(fds[1]);
    std::string number;
    pollfd p = {fds[0], POLLIN, 0};
    char c;
    while (pid > 0 && poll(&p, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // No number came: name stays empty and DISPLAY is left alone, but a process that did start is
    // still stopped by the destructor.
    if (number.empty()) return;
    name = ":" + number;
    if (display == POINT_DISPLAY_HERE) setenv("DISPLAY", name.c_str(), 1);
    // Listed for the suite's check of the shared memory its games leave.
    if (const char* list = getenv("QUAX_X_SERVERS_FILE"))
        if (FILE* f = fopen(list, "a")) {
            fprintf(f, "%d\n", (int)pid);
            fclose(f);
        }
}

PRIVATE_X_SERVER::~PRIVATE_X_SERVER() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    if (had_display)
        setenv("DISPLAY", old_display.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

void PRIVATE_X_ENVIRONMENT::SetUp() { server = new PRIVATE_X_SERVER(screen); }

void PRIVATE_X_ENVIRONMENT::TearDown() {
    // The library has to close its connection while the server still runs.
    allegro_exit();
    delete server;
    server = nullptr;
}
