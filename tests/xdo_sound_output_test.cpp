// SPDX-License-Identifier: GPL-3.0-or-later
// The game's real sound output: the whole game started with a private ALSA setting that writes whatever it plays
// to a file (ALSA's file plugin over its null device, no sound card needed), and the file measured.
#include <gtest/gtest.h>

#include <thread>

#include "game_run.h"
#include "loudness_meter.h"
#include "offline_mixer.h"
#include "test_support.h"

namespace {

// What the file plugin wrote: a WAV file of signed 16-bit stereo frames
// after its 44-byte header.
STEREO_SOUND recorded(const std::string& wav) {
    const std::vector<unsigned char> bytes = read_bytes(wav);
    STEREO_SOUND s;
    for (size_t at = 44; at + 4 <= bytes.size(); at += 4) {
        s.left.push_back((float)(int16_t)(bytes[at] | bytes[at + 1] << 8) / 32768.0f);
        s.right.push_back((float)(int16_t)(bytes[at + 2] | bytes[at + 3] << 8) / 32768.0f);
    }
    return s;
}

}  // namespace

TEST(SoundOutput, TheIntroSoundsAsTheMixIsMadeAndNothingClips) {
    TEMP_DIR dir;
    link_data();
    write_text(".asoundrc", "pcm.!default { type file; slave { pcm \"null\" } file \"" + dir.path() +
                                "/out.wav\"; format \"wav\" }\n");
    ENV_VAR home("HOME", dir.path());
    {
        GAME_RUN game({"-w"});
        ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
        // The title theme under the story, heard from its start.
        std::this_thread::sleep_for(std::chrono::seconds(10));
        EXPECT_TRUE(game.close_window());
        EXPECT_EQ(game.wait_exit(20), 0) << file_text("game.err");
    }
    const STEREO_SOUND heard = recorded(dir.path() + "/out.wav");
    ASSERT_GT(heard.seconds(), 8.0) << "the game plays through its own output at the pace of the clock";
    EXPECT_LT(true_peak_dbtp(heard), -1.0);

    // The same stretch of the piece, mixed offline at the default volumes.
    OFFLINE_MIXER mixer;
    mixer.play_music("title", true);
    const STEREO_SOUND made = mixer.render(heard.seconds());
    EXPECT_NEAR(integrated_lufs(heard), integrated_lufs(made), 2.0);
}
