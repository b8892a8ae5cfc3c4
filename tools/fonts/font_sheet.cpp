// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a sheet of every font of a font datafile the way the game uses
// them, in the game's palette, to look at:
//
//   font_sheet <fonts.dat> <datafile with the palette> <width> <sheet.pcx>

#include "app/globals.h"
#include "display/outl_text.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Loads both datafiles, draws sample texts on one 8-bit bitmap twice as high as the screen, and
// saves the part used as a PCX picture. The upper half holds titles and menu texts over the menu
// picture, the lower half story text, status texts and the character rows of three fonts on a
// plain background. A running y carries the layout downwards and is set anew once, where the lower
// half begins.
const int story_background = 35;
// An object index in the sprite datafile, while the constant above is a palette colour.
const int menu_background = 37;

std::string characters(int first, int last) {
    std::string s;
    for (int c = first; c <= last; c++) {
        char buf[8];
        // usetc returns the number of bytes it wrote, which is more than one for characters above
        // 127 in Allegro's default UTF-8.
        s.append(buf, (size_t)usetc(buf, c));
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        fprintf(stderr, "usage: font_sheet <fonts.dat> <sprites.dat> <width> <sheet.pcx>\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    // Set before loading and before create_bitmap, since both go by the current depth; the colours
    // below are palette indices.
    set_color_depth(8);
    DATAFILE* fonts = load_datafile(argv[1]);
    DATAFILE* sprites = load_datafile(argv[2]);
    const DATAFILE* palette = sprites;
    while (palette && palette->type != DAT_END && palette->type != DAT_PALETTE) palette++;
    // A sprite file that fails to load leaves `palette` null, and one without a palette leaves it
    // at the end marker; both end here.
    if (!fonts || !palette || palette->type != DAT_PALETTE) {
        fprintf(stderr, "font_sheet: cannot load %s or the palette of %s\n", argv[1], argv[2]);
        return 1;
    }
    int w = atoi(argv[3]);
    int h = w * 3 / 4;
    int lores = w < 640;
    if (lores) globals.go_lores();
    FONT* small = (FONT*)fonts[0].dat;
    FONT* menu = (FONT*)fonts[1].dat;
    FONT* fixed = (FONT*)fonts[2].dat;
    FONT* large = (FONT*)fonts[3].dat;

    BITMAP* sheet = create_bitmap(w, h * 2);
    clear_to_color(sheet, story_background);
    // The titles and menu texts over the menu picture, where the game shows them.
    int count = 0;
    while (sprites[count].type != DAT_END) count++;
    // The count is compared first so that a shorter datafile is not read past its end marker.
    if (count > menu_background && sprites[menu_background].type == DAT_BITMAP)
        blit((BITMAP*)sprites[menu_background].dat, sheet, 0, 0, 0, 0, w, h);
    int y = h / 30;
    // Colour -1 keeps the font's own colours, and background -1 leaves the picture visible between
    // the letters.
    textout_centre_ex(sheet, large, "Q.U.A.X.", w / 2, y, -1, -1);
    y += text_height(large);
    textout_centre_ex(sheet, large, "Level 3", w / 2, y, -1, -1);
    y += text_height(large);
    textout_centre_ex(sheet, large, "- Paused -", w / 2, y, -1, -1);
    y += text_height(large);
    textout_centre_ex(sheet, large, "Gäme Över, Éric!", w / 2, y, -1, -1);
    y += text_height(large) + h / 40;

    const char* menu_items[] = {"Play", "Player...", "Screen...", "Hall of Fame", "Exit"};
    for (int i = 0; i < 5; i++) {
        int colour = i == 1 ? 159 : 148;
        outl_textout(sheet, menu, menu_items[i], w / 2, y, 0, colour, 144);
        y += text_height(menu) * 3 / 2;
    }
    outl_textout(sheet, menu, "Name: Åsa Ødegård-Müller", w / 2, y, 0, 148, 144);
    y += text_height(menu) * 2;
    // The lower half starts here whatever height the menu texts took, clear of the picture, which
    // covers only rows 0 to h - 1.
    y = h;
    outl_textout(sheet, menu, "In the year 2417 the outer colonies fell silent...", w / 2, y, 0, 13, 1);
    y += text_height(menu) * 2;

    // At width 640 t is 32: the score sits 16 pixels below the name, and the next text starts 48
    // pixels down.
    int t = w / 20;
    outl_textout(sheet, small, "Zoë Müller", t, y, 1, 15, 0);
    outl_textout(sheet, small, "0012340", t, y + t / 2, 1, 15, 0);
    outl_textout(sheet, small, "3", t * 6, y + 2, 1, 15, 0);
    outl_textout(sheet, small, "+500", t * 9, y + 2, 1, 223, 0);
    y += t * 3 / 2;
    outl_textout(sheet, small, "Press <Esc> to exit, any other key to continue", w / 2, y, 0, 152, 0);
    y += text_height(small) * 2;

    FONT* sets[3] = {small, menu, fixed};
    for (FONT* f : sets) {
        for (auto range : {std::pair<int, int>{32, 79}, {80, 126}, {160, 207}, {208, 255}}) {
            textout_ex(sheet, f, characters(range.first, range.second).c_str(), 4, y, 15, -1);
            y += text_height(f) + 1;
        }
        y += h / 60;
    }

    PALETTE pal;
    memcpy(pal, palette->dat, sizeof pal);
    // Shares the sheet's pixels and cuts it at the last row reached, so it must be destroyed
    // before the sheet.
    BITMAP* used = create_sub_bitmap(sheet, 0, 0, w, y);
    int ok = save_pcx(argv[4], used, pal);
    destroy_bitmap(used);
    destroy_bitmap(sheet);
    unload_datafile(sprites);
    unload_datafile(fonts);
    // save_pcx returns zero on success, so `ok` is zero when the picture was written.
    return ok == 0 ? 0 : 1;
}
