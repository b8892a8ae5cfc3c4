// SPDX-License-Identifier: GPL-3.0-or-later
// The data and per-user folders of a run, settled from the environment and the program's own place.
#include "settings/game_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "display/screenshot.h"
#include "settings/old_settings.h"
#include "system/data_folder.h"
#include "system/file_io.h"
#include "system/pictures_folder.h"
#include "system/translation.h"
#include "system/user_folder.h"

namespace {

// Finds the game's data, makes its folder the working directory, then settles where this run
// saves, keeps its settings and puts its screenshots. The environment, the starting directory and
// the program's path are gathered into two sets of places, and find_data_folder and USER_FOLDER
// choose among them. The data folder comes first: its outcome feeds the choice of the user
// folders, and a failure there returns before they are settled. Translations are located
// separately, from the program's path and the build's constants.
std::string env(const char* name) {
    const char* v = getenv(name);
    return v ? v : "";
}

// HOME wins over the password database, which is asked only when HOME gives nothing. With neither,
// the result is empty and callers must do without a home.
std::string home_folder() {
    std::string home = env("HOME");
    if (home.empty())
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir ? pw->pw_dir : "";
    return home;
}

// $XDG_CONFIG_HOME, or ~/.config when it is unset or relative; "" without a home.
std::string config_home(const USER_FOLDER_PLACES& user) {
    if (!user.xdg_config_home.empty() && user.xdg_config_home[0] == '/') return user.xdg_config_home;
    return user.home.empty() ? "" : user.home + "/.config";
}

// The screenshots' folder in the desktop's Pictures folder; "" without one.
std::string screenshots_folder(const USER_FOLDER_PLACES& user) {
    std::vector<unsigned char> user_dirs;
    const std::string config = config_home(user);
    // The result of the read goes unchecked: a missing user-dirs.dirs is no error, as
    // pictures_folder still gets the variable and the home.
    if (!config.empty()) read_whole_file((config + "/user-dirs.dirs").c_str(), user_dirs, MAX_SETTINGS_FILE_BYTES);
    const std::string pictures =
        pictures_folder(std::string(user_dirs.begin(), user_dirs.end()), env("XDG_PICTURES_DIR"), user.home);
    return pictures.empty() ? "" : pictures + "/" + screenshots_folder_name;
}

}  // namespace

bool settle_game_folders(const char* marker) {
    std::error_code err;
    // Taken before the chdir below, because the user folders are chosen by where the game was
    // started. Passing err makes a failure give an empty path instead of an exception.
    const std::string cwd = std::filesystem::current_path(err).string();
    DATA_FOLDER_PLACES places;
    places.from_env = env("QUAX_DATA_DIR");
    places.working_dir = cwd;
    places.program = std::filesystem::read_symlink("/proc/self/exe", err).string();
    places.beside_program = QUAX_DATA_FROM_BINDIR;
    places.built_for = QUAX_INSTALLED_DATA_DIR;
    const DATA_FOLDER data = find_data_folder(places, marker);
    if (data.path.empty()) {
        fprintf(stderr, "quax: no folder holds the game's data (%s); looked in:\n", marker);
        for (const std::string& dir : data.tried) fprintf(stderr, "quax:   %s\n", dir.c_str());
        fprintf(stderr, "quax: QUAX_DATA_DIR names the folder to use\n");
        return false;
    }
    if (!data.in_working_dir && chdir(data.path.c_str()) != 0) {
        fprintf(stderr, "quax: cannot enter the data folder %s: %s\n", data.path.c_str(), strerror(errno));
        return false;
    }

    USER_FOLDER_PLACES user;
    user.save_dir_env = env("QUAX_SAVE_DIR");
    user.xdg_data_home = env("XDG_DATA_HOME");
    user.xdg_config_home = env("XDG_CONFIG_HOME");
    user.home = home_folder();
    user.working_dir = cwd;
    user.data_in_working_dir = data.in_working_dir;
    user_folder.settle(USER_FOLDER::choose(user));
    settings_folder.settle(USER_FOLDER::choose_for_settings(user));
    // Both folders must be settled by now, since the move asks each for its path.
    if (settings_folder.writable()) move_old_settings(user_folder.path(), settings_folder.path());
    aim_screenshots(screenshots_folder(user));
    return true;
}

void start_game_translations() {
    std::error_code err;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", err);
    start_translations(
        find_locale_folder(program.parent_path().string(), QUAX_LOCALE_FROM_BINDIR, QUAX_INSTALLED_LOCALE_DIR));
}
