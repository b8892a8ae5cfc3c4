// SPDX-License-Identifier: GPL-3.0-or-later
// Explosions and floating score texts.
#include <allegro.h>

#include <string>

#include "actors/explosion.h"
#include "actors/scoretext.h"
#include "actors/ship.h"
#include "app/globals.h"
#include "display/sprite_index.h"
#include "game_fixture.h"

namespace {

// The constructor takes its centre and side from the actor it is handed. The enemy at 120, 80
// gives an enemy explosion on that very point.
TEST_F(ActorTest, ExplosionTakesItsSideAndPlacesFromTheActor) {
    ACTOR enemy;
    enemy.set_flags(AF_ENEMY);
    enemy.locate(120, 80);
    EXPLOSION of_enemy(enemy);
    EXPECT_EQ(of_enemy.cx, 120);
    EXPECT_EQ(of_enemy.cy, 80);
    EXPECT_TRUE(of_enemy.is_enemy());
    EXPECT_TRUE(of_enemy.is_invulnerable());
    EXPECT_EQ(of_enemy.get_sprite_index(), SPRITE_EXPLOSION_00);

    SHIP ship(2, 0);
    EXPLOSION of_ship(ship);
    EXPECT_FALSE(of_ship.is_enemy());

    // An explosion does not accept the movement type asked for: zigzag becomes straight. The speed
    // is kept with its sign turned, 3 becoming -3.
    of_ship.set_movement(MOVE_ZIGZAG_UP, 3);
    EXPECT_EQ(of_ship.movement_type, MOVE_STRAIGHT);
    EXPECT_EQ(of_ship.speed, -3);
}

TEST_F(ActorTest, ExplosionPlays48FramesDriftingWithTheGround) {
    for (bool lores : {true, false}) {
        lores ? use_lores() : use_hires();
        EXPLOSION e;
        e.locate(200, 100);
        // Tick t shows frame t, so the 47 ticks end on frame 47, the last of 48 counted from 0,
        // with the explosion still alive.
        for (int t = 1; t <= 47; t++) {
            e.tick(&game);
            ASSERT_EQ(e.get_sprite_index(), SPRITE_EXPLOSION_00 + t);
            ASSERT_FALSE(e.is_dead());
        }
        // Each tick moves it left by steps(). At one pixel a step, 47 ticks would bring it from
        // 200 to 153.
        EXPECT_EQ(e.cx, 200 - 47 * steps());
        // The kill falls between ticks 47 and 48, where the explosion must still be alive. The
        // tick after it ends the explosion because its frames have run out.
        e.kill_unconditionally();
        EXPECT_FALSE(e.is_dead()) << "killing does not shorten it";
        e.tick(&game);
        EXPECT_TRUE(e.is_dead());
        EXPECT_EQ(e.get_explosion_type(), EXPLOSION_NONE);
    }
}

// The i-th of a boss's explosions waits with a negative age and clock.
TEST_F(ActorTest, DelayedExplosionIsInvisibleAndIntangibleUntilItStarts) {
    load_sprites({{SPRITE_EXPLOSION_00, 8, 8}, {SPRITE_EXPLOSION_00 + 1, 8, 8}});
    EXPLOSION e;
    e.locate(100, 100);
    // Clock and age start together at -12. The loop checks each state before its tick, so it sees
    // -12 to -1, and the twelfth tick brings both to 0, the first frame.
    e.set_animation_clock(-12);
    e.set_phi(-12);
    ACTOR ship_like;  // on the player's side, on the same spot
    ship_like.set_sprite(SPRITE_EXPLOSION_00);
    ship_like.locate(100, 100);
    for (int t = 0; t < 12; t++) {
        ASSERT_FALSE(e.is_explosion());
        ASSERT_EQ(e.get_sprite_index(), -1);
        ASSERT_FALSE(e.does_intersect(ship_like));
        e.tick(&game);
    }
    EXPECT_TRUE(e.is_explosion());
    EXPECT_EQ(e.get_sprite_index(), SPRITE_EXPLOSION_00);
    ship_like.locate(e.cx, e.cy);  // it has drifted with the ground meanwhile
    EXPECT_TRUE(e.does_intersect(ship_like));
}

TEST_F(ActorTest, ExplosionsHurtOnlyThePlayersSide) {
    // With 8x8 sprites, centres at 50 and 52 overlap, so a shield left whole cannot come from a
    // missed contact.
    load_sprites({{3, 8, 8}, {SPRITE_SHIP, 8, 8}, {SPRITE_EXPLOSION_00, 8, 8}});
    EXPLOSION e;
    e.locate(50, 50);
    e.set_flags(AF_ENEMY);
    SHIP ship(2, 0);
    ship.invulnerable_time = 0;  // shows SPRITE_SHIP
    ship.shield = 2;
    ACTOR enemy, bullet;
    enemy.set_flags(AF_ENEMY);
    bullet.set_flags(AF_BULLET);
    // The cast gives the list a single element type, since a SHIP* beside ACTOR* would not let it
    // be deduced.
    for (ACTOR* a : {(ACTOR*)&ship, &enemy, &bullet}) {
        a->set_sprite(3);
        a->locate(52, 52);
        // The contact is reported from both sides. A hit counted twice would leave the ship's
        // shield at 0 rather than 1.
        a->check_actor_intersect(e);
        e.check_actor_intersect(*a);
    }
    EXPECT_EQ(ship.shield, 1) << "one point per contact";
    EXPECT_EQ(enemy.shield, 1);
    EXPECT_EQ(bullet.shield, 1);
    EXPECT_EQ(e.shield, 1);
}

// The colour falls within its ramp of 16, here 144 to 159. The expected values match 144 + 15 *
// (30 - age) / 30 rounded down: age 15 gives 144 + 7 = 151, age 29 gives 144.
TEST_F(ActorTest, ScoreTextRisesAndFades) {
    SCORETEXT text("150", 159);
    text.locate(100, 100);
    struct {
        int age, color;
    } fades[] = {{0, 159}, {15, 151}, {29, 144}};
    for (const auto& f : fades) {
        text.set_phi(f.age);
        EXPECT_EQ(text.get_faded_color(), f.color) << "age " << f.age;
        EXPECT_FALSE(text.is_dead());
    }
    // Age alone decides the end: 29 is the last living age and 30 is dead. Setting it back to 0
    // below makes the text usable again.
    text.set_phi(30);
    EXPECT_TRUE(text.is_dead());

    text.set_phi(0);
    text.tick(&game);
    EXPECT_EQ(text.cx, 100);
    EXPECT_EQ(text.cy, 100 - steps());
    text.set_movement(MOVE_ZIGZAG_UP, 3);
    EXPECT_EQ(text.movement_type, MOVE_VERTICAL);
    EXPECT_EQ(text.speed, -3);
}

// Painted in the faded colour with the darkest colour of its ramp as the
// outline; ramp 0 gives outline colour 1.
TEST_F(ActorTest, ScoreTextPaintsItsColourAndOutline) {
    use_lores();  // a 1-pixel outline
    BITMAP* bmp = create_bitmap(80, 40);
    // The two colours cover both outline cases: 159 & 240 is 144, while 15 & 240 is 0, which would
    // vanish against the cleared background and so becomes 1.
    for (int color : {159, 15}) {
        clear_to_color(bmp, 0);
        SCORETEXT text("8", color);
        text.locate(40, 20);
        text.set_phi(15);
        text.paint(bmp);
        bool saw_text = false, saw_outline = false, saw_other = false;
        const int outline = (color & 240) ? (color & 240) : 1;
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 80; x++) {
                const int c = getpixel(bmp, x, y);
                saw_text |= c == text.get_faded_color();
                saw_outline |= c == outline;
                // Catches a third colour, such as the unfaded one, that the two checks above would
                // let through.
                saw_other |= c != 0 && c != outline && c != text.get_faded_color();
            }
        EXPECT_TRUE(saw_text) << color;
        EXPECT_TRUE(saw_outline) << color;
        EXPECT_FALSE(saw_other) << color;
    }
    destroy_bitmap(bmp);
}

