#ifndef QUAX_GAME_GAME_H
#define QUAX_GAME_GAME_H

#include "app/player.h"

#include <allegro.h>

#include <list>
#include <string>

class ACTOR;
class LEVEL;
class TILE;

// Every actor of a game in the order of creation. A list, so that positions
// stay valid while actors are appended and erased during a walk, and a walk
// reaches the actors appended while it runs.
using ACTOR_LIST = std::list<ACTOR*>;

// One game from "Play" to its end: the levels, the scroll position, the
// actors and the player. Actors reach it only through get_tilep,
// get_scr_tile, add_actor, scroll_x and ship.
class GAME {
public:
    int scroll_total;
    int scroll_x; // level x in pixels of the screen's left edge
    int scroll_fine;
    int scroll_col;
    int scroll_speed;
    int level_nr;
    int banner_time;
    BITMAP* banner; // owned
    LEVEL* prev_level; // owned
    LEVEL* level;      // owned; null once the level set is done
    bool done;
    ACTOR_LIST actors; // owned
    ACTOR* ship; // in actors; after the ship has exploded, its explosion
    PLAYER player;
    std::string cheat_word1;
    std::string cheat_word2;
    std::string typed;
    bool cheat_keys;
    bool colorize;
    bool cheated;
    int fade_dir;
    int fade_pos;
    bool paused;
    int tick_count;
    RGB tint_dark;
    RGB tint_bright;

    GAME();
    ~GAME();
    GAME(const GAME&) = delete;
    GAME& operator=(const GAME&) = delete;

    void create_player();

    // Tiles by level column and row; negative columns read the previous
    // level's last column.
    TILE get_tile(int x, int y) const;
    TILE* get_tilep(int x, int y);
    TILE get_scr_tile(int x, int y) const; // under screen pixel (x, y)

    void add_actor(ACTOR* a); // takes ownership; null is ignored
    void remove_actor(ACTOR_LIST::iterator position);
};

#endif
