// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_LEVEL_TILE_H
#define QUAX_LEVEL_TILE_H

#include "actors/actor_types.h"

// One cell of a level map: a wall (perhaps one that shots destroy), a
// marker, a power-up, or the place where an enemy appears. Made from the
// tile type byte of a level image pixel:
//   0 empty; 1-14 and 26-31 wall; 15 shootable wall; 16 marker;
//   17-25 power-ups; 32-47 enemy of actor type 0-15; 48-255 enemy of type 0.
// An enemy cell owns a copy of its template; copies of the tile copy it.
class TILE {
public:
    enum {
        F_SOLID = 0x01,
        F_SHOOTABLE = 0x02,
        F_MARKER = 0x04,
        F_POWERUP = 0x40,
        F_ACTOR = 0x80,
    };

    TILE();
    TILE(unsigned char type);
    TILE(const TILE& other);
    TILE& operator=(const TILE& other);
    ~TILE();

    // Resets the tile to empty, then makes the tile of the type byte.
    void set_type(unsigned char type);

    void make_solid() { flags |= F_SOLID; }
    void clear_solid() { flags &= ~F_SOLID; }
    void make_shootable() { flags |= F_SOLID | F_SHOOTABLE; }
    // The wall is gone: the cell becomes passable.
    void clear_shootable() { flags &= ~(F_SOLID | F_SHOOTABLE); }
    void set_powerup(unsigned short kind);
    void clear_powerup() { set_powerup(0); }
    // Holds a copy of *type, or no enemy for null.
    void set_actor_type(const ACTOR_TYPE* type);
    void clear_actor() { set_actor_type(nullptr); }

    bool is_solid() const { return flags & F_SOLID; }
    bool is_shootable() const { return flags & F_SHOOTABLE; }
    bool is_marker() const { return flags & F_MARKER; }
    // Passable: power-ups, markers and enemy cells count as empty.
    bool is_empty() const { return !is_solid(); }
    bool is_actor() const { return enemy_type != nullptr; }
    int get_powerup_type() const { return powerup; }
    ACTOR_TYPE* get_actor_type() { return enemy_type; }
    const ACTOR_TYPE* get_actor_type() const { return enemy_type; }
    unsigned char get_flags() const { return flags; }

    bool operator==(const TILE& other) const;
    bool operator!=(const TILE& other) const { return !(*this == other); }

private:
    unsigned char flags;
    unsigned char powerup;
    ACTOR_TYPE* enemy_type;
};

#endif
