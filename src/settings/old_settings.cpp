// SPDX-License-Identifier: GPL-3.0-or-later
// The one-time move of the settings file from the per-user data folder into the settings folder.
#include "settings/old_settings.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "settings/settings_file.h"
#include "system/file_io.h"

namespace {

bool is_regular_file(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool lies_there(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The whole file written anew in its new place, the old one then removed
// (kept when that fails: the copy is already in use).
bool copy_over(const std::string& from, const std::string& to) {
    std::vector<unsigned char> bytes;
    if (!read_whole_file(from.c_str(), bytes)) return false;
    const bool copied = save_replacing(to.c_str(), [&](PACKFILE* f) {
        return pack_fwrite(bytes.data(), (long)bytes.size(), f) == (long)bytes.size();
    });
    if (copied) remove(from.c_str());
    return copied;
}

}  // namespace

void move_old_settings(const std::string& data_folder, const std::string& settings_folder) {
    if (data_folder.empty() || settings_folder.empty() || data_folder == settings_folder) return;
    const std::string from = (std::filesystem::path(data_folder) / settings_filename).string();
    const std::string to = (std::filesystem::path(settings_folder) / settings_filename).string();
    if (!is_regular_file(from) || lies_there(to)) return;
    if (rename(from.c_str(), to.c_str()) == 0 || copy_over(from, to)) return;
    fprintf(stderr, "quax: could not move the settings from %s to %s\n", from.c_str(), to.c_str());
}
