// SPDX-License-Identifier: GPL-3.0-or-later
// The game's music: pieces found and loaded by name, their volume, lowering and silencing.
#include "audio/music.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "audio/music_stream.h"
#include "display/soundsys.h"
#include "system/file_io.h"

MUSIC music;

namespace {

// A paused game's music plays on at a quarter of its volume.
const float LOWERED_GAIN = 0.25f;
// A module's file is not read past this.
const size_t MAX_MODULE_BYTES = 16 << 20;

}  // namespace

// The log's name is taken before the output is tried, so pieces are logged even when no output
// opens. The gain is set ahead of loading, so the first piece fades in towards the right volume.
void MUSIC::start() {
    const char* log = getenv("QUAX_MUSIC_LOG");
    log_file = log ? log : "";
    if (!MUSIC_STREAM::start(&player)) return;
    apply_gain();
    load();
}

// The player needs 100 ms to glide from full level to 0, and the latency is added for sound
// already on its way out.
void MUSIC::stop() {
    if (!MUSIC_STREAM::running()) return;
    player.set_gain(0);
    rest(100 + MUSIC_STREAM::latency_ms());
    MUSIC_STREAM::stop();
}

// Asking for the same name returns early, so a different `loop` is then ignored. Without an output
// the request is only remembered, and start() loads it.
void MUSIC::play(const std::string& name, bool loop) {
    if (name == asked) return;
    asked = name;
    asked_loop = loop;
    if (on_play) on_play(name);
    if (!log_file.empty())
        if (FILE* f = fopen(log_file.c_str(), "a")) {
            fprintf(f, "%s\n", name.empty() ? "-" : name.c_str());
            fclose(f);
        }
    if (MUSIC_STREAM::running()) load();
}

// An empty name reads no file; the player takes the empty bytes as a fade to silence and reports
// no error.
void MUSIC::load() {
    if (loaded == asked) return;
    loaded = asked;
    std::vector<unsigned char> bytes;
    for (const std::string& folder : {own_folder, std::string("music")}) {
        if (asked.empty() || folder.empty()) continue;
        if (read_whole_file((folder + "/" + asked + ".xm").c_str(), bytes, MAX_MODULE_BYTES)) break;
    }
    if (!player.play(std::vector<char>(bytes.begin(), bytes.end()), asked_loop))
        fprintf(stderr, "quax: music/%s.xm is not a module\n", asked.c_str());
}

void MUSIC::set_volume(int level) {
    volume = level;
    apply_gain();
}

void MUSIC::set_lowered(bool on) {
    if (on == lowered) return;
    lowered = on;
    apply_gain();
}

void MUSIC::set_silenced(bool on) {
    if (on == silenced) return;
    silenced = on;
    apply_gain();
}

// Silencing overrides the volume and the lowering but changes neither, so lifting it brings back
// the former gain.
void MUSIC::apply_gain() {
    float g = silenced ? 0.0f : volume_gain(volume) * (lowered ? LOWERED_GAIN : 1.0f);
    player.set_gain(g);
}
