// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game on the real data: construction and the level set, the tick
// with its fades, scrolling, activation, deaths and level changes, the
// painting and the game's keys.
#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_types.h"
#include "actors/explosion.h"
#include "actors/scoretext.h"
#include "actors/ship.h"
#include "app/globals.h"
#include "display/outl_text.h"
#include "display/scrsys.h"
#include "display/soundsys.h"
#include "display/spritesys.h"
#include "game/game.h"
#include "game/game_random.h"
#include "level/level.h"
#include "level/powerup.h"
#include "level/tile.h"
#include "real_game.h"
#include "settings/key_bindings.h"

namespace {

// Drives a whole game on the real data, mostly through tick, handle_key and the paint calls, and
// then compares its fields, its actor list or its pixels with what the rules give. The helper here
// packs a key the way Allegro's readkey does, scancode in the high byte and character in the low
// one, which is the form handle_key takes. A new game is still fading in and nothing moves until
// that ends, so tests of play call start_playing first. Resolution, palette, key and joystick
// state, custom keys and the random generator are global, so a change to them can reach the next
// test.
int readkey_value(int scancode, int ch) { return scancode << 8 | ch; }

class Game : public ::testing::Test {
protected:
    // Declared before the game because members are built in this order: the data has to be loaded
    // when the game's constructor reads its levels, and it has to outlast the game.
    REAL_DATA data;
    GAME game;

    // Past the fade-in, as if 64 ticks had run.
    void start_playing() {
        // Position 64 with direction 0 is the state the 64 fade-in ticks leave behind. Both are
        // needed, since a direction of 1 would go on fading.
        game.fade_pos = 64;
        game.fade_dir = 0;
    }

    // An enemy that stands still in the middle of the screen.
    ACTOR* add_enemy(int flags, int score) {
        // Starts as a copy of the first actor type, so it has a valid sprite, and then gets its
        // own flags, score and place. The game takes it over with add_actor.
        ACTOR* a = new ACTOR(actor_type[0]);
        a->flags = AF_ENEMY | flags;
        a->score_val = score;
        a->speed = 0;
        a->locate(400, 300);
        game.add_actor(a);
        return a;
    }

    int count_enemies() const {
        return (int)std::count_if(game.actors.begin(), game.actors.end(), [](ACTOR* a) { return a->is_enemy(); });
    }
    // Delayed explosions included.
    int count_explosions() const {
        return (int)std::count_if(game.actors.begin(), game.actors.end(),
                                  [](ACTOR* a) { return dynamic_cast<EXPLOSION*>(a) != nullptr; });
    }

    void type(const std::string& s) {
        // Scancode 0 leaves only the character to act on. The cast keeps a negative char from
        // spreading its sign over the scancode bits.
        for (char c : s) game.handle_key(readkey_value(0, (unsigned char)c));
    }

