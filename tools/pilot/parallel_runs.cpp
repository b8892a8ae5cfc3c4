// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of work in child processes, their answers back through one pipe, a line each.
#include "parallel_runs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int run_in_parallel(int total, int jobs, const std::function<std::string(int)>& work,
                    const std::function<void(int, const std::string&)>& take) {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    for (int j = 0; j < jobs; j++) {
        if (fork() != 0) continue;
        close(fds[0]);
        FILE* out = fdopen(fds[1], "w");
        // Child j takes every jobs-th piece: with 10 pieces and 4 jobs, child 1 does 1, 5 and 9.
        for (int i = j; i < total; i += jobs) {
            fprintf(out, "%d %s\n", i, work(i).c_str());
            // Flushing per line hands each answer on at once and keeps short lines of different
            // children from mixing in the shared pipe.
            fflush(out);
        }
        // Skips the exit handlers and stdio buffers inherited from the parent.
        _exit(0);
    }
    // Without this the parent's own write end would keep getline from ever seeing the end.
    close(fds[1]);
    FILE* in = fdopen(fds[0], "r");
    int got = 0;
    char* line = nullptr;
    size_t size = 0;
    while (getline(&line, &size, in) > 0) {
        char* rest = nullptr;
        const long i = strtol(line, &rest, 10);
        if (rest == line || i < 0 || i >= total) continue;
        std::string text(rest + (*rest == ' '));
        if (!text.empty() && text.back() == '\n') text.pop_back();
        take((int)i, text);
        got++;
    }
    free(line);
    fclose(in);
    while (wait(nullptr) > 0) {}
    return got;
}
