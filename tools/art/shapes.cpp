// SPDX-License-Identifier: GPL-3.0-or-later
// The distance-field shapes of the art and the ways of combining, moving and bending them.
#include "art/shapes.h"

#include <algorithm>
#include <cmath>

namespace {

float len(V2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

SHAPE circle(V2 c, float r) {
    // As in the other shapes, the parameters are captured by value because the function outlives
    // this call.
    return [=](V2 p) { return len(p - c) - r; };
}

SHAPE ellipse(V2 c, float rx, float ry) {
    // Scaled circle distance, corrected by the gradient so edges stay one
    // unit thick on both axes.
    return [=](V2 p) {
        // With rx 10 and ry 5, a point 12 along x has k = 1.2 and gradient 0.1, giving distance 2;
        // a point 6 along y gives 1. The centre has no gradient, hence the early return.
        V2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
        float k = len(q);
        if (k < 1e-6f) return -std::min(rx, ry);
        V2 g{q.x / (rx * k), q.y / (ry * k)};
        return (k - 1) / std::max(len(g), 1e-6f);
    };
}

SHAPE box(V2 lo, V2 hi, float round) {
    V2 c = (lo + hi) * 0.5f;
    V2 half = (hi - lo) * 0.5f;
    return [=](V2 p) {
        // The box is shrunk by round and the distance then reduced by it, which rounds the corners
        // without moving the sides.
        float qx = std::fabs(p.x - c.x) - half.x + round;
        float qy = std::fabs(p.y - c.y) - half.y + round;
        float outside = len({std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - round;
    };
}

SHAPE capsule(V2 a, V2 b, float ra, float rb) {
    return [=](V2 p) {
        V2 ab = b - a;
        // The floor on the divisor turns a capsule with a equal to b into a circle of radius ra.
        float t = std::clamp(dot(p - a, ab) / std::max(dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        return len(p - (a + ab * t)) - (ra + (rb - ra) * t);
    };
}

// Needs at least one point. Keeps the smallest squared distance to an edge and takes the root once
// at the end.
SHAPE polygon(std::vector<V2> v) {
    return [v](V2 p) {
        float d = dot(p - v[0], p - v[0]);
        bool inside = false;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            V2 e = v[j] - v[i], w = p - v[i];
            float t = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-6f), 0.0f, 1.0f);
            V2 b = w - e * t;
            d = std::min(d, dot(b, b));
            // Each edge crossing level with p flips inside, in either winding direction. Pairing
            // >= with < counts a shared vertex once.
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
        }
        return (inside ? -1.0f : 1.0f) * std::sqrt(d);
    };
}

SHAPE ring(V2 c, float r, float width) {
    return [=](V2 p) { return std::fabs(len(p - c) - r) - width / 2; };
}

SHAPE unite(SHAPE a, SHAPE b) {
    return [=](V2 p) { return std::min(a(p), b(p)); };
}

// An empty list gives 1e9 everywhere, so nothing is drawn.
SHAPE unite(std::vector<SHAPE> all) {
    return [all](V2 p) {
        float d = 1e9f;
        for (const SHAPE& s : all) d = std::min(d, s(p));
        return d;
    };
}

SHAPE cut(SHAPE a, SHAPE away) {
    return [=](V2 p) { return std::max(a(p), -away(p)); };
}

SHAPE intersect(SHAPE a, SHAPE b) {
    return [=](V2 p) { return std::max(a(p), b(p)); };
}

// Where both distances are equal, the result is k / 4 lower, which fills the join. k must be above
// 0.
SHAPE blend(SHAPE a, SHAPE b, float k) {
    return [=](V2 p) {
        float da = a(p), db = b(p);
        float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
        return db + (da - db) * h - k * h * (1 - h);
    };
}

// Turns the point backwards, so a positive angle turns the shape clockwise on screen.
SHAPE rotated(SHAPE s, V2 c, float a) {
    float cs = std::cos(a), sn = std::sin(a);
    return [=](V2 p) {
        V2 q = p - c;
        return s({c.x + q.x * cs + q.y * sn, c.y - q.x * sn + q.y * cs});
    };
}

SHAPE moved(SHAPE s, V2 by) {
    return [=](V2 p) { return s(p - by); };
}

SHAPE mirrored_y(SHAPE s, float axis) {
    return [=](V2 p) { return std::min(s(p), s({p.x, 2 * axis - p.y})); };
}

SHAPE grown(SHAPE s, float by) {
    return [=](V2 p) { return s(p) - by; };
}

// Multiplying by k restores true distances, so relief depth and glow reach do not scale with the
// shape.
SHAPE placed(SHAPE s, V2 at, float k) {
    return [=](V2 p) { return s({(p.x - at.x) / k, (p.y - at.y) / k}) * k; };
}
