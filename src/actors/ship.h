// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_SHIP_H
#define QUAX_ACTORS_SHIP_H

#include "actors/actor.h"

// The player's ship: steered with inertia by one of five control kinds,
// fires its four weapons with one button, collects power-ups and draws the
// status line. It lives for one life.
class SHIP : public ACTOR {
public:
    int vx;  // present velocity; the ship moves by it
    int vy;
    int accel_countdown;  // ticks until the velocity may change by one unit
    int accel_interval;   // ticks between two changes, lowered by "JET UP"
    int extra_lives;

    SHIP(int control, int extra_lives);
    ~SHIP() override;

    int get_sprite_index() const override;
    int get_dx() const override;
    int get_dy() const override;
    bool is_player() const override;
    void tick(GAME* game) override;
    void handle_tile_intersect(GAME* game, int tx, int ty) override;
    int get_extra_lives() override;
    void set_extra_lives(int n) override;
    int get_control_index() const override;

    virtual void set_control(int control);
    virtual void paint_status_icon(BITMAP* bmp, int x, int y, int sprite) const;
    virtual void paint_status_icon_val(BITMAP* bmp, int x, int y, int sprite, int value, int color) const;
    // The icons start status_indent() right of x.
    virtual void paint_status(BITMAP* bmp, int x, int y) const;
    static int status_indent();
    // The values paint_status shows, so that a painter can keep the drawn
    // status until one of them changes.
    std::vector<int> status_values() const;
    // The guns the ship carries, and the same given to another ship.
    std::vector<int> arms() const;
    void take_arms(const std::vector<int>& arms);

private:
    void follow_controls();
    void pull_triggers();
    void take_powerup(int kind);
};

#endif
