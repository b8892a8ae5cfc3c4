// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ART_SPRITE_SET_H
#define QUAX_ART_SPRITE_SET_H

#include <allegro.h>

#include <functional>
#include <string>
#include <vector>

// The objects of the sprite datafile in index order, named and numbered as
// display/sprite_index.h has them: object i is the sprite the game asks for
// with index i. The palette's entry has no painter.
struct SPRITE_ENTRY {
    std::string name;
    std::function<BITMAP*(float scale)> draw;
};

std::vector<SPRITE_ENTRY> sprite_set();

#endif
