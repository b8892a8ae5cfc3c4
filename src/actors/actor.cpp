// SPDX-License-Identifier: GPL-3.0-or-later
// The actor base: movement patterns (the player's controls among them), turns, firing, hits and death,
// the contact rules between actors and with walls, and the game's samples panned by screen position.
#include "actors/actor.h"

#include "actors/actor_types.h"
#include "actors/explosion.h"
#include "actors/ppcd_mask.h"
#include "actors/scoretext.h"
#include "actors/weapon.h"
#include "app/globals.h"
#include "display/sample_index.h"
#include "display/soundsys.h"
#include "display/spritesys.h"
#include "game/game.h"
#include "game/game_random.h"
#include "level/tile.h"
#include "settings/key_bindings.h"
#include "system/tick_input.h"

#include <cmath>
#include <cstdlib>

namespace {

// -1, 0 or +1 from two opposite controls; both held cancel out.
int axis_of(bool minus, bool plus) {
    if (minus == plus) return 0;
    return minus ? -1 : 1;
}

// The player's controls as the ship took them at the start of its tick.
int key_axis(int minus_key, int plus_key) { return axis_of(tick_input.held(minus_key), tick_input.held(plus_key)); }

int digital_axis(int axis) {
    if (axis == 0)
        return axis_of(tick_input.stick_dir(TICK_INPUT::DIR_LEFT), tick_input.stick_dir(TICK_INPUT::DIR_RIGHT));
    return axis_of(tick_input.stick_dir(TICK_INPUT::DIR_UP), tick_input.stick_dir(TICK_INPUT::DIR_DOWN));
}

// The step of the wave patterns: the angle grows with the age, so the wave
// makes the same number of periods over the screen in both resolutions.
int wave_step(int abs_speed, int phi) {
    // A float constant held in a double, a little above pi, and wave_step() depends on it: at
    // speed 4 on a screen 640 wide, phi 40 gives an angle just past pi, a product just short of -4
    // and so a step of -3. A more exact pi would give -4 and change the path.
    const double pi = 3.1415927f;
    double a = (4 * abs_speed * phi) * pi / globals.scr_w;
    // Truncation drops the fraction toward zero, so the rising and the falling half of a wave lose
    // alike; rounding down would make every wave drift.
    return (int)std::trunc(abs_speed * std::cos(a));
}

}  // namespace

// animation_time and fire_odds start above zero because both are used as divisors, in grow_older()
// and tick(). Without AF_ENEMY in its flags the actor counts as being on the ship's side.
ACTOR::ACTOR()
    : cx(0), cy(0), phi(0), base_sprite(0), movement_type(MOVE_STRAIGHT), speed(-1), shield(1), flags(0), score_val(0),
      invulnerable_time(0), fire_mode(FIRE_NEVER), fire_odds(RANDOM_FIRE_ODDS), animation_frames(1), animation_time(30),
      animation_clock(0), animation_frame(0), nr_guns(0) {}

// The table's animation_time is taken as it is, without the lower limit that set_animation()
// applies, so it must be at least 1: grow_older() divides by it.
ACTOR::ACTOR(ACTOR_TYPE const& t)
    : cx(0), cy(0), phi(0), base_sprite(t.base_sprite), movement_type(t.movement_type), speed(t.speed),
      shield(t.shield), flags(t.flags), score_val(t.score_val), invulnerable_time(0), fire_mode(t.fire_mode),
      fire_odds(RANDOM_FIRE_ODDS), animation_frames(t.animation_frames), animation_time(t.animation_time),
      animation_clock(0), animation_frame(0), nr_guns(t.nr_guns) {
    // One WEAPON stands for all the guns of the type; it belongs to this actor and is deleted with
    // it.
    if (t.nr_guns != 0) weapons.push_back(new WEAPON(t.nr_guns));
}

// Weapons and watched are left out on purpose: shared guns would be deleted twice, and a shared
// watched would keep references alive after the first actor is gone. nr_guns is copied all the
// same, so it can be above zero while weapons is empty. A new field has to be added to this list
// by hand.
ACTOR::ACTOR(const ACTOR& a)
    : cx(a.cx), cy(a.cy), phi(a.phi), base_sprite(a.base_sprite), movement_type(a.movement_type), speed(a.speed),
      shield(a.shield), flags(a.flags), score_val(a.score_val), invulnerable_time(a.invulnerable_time),
      fire_mode(a.fire_mode), fire_odds(a.fire_odds), animation_frames(a.animation_frames),
      animation_time(a.animation_time), animation_clock(a.animation_clock), animation_frame(a.animation_frame),
      nr_guns(a.nr_guns) {}

