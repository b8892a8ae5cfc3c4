// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_APP_CMDLINE_H
#define QUAX_APP_CMDLINE_H

#include <string>
#include <vector>

// What the command line asks of this run.
enum RUN_REQUEST { RUN_GAME, RUN_HELP, RUN_VERSION, RUN_BAD_OPTION };

// One option of the command line: its long name (--long_name), its letters
// (-w; none, one or more), the name of the value it takes (null when it
// takes none), its line in the help, and what it does with the value given
// (null when it takes none), answering what the run is to do.
struct COMMAND_OPTION {
    const char* long_name;
    const char* letters;
    const char* value;
    const char* help;
    RUN_REQUEST (*apply)(const char* value);
};

// The game's options, in the order of the help.
const std::vector<COMMAND_OPTION>& game_options();

// Applies the options in the order given, which set the settings in
// globals; later ones override earlier ones. Stops at the first option that
// asks for more than a game, and at the first bad one (unknown, without its
// value, with a value it does not take, or an argument that is no option),
// which it names in one line on stderr with a pointer to --help.
RUN_REQUEST read_options(int argc, char** argv, const std::vector<COMMAND_OPTION>& options = game_options());

// The replay files that --replay FILE and --verify FILE name, absolute
// (the game changes into its data folder); empty without them.
extern std::string replay_file;
extern std::string verify_file;

// The usage with every option, on the standard output.
void display_help(const std::vector<COMMAND_OPTION>& options = game_options());
// "quax" and the version, on the standard output.
void display_version();

#endif
