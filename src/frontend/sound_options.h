// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_SOUND_OPTIONS_H
#define QUAX_FRONTEND_SOUND_OPTIONS_H

#include <functional>

#include "frontend/menus.h"
#include "settings/sound_settings.h"

class SETTINGS_FILE;

// The sound options screen: "< Music volume: 7 >", "< Effects volume: 7 >"
// and "Back". Every change is heard at once and written to the settings
// (saved with them when the game ends); a changed effects volume plays
// `sample` at the new volume.
class SOUND_OPTIONS {
public:
    static constexpr int BACK = 1;

    SOUND_OPTIONS(SETTINGS_FILE& settings, std::function<void()> sample);
    SOUND_OPTIONS(const SOUND_OPTIONS&) = delete;
    SOUND_OPTIONS& operator=(const SOUND_OPTIONS&) = delete;

    MENUSCREEN screen;
    // Runs the screen until Back is chosen.
    void run();
    const SOUND_SETTINGS& values() const { return sound; }

private:
    SETTINGS_FILE& settings;
    std::function<void()> sample;
    SOUND_SETTINGS sound;

    void changed(bool effects);
};

#endif
