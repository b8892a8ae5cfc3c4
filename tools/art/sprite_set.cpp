// The sprite datafile's list: every sprite's name and painter, in the game's index order.
#include "art/sprite_set.h"

#include <cstdio>

#include "art/sprites.h"

namespace {

std::string numbered(const char* base, int n) {
    char text[32];
    snprintf(text, sizeof text, "%s_%02d", base, n);
    return text;
}

}  // namespace

std::vector<SPRITE_ENTRY> sprite_set() {
    std::vector<SPRITE_ENTRY> s(100);
    auto at = [&](int i, std::string name, std::function<BITMAP*(float)> draw) { s[i] = {name, draw}; };
    at(0, "BACKGROUND_CITY", draw_alien_city);
    at(1, "FLYER_FAST", draw_fast_flyer);
    for (int f = 0; f < 3; f++) at(2 + f, numbered("MINE", f), [f](float k) { return draw_mine(k, f); });
    at(6, "BULLET_SHIP", draw_player_bullet);
    at(7, "BULLET_ENEMY", draw_enemy_bullet);
    at(8, "MARKER", draw_marker);
    const char* powerups[9] = {"ICON_FRAP_RAY", "ICON_GUN_UP", "ICON_INVULNERABLE", "ICON_LASER_BEAM", "ICON_EXTRA_LIFE",
                               "ICON_MAG_RAY", "ICON_SHIELD_UP", "ICON_JET_UP", "ICON_PASS_WALLS"};
    for (int k = 0; k < 9; k++) at(9 + k, powerups[k], [k](float sc) { return draw_powerup(sc, (POWERUP)k); });
    for (int f = 0; f < 8; f++) at(19 + f, numbered("FRAP_BOLT", f), [f](float k) { return draw_frap_bolt(k, f); });
    at(27, "FLYER_SLOW", draw_slow_flyer);
    at(29, "LASER_BEAM", draw_laser_beam);
    for (int f = 0; f < 6; f++) at(31 + f, numbered("MAG_RAY", f), [f](float k) { return draw_mag_ray(k, f); });
    at(37, "MENU_BACKGROUND", draw_menu_background);
    for (int f = 0; f < 5; f++) at(38 + f, numbered("GUNNER", f), [f](float k) { return draw_gunner(k, f); });
    at(43, "BOSS1", draw_battleship);
    at(44, "BOSS2", draw_leviathan);
    at(PALETTE_INDEX, "PALETTE", nullptr);
    at(46, "FLYER_MEDIUM", draw_medium_flyer);
    at(47, "SHIP", draw_ship);
    at(49, "SHIP_INVULNERABLE", draw_ship_invulnerable);
    at(51, "BACKGROUND_MOUNTAINS", draw_mountains);
    for (int f = 0; f < 48; f++) at(52 + f, numbered("EXPLOSION", f), [f](float k) { return draw_explosion(k, f); });
    for (int i : {5, 18, 28, 30, 48, 50}) at(i, numbered("SPARE", i), draw_spare);
    return s;
}
