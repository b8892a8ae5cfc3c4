// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: the catalogues the build makes, the language the
// settings choose over the environment's, and every translated text fitting
// where the game draws it on both screens.
#include "system/translation.h"

#include <allegro.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/player.h"
#include "display/fonts.h"
#include "frontend/controls_hint.h"
#include "frontend/menus.h"
#include "game/difficulty.h"
#include "level/powerup.h"
#include "menu_keys.h"
#include "real_game.h"
#include "test_support.h"

namespace {

const std::string BUILT_CATALOGUES = data_path("../locale");

// The environment of a run that names `lang` in LANG alone.
void run_in(const char* lang) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    setenv("LANG", lang, 1);
    start_translations(BUILT_CATALOGUES);
}

// The test's own run goes on in English.
struct ENGLISH_AFTER {
    ~ENGLISH_AFTER() {
        run_in("C");
        setenv("LANGUAGE", "en", 1);
    }
};

}  // namespace

TEST(Translation, TheSettingOverridesTheEnvironmentsLanguage) {
    ENGLISH_AFTER english;
    struct Case {
        const char* lang;
        const char* setting;
        const char* play;
    };
    const Case cases[] = {
        {"C", "system", "Play"},
        {"de_DE.UTF-8", "system", "Spielen"},
        {"fr_FR.UTF-8", "system", "Jouer"},
        {"de_DE.UTF-8", "en", "Play"},
        {"C", "de", "Spielen"},
        {"de_DE.UTF-8", "fr", "Jouer"},
        {"fr_CA.UTF-8", "system", "Jouer"},
        {"it_IT.UTF-8", "system", "Play"},
        {"C", "damaged", "Play"},
    };
    for (const Case& c : cases) {
        run_in(c.lang);
        choose_language(language_of_key(c.setting));
        EXPECT_STREQ(_("Play"), c.play) << c.lang << ", " << c.setting;
    }
    // LANGUAGE comes before LANG, as gettext has it, and back after another choice.
    run_in("fr_FR.UTF-8");
    setenv("LANGUAGE", "de", 1);
    start_translations(BUILT_CATALOGUES);
    EXPECT_STREQ(_("Play"), "Spielen");
    choose_language(language_of_key("fr"));
    EXPECT_STREQ(_("Play"), "Jouer");
    choose_language(language_of_key("system"));
    EXPECT_STREQ(_("Play"), "Spielen");
    // A run without LANGUAGE forgets the one before.
    run_in("C");
    EXPECT_STREQ(_("Play"), "Play");
}

TEST(Translation, CataloguesAreFoundBesideTheProgram) {
    struct Case {
        const char* what;
        std::vector<std::string> folders;  // made below a fresh folder
        const char* program;
        const char* built_for;
        const char* found;
    };
    const Case cases[] = {
        {"a build", {"build/locale", "share/locale"}, "build", "", "build/locale"},
        {"an install", {"bin", "share/locale"}, "bin", "", "share/locale"},
        {"the prefix built for", {"bin", "usr/share/locale"}, "bin", "usr/share/locale", "usr/share/locale"},
        {"none", {"bin"}, "bin", "usr/share/locale", nullptr},
    };
    for (const Case& c : cases) {
        TEMP_DIR dir;
        const std::string root = dir.path() + "/";
        for (const std::string& f : c.folders) std::filesystem::create_directories(root + f);
        EXPECT_EQ(find_locale_folder(root + c.program, "../share/locale", root + c.built_for),
                  c.found ? root + c.found : "")
            << c.what;
    }
}

struct TEXT {
    int font;  // of the catalogue
    std::string text;
};

// The texts of play and of the end screens, as the language in force gives
// them, with the font each is drawn in.
std::vector<TEXT> play_and_end_texts() {
    std::vector<TEXT> texts = {
        {0, _("Press <Esc> to end the game, any other key to continue")},
        {0, _("Enter ends the game, Esc or any other key goes on")},
        {0, _("No joystick found: steer with the arrow keys")},
        {0, _("Screenshot saved")},
        {0, _("Screenshot not saved")},
        {3, _("- Paused -")},
        {3, _("End this game?")},
        {3, _("Level %i")},
        {3, _("Demo")},
        {3, _("Replay: ") + std::string("Tamsin Vole")},
        {3, _("Mission")},
        {3, _("Complete")},
        {3, _("Game")},
        {3, _("Over!")},
        {1, _("Easy: not ranked")},
        {1, _("A level was skipped: not ranked")},
        {1, _("Cheat word typed: not ranked")},
    };
    for (int control = 0; control < NR_CONTROLS; control++)
        texts.push_back({0, _("Controls: ") + controls_hint(control)});
    for (const POWERUP_LOOK& p : POWERUP_LOOKS) texts.push_back({0, _(p.caption)});
    for (int d = 0; d < NR_DIFFICULTIES; d++) {
        char summary[128];
        usprintf(summary, _("Score %i, level %i of %i, %s"), 9999999, 6, 6, _(difficulty_names[d]));
        texts.push_back({1, summary});
        usprintf(summary, _("Score %i, every level, %s"), 9999999, _(difficulty_names[d]));
        texts.push_back({1, summary});
    }
    return texts;
}

// Every menu line with each of its values within the screen, and each text
// of play and of the end screens across it wherever the English one is (the
// custom keys' hint grows with the keys bound), in the font it is drawn in.
TEST(Translation, EveryTextFitsItsRoomOnBothScreens) {
    ENGLISH_AFTER english;
    for (bool lores : {false, true}) {
        REAL_DATA data(lores);
        const int w = globals.scr_w;
        std::vector<bool> english_fits;
        for (const char* lang : {"en", "de", "fr"}) {
            run_in("C");
            choose_language(language_of_key(lang));
            const std::string where = std::string(lang) + (lores ? " 320x240" : " 640x480");
            look_at_every_menu([&](GAME_MENU, const MENUSCREEN& m) {
                for (MENUITEM* item : m.items) {
                    auto fits = [&]() {
                        int left = 0, right = 0;
                        item->extent(left, right);
                        EXPECT_TRUE(left >= 0 && right <= w) << where << ": " << item->shown_text();
                    };
                    if (OPTIONITEM* option = dynamic_cast<OPTIONITEM*>(item)) {
                        // Past either end of every list of values: each is shown.
                        for (int v = -1; v <= NR_CONTROLS; v++) {
                            option->set_pending(v);
                            fits();
                        }
                        option->drop();
                    } else {
                        fits();
                    }
                }
            });
            const std::vector<TEXT> texts = play_and_end_texts();
            for (size_t i = 0; i < texts.size(); i++) {
                const bool fits = text_length(fonts->get_font(texts[i].font), texts[i].text.c_str()) < w;
                if (english_fits.size() < texts.size()) {
                    english_fits.push_back(fits);
                } else if (english_fits[i]) {
                    EXPECT_TRUE(fits) << where << ": " << texts[i].text;
                }
            }
        }
    }
}
