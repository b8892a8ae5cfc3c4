// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_PILOT_LOSS_STRIP_H
#define QUAX_PILOT_LOSS_STRIP_H

#include <string>
#include <vector>

// A picture of where a level costs ships: the level's map, a few pixels a
// tile (walls in the level's colour, shootable walls brighter, enemies red,
// power-ups green), with a heat band above it for each difficulty (Easy at
// the top), brighter where more ships were lost per run in a column.
// `losses[d][c]` counts the ships lost at column c on difficulty d in
// `runs` runs. Written as a PNG file; false when it could not be.
bool write_loss_strip(const std::string& filename, int level_nr, const std::vector<std::vector<int>>& losses, int runs);

#endif