    // A level drawn from rows of type bytes: '#' wall, 'e' marker of enemy 0.
    void set_level(const std::vector<std::string>& rows) {
        // The width comes from the first row, so there must be at least one row and the others
        // must be as long.
        BITMAP* image = create_bitmap((int)rows[0].size(), (int)rows.size());
        for (int y = 0; y < image->h; y++)
            for (int x = 0; x < image->w; x++)
                putpixel(image, x, y, rows[y][x] == '#' ? 1 : rows[y][x] == 'e' ? 32 : 0);
        // The game owns its level through a plain pointer, so the old one is freed before it is
        // replaced. The actors stay as they are.
        delete game.level;
        game.level = new LEVEL();
        game.level->set_tile_data(image);
        destroy_bitmap(image);
    }
};

TEST_F(Game, ANewGame) {
    EXPECT_EQ(game.level_nr, 1);
    ASSERT_NE(game.level, nullptr);
    ASSERT_NE(game.prev_level, nullptr);
    EXPECT_GT(game.level->get_width(), 0) << "levels/level00.pcx";
    EXPECT_GT(game.prev_level->get_width(), 0) << "levels/startlevel.pcx";
    EXPECT_EQ(game.scroll_col, 0);
    EXPECT_EQ(game.scroll_fine, 0);
    EXPECT_EQ(game.banner_time, 120);
    EXPECT_EQ(game.fade_dir, 1);
    EXPECT_EQ(game.fade_pos, 0);
    ASSERT_EQ(game.actors.size(), 1u);
    EXPECT_EQ(game.ship, game.actors.front());
    EXPECT_TRUE(game.ship->is_player());
    EXPECT_EQ(game.ship->get_extra_lives(), 3);
    EXPECT_EQ(game.player.lives, 3);
    EXPECT_EQ(game.player.score, 0);
    EXPECT_FALSE(game.done);
}

TEST_F(Game, LoadingLevelsOfTheSet) {
    // A number below the set gives null and nothing more, while one past its end also ends the
    // game.
    EXPECT_EQ(game.load_level(-1), nullptr);
    EXPECT_FALSE(game.done);
    EXPECT_EQ(game.load_level(NR_LEVELS + 1), nullptr);
    EXPECT_TRUE(game.done);
    // The set runs from 0 to NR_LEVELS inclusive. The game is already done by now, which does not
    // stop a level from being loaded.
    for (int nr = 0; nr <= NR_LEVELS; nr++) {
        LEVEL* l = game.load_level(nr);
        ASSERT_NE(l, nullptr) << nr;
        EXPECT_GT(l->get_width(), 0) << leveldef[nr].file;
        EXPECT_EQ(l->get_height(), 15) << leveldef[nr].file;
        // The loaded level belongs to the caller; the game's own level is not touched.
        delete l;
    }
}

TEST_F(Game, TheFirstTicksOnlyFadeIn) {
    // Steering and fire are held throughout, so a fade-in that let the controls through would move
    // the ship or add a shot.
    key[KEY_RIGHT] = key[KEY_RCONTROL] = 1;
    const int x = game.ship->cx;
    for (int i = 0; i < 64; i++) game.tick();
    EXPECT_EQ(game.fade_dir, 0);
    EXPECT_EQ(game.fade_pos, 64);
    EXPECT_EQ(game.ship->cx, x);
    EXPECT_EQ(game.actors.size(), 1u) << "no shot while fading";
    EXPECT_EQ(game.scroll_total, 0);
    EXPECT_EQ(game.banner_time, 120) << "the banner waits for the scrolling";
    // Tick 65 is the first one that plays: the held fire key takes effect and the level scrolls by
    // 2 pixels.
    game.tick();
    EXPECT_GT(game.actors.size(), 1u) << "the first playing tick fires";
    EXPECT_EQ(game.scroll_total, 2);
}

TEST_F(Game, ScrollStepsInBothResolutions) {
    for (bool lores : {false, true}) {
        lores ? globals.go_lores() : globals.go_hires();
        game.scroll_fine = 0;
        game.scroll_col = 0;
        // A column takes 16 ticks in both resolutions: 16 * 2 = 32 pixels in the high one, 16 * 1
        // = 16 in the low one.
        const int t = globals.tile_size, step = lores ? 1 : 2;
        for (int i = 1; i <= 16; i++) {
            // The fine scroll reaches a whole tile, 32, before the column changes. The next step
            // then gives column 1 and fine scroll 2, so scroll_x is 32 + 2 = 34.
            game.advance_scroll(1);
            EXPECT_EQ(game.scroll_fine, i * step) << lores << " " << i;
            EXPECT_EQ(game.scroll_col, 0);
        }
        game.advance_scroll(1);
        EXPECT_EQ(game.scroll_fine, step) << "a column step every 16 ticks";
        EXPECT_EQ(game.scroll_col, 1);
        EXPECT_EQ(game.scroll_x, t + step);
    }
    // The resolution is global, so the high one is put back for the tests that follow.
    globals.go_hires();
}

TEST_F(Game, TheScreenStopsPastTheLastColumn) {
    const int w = game.level->get_width();
    // With a full fine scroll the next step would normally go on to the next column. Past the last
    // one only the fine part starts over, at 2.
    game.scroll_col = w;
    game.scroll_fine = 32;
    const int total = game.scroll_total;
    game.advance_scroll(1);
    EXPECT_EQ(game.scroll_col, w);
    EXPECT_EQ(game.scroll_fine, 2);
    EXPECT_EQ(game.scroll_total, total + 2) << "the backgrounds keep moving";
}

TEST_F(Game, AMarkerEnteringAtTheRightEdge) {
    std::vector<std::string> rows(15, std::string(30, '.'));
    rows[3][24] = 'e';
    set_level(rows);
    // One step before a column change: the advance makes the column 4, and with 640 / 32 = 20
    // columns on the screen, column 24 is the one that comes in.
    game.scroll_col = 3;
    game.scroll_fine = 32;
    game.advance_scroll(1);  // column 24 = 4 + 20 comes into view
    // The ship and the new enemy, which is appended at the back.
    ASSERT_EQ(game.actors.size(), 2u);
    ACTOR* a = game.actors.back();
    EXPECT_EQ(a->base_sprite, actor_type[0].base_sprite);
    EXPECT_EQ(a->get_cx(), 640 + a->get_w() / 2) << "left edge on the screen's right edge";
    EXPECT_EQ(a->get_cy(), 3 * 32 + 16);
    EXPECT_FALSE(game.get_tile(24, 3).is_actor()) << "the marker is used up";
}

// Records who tests whom.
struct SPY : ACTOR {
    // A pointer, so that several spies write into one list and the order of their calls can be
    // compared.
    std::vector<std::pair<ACTOR*, ACTOR*>>* calls;
    explicit SPY(std::vector<std::pair<ACTOR*, ACTOR*>>* c) : calls(c) { speed = 0; }
    // Replaces the real intersection test, so a spy neither deals nor takes damage here.
    void check_actor_intersect(ACTOR& other) override { calls->push_back({this, &other}); }
};

TEST_F(Game, EachPairOfLivingActorsIsTestedOnceByTheLaterOne) {
    start_playing();
    std::vector<std::pair<ACTOR*, ACTOR*>> calls;
    SPY* a = new SPY(&calls);
    SPY* b = new SPY(&calls);
    game.add_actor(a);
    game.add_actor(b);
    game.tick();
    using PAIR = std::pair<ACTOR*, ACTOR*>;
    // The list holds the ship, a and b in this order. The later actor asks about the earlier ones,
    // so b tests a and a tests the ship, but a does not test b.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), PAIR(b, a)), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), PAIR(a, b)), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), PAIR(a, game.ship)), 1);

    calls.clear();
    a->shield = 0;  // dead: it is no partner, and it is removed
    game.tick();
    // The tick removes the dead actor from the game, so its pointer is only compared here and not
    // followed.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [a](auto p) { return p.first == a || p.second == a; }), 0);
}

TEST_F(Game, OnlyPairsWhoseBoxesShareAPixelAreTested) {
    start_playing();
    std::vector<std::pair<ACTOR*, ACTOR*>> calls;
    SPY* a = new SPY(&calls);
    SPY* b = new SPY(&calls);
    // The sprite gives an actor its box. Both spies get the same one, so a single width and height
    // describe the two.
    a->base_sprite = b->base_sprite = 27;  // a small enemy
    // Added before b, so b is the one that does the testing.
    game.add_actor(a);
    game.add_actor(b);
    const int w = b->get_w(), h = b->get_h();
    // Where the earlier actor stands from the later one: boxes that share
    // one column, one row or one corner pixel, and boxes one pixel apart.
    const struct {
        int dx, dy;
        bool tested;
    } cases[] = {
        {-(w - 1), 0, true},  {-w, 0, false},    {w - 1, 0, true},      {w, 0, false},
        {0, -(h - 1), true},  {0, -h, false},    {0, h - 1, true},      {0, h, false},
        {w - 1, h - 1, true}, {w, h - 1, false}, {-(w - 1), -h, false},
    };
    for (const auto& c : cases) {
        b->locate(300, 240);
        a->locate(300 + c.dx, 240 + c.dy);
        calls.clear();
        game.tick();
        // The explicit types turn the spy pointers into actor pointers, so that the pair has the
        // type of the list's elements.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::make_pair<ACTOR*, ACTOR*>(b, a)), c.tested ? 1 : 0)
            << "dx " << c.dx << ", dy " << c.dy;
    }
}

TEST_F(Game, ABossKilledWithTwoEnemiesAliveCreditsEveryoneTwice) {
    start_playing();
    // The order of adding matters: one enemy stands before the boss in the list and one after it.
    add_enemy(0, 10);
    ACTOR* boss = add_enemy(AF_BOSS, 1000);
    add_enemy(0, 100);
    // Only the boss is dead at the start of the tick. Its end kills the other enemies during the
    // same walk over the list, so the one behind it explodes in this tick and the one before it in
    // the next.
    boss->shield = 0;
    game.tick();
    EXPECT_EQ(game.level_nr, 2);
    EXPECT_EQ(game.banner_time, 120) << "the next level's banner starts";
    // Twenty-one columns left of the new level, one more than the screen is wide, so it starts out
    // of sight behind the previous level's last column.
    EXPECT_EQ(game.scroll_col, -21);
    EXPECT_EQ(count_explosions(), 8 + 1) << "the boss and the enemy after it";
    game.tick();  // the enemy before the boss explodes now
    EXPECT_EQ(count_explosions(), 8 + 2);
    // 10 + 1000 + 100 = 1110 points, credited twice: 2220.
    EXPECT_EQ(game.player.score, 2 * (10 + 1000 + 100));
    // Explosions of enemies count as enemies themselves: eight from the boss and one from each of
    // the other two.
    EXPECT_EQ(count_enemies(), 10) << "only their explosions are left";
}

TEST_F(Game, ABossLeavingTheScreenEndsTheLevel) {
    start_playing();
    ACTOR* boss = add_enemy(AF_BOSS, 1000);
    // Moving left from x = -500, far outside the screen, so this tick finds that it has left.
    boss->speed = -1;
    boss->locate(-500, 300);
    game.tick();
    EXPECT_EQ(game.level_nr, 2);
    // The level's end kills it like every enemy still there, so it is
    // credited twice and bursts behind the edge.
    EXPECT_EQ(game.player.score, 2000);
    EXPECT_EQ(count_explosions(), 8);
}

// The tile of the first power-up of the current level.
std::pair<int, int> first_powerup(GAME& game) {
    // Goes column by column from the left, and returns a pair of -1 when the level has none.
    for (int x = 0; x < game.level->get_width(); x++)
        for (int y = 0; y < game.level->get_height(); y++)
            if (game.get_tile(x, y).get_powerup_type()) return {x, y};
    return {-1, -1};
}

TEST_F(Game, TheShipLostWithALifeLeftFadesOutAndRestartsTheLevel) {
    start_playing();
    auto [px, py] = first_powerup(game);
    ASSERT_GE(px, 0);
    // Leaves a trace in the loaded level: if the power-up is back later, the level was read again
    // and not reused.
    game.get_tilep(px, py)->clear_powerup();
    // The life count is taken from the ship when it is lost, so 1 here becomes 0 for the player
    // and leaves one more try.
    game.ship->set_extra_lives(1);
    game.ship->kill_unconditionally();
    game.tick();
    ASSERT_NE(game.ship, nullptr);
    EXPECT_TRUE(game.ship->is_explosion()) << "its explosion stands in for it";
    EXPECT_EQ(game.player.lives, 0);
    // Counts the tick that blew up the ship. The limit of 100 keeps a ship pointer that is not
    // cleared from looping for good.
    int ticks = 1;
    while (game.ship && ticks < 100) {
        game.tick();
        ticks++;
    }
    // The fade-out begins only when the explosion is over and the ship pointer is null.
    EXPECT_EQ(game.fade_dir, -1);
    EXPECT_EQ(game.fade_pos, 64);
    const int col = game.scroll_col;
    // From 64 down to 1 takes 63 ticks. The restart waits for tick 64, when the picture is dark.
    for (int i = 0; i < 63; i++) game.tick();
    EXPECT_EQ(game.fade_pos, 1);
    EXPECT_EQ(game.scroll_col, col) << "not restarted yet, and not scrolling";
    game.tick();
    EXPECT_EQ(game.fade_dir, 1);
    EXPECT_EQ(game.scroll_col, -21);
    EXPECT_EQ(game.banner_time, 120);
    ASSERT_EQ(game.actors.size(), 1u);
    ASSERT_NE(game.ship, nullptr);
    EXPECT_TRUE(game.ship->is_player());
    EXPECT_EQ(game.ship->get_extra_lives(), 0);
    EXPECT_NE(game.get_tile(px, py).get_powerup_type(), 0) << "the level is read afresh";
    // The fade back in takes another 64 ticks, and the level keeps its starting column throughout.
    for (int i = 0; i < 64; i++) game.tick();
    EXPECT_EQ(game.fade_dir, 0);
    EXPECT_EQ(game.scroll_col, -21) << "no scrolling while fading in";
}

TEST_F(Game, TheShipLostWithNoLifeLeftEndsTheGameWithoutAFade) {
    start_playing();
    // With 0 extra lives the loss gives -1, which ends the game instead of restarting the level.
    game.ship->set_extra_lives(0);
    game.ship->kill_unconditionally();
    game.tick();
    EXPECT_EQ(game.player.lives, -1);
    // The explosion still runs to its end first. The direction is checked after each tick, so even
    // a short fade would be seen.
    for (int i = 0; i < 100 && !game.done; i++) {
        game.tick();
        EXPECT_EQ(game.fade_dir, 0);
    }
    EXPECT_TRUE(game.done);
    EXPECT_EQ(game.ship, nullptr);
}

TEST_F(Game, TheLastBossEndsTheGame) {
    start_playing();
    // Set by hand to the last level, so that killing the boss asks for one past the set. That load
    // gives null and marks the game as done.
    game.level_nr = NR_LEVELS;
    game.kill_boss();
    EXPECT_EQ(game.level_nr, NR_LEVELS + 1);
    EXPECT_TRUE(game.done);
    EXPECT_EQ(game.level, nullptr);
    ASSERT_NE(game.ship, nullptr);
    // Ticks after the end must cope with a null level and must not harm the ship.
    game.tick();
    game.tick();
    EXPECT_FALSE(game.ship->is_dead()) << "the game was won with its ship";
    BITMAP* frame = create_bitmap(640, 480);
    game.paint_frame(frame);  // the previous level still shows; nothing reads a null level
    // The null level moves on to become the previous one, so both pointers are null and the tick
    // and the paint below run with no level at all.
    game.kill_boss();         // the level skip once more before the play loop stops
    EXPECT_EQ(game.level, nullptr);
    EXPECT_EQ(game.prev_level, nullptr);
    EXPECT_EQ(game.load_level(9), nullptr);
    game.tick();
    game.paint_frame(frame);
    destroy_bitmap(frame);
}

TEST_F(Game, ColorizingThePalette) {
    PALETTE pal = {};
    pal[0] = {0, 0, 0, 0};
    pal[1] = {63, 63, 63, 0};
    pal[2] = {0, 63, 0, 0};  // lum 31
    // Each entry becomes a mix of the two colours by its brightness: the bright one times lum / 64
    // plus the dark one times the rest. Green comes from the bright colour alone, so white gives
    // 63 * 63 / 64 = 62 and the plain green 63 * 31 / 64 = 30. Red is 63 in both colours and stays
    // 63.
    colorize_palette(pal, RGB{63, 63, 0, 0}, RGB{63, 0, 0, 0});
    EXPECT_EQ((int)pal[0].r, 63);
    EXPECT_EQ((int)pal[0].g, 0);
    EXPECT_EQ((int)pal[1].r, 63);
    EXPECT_EQ((int)pal[1].g, 62);
    EXPECT_EQ((int)pal[1].b, 0);
    EXPECT_EQ((int)pal[2].g, 63 * 31 / 64);
}

TEST_F(Game, TheFadesSetThePaletteStepByStep) {
    RGB* target = get_game_palette();
    // Looks for the brightest entry, because a dark one would look the same at each step of the
    // fade.
    int bright = 0;
    for (int i = 1; i < 256; i++)
        if (target[i].r + target[i].g + target[i].b > target[bright].r + target[bright].g + target[bright].b)
            bright = i;
    game.tick();
    RGB now;
    get_color(bright, &now);
    // The first of 64 steps, in whole numbers: a red of 63 shows 63 * 1 / 64 = 0 now, 63 * 32 / 64
    // = 31 after 32 ticks and the full 63 after 64.
    EXPECT_EQ((int)now.r, target[bright].r * 1 / 64);
    for (int i = 0; i < 31; i++) game.tick();
    get_color(bright, &now);
    EXPECT_EQ((int)now.r, target[bright].r * 32 / 64);
    for (int i = 0; i < 32; i++) game.tick();
    get_color(bright, &now);
    EXPECT_EQ((int)now.r, target[bright].r);
}

TEST_F(Game, TheCheatWords) {
    // left_typed is what the buffer still holds afterwards: a completed word empties it, an
    // unfinished one stays.
    struct CASE {
        const char* typed;
        bool cheat_keys;
        bool colorize;
        const char* left_typed;
    } cases[] = {
        {"BRAVOCUSTARD", true, false, ""},
        {"bravocustard", false, false, "bravocustard"},  // only in upper case
        {"XBRAVOCUSTARD", false, false, ""},             // a stray letter spoils it; the 13th empties the buffer
        {"MOONWALK", false, true, ""},
        {"BRAVOCUS", false, false, "BRAVOCUS"},
        {"BRAVOCUSTARDBRAVOCUSTARD", false, false, ""},  // on, then off again
    };
    for (const CASE& c : cases) {
        // A game of its own for each word, since the buffer and the switches last as long as the
        // game.
        GAME g;
        for (const char* p = c.typed; *p; p++) g.handle_key(readkey_value(0, (unsigned char)*p));
        EXPECT_EQ(g.cheat_keys, c.cheat_keys) << c.typed;
        EXPECT_EQ(g.colorize, c.colorize) << c.typed;
        EXPECT_EQ(g.typed, c.left_typed) << c.typed;
        // True for the word typed twice as well: the second time switches the cheat keys off
        // again, but the game stays marked as cheated. Behind a stray X the word is found at 1,
        // not 0.
        const bool first_word = std::string(c.typed).find("BRAVOCUSTARD") == 0;
        EXPECT_EQ(g.cheated, first_word) << c.typed;
        if (first_word) {
            EXPECT_STREQ(g.player.get_name(), "CHEATER!");
        }
    }
}

// Only a game on ranked rules, without the first cheat word and with points
// scored may take a row of the hall of fame.
TEST_F(Game, WhichGamesEarnARow) {
    struct Case {
        const char* what;
        int difficulty, score;
        const char* typed;
        bool earns;
    } cases[] = {
        {"points on Normal", DIFFICULTY_NORMAL, 10, "", true},
        {"a point on Hard", DIFFICULTY_HARD, 1, "", true},
        {"no points", DIFFICULTY_NORMAL, 0, "", false},
        {"Easy", DIFFICULTY_EASY, 500, "", false},
        {"the first cheat word", DIFFICULTY_NORMAL, 500, "BRAVOCUSTARD", false},
        {"the second word is no cheat", DIFFICULTY_NORMAL, 500, "MOONWALK", true},
    };
    for (const Case& c : cases) {
        GAME g(c.difficulty);
        for (const char* p = c.typed; *p; p++) g.handle_key(readkey_value(0, (unsigned char)*p));
        // Set directly after the typing, so the case decides on the points and no play is needed.
        g.player.score = c.score;
        EXPECT_EQ(g.earns_row(), c.earns) << c.what;
    }
}

TEST_F(Game, BackspaceAndTheSpaceInTheCheatBuffer) {
    type("BRAVO");
    // Backspace drops the whole buffer, not just its last letter.
    game.handle_key(readkey_value(KEY_BACKSPACE, 8));
    EXPECT_EQ(game.typed, "");
    EXPECT_EQ(game.typed, "");
    type("BRAVO CUSTARD");
    EXPECT_TRUE(game.cheat_keys) << "the space is no letter and is skipped";
}

TEST_F(Game, TheTintTogglesAndTheSecondWordIsNoCheat) {
    type("MOONWALK");
    EXPECT_TRUE(game.colorize);
    EXPECT_FALSE(game.cheated);
    PALETTE tinted;
    // Copied first, because colorize_palette changes the palette it is given and the plain one is
    // needed again below.
    for (int i = 0; i < 256; i++) tinted[i] = get_game_palette()[i];
    colorize_palette(tinted, game.tint_bright, game.tint_dark);
    // Compares what the display is set to, entry by entry, and looks only at the three colour
    // parts.
    auto shows = [](const RGB* pal) {
        for (int i = 0; i < 256; i++) {
            RGB c;
            get_color(i, &c);
            if (c.r != pal[i].r || c.g != pal[i].g || c.b != pal[i].b) return false;
        }
        return true;
    };
    // No tick runs between the word and this check, so typing it has to set the palette itself.
    EXPECT_TRUE(shows(tinted));
    type("MOONWALK");
    EXPECT_FALSE(game.colorize);
    EXPECT_TRUE(shows(get_game_palette())) << "the plain palette at once";
}

TEST_F(Game, FunctionKeysPlacePowerUpsOnlyWithTheCheatKeys) {
    start_playing();
    std::vector<std::string> rows(15, std::string(40, '.'));
    set_level(rows);
    // 5 * 32 + 7 = 167 lies inside column 5, and 5 + 18 = 23 is the column that is looked at.
    game.scroll_x = 5 * 32 + 7;
    auto powerups_in_column = [this](int col) {
        int n = 0;
        // Counts over the whole column, since the row of the power-up is not fixed by this test.
        for (int y = 0; y < 15; y++) n += game.get_tile(col, y).get_powerup_type() == POWERUP_INVULNERABLE;
        return n;
    };
    game.handle_key(readkey_value(KEY_F1, 0));
    EXPECT_EQ(powerups_in_column(23), 0);
    type("BRAVOCUSTARD");
    game.handle_key(readkey_value(KEY_F1, 0));
    EXPECT_EQ(powerups_in_column(23), 1) << "18 columns right of the left edge's column";
}

TEST_F(Game, PauseAndEscFromThePause) {
    start_playing();
    game.handle_key(readkey_value(KEY_ESC, 27));
    EXPECT_TRUE(game.paused);
    const int total = game.scroll_total, count = game.tick_count;
    game.tick();
    EXPECT_EQ(game.scroll_total, total) << "nothing moves while paused";
    EXPECT_EQ(game.tick_count, count + 1) << "but the ticks are counted";
    // X would destroy the ship during play. In the pause it is used up by resuming.
    game.handle_key(readkey_value(KEY_X, 'x'));
    EXPECT_FALSE(game.paused) << "any key resumes";
    EXPECT_FALSE(game.ship->is_dead()) << "and does nothing else";

    // Esc in the pause asks first: Esc again, or any other key, goes on;
    // Enter ends the game.
    for (int k : {KEY_ESC, KEY_SPACE}) {
        // The first Esc pauses, the second asks, and the next key is the answer.
        game.handle_key(readkey_value(KEY_ESC, 27));
        game.handle_key(readkey_value(KEY_ESC, 27));
        EXPECT_TRUE(game.asking_end);
        game.handle_key(readkey_value(k, k == KEY_ESC ? 27 : ' '));
        EXPECT_FALSE(game.paused);
        EXPECT_FALSE(game.asking_end);
        EXPECT_FALSE(game.ship->is_dead()) << "goes on after " << k;
    }
    game.handle_key(readkey_value(KEY_ESC, 27));
    game.handle_key(readkey_value(KEY_ESC, 27));
    game.handle_key(readkey_value(KEY_ENTER, 13));
    EXPECT_FALSE(game.paused);
    // Enter sets the lives below zero as well as killing the ship, so the end of the explosion
    // ends the game instead of restarting the level.
    EXPECT_EQ(game.player.lives, -1);
    EXPECT_TRUE(game.ship->is_dead());
    for (int i = 0; i < 100 && !game.done; i++) game.tick();
    EXPECT_TRUE(game.done) << "no ship follows";

    // The ship already lost, with a life left: Esc from the pause during its
    // explosion or the fade-out ends the game once that is over.
    const struct {
        // The lambdas capture nothing, so they fit a plain function pointer.
        const char* when;
        bool (*reached)(const GAME&);
    } losses[] = {
        {"the explosion", [](const GAME& g) { return g.ship && g.ship->is_explosion(); }},
        {"the fade-out", [](const GAME& g) { return g.fade_dir < 0 && g.fade_pos < 40; }},
    };
    for (const auto& loss : losses) {
        GAME g;
        g.fade_pos = 64;
        g.fade_dir = 0;
        // One life left, so without the Esc the level would restart and a new ship would appear.
        g.ship->set_extra_lives(1);
        g.ship->kill_unconditionally();
        // Runs the game up to the wanted moment. The assertion after it catches the case that 200
        // ticks were not enough.
        for (int i = 0; i < 200 && !loss.reached(g); i++) g.tick();
        ASSERT_TRUE(loss.reached(g)) << loss.when;
        g.handle_key(readkey_value(KEY_ESC, 27));
        g.handle_key(readkey_value(KEY_ESC, 27));
        g.handle_key(readkey_value(KEY_ENTER, 13));
        int ticks = 0;
        bool new_ship = false;
        for (; ticks < 200 && !g.done; ticks++) {
            g.tick();
            // Looked at after each tick and remembered, so a ship that appears only briefly is
            // noticed. The explosion standing in for the ship is no player and does not count.
            new_ship = new_ship || (g.ship && g.ship->is_player());
        }
        EXPECT_FALSE(new_ship) << loss.when;
        EXPECT_TRUE(g.done) << loss.when;
        // The end waits for the explosion or the fade to finish; a game ended on the spot would
        // take no ticks.
        EXPECT_GT(ticks, 1) << loss.when << " runs to its end first";
        EXPECT_LT(g.player.lives, 0) << loss.when;
    }
}

// A screen system that keeps what reached the screen: a whole frame, or
// only the parts that changed.
class KEPT_SCREEN : public SCRSYS {
public:
    // The game draws into frame, and only a flip copies from it to shown. A part that was redrawn
    // but not reported as changed therefore stays old in shown.
    BITMAP* frame = create_bitmap(640, 480);
    BITMAP* shown = create_bitmap(640, 480);
    ~KEPT_SCREEN() override {
        destroy_bitmap(frame);
        destroy_bitmap(shown);
    }
    BITMAP* _get_backbuf() override { return frame; }
    void _flip() override { blit(frame, shown, 0, 0, 0, 0, 640, 480); }
    void _flip_changes(const std::vector<SCREEN_RECT>& changed) override {
        for (const SCREEN_RECT& r : changed) blit(frame, shown, r.x, r.y, r.x, r.y, r.w, r.h);
    }
};

// A paused game redraws and shows only what its texts change; the screen
// still shows what a whole paint shows, through the texts' blinking, their
// colours and a notice running out meanwhile.
TEST_F(Game, APausedFrameIsTheWholeFrame) {
    KEPT_SCREEN kept;
    // Points the global at a local object, so it has to be cleared before the test ends.
    SCRSYS::scrsys = &kept;
    BITMAP* whole = create_bitmap(640, 480);
    start_playing();
    for (int i = 0; i < 10; i++) game.tick();
    // Forty ticks are half of the loop below, so the notice runs out in the middle of the pause.
    game.show_notice("Extra life", 40);
    game.handle_key(readkey_value(KEY_ESC, 27));
    int differing_frames = 0;
    for (int i = 0; i < 80; i++) {
        // The same state is painted twice: paint goes through the screen system and may update
        // only parts, paint_frame draws the whole picture into a bitmap of its own.
        game.tick();
        game.paint();
        game.paint_frame(whole);
        bool same = true;
        // A row is compared as 640 bytes, one for each pixel of the palette picture.
        for (int y = 0; y < 480 && same; y++) same = memcmp(kept.shown->line[y], whole->line[y], 640) == 0;
        differing_frames += !same;
    }
    EXPECT_EQ(differing_frames, 0);
    destroy_bitmap(whole);
    SCRSYS::scrsys = nullptr;
}

// The highest of more than four buttons pauses and resumes on each new
// press, in the two gamepad devices only.
TEST_F(Game, TheGamepadsPauseButton) {
    start_playing();
    // The rows are one continuous history, not separate cases: a press counts only when the button
    // was up in the row before, and paused carries over. Buttons count from 0, so with ten of them
    // the highest is 9. With four buttons or fewer none is set aside for the pause.
    struct {
        int control, buttons, held;  // held: the one button down, -1 none
        bool paused;
        const char* what;
    } frames[] = {
        {CONTROL_JOYPAD, 10, 9, false, "held as the game starts: no press"},
        {CONTROL_JOYPAD, 10, -1, false, "let go"},
        {CONTROL_JOYPAD, 10, 9, true, "a press pauses"},
        {CONTROL_JOYPAD, 10, 9, true, "held: still paused"},
        {CONTROL_JOYPAD, 10, -1, true, "let go"},
        {CONTROL_JOYPAD, 10, 9, false, "a second press resumes"},
        {CONTROL_JOYPAD, 10, 0, false, "a fire button"},
        {CONTROL_JOYPAD, 4, 3, false, "four buttons: all of them fire"},
        {CONTROL_JOYSTICK, 5, 4, true, "the fifth of five pauses"},
        {CONTROL_JOYSTICK, 5, -1, true, "let go"},
        {CONTROL_ARROWS, 5, 4, true, "with the keys a press does nothing"},
        {CONTROL_ARROWS, 5, -1, true, "let go"},
        {CONTROL_CUSTOM, 5, 4, true, "with the keys a press does nothing"},
        {CONTROL_JOYSTICK, 5, -1, true, "let go"},
        {CONTROL_JOYSTICK, 5, 4, false, "a press resumes"},
    };
    int n = 0;
    for (const auto& f : frames) {
        // Allegro's joystick state is global. It is cleared each time, so only the button of this
        // row is down.
        memset(&joy[0], 0, sizeof joy[0]);
        joy[0].num_buttons = f.buttons;
        if (f.held >= 0) joy[0].button[f.held].b = 1;
        // The device changes in mid-game. Under the keyboard controls a press leaves the pause as
        // it was, and letting go follows before the next device is tried.
        game.player.control = f.control;
        game.handle_pad();
        EXPECT_EQ(game.paused, f.paused) << "frame " << ++n << ": " << f.what;
    }
    // Resumed by the button while asking "End this game?": the question
    // goes with the pause.
    memset(&joy[0], 0, sizeof joy[0]);
    joy[0].num_buttons = 5;
    // A call with no button down, so that the press below is seen as a new one.
    game.handle_pad();
    game.handle_key(readkey_value(KEY_ESC, 27));
    game.handle_key(readkey_value(KEY_ESC, 27));
    ASSERT_TRUE(game.asking_end);
    joy[0].button[4].b = 1;
    game.handle_pad();
    EXPECT_FALSE(game.paused);
    EXPECT_FALSE(game.asking_end);
    memset(&joy[0], 0, sizeof joy[0]);
}

// With the custom keys in use a bound key does its action only: the pause
// key pauses (any key resumes), X and the keypad plus key bound to actions
// do not destroy the ship or end the level.
TEST_F(Game, CustomKeysGiveWayToNoGameKey) {
    // The bindings are global, so they are kept here and put back in the last line.
    const KEY_BINDINGS saved = custom_keys;
    custom_keys.bind(ACTION_FIRE, KEY_X);
    custom_keys.bind(ACTION_UP, KEY_PLUS_PAD);
    start_playing();
    game.player.control = CONTROL_CUSTOM;
    // The bound keypad plus and the pause key P are taken. KEY_UP belongs to no action here and is
    // left to the game.
    EXPECT_TRUE(game.takes_custom_key(KEY_PLUS_PAD));
    EXPECT_TRUE(game.takes_custom_key(KEY_P));
    EXPECT_FALSE(game.takes_custom_key(KEY_UP));
    // Bound to fire, so it no longer destroys the ship.
    game.handle_key(readkey_value(KEY_X, 'x'));
    EXPECT_FALSE(game.ship->is_dead());
    EXPECT_FALSE(game.paused);
    game.handle_key(readkey_value(KEY_P, 'p'));
    EXPECT_TRUE(game.paused);
    game.handle_key(readkey_value(KEY_P, 'p'));
    EXPECT_FALSE(game.paused) << "pressed again: resumed";
    game.handle_key(readkey_value(KEY_ESC, 27));
    EXPECT_TRUE(game.paused) << "Esc pauses whatever the keys";

    // The same keys with the arrow keys in use are the game's keys again.
    game.paused = false;
    // The bindings are unchanged; the player's control alone decides whether they are used.
    game.player.control = CONTROL_ARROWS;
    EXPECT_FALSE(game.takes_custom_key(KEY_PLUS_PAD));
    game.handle_key(readkey_value(KEY_P, 'p'));
    EXPECT_FALSE(game.paused);
    game.handle_key(readkey_value(KEY_X, 'x'));
    EXPECT_TRUE(game.ship->is_dead());
    custom_keys = saved;
}

TEST_F(Game, XDestroysTheShipAndThenItsExplosion) {
    start_playing();
    game.handle_key(readkey_value(KEY_X, 'x'));
    EXPECT_TRUE(game.ship->is_dead());
    // The key only marks the ship as dead. The tick swaps it for its explosion, which then stands
    // behind the same ship pointer.
    game.tick();
    ASSERT_NE(game.ship, nullptr);
    ASSERT_TRUE(game.ship->is_explosion());
    game.handle_key(readkey_value(KEY_X, 'x'));
    EXPECT_EQ(game.ship->get_shield(), 0) << "the explosion is killed, and goes on until its time is up";
}

TEST_F(Game, AnExplosionDrawsItsRandomPitchOnlyWhenItsSampleExists) {
    // The random numbers that follow a burst, with and without the sounds.
    auto rand_after_burst = [this] {
        add_enemy(0, 5)->kill_unconditionally();
        // Seeded after the enemy is made, so only numbers drawn by the explosion itself can move
        // the sequence on.
        game_random = GAME_RANDOM(7);
        // add_enemy appends, so the enemy is the last entry of the list.
        game.explode_actor(std::prev(game.actors.end()));
        return game_random.next();
    };
    GAME_RANDOM fresh(7);
    // The number that follows tells how many were drawn: the second of the sequence after one
    // draw, the first after none. Recorded games depend on this count, as each draw shifts the
    // ones behind it.
    const int first = fresh.next(), second = fresh.next();
    ASSERT_NE(soundsys.get_sample(0), nullptr);
    EXPECT_EQ(rand_after_burst(), second) << "the enemy's burst sample plays";
    // With the samples gone the same burst has no pitch to choose, so it leaves the generator
    // alone.
    soundsys.unload();
    EXPECT_EQ(rand_after_burst(), first) << "no sound catalogue";
}

// Painting -------------------------------------------------------------------

class GamePaint : public Game {
protected:
    BITMAP* frame = create_bitmap(640, 480);
    BITMAP* expected = create_bitmap(640, 480);
    ~GamePaint() override {
        destroy_bitmap(frame);
        destroy_bitmap(expected);
    }

