// SPDX-License-Identifier: GPL-3.0-or-later
// The intro's story: read from its file and broken into lines that fit the screen.
#include "frontend/intro_text.h"

#include "app/globals.h"
#include "system/file_io.h"

namespace {

enum BYTE_CLASS { WORD_CHAR, SEPARATOR, PARAGRAPH_END, IGNORED };

BYTE_CLASS classify(int c) {
    if (c == ' ' || c == '\t') return SEPARATOR;
    if (c == '\n') return PARAGRAPH_END;
    if (c >= 33 && c <= 127) return WORD_CHAR;
    return IGNORED;
}

// Lays out words into lines narrower than `width`. A text's length in a
// font is the sum of its characters' lengths, so the line's length is
// kept as it grows and only each new word is measured.
class LAYOUT {
public:
    LAYOUT(FONT* font, int width, std::vector<std::string>& lines)
        : font(font), width(width), lines(lines), blank_w(text_length(font, " ")), line(" "), line_w(blank_w) {}

    void add_char(char c) {
        if (word.size() < INTRO_TEXT::MAX_WORD_BYTES) word += c;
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
};

}  // namespace

INTRO_TEXT::INTRO_TEXT(const char* filename, FONT* font) {
    std::vector<unsigned char> bytes;
    if (!read_whole_file(filename, bytes, MAX_FILE_BYTES)) return;
    LAYOUT layout(font, globals.scr_w, lines);
    for (unsigned char c : bytes) {
        switch (classify(c)) {
        case WORD_CHAR: layout.add_char((char)c); break;
        case SEPARATOR: layout.place_word(); break;
        case PARAGRAPH_END: layout.end_paragraph(); break;
        case IGNORED: break;
        }
    }
    layout.end_file();
}

const char* INTRO_TEXT::get_line(unsigned index) const { return index < lines.size() ? lines[index].c_str() : nullptr; }
