// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUDIO_MUSIC_H
#define QUAX_AUDIO_MUSIC_H

#include <functional>
#include <string>

#include "audio/music_player.h"

// The game's music: which piece is asked for, at what volume, lowered or
// silenced. Pieces are modules named music/NAME.xm: a player's own folder
// is looked in first, then the data folder's, so a player may put any
// module of that name in place of a piece.
// Without a sound driver or without the file nothing is heard, and the
// game goes on as it would.
class MUSIC {
public:
    // Told of every change of piece ("" is silence); for tests.
    std::function<void(const std::string&)> on_play;

    // After the sound driver is installed: opens the output and goes on
    // with the piece asked for. The file named by the environment variable
    // QUAX_MUSIC_LOG, if any, gets a line for each change of piece.
    void start();
    // Before the sound driver goes: fades out and closes the output.
    void stop();
    // The folder of the player's own modules, looked in before "music".
    void look_first_in(const std::string& folder) { own_folder = folder; }

    // The piece NAME; the one playing goes on when it is asked again. A
    // looping piece plays until another is asked for, the others once.
    void play(const std::string& name, bool loop);
    const std::string& playing() const { return asked; }
    // The music volume setting, 0 (off) to 10.
    void set_volume(int level);
    // Lowered while the game is paused; silenced while the game is away
    // (its window without the focus, say).
    void set_lowered(bool on);
    void set_silenced(bool on);

private:
    MUSIC_PLAYER player;
    std::string asked;
    bool asked_loop = false;
    std::string loaded;  // the piece the player holds
    int volume = 7;
    bool lowered = false, silenced = false;
    std::string log_file;
    std::string own_folder;

    void load();
    void apply_gain();
};

extern MUSIC music;

#endif
