// SPDX-License-Identifier: GPL-3.0-or-later
// The custom keys: the default set, binding with swaps, stepping through
// the free keys, the names of every key and the [keys] section of the
// settings file, damaged ones included.
#include <set>
#include <string>
#include <vector>

#include "settings/key_bindings.h"
#include "settings/key_names.h"
#include "settings/settings_file.h"
#include "test_support.h"

namespace {

// Checks that the bindings stay a one-to-one map between actions and keys, whether changed by
// bind, by step or by load from a settings file. The actions' keys are flattened into a vector in
// action order, so that a whole set compares with default_keys or a table row in one go. The
// tables start each case from a new KEY_BINDINGS, which holds the default set, and run
// expect_one_key_each on the result. The key name test stands apart: it checks the lookup between
// scancodes, file names and captions that the settings section relies on.
std::vector<int> keys_of(const KEY_BINDINGS& b) {
    std::vector<int> keys;
    for (int a = 0; a < NR_KEY_ACTIONS; a++) keys.push_back(b.key_of(a));
    return keys;
}

// Indexed by action, so the order must stay up, down, left, right, fire, pause.
const std::vector<int> default_keys = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_SPACE, KEY_P};

// Every action on its own named key other than Esc, and action_of agrees.
void expect_one_key_each(const KEY_BINDINGS& b, const std::string& what) {
    std::set<int> seen;
    for (int a = 0; a < NR_KEY_ACTIONS; a++) {
        const int k = b.key_of(a);
        EXPECT_TRUE(is_named_key(k) && k != KEY_ESC) << what << ": action " << a << " on " << k;
        EXPECT_EQ(b.action_of(k), a) << what;
        seen.insert(k);
    }
    // Fewer entries than actions would mean that two actions share a key.
    EXPECT_EQ(seen.size(), (size_t)NR_KEY_ACTIONS) << what;
}

TEST(KeyBindings, TheDefaultSet) {
    KEY_BINDINGS b;
    EXPECT_EQ(keys_of(b), default_keys);
    const char* captions[] = {"Up", "Down", "Left", "Right", "Fire", "Pause"};
    for (int a = 0; a < NR_KEY_ACTIONS; a++) EXPECT_STREQ(action_caption(a), captions[a]);
    // -1 stands for a key without an action, while key_of answers an action out of range with 0,
    // which is no key.
    EXPECT_EQ(b.action_of(KEY_RCONTROL), -1);
    EXPECT_EQ(b.key_of(NR_KEY_ACTIONS), 0);
    EXPECT_EQ(b.key_of(-1), 0);
}

TEST(KeyBindings, BindingSwapsWithTheActionThatHadTheKey) {
    struct {
        const char* what;
        // Applied in order, each to the result of the one before. In the round of swaps Down is
        // pushed on three times: Up takes Down's key and Down gets Up, Left takes that and Down
        // gets Left, Pause takes that and Down ends on P.
        std::vector<std::pair<int, int>> binds;  // action, scancode
        std::vector<int> expected;
    } cases[] = {
        {"a free key", {{ACTION_FIRE, KEY_RCONTROL}}, {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_RCONTROL, KEY_P}},
        {"the key of another action",
         {{ACTION_UP, KEY_SPACE}},
         {KEY_SPACE, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_P}},
        {"its own key", {{ACTION_LEFT, KEY_LEFT}}, default_keys},
        {"a swap and back", {{ACTION_DOWN, KEY_P}, {ACTION_DOWN, KEY_DOWN}}, default_keys},
        {"a round of swaps",
         {{ACTION_UP, KEY_DOWN}, {ACTION_LEFT, KEY_UP}, {ACTION_PAUSE, KEY_LEFT}, {ACTION_FIRE, KEY_W}},
         {KEY_DOWN, KEY_P, KEY_UP, KEY_RIGHT, KEY_W, KEY_LEFT}},
        {"Esc, F12, no key and keys past the last are ignored",
         {{ACTION_FIRE, KEY_ESC}, {ACTION_PAUSE, KEY_F12}, {ACTION_UP, 0}, {ACTION_DOWN, KEY_MAX}, {ACTION_LEFT, -3}},
         default_keys},
        {"no such action", {{NR_KEY_ACTIONS, KEY_SPACE}, {-1, KEY_UP}}, default_keys},
    };
    for (const auto& c : cases) {
        KEY_BINDINGS b;
        for (const auto& bind : c.binds) {
            b.bind(bind.first, bind.second);
            // Checked after each bind and not just at the end, so a key shared for a moment
            // between two swaps is caught too.
            expect_one_key_each(b, c.what);
        }
        EXPECT_EQ(keys_of(b), c.expected) << c.what;
    }
}

