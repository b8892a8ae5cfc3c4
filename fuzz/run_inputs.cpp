// SPDX-License-Identifier: GPL-3.0-or-later
// The program around a fuzz target built without libFuzzer: runs the target
// once on each file named, or on every file of a folder named, or on no
// bytes at all when nothing is named. A fault ends it as it would end the
// fuzzer; a file that cannot be read is reported and gives status 1.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool run_file(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) {
        fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    const bool read = !ferror(f);
    fclose(f);
    if (!read) {
        fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}

bool run_path(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return run_file(path);
    DIR* d = opendir(path.c_str());
    if (!d) return run_file(path);
    bool ok = true;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") ok = run_path(path + "/" + name) && ok;
    }
    closedir(d);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    if (argc < 2) {
        static const uint8_t nothing[1] = {0};
        LLVMFuzzerTestOneInput(nothing, 0);
        return 0;
    }
    bool ok = true;
    for (int i = 1; i < argc; i++) ok = run_path(argv[i]) && ok;
    return ok ? 0 : 1;
}
