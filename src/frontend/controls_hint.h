// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_CONTROLS_HINT_H
#define QUAX_FRONTEND_CONTROLS_HINT_H

#include <string>

// How a control device moves, fires and pauses, in its own words
// ("Arrow keys move, Space or Right Ctrl fires, Esc pauses"); the custom
// keys as they are bound now.
std::string controls_hint(int control);

#endif
