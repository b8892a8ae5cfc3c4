// SPDX-License-Identifier: GPL-3.0-or-later
// The menus: plain items, submenus, option and text items, and the menu screen that paints them with
// markers at the selection, moves it, backs out with Esc and runs until a choice.
#include "frontend/menus.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "app/globals.h"
#include "display/fonts.h"
#include "display/outl_text.h"
#include "display/scrsys.h"
#include "display/sprite_index.h"
#include "display/spritesys.h"
#include "frontend/menu_pad.h"
#include "system/frame_pacer.h"
#include "system/quit_request.h"
#include "system/translation.h"

namespace {

// The destructor knows this label by its address, not by its characters, so an item given the text
// "---" still owns and frees its own copy.
char no_label[] = "---";

MENU_WATCH every_menu_watch;

// The menu background picture in the sprite datafile.

// The pulse of a selected item: up a palette row and back down over 64
// frames, each step held for two frames, never darker than the line's
// colour when not selected, so that it stays readable.
const int PULSE_ROW = 144;
const int NORMAL_COLOR = 148;
// A changed value not yet kept shows in another row, pulsing there too.
const int PENDING_ROW = 240;
const int PENDING_COLOR = 250;
const int PULSE_LOW = 4;  // the darkest step of a pulse

// With the default row, frame 0 gives 144 + 4 = 148, frame 16 gives p = 8 and 148 + 88 / 15 = 153,
// and frames 30 to 33 give the brightest, 159. Bit 32 of the frame marks the way back down, which
// reaches 148 again at frame 62.
int pulse_color(int frame, int row = PULSE_ROW) {
    int p = (frame / 2) % 16;
    if (frame & 32) p = 15 - p;
    return row + PULSE_LOW + p * (15 - PULSE_LOW) / 15;
}

// One for every menu: a button held while one menu opens another is no
// new press in the next.
MENU_PAD menu_pad;

// The markers beside the selected line: triangles pointing at it in the
// pulse colour, outlined like the text.
struct MARKERS {
    int left, right, cy, size, gap;

    explicit MARKERS(MENUITEM& item) {
        item.extent(left, right);
        const int h = text_height(menu_font());
        size = std::max(3, h / 3);
        gap = std::max(2, h / 4);
        cy = item.get_y() + h / 2;
    }
    void paint(BITMAP* bmp, int color) const {
        // The first colour of the row of 16 that the pulse runs in: 159 gives 144.
        const int outline = color & ~15;
        for (int side = -1; side <= 1; side += 2) {
            const int tip = side < 0 ? left - gap : right + gap;
            // The base lies outward of the tip on either side, so both triangles point at the
            // text.
            const int base = tip + side * size;
            triangle(bmp, base, cy - size, base, cy + size, tip, cy, color);
            line(bmp, base, cy - size, tip, cy, outline);
            line(bmp, base, cy + size, tip, cy, outline);
            line(bmp, base, cy - size, base, cy + size, outline);
        }
    }
    SCREEN_RECT box() const {
        const int x0 = left - gap - size, x1 = right + gap + size;
        // Both end columns count, hence the + 1. With left 100, right 199, gap 2 and size 3 the
        // box runs from 95 to 204 and is 110 wide and 7 high. It must cover all that paint()
        // draws, or a moved marker would leave pixels behind.
        return {x0, cy - size, x1 - x0 + 1, 2 * size + 1};
    }
};

}  // namespace

// The clock starts at an arbitrary point, so only differences between two readings mean anything.
int64_t menu_clock_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

FONT* menu_font() {
    FONT* f = fonts ? fonts->get_font(1) : nullptr;
    return f ? f : font;
}

// ---- MENUITEM

// A hall of fame row, with its rank, name and score, draws the most texts.
MENUITEM::MENUITEM(const char* text, int id, int x, int y)
    : text(text ? ustrdup(text) : no_label), id(id), x(x), y(y), made(3), described(nullptr) {}

MENUITEM::~MENUITEM() {
    if (text != no_label) free(text);
}

