// SPDX-License-Identifier: GPL-3.0-or-later
// The level map: image to tiles, clamped access, column painting, painter
// ownership, and level images read from files.
#include <string>
#include <vector>

#include "app/globals.h"
#include "level/level.h"
#include "level/powerup.h"
#include "test_support.h"

namespace {

// An 8-bit image whose pixels are given column by column.
BITMAP* image_of(int w, int h, const std::vector<int>& columnwise) {
    // Made with 8 bits whatever the current colour depth, because the pixel values themselves are
    // the tile types. The caller destroys the bitmap.
    BITMAP* image = create_bitmap_ex(8, w, h);
    // With w = 3 and h = 2, pixel (1, 0) is entry 1 * 2 + 0 = 2 of the list.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) putpixel(image, x, y, columnwise[x * h + y]);
    return image;
}

// Resets the globals before and after each test, since a test may switch the resolution and that
// must not reach the next one.
class Level : public testing::Test {
protected:
    void SetUp() override {
        use_allegro_memory();
        globals = GLOBALS();
    }
    void TearDown() override { globals = GLOBALS(); }
};

TEST_F(Level, ClampsCoordinatesToTheMap) {
    // Indexed as x * 15 + y, the column order image_of expects.
    std::vector<int> pixels(200 * 15, 0);
    pixels[0 * 15 + 3] = 18;    // extra life at (0, 3)
    pixels[199 * 15 + 3] = 21;  // shield at (199, 3)
    pixels[10 * 15 + 14] = 15;  // shootable wall at (10, 14)
    BITMAP* image = image_of(200, 15, pixels);
    LEVEL level;
    level.set_tile_data(image);
    // Destroyed before the level is looked at, so the tiles must not depend on the image.
    destroy_bitmap(image);

    EXPECT_EQ(level.get_width(), 200);
    // Column -5 is clamped to 0 and finds the extra life; column 250 is clamped to 199 and finds
    // the shield.
    EXPECT_EQ(level.get_tile(-5, 3), TILE(18));
    EXPECT_EQ(level.get_tile(250, 3), TILE(21));
    EXPECT_EQ(level.get_tile(10, 20), TILE(15));
    EXPECT_EQ(level.get_tile(10, -7), level.get_tile(10, 0));
    // Compares addresses: a clamped access gives the very cell at the edge, not a copy of it.
    EXPECT_EQ(level.get_tilep(-5, 3), level.get_tilep(0, 3));
    EXPECT_EQ(level.get_tilep(1000, 1000), level.get_tilep(199, 14));
}

TEST_F(Level, ReadsEveryPixelAsATileTypeByte) {
    // By columns: empty over a shootable wall, an extra life over an enemy marker, a plain wall
    // over an empty cell.
    BITMAP* image = image_of(3, 2, {0, 15, 18, 32, 1, 0});
    LEVEL level;
    level.set_tile_data(image);
    destroy_bitmap(image);

    EXPECT_TRUE(level.get_tile(0, 0).is_empty());
    EXPECT_TRUE(level.get_tile(0, 1).is_shootable());
    EXPECT_EQ(level.get_tile(1, 0).get_powerup_type(), POWERUP_EXTRA_LIFE);
    ASSERT_TRUE(level.get_tile(1, 1).is_actor());
    EXPECT_EQ(*level.get_tile(1, 1).get_actor_type(), *find_actor_type(0));
    EXPECT_TRUE(level.get_tile(2, 0).is_solid());
    EXPECT_FALSE(level.get_tile(2, 0).is_shootable());
    EXPECT_EQ(level.get_tile(2, 1), TILE());

    // An activated enemy marker stays cleared in the map.
    level.get_tilep(1, 1)->clear_actor();
    // The marker was cleared through the pointer and is read back through get_tile, so both reach
    // the same cell.
    EXPECT_TRUE(level.get_tile(1, 1).is_empty());
    EXPECT_FALSE(level.get_tile(1, 1).is_actor());
}

TEST_F(Level, EmptyLevelHasNoTiles) {
    LEVEL fresh;
    EXPECT_EQ(fresh.get_width(), 0);
    // Without tiles get_tile still returns a valid reference, to the shared standard tile, but
    // get_tilep returns null, so its callers must check.
    EXPECT_EQ(&fresh.get_tile(0, 0), &_standard_tile);
    EXPECT_EQ(fresh.get_tilep(0, 0), nullptr);

    BITMAP* image = image_of(2, 2, {1, 1, 1, 1});
    LEVEL level;
    level.set_tile_data(image);
    destroy_bitmap(image);
    ASSERT_NE(level.get_tilep(0, 0), nullptr);
    // A null image drops the tiles the level had and brings it back to the state of a new one.
    level.set_tile_data(nullptr);
    EXPECT_EQ(level.get_width(), 0);
    EXPECT_EQ(level.get_tilep(0, 0), nullptr);
    EXPECT_EQ(&level.get_tile(5, 5), &_standard_tile);
    EXPECT_TRUE(_standard_tile.is_empty());
}

// Painters that write down what they are asked to draw.
struct CALL {
    char who;     // 'b' background, 'w' walls, 't' tile
    int x, y, n;  // n: the width of a background, the count of walls
    TILE tile;
};

// Writes to the same list as the background painter, which keeps the order of calls between the
// two visible. The list and the counter belong to the test and must outlive the painter, whose
// destructor still adds to the counter.
struct RECORDING_TILE_PAINTER : TILE_PAINTER {
    std::vector<CALL>* calls;
    int* deleted;
    RECORDING_TILE_PAINTER(std::vector<CALL>* calls, int* deleted) : calls(calls), deleted(deleted) {}
    ~RECORDING_TILE_PAINTER() override { ++*deleted; }
    void paint_tile(BITMAP*, int x, int y, const TILE& tile) const override { calls->push_back({'t', x, y, 1, tile}); }
    void paint_walls(BITMAP*, int x, int y, int n, const TILE& tile) const override {
        calls->push_back({'w', x, y, n, tile});
    }
};

struct RECORDING_BGPAINTER : BGPAINTER {
    std::vector<CALL>* calls;
    int* deleted;
    RECORDING_BGPAINTER(std::vector<CALL>* calls, int* deleted) : calls(calls), deleted(deleted) {}
    ~RECORDING_BGPAINTER() override { ++*deleted; }
    // A background has no tile, so an empty one fills the field; the width goes into n.
    void paint_span(BITMAP*, int, int x, int y, int w) const override { calls->push_back({'b', x, y, w, TILE()}); }
};

// Two columns: an empty one, and power-ups over a shootable wall whose
// bottom row repeats to the bottom of the screen.
TEST_F(Level, PaintsRowsOfRunsThenTheOtherTilesColumnByColumn) {
    // The positions expected below rely on cells of 16 by 16 pixels, 15 rows to the screen.
    globals.go_lores();
    std::vector<int> pixels(2 * 10, 0);
    // The second column has power-ups in rows 0 to 8 and the wall in row 9, the last row of the
    // image.
    for (int y = 0; y < 10; ++y) pixels[1 * 10 + y] = y == 9 ? 15 : 17;
    BITMAP* image = image_of(2, 10, pixels);
    std::vector<CALL> calls;
    int deleted = 0;
    {
        // Lives in a block of its own so that its destructor has run before the deletions are
        // counted.
        LEVEL level;
        level.set_tile_data(image);
        level.set_tile_painter(new RECORDING_TILE_PAINTER(&calls, &deleted));
        level.set_bgpainter(new RECORDING_BGPAINTER(&calls, &deleted));
        // The null bitmap is never touched, because both painters only record. Column 0 lands at x
        // = 48 and column 1 at x = 64.
        level.paint_cols(nullptr, 48, 0, 2, 7);
    }
    destroy_bitmap(image);
    EXPECT_EQ(deleted, 2) << "the level deletes its own painters";

    // Behind the walls, which cover their cells, no background is drawn.
    std::vector<CALL> expected;
    // The first pass goes row by row. Down to row 8 one background span of 32 pixels covers both
    // columns; from row 9 the wall takes the right cell and the span shrinks to 16. Rows 10 to 14
    // are below the image and repeat row 9.
    for (int row = 0; row < 15; ++row) {
        if (row < 9) {
            expected.push_back({'b', 48, 16 * row, 32, TILE()});
        } else {
            expected.push_back({'b', 48, 16 * row, 16, TILE()});
            expected.push_back({'w', 64, 16 * row, 1, TILE(15)});
        }
    }
    // The second pass goes down each column in turn. Empty cells are handed to the tile painter as
    // well, but walls are not, so the second column stops after its nine power-ups.
    for (int row = 0; row < 15; ++row) expected.push_back({'t', 48, 16 * row, 1, TILE(0)});
    for (int row = 0; row < 9; ++row) expected.push_back({'t', 64, 16 * row, 1, TILE(17)});
    // The loop indexes both lists, so they must have the same length.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].who, expected[i].who) << i;
        EXPECT_EQ(calls[i].x, expected[i].x) << i;
        EXPECT_EQ(calls[i].y, expected[i].y) << i;
        EXPECT_EQ(calls[i].n, expected[i].n) << i;
        EXPECT_EQ(calls[i].tile, expected[i].tile) << i;
    }
}

