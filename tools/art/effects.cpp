// Bullets, the frap bolt, the laser beam, the mag ray and the explosion.
#include <algorithm>
#include <cmath>

#include "art/noise.h"
#include "art/palette.h"
#include "art/sprites.h"

namespace {

const float PI = 3.14159265f;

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

BITMAP* draw_player_bullet(float scale) {
    PICTURE pic(18, 8);
    pic.glow(capsule({3, 4}, {15, 4}, 0.6f, 1.6f), YELLOW, 2.2f, 15, 7);
    return pic.render(scale);
}

BITMAP* draw_enemy_bullet(float scale) {
    PICTURE pic(12, 12);
    pic.glow(circle({6, 6}, 2.4f), RED, 3, 15, 7);
    return pic.render(scale);
}

BITMAP* draw_frap_bolt(float scale, int frame) {
    // A crackling ball of green lightning: a hot core and forked arcs that
    // turn and flicker from frame to frame.
    PICTURE pic(32, 24);
    V2 c{18, 12};
    pic.glow(ellipse({12, 12}, 10, 2.2f), GREEN, 2, 10, 4);
    DICE dice(100 + frame);
    for (int k = 0; k < 5; k++) {
        float a = k * 2 * PI / 5 + frame * PI / 8 + dice.range(-0.3f, 0.3f);
        V2 p = c;
        float reach = dice.range(7, 10.5f);
        std::vector<SHAPE> arc;
        for (int s = 0; s < 4; s++) {
            float r = reach * (s + 1) / 4;
            V2 q{c.x + r * std::cos(a) + dice.range(-1.6f, 1.6f), c.y + r * std::sin(a) * 0.85f + dice.range(-1.6f, 1.6f)};
            arc.push_back(capsule(p, q, 0.45f, 0.35f));
            p = q;
        }
        pic.glow(unite(arc), GREEN, 1.2f, 14, 8);
    }
    pic.glow(circle(c, 3.6f + (frame % 2) * 0.6f), GREEN, 2.5f, 15, 9);
    return pic.render(scale);
}

BITMAP* draw_laser_beam(float scale) {
    // A white-hot core inside a red sheath, with a flare where it leaves the
    // ship's nose; drawn from its left end.
    return paint_pixels(640, 10, scale, [](V2 p, int x, int y) {
        float across = std::fabs(p.y - 5) / 5;
        float flare = std::max(0.0f, 1 - p.x / 24);
        float ripple = 0.6f * std::sin(p.x * 0.35f) * (1 - across);
        float b = 15.5f - across * across * 14 + flare * 3 + ripple;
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
        float core = std::max(0.0f, 1 - std::fabs(p.x - 16) / 3.5f) * 0.55f;
        float b = std::max(best, core) * 15;
        if (b < 4) return 0;
        return dithered(best >= core ? CYAN : ICE, b + 1, x, y);
    });
}

namespace {

// One particle of the explosion: a puff of fire, a puff of smoke, or a spark.
struct PARTICLE {
    enum KIND { FLAME, SMOKE, SPARK } kind;
    V2 pos, vel;
    float radius, growth, born, life, heat;
};

std::vector<PARTICLE> explosion_particles() {
    std::vector<PARTICLE> all;
    DICE dice(52);
    for (int k = 0; k < 26; k++) {
        float a = dice.range(0, 2 * PI), v = dice.range(0.15f, 0.75f);
        all.push_back({PARTICLE::FLAME, {32 + dice.range(-3, 3), 32 + dice.range(-3, 3)}, {v * std::cos(a), v * std::sin(a)},
                       dice.range(4, 7), dice.range(0.2f, 0.45f), dice.range(0, 4), dice.range(14, 28), dice.range(0.8f, 1.2f)});
    }
    for (int k = 0; k < 20; k++) {
        float a = dice.range(0, 2 * PI), v = dice.range(0.1f, 0.45f);
        all.push_back({PARTICLE::SMOKE, {32 + dice.range(-8, 8), 32 + dice.range(-8, 8)}, {v * std::cos(a), v * std::sin(a) - 0.12f},
                       dice.range(4, 6), dice.range(0.18f, 0.3f), dice.range(6, 18), dice.range(22, 30), 1});
    }
    for (int k = 0; k < 22; k++) {
        float a = dice.range(0, 2 * PI), v = dice.range(1.3f, 2.4f);
        all.push_back({PARTICLE::SPARK, {32, 32}, {v * std::cos(a), v * std::sin(a)}, 0.6f, 0, dice.range(0, 3), dice.range(8, 15), 1});
    }
    return all;
}

// Where a particle is `age` ticks after its birth: it slows down by drag.
V2 position(const PARTICLE& q, float age) {
    const float drag = q.kind == PARTICLE::SPARK ? 0.93f : 0.9f;
    float travelled = (1 - std::pow(drag, age)) / (1 - drag);
    return q.pos + q.vel * travelled;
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
    std::vector<std::pair<V2, V2>> sparks;
    for (const PARTICLE& q : particles) {
        float age = t - q.born;
        if (age < 0 || age > q.life) continue;
        float left = 1 - age / q.life;
        V2 at = position(q, age);
        if (q.kind == PARTICLE::SPARK)
            sparks.push_back({at, position(q, std::max(0.0f, age - 1.5f))});
        else
            puffs.push_back({at, q.radius + q.growth * age, q.kind == PARTICLE::FLAME ? q.heat * left : left * 0.9f,
                             q.kind == PARTICLE::FLAME});
    }
    float flash = std::max(0.0f, 1 - t / 5);
    BITMAP* bmp = paint_pixels(64, 64, scale, [&](V2 p, int x, int y) {
        float heat = flash * std::max(0.0f, 1.5f - std::hypot(p.x - 32, p.y - 32) / (8 + t * 3));
        float smoke = 0;
        float rough = 1 + 0.45f * fractal_noise(p.x / 5 + t * 0.07f, p.y / 5 - t * 0.1f, 0, 2, 7);
        for (const PUFF& f : puffs) {
            float d = std::hypot(p.x - f.at.x, p.y - f.at.y) / f.radius;
            if (d >= 1.3f) continue;
            float v = f.strength * std::max(0.0f, 1 - d * d / 1.69f) * rough;
            if (f.fire)
                heat += v;
            else
                smoke += v;
        }
        if (heat > 0.35f) return dithered(FIRE, 3 + heat * 9, x, y);
        if (smoke > 0.45f) return dithered(GREY, 1 + (smoke - 0.45f) * 5 + heat * 6, x, y);
        return 0;
    });
    for (auto& s : sparks) {
        V2 a = s.first * scale, b = s.second * scale;
        int steps = std::max(1, (int)std::ceil(std::hypot(a.x - b.x, a.y - b.y)));
        for (int i = 0; i <= steps; i++) {
            float u = (float)i / steps;
            int x = (int)(b.x + (a.x - b.x) * u), y = (int)(b.y + (a.y - b.y) * u);
            if (x >= 0 && y >= 0 && x < bmp->w && y < bmp->h) putpixel(bmp, x, y, shade(FIRE, 11 + (int)(u * 4)));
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
