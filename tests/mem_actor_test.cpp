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
#include "game/game_random.h"
#include "game_fixture.h"
#include "level/tile.h"

namespace {

// A coordinate given as a number of screen widths (or heights) plus an
// offset, so that one row serves both resolutions.
struct COORD {
    int screens, offset;
    int on(int size) const { return screens * size + offset; }
};

enum INPUT { NONE, LEFT, RIGHT, UP, DOWN, LEFT_RIGHT, UP_DOWN, A, D, W, S, E, STICK, PAD };

struct MOVE {
    const char* what;
    int type, speed;
    COORD x, y;
    int phi;
    INPUT input;
    int stick_x, stick_y; // analog positions, or digital flags for PAD: 1 d1, 2 d2, 3 both
    int dx, dy;
    int type_lores, type_hires; // the pattern after one tick
};

const COORD at0{0, 0}, at1{0, 1}, at100{0, 100}, at3{0, 3};
const COORD far_x{1, 20}, right_1{1, -1}, bottom_1{1, -1};

const MOVE moves[] = {
    {"straight 0", 0, -3, at100, at100, 0, NONE, 0, 0, -3, 0, 0, 0},
    {"straight 6", 6, 4, at100, at100, 0, NONE, 0, 0, 4, 0, 6, 6},
    {"default actor", 7, -1, at100, at100, 0, NONE, 0, 0, -1, 0, 7, 7},
    {"unknown type", 24, -2, at100, at100, 0, NONE, 0, 0, -2, 0, 24, 24},
    {"negative type", -4, 5, at100, at100, 0, NONE, 0, 0, 5, 0, -4, -4},
    {"arrows left", 1, 2, at100, at100, 0, LEFT, 0, 0, -2, 0, 1, 1},
    {"arrows right", 1, 2, at100, at100, 0, RIGHT, 0, 0, 2, 0, 1, 1},
    {"arrows both", 1, 2, at100, at100, 0, LEFT_RIGHT, 0, 0, 0, 0, 1, 1},
    {"arrows up", 1, 2, at100, at100, 0, UP, 0, 0, 0, -2, 1, 1},
    {"arrows down", 1, 2, at100, at100, 0, DOWN, 0, 0, 0, 2, 1, 1},
    {"arrows up and down", 1, 2, at100, at100, 0, UP_DOWN, 0, 0, 0, 0, 1, 1},
    {"letters a", 2, 2, at100, at100, 0, A, 0, 0, -2, 0, 2, 2},
    {"letters d", 2, 2, at100, at100, 0, D, 0, 0, 2, 0, 2, 2},
    {"letters w", 2, 3, at100, at100, 0, W, 0, 0, 0, -3, 2, 2},
    {"letters s", 2, 3, at100, at100, 0, S, 0, 0, 0, 3, 2, 2},
    {"letters e is no key", 2, 3, at100, at100, 0, E, 0, 0, 0, 0, 2, 2},
    {"arrows ignore letters", 1, 2, at100, at100, 0, A, 0, 0, 0, 0, 1, 1},
    {"stick full left", 3, 2, at100, at100, 0, STICK, -128, 0, -2, 0, 3, 3},
    {"stick 100 truncates", 3, 2, at100, at100, 0, STICK, 100, 64, 1, 1, 3, 3},
    {"stick down", 3, 4, at100, at100, 0, STICK, 0, 128, 0, 4, 3, 3},
    {"pad left", 4, 2, at100, at100, 0, PAD, 1, 0, -2, 0, 4, 4},
    {"pad down right", 4, 2, at100, at100, 0, PAD, 2, 2, 2, 2, 4, 4},
    {"pad both ways", 4, 2, at100, at100, 0, PAD, 3, 1, 0, -2, 4, 4},
    {"boss entering", 5, -2, far_x, at100, 0, NONE, 0, 0, -2, 0, 5, 5},
    {"boss rising to its target", 5, -2, at100, at100, 0, NONE, 0, 0, 0, -2, 5, 5},
    {"boss sinking to its target", 5, -2, at100, at100, 200, NONE, 0, 0, 0, 2, 5, 5},
    {"zig-zag 8 up", 8, -6, at100, at100, 0, NONE, 0, 0, -6, -1, 8, 8},
    {"zig-zag 8 turns at the top", 8, -6, at100, at1, 0, NONE, 0, 0, -6, -1, 9, 9},
    {"zig-zag 9 down", 9, -6, at100, at100, 0, NONE, 0, 0, -6, 1, 9, 9},
    {"zig-zag 9 turns at the bottom", 9, -6, at100, bottom_1, 0, NONE, 0, 0, -6, 1, 8, 8},
    {"zig-zag 10", 10, -6, at100, at100, 0, NONE, 0, 0, -6, -2, 10, 10},
    {"zig-zag 10 turns", 10, -6, at100, at1, 0, NONE, 0, 0, -6, -2, 11, 11},
    {"zig-zag 11", 11, -6, at100, at100, 0, NONE, 0, 0, -6, 2, 11, 11},
    {"zig-zag 11 turns", 11, -6, at100, bottom_1, 0, NONE, 0, 0, -6, 2, 10, 10},
    {"zig-zag 12", 12, -6, at100, at100, 0, NONE, 0, 0, -6, -3, 12, 12},
    {"zig-zag 12 turns", 12, -6, at100, at3, 0, NONE, 0, 0, -6, -3, 13, 13},
    {"zig-zag 13", 13, -6, at100, at100, 0, NONE, 0, 0, -6, 3, 13, 13},
    {"zig-zag 13 turns", 13, -6, at100, bottom_1, 0, NONE, 0, 0, -6, 3, 12, 12},
    {"zig-zag 14", 14, -6, at100, at100, 0, NONE, 0, 0, -6, -6, 14, 14},
    {"zig-zag 14 turns", 14, -6, at100, at3, 0, NONE, 0, 0, -6, -6, 15, 15},
    {"zig-zag 15", 15, -2, at100, at100, 0, NONE, 0, 0, -2, 2, 15, 15},
    {"zig-zag 15 turns", 15, -2, at100, bottom_1, 0, NONE, 0, 0, -2, 2, 14, 14},
    {"wave", 16, 8, at100, at100, 0, NONE, 0, 0, 8, -8, 16, 16},
    {"mirrored wave", 17, 8, at100, at100, 0, NONE, 0, 0, 8, 8, 17, 17},
    {"up-left", 18, -1, at100, at100, 0, NONE, 0, 0, -1, -1, 18, 18},
    {"up-left off the top", 18, -1, at100, at0, 0, NONE, 0, 0, -1, -1, 20, 20},
    {"up-left in the corner: the left edge wins", 18, -1, at0, at0, 0, NONE, 0, 0, -1, -1, 19, 19},
    {"up-right", 19, -2, at100, at100, 0, NONE, 0, 0, 2, -2, 19, 19},
    {"up-right off the top", 19, -1, at100, at0, 0, NONE, 0, 0, 1, -1, 21, 21},
    {"up-right off the right", 19, -1, right_1, at100, 0, NONE, 0, 0, 1, -1, 18, 18},
    {"down-left", 20, 1, at100, at100, 0, NONE, 0, 0, -1, 1, 20, 20},
    {"down-left off the bottom", 20, -1, at100, bottom_1, 0, NONE, 0, 0, -1, 1, 18, 18},
    {"down-left off the left", 20, -1, at0, at100, 0, NONE, 0, 0, -1, 1, 21, 21},
    {"down-right", 21, -1, at100, at100, 0, NONE, 0, 0, 1, 1, 21, 21},
    {"down-right off the bottom", 21, -1, at100, bottom_1, 0, NONE, 0, 0, 1, 1, 19, 19},
    {"down-right off the right", 21, -1, right_1, at100, 0, NONE, 0, 0, 1, 1, 20, 20},
    {"vertical", 22, -1, at100, at100, 0, NONE, 0, 0, 0, -1, 22, 22},
    {"vertical down", 22, 3, at100, at100, 0, NONE, 0, 0, 0, 3, 22, 22},
};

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
            const int bits = axis == 0 ? stick_x : stick_y;
            joy[0].stick[0].axis[axis].d1 = bits & 1;
            joy[0].stick[0].axis[axis].d2 = (bits & 2) != 0;
        }
        break;
    case NONE: break;
    }
}

