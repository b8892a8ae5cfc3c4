#include "level/bgpainter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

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
    : SPACE_BGPAINTER(0, PICTURE_BG_COLOR), image(nullptr) {
    if (!picture || picture->w <= 0 || picture->h <= 0) return;
    image = create_bitmap(picture->w, picture->h);
    if (!image) return;
    const int old_mode = get_color_conversion();
    set_color_conversion(COLORCONV_TOTAL | COLORCONV_DITHER);
    blit(picture, image, 0, 0, 0, 0, image->w, image->h);
    set_color_conversion(old_mode);
    find_runs();
}

void BITMAP_BGPAINTER::find_runs() {
    const int mask = bitmap_mask_color(image);
    row_start.push_back(0);
    for (int y = 0; y < image->h; y++) {
        for (int x = 0; x < image->w;) {
            if (getpixel(image, x, y) == mask) {
                x++;
                continue;
            }
            RUN run{x, 0};
            while (x < image->w && getpixel(image, x, y) != mask) x++;
            run.len = x - run.x;
            runs.push_back(run);
        }
        row_start.push_back((int)runs.size());
    }
}

void BITMAP_BGPAINTER::draw_picture(BITMAP* bmp, int ox) const {
    if (!is_memory_bitmap(bmp) || bitmap_color_depth(bmp) != 8 || bitmap_color_depth(image) != 8) {
        masked_blit(image, bmp, 0, 0, ox, 0, bmp->w, bmp->h);
        return;
    }
    const int left = bmp->clip ? bmp->cl : 0, right = bmp->clip ? bmp->cr : bmp->w;
    const int top = bmp->clip ? bmp->ct : 0, bottom = std::min(bmp->clip ? bmp->cb : bmp->h, image->h);
    for (int y = std::max(top, 0); y < bottom; y++) {
        const unsigned char* from = image->line[y];
        unsigned char* to = bmp->line[y];
        for (int r = row_start[y]; r < row_start[y + 1]; r++) {
            const int x0 = std::max(ox + runs[r].x, left), x1 = std::min(ox + runs[r].x + runs[r].len, right);
            if (x0 < x1) memcpy(to + x0, from + (x0 - ox), x1 - x0);
        }
    }
}

BITMAP_BGPAINTER::~BITMAP_BGPAINTER() {
    if (image) destroy_bitmap(image);
}

void BITMAP_BGPAINTER::paint(BITMAP* bmp, int pos) {
    get_std_bgpainter()->paint(bmp, pos);
    if (!image) return;
    const int iw = image->w;
    int ox = (-pos) % iw;
    while (ox > 0) ox -= iw;
    for (; ox < bmp->w; ox += iw) draw_picture(bmp, ox);
}

BGPAINTER* get_std_bgpainter() {
    if (!std_bgpainter) std_bgpainter = new SPACE_BGPAINTER(STD_STARS, 0);
    return std_bgpainter;
}

void destroy_std_bgpainter() {
    delete std_bgpainter;
    std_bgpainter = nullptr;
}
