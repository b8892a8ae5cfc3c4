// SPDX-License-Identifier: GPL-3.0-or-later
// The actor base: movement patterns, the tick, animation, hits, death,
// explosion kinds, painting and the walls.
#include <allegro.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_types.h"
#include "actors/explosion.h"
#include "actors/ship.h"
#include "actors/weapon.h"
#include "app/globals.h"
#include "display/sample_index.h"
#include "display/sprite_index.h"
#include "game/game_random.h"
#include "game_fixture.h"
#include "level/tile.h"
#include "system/tick_input.h"

namespace {

// A coordinate given as a number of screen widths (or heights) plus an
// offset, so that one row serves both resolutions.
struct COORD {
    int screens, offset;
    // {1, -1} is the last column or row inside the screen: 639 for a width of 640, 319 for a width
    // of 320.
    int on(int size) const { return screens * size + offset; }
};

enum INPUT { NONE, LEFT, RIGHT, UP, DOWN, LEFT_RIGHT, UP_DOWN, A, D, W, S, E, STICK, PAD };

// A row sets up one actor with type, speed, place, phi and held controls, then gives what it must
// do. The expected columns hold for both resolutions, since places are COORDs and steps are
// counted per movement step.
struct MOVE {
    const char* what;
    int type, speed;
    COORD x, y;
    int phi;
    INPUT input;
    int stick_x, stick_y;  // analog positions, or digital flags for PAD: 1 d1, 2 d2, 3 both
    // The step the getters must give before the tick. The distance covered in the tick is this
    // times steps(), so the same numbers serve both resolutions.
    int dx, dy;
    // One column per resolution, so that a pattern could turn at a different moment in each; all
    // the present rows give the same value twice.
    int type_lores, type_hires;  // the pattern after one tick
};

// The places next to an edge are chosen so that the first step reaches or passes it: from row 3 a
// step of -3 lands on 0, and from bottom_1 a step of 1 lands on the screen's height.
const COORD at0{0, 0}, at1{0, 1}, at100{0, 100}, at3{0, 3};
const COORD far_x{1, 20}, right_1{1, -1}, bottom_1{1, -1};

// The zig-zags take their vertical step from the size of the speed, cut towards zero: for -6 a
// quarter is 1, a third 2, a half 3. The bounces take their direction from the type alone, so a
// speed of 1 or -1 moves down-left alike. A stick at 100 with speed 2 gives 100 * 2 / 128 = 1.56,
// cut to 1. A wave at phi 0 is at its steepest and moves by its full speed. For a boss on the
// screen phi is the row it heads for, hence up for 0 and down for 200.
const MOVE moves[] = {
    {"straight 0", 0, -3, at100, at100, 0, NONE, 0, 0, -3, 0, 0, 0},
    {"straight 6", 6, 4, at100, at100, 0, NONE, 0, 0, 4, 0, 6, 6},
    {"default actor", MOVE_STRAIGHT, -1, at100, at100, 0, NONE, 0, 0, -1, 0, MOVE_STRAIGHT, MOVE_STRAIGHT},
    {"unknown type", 24, -2, at100, at100, 0, NONE, 0, 0, -2, 0, 24, 24},
    {"negative type", -4, 5, at100, at100, 0, NONE, 0, 0, 5, 0, -4, -4},
    {"arrows left", MOVE_ARROW_KEYS, 2, at100, at100, 0, LEFT, 0, 0, -2, 0, MOVE_ARROW_KEYS, MOVE_ARROW_KEYS},
    {"arrows right", MOVE_ARROW_KEYS, 2, at100, at100, 0, RIGHT, 0, 0, 2, 0, MOVE_ARROW_KEYS, MOVE_ARROW_KEYS},
    {"arrows both", MOVE_ARROW_KEYS, 2, at100, at100, 0, LEFT_RIGHT, 0, 0, 0, 0, MOVE_ARROW_KEYS, MOVE_ARROW_KEYS},
    {"arrows up", MOVE_ARROW_KEYS, 2, at100, at100, 0, UP, 0, 0, 0, -2, MOVE_ARROW_KEYS, MOVE_ARROW_KEYS},
    {"arrows down", MOVE_ARROW_KEYS, 2, at100, at100, 0, DOWN, 0, 0, 0, 2, MOVE_ARROW_KEYS, MOVE_ARROW_KEYS},
    {"arrows up and down", MOVE_ARROW_KEYS, 2, at100, at100, 0, UP_DOWN, 0, 0, 0, 0, MOVE_ARROW_KEYS, MOVE_ARROW_KEYS},
    {"letters a", MOVE_LETTER_KEYS, 2, at100, at100, 0, A, 0, 0, -2, 0, MOVE_LETTER_KEYS, MOVE_LETTER_KEYS},
    {"letters d", MOVE_LETTER_KEYS, 2, at100, at100, 0, D, 0, 0, 2, 0, MOVE_LETTER_KEYS, MOVE_LETTER_KEYS},
    {"letters w", MOVE_LETTER_KEYS, 3, at100, at100, 0, W, 0, 0, 0, -3, MOVE_LETTER_KEYS, MOVE_LETTER_KEYS},
    {"letters s", MOVE_LETTER_KEYS, 3, at100, at100, 0, S, 0, 0, 0, 3, MOVE_LETTER_KEYS, MOVE_LETTER_KEYS},
    {"letters e is no key", MOVE_LETTER_KEYS, 3, at100, at100, 0, E, 0, 0, 0, 0, MOVE_LETTER_KEYS, MOVE_LETTER_KEYS},
    {"arrows ignore letters", MOVE_ARROW_KEYS, 2, at100, at100, 0, A, 0, 0, 0, 0, MOVE_ARROW_KEYS, MOVE_ARROW_KEYS},
    {"stick full left", MOVE_JOYSTICK, 2, at100, at100, 0, STICK, -128, 0, -2, 0, MOVE_JOYSTICK, MOVE_JOYSTICK},
    {"stick 100 truncates", MOVE_JOYSTICK, 2, at100, at100, 0, STICK, 100, 64, 1, 1, MOVE_JOYSTICK, MOVE_JOYSTICK},
    {"stick down", MOVE_JOYSTICK, 4, at100, at100, 0, STICK, 0, 128, 0, 4, MOVE_JOYSTICK, MOVE_JOYSTICK},
    {"pad left", MOVE_JOYPAD, 2, at100, at100, 0, PAD, 1, 0, -2, 0, MOVE_JOYPAD, MOVE_JOYPAD},
    {"pad down right", MOVE_JOYPAD, 2, at100, at100, 0, PAD, 2, 2, 2, 2, MOVE_JOYPAD, MOVE_JOYPAD},
    {"pad both ways", MOVE_JOYPAD, 2, at100, at100, 0, PAD, 3, 1, 0, -2, MOVE_JOYPAD, MOVE_JOYPAD},
    {"boss entering", MOVE_BOSS, -2, far_x, at100, 0, NONE, 0, 0, -2, 0, MOVE_BOSS, MOVE_BOSS},
    {"boss rising to its target", MOVE_BOSS, -2, at100, at100, 0, NONE, 0, 0, 0, -2, MOVE_BOSS, MOVE_BOSS},
    {"boss sinking to its target", MOVE_BOSS, -2, at100, at100, 200, NONE, 0, 0, 0, 2, MOVE_BOSS, MOVE_BOSS},
    {"zig-zag 8 up", MOVE_ZIGZAG_QUARTER_UP, -6, at100, at100, 0, NONE, 0, 0, -6, -1, MOVE_ZIGZAG_QUARTER_UP,
     MOVE_ZIGZAG_QUARTER_UP},
    {"zig-zag 8 turns at the top", MOVE_ZIGZAG_QUARTER_UP, -6, at100, at1, 0, NONE, 0, 0, -6, -1,
     MOVE_ZIGZAG_QUARTER_DOWN, MOVE_ZIGZAG_QUARTER_DOWN},
    {"zig-zag 9 down", MOVE_ZIGZAG_QUARTER_DOWN, -6, at100, at100, 0, NONE, 0, 0, -6, 1, MOVE_ZIGZAG_QUARTER_DOWN,
     MOVE_ZIGZAG_QUARTER_DOWN},
    {"zig-zag 9 turns at the bottom", MOVE_ZIGZAG_QUARTER_DOWN, -6, at100, bottom_1, 0, NONE, 0, 0, -6, 1,
     MOVE_ZIGZAG_QUARTER_UP, MOVE_ZIGZAG_QUARTER_UP},
    {"zig-zag 10", MOVE_ZIGZAG_THIRD_UP, -6, at100, at100, 0, NONE, 0, 0, -6, -2, MOVE_ZIGZAG_THIRD_UP,
     MOVE_ZIGZAG_THIRD_UP},
    {"zig-zag 10 turns", MOVE_ZIGZAG_THIRD_UP, -6, at100, at1, 0, NONE, 0, 0, -6, -2, MOVE_ZIGZAG_THIRD_DOWN,
     MOVE_ZIGZAG_THIRD_DOWN},
    {"zig-zag 11", MOVE_ZIGZAG_THIRD_DOWN, -6, at100, at100, 0, NONE, 0, 0, -6, 2, MOVE_ZIGZAG_THIRD_DOWN,
     MOVE_ZIGZAG_THIRD_DOWN},
    {"zig-zag 11 turns", MOVE_ZIGZAG_THIRD_DOWN, -6, at100, bottom_1, 0, NONE, 0, 0, -6, 2, MOVE_ZIGZAG_THIRD_UP,
     MOVE_ZIGZAG_THIRD_UP},
    {"zig-zag 12", MOVE_ZIGZAG_HALF_UP, -6, at100, at100, 0, NONE, 0, 0, -6, -3, MOVE_ZIGZAG_HALF_UP,
     MOVE_ZIGZAG_HALF_UP},
    {"zig-zag 12 turns", MOVE_ZIGZAG_HALF_UP, -6, at100, at3, 0, NONE, 0, 0, -6, -3, MOVE_ZIGZAG_HALF_DOWN,
     MOVE_ZIGZAG_HALF_DOWN},
    {"zig-zag 13", MOVE_ZIGZAG_HALF_DOWN, -6, at100, at100, 0, NONE, 0, 0, -6, 3, MOVE_ZIGZAG_HALF_DOWN,
     MOVE_ZIGZAG_HALF_DOWN},
    {"zig-zag 13 turns", MOVE_ZIGZAG_HALF_DOWN, -6, at100, bottom_1, 0, NONE, 0, 0, -6, 3, MOVE_ZIGZAG_HALF_UP,
     MOVE_ZIGZAG_HALF_UP},
    {"zig-zag 14", MOVE_ZIGZAG_UP, -6, at100, at100, 0, NONE, 0, 0, -6, -6, MOVE_ZIGZAG_UP, MOVE_ZIGZAG_UP},
    {"zig-zag 14 turns", MOVE_ZIGZAG_UP, -6, at100, at3, 0, NONE, 0, 0, -6, -6, MOVE_ZIGZAG_DOWN, MOVE_ZIGZAG_DOWN},
    {"zig-zag 15", MOVE_ZIGZAG_DOWN, -2, at100, at100, 0, NONE, 0, 0, -2, 2, MOVE_ZIGZAG_DOWN, MOVE_ZIGZAG_DOWN},
    {"zig-zag 15 turns", MOVE_ZIGZAG_DOWN, -2, at100, bottom_1, 0, NONE, 0, 0, -2, 2, MOVE_ZIGZAG_UP, MOVE_ZIGZAG_UP},
    {"wave", MOVE_WAVE_UP, 8, at100, at100, 0, NONE, 0, 0, 8, -8, MOVE_WAVE_UP, MOVE_WAVE_UP},
    {"mirrored wave", MOVE_WAVE_DOWN, 8, at100, at100, 0, NONE, 0, 0, 8, 8, MOVE_WAVE_DOWN, MOVE_WAVE_DOWN},
    {"up-left", MOVE_BOUNCE_UP_LEFT, -1, at100, at100, 0, NONE, 0, 0, -1, -1, MOVE_BOUNCE_UP_LEFT, MOVE_BOUNCE_UP_LEFT},
    {"up-left off the top", MOVE_BOUNCE_UP_LEFT, -1, at100, at0, 0, NONE, 0, 0, -1, -1, MOVE_BOUNCE_DOWN_LEFT,
     MOVE_BOUNCE_DOWN_LEFT},
    {"up-left in the corner: the left edge wins", MOVE_BOUNCE_UP_LEFT, -1, at0, at0, 0, NONE, 0, 0, -1, -1,
     MOVE_BOUNCE_UP_RIGHT, MOVE_BOUNCE_UP_RIGHT},
    {"up-right", MOVE_BOUNCE_UP_RIGHT, -2, at100, at100, 0, NONE, 0, 0, 2, -2, MOVE_BOUNCE_UP_RIGHT,
     MOVE_BOUNCE_UP_RIGHT},
    {"up-right off the top", MOVE_BOUNCE_UP_RIGHT, -1, at100, at0, 0, NONE, 0, 0, 1, -1, MOVE_BOUNCE_DOWN_RIGHT,
     MOVE_BOUNCE_DOWN_RIGHT},
    {"up-right off the right", MOVE_BOUNCE_UP_RIGHT, -1, right_1, at100, 0, NONE, 0, 0, 1, -1, MOVE_BOUNCE_UP_LEFT,
     MOVE_BOUNCE_UP_LEFT},
    {"down-left", MOVE_BOUNCE_DOWN_LEFT, 1, at100, at100, 0, NONE, 0, 0, -1, 1, MOVE_BOUNCE_DOWN_LEFT,
     MOVE_BOUNCE_DOWN_LEFT},
    {"down-left off the bottom", MOVE_BOUNCE_DOWN_LEFT, -1, at100, bottom_1, 0, NONE, 0, 0, -1, 1, MOVE_BOUNCE_UP_LEFT,
     MOVE_BOUNCE_UP_LEFT},
    {"down-left off the left", MOVE_BOUNCE_DOWN_LEFT, -1, at0, at100, 0, NONE, 0, 0, -1, 1, MOVE_BOUNCE_DOWN_RIGHT,
     MOVE_BOUNCE_DOWN_RIGHT},
    {"down-right", MOVE_BOUNCE_DOWN_RIGHT, -1, at100, at100, 0, NONE, 0, 0, 1, 1, MOVE_BOUNCE_DOWN_RIGHT,
     MOVE_BOUNCE_DOWN_RIGHT},
    {"down-right off the bottom", MOVE_BOUNCE_DOWN_RIGHT, -1, at100, bottom_1, 0, NONE, 0, 0, 1, 1,
     MOVE_BOUNCE_UP_RIGHT, MOVE_BOUNCE_UP_RIGHT},
    {"down-right off the right", MOVE_BOUNCE_DOWN_RIGHT, -1, right_1, at100, 0, NONE, 0, 0, 1, 1, MOVE_BOUNCE_DOWN_LEFT,
     MOVE_BOUNCE_DOWN_LEFT},
    {"vertical", MOVE_VERTICAL, -1, at100, at100, 0, NONE, 0, 0, 0, -1, MOVE_VERTICAL, MOVE_VERTICAL},
    {"vertical down", MOVE_VERTICAL, 3, at100, at100, 0, NONE, 0, 0, 0, 3, MOVE_VERTICAL, MOVE_VERTICAL},
};

// Only switches controls on, so the caller has to call release_controls() first or the previous
// row's keys stay held. It writes the library's own arrays and ends by copying them into
// tick_input, the way a real tick does.
void press(INPUT input, int stick_x, int stick_y) {
    auto hold = [](std::initializer_list<int> keys) {
        for (int k : keys) key[k] = 1;
    };
    switch (input) {
    case LEFT: hold({KEY_LEFT}); break;
    case RIGHT: hold({KEY_RIGHT}); break;
    case UP: hold({KEY_UP}); break;
    case DOWN: hold({KEY_DOWN}); break;
    case LEFT_RIGHT: hold({KEY_LEFT, KEY_RIGHT}); break;
    case UP_DOWN: hold({KEY_UP, KEY_DOWN}); break;
    case A: hold({KEY_A}); break;
    case D: hold({KEY_D}); break;
    case W: hold({KEY_W}); break;
    case S: hold({KEY_S}); break;
    case E: hold({KEY_E}); break;
    case STICK:
        joy[0].stick[0].axis[0].pos = stick_x;
        joy[0].stick[0].axis[1].pos = stick_y;
        break;
    case PAD:
        for (int axis = 0; axis < 2; axis++) {
            // Bit 0 is the left or up contact and bit 1 the right or down one. The row "pad both
            // ways" has 3 and 1: left and right cancel out, up remains, so the step is 0, -2.
            const int bits = axis == 0 ? stick_x : stick_y;
            joy[0].stick[0].axis[axis].d1 = bits & 1;
            joy[0].stick[0].axis[axis].d2 = (bits & 2) != 0;
        }
        break;
    case NONE: break;
    }
    // A bare actor steered by the controls reads them as the ship takes them.
    tick_input.take();
}

// The parameter chooses the low resolution when true. ControlledActorsStayOnScreen uses the same
// class through TEST_F and therefore has no parameter: calling GetParam() there would fail.
class Movement : public ActorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Movement, EveryPatternStepsAndTurns) {
    if (GetParam()) use_lores();
    const int w = globals.scr_w, h = globals.scr_h;
    for (const MOVE& m : moves) {
        SCOPED_TRACE(std::string(m.what) + (globals.lores ? " in 320x240" : " in 640x480"));
        release_controls();
        // Has to come before the getters below, because get_dx() and get_dy() of a steered actor
        // already depend on the input taken here.
        press(m.input, m.stick_x, m.stick_y);
        // A new actor for each row, so that a turned pattern or a counted phi does not carry over
        // into the next one.
        ACTOR a;
        a.set_movement(m.type, m.speed);
        a.locate(m.x.on(w), m.y.on(h));
        a.set_phi(m.phi);
        // Asked before the tick, which may turn the pattern and moves phi on; afterwards the
        // getters could answer for the next step instead.
        EXPECT_EQ(a.get_dx(), m.dx);
        EXPECT_EQ(a.get_dy(), m.dy);

        a.tick(&game);
        EXPECT_EQ(a.cx, m.x.on(w) + steps() * m.dx);
        EXPECT_EQ(a.cy, m.y.on(h) + steps() * m.dy);
        EXPECT_EQ(a.movement_type, globals.lores ? m.type_lores : m.type_hires);
        // For other patterns phi counts ticks, which is what drives the waves. A boss keeps its
        // target row in it, so counting there would shift the target.
        EXPECT_EQ(a.phi, m.type == MOVE_BOSS ? m.phi : m.phi + 1) << "only a boss keeps its phi";
    }
}

