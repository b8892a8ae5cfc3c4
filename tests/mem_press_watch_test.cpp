// SPDX-License-Identifier: GPL-3.0-or-later
// The press watch: a modifier key alone or a mouse button counts as a
// press, a release or F12 does not, and it stops listening when it ends,
// handing the keys back to whoever listened before (the screenshot key).
#include "system/press_watch.h"
#include "test_support.h"

namespace {

TEST(PressWatch, ModifierKeysAndClicksArePresses) {
    use_allegro_memory();
    struct {
        const char* what;
        void (*act)();
        bool pressed;
    } cases[] = {
        {"nothing", [] {}, false},
        {"Shift", [] { keyboard_lowlevel_callback(KEY_LSHIFT); }, true},
        {"right Ctrl", [] { keyboard_lowlevel_callback(KEY_RCONTROL); }, true},
        {"Alt", [] { keyboard_lowlevel_callback(KEY_ALT); }, true},
        {"a release", [] { keyboard_lowlevel_callback(KEY_LSHIFT | 0x80); }, false},
        {"F12, the screenshot", [] { keyboard_lowlevel_callback(KEY_F12); }, false},
        {"a left click", [] { mouse_callback(MOUSE_FLAG_LEFT_DOWN); }, true},
        {"a right click", [] { mouse_callback(MOUSE_FLAG_RIGHT_DOWN); }, true},
        {"a button let go", [] { mouse_callback(MOUSE_FLAG_LEFT_UP); }, false},
        {"the mouse moved", [] { mouse_callback(MOUSE_FLAG_MOVE); }, false},
    };
    for (const auto& c : cases) {
        PRESS_WATCH watch;
        c.act();
        EXPECT_EQ(watch.pressed(), c.pressed) << c.what;
    }
    EXPECT_EQ(keyboard_lowlevel_callback, nullptr) << "no longer listening";
    EXPECT_EQ(mouse_callback, nullptr);
}

int heard_before = 0;
void listened_before(int raw) { heard_before = raw; }

TEST(PressWatch, WhoListenedBeforeHearsEveryKeyAndListensAgainAfter) {
    use_allegro_memory();
    keyboard_lowlevel_callback = listened_before;
    {
        PRESS_WATCH watch;
        keyboard_lowlevel_callback(KEY_F12);
        EXPECT_EQ(heard_before, KEY_F12) << "the screenshot key still takes F12";
    }
    EXPECT_EQ(keyboard_lowlevel_callback, listened_before);
    keyboard_lowlevel_callback = nullptr;
}

}  // namespace
