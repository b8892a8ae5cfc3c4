// SPDX-License-Identifier: GPL-3.0-or-later
// The player's ship: construction, controls with inertia, fire buttons,
// power-ups, blinking and the status line.
#include <allegro.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/scoretext.h"
#include "actors/ship.h"
#include "actors/weapon.h"
#include "app/globals.h"
#include "app/player.h"
#include "display/sprite_index.h"
#include "game_fixture.h"
#include "level/powerup.h"
#include "level/tile.h"
#include "settings/key_bindings.h"
#include "settings/key_names.h"

namespace {

// The position is worked out from the tile size, so both resolutions are tried: in low resolution,
// 320x240 with tiles of 16, the ship starts at cx 16 and cy (240 - 16) / 2 = 112.
TEST_F(ActorTest, NewShip) {
    for (bool lores : {true, false}) {
        lores ? use_lores() : use_hires();
        const int t = globals.tile_size;
        // The first argument picks the controls, here the arrow keys, and the second becomes the
        // number of extra lives.
        SHIP ship(2, 3);
        EXPECT_EQ(ship.cx, t);
        EXPECT_EQ(ship.cy, (globals.scr_h - t) / 2);
        EXPECT_EQ(ship.get_sprite_index(), SPRITE_SHIP_INVULNERABLE) << "protected for its first 120 ticks";
        EXPECT_EQ(ship.invulnerable_time, 120);
        EXPECT_EQ(ship.movement_type, MOVE_ARROW_KEYS);
        EXPECT_EQ(ship.speed, 2);
        EXPECT_EQ(ship.shield, 1);
        EXPECT_EQ(ship.flags, AF_HIT_WALL);
        EXPECT_EQ(ship.get_extra_lives(), 3);
        EXPECT_EQ(ship.nr_guns, 1);
        // An ASSERT, because the lines below index four weapons and must not run on a shorter
        // list.
        ASSERT_EQ(ship.weapons.size(), 4u);
        EXPECT_EQ(ship.weapons[0]->get_nr_guns(), 1);
        EXPECT_NE(dynamic_cast<FRAPRAY*>(ship.weapons[1]), nullptr);
        EXPECT_NE(dynamic_cast<MAGRAYGUN*>(ship.weapons[2]), nullptr);
        EXPECT_NE(dynamic_cast<LASERBEAMGUN*>(ship.weapons[3]), nullptr);
        // The special weapons are there from the start with no guns; a power-up raises the count
        // instead of adding a weapon.
        for (int i = 1; i < 4; i++) EXPECT_EQ(ship.weapons[i]->get_nr_guns(), 0) << i;
        EXPECT_TRUE(ship.is_player());
    }
}

TEST_F(ActorTest, ControlKinds) {
    // The last two rows are numbers outside the known kinds, one above and one below; both fall
    // back to the arrow keys.
    struct {
        int control, movement, index;
    } cases[] = {{CONTROL_JOYSTICK, MOVE_JOYSTICK, 0},
                 {CONTROL_JOYPAD, MOVE_JOYPAD, 0},
                 {CONTROL_ARROWS, MOVE_ARROW_KEYS, 1},
                 {CONTROL_LETTERS, MOVE_LETTER_KEYS, 2},
                 {CONTROL_CUSTOM, MOVE_CUSTOM_KEYS, 0},
                 {7, MOVE_ARROW_KEYS, 1},
                 {-1, MOVE_ARROW_KEYS, 1}};
    SHIP ship(2, 0);
    for (const auto& c : cases) {
        // Any value other than 2 would do: it shows that set_control itself puts the speed back,
        // so speed gained from power-ups is lost when the controls change.
        ship.speed = 5;
        ship.set_control(c.control);
        EXPECT_EQ(ship.movement_type, c.movement) << c.control;
        EXPECT_EQ(ship.get_control_index(), c.index) << c.control;
        EXPECT_EQ(ship.speed, 2) << "the top speed goes back to 2";
    }
}

// The velocity moves one unit toward the controls per interval: the fourth
// tick after construction, then every fifth.
TEST_F(ActorTest, ShipInertia) {
    SHIP ship(2, 0);
    ship.locate(300, 200);
    key[KEY_RIGHT] = 1;
    std::vector<int> vx;
    for (int t = 0; t < 10; t++) {
        ship.tick(&game);
        vx.push_back(ship.vx);
    }
    EXPECT_EQ(vx, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 2, 2}));
    // Five ticks at velocity 1 and two at velocity 2, each moving twice, make 2 * (5 + 4) = 18, so
    // cx ends at 318. The tick that changes the velocity already moves with the new one.
    EXPECT_EQ(ship.cx, 300 + 2 * (5 * 1 + 2 * 2)) << "moved by its velocity, twice per tick";

    // The five-tick rhythm runs on from the first part: steps came on ticks 4 and 9, so the next
    // fall on 14 and 19, the fourth and ninth of this loop.
    key[KEY_LEFT] = 1;  // both held: the target is 0
    vx.clear();
    for (int t = 0; t < 9; t++) {
        ship.tick(&game);
        vx.push_back(ship.vx);
    }
    EXPECT_EQ(vx, (std::vector<int>{2, 2, 2, 1, 1, 1, 1, 1, 0}));
    // The last tick made a step and so reloaded the countdown; the five ticks below use it up.
    EXPECT_EQ(ship.accel_countdown, 5);

    // At rest on target the countdown stays at 0 and a new target is
    // answered on the very next tick.
    for (int t = 0; t < 5; t++) ship.tick(&game);
    EXPECT_EQ(ship.accel_countdown, 0);
    // Right is still held, so letting go of left makes the target positive again.
    key[KEY_LEFT] = 0;
    ship.tick(&game);
    EXPECT_EQ(ship.vx, 1);
}

