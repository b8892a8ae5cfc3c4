// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_GAME_PLAY_MUSIC_H
#define QUAX_GAME_PLAY_MUSIC_H

#include "audio/music_choice.h"

class GAME;

// Follows one game for the music: sees a level won when the level number
// goes up (the jingle lasts while the next level's banner shows) and a
// boss while one is alive among the actors.
class PLAY_MUSIC {
public:
    explicit PLAY_MUSIC(const GAME& game);
    // The moment of the game as it is now; call once a frame.
    MUSIC_MOMENT moment(const GAME& game);

private:
    int level_nr;
    bool celebrating = false;
};

#endif
