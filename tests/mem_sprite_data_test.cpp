// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite datafiles of both resolutions: the object kinds at the indices
// the game asks for, names, sizes, the palette layout, and that the art tool
// draws the same bytes every time.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "display/sprite_index.h"
#include "test_support.h"

namespace {

// Both datafiles are loaded anew for each test, so the tests share no loaded objects. The pointers
// start as null so that TearDown can tell what was loaded.
struct SPRITE_FILES : ::testing::Test {
    DATAFILE* hi = nullptr;
    DATAFILE* lo = nullptr;
    void SetUp() override {
        use_allegro_memory();
        hi = load_datafile(data_path("sprites.dat").c_str());
        lo = load_datafile(data_path("sprites05.dat").c_str());
        // A fatal failure in SetUp keeps the test's body from running, so the tests use both
        // pointers unchecked.
        ASSERT_NE(hi, nullptr);
        ASSERT_NE(lo, nullptr);
    }
    // GoogleTest runs this even after SetUp has failed, when one or both files may be null.
    void TearDown() override {
        if (hi) unload_datafile(hi);
        if (lo) unload_datafile(lo);
    }
    // An Allegro datafile is an array closed by a DAT_END entry, which is not counted.
    static int count(DATAFILE* d) {
        int n = 0;
        while (d[n].type != DAT_END) n++;
        return n;
    }
    // The cast checks nothing, so callers must skip the palette's index first.
    static BITMAP* bmp(DATAFILE* d, int i) { return (BITMAP*)d[i].dat; }
    // Allegro gives an empty string for a property that is absent, so the result can be tested
    // with empty().
    static std::string name(DATAFILE* d, int i) { return get_datafile_property(&d[i], DAT_NAME); }
};

// The weights add up to 100, so the result keeps the palette's scale of 0 to 63: white at 63, 63,
// 63 gives 63. The division drops the fraction.
int luma(const RGB& c) { return (c.r * 30 + c.g * 59 + c.b * 11) / 100; }

}  // namespace

TEST_F(SPRITE_FILES, palette_at_45_and_an_8_bit_bitmap_at_every_other_index) {
    for (DATAFILE* d : {hi, lo}) {
        // Fatal, because the loop indexes up to NR_SPRITE_OBJECTS and would run past a shorter
        // file.
        ASSERT_EQ(count(d), NR_SPRITE_OBJECTS);
        for (int i = 0; i < NR_SPRITE_OBJECTS; i++) {
            if (i == SPRITE_PALETTE) {
                EXPECT_EQ(d[i].type, DAT_PALETTE);
                continue;
            }
            // Fatal as well: the next line reads the object as a bitmap, which another type is
            // not.
            ASSERT_EQ(d[i].type, DAT_BITMAP) << "object " << i;
            EXPECT_EQ(bitmap_color_depth(bmp(d, i)), 8) << "object " << i;
        }
    }
}

TEST_F(SPRITE_FILES, every_object_has_its_own_name_and_both_files_agree) {
    std::set<std::string> seen;
    for (int i = 0; i < NR_SPRITE_OBJECTS; i++) {
        EXPECT_FALSE(name(hi, i).empty()) << "object " << i;
        // insert reports false in second when the name was already there, which is how a duplicate
        // shows.
        EXPECT_TRUE(seen.insert(name(hi, i)).second) << "twice: " << name(hi, i);
        EXPECT_EQ(name(hi, i), name(lo, i));
        EXPECT_EQ(name(hi, i), sprite_object_name(i));
    }
    // A few names are pinned by hand, so that a shift in both the files and the name function is
    // noticed. Frames count from 00, so 48 explosion frames end at 47.
    const std::pair<int, const char*> named[] = {{SPRITE_PALETTE, "PALETTE"},
                                                 {SPRITE_SHIP, "SHIP"},
                                                 {SPRITE_BOSS1, "BOSS1"},
                                                 {SPRITE_BOSS2, "BOSS2"},
                                                 {SPRITE_EXPLOSION_00, "EXPLOSION_00"},
                                                 {SPRITE_EXPLOSION_00 + EXPLOSION_FRAMES - 1, "EXPLOSION_47"},
                                                 {SPRITE_MAG_RAY_00 + 2, "MAG_RAY_02"},
                                                 {SPRITE_SPARE_30, "SPARE_30"}};
    for (auto [i, n] : named) EXPECT_EQ(name(hi, i), n);
}