// The generator names the two runs "lores" and "hires" in the test's output instead of numbering
// them.
INSTANTIATE_TEST_SUITE_P(BothResolutions, Movement, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "lores" : "hires"; });

TEST_F(Movement, ControlledActorsStayOnScreen) {
    for (bool lores : {true, false}) {
        lores ? use_lores() : use_hires();
        // An actor without a sprite is one tile wide and high, so half a tile is the distance from
        // its centre to its border.
        const int w = globals.scr_w, h = globals.scr_h, half = globals.tile_size / 2;
        ACTOR a;
        a.set_movement(MOVE_ARROW_KEYS, 4);
        key[KEY_RIGHT] = key[KEY_DOWN] = 1;
        // Writing key[] is not enough: the actor reads tick_input, so the keys have to be taken
        // again after each change.
        tick_input.take();
        // From one pixel inside the corner a step of 4 would put the centre at least at w + 3 and
        // h + 3. The limits differ: the centre may go as far as the right edge itself, while at
        // the bottom the whole box stays visible.
        a.locate(w - 1, h - 1);
        a.tick(&game);
        EXPECT_EQ(a.cx, w) << "half of it may hide behind the right edge";
        EXPECT_EQ(a.cy, h - half);
        // Without this the right and down keys would still be held and cancel the left and up
        // ones.
        release_controls();
        key[KEY_LEFT] = key[KEY_UP] = 1;
        tick_input.take();
        a.locate(1, 1);
        a.tick(&game);
        EXPECT_EQ(a.cx, half);
        EXPECT_EQ(a.cy, half);
        release_controls();
    }
}

