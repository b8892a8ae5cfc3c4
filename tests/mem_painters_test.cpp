// SPDX-License-Identifier: GPL-3.0-or-later
// Tile and background painters, checked on the pixels they leave.
#include <string>
#include <vector>

#include "app/globals.h"
#include "dat_writer.h"
#include "display/cell_blit.h"
#include "display/sprite_index.h"
#include "display/spritesys.h"
#include "level/bgpainter.h"
#include "level/tile_painter.h"
#include "test_support.h"

namespace {

using Bitmap = std::unique_ptr<BITMAP, void (*)(BITMAP*)>;

// Allegro is set up on each call, so a test can ask for a bitmap first thing. The returned pointer
// owns the bitmap and frees it with destroy_bitmap, also when another bitmap is assigned over it.
Bitmap blank(int w, int h, int color = 0) {
    use_allegro_memory();
    BITMAP* bmp = create_bitmap(w, h);
    clear_to_color(bmp, color);
    return {bmp, destroy_bitmap};
}

// Settings of one resolution for a scope, the high one afterwards.
struct RESOLUTION {
    // The resolution lives in the one global settings object, so a RESOLUTION must exist before
    // anything that reads tile_size, scr_w or scr_h.
    explicit RESOLUTION(bool lores) { lores ? globals.go_lores() : globals.go_hires(); }
    // The whole object is replaced with a default one, not just the resolution, so any other
    // global setting changed inside the scope is lost as well.
    ~RESOLUTION() { globals = GLOBALS(); }
};

// lights and darks must have the same length: the ring width is taken from lights alone and then
// indexes both. The cases give three rings in high resolution and two in low.
struct BevelCase {
    bool lores;
    int painter_color;
    unsigned char byte;
    std::vector<int> lights, darks;  // outer ring first
    int inside;
    int at_x = 4, at_y = 4;  // where the tile goes on a field of 99
};

// Compares every pixel of bmp with a wall of c's shades at (c.at_x, c.at_y).
int wrong_wall_pixels(BITMAP* bmp, const BevelCase& c) {
    // The tile size comes from the globals, so the RESOLUTION the tile was painted under must
    // still be in force here.
    const int ts = globals.tile_size, b = (int)c.lights.size();
    int wrong = 0;
    for (int py = 0; py < bmp->h; py++)
        for (int px = 0; px < bmp->w; px++) {
            // Coordinates inside the tile. They go negative or past ts on the surrounding field,
            // where 99 has to be intact, so paint spilling out of the tile counts as wrong too.
            const int x = px - c.at_x, y = py - c.at_y;
            int want = 99;
            if (x >= 0 && y >= 0 && x < ts && y < ts) {
                // Distance to the nearest edge, 0 for the outermost ring. With ts = 32 the pixel
                // (2, 29) gives min(2, 29, 29, 2) = 2; since y equals 31 - 2 it is on the dark
                // side and wants darks[2].
                const int ring = std::min(std::min(x, y), std::min(ts - 1 - x, ts - 1 - y));
                // top and left are light, but the corners they share with
                // the bottom and right sides end up dark
                const bool dark_side = x == ts - 1 - ring || y == ts - 1 - ring;
                // The ring >= b check has to come first, because it keeps the index inside the two
                // lists.
                want = ring >= b ? c.inside : dark_side ? c.darks[ring] : c.lights[ring];
            }
            wrong += getpixel(bmp, px, py) != want;
        }
    return wrong;
}

// The shades are neighbours of the inside colour: 11 in high resolution has 14, 13, 12 on the
// light side and 8, 9, 10 on the dark one. Where a step would leave its row of sixteen colours,
// the outermost ring becomes 15 or 0 instead: 0x1E + 2 would be 0x20, so 15 is expected, and 0x21
// - 2 would be 0x1F, so 0 is. The shootable 157 follows the same rule, with 160 replaced by 15.
TEST(TilePainter, BevelledWalls) {
    const BevelCase cases[] = {
        {false, 11, 1, {14, 13, 12}, {8, 9, 10}, 11},
        {false, 11, 15, {15, 159, 158}, {154, 155, 156}, 157},  // shootable: its own colour
        {false, 230, 30, {233, 232, 231}, {227, 228, 229}, 230},
        {true, 213, 5, {215, 214}, {211, 212}, 213},
        {true, 0x1E, 1, {15, 31}, {28, 29}, 0x1E},              // light leaves the row
        {true, 0x21, 1, {35, 34}, {0, 32}, 0x21},               // dark leaves the row
        {false, 11, 1, {14, 13, 12}, {8, 9, 10}, 11, -10, -3},  // cut by the edges
        {true, 11, 1, {13, 12}, {9, 10}, 11, 20, 21},
    };
    for (const BevelCase& c : cases) {
        RESOLUTION res(c.lores);
        // Eight pixels more than the tile leave a margin of four on each side at the default
        // place, enough to show paint outside the tile.
        Bitmap bmp = blank(globals.tile_size + 8, globals.tile_size + 8, 99);
        TILE_PAINTER(c.painter_color).paint_tile(bmp.get(), c.at_x, c.at_y, TILE(c.byte));
        EXPECT_EQ(wrong_wall_pixels(bmp.get(), c), 0)
            << "colour " << c.painter_color << " byte " << (int)c.byte << " at " << c.at_x << "," << c.at_y;
    }
}

// One painter lives through all the steps, so shades kept from an earlier step would show. The
// second step changes the resolution alone, the third the colour alone, the fourth goes to a
// shootable tile in the other resolution, and the last returns to an ordinary tile, which must
// have the painter's 230 again and not 157.
TEST(TilePainter, OnePainterFollowsColourAndResolution) {
    TILE_PAINTER painter(11);
    const BevelCase later[] = {
        {false, 11, 1, {14, 13, 12}, {8, 9, 10}, 11},
        {true, 11, 1, {13, 12}, {9, 10}, 11},
        {true, 230, 1, {232, 231}, {228, 229}, 230},
        {false, 230, 15, {15, 159, 158}, {154, 155, 156}, 157},
        {false, 230, 1, {233, 232, 231}, {227, 228, 229}, 230},
    };
    for (const BevelCase& c : later) {
        RESOLUTION res(c.lores);
        painter.set_color(c.painter_color);
        // A fixed size, unlike in the test above; every pixel of it is compared, so the field
        // around the tile is covered here too.
        Bitmap bmp = blank(40, 40, 99);
        painter.paint_tile(bmp.get(), c.at_x, c.at_y, TILE(c.byte));
        EXPECT_EQ(wrong_wall_pixels(bmp.get(), c), 0) << "colour " << c.painter_color << " lores " << c.lores;
    }
}

// Sprites 0 to count - 1, each a 32x32 square in colour 100 + index with
// its top-left pixel transparent.
void load_icon_sprites(int count = 18) {
    // The file is written under a relative name, so callers make a TEMP_DIR first. They also have
    // to unload spritesys when done, since it is global and would carry the sprites into the next
    // test.
    DAT_WRITER sprites;
    for (int i = 0; i < count; i++) {
        // Colour 0 is the transparent one in an 8-bit bitmap, which is what makes pixel 0 a hole.
        // The index is added to 100, so the colour found in a cell tells which sprite was drawn.
        std::vector<unsigned char> pixels(32 * 32, (unsigned char)(100 + i));
        pixels[0] = 0;
        sprites.bitmap(32, 32, pixels);
    }
    sprites.save("sprites.dat");
    spritesys.load("sprites.dat");
}

// Colour of every pixel of a 32x32 cell painted on a field of 99, or -1
// when they differ.
int uniform_colour(BITMAP* bmp, int skip_corner) {
    // The reference pixel is (1, 0) and not (0, 0), because the corner may be the one to be
    // skipped.
    int colour = getpixel(bmp, 1, 0);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++)
            if (!(skip_corner && x == 0 && y == 0) && getpixel(bmp, x, y) != colour) return -1;
    return colour;
}

