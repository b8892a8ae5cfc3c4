// SPDX-License-Identifier: GPL-3.0-or-later
// The built font and sound datafiles, loaded the way the game loads them.
#include "test_support.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/sample_index.h"

namespace {

// A loaded datafile is an array closed by an entry of type DAT_END, which is not counted. d must
// be a loaded file, not null.
int object_count(const DATAFILE* d) {
    int n = 0;
    while (d[n].type != DAT_END) n++;
    return n;
}

// Allegro gives an empty string for a property an object does not have, so the result can be
// tested with empty().
std::string name_of(const DATAFILE* d) { return get_datafile_property(d, DAT_NAME); }

struct FONT_FILE_CASE {
    const char* file;
    int menu_height_min, menu_height_max;  // font 1
    int small_height_max;                  // font 0: two status lines fit a tile
    int large_height_min;                  // font 3
    int screen_width;
};

class FONT_FILE : public ::testing::TestWithParam<FONT_FILE_CASE> {
protected:
    // Each test loads its own copy. If the load fails, the ASSERT ends SetUp and Google Test skips
    // the test body but still calls TearDown, hence the null check there.
    void SetUp() override {
        use_allegro_memory();
        data = load_datafile(data_path(GetParam().file).c_str());
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        if (data) unload_datafile(data);
    }
    // The cast is unchecked, so i has to be one of 0 to 3. The font belongs to the datafile and is
    // gone after TearDown.
    FONT* get(int i) { return (FONT*)data[i].dat; }
    DATAFILE* data = nullptr;
};

TEST_P(FONT_FILE, holds_four_named_fonts_of_fitting_sizes) {
    const FONT_FILE_CASE& c = GetParam();
    ASSERT_EQ(object_count(data), 4);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(data[i].type, DAT_FONT) << i;
        EXPECT_FALSE(name_of(data + i).empty()) << i;
    }
    EXPECT_GE(text_height(get(1)), c.menu_height_min);
    EXPECT_LE(text_height(get(1)), c.menu_height_max);
    EXPECT_LE(text_height(get(0)), c.small_height_max);
    EXPECT_LE(text_height(get(0)), text_height(get(1)));
    EXPECT_GE(text_height(get(3)), c.large_height_min);
}

// The longest texts the game writes in each font fit across the screen,
// with room for their outline.
TEST_P(FONT_FILE, the_games_texts_fit_the_screen) {
    int w = GetParam().screen_width;
    // Nine tenths of the width is 576 of 640 pixels, or 288 of 320.
    for (const char* s : {"Q.U.A.X.", "- Paused -", "Level 6", "Mission", "Complete", "Game", "Over!"})
        EXPECT_LE(text_length(get(3), s), w * 9 / 10) << s;
    EXPECT_LE(text_length(get(0), "Press <Esc> to exit, any other key to continue"), w - 4);
    EXPECT_LE(text_length(get(1), "WWWWWWWWWWWWWWWW"), w / 2) << "a name of 16 letters in the menu";
}

TEST_P(FONT_FILE, small_and_menu_fonts_take_a_colour_and_the_large_one_has_its_own) {
    EXPECT_TRUE(is_mono_font(get(0)));
    EXPECT_TRUE(is_mono_font(get(1)));
    EXPECT_TRUE(is_color_font(get(3)));
}

// A character the font lacks is drawn as Allegro's stand-in '^', so a glyph
// is present when the text differs from the stand-in in width or pixels.
TEST_P(FONT_FILE, every_font_has_ascii_and_latin1_letters) {
    for (int i = 0; i < 4; i++) {
        FONT* f = get(i);
        // The escaped texts are é, Ö and ß in UTF-8, Allegro's default text encoding.
        for (const char* s : {"A", "z", "_", "\xC3\xA9", "\xC3\x96", "\xC3\x9F", "~"}) {
            BITMAP* glyph = create_bitmap(64, 64);
            BITMAP* missing = create_bitmap(64, 64);
            clear_bitmap(glyph);
            clear_bitmap(missing);
            textout_ex(glyph, f, s, 0, 0, 15, -1);
            textout_ex(missing, f, "^", 0, 0, 15, -1);
            // Pixels are compared only when the widths agree. A glyph must also leave ink, or a
            // blank one would pass simply for differing from '^'.
            bool same = text_length(f, s) == text_length(f, "^");
            for (int y = 0; same && y < 64; y++)
                for (int x = 0; same && x < 64; x++) same = getpixel(glyph, x, y) == getpixel(missing, x, y);
            bool inked = false;
            for (int y = 0; y < 64; y++)
                for (int x = 0; x < 64; x++) inked = inked || getpixel(glyph, x, y) != 0;
            EXPECT_TRUE(inked && !same) << "font " << i << " text " << s;
            destroy_bitmap(glyph);
            destroy_bitmap(missing);
        }
    }
}

