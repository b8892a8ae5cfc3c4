// SPDX-License-Identifier: GPL-3.0-or-later
// Outlined text: the letters' shapes and their outline rendered once, then drawn in any colours.
#include "display/outl_text.h"

#include "app/globals.h"

int outline_reach() { return globals.lores ? 1 : 2; }

namespace {

bool known_align(int align) { return align >= -1 && align <= 1; }

}  // namespace

OUTL_TEXT::OUTL_TEXT(FONT const* f, char const* s) : font(f), reach(outline_reach()), w(text_length(f, s)), text(s) {
    const int h = text_height(f);
    if (w <= 0 || h <= 0) return;
    // The text is rendered once; its outline is its shape spread `reach`
    // pixels every way, which the text then covers.
    BITMAP* stamp = create_bitmap(w, h);
    if (!stamp) return;
    clear_to_color(stamp, 0);
    textout_ex(stamp, f, s, 0, 0, 1, -1);
    letters = SPRITE_RUNS(stamp);
    outline = letters.spread(reach);
    destroy_bitmap(stamp);
}

bool OUTL_TEXT::fits(FONT const* f, char const* s) const { return f == font && reach == outline_reach() && text == s; }

void OUTL_TEXT::draw(BITMAP* bmp, int x, int y, int align, int color, int outline_color) const {
    if (!known_align(align)) return;
    // Colour 0 is the transparent colour of every sprite: an outline in it
    // would vanish.
    if (outline_color == 0) outline_color = 1;
    // Centred text starts half its length to the left, rounded as Allegro's
    // textout_centre_ex rounds it.
    const int left = align == 1 ? x : align == 0 ? x - w / 2 : x - w;
    outline.fill(bmp, left - reach, y - reach, outline_color);
    if (color >= 0)
        letters.fill(bmp, left, y, color);
    else  // a colour font's own colours
        textout_ex(bmp, font, text.c_str(), left, y, color, -1);
}

void outl_textout(BITMAP* bmp, FONT const* f, char const* s, int x, int y, int align, int color, int outline_color) {
    if (known_align(align)) OUTL_TEXT(f, s).draw(bmp, x, y, align, color, outline_color);
}
