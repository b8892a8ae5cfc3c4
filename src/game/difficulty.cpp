// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of each difficulty: lives, checkpoints, kept guns, how often and how fast enemies fire and how many hits
// a boss takes; their names.
#include "game/difficulty.h"

#include <cctype>

#include "actors/actor.h"
#include "actors/weapon.h"
#include "system/translation.h"

const char* const difficulty_names[NR_DIFFICULTIES] = {N_("Easy"), N_("Normal"), N_("Hard")};

RULES rules_for(int difficulty) {
    switch (difficulty) {
    case DIFFICULTY_EASY: return {5, 100, 4, true, false, 100, 0};
    case DIFFICULTY_HARD: return {2, 200, 1, false, true, 150, 16};
    default: return {3, 100, 1, false, true, 100, 0};
    }
}

int RULES::checkpoint_column(int passed, int width) const {
    int column = 0;
    for (int k = 1; k < checkpoints; k++) {
        const int start = k * width / checkpoints;
        if (start <= passed) column = start;
    }
    return column;
}

// Both the chance of a random shot and the reload time shrink: a gun that
// waits for its reload and then for its chance fires that much more often.
void RULES::arm_enemy(ACTOR& enemy) const {
    enemy.fire_odds = RANDOM_FIRE_ODDS * 100 / fire_percent;
    if (enemy.is_boss()) enemy.shield += boss_extra_shield;
    for (WEAPON* w : enemy.weapons)
        if (w) {
            w->reload_time = w->reload_time * 100 / fire_percent;
            w->shot_speed_percent = shot_speed_percent;
        }
}

std::string difficulty_key(int difficulty) {
    if (difficulty < DIFFICULTY_EASY || difficulty > DIFFICULTY_HARD) difficulty = DIFFICULTY_NORMAL;
    std::string key = difficulty_names[difficulty];
    for (char& c : key) c = (char)tolower((unsigned char)c);
    return key;
}

int difficulty_of_key(const std::string& key) {
    for (int d = 0; d < 3; d++)
        if (difficulty_key(d) == key) return d;
    return DIFFICULTY_NORMAL;
}
