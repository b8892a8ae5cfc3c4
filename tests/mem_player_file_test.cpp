// SPDX-License-Identifier: GPL-3.0-or-later
// "quax.player": exact bytes, reading back, damaged files and safe saving.
#include <sys/stat.h>

#include <cstring>

#include "app/player.h"
#include "settings/player_file.h"
#include "system/file_io.h"
#include "test_support.h"

namespace {

// The stored length counts the closing zero byte: 15 letters give 16, and an empty name gives 1,
// not 0. The control number follows directly after the zero.
TEST(PlayerFile, ExactBytes) {
    use_allegro_memory();
    TEMP_DIR dir;
    ASSERT_TRUE(write_player_file("quax.player", "ABCDEFGHIJKLMNO", 3));
    EXPECT_EQ(read_bytes("quax.player"), cat({be(16), text("ABCDEFGHIJKLMNO"), {0}, be(3)}));
    ASSERT_TRUE(write_player_file("quax.player", "", 2));
    EXPECT_EQ(read_bytes("quax.player"), cat({be(1), {0}, be(2)}));
}

TEST(PlayerFile, ReadsBackAndCutsNamesToWhatTheNameEntryTakes) {
    use_allegro_memory();
    TEMP_DIR dir;
    ASSERT_TRUE(write_player_file("quax.player", "Bodkin", 1));
    // Name and control start with values different from the stored ones, so a read that does
    // nothing cannot pass.
    char name[32] = {0};
    int control = 2;
    read_player_file("quax.player", name, &control);
    EXPECT_STREQ(name, "Bodkin");
    EXPECT_EQ(control, 1);

    // Characters, not bytes: four of two bytes each, then more than fit.
    const std::string four_umlauts = "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA9";
    // The 40 letters are more than the 32-byte buffer holds, and the second name is exactly as
    // long as allowed. In the third the umlauts take eight bytes but count as four characters; a
    // cut by bytes would lose four of the letters after them.
    const struct {
        std::string stored, read;
    } names[] = {
        {std::string(40, 'n'), std::string(NAME_CHARS, 'n')},
        {std::string(NAME_CHARS, 'm'), std::string(NAME_CHARS, 'm')},
        {four_umlauts + std::string(20, 'u'), four_umlauts + std::string(NAME_CHARS - 4, 'u')},
    };
    for (const auto& n : names) {
        ASSERT_TRUE(write_player_file("quax.player", n.stored.c_str(), 0));
        read_player_file("quax.player", name, &control);
        EXPECT_EQ(std::string(name), n.read);
        EXPECT_EQ(control, 0);
    }
}

TEST(PlayerFile, DamagedFilesNeverReadPastTheData) {
    use_allegro_memory();
    // name and control are what the caller's variables hold after the read. They start as "Old"
    // and 2, so those values in a case mean that the field was left alone.
    struct Case {
        const char* what;
        Bytes bytes;
        const char* name;
        int control;
    };
    // The two fields are judged separately. A bad length leaves no way to find the control, so
    // both stay; a bad name of good length is skipped, and the control after it still counts. With
    // a zero inside the name, "Al" ends there, but the control is read after all six bytes of the
    // stated length.
    const Case cases[] = {
        {"missing", {}, "Old", 2},
        {"ends inside the length", {0, 0}, "Old", 2},
        {"length zero", cat({be(0), be(3)}), "Old", 2},
        {"length negative", cat({be(-5), text("abcdefgh")}), "Old", 2},
        {"length past the end", cat({be(100), text("Ann"), {0}}), "Old", 2},
        {"ends inside the control", cat({be(4), text("Ann"), {0}, {0, 0}}), "Ann", 2},
        {"name without zero byte", cat({be(3), text("Bob"), be(1)}), "Bob", 1},
        {"zero byte inside the name", cat({be(6), text("Al"), {0}, text("xy"), {0}, be(3)}), "Al", 3},
        // A name that is not text is dropped; the value after it is kept.
        {"name of bytes that are not UTF-8", cat({be(4), {'A', 0xFF, 'b', 0}, be(3)}), "Old", 3},
        {"over-long zero in the name", cat({be(5), {'A', 0xC0, 0x80, 'b', 0}, be(3)}), "Old", 3},
        // Control values beyond the devices are the nearest device.
        {"control below the devices", cat({be(4), text("Eve"), {0}, be(-1)}), "Eve", 0},
        {"control one past the devices", cat({be(4), text("Eve"), {0}, be(NR_CONTROLS)}), "Eve", NR_CONTROLS - 1},
        {"control far past the devices", cat({be(4), text("Eve"), {0}, be(0x7FFFFFFF)}), "Eve", NR_CONTROLS - 1},
        {"name reaching past the part of the file that is read",
         cat({be((int)MAX_SETTINGS_FILE_BYTES), text(std::string(MAX_SETTINGS_FILE_BYTES - 1, 'n')), {0}, be(1)}),
         "Old", 2},
        {"name in UTF-8", cat({be(5), text("Zo\xC3\xAB"), {0}, be(1)}), "Zo\xC3\xAB", 1},
        {"whole", cat({be(4), text("Eve"), {0}, be(0)}), "Eve", 0},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so that no file of another case can be found, above all in
        // the one where the file is missing.
        TEMP_DIR dir;
        if (std::string(c.what) != "missing") write_bytes("quax.player", c.bytes);
        char name[32] = "Old";
        int control = 2;
        read_player_file("quax.player", name, &control);
        EXPECT_STREQ(name, c.name) << c.what;
        EXPECT_EQ(control, c.control) << c.what;
    }
}

TEST(PlayerFile, FailedWriteKeepsTheOldFile) {
    use_allegro_memory();
    TEMP_DIR dir;
    ASSERT_TRUE(write_player_file("quax.player", "Keep", 1));
    // Whole bytes are compared instead of the values read back, so even a partly rewritten file
    // would show.
    Bytes before = read_bytes("quax.player");
    // A folder where the temporary file should go makes the write fail.
    ASSERT_EQ(mkdir("quax.player.tmp", 0755), 0);
    // The write goes to the temporary name first, so with that name taken by a folder it must fail
    // before quax.player is touched, and report it by returning false.
    EXPECT_FALSE(write_player_file("quax.player", "Lost", 3));
    EXPECT_EQ(read_bytes("quax.player"), before);
}

}  // namespace
