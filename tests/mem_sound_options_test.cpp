// SPDX-License-Identifier: GPL-3.0-or-later
// The sound options: the volumes' curve, the [sound] section read however
// damaged, and the screen's items, ranges and what they write and play.
#include <string>
#include <vector>

#include "display/soundsys.h"
#include "frontend/sound_options.h"
#include "settings/settings_file.h"
#include "settings/sound_settings.h"
#include "test_support.h"

namespace {

// Writes the text to a file and loads that, so the parser meets the same bytes it would in a
// player's settings; the callers hold a TEMP_DIR meanwhile.
SETTINGS_FILE settings_of(const std::string& text) {
    write_text("quax.cfg", text);
    SETTINGS_FILE s;
    s.load("quax.cfg");
    return s;
}

// Allegro packs a key press with the scancode above the low byte and the character in it; the
// character is left 0 here.
int key(int scancode) { return scancode << 8; }

// The screen's line with the caption, found as a player finds it.
MENUITEM* line(SOUND_OPTIONS& options, const char* caption) {
    for (MENUITEM* item : options.screen.items)
        if (std::string(item->caption()) == caption) return item;
    // ADD_FAILURE records the failure without leaving the function, so the null still reaches the
    // caller.
    ADD_FAILURE() << "no line " << caption;
    return nullptr;
}

// Whether an item draws just what a plain item with `text` draws.
bool shows(MENUITEM* item, const std::string& text) {
    BITMAP* a = create_bitmap(400, 40);
    BITMAP* b = create_bitmap(400, 40);
    // create_bitmap leaves the pixels undefined, so without clearing, the two backgrounds could
    // differ.
    clear_bitmap(a);
    clear_bitmap(b);
    // Both items are placed at 200, 10 so that only their text can make a difference; the item
    // under test stays there afterwards.
    item->locate(200, 10);
    item->paint(a, false, 0);
    MENUITEM plain(text.c_str(), 0, 200, 10);
    plain.paint(b, false, 0);
    bool same = differing_pixels(a, b) == 0;
    destroy_bitmap(a);
    destroy_bitmap(b);
    return same;
}

TEST(SoundOptions, VolumeStepsAreEvenInDecibelsAndZeroIsOff) {
    EXPECT_EQ(volume_gain(0), 0.0f);
    // With the top fixed at 1.0 the ratios below settle the whole curve: 7 is three steps of 0.841
    // down, about 0.595, and 6 is 0.708 of that, about 0.42.
    EXPECT_EQ(volume_gain(10), 1.0f);
    // 1.5 dB a step above the default 7, 3 dB below it.
    for (int v = 1; v <= 10; v++)
        EXPECT_NEAR(volume_gain(v - 1) / volume_gain(v), v == 1 ? 0.0 : v > 7 ? 0.841 : 0.708, 0.001) << v;
    // The curve clamps a volume outside 0 to 10 to the nearer end.
    EXPECT_EQ(volume_gain(-3), 0.0f);
    EXPECT_EQ(volume_gain(12), 1.0f);
    soundsys.set_volume(10);
    EXPECT_EQ(soundsys.volume, 255);
    soundsys.set_volume(0);
    EXPECT_EQ(soundsys.volume, 0);
}

TEST(SoundOptions, ADamagedSoundSectionGivesTheDefaults) {
    use_allegro_memory();
    TEMP_DIR dir;
    // Each volume falls back on its own. 11 and -1 become 7 rather than being clamped, 5x is not
    // read as 5, a key under [screen] does not count for [sound], and an unclosed header opens no
    // section.
    struct {
        const char* text;
        int music, effects;
    } cases[] = {
        {"", 7, 7},
        {"[sound]\nmusic_volume = 3\neffects_volume = 0\n", 3, 0},
        {"[sound]\nmusic_volume = 10\neffects_volume = 10\n", 10, 10},
        {"[sound]\nmusic_volume = 11\neffects_volume = -1\n", 7, 7},
        {"[sound]\nmusic_volume = loud\neffects_volume = 5x\n", 7, 7},
        {"[sound]\nmusic_volume =\n\x01\xff\neffects_volume = 99999999999\n", 7, 7},
        {"[screen]\nmusic_volume = 2\n[sound]\neffects_volume = 4\n", 7, 4},
        {"[sound\nmusic_volume = 2\n", 7, 7},
    };
    for (const auto& c : cases) {
        SOUND_SETTINGS s = read_sound_settings(settings_of(c.text));
        EXPECT_EQ(s.music, c.music) << c.text;
        EXPECT_EQ(s.effects, c.effects) << c.text;
    }
}

TEST(SoundOptions, TheScreenShowsBothVolumesAndBack) {
    use_allegro_memory();
    TEMP_DIR dir;
    // Nothing is loaded into it, so both lines below show the default 7.
    SETTINGS_FILE defaults;
    SOUND_OPTIONS options(defaults, nullptr);
    MENUITEM *music_line = line(options, "Music volume"), *effects_line = line(options, "Effects volume"),
             *back = line(options, "Back");
    ASSERT_TRUE(music_line && effects_line && back);
    EXPECT_LT(options.screen.items[0]->get_id(), 0) << "the title is not selectable";
    EXPECT_TRUE(shows(options.screen.items[0], "Sound Options"));
    EXPECT_TRUE(shows(music_line, "< Music volume: 7 >"));
    EXPECT_TRUE(shows(effects_line, "< Effects volume: 7 >"));
    EXPECT_EQ(back->execute(), SOUND_OPTIONS::BACK);
    EXPECT_EQ(options.screen.items[options.screen.back_item], back) << "Esc backs out through Back";
    EXPECT_EQ(music_line->execute(), 0) << "Enter on a volume leaves the screen open";

    SETTINGS_FILE ends = settings_of("[sound]\nmusic_volume = 0\neffects_volume = 10\n");
    SOUND_OPTIONS at_ends(ends, nullptr);
    // At an end of the range the arrow pointing outwards gives way to a space, so the caption
    // keeps its place.
    EXPECT_TRUE(shows(line(at_ends, "Music volume"), "  Music volume: 0 >"));
    EXPECT_TRUE(shows(line(at_ends, "Effects volume"), "< Effects volume: 10  "));
}

TEST(SoundOptions, ChangesAreHeardAndWrittenAtOnceWithinTheRange) {
    use_allegro_memory();
    TEMP_DIR dir;
    // The screen has no line for channels; it is there to show that saving keeps foreign keys.
    SETTINGS_FILE settings = settings_of("[sound]\nmusic_volume = 2\nchannels = 4\n");
    int samples = 0;
    SOUND_OPTIONS options(settings, [&] { samples++; });
    MENUITEM* music_item = line(options, "Music volume");
    MENUITEM* effects_item = line(options, "Effects volume");
    ASSERT_TRUE(music_item && effects_item);

    music_item->handle_key(key(KEY_RIGHT));
    EXPECT_EQ(settings.get_int("sound", "music_volume", -1, 0, 10), 3) << "written without Enter";
    EXPECT_EQ(samples, 0) << "the music is heard, not a sample";
    // From 3, three presses reach 0 and the other seventeen must change nothing.
    for (int i = 0; i < 20; i++) music_item->handle_key(key(KEY_LEFT));
    EXPECT_EQ(options.values().music, 0);
    // Neither Esc nor losing the focus may bring back an earlier value.
    music_item->handle_key(key(KEY_ESC));
    music_item->lose_focus();
    EXPECT_EQ(options.values().music, 0) << "a volume heard is kept";

    for (int i = 0; i < 20; i++) effects_item->handle_key(key(KEY_RIGHT));
    EXPECT_EQ(options.values().effects, 10);
    EXPECT_EQ(samples, 3) << "one sample for each step that changed it: 8, 9, 10";
    EXPECT_EQ(soundsys.volume, 255);
    // One step from 10 to 9 gives 0.841 * 255 = 214.6, rounded to 215.
    effects_item->handle_key(key(KEY_LEFT));
    EXPECT_EQ(samples, 4);
    EXPECT_EQ(soundsys.volume, 215) << "1.5 dB down";

    ASSERT_TRUE(settings.save("quax.cfg"));
    // A fresh object shows what reached the file, not what the first one still holds in memory.
    SETTINGS_FILE reloaded;
    reloaded.load("quax.cfg");
    SOUND_SETTINGS again = read_sound_settings(reloaded);
    EXPECT_EQ(again.music, 0);
    EXPECT_EQ(again.effects, 9);
    EXPECT_EQ(reloaded.get_int("sound", "channels", -1, 0, 10), 4) << "the rest of the section is kept";
    // The sound system is shared by the tests of this process, so the default volume is put back.
    soundsys.set_volume(SOUND_SETTINGS::DEFAULT_VOLUME);
}

}  // namespace