// A null text must be accepted by the constructor, measure 0 wide and leave the bitmap untouched
// when painted.
TEST_F(ActorTest, ScoreTextWithoutTextIsEmpty) {
    SCORETEXT nothing(nullptr, 15);
    EXPECT_EQ(nothing.get_w(), 0);
    BITMAP* bmp = create_bitmap(16, 16);
    clear_to_color(bmp, 0);
    nothing.paint(bmp);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) ASSERT_EQ(getpixel(bmp, x, y), 0);
    destroy_bitmap(bmp);
}

// A text takes part in no collision, whichever of the two comes first.
TEST_F(ActorTest, ScoreTextTouchesNothing) {
    // Sprites of 64x64 on one shared centre would surely overlap, so only the text's own rule can
    // prevent a contact.
    load_sprites({{0, 64, 64}, {3, 64, 64}});
    SCORETEXT text("500", 15);
    text.locate(50, 50);
    ACTOR enemy, bullet;
    enemy.set_flags(AF_ENEMY);
    bullet.set_flags(AF_BULLET);
    for (ACTOR* a : {&enemy, &bullet}) {
        a->set_sprite(3);
        a->locate(50, 50);
        a->check_actor_intersect(text);
        text.check_actor_intersect(*a);
        EXPECT_FALSE(a->does_intersect(text));
        EXPECT_EQ(a->shield, 1);
        EXPECT_EQ(a->invulnerable_time, 0);
    }
    // A hit of 5 exceeds the shield of 1, yet neither it nor the kill changes the shield or sets
    // off an explosion.
    text.receive_hit(5);
    text.kill_unconditionally();
    EXPECT_EQ(text.get_shield(), 1);
    EXPECT_FALSE(text.is_exploding());
    EXPECT_EQ(text.get_explosion_type(), EXPLOSION_NONE);
}

}  // namespace
