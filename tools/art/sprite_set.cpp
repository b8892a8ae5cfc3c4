// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite datafile's list: every sprite's name and painter, in the game's index order.
#include "art/sprite_set.h"

#include "art/sprites.h"
#include "display/sprite_index.h"
#include "level/powerup.h"

// Fills a table by sprite index rather than by order of calls: the vector starts at full size with
// blank entries, and `at` gives one slot its name and a painter that takes only the scale. The
// order of the lines below therefore doesn't matter unless two of them name the same index, where
// the later one wins.
std::vector<SPRITE_ENTRY> sprite_set() {
    std::vector<SPRITE_ENTRY> s(NR_SPRITE_OBJECTS);
    auto at = [&](int i, std::function<BITMAP*(float)> draw) { s[i] = {sprite_object_name(i), draw}; };
    // An animation: frame f of `frames` from `first` on, drawn by draw(scale, f).
    auto frames = [&](int first, int n, BITMAP* (*draw)(float, int)) {
        // Captured by value, because the painter is called after this loop and function have
        // ended.
        for (int f = 0; f < n; f++) at(first + f, [draw, f](float k) { return draw(k, f); });
    };
    at(SPRITE_BACKGROUND_CITY, draw_alien_city);
    at(SPRITE_FLYER_FAST, draw_fast_flyer);
    frames(SPRITE_MINE_00, MINE_FRAMES, draw_mine);
    at(SPRITE_BULLET_SHIP, draw_player_bullet);
    at(SPRITE_BULLET_ENEMY, draw_enemy_bullet);
    at(SPRITE_MARKER, draw_marker);
    // The painter keeps a reference into POWERUP_LOOKS, so that table must outlive the returned
    // list.
    for (const POWERUP_LOOK& p : POWERUP_LOOKS) at(p.icon, [&p](float k) { return draw_powerup(k, p.kind); });
    frames(SPRITE_FRAP_BOLT_00, FRAP_BOLT_FRAMES, draw_frap_bolt);
    at(SPRITE_FLYER_SLOW, draw_slow_flyer);
    at(SPRITE_LASER_BEAM, draw_laser_beam);
    frames(SPRITE_MAG_RAY_00, MAG_RAY_FRAMES, draw_mag_ray);
    at(SPRITE_MENU_BACKGROUND, draw_menu_background);
    frames(SPRITE_GUNNER_00, GUNNER_FRAMES, draw_gunner);
    at(SPRITE_BOSS1, draw_battleship);
    at(SPRITE_BOSS2, draw_leviathan);
    // Gives an empty std::function, which throws when called, so callers must test `draw` first.
    at(SPRITE_PALETTE, nullptr);
    at(SPRITE_FLYER_MEDIUM, draw_medium_flyer);
    at(SPRITE_SHIP, draw_ship);
    at(SPRITE_SHIP_INVULNERABLE, draw_ship_invulnerable);
    at(SPRITE_BACKGROUND_MOUNTAINS, draw_mountains);
    frames(SPRITE_EXPLOSION_00, EXPLOSION_FRAMES, draw_explosion);
    for (const SPRITE_OBJECT_RUN& r : SPRITE_OBJECT_RUNS)
        if (r.spare) at(r.first, draw_spare);
    return s;
}
