#include "level/bgpainter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/globals.h"
#include "level/cell_blit.h"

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

void place_at_random(SPACE_BG_STAR& s) {
    s.layer = rand() & 3;
    s.color = 63 - 2 * s.layer;
    s.x = rand() % globals.scr_w;
    s.y = rand() % globals.scr_h;
}

// The star's left edge at pos: its layer's share of pos, wrapped onto the screen.
int star_x(const SPACE_BG_STAR& s, int pos) { return floor_mod(s.x - (pos >> (s.layer + 1)), globals.scr_w); }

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

void SPACE_BGPAINTER::star_pixels(int pos, int w, int h, std::vector<STAR_PIXEL>& out) const {
    out.clear();
    const int size = globals.lores ? 1 : 2;
    for (const SPACE_BG_STAR& s : stars) {
        const int sx = star_x(s, pos);
        for (int y = s.y; y < s.y + size; y++)
            for (int x = sx; x < sx + size; x++)
                if (x >= 0 && y >= 0 && x < w && y < h) out.push_back({x, y, s.color});
    }
}

void SPACE_BGPAINTER::paint(BITMAP* bmp, int pos) {
    if (bmp == cache && plain_8bit(bmp)) {
        paint_cache(pos);
        return;
    }
    clear_to_color(bmp, bg_color);
    for (const SPACE_BG_STAR& s : stars) {
        const int sx = star_x(s, pos);
        if (globals.lores)
            putpixel(bmp, sx, s.y, s.color);
        else
            rectfill(bmp, sx, s.y, sx + 1, s.y + 1, s.color);
    }
}

// Only the star pixels change from one position to the next: the old ones
// go back to the background colour and the new ones are drawn.
void SPACE_BGPAINTER::paint_cache(int pos) {
    if (drawn.known && !drawn.picture && drawn.bg == bg_color)
        erase_stars();
    else
        clear_to_color(cache, bg_color);
    star_pixels(pos, cache->w, cache->h, drawn.stars);
    for (const STAR_PIXEL& p : drawn.stars) cache->line[p.y][p.x] = p.color;
    drawn.known = true;
    drawn.picture = false;
    drawn.pos = pos;
    drawn.bg = bg_color;
    drawn.shift = 0;
}

void SPACE_BGPAINTER::erase_stars() {
    for (const STAR_PIXEL& p : drawn.stars) cache->line[p.y][p.x] = drawn.bg;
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
    ring_cell_blit(cache, drawn.shift, bmp, x, y, x, y, ts, ts);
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
    if (!plain_8bit(bmp) || !plain_8bit(image)) {
        masked_blit(image, bmp, 0, 0, ox, 0, bmp->w, bmp->h);
        return;
    }
    const int left = bmp->clip ? bmp->cl : 0, right = bmp->clip ? bmp->cr : bmp->w;
    const int top = bmp->clip ? bmp->ct : 0, bottom = std::min(bmp->clip ? bmp->cb : bmp->h, image->h);
    for (int y = std::max(top, 0); y < bottom; y++) {
        const unsigned char* from = image->line[y];
        unsigned char* to = bmp->line[y];
        const RUN* end = runs.data() + row_start[y + 1];
        // the row's runs are in order: skip those left of the clipping
        const RUN* r = std::partition_point(runs.data() + row_start[y], end,
                                            [&](const RUN& run) { return ox + run.x + run.len <= left; });
        for (; r != end && ox + r->x < right; r++) {
            const int x0 = std::max(ox + r->x, left), x1 = std::min(ox + r->x + r->len, right);
            memcpy(to + x0, from + (x0 - ox), x1 - x0);
        }
    }
}

BITMAP_BGPAINTER::~BITMAP_BGPAINTER() {
    if (image) destroy_bitmap(image);
}

void BITMAP_BGPAINTER::paint(BITMAP* bmp, int pos) {
    get_std_bgpainter();
    const SPACE_BGPAINTER& field = *std_bgpainter;
    if (bmp == cache && can_scroll_cache(pos, field)) {
        scroll_cache(pos, field);
        return;
    }
    get_std_bgpainter()->paint(bmp, pos);
    if (bmp == cache) drawn = DRAWN();
    if (!image) return;
    const int iw = image->w;
    int ox = (-pos) % iw;
    while (ox > 0) ox -= iw;
    for (; ox < bmp->w; ox += iw) draw_picture(bmp, ox);
    if (bmp != cache || !plain_8bit(cache) || !plain_8bit(image)) return;
    drawn.known = true;
    drawn.picture = true;
    drawn.pos = pos;
    drawn.bg = field.bg_color;
    draw_visible_stars(pos, field);  // they are there already: this notes where
}

bool BITMAP_BGPAINTER::can_scroll_cache(int pos, const SPACE_BGPAINTER& field) const {
    const int step = std::abs(pos - drawn.pos);
    return drawn.known && drawn.picture && drawn.bg == field.bg_color && image && plain_8bit(cache) &&
           plain_8bit(image) && step <= MAX_SCROLL_STEP && step < cache->w;
}

// The picture moves with the scroll position, so the cache rotates by the
// step and only the strip that came into view is drawn; the stars, which
// move at their own speeds, are taken away and drawn again.
void BITMAP_BGPAINTER::scroll_cache(int pos, const SPACE_BGPAINTER& field) {
    const int w = cache->w, step = pos - drawn.pos;
    erase_stars();
    drawn.shift = floor_mod(drawn.shift + step, w);
    drawn.pos = pos;
    const int x0 = step > 0 ? w - step : 0, n = std::abs(step);  // on the right when moving on
    const int at = (x0 + drawn.shift) % w, first = std::min(n, w - at);
    fill_columns(at, first, pos + x0, drawn.bg);
    if (first < n) fill_columns(0, n - first, pos + x0 + first, drawn.bg);
    draw_visible_stars(pos, field);
}

void BITMAP_BGPAINTER::fill_columns(int at, int n, int world_x, int bg) {
    const int iw = image->w, first_column = floor_mod(world_x, iw);
    for (int y = 0; y < cache->h; y++) {
        unsigned char* to = cache->line[y] + at;
        if (y >= image->h) {
            memset(to, bg, n);
            continue;
        }
        const unsigned char* from = image->line[y];
        for (int i = 0, column = first_column; i < n; i++, column = column + 1 == iw ? 0 : column + 1)
            to[i] = from[column] ? from[column] : bg;
    }
}

void BITMAP_BGPAINTER::draw_visible_stars(int pos, const SPACE_BGPAINTER& field) {
    const int w = cache->w, iw = image->w, first_column = floor_mod(pos, iw);
    field.star_pixels(pos, w, cache->h, scratch);
    drawn.stars.clear();
    for (const STAR_PIXEL& p : scratch) {
        int column = first_column + p.x;  // of the picture, behind screen column p.x
        if (column >= iw) column = column - iw < iw ? column - iw : column % iw;
        if (p.y < image->h && image->line[p.y][column]) continue;
        const STAR_PIXEL at{p.x + drawn.shift < w ? p.x + drawn.shift : p.x + drawn.shift - w, p.y, p.color};
        cache->line[at.y][at.x] = at.color;
        drawn.stars.push_back(at);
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
