// SPDX-License-Identifier: GPL-3.0-or-later
// The player's ship: inertia toward the controls, its four weapons on one trigger, the power-ups it
// collects and the status line of lives, shield, speed and weapons.
#include "actors/ship.h"

#include "actors/scoretext.h"
#include "actors/weapon.h"
#include "app/globals.h"
#include "app/player.h"
#include "display/fonts.h"
#include "display/outl_text.h"
#include "display/sprite_index.h"
#include "display/spritesys.h"
#include "game/game.h"
#include "level/powerup.h"
#include "level/tile.h"
#include "settings/key_bindings.h"
#include "system/tick_input.h"
#include "system/translation.h"

#include <algorithm>

namespace {

// Positions of the four weapons in the ship's list.
enum { STANDARD_GUN, FRAP_RAY_GUN, MAG_RAY_GUN, LASER_BEAM_GUN };

// A control value not listed here steers with the arrow keys.
int movement_of_control(int control) {
    switch (control) {
    case CONTROL_JOYSTICK: return MOVE_JOYSTICK;
    case CONTROL_JOYPAD: return MOVE_JOYPAD;
    case CONTROL_LETTERS: return MOVE_LETTER_KEYS;
    case CONTROL_CUSTOM: return MOVE_CUSTOM_KEYS;
    default: return MOVE_ARROW_KEYS;
    }
}

int one_unit_toward(int v, int target) { return v < target ? v + 1 : v > target ? v - 1 : v; }

FONT* status_font() { return fonts ? fonts->get_font(0) : font; }

}  // namespace

// The order of the push_back calls must match the enum of gun positions, because upgrades and the
// status line find a weapon by its index. Each weapon starts with no guns; the standard gun then
// gets its first, and nr_guns is set to 1 to agree with it.
SHIP::SHIP(int control, int lives) : vx(0), vy(0), accel_countdown(4), accel_interval(5), extra_lives(lives) {
    invulnerable_time = 120;
    const int t = globals.tile_size;
    locate(t, (globals.scr_h - t) / 2);
    set_sprite(SPRITE_SHIP);
    set_control(control);
    set_flags(AF_HIT_WALL);
    weapons.push_back(new WEAPON(0));
    weapons.push_back(new FRAPRAY());
    weapons.push_back(new MAGRAYGUN());
    weapons.push_back(new LASERBEAMGUN());
    weapons[STANDARD_GUN]->increase_nr_guns();
    nr_guns = 1;
}

SHIP::~SHIP() {}

void SHIP::set_control(int control) { set_movement(movement_of_control(control), 2); }

// Blinks between the two sprites every 2 ticks in the last 60 ticks of protection.
int SHIP::get_sprite_index() const {
    if (invulnerable_time <= 0) return SPRITE_SHIP;
    if (invulnerable_time > 60) return SPRITE_SHIP_INVULNERABLE;
    // Bit 1 of the countdown changes every 2 ticks: 60 shows the protected sprite, 59 and 58 the
    // plain one, 57 and 56 the protected one again.
    return (invulnerable_time & 2) ? SPRITE_SHIP : SPRITE_SHIP_INVULNERABLE;
}

// Overrides the step the controls ask for with the velocity reached so far; follow_controls gets
// at the former through ACTOR::get_dx.
int SHIP::get_dx() const { return vx; }
int SHIP::get_dy() const { return vy; }
bool SHIP::is_player() const { return true; }

void SHIP::tick(GAME* game) {
    // Taken before anything else in the tick, because pull_triggers reads the keys and buttons
    // from tick_input. Velocity and triggers are then up to date when ACTOR::tick runs.
    tick_input.take();
    follow_controls();
    pull_triggers();
    ACTOR::tick(game);
}

