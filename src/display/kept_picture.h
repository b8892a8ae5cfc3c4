// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_KEPT_PICTURE_H
#define QUAX_DISPLAY_KEPT_PICTURE_H

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// A copy of the 8-bit picture that a screen's rectangle shows, converted:
// the next picture is compared with it in spans of a few pixels, and only
// the spans that differ are converted and written again. Most of a frame
// stays as it was from one frame to the next (a third of the spans change
// in play), and at 2x and more, writing the widened pixels into the image
// the X server has just read costs more than all the rest of showing it.
class KEPT_PICTURE {
public:
    static const int SPAN = 16;  // picture pixels compared at a time

    // The screen no longer shows it (other colours, another place).
    void forget() { kept_for = nullptr; }
    // Kept for a w x h picture on dest, as dest's memory now stands.
    bool shows(BITMAP* dest, int w, int h) const;
    // Kept from now on for a w x h picture on dest, whose rows are then
    // all written: what they hold is taken by take_row.
    void start(BITMAP* dest, int w, int h);

    // The runs of spans of picture row y, columns x to x + n - 1, that
    // differ from the kept row: each as first column and width, taken
    // into the kept row at once.
    template <class RUN>
    void changed_runs(const unsigned char* row, int y, int x, int n, RUN run);
    // Picture row y's columns x to x + n - 1 as written.
    void take_row(const unsigned char* row, int y, int x, int n);

private:
    BITMAP* kept_for = nullptr;
    unsigned char* memory = nullptr;  // dest's first line when kept
    int w = 0, h = 0;
    std::vector<unsigned char> pixels;

    // A whole span compared in two words, inline: a call of the library's
    // compare for every 16 pixels would cost more than converting them.
    static bool same_pixels(const unsigned char* a, const unsigned char* b, int n) {
        if (n != SPAN) return memcmp(a, b, n) == 0;
        uint64_t a0, a1, b0, b1;
        memcpy(&a0, a, 8);
        memcpy(&a1, a + 8, 8);
        memcpy(&b0, b, 8);
        memcpy(&b1, b + 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
};

template <class RUN>
void KEPT_PICTURE::changed_runs(const unsigned char* row, int y, int x, int n, RUN run) {
    unsigned char* kept = &pixels[(size_t)y * w];
    auto changed = [&](int first, int past) {
        memcpy(kept + first, row + first, past - first);
        run(first, past - first);
    };
    const int end = x + n;
    int run_first = -1;
    // Spans at whole multiples of SPAN in the row, the first and last cut
    // to the columns asked for.
    for (int at = x; at < end;) {
        const int span_end = std::min(end, (at / SPAN + 1) * SPAN);
        const bool same = same_pixels(row + at, kept + at, span_end - at);
        if (!same && run_first < 0) run_first = at;
        if (same && run_first >= 0) {
            changed(run_first, at);
            run_first = -1;
        }
        at = span_end;
    }
    if (run_first >= 0) changed(run_first, end);
}

#endif
