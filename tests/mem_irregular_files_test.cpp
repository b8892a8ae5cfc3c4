// SPDX-License-Identifier: GPL-3.0-or-later
// A FIFO or a device in place of a file the game reads: it is never opened
// for reading in full (a FIFO would hold the game forever) and counts as
// missing.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "actors/enemyvm.h"
#include "dat_writer.h"
#include "display/soundsys.h"
#include "frontend/hof.h"
#include "frontend/intro_text.h"
#include "level/level.h"
#include "settings/player_file.h"
#include "settings/settings_file.h"
#include "system/datafile_check.h"
#include "test_support.h"

namespace {

// Puts a FIFO and then a link to /dev/zero under the name of each file the readers take, seven
// names by two kinds, and expects each reader to find nothing there. The readers table pairs a
// name with a check that is true only if the load left its target empty or unchanged, and the
// loops at the end make the node and run the check in a child process.
TEST(IrregularFiles, AFifoOrADeviceCountsAsMissing) {
    use_allegro_memory();
    struct Reader {
        const char* file;
        std::function<bool()> found_nothing;
    };
    const Reader readers[] = {
        {"quax.hof", [] { return !HOF(10).load("quax.hof"); }},
        {"quax.player",
         [] {
             // Values no file supplied, so finding both unchanged shows that nothing was read into
             // them.
             char name[32] = "Old";
             int control = 2;
             read_player_file("quax.player", name, &control);
             return strcmp(name, "Old") == 0 && control == 2;
         }},
        {"quax.cfg",
         [] {
             SETTINGS_FILE settings;
             settings.load("quax.cfg");
             return settings.text().empty();
         }},
        {"story.txt", [] { return INTRO_TEXT("story.txt", font).get_line(0) == nullptr; }},
        {"level.pcx",
         [] {
             LEVEL level;
             // A missing level must give no message, unlike a damaged one, so the captured text
             // has to be empty.
             testing::internal::CaptureStderr();
             const bool loaded = level.load_tile_data("level.pcx");
             return !loaded && testing::internal::GetCapturedStderr().empty();
         }},
        {"enemy.ai", [] { return !ENEMYVM(nullptr).load_program_file("enemy.ai"); }},
        {"sounds.dat",
         [] {
             SOUNDSYS sounds;
             sounds.load("sounds.dat");
             return check_datafile("sounds.dat") == DATAFILE_MISSING && sounds.count == 0;
         }},
    };
    struct Kind {
        const char* what;
        // Returns void because ASSERT_EQ needs that; a failed assertion leaves this function only,
        // not the test.
        std::function<void(const char*)> make;
    };
    const Kind kinds[] = {
        {"a FIFO", [](const char* name) { ASSERT_EQ(mkfifo(name, 0644), 0); }},
        {"a device", [](const char* name) { ASSERT_EQ(symlink("/dev/zero", name), 0); }},
    };
    for (const Kind& k : kinds)
        for (const Reader& r : readers) {
            // A new directory for each pair, since mkfifo and symlink fail on a name that exists.
            TEMP_DIR dir;
            k.make(r.file);
            EXPECT_TRUE(in_child_within(30, r.found_nothing)) << k.what << " as " << r.file;
        }
}

}  // namespace
