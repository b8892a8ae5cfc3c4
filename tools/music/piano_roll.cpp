// SPDX-License-Identifier: GPL-3.0-or-later
// The piano roll of a piece: the notes as heard, laid out in lines of bars and written as a PNG.
#include "piano_roll.h"

#include "art/png_file.h"

#include <allegro.h>

#include <algorithm>
#include <map>

namespace {

// Draws a score as the notes are heard, in two stages. heard_notes goes through the order list
// once and turns each track's events into notes with a start and an end row, noting the pitch
// range, the drum lanes and where patterns and the loop begin. write_piano_roll sizes the picture
// from that result, then draws the header, the channel legend and the strips of bars, splitting
// notes that cross from one strip to the next. Shapes are drawn with palette indices, which get
// their colours from make_palette when the PNG is saved.
const int BARS_PER_LINE = 16;
const int SEMITONE_H = 3;
const int LANE_H = 5;     // a drum lane
const int LEFT = 30;      // room for the octave names
const int LINE_GAP = 16;  // room for the bar numbers above a line

// The picture's palette: a few greys and the loop's yellow, then eight
// shades (by volume) of each channel's colour. Colour 0 is transparent in
// the PNG and not used.
enum { BACKGROUND = 1, ROLL_BACKGROUND, OCTAVE_LINE, BAR_LINE, PATTERN_LINE, TEXT, DIM_TEXT, LOOP, FIRST_SHADE = 16 };
const int SHADES = 8;

const int channel_rgb[][3] = {{255, 96, 96},   {96, 200, 255},  {120, 230, 110}, {255, 190, 70},
                              {210, 130, 255}, {255, 140, 200}, {90, 230, 210},  {230, 230, 140}};

// One note as heard: where it starts and stops, counted in rows from the
// start of the piece.
struct HEARD {
    // The note sounds from row start up to, but not including, end. instrument counts from 1, and
    // arpeggio packs two semitone offsets, one in each four bits.
    int channel, instrument, start, end, note, volume, arpeggio;
    bool drum;
    int lane;
};

struct ROLL {
    std::vector<HEARD> notes;
    int rows = 0;
    std::vector<int> pattern_starts;
    int loop_row = -1;
    // Starting the wrong way round, these stay low > high when the piece has no pitched note.
    int low = 127, high = 0;
    std::vector<int> lanes;  // drum instruments, one lane each
};

// How many rows a note of the instrument can be heard at most: a bell rings
// out, an envelope without sustain dies after its decay; -1 for as long as held.
int audible_rows(const INSTRUMENT& in, int tempo) {
    int ms = in.kind == "bell" ? 1600 : in.sustain == 0 ? in.attack + in.decay : -1;
    // Four rows make a beat: a bell's 1600 ms at 120 bpm is 1600 * 120 * 4 / 60000 = 12 rows. Very
    // short sounds still get one row, so they stay visible.
    return ms < 0 ? -1 : std::max(1, ms * tempo * 4 / 60000);
}

ROLL heard_notes(const SCORE& s) {
    ROLL roll;
    std::vector<int> track_channel(s.tracks);
    for (size_t c = 0; c < s.channels.size(); c++)
        for (int v = 0; v < s.channels[c].voices; v++) track_channel[s.channels[c].first_track + v] = (int)c;
    // Holds indices into roll.notes, not pointers, because the vector moves its notes as it grows.
    std::vector<int> open(s.tracks, -1);  // the note each track is sounding
    // Ends the track's note at the given row or when it has died away, whichever is first: started
    // at row 8 with 12 audible rows and closed at 32, it ends at 20. Does nothing when no note is
    // open.
    auto close = [&](int t, int row) {
        if (open[t] < 0) return;
        HEARD& h = roll.notes[open[t]];
        int most = audible_rows(s.instruments[h.instrument - 1], s.tempo);
        h.end = most < 0 ? row : std::min(row, h.start + most);
        open[t] = -1;
    };
    for (size_t pos = 0; pos < s.order.size(); pos++) {
        const PATTERN& p = s.patterns[s.order[pos]];
        if ((int)pos == s.loop_to) roll.loop_row = roll.rows;
        roll.pattern_starts.push_back(roll.rows);
        // roll.rows runs on across patterns, and open is not reset between them, so a held note
        // carries over into the next pattern.
        for (int r = 0; r < p.rows; r++, roll.rows++)
            for (int t = 0; t < s.tracks; t++) {
                const EVENT& e = p.tracks[t][r];
                if (e.off) close(t, roll.rows);
                if (!e.note) continue;
                // A new note cuts off the one still sounding on the same track.
                close(t, roll.rows);
                const CHANNEL& c = s.channels[track_channel[t]];
                const INSTRUMENT& in = s.instruments[e.instrument - 1];
                HEARD h{track_channel[t], e.instrument,      roll.rows, 0, e.note, e.volume < 0 ? in.volume : e.volume,
                        e.arpeggio,       c.type == "drums", 0};
                if (h.drum) {
                    auto lane = std::find(roll.lanes.begin(), roll.lanes.end(), e.instrument);
                    // For a drum not met before, find returns the end, whose index is the lane
                    // that the push_back below creates.
                    h.lane = (int)(lane - roll.lanes.begin());
                    if (lane == roll.lanes.end()) roll.lanes.push_back(e.instrument);
                    // A drum hit is one row long and never enters open, so later events on the
                    // track leave it alone. It also stays out of the pitch range.
                    h.end = roll.rows + 1;
                    roll.notes.push_back(h);
                    continue;
                }
                roll.low = std::min(roll.low, e.note);
                // The arpeggio's upper notes need room too: note 60 with arpeggio 0x47 reaches 67.
                roll.high = std::max(roll.high, e.note + std::max(e.arpeggio >> 4, e.arpeggio & 15));
                open[t] = (int)roll.notes.size();
                roll.notes.push_back(h);
            }
    }
    for (int t = 0; t < s.tracks; t++) close(t, roll.rows);
    if (roll.low > roll.high) roll.low = roll.high = 60;
    // A range of 50 to 67 becomes 48 to 71; the octave lines rely on low being a C.
    roll.low = roll.low / 12 * 12;  // whole octaves shown
    roll.high = roll.high / 12 * 12 + 11;
    return roll;
}

RGB rgb6(int r, int g, int b) {
    // Allegro palettes hold 6 bits per component, so 255 becomes 63.
    return RGB{(unsigned char)(r >> 2), (unsigned char)(g >> 2), (unsigned char)(b >> 2), 0};
}

void make_palette(RGB pal[256]) {
    for (int i = 0; i < 256; i++) pal[i] = rgb6(0, 0, 0);
    pal[BACKGROUND] = rgb6(16, 16, 26);
    pal[ROLL_BACKGROUND] = rgb6(24, 24, 38);
    pal[OCTAVE_LINE] = rgb6(44, 44, 64);
    pal[BAR_LINE] = rgb6(60, 60, 84);
    pal[PATTERN_LINE] = rgb6(150, 150, 175);
    pal[TEXT] = rgb6(220, 220, 230);
    pal[DIM_TEXT] = rgb6(120, 120, 140);
    pal[LOOP] = rgb6(255, 230, 0);
    for (int c = 0; c < 8; c++)
        for (int k = 0; k < SHADES; k++) {
            const int* rgb = channel_rgb[c];
            // Runs from 115 for the faintest shade to 255, the full colour, for the loudest.
            int level = 96 + 159 * (k + 1) / SHADES;
            pal[FIRST_SHADE + c * SHADES + k] = rgb6(rgb[0] * level / 255, rgb[1] * level / 255, rgb[2] * level / 255);
        }
}

// A channel's colour at a volume: louder is brighter.
int shade(int channel, int volume) {
    // Dividing by 65 puts volume 64 in the last shade: 64 * 8 / 65 = 7. A ninth channel takes the
    // first one's colours again.
    return FIRST_SHADE + channel % 8 * SHADES + std::min(SHADES - 1, volume * SHADES / 65);
}

}  // namespace