TEST_F(ActorTest, BossDrawsANewTargetOnReachingIt) {
    use_lores();
    ACTOR boss(*find_actor_type(10));
    // Switched off so that the test follows the movement alone.
    boss.fire_mode = FIRE_NEVER;
    boss.locate(100, 100);
    boss.set_movement(MOVE_BOSS, -2);
    // In the low resolution a tick is one step of 2, so the boss climbs from 100 to 4 in 48 ticks.
    // Phi has to stay 0, its first target, the whole way: a new target drawn early would show
    // here.
    for (int cy = 98; cy >= 4; cy -= 2) {
        boss.tick(&game);
        ASSERT_EQ(boss.cy, cy);
        ASSERT_EQ(boss.phi, 0);
    }
    // Seeded just before the tick that reaches the target. A second generator with the same seed
    // foretells the row, which holds only while the target is the first number drawn in that tick.
    game_random = GAME_RANDOM(7);
    const int target = GAME_RANDOM(7).next() % globals.scr_h;
    boss.tick(&game);
    // The boss still makes its step from 4 to 2 in the tick that draws the target; being within
    // one step of row 0 counts as having reached it.
    EXPECT_EQ(boss.cy, 2);
    EXPECT_EQ(boss.phi, target);
}

TEST_F(ActorTest, WavesTurnHalfAsFastInHighResolution) {
    // The angle 4 * |s| * phi * pi / W: at phi 5 and speed 8 a quarter
    // period in 320x240, an eighth in 640x480.
    for (bool lores : {true, false}) {
        lores ? use_lores() : use_hires();
        ACTOR a;
        a.set_movement(MOVE_WAVE_UP, 8);
        a.set_phi(5);
        // In 320x240 the angle is 4 * 8 * 5 * pi / 320 = pi / 2, whose cosine is 0. In 640x480 it
        // is pi / 4, and 8 * 0.707 = 5.66 is cut to 5.
        EXPECT_EQ(a.get_dy(), lores ? 0 : -5);
        a.set_movement(MOVE_WAVE_DOWN, -8);
        // The speed is negative here, yet the result is the mirror image of the one above: the
        // vertical step uses the speed's size, and the type gives its sign.
        EXPECT_EQ(a.get_dy(), lores ? 0 : 5);
    }
}

