// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "quax.cfg": read to the end without a hang or a fault, held
// as read (what would be written is the bytes read), every value given is
// a clean line of UTF-8 text, and values set are read back after a save,
// with every other line as it was.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "input_file.h"
#include "settings/settings_file.h"
#include "system/file_io.h"

static INPUT_FILE settings_file("quax.cfg");
static INPUT_FILE saved_file("saved.cfg");

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    return 0;
}

namespace {

const char* const keys[][2] = {
    {"screen", "scale"},
    {"sound", "music_volume"},
    {"sound", "effects_volume"},
    {"game", "difficulty"},
    {"game", "demo_after"},
    {"keys", "fire"},
    {"keys", "up"},
    {"", "top"},
};

void check_values(const SETTINGS_FILE& s) {
    for (const auto& k : keys) {
        const std::string value = s.get_string(k[0], k[1], "");
        for (unsigned char c : value)
            if ((c < 0x20 && c != '\t') || c == 0x7F) abort();
        if (!is_utf8_text((const unsigned char*)value.data(), value.size())) abort();
        const int n = s.get_int(k[0], k[1], -1, 0, 10);
        if (n < -1 || n > 10) abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!settings_file.write(data, size)) return 0;
    SETTINGS_FILE s;
    s.load(settings_file.name());
    if (size <= MAX_SETTINGS_FILE_BYTES && s.text() != std::string(data, data + size)) abort();
    check_values(s);

    s.set_int("screen", "scale", 3);
    s.set_string("keys", "fire", "SPACE");
    s.set_string("", "top", "level");
    if (!s.save(saved_file.name())) abort();
    SETTINGS_FILE again;
    again.load(saved_file.name());
    if (size > MAX_SETTINGS_FILE_BYTES) return 0;  // never saved over
    if (again.text() != s.text()) abort();
    if (again.get_int("screen", "scale", 0, 0, 4) != 3 || again.get_string("keys", "fire", "") != "SPACE" ||
        again.get_string("", "top", "") != "level")
        abort();
    check_values(again);
    return 0;
}
