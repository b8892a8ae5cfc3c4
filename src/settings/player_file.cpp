// SPDX-License-Identifier: GPL-3.0-or-later
// "quax.player": the name and control device read with checks and saved between runs.
#include "settings/player_file.h"

#include <allegro.h>

#include <string>

#include "app/player.h"
#include "system/file_io.h"

const char* const player_filename = "quax.player";

void read_player_file(const char* filename, char* name, int* control) {
    std::vector<unsigned char> bytes;
    if (!read_whole_file(filename, bytes, MAX_SETTINGS_FILE_BYTES)) return;
    BYTE_READER in(bytes);
    int32_t size;
    if (!in.get_long(size)) return;
    const unsigned char* text;
    if (size <= 0 || !in.get_bytes((size_t)size, text)) return;  // the rest cannot be found without a whole name
    // Only the bytes up to the first zero byte within the stored field, and
    // only when they are text; a field that is not keeps the old name, and
    // the control value after it is still where the field says.
    std::string stored((const char*)text, (size_t)size);
    stored = stored.c_str();
    if (is_utf8_text((const unsigned char*)stored.data(), stored.size()))
        ustrzncpy(name, 31, stored.c_str(), NAME_CHARS);
    int32_t c;
    if (in.get_long(c)) *control = c < 0 ? 0 : c >= NR_CONTROLS ? NR_CONTROLS - 1 : c;
}

bool write_player_file(const char* filename, const char* name, int control) {
    return save_replacing(filename, [&](PACKFILE* f) {
        int size = ustrsizez(name);
        pack_mputl(size, f);
        pack_fwrite(name, size, f);
        pack_mputl(control, f);
        return true;
    });
}
