// SPDX-License-Identifier: GPL-3.0-or-later
// The marker tile and the power-up icons: tile-sized badges, each with a
// symbol that reads at a glance, also shown in the status line.
#include <cmath>

#include "art/palette.h"
#include "art/sprites.h"

namespace {

// The badge: a rounded plate with chamfered edges in the power-up's colour.
PICTURE badge(int ramp) {
    PICTURE pic(32, 32);
    pic.part(box({1.5f, 1.5f}, {30.5f, 30.5f}, 7), material(ramp, 2, 12), BEVEL, 3);
    // The inner plate starts 3.5 units inside the outer one, which leaves a border of that width
    // showing. Callers add their symbol to the returned picture afterwards.
    pic.part(box({5, 5}, {27, 27}, 4.5f), material(ramp, 1, 6, 0.2f), BEVEL, 1.5f, false);
    return pic;
}

// Outer and inner corners alternate, so 5 points make 10 corners 36 degrees apart. Angles run
// clockwise from straight up, since y grows downwards: with turn 0 the first tip is at (c.x, c.y -
// outer).
SHAPE star(V2 c, float outer, float inner, int points, float turn) {
    std::vector<V2> v;
    for (int k = 0; k < points * 2; k++) {
        float a = turn + k * PI / points;
        float r = k % 2 ? inner : outer;
        v.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
    }
    return polygon(v);
}

}  // namespace

BITMAP* draw_marker(float scale) {
    // A beacon plate bolted into the rock, with a green lamp.
    PICTURE pic(32, 32);
    std::vector<V2> hex;
    // Corners start at angle 0, so two of them point left and right, at x = 2.5 and 29.5, and the
    // top and bottom edges lie flat.
    for (int k = 0; k < 6; k++) hex.push_back({16 + 13.5f * std::cos(k * PI / 3), 16 + 13.5f * std::sin(k * PI / 3)});
    pic.part(polygon(hex), material(STEEL, 2, 12, 0.5f), BEVEL, 3);
    // The extra PI / 6 puts each bolt opposite the middle of an edge. The edge is about 11.7 from
    // the centre there and the bolt reaches 9.5 + 1.4 = 10.9, so it stays on the plate.
    for (int k = 0; k < 6; k++)
        pic.part(circle({16 + 9.5f * std::cos(k * PI / 3 + PI / 6), 16 + 9.5f * std::sin(k * PI / 3 + PI / 6)}, 1.4f),
                 material(GREY, 4, 14), DOME, 1.4f);
    pic.part(circle({16, 16}, 5.5f), material(GREY, 1, 6), DOME, 2);
    pic.glow(circle({16, 16}, 3.2f), GREEN, 2, 15, 8);
    return pic.render(scale);
}

