// SPDX-License-Identifier: GPL-3.0-or-later
// The replay files kept beside the hall of fame: the last game's and one per row, moved with their rows.
#include "autopilot/replay_shelf.h"

#include <cstdio>

#include "autopilot/game_record.h"
#include "system/user_folder.h"

std::string last_replay_file() { return user_folder.file("last.qrp"); }

std::string row_replay_file(int rank) {
    char name[32];
    snprintf(name, sizeof name, "hof-%02d.qrp", rank + 1);
    return user_folder.file(name);
}

bool keep_row_replay(int rank, int rows, const GAME_RECORD& record) {
    remove(row_replay_file(rows - 1).c_str());
    for (int r = rows - 2; r >= rank; r--) rename(row_replay_file(r).c_str(), row_replay_file(r + 1).c_str());
    return record.save(row_replay_file(rank).c_str());
}

void forget_row_replays(int rows) {
    for (int r = 0; r < rows; r++) remove(row_replay_file(r).c_str());
}
