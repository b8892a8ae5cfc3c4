// SPDX-License-Identifier: GPL-3.0-or-later
// Two picture pixels converted with one look-up, once the palette holds still.
#include "display/colour_pairs.h"

#include <cstring>

namespace {

// Two pixel values as they lie in a row, in one word.
uint64_t two_of(uint32_t first, uint32_t second) {
    const uint32_t values[2] = {first, second};
    uint64_t two;
    memcpy(&two, values, sizeof two);
    return two;
}

}  // namespace

void COLOUR_PAIRS::take(const uint32_t* colours, bool same_as_before) {
    if (!same_as_before) {
        made = steady = false;
        return;
    }
    if (made) return;
    if (!steady) {
        steady = true;  // made at the next frame in these colours
        return;
    }
    // Indexed by the two bytes as a row holds them.
    pairs.resize(256 * 256);
    for (int b = 0; b < 256; b++)
        for (int a = 0; a < 256; a++) {
            const unsigned char two[2] = {(unsigned char)a, (unsigned char)b};
            uint16_t index;
            memcpy(&index, two, sizeof index);
            pairs[index] = two_of(colours[a], colours[b]);
        }
    made = true;
}

bool COLOUR_PAIRS::convert_row(uint32_t* out, const unsigned char* in, int n, const uint32_t* colours) const {
    if (!made) return false;
    int i = 0;
    for (; i + 1 < n; i += 2) {
        uint16_t two;
        memcpy(&two, in + i, sizeof two);
        memcpy(out + i, &pairs[two], sizeof pairs[two]);
    }
    if (i < n) out[i] = colours[in[i]];  // an odd last pixel alone
    return true;
}
