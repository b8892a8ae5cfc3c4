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

}  // namespace

BITMAP* make_contact_sheet(const std::vector<BITMAP*>& sprites, const std::vector<std::string>& names, int width) {
    const int swatch = 16 * 18 + 2 * PAD;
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
    for (size_t i = 0; i < sprites.size(); i++) {
        const CELL& c = cells[i];
        textprintf_ex(sheet, font, c.x, c.y, 13, -1, "%2d %s", (int)i, names[i].c_str());
        if (!sprites[i]) continue;
        rectfill(sheet, c.x, c.y + LABEL, c.x + sprites[i]->w - 1, c.y + LABEL + sprites[i]->h - 1, BACKDROP);
        draw_sprite(sheet, sprites[i], c.x, c.y + LABEL);
    }
    return sheet;
}
