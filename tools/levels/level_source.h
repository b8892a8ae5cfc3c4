// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_LEVELS_LEVEL_SOURCE_H
#define QUAX_TOOLS_LEVELS_LEVEL_SOURCE_H

#include <string>
#include <vector>

// A hand-written level: a legend that names one character per tile type
// byte, then blocks of 15 rows that are joined left to right into the map.
//
//   ; a comment line
//   tile # 1 wall
//   map
//   <15 lines, one character per tile>
//
// A block ends at a blank line, a comment line or the end of the file; all
// rows of one block have the same width.
class LEVEL_SOURCE {
public:
    static const int ROWS = 15;

    std::string filename;
    int width = 0;
    // rows[y][x]: the type byte of column x in row y.
    std::vector<std::vector<unsigned char>> rows;

    // Reads and parses a file; false with one message per fault (each
    // "file:line: text") when the source is not a valid level.
    bool read(const std::string& file, std::vector<std::string>& errors);
    bool parse(const std::string& text, std::vector<std::string>& errors);

    // The byte at a column and row, with columns past the end reading the
    // last column, as the game's map does.
    unsigned char at(int x, int y) const;
};

#endif