TEST_F(Level, OwnsOnlyThePaintersItWasGiven) {
    std::vector<CALL> calls;
    int first = 0, second = 0, background = 0;
    TILE_PAINTER* standard = get_std_tile_painter();
    BGPAINTER* standard_bg = get_std_bgpainter();
    {
        LEVEL level;
        level.set_tile_painter(new RECORDING_TILE_PAINTER(&calls, &first));
        level.set_tile_painter(new RECORDING_TILE_PAINTER(&calls, &second));
        EXPECT_EQ(first, 1) << "replacing a painter deletes the one before";
        EXPECT_EQ(second, 0);
        // Going back to the standard painter deletes the recording one; setting the standard one a
        // second time must not delete it, though it replaces itself.
        level.set_tile_painter(standard);
        EXPECT_EQ(second, 1);
        level.set_tile_painter(standard);
        level.set_bgpainter(new RECORDING_BGPAINTER(&calls, &background));
        level.set_bgpainter(standard_bg);
        EXPECT_EQ(background, 1);
    }
    EXPECT_EQ(get_std_tile_painter(), standard) << "the standard painters survive every level";
    // Calls into the painter after the level is gone, which tests more than that the pointer is
    // unchanged.
    EXPECT_EQ(get_std_tile_painter()->get_color(), 202);
    EXPECT_EQ(get_std_bgpainter(), standard_bg);
}

