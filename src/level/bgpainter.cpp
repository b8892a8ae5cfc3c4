// SPDX-License-Identifier: GPL-3.0-or-later
// The level backgrounds: the parallax star field and a repeated picture over it, drawn through caches.
#include "level/bgpainter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/globals.h"
#include "display/cell_blit.h"

namespace {

SPACE_BGPAINTER* std_bgpainter = nullptr;

const int STD_STARS = 100;
const int PICTURE_BG_COLOR = 64;
// A picture cache follows a scroll of up to this many pixels by redrawing
// the strip that came into view; a longer jump redraws it all.
const int MAX_SCROLL_STEP = 16;

int floor_mod(int a, int n) {
    const int m = a % n;
    return m < 0 ? m + n : m;
}

// The stars are painting's: their numbers come from the C library, not from
// the game's generator.
void place_at_random(SPACE_BG_STAR& s) {
    s.layer = rand() & 3;
    s.color = 63 - 2 * s.layer;
    s.x = rand() % globals.scr_w;
    s.y = rand() % globals.scr_h;
}

// Where the stars of each layer are at pos: their layer's share of pos to
// the left, wrapped onto the screen.
struct LAYER_SHIFTS {
    int pos, w;
    int by[4];
    explicit LAYER_SHIFTS(int pos) : pos(pos), w(globals.scr_w) {
        for (int layer = 0; layer < 4; layer++) by[layer] = floor_mod(pos >> (layer + 1), w);
    }
    int star_x(const SPACE_BG_STAR& s) const {
        const bool usual = s.layer >= 0 && s.layer < 4;
        int x = s.x - (usual ? by[s.layer] : floor_mod(pos >> (s.layer + 1), w));
        if (x < 0) x += w;
        return x >= 0 && x < w ? x : floor_mod(x, w);  // a star placed off the screen
    }
};

}  // namespace

SPACE_BGPAINTER::SPACE_BGPAINTER(int nr_stars, int bg_color) : bg_color(bg_color), cache_pos(0), cache(nullptr) {
    stars.resize(nr_stars > 0 ? nr_stars : 0);
    for (SPACE_BG_STAR& s : stars) place_at_random(s);
}

SPACE_BGPAINTER::~SPACE_BGPAINTER() {
    if (cache) destroy_bitmap(cache);
}

void SPACE_BGPAINTER::reset() {
    for (SPACE_BG_STAR& s : stars) place_at_random(s);
}

void SPACE_BGPAINTER::star_pixels(int pos, int w, int h, std::vector<STAR_PIXEL>& out) const {
    const int size = globals.lores ? 1 : 2;
    const LAYER_SHIFTS shifts(pos);
    out.resize(stars.size() * size * size);
    size_t n = 0;
    for (const SPACE_BG_STAR& s : stars) {
        const int sx = shifts.star_x(s);
        for (int y = s.y; y < s.y + size; y++)
            for (int x = sx; x < sx + size; x++)
                if (x >= 0 && y >= 0 && x < w && y < h) {
                    STAR_PIXEL& p = out[n++];  // filled in place: a pushed copy stalls on its way through the stack
                    p.x = x;
                    p.y = y;
                    p.color = s.color;
                }
    }
    out.resize(n);
}

void SPACE_BGPAINTER::paint(BITMAP* bmp, int pos) const {
    if (bmp == cache && plain_8bit(bmp)) {
        paint_cache(pos);
        return;
    }
    clear_to_color(bmp, bg_color);
    const LAYER_SHIFTS shifts(pos);
    for (const SPACE_BG_STAR& s : stars) {
        const int sx = shifts.star_x(s);
        if (globals.lores)
            putpixel(bmp, sx, s.y, s.color);
        else
            rectfill(bmp, sx, s.y, sx + 1, s.y + 1, s.color);
    }
}

// Only the star pixels change from one position to the next: the old ones
// go back to the background colour and the new ones are drawn.
void SPACE_BGPAINTER::paint_cache(int pos) const {
    if (drawn.known && !drawn.picture && drawn.bg == bg_color)
        erase_stars();
    else
        clear_to_color(cache, bg_color);
    drawn.known = true;
    drawn.picture = false;
    drawn.bg = bg_color;
    turn_ring_to(pos);
    star_pixels(pos, ring.w, ring.h, scratch);
    drawn.stars.clear();
    for (const STAR_PIXEL& p : scratch) {
        unsigned char* at = ring.pixel(cache, p.x, p.y);
        *at = p.color;
        drawn.stars.push_back(at);
    }
}

void SPACE_BGPAINTER::erase_stars() const {
    for (unsigned char* at : drawn.stars) *at = drawn.bg;
}

void SPACE_BGPAINTER::turn_ring_to(int pos) const {
    ring.shift = floor_mod(pos, ring.w);
    drawn.pos = pos;
}

void BGPAINTER::paint_span(BITMAP* bmp, int pos, int x, int y, int w) const {
    const int ts = globals.tile_size;
    for (int cx = x; cx < x + w; cx += ts) paint_tile(bmp, pos, cx, y);
}

void SPACE_BGPAINTER::paint_tile(BITMAP* bmp, int pos, int x, int y) const {
    paint_span(bmp, pos, x, y, globals.tile_size);
}

void SPACE_BGPAINTER::paint_span(BITMAP* bmp, int pos, int x, int y, int w) const {
    if (!cache) {
        cache = ring.create(bmp->w, bmp->h);
        if (!cache) return;
        paint(cache, pos);
        cache_pos = pos;
    } else if (pos != cache_pos) {
        paint(cache, pos);
        cache_pos = pos;
    }
    ring_cell_blit(cache, ring, bmp, x, y, x, y, w, globals.tile_size);
}