TEST_F(ActorTest, TypeConstructorCopiesTheRowAndArmsIt) {
    // The expected values are written out rather than read from the table, so a change to this row
    // of the actor types has to be repeated here.
    ACTOR gunner(*find_actor_type(9));
    EXPECT_EQ(gunner.base_sprite, SPRITE_GUNNER_00);
    EXPECT_EQ(gunner.shield, 2);
    EXPECT_EQ(gunner.animation_frames, GUNNER_FRAMES);
    EXPECT_EQ(gunner.animation_time, 20);
    EXPECT_EQ(gunner.score_val, 150);
    EXPECT_EQ(gunner.fire_mode, FIRE_AT_RANDOM);
    EXPECT_EQ(gunner.nr_guns, 1);
    // An ASSERT, because the next line reads the first weapon and must not run on an empty list.
    ASSERT_EQ(gunner.weapons.size(), 1u);
    EXPECT_EQ(gunner.weapons[0]->get_nr_guns(), 1);
    EXPECT_TRUE(ACTOR(*find_actor_type(0)).weapons.empty());
}

TEST_F(ActorTest, AnimationSettersClampAndKeepTheClock) {
    ACTOR a;
    // Zero is raised to 1 for both values, so a cycle has at least one frame and one tick.
    a.set_animation(0, 0);
    EXPECT_EQ(a.get_animation_frames(), 1);
    EXPECT_EQ(a.get_animation_time(), 1);

    a.set_animation(1, 30);
    a.set_animation_clock(10);
    a.set_animation_time(60);
    EXPECT_EQ(a.get_animation_clock(), 20) << "a doubled time doubles the clock";
    a.set_animation_time(20);
    EXPECT_EQ(a.get_animation_clock(), 0) << "a shorter time restarts the cycle";

    a.set_animation(8, 16);
    // The clock wraps within the animation time: 35 % 16 = 3. The frame follows from it as 3 * 8 /
    // 16 = 1, rounded down.
    a.set_animation_clock(35);
    EXPECT_EQ(a.get_animation_clock(), 3);
    EXPECT_EQ(a.get_animation_frame(), 1);
    // At clock 15 of 16 the eight frames are at frame 7, which does not exist once there are four;
    // 3 is the last one left.
    a.set_animation_clock(15);
    a.set_animation_frames(4);
    EXPECT_EQ(a.get_animation_frame(), 3) << "the frame is brought within the frames";

    a.set_animation(EXPLOSION_FRAMES, EXPLOSION_FRAMES);
    a.set_sprite(SPRITE_EXPLOSION_00);
    // A clock below zero is kept and not wrapped. With as many ticks as frames the frame equals
    // the clock, -6, and the sprite index is -1 instead of a sprite lying before the first
    // explosion picture.
    a.set_animation_clock(-6);
    EXPECT_EQ(a.get_animation_frame(), -6);
    EXPECT_EQ(a.get_sprite_index(), -1);
}

