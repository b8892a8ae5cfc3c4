// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_OBJECT_BYTES_H
#define QUAX_TOOLS_OBJECT_BYTES_H

#include <vector>

// The bytes of one datafile object being put together, big-endian as the
// datafile format wants (sample data excepted, which is low byte first).
class OBJECT_BYTES {
public:
    void put8(int x) { bytes.push_back((unsigned char)x); }
    void put16(int x) {
        put8(x >> 8);
        put8(x);
    }
    void put32(long x) {
        put16((int)(x >> 16));
        put16((int)x);
    }
    void put_intel16(int x) {
        put8(x);
        put8(x >> 8);
    }
    void append(const std::vector<unsigned char>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    const std::vector<unsigned char>& get() const { return bytes; }

private:
    std::vector<unsigned char> bytes;
};

#endif
