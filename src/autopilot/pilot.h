// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUTOPILOT_PILOT_H
#define QUAX_AUTOPILOT_PILOT_H

#include <random>
#include <vector>

class ACTOR;
class GAME;
class SHIP;

// The keys of one tick as a player gives them: the keys held down (the
// arrow keys and the right Ctrl that fires, for the default controls) and
// the keys typed before the tick, as readkey() values.
struct TICK_KEYS {
    enum { LEFT = 1, RIGHT = 2, UP = 4, DOWN = 8, FIRE = 16 };
    int held = 0;
    std::vector<int> typed;

    bool operator==(const TICK_KEYS& o) const { return held == o.held && typed == o.typed; }
    // Puts held into Allegro's key[] array and hands the typed keys to the
    // game: what the play loop and the keyboard would do before a tick.
    void apply(GAME& game) const;
};

// Runs one tick as the play loop does: the keys first, then the tick.
void run_tick(GAME& game, const TICK_KEYS& keys);

// An automatic player for checking that the levels can be finished. It
// types the first cheat word and keeps itself invulnerable with F1, keeps
// firing, steers around the walls on a short plan over the tiles ahead and
// lines up with the boss, the power-up it needs or the nearest enemy.
// It reads the game only; its decisions come out as keys.
class PILOT {
public:
    // Without cheats it only steers and fires, and loses ships as a player
    // would.
    // A pilot with a seed other than 0 now and then hesitates, as a player
    // does: it keeps the keys of the tick before instead of its new ones.
    // The seed drives its own random numbers, never the game's.
    explicit PILOT(GAME const& game, bool cheats = true, unsigned hesitation_seed = 0);

    // The keys for the next tick.
    TICK_KEYS steer();

private:
    // The top row of the band of rows the ship wants to fly in, and the
    // exact height of its centre there (-1: the band's middle will do).
    struct AIM {
        int row;
        int y;
    };
    GAME const& game;
    bool cheats;
    bool cheat_typed;
    int last_f1 = -1000;  // tick_count of the last F1
    bool hesitates;
    std::minstd_rand nerves;
    int held_before = 0;

    AIM choose_aim(SHIP const& ship) const;
    int boss_fighting_height(SHIP const& ship, ACTOR const& boss) const;
    int powerup_row_ahead(int from_x, int kind) const;
};

// One level of an automatic playthrough.
struct LEVEL_RESULT {
    int level_nr;   // row of the level set
    int ticks;      // from the level's start to its boss's end, or to giving up
    bool finished;  // its boss died within the limit
    // Where each ship was last seen before it was lost: level column and
    // row of its centre, and whether it was protected then.
    struct LOSS {
        int column, row;
        bool invulnerable;
    };
    std::vector<LOSS> losses;
};

// The ticks the current level may take: its columns scrolling past, with the
// lead-in, and the spare ticks for the boss.
int level_time_limit(GAME const& game, int spare_ticks);

// Plays a new game with the pilot from the first level until the game is
// done, a level is not finished within its limit (the ticks its columns
// take to scroll past, with the lead-in, and spare_ticks more for the boss)
// or all lives are lost: the results of the levels played.
std::vector<LEVEL_RESULT> play_through(int spare_ticks);

// One level played by the pilot without cheats on a difficulty, from a new
// game that starts there, with the game's generator seeded first:
// whether its boss died within the limit of play_through (each ship has
// the whole limit), and where the ships were lost.
struct LEVEL_RUN {
    bool finished;
    int ships_lost;
    int ticks;
    std::vector<LEVEL_RESULT::LOSS> losses;
};
LEVEL_RUN play_level(int level, int difficulty, unsigned seed, int spare_ticks);

// A whole game played by the pilot without cheats on a difficulty from the
// first level, as a player plays it: ships, guns and score carried from
// level to level, the difficulty's rules in force, the game's generator
// seeded first. It ends when the game does, or when a ship runs out of its
// level's time (a game lost there).
struct GAME_RUN {
    bool won;           // every boss killed
    int level_reached;  // 1 for the first level; the last level played
    int score;
    // The ships lost, by level: level_nr 1 for the first.
    std::vector<LEVEL_RESULT> levels;
};
GAME_RUN play_game(int difficulty, unsigned seed, int spare_ticks);

#endif