    // Only the level: no actors, no banner, no status line.
    void paint_level_only() {
        // The list holds plain pointers, so the actors are freed before it is cleared. The ship
        // was one of them, and its pointer would dangle if it were kept.
        for (ACTOR* a : game.actors) delete a;
        game.actors.clear();
        game.ship = nullptr;
        game.banner_time = 0;
        // A fill colour that shows where nothing was painted.
        clear_to_color(frame, 3);
        game.paint_frame(frame);
    }

    // Rows below the status line are the same in both bitmaps.
    bool same_below_status() const {
        // The status line takes the top two tiles, 2 * 32 = 64 rows.
        for (int y = 64; y < 480; y++)
            for (int x = 0; x < 640; x++)
                if (getpixel(frame, x, y) != getpixel(expected, x, y)) return false;
        return true;
    }

    // Every pixel that the text of s drawn at (x, y) sets has the same
    // colour in the frame.
    bool shows_text(const char* s, int x, int y) {
        // The text is drawn alone on colour 0, so the pixels it sets are the ones that differ from
        // 0. The frame may show anything between the letters.
        clear_to_color(expected, 0);
        outl_textout(expected, fonts->get_font(0), s, x, y, 1, 15, 0);
        int set = 0;
        for (int yy = 0; yy < 64; yy++)
            for (int xx = 0; xx < 640; xx++) {
                int c = getpixel(expected, xx, yy);
                if (!c) continue;
                set++;
                if (getpixel(frame, xx, yy) != c) return false;
            }
        // A text that set no pixels would match any frame, so it counts as not shown.
        return set > 0;
    }
};

TEST_F(GamePaint, ColumnsStartAtMinusTheFineScroll) {
    game.scroll_fine = 10;
    game.scroll_col = 4;
    paint_level_only();
    // The first column starts at x = -10 and the last at 630, so 21 columns are needed to cover
    // 640 pixels.
    for (int col = 4, x = -10; x < 640; col++, x += 32) game.level->paint_cols(expected, x, col, 1, game.scroll_total);
    EXPECT_TRUE(same_below_status());
    EXPECT_NE(getpixel(frame, 639, 479), 3) << "the columns cover the whole screen";
}

TEST_F(GamePaint, AfterARestartEveryColumnIsThePreviousLevelsLast) {
    // The restart puts the first column at -21, so the whole screen lies left of column 0, where
    // the previous level's last column is repeated.
    game.restart_level();
    paint_level_only();
    const int last = game.prev_level->get_width() - 1;
    for (int x = 0; x < 640; x += 32) game.prev_level->paint_cols(expected, x, last, 1, game.scroll_total);
    EXPECT_TRUE(same_below_status());
}

TEST_F(GamePaint, TheStatusLine) {
    game.player.set_name("XXX");
    game.player.score = 1234;
    game.paint_frame(frame);
    const int h = text_height(fonts->get_font(0));
    // Seven blanks and three letters make the ten places. The text is centred on y = 16, and the
    // score, padded to seven digits, on y = 32.
    EXPECT_TRUE(shows_text("       XXX", 32, 16 - h / 2));
    EXPECT_FALSE(shows_text("XXX", 32, 16 - h / 2)) << "the name is right-aligned in ten places";
    EXPECT_TRUE(shows_text("0001234", 32, 32 - h / 2));

    // The line is kept as drawn until something in it changes.
    game.player.score = 98765;
    game.player.set_name("ZED");
    game.paint_frame(frame);
    EXPECT_TRUE(shows_text("0098765", 32, 32 - h / 2));
    EXPECT_TRUE(shows_text("       ZED", 32, 16 - h / 2));
    // The lives icon of the ship's status, while there is a ship.
    BITMAP* icon = spritesys.get_sprite(13);
    ASSERT_NE(icon, nullptr);
    auto icon_shown = [&] {
        // Only pixels the icon really sets are compared, and more than half of them have to match.
        // A few drawn over do not hide the icon, and a few equal by chance do not fake it.
        int same = 0, lit = 0;
        for (int y = 0; y < icon->h; y++)
            for (int x = 0; x < icon->w; x++) {
                const int c = getpixel(icon, x, y);
                if (!c) continue;
                lit++;
                same += getpixel(frame, 5 * 32 + 16 + x, 16 + y) == c;
            }
        return same * 2 > lit;
    };
    EXPECT_TRUE(icon_shown());
    game.ship->kill_unconditionally();
    // Ends the fade-in by hand; the tick would otherwise leave the dead ship where it is.
    game.fade_dir = 0;
    game.tick();  // the ship explodes: its status goes
    game.paint_frame(frame);
    EXPECT_FALSE(icon_shown());
}

TEST_F(GamePaint, TheBannerSlidesInAndOut) {
    auto banner_at = [this](int time, BITMAP* bmp) {
        game.banner_time = time;
        clear_to_color(bmp, 0);
        game.paint_level_display(bmp);
    };
    // Halfway through its 120 ticks the banner stands still at x = 0, which serves as the
    // reference for the moving cases.
    banner_at(60, expected);
    ASSERT_NE(game.banner, nullptr);
    // The first level counts as 1 for the player.
    FONT* big = fonts->get_font(3);
    BITMAP* text = create_bitmap(text_length(big, "Level 1"), text_height(big));
    // The text is drawn with a transparent background, so the bitmap needs a defined colour below
    // it first.
    clear_bitmap(text);
    textout_ex(text, big, "Level 1", 0, 0, -1, -1);
    // The sizes are checked before the pixels, so the comparison does not run over an edge.
    ASSERT_EQ(game.banner->w, text->w);
    for (int y = 0; y < text->h; y++)
        for (int x = 0; x < text->w; x++) ASSERT_EQ(getpixel(game.banner, x, y), getpixel(text, x, y));
    destroy_bitmap(text);
    // Just below the status line, two tiles high, which would hide it.
    const int top = 64;
    int lit = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) {
            const bool on = getpixel(expected, x, y) != 0;
            lit += on;
            // Each lit pixel has to lie within the banner's own height below row 64.
            ASSERT_TRUE(!on || (y >= top && y < top + game.banner->h)) << x << "," << y;
        }
    ASSERT_GT(lit, 0) << "\"Level 1\" at x = 0";
    // The time counts down from 120, so 105 is on the way in and 15 on the way out. Both are 45
    // ticks from the middle and show the banner 320 pixels to the left: x = 0 shows what stood at
    // 320, and the right half is empty.
    for (int time : {105, 15}) {
        banner_at(time, frame);
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                int want = x < 320 ? getpixel(expected, x + 320, y) : 0;
                ASSERT_EQ(getpixel(frame, x, y), want) << time << " at " << x << "," << y;
            }
    }
    banner_at(0, frame);
    EXPECT_EQ(game.banner, nullptr) << "freed when it is over";
}

