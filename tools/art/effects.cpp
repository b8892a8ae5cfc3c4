// SPDX-License-Identifier: GPL-3.0-or-later
// Bullets, the frap bolt, the laser beam, the mag ray and the explosion.
#include <algorithm>
#include <cmath>

#include "art/noise.h"
#include "art/palette.h"
#include "art/sprites.h"

namespace {

// Every pixel of a bitmap of the description size w x h at `scale`, with
// the description point at the pixel's centre.
template <class F>
BITMAP* paint_pixels(float w, float h, float scale, F colour_at) {
    int bw = std::max(1, (int)std::ceil(w * scale - 0.01f));
    int bh = std::max(1, (int)std::ceil(h * scale - 0.01f));
    BITMAP* bmp = create_bitmap_ex(8, bw, bh);
    for (int y = 0; y < bh; y++)
        for (int x = 0; x < bw; x++) putpixel(bmp, x, y, colour_at(V2{(x + 0.5f) / scale, (y + 0.5f) / scale}, x, y));
    return bmp;
}

}  // namespace

// Bullets test the walls with their box, so their pictures fit them tightly.
BITMAP* draw_player_bullet(float scale) {
    PICTURE pic(16, 6);
    pic.glow(capsule({3, 3}, {12, 3}, 0.6f, 1.5f), YELLOW, 1.6f, 15, 8);
    return pic.render(scale);
}

BITMAP* draw_enemy_bullet(float scale) {
    PICTURE pic(10, 10);
    pic.glow(circle({5, 5}, 2.4f), RED, 2.4f, 15, 7);
    return pic.render(scale);
}

BITMAP* draw_frap_bolt(float scale, int frame) {
    // A crackling ball of green lightning: a hot core and forked arcs that
    // turn and flicker from frame to frame.
    PICTURE pic(36, 28);
    V2 c{22, 14};
    pic.glow(ellipse({13, 14}, 11, 1.1f), GREEN, 2.8f, 12, 5);
    DICE dice(100 + frame);
    for (int k = 0; k < 5; k++) {
        float a = k * 2 * PI / 5 + frame * PI / 8 + dice.range(-0.3f, 0.3f);
        V2 p = c;
        float reach = dice.range(8.5f, 12.5f);
        std::vector<SHAPE> arc;
        for (int s = 0; s < 6; s++) {
            float r = reach * (s + 1) / 6;
            V2 q{c.x + r * std::cos(a) + dice.range(-1.8f, 1.8f),
                 c.y + r * std::sin(a) * 0.85f + dice.range(-1.8f, 1.8f)};
            arc.push_back(capsule(p, q, 0.5f, 0.3f));
            p = q;
        }
        pic.glow(unite(arc), GREEN, 0.6f, 14, 11);
    }
    pic.glow(circle(c, 2.2f + (frame % 2) * 0.6f), GREEN, 3.5f, 15, 9);
    return pic.render(scale);
}

BITMAP* draw_laser_beam(float scale) {
    // A white-hot core inside a red sheath, with a flare where it leaves the
    // ship's nose; drawn from its left end.
    return paint_pixels(640, 12, scale, [](V2 p, int x, int y) {
        float across = std::fabs(p.y - 6) / 5;
        if (across >= 1) return 0;
        float flare = std::max(0.0f, 1 - p.x / 24) * (1 - across);
        float ripple = 0.6f * std::sin(p.x * 0.35f) * (1 - across);
        float b = 15.5f - across * 12 + flare * 3 + ripple;
        if (b < 6) return 0;
        return dithered(RED, b, x, y);
    });
}

BITMAP* draw_mag_ray(float scale, int frame) {
    // Two strands of a magnetic helix round a pale core; the pattern repeats
    // every tile so segments join into one vertical ray, and advances a
    // sixth of a turn per frame.
    return paint_pixels(32, 32, scale, [frame](V2 p, int x, int y) {
        float phase = 2 * PI * (p.y / 32 - frame / 6.0f);
        float best = 0;
        for (int s = 0; s < 2; s++) {
            float a = phase + s * PI;
            float sx = 16 + 9 * std::sin(a);
            float front = 0.5f + 0.5f * std::cos(a);
            float d = std::fabs(p.x - sx);
            float i = std::max(0.0f, 1 - d / (1.6f + front));
            best = std::max(best, i * (0.55f + 0.45f * front));
        }
        float core = std::max(0.0f, 1 - std::fabs(p.x - 16) / 5) * 0.35f;
        float b = std::max(best, core) * 15;
        if (b < 4) return 0;
        return dithered(CYAN, best >= core ? b + 1 : b * 0.8f, x, y);
    });
}

