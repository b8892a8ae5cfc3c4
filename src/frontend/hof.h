// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_FRONTEND_HOF_H
#define QUAX_FRONTEND_HOF_H

#include <vector>

// One row of the hall of fame: an owned copy of the name and the score.
struct HOFENTRY {
    char* name;
    int score;

    HOFENTRY(const char* name, int score);
    ~HOFENTRY();
    HOFENTRY(const HOFENTRY&) = delete;
    HOFENTRY& operator=(const HOFENTRY&) = delete;
};

// The hall of fame: the best scores, highest first, at most `capacity` rows.
// Kept between runs in "quax.hof": one record per row in rank order, each
// the name size L with its zero byte (32-bit big-endian), the L name bytes,
// and the score (32-bit big-endian); no header.
class HOF {
public:
    explicit HOF(int capacity);
    ~HOF();
    HOF(const HOF&) = delete;
    HOF& operator=(const HOF&) = delete;

    // Inserts a copy of the row below every row with the same or a higher
    // score; the rank it took from 0, or -1 when it fell off the end.
    int add_entry(const char* name, int score);
    // The table's own copy of the name, or null when there is no such row.
    char* get_entry_name(int index);
    // Its score, or 0 when there is no such row.
    int get_entry_score(int index);
    // Gives the row a copy of the name; nothing when there is no such row.
    void set_entry_name(int index, const char* name);

    // Made-up rows, one per score of the list (at most `capacity`), the
    // names taken in turn from the null-terminated list.
    void reset(const char** names, const std::vector<int>& scores);

    // Replaces the table by the file's rows. A damaged file gives the whole
    // rows before the damage; a name that is not UTF-8 text is damage too.
    // A row keeps at most as many characters of its name as the name entry
    // takes or the longest made-up name has. False, with the table left as
    // it was, when the file cannot be read or holds no whole row (an empty
    // file too).
    bool load(const char* filename);
    // Writes the table through a temporary file and a rename, so a failed
    // write leaves the previous file whole; false when it failed.
    bool save(const char* filename);

private:
    void clear();

    int capacity;
    std::vector<HOFENTRY*> entries;
};

// "quax.hof", and the made-up names of a fresh table: 14 names and a null.
// The hall of fame screen's Clear shuffles the names in place.
extern const char* const hof_filename;
const int NR_STD_NAMES = 14;
extern const char* std_hof_name[NR_STD_NAMES + 1];
// The scores of a fresh table's made-up rows, best first: a new player
// beats the lowest in the first levels (the first level with its boss is
// worth about 1,300 points), and they rise towards a whole game on Normal.
extern const std::vector<int> made_up_scores;

#endif
