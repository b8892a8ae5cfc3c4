// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame screen without a display: the three columns of a row,
// and which lines can be chosen from the menu and after a game.
#include <memory>
#include <string>
#include <vector>

#include "app/globals.h"
#include "frontend/hof.h"
#include "frontend/hof_screen.h"
#include "frontend/hofentry_item.h"
#include "frontend/hofname_item.h"
#include "frontend/menus.h"
#include "malloc_counter.h"
#include "test_support.h"

namespace {

// One captured draw_text call. Equality takes in every field, so a row's expected output can be
// written as a list of these and compared in one go.
struct DRAWN {
    std::string text;
    int x, y, align;
    bool selected;
    int frame;
    bool operator==(const DRAWN& o) const {
        return text == o.text && x == o.x && y == o.y && align == o.align && selected == o.selected && frame == o.frame;
    }
};

// Lets a failed EXPECT_EQ print readable calls; it has to stay in DRAWN's namespace for the test
// library to find it.
std::ostream& operator<<(std::ostream& os, const DRAWN& d) {
    return os << '"' << d.text << "\" at " << d.x << "," << d.y << " align " << d.align << (d.selected ? " sel" : "")
              << " frame " << d.frame;
}

// Keeps what a row draws instead of drawing it.
template <class ITEM>
struct KEEPING : ITEM {
    using ITEM::ITEM;
    // Grows in call order and is not emptied between paints, so the expected lists fix the order
    // name, rank, score, and a second paint would append to the first.
    std::vector<DRAWN> drawn;
    // The bitmap is ignored, which is why the tests can paint onto nullptr. The arguments come as
    // selected, frame, align, while DRAWN stores align first.
    void draw_text(BITMAP*, int x, int y, const char* t, bool selected, int frame, int align) override {
        drawn.push_back({t, x, y, align, selected, frame});
    }
};
using ROW = KEEPING<HOFENTRY_ITEM>;
using TYPED_ROW = KEEPING<HOFNAME_ITEM>;

// The rank starts at the left margin, the name is centred and the score
// ends at the right margin, as wide as the left one, on the row's line;
// ranks take two places, so that the dots line up. The low resolution is
// the same row at half the size.
TEST(HofScreen, RowShowsRankNameAndScoreBetweenTheMargins) {
    use_allegro_memory();
    GLOBALS saved = globals;
    struct Case {
        bool lores;
        int rank;
        const char* name;
        int score;
        const char *rank_text, *name_text, *score_text;
    };
    const Case cases[] = {
        {false, 4, "Bodkin", 70000, " 4.", "Bodkin", "70000"},
        {true, 10, "Tamsin Vole", 0, "10.", "Tamsin Vole", "0"},
        {false, 1, nullptr, -5, " 1.", "---", "-5"},
    };
    int margin[2] = {-1, -1};  // by resolution
    for (const auto& c : cases) {
        if (c.lores)
            globals.go_lores();
        else
            globals.go_hires();
        ROW row(c.rank, c.name, c.score, 1, 0, 0);
        row.locate(globals.scr_w >> 1, 100);
        row.paint(nullptr, true, 9);
        ASSERT_EQ(row.drawn.size(), 3u) << c.rank;
        const DRAWN &name = row.drawn[0], &rank = row.drawn[1], &score = row.drawn[2];
        EXPECT_EQ(name, (DRAWN{c.name_text, globals.scr_w / 2, 100, 0, true, 9})) << c.rank;
        EXPECT_EQ(rank, (DRAWN{c.rank_text, rank.x, 100, 1, true, 9})) << c.rank;
        EXPECT_EQ(score, (DRAWN{c.score_text, globals.scr_w - rank.x, 100, -1, true, 9})) << c.rank;
        EXPECT_GT(rank.x, 0) << c.rank;
        EXPECT_LT(rank.x, globals.scr_w / 8) << c.rank;
        margin[c.lores] = rank.x;
        EXPECT_EQ(row.execute(), 1);
    }
    EXPECT_EQ(margin[0], 2 * margin[1]);
    globals = saved;
}

// The ids of the screen's lines, top to bottom.
std::vector<int> ids(MENUSCREEN& m) {
    std::vector<int> v;
    for (MENUITEM* item : m.items) v.push_back(item->get_id());
    return v;
}

// The pixels an item draws at a fixed place.
std::vector<int> picture(MENUITEM* item) {
    // Painting at one fixed place, unselected and at frame 0, makes two items comparable wherever
    // their screens put them.
    BITMAP* bmp = create_bitmap(320, 40);
    clear_to_color(bmp, 0);
    int x = item->get_x(), y = item->get_y();
    item->locate(160, 10);
    item->paint(bmp, false, 0);
    // Back to its own place, so that taking the picture leaves the screen's layout as it was.
    item->locate(x, y);
    std::vector<int> pixels;
    for (int py = 0; py < bmp->h; py++)
        for (int px = 0; px < bmp->w; px++) pixels.push_back(getpixel(bmp, px, py));
    destroy_bitmap(bmp);
    return pixels;
}

TEST(HofScreen, OnlyTheWayOutCanBeChosen) {
    use_allegro_memory();
    HOF full(10), empty(10);
    full.reset(std_hof_name, made_up_scores);
    const int R = -1;  // a row that cannot be chosen
    struct Case {
        HOF* hof;
        int highlight;
        bool from_menu;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {&full, -1, true, {-1, R, R, R, R, R, R, R, R, R, R, HOF_LEAVE, HOF_CLEAR}},
        {&full, 3, true, {-1, R, R, R, 1, R, R, R, R, R, R, HOF_LEAVE, HOF_CLEAR}},
        {&full, 3, false, {-1, R, R, R, 1, R, R, R, R, R, R, -1, -1}},
        {&full, 9, false, {-1, R, R, R, R, R, R, R, R, R, 1, -1, -1}},
        {&full, -1, false, {-1, R, R, R, R, R, R, R, R, R, R, -1, HOF_LEAVE}},
        {&full, 10, false, {-1, R, R, R, R, R, R, R, R, R, R, -1, HOF_LEAVE}},
        {&empty, -1, true, {-1, HOF_LEAVE, HOF_CLEAR}},
        {&empty, -1, false, {-1, -1, HOF_LEAVE}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MENUSCREEN> m(make_hof_screen(*c.hof, c.highlight, 0, c.from_menu));
        EXPECT_EQ(ids(*m), c.expected) << c.highlight << " " << c.from_menu;
    }

    // Thirteen lines spread over the screen height; the score line shows the
    // score, 0 too.
    std::unique_ptr<MENUSCREEN> m(make_hof_screen(full, -1, 0, false));
    EXPECT_EQ(m->items[2]->get_y() - m->items[1]->get_y(), 480 / 13);
    MENUITEM score_line("(Your score: 0)", 1, 0, 0);
    EXPECT_EQ(picture(m->items.back()), picture(&score_line));
    std::unique_ptr<MENUSCREEN> other(make_hof_screen(full, -1, 12345, false));
    MENUITEM other_line("(Your score: 12345)", 1, 0, 0);
    EXPECT_EQ(picture(other->items.back()), picture(&other_line));
}

// The new row's name is typed in place, laid out as the other rows.
TEST(HofScreen, TheNewRowIsWhereItsNameIsTyped) {
    use_allegro_memory();
    char name[16] = "Zed";
    TYPED_ROW row(10, name, sizeof name, 4321, HOF_LEAVE, 0, 0);
    row.locate(320, 50);
    EXPECT_TRUE(row.is_editing()) << "from the start";
    // Packs a key as Allegro's readkey returns it: scancode in the high byte, character in the low
    // one.
    auto key = [](int scancode, int c) { return scancode << 8 | c; };
    row.handle_key(key(KEY_BACKSPACE, 8));
    row.handle_key(key(KEY_SPACE, ' '));
    row.paint(nullptr, true, 3);
    // Backspace turns "Zed" into "Ze", the space makes it "Ze ", and the cursor is drawn as "_"
    // after it.
    EXPECT_EQ(row.drawn, (std::vector<DRAWN>{{"Ze _", 320, 50, 0, true, 3},
                                             {"10.", 32, 50, 1, true, 3},
                                             {"4321", 608, 50, -1, true, 3}}));
    row.lose_focus();
    EXPECT_TRUE(row.is_editing()) << "the only line: moving away does not end the typing";
    row.handle_key(key(KEY_ESC, 27));
    EXPECT_TRUE(row.is_editing()) << "Esc puts the name back and typing goes on";
    row.handle_key(key(KEY_X, 'x'));
    EXPECT_STREQ(name, "Zed") << "nothing kept before Enter";
    EXPECT_EQ(row.execute(), HOF_LEAVE);
    // Esc had restored "Zed" before the x was typed; without that this would be "Ze x". The buffer
    // is written by execute.
    EXPECT_STREQ(name, "Zedx");
    int left = 0, right = 0;
    row.extent(left, right);
    EXPECT_EQ(left, 32);
    // The extent's right end is inclusive, one less than the 608 at which the score is aligned.
    EXPECT_EQ(right, 607);
}

// A request to quit ends the screen while the name is typed: the typed text
// is the row's name, not the one it started from.
TEST(HofScreen, TheTypedNameIsKeptWhenTheScreenEndsOtherwise) {
    use_allegro_memory();
    HOF hof(10);
    hof.reset(std_hof_name, made_up_scores);
    char name[16] = "Zed";
    {
        std::unique_ptr<MENUSCREEN> m(make_hof_screen(hof, 3, 5, false, name, sizeof name));
        MENUITEM* row = nullptr;
        for (MENUITEM* item : m->items)
            if (dynamic_cast<HOFNAME_ITEM*>(item)) row = item;
        ASSERT_NE(row, nullptr);
        row->handle_key(KEY_BACKSPACE << 8 | 8);
        row->handle_key(KEY_O << 8 | 'o');
        EXPECT_STREQ(name, "Zed") << "nothing kept while typing";
    }
    EXPECT_STREQ(name, "Zeo");
}

TEST(HofScreen, AfterAGameEscAndSpaceLeaveAndTheNoteFollowsTheScore) {
    use_allegro_memory();
    HOF hof(10);
    hof.reset(std_hof_name, made_up_scores);
    char name[16] = "";
    struct Case {
        int highlight;
        char* name;
        const char* note;
        size_t lines;
    } cases[] = {{-1, nullptr, "Easy: not ranked", 14}, {3, name, nullptr, 14}, {3, nullptr, nullptr, 13}};
    for (const Case& c : cases) {
        std::unique_ptr<MENUSCREEN> m(make_hof_screen(hof, c.highlight, 5, false, c.name, sizeof name, c.note));
        ASSERT_EQ(m->items.size(), c.lines);
        EXPECT_TRUE(m->space_chooses);
        // A name being typed has a line above it that says so.
        const int typed = c.name ? 1 : 0;
        const int chosen = c.highlight >= 0 ? c.highlight + 1 + typed : 12;
        EXPECT_EQ(m->back_item, chosen) << "Esc leaves through the one line to choose";
        EXPECT_EQ(m->items[chosen]->get_id(), HOF_LEAVE);
        EXPECT_EQ(m->items[1 + 3 + typed]->is_editing(), c.name != nullptr);
        if (c.name) {
            EXPECT_STREQ(m->items[chosen - 1]->shown_text(), "New high score: type your name");
        }
        if (c.note) {
            MENUITEM note(c.note, -1, 0, 0);
            EXPECT_EQ(picture(m->items.back()), picture(&note));
        }
    }
    std::unique_ptr<MENUSCREEN> from_menu(make_hof_screen(hof, -1, 0, true));
    EXPECT_FALSE(from_menu->space_chooses);
    EXPECT_STREQ(from_menu->items[from_menu->back_item]->shown_text(), "Exit");
}

TEST(HofScreen, ClearingAsksFirstAndKeepsByDefault) {
    use_allegro_memory();
    std::unique_ptr<MENUSCREEN> q(make_hof_clear_question());
    ASSERT_EQ(q->items.size(), 3u);
    EXPECT_STREQ(q->items[0]->shown_text(), "Clear the Hall of Fame?");
    EXPECT_EQ(q->items[0]->get_id(), -1);
    EXPECT_STREQ(q->items[1]->shown_text(), "Keep it");
    EXPECT_EQ(q->back_item, 1);
    EXPECT_EQ(q->items[2]->get_id(), HOF_CLEAR);
}

// The screen's texts do not change from frame to frame, only the pulse's
// colours do: they are rendered once, not again in every frame.
TEST(HofScreen, TextsAreRenderedOnceForEveryFrame) {
    use_allegro_memory();
    if (!counts_mallocs) GTEST_SKIP() << "malloc is the sanitizer's here";
    HOF hof(10);
    hof.reset(std_hof_name, made_up_scores);
    std::unique_ptr<MENUSCREEN> m(make_hof_screen(hof, 4, 70000, false));
    BITMAP* frame = create_bitmap(globals.scr_w, globals.scr_h);
    m->paint(frame);
    BITMAP* first = create_bitmap(globals.scr_w, globals.scr_h);
    blit(frame, first, 0, 0, 0, 0, frame->w, frame->h);
    for (int f = 1; f < 64; f += 9) {
        m->frame_count = f;
        EXPECT_EQ(mallocs_during([&] { m->paint(frame); }), 0) << "frame " << f;
    }
    // The same picture as before, but for the pulsing row.
    m->frame_count = 0;
    m->paint(frame);
    EXPECT_EQ(differing_pixels(frame, first), 0);
    destroy_bitmap(first);
    destroy_bitmap(frame);
}

}  // namespace