ACTOR::~ACTOR() {
    // The members go only after this body, so references from watch() still lock while the guns
    // are being deleted.
    for (WEAPON* w : weapons) delete w;
}

std::weak_ptr<ACTOR*> ACTOR::watch() const {
    // The shared pointer owns just a small cell that holds the address, not the actor. Whoever
    // keeps a locked reference past the actor's end keeps the cell alive with a dangling address
    // in it, so lock it anew for each use.
    if (!watched) watched = std::make_shared<ACTOR*>(const_cast<ACTOR*>(this));
    return watched;
}

void ACTOR::locate(int x, int y) {
    cx = x;
    cy = y;
}

// A negative frame means no picture: the index is then -1 whatever the base, not the sprite before
// the base.
int ACTOR::get_sprite_index() const { return animation_frame < 0 ? -1 : base_sprite + animation_frame; }
int ACTOR::get_base_sprite_index() const { return base_sprite; }
BITMAP* ACTOR::get_sprite() const { return spritesys.get_sprite(get_sprite_index()); }

int ACTOR::get_explode_sample_index() const {
    // The bullet test comes first, so a bullet stays silent whatever other flags it carries.
    if (is_bullet()) return NO_SAMPLE;
    if (is_player()) return SND_SHIP_EXPLOSION;
    if (is_boss()) return SND_BOSS_EXPLOSION;
    return SND_ENEMY_EXPLOSION;
}

void ACTOR::set_sprite(int s) { base_sprite = s; }

void ACTOR::set_movement(int type, int s) {
    movement_type = type;
    speed = s;
}

int ACTOR::get_w() const {
    BITMAP* s = get_sprite();
    // Without a sprite the actor counts as one tile in size, so its edges and the tiles it covers
    // can still be worked out.
    return s ? s->w : globals.tile_size;
}

int ACTOR::get_h() const {
    BITMAP* s = get_sprite();
    return s ? s->h : globals.tile_size;
}

int ACTOR::get_cx() const { return cx; }
int ACTOR::get_l() const { return get_cx() - get_w() / 2; }
// The right edge is the last column covered, not the one after it: width 32 at cx 100 covers 84 to
// 115. get_b() does the same for rows.
int ACTOR::get_r() const { return get_l() + get_w() - 1; }
int ACTOR::get_cy() const { return cy; }
int ACTOR::get_t() const { return get_cy() - get_h() / 2; }
int ACTOR::get_b() const { return get_t() + get_h() - 1; }

int ACTOR::get_dx() const {
    const int s = speed, as = std::abs(speed);
    switch (movement_type) {
    case MOVE_ARROW_KEYS: return key_axis(KEY_LEFT, KEY_RIGHT) * s;
    case MOVE_LETTER_KEYS: return key_axis(KEY_A, KEY_D) * s;
    case MOVE_CUSTOM_KEYS: return key_axis(custom_keys.key_of(ACTION_LEFT), custom_keys.key_of(ACTION_RIGHT)) * s;
    // The division truncates, which leaves a small dead zone: at speed 4 a stick position of 31
    // gives 0 and 32 gives 1.
    case MOVE_JOYSTICK: return tick_input.stick_pos(0) * s / 128;
    case MOVE_JOYPAD: return digital_axis(0) * s;
    // A boss flies in from the right until its right edge is one tile short of the border.
    // get_dy() uses the same test the other way round, so at any one position a boss moves along
    // one axis only.
    case MOVE_BOSS: return get_r() > globals.scr_w - globals.tile_size ? -as : 0;
    case MOVE_BOUNCE_UP_LEFT:
    case MOVE_BOUNCE_DOWN_LEFT: return -as;
    case MOVE_BOUNCE_UP_RIGHT:
    case MOVE_BOUNCE_DOWN_RIGHT: return as;
    case MOVE_VERTICAL: return 0;
    // Straight, zigzag and wave patterns go by the sign of the speed, while the bouncers take
    // their direction from the pattern alone.
    default: return s;
    }
}

