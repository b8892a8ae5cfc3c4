// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the keys: every key from Esc on has its row, the others follow
// from their ranges.
#include "settings/key_names.h"

#include <allegro.h>
#include <strings.h>

#include <string>

#include "system/translation.h"

namespace {

// Gives each scancode a name for the settings file and a caption for the screens, from two
// sources: a table of single keys, and names generated for the runs of letters, digits, keypad
// digits and function keys. Both lookups check the range, try the table, then fall back to the
// generated names; keypad digits get their caption built on request. The way back from a name to a
// scancode searches through key_file_name, so it follows both sources without a table of its own.
struct KEY_NAME {
    int scancode;
    const char* file_name;
    const char* caption;
};

// Rows are found by scancode, so their order is free. The file names are what saved settings
// contain: after renaming one, an old entry is no longer recognised and its action gets the
// default key. Captions under N_ are marked for the translators.
const KEY_NAME listed[] = {
    {KEY_ESC, "ESC", N_("Esc")},
    {KEY_TILDE, "TILDE", "~"},
    {KEY_MINUS, "MINUS", "-"},
    {KEY_EQUALS, "EQUALS", "="},
    {KEY_BACKSPACE, "BACKSPACE", N_("Backspace")},
    {KEY_TAB, "TAB", N_("Tab")},
    {KEY_OPENBRACE, "OPENBRACE", "["},
    {KEY_CLOSEBRACE, "CLOSEBRACE", "]"},
    {KEY_ENTER, "ENTER", N_("Enter")},
    {KEY_COLON, "COLON", ";"},
    {KEY_QUOTE, "QUOTE", "'"},
    {KEY_BACKSLASH, "BACKSLASH", "\\"},
    {KEY_BACKSLASH2, "BACKSLASH2", "\\ (2)"},
    {KEY_COMMA, "COMMA", ","},
    {KEY_STOP, "STOP", "."},
    {KEY_SLASH, "SLASH", "/"},
    {KEY_SPACE, "SPACE", N_("Space")},
    {KEY_INSERT, "INSERT", N_("Insert")},
    {KEY_DEL, "DEL", N_("Delete")},
    {KEY_HOME, "HOME", N_("Home")},
    {KEY_END, "END", N_("End")},
    {KEY_PGUP, "PGUP", N_("Page Up")},
    {KEY_PGDN, "PGDN", N_("Page Down")},
    {KEY_LEFT, "LEFT", N_("Left Arrow")},
    {KEY_RIGHT, "RIGHT", N_("Right Arrow")},
    {KEY_UP, "UP", N_("Up Arrow")},
    {KEY_DOWN, "DOWN", N_("Down Arrow")},
    {KEY_SLASH_PAD, "SLASH_PAD", N_("Pad /")},
    {KEY_ASTERISK, "ASTERISK", N_("Pad *")},
    {KEY_MINUS_PAD, "MINUS_PAD", N_("Pad -")},
    {KEY_PLUS_PAD, "PLUS_PAD", N_("Pad +")},
    {KEY_DEL_PAD, "DEL_PAD", N_("Pad Delete")},
    {KEY_ENTER_PAD, "ENTER_PAD", N_("Pad Enter")},
    {KEY_PRTSCR, "PRTSCR", N_("Print Screen")},
    {KEY_PAUSE, "PAUSE", N_("Pause")},
    {KEY_ABNT_C1, "ABNT_C1", "Abnt C1"},
    {KEY_YEN, "YEN", "Yen"},
    {KEY_KANA, "KANA", "Kana"},
    {KEY_CONVERT, "CONVERT", N_("Convert")},
    {KEY_NOCONVERT, "NOCONVERT", N_("No Convert")},
    {KEY_AT, "AT", "@"},
    {KEY_CIRCUMFLEX, "CIRCUMFLEX", "^"},
    {KEY_COLON2, "COLON2", ": (2)"},
    {KEY_KANJI, "KANJI", "Kanji"},
    {KEY_EQUALS_PAD, "EQUALS_PAD", N_("Pad =")},
    {KEY_BACKQUOTE, "BACKQUOTE", "`"},
    {KEY_SEMICOLON, "SEMICOLON", "; (2)"},
    {KEY_COMMAND, "COMMAND", N_("Command")},
    {KEY_UNKNOWN1, "UNKNOWN1", N_("Extra 1")},
    {KEY_UNKNOWN2, "UNKNOWN2", N_("Extra 2")},
    {KEY_UNKNOWN3, "UNKNOWN3", N_("Extra 3")},
    {KEY_UNKNOWN4, "UNKNOWN4", N_("Extra 4")},
    {KEY_UNKNOWN5, "UNKNOWN5", N_("Extra 5")},
    {KEY_UNKNOWN6, "UNKNOWN6", N_("Extra 6")},
    {KEY_UNKNOWN7, "UNKNOWN7", N_("Extra 7")},
    {KEY_UNKNOWN8, "UNKNOWN8", N_("Extra 8")},
    {KEY_LSHIFT, "LSHIFT", N_("Left Shift")},
    {KEY_RSHIFT, "RSHIFT", N_("Right Shift")},
    {KEY_LCONTROL, "LCONTROL", N_("Left Ctrl")},
    {KEY_RCONTROL, "RCONTROL", N_("Right Ctrl")},
    {KEY_ALT, "ALT", N_("Alt")},
    {KEY_ALTGR, "ALTGR", "AltGr"},
    {KEY_LWIN, "LWIN", N_("Left Windows")},
    {KEY_RWIN, "RWIN", N_("Right Windows")},
    {KEY_MENU, "MENU", N_("Menu")},
    {KEY_SCRLOCK, "SCRLOCK", N_("Scroll Lock")},
    {KEY_NUMLOCK, "NUMLOCK", N_("Num Lock")},
    {KEY_CAPSLOCK, "CAPSLOCK", N_("Caps Lock")},
};

// The letters, the digits, the keypad digits and the function keys, named
// once by their ranges.
struct GENERATED_NAMES {
    // Indexed directly by scancode. Slots of keys that have a row in the table stay empty, so the
    // table has to be asked first.
    std::string file[KEY_MAX];
    std::string caption[KEY_MAX];

