#include "app/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

bool read_whole_file(const char* filename, std::vector<unsigned char>& bytes) {
    bytes.clear();
    PACKFILE* f = pack_fopen(filename, "rb");
    if (!f) return false;
    unsigned char chunk[4096];
    long got;
    while ((got = pack_fread(chunk, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    pack_fclose(f);
    return true;
}

// Makes sure the finished temporary file is on the disk before it replaces
// the old one, so a crash right after the rename cannot leave an empty file.
static bool sync_file(const std::string& name) {
    int fd = open(name.c_str(), O_RDONLY);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

bool save_replacing(const char* filename, const std::function<bool(PACKFILE*)>& write) {
    std::string tmp = std::string(filename) + ".tmp";
    PACKFILE* f = pack_fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = write(f);
    ok = !pack_ferror(f) && ok;
    ok = pack_fclose(f) == 0 && ok;
    ok = ok && sync_file(tmp) && rename(tmp.c_str(), filename) == 0;
    if (!ok) remove(tmp.c_str());
    return ok;
}

bool BYTE_READER::get_long(int32_t& value) {
    const unsigned char* p;
    if (!get_bytes(4, p)) return false;
    value = (int32_t)(((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3]);
    return true;
}

bool BYTE_READER::get_bytes(size_t n, const unsigned char*& start) {
    if (n > left()) return false;
    start = data.data() + pos;
    pos += n;
    return true;
}