TEST_F(ActorTest, ShipFireButtons) {
    // The press is a function because some rows set a key and others a joystick button. Each row
    // also fixes which buttons must not fire for that control.
    struct {
        int control;
        std::function<void()> press;
        bool fires;
    } cases[] = {
        {2, [] { key[KEY_RCONTROL] = 1; }, true},
        {2, [] { key[KEY_LCONTROL] = 1; }, false},
        {3, [] { key[KEY_LCONTROL] = 1; }, true},
        {3, [] { key[KEY_RCONTROL] = 1; }, false},
        {0, [] { joy[0].button[0].b = 1; }, true},
        {1, [] { joy[0].button[0].b = 1; }, true},
        {0, [] { joy[0].button[3].b = 1; }, true},
        {1, [] { joy[0].button[2].b = 1; }, true},
        {1, [] { key[KEY_RCONTROL] = 1; }, false},
        {0, [] { joy[0].num_buttons = 12, joy[0].button[11].b = 1; }, false},  // the pause button
        {0, [] { joy[0].button[4].b = 1; }, false},
        {4, [] { key[KEY_SPACE] = 1; }, true},
        {4, [] { key[KEY_RCONTROL] = 1; }, false},
        {4, [] { joy[0].button[0].b = 1; }, false},
        {2, [] { key[KEY_SPACE] = 1; }, true},  // laptops often lack a right Ctrl
        {3, [] { key[KEY_SPACE] = 1; }, false},
    };
    for (const auto& c : cases) {
        // The key and joystick arrays are global, so a button from the row before would still be
        // held without this.
        release_controls();
        c.press();
        SHIP ship(c.control, 0);
        ship.tick(&game);
        // The trigger reaches every weapon, including those that have no guns yet.
        for (WEAPON* w : ship.weapons) EXPECT_EQ(w->get_trigger(), c.fires) << "control " << c.control;
        // A ship that fires leaves its shots in the game's list. They are deleted for the next
        // row; the ship is a local variable and not in that list.
        for (ACTOR* a : game.actors) delete a;
        game.actors.clear();
    }
}