TEST_F(ActorTest, TickCyclesTheAnimation) {
    ACTOR a;
    a.set_movement(MOVE_STRAIGHT, 0);
    a.set_sprite(SPRITE_GUNNER_00);
    a.set_animation(GUNNER_FRAMES, 20);
    std::vector<int> frames;
    // One tick more than the cycle of 20, to see it begin again.
    for (int i = 0; i < 21; i++) {
        a.tick(&game);
        frames.push_back(a.get_sprite_index() - SPRITE_GUNNER_00);
    }
    // Five frames in 20 ticks make 4 ticks each. Frame 0 shows up just three times at first
    // because the clock has already moved to 1 when the sprite is first read; the 20th tick brings
    // it back to 0.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 0, 0}));
}

TEST_F(ActorTest, Hits) {
    ACTOR a;
    a.set_shield(2);
    a.receive_hit(1);
    EXPECT_EQ(a.get_shield(), 1);
    EXPECT_EQ(a.invulnerable_time, 30);
    a.receive_hit(1);
    EXPECT_EQ(a.get_shield(), 1) << "protected after a survived hit";
    // A survived hit protects for 30 ticks, so exactly that many use the protection up. The next
    // hit takes the last point of the shield and starts the explosion.
    for (int i = 0; i < 30; i++) a.tick(&game);
    EXPECT_FALSE(a.is_invulnerable());
    a.receive_hit(1);
    EXPECT_TRUE(a.is_exploding());

    ACTOR b;
    b.set_shield(5);
    // A negative strength hurts by its size, 5 - 3 = 2, rather than adding to the shield; a
    // negative shield, set below, becomes 0.
    b.receive_hit(-3);
    EXPECT_EQ(b.get_shield(), 2);
    b.set_shield(-4);
    EXPECT_EQ(b.get_shield(), 0);

    // A mine of this type ignores ordinary hits and keeps its 10 points, while
    // kill_unconditionally() gets past that protection.
    ACTOR mine(*find_actor_type(12));
    mine.receive_hit(1);
    EXPECT_EQ(mine.get_shield(), 10);
    mine.kill_unconditionally();
    EXPECT_EQ(mine.get_shield(), 0);
}

