// SPDX-License-Identifier: GPL-3.0-or-later
// The level compiler, run as the build runs it: sources in, 8-bit level
// images out, and every broken level refused with a message.
#include <sys/wait.h>

#include <string>

#include "test_support.h"

namespace {

// Runs the level compiler as a separate process on small levels built in the code, then checks its
// exit status, its printed text and the image it leaves. Each test makes a TEMP_DIR before it
// writes a source under a relative name; run_levelc sends both output streams to files in the
// current directory and reads them back into a RUN. A source is LEGEND followed by one or more
// block() maps. The tests expect status 0 for an accepted level and 1 for a refused one; -1 stands
// for a process that did not exit normally.
struct RUN {
    int status;
    std::string out, err;
};

std::string slurp(const std::string& file) {
    std::vector<unsigned char> bytes = read_bytes(file);
    return std::string(bytes.begin(), bytes.end());
}

std::string levelc() {
    // The compiler is found relative to the game's binary: a/b/quax gives a/b/tools/quax_levelc.
    std::string game = QUAX_BINARY;
    return game.substr(0, game.find_last_of('/')) + "/tools/quax_levelc";
}

RUN run_levelc(const std::string& args) {
    // The shell splits args into words, so one string can carry several options and file names.
    std::string cmd = levelc() + " " + args + " >out.txt 2>err.txt";
    int status = system(cmd.c_str());
    // WEXITSTATUS has a meaning only after a normal exit. The -1 for a crash matches neither 0 nor
    // 1, so a crash cannot pass for a refusal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp("out.txt"), slurp("err.txt")};
}


const char* LEGEND =
    "; a test level\n"
    "tile . 0 empty\n"
    "tile # 1 wall\n"
    "tile % 15 shootable wall\n"
    "tile G 17 gun up\n"
    "tile S 21 shield up\n"
    "tile 9 41 gunner\n"
    "tile X 42 first boss\n";

// Fifteen rows of `width` empty tiles, with some rows replaced.
std::string block(int width, std::map<int, std::string> rows = {}) {
    std::string text = "map\n";
    // A replaced row goes in as given, without padding to `width`, which is how the ragged case
    // gets its short row. The count() test comes first because rows[y] would insert an empty row
    // for a missing key.
    for (int y = 0; y < 15; ++y) text += (rows.count(y) ? rows[y] : std::string(width, '.')) + "\n";
    return text;
}

TEST(LevelCompiler, WritesTheTypeBytesAndReportsTheLevel) {
    use_allegro_memory();
    TEMP_DIR dir;
    // Two map blocks join side by side: 4 and 6 columns make 10, and column 2 of the second block
    // is column 6 of the level.
    write_text("good.txt", std::string(LEGEND) + block(4, {{0, "#%.."}, {6, ".G.."}, {10, "..S9"}}) +
                               "\n; second part\n" + block(6, {{0, "####.."}, {7, "..X..."}}));
    RUN run = run_levelc("--check --boss good.txt good.pcx");
    ASSERT_EQ(run.status, 0) << run.err;
    // Ten tiles in 4.0 s is 0.4 s a tile, so the boss at column 6 comes at 2.4 s. The templates
    // are the type bytes less 32: 41 gives 9 and 42 gives 10.
    EXPECT_EQ(run.out,
              "good: 10 tiles, 4.0 s of scrolling\n"
              "  walls 5, shootable walls 1, markers 0\n"
              "  power-ups: SHIELD UP x1, GUN UP x1\n"
              "  enemies by template: 9 x1, 10 x1\n"
              "  boss: template 10 at column 6, row 7 (2.4 s)\n");

    int old_conversion = get_color_conversion();
    // Without this, load_bitmap may convert the image to the current colour depth, and getpixel
    // would no longer return the type bytes. The old setting goes back before the ASSERT, which
    // leaves the test at once when it fails.
    set_color_conversion(COLORCONV_NONE);
    BITMAP* image = load_bitmap("good.pcx", nullptr);
    set_color_conversion(old_conversion);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(bitmap_color_depth(image), 8);
    EXPECT_EQ(image->w, 10);
    EXPECT_EQ(image->h, 15);
    // Row 0 of both blocks in a line, "#%.." and then "####..", as type bytes.
    const int top[10] = {1, 15, 0, 0, 1, 1, 1, 1, 0, 0};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(getpixel(image, x, 0), top[x]) << "column " << x;
    EXPECT_EQ(getpixel(image, 1, 6), 17);
    EXPECT_EQ(getpixel(image, 2, 10), 21);
    EXPECT_EQ(getpixel(image, 3, 10), 41);
    EXPECT_EQ(getpixel(image, 6, 7), 42);
    destroy_bitmap(image);
}

TEST(LevelCompiler, TheLeadInNeedsNoBoss) {
    use_allegro_memory();
    TEMP_DIR dir;
    write_text("lead.txt", std::string(LEGEND) + block(3, {{0, "###"}, {14, "###"}}));
    EXPECT_EQ(run_levelc("lead.txt lead.pcx").status, 0);
    // The same source as above, so the option alone turns success into refusal.
    EXPECT_EQ(run_levelc("--boss lead.txt lead.pcx").status, 1);
}

TEST(LevelCompiler, RefusesBrokenLevels) {
    use_allegro_memory();
    struct CASE {
        const char* what;
        std::string source;
        std::string message;
    };
    std::string wall(15, '#');
    std::string fourteen_rows = block(5, {{7, "..X.."}});
    // Cuts the first row after "map": five tiles and their newline are six characters.
    fourteen_rows.erase(fourteen_rows.find('\n') + 1, 6);
    const CASE cases[] = {
        {"fourteen rows", fourteen_rows, ":9: this map block has 14 rows; a level is 15 rows high"},
        {"unknown character", block(5, {{3, "..Q.."}, {7, "..X.."}}), ":13: column 3: 'Q' is not in the legend"},
        {"ragged block", block(5, {{3, "...."}, {7, "..X.."}}), ":13: row is 4 tiles wide, the block's first row 5"},
        {"no boss", block(5), "no boss marker"},
        {"boss behind a wall",
         block(8, {{0, "...#...."},
                   {1, "...#...."},
                   {2, "...#...."},
                   {3, "...#...."},
                   {4, "...#...."},
                   {5, "...#...."},
                   {6, "...#...."},
                   {7, "...#.X.."},
                   {8, "...#...."},
                   {9, "...#...."},
                   {10, "...#...."},
                   {11, "...#...."},
                   {12, "...#...."},
                   {13, "...#...."},
                   {14, "...#...."}}),
         "past column 2: the boss at column 5 is never reached"},
        {"gap narrower than the ship",
         block(6, {{0, "..#..."},
                   {1, "..#..."},
                   {2, "..#..."},
                   {3, "..#..."},
                   {4, "..#..."},
                   {5, "..#..."},
                   {8, "..#..."},
                   {9, "..#..."},
                   {10, "..#..."},
                   {11, "..#..."},
                   {12, "..#..."},
                   {13, "..#..."},
                   {14, "..#.X."}}),
         "no gap of 3 rows for the ship past column 1"},
        {"walls in the last column", block(5, {{7, "..X.."}, {0, "....#"}}), "the last column must have no walls"},
        {"entry blocked", block(5, {{6, "#...."}, {7, "..X.."}}), "the first column needs rows 5 to 9 free"},
        {"a power-up in a dead end",
         block(6, {{0, "..G#.."}, {1, "...#.."}, {2, "...#.."}, {3, "...#.."}, {7, "...X.."}}),
         "the GUN UP at column 2, row 0 cannot be taken by a ship that is to finish the level"},
        {"a tile defined twice", "tile . 3 wall\n" + block(5, {{7, "..X.."}}),
         ":9: '.' is already in the legend (line 2)"},
    };
    for (const CASE& c : cases) {
        // A directory for each case, so that an image found below can only come from this run.
        TEMP_DIR dir;
        write_text("bad.txt", std::string(LEGEND) + c.source);
        RUN run = run_levelc("--boss bad.txt bad.pcx");
        EXPECT_EQ(run.status, 1) << c.what;
        // Only part of the error text has to match. The messages with a line number start at the
        // colon, so ":9:" cannot match inside ":19:".
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        EXPECT_TRUE(read_bytes("bad.pcx").empty()) << c.what << ": no image for a broken level";
    }
}

}  // namespace