TEST(KeyBindings, SteppingPassesOverEscF12AndTheOtherActionsKeys) {
    struct {
        const char* what;
        // The action is first bound to the from key, then stepped once; direction is 1 or -1 in
        // scancode order. From F11 upwards, F12 and Esc are passed over and the step ends on the
        // tilde key.
        int action, from, direction, expected;
    } cases[] = {
        {"up to the next key", ACTION_FIRE, KEY_SPACE, 1, KEY_INSERT},
        {"down over Right and Left", ACTION_UP, KEY_UP, -1, KEY_PGDN},
        {"over F12 and Esc", ACTION_FIRE, KEY_F11, 1, KEY_TILDE},
        {"down over Esc and F12", ACTION_FIRE, KEY_TILDE, -1, KEY_F11},
        {"round from the last key", ACTION_FIRE, KEY_CAPSLOCK, 1, KEY_A},
        {"round from the first key", ACTION_FIRE, KEY_A, -1, KEY_CAPSLOCK},
    };
    for (const auto& c : cases) {
        KEY_BINDINGS b;
        b.bind(c.action, c.from);
        b.step(c.action, c.direction);
        EXPECT_EQ(b.key_of(c.action), c.expected) << c.what;
        expect_one_key_each(b, c.what);
    }
    // All the way round, each named key once but those of the others.
    KEY_BINDINGS b;
    std::set<int> visited;
    // KEY_MAX steps are more than there are free keys, so the walk is sure to come round to its
    // start.
    for (int i = 0; i < KEY_MAX; i++) {
        b.step(ACTION_FIRE, 1);
        visited.insert(b.key_of(ACTION_FIRE));
    }
    // The named keys run from KEY_A to KEY_MAX - 1. Esc, F12 and the five keys of the other
    // actions are taken off; Space, where Fire began, counts because the walk returns to it.
    EXPECT_EQ(visited.size(), (size_t)(KEY_MAX - KEY_A - 2 - (NR_KEY_ACTIONS - 1)));
}

TEST(KeyNames, EveryKeyHasAFileNameThatLeadsBackAndACaption) {
    std::set<std::string> file_names, captions;
    for (int s = KEY_A; s < KEY_MAX; s++) {
        // Must stop the test here, as a null name could not be made into the strings below.
        ASSERT_NE(key_file_name(s), nullptr) << s;
        EXPECT_EQ(scancode_of_key_name(key_file_name(s)), s) << key_file_name(s);
        EXPECT_STRNE(key_caption(s), "?") << s;
        file_names.insert(key_file_name(s));
        captions.insert(key_caption(s));
    }
    // The sets drop duplicates, so a full count proves that no two keys share a file name or a
    // caption.
    EXPECT_EQ(file_names.size(), (size_t)(KEY_MAX - KEY_A));
    EXPECT_EQ(captions.size(), (size_t)(KEY_MAX - KEY_A));
    struct {
        int scancode;
        const char *file_name, *caption;
    } samples[] = {
        {KEY_A, "A", "A"},
        {KEY_Z, "Z", "Z"},
        {KEY_0, "0", "0"},
        {KEY_7_PAD, "7_PAD", "Pad 7"},
        {KEY_F10, "F10", "F10"},
        {KEY_SPACE, "SPACE", "Space"},
        {KEY_RCONTROL, "RCONTROL", "Right Ctrl"},
        {KEY_UP, "UP", "Up Arrow"},
        {KEY_PLUS_PAD, "PLUS_PAD", "Pad +"},
    };
    for (const auto& k : samples) {
        EXPECT_STREQ(key_file_name(k.scancode), k.file_name);
        EXPECT_STREQ(key_caption(k.scancode), k.caption);
    }
    // Names are matched whole but in any letter case.
    EXPECT_EQ(scancode_of_key_name("rControl"), KEY_RCONTROL);
    for (const char* unknown : {"", "KEY_SPACE", "SPACE2", "F13", " SPACE"})
        EXPECT_EQ(scancode_of_key_name(unknown), 0) << unknown;
    // Outside the named range the file name is null but the caption is still a printable string,
    // so a caption can be drawn without a check.
    for (int s : {0, -1, (int)KEY_MAX}) {
        EXPECT_EQ(key_file_name(s), nullptr);
        EXPECT_STREQ(key_caption(s), "?");
    }
}