TEST_F(ActorTest, DeathFollowsTheSignOfTheSpeed) {
    ACTOR a;  // no sprite: T wide
    const int w = globals.tile_size, sw = globals.scr_w;
    // An actor dies on the side it is heading for, once its centre is more than its own width past
    // the edge. On the other side it lives however far out it is, so it can still fly in. Standing
    // still, it does not die of its position.
    struct {
        int speed, cx;
        bool dead;
    } cases[] = {{-2, -w, false},       {-2, -w - 1, true}, {-2, sw + 500, false}, {2, sw + w, false},
                 {2, sw + w + 1, true}, {2, -500, false},   {0, -5000, false},     {0, 5000, false}};
    for (const auto& c : cases) {
        a.set_movement(MOVE_STRAIGHT, c.speed);
        a.locate(c.cx, 100);
        EXPECT_EQ(a.is_dead(), c.dead) << "speed " << c.speed << " at " << c.cx;
    }
    a.set_movement(MOVE_STRAIGHT, 0);
    a.kill_unconditionally();
    EXPECT_TRUE(a.is_dead());
}

TEST_F(ActorTest, ExplosionKindAndSample) {
    // The boss flag decides the kind even on a bullet, but the bullet flag still silences it, as
    // the last row shows: the kind and the sample are chosen separately.
    struct {
        const char* what;
        int flags;
        int kind, sample;
    } cases[] = {
        {"enemy", AF_ENEMY, EXPLOSION_SINGLE, SND_ENEMY_EXPLOSION},
        {"boss", AF_ENEMY | AF_BOSS, EXPLOSION_BOSS_BURST, SND_BOSS_EXPLOSION},
        {"bullet", AF_BULLET, EXPLOSION_NONE, NO_SAMPLE},
        {"enemy bullet", AF_BULLET | AF_ENEMY, EXPLOSION_NONE, NO_SAMPLE},
        {"bullet that is a boss", AF_BULLET | AF_BOSS, EXPLOSION_BOSS_BURST, NO_SAMPLE},
    };
    for (const auto& c : cases) {
        ACTOR a;
        a.set_flags(c.flags);
        EXPECT_EQ(a.get_explosion_type(), c.kind) << c.what;
        EXPECT_EQ(a.get_explode_sample_index(), c.sample) << c.what;
    }
    SHIP ship(2, 3);
    EXPECT_EQ(ship.get_explosion_type(), EXPLOSION_SINGLE);
    EXPECT_EQ(ship.get_explode_sample_index(), SND_SHIP_EXPLOSION);
    // An explosion has no explosion of its own, so one cannot set off another.
    EXPECT_EQ(EXPLOSION().get_explosion_type(), EXPLOSION_NONE);
}

