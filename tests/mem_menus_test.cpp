// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items and screens without a display: layout, the pulsing colour, what
// option and text items show, and how they edit.
#include <algorithm>
#include <set>
#include <string>

#include "app/globals.h"
#include "frontend/menus.h"
#include "test_support.h"

namespace {

// Keeps the last text an item drew instead of drawing it.
template <class ITEM>
struct SHOWN : ITEM {
    using ITEM::ITEM;
    std::string text;
    void draw_text(BITMAP*, int, int, const char* t, bool, int, int) override { text = t; }
    std::string show() {
        ITEM::paint(nullptr, false, 0);
        return text;
    }
};

int key(int scancode, int c = 0) { return (scancode << 8) | c; }

// The colours of the pixels an item drew on a cleared bitmap.
std::set<int> colours_drawn(MENUITEM& item, bool selected, int frame) {
    BITMAP* bmp = create_bitmap(200, 40);
    clear_to_color(bmp, 0);
    item.locate(100, 10);
    item.paint(bmp, selected, frame);
    std::set<int> seen;
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++)
            if (int c = getpixel(bmp, x, y)) seen.insert(c);
    destroy_bitmap(bmp);
    return seen;
}

TEST(Menus, SelectedItemPulsesAndTitlesNever) {
    use_allegro_memory();
    struct Case {
        int frame;
        int colour;
    };
    // Up the palette row from the unselected colour 148 to 159, a step
    // every two frames or so, then back down: never darker than 148.
    const Case cases[] = {{0, 148},  {1, 148},  {4, 149},  {17, 153}, {30, 159}, {31, 159}, {32, 159},
                          {33, 159}, {34, 158}, {62, 148}, {63, 148}, {64, 148}, {68, 149}};
    MENUITEM item("Play", 3, 0, 0);
    for (const auto& c : cases) {
        std::set<int> expected = {144, c.colour};
        EXPECT_EQ(colours_drawn(item, true, c.frame), expected) << c.frame;
    }
    for (int frame = 0; frame < 64; frame++)
        for (int c : colours_drawn(item, true, frame)) EXPECT_TRUE(c == 144 || c >= 148) << frame;
    EXPECT_EQ(colours_drawn(item, false, 2), (std::set<int>{144, 148}));
    MENUITEM title("Q.U.A.X.", -1, 0, 0);
    EXPECT_EQ(colours_drawn(title, true, 2), (std::set<int>{144, 148}));
}

// The screen marks its selected line on either side with markers in the
// pulse colour, just outside the text, in both resolutions; a title is
// never marked.
TEST(Menus, TheSelectedLineHasAMarkerOnEitherSide) {
    use_allegro_memory();
    GLOBALS saved = globals;
    for (bool lores : {false, true}) {
        lores ? globals.go_lores() : globals.go_hires();
        MENUSCREEN m;
        m.add_item(new MENUITEM("Title", -1, 0, 0));
        m.add_item(new MENUITEM("Play", 3, 0, 0));
        m.add_item(new MENUITEM("Exit", 4, 0, 0));
        m.spread_items();
        BITMAP* bmp = create_bitmap(globals.scr_w, globals.scr_h);
        auto pulse_pixels = [&](int left, int right, int top, int bottom) {
            int n = 0;
            for (int y = std::max(0, top); y < std::min(bmp->h, bottom); y++)
                for (int x = std::max(0, left); x < std::min(bmp->w, right); x++) n += getpixel(bmp, x, y) == 159;
            return n;
        };
        m.selected = 1;
        m.frame_count = 30;  // the pulse at its brightest, 159
        clear_bitmap(bmp);
        m.paint(bmp);
        int left = 0, right = 0;
        m.items[1]->extent(left, right);
        const int y = m.items[1]->get_y(), h = text_height(menu_font());
        EXPECT_GT(pulse_pixels(left - h, left - 1, y, y + h), 0) << lores;
        EXPECT_GT(pulse_pixels(right + 2, right + h, y, y + h), 0) << lores;
        EXPECT_EQ(pulse_pixels(0, bmp->w, m.items[2]->get_y(), m.items[2]->get_y() + h), 0) << lores;
        m.selected = 0;
        clear_bitmap(bmp);
        m.paint(bmp);
        EXPECT_EQ(pulse_pixels(0, bmp->w, 0, bmp->h), 0) << lores;
        destroy_bitmap(bmp);
    }
    globals = saved;
}

