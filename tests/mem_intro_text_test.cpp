// SPDX-License-Identifier: GPL-3.0-or-later
// The story layout: small files and the lines they must give, measured in
// Allegro's built-in font, whose glyphs are all 8 pixels wide.
#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/globals.h"
#include "frontend/intro_text.h"
#include "test_support.h"

namespace {

using Lines = std::vector<std::string>;

Lines lines_of(const INTRO_TEXT& story) {
    Lines out;
    for (unsigned i = 0; const char* line = story.get_line(i); i++) out.push_back(line);
    return out;
}

Lines lay_out(const std::string& text, bool utf8 = false) {
    TEMP_DIR dir;
    write_bytes("story.txt", std::vector<unsigned char>(text.begin(), text.end()));
    return lines_of(INTRO_TEXT("story.txt", font, utf8));
}

std::string x(int n) { return std::string(n, 'x'); }

TEST(IntroText, LayoutRule) {
    use_allegro_memory();
    globals.go_hires();
    struct Case {
        const char* what;
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"four words", "one two three four\n", {" one two three four ", " "}},
        {"four words, no final line feed", "one two three four", {" one two three four "}},
        {"a lone line feed", "\n", {"  ", " "}},
        {"three blanks", "a   b", {" a   b "}},
        {"tab", "a\tb", {" a b "}},
        {"LF", "one\ntwo\n\nthree\n", {" one ", " two ", "  ", " three ", " "}},
        {"CR LF", "one\r\ntwo\r\n\r\nthree\r\n", {" one ", " two ", "  ", " three ", " "}},
        {"not text dropped", "caf\xe9 \x01o\x1bk\x7f\xff", {" caf ok\x7f "}},
        {"empty file", "", {" "}},
        // 640 pixels are 80 glyphs: a line of 79 fits, one of 80 does not.
        {"line of 79 fits", x(38) + " " + x(38), {" " + x(38) + " " + x(38) + " "}},
        {"line of 80 wraps", x(38) + " " + x(39), {" " + x(38) + " ", " " + x(39) + " "}},
        {"word too wide at paragraph start", x(80) + "\nok", {" ", " " + x(80) + " ", " ok "}},
        {"word too wide after words", "ab " + x(90) + " cd", {" ab ", " " + x(90) + " ", " cd "}},
    };
    for (const auto& c : cases) EXPECT_EQ(lay_out(c.text), c.lines) << c.what;
}

TEST(IntroText, WrapsToTheLowResolutionWidth) {
    use_allegro_memory();
    globals.go_lores();
    // 320 pixels are 40 glyphs.
    EXPECT_EQ(lay_out(x(18) + " " + x(18) + " " + x(19)), (Lines{" " + x(18) + " " + x(18) + " ", " " + x(19) + " "}));
    globals.go_hires();
}

TEST(IntroText, IndexPastTheEndAndMissingOrIrregularFile) {
    use_allegro_memory();
    TEMP_DIR dir;
    write_bytes("story.txt", {'a', '\n', 'b'});
    INTRO_TEXT story("story.txt", font);
    EXPECT_STREQ(story.get_line(1), " b ");
    EXPECT_EQ(story.get_line(2), nullptr);
    EXPECT_EQ(story.get_line(~0u), nullptr);

    INTRO_TEXT missing("no-such-story.txt", font);
    EXPECT_EQ(missing.get_line(0), nullptr);
    INTRO_TEXT folder(".", font);
    EXPECT_EQ(folder.get_line(0), nullptr);
}

// Whatever the bytes, every line holds only printable text, stays narrower
// than the screen unless it is a single word, and the work stays bounded.
TEST(IntroText, DamagedFilesGiveBoundedPrintableLines) {
    use_allegro_memory();
    globals.go_hires();
    std::string noise;
    srand(7);
    for (int i = 0; i < 200000; i++) noise += (char)(rand() & 255);
    const std::string huge_word(3 << 20, 'w');
    std::string many_words;
    while (many_words.size() < (3u << 20)) many_words += "ab ";

    for (const std::string& text : {noise, huge_word, many_words}) {
        Lines lines = lay_out(text);
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(lines.size(), (size_t)INTRO_TEXT::MAX_FILE_BYTES);
        for (const auto& line : lines) {
            ASSERT_LE(line.size(), INTRO_TEXT::MAX_WORD_BYTES + 2);
            for (unsigned char c : line) ASSERT_TRUE(c >= 32 && c <= 127) << (int)c;
            const bool one_word = line.find(' ', 1) == line.size() - 1;
            if (!one_word) {
                EXPECT_LT(text_length(font, line.c_str()), 640) << line;
            }
        }
    }
    Lines word = lay_out(huge_word);
    EXPECT_EQ(word, (Lines{" ", " " + std::string(INTRO_TEXT::MAX_WORD_BYTES, 'w') + " "}));
    // Only the first MiB of words is read: 3 bytes per word, 26 words per line.
    EXPECT_LT(lay_out(many_words).size(), (size_t)(INTRO_TEXT::MAX_FILE_BYTES / 3 / 26 + 2));
}

// A translated story is read as UTF-8 when all of it is well-formed, and a
// word cut short keeps whole characters only.
TEST(IntroText, TranslatedStoryKeepsItsLetters) {
    use_allegro_memory();
    globals.go_hires();
    const std::string e_acute = "\xC3\xA9";
    const std::string long_word = std::string(INTRO_TEXT::MAX_WORD_BYTES - 1, 'w');
    struct Case {
        const char* what;
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"letters kept", "caf" + e_acute + " \xC2\xBB\xC2\xA0ok\n", {" caf" + e_acute + " \xC2\xBB\xC2\xA0ok ", " "}},
        {"a lone byte above 127 drops them all", "caf" + e_acute + " \xff ok", {" caf  ok "}},
        {"a sequence cut by the end of the file", "caf" + e_acute + " \xC3", {" caf "}},
        {"a word cut short before a letter", long_word + e_acute, {" ", " " + long_word + " "}},
    };
    for (const auto& c : cases) EXPECT_EQ(lay_out(c.text, true), c.lines) << c.what;
}

