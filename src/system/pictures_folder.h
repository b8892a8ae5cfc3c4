// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_PICTURES_FOLDER_H
#define QUAX_SYSTEM_PICTURES_FOLDER_H

#include <string>

// The desktop's Pictures folder, found as `xdg-user-dir PICTURES` finds it.
// Desktops name it in user-dirs.dirs (in $XDG_CONFIG_HOME, by default
// ~/.config) and seldom export it: the last line there that sets
// XDG_PICTURES_DIR to "$HOME/..." (the home folder put in) or to an
// absolute "/..." gives it, and only without such a line does the variable
// $XDG_PICTURES_DIR of the environment. Empty when neither names one.
// `user_dirs` is the text of user-dirs.dirs, empty when there is none.
std::string pictures_folder(const std::string& user_dirs, const std::string& env, const std::string& home);

// The screenshots' own folder inside it.
extern const char* const screenshots_folder_name;

#endif
