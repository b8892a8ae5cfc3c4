#ifndef QUAX_GAME_PILOT_H
#define QUAX_GAME_PILOT_H

#include <vector>

class ACTOR;
class GAME;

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
    explicit PILOT(GAME const& game, bool cheats = true);

    // The keys for the next tick.
    TICK_KEYS steer();

private:
    GAME const& game;
    bool cheat_typed;
    int last_f1 = -1000; // tick_count of the last F1

    int target_row(ACTOR const& ship, int band) const;
    bool plan_row(ACTOR const& ship, int band, int target, bool through_shootable, int& next_row, int& room) const;
    int shield_row_ahead(ACTOR const& ship) const;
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

// Plays a new game with the pilot from the first level until the game is
// done, a level is not finished within its limit (the ticks its columns
// take to scroll past, with the lead-in, and spare_ticks more for the boss)
// or all lives are lost: the results of the levels played.
std::vector<LEVEL_RESULT> play_through(int spare_ticks);

#endif
