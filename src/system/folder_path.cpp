// SPDX-License-Identifier: GPL-3.0-or-later
// Folder names made absolute and tidied, by their text alone.
#include "system/folder_path.h"

#include <filesystem>

std::string folder_path(const std::string& base, const std::string& path) {
    std::string p = (std::filesystem::path(base) / path).lexically_normal().string();
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}
