// SPDX-License-Identifier: GPL-3.0-or-later
// The gamepad as menu keys: one key per push, the repeat of a held
// direction, the two buttons, and what is held when the pad is first read.
#include <cstring>
#include <string>
#include <vector>

#include "frontend/menu_pad.h"
#include "test_support.h"

namespace {

// Feeds a MENU_PAD a script of joystick states and times, and compares the keys it returns at each
// step. expect_steps takes one pad through a whole script: for each STEP, set_pad writes the state
// into Allegro's global joy[0], and then keys() is called with the time in milliseconds. No real
// clock or device is involved, so the repeat times can be tested to the millisecond. Keys are in
// the form of Allegro's readkey, the scancode above the low byte and the character in it.
int K(int scancode, int c = 0) { return (scancode << 8) | c; }
const int UP = K(KEY_UP), DOWN = K(KEY_DOWN), LEFT = K(KEY_LEFT), RIGHT = K(KEY_RIGHT);
// These two carry a character as well, carriage return and escape; the directions have 0 there.
// The comparison covers the whole value, so the pad has to supply both parts.
const int ENTER = K(KEY_ENTER, 13), ESC = K(KEY_ESC, 27);

// The state of the first joystick: the directions of its pad (U, D, L, R)
// or its analog stick pushed half way (u, d, l, r), and its first two
// buttons (1, 2) held, as letters.
void set_pad(const std::string& held) {
    // Starts from nothing held, so each string is the complete state and a letter left out is a
    // release.
    memset(&joy[0], 0, sizeof joy[0]);
    // Axis 0 is horizontal and axis 1 vertical; d1 is left or up, d2 right or down.
    JOYSTICK_AXIS_INFO* axis = joy[0].stick[0].axis;
    for (char c : held) switch (c) {
        case 'U': axis[1].d1 = 1; break;
        case 'D': axis[1].d2 = 1; break;
        case 'L': axis[0].d1 = 1; break;
        case 'R': axis[0].d2 = 1; break;
        // The stick's position runs from -128 to 128, so 64 is exactly half way.
        case 'u': axis[1].pos = -64; break;
        case 'd': axis[1].pos = 64; break;
        case 'l': axis[0].pos = -64; break;
        case 'r': axis[0].pos = 64; break;
        // One short of half way on both axes, right and up, which must not count as a push.
        case 'x': axis[0].pos = 63, axis[1].pos = -63; break;
        case '1': joy[0].button[0].b = 1; break;
        case '2': joy[0].button[1].b = 1; break;
        }
}

// One reading of the pad: the time, the letters for set_pad, and the exact keys expected, in
// order. An empty list means that no key may come.
struct STEP {
    int64_t ms;
    const char* held;
    std::vector<int> keys;
};

void expect_steps(const char* what, const std::vector<STEP>& steps) {
    // One pad for the whole script, since the result of a step depends on what was held before and
    // since when.
    MENU_PAD pad;
    for (const STEP& s : steps) {
        // Must come before keys(), which is passed only the time.
        set_pad(s.held);
        EXPECT_EQ(pad.keys(s.ms), s.keys) << what << " at " << s.ms << " ms, held \"" << s.held << "\"";
    }
}

TEST(MenuPad, APushGivesOneKeyAndAHeldDirectionRepeats) {
    // The times below are built from the pad's own constants, so the script follows a change of
    // either.
    const int64_t d = MENU_PAD::REPEAT_DELAY_MS, e = MENU_PAD::REPEAT_EVERY_MS;
    // The empty first step matters here and in the later scripts: what is held at the first
    // reading gives no key, as the last script shows.
    expect_steps("each direction and button", {
                                                  {0, "", {}},
                                                  {10, "U", {UP}},
                                                  {20, "", {}},
                                                  {30, "D", {DOWN}},
                                                  {40, "", {}},
                                                  {50, "L", {LEFT}},
                                                  {60, "", {}},
                                                  {70, "R", {RIGHT}},
                                                  {80, "", {}},
                                                  {90, "1", {ENTER}},
                                                  {100, "", {}},
                                                  {110, "2", {ESC}},
                                                  {120, "", {}},
                                              });
    // The push at 1000 gives a key, the next comes at 1000 + d, and then one every e; a
    // millisecond early gives none. The jump from d + e to d + 5e passes several repeats but
    // yields one key. After the release, the push at d + 6e + 2 has to wait the full delay again,
    // so d + 7e, where the old rhythm would have repeated, gives nothing.
    expect_steps("a direction held over many frames",
                 {
                     {0, "", {}},
                     {1000, "D", {DOWN}},
                     {1001, "D", {}},
                     {1000 + d - 1, "D", {}},
                     {1000 + d, "D", {DOWN}},
                     {1000 + d + e - 1, "D", {}},
                     {1000 + d + e, "D", {DOWN}},
                     {1000 + d + 5 * e, "D", {DOWN}},  // a slow frame: one key, no burst
                     {1000 + d + 5 * e + 1, "D", {}},
                     {1000 + d + 6 * e, "D", {DOWN}},
                     {1000 + d + 6 * e + 1, "", {}},
                     {1000 + d + 6 * e + 2, "D", {DOWN}},  // a new push starts over
                     {1000 + d + 7 * e, "D", {}},
                 });
    // Ten delays pass with button 1 held and no second key. Button 2 then gives its own key, and
    // button 1, still down, adds nothing.
    expect_steps("buttons never repeat", {
                                             {0, "", {}},
                                             {10, "1", {ENTER}},
                                             {10 + 10 * d, "1", {}},
                                             {20 + 10 * d, "12", {ESC}},
                                         });
    // The last three steps go from one direction to the next with no release between, and each new
    // direction gives its key at once.
    expect_steps("the analog stick half way, and not quite", {
                                                                 {0, "", {}},
                                                                 {10, "u", {UP}},
                                                                 {20, "x", {}},
                                                                 {30, "d", {DOWN}},
                                                                 {40, "l", {LEFT}},
                                                                 {50, "r", {RIGHT}},
                                                             });
    // The letters are deliberately in another order than the keys, since the result must not
    // depend on how the state was written.
    expect_steps("two at once, in the order up, down, left, right, choose, back",
                 {{0, "", {}}, {10, "2RU", {UP, RIGHT, ESC}}});
    // Each control is let go on its own. Once the direction is released and pushed again it gives
    // DOWN, while the button, held since the first reading, stays silent until its own release and
    // new push. Waiting does not help: ten delays pass without a repeat.
    expect_steps("held when first read: nothing until let go", {
                                                                   {0, "D1", {}},
                                                                   {10 * d, "D1", {}},
                                                                   {10 * d + 1, "1", {}},
                                                                   {10 * d + 2, "D1", {DOWN}},
                                                                   {10 * d + 3, "D", {}},
                                                                   {10 * d + 4, "D1", {ENTER}},
                                                               });
}

}  // namespace
