// SPDX-License-Identifier: GPL-3.0-or-later
// The ship, the enemy flyers, the gunner, the mines and the two bosses.
#include <cmath>

#include "art/noise.h"
#include "art/palette.h"
#include "art/sprites.h"

namespace {

// The ship, the fast flyer and the slow flyer all take their glass from here and differ only in
// the ramp, so a change of these numbers shows on all three.
MATERIAL glass(int ramp) { return material(ramp, 3, 13, 1.6f); }

// Dark panel lines every `step` units across x.
std::function<float(V2)> panels(float step, float depth = 3) {
    // Adding 1000 steps leaves the remainder as it was but keeps the argument positive, since fmod
    // of a negative x is negative and would count as a line everywhere. With a step of 22, x =
    // 44.5 leaves 0.5 and is darkened, x = 46 leaves 2 and is not. The values are captured by copy
    // because the function outlives this call.
    return [=](V2 p) { return std::fmod(p.x + 1000 * step, step) < 1.0f ? -depth : 0.0f; };
}

}  // namespace

void add_ship(PICTURE& pic, V2 at, float k) {
    // Shapes are written in the ship's own 56x28 units and P puts them where the caller wants
    // them. Glow and edge widths do not pass through P, so they are multiplied by k by hand; a new
    // part needs both, or its edges come out wrong in the icon, where k is 1.07.
    auto P = [&](SHAPE s) { return placed(s, at, k); };
    pic.glow(P(ellipse({7, 14}, 6, 2.4f)), FIRE, 4 * k, 15, 6);
    pic.part(P(box({6, 9.5f}, {15, 18.5f}, 2)), material(GREY, 2, 10), BEVEL, 2 * k);
    pic.part(P(polygon({{11, 16}, {32, 16}, {22, 26}, {8, 26}})), material(STEEL, 2, 10), BEVEL, 2 * k);
    SHAPE fin = polygon({{10, 12}, {26, 12}, {15, 3}, {9, 3}});
    pic.part(P(fin), material(STEEL, 2, 11), BEVEL, 2 * k);
    // The stripe's box reaches past the fin's sloping edge, and the intersection trims it to the
    // fin.
    pic.part(P(intersect(fin, box({9, 5}, {30, 7}))), material(ORANGE, 4, 12), FLAT, 1, false);
    // Body and nose are blended into one shape so that the dome shading runs over both without a
    // seam.
    SHAPE hull = blend(ellipse({28, 14}, 19, 6.2f), polygon({{34, 8.5f}, {55, 14.5f}, {34, 19.5f}}), 3);
    pic.part(P(hull), material(STEEL, 2, 14, 0.7f), DOME, 6 * k);
    pic.part(P(intersect(hull, box({12, 15.5f}, {52, 17.5f}))), material(RED, 5, 12), FLAT, 1, false);
    pic.part(P(ellipse({35, 11}, 7.5f, 3.2f)), glass(DEEP_BLUE), DOME, 3 * k);
    pic.part(P(box({9, 24}, {21, 26.5f}, 1)), material(RED, 4, 12), BEVEL, 1 * k);
    pic.glow(P(circle({10.5f, 3.5f}, 0.8f)), RED, 1.2f * k, 15, 9);
}

BITMAP* draw_ship(float scale) {
    PICTURE pic(56, 28);
    add_ship(pic, {0, 0}, 1);
    return pic.render(scale);
}

