// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_USER_FOLDER_H
#define QUAX_SYSTEM_USER_FOLDER_H

#include <string>

// The per-user folders: where every file the game writes for its player
// lives. The hall of fame, the player file and the player's own music go
// into the data folder, the settings file into the settings folder. Both
// are chosen once at start-up:
//  - $QUAX_SAVE_DIR when set, for both;
//  - the working directory when the data was found there, so a build's
//    data folder or a portable copy keeps its files beside the data;
//  - else $XDG_DATA_HOME/quax (by default ~/.local/share/quax) and
//    $XDG_CONFIG_HOME/quax (by default ~/.config/quax).
// Until it is settled, the files are plain names in the working directory.
struct USER_FOLDER_PLACES {
    std::string save_dir_env;     // $QUAX_SAVE_DIR; empty when unset
    std::string xdg_data_home;    // $XDG_DATA_HOME; empty when unset
    std::string xdg_config_home;  // $XDG_CONFIG_HOME; empty when unset
    std::string home;             // the home folder; empty when unknown
    std::string working_dir;      // absolute
    bool data_in_working_dir = false;
};

class USER_FOLDER {
public:
    // The folders the rules above give, absolute; empty when there is none
    // (no home folder known and nothing else set).
    static std::string choose(const USER_FOLDER_PLACES& places);
    static std::string choose_for_settings(const USER_FOLDER_PLACES& places);

    // Makes `dir` the folder, creating it and its parents when missing.
    // False, with the reason kept, when it is empty, cannot be created or
    // cannot be written.
    bool settle(const std::string& dir);

    // The folder; empty before it is settled (the working directory).
    const std::string& path() const { return dir; }
    // The full name of a per-user file in the folder.
    std::string file(const char* name) const;
    // False when the folder could not be created or written: nothing can
    // be saved there during this run.
    bool writable() const { return problem.empty(); }
    // Says on stderr that `files` were not saved because the folder could
    // not be created or written.
    void report_at_exit(const char* files) const;

private:
    std::string dir;
    std::string problem;
};

// The hall of fame, the player file and the music; the settings file.
extern USER_FOLDER user_folder;
extern USER_FOLDER settings_folder;

// Says once at the end of a run which files could not be saved, naming
// each folder that could not be created or written once.
void report_user_folders_at_exit();

#endif
