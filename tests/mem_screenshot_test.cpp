// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshot key and file: F12 is taken out of the keys and noted; the
// shot is a palette PNG of the frame at its own size, in a new file named
// by the time, never over another one.
#include <allegro.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "display/png_file.h"
#include "display/screen_notice.h"
#include "display/screenshot.h"
#include "png_image.h"
#include "test_support.h"

namespace {

// The key's press asks for a shot, its repeats while held ask for none,
// and the key never reaches the keyboard input.
TEST(Screenshot, OneShotPerPressAndTheKeySwallowed) {
    // Asking also clears the request, so this call drops one left over from earlier.
    screenshot_asked();
    // Allegro's key values hold the scancode in the high byte and the character in the low one.
    // The filter returns 0 for a key it takes and the value unchanged for others.
    EXPECT_EQ(screenshot_key_filter(KEY_F12 << 8), 0);
    EXPECT_FALSE(screenshot_asked()) << "the key in the input is no press";
    // Allegro's low-level callback gets the bare scancode, with this bit set when the key goes up.
    const int RELEASE = 0x80;
    for (int raw : {KEY_F12, KEY_F12, KEY_F12}) screenshot_key_event(raw);
    EXPECT_TRUE(screenshot_asked());
    EXPECT_FALSE(screenshot_asked()) << "the repeats of a key held";
    screenshot_key_event(KEY_F12 | RELEASE);
    EXPECT_FALSE(screenshot_asked()) << "letting it go";
    screenshot_key_event(KEY_F12);
    EXPECT_TRUE(screenshot_asked()) << "the next press";
    screenshot_key_event(KEY_F12 | RELEASE);
    for (int key : {(KEY_A << 8) | 'a', KEY_F11 << 8, (KEY_ESC << 8) | 27, KEY_F1 << 8}) {
        EXPECT_EQ(screenshot_key_filter(key), key);
        screenshot_key_event(key >> 8);
        EXPECT_FALSE(screenshot_asked()) << key;
    }
}

TEST(Screenshot, NamesByTheSecond) {
    struct tm when = {};
    // struct tm counts years from 1900 and months from 0, so this is 2 January 2031. The one-digit
    // fields show that the name pads them with zeros.
    when.tm_year = 2031 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 2;
    when.tm_hour = 3;
    when.tm_min = 4;
    when.tm_sec = 5;
    // The first name of a second carries no number; the suffix starts at 2.
    EXPECT_EQ(screenshot_name(when, 1), "quax-20310102-030405.png");
    EXPECT_EQ(screenshot_name(when, 2), "quax-20310102-030405-2.png");
    EXPECT_EQ(screenshot_name(when, 13), "quax-20310102-030405-13.png");
}

std::string name_at(time_t t) {
    struct tm when;
    localtime_r(&t, &when);
    return screenshot_name(when, 1);
}

// Each test gets a fresh folder with "pictures" in it, a frame to shoot and a palette in force.
// The frame and the folder setting are undone in TearDown, while dir still exists.
class ScreenshotFile : public ::testing::Test {
protected:
    TEMP_DIR dir;
    BITMAP* frame = nullptr;
    PALETTE pal;

    void SetUp() override {
        use_allegro_memory();
        // The depth is given as 8 bits, so pixels are palette indices whatever colour depth is
        // current.
        frame = create_bitmap_ex(8, 64, 40);
        fill_pattern(frame);
        // The two corners make sure that the lowest and the highest index occur in the frame.
        putpixel(frame, 0, 0, 0);
        putpixel(frame, 63, 39, 255);
        // Components run from 0 to 63, as Allegro palettes do. Red holds the low six bits of i and
        // green the high six, so no two entries are equal: 200 gives 8, 50, 40.
        for (int i = 0; i < 256; i++)
            pal[i] = RGB{(unsigned char)(i & 63), (unsigned char)(i >> 2), (unsigned char)((i * 5) & 63), 0};
        // save_screenshot is handed no palette, so the colours expected in the file have to be the
        // ones in force.
        set_palette(pal);
        ASSERT_EQ(mkdir("pictures", 0755), 0);
        aim_screenshots(dir.path() + "/pictures");
    }
    void TearDown() override {
        aim_screenshots("");
        destroy_bitmap(frame);
    }

