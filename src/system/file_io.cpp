// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded whole-file reading, replacing saves written through a temporary file and synced to the disk,
// and the checked reading of big-endian numbers and UTF-8 text.
#include "system/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

namespace {

bool is_regular(const struct stat& st) { return S_ISREG(st.st_mode); }

// The packed file that a save writes into: the bytes gather in memory and
// reach the disk in one go whose every step is checked (Allegro's own files
// drop the error of the flush in their close).
std::vector<unsigned char>& gathered(void* userdata) { return *static_cast<std::vector<unsigned char>*>(userdata); }

int gather_putc(int c, void* userdata) {
    gathered(userdata).push_back((unsigned char)c);
    return c & 0xFF;
}

long gather_fwrite(const void* p, long n, void* userdata) {
    if (n <= 0) return 0;
    const unsigned char* start = static_cast<const unsigned char*>(p);
    gathered(userdata).insert(gathered(userdata).end(), start, start + n);
    return n;
}

int gather_fclose(void*) { return 0; }
int gather_getc(void*) { return EOF; }
int gather_ungetc(int, void*) { return EOF; }
long gather_fread(void*, long, void*) { return 0; }
int gather_fseek(void*, int) { return -1; }
int gather_feof(void*) { return 1; }
int gather_ferror(void*) { return 0; }

const PACKFILE_VTABLE gather_vtable = {gather_fclose, gather_getc,  gather_ungetc, gather_fread, gather_putc,
                                       gather_fwrite, gather_fseek, gather_feof,   gather_ferror};

bool write_all(int fd, const std::vector<unsigned char>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += (size_t)n;
    }
    return true;
}

// The rename is only lasting once the folder that holds the file is on the
// disk too; a file system that cannot sync a folder still has the file.
void sync_folder_of(const std::string& filename) {
    const size_t slash = filename.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : filename.substr(0, slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A descriptor for reading a regular file, or -1.
int open_regular_file(const char* filename) {
    // Looked at before opening, since opening some devices already does
    // something; and again after, in case the name changed in between.
    struct stat st;
    if (stat(filename, &st) != 0 || !is_regular(st)) return -1;
    int fd = open(filename, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, &st) != 0 || !is_regular(st)) {
        close(fd);
        return -1;
    }
    return fd;
}

// The file a name leads to through its symbolic links, followed as the
// system follows them, to a target that may not exist yet; "" for a loop.
std::string link_target(const std::string& filename) {
    std::string path = filename;
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), target, sizeof target);
        if (n <= 0 || (size_t)n >= sizeof target) return "";
        const std::string to(target, (size_t)n);
        const size_t slash = path.rfind('/');
        path = to[0] == '/' || slash == std::string::npos ? to : path.substr(0, slash + 1) + to;
    }
    return "";
}

}  // namespace

bool read_whole_file(const char* filename, std::vector<unsigned char>& bytes, size_t limit) {
    bytes.clear();
    int fd = open_regular_file(filename);
    if (fd < 0) return false;
    unsigned char chunk[4096];
    while (bytes.size() < limit) {
        const ssize_t got = read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    close(fd);
    return true;
}

bool save_replacing(const char* filename, const std::function<bool(PACKFILE*)>& write) {
    std::vector<unsigned char> bytes;
    PACKFILE* f = pack_fopen_vtable(&gather_vtable, &bytes);
    if (!f) return false;
    bool complete = write(f);
    complete = !pack_ferror(f) && complete;
    pack_fclose(f);
    if (!complete) return false;

    // A link (a player's dotfiles) stays: the file it leads to is replaced.
    const std::string target = link_target(filename);
    if (target.empty()) return false;
    const std::string tmp = target + ".tmp";
    // Whatever is left under the temporary name goes first; unlink removes
    // a link itself, never what it points to.
    unlink(tmp.c_str());
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write_all(fd, bytes);
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(tmp.c_str());
        return false;
    }
    sync_folder_of(target);
    return true;
}

bool is_utf8_text(const unsigned char* s, size_t n) {
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        // The length of the character from its first byte, and the smallest
        // value that needs that length.
        size_t len;
        uint32_t value, least;
        if (c < 0x80) {
            i++;
            continue;
        }
        if ((c & 0xE0) == 0xC0)
            len = 2, value = c & 0x1F, least = 0x80;
        else if ((c & 0xF0) == 0xE0)
            len = 3, value = c & 0x0F, least = 0x800;
        else if ((c & 0xF8) == 0xF0)
            len = 4, value = c & 0x07, least = 0x10000;
        else
            return false;
        if (len > n - i) return false;
        for (size_t k = 1; k < len; k++) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            value = (value << 6) | (s[i + k] & 0x3F);
        }
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        i += len;
    }
    return true;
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
