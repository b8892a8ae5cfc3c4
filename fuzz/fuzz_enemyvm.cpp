// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an enemy's program file: loaded as the game loads it, then run
// for a few hundred ticks at the game's instruction budget. Nothing a file
// holds may crash, hang or reach outside the machine.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "actors/enemyvm.h"
#include "app/globals.h"
#include "input_file.h"

static INPUT_FILE program_file("program.ai");

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!program_file.write(data, size)) return 0;
    ENEMYVM vm(nullptr);
    vm.load_program_file(program_file.name());
    for (int tick = 0; tick < 300; ++tick) vm.tick(nullptr, globals.vm_speed / 60);
    return 0;
}
