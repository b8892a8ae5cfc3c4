// SPDX-License-Identifier: GPL-3.0-or-later
// Outlined text, checked pixel by pixel against the plain text.
#include <cstdlib>
#include <string>

#include "app/globals.h"
#include "display/fonts.h"
#include "display/outl_text.h"
#include "malloc_counter.h"
#include "test_support.h"

namespace {

const int W = 48, H = 24, TEXT = 10;

struct TextCase {
    bool lores;
    const char* text;
    int x, y, align, outline, drawn_outline;
};

// What an outline of reach d around the plain text must give at (x, y) of
// the target: the text colour on the glyph, the outline colour within d of
// it, clear elsewhere. The plain text is rendered with a margin so that a
// glyph pixel cut off by the edge still casts its outline inside.
int expected_pixel(BITMAP* plain, int margin, int d, int x, int y, int outline) {
    if (getpixel(plain, x + margin, y + margin) == TEXT) return TEXT;
    for (int dy = -d; dy <= d; dy++)
        for (int dx = -d; dx <= d; dx++)
            if (getpixel(plain, x + margin + dx, y + margin + dy) == TEXT) return outline;
    return 0;
}

TEST(OutlinedText, OutlineReachFollowsTheResolution) {
    use_allegro_memory();
    const TextCase cases[] = {
        {true, "A", 10, 10, 0, 20, 20},   {false, "A", 10, 10, 0, 20, 20}, {false, "Ab", 4, 4, 1, 33, 33},
        {true, "Ab", 40, 4, -1, 33, 33},  {false, "Hi", 0, 5, 0, 0, 1},  // colour 0 outlines in 1
        {false, "Edge", -6, -3, 1, 7, 7},                                // cut by the left and top edges
        {true, "Edge", 44, 20, 1, 7, 7},                                 // cut by the right and bottom edges
    };
    const int margin = 16;
    BITMAP* target = create_bitmap(W, H);
    BITMAP* plain = create_bitmap(W + 2 * margin, H + 2 * margin);
    for (const TextCase& c : cases) {
        c.lores ? globals.go_lores() : globals.go_hires();
        clear_to_color(target, 0);
        outl_textout(target, font, c.text, c.x, c.y, c.align, TEXT, c.outline);

        clear_to_color(plain, 0);
        auto text_out = c.align == 0 ? textout_centre_ex : c.align == 1 ? textout_ex : textout_right_ex;
        text_out(plain, font, c.text, c.x + margin, c.y + margin, TEXT, -1);
        const int d = c.lores ? 1 : 2;
        int wrong = 0, outline_pixels = 0;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                int want = expected_pixel(plain, margin, d, x, y, c.drawn_outline);
                wrong += getpixel(target, x, y) != want;
                outline_pixels += want == c.drawn_outline;
            }
        EXPECT_EQ(wrong, 0) << c.text << " lores " << c.lores << " align " << c.align;
        EXPECT_GT(outline_pixels, 0) << c.text;
    }
    globals = GLOBALS();
    destroy_bitmap(plain);
    destroy_bitmap(target);
}

TEST(OutlinedText, NothingDrawnForOtherAlignsOrNoText) {
    use_allegro_memory();
    BITMAP* target = create_bitmap(W, H);
    clear_to_color(target, 0);
    EXPECT_EQ(mallocs_during([&] {
                  outl_textout(target, font, "A", 20, 8, 2, TEXT, 20);
                  outl_textout(target, font, "A", 20, 8, -2, TEXT, 20);
              }),
              0);
    outl_textout(target, font, "", 20, 8, 0, TEXT, 20);
    int drawn = 0;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) drawn += getpixel(target, x, y) != 0;
    EXPECT_EQ(drawn, 0);
    if (counts_mallocs) {  // the counter does see the stamp of a real call
        EXPECT_GT(mallocs_during([&] { outl_textout(target, font, "A", 20, 8, 0, TEXT, 20); }), 0);
    }
    destroy_bitmap(target);
}

