// SPDX-License-Identifier: GPL-3.0-or-later
// The sound options of the application.
#include "actors/actor.h"
#include "app/app.h"
#include "display/sample_index.h"
#include "frontend/sound_options.h"

void APP::sound_options_menu() {
    // A new effects volume is heard on the gun shot: short, and heard in
    // every game.
    SOUND_OPTIONS options(settings, [] { play_game_sample(SND_GUN, 127, 1000); });
    options.run();
}
