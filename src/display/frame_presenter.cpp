// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling the game's 8-bit frame into its rectangle of a screen of any depth, row by row through the
// palette, pushed to the X window at once where the driver allows.
#include "display/frame_presenter.h"

#include <cstring>

namespace {

// On the X11 driver's screen the rows are written straight into the
// screen's memory and pushed once; on any other each row goes through the
// library's line switching.
bool pushed_by_x11(BITMAP* dest) {
    if (dest != screen || !gfx_driver) return false;
    return gfx_driver->id == GFX_XWINDOWS || gfx_driver->id == GFX_XWINDOWS_FULLSCREEN;
}

// Rows written into the bitmap's own memory: the X11 screen's and a memory
// bitmap's.
bool written_straight(BITMAP* dest) { return pushed_by_x11(dest) || is_memory_bitmap(dest); }

// How many times a rectangle w wide repeats each column of a picture,
// 0 where that is no whole number.
int whole_scale(int w, int picture_w) { return w % picture_w == 0 ? w / picture_w : 0; }

// One picture row widened `scale` times, each pixel through the colours.
template <typename PIXEL, int SCALE>
void widen_row(PIXEL* out, const unsigned char* in, int n, const uint32_t* colours) {
    for (int i = 0; i < n; i++, out += SCALE) {
        const PIXEL v = (PIXEL)colours[in[i]];
        for (int k = 0; k < SCALE; k++) out[k] = v;
    }
}

// One picture row spread over the rectangle's columns c0 to c1 - 1.
template <typename PIXEL>
void map_row(PIXEL* out, const unsigned char* in, const std::vector<int>& columns, int c0, int c1,
             const uint32_t* colours) {
    for (int i = c0; i < c1; i++) out[i - c0] = (PIXEL)colours[in[columns[i]]];
}

}  // namespace

void FRAME_PRESENTER::place(int nx, int ny, int nw, int nh) {
    colours_depth = 0;  // a new screen may have other pixel formats
    kept.forget();
    x = nx;
    y = ny;
    w = nw;
    h = nh;
}

void FRAME_PRESENTER::take_colours(BITMAP* dest, const RGB* pal) {
    const int depth = bitmap_color_depth(dest);
    if (depth == colours_depth && memcmp(pal, colours_palette, sizeof colours_palette) == 0) return;
    kept.forget();  // its pixels were converted in other colours
    colours_depth = depth;
    memcpy(colours_palette, pal, sizeof colours_palette);
    for (int i = 0; i < 256; i++)
        colours[i] = makecol_depth(depth, _rgb_scale_6[pal[i].r], _rgb_scale_6[pal[i].g], _rgb_scale_6[pal[i].b]);
}

void FRAME_PRESENTER::draw(BITMAP* dest, BITMAP* frame, const RGB* pal) {
    draw(dest, frame, pal, {{0, 0, frame->w, frame->h}});
}

void FRAME_PRESENTER::draw(BITMAP* dest, BITMAP* frame, const RGB* pal, const std::vector<SCREEN_RECT>& parts) {
    take_colours(dest, pal);
    const bool x11 = pushed_by_x11(dest);
    if (x11) push.before_writing();
    pushed.clear();
    const bool whole =
        parts.size() == 1 && parts[0].within(frame->w, frame->h) == SCREEN_RECT{0, 0, frame->w, frame->h};
    const ROWS rows = rows_to_write(dest, frame, whole);
    for (const SCREEN_RECT& part : parts) draw_part(dest, frame, part.within(frame->w, frame->h), rows);
    if (x11) push.push(pushed);
}

// The picture is kept where the rows are written straight into the
// rectangle at a whole scale across of 2 to 4, from a whole picture drawn
// on. At 1x writing a frame costs too little for the comparing to gain.
FRAME_PRESENTER::ROWS FRAME_PRESENTER::rows_to_write(BITMAP* dest, BITMAP* frame, bool whole) {
    const int scale = whole_scale(w, frame->w);
    if (!written_straight(dest) || scale < 2 || scale > 4) {
        kept.forget();
        return ALL_ROWS;
    }
    if (kept.shows(dest, frame->w, frame->h)) return CHANGED_SPANS;
    if (!whole) return ALL_ROWS;
    kept.start(dest, frame->w, frame->h);
    return ALL_ROWS_KEPT;
}

void FRAME_PRESENTER::draw_part(BITMAP* dest, BITMAP* frame, const SCREEN_RECT& part, ROWS rows) {
    const int depth = bitmap_color_depth(dest);
    if (depth == 15 || depth == 16)
        draw_rows<uint16_t>(dest, frame, part, rows);
    else if (depth == 32)
        draw_rows<uint32_t>(dest, frame, part, rows);
}