// Works in two ways: while look() is gathering, the text is only recorded and bmp is null;
// otherwise it is drawn at once. Both take the same colour and the same outline, the first colour
// of its palette row.
void MENUITEM::draw_text(BITMAP* bmp, int x, int y, const char* text, bool selected, int frame, int align) {
    const bool pending = is_pending();
    const int color = selected && get_id() >= 0 ? pulse_color(frame, pending ? PENDING_ROW : PULSE_ROW)
                      : pending                 ? PENDING_COLOR
                                                : NORMAL_COLOR;
    FONT* f = menu_font();
    const OUTL_TEXT& t = made.get(f, text);
    if (!described) {
        t.draw(bmp, x, y, align, color, color & ~15);
        return;
    }
    // The left edge for each alignment, since the box is needed before anything is drawn. A
    // centred text at x = 320 that is 100 wide with a reach of 1 starts at 270, and its box at 269
    // is 102 wide.
    const int left = align == 1 ? x : align == 0 ? x - t.w / 2 : x - t.w;
    const SCREEN_RECT box{left - t.reach, y - t.reach, t.w + 2 * t.reach, text_height(f) + 2 * t.reach};
    // Entries left from the last look are written over, and the list grows only when this picture
    // has more texts than that one.
    if (described_n == described->size()) described->emplace_back();
    TEXT_LOOK& l = (*described)[described_n++];
    l.text = text;
    l.x = x;
    l.y = y;
    l.align = align;
    l.color = color;
    l.box = box;
}

// Runs paint() with a null bitmap, so an override of paint() must put everything through
// draw_text(); anything drawn directly would hit the null and be missed when frames are compared.
void MENUITEM::look(bool selected, int frame, LOOK& out) {
    described = &out;
    described_n = 0;
    paint(nullptr, selected, frame);
    // Cuts off what a longer earlier look left behind.
    out.resize(described_n);
    described = nullptr;
}

// Uses the recorded places and colours alone, so the picture is the one that was compared,
// whatever the item's state is by now.
void MENUITEM::draw_look(BITMAP* bmp, const LOOK& look) {
    for (const TEXT_LOOK& t : look)
        made.get(menu_font(), t.text.c_str()).draw(bmp, t.x, t.y, t.align, t.color, t.color & ~15);
}

void MENUITEM::paint(BITMAP* bmp, bool selected, int frame) { draw_text(bmp, x, y, shown_text(), selected, frame, 0); }

const char* MENUITEM::shown_text() { return text; }

void MENUITEM::extent(int& left, int& right) {
    const int w = text_length(menu_font(), shown_text());
    left = x - w / 2;
    // The right column is the last one taken, not the one after it: x = 320 and a width of 100
    // give 270 to 369.
    right = left + w - 1;
}

bool MENUITEM::is_editing() { return false; }

bool MENUITEM::is_pending() { return false; }

void MENUITEM::keep() {}

int MENUITEM::execute() { return id; }

int MENUITEM::get_id() { return id; }

int MENUITEM::handle_key(int) { return 0; }

bool MENUITEM::takes_every_key() { return false; }

void MENUITEM::idle() {}

int MENUITEM::get_focus() { return 0; }

int MENUITEM::lose_focus() { return 0; }

void MENUITEM::drop() {}

int MENUITEM::get_x() { return x; }

int MENUITEM::get_y() { return y; }

void MENUITEM::locate(int nx, int ny) {
    x = nx;
    y = ny;
}

// ---- SUBMENU

SUBMENU::SUBMENU(const char* text, MENUSCREEN* submenu, int x, int y) : MENUITEM(text, 0, x, y), submenu(submenu) {}

SUBMENU::~SUBMENU() { delete submenu; }

// Runs the other menu's loop inside this one. Its result, 0 included, then ends the outer menu
// too, as every Enter does.
int SUBMENU::execute() { return submenu->execute(); }

// ---- OPTIONITEM

OPTIONITEM::OPTIONITEM(const char* text, int id, int* value_ptr, const char* const* names, int min_value, int max_value,
                       int x, int y)
    : MENUITEM(text, id, x, y), value_ptr(value_ptr), value(*value_ptr), min_value(min_value), max_value(max_value) {
    bool listed = names != nullptr;
    for (int v = min_value; v <= max_value; v++) {
        listed = listed && names[v - min_value];
        value_names.push_back(listed ? _(names[v - min_value]) : "???");
    }
}

void OPTIONITEM::clamp_value() {
    if (value < min_value) value = min_value;
    if (value > max_value) value = max_value;
}

