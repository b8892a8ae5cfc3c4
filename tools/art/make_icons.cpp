// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon at one size and writes it as a PNG file.
//   make_icons <size in pixels> <icon .png>
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "art/app_icon.h"
#include "art/palette.h"
#include "art/png_file.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        fprintf(stderr, "usage: %s <size 16..1024> <icon.png>\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    set_color_depth(8);
    PALETTE pal;
    build_palette(pal);
    BITMAP* icon = draw_app_icon(size);
    const bool ok = icon->w == size && icon->h == size && save_png(argv[2], icon, pal);
    destroy_bitmap(icon);
    if (!ok) {
        fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
