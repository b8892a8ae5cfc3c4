// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_ACTOR_H
#define QUAX_ACTORS_ACTOR_H

#include <allegro.h>

#include <memory>
#include <vector>

#include "actors/behaviours.h"

class ACTOR_TYPE;
class GAME;
class WEAPON;

// An actor that fires at random pulls its trigger in one tick out of so
// many, unless it is told otherwise.
constexpr int RANDOM_FIRE_ODDS = 60;
// A hit that an actor survives protects it for so many ticks.
constexpr int HIT_PROTECTION_TICKS = 30;

// Everything that moves over the scrolling level. A plain ACTOR is a complete
// object: enemies of the actor type table and standard bullets differ only in
// their field values. Positions are the sprite centre in screen pixels; steps
// are low-resolution pixels per tick, applied twice per tick in 640x480.
//
// The fields are public: the game, the weapons and the subclasses all read
// and set them, as the play rules name them.
class ACTOR {
public:
    int cx;
    int cy;
    int phi;  // age in ticks; the target y of a boss; a delay or lifetime
    int base_sprite;
    int movement_type;  // a MOVEMENT_TYPE
    int speed;
    int shield;
    int flags;  // AF_ bits
    int score_val;
    int invulnerable_time;
    int fire_mode;  // a FIRE_MODE
    int fire_odds;  // FIRE_AT_RANDOM pulls the trigger in one tick out of so many
    int animation_frames;
    int animation_time;
    int animation_clock;
    int animation_frame;
    std::vector<WEAPON*> weapons;  // owned
    int nr_guns;

    ACTOR();
    explicit ACTOR(ACTOR_TYPE const& t);
    ACTOR& operator=(const ACTOR&) = delete;
    virtual ~ACTOR();

    virtual void locate(int x, int y);
    virtual int get_sprite_index() const;
    virtual int get_base_sprite_index() const;
    virtual BITMAP* get_sprite() const;
    virtual int get_explode_sample_index() const;
    virtual void set_sprite(int s);
    virtual void set_movement(int type, int speed);
    virtual int get_w() const;
    virtual int get_h() const;
    virtual int get_cx() const;
    virtual int get_l() const;
    virtual int get_r() const;
    virtual int get_cy() const;
    virtual int get_t() const;
    virtual int get_b() const;
    virtual int get_dx() const;
    virtual int get_dy() const;
    virtual int get_speed() const;
    virtual int get_explosion_type() const;
    virtual bool is_enemy() const;
    virtual bool is_boss() const;
    virtual bool is_bullet() const;
    virtual bool is_exploding() const;
    virtual bool is_dead() const;
    virtual bool is_invulnerable() const;
    virtual bool is_explosion() const;
    virtual bool is_player() const;
    virtual void set_flags(int bits);
    virtual void clear_flags(int bits);
    virtual void toggle_flags(int bits);
    virtual int get_flags() const;
    virtual void paint(BITMAP* bmp) const;
    virtual void tick(GAME* game);
    // The movement of one tick as tick() makes it, without the guns and a
    // boss's new target: the pattern's steps, the age, the animation and the
    // turn at the screen's edges. It draws no random number and needs no
    // game, so a ghost moved by it shows where the actor will be.
    virtual void move();
    // A copy of this actor without its guns, to be moved ahead of time.
    virtual std::unique_ptr<ACTOR> ghost() const;
    virtual bool does_intersect(ACTOR const& other);
    virtual void handle_intersect(ACTOR& other);
    virtual void handle_tile_intersect(GAME* game, int tx, int ty);
    virtual void check_actor_intersect(ACTOR& other);
    virtual void check_wall_intersects(GAME* game);
    virtual void set_shield(int v);
    virtual int get_shield() const;
    virtual void receive_hit(int damage);
    virtual void kill_unconditionally();
    virtual int get_extra_lives();
    virtual void set_extra_lives(int n);
    virtual int get_control_index() const;
    virtual void set_animation(int frames, int time);
    virtual void set_animation_frames(int frames);
    virtual void set_animation_time(int time);
    virtual void set_animation_clock(int clock);
    virtual int get_animation_frames() const;
    virtual int get_animation_time() const;
    virtual int get_animation_clock() const;
    virtual int get_animation_frame() const;
    virtual void set_score_val(int v);
    virtual int get_score_val() const;
    virtual int get_tile_l(GAME* game) const;
    virtual int get_tile_t() const;
    virtual int get_tile_r(GAME* game) const;
    virtual int get_tile_b() const;
    virtual void set_phi(int v);

    // A reference that turns null when this actor is deleted, for those that
    // follow an actor they do not own (a laser beam sticks to its owner).
    std::weak_ptr<ACTOR*> watch() const;

protected:
    // Everything but the guns and the watchers: the start of a ghost.
    ACTOR(const ACTOR& a);

private:
    // Made by the first watch(); its end with the actor expires every reference.
    mutable std::shared_ptr<ACTOR*> watched;

    void keep_on_screen();
    void aim_at_new_target();
    void take_steps();
    void grow_older();
    void turn_after_move();
};

// Plays sample `index` of the sound catalogue at full volume, not looped;
// nothing when the catalogue has no such sample.
void play_game_sample(int index, int pan, int frequency);
// The same at a random pitch of 900 to 1099 (1000 is the recorded one), as
// bursts sound; the random number is drawn only when the sample exists.
void play_game_sample_at_random_pitch(int index, int pan);

// The pan of a sound made at screen x: 0 at the left edge, 255 at the right,
// kept in that range for actors beyond the edges.
int pan_at(int x);

#endif
