/*
 * Reads files into memory, replaces files by way of a temporary copy, checks text for UTF-8 and
 * takes values from a byte buffer in order. A save renames its finished temporary over the old
 * file only when every step before succeeded. The byte reader's position moves only on success.
 */
#include "app/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

bool read_whole_file(const char* filename, std::vector<unsigned char>& bytes, size_t limit) {
    bytes.clear();
    PACKFILE* f = pack_fopen(filename, "rb");
    if (!f) return false;
    unsigned char chunk[4096];
    long got;
    // The last chunk is cut to what the limit leaves, so a longer file is truncated and still
    // answers true.
    while (bytes.size() < limit &&
           (got = pack_fread(chunk, (long)std::min(sizeof chunk, limit - bytes.size()), f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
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
    // The close stands first so that it runs even after a failed write; it also flushes buffered
    // output, so its result counts.
    ok = pack_fclose(f) == 0 && ok;
    ok = ok && sync_file(tmp) && rename(tmp.c_str(), filename) == 0;
    if (!ok) remove(tmp.c_str());
    return ok;
}

bool is_utf8_text(const unsigned char* s, size_t n) {
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        // The length of the character from its first byte, and the smallest
        // value that needs that length.
        size_t len;
        uint32_t value, least;
        if (c < 0x80) { i++; continue; }
        if ((c & 0xE0) == 0xC0) len = 2, value = c & 0x1F, least = 0x80;
        else if ((c & 0xF0) == 0xE0) len = 3, value = c & 0x0F, least = 0x800;
        else if ((c & 0xF8) == 0xF0) len = 4, value = c & 0x07, least = 0x10000;
        else return false;
        if (len > n - i) return false;
        for (size_t k = 1; k < len; k++) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            value = (value << 6) | (s[i + k] & 0x3F);
        }
        // Refuses overlong forms, surrogates and values past Unicode's end: C0 80 decodes to 0,
        // below the 0x80 that two bytes need.
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

bool BYTE_READER::get_long(int32_t& value) {
    const unsigned char* p;
    if (!get_bytes(4, p)) return false;
    // Most significant byte first: 00 00 01 02 gives 258.
    value = (int32_t)(((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3]);
    return true;
}

bool BYTE_READER::get_bytes(size_t n, const unsigned char*& start) {
    if (n > left()) return false;
    // Points into data itself, so it holds only while that buffer stays unchanged.
    start = data.data() + pos;
    pos += n;
    return true;
}