    // The shot's path as printed on the standard output.
    std::string save() {
        testing::internal::CaptureStdout();
        std::string path = save_screenshot(frame);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), path.empty() ? "" : path + "\n");
        return path;
    }
};

TEST_F(ScreenshotFile, HoldsTheFrameInItsPaletteAndIsSaidOnTheScreen) {
    aim_screenshots(dir.path() + "/pictures/Q.U.A.X.");
    // An empty notice for no time clears the screen notice, so that the one found after the save
    // comes from the save.
    show_screen_notice("", 0);
    const std::string path = save();
    EXPECT_TRUE(screen_notice_up()) << "Screenshot saved";
    // rfind with position 0 matches at the start or not at all, which makes it a prefix test.
    ASSERT_EQ(path.rfind(dir.path() + "/pictures/Q.U.A.X./quax-", 0), 0u) << "its folder made: " << path;
    PNG_IMAGE png;
    ASSERT_TRUE(read_png(path, png));
    EXPECT_TRUE(png.palette_8bit);
    ASSERT_EQ(png.w, 64);
    ASSERT_EQ(png.h, 40);
    // The loop reads up to byte 3 * 255 + 2 = 767, so a shorter palette must stop the test first.
    ASSERT_EQ(png.palette.size(), 256u * 3);
    for (int i = 0; i < 256; i++) {
        // Allegro's table widens a 6-bit component to 8 bits, 63 becoming 255.
        EXPECT_EQ(png.palette[3 * i], _rgb_scale_6[pal[i].r]) << i;
        EXPECT_EQ(png.palette[3 * i + 1], _rgb_scale_6[pal[i].g]) << i;
        EXPECT_EQ(png.palette[3 * i + 2], _rgb_scale_6[pal[i].b]) << i;
    }
    // Mismatches are counted so that a wrong picture gives one failure, not up to 2560.
    int wrong = 0;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 64; x++) wrong += png.at(x, y) != getpixel(frame, x, y);
    EXPECT_EQ(wrong, 0);
}

TEST_F(ScreenshotFile, NeverOverAnotherFile) {
    // Files of this second and the next already there, as if shot before.
    const time_t now = time(nullptr);
    const std::vector<unsigned char> earlier = {'o', 'l', 'd'};
    for (time_t t : {now, now + 1}) write_bytes("pictures/" + name_at(t), earlier);
    const std::string second = save(), third = save();
    EXPECT_NE(second.find("-2.png"), std::string::npos) << second;
    EXPECT_NE(third.find("-3.png"), std::string::npos) << third;
    for (time_t t : {now, now + 1}) EXPECT_EQ(read_bytes("pictures/" + name_at(t)), earlier);
    PNG_IMAGE png;
    EXPECT_TRUE(read_png(third, png));
}

TEST_F(ScreenshotFile, WithoutThePicturesFolderInThePlayersFolder) {
    aim_screenshots("");
    const std::string path = save();
    EXPECT_EQ(path.rfind("./quax-", 0), 0u) << path;
    PNG_IMAGE png;
    EXPECT_TRUE(read_png(path, png));
}

TEST_F(ScreenshotFile, AFolderThatCannotTakeItIsReported) {
    // A plain file stands where a folder is needed, so making the folder below it fails whatever
    // the user's permissions are.
    write_bytes("a-file", {1});
    aim_screenshots(dir.path() + "/a-file/Q.U.A.X.");
    show_screen_notice("", 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(save(), "");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not save the screenshot"), std::string::npos);
    EXPECT_TRUE(screen_notice_up()) << "Screenshot not saved";
    // Linux's /dev/full opens normally but refuses writes with "no space left". A small picture
    // can wait in stdio's buffer, so the error may show only at a flush.
    FILE* full = fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(write_png8(full, frame, pal)) << "a disk that is full";
    fclose(full);
}

}  // namespace
