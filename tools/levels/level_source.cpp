// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a hand-written level: its legend and its blocks of rows into one map.
#include "level_source.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Turns the text of a level into rows of tile type bytes, collecting a message per fault instead
// of stopping at the first. read loads the whole file and hands it to parse, which walks the lines
// once: tile lines fill a table indexed by character, and map blocks are translated through that
// table and appended to the right of the rows. A legend entry therefore has to stand above the
// block that uses it. at serves the finished map and relies on a parse that succeeded.
struct LEGEND_ENTRY {
    bool defined = false;
    unsigned char type = 0;
    int line = 0;
};

bool is_blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

bool is_comment(const std::string& line) {
    size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] == ';';
}

}  // namespace

bool LEVEL_SOURCE::read(const std::string& file, std::vector<std::string>& errors) {
    filename = file;
    // Binary mode leaves line endings as they are on every platform; parse drops the '\r' itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file + ": cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), errors);
}

bool LEVEL_SOURCE::parse(const std::string& text, std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so success means that it has not grown.
    size_t errors_before = errors.size();
    auto fault = [&](int line, const std::string& what) {
        errors.push_back(filename + ":" + std::to_string(line) + ": " + what);
    };

    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }

    LEGEND_ENTRY legend[256];
    rows.assign(ROWS, {});
    width = 0;
    int blocks = 0;

    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        int line_nr = (int)i + 1;
        if (is_blank(line) || is_comment(line)) continue;

        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "tile") {
            std::string symbol, type_text;
            words >> symbol >> type_text;
            char* end = nullptr;
            // A missing number gives -1 with end still null; the test for type < 0 comes first
            // below, so end is not read then. For "12x" end stops at the 'x' and the entry is
            // refused.
            long type = type_text.empty() ? -1 : std::strtol(type_text.c_str(), &end, 10);
            if (symbol.size() != 1 || symbol[0] == ';') {
                fault(line_nr, "a legend entry names one character (not ';'): tile <char> <byte> <what it is>");
            } else if (type < 0 || type > 255 || *end != '\0') {
                fault(line_nr, "the type byte of '" + symbol + "' must be a number from 0 to 255");
            } else if (legend[(unsigned char)symbol[0]].defined) {
                fault(line_nr, "'" + symbol + "' is already in the legend (line " +
                                   std::to_string(legend[(unsigned char)symbol[0]].line) + ")");
            } else {
                legend[(unsigned char)symbol[0]] = {true, (unsigned char)type, line_nr};
            }
        } else if (keyword == "map") {
            ++blocks;
            // The rows are lines first up to, but not including, last. Keywords are not looked for
            // among them, so a "map" line straight after a block counts as one more row and breaks
            // its height.
            size_t first = i + 1, last = first;
            while (last < lines.size() && !is_blank(lines[last]) && !is_comment(lines[last])) ++last;
            int nr_rows = (int)(last - first);
            if (nr_rows != ROWS) {
                fault(line_nr, "this map block has " + std::to_string(nr_rows) + " rows; a level is " +
                                   std::to_string(ROWS) + " rows high");
            } else {
                size_t block_width = lines[first].size();
                for (size_t r = first; r < last; ++r) {
                    if (lines[r].size() != block_width) {
                        fault((int)r + 1, "row is " + std::to_string(lines[r].size()) +
                                              " tiles wide, the block's first row " + std::to_string(block_width));
                        // A skipped row leaves rows of unequal length, so the map is usable only
                        // when parse returns true.
                        continue;
                    }
                    for (size_t x = 0; x < block_width; ++x) {
                        const LEGEND_ENTRY& entry = legend[(unsigned char)lines[r][x]];
                        // An unknown character still adds a byte (0), which keeps the later
                        // columns of this row in place.
                        if (!entry.defined) {
                            fault((int)r + 1, "column " + std::to_string(x + 1) + ": '" + std::string(1, lines[r][x]) +
                                                  "' is not in the legend");
                        }
                        rows[r - first].push_back(entry.type);
                    }
                }
                width += (int)block_width;
            }
            // The loop's ++i then moves on to the line that ended the block: with first = 10 and
            // 15 rows, last is 25 and i becomes 24.
            i = last - 1;
        } else {
            fault(line_nr, "expected 'tile', 'map' or a ';' comment, found '" + keyword + "'");
        }
    }
    if (blocks == 0)
        errors.push_back(filename + ": has no map block");
    else if (width == 0 && errors.size() == errors_before)
        errors.push_back(filename + ": the map is empty");
    return errors.size() == errors_before;
}

unsigned char LEVEL_SOURCE::at(int x, int y) const {
    // With 40 columns, x = 45 reads column 39 and x = -3 reads column 0. Only x is clamped; y must
    // be 0 to ROWS - 1.
    if (x >= width) x = width - 1;
    if (x < 0) x = 0;
    return rows[y][x];
}