int ACTOR::get_dy() const {
    const int s = speed, as = std::abs(speed);
    switch (movement_type) {
    case MOVE_ARROW_KEYS: return key_axis(KEY_UP, KEY_DOWN) * s;
    case MOVE_LETTER_KEYS: return key_axis(KEY_W, KEY_S) * s;
    case MOVE_CUSTOM_KEYS: return key_axis(custom_keys.key_of(ACTION_UP), custom_keys.key_of(ACTION_DOWN)) * s;
    case MOVE_JOYSTICK: return tick_input.stick_pos(1) * s / 128;
    case MOVE_JOYPAD: return digital_axis(1) * s;
    case MOVE_BOSS:
        if (get_r() > globals.scr_w - globals.tile_size) return 0;
        // This is never 0 for a moving boss, so it swings about its target height: with speed 2
        // and phi 100 it goes up from 102 to 100, then down to 102 again.
        return cy >= phi + as ? -as : as;
    // Whole-number division: a speed below 4 gives 0 here and the actor flies level. The third and
    // half patterns need at least 3 and 2.
    case MOVE_ZIGZAG_QUARTER_UP: return -(as / 4);
    case MOVE_ZIGZAG_QUARTER_DOWN: return as / 4;
    case MOVE_ZIGZAG_THIRD_UP: return -(as / 3);
    case MOVE_ZIGZAG_THIRD_DOWN: return as / 3;
    case MOVE_ZIGZAG_HALF_UP: return -(as / 2);
    case MOVE_ZIGZAG_HALF_DOWN: return as / 2;
    case MOVE_ZIGZAG_UP: return -as;
    case MOVE_ZIGZAG_DOWN: return as;
    case MOVE_WAVE_UP: return -wave_step(as, phi);
    case MOVE_WAVE_DOWN: return wave_step(as, phi);
    case MOVE_BOUNCE_UP_LEFT:
    case MOVE_BOUNCE_UP_RIGHT: return -as;
    case MOVE_BOUNCE_DOWN_LEFT:
    case MOVE_BOUNCE_DOWN_RIGHT: return as;
    case MOVE_VERTICAL: return s;
    default: return 0;
    }
}

int ACTOR::get_speed() const { return speed; }

int ACTOR::get_explosion_type() const {
    if (is_explosion()) return EXPLOSION_NONE;
    if (is_boss()) return EXPLOSION_BOSS_BURST;
    if (is_bullet()) return EXPLOSION_NONE;
    return EXPLOSION_SINGLE;
}

bool ACTOR::is_enemy() const { return flags & AF_ENEMY; }
bool ACTOR::is_boss() const { return flags & AF_BOSS; }
bool ACTOR::is_bullet() const { return flags & AF_BULLET; }
bool ACTOR::is_exploding() const { return shield <= 0; }

// An actor is lost only past the edge it is heading for, and by more than its own width. One with
// a negative speed may therefore wait beyond the right edge, and one with speed 0 never dies by
// leaving.
bool ACTOR::is_dead() const {
    if (is_exploding()) return true;
    if (speed < 0) return cx < -get_w();
    if (speed > 0) return cx > globals.scr_w + get_w();
    return false;
}

bool ACTOR::is_invulnerable() const { return (flags & AF_INVULNERABLE) || invulnerable_time > 0; }
bool ACTOR::is_explosion() const { return false; }
bool ACTOR::is_player() const { return false; }
void ACTOR::set_flags(int bits) { flags |= bits; }
void ACTOR::clear_flags(int bits) { flags &= ~bits; }
void ACTOR::toggle_flags(int bits) { flags ^= bits; }
int ACTOR::get_flags() const { return flags; }

void ACTOR::paint(BITMAP* bmp) const { spritesys.paint_sprite(bmp, get_sprite_index(), get_l(), get_t()); }

// The copy constructor is protected, which std::make_unique could not reach. The result is a plain
// ACTOR, so a subclass that moves by rules of its own has to override this.
std::unique_ptr<ACTOR> ACTOR::ghost() const { return std::unique_ptr<ACTOR>(new ACTOR(*this)); }

