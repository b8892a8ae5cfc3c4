// Any bytes as a scripted enemy's program file: loaded by the enemy, which
// then ticks a few hundred times at the game's instruction budget. Nothing a
// file holds may crash, hang or reach outside the machine.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "actors/aiactor.h"

static std::string program_file;

static void remove_program_file() { remove(program_file.c_str()); }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    const char* tmp = getenv("TMPDIR");
    program_file = std::string(tmp ? tmp : P_tmpdir) + "/quax_fuzz_enemyvm_" + std::to_string(getpid()) + ".ai";
    atexit(remove_program_file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = fopen(program_file.c_str(), "wb");
    if (!f) return 0;
    fwrite(data, 1, size, f);
    fclose(f);

    AIACTOR enemy;
    enemy.load_ai(program_file.c_str());
    for (int tick = 0; tick < 300; ++tick) enemy.tick(nullptr);
    return 0;
}
