// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_GAME_GAME_H
#define QUAX_GAME_GAME_H

#include "app/player.h"
#include "display/made_texts.h"
#include "display/screen_rect.h"
#include "display/sprite_runs.h"
#include "game/contact_grid.h"
#include "game/difficulty.h"

#include <allegro.h>

#include <list>
#include <string>
#include <vector>

class ACTOR;
class LEVEL;
class TILE;

// Every actor of a game in the order of creation. A list, so that positions
// stay valid while actors are appended and erased during a walk, and a walk
// reaches the actors appended while it runs.
using ACTOR_LIST = std::list<ACTOR*>;

// One game from "Play" to its end: the levels, the scroll position, the
// actors and the player. Actors reach it only through get_tilep,
// get_scr_tile, add_actor, scroll_x and ship.
class GAME {
public:
    static constexpr int BANNER_TICKS = 120;  // how long "Level %i" shows
    int scroll_total;
    int scroll_x;  // level x in pixels of the screen's left edge
    int scroll_fine;
    int scroll_col;
    int scroll_speed;
    int level_nr;
    int banner_time;
    // Drawing caches, which painting fills and empties: painting changes no
    // game state, so it is const and these are mutable.
    mutable BITMAP* banner;           // owned; the banner's text, centred on the screen
    mutable SPRITE_RUNS banner_runs;  // the banner's opaque runs, found when it is drawn
    LEVEL* prev_level;                // owned
    LEVEL* level;                     // owned; null once the level set is done
    bool done;
    ACTOR_LIST actors;  // owned
    ACTOR* ship;        // in actors; after the ship has exploded, its explosion
    PLAYER player;
    std::string cheat_word1;
    std::string cheat_word2;
    std::string typed;
    bool cheat_keys;
    bool colorize;
    bool cheated;
    bool skipped;          // a level was skipped with the keypad plus key
    bool asking_end;       // paused, asking "End this game?"
    std::string controls;  // the controls of the device played with, in its own words
    int fade_dir;
    int fade_pos;
    bool paused;
    int tick_count;
    RGB tint_dark;
    RGB tint_bright;
    RULES rules;
    int level_start;             // columns of the level before the restart point, left out
    std::vector<int> kept_arms;  // the lost ship's guns, for the next one

    // A new game with the rules of the difficulty, from the first level of
    // the set or `first_level` levels further on.
    explicit GAME(int difficulty = DIFFICULTY_NORMAL, int first_level = 0);
    ~GAME();
    GAME(const GAME&) = delete;
    GAME& operator=(const GAME&) = delete;

    void create_player();
    // The level of row nr of the level set; null for a negative nr and for
    // the row that ends the set (which also makes the game done).
    LEVEL* load_level(int nr);
    // Reads the current level afresh from its image, leaves out its columns
    // before `from_column` and puts the first column left just past the
    // right edge of the screen.
    void restart_level(int from_column = 0);

    // Tiles by level column and row; negative columns read the previous
    // level's last column.
    TILE get_tile(int x, int y) const;
    TILE* get_tilep(int x, int y);
    TILE get_scr_tile(int x, int y) const;  // under screen pixel (x, y)

    void add_actor(ACTOR* a);  // takes ownership; null is ignored
    void remove_actor(ACTOR_LIST::iterator position);

    // One tick: a fade step, or while playing the scroll, the actors, the
    // collisions, the deaths and the level changes.
    void tick();
    void advance_scroll(int step);  // in low-resolution pixels
    void check_for_enemies();       // the markers of the column coming into view
    void evaluate_death(ACTOR* a);  // points for a destroyed enemy
    void kill_boss();               // on to the next level; every enemy dies
    void explode_actor(ACTOR_LIST::iterator position);