// The guns fire from where the steps led, before the turn; a boss picks its
// next target after them, from the game's numbers.
void ACTOR::tick(GAME* game) {
    take_steps();
    // Only the first weapon has its trigger set here, though all of them are ticked below. Random
    // numbers are drawn only by actors that fire at random and have a gun, so changing this
    // condition shifts every later draw.
    if (fire_mode != FIRE_NEVER && !weapons.empty()) {
        WEAPON* gun = weapons.front();
        if (fire_mode == FIRE_AT_RANDOM) {
            // Of the whole draw: its low fifteen bits would fire at other ticks.
            gun->set_trigger(game_random.next() % fire_odds == 0);
        } else if (fire_mode == FIRE_ALWAYS) {
            gun->set_trigger(true);
        } else if (fire_mode == FIRE_LEVEL_WITH_SHIP) {
            ACTOR* p = game ? game->ship : nullptr;
            // Fires while the two vertical spans overlap by more than the edge row: an enemy on
            // rows 100 to 131 holds its fire at a ship whose top is row 131. With no game or no
            // ship the trigger is released.
            gun->set_trigger(p && get_t() < p->get_b() && get_b() > p->get_t());
        }
    }
    for (WEAPON* w : weapons)
        if (w) w->tick(game, this);

    if (movement_type == MOVE_BOSS) aim_at_new_target();
    // Protection runs down here and not in grow_older(), so a ghost moved by move() keeps what it
    // had when copied.
    if (invulnerable_time > 0) invulnerable_time--;
    grow_older();
}

void ACTOR::move() {
    // These are the same two helpers that tick() uses, so a change to either keeps ghost and actor
    // on one path. Nothing random may enter them.
    take_steps();
    grow_older();
}

void ACTOR::take_steps() {
    const int steps = globals.lores ? 1 : 2;
    // The step is asked for anew each time, so a boss can reach its station on the first step and
    // stand still on the second. All x steps come before the y steps, which therefore see the new
    // cx.
    for (int i = 0; i < steps; i++) cx += get_dx();
    for (int i = 0; i < steps; i++) cy += get_dy();
}

// The age, but for a boss, whose phi is its target height; the animation;
// the turn at the edges.
void ACTOR::grow_older() {
    if (movement_type != MOVE_BOSS) phi += 1;
    animation_clock += 1;
    if (animation_clock >= animation_time) animation_clock %= animation_time;
    // The clock stays below animation_time, so the frame stays below animation_frames: with 3
    // frames in 30 ticks, clocks 0 to 9 show frame 0, 10 to 19 frame 1 and 20 to 29 frame 2.
    animation_frame = animation_clock * animation_frames / animation_time;
    turn_after_move();
}

// A boss that has reached its target height picks a new one.
void ACTOR::aim_at_new_target() {
    // The reach is the way covered in one tick, since whole steps may jump over the exact height:
    // speed 2 in high resolution accepts 4 pixels either way.
    const int reach = std::abs(globals.lores ? speed : 2 * speed);
    if (phi - reach <= cy && cy <= phi + reach) phi = game_random.next() % globals.scr_h;
}

void ACTOR::keep_on_screen() {
    const int half_w = get_w() / 2, half_h = get_h() / 2;
    // The right limit lets the ship hide half of itself behind the edge.
    if (cx < half_w) cx = half_w;
    if (cx > globals.scr_w) cx = globals.scr_w;
    if (cy < half_h) cy = half_h;
    // On a screen 480 high a ship 32 high keeps cy between 16 and 464, fully in view.
    if (cy > globals.scr_h - half_h) cy = globals.scr_h - half_h;
}

