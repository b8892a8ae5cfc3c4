// SPDX-License-Identifier: GPL-3.0-or-later
// "quax.cfg": hand-edited and damaged files give defaults for what is bad,
// keep everything else, and lose nothing at the next save: a save changes
// only the lines whose values changed.
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "system/file_io.h"
#include "test_support.h"

namespace {

// Writes settings texts to a temporary "quax.cfg", loads them into a SETTINGS_FILE, and checks the
// values read, the text held in memory and the bytes a save leaves on disk. Loading replaces what
// the object held, setters change its text in memory, and save puts that text in the file unless
// the load found the file too large. This helper returns the raw bytes, so line endings and
// damaged bytes are compared exactly as well. Every test makes its TEMP_DIR before touching the
// file, because the name is relative.
std::string saved_text() {
    const std::vector<unsigned char> bytes = read_bytes("quax.cfg");
    return std::string(bytes.begin(), bytes.end());
}

TEST(SettingsFile, ValuesOfEveryKindOfLine) {
    use_allegro_memory();
    TEMP_DIR dir;
    // A hex escape in a literal takes in every hex digit that follows, so the character after a
    // raw byte such as \xff must not be one; here it is a blank, a newline or an n.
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
               "fire = RCONTROL\n"
               "# up = LEFT\n"
               "; down = LEFT\n"
               "Left = A\n"
               "left = B\n"
               "right = D\xff\n"
               "[Game]\n"
               "  Demo_After\t=\t 12 \n"
               "[broken\n"
               "hidden = 1\n"
               "[sou\xffnd]\n"
               "hidden = 2\n");
    SETTINGS_FILE s;
    s.load("quax.cfg");
    // The default of -1 lies outside the accepted 0 to 10, so a refused value cannot pass for one
    // that was read. "3x" is refused whole instead of giving 3, and the number too big for an int
    // is not clamped to 10.
    struct {
        const char *section, *key;
        int expected;
    } ints[] = {
        {"screen", "scale", 3},  {"screen", "fullscreen", 1}, {"screen", "bad", -1}, {"screen", "big", -1},
        {"screen", "empty", -1}, {"screen", "missing", -1},   {"sound", "music", 7}, {"nosuch", "scale", -1},
    };
    for (const auto& c : ints) EXPECT_EQ(s.get_int(c.section, c.key, -1, 0, 10), c.expected) << c.key;
    // The stored 3 gives the default and is not pulled down to 2.
    EXPECT_EQ(s.get_int("screen", "scale", -1, 0, 2), -1) << "out of range";
    EXPECT_EQ(s.get_int("game", "demo_after", -1, 0, 100), 12) << "names in any case, blanks and tabs around";
    EXPECT_EQ(s.get_int("keys", "hidden", -1, 0, 10), -1) << "entries after a damaged header are in no section";
    struct {
        const char *key, *expected;
    } keys[] = {
        {"fire", "RCONTROL"}, {"up", "default"},  // a "#" comment
        {"down", "default"},                      // a ";" comment
        {"left", "A"},                            // the first of two
        {"right", "default"},                     // not UTF-8: damaged
    };
    for (const auto& c : keys) EXPECT_EQ(s.get_string("keys", c.key, "default"), c.expected) << c.key;
}

TEST(SettingsFile, UnknownEntriesSurviveASave) {
    use_allegro_memory();
    TEMP_DIR dir;
    // The first entry stands above any header and is looked up under the empty section name.
    write_text("quax.cfg", "top = level\n[future]\nwidget = blue\n[screen]\nscale = 2\n");
    SETTINGS_FILE s;
    s.load("quax.cfg");
    s.set_int("screen", "scale", 4);
    s.set_string("keys", "fire", "SPACE");
    ASSERT_TRUE(s.save("quax.cfg"));

    // A second object reads the file afresh, so the checks see what reached the disk and not what
    // s still holds.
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
    // A value is set first to show that loading a missing file empties the object instead of
    // leaving it as it was.
    s.set_int("screen", "scale", 2);
    s.load("quax.cfg");
    EXPECT_EQ(s.text(), "");
    std::vector<unsigned char> junk(5000);
    // As 131 is odd, the sequence 7, 138, 13 and so on passes through all 256 byte values before
    // it repeats, NUL and newline among them.
    for (size_t i = 0; i < junk.size(); i++) junk[i] = (unsigned char)(i * 131 + 7);
    write_bytes("quax.cfg", junk);
    s.load("quax.cfg");
    EXPECT_EQ(s.get_int("screen", "scale", 1, 0, 4), 1);
    EXPECT_TRUE(s.save("quax.cfg"));
}

