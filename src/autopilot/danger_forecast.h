// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUTOPILOT_DANGER_FORECAST_H
#define QUAX_AUTOPILOT_DANGER_FORECAST_H

#include <memory>
#include <set>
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
// game as it is: enemies, their bullets and the explosions, each a ghost
// moved by the actor's own movement (ACTOR::move), so every pattern is
// foreseen as the game plays it. A bullet that meets a wall is gone, and
// a shootable wall it meets bursts into an explosion, there for good. An
// enemy that one of the ship's bullets in flight will hit turns into its
// explosion there; an enemy that can be shot down at all counts as big as
// the explosion it may become. A boss keeps making for the height it makes
// for now: its next one comes from the game's numbers, which the forecast
// never draws.
class DANGER_FORECAST {
public:
    static const int HORIZON = 40;  // ticks

    DANGER_FORECAST(GAME const& game, ACTOR const& ship);
    ~DANGER_FORECAST();

    // Whether a box touches a danger `k` ticks from now, 1 to HORIZON.
    bool hits(const BOX& box, int k) const;

    // Where the centre of one of the game's actors is foreseen `k` ticks
    // from now; false once it is foreseen gone, or for an actor it does not
    // follow (the ship, score texts).
    bool foresees(ACTOR const& a, int k, int& cx, int& cy) const;

private:
    std::vector<BOX> at[HORIZON + 1];

    // An actor moved on tick by tick; its ghost is null once it is gone.
    struct TRACK {
        ACTOR const* actor;  // the game's, or null for an explosion foreseen
        std::unique_ptr<ACTOR> ghost;
        int protected_until;       // ticks from now
        std::vector<int> centres;  // x and y after each tick
    };
    std::vector<TRACK> shots, enemies, explosions;
    std::vector<TRACK> bursts;  // the explosions begun this tick
    std::set<long> cleared;     // the shootable tiles shot away, by column and row

    bool stopped_by_wall(GAME const& game, ACTOR const& a, int scroll_x);
};

#endif