BITMAP* draw_ship_invulnerable(float scale) {
    // The same ship charged with energy: its colours move to the ice ramp,
    // brighter, inside a blue halo.
    BITMAP* ship = draw_ship(scale);
    // The result goes into a second bitmap because the halo search below reads the untouched ship;
    // halo pixels written into the same bitmap would be taken for hull and spread further.
    BITMAP* bmp = create_bitmap_ex(8, ship->w, ship->h);
    // A new Allegro bitmap holds undefined pixels, and those beyond the halo are never written
    // below.
    clear_to_color(bmp, 0);
    int reach = scale >= 1 ? 3 : 2;
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++) {
            int c = getpixel(ship, x, y);
            // The high four bits of a colour are its palette row and the low four its level.
            // Pixels in the FIRE row are left out here, so the exhaust keeps its own colours.
            if (c != 0 && (c >> 4) != FIRE) {
                putpixel(bmp, x, y, shade(ICE, (c & 15) + 3));
                continue;
            }
            if (c != 0) {
                putpixel(bmp, x, y, c);
                continue;
            }
            // 99 is more than any distance the search can find (at most 6), so a pixel with no
            // ship near it gets no halo.
            int nearest = 99;
            for (int j = -reach; j <= reach; j++)
                for (int i = -reach; i <= reach; i++) {
                    int u = x + i, v = y + j;
                    // The bounds are tested before the pixel is read: getpixel gives -1 outside
                    // the bitmap, which is not 0 and would pass for hull along the borders.
                    if (u < 0 || v < 0 || u >= bmp->w || v >= bmp->h || getpixel(ship, u, v) == 0) continue;
                    // Distance is counted in steps across plus steps down. The loops scan a
                    // square, but its corners exceed the reach and are refused below, so the halo
                    // grows as a diamond.
                    nearest = std::min(nearest, std::abs(i) + std::abs(j));
                }
            // The level falls to 8 at the rim whatever the reach: for a reach of 3 it is about
            // 12.7, 10.3 and 8, for a reach of 2 it is 11.5 and 8.
            if (nearest <= reach) putpixel(bmp, x, y, dithered(DEEP_BLUE, 15 - nearest * 7.0f / reach, x, y));
        }
    // Only the recoloured copy is handed to the caller, so the plain ship is freed here.
    destroy_bitmap(ship);
    return bmp;
}

BITMAP* draw_fast_flyer(float scale) {
    PICTURE pic(40, 24);
    pic.glow(ellipse({36, 12}, 3.5f, 1.8f), FIRE, 3, 15, 6);
    // The wing is drawn once and mirrored about y = 12, the middle of the 24-unit picture.
    pic.part(mirrored_y(polygon({{15, 12}, {29, 1.5f}, {35, 2}, {30, 12}}), 12), material(RED, 1, 10), BEVEL, 2);
    pic.part(polygon({{2, 12}, {21, 6}, {34, 8}, {34, 16}, {21, 18}}), material(RED, 2, 14, 0.8f), DOME, 5);
    pic.part(box({30, 9}, {35, 15}, 1), material(GREY, 2, 10), BEVEL, 1.5f);
    pic.part(ellipse({15, 10.5f}, 4.5f, 2), glass(YELLOW), DOME, 2);
    return pic.render(scale);
}

BITMAP* draw_slow_flyer(float scale) {
    // A heavy armoured pod: thick green hull, a bolted visor round its eye,
    // twin thrusters behind.
    PICTURE pic(42, 32);
    pic.glow(ellipse({40, 10}, 2.5f, 1.6f), FIRE, 2.5f, 14, 6);
    pic.glow(ellipse({40, 22}, 2.5f, 1.6f), FIRE, 2.5f, 14, 6);
    pic.part(box({34, 7}, {40, 13}, 1.5f), material(GREY, 2, 10), BEVEL, 1.5f);
    pic.part(box({34, 19}, {40, 25}, 1.5f), material(GREY, 2, 10), BEVEL, 1.5f);
    pic.part(ellipse({25, 7}, 7, 4.5f), glass(TEAL), DOME, 4);
    SHAPE body = ellipse({21, 16}, 17, 10.5f);
    MATERIAL skin = material(GREEN, 1, 12, 0.5f);
    skin.grain = 0.8f;
    // A row of short bright dashes along y = 21: 1.5 units lit out of every 4, such as x from 8 to
    // 9.5.
    skin.pattern = [](V2 p) { return std::fabs(p.y - 21) < 0.6f && std::fmod(p.x, 4.0f) < 1.5f ? 4.0f : 0.0f; };
    pic.part(body, skin, DOME, 9);
    // The visor is the body's own outline grown by one unit and kept only left of x = 13, so it
    // stands slightly proud of the hull and follows its curve if the body is changed.
    pic.part(intersect(grown(body, 1), box({0, 0}, {13, 32})), material(TAN, 2, 12, 0.7f), DOME, 6);
    pic.part(circle({8, 15.5f}, 4.2f), material(GREY, 1, 5), DOME, 2);
    pic.glow(circle({7.5f, 15.5f}, 2.6f), ORANGE, 1.5f, 15, 8);
    return pic.render(scale);
}