// The outline as the text stamped (2 reach + 1)^2 times around its place in
// the outline colour, the text drawn over it by Allegro: the drawing the
// spread shapes replace, pixel for pixel.
void stamped_textout(BITMAP* bmp, FONT* f, const char* s, int x, int y, int align, int color, int outline) {
    const int reach = globals.lores ? 1 : 2, w = text_length(f, s);
    BITMAP* stamp = create_bitmap(w, text_height(f));
    clear_to_color(stamp, 0);
    textout_ex(stamp, f, s, 0, 0, outline ? outline : 1, -1);
    const int left = align == 1 ? x : align == 0 ? x - w / 2 : x - w;
    for (int dy = -reach; dy <= reach; dy++)
        for (int dx = -reach; dx <= reach; dx++) draw_sprite(bmp, stamp, left + dx, y + dy);
    auto text_out = align == 0 ? textout_centre_ex : align == 1 ? textout_ex : textout_right_ex;
    text_out(bmp, f, s, x, y, color, -1);
    destroy_bitmap(stamp);
}

// Every font of the game, both resolutions, odd and even lengths centred,
// and texts cut by each edge of a clipped target; drawn directly and from
// a prepared OUTL_TEXT (colour -1 keeps a colour font's own colours).
TEST(OutlinedText, GameFontsDrawnAsStampsAroundWouldDrawThem) {
    use_allegro_memory();
    set_color_depth(8);
    struct Place {
        const char* text;
        int x, y, align, color, outline;
    };
    const Place places[] = {
        {"500", 60, 20, 1, 15, 0},       {"Level 5", 80, 10, 0, 159, 144}, {"Shield", 80, 10, 0, 7, 1},
        {"MiW", 150, 30, 0, 40, 32},     {"-x-", -5, -6, 1, 76, 64},       {"9999", 157, 80, 1, 191, 0},
        {"Right", 30, 85, -1, 223, 208}, {"own", 40, 40, 1, -1, 17},
    };
    BITMAP* want = create_bitmap(160, 100);
    BITMAP* got = create_bitmap(160, 100);
    for (bool lores : {false, true}) {
        lores ? globals.go_lores() : globals.go_hires();
        FONTS game_fonts(data_path(globals.font_file).c_str());
        ASSERT_GT(game_fonts.count, 0);
        for (int fi = 0; fi < game_fonts.count; fi++) {
            FONT* f = game_fonts.get_font(fi);
            for (const Place& p : places) {
                for (BITMAP* b : {want, got}) {
                    fill_pattern(b);
                    set_clip_rect(b, 2, 3, 153, 92);
                }
                stamped_textout(want, f, p.text, p.x, p.y, p.align, p.color, p.outline);
                outl_textout(got, f, p.text, p.x, p.y, p.align, p.color, p.outline);
                EXPECT_EQ(differing_pixels(want, got), 0) << p.text << " font " << fi << " lores " << lores;
                fill_pattern(got);
                const OUTL_TEXT prepared(f, p.text);
                prepared.draw(got, p.x, p.y, p.align, p.color, p.outline);
                prepared.draw(got, p.x, p.y, p.align, p.color, p.outline);
                EXPECT_EQ(differing_pixels(want, got), 0) << p.text << " prepared, font " << fi;
            }
        }
    }
    globals = GLOBALS();
    destroy_bitmap(got);
    destroy_bitmap(want);
}

// A prepared text is only good for its own text, font and resolution.
TEST(OutlinedText, PreparedTextFitsOnlyWhatMadeIt) {
    use_allegro_memory();
    globals.go_hires();
    const OUTL_TEXT prepared(font, "500");
    EXPECT_TRUE(prepared.fits(font, "500"));
    EXPECT_FALSE(prepared.fits(font, "50"));
    FONT* other = extract_font_range(font, ' ', '~');
    EXPECT_FALSE(prepared.fits(other, "500"));
    destroy_font(other);
    globals.go_lores();
    EXPECT_FALSE(prepared.fits(font, "500"));
    globals = GLOBALS();
}

}  // namespace
