// SPDX-License-Identifier: GPL-3.0-or-later
// The level backgrounds, wide pictures that repeat horizontally with colour
// 0 where the star field shows, and the full-screen menu background.
#include <algorithm>
#include <cmath>

#include "art/noise.h"
#include "art/palette.h"
#include "art/sprites.h"

namespace {

// Description width of the level backgrounds: one screen, since the
// background painter repeats the picture every screen width.
const float WIDE = 640;

BITMAP* new_picture(float w, float h, float scale) {
    BITMAP* bmp = create_bitmap_ex(8, (int)std::ceil(w * scale), (int)std::ceil(h * scale));
    clear_to_color(bmp, 0);
    return bmp;
}

// Brightness of a sphere lit from the upper left at point p, or -1 outside.
float sphere_light(V2 p, V2 c, float r) {
    float nx = (p.x - c.x) / r, ny = (p.y - c.y) / r;
    float k = nx * nx + ny * ny;
    if (k >= 1) return -1;
    float nz = std::sqrt(1 - k);
    return std::max(0.0f, -0.62f * nx - 0.5f * ny + 0.6f * nz);
}

// Horizontal distance from x to c on a picture that repeats every WIDE.
float wrapped(float x, float c) { return std::fmod(x - c + WIDE * 1.5f, WIDE) - WIDE / 2; }

// A mountain range: peaks placed round the picture's width, each falling
// away in straight slopes, roughened by noise; it repeats every WIDE.
class RANGE {
public:
    RANGE(int peaks, float base, float lo, float hi, uint32_t seed) : base(base), seed(seed) {
        DICE dice(seed);
        for (int k = 0; k < peaks; k++)
            tops.push_back({k * WIDE / peaks + dice.range(-30, 30), dice.range(lo, hi), dice.range(0.55f, 1.25f)});
    }

    // The height of the ridge line (its y) above x.
    float ridge(float x) const {
        float top = 0;
        for (const PEAK& t : tops) top = std::max(top, t.height - std::fabs(wrapped(x, t.x)) * t.steep);
        return base - top - 9 * fractal_noise(x / 16, 0.5f, (int)(WIDE / 16), 3, seed) -
               5 * fractal_noise(x / 40, 2.5f, (int)(WIDE / 40), 2, seed + 2);
    }

    // Brightness of the rock face at p below the ridge: lit where the ridge
    // rises towards the light near the top, embossed noise for the rock
    // further down, darker with depth.
    float rock(V2 p, float top, float level, float relief, float fall) const {
        float depth = p.y - top;
        float slope = (ridge(p.x + 3) - ridge(p.x - 3)) / 6;
        int period = (int)(WIDE / 16);
        auto noise = [&](float dx, float dy) {
            return fractal_noise((p.x + dx) / 16, (p.y + dy) / 16, period, 4, seed + 50);
        };
        float emboss = (noise(-1.5f, -1.5f) - noise(1.5f, 1.5f)) * 6;
        float edge = std::exp(-depth / 45);
        return level + relief * (-slope * 1.7f * edge + emboss * (1 - 0.3f * edge)) - depth * fall;
    }

private:
    struct PEAK {
        float x, height, steep;
    };
    float base;
    uint32_t seed;
    std::vector<PEAK> tops;
};

}  // namespace

// A faint glow of air just above a skyline, dithered so the stars still
// show through it: the colour for p, or 0.
int horizon_haze(V2 p, float skyline, int ramp, int x, int y) {
    float t = std::min((p.y - (skyline - 40)) / 40, 1.0f);
    if (t <= 0 || t * 0.55f < dither_at(x, y)) return 0;
    return shade(ramp, 1 + (int)(t * 1.5f));
}

