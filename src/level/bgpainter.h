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
};

// The star field of every level without its own background: 100 stars on
// colour 0, made on first use. Destroyed when the screen changes, so that
// the next one fits the new screen size.
BGPAINTER* get_std_bgpainter();
void destroy_std_bgpainter();

#endif