// Tile bytes 16 to 25 each have a sprite of their own; 0, 32 and 47 must leave the field at 99.
// The corner is left out of the comparison and checked separately, because the hole in the sprite
// lets the 99 show there.
TEST(TilePainter, IconsMarkersAndNothing) {
    use_allegro_memory();
    TEMP_DIR dir;
    load_icon_sprites();
    struct {
        TILE tile;
        int colour;  // of the cell, 99 for untouched
    } cases[] = {
        {TILE(16), 100 + SPRITE_MARKER},
        {TILE(17), 100 + SPRITE_ICON_GUN_UP},
        {TILE(18), 100 + SPRITE_ICON_EXTRA_LIFE},
        {TILE(19), 100 + SPRITE_ICON_JET_UP},
        {TILE(20), 100 + SPRITE_ICON_INVULNERABLE},
        {TILE(21), 100 + SPRITE_ICON_SHIELD_UP},
        {TILE(22), 100 + SPRITE_ICON_FRAP_RAY},
        {TILE(23), 100 + SPRITE_ICON_MAG_RAY},
        {TILE(24), 100 + SPRITE_ICON_LASER_BEAM},
        {TILE(25), 100 + SPRITE_ICON_PASS_WALLS},
        {TILE(0), 99},
        {TILE(32), 99},
        {TILE(47), 99},
    };
    // A power-up number that has no icon: the painter must draw nothing for it, rather than pick
    // some other sprite.
    TILE unlisted;
    unlisted.set_powerup(6);
    const TILE_PAINTER painter(11);
    for (auto& c : cases) {
        Bitmap bmp = blank(32, 32, 99);
        painter.paint_tile(bmp.get(), 0, 0, c.tile);
        EXPECT_EQ(uniform_colour(bmp.get(), true), c.colour) << "flags " << (int)c.tile.get_flags();
        EXPECT_EQ(getpixel(bmp.get(), 0, 0), 99) << "sprites are drawn masked";
    }
    Bitmap bmp = blank(32, 32, 99);
    painter.paint_tile(bmp.get(), 0, 0, unlisted);
    EXPECT_EQ(uniform_colour(bmp.get(), false), 99);
    spritesys.unload();
}