BITMAP* draw_mountains(float scale) {
    // A moonlit range of peaks in two layers.
    BITMAP* bmp = new_picture(WIDE, 480, scale);
    const RANGE far_range(7, 440, 60, 150, 3), near_range(5, 482, 30, 100, 9);
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++) {
            V2 p{(x + 0.5f) / scale, (y + 0.5f) / scale};
            float far = far_range.ridge(p.x);
            float near = near_range.ridge(p.x);
            int c = horizon_haze(p, far, DEEP_BLUE, x, y);
            if (p.y > far) c = dithered(DEEP_BLUE, far_range.rock(p, far, 3.4f, 1.6f, 0.006f), x, y);
            if (p.y > near) {
                float b = near_range.rock(p, near, 4, 2.6f, 0.03f);
                if (p.y - near < 7 && near < 405) b += 4 * (1 - (p.y - near) / 7);
                c = dithered(STEEL, std::max(b, 0.8f), x, y);
            }
            putpixel(bmp, x, y, c);
        }
    return bmp;
}

BITMAP* draw_alien_city(float scale) {
    // Crystal spires and domed towers with lit windows, neon bands and masts.
    BITMAP* bmp = new_picture(WIDE, 480, scale);
    DICE dice(51);
    struct SPIRE {
        float x, half, top;
    };
    struct TOWER {
        float x, half, top;
        uint32_t seed;
    };
    std::vector<SPIRE> spires;
    for (int k = 0; k < 13; k++)
        spires.push_back({k * WIDE / 13 + dice.range(-14, 14), dice.range(13, 26), dice.range(220, 350)});
    std::vector<TOWER> towers;
    for (int k = 0; k < 7; k++)
        towers.push_back({k * WIDE / 7 + dice.range(-20, 20), dice.range(16, 30), dice.range(320, 410), dice.next()});
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++) {
            V2 p{(x + 0.5f) / scale, (y + 0.5f) / scale};
            int c = horizon_haze(p, 410, VIOLET, x, y);
            for (const SPIRE& s : spires) {
                float dx = wrapped(p.x, s.x);
                float half = s.half * (p.y - s.top) / (480 - s.top) * 1.6f;
                if (p.y < s.top || std::fabs(dx) > half) continue;
                // a crystal: lit left face, shaded right face, a bright ridge
                float face = dx < 0 ? 5.5f - dx / half * 1.0f : 2.5f - dx / half;
                if (std::fabs(dx) < 1.1f) face = 8;
                if (std::fabs(dx) > half - 1.2f) face -= 1.5f;
                c = dithered(VIOLET, face - (p.y - s.top) / 90, x, y);
            }
            if (p.y > 430)
                c = dithered(DEEP_BLUE,
                             2.5f - (p.y - 430) / 30 + fractal_noise(p.x / 10, p.y / 4, (int)(WIDE / 10), 3, 12), x, y);
            for (const TOWER& t : towers) {
                float dx = wrapped(p.x, t.x);
                float mast = 30 + (t.seed >> 26);
                bool has_mast = t.seed & 1;
                if (has_mast && std::fabs(dx) < 1.3f && p.y > t.top - t.half * 0.8f - mast && p.y < t.top)
                    c = dithered(GREY, dx < 0 ? 6 : 3.5f, x, y);
                if (has_mast && std::hypot(dx, p.y - (t.top - t.half * 0.8f - mast)) < 2.2f) c = shade(RED, 11);
                if (std::fabs(dx) > t.half) continue;
                float dome = t.top - std::sqrt(std::max(0.0f, t.half * t.half - dx * dx)) * 0.8f;
                if (p.y < dome) continue;
                float across = dx / t.half;
                float b = 3.2f - across * 1.8f - (p.y - t.top) / 140;
                if (p.y < t.top + 2 && p.y > dome) b = 2 + (1 - across) * 2.5f;
                c = dithered(STEEL, std::max(b, 0.6f), x, y);
                float band = p.y - t.top - 10;
                if (band > 0 && band < 3.5f) c = dithered(MAGENTA, 11 - across * 3, x, y);
                int col = (int)std::floor((dx + t.half) / 6), row = (int)std::floor((p.y - t.top) / 9);
                bool window = std::fmod(dx + t.half, 6.0f) > 2.5f && std::fmod(p.y - t.top, 9.0f) > 4 &&
                              p.y > t.top + 17 && std::fabs(dx) < t.half - 3;
                uint32_t h = (t.seed ^ (uint32_t)(col * 73856093) ^ (uint32_t)(row * 19349663)) * 2654435761u;
                if (window && (h >> 28) < 5) c = shade((h >> 27) & 1 ? MAGENTA : YELLOW, 11 + (int)((h >> 24) & 3));
            }
            putpixel(bmp, x, y, c);
        }
    return bmp;
}

