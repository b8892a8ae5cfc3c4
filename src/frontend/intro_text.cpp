#include "frontend/intro_text.h"

#include "app/globals.h"

namespace {

enum BYTE_CLASS { WORD_CHAR, SEPARATOR, PARAGRAPH_END, IGNORED };

BYTE_CLASS classify(int c) {
    if (c == ' ' || c == '\t') return SEPARATOR;
    if (c == '\n') return PARAGRAPH_END;
    if (c >= 33 && c <= 127) return WORD_CHAR;
    return IGNORED;
}

// Lays out words into lines narrower than `width`.
class LAYOUT {
public:
    LAYOUT(FONT* font, int width, std::vector<std::string>& lines)
        : font(font), width(width), lines(lines), line(" ") {}

    void add_char(char c) {
        if (word.size() < INTRO_TEXT::MAX_WORD_BYTES) word += c;
    }

    // The word goes on the current line with its trailing blank, or starts a
    // new line when the current one would reach the screen width.
    void place_word() {
        word += ' ';
        if (text_length(font, (line + word).c_str()) >= width) end_line();
        line += word;
        word.clear();
    }

    void end_line() {
        lines.push_back(line);
        line = " ";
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
    std::string line;
    std::string word;
};

}  // namespace

INTRO_TEXT::INTRO_TEXT(const char* filename, FONT* font) {
    PACKFILE* f = pack_fopen(filename, "rb");
    if (!f) return;
    LAYOUT layout(font, globals.scr_w, lines);
    int c;
    for (long n = 0; n < MAX_FILE_BYTES && (c = pack_getc(f)) != EOF; n++) {
        switch (classify(c)) {
            case WORD_CHAR: layout.add_char((char)c); break;
            case SEPARATOR: layout.place_word(); break;
            case PARAGRAPH_END: layout.end_paragraph(); break;
            case IGNORED: break;
        }
    }
    pack_fclose(f);
    layout.end_file();
}

const char* INTRO_TEXT::get_line(unsigned index) const {
    return index < lines.size() ? lines[index].c_str() : nullptr;
}
