#include "display/outl_text.h"

#include "app/globals.h"
#include "display/sprite_runs.h"

void outl_textout(BITMAP* bmp, FONT const* f, char const* s, int x, int y, int align, int color,
                  int outline_color) {
    // Colour 0 is the stamp's transparent colour: an outline in it would vanish.
    if (outline_color == 0) outline_color = 1;

    void (*text_out)(BITMAP*, const FONT*, const char*, int, int, int, int);
    switch (align) {
        case 0: text_out = textout_centre_ex; break;
        case 1: text_out = textout_ex; break;
        case -1: text_out = textout_right_ex; break;
        default: return;
    }
    const int d = globals.lores ? 1 : 2;
    const int w = text_length(f, s), h = text_height(f);
    if (w <= 0 || h <= 0) return;

    // The outline is the text's shape spread d pixels every way: the text
    // is rendered once and its spread shape filled in the outline colour.
    BITMAP* stamp = create_bitmap(w, h);
    if (!stamp) return;
    clear_to_color(stamp, 0);
    textout_ex(stamp, f, s, 0, 0, 1, -1);
    const int left = x + ((align - 1) * w) / 2;
    SPRITE_RUNS::spread(stamp, d).fill(bmp, left - d, y - d, outline_color);
    text_out(bmp, f, s, x, y, color, -1);
    destroy_bitmap(stamp);
}
