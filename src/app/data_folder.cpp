#include "app/data_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// `p` made absolute against `base` and without "." and ".." steps, so that
// the folders tried read plainly in a message and compare by their text.
std::string absolute_in(const std::string& base, const std::string& p) {
    return (fs::path(base) / p).lexically_normal().string();
}

}  // namespace

DATA_FOLDER find_data_folder(const DATA_FOLDER_PLACES& places, const char* marker) {
    std::vector<std::string> candidates;
    if (!places.from_env.empty()) candidates.push_back(absolute_in(places.working_dir, places.from_env));
    const size_t working = candidates.size();
    candidates.push_back(absolute_in(places.working_dir, "."));
    if (!places.program.empty())
        candidates.push_back(absolute_in(fs::path(places.program).parent_path().string(), places.beside_program));
    candidates.push_back(absolute_in(places.working_dir, places.built_for));

    DATA_FOLDER found;
    for (size_t i = 0; i < candidates.size(); i++) {
        std::string dir = candidates[i];
        // Trailing separators go, so "/a/b/" and "/a/b" are one folder.
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        if (std::find(found.tried.begin(), found.tried.end(), dir) != found.tried.end()) continue;
        found.tried.push_back(dir);
        std::error_code err;
        if (fs::is_regular_file(fs::path(dir) / marker, err)) {
            found.path = dir;
            found.in_working_dir = i == working;
            return found;
        }
    }
    return found;
}
