// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_MENUS_H
#define QUAX_FRONTEND_MENUS_H

#include <allegro.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/made_texts.h"
#include "display/screen_rect.h"

class MENUSCREEN;

// Told after each picture a menu's loop shows (a frame, or a key's effect
// shown before the next frame); false ends the loop with nothing chosen.
// For whoever watches a menu run (the benchmarks, the tests).
using MENU_WATCH = std::function<bool(const MENUSCREEN&)>;

// Told of every menu's pictures after the menu's own watch, for whoever
// watches the menus that a screen makes for itself (the tests); null stops.
void watch_every_menu(MENU_WATCH watch);

// One line of a menu: a label and the id that choosing it returns. A
// negative id makes a title or caption that the selection skips.
class MENUITEM {
public:
    MENUITEM(const char* text, int id, int x, int y);
    virtual ~MENUITEM();
    MENUITEM(const MENUITEM&) = delete;
    MENUITEM& operator=(const MENUITEM&) = delete;

    // One text of an item's picture, as draw_text draws it.
    struct TEXT_LOOK {
        std::string text;
        int x, y, align, color;
        SCREEN_RECT box;  // every pixel it may draw, its outline included
        bool operator==(const TEXT_LOOK& o) const {
            return text == o.text && x == o.x && y == o.y && align == o.align && color == o.color;
        }
    };
    using LOOK = std::vector<TEXT_LOOK>;

    // One text in the menu style: outlined, pulsing while selected.
    // align 0 centres on x, 1 starts at x, -1 ends at x.
    virtual void draw_text(BITMAP* bmp, int x, int y, const char* text, bool selected, int frame, int align);
    // The item's picture: the texts it draws through draw_text.
    virtual void paint(BITMAP* bmp, bool selected, int frame);
    // What paint would draw now, without drawing it, into `out` (whose
    // texts are written over, so that a look of the same size costs no
    // memory), and the drawing of it.
    void look(bool selected, int frame, LOOK& out);
    void draw_look(BITMAP* bmp, const LOOK& look);
    // The text as the line shows it, valid until the next call, and the
    // screen columns it takes.
    virtual const char* shown_text();
    // The line's label as it was made, which shown_text may dress with a
    // value ("Difficulty" of "< Difficulty: Normal >").
    const char* caption() const { return text; }
    virtual void extent(int& left, int& right);
    // Whether the line is taking typed text: Esc and Space then go to it.
    virtual bool is_editing();
    // Whether the line shows a changed value that is not kept yet; keep
    // writes it to its place, drop puts the kept value back on show.
    virtual bool is_pending();
    virtual void keep();
    virtual void drop();
    virtual int execute();
    virtual int get_id();
    // Keys the menu does not handle itself; non-zero ends the menu with it.
    virtual int handle_key(int key);
    // While true the menu hands every key to handle_key, Up, Down and Enter
    // too, as to an item that waits for a key to take.
    virtual bool takes_every_key();
    // Once a frame while selected, after the keys.
    virtual void idle();
    virtual int get_focus();
    virtual int lose_focus();
    virtual int get_x();
    virtual int get_y();
    virtual void locate(int x, int y);

protected:
    char* text;         // owned, or the shared "---" of an item without a label
    std::string shown;  // what shown_text() made, for the lines that make one
    int id;
    int x;
    int y;

private:
    // The outlined texts this item drew last, rendered once for as long as
    // they stay the same: from frame to frame only their colours change.
    MADE_TEXTS made;
    LOOK* described;  // while look() gathers the texts instead of drawing
    size_t described_n = 0;
};

// Opens another menu, which it owns, and hands back what was chosen there.
class SUBMENU : public MENUITEM {
public:
    SUBMENU(const char* text, MENUSCREEN* submenu, int x, int y);
    ~SUBMENU() override;
    int execute() override;
    const MENUSCREEN* opens() const { return submenu; }

protected:
    MENUSCREEN* submenu;
};

// One value out of a list of named values, edited with Left and Right and
// written to the caller's variable only on Enter or when the screen keeps
// its pending values (OK); until then the changed value stays on show, in
// the colour of a pending value, also when the selection moves on.
class OPTIONITEM : public MENUITEM {
public:
    // names[k] names min_value + k; a list that ends early with a null
    // entry names every later value "???". The list is copied.
    OPTIONITEM(const char* text, int id, int* value_ptr, const char* const* value_names, int min_value, int max_value,
               int x, int y);
    const char* shown_text() override;
    int execute() override;
    int handle_key(int key) override;
    bool is_pending() override;
    void keep() override;
    void drop() override;
    // Puts the value on show, pending.
    void set_pending(int v);

protected:
    void clamp_value();