bool write_piano_roll(const SCORE& s, const std::string& filename) {
    ROLL roll = heard_notes(s);
    const int bar_rows = s.steps_per_bar;
    const int line_rows = bar_rows * BARS_PER_LINE;
    // Rounds up, so with 16 rows to a bar a piece of 300 rows takes two lines of 256. An empty
    // piece still gets one.
    const int lines = std::max(1, (roll.rows + line_rows - 1) / line_rows);
    const int pitch_h = (roll.high - roll.low + 1) * SEMITONE_H;
    // The 4 pixels between the pitches and the drum lanes are repeated where the drums are drawn
    // below; change both together.
    const int line_h = LINE_GAP + pitch_h + 4 + (int)roll.lanes.size() * LANE_H + 6;
    const int legend_h = 12 + 10 * (((int)s.channels.size() + 3) / 4) + 4;
    // Two pixels a row; a jingle of a few bars is drawn wider to be seen.
    const int STEP_W = roll.rows < 8 * bar_rows ? 6 : 2;
    const std::string header = s.title + "   " + std::to_string(s.tempo) + " bpm   " +
                               std::to_string(s.patterns.size()) + " patterns, " + std::to_string(s.order.size()) +
                               " positions";
    const int width =
        std::max(text_length(font, header.c_str()) + 8, LEFT + std::min(line_rows, roll.rows) * STEP_W + 8);
    BITMAP* bmp = create_bitmap_ex(8, width, legend_h + lines * line_h);
    if (!bmp) return false;
    clear_to_color(bmp, BACKGROUND);
    const int text = TEXT, dim = DIM_TEXT;

    textprintf_ex(bmp, font, 4, 4, text, -1, "%s", header.c_str());
    for (size_t c = 0; c < s.channels.size(); c++) {
        int x = 4 + (int)(c % 4) * (width / 4), y = 16 + (int)(c / 4) * 10;
        rectfill(bmp, x, y, x + 7, y + 7, shade((int)c, 64));
        textprintf_ex(bmp, font, x + 11, y, text, -1, "%s", s.channels[c].name.c_str());
    }

    for (int l = 0; l < lines; l++) {
        const int top = legend_h + l * line_h + LINE_GAP;
        const int first_row = l * line_rows;
        const int rows = std::min(line_rows, roll.rows - first_row);
        const int right = LEFT + rows * STEP_W;
        rectfill(bmp, LEFT, top, right - 1, top + pitch_h - 1, ROLL_BACKGROUND);
        for (int n = roll.low; n <= roll.high; n += 12) {
            int y = top + (roll.high - n) * SEMITONE_H + SEMITONE_H - 1;
            hline(bmp, LEFT, y, right - 1, OCTAVE_LINE);
            textprintf_ex(bmp, font, 2, y - 4, dim, -1, "C%d", n / 12 - 1);
        }
        // Includes r == rows, which closes the last bar with a line but gives it no number.
        for (int r = 0; r <= rows; r += bar_rows) {
            int x = LEFT + r * STEP_W;
            bool pattern_start = std::count(roll.pattern_starts.begin(), roll.pattern_starts.end(), first_row + r);
            vline(bmp, x, top - 2, top + pitch_h + 2 + (int)roll.lanes.size() * LANE_H,
                  pattern_start ? PATTERN_LINE : BAR_LINE);
            if (r < rows)
                textprintf_ex(bmp, font, x + 1, top - 11, pattern_start ? text : dim, -1, "%d",
                              (first_row + r) / bar_rows + 1);
        }
        if (roll.loop_row >= first_row && roll.loop_row < first_row + line_rows) {
            int x = LEFT + (roll.loop_row - first_row) * STEP_W;
            vline(bmp, x, top - 2, top + pitch_h + 2 + (int)roll.lanes.size() * LANE_H, LOOP);
            vline(bmp, x + 1, top - 2, top + pitch_h + 2 + (int)roll.lanes.size() * LANE_H, LOOP);
        }
        for (const HEARD& h : roll.notes) {
            // Only the part inside this strip is drawn: with 256 rows to a strip, a note over rows
            // 250 to 260 shows as 250 to 256 here and 256 to 260 on the next.
            int from = std::max(h.start, first_row), to = std::min(h.end, first_row + rows);
            if (from >= to) continue;
            int x0 = LEFT + (from - first_row) * STEP_W, x1 = LEFT + (to - first_row) * STEP_W - 1;
            int colour = shade(h.channel, h.volume);
            if (h.drum) {
                int y = top + pitch_h + 4 + h.lane * LANE_H;
                rectfill(bmp, x0, y, x0 + 1, y + LANE_H - 2, colour);
                continue;
            }
            int y = top + (roll.high - h.note) * SEMITONE_H;
            // Stops a pixel short of the note's end so that repeated notes stay apart; max keeps
            // the width at one pixel or more.
            rectfill(bmp, x0, y, std::max(x0, x1 - 1), y + SEMITONE_H - 2, colour);
            // Arpeggio notes are thin lines above the main bar; a zero offset is the main note
            // itself and is skipped.
            for (int semis : {h.arpeggio >> 4, h.arpeggio & 15})
                if (semis) hline(bmp, x0, top + (roll.high - h.note - semis) * SEMITONE_H + 1, x1 - 1, colour);
        }
    }
    RGB pal[256];
    make_palette(pal);
    bool ok = save_png(filename.c_str(), bmp, pal);
    destroy_bitmap(bmp);
    return ok;
}