BITMAP* draw_medium_flyer(float scale) {
    // An armoured space crab: a ribbed shell, two pincers reaching forward,
    // a sting of a tail and green eyes.
    PICTURE pic(40, 30);
    MATERIAL claw = material(MAGENTA, 2, 13, 0.8f);
    for (float side : {-1.0f, 1.0f}) {
        // Heights are given as distances from the centre line at 15 and flipped by side, so Y(9.5)
        // is 5.5 for one claw and 24.5 for the other.
        auto Y = [&](float y) { return 15 + side * y; };
        SHAPE arm = capsule({18, Y(6)}, {9, Y(9.5f)}, 2.4f, 2.0f);
        // The ellipse cut away lies nearer the centre line and further forward than the jaw, which
        // opens the pincer inwards.
        SHAPE jaw = cut(ellipse({6.5f, Y(7.5f)}, 5.5f, 3.6f), ellipse({3.5f, Y(6)}, 3.8f, 1.6f));
        pic.part(arm, claw, DOME, 2);
        pic.part(jaw, claw, DOME, 2.5f);
        pic.part(polygon({{27, Y(7)}, {37, Y(12.5f)}, {33, Y(5)}}), material(MAGENTA, 1, 10), BEVEL, 1.5f);
    }
    pic.part(capsule({30, 15}, {38.5f, 15}, 2.6f, 1.2f), material(TAN, 3, 13), DOME, 2);
    MATERIAL shell = material(VIOLET, 2, 13, 0.7f);
    // Ribs come every 5.5 units, at 16.5, 22, 27.5 and 33; the test for x > 16 keeps them off the
    // front, where the head is drawn.
    shell.pattern = [](V2 p) { return std::fmod(p.x, 5.5f) < 1.0f && p.x > 16 ? -3.5f : 0.0f; };
    pic.part(ellipse({23, 15}, 11.5f, 8.5f), shell, DOME, 7);
    pic.part(ellipse({14, 15}, 5, 5.2f), material(VIOLET, 1, 9), DOME, 3);
    pic.glow(circle({12.5f, 12.8f}, 1.3f), GREEN, 1.5f, 15, 8);
    pic.glow(circle({12.5f, 17.2f}, 1.3f), GREEN, 1.5f, 15, 8);
    return pic.render(scale);
}