    int* value_ptr;  // borrowed
    int value;       // the pending value on show
    int min_value;
    int max_value;
    std::vector<std::string> value_names;
};

// A text in the caller's buffer of `size` bytes, edited in a copy: Enter
// starts editing, a second Enter writes the copy back, Esc or moving away
// drops it.
class TEXTITEM : public MENUITEM {
public:
    TEXTITEM(const char* text, int id, char* target, int size, int x, int y);
    const char* shown_text() override;
    bool is_editing() override;
    int execute() override;
    int handle_key(int key) override;
    int lose_focus() override;
    virtual void append_char(int c);
    virtual void do_backspace();
    virtual void start_editing();
    virtual void confirm_editing();
    virtual void cancel_editing();

protected:
    char* target;  // borrowed
    int size;
    std::vector<char> edit_buffer;
    bool editing;
};

// A screen of items over the menu background, with a modal loop that runs
// until an item is chosen. Owns its items. The selected line pulses and has
// a marker on either side. The loop keeps the frame it showed and draws and
// pushes again only the rectangles in which an item's picture changed (the
// pulsing line, an edited value); the whole frame at its start, after a
// palette change, and where the screen system cannot keep its frames.
class MENUSCREEN {
public:
    std::vector<MENUITEM*> items;
    int selected;
    int frame_count;
    int back_item = -1;          // what backing out chooses; -1: nothing
    bool space_chooses = false;  // Space chooses as Enter does, unless typing
    // After so many milliseconds without a key the loop ends with
    // idle_result; 0 waits for ever.
    int idle_ms = 0;
    int idle_result = 0;
    // After so many milliseconds the loop ends with limit_result, keys or
    // not; 0 waits for ever.
    int limit_ms = 0;
    int limit_result = 0;
    MENU_WATCH watch;

    MENUSCREEN();
    ~MENUSCREEN();
    MENUSCREEN(const MENUSCREEN&) = delete;
    MENUSCREEN& operator=(const MENUSCREEN&) = delete;

    // Takes the item (null is ignored) and puts it one line below the last.
    void add_item(MENUITEM* item);
    // The same for the item that backing out chooses ("Back", "Cancel").
    void add_back_item(MENUITEM* item);
    // Spreads the items evenly over the screen height.
    void spread_items();
    // The whole frame: the background, every item and the markers.
    void paint(BITMAP* bmp);
    // Move to the nearest selectable item above or below; no wrap-around.
    void select_prev();
    void select_next();
    // Paints, flips and handles keys and the gamepad until something is
    // chosen or a request to quit came, paced by a timer at the front end's
    // frame rate; the chosen result, 0 when nothing was (negative results
    // count as nothing). Esc and the gamepad's back
    // button back out, except from a line taking typed text.
    int execute();
    // Writes every line's pending value to its place, for OK.
    void keep_pending();
    // What backing out does: every pending change is dropped and the back
    // item chosen; 0 when there is none.
    int back_out();

private:
    // An item's part of a frame: its texts, and the markers around it when
    // it is the selected line.
    struct ITEM_LOOK {
        MENUITEM::LOOK texts;
        int marker_color = -1;               // -1: no markers
        SCREEN_RECT markers = {0, 0, 0, 0};  // every pixel they may draw
        bool operator==(const ITEM_LOOK& o) const {
            return texts == o.texts && marker_color == o.marker_color && markers == o.markers;
        }
    };
    // The frame last shown by the loop.
    struct SHOWN {
        BITMAP* target = nullptr;  // null: none to build on
        PALETTE palette;
        std::vector<ITEM_LOOK> looks;
    } shown;
    // The frame being drawn, and where it differs from the one shown, kept
    // from frame to frame with the one shown so that a frame costs no memory.
    std::vector<ITEM_LOOK> present;
    std::vector<SCREEN_RECT> changed;

    // One key; true when it ends the menu, with the result in *result.
    bool answer(int key, int* result);
    // The looks of the present frame into `present`.
    void take_looks();
    void draw(BITMAP* bmp, const std::vector<ITEM_LOOK>& looks);
    // Shows the present frame, drawing only what changed since the one
    // shown before when that one can be built on.
    void show();
};

// The menus' clock in milliseconds, steady.
int64_t menu_clock_ms();

// The font of every menu text: font 1 of the catalogue, else Allegro's.
FONT* menu_font();

#endif
