// "quax.cfg": hand-edited and damaged files give defaults for what is bad,
// keep everything else, and lose nothing at the next save.
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "test_support.h"

namespace {

TEST(SettingsFile, ValuesOfEveryKindOfLine) {
    use_allegro_memory();
    TEMP_DIR dir;
    write_text("quax.cfg",
               "# a player's notes\n"
               "[screen]\n"
               "scale = 3\n"
               "fullscreen=1\n"
               "bad = 3x\n"
               "big = 99999999999999\n"
               "empty =\n"
               "\x01\x02\xff junk \x7f\n"
               "[sound]\r\n"
               "music = 7\r\n"
               "[keys]\n"
               "fire = RCONTROL\n");
    SETTINGS_FILE s;
    s.load("quax.cfg");
    struct {
        const char *section, *key;
        int expected;
    } ints[] = {
        {"screen", "scale", 3},  {"screen", "fullscreen", 1}, {"screen", "bad", -1}, {"screen", "big", -1},
        {"screen", "empty", -1}, {"screen", "missing", -1},   {"sound", "music", 7}, {"nosuch", "scale", -1},
    };
    for (const auto& c : ints) EXPECT_EQ(s.get_int(c.section, c.key, -1, 0, 10), c.expected) << c.key;
    EXPECT_EQ(s.get_int("screen", "scale", -1, 0, 2), -1) << "out of range";
    EXPECT_EQ(s.get_string("keys", "fire", "SPACE"), "RCONTROL");
    EXPECT_EQ(s.get_string("keys", "up", "UP"), "UP");
}

TEST(SettingsFile, UnknownEntriesSurviveASave) {
    use_allegro_memory();
    TEMP_DIR dir;
    write_text("quax.cfg", "top = level\n[future]\nwidget = blue\n[screen]\nscale = 2\n");
    SETTINGS_FILE s;
    s.load("quax.cfg");
    s.set_int("screen", "scale", 4);
    s.set_string("keys", "fire", "SPACE");
    ASSERT_TRUE(s.save("quax.cfg"));

    SETTINGS_FILE again;
    again.load("quax.cfg");
    EXPECT_EQ(again.get_string("", "top", ""), "level");
    EXPECT_EQ(again.get_string("future", "widget", ""), "blue");
    EXPECT_EQ(again.get_int("screen", "scale", 0, 0, 4), 4);
    EXPECT_EQ(again.get_string("keys", "fire", ""), "SPACE");
    EXPECT_EQ(again.text(), s.text());
}

TEST(SettingsFile, MissingOrBinaryFilesHoldNothing) {
    use_allegro_memory();
    TEMP_DIR dir;
    SETTINGS_FILE s;
    s.set_int("screen", "scale", 2);
    s.load("quax.cfg");
    EXPECT_EQ(s.text(), "");
    std::vector<unsigned char> junk(5000);
    for (size_t i = 0; i < junk.size(); i++) junk[i] = (unsigned char)(i * 131 + 7);
    write_bytes("quax.cfg", junk);
    s.load("quax.cfg");
    EXPECT_EQ(s.get_int("screen", "scale", 1, 0, 4), 1);
    EXPECT_TRUE(s.save("quax.cfg"));
}

}  // namespace
