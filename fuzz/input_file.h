// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FUZZ_INPUT_FILE_H
#define QUAX_FUZZ_INPUT_FILE_H

// The file through which a fuzz target hands its input to the game, which
// reads its files by name: one per process in the temporary folder, with the
// suffix the loader goes by, removed when the fuzzer ends.
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

class INPUT_FILE {
public:
    explicit INPUT_FILE(const char* name) {
        const char* tmp = getenv("TMPDIR");
        path = std::string(tmp ? tmp : P_tmpdir) + "/quax_fuzz_" + std::to_string(getpid()) + "_" + name;
    }
    ~INPUT_FILE() { remove(path.c_str()); }
    INPUT_FILE(const INPUT_FILE&) = delete;
    INPUT_FILE& operator=(const INPUT_FILE&) = delete;

    // Replaces the file's contents by the bytes; false when it cannot be written.
    bool write(const uint8_t* data, size_t size) const {
        FILE* f = fopen(path.c_str(), "wb");
        if (!f) return false;
        bool ok = fwrite(data, 1, size, f) == size;
        return fclose(f) == 0 && ok;
    }

    const char* name() const { return path.c_str(); }

private:
    std::string path;
};

#endif
