// SPDX-License-Identifier: GPL-3.0-or-later
// Unpacking Allegro's LZSS-coded bytes exactly as far as its own reader goes.
#include "system/lzss_unpack.h"

namespace {

// The window, the longest reference and what a reference's length adds.
const int WINDOW = 4096;
const int LONGEST = 18;
const int THRESHOLD = 2;

}  // namespace

size_t lzss_unpack(const unsigned char* in, size_t n, size_t want, std::vector<unsigned char>& out) {
    // Allegro leaves the window's last bytes unset; here they read as zero.
    std::vector<unsigned char> window(WINDOW, 0);
    int r = WINDOW - LONGEST;
    size_t pos = 0, made = 0;
    auto put = [&](unsigned char c) {
        window[r] = c;
        r = (r + 1) & (WINDOW - 1);
        out.push_back(c);
        made++;
    };
    // The high byte counts the eight flags of a group down.
    unsigned flags = 0;
    while (made < want) {
        flags >>= 1;
        if ((flags & 0x100) == 0) {
            if (pos >= n) break;
            flags = in[pos++] | 0xFF00;
        }
        if (flags & 1) {
            if (pos >= n) break;
            put(in[pos++]);
            continue;
        }
        if (pos >= n) break;
        const int low = in[pos++];
        if (pos >= n) break;
        const int high = in[pos++];
        const int from = low | ((high & 0xF0) << 4);
        const int length = (high & 0x0F) + THRESHOLD + 1;
        for (int k = 0; k < length && made < want; k++) put(window[(from + k) & (WINDOW - 1)]);
    }
    return pos;
}