BITMAP* draw_menu_background(float scale) {
    // Deep space with a blue-green world in the corner; the middle stays
    // quiet for the menu text.
    // for the menu text.
    BITMAP* bmp = new_picture(640, 480, scale);
    V2 world{-30, 610};
    const float wr = 290;
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++) {
            V2 p{(x + 0.5f) / scale, (y + 0.5f) / scale};
            float cloud = fractal_noise(p.x / 110, p.y / 110, 0, 5, 61);
            float veil = fractal_noise(p.x / 70 + 9, p.y / 50, 0, 4, 62);
            float quiet = 1 - 0.55f * std::exp(-std::pow((p.x - 320) / 190, 2) - std::pow((p.y - 230) / 150, 2));
            int c = dithered(DEEP_BLUE, (1.2f + std::max(0.0f, cloud + 0.2f) * 6) * quiet, x, y);
            // the violet veil fades in through a dither, not at a hard edge
            float mix = std::clamp((veil - 0.05f) / 0.35f, 0.0f, 1.0f);
            if (mix > dither_at(x, y)) c = dithered(VIOLET, (1 + std::max(0.0f, veil) * 8) * quiet, x + 1, y);
            float d = std::hypot(p.x - world.x, p.y - world.y);
            if (d < wr) {
                float lit = sphere_light(p, world, wr * 1.02f);
                float land = fractal_noise(p.x / 40, p.y / 14, 0, 5, 63);
                float cloud_top = fractal_noise(p.x / 22 + 3, p.y / 7, 0, 4, 64);
                float b = 1 + lit * 11 + land * 2;
                c = dithered(land > 0.1f ? GREEN : TEAL, b, x, y);
                if (cloud_top > 0.25f) c = dithered(ICE, b + 1 + (cloud_top - 0.25f) * 6, x, y);
                float limb = wr - d;
                if (limb < 8) c = dithered(TEAL, (3 + (1 - limb / 8) * 6) * (0.6f + lit), x, y);
            } else if (d < wr + 16) {
                float glow = 1 - (d - wr) / 16;
                float side = std::clamp(0.2f + 0.9f * (world.y - p.y) / wr, 0.2f, 1.0f);
                if (glow * side * 1.2f > dither_at(x, y) * 0.6f) c = dithered(TEAL, 2 + glow * 11 * side, x, y);
            }
            putpixel(bmp, x, y, c);
        }
    DICE dice(37);
    for (int k = 0; k < 420; k++) {
        float sx = dice.range(0, 640), sy = dice.range(0, 480), bright = dice.range(6, 15);
        if (std::hypot(sx - world.x, sy - world.y) < wr + 16) continue;
        int x = (int)(sx * scale), y = (int)(sy * scale);
        putpixel(bmp, x, y, shade(ICE, (int)bright));
        if (bright > 14.2f && scale >= 1)
            for (int i = 1; i <= 2; i++)
                for (V2 d : {V2{1, 0}, V2{-1, 0}, V2{0, 1}, V2{0, -1}})
                    putpixel(bmp, x + (int)d.x * i, y + (int)d.y * i, shade(ICE, 12 - 3 * i));
    }
    // a bright star with a cross of light, and the ship on its way out
    PICTURE sun(640, 480);
    sun.glow(circle({560, 72}, 2.5f), ICE, 9, 15, 7);
    sun.glow(unite(ellipse({560, 72}, 16, 0.7f), ellipse({560, 72}, 0.7f, 12)), ICE, 3, 13, 5);
    BITMAP* star = sun.render(scale, false);
    draw_sprite(bmp, star, 0, 0);
    destroy_bitmap(star);
    PICTURE ship(140, 70);
    add_ship(ship, {0, 0}, 2.5f);
    BITMAP* s = ship.render(scale);
    draw_sprite(bmp, s, (int)(446 * scale), (int)(356 * scale));
    destroy_bitmap(s);
    return bmp;
}
