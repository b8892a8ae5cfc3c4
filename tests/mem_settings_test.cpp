// SPDX-License-Identifier: GPL-3.0-or-later
// The command line against the manual page and the help, the settings
// record and the PLAYER record.
#include <allegro.h>

#include <set>
#include <string>
#include <vector>

#include "app/cmdline.h"
#include "app/globals.h"
#include "app/player.h"
#include "display/buffer_mode.h"
#include "test_support.h"

namespace {

// What a command line left in the settings, and what it asked of the run.
struct RUN {
    RUN_REQUEST request;
    // A copy taken before run_options puts default settings back into globals, so a test can still
    // read it after the run.
    GLOBALS settings;
    std::string errors;  // on stderr
};

// The settings as main has them before the options: no option gives the
// buffer mode here, so that each one shows.
GLOBALS before_options() {
    GLOBALS g;
    g.gfx_card = GFX_AUTODETECT;
    // BUFFER_STRAIGHT doubles as the mark for "no buffer option was read": after "-w" alone it
    // must still stand here.
    g.buffer_mode = BUFFER_STRAIGHT;
    return g;
}

// Works through the shared globals: loads the starting settings, lets read_options change them,
// copies the result out and resets them, so that no run sees the options of the one before. The
// args leave out the program's name.
RUN run_options(const std::vector<const char*>& args, const std::vector<COMMAND_OPTION>& options = game_options()) {
    globals = before_options();
    // Element 0 is the program's name, so the first option sits at index 1. The casts only drop
    // const to fit argv's type; the strings are mostly literals and must not be written to.
    std::vector<char*> argv{(char*)"quax"};
    for (const char* a : args) argv.push_back((char*)a);
    // A real argv ends in a null pointer that argc does not count, hence the size() - 1 below: for
    // "-w -f" the vector holds four entries and argc is 3.
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    RUN run;
    run.request = read_options((int)argv.size() - 1, argv.data(), options);
    run.errors = testing::internal::GetCapturedStderr();
    run.settings = globals;
    globals = GLOBALS();
    return run;
}

// Makes the label of a failed check: {"-w", "-f"} gives "-w -f", and an empty command line gives
// "(none)" instead of a blank.
std::string joined(const std::vector<const char*>& args) {
    std::string s;
    for (const char* a : args) s += std::string(s.empty() ? "" : " ") + a;
    return s.empty() ? "(none)" : s;
}

// The words of a text that begin with '-': the options it names.
std::set<std::string> options_named(const std::string& text) {
    std::set<std::string> names;
    std::string word;
    // A word is stored only when a separator follows it, so the added space keeps an option at the
    // very end of the text from being lost.
    for (char c : text + " ") {
        if (c == ' ' || c == ',' || c == '"' || c == '\n') {
            // The size check keeps a lone "-" out of the names.
            if (word.size() > 1 && word[0] == '-') names.insert(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return names;
}

// The options the manual page's OPTIONS section names, one .TP entry each.
std::set<std::string> manual_page_options() {
    const std::vector<unsigned char> bytes = read_bytes(std::string(QUAX_SOURCE_DIR) + "/packaging/quax.6.in");
    std::string page(bytes.begin(), bytes.end());
    // Roff source writes a plain hyphen as "\-", so "\-\-help" has to become "--help" before names
    // can be compared. Each pass removes one backslash, which ends the loop.
    for (size_t at; (at = page.find("\\-")) != std::string::npos;) page.replace(at, 2, "-");
    const size_t section = page.find("\n.SH OPTIONS\n");
    // The search starts one past the section's own newline, or it would find the same heading
    // again. If OPTIONS is the last section, end is npos and the loop below still takes every
    // entry.
    const size_t end = page.find("\n.SH ", section + 1);
    std::set<std::string> names;
    // A failed find gives npos, which is never below end, so the loop stops there too; a page
    // without an OPTIONS section yields an empty set.
    for (size_t at = page.find("\n.TP\n", section); at < end; at = page.find("\n.TP\n", at + 1)) {
        // The 5 skips "\n.TP\n" itself. Only the one line after it is searched, so options merely
        // mentioned in a description do not count as entries.
        const size_t line = at + 5;
        const std::set<std::string> entry = options_named(page.substr(line, page.find('\n', line) - line));
        names.insert(entry.begin(), entry.end());
    }
    return names;
}

std::string help_text(const std::vector<COMMAND_OPTION>& options = game_options()) {
    testing::internal::CaptureStdout();
    display_help(options);
    return testing::internal::GetCapturedStdout();
}

// The options the help lists: the first column of its indented lines.
std::set<std::string> help_options() {
    const std::string help = help_text();
    std::set<std::string> names;
    // The help has to end in a newline: the last step then lands on help.size() and the loop
    // stops, whereas npos + 1 would wrap round to 0 and start again.
    for (size_t at = 0; at < help.size(); at = help.find('\n', at) + 1) {
        if (help.compare(at, 2, "  ") != 0) continue;
        // The first column ends at the next two spaces in a row, so single spaces may stand inside
        // it: "  -r, --replay FILE  plays ..." is cut to "-r, --replay FILE", which names -r and
        // --replay.
        const size_t names_start = help.find_first_not_of(' ', at);
        const std::set<std::string> line =
            options_named(help.substr(names_start, help.find("  ", names_start) - names_start));
        names.insert(line.begin(), line.end());
    }
    return names;
}

// Compares three lists both ways: each row must be in the manual page and in the help, and neither
// may name an option without a row. A new option therefore needs a row here as well as its two
// descriptions.
TEST(CommandLine, EveryOptionOfTheManualPageIsInTheHelpAndParsed) {
    struct EFFECT {
        const char* option;
        RUN_REQUEST request;
        int gfx_card, buffer_mode;
        bool lores;
        const char* file = nullptr;  // the value of an option that takes a file
    };
    const int AUTO = GFX_AUTODETECT, WINDOW = GFX_AUTODETECT_WINDOWED, FULL = GFX_AUTODETECT_FULLSCREEN;
    const int NONE = BUFFER_STRAIGHT;
    const EFFECT effects[] = {
        {"-w", RUN_GAME, WINDOW, NONE, false},
        {"--window", RUN_GAME, WINDOW, NONE, false},
        {"-f", RUN_GAME, FULL, NONE, false},
        {"--fullscreen", RUN_GAME, FULL, NONE, false},
        {"-s", RUN_GAME, AUTO, BUFFER_MEMORY_BLIT, false},
        {"--memory-blit", RUN_GAME, AUTO, BUFFER_MEMORY_BLIT, false},
        {"-z", RUN_GAME, AUTO, BUFFER_STRETCH, false},
        {"--stretch", RUN_GAME, AUTO, BUFFER_STRETCH, false},
        {"-2", RUN_GAME, AUTO, BUFFER_PAGE_FLIP, false},
        {"--page-flip", RUN_GAME, AUTO, BUFFER_PAGE_FLIP, false},
        {"-3", RUN_GAME, AUTO, BUFFER_TRIPLE, false},
        {"--triple-buffer", RUN_GAME, AUTO, BUFFER_TRIPLE, false},
        {"-l", RUN_GAME, AUTO, NONE, true},
        {"--low-res", RUN_GAME, AUTO, NONE, true},
        {"-h", RUN_HELP, AUTO, NONE, false},
        {"-?", RUN_HELP, AUTO, NONE, false},
        {"--help", RUN_HELP, AUTO, NONE, false},
        {"--version", RUN_VERSION, AUTO, NONE, false},
        {"--replay", RUN_GAME, AUTO, NONE, false, "game.qrp"},
        {"--verify", RUN_GAME, AUTO, NONE, false, "game.qrp"},
    };
    const std::set<std::string> in_manual = manual_page_options();
    const std::set<std::string> in_help = help_options();
    std::set<std::string> known;
    for (const EFFECT& e : effects) {
        known.insert(e.option);
        EXPECT_TRUE(in_manual.count(e.option)) << e.option << " is missing from the manual page";
        EXPECT_TRUE(in_help.count(e.option)) << e.option << " is missing from the help";
        // run_options resets globals only, so these two are emptied by hand; a name found
        // afterwards must come from this run.
        replay_file.clear();
        verify_file.clear();
        const RUN run = e.file ? run_options({e.option, e.file}) : run_options({e.option});
        EXPECT_EQ(run.request, e.request) << e.option;
        // For options without a file this picks verify_file, but then it is not looked at.
        const std::string& named = std::string(e.option) == "--replay" ? replay_file : verify_file;
        if (e.file) {
            EXPECT_EQ(named.front(), '/') << e.option << " names its file from the root";
            // Only the last part of the path is compared, since the directory depends on where the
            // test runs: "/some/dir/game.qrp" gives "game.qrp".
            EXPECT_EQ(named.substr(named.rfind('/') + 1), e.file) << e.option;
        }
        EXPECT_EQ(run.settings.gfx_card, e.gfx_card) << e.option;
        EXPECT_EQ(run.settings.buffer_mode, e.buffer_mode) << e.option;
        EXPECT_EQ(run.settings.lores, e.lores) << e.option;
        // The width shows that low resolution was really applied and not just flagged.
        EXPECT_EQ(run.settings.scr_w, e.lores ? 320 : 640) << e.option;
        EXPECT_EQ(run.errors, "") << e.option;
    }
    for (const std::string& name : in_manual) EXPECT_TRUE(known.count(name)) << "the manual page names " << name;
    for (const std::string& name : in_help) EXPECT_TRUE(known.count(name)) << "the help names " << name;
}

TEST(CommandLine, LaterOptionsOverrideEarlierOnesAndHelpStopsTheReading) {
    struct CASE {
        std::vector<const char*> args;
        RUN_REQUEST request;
        int gfx_card, buffer_mode;
        bool lores;
    };
    // Letters may be bundled ("-wl2") and long names shortened ("--low"). Reading stops at the
    // first help or version request: "-s -?" keeps the memory blit, while in "-? -2" the page flip
    // is never reached. In the last row "-w" has already taken effect when the "-f" after "--" is
    // refused.
    const CASE cases[] = {
        {{}, RUN_GAME, GFX_AUTODETECT, BUFFER_STRAIGHT, false},
        {{"-w", "-f"}, RUN_GAME, GFX_AUTODETECT_FULLSCREEN, BUFFER_STRAIGHT, false},
        {{"--fullscreen", "-w"}, RUN_GAME, GFX_AUTODETECT_WINDOWED, BUFFER_STRAIGHT, false},
        {{"-3", "-s"}, RUN_GAME, GFX_AUTODETECT, BUFFER_MEMORY_BLIT, false},
        {{"-l", "-z"}, RUN_GAME, GFX_AUTODETECT, BUFFER_STRETCH, true},
        {{"-wl2"}, RUN_GAME, GFX_AUTODETECT_WINDOWED, BUFFER_PAGE_FLIP, true},
        {{"--low", "--win"}, RUN_GAME, GFX_AUTODETECT_WINDOWED, BUFFER_STRAIGHT, true},
        {{"-s", "-?"}, RUN_HELP, GFX_AUTODETECT, BUFFER_MEMORY_BLIT, false},
        {{"-?", "-2"}, RUN_HELP, GFX_AUTODETECT, BUFFER_STRAIGHT, false},
        {{"--help", "--bogus"}, RUN_HELP, GFX_AUTODETECT, BUFFER_STRAIGHT, false},
        {{"--version", "--help"}, RUN_VERSION, GFX_AUTODETECT, BUFFER_STRAIGHT, false},
        {{"-w", "--", "-f"}, RUN_BAD_OPTION, GFX_AUTODETECT_WINDOWED, BUFFER_STRAIGHT, false},
    };
    for (const CASE& c : cases) {
        const RUN run = run_options(c.args);
        EXPECT_EQ(run.request, c.request) << joined(c.args);
        EXPECT_EQ(run.settings.gfx_card, c.gfx_card) << joined(c.args);
        EXPECT_EQ(run.settings.buffer_mode, c.buffer_mode) << joined(c.args);
        EXPECT_EQ(run.settings.lores, c.lores) << joined(c.args);
    }
}

TEST(CommandLine, ABadOptionIsNamedInOneLineThatPointsToTheHelp) {
    // Each row holds only the middle of the message. In "-wide" the w is accepted, so the
    // complaint is about the i; "--bogus=3" is named without its value.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"-x"}, "unknown option '-x'"},
        {{"-W"}, "unknown option '-W'"},
        {{"-wide"}, "unknown option '-i'"},
        {{"-w", "--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=3"}, "unknown option '--bogus'"},
        {{"--window=3"}, "option '--window' takes no value"},
        {{"w"}, "'w' is not an option"},
        {{"-"}, "'-' is not an option"},
        {{"--", "-w"}, "'-w' is not an option"},
    };
    for (const auto& [args, message] : cases) {
        const RUN run = run_options(args);
        EXPECT_EQ(run.request, RUN_BAD_OPTION) << joined(args);
        // The whole of stderr is compared, so a second line or any other output fails the test
        // too.
        EXPECT_EQ(run.errors, std::string("quax: ") + message + "; 'quax --help' lists the options\n") << joined(args);
    }
}

// An option that takes a value is one row of a table like the game's.
std::string given_file;
// The third field decides whether an option takes a value: "FILE" is also the word the help shows,
// and null means none, as for window. The lambda receives the value and returns the run request.
const std::vector<COMMAND_OPTION> options_with_a_value = {
    {"replay", "r", "FILE", "plays the game recorded in FILE",
     [](const char* file) {
         given_file = file;
         return RUN_GAME;
     }},
    {"window", "w", nullptr, "play in a window", [](const char*) { return RUN_GAME; }},
};

TEST(CommandLine, AnOptionWithAValueIsOneRowOfTheTable) {
    EXPECT_NE(help_text(options_with_a_value).find("  -r, --replay FILE  plays the game recorded in FILE\n"),
              std::string::npos)
        << help_text(options_with_a_value);
    // In "-wre.rec" the w takes no value, so reading goes on to r, which takes the rest, "e.rec".
    // A separate value is taken as it stands, even when it looks like an option: "-r -w" names a
    // file "-w".
    const std::pair<std::vector<const char*>, const char*> given[] = {
        {{"--replay", "a.rec"}, "a.rec"}, {{"--replay=b.rec"}, "b.rec"}, {{"--rep", "c.rec"}, "c.rec"},
        {{"-r", "d.rec"}, "d.rec"},       {{"-wre.rec"}, "e.rec"},       {{"-r", "-w"}, "-w"},
    };
    for (const auto& [args, file] : given) {
        // Emptied for each row, so that a value left by the row before cannot pass for this one's.
        given_file.clear();
        const RUN run = run_options(args, options_with_a_value);
        EXPECT_EQ(run.request, RUN_GAME) << joined(args) << ": " << run.errors;
        EXPECT_EQ(given_file, file) << joined(args);
    }
    // The option comes last here, so nothing is left to be its value; from "-wr" only "-r" is
    // named. The first pair is written out because the list's element type is deduced from it.
    for (const auto& [arg, name] : {std::pair{"--replay", "--replay"}, {"-r", "-r"}, {"-wr", "-r"}}) {
        const RUN run = run_options({arg}, options_with_a_value);
        EXPECT_EQ(run.request, RUN_BAD_OPTION) << arg;
        EXPECT_EQ(run.errors,
                  std::string("quax: option '") + name + "' needs a value; 'quax --help' lists the options\n")
            << arg;
    }
}

TEST(CommandLine, TheVersionIsTheProjects) {
    testing::internal::CaptureStdout();
    display_version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("quax ") + QUAX_VERSION + "\n");
}

TEST(Settings, LowResolutionChangesOnlyItsFields) {
    GLOBALS g;
    g.buffer_mode = BUFFER_PAGE_FLIP;
    g.gfx_card = GFX_AUTODETECT_FULLSCREEN;
    g.go_lores();
    EXPECT_EQ(g.tile_size, 16);
    EXPECT_EQ(g.tile_bevel, 2);
    EXPECT_EQ(g.scr_w, 320);
    EXPECT_EQ(g.scr_h, 240);
    EXPECT_STREQ(g.sprite_file, "sprites05.dat");
    EXPECT_STREQ(g.font_file, "fonts05.dat");
    // The tile counts follow from the other fields: 320 / 16 = 20 across and 240 / 16 = 15 down.
    EXPECT_EQ(g.scr_tiles_w, 20);
    EXPECT_EQ(g.scr_tiles_h, 15);
    EXPECT_EQ(g.buffer_mode, BUFFER_PAGE_FLIP);
    EXPECT_EQ(g.gfx_card, GFX_AUTODETECT_FULLSCREEN);
    // Switching the copy back to high resolution must leave g at 320, which would fail if the two
    // shared any state.
    GLOBALS copy = g;
    copy.go_hires();
    EXPECT_EQ(copy.scr_w, 640);
    EXPECT_EQ(copy.tile_bevel, 3);
    EXPECT_STREQ(copy.font_file, "fonts.dat");
    EXPECT_EQ(g.scr_w, 320) << "a copy is independent";
}

TEST(Player, NameIsOwnedCopy) {
    use_allegro_memory();
    PLAYER p;
    EXPECT_STREQ(p.get_name(), "XXX");
    EXPECT_EQ(p.lives, 3);
    EXPECT_EQ(p.control, CONTROL_ARROWS);
    // An array, not a pointer to a literal, because the test overwrites it below.
    char name[] = "Bodkin";
    p.set_name(name);
    name[0] = 'X';
    EXPECT_STREQ(p.get_name(), "Bodkin");
    // Here the argument is the buffer about to be replaced: freeing the old name before copying
    // the new one would read freed memory.
    p.set_name(p.get_name());
    EXPECT_STREQ(p.get_name(), "Bodkin") << "its own name";
    p.set_name(nullptr);
    EXPECT_STREQ(p.get_name(), "XXX");
}

}  // namespace
