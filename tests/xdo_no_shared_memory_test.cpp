// SPDX-License-Identifier: GPL-3.0-or-later
// A game whose X server cannot map its shared memory (the server in another
// IPC namespace, as in a container) still runs: it says so once, shows its
// picture through plain X requests and ends as usual.
#include <string>

#include "game_run.h"
#include "test_support.h"

namespace {

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

TEST(NoSharedMemory, AGameInAnotherIpcNamespaceShowsItsPictureAndEndsWell) {
    if (system("unshare --ipc true 2>/dev/null") != 0)
        GTEST_SKIP() << "unshare --ipc is not permitted here: a separate IPC namespace cannot be made";
    TEMP_DIR dir;
    link_data();
    GAME_RUN game({"--ipc", QUAX_BINARY, "-w"}, "/usr/bin/unshare");
    ASSERT_TRUE(game.find_window(30)) << file_text("game.err");
    game.end_intro();
    EXPECT_TRUE(wait_for_main_menu(game, 20)) << file_text("game.err");
    game.keys(exit_keys());
    EXPECT_EQ(game.wait_exit(20), 0) << file_text("game.err");
    EXPECT_EQ(count_of(file_text("game.err"), "cannot share memory"), 1u) << file_text("game.err");
}

}  // namespace