// Inertia: the velocity moves one unit toward the controls' step per interval.
void SHIP::follow_controls() {
    accel_countdown -= 1;
    if (accel_countdown > 0) return;
    // Held at 0 while the velocity already matches the controls, so the next change of direction
    // takes effect on the first tick instead of waiting out an interval.
    accel_countdown = 0;
    // The qualified calls are essential: the ship's own get_dx and get_dy return vx and vy, and
    // the velocity would be compared with itself and never change.
    const int tx = ACTOR::get_dx(), ty = ACTOR::get_dy();
    if (vx == tx && vy == ty) return;
    // One countdown serves both axes. Turning from vx -2 to a target of 2 at interval 5 takes four
    // changes, five ticks apart.
    accel_countdown = accel_interval;
    vx = one_unit_toward(vx, tx);
    vy = one_unit_toward(vy, ty);
}

void SHIP::pull_triggers() {
    bool fire;
    switch (movement_type) {
    // Space as well: many laptops have no right Ctrl.
    case MOVE_ARROW_KEYS: fire = tick_input.held(KEY_RCONTROL) || tick_input.held(KEY_SPACE); break;
    case MOVE_LETTER_KEYS: fire = tick_input.held(KEY_LCONTROL); break;
    case MOVE_JOYSTICK:
    case MOVE_JOYPAD: fire = tick_input.fire_button(); break;
    case MOVE_CUSTOM_KEYS: fire = tick_input.held(custom_keys.key_of(ACTION_FIRE)); break;
    // Any other movement type leaves the triggers as they were; it does not release them.
    default: return;
    }
    // All weapons share the one trigger. Those without guns get it too, but create no bullets.
    for (WEAPON* w : weapons)
        if (w) w->set_trigger(fire);
}

void SHIP::handle_tile_intersect(GAME* game, int tx, int ty) {
    TILE* tile = game->get_tilep(tx, ty);
    // A power-up under a wall is not taken; the wall rule below decides.
    if (tile && tile->get_powerup_type() != 0 && !tile->is_solid() && !tile->is_shootable()) {
        // A type without an entry in the table has no effect and no caption, yet is still removed
        // from the tile.
        const POWERUP_LOOK* p = find_powerup_look(tile->get_powerup_type());
        if (p) take_powerup(p->kind);
        // Cleared at once, so that touching the same tile on the next tick does not collect it
        // again.
        tile->clear_powerup();
        if (p) {
            // Placed at the ship's centre and handed to the game; the ship keeps no pointer to it.
            SCORETEXT* caption = new SCORETEXT(_(p->caption), p->caption_color);
            caption->locate(cx, cy);
            game->add_actor(caption);
        }
    }
    // Runs for every tile, with or without a power-up, so the common tile rules still apply after
    // a pickup.
    ACTOR::handle_tile_intersect(game, tx, ty);
}

void SHIP::take_powerup(int kind) {
    // Does nothing when the list is too short or the place is empty.
    auto upgrade = [this](size_t position) {
        if (position < weapons.size() && weapons[position]) weapons[position]->increase_nr_guns();
    };
    switch (kind) {
    case POWERUP_EXTRA_LIFE: extra_lives += 1; break;
    case POWERUP_SHIELD_UP: shield += 1; break;
    // Adds to the protection left: 100 remaining ticks become 700.
    case POWERUP_INVULNERABLE: invulnerable_time += 600; break;
    case POWERUP_JET_UP:
        // The interval goes 5, 4, 3, 2 and stays there after three pickups, while the speed may go
        // on rising to 6.
        accel_interval = std::max(accel_interval - 1, 2);
        speed = std::min(speed + 1, 6);
        break;
    case POWERUP_PASS_WALLS: set_flags(AF_WALLBOUNCE); break;
    case POWERUP_GUN_UP:
        upgrade(STANDARD_GUN);
        nr_guns += 1;  // counted even without a gun to upgrade
        break;
    case POWERUP_FRAP_RAY: upgrade(FRAP_RAY_GUN); break;
    case POWERUP_MAG_RAY: upgrade(MAG_RAY_GUN); break;
    case POWERUP_LASER_BEAM: upgrade(LASER_BEAM_GUN); break;
    default: break;
    }
}

int SHIP::get_extra_lives() { return extra_lives; }
void SHIP::set_extra_lives(int n) { extra_lives = n; }