// A PCX file as a paint program writes it: 128-byte header, run-length
// coded rows of an even number of bytes, then the 256-colour palette.
std::vector<unsigned char> hand_made_pcx(int w, int h, const std::vector<int>& rowwise) {
    // Rounds up to an even count: 3 pixels take a row of 4 bytes.
    int line = (w + 1) & ~1;
    std::vector<unsigned char> pcx(128, 0);
    // Stores a 16-bit value with the low byte first, as PCX has it.
    auto word = [&](int at, int v) {
        pcx[at] = v & 0xFF;
        pcx[at + 1] = v >> 8;
    };
    pcx[0] = 10;  // maker
    pcx[1] = 5;   // version
    pcx[2] = 1;   // run-length coding
    pcx[3] = 8;   // bits per pixel
    // The header holds the last column and row, not the size; the first ones stay 0 from the fill
    // above.
    word(8, w - 1);
    word(10, h - 1);
    word(12, 72);
    word(14, 72);
    pcx[65] = 1;  // one plane
    word(66, line);
    word(68, 1);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < line; ++x) {
            // Bytes past the width only pad the row to its even length.
            int v = x < w ? rowwise[y * w + x] : 0;
            if (v >= 0xC0) pcx.push_back(0xC1);  // a run of one, since the value looks like a count
            pcx.push_back(v);
        }
    }
    // This byte marks the palette of 256 three-byte colours that ends the file.
    pcx.push_back(12);
    // The tiles are expected to equal the pixel indices, so these colours must make no difference
    // to them.
    for (int i = 0; i < 256; ++i) {
        pcx.push_back(255 - i);
        pcx.push_back(i);
        pcx.push_back(i / 2);
    }
    return pcx;
}

TEST_F(Level, LoadsAnImageMadeByAnotherProgram) {
    TEMP_DIR dir;
    // Rows top first: 3 columns, 2 rows; 200 makes an enemy of template 0.
    write_bytes("painted.pcx", hand_made_pcx(3, 2, {24, 1, 42, 200, 16, 0}));
    LEVEL level;
    ASSERT_TRUE(level.load_tile_data("painted.pcx"));
    ASSERT_EQ(level.get_width(), 3);
    EXPECT_EQ(level.get_height(), 2);
    // Indexed by column and then row, so the rows of the file appear turned: its top row 24, 1, 42
    // is the first number of each pair.
    const int expected[3][2] = {{24, 200}, {1, 16}, {42, 0}};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(level.get_tile(x, y), TILE(expected[x][y])) << x << "," << y;
    EXPECT_EQ(get_color_conversion(), COLORCONV_TOTAL) << "the colour conversion is put back";
}

TEST_F(Level, MissingOrUnusableImagesGiveTheEmptyLevel) {
    TEMP_DIR dir;
    LEVEL missing;
    EXPECT_FALSE(missing.load_tile_data("levels/nowhere.pcx"));
    EXPECT_EQ(missing.get_width(), 0);
    EXPECT_EQ(missing.get_tilep(0, 0), nullptr);

    // Readable as a PCX file, but with 24-bit pixels, which are colours and not tile types.
    BITMAP* truecolor = create_bitmap_ex(24, 4, 15);
    clear_to_color(truecolor, makecol24(0, 0, 1));
    PALETTE pal;
    get_palette(pal);
    // If the save failed, the load below would be refused for a missing file instead of the wrong
    // depth.
    ASSERT_EQ(save_pcx("photo.pcx", truecolor, pal), 0);
    destroy_bitmap(truecolor);

    LEVEL level;
    // Gives the level tiles first, so the width of 0 at the end shows that a failed load clears
    // what was there.
    BITMAP* image = image_of(2, 2, {1, 1, 1, 1});
    level.set_tile_data(image);
    destroy_bitmap(image);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(level.load_tile_data("photo.pcx"));
    std::string message = testing::internal::GetCapturedStderr();
    // The message has to name both the file and the depth that is needed.
    EXPECT_NE(message.find("photo.pcx"), std::string::npos) << message;
    EXPECT_NE(message.find("8-bit"), std::string::npos) << message;
    EXPECT_EQ(level.get_width(), 0);
    EXPECT_EQ(&level.get_tile(0, 0), &_standard_tile);
}

