// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ART_PICTURE_H
#define QUAX_ART_PICTURE_H

#include <allegro.h>

#include <functional>
#include <vector>

#include "art/shapes.h"

// How a part's surface rises from its outline: a rounded dome, a flat plate
// with chamfered edges, or flat.
enum RELIEF { DOME, BEVEL, FLAT };

struct MATERIAL {
    int ramp;
    float dark = 2;                              // brightness facing away from the light
    float bright = 13;                           // brightness facing the light
    float gloss = 0.5f;                          // strength of the specular highlight
    float grain = 0;                             // noise texture, in brightness steps
    std::function<float(V2)> pattern = nullptr;  // extra brightness steps at a point
};

inline MATERIAL material(int ramp, float dark, float bright, float gloss = 0.6f) {
    MATERIAL m;
    m.ramp = ramp;
    m.dark = dark;
    m.bright = bright;
    m.gloss = gloss;
    return m;
}

// A sprite described as stacked shaded parts (later parts on top) and
// glowing shapes, lit from the upper left. The description is in the units
// of the 640x480 art; `render` draws it at any scale, so the 320x240 art is
// drawn again from the same description rather than shrunk.
class PICTURE {
public:
    PICTURE(float w, float h) : w(w), h(h) {}

    PICTURE& part(SHAPE shape, MATERIAL m, RELIEF relief = DOME, float depth = 6, bool seam = true);
    // An emissive shape: `core` brightness inside, fading to `edge` over
    // `reach` units outside; its halo only covers empty pixels.
    PICTURE& glow(SHAPE shape, int ramp, float reach, float core = 15, float edge = 5);

    BITMAP* render(float scale, bool outline = true) const;

private:
    struct PART {
        SHAPE shape;
        MATERIAL m;
        RELIEF relief;
        float depth;
        bool seam;
    };
    struct GLOW {
        SHAPE shape;
        int ramp;
        float reach, core, edge;
    };
    float surface(const PART& part, V2 p) const;

    float w, h;
    std::vector<PART> parts;
    std::vector<GLOW> glows;
};

// Ordered-dither threshold of a pixel, 0 .. 1.
float dither_at(int x, int y);
// Palette index of a fractional brightness in a ramp, dithered at (x, y);
// never the transparent index 0.
int dithered(int ramp, float brightness, int x, int y);

#endif