// The fallback square is a solid 143 that covers the corner as well, so no pixel is skipped. It is
// tried with a sprite file too short to hold the marker, then with no sprites loaded.
TEST(TilePainter, MarkerWithoutItsSpriteIsASquare) {
    use_allegro_memory();
    TEMP_DIR dir;
    load_icon_sprites(8);  // 0 to 7: no marker sprite
    Bitmap bmp = blank(32, 32, 99);
    TILE_PAINTER().paint_tile(bmp.get(), 0, 0, TILE(16));
    EXPECT_EQ(uniform_colour(bmp.get(), false), 143);
    spritesys.unload();

    bmp = blank(32, 32, 99);  // nothing loaded at all
    TILE_PAINTER().paint_tile(bmp.get(), 0, 0, TILE(16));
    EXPECT_EQ(uniform_colour(bmp.get(), false), 143);
}

// The shared painter is the same object on each call and starts in the default colour, 202. The
// set_color test uses a separate painter, so the shared one keeps its colour for other tests.
TEST(TilePainter, StandardPainter) {
    TILE_PAINTER* p = get_std_tile_painter();
    EXPECT_EQ(p, get_std_tile_painter());
    EXPECT_EQ(p->get_color(), 202);
    EXPECT_EQ(TILE_PAINTER().get_color(), 202);
    TILE_PAINTER q(5);
    q.set_color(230);
    EXPECT_EQ(q.get_color(), 230);
}

