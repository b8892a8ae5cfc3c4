// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_ACTOR_TYPES_H
#define QUAX_ACTORS_ACTOR_TYPES_H

// The template of one kind of enemy: the values an ACTOR made from it
// starts with. A plain value; the fields carry the names of the actor's.
class ACTOR_TYPE {
public:
    int base_sprite;
    int movement_type;
    int speed;
    int shield;
    int flags;
    int nr_guns;
    int animation_frames;
    int animation_time;
    int score_val;
    int fire_mode;

    // No sprite (-1), everything else 0.
    ACTOR_TYPE();
    ACTOR_TYPE(int base_sprite, int movement_type, int speed, int shield, int flags, int nr_guns, int animation_frames,
               int animation_time, int score_val, int fire_mode);
    ACTOR_TYPE(const ACTOR_TYPE&) = default;
    ACTOR_TYPE& operator=(const ACTOR_TYPE&) = default;

    bool operator==(const ACTOR_TYPE& other) const;
    bool operator!=(const ACTOR_TYPE& other) const { return !(*this == other); }
};

// The enemy roster, one row per enemy marker of the levels, and its rows
// counted.
extern ACTOR_TYPE actor_type[];
extern const int NR_ACTOR_TYPES;

// Row i of the roster; row 0 for any i outside it.
ACTOR_TYPE* find_actor_type(int i);
int get_nr_actor_types();

#endif
