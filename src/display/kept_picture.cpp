// SPDX-License-Identifier: GPL-3.0-or-later
// The picture a screen's rectangle shows, kept to find the spans that change.
#include "display/kept_picture.h"

#include <cstring>

bool KEPT_PICTURE::shows(BITMAP* dest, int pw, int ph) const {
    return kept_for == dest && memory == dest->line[0] && w == pw && h == ph;
}

void KEPT_PICTURE::start(BITMAP* dest, int pw, int ph) {
    kept_for = dest;
    memory = dest->line[0];
    w = pw;
    h = ph;
    pixels.assign((size_t)w * h, 0);
}

void KEPT_PICTURE::take_row(const unsigned char* row, int y, int x, int n) {
    memcpy(&pixels[(size_t)y * w + x], row + x, n);
}