// What a save writes: the file as it was, but for the lines whose values
// changed, new keys at the end of their section's entries and new sections
// at the end, in the file's own line ending.
TEST(SettingsFile, ASaveChangesOnlyWhatChanged) {
    use_allegro_memory();
    struct Case {
        const char* what;
        const char* before;
        std::function<void(SETTINGS_FILE&)> change;
        const char* after;
    };
    const Case cases[] = {
        {"a hand-edited file",
         "# Q.U.A.X. settings, edited by hand\n"
         "; the semicolon kind too\n"
         "\n"
         "[sound]\n"
         "music_volume=7   \n"
         "effects_volume = 3\n"
         "; louder later\n"
         "\n"
         "[screen]\n"
         "scale = 1\n"
         "[future]\n"
         "widget = blue\n",
         [](SETTINGS_FILE& s) {
             // Only the value's own characters are replaced: the missing blanks around the equals
             // sign and the three trailing ones stay.
             s.set_int("sound", "music_volume", 9);
             // Setting the value already there must leave the line as it is.
             s.set_int("sound", "effects_volume", 3);
             // A new key goes straight after the section's last entry, ahead of the comment and
             // blank line that follow.
             s.set_int("sound", "balance", 0);
             // Names match in any case, and the file's own spelling is kept.
             s.set_int("SCREEN", "Scale", 2);
             s.set_string("keys", "fire", "SPACE");
         },
         "# Q.U.A.X. settings, edited by hand\n"
         "; the semicolon kind too\n"
         "\n"
         "[sound]\n"
         "music_volume=9   \n"
         "effects_volume = 3\n"
         "balance = 0\n"
         "; louder later\n"
         "\n"
         "[screen]\n"
         "scale = 2\n"
         "[future]\n"
         "widget = blue\n"
         "\n"
         "[keys]\n"
         "fire = SPACE\n"},
        {"line endings of Windows, none at the end", "[screen]\r\nscale = 1",
         [](SETTINGS_FILE& s) {
             // The last line has no line ending. It gains one, in the file's \r\n form, because a
             // new section has to follow it.
             s.set_int("screen", "scale", 2);
             s.set_string("game", "difficulty", "hard");
         },
         "[screen]\r\nscale = 2\r\n\r\n[game]\r\ndifficulty = hard\r\n"},
        {"damaged lines and empty values", "\xfd\x80\x80\x80\x80\x80\n[keys]\nfire =\nup = \xff\n[bro ken\n",
         [](SETTINGS_FILE& s) {
             // The empty value is filled in place, with a blank added after the equals sign.
             s.set_string("keys", "fire", "SPACE");
             // The damaged line is kept and a good one goes in above it. The first readable entry
             // for a key counts, so the next load finds UP.
             s.set_string("keys", "up", "UP");
             // An entry without a section has to go above the first header, since below one it
             // would belong to that section.
             s.set_string("", "top", "1");
         },
         "top = 1\n\xfd\x80\x80\x80\x80\x80\n[keys]\nfire = SPACE\nup = UP\nup = \xff\n[bro ken\n"},
        {"no file", "",
         [](SETTINGS_FILE& s) {
             // Setting a new key twice must leave one line holding the later value.
             s.set_int("screen", "scale", 2);
             s.set_int("screen", "scale", 3);
         },
         "[screen]\nscale = 3\n"},
    };
    for (const Case& c : cases) {
        TEMP_DIR dir;
        // An empty text means that no file is made, so the load meets a missing one.
        if (*c.before) write_text("quax.cfg", c.before);
        SETTINGS_FILE s;
        s.load("quax.cfg");
        // Checking the text before the change tells a fault in loading from one in editing.
        EXPECT_EQ(s.text(), c.before) << c.what << ": as read";
        c.change(s);
        ASSERT_TRUE(s.save("quax.cfg")) << c.what;
        EXPECT_EQ(saved_text(), c.after) << c.what;
    }
}

// Bytes that put the library's own reader into an endless loop (a UTF-8
// lead byte for a character of 2^30 or more) are a damaged line like any
// other, in a comment or a value.
TEST(SettingsFile, NoBytesStopTheReading) {
    use_allegro_memory();
    TEMP_DIR dir;
    write_text("quax.cfg", "# \xfd\x80\x80\x80\x80\x80\n[screen]\nscale = 2\nname = \xfd\x80\x80\x80\x80\x80\n");
    // The reading runs in a child process with a time limit, so an endless loop fails this test
    // instead of hanging the whole run.
    EXPECT_TRUE(in_child_within(20, [] {
        SETTINGS_FILE s;
        s.load("quax.cfg");
        return s.get_int("screen", "scale", 0, 0, 4) == 2 && s.get_string("screen", "name", "none") == "none";
    }));
}

// A file beyond what is read is read up to its last whole line there, and
// is never saved over: the player's file stays as it is.
TEST(SettingsFile, ALargerFileIsNeverSavedOver) {
    use_allegro_memory();
    TEMP_DIR dir;
    std::string big = "[game]\ndemo_after = 7\n";
    // "scale = 12345" is cut after "scale = 12" by the limit.
    const std::string cut_line = "scale = 12345\n";
    // The section is opened before the padding so that the cut line at the limit belongs to it.
    big += "[screen]\n";
    while (big.size() < MAX_SETTINGS_FILE_BYTES) big += "# padding of a hand-made file\n";
    // The loop has filled the text to the limit or beyond, so this only shortens it. With the
    // newline added next, 10 bytes remain below the limit, just the length of "scale = 12".
    big.resize(MAX_SETTINGS_FILE_BYTES - 11);
    big += "\n" + cut_line + "[sound]\nmusic_volume = 2\n";
    write_text("quax.cfg", big);
    SETTINGS_FILE s;
    testing::internal::CaptureStderr();
    s.load("quax.cfg");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("quax.cfg is larger than 64 KiB"), std::string::npos) << said;
    EXPECT_EQ(s.get_int("game", "demo_after", 0, 0, 100), 7);
    // 12 lies within the range asked for, so reading the shortened line would show up as 12
    // instead of the default 0.
    EXPECT_EQ(s.get_int("screen", "scale", 0, 0, 100), 0) << "a line cut short is not read";
    // The section lies wholly past the limit, so the default 5 comes back and not the file's 2.
    EXPECT_EQ(s.get_int("sound", "music_volume", 5, 0, 10), 5);
    s.set_int("game", "demo_after", 9);
    testing::internal::CaptureStderr();
    // The save reports success although it leaves the file alone, so its result does not tell a
    // caller that the change was kept.
    EXPECT_TRUE(s.save("quax.cfg"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once, at the reading";
    EXPECT_EQ(saved_text(), big);
}

}  // namespace
