// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a replay file: refused with a reason, or read into a record
// whose stream walks to its end and whose bytes read back the same.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "autopilot/game_record.h"
#include "input_file.h"

static INPUT_FILE replay_file("fuzz.qrp");

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!replay_file.write(data, size)) return 0;
    GAME_RECORD record;
    if (!record.load(replay_file.name()).empty()) return 0;
    long steps = 0;
    record.play([&steps](const PLAY_EVENT&) { steps++; }, [&steps](const TICK_INPUT&) { return ++steps < 100000; });
    GAME_RECORD again;
    if (!again.parse(record.bytes()).empty() || again.bytes() != record.bytes()) abort();
    return 0;
}