TEST_F(GamePaint, ThePauseTexts) {
    // The big text blinks with the tick count: it shows at 40 and 56 but not at 20. The hint at
    // the bottom is there each time and only changes its colour.
    struct CASE {
        int tick_count;
        bool paused_shown;
        int hint_color;
    } cases[] = {{40, true, 151}, {20, false, 148}, {56, true, 152}};
    game.paused = true;
    FONT* big = fonts->get_font(3);
    const int big_top = (480 - text_height(big)) / 2, hint_top = 480 - text_height(fonts->get_font(0));
    for (const CASE& c : cases) {
        // Set directly, so the phase of the blinking is known without running any ticks.
        game.tick_count = c.tick_count;
        game.paint_frame(frame);
        // The level and the actors are drawn the same; only the texts differ.
        game.paused = false;
        game.paint_frame(expected);
        game.paused = true;
        bool centre_differs = false, hint_in_color = false;
        for (int y = big_top; y < big_top + text_height(big); y++)
            for (int x = 0; x < 640; x++) centre_differs |= getpixel(frame, x, y) != getpixel(expected, x, y);
        for (int y = hint_top; y < 480; y++)
            for (int x = 0; x < 640; x++)
                hint_in_color |= getpixel(frame, x, y) == c.hint_color && getpixel(expected, x, y) != c.hint_color;
        EXPECT_EQ(centre_differs, c.paused_shown) << c.tick_count;
        EXPECT_TRUE(hint_in_color) << c.tick_count;
    }
}

