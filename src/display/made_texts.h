// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_MADE_TEXTS_H
#define QUAX_DISPLAY_MADE_TEXTS_H

#include <allegro.h>

#include <memory>
#include <vector>

#include "display/outl_text.h"

// Outlined texts made once and drawn many times, for the lines a screen
// draws every frame: up to `room` texts are kept, and a text that is not
// kept takes the place of the one drawn longest ago.
class MADE_TEXTS {
public:
    explicit MADE_TEXTS(size_t room);

    // The text as OUTL_TEXT(f, s) would make it now, valid until the next call.
    const OUTL_TEXT& get(FONT const* f, char const* s);

private:
    size_t room;
    std::vector<std::unique_ptr<OUTL_TEXT>> texts;  // the last drawn first
};

#endif
