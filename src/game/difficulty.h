// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_GAME_DIFFICULTY_H
#define QUAX_GAME_DIFFICULTY_H

#include <string>

class ACTOR;

// How hard a game is. Normal is the game's classic rules; the others are
// laid around them.
enum { DIFFICULTY_EASY = 0, DIFFICULTY_NORMAL = 1, DIFFICULTY_HARD = 2, NR_DIFFICULTIES = 3 };

// What a difficulty changes in a game.
struct RULES {
    int lives;               // extra lives at the start
    int fire_percent;        // how often enemies fire, against the classic rules
    int checkpoints;         // a level restarts from the last of so many equal parts begun
    bool keeps_guns;         // a lost ship's guns go to the next one
    bool ranked;             // the game may enter the hall of fame
    int shot_speed_percent;  // how fast enemy bullets fly, against the classic rules
    int boss_extra_shield;   // hits a boss takes beyond the classic ones

    // The first column of the part of a level `width` columns wide that a
    // restart begins at once column `passed` has been reached.
    int checkpoint_column(int passed, int width) const;
    // Makes a newly appeared enemy fire as often and as fast, and a boss
    // take as many hits, as these rules say.
    void arm_enemy(ACTOR& enemy) const;
};

RULES rules_for(int difficulty);

// "Easy", "Normal", "Hard": as the options show them; their names in the
// settings file are the same in lower case.
extern const char* const difficulty_names[NR_DIFFICULTIES];
std::string difficulty_key(int difficulty);
// The difficulty of a name from the settings; Normal for anything else.
int difficulty_of_key(const std::string& key);

#endif