BITMAP* draw_gunner(float scale, int frame) {
    // A gun saucer: an armoured dome with a cannon on a spinning rim whose
    // lights turn a quarter round over the five frames.
    PICTURE pic(42, 34);
    pic.part(box({3, 13}, {16, 16.5f}, 1), material(GREY, 3, 13, 0.8f), DOME, 1.75f);
    pic.part(box({1, 12}, {5, 17.5f}, 1), material(GREY, 2, 10), BEVEL, 1);
    pic.part(polygon({{24, 3}, {26, 3}, {27, 9}, {23, 9}}), material(GREY, 3, 12), BEVEL, 1);
    pic.glow(circle({25, 2.5f}, 1), RED, 1.5f, 15, 8);
    MATERIAL dome = material(RUST, 2, 13, 0.8f);
    pic.part(ellipse({23, 17}, 11, 10), dome, DOME, 8);
    pic.part(intersect(ellipse({23, 17}, 11, 10), box({10, 11.5f}, {20, 14.5f})), material(GREY, 0.5f, 3), FLAT, 1);
    pic.glow(box({13, 12.5f}, {18, 13.5f}), CYAN, 1, 14, 8);
    SHAPE rim = ellipse({22, 22}, 19, 5.5f);
    pic.part(rim, material(STEEL, 1, 10, 0.7f), DOME, 4);
    pic.part(ellipse({22, 26.5f}, 9, 3), material(GREY, 1, 6), DOME, 2);
    pic.glow(ellipse({22, 28}, 6, 1.3f), CYAN, 2, 13, 6);
    for (int k = 0; k < 6; k++) {
        // Six lamps stand 60 degrees apart and each frame turns them by a fifth of that, 12
        // degrees. After five frames every lamp is where its neighbour began, so the frames loop
        // without a jump.
        float a = (k + frame / 5.0f) * PI / 3;
        float facing = std::sin(a);
        // Lamps on the far side of the rim, or right at its ends, are skipped. In frame 0 only k =
        // 1 and 2 remain, with a facing of about 0.87.
        if (facing < 0.05f) continue;
        V2 at{22 + 15 * std::cos(a), 21.5f + 2.5f * facing};
        pic.glow(ellipse(at, 0.8f + 1.4f * facing, 1.5f), YELLOW, 1.2f, 10 + 5 * facing, 8);
    }
    return pic.render(scale);
}

BITMAP* draw_mine(float scale, int frame) {
    // Eight spikes turning by a third of their spacing each frame, and a
    // warning lamp that pulses.
    PICTURE pic(32, 32);
    V2 c{16, 16};
    std::vector<SHAPE> spikes;
    for (int k = 0; k < 8; k++) {
        // The spikes are 45 degrees apart and turn 15 per frame, so a fourth frame would look like
        // the first.
        float a = k * PI / 4 + frame * PI / 12;
        V2 dir{std::cos(a), std::sin(a)};
        spikes.push_back(capsule(c + dir * 8, c + dir * 14.5f, 2.4f, 0.6f));
    }
    pic.part(unite(spikes), material(GREY, 3, 14, 0.8f), DOME, 2);
    MATERIAL core = material(STEEL, 1, 11, 0.8f);
    core.pattern = [](V2 p) { return std::fabs(p.y - 16) < 0.7f ? -4.0f : 0.0f; };
    pic.part(circle(c, 9.5f), core, DOME, 9.5f);
    pic.part(circle(c, 5), material(GREY, 1, 5), DOME, 2);
    // The frame indexes this table directly, so it must be 0, 1 or 2.
    static const float pulse[3] = {10, 13, 15};
    pic.glow(circle(c, 3.2f), RED, 2, pulse[frame], 6);
    return pic.render(scale);
}

