// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_LEVEL_BGPAINTER_H
#define QUAX_LEVEL_BGPAINTER_H

#include <allegro.h>

#include <vector>

#include "display/cell_blit.h"
#include "display/sprite_runs.h"

// What lies behind the tiles of a level, for a scroll position `pos` in
// pixels. This base draws nothing.
class BGPAINTER {
public:
    BGPAINTER() {}
    virtual ~BGPAINTER() {}
    BGPAINTER(const BGPAINTER&) = delete;
    BGPAINTER& operator=(const BGPAINTER&) = delete;

    // The whole background over all of bmp. Painting changes nothing but
    // the painter's drawing caches, which are mutable.
    virtual void paint(BITMAP*, int) const {}
    // The background of the one cell with its top-left corner at (x, y).
    virtual void paint_tile(BITMAP*, int, int, int) const {}
    // The background of the w / tile size cells side by side from (x, y):
    // those cells one by one unless a painter can do better.
    virtual void paint_span(BITMAP* bmp, int pos, int x, int y, int w) const;
    virtual void reset() {}
};

struct SPACE_BG_STAR {
    int x;  // at scroll position 0
    int y;
    int layer;  // 0 moves fastest, 3 slowest
    int color;  // 63 - 2 * layer
};

// A star field of four parallax layers moving at 1/2, 1/4, 1/8 and 1/16 of
// the scroll speed. The whole field is drawn once per scroll position into
// a cache the size of the target; a run of cells is then one copy per row.
class SPACE_BGPAINTER : public BGPAINTER {
public:
    std::vector<SPACE_BG_STAR> stars;
    int bg_color;
    mutable int cache_pos;
    mutable BITMAP* cache;

    SPACE_BGPAINTER(int nr_stars, int bg_color);
    ~SPACE_BGPAINTER() override;

    void paint(BITMAP* bmp, int pos) const override;
    void paint_tile(BITMAP* bmp, int pos, int x, int y) const override;
    // One copy from the cache per row of the span.
    void paint_span(BITMAP* bmp, int pos, int x, int y, int w) const override;
    // Every star gets a new random place, layer and colour.
    void reset() override;

    struct STAR_PIXEL {
        int x, y, color;
    };
    // The pixels of the stars at pos that fall inside a w x h bitmap, in
    // drawing order (a later star covers an earlier one).
    void star_pixels(int pos, int w, int h, std::vector<STAR_PIXEL>& out) const;

protected:
    // The cache keeps the background in a turned ring (see CACHE_RING),
    // exactly as drawing the whole background at drawn.pos would leave it,
    // so that a new scroll position redraws only what changed.
    mutable CACHE_RING ring;
    struct DRAWN {
        bool known = false;
        bool picture = false;  // drawn by a picture background
        int pos = 0;
        int bg = 0;                         // the colour under the stars
        std::vector<unsigned char*> stars;  // the cache pixels that show a star
    };
    mutable DRAWN drawn;
    mutable std::vector<STAR_PIXEL> scratch;  // star pixels being placed, kept to save allocations

    // Paints the cache when it is an 8-bit memory bitmap, kept as a ring.
    void paint_cache(int pos) const;
    // Puts the background colour back where stars were drawn.
    void erase_stars() const;
    // Turns the ring so that screen column 0 shows world column pos.
    void turn_ring_to(int pos) const;
};

// A picture repeated to the right and scrolling with the level, over the
// standard star field; its colour 0 is transparent.
class BITMAP_BGPAINTER : public SPACE_BGPAINTER {
public:
    BITMAP* image;

    // Keeps a copy of picture; the caller keeps its own.
    explicit BITMAP_BGPAINTER(BITMAP* picture);
    ~BITMAP_BGPAINTER() override;

    void paint(BITMAP* bmp, int pos) const override;

private:
    // The opaque runs of the copy: drawing skips the transparent parts and
    // copies the rest row by row, many times faster than a masked blit.
    SPRITE_RUNS runs;
    // The copy column by column (column x from columns[x * height] on): a
    // strip that comes into view is read in order instead of one byte from
    // each of hundreds of rows.
    std::vector<unsigned char> columns;

    void find_columns();
    // The picture with its left edge at ox, top at 0, colour 0 transparent.
    void draw_picture(BITMAP* bmp, int ox) const;
    // Whether the cache can follow a scroll to pos by redrawing a strip.
    bool can_scroll_cache(int pos, const SPACE_BGPAINTER& field) const;
    // The cache for pos, drawn whole or scrolled from where it was.
    void paint_picture_cache(int pos, const SPACE_BGPAINTER& field) const;
    // Screen columns [x0, x0 + n) of the cache at drawn.pos: the picture
    // over the background colour (the stars come after).
    void fill_columns(int x0, int n) const;
    // Draws the stars of field at drawn.pos where the picture lets them through.
    void draw_visible_stars(const SPACE_BGPAINTER& field) const;
};

// The star field of every level without its own background: 100 stars on
// colour 0, made on first use. Destroyed when the screen changes, so that
// the next one fits the new screen size.
BGPAINTER* get_std_bgpainter();
void destroy_std_bgpainter();

#endif