void ACTOR::turn_after_move() {
    const int w = globals.scr_w, h = globals.scr_h;
    switch (movement_type) {
    case MOVE_ARROW_KEYS:
    case MOVE_LETTER_KEYS:
    case MOVE_JOYSTICK:
    case MOVE_JOYPAD:
    case MOVE_CUSTOM_KEYS: keep_on_screen(); break;
    case MOVE_ZIGZAG_QUARTER_UP:
    case MOVE_ZIGZAG_THIRD_UP:
    case MOVE_ZIGZAG_HALF_UP:
    case MOVE_ZIGZAG_UP:
        // Relies on the order of MOVEMENT_TYPE: each upward zigzag must be followed directly by
        // its downward twin, and the step back below relies on the same.
        if (cy <= 0) movement_type += 1;  // its down twin
        break;
    case MOVE_ZIGZAG_QUARTER_DOWN:
    case MOVE_ZIGZAG_THIRD_DOWN:
    case MOVE_ZIGZAG_HALF_DOWN:
    case MOVE_ZIGZAG_DOWN:
        if (cy >= h) movement_type -= 1;
        break;
    // The bouncers: each test sets the whole direction, so in a corner the
    // second one wins and the other edge is handled a tick later.
    case MOVE_BOUNCE_UP_LEFT:
        if (cy < 0) movement_type = MOVE_BOUNCE_DOWN_LEFT;
        if (cx < 0) movement_type = MOVE_BOUNCE_UP_RIGHT;
        break;
    case MOVE_BOUNCE_UP_RIGHT:
        if (cy < 0) movement_type = MOVE_BOUNCE_DOWN_RIGHT;
        // Column w is the first one off the screen and column 0 is still on it, hence >= here and
        // < at the left and top.
        if (cx >= w) movement_type = MOVE_BOUNCE_UP_LEFT;
        break;
    case MOVE_BOUNCE_DOWN_LEFT:
        if (cy >= h) movement_type = MOVE_BOUNCE_UP_LEFT;
        if (cx < 0) movement_type = MOVE_BOUNCE_DOWN_RIGHT;
        break;
    case MOVE_BOUNCE_DOWN_RIGHT:
        if (cy >= h) movement_type = MOVE_BOUNCE_UP_RIGHT;
        if (cx >= w) movement_type = MOVE_BOUNCE_DOWN_LEFT;
        break;
    default: break;
    }
}

// The offsets place the other sprite's box relative to this one: a sprite 8 wide at cx 110 against
// one 32 wide at cx 100 gives dx = 106 - 84 = 22. An actor whose sprite has no mask touches
// nothing.
bool ACTOR::does_intersect(ACTOR const& other) {
    PPCD_MASK* mine = spritesys.get_ppcd_mask(get_sprite_index());
    PPCD_MASK* theirs = spritesys.get_ppcd_mask(other.get_sprite_index());
    if (!mine || !theirs) return false;
    // The boxes of get_l() and get_t(), from the masks' sizes, which are
    // the sprites' own: every pair of actors is tested each tick.
    const int dx = (other.get_cx() - theirs->w / 2) - (get_cx() - mine->w / 2);
    const int dy = (other.get_cy() - theirs->h / 2) - (get_cy() - mine->h / 2);
    if (!mine->intersects(*theirs, dx, dy)) return false;
    // Score texts float through everything; their own side says so itself.
    return !dynamic_cast<SCORETEXT const*>(&other);
}

void ACTOR::handle_intersect(ACTOR& other) {
    if (is_explosion() && other.is_explosion()) return;
    if (is_explosion()) {
        // Hands the contact to the actor hit, so that its own rule decides. It cannot bounce back
        // endlessly, as two explosions have already returned above.
        other.handle_intersect(*this);
        return;
    }
    if (other.is_explosion()) {
        // Explosions hurt the player's ship, never enemies or bullets.
        if (!is_bullet() && !is_enemy()) receive_hit(1);
        return;
    }
    // Actors on the same side pass through each other; bullets belong to a side by AF_ENEMY too.
    if (is_enemy() == other.is_enemy()) return;
    receive_hit(1);
    other.receive_hit(1);
}

void ACTOR::handle_tile_intersect(GAME* game, int tx, int ty) {
    TILE* tile = game->get_tilep(tx, ty);
    if (!tile || !tile->is_solid()) return;
    if (flags & AF_WALLBOUNCE) return;
    // Walls kill even an invulnerable actor, since this goes around receive_hit().
    kill_unconditionally();
    if (!tile->is_shootable() || !is_bullet()) return;

    const int t = globals.tile_size;
    EXPLOSION* e = new EXPLOSION();
    // From map to screen: with tiles of 32, column 20 at scroll 600 gives 640 - 600 + 16 = 56, the
    // middle of the tile.
    e->locate(tx * t - game->scroll_x + t / 2, ty * t + t / 2);
    e->set_flags(AF_ENEMY);
    game->add_actor(e);
    tile->clear_shootable();
    // e is read after add_actor() has been given it, so add_actor() must not delete it at once.
    play_game_sample_at_random_pitch(SND_WALL_DESTROYED, pan_at(e->cx));
}