BITMAP* draw_battleship(float scale) {
    // A heavy armoured cruiser: three engines on the right, a ram on the
    // left, a bridge tower, twin-barrelled turrets and a glowing reactor.
    PICTURE pic(184, 116);
    for (float y : {36.0f, 58.0f, 80.0f}) pic.glow(ellipse({177, y}, 5, 5), FIRE, 5, 15, 6);
    for (float y : {36.0f, 58.0f, 80.0f}) pic.part(box({150, y - 8}, {176, y + 8}, 2), material(GREY, 2, 10), BEVEL, 3);
    MATERIAL fin = material(STEEL, 1, 11);
    pic.part(polygon({{124, 26}, {150, 4}, {164, 4}, {158, 30}}), fin, BEVEL, 3);
    pic.part(polygon({{124, 90}, {150, 112}, {164, 112}, {158, 86}}), fin, BEVEL, 3);
    pic.part(polygon({{66, 30}, {80, 10}, {118, 10}, {128, 28}}), material(STEEL, 2, 11), BEVEL, 4);
    pic.part(box({94, 1}, {97, 12}), material(GREY, 3, 12), BEVEL, 1);
    pic.part(box({102, 4}, {104, 12}), material(GREY, 3, 12), BEVEL, 1);
    MATERIAL keel = material(RED, 1, 11, 0.5f);
    // Diagonal stripes on the keel below y = 92, five units dark and five plain. The 400 keeps the
    // sum positive over the whole picture: (56, 95) gives 361, remainder 1, dark.
    keel.pattern = [](V2 p) { return p.y > 92 && std::fmod(p.x - p.y + 400, 10.0f) < 5 ? -5.0f : 0.0f; };
    pic.part(polygon({{30, 78}, {146, 84}, {128, 104}, {52, 100}}), keel, BEVEL, 5);
    MATERIAL armour = material(STEEL, 2, 13, 0.6f);
    armour.grain = 0.7f;
    armour.pattern = panels(22);
    SHAPE hull = polygon({{10, 58}, {40, 28}, {142, 24}, {156, 34}, {156, 82}, {142, 92}, {40, 88}});
    pic.part(hull, armour, BEVEL, 9);
    MATERIAL plate = material(STEEL, 3, 14, 0.6f);
    // The same step as the armour's, so the panel lines of both layers meet.
    plate.pattern = panels(22);
    pic.part(intersect(grown(hull, -6), box({0, 0}, {184, 52})), plate, BEVEL, 4);
    pic.part(polygon({{0.5f, 58}, {26, 46}, {26, 70}}), material(GREY, 3, 14, 0.8f), BEVEL, 3);
    pic.part(polygon({{30, 44}, {52, 38}, {56, 44}, {34, 49}}), material(GREY, 0.5f, 3), FLAT, 1);
    pic.glow(polygon({{33, 44.5f}, {51, 40}, {53, 43}, {35, 47}}), RED, 2.5f, 12, 8);
    pic.part(box({28, 55}, {148, 61}), material(RED, 3, 12), BEVEL, 1.5f);
    for (V2 t : {V2{52, 32}, V2{132, 26}, V2{62, 86}}) {
        // Turrets above the centre line at 58 shift their barrels up, those below shift them down.
        // For the one at y = 32 the barrels lie at 27.8 and 32.2, and the turret drawn afterwards
        // covers their inner ends.
        float dir = t.y < 58 ? -1 : 1;
        for (float off : {-2.2f, 2.2f})
            pic.part(box({t.x - 22, t.y + dir * 2 + off - 1}, {t.x, t.y + dir * 2 + off + 1}), material(GREY, 3, 12),
                     BEVEL, 1);
        pic.part(ellipse({t.x, t.y}, 9, 6.5f), material(STEEL, 2, 12, 0.9f), DOME, 5);
    }
    pic.part(circle({104, 58}, 14), material(GREY, 2, 11, 0.9f), DOME, 5);
    pic.part(circle({104, 58}, 9.5f), material(FIRE, 5, 15, 1.5f), DOME, 9.5f);
    for (float x = 124; x < 146; x += 6) pic.part(box({x, 66}, {x + 3, 76}, 1), material(GREY, 0.5f, 3), BEVEL, 1);
    pic.glow(box({84, 15}, {110, 18}), CYAN, 1, 14, 8);
    for (float x = 40; x < 148; x += 12) pic.glow(circle({x, 72}, 1), YELLOW, 1, 13, 8);
    return pic.render(scale);
}

