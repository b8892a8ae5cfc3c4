// Command line, help text, the settings record and the PLAYER record.
#include <cstdio>
#include <cstring>

#include "app/cmdline.h"
#include "app/globals.h"
#include "app/player.h"
#include "test_support.h"

namespace {

// Checks the start-up options, the two resolutions, the help text and the player's name. Each
// option case holds the arguments after the program name and the state they must lead to;
// run_options feeds them to read_options through the shared globals and hands back a copy. The
// remaining tests work on objects of their own or on captured output.
struct OptionCase {
    std::vector<const char*> args;
    int gfx_card;
    int buffer_mode;
    bool lores;
    bool go_on;
};

GLOBALS run_options(const OptionCase& c, bool* go_on) {
    // read_options writes into the shared globals, so they start fresh for each case and are reset
    // again after the copy is taken.
    globals = GLOBALS();
    globals.gfx_card = 0;
    std::vector<char*> argv{(char*)"quax"};
    for (const char* a : c.args) argv.push_back((char*)a);
    *go_on = read_options((int)argv.size(), argv.data());
    GLOBALS result = globals;
    globals = GLOBALS();
    return result;
}

TEST(CommandLine, OptionsTable) {
    // The last of -w and -f wins, and only the first letter after the dash counts, so "-wide" acts
    // as "-w". Capitals, words without a dash and a lone dash change nothing. "-?" ends the
    // reading: in the last row the "-2" after it leaves the buffer mode at 2.
    const OptionCase cases[] = {
        {{}, 0, 2, false, true},
        {{"-w", "-f"}, 1, 2, false, true},
        {{"-f", "-w"}, 2, 2, false, true},
        {{"-W", "w", "-"}, 0, 2, false, true},
        {{"-wide"}, 2, 2, false, true},
        {{"-z"}, 0, 3, false, true},
        {{"-2"}, 0, 4, false, true},
        {{"-3", "-s"}, 0, 2, false, true},
        {{"-l", "-z"}, 0, 3, true, true},
        {{"-s", "-?"}, 0, 2, false, false},
        {{"-?", "-2"}, 0, 2, false, false},
    };
    for (const auto& c : cases) {
        bool go_on;
        GLOBALS g = run_options(c, &go_on);
        std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(g.gfx_card, c.gfx_card) << what;
        EXPECT_EQ(g.buffer_mode, c.buffer_mode) << what;
        EXPECT_EQ(g.lores, c.lores) << what;
        EXPECT_EQ(go_on, c.go_on) << what;
    }
}

TEST(Settings, LowResolutionChangesOnlyItsFields) {
    GLOBALS g;
    g.buffer_mode = 4;
    g.gfx_card = 1;
    g.go_lores();
    EXPECT_EQ(g.tile_size, 16);
    EXPECT_EQ(g.tile_bevel, 2);
    EXPECT_EQ(g.scr_w, 320);
    EXPECT_EQ(g.scr_h, 240);
    EXPECT_STREQ(g.sprite_file, "sprites05.dat");
    EXPECT_STREQ(g.font_file, "fonts05.dat");
    // The visible tiles follow from the sizes above: 320/16 = 20 across and 240/16 = 15 down.
    EXPECT_EQ(g.scr_tiles_w, 20);
    EXPECT_EQ(g.scr_tiles_h, 15);
    EXPECT_EQ(g.buffer_mode, 4);
    EXPECT_EQ(g.gfx_card, 1);
    GLOBALS copy = g;
    copy.go_hires();
    EXPECT_EQ(copy.scr_w, 640);
    EXPECT_EQ(copy.tile_bevel, 3);
    EXPECT_STREQ(copy.font_file, "fonts.dat");
    EXPECT_EQ(g.scr_w, 320) << "a copy is independent";
}

TEST(HelpText, SevenLines) {
    testing::internal::CaptureStdout();
    display_help();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Q.U.A.X. command line arguments:\n"
              "-w run windowed\n"
              "-f run fullscreen\n"
              "-s use software double buffering\n"
              "-2 use hardware double buffering\n"
              "-3 use hardware triple buffering\n"
              "-? display this help\n");
}

TEST(Player, NameIsOwnedCopy) {
    use_allegro_memory();
    PLAYER p;
    EXPECT_STREQ(p.get_name(), "XXX");
    EXPECT_EQ(p.lives, 3);
    EXPECT_EQ(p.control, 2);
    char name[] = "Bodkin";
    p.set_name(name);
    // Changing the caller's array must not reach the player, who keeps a copy.
    name[0] = 'X';
    EXPECT_STREQ(p.get_name(), "Bodkin");
    // The argument is the player's own buffer here, so set_name must not release the old name
    // before it has copied the new one.
    p.set_name(p.get_name());
    EXPECT_STREQ(p.get_name(), "Bodkin") << "its own name";
    // A null name brings back the default one.
    p.set_name(nullptr);
    EXPECT_STREQ(p.get_name(), "XXX");
}

}  // namespace