class Movement : public ActorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Movement, EveryPatternStepsAndTurns) {
    if (GetParam()) use_lores();
    const int w = globals.scr_w, h = globals.scr_h;
    for (const MOVE& m : moves) {
        SCOPED_TRACE(std::string(m.what) + (globals.lores ? " in 320x240" : " in 640x480"));
        release_controls();
        press(m.input, m.stick_x, m.stick_y);
        ACTOR a;
        a.set_movement(m.type, m.speed);
        a.locate(m.x.on(w), m.y.on(h));
        a.set_phi(m.phi);
        EXPECT_EQ(a.get_dx(), m.dx);
        EXPECT_EQ(a.get_dy(), m.dy);

        a.tick(&game);
        EXPECT_EQ(a.cx, m.x.on(w) + steps() * m.dx);
        EXPECT_EQ(a.cy, m.y.on(h) + steps() * m.dy);
        EXPECT_EQ(a.movement_type, globals.lores ? m.type_lores : m.type_hires);
        EXPECT_EQ(a.phi, m.type == 5 ? m.phi : m.phi + 1) << "only a boss keeps its phi";
    }
}

INSTANTIATE_TEST_SUITE_P(BothResolutions, Movement, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "lores" : "hires"; });

TEST_F(Movement, ControlledActorsStayOnScreen) {
    for (bool lores : {true, false}) {
        lores ? use_lores() : use_hires();
        const int w = globals.scr_w, h = globals.scr_h, half = globals.tile_size / 2;
        ACTOR a;
        a.set_movement(1, 4);
        key[KEY_RIGHT] = key[KEY_DOWN] = 1;
        a.locate(w - 1, h - 1);
        a.tick(&game);
        EXPECT_EQ(a.cx, w) << "half of it may hide behind the right edge";
        EXPECT_EQ(a.cy, h - half);
        release_controls();
        key[KEY_LEFT] = key[KEY_UP] = 1;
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
    boss.fire_mode = 0;
    boss.locate(100, 100);
    boss.set_movement(5, -2);
    for (int cy = 98; cy >= 4; cy -= 2) {
        boss.tick(&game);
        ASSERT_EQ(boss.cy, cy);
        ASSERT_EQ(boss.phi, 0);
    }
    game_random = GAME_RANDOM(7);
    const int target = GAME_RANDOM(7).next() % globals.scr_h;
    boss.tick(&game);
    EXPECT_EQ(boss.cy, 2);
    EXPECT_EQ(boss.phi, target);
}

TEST_F(ActorTest, WavesTurnHalfAsFastInHighResolution) {
    // The angle 4 * |s| * phi * pi / W: at phi 5 and speed 8 a quarter
    // period in 320x240, an eighth in 640x480.
    for (bool lores : {true, false}) {
        lores ? use_lores() : use_hires();
        ACTOR a;
        a.set_movement(16, 8);
        a.set_phi(5);
        EXPECT_EQ(a.get_dy(), lores ? 0 : -5);
        a.set_movement(17, -8);
        EXPECT_EQ(a.get_dy(), lores ? 0 : 5);
    }
}

TEST_F(ActorTest, TypeConstructorCopiesTheRowAndArmsIt) {
    ACTOR gunner(*find_actor_type(9));
    EXPECT_EQ(gunner.base_sprite, 38);
    EXPECT_EQ(gunner.shield, 2);
    EXPECT_EQ(gunner.animation_frames, 5);
    EXPECT_EQ(gunner.animation_time, 20);
    EXPECT_EQ(gunner.score_val, 150);
    EXPECT_EQ(gunner.fire_mode, 1);
    EXPECT_EQ(gunner.nr_guns, 1);
    ASSERT_EQ(gunner.weapons.size(), 1u);
    EXPECT_EQ(gunner.weapons[0]->get_nr_guns(), 1);
    EXPECT_TRUE(ACTOR(*find_actor_type(0)).weapons.empty());
}

TEST_F(ActorTest, AnimationSettersClampAndKeepTheClock) {
    ACTOR a;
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
    a.set_animation_clock(35);
    EXPECT_EQ(a.get_animation_clock(), 3);
    EXPECT_EQ(a.get_animation_frame(), 1);
    a.set_animation_clock(15);
    a.set_animation_frames(4);
    EXPECT_EQ(a.get_animation_frame(), 3) << "the frame is brought within the frames";

    a.set_animation(48, 48);
    a.set_sprite(52);
    a.set_animation_clock(-6);
    EXPECT_EQ(a.get_animation_frame(), -6);
    EXPECT_EQ(a.get_sprite_index(), -1);
}

TEST_F(ActorTest, TickCyclesTheAnimation) {
    ACTOR a;
    a.set_movement(7, 0);
    a.set_sprite(38);
    a.set_animation(5, 20);
    std::vector<int> seen;
    for (int i = 0; i < 21; i++) {
        a.tick(&game);
        seen.push_back(a.get_sprite_index());
    }
    EXPECT_EQ(seen, (std::vector<int>{38, 38, 38, 39, 39, 39, 39, 40, 40, 40, 40, 41, 41, 41, 41,
                                      42, 42, 42, 42, 38, 38}));
}

TEST_F(ActorTest, Hits) {
    ACTOR a;
    a.set_shield(2);
    a.receive_hit(1);
    EXPECT_EQ(a.get_shield(), 1);
    EXPECT_EQ(a.invulnerable_time, 30);
    a.receive_hit(1);
    EXPECT_EQ(a.get_shield(), 1) << "protected after a survived hit";
    for (int i = 0; i < 30; i++) a.tick(&game);
    EXPECT_FALSE(a.is_invulnerable());
    a.receive_hit(1);
    EXPECT_TRUE(a.is_exploding());

    ACTOR b;
    b.set_shield(5);
    b.receive_hit(-3);
    EXPECT_EQ(b.get_shield(), 2);
    b.set_shield(-4);
    EXPECT_EQ(b.get_shield(), 0);

    ACTOR mine(*find_actor_type(12));
    mine.receive_hit(1);
    EXPECT_EQ(mine.get_shield(), 10);
    mine.kill_unconditionally();
    EXPECT_EQ(mine.get_shield(), 0);
}

TEST_F(ActorTest, DeathFollowsTheSignOfTheSpeed) {
    ACTOR a; // no sprite: T wide
    const int w = globals.tile_size, sw = globals.scr_w;
    struct {
        int speed, cx;
        bool dead;
    } cases[] = {{-2, -w, false}, {-2, -w - 1, true}, {-2, sw + 500, false}, {2, sw + w, false},
                 {2, sw + w + 1, true}, {2, -500, false}, {0, -5000, false}, {0, 5000, false}};
    for (const auto& c : cases) {
        a.set_movement(7, c.speed);
        a.locate(c.cx, 100);
        EXPECT_EQ(a.is_dead(), c.dead) << "speed " << c.speed << " at " << c.cx;
    }
    a.set_movement(7, 0);
    a.kill_unconditionally();
    EXPECT_TRUE(a.is_dead());
}

TEST_F(ActorTest, ExplosionKindAndSample) {
    struct {
        const char* what;
        int flags;
        int kind, sample;
    } cases[] = {
        {"enemy", AF_ENEMY, 1, 0},
        {"boss", AF_ENEMY | AF_BOSS, 2, 1},
        {"bullet", AF_BULLET, 0, -1},
        {"enemy bullet", AF_BULLET | AF_ENEMY, 0, -1},
        {"bullet that is a boss", AF_BULLET | AF_BOSS, 2, -1},
    };
    for (const auto& c : cases) {
        ACTOR a;
        a.set_flags(c.flags);
        EXPECT_EQ(a.get_explosion_type(), c.kind) << c.what;
        EXPECT_EQ(a.get_explode_sample_index(), c.sample) << c.what;
    }
    SHIP ship(2, 3);
    EXPECT_EQ(ship.get_explosion_type(), 1);
    EXPECT_EQ(ship.get_explode_sample_index(), 5);
    EXPECT_EQ(EXPLOSION().get_explosion_type(), 0);
}

TEST_F(ActorTest, FireModes) {
    ACTOR ship_stand_in;
    ship_stand_in.locate(100, 100); // rows 84 to 115 in 640x480
    struct {
        int mode;
        int cy;
        bool with_ship;
        bool fires;
    } cases[] = {{0, 100, true, false}, {2, 300, true, true},  {3, 130, true, true},
                 {3, 132, true, false}, {3, 68, true, false},  {3, 100, false, false}};
    for (const auto& c : cases) {
        game.ship = c.with_ship ? &ship_stand_in : nullptr;
        ACTOR* gunner = add(new ACTOR(*find_actor_type(9)));
        gunner->fire_mode = c.mode;
        gunner->locate(400, c.cy);
        gunner->tick(&game);
        EXPECT_EQ(game.actors.size(), c.fires ? 2u : 1u) << "mode " << c.mode << " at " << c.cy;
        for (ACTOR* a : game.actors) delete a;
        game.actors.clear();
    }
    game.ship = nullptr;
}

TEST_F(ActorTest, PaintDrawsTheSpriteMaskedAtItsBox) {
    load_sprites({{3, 4, 2}});
    BITMAP* bmp = create_bitmap(16, 16);
    clear_to_color(bmp, 5);
    ACTOR a;
    a.set_sprite(3);
    a.locate(8, 8); // box 6..9 x 7..8
    a.paint(bmp);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            const bool inside = x >= 6 && x <= 9 && y >= 7 && y <= 8;
            ASSERT_EQ(getpixel(bmp, x, y), inside ? 9 : 5) << x << "," << y;
        }
    clear_to_color(bmp, 5);
    a.set_sprite(4); // outside the datafile
    a.paint(bmp);
    EXPECT_EQ(a.get_w(), globals.tile_size);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) ASSERT_EQ(getpixel(bmp, x, y), 5);
    destroy_bitmap(bmp);
}

