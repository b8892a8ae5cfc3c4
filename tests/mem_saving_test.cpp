// Every file the game writes goes through one save: a write that fails (a
// full disk, here a file size limit) keeps the old file, and whatever lies
// under the temporary name, a planted link included, is removed rather
// than written through.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "app/player_file.h"
#include "app/settings_file.h"
#include "frontend/hof.h"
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

}  // namespace