    // Paused, with no fade under way: nothing but the pause's texts moves.
    bool stands_paused() const { return paused && fade_dir == 0; }
    // Draws one frame into the screen system's frame, with the caption (if
    // any) over it, and shows it.
    void paint(const char* caption = nullptr) const;
    // Draws one frame into bmp; drawing never changes the game.
    void paint_frame(BITMAP* bmp) const;
    void paint_level_display(BITMAP* bmp) const;  // the "Level %i" banner
    void handle_key(int key);                     // a readkey() value
    // Every ship is lost; the game ends after the explosion and the fade.
    void lose_every_ship();
    // Every ship is lost and the game is over now, without its explosion or
    // fade: for a request to quit.
    void end_at_once();
    // The keypad plus key: the level is won at once, and the game counts as
    // cheated.
    void skip_level();
    // A line of text shown near the bottom of the screen for so many ticks.
    void show_notice(const char* text, int ticks);
    // The gamepad's pause button, read once a frame: a new press pauses or
    // resumes, in the two gamepad control devices.
    void handle_pad();
    // What a press of the pause button does: pause, or go on.
    void pad_pause();
    // Whether the scancode is one of the custom keys and they are in use: such
    // a key then does only its own action, none of the game's keys.
    bool takes_custom_key(int scancode) const;
    // Whether the game may enter the hall of fame: ranked rules, no first
    // cheat word typed and points scored (a game of 0 never takes a row).
    bool earns_row() const { return !cheated && rules.ranked && player.score > 0; }

private:
    // Where each actor was in this tick's actor pass, for the pair tests:
    // the boxes, and the actors in the order their boxes were noted.
    CONTACT_GRID contact_boxes;
    std::vector<ACTOR*> contact_actors;
    // The status line as last drawn, and what it showed: outlined texts are
    // dear, and the line changes seldom. A drawing cache, as the banner is.
    mutable BITMAP* status_line = nullptr;
    mutable std::vector<int> status_shown;
    mutable std::string status_name;
    mutable SPRITE_RUNS status_runs;  // the line's opaque runs: most of it is transparent
    // The scene under the pause texts while the game stands paused, and
    // whether the screen shows it with them: a paused frame then redraws
    // and shows only the bands of those texts. A drawing cache.
    mutable BITMAP* pause_under = nullptr;
    mutable bool pause_shown = false;
    mutable int title_shown = 0;       // the pause's large line as the screen shows it
    mutable int hint_shown = -1;       // the colour of the pause's hint as the screen shows it
    mutable MADE_TEXTS made_texts{2};  // the hint and the notice
    std::string notice;
    int notice_time = 0;
    // The pause button as last read; a button held when the game starts is
    // no press.
    bool pause_button_down = true;

    void fade_step();  // one step of the palette fade in fade_dir
    void actor_pass();
    void removal_pass();
    void delete_actors();
    void paint_scene(BITMAP* bmp) const;  // the frame without the notice and the pause texts
    void paint_texts(BITMAP* bmp) const;  // the notice and the pause texts
    // A paused frame into bmp, shown: whole the first time, then the bands
    // of its texts over the scene kept, when they have changed.
    void show_paused(BITMAP* bmp) const;
    // The parts of the screen that the texts change from the paused frame
    // shown before: the hint, which changes colour every tick, and the
    // rows of the title and of the notice where they came or went.
    std::vector<SCREEN_RECT> changed_text_parts() const;
    void paint_status(BITMAP* bmp) const;
    // The pause's texts; the controls' line, which stays as it is, with
    // the rest only where `with_controls`.
    void paint_pause(BITMAP* bmp, bool with_controls = true) const;
    int pause_title() const;
    int hint_color() const;
    void paint_notice(BITMAP* bmp) const;
    void paint_caption(BITMAP* bmp, const char* caption) const;
    void take_cheat_letter(int ch);
    void toggle_tint();
    void place_powerup(int code);
};

// The rows of the level set: the image, the background sprite (-1: the
// star field) and the wall colour. Row 0 is the lead-in, whose last column
// is seen as the first level scrolls in; the levels played follow it.
struct LEVELDEF {
    const char* file;
    int background;
    int tile_color;
};
extern const LEVELDEF leveldef[];
// The levels of a game, the rows after the lead-in, counted.
extern const int NR_LEVELS;

// Tints the 256 entries of pal in place: each takes the colour of its
// brightness on the ramp from dark to bright.
void colorize_palette(RGB* pal, RGB bright, RGB dark);

// The game palette of the sprite catalogue; Allegro's default palette when
// the catalogue has none.
RGB* get_game_palette();

#endif
