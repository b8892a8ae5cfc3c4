#ifndef QUAX_DISPLAY_SOUND_OUTPUT_H
#define QUAX_DISPLAY_SOUND_OUTPUT_H

#include <allegro.h>

// The library's sound driver, installed with the voices and the mixing
// level the game's mix is made for. Without sound hardware the game simply
// plays silently; false then.
bool install_game_sound(int driver = DIGI_AUTODETECT);

#endif
