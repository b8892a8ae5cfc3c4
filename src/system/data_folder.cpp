// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the data folder along its places in order.
#include "system/data_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "system/folder_path.h"

namespace fs = std::filesystem;

// Lists the candidate folders in order of preference, then takes the first that holds the marker
// as a regular file, skipping paths already tried.
DATA_FOLDER find_data_folder(const DATA_FOLDER_PLACES& places, const char* marker) {
    std::vector<std::string> candidates;
    if (!places.from_env.empty()) candidates.push_back(folder_path(places.working_dir, places.from_env));
    // The working directory's index: 1 after a folder from the environment, else 0. If both are
    // the same path, the match comes at 0 and in_working_dir stays false.
    const size_t working = candidates.size();
    candidates.push_back(folder_path(places.working_dir, "."));
    if (!places.program.empty())
        candidates.push_back(folder_path(fs::path(places.program).parent_path().string(), places.beside_program));
    candidates.push_back(folder_path(places.working_dir, places.built_for));

    DATA_FOLDER found;
    for (size_t i = 0; i < candidates.size(); i++) {
        const std::string& dir = candidates[i];
        if (std::find(found.tried.begin(), found.tried.end(), dir) != found.tried.end()) continue;
        found.tried.push_back(dir);
        // With an error code the test does not throw, so an unreadable folder is passed over.
        std::error_code err;
        if (fs::is_regular_file(fs::path(dir) / marker, err)) {
            found.path = dir;
            found.in_working_dir = i == working;
            return found;
        }
    }
    return found;
}
