// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ART_SPRITES_H
#define QUAX_ART_SPRITES_H

#include <allegro.h>

#include "art/picture.h"
#include "level/powerup.h"

// Every sprite of the game, drawn at a scale: 1 for the 640x480 art, 0.5 for
// the 320x240 art. Each returns a new 8-bit bitmap.

// Craft (craft.cpp): the player's ship faces right, everything else left.
void add_ship(PICTURE& pic, V2 at, float k);  // the ship's parts, k times their size
BITMAP* draw_ship(float scale);
BITMAP* draw_ship_invulnerable(float scale);
BITMAP* draw_fast_flyer(float scale);
BITMAP* draw_slow_flyer(float scale);
BITMAP* draw_medium_flyer(float scale);
BITMAP* draw_gunner(float scale, int frame);  // frames 0..4
BITMAP* draw_mine(float scale, int frame);    // frames 0..2
BITMAP* draw_battleship(float scale);         // the first boss
BITMAP* draw_leviathan(float scale);          // the second boss

// Tiles (icons.cpp).
BITMAP* draw_marker(float scale);
BITMAP* draw_powerup(float scale, POWERUP_KIND kind);

// Shots and blasts (effects.cpp).
BITMAP* draw_player_bullet(float scale);
BITMAP* draw_enemy_bullet(float scale);
BITMAP* draw_frap_bolt(float scale, int frame);  // frames 0..7
BITMAP* draw_laser_beam(float scale);
BITMAP* draw_mag_ray(float scale, int frame);    // frames 0..5
BITMAP* draw_explosion(float scale, int frame);  // frames 0..47
BITMAP* draw_spare(float scale);                 // filler for indices the game never shows

// Pictures (scenery.cpp).
BITMAP* draw_mountains(float scale);        // behind the first level
BITMAP* draw_alien_city(float scale);       // behind the last levels
BITMAP* draw_menu_background(float scale);  // full screen

#endif
