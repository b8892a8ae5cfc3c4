// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_COLOUR_PAIRS_H
#define QUAX_DISPLAY_COLOUR_PAIRS_H

#include <cstdint>
#include <vector>

// The 32-bit pixel values of every two neighbouring picture pixels at once:
// one look-up converts two pixels, about twice as fast as one each where
// the picture is shown at its own size (widened, the writing takes the
// time, not the look-ups). The
// table (half a megabyte) is made from the palette's colours only once
// they have held still for a frame: a fade changes them every frame, and
// making it takes as long as a few conversions.
class COLOUR_PAIRS {
public:
    // The colours of the frame now converted, and whether they are those
    // of the frame before; the table is made or dropped accordingly.
    void take(const uint32_t* colours, bool same_as_before);

    // One picture row of n pixels converted as the colours give it (the
    // colours taken last); false, with nothing written, while there is no
    // table.
    bool convert_row(uint32_t* out, const unsigned char* in, int n, const uint32_t* colours) const;

private:
    std::vector<uint64_t> pairs;  // indexed by two pixels' bytes as a row holds them
    bool made = false;            // for the colours in force
    bool steady = false;          // the colours held still for a frame
};

#endif