// The rectangle's column i shows the picture's column i * frame w / w, and
// so on for the rows: a part of the picture fills the rectangle's columns
// from the first at or past part.x * w / frame w to the one before the
// first at or past its right edge.
template <typename PIXEL>
void FRAME_PRESENTER::draw_rows(BITMAP* dest, BITMAP* frame, const SCREEN_RECT& part, ROWS rows) {
    if (w <= 0 || h <= 0 || part.empty()) return;
    auto first_showing = [](int edge, int size, int picture_size) {
        return (int)(((long long)edge * size + picture_size - 1) / picture_size);
    };
    const int c0 = first_showing(part.x, w, frame->w), c1 = first_showing(part.x + part.w, w, frame->w);
    const int r0 = first_showing(part.y, h, frame->h), r1 = first_showing(part.y + part.h, h, frame->h);
    if (c0 >= c1 || r0 >= r1) return;
    const bool x11 = pushed_by_x11(dest);
    const bool straight = written_straight(dest);
    const size_t row_bytes = (size_t)(c1 - c0) * sizeof(PIXEL);
    const int scale = whole_scale(w, frame->w);
    if (!scale || scale > 4) {
        columns.resize(w);
        for (int i = 0; i < w; i++) columns[i] = (int)((long long)i * frame->w / w);
    }
    row.resize(row_bytes);
    auto dest_row = [&](int r) {
        unsigned char* line = straight ? dest->line[y + r] : (unsigned char*)bmp_write_line(dest, y + r);
        return (PIXEL*)line + x + c0;
    };

    for (int first = r0; first < r1;) {
        const int source = (int)((long long)first * frame->h / h);
        int last = first;  // the rectangle rows that show this picture row
        while (last + 1 < r1 && (long long)(last + 1) * frame->h / h == source) last++;
        PIXEL* out = straight ? dest_row(first) : (PIXEL*)row.data();
        const unsigned char* picture_row = frame->line[source];
        // Columns from..from + n - 1 of the picture row, written to every
        // rectangle row that shows it.
        auto write = [&](int from, int n) {
            PIXEL* at = out + (from - part.x) * scale;
            const unsigned char* in = picture_row + from;
            switch (scale) {
            case 1: widen_row<PIXEL, 1>(at, in, n, colours); break;
            case 2: widen_row<PIXEL, 2>(at, in, n, colours); break;
            case 3: widen_row<PIXEL, 3>(at, in, n, colours); break;
            case 4: widen_row<PIXEL, 4>(at, in, n, colours); break;
            default: map_row<PIXEL>(out, picture_row, columns, c0, c1, colours); break;
            }
            const size_t bytes = scale ? (size_t)n * scale * sizeof(PIXEL) : row_bytes;
            for (int r = straight ? first + 1 : first; r <= last; r++) memcpy(dest_row(r) + (at - out), at, bytes);
        };
        if (rows == CHANGED_SPANS) {
            kept.changed_runs(picture_row, source, part.x, part.w, write);
        } else {
            write(part.x, part.w);
            if (rows == ALL_ROWS_KEPT) kept.take_row(picture_row, source, part.x, part.w);
        }
        first = last + 1;
    }
    if (x11)
        pushed.push_back({x + c0, y + r0, c1 - c0, r1 - r0});
    else if (!straight)
        bmp_unwrite_line(dest);
}

void FRAME_PRESENTER::show(BITMAP* frame) { show(frame, {{0, 0, frame->w, frame->h}}); }

void FRAME_PRESENTER::show(BITMAP* frame, const std::vector<SCREEN_RECT>& parts) {
    acquire_bitmap(screen);
    acquire_bitmap(frame);
    if (bitmap_color_depth(screen) != 8) {
        PALETTE pal;
        get_palette(pal);
        // Parts alone in another palette would leave the rest in the old one.
        if (memcmp(pal, shown_palette, sizeof pal) == 0)
            draw(screen, frame, pal, parts);
        else
            draw(screen, frame, pal);
        memcpy(shown_palette, pal, sizeof pal);
    } else if (w == frame->w && h == frame->h) {
        for (const SCREEN_RECT& p : parts) blit(frame, screen, p.x, p.y, x + p.x, y + p.y, p.w, p.h);
    } else {
        stretch_blit(frame, screen, 0, 0, frame->w, frame->h, x, y, w, h);
    }
    release_bitmap(frame);
    release_bitmap(screen);
}