BITMAP_BGPAINTER::BITMAP_BGPAINTER(BITMAP* picture) : SPACE_BGPAINTER(0, PICTURE_BG_COLOR), image(nullptr) {
    if (!picture || picture->w <= 0 || picture->h <= 0) return;
    image = create_bitmap(picture->w, picture->h);
    if (!image) return;
    const int old_mode = get_color_conversion();
    set_color_conversion(COLORCONV_TOTAL | COLORCONV_DITHER);
    blit(picture, image, 0, 0, 0, 0, image->w, image->h);
    set_color_conversion(old_mode);
    runs = SPRITE_RUNS(image);
    find_columns();
}

void BITMAP_BGPAINTER::find_columns() {
    columns.resize((size_t)image->w * image->h);
    for (int x = 0; x < image->w; x++)
        for (int y = 0; y < image->h; y++) columns[(size_t)x * image->h + y] = getpixel(image, x, y);
}

void BITMAP_BGPAINTER::draw_picture(BITMAP* bmp, int ox) const { runs.draw(bmp, image, ox, 0); }

BITMAP_BGPAINTER::~BITMAP_BGPAINTER() {
    if (image) destroy_bitmap(image);
}

void BITMAP_BGPAINTER::paint(BITMAP* bmp, int pos) const {
    get_std_bgpainter();
    if (bmp == cache && plain_8bit(cache)) {
        paint_picture_cache(pos, *std_bgpainter);
        return;
    }
    get_std_bgpainter()->paint(bmp, pos);
    if (!image) return;
    const int iw = image->w;
    int ox = (-pos) % iw;
    while (ox > 0) ox -= iw;
    for (; ox < bmp->w; ox += iw) draw_picture(bmp, ox);
}

bool BITMAP_BGPAINTER::can_scroll_cache(int pos, const SPACE_BGPAINTER& field) const {
    const int step = std::abs(pos - drawn.pos);
    return drawn.known && drawn.picture && drawn.bg == field.bg_color && step <= MAX_SCROLL_STEP && step < ring.w;
}

// The picture moves with the scroll position, so the ring turns by the step
// and only the strip that came into view is drawn; the stars, which move at
// their own speeds, are taken away and drawn again.
void BITMAP_BGPAINTER::paint_picture_cache(int pos, const SPACE_BGPAINTER& field) const {
    if (can_scroll_cache(pos, field)) {
        const int step = pos - drawn.pos;
        erase_stars();
        turn_ring_to(pos);
        if (step > 0)
            fill_columns(ring.w - step, step);  // on the right when moving on
        else
            fill_columns(0, -step);
    } else {
        drawn.known = true;
        drawn.picture = true;
        drawn.bg = field.bg_color;
        turn_ring_to(pos);
        fill_columns(0, ring.w);
    }
    draw_visible_stars(field);
}

void BITMAP_BGPAINTER::fill_columns(int x0, int n) const {
    const int iw = image ? image->w : 1, ih = image ? std::min(image->h, ring.h) : 0;
    const unsigned char bg = (unsigned char)drawn.bg;
    int column = floor_mod(drawn.pos + x0, iw);
    for (int x = x0; x < x0 + n; x++, column = column + 1 == iw ? 0 : column + 1) {
        const unsigned char* from = ih ? &columns[(size_t)column * image->h] : nullptr;
        int y = 0;
        for (; y < ih; y++) *ring.pixel(cache, x, y) = from[y] ? from[y] : bg;
        for (; y < ring.h; y++) *ring.pixel(cache, x, y) = bg;
    }
}

void BITMAP_BGPAINTER::draw_visible_stars(const SPACE_BGPAINTER& field) const {
    const int iw = image ? image->w : 1, ih = image ? image->h : 0, first_column = floor_mod(drawn.pos, iw);
    field.star_pixels(drawn.pos, ring.w, ring.h, scratch);
    // A star shows where the picture is transparent. On a background of 0,
    // a colour the picture never shows, the cache itself tells, and reading
    // it costs less than reading the picture: it is about to be written.
    // Every pixel is looked at before any is drawn, as stars may overlap;
    // whether one shows is as good as random, so neither pass branches on it.
    drawn.stars.resize(scratch.size());
    for (size_t i = 0; i < scratch.size(); i++) {
        STAR_PIXEL& p = scratch[i];
        unsigned char* at = drawn.stars[i] = ring.pixel(cache, p.x, p.y);
        bool hidden;
        if (drawn.bg == 0) {
            hidden = *at != 0;
        } else {
            int column = first_column + p.x;  // of the picture, behind screen column p.x
            if (column >= iw) column = column - iw < iw ? column - iw : column % iw;
            hidden = p.y < ih && columns[(size_t)column * ih + p.y];
        }
        p.x |= -(int)hidden;  // -1 when hidden; the place is in drawn.stars now
    }
    size_t shown = 0;
    for (size_t i = 0; i < scratch.size(); i++) {
        unsigned char* at = drawn.stars[i];
        const bool shows = scratch[i].x >= 0;
        *at = shows ? (unsigned char)scratch[i].color : *at;
        drawn.stars[shown] = at;  // the shown ones move up, the others drop out
        shown += shows;
    }
    drawn.stars.resize(shown);
}

BGPAINTER* get_std_bgpainter() {
    if (!std_bgpainter) std_bgpainter = new SPACE_BGPAINTER(STD_STARS, 0);
    return std_bgpainter;
}

void destroy_std_bgpainter() {
    delete std_bgpainter;
    std_bgpainter = nullptr;
}