TEST(KeyBindings, TheKeysSectionOfTheSettingsFile) {
    use_allegro_memory();
    TEMP_DIR dir;
    struct {
        const char* what;
        // The lines under [keys]; null leaves out the heading as well.
        const char* section;
        std::vector<int> expected;
    } cases[] = {
        {"a whole set",
         "up = W\ndown = S\nleft = A\nright = D\nfire = RCONTROL\npause = ENTER\n",
         {KEY_W, KEY_S, KEY_A, KEY_D, KEY_RCONTROL, KEY_ENTER}},
        {"names in any letter case, blanks around",
         "fire =   lcontrol  \nup = w\n",
         {KEY_W, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_LCONTROL, KEY_P}},
        {"unknown names, an empty one, Esc and F12 give the defaults; a digit is a name",
         "up = UPWARDS\nfire = ESC\npause = 7\nleft = \nright = F12\n",
         {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_SPACE, KEY_7}},
        {"one key for two actions: the default set", "up = SPACE\nfire = SPACE\n", default_keys},
        {"a default clashing with a key read: the default set", "up = SPACE\nfire = JUNK\n", default_keys},
        {"junk lines", "\x01\x02 = \xff\nfire\n=\n[[keys]\n", default_keys},
        {"no section", nullptr, default_keys},
    };
    for (const auto& c : cases) {
        write_text("quax.cfg",
                   std::string("[screen]\nscale = 2\n") + (c.section ? "[keys]\n" : "") + (c.section ? c.section : ""));
        SETTINGS_FILE settings;
        settings.load("quax.cfg");
        KEY_BINDINGS b;
        b.bind(ACTION_FIRE, KEY_Q);  // what was held before is not kept
        // An unusable name falls back to that action's default first, and only then is the set
        // checked for clashes. With up = SPACE and fire = JUNK, Fire falls back to Space, which Up
        // already has, so the whole set returns to the defaults.
        b.load(settings);
        EXPECT_EQ(keys_of(b), c.expected) << c.what;
        expect_one_key_each(b, c.what);
    }

    // Saved by name beside the other sections, and read back.
    SETTINGS_FILE settings;
    // The file is still the one the last case wrote, with a [screen] section and no [keys].
    settings.load("quax.cfg");
    KEY_BINDINGS b;
    b.bind(ACTION_FIRE, KEY_RCONTROL);
    b.bind(ACTION_UP, KEY_8_PAD);
    b.save(settings);
    EXPECT_EQ(settings.get_string("keys", "fire", ""), "RCONTROL");
    EXPECT_EQ(settings.get_string("keys", "up", ""), "8_PAD");
    EXPECT_EQ(settings.get_string("keys", "pause", ""), "P");
    // Saving the keys must leave the other sections as they were.
    EXPECT_EQ(settings.get_int("screen", "scale", 0, 0, 9), 2);
    ASSERT_TRUE(settings.save("quax.cfg"));
    SETTINGS_FILE again;
    again.load("quax.cfg");
    // Starts on the default set, so Right Ctrl and Pad 8 can only have come from the file.
    KEY_BINDINGS read;
    read.load(again);
    EXPECT_EQ(keys_of(read), keys_of(b));
}

}  // namespace
