// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_FOLDER_PATH_H
#define QUAX_SYSTEM_FOLDER_PATH_H

#include <string>

// A folder's name as the game shows and compares it: `path` taken from
// `base` when relative, without "." and ".." steps or separators at its
// end. Only the text is worked on; the folder need not exist.
std::string folder_path(const std::string& base, const std::string& path);

#endif