// A text that changes a value: the value a screen hands in may lie outside
// the item's range, and the item shows and keeps the nearest one it has.
const char* OPTIONITEM::shown_text() {
    // Must come before the lookup below, as value - min_value is the index into value_names.
    clamp_value();
    shown = std::string(value > min_value ? "<" : " ") + " " + text + ": " + value_names[value - min_value] + " " +
            (value < max_value ? ">" : " ");
    return shown.c_str();
}

int OPTIONITEM::execute() {
    keep();
    return id;
}

int OPTIONITEM::handle_key(int key) {
    switch (key >> 8) {
    case KEY_LEFT:
        if (value > min_value) value--;
        break;
    case KEY_RIGHT:
        if (value < max_value) value++;
        break;
    }
    return 0;
}

// A stored value outside the range counts as pending as well: with 12 stored and a range of 0 to
// 10, the item shows 10, which differs until it is kept.
bool OPTIONITEM::is_pending() {
    clamp_value();
    return value != *value_ptr;
}

void OPTIONITEM::keep() {
    clamp_value();
    *value_ptr = value;
}

void OPTIONITEM::set_pending(int v) {
    value = v;
    clamp_value();
}

void OPTIONITEM::drop() {
    value = *value_ptr;
    clamp_value();
}

// ---- TEXTITEM

TEXTITEM::TEXTITEM(const char* text, int id, char* target, int size, int x, int y)
    : MENUITEM(text, id, x, y), target(target), size(size), edit_buffer(size > 0 ? size : 1, 0), editing(false) {
    // The buffer has at least one byte, so there is room for the terminator even with a size of 0.
    // A longer text is cut to fit.
    ustrzcpy(edit_buffer.data(), (int)edit_buffer.size(), target ? target : no_label);
}

const char* TEXTITEM::shown_text() {
    shown = std::string(text) + ": " + edit_buffer.data() + (editing ? "_" : "");
    return shown.c_str();
}

bool TEXTITEM::is_editing() { return editing; }

// The first Enter returns 0, which still ends the menu's loop. The editing flag outlives that, so
// the caller has to run the menu again for the typing to go on.
int TEXTITEM::execute() {
    if (!editing) {
        start_editing();
        return 0;
    }
    confirm_editing();
    return id;
}

// Esc arrives here only because is_editing() keeps the menu from backing out on it. Up, Down and
// Enter are handled by the menu and do not come this way.
int TEXTITEM::handle_key(int key) {
    if (!editing) return 0;
    switch (key >> 8) {
    case KEY_LEFT:
    case KEY_BACKSPACE: do_backspace(); break;
    case KEY_ESC: cancel_editing(); break;
    case KEY_RIGHT: append_char(' '); break;
    default: append_char(key & 0xFF); break;
    }
    return 0;
}

int TEXTITEM::lose_focus() {
    cancel_editing();
    return 0;
}

void TEXTITEM::append_char(int c) {
    // Drops control characters, and the 0 that keys without a character give.
    if (c <= 31) return;
    char* buf = edit_buffer.data();
    // Counted in bytes with the terminator: in a buffer of 8, "player" takes 7, one more plain
    // letter fills it and the next is ignored.
    if (ustrsizez(buf) + ucwidth(c) > (int)edit_buffer.size()) return;
    uinsert(buf, ustrlen(buf), c);
}

void TEXTITEM::do_backspace() {
    char* buf = edit_buffer.data();
    // Counted in characters, not bytes, so that a character of several bytes goes as a whole.
    int len = ustrlen(buf);
    if (len > 0) uremove(buf, len - 1);
}

void TEXTITEM::start_editing() { editing = true; }

void TEXTITEM::confirm_editing() {
    if (!editing) return;
    if (target) ustrzcpy(target, size, edit_buffer.data());
    editing = false;
}

void TEXTITEM::cancel_editing() {
    if (!editing) return;
    ustrzcpy(edit_buffer.data(), (int)edit_buffer.size(), target ? target : no_label);
    editing = false;
}

// ---- MENUSCREEN

void watch_every_menu(MENU_WATCH watch) { every_menu_watch = std::move(watch); }

MENUSCREEN::MENUSCREEN() : selected(0), frame_count(0) {}

