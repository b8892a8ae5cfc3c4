// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_WEAPON_H
#define QUAX_ACTORS_WEAPON_H

#include <vector>

class ACTOR;
class GAME;

// The standard gun: turns a pulled trigger into 1 to 5 bullets per shot, at
// most one shot per reload time. The bullets go to the game, which owns them.
class WEAPON {
public:
    int reload_time;
    int reload_countdown;
    bool trigger;
    int nr_guns;
    int max_guns;
    int shot_speed_percent;  // of an enemy's bullets, against the classic speed

    explicit WEAPON(int nr_guns);
    virtual ~WEAPON();

    virtual ACTOR* create_a_bullet(int x, int y, int movement_type, int speed);
    virtual ACTOR* create_bullet(int i, ACTOR* owner);
    virtual void set_trigger(bool pulled);
    virtual bool get_trigger();
    virtual void tick(GAME* game, ACTOR* owner);
    virtual void increase_nr_guns();
    virtual bool is_maxed();
    virtual int get_nr_guns();
    virtual int get_max_guns();
    virtual int get_fire_sample_index() const;
    // The screen heights at which a shot of the standard pattern leaves the
    // owner where it is now, one per bullet.
    std::vector<int> shot_heights(ACTOR const& owner) const;
};

// One animated bolt per shot that flies straight through walls.
class FRAPRAY : public WEAPON {
public:
    FRAPRAY();
    ~FRAPRAY() override;

    ACTOR* create_a_bullet(int x, int y, int movement_type, int speed) override;
    ACTOR* create_bullet(int i, ACTOR* owner) override;
    bool is_maxed() override;
    int get_nr_guns() override;
    int get_fire_sample_index() const override;
};

// Two mag ray segments per shot, growing up and down from the owner's nose.
class MAGRAYGUN : public FRAPRAY {
public:
    MAGRAYGUN();
    ~MAGRAYGUN() override;

    // The fourth argument is the direction the segment grows in.
    ACTOR* create_a_bullet(int x, int y, int movement_type, int direction) override;
    ACTOR* create_bullet(int i, ACTOR* owner) override;
    int get_nr_guns() override;
    int get_fire_sample_index() const override;
};

// One laser beam per shot, stuck to the owner's nose; silent.
class LASERBEAMGUN : public WEAPON {
public:
    LASERBEAMGUN();
    ~LASERBEAMGUN() override;

    ACTOR* create_a_bullet(int x, int y, int movement_type, int speed) override;
    ACTOR* create_bullet(int i, ACTOR* owner) override;
    bool is_maxed() override;
    int get_nr_guns() override;
    int get_fire_sample_index() const override;
};

#endif