TEST(CellBlit, ClipsLikeAllegrosBlit) {
    // The source is painted so that a copy shifted by one pixel shows: neighbours differ by 7
    // across and 13 down, modulo 250, and no colour repeats within a row of 50.
    Bitmap src = blank(50, 40);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 50; x++) putpixel(src.get(), x, y, 1 + (x * 7 + y * 13) % 250);
    // The cases cut the rectangle at the source, at the target, or at both. From (30, 20) a source
    // of 50x40 has 20x20 left, and at (40, 30) a target of 45x35 takes 5x5 of that. A negative
    // source start moves the target along: -5, -6 to 3, 2 with 16x16 becomes 11x10 pixels at 8, 8.
    // The last two must copy nothing.
    struct {
        int sx, sy, dx, dy, w, h;
        bool clip_rect;
    } cases[] = {
        {0, 0, 0, 0, 32, 32, false},     {5, 3, 10, 8, 32, 32, false},  {0, 0, -7, -4, 32, 32, false},
        {30, 20, 40, 30, 32, 32, false}, {-5, -6, 3, 2, 16, 16, false}, {40, 35, 0, 0, 16, 16, false},
        {2, 2, 20, 20, 13, 9, true},     {0, 0, 0, 0, 50, 40, true},    {0, 0, 60, 5, 32, 32, false},
        {0, 0, 5, 5, 0, 10, false},
    };
    // The same copies from the source kept in a turned ring: the copy must
    // see the whole source.
    for (int shift : {-1, 0, 1, 17, 32, 49}) {
        // A shift of -1 stands for the plain bitmap, which goes through cell_blit with no ring.
        // The others run from 0, not turned, to 49, the last column of a source 50 wide.
        CACHE_RING ring;
        Bitmap kept(shift >= 0 ? ring.create(50, 40) : nullptr, destroy_bitmap);
        if (shift >= 0) {
            // The turn is set before the pixels go in, and they go in through ring.pixel with the
            // source's own coordinates, so the ring holds the same picture at each shift.
            ring.shift = shift;
            for (int y = 0; y < 40; y++)
                for (int x = 0; x < 50; x++) *ring.pixel(kept.get(), x, y) = getpixel(src.get(), x, y);
        }
        for (auto& c : cases) {
            // Both targets start out in the same 200, so a pixel that one copy touches and the
            // other leaves alone counts as a difference.
            Bitmap mine = blank(45, 35, 200), allegros = blank(45, 35, 200);
            if (c.clip_rect) {
                // Allegro's clip corners are inclusive, so columns 6 to 30 and rows 7 to 25 may be
                // painted. getpixel ignores the clip, so the comparison also sees paint outside
                // it.
                set_clip_rect(mine.get(), 6, 7, 30, 25);
                set_clip_rect(allegros.get(), 6, 7, 30, 25);
            }
            if (shift >= 0)
                ring_cell_blit(kept.get(), ring, mine.get(), c.sx, c.sy, c.dx, c.dy, c.w, c.h);
            else
                cell_blit(src.get(), mine.get(), c.sx, c.sy, c.dx, c.dy, c.w, c.h);
            blit(src.get(), allegros.get(), c.sx, c.sy, c.dx, c.dy, c.w, c.h);
            int wrong = 0;
            for (int y = 0; y < 35; y++)
                for (int x = 0; x < 45; x++) wrong += getpixel(mine.get(), x, y) != getpixel(allegros.get(), x, y);
            EXPECT_EQ(wrong, 0) << c.sx << "," << c.sy << " to " << c.dx << "," << c.dy << " " << c.w << "x" << c.h
                                << (shift >= 0 ? " turned " + std::to_string(shift) : " plain");
        }
    }
}

TEST(CellBlit, SpritesDrawnLikeAllegrosDrawSprite) {
    // Widths that are and are not a multiple of the eight pixels done at
    // once, with holes, bytes with the top bit set and a transparent corner.
    Bitmap wide = blank(32, 32), narrow = blank(13, 9);
    for (BITMAP* sprite : {wide.get(), narrow.get()})
        for (int y = 0; y < sprite->h; y++)
            for (int x = 0; x < sprite->w; x++)
                putpixel(sprite, x, y, (x * 5 + y * 3) % 11 == 0 ? 0 : (x * 37 + y * 91) % 256);
    // Clipping changes how many pixels a row has left. At (20, 20) the clip leaves 11 columns and
    // 6 rows of either sprite, at (-7, -4) the wide one keeps 25 columns and the narrow one 6. At
    // (-40, 0) both lie wholly off the left edge, and at (-2, 30) both lie below the clip's last
    // row, 25.
    struct {
        int x, y;
        bool clip_rect;
    } cases[] = {{0, 0, false},   {5, 3, false}, {-7, -4, false}, {30, 25, false},
                 {-40, 0, false}, {3, 2, true},  {20, 20, true},  {-2, 30, true}};
    for (BITMAP* sprite : {wide.get(), narrow.get()})
        for (auto& c : cases) {
            Bitmap mine = blank(45, 35, 200), allegros = blank(45, 35, 200);
            if (c.clip_rect) {
                set_clip_rect(mine.get(), 6, 7, 30, 25);
                set_clip_rect(allegros.get(), 6, 7, 30, 25);
            }
            cell_draw_sprite(mine.get(), sprite, c.x, c.y);
            draw_sprite(allegros.get(), sprite, c.x, c.y);
            int wrong = 0;
            for (int y = 0; y < 35; y++)
                for (int x = 0; x < 45; x++) wrong += getpixel(mine.get(), x, y) != getpixel(allegros.get(), x, y);
            EXPECT_EQ(wrong, 0) << sprite->w << " wide at " << c.x << "," << c.y << " clipped " << c.clip_rect;
        }
}