// Each action of a custom set steers or fires, and only its own key does:
// the arrow keys it replaced no longer move the ship.
TEST_F(ActorTest, CustomKeysSteerAndFire) {
    // The bindings are global and other tests read them, so they are put back at the end. The
    // checks in between are EXPECTs, which do not leave the function early.
    const KEY_BINDINGS saved = custom_keys;
    // In the order of the actions: up, down, left, right, fire, and a sixth that neither moves the
    // ship nor fires, as the KEY_ENTER row shows.
    const int keys[NR_KEY_ACTIONS] = {KEY_I, KEY_K, KEY_J, KEY_L, KEY_LCONTROL, KEY_ENTER};
    for (int a = 0; a < NR_KEY_ACTIONS; a++) custom_keys.bind(a, keys[a]);
    struct {
        int pressed, vx, vy;
        bool fires;
    } cases[] = {
        {KEY_I, 0, -1, false}, {KEY_K, 0, 1, false},       {KEY_J, -1, 0, false},
        {KEY_L, 1, 0, false},  {KEY_LCONTROL, 0, 0, true}, {KEY_ENTER, 0, 0, false},
        {KEY_UP, 0, 0, false}, {KEY_RIGHT, 0, 0, false},   {KEY_SPACE, 0, 0, false},
    };
    for (const auto& c : cases) {
        release_controls();
        key[c.pressed] = 1;
        SHIP ship(CONTROL_CUSTOM, 0);
        ship.locate(300, 200);
        // Four ticks, because the fourth is the first on which a new ship's velocity can change;
        // after three, every row would read 0.
        for (int t = 0; t < 4; t++) ship.tick(&game);
        EXPECT_EQ(ship.vx, c.vx) << key_file_name(c.pressed);
        EXPECT_EQ(ship.vy, c.vy) << key_file_name(c.pressed);
        EXPECT_EQ(ship.weapons[0]->get_trigger(), c.fires) << key_file_name(c.pressed);
        for (ACTOR* a : game.actors) delete a;
        game.actors.clear();
    }
    custom_keys = saved;
}

TEST_F(ActorTest, LetterKeysUseWNotE) {
    SHIP ship(3, 0);
    ship.locate(300, 200);
    key[KEY_E] = 1;
    for (int t = 0; t < 4; t++) ship.tick(&game);
    EXPECT_EQ(ship.vy, 0);
    // The ship has been at rest for four ticks, so its countdown has run out and W is answered on
    // the very next tick.
    key[KEY_W] = 1;
    ship.tick(&game);
    EXPECT_EQ(ship.vy, -1);
}

TEST_F(ActorTest, Blinking) {
    SHIP ship(2, 0);
    const int plain = SPRITE_SHIP, shining = SPRITE_SHIP_INVULNERABLE;
    // From 60 up the ship shines steadily; below that it alternates, 59 and 58 plain and 57
    // shining again, to warn that the time is running out. At zero and below it is plain.
    struct {
        int time, sprite;
    } cases[] = {{-5, plain}, {0, plain},  {610, shining}, {61, shining}, {60, shining},
                 {59, plain}, {58, plain}, {57, shining},  {3, plain},    {1, shining}};
    for (const auto& c : cases) {
        ship.invulnerable_time = c.time;
        EXPECT_EQ(ship.get_sprite_index(), c.sprite) << c.time;
    }
}

// A ship (no sprite: one tile in size) put on the tile at column 2, row 0.
class PowerUp : public ActorTest {
protected:
    // Kept between calls of fly_over, so that effects add up on one ship. The game's actor list
    // holds it too, and deleting the actors leaves this pointer dangling until it is set to null.
    SHIP* ship = nullptr;

    // Low resolution fixes the tile size at 16, which the positions in fly_over rely on.
    void SetUp() override { use_lores(); }

    // Calls the wall check directly and never ticks, so no timer runs and the ship does not move:
    // the values the tests expect are exact sums.
    void fly_over(char tile) {
        set_level({std::string("..") + tile + ".....", "........"});
        if (!ship) ship = static_cast<SHIP*>(add(new SHIP(2, 0)));
        // The centre of the tile: x = 2 * 16 + 8 = 40 and y = 8.
        ship->locate(2 * 16 + 8, 8);
        ship->check_wall_intersects(&game);
    }

    // Null when the newest actor is not a caption. The list must not be empty.
    const SCORETEXT* last_caption() const { return dynamic_cast<const SCORETEXT*>(game.actors.back()); }
};

