// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user folder: chosen from the environment, created and checked for writing, and its file names.
#include "system/user_folder.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "system/folder_path.h"

namespace fs = std::filesystem;

USER_FOLDER user_folder;
USER_FOLDER settings_folder;

namespace {

// $QUAX_SAVE_DIR, the working directory beside the data, or the game's
// folder in a base directory: `xdg_home` when set, else `in_home` below
// the home folder.
std::string choose_in(const USER_FOLDER_PLACES& places, const std::string& xdg_home, const char* in_home) {
    if (!places.save_dir_env.empty()) return folder_path(places.working_dir, places.save_dir_env);
    if (places.data_in_working_dir) return folder_path(places.working_dir, ".");
    // A relative base directory is invalid and ignored, as the base
    // directory rules say.
    if (!xdg_home.empty() && xdg_home[0] == '/') return folder_path(xdg_home, "quax");
    if (places.home.empty()) return "";
    return folder_path(places.home, in_home);
}

}  // namespace

std::string USER_FOLDER::choose(const USER_FOLDER_PLACES& places) {
    return choose_in(places, places.xdg_data_home, ".local/share/quax");
}

std::string USER_FOLDER::choose_for_settings(const USER_FOLDER_PLACES& places) {
    return choose_in(places, places.xdg_config_home, ".config/quax");
}

bool USER_FOLDER::settle(const std::string& folder) {
    dir = folder;
    problem.clear();
    if (dir.empty()) {
        problem =
            "there is no per-user folder: no home folder is known "
            "and neither QUAX_SAVE_DIR nor the XDG base directories are set";
        return false;
    }
    std::error_code err;
    fs::create_directories(dir, err);
    if (err)
        problem = "the per-user folder " + dir + " cannot be created (" + err.message() + ")";
    else if (access(dir.c_str(), W_OK | X_OK) != 0)
        problem = "the per-user folder " + dir + " cannot be written";
    return problem.empty();
}

std::string USER_FOLDER::file(const char* name) const {
    if (dir.empty()) return name;
    return (fs::path(dir) / name).string();
}

void USER_FOLDER::report_at_exit(const char* files) const {
    if (!writable()) fprintf(stderr, "quax: %s were not saved: %s\n", files, problem.c_str());
}

void report_user_folders_at_exit() {
    if (settings_folder.path() == user_folder.path()) {
        user_folder.report_at_exit("the hall of fame, the player file and the settings");
        return;
    }
    user_folder.report_at_exit("the hall of fame and the player file");
    settings_folder.report_at_exit("the settings");
}
