// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUTOPILOT_REPLAY_SHELF_H
#define QUAX_AUTOPILOT_REPLAY_SHELF_H

#include <string>

class GAME_RECORD;

// The replays kept in the per-user folder, and only these: "last.qrp" for the
// last game played, and "hof-01.qrp" to "hof-10.qrp" for the rows of the
// hall of fame that a game took (a row without one is a made-up row or came
// from before the game recorded its games).
std::string last_replay_file();
std::string row_replay_file(int rank);  // rank from 0

// A game took row `rank` of a table of `rows`: the replays of the rows below
// move down with their rows, the one of the row that fell off goes, and the
// record becomes the row's. False when it could not be saved.
bool keep_row_replay(int rank, int rows, const GAME_RECORD& record);

// The table was cleared or made afresh: no row has a replay.
void forget_row_replays(int rows);

#endif
