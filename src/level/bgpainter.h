#ifndef QUAX_LEVEL_BGPAINTER_H
#define QUAX_LEVEL_BGPAINTER_H

#include <allegro.h>

#include <vector>

// What lies behind the tiles of a level, for a scroll position `pos` in
// pixels. This base draws nothing.
class BGPAINTER {
public:
    BGPAINTER() {}
    virtual ~BGPAINTER() {}
    BGPAINTER(const BGPAINTER&) = delete;
    BGPAINTER& operator=(const BGPAINTER&) = delete;

    // The whole background over all of bmp.
    virtual void paint(BITMAP*, int) {}
    // The background of the one cell with its top-left corner at (x, y).
    virtual void paint_tile(BITMAP*, int, int, int) {}
    virtual void reset() {}
};

struct SPACE_BG_STAR {
    int x;      // at scroll position 0
    int y;
    int layer;  // 0 moves fastest, 3 slowest
    int color;  // 63 - 2 * layer
};

// A star field of four parallax layers moving at 1/2, 1/4, 1/8 and 1/16 of
// the scroll speed. The whole field is drawn once per scroll position into
// a cache the size of the target; each cell is then one small copy.
class SPACE_BGPAINTER : public BGPAINTER {
public:
    std::vector<SPACE_BG_STAR> stars;
    int bg_color;
    int cache_pos;
    BITMAP* cache;

    SPACE_BGPAINTER(int nr_stars, int bg_color);
    ~SPACE_BGPAINTER() override;

    void paint(BITMAP* bmp, int pos) override;
    void paint_tile(BITMAP* bmp, int pos, int x, int y) override;
    // Every star gets a new random place, layer and colour.
    void reset() override;

    struct STAR_PIXEL {
        int x, y, color;
    };
    // The pixels of the stars at pos that fall inside a w x h bitmap, in
    // drawing order (a later star covers an earlier one).
    void star_pixels(int pos, int w, int h, std::vector<STAR_PIXEL>& out) const;

protected:
    // What the cache shows, so that a new scroll position redraws only what
    // changed: the cache is kept exactly as a full drawing would leave it.
    // A picture background rotates its cache as it scrolls: screen column x
    // is kept in cache column (x + shift) mod the cache width.
    struct DRAWN {
        bool known = false;
        bool picture = false;  // drawn by a picture background
        int pos = 0;
        int bg = 0;            // the colour under the stars
        int shift = 0;
        std::vector<STAR_PIXEL> stars;  // where the cache shows a star, in cache columns
    };
    DRAWN drawn;
    std::vector<STAR_PIXEL> scratch;  // star pixels being placed, kept to save allocations

    // Paints the cache when it is an 8-bit memory bitmap.
    void paint_cache(int pos);
    // Puts the background colour back where stars were drawn.
    void erase_stars();
};

// A picture repeated to the right and scrolling with the level, over the
// standard star field; its colour 0 is transparent.
class BITMAP_BGPAINTER : public SPACE_BGPAINTER {
public:
    BITMAP* image;

    // Keeps a copy of picture; the caller keeps its own.
    explicit BITMAP_BGPAINTER(BITMAP* picture);
    ~BITMAP_BGPAINTER() override;

    void paint(BITMAP* bmp, int pos) override;

private:
    // The opaque runs of each row of the copy: drawing skips the transparent
    // parts and copies the rest row by row, many times faster than a masked
    // blit. Row y's runs are runs[row_start[y]] to runs[row_start[y + 1]] - 1.
    struct RUN {
        int x, len;
    };
    std::vector<RUN> runs;
    std::vector<int> row_start;

    void find_runs();
    // The picture with its left edge at ox, top at 0, colour 0 transparent.
    void draw_picture(BITMAP* bmp, int ox) const;
    // Whether the cache can follow a scroll to pos by redrawing a strip.
    bool can_scroll_cache(int pos, const SPACE_BGPAINTER& field) const;
    void scroll_cache(int pos, const SPACE_BGPAINTER& field);
    // Cache columns [at, at + n) showing the picture from world column
    // world_x on, over the background colour (the stars come after).
    void fill_columns(int at, int n, int world_x, int bg);
    // Draws the stars of field at pos where the picture lets them through.
    void draw_visible_stars(int pos, const SPACE_BGPAINTER& field);
};

// The star field of every level without its own background: 100 stars on
// colour 0, made on first use. Destroyed when the screen changes, so that
// the next one fits the new screen size.
BGPAINTER* get_std_bgpainter();
void destroy_std_bgpainter();

#endif
