#ifndef QUAX_AUTOPILOT_DANGER_FORECAST_H
#define QUAX_AUTOPILOT_DANGER_FORECAST_H

#include <vector>

class ACTOR;
class GAME;

// A box on the screen, edges included.
struct BOX {
    int l, t, r, b;

    bool overlaps(const BOX& o) const { return l <= o.r && o.l <= r && t <= o.b && o.t <= b; }
    BOX moved(int dx, int dy) const { return {l + dx, t + dy, r + dx, b + dy}; }
    BOX grown(int m) const { return {l - m, t - m, r + m, b + m}; }
};

// The opaque part of an actor's present sprite, where it can touch another.
BOX opaque_box(ACTOR const& a);

// Where what can hurt the ship will be over the next ticks, seen from the
// game as it is: enemies, their bullets and the explosions, each carried on
// at its present speed. An enemy that one of the ship's bullets in flight
// will hit turns into its explosion there; an enemy that can be shot down
// at all counts as big as the explosion it may become.
class DANGER_FORECAST {
public:
    static const int HORIZON = 40;  // ticks

    DANGER_FORECAST(GAME const& game, ACTOR const& ship);

    // Whether a box touches a danger `k` ticks from now, 1 to HORIZON.
    bool hits(const BOX& box, int k) const;

private:
    std::vector<BOX> at[HORIZON + 1];

    // An actor carried on tick by tick; null once it is gone.
    struct TRACK {
        ACTOR const* actor;
        BOX box;
        int cx, cy, vx, vy;  // centre, and pixels per tick
        int movement_type;
        int shield;
        int protected_until;  // ticks from now

        void step();
    };
    void add_explosion(ACTOR const& a, int from_tick, int cx, int cy, int vx);
};

#endif
