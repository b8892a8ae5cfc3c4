// SPDX-License-Identifier: GPL-3.0-or-later
// The music tool, run as the build runs it: scores in, modules and piano
// rolls out, the same bytes every time, and every broken score refused
// with a `file:line:` message.
#include <sys/wait.h>
#include <unistd.h>

#include <xmp.h>

#include <string>

#include "test_support.h"

namespace {

// What one run of the tool left behind: its exit code, or -1 when it did not exit normally, and
// its whole stderr.
struct RUN {
    int status;
    std::string err;
};

// Goes by way of read_bytes, so newlines and zero bytes stay in the string and whole outputs can
// be compared exactly.
std::string slurp(const std::string& file) {
    std::vector<unsigned char> bytes = read_bytes(file);
    return std::string(bytes.begin(), bytes.end());
}

// Finds the tool in the tools directory beside the game binary by cutting QUAX_BINARY at its last
// slash. The shell splits args at spaces, so file names in it must not contain any. Both output
// files have relative names and are overwritten by each call, so read out.txt before running the
// tool again.
RUN make_music(const std::string& args) {
    std::string game = QUAX_BINARY;
    std::string cmd = game.substr(0, game.find_last_of('/')) + "/tools/make_music " + args + " >out.txt 2>err.txt";
    int status = system(cmd.c_str());
    // system() returns a wait status, not the exit code: an exit with 1 must be unpacked before it
    // compares equal to 1. A run ended by a signal gives -1, which matches neither the 0 nor the 1
    // that the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp("err.txt")};
}


// A small good score; the broken ones below change one line of it.
const char* const GOOD =
    "; a test piece\n"                                       // 1
    "title Test Piece\n"                                     // 2
    "tempo 120\n"                                            // 3
    "bar 4\n"                                                // 4
    "instrument lead pulse volume 40 duty 25 vibrato 2 4\n"  // 5
    "instrument kick kick\n"                                 // 6
    "channel lead note lead\n"                               // 7
    "channel pad chord 3 C4 lead\n"                          // 8
    "channel arp arp lead C5\n"                              // 9
    "channel kit drums k=kick\n"                             // 10
    "pattern a\n"                                            // 11
    "lead | C4 . E4:32 - | % |\n"                            // 12
    "pad  | Am . . . | F . - . |\n"                          // 13
    "arp  | Am . . - | G7 . . . |\n"                         // 14
    "kit  | k . k . | % |\n"                                 // 15
    "order a a\n"                                            // 16
    "loop 2\n";                                              // 17

// GOOD with line nr, counted from 1, replaced. An empty replacement leaves a blank line, so the
// lines after it keep their numbers; one with a newline inside pushes them down, which is why
// "loop 1\nonce" at 17 is reported at 18.
std::string with_line(int nr, const std::string& replacement) {
    std::string text = GOOD, out;
    size_t at = 0;
    for (int line = 1; at < text.size(); line++) {
        // Steps past the newline, so every line of GOOD must end in one. Without it npos + 1 wraps
        // to 0, at goes back to the start and the loop never ends.
        size_t end = text.find('\n', at) + 1;
        out += line == nr ? replacement + "\n" : text.substr(at, end - at);
        at = end;
    }
    return out;
}

TEST(MusicTool, CompilesAScoreIntoAModuleThatPlaysAsWritten) {
    TEMP_DIR dir;
    write_text("good.txt", GOOD);
    RUN run = make_music("good.txt good.xm good.png");
    ASSERT_EQ(run.status, 0) << run.err;
    // Six channels are one for the lead, three for the chord, one for the arpeggio and one for the
    // drums. At tempo 120 and 6 ticks a row, a row lasts 6 * 2.5 / 120 = 0.125 s, so the 8 rows of
    // pattern a take one second and the order "a a" takes two.
    EXPECT_EQ(slurp("out.txt"), "Test Piece: 6 channels, 1 patterns, 2 positions, 0:02 looped, " +
                                    std::to_string(read_bytes("good.xm").size()) + " bytes\n");
    // A PNG file begins with a byte that is not text, then these three letters, hence the offset
    // of 1.
    EXPECT_EQ(slurp("good.png").substr(1, 3), "PNG");

    xmp_context c = xmp_create_context();
    ASSERT_EQ(xmp_load_module(c, "good.xm"), 0);
    xmp_module_info info;
    xmp_get_module_info(c, &info);
    EXPECT_STREQ(info.mod->name, "Test Piece");
    EXPECT_EQ(info.mod->chn, 6) << "a chord of three takes three channels";
    EXPECT_EQ(info.mod->len, 2);
    // The score counts positions from 1 and the module from 0, so "loop 2" is restart position 1,
    // the last of this order.
    EXPECT_EQ(info.mod->rst, 1);
    EXPECT_EQ(info.mod->bpm, 120);
    EXPECT_EQ(info.mod->spd, 6);
    EXPECT_EQ(info.mod->ins, 2);
    // Row by row on the lead: C4 (61 as libxmp numbers notes, from a C-0
    // an octave below the tracker's), E4 at volume 32, a release.
    const xmp_track* lead = info.mod->xxt[info.mod->xxp[0]->index[0]];
    // Each step of the score is one row: C4, a hold, E4:32 and the release are rows 0 to 3, and
    // the second bar starts at row 4.
    EXPECT_EQ(lead->event[0].note, 61);
    EXPECT_EQ(lead->event[0].ins, 1);
    EXPECT_EQ(lead->event[2].note, 65);
    EXPECT_EQ(lead->event[2].vol, 33) << "libxmp counts volumes from 1";
    EXPECT_EQ(lead->event[3].note, XMP_KEY_OFF);
    EXPECT_EQ(lead->event[4].note, 61) << "% repeats the bar";
    // The chord A minor from C4 up: C4, E4, A4.
    const int chord[] = {61, 65, 70};
    // Channels follow the order of the score, so the chord's voices sit in 1 to 3, after the lead
    // in 0, and the arpeggio comes in 4.
    for (int v = 0; v < 3; v++) EXPECT_EQ(info.mod->xxt[info.mod->xxp[0]->index[1 + v]]->event[0].note, chord[v]);
    // The arpeggio holds its effect for as long as its chord sounds.
    const xmp_track* arp = info.mod->xxt[info.mod->xxp[0]->index[4]];
    // C5 is 61 + 12 = 73 in this numbering, and A lies 9 semitones above it: 82.
    EXPECT_EQ(arp->event[0].note, 82) << "A5, the first A from C5 up";
    // The two hex digits are semitones above the root: 3 and 7 for the minor third and fifth of
    // Am. The held rows 1 and 2 must carry the effect as well as row 0.
    for (int r = 0; r < 3; r++) EXPECT_EQ(arp->event[r].fxp, 0x37) << "row " << r;
    // The "-" on row 3 releases the chord, and the effect stops with it.
    EXPECT_EQ(arp->event[3].fxp, 0);
    // G7 has a major third, 4 semitones, and a fifth, 7. Two digits have no room for its seventh.
    EXPECT_EQ(arp->event[4].fxp, 0x47) << "G7: the third and fifth";
    // The info's module pointers, lead and arp among them, point into data owned by the context,
    // so they must not be used from here on.
    xmp_release_module(c);
    xmp_free_context(c);
}

// Compiles the title score afresh and compares module and piano roll with the ones the build made,
// so both must be up to date with the score and the tool.
TEST(MusicTool, WritesTheSameBytesEveryTime) {
    TEMP_DIR dir;
    const std::string built = data_path("music/title.xm");
    const std::string source = std::string(QUAX_SOURCE_DIR) + "/data/music/title.txt";
    ASSERT_EQ(make_music(source + " again.xm again.png").status, 0);
    EXPECT_EQ(read_bytes("again.xm"), read_bytes(built));
    EXPECT_EQ(read_bytes("again.png"),
              read_bytes(std::string(QUAX_BINARY).substr(0, std::string(QUAX_BINARY).rfind('/')) +
                         "/sheets/music-title.png"));
}

TEST(MusicTool, RefusesBrokenScoresSayingWhereAndWhy) {
    struct CASE {
        // The line of GOOD to replace, which need not be the line the error names: blanking the
        // order at 16 is reported at 17.
        int line;
        std::string replacement;
        std::string error;  // the first line on stderr
    } cases[] = {
        {3, "tempo 20", "bad.txt:3: the tempo must be a number from 32 to 255, not \"20\""},
        {3, "tempo fast", "bad.txt:3: the tempo must be a number from 32 to 255, not \"fast\""},
        {2, "title A Title Far Too Long For It", "bad.txt:2: the title is longer than 20 characters"},
        {5, "instrument lead theremin", "bad.txt:5: unknown instrument kind \"theremin\""},
        {5, "instrument lead pulse volume 99", "bad.txt:5: the volume must be a number from 0 to 64, not \"99\""},
        {5, "instrument lead pulse wobble 3", "bad.txt:5: unknown instrument setting \"wobble\""},
        {5, "instrument lead pulse vibrato 2", "bad.txt:5: vibrato needs a depth and a rate"},
        {6, "instrument lead kick", "bad.txt:6: instrument \"lead\" is defined twice"},
        {7, "channel lead note flute", "bad.txt:7: no instrument \"flute\""},
        {8, "channel pad chord 3 lead",
         "bad.txt:8: a channel is \"note INSTRUMENT\", \"arp INSTRUMENT LOW\", "
         "\"chord VOICES LOW INSTRUMENT\" or \"drums L=INSTRUMENT...\""},
        {8, "channel pad chord 9 C4 lead", "bad.txt:8: the voices of a chord must be a number from 1 to 5, not \"9\""},
        {9, "channel arp arp lead H5", "bad.txt:9: \"H5\" is not a note from C0 to B5"},
        {10, "channel kit drums kick", "bad.txt:10: a drum is written letter=instrument, not \"kick\""},
        {12, "lead | C4 . E4 | % |", "bad.txt:12: a bar of lead has 3 steps, not 4"},
        {12, "lead | C4 . E4 - | % ", "bad.txt:12: the last bar is not closed with |"},
        {12, "lead C4 . E4 - |", "bad.txt:12: bars are written between | marks"},
        {12, "lead | % | C4 . . . |", "bad.txt:12: % repeats the bar before, and there is none"},
        {12, "lead | C4 . X4 - | % |", "bad.txt:12: \"X4\" is not a step of note channel lead"},
        {12, "lead | C4 . E9 - | % |", "bad.txt:12: \"E9\" is not a step of note channel lead"},
        {12, "lead | C4 . E4:70 - | % |", "bad.txt:12: a step's volume must be a number from 0 to 64, not \"70\""},
        {12, "lead | C4 . E4 - |", "bad.txt:12: channel lead has 4 steps in pattern a, the longest has 8"},
        {13, "pad  | Hm . . . | F . - . |", "bad.txt:13: \"Hm\" is not a step of chord channel pad"},
        {13, "pad  | Aqq . . . | F . - . |", "bad.txt:13: \"Aqq\" is not a step of chord channel pad"},
        {15, "kit  | k . s . | % |", "bad.txt:15: \"s\" is not a step of drums channel kit"},
        {15, "bass | k . k . | % |", "bad.txt:15: \"bass\" is not a channel of this score"},
        {16, "order a b", "bad.txt:16: no pattern \"b\""},
        {16, "", "bad.txt:17: the score has no order of patterns"},
        {17, "loop 3", "bad.txt:17: the loop position is past the end of the order"},
        {17, "", "bad.txt:17: a score says either \"loop POSITION\" or \"once\""},
        {17, "loop 1\nonce", "bad.txt:18: a score says either \"loop POSITION\" or \"once\""},
        {16, "pattern a\norder a", "bad.txt:16: pattern \"a\" is defined twice"},
        {4, "tempo 120 130", "bad.txt:4: cannot read \"tempo 120 130\""},
    };
    TEMP_DIR dir;
    for (const CASE& c : cases) {
        write_text("bad.txt", with_line(c.line, c.replacement));
        // The cases share one directory, so a module left by an earlier case would fail the access
        // check below. Usually there is nothing to remove, and that result is ignored.
        remove("bad.xm");
        RUN run = make_music("bad.txt bad.xm");
        EXPECT_EQ(run.status, 1) << c.replacement;
        // Only the first line of stderr is compared, so the tool may print more after it. Without
        // a newline, find gives npos and substr takes the whole text.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.error) << c.replacement;
        EXPECT_NE(access("bad.xm", F_OK), 0) << "no module from a broken score: " << c.replacement;
    }
    RUN missing = make_music("nowhere.txt bad.xm");
    EXPECT_EQ(missing.status, 1);
    // A score that cannot be opened has no line to name, so the message carries the file alone,
    // and here the whole of stderr must match.
    EXPECT_EQ(missing.err, "nowhere.txt: cannot read the score\n");
}

}  // namespace