TEST_F(PowerUp, EachKindHasItsEffectAndCaption) {
    // The values build on those of a new ship: 120 + 600 = 720 ticks of invulnerability, speed 2 +
    // 1, interval 5 - 1. The mag ray gets two guns from its first power-up, the other special
    // weapons one.
    struct {
        char tile;
        const char* caption;
        int color;
        std::function<bool(const SHIP&)> took;
    } cases[] = {
        {'l', "EXTRA LIFE", 159, [](const SHIP& s) { return s.extra_lives == 1; }},
        {'s', "SHIELD UP", 79, [](const SHIP& s) { return s.shield == 2; }},
        {'i', "INVULNERABLE!", 47, [](const SHIP& s) { return s.invulnerable_time == 720; }},
        {'j', "JET UP", 191, [](const SHIP& s) { return s.speed == 3 && s.accel_interval == 4; }},
        {'p', "PASS WALLS!", 13, [](const SHIP& s) { return (s.flags & AF_WALLBOUNCE) != 0; }},
        {'g', "GUN UP", 223, [](const SHIP& s) { return s.nr_guns == 2 && s.weapons[0]->get_nr_guns() == 2; }},
        {'f', "FRAP RAY", 223, [](const SHIP& s) { return s.weapons[1]->get_nr_guns() == 1; }},
        {'m', "MAG RAY", 223, [](const SHIP& s) { return s.weapons[2]->get_nr_guns() == 2; }},
        {'b', "LASER BEAM", 223, [](const SHIP& s) { return s.weapons[3]->get_nr_guns() == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Makes fly_over create a new ship, so that no effect carries over from the row before;
        // the old ship is deleted just below.
        ship = nullptr;
        for (ACTOR* a : game.actors) delete a;
        game.actors.clear();
        fly_over(c.tile);
        EXPECT_TRUE(c.took(*ship));
        EXPECT_EQ(game.get_tile(2, 0).get_powerup_type(), 0) << "taken off the tile";
        ASSERT_EQ(game.actors.size(), 2u);
        const SCORETEXT* caption = last_caption();
        ASSERT_NE(caption, nullptr);
        EXPECT_STREQ(caption->text, c.caption);
        EXPECT_EQ(caption->color, c.color);
        EXPECT_EQ(caption->cx, ship->cx);
        EXPECT_EQ(caption->cy, ship->cy);
        EXPECT_FALSE(ship->is_exploding());
    }
}

TEST_F(PowerUp, UnknownKindIsRemovedSilently) {
    fly_over('.');
    game.get_tilep(2, 0)->set_powerup(6);
    ship->check_wall_intersects(&game);
    EXPECT_EQ(game.get_tile(2, 0).get_powerup_type(), 0);
    // Only the ship is left in the list: the tile was cleared, but no caption was added.
    EXPECT_EQ(game.actors.size(), 1u);
}

TEST_F(PowerUp, JetUpStopsAtSixAndInterval2) {
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 5; i++) {
        fly_over('j');
        seen.push_back({ship->speed, ship->accel_interval});
    }
    // Each step adds 1 to the speed and takes 1 off the interval until its own limit, so the
    // interval stops at 2 one step before the speed reaches 6.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 4}, {4, 3}, {5, 2}, {6, 2}, {6, 2}}));
}

TEST_F(PowerUp, InvulnerabilityAddsFifteenSeconds) {
    fly_over('.');
    // Set after the first call, since that call creates the ship with 120 ticks. The power-up adds
    // its 600 to what is left, 10 + 600, and does not start afresh.
    ship->invulnerable_time = 10;
    fly_over('i');
    EXPECT_EQ(ship->invulnerable_time, 610);
}

TEST_F(PowerUp, GunsKeepCountingPastFive) {
    for (int i = 0; i < 6; i++) fly_over('g');
    EXPECT_EQ(ship->nr_guns, 7);
    ship->weapons[0]->set_trigger(true);
    // Counted only now, because each of the six power-ups has left a caption in the list.
    const size_t before = game.actors.size();
    ship->weapons[0]->tick(&game, ship);
    EXPECT_EQ(game.actors.size(), before + 5) << "the 5-gun pattern";
}

TEST_F(PowerUp, UnderAWallIsNotTaken) {
    fly_over('.');
    TILE* tile = game.get_tilep(2, 0);
    tile->set_powerup(POWERUP_EXTRA_LIFE);
    // The wall is added after the ship is in place, as fly_over would otherwise have destroyed it
    // already. A new ship's 120 ticks of invulnerability do not protect it from walls.
    tile->make_shootable();
    ship->check_wall_intersects(&game);
    EXPECT_EQ(ship->extra_lives, 0);
    EXPECT_EQ(tile->get_powerup_type(), POWERUP_EXTRA_LIFE);
    EXPECT_TRUE(ship->is_exploding()) << "the wall destroys the ship";
    EXPECT_TRUE(tile->is_shootable()) << "the ship is no bullet";
}

TEST_F(PowerUp, PassWallsFliesThroughEveryWall) {
    fly_over('p');
    for (char wall : {'#', '%'}) {
        fly_over(wall);
        EXPECT_FALSE(ship->is_exploding());
        EXPECT_TRUE(game.get_tile(2, 0).is_solid());
    }
    // Still the '%' wall of the loop's last pass, now with a power-up under it.
    TILE* tile = game.get_tilep(2, 0);
    tile->set_powerup(POWERUP_SHIELD_UP);
    ship->check_wall_intersects(&game);
    EXPECT_EQ(ship->shield, 1) << "not under a wall either";
}

// Icons are 4x4 squares of their own colour, so that their places show.
TEST_F(ActorTest, StatusLine) {
    use_lores();  // T 16: x0 = 8 + 80
    struct {
        int sprite;
        unsigned char color;
    } icons[] = {{SPRITE_ICON_EXTRA_LIFE, 201}, {SPRITE_ICON_SHIELD_UP, 202}, {SPRITE_ICON_JET_UP, 203},
                 {SPRITE_ICON_GUN_UP, 204},     {SPRITE_ICON_FRAP_RAY, 205},  {SPRITE_ICON_MAG_RAY, 206},
                 {SPRITE_ICON_LASER_BEAM, 207}};
    std::vector<SPRITE_SIZE> sizes;
    for (const auto& i : icons) sizes.push_back({i.sprite, 4, 4, i.color});
    load_sprites(sizes);
    BITMAP* bmp = create_bitmap(320, 32);
    const int t = 16, x0 = 5 * t + t / 2, y = t / 2;
    // Reads one pixel inside the icon's corner: slot 0 is read at x = 88 + 1 and y = 8 + 1.
    auto icon_at = [&](int slot) { return getpixel(bmp, x0 + slot * t + 1, y + 1); };

    SHIP ship(2, 3);
    // Allegro does not clear a new bitmap, so without this the slots expected to be empty could
    // hold anything.
    clear_to_color(bmp, 0);
    ship.paint_status(bmp, 5 * t, y);
    EXPECT_EQ(icon_at(0), 201);
    EXPECT_EQ(icon_at(2), 202);
    EXPECT_EQ(icon_at(4), 203);
    EXPECT_EQ(icon_at(6), 204);
    // The first four icons each leave the next slot for their value, hence 0, 2, 4 and 6; the
    // special weapons have no value and stand side by side.
    for (int slot : {8, 9, 10}) EXPECT_EQ(icon_at(slot), 0) << "no special weapons yet";
    bool lives_value = false;
    // Searches the whole of slot 1, x from 104 to 119, for one pixel of the text colour, so the
    // test does not depend on the shape of the digits.
    for (int x = x0 + t; x < x0 + 2 * t; x++)
        for (int yy = y; yy < y + t; yy++) lives_value |= getpixel(bmp, x, yy) == 159;
    EXPECT_TRUE(lives_value) << "the lives right of their icon in colour 159";

    // Each special weapon keeps its own slot: the mag ray shows in slot 9 and does not move up
    // into the empty slot 8.
    ship.weapons[2]->increase_nr_guns();  // the mag ray only
    clear_to_color(bmp, 0);
    ship.paint_status(bmp, 5 * t, y);
    EXPECT_EQ(icon_at(8), 0);
    EXPECT_EQ(icon_at(9), 206);
    EXPECT_EQ(icon_at(10), 0);
    destroy_bitmap(bmp);
}

}  // namespace
