// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_SCORETEXT_H
#define QUAX_ACTORS_SCORETEXT_H

#include "actors/actor.h"
#include "display/outl_text.h"

#include <memory>

// A line of text (points, a power-up's name) that rises from where it was
// made and fades out in 30 ticks. It takes part in no collision at all.
class SCORETEXT : public ACTOR {
public:
    char* text;  // owned, made with ustrdup; null for no text
    int color;   // full brightness: the ramp in the high four bits

    SCORETEXT(char const* text, int color);
    ~SCORETEXT() override;
    SCORETEXT(const SCORETEXT&) = delete;
    SCORETEXT& operator=(const SCORETEXT&) = delete;

    void set_movement(int type, int speed) override;
    int get_w() const override;
    int get_h() const override;
    int get_explosion_type() const override;
    bool is_enemy() const override;
    bool is_boss() const override;
    bool is_bullet() const override;
    bool is_exploding() const override;
    bool is_dead() const override;
    bool is_invulnerable() const override;
    void paint(BITMAP* bmp) const override;
    bool does_intersect(ACTOR const& other) override;
    void handle_intersect(ACTOR& other) override;
    void handle_tile_intersect(GAME* game, int tx, int ty) override;
    void check_actor_intersect(ACTOR& other) override;
    void check_wall_intersects(GAME* game) override;
    void set_shield(int v) override;
    int get_shield() const override;
    void receive_hit(int damage) override;
    void kill_unconditionally() override;

    // The colour of the text at its present age.
    int get_faded_color() const;

private:
    // The outlined text, rendered on its first paint: only its colours
    // change from frame to frame.
    mutable std::unique_ptr<OUTL_TEXT> drawn;
};

#endif
