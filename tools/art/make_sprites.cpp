// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every sprite of the game at one resolution and writes the sprite
// datafile and a contact sheet of it.
//   make_sprites <scale: 1 or 0.5> <datafile> <contact sheet .bmp>
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/contact_sheet.h"
#include "art/datafile_writer.h"
#include "art/palette.h"
#include "art/sprite_set.h"
#include "display/sprite_index.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s <scale> <datafile> <contact-sheet.bmp>\n", argv[0]);
        return 2;
    }
    float scale = (float)atof(argv[1]);
    // SYSTEM_NONE needs no display, so this can run in a build without a screen; the drawing goes
    // to memory bitmaps.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    set_color_depth(8);
    PALETTE pal;
    build_palette(pal);
    set_palette(pal);

    std::vector<SPRITE_ENTRY> set = sprite_set();
    std::vector<BITMAP*> drawn;
    std::vector<std::string> names;
    DATAFILE_WRITER out;
    // set, names and drawn share one index, and objects enter the datafile in that same order.
    // SPRITE_PALETTE has to be the palette's place in the set.
    for (size_t i = 0; i < set.size(); i++) {
        names.push_back(set[i].name);
        if ((int)i == SPRITE_PALETTE) {
            out.add_palette(set[i].name, pal);
            // An empty slot keeps later bitmaps lined up with their names.
            drawn.push_back(nullptr);
            continue;
        }
        BITMAP* bmp = set[i].draw(scale);
        // The writer copies the pixels, so bmp still belongs to this function and stays alive for
        // the contact sheet.
        out.add_bitmap(set[i].name, bmp);
        drawn.push_back(bmp);
    }
    if (!out.save(argv[2])) {
        fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    // The datafile is already written by now, so a failure from here on leaves it in place
    // although the exit code is 1.
    BITMAP* sheet = make_contact_sheet(drawn, names, scale >= 1 ? 1300 : 660, scale >= 1 ? 32 : 16);
    if (save_bitmap(argv[3], sheet, pal) != 0) {
        fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    destroy_bitmap(sheet);
    for (BITMAP* b : drawn)
        if (b) destroy_bitmap(b);
    return 0;
}
