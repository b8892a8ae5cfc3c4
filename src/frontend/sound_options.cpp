// SPDX-License-Identifier: GPL-3.0-or-later
// The sound options screen: two volumes heard and written to the settings as they change.
#include "frontend/sound_options.h"

#include "frontend/volume_item.h"
#include "settings/settings_file.h"
#include "system/quit_request.h"
#include "system/translation.h"

// The volume items point into `sound` and call back through `this`, so the object must stay where
// it was made.
SOUND_OPTIONS::SOUND_OPTIONS(SETTINGS_FILE& settings, std::function<void()> sample)
    : settings(settings), sample(std::move(sample)), sound(read_sound_settings(settings)) {
    screen.add_item(new MENUITEM(_("Sound Options"), -1, 0, 0));
    screen.add_item(new VOLUMEITEM(_("Music volume"), 0, &sound.music, [this](int) { changed(false); }));
    screen.add_item(new VOLUMEITEM(_("Effects volume"), 0, &sound.effects, [this](int) { changed(true); }));
    screen.add_back_item(new MENUITEM(_("Back"), BACK, 0, 0));
    screen.spread_items();
}

void SOUND_OPTIONS::run() {
    // Enter on a volume line ends the screen with 0, so it is run again. Esc chooses the back item
    // and so returns BACK too.
    while (!quit_requested() && screen.execute() != BACK) {}
}

void SOUND_OPTIONS::changed(bool effects) {
    apply_sound_settings(sound);
    write_sound_settings(settings, sound);
    // Comes after the settings are applied, so that the sample is heard at the new volume.
    if (effects && sample) sample();
}
