// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite, sample and font catalogues on small datafiles of their own.
#include <initializer_list>
#include <string>

#include "actors/ppcd_mask.h"
#include "dat_writer.h"
#include "display/fonts.h"
#include "display/soundsys.h"
#include "display/sprite_index.h"
#include "display/spritesys.h"
#include "test_support.h"

namespace {

// 0 "ship" 2x2, 1 "pal" palette, 2 unnamed 3x1, 3 "ship" again 4x4.
class SpriteCatalogue : public ::testing::Test {
protected:
    // As a member it is built before SetUp writes sprites.dat and destroyed only after TearDown
    // has unloaded the catalogue.
    TEMP_DIR dir;
    void SetUp() override {
        use_allegro_memory();
        DAT_WRITER().solid(2, 2, 9, "ship").palette("pal").solid(3, 1, 9).solid(4, 4, 9, "ship").save("sprites.dat");
        spritesys.load("sprites.dat");
    }
    // The catalogue is a global shared by these tests, so each must leave it empty. Some tests
    // have already unloaded it by now, so unloading an empty catalogue must do nothing.
    void TearDown() override { spritesys.unload(); }
};

TEST_F(SpriteCatalogue, ObjectsByIndex) {
    ASSERT_EQ(spritesys.count, 4);
    ASSERT_NE(spritesys.get_sprite(3), nullptr);
    EXPECT_EQ(spritesys.get_sprite(3)->w, 4);
    EXPECT_EQ(bitmap_color_depth(spritesys.get_sprite(3)), 8);
    // The palette is the datafile's own memory, not a copy, so the pointer is good only until the
    // next load or unload.
    EXPECT_EQ(spritesys.get_pal(1), (RGB*)spritesys.data[1].dat);
    EXPECT_EQ(spritesys.get_pal(1)[8].r, 2);
    EXPECT_STREQ(spritesys.get_sprite_name(0), "ship");
    // An object without a name gives an empty string; null is kept for indices outside the
    // catalogue, as the loop below checks.
    EXPECT_STREQ(spritesys.get_sprite_name(2), "");
    // An object of another kind than asked for is not there.
    EXPECT_EQ(spritesys.get_sprite(1), nullptr);
    EXPECT_EQ(spritesys.get_pal(0), nullptr);
    // With four objects, -1 and 4 lie just outside the valid range 0 to 3.
    for (int index : {-1, -1000, 4, 1000}) {
        EXPECT_EQ(spritesys.get_sprite(index), nullptr) << index;
        EXPECT_EQ(spritesys.get_pal(index), nullptr) << index;
        EXPECT_EQ(spritesys.get_ppcd_mask(index), nullptr) << index;
        EXPECT_EQ(spritesys.get_sprite_name(index), nullptr) << index;
    }
}

TEST_F(SpriteCatalogue, OneMaskPerBitmap) {
    EXPECT_EQ(spritesys.get_ppcd_mask(1), nullptr);  // the palette
    for (int index : {0, 2, 3}) {
        PPCD_MASK* m = spritesys.get_ppcd_mask(index);
        ASSERT_NE(m, nullptr) << index;
        EXPECT_EQ(m->w, spritesys.get_sprite(index)->w) << index;
        EXPECT_EQ(m->h, spritesys.get_sprite(index)->h) << index;
    }
    // Both bitmaps are solid, so a shift of one pixel leaves common ground: pixels 0 to 1 of the
    // small one meet 1 to 4 of the large one at 1.
    EXPECT_TRUE(spritesys.get_ppcd_mask(0)->intersects(*spritesys.get_ppcd_mask(3), 1, 1));
}

TEST_F(SpriteCatalogue, FindByNameAndByBitmap) {
    EXPECT_EQ(spritesys.find_sprite("ship"), 0);  // named twice: the lower index
    EXPECT_EQ(spritesys.find_sprite("pal"), 1);
    EXPECT_EQ(spritesys.find_sprite(""), 2);  // the first object without a name
    EXPECT_EQ(spritesys.find_sprite("Ship"), -1);
    // The cast chooses between the overloads for names and for bitmaps; a bare nullptr would be
    // ambiguous.
    EXPECT_EQ(spritesys.find_sprite((const char*)nullptr), -1);

    BITMAP* original = spritesys.get_sprite(3);
    EXPECT_EQ(spritesys.find_sprite(original), 3);
    // The copy has the size and picture of object 3, so only its address tells them apart: the
    // search compares pointers, not pixels.
    BITMAP* copy = create_bitmap(original->w, original->h);
    blit(original, copy, 0, 0, 0, 0, copy->w, copy->h);
    EXPECT_EQ(spritesys.find_sprite(copy), -1);
    destroy_bitmap(copy);
}

TEST_F(SpriteCatalogue, LoadingAgainReplacesEverything) {
    DAT_WRITER().solid(5, 6, 3).save("other.dat");
    // There is no unload first: load itself must drop the four old objects and their masks, or
    // index 1 would still answer below.
    spritesys.load("other.dat");
    ASSERT_EQ(spritesys.count, 1);
    ASSERT_NE(spritesys.get_ppcd_mask(0), nullptr);
    EXPECT_EQ(spritesys.get_ppcd_mask(0)->w, 5);
    EXPECT_EQ(spritesys.get_ppcd_mask(1), nullptr);
    spritesys.load("other.dat");
    EXPECT_EQ(spritesys.count, 1);

    spritesys.unload();
    spritesys.unload();
    EXPECT_EQ(spritesys.count, 0);
    EXPECT_EQ(spritesys.data, nullptr);
    EXPECT_EQ(spritesys.masks, nullptr);
    EXPECT_EQ(spritesys.get_sprite(0), nullptr);
}

// SetUp has loaded four objects, so this also shows that a failed load drops the old ones instead
// of keeping them.
TEST_F(SpriteCatalogue, MissingFileLeavesItEmpty) {
    spritesys.load("absent.dat");
    EXPECT_EQ(spritesys.count, 0);
    EXPECT_EQ(spritesys.data, nullptr);
    EXPECT_EQ(spritesys.get_sprite(0), nullptr);
    EXPECT_EQ(spritesys.get_pal(SPRITE_PALETTE), nullptr);
    EXPECT_EQ(spritesys.get_ppcd_mask(0), nullptr);
    EXPECT_EQ(spritesys.get_sprite_name(0), nullptr);
    EXPECT_EQ(spritesys.find_sprite(""), -1);
    EXPECT_EQ(spritesys.find_sprite((const BITMAP*)nullptr), -1);
}

// The exit happens in a child process, so the parent's catalogue stays loaded for TearDown. A
// crash while the child frees its data would end it by a signal instead of code 0.
TEST_F(SpriteCatalogue, StillLoadedAtProgramExit) {
    // Allegro's exit handler runs before the catalogues' static destruction.
    EXPECT_EXIT(
        {
            soundsys.load("sprites.dat");  // any datafile; the sprites are loaded too
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(GameSprites, OneMaskPerBitmapAndNoneForThePalette) {
    use_allegro_memory();
    for (const char* name : {"sprites.dat", "sprites05.dat"}) {
        SPRITESYS sprites;
        sprites.load(data_path(name).c_str());
        // The count must hold before the fixed sprite indices below mean anything, so a mismatch
        // ends the test here.
        ASSERT_EQ(sprites.count, NR_SPRITE_OBJECTS) << name;
        EXPECT_NE(sprites.get_pal(SPRITE_PALETTE), nullptr) << name;
        EXPECT_EQ(sprites.get_ppcd_mask(SPRITE_PALETTE), nullptr) << name << ": the palette";
        for (int i = 0; i < sprites.count; i++) {
            if (i == SPRITE_PALETTE) continue;
            PPCD_MASK* m = sprites.get_ppcd_mask(i);
            ASSERT_NE(m, nullptr) << name << " " << i;
            EXPECT_EQ(m->w, sprites.get_sprite(i)->w) << name << " " << i;
        }
        // A name search gives the lowest index, so this also fails if an earlier object carries
        // the ship's name.
        EXPECT_EQ(sprites.find_sprite(sprites.get_sprite_name(SPRITE_SHIP)), SPRITE_SHIP) << name;
    }
}

TEST(SoundCatalogue, SamplesByIndex) {
    use_allegro_memory();
    TEMP_DIR dir;
    DAT_WRITER sounds;
    // Each length tells its index: sample 7 is 107 long, which is checked below.
    for (int i = 0; i < 8; i++) sounds.sample(100 + i);
    sounds.solid(2, 2, 1);  // not a sample: a silent sound
    sounds.save("sounds.dat");

    SOUNDSYS catalogue;
    EXPECT_EQ(catalogue.get_sample(0), nullptr);  // nothing loaded yet
    catalogue.load("sounds.dat");
    ASSERT_EQ(catalogue.count, 9);
    ASSERT_NE(catalogue.get_sample(7), nullptr);
    EXPECT_EQ(catalogue.get_sample(7)->len, 107u);
    // Index 8 is the bitmap, counted among the nine objects but no sample; 9 is the first index
    // past the end.
    for (int index : {8, 9, -1, -2}) EXPECT_EQ(catalogue.get_sample(index), nullptr) << index;

    catalogue.load("sounds.dat");
    EXPECT_EQ(catalogue.count, 9);
    catalogue.load("absent.dat");
    EXPECT_EQ(catalogue.count, 0);
    EXPECT_EQ(catalogue.get_sample(0), nullptr);
    catalogue.unload();
}

TEST(FontCatalogue, OutsideIndicesAndOtherObjectsGiveTheFontOfItsMaking) {
    use_allegro_memory();
    TEMP_DIR dir;
    DAT_WRITER().solid(1, 1, 1).font(3, 5).save("fonts.dat");

    FONT* const allegro_font = font;
    // Never filled in, as only its address is compared.
    FONT stand_in;
    font = &stand_in;
    const int mode = get_color_conversion();
    FONTS* catalogue = new FONTS("fonts.dat");
    font = allegro_font;

    EXPECT_EQ(get_color_conversion(), mode);
    ASSERT_EQ(catalogue->count, 2);
    EXPECT_EQ(catalogue->get_font(1), (FONT*)catalogue->data[1].dat);
    EXPECT_EQ(text_height(catalogue->get_font(1)), 5);
    // Index 0 is a bitmap, the others lie outside the two objects; both cases fall back to the
    // same font.
    for (int index : {-1, 0, 2, 100}) EXPECT_EQ(catalogue->get_font(index), &stand_in) << index;
    delete catalogue;

    FONTS missing("absent.dat");
    EXPECT_EQ(missing.count, 0);
    // This catalogue was made after the global was restored, so its fallback is Allegro's own
    // font, even with no file to read.
    EXPECT_EQ(missing.get_font(0), font);
}

}  // namespace
