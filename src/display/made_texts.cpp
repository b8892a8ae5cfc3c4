// SPDX-License-Identifier: GPL-3.0-or-later
// Outlined texts kept once made, the one drawn longest ago giving way to a new one.
#include "display/made_texts.h"

#include <algorithm>

MADE_TEXTS::MADE_TEXTS(size_t room) : room(room > 0 ? room : 1) {}

const OUTL_TEXT& MADE_TEXTS::get(FONT const* f, char const* s) {
    auto kept = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t->fits(f, s); });
    if (kept == texts.end()) {
        if (texts.size() >= room) texts.pop_back();
        texts.emplace_back(new OUTL_TEXT(f, s));
        kept = texts.end() - 1;
    }
    std::rotate(texts.begin(), kept, kept + 1);
    return *texts.front();
}
