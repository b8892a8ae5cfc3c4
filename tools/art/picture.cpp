// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering a sprite's description: parts shaded by their relief and material, glows, dithering.
#include "art/picture.h"

#include <algorithm>
#include <cmath>

#include "art/noise.h"
#include "art/palette.h"

namespace {

// The y axis points down, so negative x and y mean up and to the left. Both vectors have a length
// of about 1, which surface relies on because it normalises only the surface normal. HALF_WAY has
// to follow any change to LIGHT.
const float LIGHT[3] = {-0.55f, -0.65f, 0.52f};     // from the upper left, towards the viewer
const float HALF_WAY[3] = {-0.33f, -0.39f, 0.86f};  // between the light and the viewer

// Takes the distance inside the outline and clamps it to 0 outside, so samples across the edge see
// level ground. A dome rises as a quarter circle and is flat beyond depth: with depth 6, a point 3
// units in has t = 0.5 and a height of about 5.2. Depth is a divisor there and must be above 0.
float height(RELIEF r, float depth, float inside) {
    inside = std::max(inside, 0.0f);
    switch (r) {
    case DOME: {
        float t = 1 - std::min(inside / depth, 1.0f);
        return depth * std::sqrt(1 - t * t);
    }
    case BEVEL: return std::min(inside, depth);
    default: return 0;
    }
}

}  // namespace

float dither_at(int x, int y) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (bayer[y & 3][x & 3] + 0.5f) / 16.0f;
}

// Adding the threshold before rounding down makes the average over a 4x4 block match the fraction.
// Brightness 6.25 becomes 7 on 4 of 16 pixels and 6 on the other 12.
int dithered(int ramp, float brightness, int x, int y) {
    int b = (int)std::floor(brightness + dither_at(x, y));
    int c = shade(ramp, b);
    return c == 0 ? 1 : c;
}

PICTURE& PICTURE::part(SHAPE shape, MATERIAL m, RELIEF relief, float depth, bool seam) {
    parts.push_back({shape, m, relief, depth, seam});
    return *this;
}

PICTURE& PICTURE::glow(SHAPE shape, int ramp, float reach, float core, float edge) {
    glows.push_back({shape, ramp, reach, core, edge});
    return *this;
}

// Samples the relief 0.4 units to each side of p, turns the two slopes into a normal, and lights
// it. The result is a brightness in ramp steps, not yet clamped; shade does that later. A FLAT
// part with dark 2, bright 13 and gloss 0.5 comes to about 8.4 before grain and pattern.
float PICTURE::surface(const PART& pt, V2 p) const {
    const float e = 0.4f;
    float hx =
        height(pt.relief, pt.depth, -pt.shape({p.x + e, p.y})) - height(pt.relief, pt.depth, -pt.shape({p.x - e, p.y}));
    float hy =
        height(pt.relief, pt.depth, -pt.shape({p.x, p.y + e})) - height(pt.relief, pt.depth, -pt.shape({p.x, p.y - e}));
    float n[3] = {-hx / (2 * e), -hy / (2 * e), 1};
    float k = std::sqrt(n[0] * n[0] + n[1] * n[1] + 1);
    float lit = std::max(0.0f, (n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2]) / k);
    float specular =
        std::pow(std::max(0.0f, (n[0] * HALF_WAY[0] + n[1] * HALF_WAY[1] + n[2] * HALF_WAY[2]) / k), 28.0f);
    const MATERIAL& m = pt.m;
    float b = m.dark + (m.bright - m.dark) * (0.12f + 0.88f * lit) + specular * m.gloss * 6;
    if (m.grain != 0) b += m.grain * fractal_noise(p.x / 3, p.y / 3, 0, 3, (uint32_t)m.ramp * 7 + 1);
    if (m.pattern) b += m.pattern(p);
    return b;
}