namespace {

// One particle of the explosion: a puff of fire, a puff of smoke, a spark or
// a piece of debris. Fire puffs cool, smoke puffs thin out, all slow down.
struct PARTICLE {
    enum KIND { FLAME, SMOKE, SPARK, DEBRIS } kind;
    V2 pos, vel;
    float radius, growth, born, life, heat;
};

const V2 CENTRE{32, 32};

std::vector<PARTICLE> explosion_particles() {
    std::vector<PARTICLE> all;
    DICE dice(52);
    auto outward = [&](float lo, float hi) {
        float a = dice.range(0, 2 * PI), v = dice.range(lo, hi);
        return V2{v * std::cos(a), v * std::sin(a)};
    };
    for (int k = 0; k < 34; k++) {
        V2 v = outward(0.3f, 1.9f);
        all.push_back({PARTICLE::FLAME, CENTRE + v * 1.5f, v, dice.range(3.5f, 6.5f), dice.range(0.25f, 0.5f),
                       dice.range(0, 5), dice.range(16, 30), dice.range(0.9f, 1.4f)});
    }
    for (int k = 0; k < 26; k++) {
        V2 v = outward(0.2f, 1.3f);
        v.y -= 0.1f;
        all.push_back({PARTICLE::SMOKE, CENTRE + v * 4, v, dice.range(4, 7), dice.range(0.2f, 0.38f), dice.range(7, 16),
                       dice.range(26, 40), 1});
    }
    for (int k = 0; k < 26; k++)
        all.push_back({PARTICLE::SPARK, CENTRE, outward(2.2f, 3.8f), 0.6f, 0, dice.range(0, 4), dice.range(8, 17), 1});
    for (int k = 0; k < 7; k++)
        all.push_back(
            {PARTICLE::DEBRIS, CENTRE, outward(1.6f, 2.6f), dice.range(1, 1.8f), 0, 0, dice.range(20, 34), 1});
    return all;
}

// Where a particle is `age` ticks after its birth: drag slows it down and
// smoke rises.
V2 position(const PARTICLE& q, float age) {
    float drag = q.kind == PARTICLE::SPARK ? 0.9f : q.kind == PARTICLE::DEBRIS ? 0.95f : 0.86f;
    float travelled = (1 - std::pow(drag, age)) / (1 - drag);
    V2 at = q.pos + q.vel * travelled;
    if (q.kind == PARTICLE::SMOKE) at.y -= 0.06f * age;
    return at;
}

}  // namespace

BITMAP* draw_explosion(float scale, int frame) {
    static const std::vector<PARTICLE> particles = explosion_particles();
    float t = (float)frame;
    struct PUFF {
        V2 at;
        float radius, strength;
        bool fire;
    };
    std::vector<PUFF> puffs;
    std::vector<const PARTICLE*> bits;
    for (const PARTICLE& q : particles) {
        float age = t - q.born;
        if (age < 0 || age > q.life) continue;
        if (q.kind == PARTICLE::SPARK || q.kind == PARTICLE::DEBRIS) {
            bits.push_back(&q);
            continue;
        }
        float left = 1 - age / q.life;
        float strength = q.kind == PARTICLE::FLAME ? q.heat * std::exp(-age / 9) : std::min(1.0f, age / 4) * left;
        puffs.push_back({position(q, age), q.radius + q.growth * age, strength, q.kind == PARTICLE::FLAME});
    }
    float flash = std::max(0.0f, 1 - t / 6);
    float flash_r = 7 + t * 2.5f;
    BITMAP* bmp = paint_pixels(64, 64, scale, [&](V2 p, int x, int y) {
        float heat = 0, smoke = 0;
        for (const PUFF& f : puffs) {
            float d2 = ((p.x - f.at.x) * (p.x - f.at.x) + (p.y - f.at.y) * (p.y - f.at.y)) / (f.radius * f.radius);
            if (d2 >= 1) continue;
            float v = f.strength * (1 - d2) * (1 - d2);
            (f.fire ? heat : smoke) += v;
        }
        float billow = fractal_noise(p.x / 6 + t * 0.05f, p.y / 6 - t * 0.08f, 0, 3, 7);
        heat = 1 - std::exp(-heat * 1.3f * (1 + 0.7f * billow));
        float core = std::hypot(p.x - CENTRE.x, p.y - CENTRE.y) / flash_r;
        if (core < 1) heat = std::max(heat, flash * (1 - core * core) * 1.2f);
        float thin = 0.35f + t / 90;  // smoke dissolves as it ages
        float puff = smoke * (1 + 1.1f * billow);
        if (heat > 0.3f) return dithered(FIRE, 1 + (heat - 0.3f) * 20, x, y);
        if (puff <= thin) return 0;
        if (heat > 0.2f) return dithered(RUST, 3 + heat * 12, x, y);
        return dithered(GREY, std::min(1.5f + (puff - thin) * 2.5f + heat * 8, 6.5f), x, y);
    });
    for (const PARTICLE* q : bits) {
        float age = t - q->born;
        V2 a = position(*q, age) * scale;
        if (q->kind == PARTICLE::DEBRIS) {
            // only seen once it has left the fireball
            int x = (int)a.x, y = (int)a.y, n = std::max(0, (int)(q->radius * scale) - 1);
            if (getpixel(bmp, x, y) != 0) continue;
            rectfill(bmp, x, y, x + n, y + n, shade(GREY, age < 10 ? 8 : 4));
            if (age < 14) putpixel(bmp, x + n + 1, y, shade(FIRE, 12));
            continue;
        }
        V2 b = position(*q, std::max(0.0f, age - 2)) * scale;
        int steps = std::max(1, (int)std::ceil(std::hypot(a.x - b.x, a.y - b.y)));
        float fade = 1 - age / q->life;
        for (int i = 0; i <= steps; i++) {
            float u = (float)i / steps;
            int x = (int)(b.x + (a.x - b.x) * u), y = (int)(b.y + (a.y - b.y) * u);
            int c = shade(FIRE, (int)(8 + fade * 4 + u * 3));
            if (x < 0 || y < 0 || x >= bmp->w || y >= bmp->h) continue;
            int old = getpixel(bmp, x, y);
            if ((old >> 4) == FIRE && old >= c) continue;  // a spark does not darken the fireball
            putpixel(bmp, x, y, c);
        }
    }
    return bmp;
}

BITMAP* draw_spare(float scale) {
    int size = std::max(1, (int)(4 * scale));
    BITMAP* bmp = create_bitmap_ex(8, size, size);
    clear_to_color(bmp, 0);
    return bmp;
}