    GENERATED_NAMES() {
        // Relies on Allegro numbering the letters consecutively: i = 2 names KEY_A + 2, which is
        // KEY_C, "C". The loops below need the same of their ranges.
        for (int i = 0; i < 26; i++) name(KEY_A + i, std::string(1, (char)('A' + i)), "");
        for (int i = 0; i < 10; i++) {
            const std::string digit(1, (char)('0' + i));
            name(KEY_0 + i, digit, "");
            name(KEY_0_PAD + i, digit + "_PAD", "");  // captioned in the language in force
        }
        for (int i = 0; i < 12; i++) name(KEY_F1 + i, "F" + std::to_string(i + 1), "");
    }
    // An empty caption is the file name.
    void name(int scancode, const std::string& file_name, const std::string& shown) {
        file[scancode] = file_name;
        caption[scancode] = shown.empty() ? file_name : shown;
    }
};

// Built on the first call and kept until the program ends, so the c_str() pointers handed out from
// it stay valid.
const GENERATED_NAMES& generated() {
    static const GENERATED_NAMES names;
    return names;
}

// Null means that the key belongs to one of the generated ranges.
const KEY_NAME* listed_row(int scancode) {
    for (const KEY_NAME& k : listed)
        if (k.scancode == scancode) return &k;
    return nullptr;
}

}  // namespace

// KEY_MAX itself is excluded, which also keeps a checked scancode inside the generated arrays.
bool is_named_key(int scancode) { return scancode >= KEY_A && scancode < KEY_MAX; }

const char* key_file_name(int scancode) {
    if (!is_named_key(scancode)) return nullptr;
    if (const KEY_NAME* row = listed_row(scancode)) return row->file_name;
    return generated().file[scancode].c_str();
}

const char* key_caption(int scancode) {
    if (!is_named_key(scancode)) return "?";
    // Translated at each call rather than stored, so the caption follows the language in force.
    if (const KEY_NAME* row = listed_row(scancode)) return _(row->caption);
    if (scancode >= KEY_0_PAD && scancode <= KEY_9_PAD) {
        // The strings are static so that the returned pointer outlives the call, and there is one
        // per digit so that captions of different digits can be held together. Asking for the same
        // digit again rewrites its string, so a pointer kept from before should not be relied on.
        static std::string pad_digits[10];
        std::string& shown = pad_digits[scancode - KEY_0_PAD];
        // TRANSLATORS: a digit of the keypad, as in "Pad 5".
        shown = std::string(_("Pad")) + " " + (char)('0' + scancode - KEY_0_PAD);
        return shown.c_str();
    }
    return generated().caption[scancode].c_str();
}

int scancode_of_key_name(const std::string& name) {
    // key_file_name is never null within these bounds, as strcasecmp requires. The 0 returned for
    // no match lies below KEY_A, so is_named_key rejects it and KEY_BINDINGS::load keeps the
    // default.
    for (int s = KEY_A; s < KEY_MAX; s++)
        if (strcasecmp(key_file_name(s), name.c_str()) == 0) return s;
    return 0;
}