// Joystick, joypad and custom keys all give 0.
int SHIP::get_control_index() const {
    if (movement_type == MOVE_ARROW_KEYS) return 1;
    if (movement_type == MOVE_LETTER_KEYS) return 2;
    return 0;
}

void SHIP::paint_status_icon(BITMAP* bmp, int x, int y, int sprite) const {
    BITMAP* icon = spritesys.get_sprite(sprite);
    if (icon) draw_sprite(bmp, icon, x, y);
}

void SHIP::paint_status_icon_val(BITMAP* bmp, int x, int y, int sprite, int value, int color) const {
    FONT* f = status_font();
    paint_status_icon(bmp, x, y, sprite);
    char text[32];
    usprintf(text, "%i", value);
    const int t = globals.tile_size;
    // Centres the number vertically beside its icon: with 32-pixel tiles and a font 8 high it
    // starts 12 pixels below y.
    outl_textout(bmp, f, text, x + t, y + (t - text_height(f)) / 2, 1, color, 0);
}

// Must cover everything paint_status draws, or a kept drawing goes stale. The special weapons
// count only as 0 or 1, because their icons show no number.
std::vector<int> SHIP::status_values() const {
    std::vector<int> v = {extra_lives, shield, speed, nr_guns};
    for (size_t p : {FRAP_RAY_GUN, MAG_RAY_GUN, LASER_BEAM_GUN})
        v.push_back(p < weapons.size() && weapons[p] && weapons[p]->get_nr_guns() != 0);
    return v;
}

// The first entry is the ship's own gun count, then one per weapon in list order, 0 for an empty
// place. A new ship gives 1, 1, 0, 0, 0. The field nr_guns is read directly, because get_nr_guns
// of some weapons returns bullets per shot.
std::vector<int> SHIP::arms() const {
    std::vector<int> a = {nr_guns};
    for (WEAPON* w : weapons) a.push_back(w ? w->nr_guns : 0);
    return a;
}

// Reads the layout arms() writes. An empty list changes nothing, and a short one leaves the
// remaining weapons as they are.
void SHIP::take_arms(const std::vector<int>& a) {
    if (a.empty()) return;
    nr_guns = a[0];
    for (size_t i = 0; i < weapons.size() && i + 1 < a.size(); i++)
        if (weapons[i]) weapons[i]->nr_guns = a[i + 1];
}

int SHIP::status_indent() { return globals.tile_size / 2; }

void SHIP::paint_status(BITMAP* bmp, int x, int y) const {
    const int t = globals.tile_size;
    const int x0 = x + status_indent();
    paint_status_icon_val(bmp, x0, y, SPRITE_ICON_EXTRA_LIFE, extra_lives, 159);
    paint_status_icon_val(bmp, x0 + 2 * t, y, SPRITE_ICON_SHIELD_UP, shield, 76);
    // Shown one lower than it is, so a speed of 2 reads as 1.
    paint_status_icon_val(bmp, x0 + 4 * t, y, SPRITE_ICON_JET_UP, speed - 1, 191);
    paint_status_icon_val(bmp, x0 + 6 * t, y, SPRITE_ICON_GUN_UP, nr_guns, 223);
    // The special weapons keep their places whether or not the others show.
    const struct {
        size_t position;
        int icon;
    } specials[] = {{FRAP_RAY_GUN, SPRITE_ICON_FRAP_RAY},
                    {MAG_RAY_GUN, SPRITE_ICON_MAG_RAY},
                    {LASER_BEAM_GUN, SPRITE_ICON_LASER_BEAM}};
    // The first four entries take two tiles each, an icon and its number, so these icons begin at
    // tile 8 and take one tile each: 8, 9 and 10.
    for (int i = 0; i < 3; i++) {
        const size_t p = specials[i].position;
        if (p < weapons.size() && weapons[p] && weapons[p]->get_nr_guns() != 0)
            paint_status_icon(bmp, x0 + (8 + i) * t, y, specials[i].icon);
    }
}
