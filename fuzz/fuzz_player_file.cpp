// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "quax.player": the name read stays a string within the
// 32-byte buffer of at most 30 bytes, and what is written reads back the same.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "input_file.h"
#include "settings/player_file.h"

static INPUT_FILE player_file("quax.player");
static INPUT_FILE saved_file("saved.player");

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!player_file.write(data, size)) return 0;
    char name[32];
    memset(name, 0, sizeof name);
    int control = 2;
    read_player_file(player_file.name(), name, &control);
    if (memchr(name, 0, 31) == nullptr) abort();

    if (!write_player_file(saved_file.name(), name, control)) abort();
    char again[32];
    memset(again, 0x55, sizeof again);
    int control_again = -12345;
    read_player_file(saved_file.name(), again, &control_again);
    if (strcmp(name, again) != 0 || control != control_again) abort();
    return 0;
}
