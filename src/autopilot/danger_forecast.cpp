// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast of dangers: a ghost of each enemy, bullet and explosion moved on tick by tick by the actors' own
// movement, bullets stopping at walls and bursting the shootable ones, the enemies the ship's bullets will hit
// exploding there, and the boxes the ship must keep out of.
#include "autopilot/danger_forecast.h"

#include "actors/actor.h"
#include "actors/behaviours.h"
#include "actors/explosion.h"
#include "actors/ppcd_mask.h"
#include "app/globals.h"
#include "display/spritesys.h"
#include "game/game.h"
#include "level/tile.h"

#include <algorithm>

namespace {

// The opaque part of sprite `index` centred on (cx, cy); an empty box far
// off the screen for an index without a sprite.
BOX sprite_box(int index, int cx, int cy) {
    PPCD_MASK const* m = spritesys.get_ppcd_mask(index);
    if (!m || m->w <= 0) return {-100000, -100000, -100001, -100001};
    int l = m->w, r = -1, t = m->h, b = -1;
    for (int y = 0; y < m->h; y++) {
        if (m->row_left[y] >= m->row_right[y]) continue;
        t = std::min(t, y);
        b = y;
        l = std::min(l, m->row_left[y]);
        r = std::max(r, m->row_right[y] - 1);
    }
    const int x0 = cx - m->w / 2, y0 = cy - m->h / 2;
    return {x0 + l, y0 + t, x0 + r, y0 + b};
}

BOX joined(const BOX& a, const BOX& b) {
    return {std::min(a.l, b.l), std::min(a.t, b.t), std::max(a.r, b.r), std::max(a.b, b.b)};
}

}  // namespace

// Whether a ghost that walls stop touches a solid tile with the screen's
// left edge at level x `scroll_x`, as the game's wall test sees it; a
// bullet clears each shootable tile it touches and leaves an explosion
// there, as the game's wall test makes them.
bool DANGER_FORECAST::stopped_by_wall(GAME const& game, ACTOR const& a, int scroll_x) {
    if (!(a.get_flags() & AF_HIT_WALL) || (a.get_flags() & AF_WALLBOUNCE)) return false;
    const int t = globals.tile_size;
    bool stopped = false;
    for (int row = a.get_t() / t; row <= a.get_b() / t; row++)
        for (int col = (a.get_l() + scroll_x) / t; col <= (a.get_r() + scroll_x) / t; col++) {
            const TILE tile = game.get_tile(col, row);
            const long key = (long)col * globals.scr_tiles_h + row;
            if (!tile.is_solid() || cleared.count(key)) continue;
            stopped = true;
            if (!tile.is_shootable() || !a.is_bullet()) continue;
            cleared.insert(key);
            TRACK burst{nullptr, std::unique_ptr<ACTOR>(new EXPLOSION()), 0, {}};
            burst.ghost->locate(col * t - scroll_x + t / 2, row * t + t / 2);
            burst.ghost->move();  // the same actor pass reaches it
            bursts.push_back(std::move(burst));
        }
    return stopped;
}

BOX opaque_box(ACTOR const& a) { return sprite_box(a.get_sprite_index(), a.get_cx(), a.get_cy()); }

DANGER_FORECAST::DANGER_FORECAST(GAME const& game, ACTOR const& ship) {
    const int steps = globals.lores ? 1 : 2;
    const EXPLOSION model;  // how the game makes an explosion
    // The biggest an explosion gets, around its centre.
    BOX burst = sprite_box(model.base_sprite, 0, 0);
    for (int f = 1; f < model.animation_frames; f++) burst = joined(burst, sprite_box(model.base_sprite + f, 0, 0));
    const int burst_reach = model.animation_time * std::abs(model.get_dx() * steps) + (burst.r - burst.l);

    for (ACTOR const* a : game.actors) {
        if (a == &ship || a->is_dead()) continue;
        TRACK track{a, a->ghost(), a->invulnerable_time, {}};
        if (dynamic_cast<EXPLOSION const*>(a))
            explosions.push_back(std::move(track));
        else if (a->is_enemy())
            enemies.push_back(std::move(track));
        else if (a->is_bullet())
            shots.push_back(std::move(track));
    }
    // A ghost moves on and is gone once dead or stopped by a wall; what it
    // was where it went is noted for foresees().
    int scroll_x = game.scroll_x;
    auto move_on = [&](TRACK& track) {
        if (!track.ghost) return false;
        track.ghost->move();
        if (track.ghost->is_dead() || stopped_by_wall(game, *track.ghost, scroll_x)) {
            track.ghost.reset();
            return false;
        }
        track.centres.push_back(track.ghost->get_cx());
        track.centres.push_back(track.ghost->get_cy());
        return true;
    };
    // Tick by tick as the game's tick runs: the scroll, then everything
    // moves on, and each shot in flight hits the first enemy it meets and is
    // spent, as in the game's contact rules.
    for (int k = 1; k <= HORIZON; k++) {
        scroll_x += steps * game.scroll_speed;
        for (TRACK& s : shots) move_on(s);
        for (TRACK& e : explosions)
            if (move_on(e)) at[k].push_back(opaque_box(*e.ghost));
        for (TRACK& e : enemies) {
            if (!move_on(e)) continue;
            ACTOR& a = *e.ghost;
            const BOX box = opaque_box(a);
            const bool can_be_shot = !a.is_bullet() && !(a.get_flags() & AF_INVULNERABLE);
            for (TRACK& s : shots) {
                if (!can_be_shot || !s.ghost || !opaque_box(*s.ghost).overlaps(box)) continue;
                s.ghost.reset();
                if (e.protected_until >= k) continue;
                a.shield -= 1;
                e.protected_until = k + HIT_PROTECTION_TICKS;
            }
            if (a.shield <= 0) {
                bursts.push_back(TRACK{nullptr, std::unique_ptr<ACTOR>(new EXPLOSION(a)), 0, {}});
                e.ghost.reset();
                continue;
            }
            // One that can be shot down bursts when the ship's shots meet it:
            // ahead of the ship and level with it, it may do so any time, and
            // near enough, its explosion may drift onto the ship.
            const bool in_line = a.get_cx() > ship.get_cx() && box.l - ship.get_r() < burst_reach &&
                                 box.t <= ship.get_b() && box.b >= ship.get_t();
            at[k].push_back(can_be_shot && !a.is_boss() && in_line ? joined(box, burst.moved(a.get_cx(), a.get_cy()))
                                                                   : box);
        }
        // The explosions made this tick show from it on, then move with the rest.
        for (TRACK& b : bursts) {
            at[k].push_back(opaque_box(*b.ghost));
            explosions.push_back(std::move(b));
        }
        bursts.clear();
    }
}

DANGER_FORECAST::~DANGER_FORECAST() = default;

bool DANGER_FORECAST::hits(const BOX& box, int k) const {
    if (k < 1 || k > HORIZON) return false;
    for (const BOX& d : at[k])
        if (d.overlaps(box)) return true;
    return false;
}

bool DANGER_FORECAST::foresees(ACTOR const& a, int k, int& cx, int& cy) const {
    for (const std::vector<TRACK>* tracks : {&shots, &enemies, &explosions})
        for (const TRACK& track : *tracks) {
            if (track.actor != &a) continue;
            if (k < 1 || 2 * k > (int)track.centres.size()) return false;
            cx = track.centres[2 * k - 2];
            cy = track.centres[2 * k - 1];
            return true;
        }
    return false;
}