TEST_F(ActorTest, FireModes) {
    ACTOR ship_stand_in;
    ship_stand_in.locate(100, 100);  // rows 84 to 115 in 640x480
    // With no sprites loaded the gunner is 32 pixels high. At 130 it covers rows 114 to 145 and
    // still meets the ship's rows 84 to 115; at 132 it starts at 116, and at 68 it ends at 83,
    // both one row short. The last case has no ship, and the mode that compares rows must then
    // hold its fire.
    struct {
        int mode;
        int cy;
        bool with_ship;
        bool fires;
    } cases[] = {{FIRE_NEVER, 100, true, false},          {FIRE_ALWAYS, 300, true, true},
                 {FIRE_LEVEL_WITH_SHIP, 130, true, true}, {FIRE_LEVEL_WITH_SHIP, 132, true, false},
                 {FIRE_LEVEL_WITH_SHIP, 68, true, false}, {FIRE_LEVEL_WITH_SHIP, 100, false, false}};
    for (const auto& c : cases) {
        game.ship = c.with_ship ? &ship_stand_in : nullptr;
        ACTOR* gunner = add(new ACTOR(*find_actor_type(9)));
        gunner->fire_mode = c.mode;
        gunner->locate(400, c.cy);
        gunner->tick(&game);
        // The list holds the gunner itself, and a shot makes it two.
        EXPECT_EQ(game.actors.size(), c.fires ? 2u : 1u) << "mode " << c.mode << " at " << c.cy;
        // Emptied after each case, as a gunner or a shot left over would spoil the next count.
        for (ACTOR* a : game.actors) delete a;
        game.actors.clear();
    }
    // The ship is a local of this test, so the pointer must not outlive it.
    game.ship = nullptr;
}

TEST_F(ActorTest, PaintDrawsTheSpriteMaskedAtItsBox) {
    load_sprites({{3, 4, 2}});
    BITMAP* bmp = create_bitmap(16, 16);
    clear_to_color(bmp, 5);
    ACTOR a;
    a.set_sprite(3);
    a.locate(8, 8);  // box 6..9 x 7..8
    a.paint(bmp);
    // All 256 pixels are compared, so paint outside the box fails as well as a gap inside it.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            const bool inside = x >= 6 && x <= 9 && y >= 7 && y <= 8;
            ASSERT_EQ(getpixel(bmp, x, y), inside ? 9 : 5) << x << "," << y;
        }
    clear_to_color(bmp, 5);
    // A missing sprite paints nothing, but the actor still counts as one tile wide, so its size
    // stays usable for walls and edges.
    a.set_sprite(4);  // outside the datafile
    a.paint(bmp);
    EXPECT_EQ(a.get_w(), globals.tile_size);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) ASSERT_EQ(getpixel(bmp, x, y), 5);
    destroy_bitmap(bmp);
}

// Two 8x8 sprites on the same spot, each side's shield 2 before the contact.
TEST_F(ActorTest, ContactsHurtOnlyOppositeSidesOnePointEach) {
    load_sprites({{3, 8, 8}});
    // The side is the AF_ENEMY flag alone: the player has no flag at all, and a shot belongs to
    // the player unless it carries that flag too.
    const int player = 0, enemy = AF_ENEMY, shot = AF_BULLET, enemy_shot = AF_BULLET | AF_ENEMY;
    struct {
        const char* what;
        int a, b;
        int shield_a, shield_b;
    } cases[] = {
        {"shot and enemy", shot, enemy, 1, 1},          {"shot and enemy shot", shot, enemy_shot, 1, 1},
        {"two shots pass", shot, shot, 2, 2},           {"two enemies pass", enemy, enemy, 2, 2},
        {"enemy rams the player", enemy, player, 1, 1}, {"a mine is not hurt", enemy | AF_INVULNERABLE, shot, 2, 1},
    };
    for (const auto& c : cases) {
        ACTOR a, b;
        for (ACTOR* x : {&a, &b}) {
            x->set_sprite(3);
            x->locate(20, 20);
            x->set_shield(2);
        }
        a.set_flags(c.a);
        b.set_flags(c.b);
        // One call settles the contact for both actors, so each pair must be tested once; a second
        // call with the roles swapped would be a second contact.
        b.check_actor_intersect(a);
        EXPECT_EQ(a.get_shield(), c.shield_a) << c.what;
        EXPECT_EQ(b.get_shield(), c.shield_b) << c.what;
    }
    ACTOR far, near;
    far.set_sprite(3);
    near.set_sprite(3);
    far.locate(20, 20);
    // The boxes cover columns 16 to 23 and 24 to 31, so they touch without sharing a pixel.
    near.locate(28, 20);  // side by side
    EXPECT_FALSE(near.does_intersect(far));
    near.set_sprite(40);  // no such sprite: no mask, intangible
    near.locate(20, 20);
    EXPECT_FALSE(near.does_intersect(far));
}