TEST(Menus, AddItemStacksAndSpreadFillsTheScreenHeight) {
    use_allegro_memory();
    const int t = text_height(menu_font());
    MENUSCREEN m;
    m.add_item(nullptr);
    EXPECT_TRUE(m.items.empty());
    m.spread_items();  // nothing to spread
    for (int i = 0; i < 5; i++) m.add_item(new MENUITEM("x", i, 7, 7));
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(m.items[i]->get_x(), 320);
        EXPECT_EQ(m.items[i]->get_y(), (i + 1) * t);
    }
    m.spread_items();
    const int first = (96 - t) >> 1;
    for (int i = 0; i < 5; i++) EXPECT_EQ(m.items[i]->get_y(), first + i * 96) << i;

    // In low resolution, and with more items than lines: the halving rounds down.
    GLOBALS saved = globals;
    globals.go_lores();
    MENUSCREEN crowded;
    for (int i = 0; i < 100; i++) crowded.add_item(new MENUITEM("x", i, 0, 0));
    crowded.spread_items();
    EXPECT_EQ(crowded.items[0]->get_x(), 160);
    EXPECT_EQ(crowded.items[0]->get_y(), (2 - t) >> 1);
    EXPECT_LT(crowded.items[0]->get_y(), 0);
    EXPECT_EQ(crowded.items[99]->get_y(), ((2 - t) >> 1) + 99 * 2);
    globals = saved;
}

TEST(Menus, SelectionSkipsUnselectableItemsWithoutWrapping) {
    use_allegro_memory();
    MENUSCREEN m;
    for (int id : {-1, 3, -2, -1, 7, -1}) m.add_item(new MENUITEM("x", id, 0, 0));
    m.select_prev();
    EXPECT_EQ(m.selected, 0);  // nothing selectable above
    m.select_next();
    EXPECT_EQ(m.selected, 1);
    m.select_next();
    EXPECT_EQ(m.selected, 4);  // over two captions
    m.select_next();
    EXPECT_EQ(m.selected, 4);  // the trailing caption is not reached, no wrap
    m.select_prev();
    EXPECT_EQ(m.selected, 1);
    m.select_prev();
    EXPECT_EQ(m.selected, 1);
}

TEST(Menus, LabelsAndOptionTexts) {
    use_allegro_memory();
    EXPECT_EQ(SHOWN<MENUITEM>(nullptr, 1, 0, 0).show(), "---");
    EXPECT_EQ(SHOWN<MENUITEM>("Play", 1, 0, 0).show(), "Play");

    char n0[] = "Joystick", n1[] = "Joypad";
    char* names[] = {n0, n1, nullptr};
    struct Case {
        int value;
        const char* shown;
        int stored;
    };
    const Case cases[] = {
        {0, "  Control: Joystick >", 0},  {1, "< Control: Joypad >", 1},
        {2, "< Control: ??? >", 2},                                    // past the end of the short name list
        {3, "< Control: ???  ", 3},       {9, "< Control: ???  ", 3},  // clamped into the range and kept
        {-4, "  Control: Joystick >", 0},
    };
    for (const auto& c : cases) {
        int var = c.value;
        SHOWN<OPTIONITEM> item("Control", 0, &var, names, 0, 3, 0, 0);
        EXPECT_EQ(item.show(), c.shown) << c.value;
        EXPECT_EQ(item.execute(), 0);
        EXPECT_EQ(var, c.stored) << c.value;
    }
    int var = 5;
    SHOWN<OPTIONITEM> single("Mode", 4, &var, nullptr, 5, 5, 0, 0);
    EXPECT_EQ(single.show(), "  Mode: ???  ");
}

// A changed value stays on show, pending, when the selection moves on; it
// is written on Enter or when the screen keeps its values (OK), and backing
// out drops every pending value of the screen.
TEST(Menus, OptionKeysChangeOnlyThePendingValue) {
    use_allegro_memory();
    char a[] = "a", b[] = "b", c[] = "c";
    char* names[] = {a, b, c};
    int var = 1;
    SHOWN<OPTIONITEM> item("V", 6, &var, names, 0, 2, 0, 0);
    const int right = key(KEY_RIGHT), left = key(KEY_LEFT);
    EXPECT_EQ(item.handle_key(right), 0);
    item.handle_key(right);  // stops at the top
    EXPECT_EQ(item.show(), "< V: c  ");
    EXPECT_EQ(var, 1);
    EXPECT_TRUE(item.is_pending());
    item.lose_focus();
    EXPECT_EQ(item.show(), "< V: c  ") << "moving away keeps it on show";
    item.handle_key(key(KEY_ESC));  // the menu backs out on Esc; the item does nothing
    EXPECT_EQ(item.show(), "< V: c  ");
    item.drop();
    EXPECT_EQ(item.show(), "< V: b >");
    EXPECT_FALSE(item.is_pending());
    item.handle_key(left);
    EXPECT_EQ(item.execute(), 6);
    EXPECT_EQ(var, 0);
    EXPECT_FALSE(item.is_pending());
    item.handle_key(right);
    item.keep();
    EXPECT_EQ(var, 1);
}

