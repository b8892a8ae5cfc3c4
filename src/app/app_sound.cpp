// The sound options of the application.
#include "actors/actor.h"
#include "app/app.h"
#include "app/sound_options.h"

namespace {
// The gun shot: short, and heard in every game.
const int VOLUME_SAMPLE = 3;
}  // namespace

void APP::sound_options_menu() {
    SOUND_OPTIONS options(settings, [] { play_game_sample(VOLUME_SAMPLE, 127, 1000); });
    options.run();
}
