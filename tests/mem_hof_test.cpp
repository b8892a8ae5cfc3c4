// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame: ranking, made-up rows, the exact file bytes, damaged
// files and a save that never destroys the previous table.
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/player.h"
#include "frontend/hof.h"
#include "system/file_io.h"
#include "test_support.h"

namespace {

using Rows = std::vector<std::pair<std::string, int>>;

// One whole record as the game writes it.
Bytes record(const std::string& name, int score) { return cat({be((int)name.size() + 1), text(name), {0}, be(score)}); }

// Walks until get_entry_name returns null, which marks the first rank without a row, so a table
// that is only partly filled gives just the rows it has. The score cannot end the loop, because a
// missing row and a real row can both give 0.
Rows rows_of(HOF& hof) {
    Rows rows;
    for (int i = 0; hof.get_entry_name(i); i++) rows.push_back({hof.get_entry_name(i), hof.get_entry_score(i)});
    return rows;
}

// Ten rows 1000, 900, ... 100 named r0..r9, with a tie pair at 600/600.
void fill_ten(HOF& hof) {
    // The scores already run from best to worst and a tie goes below the row that was there first,
    // so each row lands at its own index: r4 and r5 share 600 at ranks 4 and 5.
    const int scores[] = {1000, 900, 800, 700, 600, 600, 400, 300, 200, 100};
    for (int i = 0; i < 10; i++) hof.add_entry(("r" + std::to_string(i)).c_str(), scores[i]);
}

TEST(Hof, AddEntryRanksBelowEqualScoresAndDropsTheLast) {
    use_allegro_memory();
    struct Case {
        int score;
        int rank;
    };
    const Case cases[] = {
        {700, 4},   // equal to the row at 3, above the row at 4
        {600, 6},   // below both tied rows
        {2000, 0},  // a new best
        {101, 9},   // just makes it
        {100, -1},  // equal to the last: does not make it
        {5, -1},
    };
    for (const auto& c : cases) {
        // Adding a row changes the table, so each case starts from a newly filled one; otherwise
        // the ranks expected of later cases would shift.
        HOF hof(10);
        fill_ten(hof);
        Rows before = rows_of(hof);
        EXPECT_EQ(hof.add_entry("new", c.score), c.rank) << c.score;
        Rows after = rows_of(hof);
        ASSERT_EQ(after.size(), 10u);
        // A score that does not make it must leave all ten rows as they were. The continue also
        // keeps the rank of -1 from being used as an index below.
        if (c.rank < 0) {
            EXPECT_EQ(after, before) << c.score;
            continue;
        }
        EXPECT_EQ(after[c.rank], (std::pair<std::string, int>("new", c.score)));
        // The expected table is built without HOF: put the new row in at its rank, which makes
        // eleven, then drop the last. For 101 that is rank 9, so r9 with 100 moves to rank 10 and
        // falls out.
        Rows expected = before;
        expected.insert(expected.begin() + c.rank, {"new", c.score});
        expected.pop_back();
        EXPECT_EQ(after, expected) << c.score;
    }
}

// With free places left no score is too low, so 0 and -10 get rows too, still ranked by score.
TEST(Hof, ShortTableTakesAnyScoreAndCopiesTheName) {
    use_allegro_memory();
    HOF hof(10);
    char name[] = "Ann";
    EXPECT_EQ(hof.add_entry(name, 50), 0);
    // Changes the caller's buffer after the call; the row must still read Ann below, which holds
    // only if the table took a copy.
    name[0] = 'X';
    EXPECT_EQ(hof.add_entry("Bob", 0), 1);
    EXPECT_EQ(hof.add_entry("Cy", -10), 2);
    // Ties with Ann and so goes below her at rank 1, moving Bob to 2 and Cy to 3.
    EXPECT_EQ(hof.add_entry("Di", 50), 1);
    EXPECT_EQ(rows_of(hof), (Rows{{"Ann", 50}, {"Di", 50}, {"Bob", 0}, {"Cy", -10}}));
    EXPECT_EQ(hof.get_entry_name(4), nullptr);
    EXPECT_EQ(hof.get_entry_name(-1), nullptr);
    // A missing row scores 0, the same as Bob's real score, so only a null name tells that a rank
    // is empty.
    EXPECT_EQ(hof.get_entry_score(-1), 0);
    EXPECT_EQ(hof.get_entry_score(4), 0);

    // A row takes a new name, its own copy; rows that are not there nothing.
    char renamed[] = "Zed";
    hof.set_entry_name(1, renamed);
    renamed[0] = 'X';
    hof.set_entry_name(4, "Eve");
    hof.set_entry_name(-1, "Eve");
    hof.set_entry_name(0, nullptr);
    EXPECT_EQ(rows_of(hof), (Rows{{"Ann", 50}, {"Zed", 50}, {"Bob", 0}, {"Cy", -10}}));
}

TEST(Hof, ResetGivesTheMadeUpRows) {
    use_allegro_memory();
    HOF hof(10);
    hof.add_entry("gone", 5);
    hof.reset(std_hof_name, made_up_scores);
    Rows rows = rows_of(hof);
    ASSERT_EQ(rows.size(), 10u);
    for (int i = 0; i < 10; i++) EXPECT_EQ(rows[i], (std::pair<std::string, int>(std_hof_name[i], made_up_scores[i])));
    EXPECT_EQ(hof.get_entry_name(10), nullptr);

    // A short name list starts again from its first name; rows beyond the
    // capacity are left out.
    const char* two[] = {"A", "B", nullptr};
    // Three places for four scores and two names: row 2 finds the names used up and takes A again,
    // and the score 0 gets no row.
    HOF small(3);
    small.reset(two, {10, 6, 3, 0});
    EXPECT_EQ(rows_of(small), (Rows{{"A", 10}, {"B", 6}, {"A", 3}}));
}

TEST(Hof, MadeUpRowsAreWithinReachOfANewPlayer) {
    // The first level with its boss gives about 1,300 points: enough for
    // the lowest row; the rows are best first.
    EXPECT_LT(made_up_scores.back(), 1300);
    // Going backwards the scores must never fall, so from the front they never rise; equal
    // neighbours would pass.
    EXPECT_TRUE(std::is_sorted(made_up_scores.rbegin(), made_up_scores.rend()));
    EXPECT_EQ(made_up_scores.size(), 10u);
}

TEST(Hof, FileBytesAreExact) {
    use_allegro_memory();
    TEMP_DIR dir;
    HOF hof(10);
    hof.add_entry("Bodkin", 100000);
    ASSERT_TRUE(hof.save("quax.hof"));
    // The length 7 counts the six letters and the closing zero byte, and the score follows as four
    // bytes, highest first: 100000 is 0x000186A0.
    EXPECT_EQ(read_bytes("quax.hof"), (Bytes{0, 0, 0, 7, 'B', 'o', 'd', 'k', 'i', 'n', 0, 0x00, 0x01, 0x86, 0xA0}));

    // An empty name still has its zero byte, so its length is 1, not 0. The second save must
    // replace the file's contents, not add to them.
    hof.add_entry("", -1);
    ASSERT_TRUE(hof.save("quax.hof"));
    EXPECT_EQ(read_bytes("quax.hof"), cat({record("Bodkin", 100000), be(1), {0}, be(-1)}));
}

TEST(Hof, SaveThenLoadGivesTheSameTable) {
    use_allegro_memory();
    TEMP_DIR dir;
    HOF hof(10);
    fill_ten(hof);
    // Ranks below r4 and r5 and pushes r9 out. The order of the three rows at 600 has to survive
    // the file, as does a name with more bytes than letters.
    hof.add_entry("Zo\xC3\xAB", 600);  // a tie and a two-byte letter
    ASSERT_TRUE(hof.save("quax.hof"));
    HOF back(10);
    back.add_entry("old", 1);
    ASSERT_TRUE(back.load("quax.hof"));
    EXPECT_EQ(rows_of(back), rows_of(hof));
}

TEST(Hof, TwelveRecordsLoadAsTheBestTenInRankOrder) {
    use_allegro_memory();
    TEMP_DIR dir;
    Bytes file;
    for (int i = 0; i < 12; i++) {
        // As 7 and 12 have no common factor, the scores are 0 to 110 in steps of 10, each once: 0,
        // 70, 20, 90 and so on. The best ten are 110 down to 20, which leaves out p0 with 0 and p7
        // with 10.
        Bytes r = record("p" + std::to_string(i), (i * 7) % 12 * 10);  // scores out of order
        file.insert(file.end(), r.begin(), r.end());
    }
    write_bytes("quax.hof", file);
    HOF hof(10);
    ASSERT_TRUE(hof.load("quax.hof"));
    Rows rows = rows_of(hof);
    ASSERT_EQ(rows.size(), 10u);
    for (int i = 0; i < 10; i++) EXPECT_EQ(rows[i].second, 110 - i * 10);
}

TEST(Hof, DamagedFilesKeepTheWholeRowsBeforeTheDamage) {
    use_allegro_memory();
    const Bytes good = cat({record("Ann", 300), record("Bob", 200)});
    struct Case {
        const char* what;
        Bytes bytes;
        bool loaded;
        Rows rows;
    };
    const Rows old_rows = {{"Old", 1}};
    const Rows ann_bob = {{"Ann", 300}, {"Bob", 200}};
    // Without one whole record load returns false and the old row stays; with at least one it
    // returns true and the rows read replace it. Nothing after the damage counts: Dee's 900 would
    // be the best score, yet her whole record behind a zero length is not picked up.
    const Case cases[] = {
        {"empty file", {}, false, old_rows},
        {"ends inside the first length", {0, 0, 0}, false, old_rows},
        {"first length zero", cat({be(0), be(5)}), false, old_rows},
        {"ends inside a length", cat({good, {0, 0}}), true, ann_bob},
        {"ends inside a name", cat({good, be(6), text("Cy")}), true, ann_bob},
        {"ends inside a score", cat({good, be(3), text("Cy"), {0}, {0, 1}}), true, ann_bob},
        {"length zero", cat({good, be(0), be(5), record("Dee", 900)}), true, ann_bob},
        {"length negative", cat({good, be(-4), text("Cy"), {0, 0}, be(5)}), true, ann_bob},
        {"length past the end", cat({good, be(1000), text("Cy"), {0}, be(5)}), true, ann_bob},
        {"name without its zero byte", cat({good, be(3), text("Cyd"), be(5)}), true, ann_bob},
        {"name of bytes that are not UTF-8", cat({good, be(4), {0xB3, 0xFF, 'x', 0}, be(5)}), true, ann_bob},
        {"over-long zero in a name", cat({good, be(5), {'C', 0xC0, 0x80, 'y', 0}, be(5)}), true, ann_bob},
        {"a record reaching past the part of the file that is read",
         cat({good, record(std::string(MAX_SETTINGS_FILE_BYTES, 'x'), 50)}), true, ann_bob},
        {"names in UTF-8",
         cat({good, record("Zo\xC3\xAB \xE2\x82\xAC", 100)}),
         true,
         {{"Ann", 300}, {"Bob", 200}, {"Zo\xC3\xAB \xE2\x82\xAC", 100}}},
        {"whole file", good, true, ann_bob},
    };
    for (const auto& c : cases) {
        TEMP_DIR dir;
        write_bytes("quax.hof", c.bytes);
        HOF hof(10);
        hof.add_entry("Old", 1);
        EXPECT_EQ(hof.load("quax.hof"), c.loaded) << c.what;
        EXPECT_EQ(rows_of(hof), c.rows) << c.what;
    }
}

TEST(Hof, NamesReadKeepNoMoreCharactersThanTheGameGivesThem) {
    use_allegro_memory();
    TEMP_DIR dir;
    // As many as the name entry takes, or the longest made-up name has.
    int keep = NAME_CHARS;
    // Counts characters, not bytes, since the limit on a name is in characters.
    for (int i = 0; std_hof_name[i]; i++) keep = std::max(keep, ustrlen(std_hof_name[i]));
    std::string a_umlauts;
    for (int i = 0; i < 40; i++) a_umlauts += "\xC3\xA4";
    Bytes file;
    // Falling scores from 1000 keep the made-up names at the ranks of their list order; 20 and 10
    // put the two long names below them, at 14 and 15, which fills the sixteen places.
    for (int i = 0; std_hof_name[i]; i++) file = cat({file, record(std_hof_name[i], 1000 - i)});
    file = cat({file, record(std::string(60000, 'w'), 20), record(a_umlauts, 10)});
    write_bytes("quax.hof", file);
    HOF hof(16);
    ASSERT_TRUE(hof.load("quax.hof"));
    for (int i = 0; std_hof_name[i]; i++) EXPECT_STREQ(hof.get_entry_name(i), std_hof_name[i]);
    EXPECT_EQ(std::string(hof.get_entry_name(14)), std::string(keep, 'w'));
    EXPECT_EQ(ustrlen(hof.get_entry_name(15)), keep);
    // Each letter takes two bytes, so keep characters are 2 * keep bytes and no letter is cut in
    // half. The forty letters written must be at least keep for this check to hold. That this row
    // is found at all shows that shortening the 60000-letter name does not lose the start of the
    // next record.
    EXPECT_EQ(std::string(hof.get_entry_name(15)), a_umlauts.substr(0, 2 * keep));
}

TEST(Hof, MissingFileLeavesTheTable) {
    use_allegro_memory();
    TEMP_DIR dir;
    HOF hof(10);
    hof.add_entry("Old", 1);
    EXPECT_FALSE(hof.load("quax.hof"));
    EXPECT_EQ(rows_of(hof), (Rows{{"Old", 1}}));
}

TEST(Hof, FailedSaveKeepsThePreviousFile) {
    use_allegro_memory();
    TEMP_DIR dir;
    HOF hof(10);
    hof.add_entry("Keep", 10);
    ASSERT_TRUE(hof.save("quax.hof"));
    Bytes before = read_bytes("quax.hof");
    // Changes the table after the good save, so a save that got through would leave other bytes in
    // the file and the comparison at the end would notice.
    hof.add_entry("Lost", 20);
    // A folder where the temporary file should go makes the write fail.
    ASSERT_EQ(mkdir("quax.hof.tmp", 0755), 0);
    EXPECT_FALSE(hof.save("quax.hof"));
    EXPECT_EQ(read_bytes("quax.hof"), before);
}

}  // namespace
