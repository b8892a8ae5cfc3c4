// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the game writes goes through one save: a write that fails (a
// full disk, here a file size limit) keeps the old file, and whatever lies
// under the temporary name, a planted link included, is removed rather
// than written through. A file that is a symbolic link is saved through
// it: the file it leads to is replaced, and the link stays.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "frontend/hof.h"
#include "settings/player_file.h"
#include "settings/settings_file.h"
#include "test_support.h"

namespace {

bool exists(const char* name) {
    struct stat st;
    return lstat(name, &st) == 0;
}

// Each file as the game saves it, with contents other than the old ones.
struct SAVER {
    const char* file;
    std::function<bool()> save;
};

const SAVER savers[] = {
    {"quax.hof",
     [] {
         HOF hof(10);
         hof.reset(std_hof_name, made_up_scores);
         return hof.save("quax.hof");
     }},
    {"quax.player", [] { return write_player_file("quax.player", "Bob", 3); }},
    {"quax.cfg",
     [] {
         SETTINGS_FILE settings;
         settings.set_string("game", "note", "new");
         return settings.save("quax.cfg");
     }},
};

TEST(Saving, AWriteThatFailsKeepsTheOldFile) {
    use_allegro_memory();
    TEMP_DIR dir;
    HOF hof(10);
    hof.add_entry("Ann", 5);
    ASSERT_TRUE(hof.save("quax.hof"));
    ASSERT_TRUE(write_player_file("quax.player", "Ann", 1));
    SETTINGS_FILE settings;
    settings.set_string("game", "note", "old");
    ASSERT_TRUE(settings.save("quax.cfg"));
    for (const SAVER& s : savers) {
        const Bytes before = read_bytes(s.file);
        // No file may grow past 8 bytes, as on a disk that is all but full;
        // with the signal that says so ignored, the writes fail instead.
        EXPECT_TRUE(in_child_within(30,
                                    [&] {
                                        signal(SIGXFSZ, SIG_IGN);
                                        const rlimit limit = {8, 8};
                                        setrlimit(RLIMIT_FSIZE, &limit);
                                        return !s.save();
                                    }))
            << s.file << ": the save said it succeeded";
        EXPECT_EQ(read_bytes(s.file), before) << s.file;
        EXPECT_FALSE(exists((std::string(s.file) + ".tmp").c_str())) << s.file;
    }
}

TEST(Saving, WhatLiesUnderTheTemporaryNameIsRemovedNeverFollowed) {
    use_allegro_memory();
    const Bytes victim = text("not the game's");
    struct Case {
        const char* what;
        std::function<void(const std::string& tmp)> plant;
    };
    const Case cases[] = {
        {"a link to another file", [](const std::string& tmp) { ASSERT_EQ(symlink("victim", tmp.c_str()), 0); }},
        {"a link to nowhere", [](const std::string& tmp) { ASSERT_EQ(symlink("nowhere", tmp.c_str()), 0); }},
        {"a FIFO", [](const std::string& tmp) { ASSERT_EQ(mkfifo(tmp.c_str(), 0644), 0); }},
        {"a stale temporary file", [](const std::string& tmp) { write_bytes(tmp, text("stale")); }},
    };
    for (const Case& c : cases)
        for (const SAVER& s : savers) {
            TEMP_DIR dir;
            write_bytes("victim", victim);
            const std::string tmp = std::string(s.file) + ".tmp";
            c.plant(tmp);
            // Made as every other file of the game: mode 0644.
            EXPECT_TRUE(in_child_within(30,
                                        [&] {
                                            umask(0);
                                            return s.save();
                                        }))
                << c.what << ", " << s.file;
            EXPECT_EQ(read_bytes("victim"), victim) << c.what << ", " << s.file;
            EXPECT_FALSE(exists("nowhere")) << c.what << ", " << s.file;
            EXPECT_FALSE(exists(tmp.c_str())) << c.what << ", " << s.file;
            struct stat st;
            ASSERT_EQ(lstat(s.file, &st), 0) << c.what << ", " << s.file;
            EXPECT_TRUE(S_ISREG(st.st_mode)) << c.what << ", " << s.file;
            EXPECT_EQ(st.st_mode & 0777, 0644u) << c.what << ", " << s.file;
        }
}

TEST(Saving, ALinkIsSavedThroughToTheFileItLeadsTo) {
    use_allegro_memory();
    struct Case {
        const char* what;
        const char* link_to;  // from the file's name
        const char* target;   // the file saved
    };
    const Case cases[] = {
        {"a link into another folder", "dotfiles/saved", "dotfiles/saved"},
        {"a link to a link", "dotfiles/second", "dotfiles/saved"},
        {"a link to a file not made yet", "dotfiles/new", "dotfiles/new"},
    };
    for (const Case& c : cases)
        for (const SAVER& s : savers) {
            TEMP_DIR dir;
            ASSERT_TRUE(s.save());
            const Bytes expected = read_bytes(s.file);
            unlink(s.file);
            ASSERT_EQ(mkdir("dotfiles", 0755), 0);
            write_bytes("dotfiles/saved", text("old"));
            ASSERT_EQ(symlink("saved", "dotfiles/second"), 0);
            ASSERT_EQ(symlink(c.link_to, s.file), 0);
            EXPECT_TRUE(s.save()) << c.what << ", " << s.file;
            struct stat st;
            ASSERT_EQ(lstat(s.file, &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.what << ", " << s.file << ": the link stays";
            EXPECT_EQ(read_bytes(c.target), expected) << c.what << ", " << s.file;
            EXPECT_FALSE(exists((std::string(c.target) + ".tmp").c_str())) << c.what << ", " << s.file;
            EXPECT_FALSE(exists((std::string(s.file) + ".tmp").c_str())) << c.what << ", " << s.file;
        }
}

}  // namespace
