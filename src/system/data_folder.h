// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_DATA_FOLDER_H
#define QUAX_SYSTEM_DATA_FOLDER_H

#include <string>
#include <vector>

// Where the game's data (datafiles, level images, story) lies. The first of
// these folders that holds the marker file (the sprite datafile) is it:
//  1. the folder the player names in $QUAX_DATA_DIR;
//  2. the working directory, so a build's data folder or a portable copy
//     runs where it lies;
//  3. the installed data folder beside the program (<prefix>/share/games/quax for
//     <prefix>/bin/quax), so an install moved to another prefix still runs;
//  4. the data folder of the prefix the program was built for.
struct DATA_FOLDER_PLACES {
    std::string from_env;        // $QUAX_DATA_DIR; empty when unset
    std::string working_dir;     // absolute
    std::string program;         // the program's own absolute path; empty when unknown
    std::string beside_program;  // the data folder relative to the program's folder
    std::string built_for;       // the compiled-in install path
};

struct DATA_FOLDER {
    std::string path;                // absolute; empty when no folder holds the data
    bool in_working_dir = false;     // found by rule 2
    std::vector<std::string> tried;  // every folder looked at, in order, each once
};

DATA_FOLDER find_data_folder(const DATA_FOLDER_PLACES& places, const char* marker);

#endif
