// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SETTINGS_KEY_NAMES_H
#define QUAX_SETTINGS_KEY_NAMES_H

#include <string>

// Every Allegro scancode from KEY_A to the last before KEY_MAX has two
// names: the one the settings file keeps (Allegro's constant without its
// "KEY_", such as "RCONTROL") and the one the screens show ("Right Ctrl").

// The settings file's name of a scancode; null outside the known range.
const char* key_file_name(int scancode);
// The name the screens show; "?" outside the known range.
const char* key_caption(int scancode);
// The scancode of a settings file name, in any letter case; 0 for none.
int scancode_of_key_name(const std::string& name);
// Whether the scancode is one of the named keys.
bool is_named_key(int scancode);

#endif
