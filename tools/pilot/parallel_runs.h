// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_PILOT_PARALLEL_RUNS_H
#define QUAX_PILOT_PARALLEL_RUNS_H

#include <functional>
#include <string>

// Runs `total` pieces of work numbered 0 to total - 1 in `jobs` child
// processes, dealt out in turn; each piece answers one line of text, which
// the parent hands to `take` with the piece's number as the lines come in.
// The number of lines taken: total when every child did its share.
int run_in_parallel(int total, int jobs, const std::function<std::string(int)>& work,
                    const std::function<void(int, const std::string&)>& take);

#endif
