// SPDX-License-Identifier: GPL-3.0-or-later
// The game's tick: fades, scrolling, enemy activation, the actor and
// collision passes, deaths and level changes.
#include "game/game.h"

#include "actors/actor.h"
#include "actors/actor_types.h"
#include "actors/explosion.h"
#include "actors/scoretext.h"
#include "app/globals.h"
#include "game/game_random.h"
#include "level/level.h"
#include "level/tile.h"

#include <algorithm>

namespace {

const int FADE_STEPS = 64;
const int BOSS_EXPLOSIONS = 8;
const int BOSS_EXPLOSION_DELAY = 6;
const int SCORE_TEXT_COLOR = 15;

}  // namespace

void GAME::tick() {
    tick_count += 1;
    if (notice_time > 0) notice_time -= 1;
    if (fade_dir != 0) {
        fade_step();
        return;
    }
    if (paused) return;
    advance_scroll(scroll_speed);
    actor_pass();
    removal_pass();
    if (!ship) {
        if (player.lives < 0)
            done = true;
        else {
            fade_pos = FADE_STEPS;
            fade_dir = -1;
        }
    }
}

// One palette step per tick. The fade is part of the game's course (play
// waits for it), so the tick itself shows it: logic reaching the screen by
// design, as the tint of the second cheat word does. The palette is set
// without waiting for the retrace: on X11 that wait is longer than a tick,
// and 64 such waits in a row would put the game behind the timer and then
// make it catch up in a burst. The colours are the same.
void GAME::fade_step() {
    fade_pos += fade_dir;
    PALETTE out;
    fade_interpolate(black_palette, get_game_palette(), out, fade_pos, 0, 255);
    if (colorize) colorize_palette(out, tint_bright, tint_dark);
    set_palette_range(out, 0, 255, FALSE);

    if (fade_dir > 0) {
        if (fade_pos > FADE_STEPS - 1) fade_dir = 0;
        return;
    }
    if (fade_pos > 0) return;
    // The game was ended from the pause while fading out: no ship follows.
    if (player.lives < 0) {
        done = true;
        return;
    }
    // From the start of the part of the level that was reached: the
    // level's start on the classic rules.
    const int width = level_start + (level ? level->get_width() : 0);
    restart_level(rules.checkpoint_column(std::max(level_start, level_start + scroll_col), width));
    delete_actors();
    create_player();
    // The one place where the tick draws: the restarted level, twice, so
    // that every page of a flipping screen holds it before the palette comes
    // back. Both frames are drawn while the palette is still black.
    paint();
    paint();
    fade_dir = 1;
}

// Actors appended during the walk (bullets, explosions, texts) are reached
// by the same walk; each pair of living actors is tested once, by the later.
//
// The pairs are many, so each actor's box is noted once it has moved (no
// actor moves another): a pair whose boxes do not overlap cannot touch and
// is passed over without asking the actors, and the grid of boxes finds
// the overlapping ones without looking at the others. The boxes are noted
// in walk order, so the earlier actors are those noted before, and they are
// tested in that order.
void GAME::actor_pass() {
    contact_boxes.clear();
    contact_actors.clear();
    for (auto a = actors.begin(); a != actors.end(); ++a) {
        ACTOR* me = *a;
        if (me->is_dead()) continue;
        me->tick(this);
        me->check_wall_intersects(this);
        const CONTACT_GRID::BOX box{me->get_l(), me->get_t(), me->get_r(), me->get_b()};
        for (int i : contact_boxes.overlapping(box)) {
            ACTOR* other = contact_actors[i];
            if (!other->is_dead()) me->check_actor_intersect(*other);
        }
        contact_boxes.add(box);
        contact_actors.push_back(me);
    }
}

void GAME::removal_pass() {
    for (auto a = actors.begin(); a != actors.end();) {
        if (!(*a)->is_dead()) {
            ++a;
            continue;
        }
        // A boss that dies by any means, leaving the screen included, ends
        // the level.
        if ((*a)->is_boss()) kill_boss();
        auto next = std::next(a);
        if ((*a)->is_exploding())
            explode_actor(a);
        else
            remove_actor(a);  // gone off the screen or over: no points
        a = next;
    }
}