// Where the stars are: every pixel that is not the background colour.
std::vector<std::pair<int, int>> star_pixels(BITMAP* bmp, int bg) {
    // Pixels come out row by row and from left to right within a row, so expected lists must be in
    // that order. A star in the background's own colour would not be found.
    std::vector<std::pair<int, int>> at;
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++)
            if (getpixel(bmp, x, y) != bg) at.push_back({x, y});
    return at;
}

// A star of layer n moves left by pos >> (n + 1) and wraps at the screen width. At pos 32 the four
// layers have moved 16, 8, 4 and 2 pixels.
TEST(SpaceBackground, LayersScrollAtTheirSpeeds) {
    RESOLUTION res(true);
    SPACE_BGPAINTER painter(0, 5);
    // Each star is x, y, layer and colour. The rows are all different, so every star can be
    // followed by its y.
    painter.stars = {{100, 10, 0, 63}, {100, 20, 1, 61}, {100, 30, 2, 59}, {100, 40, 3, 57}, {0, 50, 0, 63}};
    Bitmap bmp = blank(320, 240);
    struct {
        int pos;
        std::vector<std::pair<int, int>> stars;
    } cases[] = {
        {0, {{100, 10}, {100, 20}, {100, 30}, {100, 40}, {0, 50}}},
        {2, {{99, 10}, {100, 20}, {100, 30}, {100, 40}, {319, 50}}},  // the last one wraps
        {32, {{84, 10}, {92, 20}, {96, 30}, {98, 40}, {304, 50}}},
        {-2, {{101, 10}, {101, 20}, {101, 30}, {101, 40}, {1, 50}}},  // -2 >> n is -1
        {640 + 2, {{99, 10}, {100 - 160, 20}, {100 - 80, 30}, {100 - 40, 40}, {319, 50}}},
    };
    for (auto& c : cases) {
        // Brings the expected x into 0 to 319. At pos 642 layer 1 has moved 160, so 100 - 160 =
        // -60 becomes 260.
        for (auto& s : c.stars) s.first = (s.first + 320) % 320;
        // The bitmap is not cleared between positions: paint itself has to wipe the stars of the
        // position before, or they would turn up as extra pixels.
        painter.paint(bmp.get(), c.pos);
        std::sort(c.stars.begin(), c.stars.end(), [](auto a, auto b) { return a.second < b.second; });
        EXPECT_EQ(star_pixels(bmp.get(), 5), c.stars) << "pos " << c.pos;
    }
    painter.paint(bmp.get(), 0);
    EXPECT_EQ(getpixel(bmp.get(), 100, 30), 59);
}

TEST(SpaceBackground, StarsAreTwoPixelsSquareInHighResolution) {
    RESOLUTION res(false);
    SPACE_BGPAINTER painter(0, 0);
    // At pos 4 layer 1 has moved 4 >> 2 = 1, so the star at x = 7 has its top-left pixel at 6. The
    // offset is the same as in low resolution; just the size of the star differs.
    painter.stars = {{7, 9, 1, 61}};
    Bitmap bmp = blank(640, 480, 3);
    painter.paint(bmp.get(), 4);
    const std::vector<std::pair<int, int>> square = {{6, 9}, {7, 9}, {6, 10}, {7, 10}};
    EXPECT_EQ(star_pixels(bmp.get(), 0), square);
    EXPECT_EQ(getpixel(bmp.get(), 6, 9), 61);
}

TEST(SpaceBackground, RandomStarsStayOnScreen) {
    RESOLUTION res(true);
    SPACE_BGPAINTER painter(100, 0);
    ASSERT_EQ(painter.stars.size(), 100u);
    // A failed ASSERT in here leaves the lambda and not the whole test, so the code after a call
    // still runs.
    auto check = [](const std::vector<SPACE_BG_STAR>& stars) {
        int layers[4] = {};
        for (const SPACE_BG_STAR& s : stars) {
            ASSERT_TRUE(s.layer >= 0 && s.layer < 4);
            layers[s.layer]++;
            EXPECT_EQ(s.color, 63 - 2 * s.layer);
            EXPECT_TRUE(s.x >= 0 && s.x < 320 && s.y >= 0 && s.y < 240) << s.x << "," << s.y;
        }
        for (int n : layers) EXPECT_GT(n, 0);
    };
    check(painter.stars);
    // A copy, because reset deals the stars anew in the painter's own list.
    const std::vector<SPACE_BG_STAR> before = painter.stars;
    painter.reset();
    ASSERT_EQ(painter.stars.size(), 100u);
    check(painter.stars);
    int moved = 0;
    for (int i = 0; i < 100; i++) moved += before[i].x != painter.stars[i].x || before[i].y != painter.stars[i].y;
    // Not all 100, since a new star may land by chance on the place of the old one.
    EXPECT_GT(moved, 90);
}