// Two 8x8 sprites on the same spot, each side's shield 2 before the contact.
TEST_F(ActorTest, ContactsHurtOnlyOppositeSidesOnePointEach) {
    load_sprites({{3, 8, 8}});
    const int player = 0, enemy = AF_ENEMY, shot = AF_BULLET, enemy_shot = AF_BULLET | AF_ENEMY;
    struct {
        const char* what;
        int a, b;
        int shield_a, shield_b;
    } cases[] = {
        {"shot and enemy", shot, enemy, 1, 1},
        {"shot and enemy shot", shot, enemy_shot, 1, 1},
        {"two shots pass", shot, shot, 2, 2},
        {"two enemies pass", enemy, enemy, 2, 2},
        {"enemy rams the player", enemy, player, 1, 1},
        {"a mine is not hurt", enemy | AF_INVULNERABLE, shot, 2, 1},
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
        b.check_actor_intersect(a);
        EXPECT_EQ(a.get_shield(), c.shield_a) << c.what;
        EXPECT_EQ(b.get_shield(), c.shield_b) << c.what;
    }
    ACTOR far, near;
    far.set_sprite(3);
    near.set_sprite(3);
    far.locate(20, 20);
    near.locate(28, 20); // side by side
    EXPECT_FALSE(near.does_intersect(far));
    near.set_sprite(40); // no such sprite: no mask, intangible
    near.locate(20, 20);
    EXPECT_FALSE(near.does_intersect(far));
}