// Every character the translations and the stories use has a glyph of its
// own in every font: none falls back to the library's stand-in.
TEST_P(FONT_FILE, has_every_character_of_the_translations_and_the_stories) {
    std::vector<std::string> files = {data_path("story.txt"), data_path("story.de.txt"), data_path("story.fr.txt")};
    for (const char* lang : {"de", "fr"}) files.push_back(std::string(QUAX_SOURCE_DIR "/po/") + lang + ".po");
    for (const std::string& file : files) {
        const std::vector<unsigned char> bytes = read_bytes(file);
        ASSERT_FALSE(bytes.empty()) << file;
        const std::string text(bytes.begin(), bytes.end());
        for (int at = 0; at < (int)text.size();) {
            const int c = ugetc(text.c_str() + at);
            at += ucwidth(c);
            if (c < 32) continue;  // line feeds and tabs
            for (int i = 0; i < 4; i++) {
                bool has = false;
                for (int r = 0; r < get_font_ranges(get(i)); r++)
                    has = has || (c >= get_font_range_begin(get(i), r) && c <= get_font_range_end(get(i), r));
                EXPECT_TRUE(has) << file << ": font " << i << " has no U+" << std::hex << c;
            }
        }
    }
}

// Every letter and digit looks different from every other in every font:
// a name or a score must never read wrong ("S" as "5", "l" as "I").
TEST_P(FONT_FILE, no_two_letters_or_digits_render_the_same) {
    std::string chars;
    for (char c = 'A'; c <= 'Z'; c++) chars += c;
    for (char c = 'a'; c <= 'z'; c++) chars += c;
    for (char c = '0'; c <= '9'; c++) chars += c;
    for (int i = 0; i < 4; i++) {
        FONT* f = get(i);
        std::vector<std::vector<int>> drawn;
        for (char c : chars) {
            const char s[2] = {c, 0};
            const int w = text_length(f, s), h = text_height(f);
            BITMAP* bmp = create_bitmap(w, h);
            clear_bitmap(bmp);
            // Colour -1 draws a colour font in its own colours, so its shading counts in the
            // comparison.
            textout_ex(bmp, f, s, 0, 0, is_color_font(f) ? -1 : 15, -1);
            // The width goes in front, then the pixels row by row, so two characters count as
            // equal only if width and every pixel agree.
            std::vector<int> pixels = {w};
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++) pixels.push_back(getpixel(bmp, x, y));
            destroy_bitmap(bmp);
            drawn.push_back(pixels);
        }
        // Each pair is compared once: 62 characters give 62 * 61 / 2 = 1891 pairs for each font.
        for (size_t a = 0; a < chars.size(); a++)
            for (size_t b = a + 1; b < chars.size(); b++)
                EXPECT_NE(drawn[a], drawn[b]) << "font " << i << ": " << chars[a] << " and " << chars[b];
    }
}

TEST_P(FONT_FILE, large_font_paints_its_shading_within_one_palette_row_and_a_rim) {
    BITMAP* bmp = create_bitmap(200, 100);
    clear_bitmap(bmp);
    textout_ex(bmp, get(3), "Q.U.A.X.", 0, 0, -1, -1);
    // The start values make the test fail if nothing is painted: 255 >> 4 is 15, but 0 >> 4 is 0.
    int lowest = 255, highest = 0, colours[256] = {0};
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++) {
            int c = getpixel(bmp, x, y);
            if (!c) continue;
            colours[c]++;
            lowest = std::min(lowest, c);
            highest = std::max(highest, c);
        }
    int shades = 0;
    for (int c = 0; c < 256; c++) shades += colours[c] > 0;
    // A palette row is 16 entries, so colours in one row share their upper four bits: 144 >> 4 and
    // 159 >> 4 are both 9. The first entry of a row has its lower four bits at 0, as 144 has.
    EXPECT_EQ(lowest >> 4, highest >> 4);
    EXPECT_GE(shades, 5);
    EXPECT_EQ(lowest & 15, 0) << "the rim is the darkest entry of the row";
    destroy_bitmap(bmp);
}