TEST_F(SPRITE_FILES, low_resolution_sprites_are_drawn_at_half_size) {
    for (int i = 0; i < NR_SPRITE_OBJECTS; i++) {
        if (i == SPRITE_PALETTE) continue;
        BITMAP *b = bmp(hi, i), *s = bmp(lo, i);
        // One small pixel stands for two large ones, so a tolerance of 2 covers rounding: a width
        // of 33 may become 16 or 17, giving -1 or 1.
        EXPECT_LE(std::abs(2 * s->w - b->w), 2) << "object " << i << " width " << b->w << " vs " << s->w;
        EXPECT_LE(std::abs(2 * s->h - b->h), 2) << "object " << i << " height " << b->h << " vs " << s->h;
    }
}

TEST_F(SPRITE_FILES, sizes_the_game_relies_on) {
    // In both resolutions the screen is 20 by 15 tiles: 640 / 32 and 320 / 16 across, 480 / 32 and
    // 240 / 16 down.
    for (auto [d, tile, w, h] : {std::tuple{hi, 32, 640, 480}, std::tuple{lo, 16, 320, 240}}) {
        // This walks every index between the two names, so an object inserted between them must be
        // one tile in size too.
        for (int i = SPRITE_MARKER; i <= SPRITE_ICON_PASS_WALLS; i++) {
            EXPECT_EQ(bmp(d, i)->w, tile) << "tile sprite " << i;
            EXPECT_EQ(bmp(d, i)->h, tile) << "tile sprite " << i;
        }
        for (int i = SPRITE_MAG_RAY_00; i < SPRITE_MAG_RAY_00 + MAG_RAY_FRAMES; i++)
            EXPECT_EQ(bmp(d, i)->h, tile) << "mag ray segment " << i;
        EXPECT_EQ(bmp(d, SPRITE_MENU_BACKGROUND)->w, w);
        EXPECT_EQ(bmp(d, SPRITE_MENU_BACKGROUND)->h, h);
        // Three tiles are 96 pixels in the large file and 48 in the small one.
        for (int boss : {SPRITE_BOSS1, SPRITE_BOSS2}) EXPECT_GE(bmp(d, boss)->w, 3 * tile) << "boss " << boss;
        EXPECT_GE(bmp(d, SPRITE_LASER_BEAM)->w, w / 2) << "laser beam";
    }
}

TEST_F(SPRITE_FILES, sprites_drawn_over_the_scene_have_transparent_corners) {
    for (DATAFILE* d : {hi, lo})
        for (int i = 1; i < NR_SPRITE_OBJECTS; i++) {
            // The mountains are solid along the bottom row, as the background test below demands,
            // so their lower corners cannot be 0.
            if (i == SPRITE_PALETTE || i == SPRITE_MENU_BACKGROUND || i == SPRITE_BACKGROUND_MOUNTAINS) continue;
            BITMAP* b = bmp(d, i);
            // Index 0 is the colour Allegro's masked drawing skips in 8-bit bitmaps; any other
            // value would show as a dot at the sprite's corner.
            for (auto [x, y] : {std::pair{0, 0}, {b->w - 1, 0}, {0, b->h - 1}, {b->w - 1, b->h - 1}})
                EXPECT_EQ(getpixel(b, x, y), 0) << "sprite " << i << " at " << x << "," << y;
        }
}

TEST_F(SPRITE_FILES, level_backgrounds_fill_the_screen_with_open_sky_and_a_horizon_below) {
    // The background painter copies one screen width of the picture per
    // repeat: a picture of another width would leave gaps or be cut.
    for (auto [d, w, h] : {std::tuple{hi, 640, 480}, std::tuple{lo, 320, 240}})
        for (int i : {SPRITE_BACKGROUND_CITY, SPRITE_BACKGROUND_MOUNTAINS}) {
            BITMAP* b = bmp(d, i);
            EXPECT_EQ(b->w, w) << "background " << i;
            EXPECT_EQ(b->h, h) << "background " << i;
            // Each counts the columns that pass, so a total equal to the width means that the
            // whole row does.
            int open_top = 0, solid_bottom = 0;
            for (int x = 0; x < b->w; x++) {
                open_top += getpixel(b, x, 0) == 0;
                solid_bottom += getpixel(b, x, b->h - 1) != 0;
            }
            EXPECT_EQ(open_top, b->w) << "background " << i << ": stars must show through the sky";
            EXPECT_EQ(solid_bottom, b->w) << "background " << i;
        }
}

