#include "game/game.h"

#include "actors/actor.h"
#include "actors/ship.h"
#include "app/globals.h"
#include "level/level.h"
#include "level/tile.h"

GAME::GAME()
    : scroll_total(0), scroll_x(0), scroll_fine(0), scroll_col(0), scroll_speed(1), level_nr(-1),
      banner_time(0), banner(nullptr), prev_level(nullptr), level(nullptr), done(false),
      ship(nullptr), cheat_word1("BRAVOCUSTARD"), cheat_word2("MOONWALK"), cheat_keys(false),
      colorize(false), cheated(false), fade_dir(1), fade_pos(0), paused(false), tick_count(0),
      tint_dark{0, 0, 0, 0}, tint_bright{0, 0, 0, 0} {}

GAME::~GAME() {
    delete prev_level;
    delete level;
    for (ACTOR* a : actors) delete a;
    actors.clear();
    if (banner) destroy_bitmap(banner);
}

void GAME::create_player() {
    ship = new SHIP(player.control, player.lives);
    actors.push_back(ship);
    play_game_sample(6, 127, 1000);
}

// Columns left of the level read the previous level's last column.
TILE GAME::get_tile(int x, int y) const {
    LEVEL const* l = x < 0 ? prev_level : level;
    if (!l) return TILE();
    return l->get_tile(x < 0 ? l->get_width() - 1 : x, y);
}

TILE* GAME::get_tilep(int x, int y) {
    LEVEL* l = x < 0 ? prev_level : level;
    if (!l) return nullptr;
    return l->get_tilep(x < 0 ? l->get_width() - 1 : x, y);
}

TILE GAME::get_scr_tile(int x, int y) const {
    // Unsigned divisions: a pixel left of or above the map reads as a huge
    // column or row, which the level clamps to its last one.
    const unsigned t = (unsigned)globals.tile_size;
    return get_tile((int)((unsigned)(scroll_x + x) / t), (int)((unsigned)y / t));
}

void GAME::add_actor(ACTOR* a) {
    if (a) actors.push_back(a);
}

void GAME::remove_actor(ACTOR_LIST::iterator position) {
    if (position == actors.end()) return;
    ACTOR* a = *position;
    actors.erase(position);
    if (a == ship) {
        // The ship that is lost takes one life with it.
        if (a->is_player()) player.lives = a->get_extra_lives() - 1;
        ship = nullptr;
    }
    delete a;
}