// Each case builds its own badge, adds the symbol and returns a rendered bitmap. The braces round
// the cases are required, because a switch may not jump past the initialisation of pic. A kind
// without a case gives nullptr, so a new power-up needs one here.
BITMAP* draw_powerup(float scale, POWERUP_KIND kind) {
    switch (kind) {
    case POWERUP_FRAP_RAY: {
        PICTURE pic = badge(VIOLET);
        SHAPE bolt = polygon({{19, 4}, {9, 17.5f}, {15, 17.5f}, {12, 28}, {23.5f, 13.5f}, {17.5f, 13.5f}, {22.5f, 4}});
        pic.glow(grown(bolt, -0.5f), GREEN, 2.5f, 15, 8);
        pic.part(bolt, material(GREEN, 6, 15, 1.0f), BEVEL, 1.5f);
        return pic.render(scale);
    }
    case POWERUP_GUN_UP: {
        PICTURE pic = badge(VIOLET);
        for (float y : {9.5f, 16.0f, 22.5f}) {
            // The middle round sits 2 units further left than its neighbours. The exact comparison
            // works because 16 has an exact float value. Tips end at x0 + 18.5, that is 24.5 for
            // the middle one and 26.5 for the others.
            float x0 = y == 16 ? 6 : 8;
            pic.part(box({x0, y - 2.6f}, {x0 + 11, y + 2.6f}, 0.5f), material(YELLOW, 4, 14, 0.9f), DOME, 2.5f);
            pic.part(polygon({{x0 + 11, y - 2.6f},
                              {x0 + 15, y - 2.2f},
                              {x0 + 18.5f, y},
                              {x0 + 15, y + 2.2f},
                              {x0 + 11, y + 2.6f}}),
                     material(ORANGE, 4, 14, 0.9f), DOME, 2.5f);
        }
        return pic.render(scale);
    }
    case POWERUP_INVULNERABLE: {
        PICTURE pic = badge(DEEP_BLUE);
        pic.glow(ring({16, 16}, 10.5f, 1.5f), ICE, 2, 15, 8);
        // The centre is half a unit below the ring's because a five-pointed star reaches further
        // up than down: 8.5 above its centre, but only about 6.9 below.
        SHAPE s = star({16, 16.5f}, 8.5f, 3.6f, 5, 0);
        pic.part(s, material(YELLOW, 6, 15, 1.0f), BEVEL, 2);
        return pic.render(scale);
    }
    case POWERUP_LASER_BEAM: {
        PICTURE pic = badge(VIOLET);
        pic.part(box({10, 13}, {27.5f, 19}, 1), material(RED, 7, 12, 0.3f), FLAT, 1, false);
        pic.glow(box({10, 15.2f}, {27.5f, 16.8f}), RED, 1, 15, 13);
        // The housing ends at x = 11 and the beam begins at 10, so they overlap by one unit and no
        // gap can show between them.
        pic.part(box({4.5f, 11}, {11, 21}, 1), material(GREY, 3, 13), BEVEL, 1.5f);
        pic.glow(star({12, 16}, 6, 1.5f, 4, PI / 4), RED, 1, 15, 11);
        return pic.render(scale);
    }
    case POWERUP_EXTRA_LIFE: {
        PICTURE pic = badge(AMBER);
        add_ship(pic, {1.5f, 3.5f}, 0.52f);
        pic.part(unite(box({14, 17.5f}, {18, 28}, 0.5f), box({10.5f, 20.5f}, {21.5f, 24.5f}, 0.5f)),
                 material(GREEN, 6, 15), BEVEL, 1.5f);
        return pic.render(scale);
    }
    case POWERUP_MAG_RAY: {
        PICTURE pic = badge(VIOLET);
        // The cut keeps the ring's lower half as the bend. Its band, 6 wide about radius 7.5,
        // spans x = 5.5 to 11.5 on the left and 20.5 to 26.5 on the right, exactly the width of
        // the legs that continue it upwards from y = 18. Change the radius or width and the legs
        // must move too.
        SHAPE horseshoe = unite(cut(ring({16, 18}, 7.5f, 6), box({0, 0}, {32, 18})),
                                unite(box({5.5f, 11}, {11.5f, 18}), box({20.5f, 11}, {26.5f, 18})));
        pic.part(horseshoe, material(RED, 3, 13, 0.9f), DOME, 3);
        pic.part(box({5.5f, 7}, {11.5f, 12}), material(GREY, 6, 15, 1.0f), BEVEL, 1.5f);
        pic.part(box({20.5f, 7}, {26.5f, 12}), material(GREY, 6, 15, 1.0f), BEVEL, 1.5f);
        // Only the halves above y = 9.5 are kept, so the field lines arch over the gap between the
        // pole tips.
        for (float r : {2.5f, 5.0f})
            pic.glow(intersect(ring({16, 9.5f}, r, 0.9f), box({0, 0}, {32, 9.5f})), CYAN, 1, 15, 9);
        return pic.render(scale);
    }
    case POWERUP_SHIELD_UP: {
        PICTURE pic = badge(TEAL);
        SHAPE shield = intersect(polygon({{7, 5}, {25, 5}, {25, 15}, {16, 28.5f}, {7, 15}}), circle({16, 6}, 22.5f));
        pic.part(shield, material(ICE, 4, 14, 1.0f), BEVEL, 2.5f);
        pic.part(unite(box({13.5f, 8}, {18.5f, 22.5f}), box({9.5f, 12.5f}, {22.5f, 17.5f})), material(TEAL, 4, 13),
                 BEVEL, 1.2f);
        return pic.render(scale);
    }
    case POWERUP_JET_UP: {
        PICTURE pic = badge(YELLOW);
        // Two chevrons, each 12 wide and 5 thick along x. The second starts 8 further right, which
        // leaves a gap of 3 between them.
        for (float x : {7.0f, 15.0f})
            pic.part(polygon({{x, 7}, {x + 5, 7}, {x + 12, 16}, {x + 5, 25}, {x, 25}, {x + 7, 16}}),
                     material(FIRE, 5, 14), BEVEL, 1.5f);
        return pic.render(scale);
    }
    case POWERUP_PASS_WALLS: {
        PICTURE pic = badge(GREY);
        MATERIAL brick = material(RUST, 3, 11, 0.3f);
        // Courses are 5 high and bricks 6 long, with a joint of 1 that returns -4. Odd courses
        // shift by half a brick: at x = 15, y = 7 is row 1 and 18 mod 6 = 0, a joint, while y = 12
        // is row 2 and 15 mod 6 = 3, brick.
        brick.pattern = [](V2 p) {
            int row = (int)std::floor(p.y / 5);
            float x = p.x + (row % 2) * 3;
            return (std::fmod(p.y, 5.0f) < 1 || std::fmod(x, 6.0f) < 1) ? -4.0f : 0.0f;
        };
        pic.part(box({12, 5}, {20, 27}), brick, FLAT, 1);
        SHAPE arrow = polygon({{4, 14}, {19, 14}, {19, 9.5f}, {28, 16}, {19, 22.5f}, {19, 18}, {4, 18}});
        pic.glow(arrow, CYAN, 1.5f, 15, 9);
        return pic.render(scale);
    }
    default: break;
    }
    return nullptr;
}
