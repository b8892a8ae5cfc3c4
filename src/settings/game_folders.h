// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SETTINGS_GAME_FOLDERS_H
#define QUAX_SETTINGS_GAME_FOLDERS_H

// Settles this run's folders from the environment, the working directory
// and the program's own place: finds the data folder (see data_folder.h)
// and makes it the working directory, so every data file loads by its
// plain name from wherever the game was started; then settles the
// per-user folders (see user_folder.h), whose files are absolute names,
// and moves an old settings file into its new folder (see old_settings.h).
// False, after naming on stderr every folder tried, when none holds the
// marker file (the sprite datafile) or the one found cannot be entered.
// A per-user folder that cannot be created or written does not stop the
// game: it is reported at the end of the run.
bool settle_game_folders(const char* marker);

// Binds the translations to their catalogues, found beside the program
// (the build's own, or an install's wherever it was moved) or else in the
// prefix built for, and puts the system's language in force.
void start_game_translations();

#endif
