// Outlined text, checked pixel by pixel against the plain text.
#include <cstdlib>
#include <string>

#include "app/globals.h"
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
        {true, "A", 10, 10, 0, 20, 20},
        {false, "A", 10, 10, 0, 20, 20},
        {false, "Ab", 4, 4, 1, 33, 33},
        {true, "Ab", 40, 4, -1, 33, 33},
        {false, "Hi", 0, 5, 0, 0, 1},     // colour 0 outlines in 1
        {false, "Edge", -6, -3, 1, 7, 7}, // cut by the left and top edges
        {true, "Edge", 44, 20, 1, 7, 7},  // cut by the right and bottom edges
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

}  // namespace