MENUSCREEN::~MENUSCREEN() {
    for (MENUITEM* item : items) delete item;
}

// The position the item was made with is replaced: the first item lands one text height from the
// top, each later one a text height below the one before.
void MENUSCREEN::add_item(MENUITEM* item) {
    if (!item) return;
    int last_y = items.empty() ? 0 : items.back()->get_y();
    item->locate(globals.scr_w >> 1, last_y + text_height(menu_font()));
    items.push_back(item);
}

void MENUSCREEN::add_back_item(MENUITEM* item) {
    if (!item) return;
    add_item(item);
    // Kept as an index, so putting items in front of it later would make backing out choose
    // another line.
    back_item = (int)items.size() - 1;
}

void MENUSCREEN::spread_items() {
    int n = (int)items.size();
    if (n == 0) return;
    // On a height of 480 with four items and a text height of 16, the step is 120 and the first
    // line sits at (120 - 16) / 2 = 52, the others at 172, 292 and 412.
    int step = globals.scr_h / n;
    int first_y = (step - text_height(menu_font())) >> 1;
    for (int i = 0; i < n; i++) items[i]->locate(globals.scr_w >> 1, first_y + i * step);
}

void MENUSCREEN::paint(BITMAP* bmp) {
    take_looks();
    draw(bmp, present);
}

void MENUSCREEN::take_looks() {
    present.resize(items.size());
    for (int i = 0; i < (int)items.size(); i++) {
        ITEM_LOOK& l = present[i];
        items[i]->look(i == selected, frame_count, l.texts);
        const bool marked = i == selected && items[i]->get_id() >= 0;
        // The markers pulse in the normal row even when the text beside them is pending. An
        // unmarked line gets fixed values, so that two such looks compare equal.
        l.marker_color = marked ? pulse_color(frame_count) : -1;
        l.markers = marked ? MARKERS(*items[i]).box() : SCREEN_RECT{0, 0, 0, 0};
    }
}

// Called once for each changed rectangle with the clipping set to it, so it redraws everything and
// lets the clipping keep the rest of the frame.
void MENUSCREEN::draw(BITMAP* bmp, const std::vector<ITEM_LOOK>& l) {
    if (BITMAP* background = spritesys.get_sprite(SPRITE_MENU_BACKGROUND))
        blit(background, bmp, 0, 0, 0, 0, background->w, background->h);
    for (size_t i = 0; i < l.size(); i++) items[i]->draw_look(bmp, l[i].texts);
    for (size_t i = 0; i < l.size(); i++)
        if (l[i].marker_color >= 0) MARKERS(*items[i]).paint(bmp, l[i].marker_color);
}

void MENUSCREEN::show() {
    BITMAP* bmp = SCRSYS::frame_target();
    take_looks();
    PALETTE pal;
    get_palette(pal);
    // Only a frame in the same bitmap, still kept, with as many items and the same palette can be
    // patched. The palette counts because the looks hold colour numbers, which stay equal when the
    // colours behind them change.
    const bool builds_on_shown = shown.target == bmp && SCRSYS::frame_kept() && shown.looks.size() == present.size() &&
                                 memcmp(pal, shown.palette, sizeof pal) == 0;
    if (!builds_on_shown) {
        draw(bmp, present);
        SCRSYS::show_frame();
    } else {
        // An item whose picture changed: where it was and where it is now.
        changed.clear();
        for (size_t i = 0; i < present.size(); i++) {
            if (present[i] == shown.looks[i]) continue;
            // Both places are needed: the old one to rub out what was there, the new one to draw
            // what is there now.
            for (const ITEM_LOOK* l : {&shown.looks[i], &present[i]}) {
                for (const MENUITEM::TEXT_LOOK& t : l->texts) changed.push_back(t.box.within(bmp->w, bmp->h));
                if (l->marker_color >= 0) changed.push_back(l->markers.within(bmp->w, bmp->h));
            }
        }
        merge(changed);
        if (!changed.empty()) {
            for (const SCREEN_RECT& r : changed) {
                // Allegro takes the last column and row inside the clip, hence the - 1.
                set_clip_rect(bmp, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1);
                draw(bmp, present);
            }
            // The bitmap outlives this call, so the clipping must go back to the whole of it.
            set_clip_rect(bmp, 0, 0, bmp->w - 1, bmp->h - 1);
            SCRSYS::show_changes(changed);
        }
    }
    shown.target = bmp;
    memcpy(shown.palette, pal, sizeof pal);
    // The old looks become the storage that the next take_looks() writes over.
    std::swap(shown.looks, present);
}