TEST_F(Level, DamagedImagesAreRefusedBeforeTheImageLoader) {
    TEMP_DIR dir;
    const std::vector<unsigned char> good = hand_made_pcx(3, 2, {24, 1, 42, 200, 16, 0});
    // Copies the good file and changes just the given (offset, byte) pairs, so a refusal comes
    // from those bytes alone.
    auto patched = [&](std::vector<std::pair<int, int>> bytes) {
        std::vector<unsigned char> pcx = good;
        for (auto [at, v] : bytes) pcx[at] = (unsigned char)v;
        return pcx;
    };
    struct Case {
        const char* what;
        std::vector<unsigned char> file;
    };
    // Words 4, 6, 8 and 10 of the header are left, top, right and bottom, and word 66 is the bytes
    // in a row. The first case sets top to 0xCA01 = 51713 with bottom at 1; the second sets left
    // to 9 with right at 2. The cuts count from the end of the 128-byte header: after 3 bytes the
    // first row still lacks its padding, and after 5 the count 0xC1 has no value behind it.
    const Case cases[] = {
        {"top below the bottom (a negative height)", patched({{6, 0x01}, {7, 0xCA}})},
        {"left beyond the right", patched({{4, 9}})},
        {"65536 x 65536 pixels", patched({{8, 0xFF}, {9, 0xFF}, {10, 0xFF}, {11, 0xFF}, {66, 0xFF}, {67, 0xFF}})},
        {"rows of 65535 bytes", patched({{66, 0xFF}, {67, 0xFF}})},
        {"rows shorter than the width", patched({{66, 2}})},
        {"not run-length coded", patched({{2, 0}})},
        {"4 bits per pixel", patched({{3, 4}})},
        {"two planes", patched({{65, 2}})},
        {"not a PCX file", patched({{0, 'B'}, {1, 'M'}})},
        {"shorter than a header", std::vector<unsigned char>(good.begin(), good.begin() + 60)},
        // The rows: 24 1 42 0, then 0xC1 200 (a run of one) 16 0 0.
        {"pixel data cut inside the first row", std::vector<unsigned char>(good.begin(), good.begin() + 128 + 3)},
        {"pixel data cut inside a run", std::vector<unsigned char>(good.begin(), good.begin() + 128 + 5)},
        {"pixel data cut before the last pixel", std::vector<unsigned char>(good.begin(), good.begin() + 128 + 8)},
    };
    for (const auto& c : cases) {
        write_bytes("damaged.pcx", c.file);
        LEVEL level;
        // Old tiles to lose: a refused file must leave the level empty, not with the map it had.
        BITMAP* image = image_of(2, 2, {1, 1, 1, 1});
        level.set_tile_data(image);
        destroy_bitmap(image);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(level.load_tile_data("damaged.pcx")) << c.what;
        std::string message = testing::internal::GetCapturedStderr();
        // Unlike a missing file, a damaged one must be reported by name.
        EXPECT_NE(message.find("damaged.pcx"), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(level.get_width(), 0) << c.what;
        EXPECT_EQ(level.get_tilep(0, 0), nullptr) << c.what;
    }
}

TEST_F(Level, TheGamesLevelImagesLoad) {
    for (std::string name : {"startlevel", "level00", "level01", "level02", "level03", "level04", "level05"}) {
        LEVEL level;
        ASSERT_TRUE(level.load_tile_data(data_path("levels/" + name + ".pcx").c_str())) << name;
        // The scan below covers 15 rows, so this height is what makes it cover the whole map.
        EXPECT_EQ(level.get_height(), 15) << name;
        bool boss = false;
        for (int x = 0; x < level.get_width(); ++x)
            for (int y = 0; y < 15; ++y) {
                const TILE& tile = level.get_tile(x, y);
                // The type is looked at only once the tile is known to be an actor. Templates 10
                // and 11 count as bosses here.
                boss = boss || (tile.is_actor() && (*tile.get_actor_type() == *find_actor_type(10) ||
                                                    *tile.get_actor_type() == *find_actor_type(11)));
            }
        // Works both ways: each numbered level needs at least one boss and the start level must
        // have none.
        EXPECT_EQ(boss, name != "startlevel") << name;
    }
}

}  // namespace