// Works in passes: find the part that owns each pixel, shade it with seams, add the rim, then lay
// the glows on top. The caller owns the returned bitmap and must destroy it.
BITMAP* PICTURE::render(float scale, bool outline) const {
    // The small subtraction stops a rounding error in the product from adding an extra column.
    int bw = std::max(1, (int)std::ceil(w * scale - 0.01f));
    int bh = std::max(1, (int)std::ceil(h * scale - 0.01f));
    BITMAP* bmp = create_bitmap_ex(8, bw, bh);
    clear_to_color(bmp, 0);
    const int n = scale >= 1 ? 3 : 4;  // subsamples per axis
    std::vector<int> owner(bw * bh, -1);
    std::vector<float> bright(bw * bh, 0);
    std::vector<int> hits(parts.size());
    std::vector<float> sums(parts.size());

    for (int py = 0; py < bh; py++)
        for (int px = 0; px < bw; px++) {
            std::fill(hits.begin(), hits.end(), 0);
            std::fill(sums.begin(), sums.end(), 0.0f);
            int covered = 0;
            for (int j = 0; j < n; j++)
                for (int i = 0; i < n; i++) {
                    V2 p{(px + (i + 0.5f) / n) / scale, (py + (j + 0.5f) / n) / scale};
                    // Searches from the top part down and stops at the first hit, so hidden parts
                    // add no colour.
                    for (int k = (int)parts.size() - 1; k >= 0; k--)
                        if (parts[k].shape(p) < 0) {
                            hits[k]++;
                            sums[k] += surface(parts[k], p);
                            covered++;
                            break;
                        }
                }
            // A pixel is kept when at least half its samples are covered: 5 of 9, or 8 of 16. This
            // also ensures hits[best] is not zero below.
            if (covered * 2 < n * n) continue;
            int best = (int)(std::max_element(hits.begin(), hits.end()) - hits.begin());
            owner[py * bw + px] = best;
            bright[py * bw + px] = sums[best] / hits[best];
        }

    // Panel lines where a part lies over another one.
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    // Needs the finished owner map, since neighbours on all four sides are read.
    for (int py = 0; py < bh; py++)
        for (int px = 0; px < bw; px++) {
            int k = owner[py * bw + px];
            if (k < 0) continue;
            float b = bright[py * bw + px];
            if (parts[k].seam)
                for (int d = 0; d < 4; d++) {
                    int x = px + dx[d], y = py + dy[d];
                    if (x < 0 || y < 0 || x >= bw || y >= bh) continue;
                    int q = owner[y * bw + x];
                    if (q >= 0 && q < k) {
                        // Edges facing right or down, away from the light, get the deeper line.
                        // The first lower neighbour found decides, so a pixel is darkened only
                        // once.
                        b -= (dx[d] > 0 || dy[d] > 0) ? 4 : 2.5f;
                        break;
                    }
                }
            putpixel(bmp, px, py, dithered(parts[k].m.ramp, b, px, py));
        }

    // A dark rim in the darkest colour of the ramp next to it.
    if (outline)
        for (int py = 0; py < bh; py++)
            for (int px = 0; px < bw; px++) {
                // The rim goes only on empty pixels and leaves owner unchanged, so it cannot
                // spread and the glows still treat it as empty. A part touching the bitmap's
                // border has no room for a rim there.
                if (owner[py * bw + px] >= 0) continue;
                for (int d = 0; d < 4; d++) {
                    int x = px + dx[d], y = py + dy[d];
                    if (x < 0 || y < 0 || x >= bw || y >= bh) continue;
                    int q = owner[y * bw + x];
                    if (q >= 0) {
                        int c = parts[q].m.ramp * 16;
                        putpixel(bmp, px, py, c == 0 ? 1 : c);
                        break;
                    }
                }
            }

    for (const GLOW& g : glows)
        for (int py = 0; py < bh; py++)
            for (int px = 0; px < bw; px++) {
                float d = g.shape({(px + 0.5f) / scale, (py + 0.5f) / scale});
                float i = d <= 0 ? 1 : 1 - d / g.reach;
                if (i <= 0.04f) continue;
                bool empty = owner[py * bw + px] < 0;
                if (d > 0 && !empty) continue;
                // With core 15 and edge 5, halfway through the reach i is 0.5 and the brightness
                // about 8.3.
                float b = g.edge + (g.core - g.edge) * std::pow(i, 1.6f);
                int c = dithered(g.ramp, b, px, py);
                int old = getpixel(bmp, px, py);
                // Where halos of one ramp overlap, the brighter pixel stays.
                if (d > 0 && old != 0 && (old >> 4) == g.ramp && (old & 15) >= (c & 15)) continue;
                // The outer half of a halo does not overwrite a rim or glow of another ramp.
                if (d > 0 && old != 0 && (old >> 4) != g.ramp && i < 0.5f) continue;
                putpixel(bmp, px, py, c);
            }
    return bmp;
}