void GAME::advance_scroll(int step) {
    if (!globals.lores) step *= 2;
    const int t = globals.tile_size;
    scroll_total += step;
    scroll_fine += step;
    while (scroll_fine > t) {
        scroll_fine -= t;
        scroll_col += 1;
        check_for_enemies();
        // The screen stops over the column just past the last one.
        if (level && scroll_col > level->get_width()) scroll_col = level->get_width();
    }
    scroll_x = scroll_col * t + scroll_fine;
    if (banner_time > 0) banner_time -= 1;
}

void GAME::check_for_enemies() {
    const int c = scroll_col + globals.scr_tiles_w;
    const int t = globals.tile_size;
    for (int y = 0; y < globals.scr_tiles_h; y++) {
        TILE* tile = get_tilep(c, y);
        if (!tile || !tile->is_actor()) continue;
        ACTOR* a = new ACTOR(*tile->get_actor_type());
        rules.arm_enemy(*a);
        actors.push_back(a);
        a->locate(globals.scr_w + a->get_w() / 2, y * t + t / 2);
        tile->clear_actor();  // a restarted level has it again
    }
}

void GAME::evaluate_death(ACTOR* a) {
    if (!a->is_enemy() || a->is_bullet() || a->is_explosion()) return;
    player.score += a->get_score_val();
    char text[32];
    usprintf(text, "%i", a->get_score_val());
    SCORETEXT* s = new SCORETEXT(text, SCORE_TEXT_COLOR);
    s->locate(a->get_cx(), a->get_cy());
    actors.push_back(s);
}

// Every enemy alive now is credited here and again when it explodes.
void GAME::kill_boss() {
    level_nr += 1;
    delete prev_level;
    prev_level = level;
    level = nullptr;
    restart_level();
    for (ACTOR* a : actors) {
        if (!a->is_enemy()) continue;
        evaluate_death(a);
        a->kill_unconditionally();
    }
}

void GAME::explode_actor(ACTOR_LIST::iterator position) {
    ACTOR* a = *position;
    evaluate_death(a);
    EXPLOSION* e = nullptr;
    switch (a->get_explosion_type()) {
    case EXPLOSION_SINGLE:
        e = new EXPLOSION(*a);
        actors.push_back(e);
        break;
    case EXPLOSION_BOSS_BURST:
        // A boss bursts at eight random points of its box, 6 ticks apart.
        for (int i = 0; i < BOSS_EXPLOSIONS; i++) {
            e = new EXPLOSION(*a);
            e->set_animation_clock(-BOSS_EXPLOSION_DELAY * i);
            e->set_phi(-BOSS_EXPLOSION_DELAY * i);
            const int r1 = game_rand();
            const int r2 = game_rand();
            e->locate(a->get_l() + r2 * a->get_w() / GAME_RAND_MAX, a->get_t() + r1 * a->get_h() / GAME_RAND_MAX);
            actors.push_back(e);
        }
        break;
    default: break;
    }
    play_game_sample_at_random_pitch(a->get_explode_sample_index(), pan_at(a->get_cx()));

    const bool was_ship = a == ship;
    remove_actor(position);
    // The game waits for the ship's explosion to end before it fades out.
    if (was_ship) ship = e;
}

void colorize_palette(RGB* pal, RGB bright, RGB dark) {
    for (int i = 0; i < 256; i++) {
        RGB& c = pal[i];
        int lum = (3 * c.r + 4 * c.g + c.b) / 8;
        if (lum > 63) lum = 63;
        c.r = (dark.r * (64 - lum) + bright.r * lum) / 64;
        c.g = (dark.g * (64 - lum) + bright.g * lum) / 64;
        c.b = (dark.b * (64 - lum) + bright.b * lum) / 64;
    }
}