// The stories the game ships lose nothing to the layout (the English one is
// plain ASCII), broken into lines by hand so that each reads the same on
// both screens: in the menu font of either resolution no line of the file
// needs wrapping.
TEST(IntroText, ShippedStoriesKeepTheirLinesOnBothScreens) {
    use_allegro_memory();
    for (const char* story : {"story.txt", "story.de.txt", "story.fr.txt"}) {
        const bool translated = std::string(story) != "story.txt";
        const auto bytes = read_bytes(data_path(story));
        ASSERT_FALSE(bytes.empty()) << story;
        Lines file_lines(1, " ");
        for (unsigned char c : bytes) {
            ASSERT_TRUE(c == '\n' || (c >= 32 && c < 127) || (translated && c >= 128)) << story << " " << (int)c;
            if (c == '\n') {
                file_lines.back() += ' ';
                file_lines.push_back(" ");
            } else {
                file_lines.back() += (char)c;
            }
        }

        for (bool lores : {false, true}) {
            lores ? globals.go_lores() : globals.go_hires();
            DATAFILE* fonts_file = load_datafile(data_path(globals.font_file).c_str());
            FONT* menu_font = fonts_file ? (FONT*)fonts_file[1].dat : font;
            Lines lines = lines_of(INTRO_TEXT(data_path(story).c_str(), menu_font, translated));
            for (const auto& line : file_lines)
                EXPECT_LT(text_length(menu_font, line.c_str()), globals.scr_w)
                    << story << (lores ? " 320" : " 640") << ": too wide:" << line;
            EXPECT_EQ(lines, file_lines) << story << (lores ? " 320" : " 640");
            for (const auto& line : lines) EXPECT_LT(text_length(menu_font, line.c_str()), globals.scr_w) << line;
            if (fonts_file) unload_datafile(fonts_file);
        }
    }
    globals.go_hires();
}

// Allegro's font, counting the characters that are measured.
long measured = 0;
FONT_VTABLE counting_vtable;

int counted_text_length(const FONT* f, const char* text) {
    measured += ustrlen(text);
    return font->vtable->text_length(f, text);
}

FONT counting_font() {
    counting_vtable = *font->vtable;
    counting_vtable.text_length = counted_text_length;
    FONT f = *font;
    f.vtable = &counting_vtable;
    return f;
}

// Every character is measured a bounded number of times however long the
// lines: a story of blanks, of one-letter words or of screen-wide words.
TEST(IntroText, MeasuresInProportionToTheFileSize) {
    use_allegro_memory();
    globals.go_hires();
    FONT counting = counting_font();
    const size_t size = INTRO_TEXT::MAX_FILE_BYTES;
    std::string wide_words;
    while (wide_words.size() < size) wide_words += x(70) + " ";
    std::string letters;
    while (letters.size() < size) letters += "a ";
    for (const std::string& story : {std::string(size, ' '), letters, wide_words}) {
        TEMP_DIR dir;
        write_bytes("story.txt", Bytes(story.begin(), story.end()));
        measured = 0;
        INTRO_TEXT laid_out("story.txt", &counting);
        EXPECT_NE(laid_out.get_line(0), nullptr);
        EXPECT_LE(measured, (long)(3 * size)) << story.substr(0, 8);
    }
}

// Lays out as measuring each whole line would, in the game's own fonts,
// whose letters differ in width.
TEST(IntroText, LaysOutAsMeasuringWholeLines) {
    use_allegro_memory();
    std::string story;
    unsigned seed = 7;
    for (int w = 0; w < 3000; w++) {
        seed = seed * 1103515245 + 12345;
        const int length = 1 + (seed >> 16) % (w % 50 == 0 ? 90 : 12);
        for (int k = 0; k < length; k++) story += (char)('!' + (seed >> (k % 16)) % 90);
        story += (seed >> 8) % 17 == 0 ? "\n" : (seed >> 8) % 5 == 0 ? "  " : " ";
    }
    for (bool lores : {false, true}) {
        lores ? globals.go_lores() : globals.go_hires();
        DATAFILE* fonts_file = load_datafile(data_path(globals.font_file).c_str());
        ASSERT_NE(fonts_file, nullptr);
        FONT* f = (FONT*)fonts_file[1].dat;
        // The layout rule, measuring the whole line with each word.
        Lines expected;
        std::string line = " ", word;
        auto place = [&] {
            word += ' ';
            if (text_length(f, (line + word).c_str()) >= globals.scr_w) {
                expected.push_back(line);
                line = " ";
            }
            line += word;
            word.clear();
        };
        for (char c : story) {
            if (c == ' ') {
                place();
            } else if (c == '\n') {
                place();
                expected.push_back(line);
                line = " ";
            } else {
                word += c;
            }
        }
        if (!word.empty()) place();
        expected.push_back(line);

        TEMP_DIR dir;
        write_bytes("story.txt", Bytes(story.begin(), story.end()));
        EXPECT_EQ(lines_of(INTRO_TEXT("story.txt", f)), expected) << (lores ? "320" : "640");
        unload_datafile(fonts_file);
    }
    globals.go_hires();
}

}  // namespace