// A T-sized actor (no sprite) covers exactly the tiles under its box.
TEST_F(ActorTest, WallsKillAndShotsBreakShootableWalls) {
    use_lores();  // T 16
    // A dot is open space, # a plain wall and % a wall that shots can break. Each later check uses
    // its own tile, since broken walls stay broken for the rest of the test.
    set_level({"....%%..", "..#.%...", "....%..."});
    // The actor is already checked against the walls when it is returned, so callers look at the
    // outcome straight away.
    auto bullet_at = [this](int x, int y, int more_flags = 0) {
        ACTOR* b = add(new ACTOR());
        b->set_flags(AF_HIT_WALL | AF_BULLET | more_flags);
        b->locate(x, y);
        b->check_wall_intersects(&game);
        return b;
    };

    ACTOR* wide = bullet_at(80, 8);  // box 72..87: columns 4 and 5 of row 0
    EXPECT_TRUE(wide->is_exploding());
    EXPECT_FALSE(game.get_tile(4, 0).is_solid());
    EXPECT_FALSE(game.get_tile(5, 0).is_solid());
    std::vector<ACTOR*> made = others(wide);
    // One explosion for each broken tile, although a single shot broke both.
    ASSERT_EQ(made.size(), 2u);
    for (int i = 0; i < 2; i++) {
        EXPECT_TRUE(made[i]->is_explosion());
        EXPECT_EQ(made[i]->get_flags() & AF_ENEMY, AF_ENEMY);
        EXPECT_EQ(made[i]->cx, 72 + 16 * i) << "at the tile's centre";
        EXPECT_EQ(made[i]->cy, 8);
    }

    game.scroll_x = 16;
    bullet_at(56, 24);  // screen 48..63 is level 64..79: column 4 of row 1
    EXPECT_FALSE(game.get_tile(4, 1).is_solid());
    // Explosions are placed in screen coordinates: the tile's left edge 64, less the scroll of 16,
    // plus half a tile gives 56.
    EXPECT_EQ(game.actors.back()->cx, 4 * 16 - 16 + 8);
    EXPECT_EQ(game.actors.back()->cy, 24);
    // The places below are meant without scrolling, where screen and level columns agree.
    game.scroll_x = 0;

    const size_t before = game.actors.size();
    EXPECT_TRUE(bullet_at(40, 24)->is_exploding()) << "a plain wall stops shots";
    EXPECT_TRUE(game.get_tile(2, 1).is_solid());
    // The one actor more is the shot itself.
    EXPECT_EQ(game.actors.size(), before + 1) << "and makes no explosion";

    ACTOR* flyer = add(new ACTOR());
    flyer->set_flags(AF_HIT_WALL);
    // Its box covers columns 64 to 79 and rows 32 to 47, exactly the breakable tile in row 2.
    flyer->locate(72, 40);
    flyer->check_wall_intersects(&game);
    EXPECT_TRUE(flyer->is_exploding());
    EXPECT_TRUE(game.get_tile(4, 2).is_shootable()) << "only shots break walls";

    // A bouncing shot on that same tile neither explodes nor breaks it, so the flag outweighs both
    // effects of a hit.
    EXPECT_FALSE(bullet_at(72, 40, AF_WALLBOUNCE)->is_exploding());
    EXPECT_TRUE(game.get_tile(4, 2).is_shootable());

    ACTOR* free_flyer = add(new ACTOR());  // no AF_HIT_WALL
    // Placed right on the plain wall of row 1, which the shot above died on; without the flag it
    // passes through.
    free_flyer->locate(40, 24);
    free_flyer->check_wall_intersects(&game);
    EXPECT_FALSE(free_flyer->is_exploding());
}

TEST_F(ActorTest, ASilentShotWallDrawsNoPitch) {
    use_lores();
    set_level({"%...."});
    ACTOR* b = add(new ACTOR());
    b->set_flags(AF_HIT_WALL | AF_BULLET);
    b->locate(8, 8);
    // Seeded right before the check, so that the comparison at the end sees any number drawn
    // during it.
    game_random = GAME_RANDOM(11);
    b->check_wall_intersects(&game);  // no sound datafile: no SND_WALL_DESTROYED
    // Shows that the wall did break; otherwise the untouched generator would prove nothing.
    EXPECT_FALSE(game.get_tile(0, 0).is_solid());
    // Both generators must give their first number; one draw for a pitch would have put the game's
    // a step ahead.
    EXPECT_EQ(game_random.next(), GAME_RANDOM(11).next());
}

TEST_F(ActorTest, BoxesLeftOfTheScreenTestColumnZero) {
    use_lores();
    set_level({"#...."});
    ACTOR a;
    a.set_flags(AF_HIT_WALL);
    // Rounding down would give column -1, which is outside the map. The box runs from -11 to 4, so
    // it does overlap the wall in column 0 and the actor has to explode.
    a.locate(-8 + 5, 8);  // get_l() = -11: (-11 + 0) / 16 truncates to 0
    EXPECT_EQ(a.get_tile_l(&game), 0);
    a.check_wall_intersects(&game);
    EXPECT_TRUE(a.is_exploding());
}

}  // namespace
