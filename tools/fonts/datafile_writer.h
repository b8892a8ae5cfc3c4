#ifndef QUAX_TOOLS_DATAFILE_WRITER_H
#define QUAX_TOOLS_DATAFILE_WRITER_H

#include <allegro.h>

#include <string>
#include <vector>

// The bytes of one datafile object, big-endian as the datafile format wants.
class OBJECT_BYTES {
public:
    void put8(int x) { bytes.push_back((unsigned char)x); }
    void put16(int x) { put8(x >> 8); put8(x); }
    void put32(long x) { put16((int)(x >> 16)); put16((int)x); }
    void put_intel16(int x) { put8(x); put8(x >> 8); }
    void append(const std::vector<unsigned char>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    const std::vector<unsigned char>& get() const { return bytes; }

private:
    std::vector<unsigned char> bytes;
};

// Writes an Allegro datafile of objects given as finished bytes, each with a
// NAME property and nothing else (no dates, no paths), packed, in the order
// they were added: object i of the file is the i-th object added. Every byte
// is decided here, so two runs give identical files.
class DATAFILE_WRITER {
public:
    void add(const std::string& name, int type, const OBJECT_BYTES& data);
    bool save(const std::string& filename) const;

private:
    struct OBJECT {
        std::string name;
        int type;
        std::vector<unsigned char> bytes;
    };
    std::vector<OBJECT> objects;
};

#endif
