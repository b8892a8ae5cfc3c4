// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ART_CONTACT_SHEET_H
#define QUAX_ART_CONTACT_SHEET_H

#include <allegro.h>

#include <string>
#include <vector>

// A picture of the whole sprite set for looking at it: the palette as a
// swatch, then every sprite at its index with its name, on a dark backdrop
// that shows where the sprites are transparent. Beside the swatch, small
// walls of `tile`-sized blocks in the levels' wall colours.
BITMAP* make_contact_sheet(const std::vector<BITMAP*>& sprites, const std::vector<std::string>& names, int width,
                           int tile);

#endif
