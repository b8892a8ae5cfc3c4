// SPDX-License-Identifier: GPL-3.0-or-later
// A menu's own loop with keys in the real keyboard buffer: where the
// selection goes, what Enter returns, and what a pending edit becomes.
#include <cstring>
#include <string>
#include <vector>

#include "app/globals.h"
#include "display/fonts.h"
#include "display/scrsys.h"
#include "display/spritesys.h"
#include "frontend/menus.h"
#include "test_support.h"

namespace {

int key(int scancode, int c = 0) { return (scancode << 8) | c; }
const int UP = key(KEY_UP), DOWN = key(KEY_DOWN), ENTER = key(KEY_ENTER, 13), ESC = key(KEY_ESC, 27);

std::vector<int> typed(const std::string& s) {
    std::vector<int> keys;
    for (char c : s) keys.push_back(key(KEY_A + (c - 'a'), c));
    return keys;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Counts the focus calls the menu makes around moves of the selection.
struct FOCUS_COUNTING_ITEM : MENUITEM {
    using MENUITEM::MENUITEM;
    int got = 0, lost = 0;
    int get_focus() override { return ++got, 0; }
    int lose_focus() override { return ++lost, 0; }
};

// The menu of these tests, over a real screen: a title, a name, a control
// option, and a plain item.
class MenuLoop : public ::testing::Test {
protected:
    char name[16] = "Ann";
    int control = 2;
    char n0[9] = "Joystick", n1[7] = "Joypad", n2[11] = "Arrow keys", n3[13] = "A/S/D/E keys";
    char* names[4] = {n0, n1, n2, n3};
    MENUSCREEN menu;
    FOCUS_COUNTING_ITEM* back = nullptr;

    void SetUp() override {
        use_allegro_x11();
        globals.gfx_card = GFX_AUTODETECT_WINDOWED;
        ASSERT_TRUE(SCRSYS::open_screen(2));
        menu.add_item(new MENUITEM("Title", -1, 0, 0));
        menu.add_item(new TEXTITEM("Name", 8, name, sizeof name, 0, 0));
        menu.add_item(new OPTIONITEM("Control", 5, &control, names, 0, 3, 0, 0));
        menu.add_item(back = new FOCUS_COUNTING_ITEM("Back", 9, 0, 0));
        menu.spread_items();
    }

    void TearDown() override { SCRSYS::set_buffer_mode(BUFFER_NONE); }

    // Puts the keys in the buffer and runs the menu until it returns.
    int run(const std::vector<int>& keys) {
        clear_keybuf();
        for (int k : keys) simulate_keypress(k);
        return menu.execute();
    }
};

TEST_F(MenuLoop, OpensOnTheFirstSelectableItemAndNeverWraps) {
    EXPECT_EQ(run({UP, UP, ENTER}), 0);  // the title is skipped: Enter starts editing the name
    EXPECT_EQ(menu.selected, 1);
    EXPECT_EQ(run({ESC, DOWN, DOWN, DOWN, DOWN, ENTER}), 9);
    // Up and Down at the last item still tell it about the focus.
    EXPECT_EQ(back->lost, 2);
    EXPECT_EQ(back->got, 3);
}

TEST_F(MenuLoop, LeftByItsLastItemReopensOneItemHigher) {
    EXPECT_EQ(run({DOWN, DOWN, ENTER}), 9);
    EXPECT_EQ(run({key(KEY_RIGHT), ENTER}), 5);  // the control option was selected
    EXPECT_EQ(control, 3);
}

TEST_F(MenuLoop, PendingOptionValueStaysWhenMovingAwayAndBackingOutDropsIt) {
    EXPECT_EQ(run({DOWN, key(KEY_LEFT), DOWN, UP, ENTER}), 5);
    EXPECT_EQ(control, 1);
    EXPECT_EQ(run({key(KEY_LEFT), DOWN, ESC}), 0);
    EXPECT_EQ(control, 1);
    // Reopened one line higher, on the control: the dropped value was 1.
    EXPECT_EQ(run({key(KEY_LEFT), ENTER}), 5);
    EXPECT_EQ(control, 0);
}

TEST_F(MenuLoop, TextEditingAcrossRuns) {
    const int BACKSPACE = key(KEY_BACKSPACE, 8);
    // Enter starts editing and returns 0; the next run goes on typing.
    EXPECT_EQ(run({ENTER}), 0);
    EXPECT_EQ(run(typed("bcdefghijklmnopqrs") + std::vector<int>{ENTER}), 8);
    const std::string full = "Annbcdefghijklm";  // 15 characters in 16 bytes
    EXPECT_EQ(name, full);

    // Esc restores the text and the menu keeps running: the next Enter
    // starts a new edit, in which control characters are not typed.
    EXPECT_EQ(run({ENTER}), 0);
    EXPECT_EQ(run({BACKSPACE, BACKSPACE, ESC, ENTER}), 0);
    EXPECT_EQ(run({key(KEY_TAB, 9), key(KEY_A, 1), ENTER}), 8);
    EXPECT_EQ(name, full);

    // Moving away while typing drops the edit too.
    EXPECT_EQ(run({ENTER}), 0);
    EXPECT_EQ(run({BACKSPACE, DOWN, UP, ENTER}), 0);
    EXPECT_EQ(run({ENTER}), 8);
    EXPECT_EQ(name, full);
}

// Sets the first joystick to the next state of its script each time the
// menu paints it, once a frame: the menu loop then reads that state as the
// gamepad's. Each state is held for one frame, so no push repeats.
struct SCRIPTED_PAD : MENUITEM {
    std::vector<std::string> script;  // per frame: the held directions (U D L R) and buttons (1 2)
    size_t next = 0;
    SCRIPTED_PAD() : MENUITEM("pad", -1, 0, 0) {}
    void paint(BITMAP*, bool, int) override {
        memset(&joy[0], 0, sizeof joy[0]);
        if (next >= script.size()) return;
        for (char c : script[next++]) {
            if (c == 'U') joy[0].stick[0].axis[1].d1 = 1;
            if (c == 'D') joy[0].stick[0].axis[1].d2 = 1;
            if (c == 'L') joy[0].stick[0].axis[0].d1 = 1;
            if (c == 'R') joy[0].stick[0].axis[0].d2 = 1;
            if (c == '1') joy[0].button[0].b = 1;
            if (c == '2') joy[0].button[1].b = 1;
        }
    }
};

TEST_F(MenuLoop, TheGamepadMovesChangesChoosesAndBacksOut) {
    SCRIPTED_PAD* pad = new SCRIPTED_PAD;
    menu.add_item(pad);
    clear_keybuf();
    auto run_pad = [&](const std::vector<std::string>& script) {
        pad->script = script;
        pad->next = 0;
        return menu.execute();
    };
    // Button 1 is Enter: it starts editing the name.
    EXPECT_EQ(run_pad({"", "1"}), 0);
    EXPECT_EQ(menu.selected, 1);
    // Button 2 is Esc: it ends the edit, and backs out of the menu, which
    // drops the pending value of the control option; the stick moves one
    // line or value a push.
    EXPECT_EQ(run_pad({"", "2", "", "D", "", "L", "", "2"}), 0);
    EXPECT_EQ(control, 2);
    EXPECT_STREQ(name, "Ann");
    EXPECT_EQ(run_pad({"", "R", "", "L", "", "L", "", "1"}), 5);
    EXPECT_EQ(control, 1);
    // Button 1 still held from the last menu is no new press in this one.
    EXPECT_EQ(run_pad({"1", "D", "", "U", "", "D", "", "1"}), 9);
}

TEST_F(MenuLoop, NoKeyLeavesAPlainItem) {
    EXPECT_EQ(run({DOWN, DOWN, key(KEY_ENTER_PAD, 13), key(KEY_SPACE, ' '), key(KEY_X, 'x'), ENTER}), 9);
}

TEST_F(MenuLoop, EscBacksOutThroughTheBackItem) {
    // Without a back item nothing is chosen.
    EXPECT_EQ(run({DOWN, ESC}), 0);
    FOCUS_COUNTING_ITEM* cancel = new FOCUS_COUNTING_ITEM("Cancel", 4, 0, 0);
    menu.add_back_item(cancel);
    EXPECT_EQ(run({UP, ESC}), 4);
    EXPECT_EQ(menu.selected, 4);
    // From a text being typed, Esc only puts the old text back.
    EXPECT_EQ(run({UP, UP, UP, ENTER}), 0);
    EXPECT_EQ(run(typed("bo") + std::vector<int>{ESC, DOWN, ESC}), 4);
    EXPECT_EQ(std::string(name), "Ann");
}

TEST_F(MenuLoop, SpaceChoosesWhereTheMenuSaysSoUnlessTyping) {
    menu.space_chooses = true;
    const int SPACE = key(KEY_SPACE, ' ');
    EXPECT_EQ(run({DOWN, DOWN, SPACE}), 9);
    EXPECT_EQ(run({UP, UP, SPACE}), 0);  // starts typing the name
    EXPECT_EQ(run({SPACE, key(KEY_Z, 'z'), ENTER}), 8);
    EXPECT_EQ(std::string(name), "Ann z");
}

TEST_F(MenuLoop, LeftAloneItEndsWithTheIdleResult) {
    menu.idle_ms = 200;
    menu.idle_result = 77;
    EXPECT_EQ(run({}), 77);
    EXPECT_EQ(run({DOWN, ENTER}), 5) << "keys come first";
}

// Pixels of the screen that do not show the frame's pixel at 1x through the
// palette in force, on an 8-bit or a true-colour screen.
int differing_on_screen(BITMAP* frame) {
    const int depth = bitmap_color_depth(screen);
    PALETTE pal;
    get_palette(pal);
    int shown_as[256];
    for (int i = 0; i < 256; i++)
        shown_as[i] =
            depth == 8 ? i
                       : makecol_depth(depth, _rgb_scale_6[pal[i].r], _rgb_scale_6[pal[i].g], _rgb_scale_6[pal[i].b]);
    BITMAP* copy = create_bitmap_ex(depth, frame->w, frame->h);
    blit(screen, copy, 0, 0, 0, 0, frame->w, frame->h);
    int n = 0;
    for (int y = 0; y < frame->h; y++)
        for (int x = 0; x < frame->w; x++) n += getpixel(copy, x, y) != shown_as[getpixel(frame, x, y)];
    destroy_bitmap(copy);
    return n;
}

// Each picture of the loop redraws and pushes only what changed since the
// one before; over keys that move the selection, change a value and type a
// name, and the pulse of many frames, the frame kept and the screen are
// always those of the whole frame drawn anew.
TEST_F(MenuLoop, ChangedPartsAddUpToTheWholeFrame) {
    spritesys.load(data_path("sprites.dat").c_str());
    fonts = new FONTS(data_path("fonts.dat").c_str());
    menu.spread_items();  // in the menu font
    globals.scale = 1;
    for (const std::pair<int, bool>& row :
         {std::pair{(int)BUFFER_MEMORY_BLIT, true}, {(int)BUFFER_MEMORY_BLIT, false}, {(int)BUFFER_STRAIGHT, false}}) {
        const int mode = row.first;
        const bool true_colour = row.second;
        SCRSYS::true_colour = true_colour;
        ASSERT_EQ(SCRSYS::set_buffer_mode(mode), 0);
        set_palette(spritesys.get_pal(45));
        BITMAP* whole = create_bitmap(globals.scr_w, globals.scr_h);
        // Keys put in the buffer after a picture, to be seen by the next.
        auto run_with = [&](std::vector<std::pair<int, int>> script, int pictures) {
            int n = 0, wrong = 0;
            menu.watch = [&](const MENUSCREEN&) {
                menu.paint(whole);
                wrong += differing_pixels(SCRSYS::frame_target(), whole) + differing_on_screen(whole);
                for (auto [at, k] : script)
                    if (at == n) simulate_keypress(k);
                return ++n < pictures;
            };
            clear_keybuf();
            const int r = menu.execute();
            menu.watch = nullptr;
            EXPECT_EQ(wrong, 0) << "mode " << mode << (true_colour ? ", true colour, " : ", 8-bit, ") << n
                                << " pictures";
            return r;
        };
        EXPECT_EQ(run_with({{3, DOWN},
                            {8, key(KEY_RIGHT)},
                            {12, key(KEY_LEFT)},
                            {13, key(KEY_LEFT)},
                            {20, UP},
                            {24, DOWN},
                            {25, DOWN},
                            {30, UP},
                            {31, UP},
                            {40, ENTER}},
                           80),
                  0)
            << "Enter on the name starts editing";
        run_with({{2, key(KEY_B, 'b')}, {5, key(KEY_O, 'o')}, {9, key(KEY_BACKSPACE, 8)}, {15, key(KEY_Y, 'y')}}, 40);
        EXPECT_STREQ(name, "Ann") << "still editing";
        destroy_bitmap(whole);
    }
    SCRSYS::true_colour = true;
    delete fonts;
    fonts = nullptr;
    spritesys.unload();
}

}  // namespace
