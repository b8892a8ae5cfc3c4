// SPDX-License-Identifier: GPL-3.0-or-later
// The contact sheet of the sprite set: palette, wall blocks and every sprite with its name.
#include "art/contact_sheet.h"

#include <algorithm>

#include "art/palette.h"

namespace {

const int BACKDROP = 34;  // deep blue, so colour 0 reads as "nothing here"
const int PAD = 6;
const int LABEL = 10;

struct CELL {
    int x, y, w, h;
};

// A wall block as the game's tile painter bevels it: rings stepping away from
// the colour within its palette row, white or black where they would leave it.
void wall_tile(BITMAP* bmp, int x, int y, int size, int colour) {
    int bevel = size == 32 ? 3 : 2;
    int x1 = x, y1 = y, x2 = x + size - 1, y2 = y + size - 1;
    for (int i = 0; i < bevel; i++) {
        int light = colour + (bevel - i), dark = colour - (bevel - i);
        if ((light & 0xF0) != (colour & 0xF0)) light = 15;
        if ((dark & 0xF0) != (colour & 0xF0)) dark = 0;
        hline(bmp, x1, y1, x2, light);
        vline(bmp, x1, y1, y2, light);
        hline(bmp, x1, y2, x2, dark);
        vline(bmp, x2, y1, y2, dark);
        x1++, y1++, x2--, y2--;
    }
    rectfill(bmp, x1, y1, x2, y2, colour);
}

}  // namespace

BITMAP* make_contact_sheet(const std::vector<BITMAP*>& sprites, const std::vector<std::string>& names, int width,
                           int tile) {
    const int swatch = 16 * 18 + 2 * PAD;
    const int walls_x = PAD + 16 * 18 + 48;
    // Shelf layout in index order.
    std::vector<CELL> cells;
    int x = PAD, y = swatch + PAD, shelf = 0;
    for (size_t i = 0; i < sprites.size(); i++) {
        int label_w = (int)names[i].size() * 8 + 28;
        int w = std::max(sprites[i] ? sprites[i]->w : 0, label_w) + PAD;
        int h = (sprites[i] ? sprites[i]->h : 8) + LABEL + PAD;
        if (x + w > width && x > PAD) {
            x = PAD;
            y += shelf;
            shelf = 0;
        }
        cells.push_back({x, y, w, h});
        x += w;
        shelf = std::max(shelf, h);
    }
    BITMAP* sheet = create_bitmap_ex(8, width, y + shelf + PAD);
    clear_to_color(sheet, 1);
    for (int c = 0; c < 256; c++) {
        int sx = PAD + (c & 15) * 18, sy = PAD + (c >> 4) * 18;
        rectfill(sheet, sx, sy, sx + 16, sy + 16, c);
    }
    for (int r = 0; r < 16; r++) textprintf_ex(sheet, font, PAD + 16 * 18 + 6, PAD + r * 18 + 5, 15, -1, "%3d", r * 16);
    // The wall colours of the levels and the shootable wall, in small walls.
    const int walls[] = {11, 230, 213, 202, 157};
    for (int k = 0; k < 5; k++) {
        int wx = walls_x + k * (3 * tile + 2 * PAD), wy = PAD + 10;
        textprintf_ex(sheet, font, wx, PAD, 15, -1, "%d", walls[k]);
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 3; i++)
                if (j > 0 || i != 2) wall_tile(sheet, wx + i * tile, wy + j * tile, tile, walls[k]);
    }
    for (size_t i = 0; i < sprites.size(); i++) {
        const CELL& c = cells[i];
        textprintf_ex(sheet, font, c.x, c.y, 13, -1, "%2d %s", (int)i, names[i].c_str());
        if (!sprites[i]) continue;
        rectfill(sheet, c.x, c.y + LABEL, c.x + sprites[i]->w - 1, c.y + LABEL + sprites[i]->h - 1, BACKDROP);
        draw_sprite(sheet, sprites[i], c.x, c.y + LABEL);
    }
    return sheet;
}
