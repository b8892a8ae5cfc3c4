// SPDX-License-Identifier: GPL-3.0-or-later
// The key item of the Keys screen without a display: what it shows, how
// Enter waits for the next key from the keyboard handler, Esc from either
// side cancelling, and Left and Right stepping.
#include <string>

#include "display/screenshot.h"
#include "frontend/key_item.h"
#include "settings/key_bindings.h"
#include "test_support.h"

namespace {

int K(int scancode, int c = 0) { return (scancode << 8) | c; }

// Keeps the last text the item drew instead of drawing it.
struct SHOWN_KEYITEM : KEYITEM {
    using KEYITEM::KEYITEM;
    std::string text;
    void draw_text(BITMAP*, int, int, const char* t, bool, int, int) override { text = t; }
    std::string show() {
        paint(nullptr, false, 0);
        return text;
    }
};

// What the keyboard handler reports: a press, or a release (bit 7 set).
void press(int scancode) { keyboard_lowlevel_callback(scancode); }
void release(int scancode) { keyboard_lowlevel_callback(scancode | 0x80); }

class KeyItem : public ::testing::Test {
protected:
    KEY_BINDINGS keys;
    SHOWN_KEYITEM fire{&keys, ACTION_FIRE, 0, 0};

    void SetUp() override { use_allegro_memory(); }

    // Enter on the item: it waits, listening to the keyboard handler.
    void start_waiting() {
        EXPECT_EQ(fire.execute(), 0);
        EXPECT_TRUE(fire.takes_every_key());
        ASSERT_NE(keyboard_lowlevel_callback, nullptr);
        EXPECT_EQ(fire.show(), "Fire: press a key");
    }
};

TEST_F(KeyItem, TheNextKeyPressedBindsIt) {
    EXPECT_EQ(fire.show(), "< Fire: Space >");
    EXPECT_FALSE(fire.takes_every_key());
    start_waiting();
    release(KEY_ENTER);  // the Enter that started it coming up
    fire.idle();
    EXPECT_TRUE(fire.takes_every_key()) << "a release is no key";
    // The buffer's keys, from the keyboard or the gamepad, bind nothing.
    EXPECT_EQ(fire.handle_key(K(KEY_UP)), 0);
    EXPECT_EQ(fire.handle_key(K(KEY_ENTER, 13)), 0);
    EXPECT_EQ(keys.key_of(ACTION_FIRE), KEY_SPACE);

    press(KEY_RCONTROL);  // a modifier: never in the buffer
    press(KEY_Q);         // only the first counts
    fire.idle();
    EXPECT_EQ(keys.key_of(ACTION_FIRE), KEY_RCONTROL);
    EXPECT_EQ(keyboard_lowlevel_callback, nullptr) << "no longer listening";
    EXPECT_TRUE(fire.takes_every_key()) << "one frame more for what the buffer still brings";
    EXPECT_EQ(fire.handle_key(K(KEY_Q, 'q')), 0);
    fire.idle();
    EXPECT_FALSE(fire.takes_every_key());
    EXPECT_EQ(fire.show(), "< Fire: Right Ctrl >");
}

TEST_F(KeyItem, AKeyOfAnotherActionSwaps) {
    start_waiting();
    press(KEY_UP);
    fire.idle();
    EXPECT_EQ(keys.key_of(ACTION_FIRE), KEY_UP);
    EXPECT_EQ(keys.key_of(ACTION_UP), KEY_SPACE);
}

TEST_F(KeyItem, EscCancelsFromTheKeyboardOrTheGamepad) {
    start_waiting();
    press(KEY_ESC);
    fire.idle();
    fire.idle();
    EXPECT_FALSE(fire.takes_every_key());
    EXPECT_EQ(keys.key_of(ACTION_FIRE), KEY_SPACE);

    // The gamepad's second button comes only as the buffer's Esc.
    start_waiting();
    EXPECT_EQ(fire.handle_key(K(KEY_ESC, 27)), 0);
    EXPECT_FALSE(fire.takes_every_key());
    EXPECT_EQ(keyboard_lowlevel_callback, nullptr);
    EXPECT_EQ(fire.show(), "< Fire: Space >");
}

TEST_F(KeyItem, LeftAndRightStepThroughTheFreeKeys) {
    fire.handle_key(K(KEY_RIGHT));
    EXPECT_EQ(fire.show(), "< Fire: Insert >");
    fire.handle_key(K(KEY_LEFT));
    fire.handle_key(K(KEY_LEFT));
    EXPECT_EQ(fire.show(), "< Fire: / >");
    fire.handle_key(K(KEY_A, 'a'));
    EXPECT_EQ(keys.key_of(ACTION_FIRE), KEY_SLASH) << "other keys do nothing";
}

// The screenshot key goes on working while the item waits, and binds nothing.
TEST_F(KeyItem, F12WhileWaitingTakesAPictureAndBindsNothing) {
    keyboard_lowlevel_callback = screenshot_key_event;
    screenshot_asked();
    start_waiting();
    press(KEY_F12);
    fire.idle();
    EXPECT_TRUE(screenshot_asked()) << "the picture is taken";
    EXPECT_TRUE(fire.takes_every_key()) << "still waiting";
    release(KEY_F12);
    press(KEY_Q);
    fire.idle();
    EXPECT_EQ(keys.key_of(ACTION_FIRE), KEY_Q);
    EXPECT_EQ(keyboard_lowlevel_callback, screenshot_key_event) << "the screenshot key is watched as before";
    keyboard_lowlevel_callback = nullptr;
}

TEST_F(KeyItem, AnItemGoneWhileWaitingStopsListening) {
    {
        KEYITEM up(&keys, ACTION_UP, 0, 0);
        up.execute();
        ASSERT_NE(keyboard_lowlevel_callback, nullptr);
    }
    EXPECT_EQ(keyboard_lowlevel_callback, nullptr);
}

}  // namespace