// Counts how often the whole background is drawn.
class COUNTING_BGPAINTER : public SPACE_BGPAINTER {
public:
    // Mutable because paint is const and still has to count.
    mutable int paints = 0;
    COUNTING_BGPAINTER() : SPACE_BGPAINTER(30, 2) {}
    void paint(BITMAP* bmp, int pos) const override {
        paints++;
        SPACE_BGPAINTER::paint(bmp, pos);
    }
};

void paint_frame(BGPAINTER& painter, BITMAP* bmp, int pos) {
    const int ts = globals.tile_size;
    // Columns start at or left of the screen edge, so the first may be partly cut off. The double
    // modulo keeps the offset in 0 to ts - 1 for negative positions too: with ts = 32, pos 7
    // starts at -7 and pos -1 at -31, where a plain % would give +1 and leave a gap.
    for (int x = -((pos % ts + ts) % ts); x < bmp->w; x += ts)
        for (int y = 0; y < bmp->h; y += ts) painter.paint_tile(bmp, pos, x, y);
}

// The cache holds a whole screen for one position, so the first cell at a new position pays for
// the full paint and the remaining cells are copies. The count must therefore rise by one per new
// position, however many cells the frame has.
TEST(SpaceBackground, CacheIsDrawnOncePerScrollPosition) {
    RESOLUTION res(false);
    COUNTING_BGPAINTER painter;
    EXPECT_EQ(painter.cache, nullptr);
    Bitmap frame = blank(640, 480, 77), reference = blank(640, 480);

    paint_frame(painter, frame.get(), 0);  // the first frame, at the start position
    EXPECT_EQ(painter.paints, 1);
    paint_frame(painter, frame.get(), 0);
    EXPECT_EQ(painter.paints, 1);
    // A single cell at pos 7 is enough to renew the cache; the full frame at 7 that follows must
    // find it ready.
    painter.paint_tile(frame.get(), 7, 64, 64);
    EXPECT_EQ(painter.paints, 2);
    paint_frame(painter, frame.get(), 7);
    EXPECT_EQ(painter.paints, 2);
    paint_frame(painter, frame.get(), 8);
    EXPECT_EQ(painter.paints, 3);
    EXPECT_EQ(painter.cache_pos, 8);

    // Calling paint directly also raises the count, so this comes after the last check of paints.
    painter.paint(reference.get(), 8);
    int wrong = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) wrong += getpixel(frame.get(), x, y) != getpixel(reference.get(), x, y);
    EXPECT_EQ(wrong, 0) << "the cells together give the whole background";
}

// Pixels where two bitmaps of the same size differ.
int differences(BITMAP* a, BITMAP* b) {
    int wrong = 0;
    for (int y = 0; y < a->h; y++)
        for (int x = 0; x < a->w; x++) wrong += getpixel(a, x, y) != getpixel(b, x, y);
    return wrong;
}

// The cache follows the scroll position step by step; whatever the steps,
// every frame must be what drawing the whole background anew gives.
void check_frames_follow_the_scroll(BGPAINTER& painter, const char* what) {
    // The size comes from the globals, so callers need a RESOLUTION in force, and the painter must
    // suit that resolution.
    const int w = globals.scr_w, h = globals.scr_h;
    // The frame is kept from step to step, so a cell that is not repainted would still show the
    // previous position.
    Bitmap frame = blank(w, h, 77), reference = blank(w, h);
    // Single steps, longer ones and steps back; jumps wider than the screen, such as 651 to 1300;
    // and positions below zero. Each step starts from the cache the one before it left, so the
    // order is part of the test.
    const int positions[] = {0,    1,    2,  3,  5,   21,  37, 36, 33, 32, 48, 49,  66,  650, 651,
                             1300, 1301, -1, -2, -20, -21, 0,  7,  8,  24, 9,  400, 416, 417, 418};
    for (int i = 0; i < (int)(sizeof positions / sizeof *positions); i++) {
        const int pos = positions[i];
        // Step 20 goes from -20 to -21, a move of one pixel that invites reuse of the cache. With
        // new stars the old pixels are wrong, so the painter has to notice the change. This
        // matters for painters that show the standard stars; one with its own list is not
        // affected.
        if (i == 20) get_std_bgpainter()->reset();  // the stars change under a known cache
        paint_frame(painter, frame.get(), pos);
        painter.paint(reference.get(), pos);
        ASSERT_EQ(differences(frame.get(), reference.get()), 0) << what << " at pos " << pos << " (step " << i << ")";
    }
}