// In both resolutions a long name stays left of the first icon of the
// status line, cut short with an ellipsis, and a caption made at an edge of
// the screen is drawn wholly on it.
class FittingTexts : public ::testing::TestWithParam<bool> {
protected:
    // The parameter chooses the low resolution. This member has to come first, because the game
    // and the sizes of the two bitmaps below depend on the resolution it sets.
    REAL_DATA data{GetParam()};
    GAME game;
    BITMAP* frame = create_bitmap(globals.scr_w, globals.scr_h);
    BITMAP* before = create_bitmap(globals.scr_w, globals.scr_h);
    ~FittingTexts() override {
        destroy_bitmap(frame);
        destroy_bitmap(before);
    }

    // The first and last columns where the two pictures differ in the rows
    // from top to bottom; -1 for none.
    std::pair<int, int> changed_columns(int top, int bottom) const {
        int first = -1, last = -1;
        for (int x = 0; x < frame->w; x++)
            for (int y = top; y < bottom; y++)
                if (getpixel(frame, x, y) != getpixel(before, x, y)) {
                    // The columns are visited from left to right, so first is set once and last
                    // moves on with each changed column. One changed pixel is enough for a column,
                    // and the break skips its other rows.
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
    bool same() const { return changed_columns(0, frame->h).first < 0; }
};

TEST_P(FittingTexts, ALongNameEndsBeforeTheLivesIcon) {
    const int t = globals.tile_size;
    FONT* f = fonts->get_font(0);
    const char* name = "MWMWMWMWMWMWMWM";  // 15 of the widest letters
    const int name_bottom = t / 2 + text_height(f) / 2;
    // The picture with an empty name is the baseline, so what changes afterwards is the ink of the
    // name alone.
    game.player.set_name("");
    game.paint_frame(before);
    game.player.set_name(name);
    game.paint_frame(frame);
    const std::pair<int, int> ink = changed_columns(0, name_bottom);
    ASSERT_GE(ink.first, 0);
    // The icon starts at five and a half tiles: 5 * 32 + 16 = 176 in the high resolution.
    EXPECT_LT(ink.second, 5 * t + t / 2) << "the lives icon's column";
    // Makes sure that the case means something. The name starts one tile in, which leaves 176 - 32
    // = 144 pixels in the high resolution, and the whole name has to be wider than that.
    EXPECT_GT(text_length(f, name), 5 * t + t / 2 - t) << "the name would not fit whole";
    // A short name keeps its place, right-aligned in ten places.
    game.player.set_name("Ann");
    game.paint_frame(frame);
    // Draws the expected name onto the picture without one. The whole frames are then compared, so
    // remains of the long name would show up too.
    outl_textout(before, f, "       Ann", t, t / 2 - text_height(f) / 2, 1, 15, 0);
    EXPECT_TRUE(same());
}

TEST_P(FittingTexts, ACaptionAtTheEdgeStaysOnTheScreen) {
    clear_bitmap(before);
    auto drawn_columns = [&](int x, int y) {
        SCORETEXT caption("PASS WALLS!", 13);
        caption.locate(x, y);
        clear_bitmap(frame);
        caption.paint(frame);
        // The other bitmap is blank, so the columns that differ are the ones the caption covers.
        return changed_columns(0, globals.scr_h);
    };
    // In the middle of the screen nothing is cut off, so this gives the full width to compare
    // with.
    const std::pair<int, int> whole = drawn_columns(globals.scr_w / 2, globals.scr_h / 2);
    for (int x : {0, globals.scr_w})
        for (int y : {0, globals.scr_h / 2, globals.scr_h}) {
            // A caption cut off at the edge would span fewer columns than the one in the middle;
            // one moved inwards keeps its width.
            const std::pair<int, int> ink = drawn_columns(x, y);
            EXPECT_EQ(ink.second - ink.first, whole.second - whole.first) << "made at " << x << "," << y;
        }
}

// Runs both tests in each resolution, false being the high one, and names them accordingly.
INSTANTIATE_TEST_SUITE_P(Resolutions, FittingTexts, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Lores" : "Hires"; });

}  // namespace
