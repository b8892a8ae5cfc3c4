// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering the modules with libxmp, with the fades between pieces and the glides between volumes.
#include "audio/music_player.h"

#include <xmp.h>

#include <algorithm>
#include <cstring>

namespace {

// A change of piece fades over a quarter second each way; a new volume
// glides in a tenth. Steps per sample of the level.
const float SWITCH_STEP = 1.0f / (0.25f * MUSIC_PLAYER::RATE);
const float GLIDE_STEP = 1.0f / (0.1f * MUSIC_PLAYER::RATE);

}  // namespace

struct MUSIC_PLAYER::PIECE {
    xmp_context context;
    bool loop;
    bool ended;
};

MUSIC_PLAYER::MUSIC_PLAYER() {}

MUSIC_PLAYER::~MUSIC_PLAYER() {
    release(current);
    release(next);
}

void MUSIC_PLAYER::release(PIECE* p) {
    if (!p) return;
    xmp_end_player(p->context);
    xmp_release_module(p->context);
    xmp_free_context(p->context);
    delete p;
}

bool MUSIC_PLAYER::play(const std::vector<char>& bytes, bool loop) {
    PIECE* p = nullptr;
    bool loaded = false;
    if (!bytes.empty()) {
        xmp_context c = xmp_create_context();
        if (xmp_load_module_from_memory(c, bytes.data(), (long)bytes.size()) == 0) {
            if (xmp_start_player(c, RATE, 0) == 0) {
                xmp_set_player(c, XMP_PLAYER_INTERP, XMP_INTERP_SPLINE);
                p = new PIECE{c, loop, false};
                loaded = true;
            } else {
                xmp_release_module(c);
            }
        }
        if (!p) xmp_free_context(c);
    }
    PIECE* dropped;
    {
        std::lock_guard<std::mutex> hold(lock);
        dropped = next;
        next = p;
        switching = true;
    }
    release(dropped);  // a piece that never got its turn
    return loaded || bytes.empty();
}

void MUSIC_PLAYER::set_gain(float g) {
    std::lock_guard<std::mutex> hold(lock);
    gain = std::clamp(g, 0.0f, 1.0f);
}

bool MUSIC_PLAYER::sounding() {
    std::lock_guard<std::mutex> hold(lock);
    return (current && !current->ended) || switching;
}

void MUSIC_PLAYER::render_piece(int16_t* out, int frames) {
    if (!current || current->ended) {
        memset(out, 0, (size_t)frames * 4);
        return;
    }
    int r = xmp_play_buffer(current->context, out, frames * 4, current->loop ? 0 : 1);
    if (r != 0) {
        // A piece played once has ended: silence from here.
        current->ended = true;
        memset(out, 0, (size_t)frames * 4);
    }
}

void MUSIC_PLAYER::render_faded(int16_t* out, int frames, float target) {
    render_piece(out, frames);
    const float step = switching || fading_in ? SWITCH_STEP : GLIDE_STEP;
    for (int i = 0; i < frames; i++) {
        if (level < target)
            level = std::min(target, level + step);
        else if (level > target)
            level = std::max(target, level - step);
        out[2 * i] = (int16_t)(out[2 * i] * level);
        out[2 * i + 1] = (int16_t)(out[2 * i + 1] * level);
    }
    if (level == target) fading_in = false;
}

void MUSIC_PLAYER::render(int16_t* out, int frames) {
    PIECE* old = nullptr;
    {
        std::lock_guard<std::mutex> hold(lock);
        // A switch waits for silence, so the old piece fades fully first.
        if (switching && (level <= 0 || !current || current->ended)) {
            old = current;
            current = next;
            next = nullptr;
            switching = false;
            fading_in = true;
            level = 0;
        }
        const float target = switching ? 0.0f : gain;
        // Silenced, the piece waits where it is (and costs nothing) until
        // it is heard again.
        if (target == 0 && level == 0)
            memset(out, 0, (size_t)frames * 4);
        else
            render_faded(out, frames, target);
    }
    release(old);
}
