#ifndef QUAX_APP_CMDLINE_H
#define QUAX_APP_CMDLINE_H

#include <string>

// Reads the command-line options into globals. Returns false when the help
// text was asked for (the program then prints it and ends at once).
bool read_options(int argc, char** argv);

// The replay files that --verify FILE and --replay FILE name, absolute;
// empty without them.
extern std::string verify_file;
extern std::string replay_file;

// Prints the seven lines of the help text to the standard output.
void display_help();

#endif