TEST(SpaceBackground, FramesFollowTheScrollExactly) {
    for (bool lores : {false, true}) {
        RESOLUTION res(lores);
        // The standard painter outlives a RESOLUTION, so one left from elsewhere could hold stars
        // for the other screen size. The seed is set before the new one is made, so that a field
        // drawn from rand() repeats from run to run.
        destroy_std_bgpainter();
        srand(5);
        check_frames_follow_the_scroll(*get_std_bgpainter(), lores ? "star field, low" : "star field, high");
        // stars at the edges, overlapping, of an odd layer and colour, and
        // the background colour changed
        SPACE_BGPAINTER edges(0, 3);
        // In high resolution the star in the last column and row has a square reaching past the
        // right and bottom edges. The stars at 50 and 51 move at different speeds and cross: at
        // pos 2 both stand at 50. The last one has a layer beyond the usual four and a colour that
        // does not fit in a byte.
        edges.stars = {{0, 0, 0, 63},
                       {globals.scr_w - 1, globals.scr_h - 1, 3, 57},
                       {50, 40, 1, 61},
                       {51, 40, 0, 63},
                       {30, 60, 5, 300}};
        check_frames_follow_the_scroll(edges, "edge stars");
        // The painter still has the cache of the previous walk, in the old colour, and must not
        // take pixels from it.
        edges.bg_color = 9;
        check_frames_follow_the_scroll(edges, "new background colour");
        destroy_std_bgpainter();
    }
}

// A 100 x 10 picture: column x in colour 100 + x, with transparent holes
// scattered through it and a transparent bottom row.
bool hole(int x, int y) { return y == 9 || (x * 3 + y) % 7 == 0; }

TEST(BitmapBackground, PictureRepeatsOverTheStandardStars) {
    RESOLUTION res(false);
    Bitmap picture = blank(100, 10);
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 100; x++)
            if (!hole(x, y)) putpixel(picture.get(), x, y, 100 + x);
    // The picture painter has no stars of its own: where the picture is transparent, and below it,
    // the standard painter's field at the same position shows through.
    BITMAP_BGPAINTER painter(picture.get());
    clear_to_color(picture.get(), 1);  // the painter keeps its own copy
    EXPECT_EQ(painter.stars.size(), 0u);
    EXPECT_EQ(painter.bg_color, 64);

    Bitmap bmp = blank(640, 480), stars = blank(640, 480);
    get_std_bgpainter()->paint(stars.get(), 250);
    struct {
        bool clipped;
    } cases[] = {{false}, {true}};
    // The clip is given back its full size before each case, and the second then narrows it to
    // columns 33 to 600 and rows 2 to 7. Outside of that the 200 must survive, in the stars as
    // well as in the picture.
    for (auto& c : cases) {
        clear_to_color(bmp.get(), 200);
        set_clip_rect(bmp.get(), 0, 0, 639, 479);
        if (c.clipped) set_clip_rect(bmp.get(), 33, 2, 600, 7);
        painter.paint(bmp.get(), 250);
        int wrong = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                // The picture moves with the full scroll position: 250 % 100 = 50, so screen
                // column 0 shows picture column 50.
                const int px = (x + 50) % 100;  // copies at -50, 50, 150, ...
                int want = y < 10 && !hole(px, y) ? 100 + px : getpixel(stars.get(), x, y);
                if (c.clipped && (x < 33 || x > 600 || y < 2 || y > 7)) want = 200;
                wrong += getpixel(bmp.get(), x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "clipped " << c.clipped;
    }
    // The last case left the narrow clip on the bitmap, and the pixels checked next are in row 0,
    // outside of it.
    set_clip_rect(bmp.get(), 0, 0, 639, 479);
    painter.paint(bmp.get(), 250);
    EXPECT_EQ(getpixel(bmp.get(), 1, 0), 151);   // the copy at x = -50
    EXPECT_EQ(getpixel(bmp.get(), 51, 0), 101);  // the next one at 50

    // Its cache is filled with the picture too.
    Bitmap cell = blank(640, 480, 9);
    // Column 32 shows picture column (32 + 50) % 100 = 82, hence the colour 182. The pixel just
    // left of the cell must stay 9, because one cell is asked for and not the screen.
    painter.paint_tile(cell.get(), 250, 32, 0);
    EXPECT_EQ(getpixel(cell.get(), 32, 0), 100 + 82);
    EXPECT_EQ(getpixel(cell.get(), 31, 0), 9);

    // Without a picture just the stars remain. The bitmap still holds picture colour 150 at (0, 0)
    // from the paint above, so the check shows that it was painted over.
    BITMAP_BGPAINTER none(nullptr);
    none.paint(bmp.get(), 250);
    EXPECT_EQ(getpixel(bmp.get(), 0, 0), getpixel(stars.get(), 0, 0));
}

