// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: the ship over a plate of deep space.
#include "art/app_icon.h"

#include "art/palette.h"
#include "art/sprites.h"

BITMAP* draw_app_icon(int size) {
    // Described on a 64-unit square and drawn again at every size, so each
    // icon is sharp rather than scaled from another.
    PICTURE pic(64, 64);
    pic.part(box({3, 3}, {61, 61}, 13), material(DEEP_BLUE, 1, 6, 0.3f), BEVEL, 3);
    pic.part(box({7, 7}, {57, 57}, 10), material(DEEP_BLUE, 0.5f, 3, 0.1f), BEVEL, 1.5f, false);
    for (V2 star : {V2{15, 15}, V2{47, 12}, V2{41, 50}, V2{14, 48}}) pic.glow(circle(star, 0.9f), ICE, 2, 15, 6);
    add_ship(pic, {2, 17}, 1.07f);
    return pic.render(size / 64.0f);
}