TEST_F(SPRITE_FILES, palette_rows_are_ramps_and_the_named_colours_fit_their_use) {
    for (DATAFILE* d : {hi, lo}) {
        const RGB* pal = (const RGB*)d[SPRITE_PALETTE].dat;
        EXPECT_EQ(pal[0].r + pal[0].g + pal[0].b, 0) << "index 0 is black";
        // Allegro's palette components have six bits, hence the top of 63.
        for (int i = 0; i < 256; i++) EXPECT_LE(std::max({pal[i].r, pal[i].g, pal[i].b}), 63) << i;
        // The 256 colours are 16 rows of 16, each going from dark to light. Equal neighbours pass,
        // and the inner loop starts at 1 so that a row is not compared with the end of the one
        // before.
        for (int row = 0; row < 16; row++)
            for (int b = 1; b < 16; b++)
                EXPECT_GE(luma(pal[row * 16 + b]), luma(pal[row * 16 + b - 1])) << "row " << row << " at " << b;
        // The bounds are inclusive and on luma's scale of 0 to 63. The index is row * 16 + column:
        // 148 is column 4 of row 9, and 32 and 47 are the dark and bright ends of row 2.
        struct {
            int index, lo, hi;
            const char* use;
        } colours[] = {
            {1, 0, 8, "outline"},           {13, 45, 63, "near-white text"}, {15, 55, 63, "white text"},
            {32, 0, 6, "near black blue"},  {35, 4, 20, "intro background"}, {47, 45, 63, "bright blue text"},
            {57, 20, 63, "dimmest star"},   {64, 0, 12, "dark sky"},         {80, 2, 22, "game over background"},
            {144, 0, 14, "menu outline"},   {148, 28, 63, "menu text"},      {159, 50, 63, "bright menu text"},
            {202, 20, 50, "standard wall"}, {213, 10, 40, "wall"},           {230, 12, 40, "wall"},
            {11, 30, 52, "grey wall"},
        };
        for (auto& c : colours) {
            EXPECT_GE(luma(pal[c.index]), c.lo) << c.index << " " << c.use;
            EXPECT_LE(luma(pal[c.index]), c.hi) << c.index << " " << c.use;
        }
        // The leading component must be more than twice the larger of the others: red 20 passes
        // beside 9 but fails beside 10.
        EXPECT_GT(pal[80].r, 2 * std::max(pal[80].g, pal[80].b)) << "80 is a red";
        EXPECT_GT(pal[35].b, 2 * std::max(pal[35].r, pal[35].g)) << "35 is a blue";
    }
}

#ifdef QUAX_MAKE_SPRITES
TEST(SPRITE_TOOL, two_runs_write_identical_datafiles) {
    TEMP_DIR dir;
    for (const char* scale : {"1", "0.5"}) {
        std::string tool = QUAX_MAKE_SPRITES;
        for (const char* run : {"a", "b"}) {
            // The quotes keep a tool path with spaces in one piece for the shell.
            std::string cmd = "'" + tool + "' " + scale + " " + run + ".dat " + run + ".bmp";
            // Both scales write the same file names, so going on after a failed run could compare
            // files left by the previous scale.
            ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
        }
        auto a = read_bytes("a.dat");
        // Two empty files would be equal, so the comparison needs this check first.
        EXPECT_FALSE(a.empty());
        EXPECT_TRUE(a == read_bytes("b.dat")) << "scale " << scale;
        // The scale is made a std::string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_TRUE(a == read_bytes(data_path(std::string(scale) == "1" ? "sprites.dat" : "sprites05.dat")))
            << "the built file matches a fresh run at scale " << scale;
    }
}
#endif
