// The forecast of dangers: each enemy, bullet and explosion carried on tick by tick with its turns at the
// edges, the enemies the ship's bullets will hit exploding there, and the boxes the ship must keep out of.
#include "autopilot/danger_forecast.h"

#include "actors/actor.h"
#include "actors/behaviours.h"
#include "actors/explosion.h"
#include "actors/ppcd_mask.h"
#include "app/globals.h"
#include "display/spritesys.h"
#include "game/game.h"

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

// The frame an animation shows `k` ticks on, as ACTOR::tick counts it; -1
// while a delayed start has not come.
int frame_after(ACTOR const& a, int k) {
    int clock = a.animation_clock + k;
    if (clock < 0) return -1;
    clock %= a.animation_time;
    return clock * a.animation_frames / a.animation_time;
}

// Moves of the patterns that turn at the screen's top or bottom edge.
bool turns_at_top_and_bottom(int movement_type) {
    return movement_type >= MOVE_ZIGZAG_QUARTER_UP && movement_type <= MOVE_BOUNCE_DOWN_RIGHT;
}
bool turns_at_sides(int movement_type) {
    return movement_type >= MOVE_BOUNCE_UP_LEFT && movement_type <= MOVE_BOUNCE_DOWN_RIGHT;
}

}  // namespace

BOX opaque_box(ACTOR const& a) { return sprite_box(a.get_sprite_index(), a.get_cx(), a.get_cy()); }

DANGER_FORECAST::DANGER_FORECAST(GAME const& game, ACTOR const& ship) {
    const int steps = globals.lores ? 1 : 2;
    const EXPLOSION model;  // how the game makes an explosion
    // The biggest an explosion gets, around its centre.
    BOX burst = sprite_box(model.base_sprite, 0, 0);
    for (int f = 1; f < model.animation_frames; f++) burst = joined(burst, sprite_box(model.base_sprite + f, 0, 0));
    const int burst_reach = model.animation_time * std::abs(model.get_dx() * steps) + (burst.r - burst.l);

    std::vector<TRACK> shots, enemies;
    for (ACTOR const* a : game.actors) {
        if (a == &ship || a->is_dead()) continue;
        if (dynamic_cast<EXPLOSION const*>(a)) {
            add_explosion(*a, 0, a->get_cx(), a->get_cy(), a->get_dx() * steps);
            continue;
        }
        TRACK track{a,
                    opaque_box(*a),
                    a->get_cx(),
                    a->get_cy(),
                    a->get_dx() * steps,
                    a->get_dy() * steps,
                    a->movement_type,
                    a->get_shield(),
                    a->invulnerable_time};
        if (a->is_enemy())
            enemies.push_back(track);
        else if (a->is_bullet())
            shots.push_back(track);
    }
    // Tick by tick: everything moves on, then each shot in flight hits the
    // first enemy it meets and is spent, as in the game's contact rules.
    for (int k = 1; k <= HORIZON; k++) {
        for (TRACK& s : shots) s.step();
        for (TRACK& e : enemies) {
            if (!e.actor) continue;
            e.step();
            ACTOR const& a = *e.actor;
            const bool can_be_shot = !a.is_bullet() && !(a.get_flags() & AF_INVULNERABLE);
            for (TRACK& s : shots) {
                if (!can_be_shot || !s.actor || !s.box.overlaps(e.box)) continue;
                s.actor = nullptr;
                if (e.protected_until >= k) continue;
                e.shield -= 1;
                e.protected_until = k + HIT_PROTECTION_TICKS;
            }
            if (e.shield <= 0) {
                add_explosion(model, k, e.cx, e.cy, model.get_dx() * steps);
                e.actor = nullptr;
                continue;
            }
            // One that can be shot down bursts when the ship's shots meet it:
            // ahead of the ship and level with it, it may do so any time, and
            // near enough, its explosion may drift onto the ship.
            const bool in_line = e.cx > ship.get_cx() && e.box.l - ship.get_r() < burst_reach &&
                                 e.box.t <= ship.get_b() && e.box.b >= ship.get_t();
            at[k].push_back(can_be_shot && !a.is_boss() && in_line ? joined(e.box, burst.moved(e.cx, e.cy)) : e.box);
        }
    }
}

// Patterns that turn once past an edge of the screen, as the game's do.
void DANGER_FORECAST::TRACK::step() {
    box = box.moved(vx, vy);
    cx += vx;
    cy += vy;
    if (turns_at_top_and_bottom(movement_type) && (cy <= 0 || cy >= globals.scr_h))
        vy = cy <= 0 ? std::abs(vy) : -std::abs(vy);
    if (turns_at_sides(movement_type) && (cx < 0 || cx >= globals.scr_w)) vx = cx < 0 ? std::abs(vx) : -std::abs(vx);
}

// An explosion starting `from_tick` ticks from now at (cx, cy), or one
// under way when from_tick is 0, drifting by vx each tick.
void DANGER_FORECAST::add_explosion(ACTOR const& a, int from_tick, int cx, int cy, int vx) {
    const int age = from_tick > 0 ? -from_tick : a.phi;
    for (int k = std::max(1, from_tick); k <= HORIZON; k++) {
        const int phi = age + k;
        if (phi >= a.animation_time) break;  // as long as its animation runs once
        const int frame = from_tick > 0 ? frame_after(a, phi) : frame_after(a, k);
        if (frame < 0) continue;
        at[k].push_back(sprite_box(a.base_sprite + frame, cx + vx * (k - std::max(0, from_tick)), cy));
    }
}

bool DANGER_FORECAST::hits(const BOX& box, int k) const {
    if (k < 1 || k > HORIZON) return false;
    for (const BOX& d : at[k])
        if (d.overlaps(box)) return true;
    return false;
}
