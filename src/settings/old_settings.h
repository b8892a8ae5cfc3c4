// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SETTINGS_OLD_SETTINGS_H
#define QUAX_SETTINGS_OLD_SETTINGS_H

#include <string>

// The settings file used to lie in the per-user data folder, beside the
// hall of fame. Found there while the settings folder, another one, holds
// none yet, it is moved there once: renamed, or copied whole and then
// removed where the two folders lie on different disks. A settings file
// already in the settings folder wins and the old one is left alone. A
// move that fails is named on stderr and leaves the old file as it was.
void move_old_settings(const std::string& data_folder, const std::string& settings_folder);

#endif