BITMAP* draw_leviathan(float scale) {
    // A living thing: a great eye, fangs, a ribbed carapace and tentacles
    // trailing to the right.
    PICTURE pic(166, 150);
    MATERIAL flesh = material(MAGENTA, 1, 11, 0.6f);
    flesh.grain = 1.2f;
    for (int k = 0; k < 5; k++) {
        float y0 = 44 + k * 14;
        std::vector<SHAPE> segs;
        V2 prev{92, y0};
        for (int s = 1; s <= 8; s++) {
            float x = 92 + s * 8.5f;
            // The tentacles fan out from the middle one, k = 2, which has no slope. The k * 1.7
            // shifts each one's wave so that they do not sway in step.
            V2 next{x, y0 + (k - 2) * s * 2.2f + 6 * std::sin(s * 0.9f + k * 1.7f)};
            // Each piece starts with the radius the last one ended with: 5.9 to 5.3, then 5.3 to
            // 4.7, down to 1.1 at the tip. More than eight pieces would soon bring the radius
            // below zero.
            segs.push_back(capsule(prev, next, 6.5f - s * 0.6f, 6.5f - (s + 1) * 0.6f));
            prev = next;
        }
        pic.part(unite(segs), flesh, DOME, 4);
    }
    for (int k = 0; k < 6; k++) {
        float a = -PI * 0.95f + k * 0.32f;
        V2 base{82 + 40 * std::cos(a), 72 + 44 * std::sin(a)};
        // Subtracting 0.3 from the angle leans the spines forward, to the left, instead of
        // straight out. Their bases lie inside the body, which is drawn later and hides them.
        V2 tip = base + V2{std::cos(a - 0.3f), std::sin(a - 0.3f)} * 20;
        pic.part(capsule(base, tip, 5, 0.8f), material(TAN, 2, 14, 0.8f), DOME, 3);
    }
    MATERIAL carapace = material(VIOLET, 1, 13, 0.7f);
    carapace.grain = 0.8f;
    carapace.pattern = [](V2 p) {
        // The ribs are rings round a point behind the body, stretched upright by the 0.8. Every 13
        // units there is a dark groove with a lighter edge beyond it: at (84, 72) r is 66,
        // remainder 1, dark; at (82, 72) it is 68, remainder 3, light.
        float r = std::hypot(p.x - 150, (p.y - 72) * 0.8f);
        return std::fmod(r, 13.0f) < 1.6f ? -5.0f : std::fmod(r, 13.0f) < 3.5f ? 1.5f : 0.0f;
    };
    SHAPE body = blend(ellipse({84, 72}, 46, 46), ellipse({48, 76}, 34, 30), 10);
    pic.part(body, carapace, DOME, 26);
    pic.part(ellipse({38, 97}, 27, 13), flesh, DOME, 6);
    pic.part(ellipse({36, 97}, 22, 8), material(RED, 0, 4, 0.2f), DOME, 3);
    for (int k = 0; k < 5; k++) {
        float x = 19 + k * 8;
        // Upper fangs alternate between tips at 98 and 100; the lower ones are set three units to
        // the right, so the two rows interlock.
        pic.part(polygon({{x, 89}, {x + 5.5f, 89}, {x + 2.5f, 98.0f + (k % 2) * 2}}), material(TAN, 5, 15, 0.8f), BEVEL,
                 1.5f);
        pic.part(polygon({{x + 3, 105}, {x + 8, 105}, {x + 5.5f, 98}}), material(TAN, 4, 14, 0.8f), BEVEL, 1.5f);
    }
    pic.part(ellipse({46, 58}, 19, 16), material(TAN, 4, 14, 0.6f), DOME, 8);
    pic.part(circle({43, 58}, 11), material(YELLOW, 4, 14, 1.0f), DOME, 5);
    pic.part(ellipse({42, 58}, 2.8f, 8.5f), material(GREY, 1, 3, 1.2f), DOME, 2);
    pic.glow(circle({38, 53}, 1.6f), ICE, 1, 15, 12);
    // Cutting a lower ellipse out of the lid leaves a crescent over the top of the eye, so it must
    // come after the eye's parts. The carapace pattern goes by picture position, so the lid's ribs
    // continue those of the body.
    pic.part(cut(ellipse({46, 56}, 20.5f, 17.5f), ellipse({46, 62}, 20.5f, 14)), carapace, DOME, 3);
    return pic.render(scale);
}
