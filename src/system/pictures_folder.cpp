// SPDX-License-Identifier: GPL-3.0-or-later
// The Pictures folder from user-dirs.dirs as the desktop's own tools read it, or from the environment.
#include "system/pictures_folder.h"

#include <sstream>

#include "system/folder_path.h"

const char* const screenshots_folder_name = "Q.U.A.X.";

namespace {

const std::string KEY = "XDG_PICTURES_DIR";

size_t skip_blanks(const std::string& s, size_t at) {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) at++;
    return at;
}

// The folder one line sets, or "" when it sets none: KEY="$HOME/..." or
// KEY="/...", with backslashes quoting the character after them.
std::string folder_of_line(const std::string& line, const std::string& home) {
    size_t at = skip_blanks(line, 0);
    if (line.compare(at, KEY.size(), KEY) != 0) return "";
    at = skip_blanks(line, at + KEY.size());
    if (at >= line.size() || line[at] != '=') return "";
    at = skip_blanks(line, at + 1);
    if (at >= line.size() || line[at] != '"') return "";
    const size_t end = line.rfind('"');
    if (end == at) return "";
    std::string value;
    for (size_t i = at + 1; i < end; i++) value += line[i] == '\\' && i + 1 < end ? line[++i] : line[i];
    if (value.compare(0, 5, "$HOME") == 0) {
        if (value.size() > 5 && value[5] != '/') return "";
        return home.empty() ? "" : folder_path(home, value.substr(value.size() > 5 ? 6 : 5));
    }
    return value.empty() || value[0] != '/' ? "" : folder_path("/", value);
}

}  // namespace

std::string pictures_folder(const std::string& user_dirs, const std::string& env, const std::string& home) {
    std::string found;
    std::istringstream lines(user_dirs);
    for (std::string line; std::getline(lines, line);) {
        const std::string folder = folder_of_line(line, home);
        if (!folder.empty()) found = folder;
    }
    if (!found.empty()) return found;
    return env.empty() || env[0] != '/' ? "" : folder_path("/", env);
}
