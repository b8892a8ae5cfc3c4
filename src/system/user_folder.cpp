// The per-user folder: chosen from the environment, created and checked for writing, and its file names.
#include "system/user_folder.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "system/folder_path.h"

namespace fs = std::filesystem;

USER_FOLDER user_folder;

std::string USER_FOLDER::choose(const USER_FOLDER_PLACES& places) {
    if (!places.save_dir_env.empty()) return folder_path(places.working_dir, places.save_dir_env);
    if (places.data_in_working_dir) return folder_path(places.working_dir, ".");
    // A relative $XDG_DATA_HOME is invalid and ignored, as the base
    // directory rules say.
    if (!places.xdg_data_home.empty() && places.xdg_data_home[0] == '/')
        return folder_path(places.xdg_data_home, "quax");
    if (places.home.empty()) return "";
    return folder_path(places.home, ".local/share/quax");
}

bool USER_FOLDER::settle(const std::string& folder) {
    dir = folder;
    problem.clear();
    if (dir.empty()) {
        problem =
            "there is no per-user folder: no home folder is known "
            "and neither QUAX_SAVE_DIR nor XDG_DATA_HOME is set";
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

void USER_FOLDER::report_at_exit() const {
    if (!writable()) fprintf(stderr, "quax: the hall of fame and the settings were not saved: %s\n", problem.c_str());
}