TEST(Menus, APendingValueHasAColourOfItsOwnInBothResolutions) {
    use_allegro_memory();
    GLOBALS saved = globals;
    int var = 0;
    for (bool lores : {false, true}) {
        lores ? globals.go_lores() : globals.go_hires();
        OPTIONITEM item("V", 6, &var, nullptr, 0, 2, 0, 0);
        const std::set<int> kept = colours_drawn(item, false, 0);
        item.handle_key(key(KEY_RIGHT));
        const std::set<int> pending = colours_drawn(item, false, 0);
        EXPECT_NE(pending, kept) << lores;
        for (int frame = 0; frame < 64; frame += 7)
            EXPECT_NE(colours_drawn(item, true, frame), colours_drawn(item, false, frame)) << "it pulses too";
        item.keep();
        EXPECT_EQ(colours_drawn(item, false, 0), kept);
    }
    globals = saved;
}

TEST(Menus, MovingOnKeepsThePendingValuesAndBackingOutDropsThemAll) {
    use_allegro_memory();
    int first = 0, second = 0;
    MENUSCREEN m;
    OPTIONITEM* one = new OPTIONITEM("One", 1, &first, nullptr, 0, 2, 0, 0);
    OPTIONITEM* two = new OPTIONITEM("Two", 2, &second, nullptr, 0, 2, 0, 0);
    m.add_item(one);
    m.add_item(two);
    m.add_back_item(new MENUITEM("Cancel", 9, 0, 0));
    m.selected = 0;
    one->handle_key(key(KEY_RIGHT));
    one->lose_focus();
    m.selected = 1;
    two->handle_key(key(KEY_RIGHT));
    two->handle_key(key(KEY_RIGHT));
    EXPECT_TRUE(one->is_pending() && two->is_pending());
    m.keep_pending();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    one->handle_key(key(KEY_RIGHT));
    two->handle_key(key(KEY_LEFT));
    EXPECT_EQ(m.back_out(), 9);
    EXPECT_FALSE(one->is_pending() || two->is_pending());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(Menus, TextItemEditing) {
    use_allegro_memory();
    char target[16] = "Ann";
    SHOWN<TEXTITEM> item("Name", 8, target, 16, 0, 0);
    EXPECT_EQ(item.show(), "Name: Ann");
    item.handle_key(key(KEY_B, 'b'));  // not editing: ignored
    EXPECT_EQ(item.show(), "Name: Ann");

    EXPECT_EQ(item.execute(), 0);
    EXPECT_EQ(item.show(), "Name: Ann_");
    item.handle_key(key(KEY_BACKSPACE, 8));
    item.handle_key(key(KEY_LEFT));
    item.handle_key(key(KEY_RIGHT));
    for (int c : {1, 9, 13, 27, 31, 0}) item.handle_key(key(KEY_A, c));  // control characters
    item.handle_key(key(KEY_Z, 'z'));
    EXPECT_EQ(item.show(), "Name: A z_");
    EXPECT_STREQ(target, "Ann");
    EXPECT_EQ(item.execute(), 8);
    EXPECT_STREQ(target, "A z");
    EXPECT_EQ(item.show(), "Name: A z");

    // Esc and moving away both put the stored text back.
    for (bool by_esc : {true, false}) {
        item.execute();
        item.handle_key(key(KEY_Q, 'q'));
        if (by_esc)
            item.handle_key(key(KEY_ESC, 27));
        else
            item.lose_focus();
        EXPECT_EQ(item.show(), "Name: A z") << by_esc;
        EXPECT_STREQ(target, "A z");
    }
}

TEST(Menus, TextItemKeepsToItsSize) {
    use_allegro_memory();
    char target[16] = "";
    SHOWN<TEXTITEM> item("Name", 8, target, 16, 0, 0);
    item.execute();
    for (int i = 0; i < 16; i++) item.handle_key(key(KEY_A + i, 'a' + i));
    item.execute();
    EXPECT_STREQ(target, "abcdefghijklmno");

    // A two-byte letter is taken only while it fits with the zero byte.
    char short_target[16] = "abcdefghijklm";
    SHOWN<TEXTITEM> letters("Name", 8, short_target, 16, 0, 0);
    letters.execute();
    letters.handle_key(key(KEY_E, 0xE9));  // é: two bytes in UTF-8
    letters.handle_key(key(KEY_E, 0xE9));
    letters.execute();
    EXPECT_STREQ(short_target, "abcdefghijklm\xC3\xA9");

    // A longer stored text is shown cut to the size.
    char long_target[32] = "abcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(SHOWN<TEXTITEM>("N", 1, long_target, 16, 0, 0).show(), "N: abcdefghijklmno");

    // Without a buffer the item shows "---" and a confirmed edit goes nowhere.
    SHOWN<TEXTITEM> none("N", 1, nullptr, 16, 0, 0);
    EXPECT_EQ(none.show(), "N: ---");
    none.execute();
    none.handle_key(key(KEY_X, 'x'));
    EXPECT_EQ(none.execute(), 1);
}

}  // namespace
