// SPDX-License-Identifier: GPL-3.0-or-later
// A process killed at any moment of its saving leaves each of the game's
// files whole: the one it had before, or the one it was writing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "frontend/hof.h"
#include "settings/player_file.h"
#include "test_support.h"

namespace {

using BYTES = std::vector<unsigned char>;

// The two tables the saving process writes in turn, long enough that a
// kill often lands inside a write.
void fill(HOF& hof, int which) {
    for (int i = 0; i < 10; i++)
        hof.add_entry((std::string(200, which ? 'b' : 'a') + std::to_string(i)).c_str(), 1000 * (which + 1) - i);
}

BYTES saved_bytes(const char* file, int which) {
    HOF hof(10);
    fill(hof, which);
    EXPECT_TRUE(hof.save(file));
    BYTES b = read_bytes(file);
    remove(file);
    return b;
}

TEST(SaveKill, EveryKillLeavesAWholeFile) {
    use_allegro_memory();
    TEMP_DIR dir;
    const BYTES hof_files[2] = {saved_bytes("quax.hof", 0), saved_bytes("quax.hof", 1)};
    const BYTES player_files[2] = {{0, 0, 0, 4, 'A', 'n', 'n', 0, 0, 0, 0, 1},
                                   {0, 0, 0, 4, 'B', 'o', 'b', 0, 0, 0, 0, 3}};
    HOF first(10);
    fill(first, 0);
    ASSERT_TRUE(first.save("quax.hof"));
    ASSERT_TRUE(write_player_file("quax.player", "Ann", 1));

    std::mt19937 random(7);
    for (int round = 0; round < 40; round++) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            HOF tables[2] = {HOF(10), HOF(10)};
            fill(tables[0], 0);
            fill(tables[1], 1);
            for (int n = 0;; n++) {
                tables[n & 1].save("quax.hof");
                write_player_file("quax.player", n & 1 ? "Bob" : "Ann", n & 1 ? 3 : 1);
            }
        }
        usleep(1000 + random() % 20000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const BYTES hof = read_bytes("quax.hof");
        const BYTES player = read_bytes("quax.player");
        EXPECT_TRUE(hof == hof_files[0] || hof == hof_files[1]) << "round " << round << ": " << hof.size() << " bytes";
        EXPECT_TRUE(player == player_files[0] || player == player_files[1]) << "round " << round;
    }
}

}  // namespace