INSTANTIATE_TEST_SUITE_P(RESOLUTIONS, FONT_FILE,
                         ::testing::Values(FONT_FILE_CASE{"fonts.dat", 15, 17, 15, 32, 640},
                                           FONT_FILE_CASE{"fonts05.dat", 8, 11, 8, 16, 320}),
                         [](const auto& info) { return std::string(info.param.file[5] == '.' ? "hires" : "lores"); });

// The loudest distance of a 16-bit Allegro sample from silence (0x8000).
int peak_of(const SAMPLE* s, unsigned long from, unsigned long to) {
    // Allegro keeps 16-bit samples unsigned with silence in the middle, so a value of 0x7000 is
    // 4096 away from it. `to` is exclusive and must not exceed the sample's length; an empty range
    // gives 0.
    const unsigned short* v = (const unsigned short*)s->data;
    int peak = 0;
    for (unsigned long i = from; i < to; i++) peak = std::max(peak, std::abs((int)v[i] - 0x8000));
    return peak;
}

TEST(SOUND_FILE, holds_eight_named_mono_samples_played_as_recorded_at_frequency_1000) {
    use_allegro_memory();
    DATAFILE* data = load_datafile(data_path("sounds.dat").c_str());
    ASSERT_NE(data, nullptr);
    // Has to be an ASSERT: the loop indexes both data and SAMPLE_NAMES up to NR_SAMPLES.
    ASSERT_EQ(object_count(data), NR_SAMPLES);
    int quietest = 32767, loudest = 0;
    for (int i = 0; i < NR_SAMPLES; i++) {
        ASSERT_EQ(data[i].type, DAT_SAMPLE) << i;
        EXPECT_EQ(name_of(data + i), SAMPLE_NAMES[i]) << i;
        const SAMPLE* s = (const SAMPLE*)data[i].dat;
        EXPECT_EQ(s->bits, 16) << i;
        EXPECT_FALSE(s->stereo) << i;
        EXPECT_EQ(s->freq, 22050) << i;
        // Between a twentieth of a second, 1102 values, and three seconds, 66150.
        EXPECT_GE(s->len, 22050ul / 20) << i;
        EXPECT_LE(s->len, 22050ul * 3) << i;
        int peak = peak_of(s, 0, s->len);
        // The limit is 31128, a little short of full scale, since a wave that was cut off would
        // peak at the very top.
        EXPECT_LT(peak, 32767 * 95 / 100) << "sample " << i << " clips";
        // No click: each sample starts and ends at silence.
        EXPECT_LT(peak_of(s, 0, 2), 1000) << i;
        EXPECT_LT(peak_of(s, s->len - 8, s->len), 200) << i;
        quietest = std::min(quietest, peak);
        loudest = std::max(loudest, peak);
    }
    // The quietest peak must be more than a quarter of the loudest: with a loudest of 28000 it has
    // to exceed 7000.
    EXPECT_GT(quietest * 4, loudest) << "one sample drowns another";
    // The boss comes apart longer than an ordinary enemy.
    EXPECT_GT(((SAMPLE*)data[SND_BOSS_EXPLOSION].dat)->len, ((SAMPLE*)data[SND_ENEMY_EXPLOSION].dat)->len);
    unload_datafile(data);
}

// A second run of a data tool, at another time in another folder, gives
// the same bytes as the build's run: nothing depends on dates or paths.
std::string tool_path(const std::string& name) {
    // The tools are looked for in a tools folder beside the game binary: build/quax would give
    // build/tools/make_fonts.
    std::string game = QUAX_BINARY;
    return game.substr(0, game.rfind('/')) + "/tools/" + name;
}

TEST(DATA_TOOLS, give_identical_files_on_every_run) {
    TEMP_DIR dir;
    // The tools write to the names they are given. The ASSERTs stop the test when a tool fails,
    // before its output is read and compared.
    ASSERT_EQ(system((tool_path("make_fonts") + " again.dat again05.dat >/dev/null").c_str()), 0);
    ASSERT_EQ(system((tool_path("make_sounds") + " again_sounds.dat").c_str()), 0);
    EXPECT_EQ(read_bytes("again.dat"), read_bytes(data_path("fonts.dat")));
    EXPECT_EQ(read_bytes("again05.dat"), read_bytes(data_path("fonts05.dat")));
    EXPECT_EQ(read_bytes("again_sounds.dat"), read_bytes(data_path("sounds.dat")));
}

}  // namespace
