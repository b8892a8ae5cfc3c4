/*
 * Collects finished objects in memory and writes them in one pass, header first, to a packed file.
 */
#include "datafile_writer.h"

void DATAFILE_WRITER::add(const std::string& name, int type, const OBJECT_BYTES& data) {
    objects.push_back(OBJECT{name, type, data.get()});
}

bool DATAFILE_WRITER::save(const std::string& filename) const {
    PACKFILE* f = pack_fopen(filename.c_str(), F_WRITE_PACKED);
    if (!f) return false;
    pack_mputl(DAT_MAGIC, f);
    pack_mputl((long)objects.size(), f);
    for (const OBJECT& o : objects) {
        pack_mputl(DAT_PROPERTY, f);
        pack_mputl(DAT_NAME, f);
        pack_mputl((long)o.name.size(), f);
        pack_fwrite(o.name.data(), (long)o.name.size(), f);
        pack_mputl(o.type, f);
        // Stored size, then unpacked size: equal values mark an object not compressed on its own.
        pack_mputl((long)o.bytes.size(), f);
        pack_mputl((long)o.bytes.size(), f);
        pack_fwrite(o.bytes.data(), (long)o.bytes.size(), f);
    }
    bool ok = !pack_ferror(f);
    // Closing flushes buffered bytes and can fail too, so it runs even after an error.
    return pack_fclose(f) == 0 && ok;
}