// A T-sized actor (no sprite) covers exactly the tiles under its box.
TEST_F(ActorTest, WallsKillAndShotsBreakShootableWalls) {
    use_lores(); // T 16
    set_level({"....%%..",
               "..#.%...",
               "....%..."});
    auto bullet_at = [this](int x, int y, int more_flags = 0) {
        ACTOR* b = add(new ACTOR());
        b->set_flags(AF_HIT_WALL | AF_BULLET | more_flags);
        b->locate(x, y);
        b->check_wall_intersects(&game);
        return b;
    };

    ACTOR* wide = bullet_at(80, 8); // box 72..87: columns 4 and 5 of row 0
    EXPECT_TRUE(wide->is_exploding());
    EXPECT_FALSE(game.get_tile(4, 0).is_solid());
    EXPECT_FALSE(game.get_tile(5, 0).is_solid());
    std::vector<ACTOR*> made = others(wide);
    ASSERT_EQ(made.size(), 2u);
    for (int i = 0; i < 2; i++) {
        EXPECT_TRUE(made[i]->is_explosion());
        EXPECT_EQ(made[i]->get_flags() & AF_ENEMY, AF_ENEMY);
        EXPECT_EQ(made[i]->cx, 72 + 16 * i) << "at the tile's centre";
        EXPECT_EQ(made[i]->cy, 8);
    }

    game.scroll_x = 16;
    bullet_at(56, 24); // screen 48..63 is level 64..79: column 4 of row 1
    EXPECT_FALSE(game.get_tile(4, 1).is_solid());
    EXPECT_EQ(game.actors.back()->cx, 4 * 16 - 16 + 8);
    EXPECT_EQ(game.actors.back()->cy, 24);
    game.scroll_x = 0;

    const size_t before = game.actors.size();
    EXPECT_TRUE(bullet_at(40, 24)->is_exploding()) << "a plain wall stops shots";
    EXPECT_TRUE(game.get_tile(2, 1).is_solid());
    EXPECT_EQ(game.actors.size(), before + 1) << "and makes no explosion";

    ACTOR* flyer = add(new ACTOR());
    flyer->set_flags(AF_HIT_WALL);
    flyer->locate(72, 40);
    flyer->check_wall_intersects(&game);
    EXPECT_TRUE(flyer->is_exploding());
    EXPECT_TRUE(game.get_tile(4, 2).is_shootable()) << "only shots break walls";

    EXPECT_FALSE(bullet_at(72, 40, AF_WALLBOUNCE)->is_exploding());
    EXPECT_TRUE(game.get_tile(4, 2).is_shootable());

    ACTOR* free_flyer = add(new ACTOR()); // no AF_HIT_WALL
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
    game_random = GAME_RANDOM(11);
    b->check_wall_intersects(&game); // no sound datafile: sample 7 is missing
    EXPECT_FALSE(game.get_tile(0, 0).is_solid());
    EXPECT_EQ(game_random.next(), GAME_RANDOM(11).next());
}

TEST_F(ActorTest, BoxesLeftOfTheScreenTestColumnZero) {
    use_lores();
    set_level({"#...."});
    ACTOR a;
    a.set_flags(AF_HIT_WALL);
    a.locate(-8 + 5, 8); // get_l() = -11: (-11 + 0) / 16 truncates to 0
    EXPECT_EQ(a.get_tile_l(&game), 0);
    a.check_wall_intersects(&game);
    EXPECT_TRUE(a.is_exploding());
}

} // namespace
