// SPDX-License-Identifier: GPL-3.0-or-later
// The intro's story: read from its file and broken into lines that fit the screen.
#include "frontend/intro_text.h"

#include "app/globals.h"
#include "system/file_io.h"

namespace {

enum BYTE_CLASS { WORD_CHAR, SEPARATOR, PARAGRAPH_END, IGNORED };

BYTE_CLASS classify(int c, bool utf8) {
    if (c == ' ' || c == '\t') return SEPARATOR;
    if (c == '\n') return PARAGRAPH_END;
    if (c >= 33 && c <= 127) return WORD_CHAR;
    if (c >= 128 && utf8) return WORD_CHAR;
    return IGNORED;
}

// The bytes of the UTF-8 sequence a byte leads; 0 for a byte that leads none.
int sequence_bytes(unsigned char c) {
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

// Whether every byte from 128 on belongs to a whole UTF-8 sequence.
bool well_formed_utf8(const std::vector<unsigned char>& bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const int n = sequence_bytes(bytes[i]);
        if (n == 0 || i + n > bytes.size()) return false;
        for (int k = 1; k < n; k++)
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// Lays out words into lines narrower than `width`. A text's length in a
// font is the sum of its characters' lengths, so the line's length is
// kept as it grows and only each new word is measured.
class LAYOUT {
public:
    LAYOUT(FONT* font, int width, std::vector<std::string>& lines)
        : font(font), width(width), lines(lines), blank_w(text_length(font, " ")), line(" "), line_w(blank_w) {}

    // A word cut short keeps only whole characters.
    void add_char(char c) {
        const unsigned char b = (unsigned char)c;
        if ((b & 0xC0) != 0x80) cutting = word.size() + sequence_bytes(b) > INTRO_TEXT::MAX_WORD_BYTES;
        if (!cutting) word += c;
    }

    // The word goes on the current line with its trailing blank, or starts a
    // new line when the current one would reach the screen width.
    void place_word() {
        word += ' ';
        const int word_w = text_length(font, word.c_str());
        if (line_w + word_w >= width) end_line();
        line += word;
        line_w += word_w;
        word.clear();
    }

    void end_line() {
        lines.push_back(line);
        line = " ";
        line_w = blank_w;
    }

    void end_paragraph() {
        place_word();
        end_line();
    }

    void end_file() {
        if (!word.empty()) place_word();
        lines.push_back(line);
    }

private:
    FONT* font;
    int width;
    std::vector<std::string>& lines;
    const int blank_w;
    std::string line;
    int line_w;  // text_length of line
    std::string word;
    bool cutting = false;  // the character being added does not fit the word
};

}  // namespace

INTRO_TEXT::INTRO_TEXT(const char* filename, FONT* font, bool utf8) {
    std::vector<unsigned char> bytes;
    if (!read_whole_file(filename, bytes, MAX_FILE_BYTES)) return;
    utf8 = utf8 && well_formed_utf8(bytes);
    LAYOUT layout(font, globals.scr_w, lines);
    for (unsigned char c : bytes) {
        switch (classify(c, utf8)) {
        case WORD_CHAR: layout.add_char((char)c); break;
        case SEPARATOR: layout.place_word(); break;
        case PARAGRAPH_END: layout.end_paragraph(); break;
        case IGNORED: break;
        }
    }
    layout.end_file();
}

const char* INTRO_TEXT::get_line(unsigned index) const { return index < lines.size() ? lines[index].c_str() : nullptr; }
