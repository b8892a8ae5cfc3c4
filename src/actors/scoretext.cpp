// SPDX-License-Identifier: GPL-3.0-or-later
// The rising, fading score and power-up texts, and the collision rules they opt out of.
#include "actors/scoretext.h"

#include "app/globals.h"
#include "display/fonts.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Falls back to Allegro's built-in font while no font catalogue is loaded; measuring and painting
// both go through here, so they agree on the size.
FONT* text_font() { return fonts ? fonts->get_font(0) : font; }

}  // namespace

// The string is copied, so the caller may pass a temporary one. A null text stays null: it has
// width 0 and paints nothing.
SCORETEXT::SCORETEXT(char const* t, int c) : text(t ? ustrdup(t) : nullptr), color(c) {
    ACTOR::set_movement(MOVE_VERTICAL, -1);
}

SCORETEXT::~SCORETEXT() { free(text); }

// A score text only ever rises.
void SCORETEXT::set_movement(int, int s) { ACTOR::set_movement(MOVE_VERTICAL, -std::abs(s)); }

int SCORETEXT::get_w() const { return text ? text_length(text_font(), text) : 0; }
int SCORETEXT::get_h() const { return text_height(text_font()); }
int SCORETEXT::get_explosion_type() const { return EXPLOSION_NONE; }
bool SCORETEXT::is_enemy() const { return false; }
bool SCORETEXT::is_boss() const { return false; }
bool SCORETEXT::is_bullet() const { return false; }
bool SCORETEXT::is_exploding() const { return false; }
bool SCORETEXT::is_dead() const { return phi > 29; }
bool SCORETEXT::is_invulnerable() const { return true; }

int SCORETEXT::get_faded_color() const {
    // The low four bits are scaled down with age while the high four keep the ramp: colour 159
    // (144 + 15) at phi 10 gives 15 * 20 / 30 = 10, so 154.
    int v = (color & 15) * (30 - phi) / 30;
    if (v < 0) v = 0;
    if (v > 15) v = 15;
    return (color & 240) | v;
}

void SCORETEXT::paint(BITMAP* bmp) const {
    if (!text) return;
    FONT* f = text_font();
    if (!drawn || !drawn->fits(f, text)) drawn.reset(new OUTL_TEXT(f, text));
    const int c = get_faded_color();
    // Made near an edge, the text is drawn wholly on the screen, outline and all.
    const int reach = outline_reach();
    // The outer max wins, so a text too wide for the screen starts at the left margin and runs off
    // the right.
    const int x = std::max(reach, std::min(get_l(), globals.scr_w - drawn->w - reach));
    const int y = std::max(reach, std::min(get_t(), globals.scr_h - get_h() - reach));
    drawn->draw(bmp, x, y, 1, c, c & 240);
}

bool SCORETEXT::does_intersect(ACTOR const&) { return false; }
void SCORETEXT::handle_intersect(ACTOR&) {}
void SCORETEXT::handle_tile_intersect(GAME*, int, int) {}
void SCORETEXT::check_actor_intersect(ACTOR&) {}
void SCORETEXT::check_wall_intersects(GAME*) {}
void SCORETEXT::set_shield(int) {}
// A constant, since set_shield and receive_hit do nothing; age alone ends the text, through
// is_dead.
int SCORETEXT::get_shield() const { return 1; }
void SCORETEXT::receive_hit(int) {}
void SCORETEXT::kill_unconditionally() {}