void ACTOR::check_actor_intersect(ACTOR& other) {
    if (&other == this) return;
    if (!does_intersect(other)) return;
    handle_intersect(other);
    // Both sides handle the contact, so by the base rules each is hit twice. It still costs a
    // survivor one point: the first hit starts its protection, which swallows the second.
    other.handle_intersect(*this);
}

void ACTOR::check_wall_intersects(GAME* game) {
    if (!(flags & AF_HIT_WALL)) return;
    // The range is fixed before the loop and includes both ends, so a bullet lying across two
    // shootable tiles breaks both in one tick.
    const int l = get_tile_l(game), r = get_tile_r(game);
    const int t = get_tile_t(), b = get_tile_b();
    // Every covered tile is handled, even after a wall has killed the actor.
    for (int row = t; row <= b; row++)
        for (int col = l; col <= r; col++) handle_tile_intersect(game, col, row);
}

void ACTOR::set_shield(int v) { shield = v < 0 ? 0 : v; }
int ACTOR::get_shield() const { return shield; }

void ACTOR::receive_hit(int damage) {
    if (is_invulnerable()) return;
    // The sign of the damage is ignored, so a hit never heals. A hit of 0 on a living actor costs
    // nothing but still grants the protection time.
    const int d = std::abs(damage);
    if (shield <= d) {
        shield = 0;
    } else {
        shield -= d;
        invulnerable_time += HIT_PROTECTION_TICKS;
    }
}

void ACTOR::kill_unconditionally() { shield = 0; }
int ACTOR::get_extra_lives() { return 0; }
void ACTOR::set_extra_lives(int) {}
int ACTOR::get_control_index() const { return 0; }

void ACTOR::set_animation(int frames, int time) {
    animation_frames = frames < 1 ? 1 : frames;
    animation_time = time < 1 ? 1 : time;
    animation_frame = 0;
    animation_clock = 0;
}

void ACTOR::set_animation_frames(int frames) {
    animation_frames = frames < 1 ? 1 : frames;
    // Keeps the frame valid until the next grow_older() works it out again from the clock.
    if (animation_frame > animation_frames - 1) animation_frame = animation_frames - 1;
}

void ACTOR::set_animation_time(int time) {
    if (time < 1) time = 1;
    // The quotient first: a shorter cycle restarts at 0, a doubled one doubles the clock.
    animation_clock = animation_clock * (time / animation_time);
    // Set last, as the quotient above needs the old time. Going from 30 to 60 at clock 10 gives 20
    // and the same frame; going from 30 to 45 leaves the clock at 10.
    animation_time = time;
}

void ACTOR::set_animation_clock(int clock) {
    // A negative clock stays negative under %, and the frame can then be negative too, which
    // get_sprite_index() turns into -1.
    animation_clock = clock % animation_time;
    animation_frame = animation_clock * animation_frames / animation_time;
}

int ACTOR::get_animation_frames() const { return animation_frames; }
int ACTOR::get_animation_time() const { return animation_time; }
int ACTOR::get_animation_clock() const { return animation_clock; }
int ACTOR::get_animation_frame() const { return animation_frame; }
void ACTOR::set_score_val(int v) { score_val = v; }
int ACTOR::get_score_val() const { return score_val; }
int ACTOR::get_tile_l(GAME* game) const { return (get_l() + game->scroll_x) / globals.tile_size; }
// Division truncates toward zero, so a top edge less than one tile above the screen still counts
// as row 0.
int ACTOR::get_tile_t() const { return get_t() / globals.tile_size; }
int ACTOR::get_tile_r(GAME* game) const { return (get_r() + game->scroll_x) / globals.tile_size; }
int ACTOR::get_tile_b() const { return get_b() / globals.tile_size; }
void ACTOR::set_phi(int v) { phi = v; }

void play_game_sample(int index, int pan, int frequency) {
    SAMPLE* s = soundsys.get_sample(index);
    if (s) play_sample(s, soundsys.volume, pan, frequency, 0);
}

void play_game_sample_at_random_pitch(int index, int pan) {
    if (SAMPLE* s = soundsys.get_sample(index)) play_sample(s, soundsys.volume, pan, 900 + game_rand() % 200, 0);
}

int pan_at(int x) {
    // On a screen 640 wide, x 320 gives 127 and x 640 gives 255; x -10 gives -3, which is raised
    // to 0.
    const int pan = x * 255 / globals.scr_w;
    return pan < 0 ? 0 : pan > 255 ? 255 : pan;
}
