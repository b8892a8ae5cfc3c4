#include "level/bgpainter.h"

#include <cstdlib>

#include "app/globals.h"
#include "level/cell_blit.h"

namespace {

BGPAINTER* std_bgpainter = nullptr;

const int STD_STARS = 100;
const int PICTURE_BG_COLOR = 64;

void place_at_random(SPACE_BG_STAR& s) {
    s.layer = rand() & 3;
    s.color = 63 - 2 * s.layer;
    s.x = rand() % globals.scr_w;
    s.y = rand() % globals.scr_h;
}

}  // namespace

SPACE_BGPAINTER::SPACE_BGPAINTER(int nr_stars, int bg_color)
    : bg_color(bg_color), cache_pos(0), cache(nullptr) {
    stars.resize(nr_stars > 0 ? nr_stars : 0);
    for (SPACE_BG_STAR& s : stars) place_at_random(s);
}

SPACE_BGPAINTER::~SPACE_BGPAINTER() {
    if (cache) destroy_bitmap(cache);
}

void SPACE_BGPAINTER::reset() {
    for (SPACE_BG_STAR& s : stars) place_at_random(s);
}

void SPACE_BGPAINTER::paint(BITMAP* bmp, int pos) {
    clear_to_color(bmp, bg_color);
    const int w = globals.scr_w;
    for (const SPACE_BG_STAR& s : stars) {
        int sx = (s.x - (pos >> (s.layer + 1))) % w;
        if (sx < 0) sx += w;
        if (globals.lores)
            putpixel(bmp, sx, s.y, s.color);
        else
            rectfill(bmp, sx, s.y, sx + 1, s.y + 1, s.color);
    }
}

void SPACE_BGPAINTER::paint_tile(BITMAP* bmp, int pos, int x, int y) {
    if (!cache) {
        cache = create_bitmap(bmp->w, bmp->h);
        if (!cache) return;
        paint(cache, pos);
        cache_pos = pos;
    } else if (pos != cache_pos) {
        paint(cache, pos);
        cache_pos = pos;
    }
    const int ts = globals.tile_size;
    cell_blit(cache, bmp, x, y, x, y, ts, ts);
}

BITMAP_BGPAINTER::BITMAP_BGPAINTER(BITMAP* picture)
    : SPACE_BGPAINTER(0, PICTURE_BG_COLOR), image(nullptr), rle(nullptr) {
    if (!picture || picture->w <= 0 || picture->h <= 0) return;
    image = create_bitmap(picture->w, picture->h);
    if (!image) return;
    const int old_mode = get_color_conversion();
    set_color_conversion(COLORCONV_TOTAL | COLORCONV_DITHER);
    blit(picture, image, 0, 0, 0, 0, image->w, image->h);
    set_color_conversion(old_mode);
    rle = get_rle_sprite(image);
}

BITMAP_BGPAINTER::~BITMAP_BGPAINTER() {
    if (rle) destroy_rle_sprite(rle);
    if (image) destroy_bitmap(image);
}

void BITMAP_BGPAINTER::paint(BITMAP* bmp, int pos) {
    get_std_bgpainter()->paint(bmp, pos);
    if (!image) return;
    const int iw = image->w;
    int ox = (-pos) % iw;
    while (ox > 0) ox -= iw;
    for (; ox < bmp->w; ox += iw) {
        if (rle)
            draw_rle_sprite(bmp, rle, ox, 0);
        else
            masked_blit(image, bmp, 0, 0, ox, 0, bmp->w, bmp->h);
    }
}

BGPAINTER* get_std_bgpainter() {
    if (!std_bgpainter) std_bgpainter = new SPACE_BGPAINTER(STD_STARS, 0);
    return std_bgpainter;
}

void destroy_std_bgpainter() {
    delete std_bgpainter;
    std_bgpainter = nullptr;
}