TEST(BitmapBackground, FramesFollowTheScrollExactly) {
    // one picture narrower and one wider than the screen, both with holes
    // for the stars and rows below them where only stars show
    for (bool lores : {false, true})
        for (int picture_w : {100, 700}) {
            RESOLUTION res(lores);
            destroy_std_bgpainter();
            srand(11);
            // Ten of every fifty columns are left transparent, besides the scattered holes, so
            // that wide strips of stars scroll along with the picture's gaps.
            Bitmap picture = blank(picture_w, 30);
            for (int y = 0; y < 30; y++)
                for (int x = 0; x < picture_w; x++)
                    if (!hole(x, y) && x % 50 < 40) putpixel(picture.get(), x, y, 100 + x % 150);
            BITMAP_BGPAINTER painter(picture.get());
            // Pulls the stars into the top 40 rows, so that many lie behind the 30 rows of the
            // picture and some in the ten rows just under it. This holds until the reset at step
            // 20 deals them anew.
            for (SPACE_BG_STAR& s : dynamic_cast<SPACE_BGPAINTER*>(get_std_bgpainter())->stars) s.y %= 40;
            check_frames_follow_the_scroll(painter, lores ? "picture, low" : "picture, high");
            // The picture painter lives on while the standard one goes away, so it has to ask for
            // the current one at each use instead of keeping a pointer.
            destroy_std_bgpainter();  // a new star field under a known cache
            check_frames_follow_the_scroll(painter, "picture over new stars");
            // a background colour that the picture shows too
            dynamic_cast<SPACE_BGPAINTER*>(get_std_bgpainter())->bg_color = 120;
            // Picture column 20 also has colour 100 + 20 = 120, so a pixel of that colour may be
            // picture or background, and a painter that tells them apart by colour alone would go
            // wrong.
            check_frames_follow_the_scroll(painter, "picture over stars on 120");
            destroy_std_bgpainter();
        }
}

// The field is laid out for the resolution in force when it is made, so a change of resolution
// needs a destroy before the next use.
TEST(StandardBackground, MadeOnFirstUseAndMadeAgainAfterDestroy) {
    RESOLUTION res(true);
    destroy_std_bgpainter();
    // The cast gives null if the standard painter is of another class, hence the ASSERT before its
    // members are read.
    auto* first = dynamic_cast<SPACE_BGPAINTER*>(get_std_bgpainter());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(get_std_bgpainter(), first);
    EXPECT_EQ(first->stars.size(), 100u);
    EXPECT_EQ(first->bg_color, 0);
    for (const SPACE_BG_STAR& s : first->stars) EXPECT_TRUE(s.x < 320 && s.y < 240);
    destroy_std_bgpainter();
    // The second call finds nothing left to destroy and must do no harm.
    destroy_std_bgpainter();
    globals.go_hires();
    auto* second = dynamic_cast<SPACE_BGPAINTER*>(get_std_bgpainter());
    ASSERT_NE(second, nullptr);
    int beyond_low_resolution = 0;
    // The low screen covers a quarter of the high one, so a field spread over the new screen has
    // stars outside it, while one still laid out for 320x240 would have none.
    for (const SPACE_BG_STAR& s : second->stars) beyond_low_resolution += s.x >= 320 || s.y >= 240;
    EXPECT_GT(beyond_low_resolution, 0) << "the new field fills the new screen";
    destroy_std_bgpainter();
}

}  // namespace
