// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUDIO_MUSIC_CHOICE_H
#define QUAX_AUDIO_MUSIC_CHOICE_H

#include <string>

// Which piece of music belongs to a moment of the application.
enum class MUSIC_SCENE {
    INTRO,      // the story rising under the title
    MENU,       // the main menu and every screen opened from it
    PLAY,       // a game running
    GAME_WON,   // the end screen after the last level
    GAME_LOST,  // the end screen after the last ship
};

struct MUSIC_MOMENT {
    MUSIC_SCENE scene;
    int level_nr = 0;          // in play: the row of the level set (1 is the first level)
    bool boss_active = false;  // in play: a boss is on the screen
    bool level_won = false;    // in play: a level has just been finished
};

struct MUSIC_PIECE {
    std::string name;  // the module music/NAME.xm
    bool loop;         // themes loop; jingles play once
};

// The title theme from the intro through the menus; in play the level's
// theme (two levels share each), the boss theme once the boss is there,
// the level jingle once a level is won; a jingle for each end screen.
MUSIC_PIECE choose_music(const MUSIC_MOMENT& moment);

// Asks the game's music for the piece of the moment.
void follow_music(const MUSIC_MOMENT& moment);

#endif