void MENUSCREEN::select_prev() {
    for (int i = selected - 1; i >= 0; i--) {
        if (items[i]->get_id() >= 0) {
            selected = i;
            return;
        }
    }
}

void MENUSCREEN::select_next() {
    for (int i = selected + 1; i < (int)items.size(); i++) {
        if (items[i]->get_id() >= 0) {
            selected = i;
            return;
        }
    }
}

void MENUSCREEN::keep_pending() {
    for (MENUITEM* item : items) item->keep();
}

int MENUSCREEN::back_out() {
    // The drops come before the back item runs, so no pending value can be kept by it. Text being
    // typed is not covered by drop(), which is why the selected line loses its focus as well.
    for (MENUITEM* item : items) item->drop();
    items[selected]->lose_focus();
    if (back_item < 0 || back_item >= (int)items.size()) return 0;
    selected = back_item;
    const int r = items[selected]->execute();
    return r < 0 ? 0 : r;
}

// Needs at least one item, since the loop uses items[selected] without a check.
int MENUSCREEN::execute() {
    frame_count = 0;
    // From a title at 0 the first step goes to the nearest selectable line, and the second finds
    // none above it to go back to.
    select_next();
    select_prev();
    FRAME_PACER pacer;
    shown.target = nullptr;  // whatever is on the screen now, the first frame is whole
    const int64_t started = menu_clock_ms();
    // Starts with the loop, so idle_ms also runs out when no key was ever pressed.
    int64_t last_key = started;
    while (!quit_requested()) {
        show();
        if (watch && !watch(*this)) return 0;
        if (every_menu_watch && !every_menu_watch(*this)) return 0;
        if (idle_ms > 0 && menu_clock_ms() - last_key > idle_ms) return idle_result;
        if (limit_ms > 0 && menu_clock_ms() - started >= limit_ms) return limit_result;
        // A key pressed before the next frame is due is handled at once,
        // in a picture of the same frame.
        const bool next_frame = pacer.wait();
        int result = 0;
        // Handles all waiting keys before the next picture. When one ends the menu, those behind
        // it stay in Allegro's buffer.
        while (keypressed()) {
            last_key = menu_clock_ms();
            if (answer(readkey(), &result)) return result;
        }
        // Allegro updates joy[] only when polled, and menu_pad reads it right after.
        poll_joystick();
        for (int k : menu_pad.keys(menu_clock_ms())) {
            last_key = menu_clock_ms();
            if (answer(k, &result)) return result;
        }
        items[selected]->idle();
        // Counts due frames only, so that fast typing does not speed up the pulse.
        if (next_frame) frame_count++;
    }
    return 0;
}

// Esc backs out, and so does the gamepad's back button, which comes as Esc,
// except from a line that takes the key itself.
bool MENUSCREEN::answer(int k, int* result) {
    MENUITEM* item = items[selected];
    if (item->takes_every_key()) {
        *result = item->handle_key(k);
        return *result != 0;
    }
    const bool typing = item->is_editing();
    if ((k >> 8) == KEY_ESC && !typing) {
        *result = back_out();
        return true;
    }
    // Turned into Enter before the switch below, so it takes exactly the same path.
    if ((k >> 8) == KEY_SPACE && space_chooses && !typing) k = KEY_ENTER << 8;
    switch (k >> 8) {
    case KEY_UP:
    case KEY_DOWN:
        // Before the selection moves, so that it reaches the line being left, where it cancels
        // unfinished typing.
        item->lose_focus();
        if ((k >> 8) == KEY_UP)
            select_prev();
        else
            select_next();
        items[selected]->get_focus();
        return false;
    // Enter ends the loop whatever the item returns, even 0, unlike the other keys below, which
    // end it only with a result other than 0.
    case KEY_ENTER: {
        int r = item->execute();
        *result = r < 0 ? 0 : r;
        return true;
    }
    default: *result = item->handle_key(k); return *result != 0;
    }
}
