// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "quax.hof": a table that loads holds at most its ten rows,
// highest score first, and what it saves loads back as the same table.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frontend/hof.h"
#include "input_file.h"

static INPUT_FILE hof_file("quax.hof");
static INPUT_FILE saved_file("saved.hof");

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!hof_file.write(data, size)) return 0;
    HOF hof(10);
    if (!hof.load(hof_file.name())) return 0;
    int rows = 0;
    while (hof.get_entry_name(rows)) {
        if (rows > 0 && hof.get_entry_score(rows) > hof.get_entry_score(rows - 1)) abort();
        rows++;
    }
    if (rows < 1 || rows > 10) abort();

    if (!hof.save(saved_file.name())) abort();
    HOF again(10);
    if (!again.load(saved_file.name())) abort();
    for (int i = 0; i <= rows; i++) {
        const char* a = hof.get_entry_name(i);
        const char* b = again.get_entry_name(i);
        if ((a == nullptr) != (b == nullptr) || (a && strcmp(a, b) != 0)) abort();
        if (hof.get_entry_score(i) != again.get_entry_score(i)) abort();
    }
    return 0;
}
