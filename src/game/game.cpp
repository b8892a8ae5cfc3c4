// SPDX-License-Identifier: GPL-3.0-or-later
// One game's levels and actors: the level set, loading a level and restarting it from a checkpoint, the
// tiles seen through the scroll, and adding and removing actors (the ship's arms kept if the rules say).
#include "game/game.h"

#include "actors/actor.h"
#include "actors/ship.h"
#include "app/globals.h"
#include "display/sample_index.h"
#include "display/sprite_index.h"
#include "display/spritesys.h"
#include "level/bgpainter.h"
#include "level/level.h"
#include "level/tile.h"
#include "level/tile_painter.h"

const LEVELDEF leveldef[] = {
    {"levels/startlevel.pcx", SPRITE_BACKGROUND_MOUNTAINS, 11},  // the lead-in: only its last column is seen
    {"levels/level00.pcx", SPRITE_BACKGROUND_MOUNTAINS, 11},
    {"levels/level01.pcx", -1, 230},
    {"levels/level02.pcx", -1, 230},
    {"levels/level03.pcx", -1, 230},
    {"levels/level04.pcx", SPRITE_BACKGROUND_CITY, 213},
    {"levels/level05.pcx", SPRITE_BACKGROUND_CITY, 213},
};
const int NR_LEVELS = sizeof leveldef / sizeof leveldef[0] - 1;

RGB* get_game_palette() {
    RGB* pal = spritesys.get_pal(SPRITE_PALETTE);
    return pal ? pal : default_palette;
}

GAME::GAME(int difficulty, int first_level)
    : scroll_total(0), scroll_x(0), scroll_fine(0), scroll_col(0), scroll_speed(1), level_nr(-1), banner_time(0),
      banner(nullptr), prev_level(nullptr), level(nullptr), done(false), ship(nullptr), cheat_word1("BRAVOCUSTARD"),
      cheat_word2("MOONWALK"), cheat_keys(false), colorize(false), cheated(false), skipped(false), asking_end(false),
      fade_dir(1), fade_pos(0), paused(false), tick_count(0), tint_dark{0, 0, 0, 0}, tint_bright{0, 0, 0, 0},
      rules(rules_for(difficulty)), level_start(0) {
    // The first call makes the lead-in level current, the second makes it
    // the previous level of the first real one.
    kill_boss();
    kill_boss();
    for (int i = 0; i < first_level && !done; i++) kill_boss();
    scroll_col = 0;  // the first level starts on screen, without the lead-in
    player.lives = rules.lives;
    create_player();
}

GAME::~GAME() {
    delete prev_level;
    delete level;
    delete_actors();
    if (banner) destroy_bitmap(banner);
    if (status_line) destroy_bitmap(status_line);
    if (pause_under) destroy_bitmap(pause_under);
}

void GAME::delete_actors() {
    for (ACTOR* a : actors) delete a;
    actors.clear();
    ship = nullptr;
}

void GAME::create_player() {
    SHIP* s = new SHIP(player.control, player.lives);
    if (!kept_arms.empty()) s->take_arms(kept_arms);
    ship = s;
    actors.push_back(ship);
    play_game_sample(SND_SHIP_APPEARING, 127, 1000);
}

LEVEL* GAME::load_level(int nr) {
    if (nr < 0) return nullptr;
    // Past the last level (or a level skipped once more after it) the set
    // is done.
    if (nr > NR_LEVELS) {
        done = true;
        return nullptr;
    }
    const LEVELDEF& row = leveldef[nr];
    LEVEL* l = new LEVEL();
    l->load_tile_data(row.file);  // an image that cannot be read leaves it empty
    BITMAP* picture = row.background >= 0 ? spritesys.get_sprite(row.background) : nullptr;
    if (picture) l->set_bgpainter(new BITMAP_BGPAINTER(picture));
    l->set_tile_painter(new TILE_PAINTER(row.tile_color));
    return l;
}

void GAME::restart_level(int from_column) {
    delete level;
    level = load_level(level_nr);
    level_start = from_column;
    if (level) level->drop_columns(from_column);
    // Column 0 enters at the right edge with the next column step; until
    // then the screen shows the previous level's last column.
    scroll_col = -(globals.scr_tiles_w + 1);
    scroll_x = scroll_fine + scroll_col * globals.tile_size;
    banner_time = BANNER_TICKS;
    if (banner) destroy_bitmap(banner);
    banner = nullptr;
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
        if (a->is_player() && rules.keeps_guns) kept_arms = static_cast<SHIP*>(a)->arms();
        ship = nullptr;
    }
    delete a;
}
