// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ART_SHAPES_H
#define QUAX_ART_SHAPES_H

#include <functional>
#include <vector>

// Shapes are signed distance functions in the art's description units (the
// pixels of the 640x480 sprites): negative inside, positive outside. Sprites
// are described once with them and drawn at any scale.
const float PI = 3.14159265f;

struct V2 {
    float x, y;
};

inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }

using SHAPE = std::function<float(V2)>;

SHAPE circle(V2 c, float r);
SHAPE ellipse(V2 c, float rx, float ry);
SHAPE box(V2 min, V2 max, float round = 0);
SHAPE capsule(V2 a, V2 b, float ra, float rb);  // tapered from radius ra at a to rb at b
SHAPE polygon(std::vector<V2> points);          // any simple polygon
SHAPE ring(V2 c, float r, float width);

SHAPE unite(SHAPE a, SHAPE b);
SHAPE unite(std::vector<SHAPE> all);
SHAPE cut(SHAPE a, SHAPE away);
SHAPE intersect(SHAPE a, SHAPE b);
SHAPE blend(SHAPE a, SHAPE b, float k);  // union with a rounded join of size k
SHAPE rotated(SHAPE s, V2 centre, float radians);
SHAPE moved(SHAPE s, V2 by);
SHAPE mirrored_y(SHAPE s, float axis_y);  // s and its mirror image about y = axis_y
SHAPE grown(SHAPE s, float by);
// s drawn k times its size with its origin moved to `at`.
SHAPE placed(SHAPE s, V2 at, float k);

#endif
