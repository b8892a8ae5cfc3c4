// SPDX-License-Identifier: GPL-3.0-or-later
// The datafile check: the game's own datafiles pass and every cut of them
// fails; hand-made objects of each kind the loader decodes pass exactly when
// their contents fill what their headers say; packed files and packed
// objects are unpacked as Allegro packs them; and a damaged file is named
// and never reaches the loader.
#include <string>
#include <vector>

#include "dat_writer.h"
#include "display/soundsys.h"
#include "system/datafile_check.h"
#include "system/lzss_unpack.h"
#include "test_support.h"

namespace {

// Casting each half to a byte keeps its low 8 bits, so negative values come out in two's
// complement: be16(-32) gives 0xFF, 0xE0, the form used below for a bitmap with alpha.
Bytes be16(int v) { return {(unsigned char)(v >> 8), (unsigned char)v}; }

Bytes repeated(size_t n, unsigned char c) { return Bytes(n, c); }

// The datafile of one object of that type and contents.
Bytes datafile_of(int type, const Bytes& body) { return DAT_WRITER().object(type, body).bytes(); }

// The bytes LZSS coded as literals only: each group of eight led by a
// flag byte with every bit set.
Bytes literally_packed(const Bytes& plain) {
    Bytes packed;
    // Ten bytes of contents become twelve: a flag byte, eight literals, a second flag byte and the
    // last two literals. That last flag byte still has eight bits set, so the unpacking has to
    // stop where the contents end and not wait for six more literals.
    for (size_t i = 0; i < plain.size(); i++) {
        if (i % 8 == 0) packed.push_back(0xFF);
        packed.push_back(plain[i]);
    }
    return packed;
}

// A datafile of one object whose contents are packed.
Bytes packed_object_datafile(int type, const Bytes& body, const Bytes& packed) {
    // The packed size comes first and the unpacked size follows as a negative number, whose sign
    // tells the loader that the contents are packed. For bitmap_2x2 packed as literals the two are
    // 12 and -10.
    return cat({be((int)F_NOPACK_MAGIC), be(DAT_MAGIC), be(1), be(type), be((int)packed.size()), be(-(int)body.size()),
                packed});
}

// Bits per pixel, width and height in two bytes each, then one byte for each of the 2 * 2 pixels:
// 10 bytes. The packed cases use it as well.
const Bytes bitmap_2x2 = cat({be16(8), be16(2), be16(2), {1, 2, 3, 4}});
// A first word of 0 announces the format with ranges, then come one range, the mono flag, the
// first and last character (both included), and a glyph of width 3 and height 5. A mono row of 3
// pixels fills one byte, so the glyph takes 5 bytes, where a colour glyph of that size takes 15.
const Bytes mono_font = cat({be16(0), be16(1), {1}, be(' '), be(' '), be16(3), be16(5), repeated(5, 0)});

TEST(DatafileCheck, TheGamesDatafilesPassAndEveryCutOfThemFails) {
    use_allegro_memory();
    for (const char* name : {"sprites.dat", "sprites05.dat", "fonts.dat", "fonts05.dat", "sounds.dat"}) {
        const Bytes file = read_bytes(data_path(name));
        // This has to stop the test and not just report: for an empty file `file.size() - 1` below
        // would wrap, and for a very short one the fixed cuts would lie past the end.
        ASSERT_GT(file.size(), 1000u) << name;
        EXPECT_TRUE(datafile_bytes_whole(file)) << name;
        // The fixed cuts fall at the end of each of the first three 4-byte words and one byte
        // before it, and the last one drops a single byte from the file.
        std::vector<size_t> cuts = {0, 3, 4, 7, 8, 11, 12, 20, file.size() - 1};
        // The other cuts lie at each fortieth of the file. The loop stops at 39 because 40
        // fortieths are the whole file, which passes.
        for (size_t k = 1; k < 40; k++) cuts.push_back(file.size() * k / 40);
        for (size_t cut : cuts)
            EXPECT_FALSE(datafile_bytes_whole(Bytes(file.begin(), file.begin() + cut))) << name << " cut at " << cut;
    }
}

TEST(DatafileCheck, ObjectsPassWhenTheirContentsFillTheirHeaders) {
    use_allegro_memory();
    struct Case {
        const char* what;
        Bytes file;
        bool whole;
    };
    const Bytes nested = DAT_WRITER().object(DAT_BITMAP, bitmap_2x2).bytes();
    // The 8 bytes left out are the two magics, since the contents of a DAT_FILE object start
    // directly with the count. Further down, `begin() + 12` leaves out the count too, so that a
    // case can put its own in front.
    const Bytes nested_list(nested.begin() + 8, nested.end());  // the count and the object
    const Bytes midi_tracks = [] {
        Bytes b = be16(96);
        // Each track is a 4-byte length and its data. Track 0 holds 3 bytes and the other 31 are
        // empty, so the whole is 2 + 32 * 4 + 3 = 133 bytes. It ends with the length word of the
        // last track, which is what the case short of one byte cuts into.
        for (int t = 0; t < 32; t++) b = cat({b, be(t == 0 ? 3 : 0), t == 0 ? Bytes{0x90, 60, 100} : Bytes{}});
        return b;
    }();
    // Most failing rows miss their size by one byte or one entry, or carry a header value that is
    // refused. The sizes follow from the headers: a 24-bit pixel takes 3 bytes and a 32-bit one 4;
    // the stereo sample of -16 bits and length 2 takes 2 * 2 channels * 2 bytes = 8; a palette is
    // 256 entries of 4 bytes, so 255 * 4 fails. A character range includes both ends, so 'a' to
    // 'b' is two glyphs, and in the colour font each takes 2 bytes, as 1x2 and as 2x1.
    const Case cases[] = {
        {"a bitmap", datafile_of(DAT_BITMAP, bitmap_2x2), true},
        {"a bitmap short of a pixel", datafile_of(DAT_BITMAP, cat({be16(8), be16(2), be16(2), {1, 2, 3}})), false},
        {"a bitmap of 7 bits", datafile_of(DAT_BITMAP, cat({be16(7), be16(1), be16(1), {1}})), false},
        {"a bitmap of 32 bits with alpha", datafile_of(DAT_BITMAP, cat({be16(-32), be16(1), be16(1), {1, 2, 3, 4}})),
         true},
        {"a 24-bit bitmap short of a byte", datafile_of(DAT_BITMAP, cat({be16(24), be16(1), be16(1), {1, 2}})), false},
        {"a font", datafile_of(DAT_FONT, mono_font), true},
        {"a colour font",
         datafile_of(
             DAT_FONT,
             cat({be16(0), be16(1), {0}, be('a'), be('b'), be16(1), be16(2), {7, 7}, be16(2), be16(1), {8, 8}})),
         true},
        {"a font whose range ends before it starts",
         datafile_of(DAT_FONT, cat({be16(0), be16(1), {1}, be('b'), be('a'), be16(1), be16(1), {0}})), false},
        {"a font short of glyph data",
         datafile_of(DAT_FONT, cat({be16(0), be16(1), {0}, be(' '), be(' '), be16(3), be16(5), repeated(14, 0)})),
         false},
        {"a font of a million glyphs in a few bytes",
         datafile_of(DAT_FONT, cat({be16(0), be16(1), {1}, be(0), be(1000000), be16(1), be16(1), {0}})), false},
        {"a font of a mono and a colour range",
         datafile_of(DAT_FONT, cat({be16(0),
                                    be16(2),
                                    {1},
                                    be('a'),
                                    be('a'),
                                    be16(1),
                                    be16(1),
                                    {0},
                                    {0},
                                    be('b'),
                                    be('b'),
                                    be16(1),
                                    be16(1),
                                    {0}})),
         false},
        {"a font of two mono ranges",
         datafile_of(DAT_FONT, cat({be16(0),
                                    be16(2),
                                    {1},
                                    be('a'),
                                    be('a'),
                                    be16(1),
                                    be16(1),
                                    {0},
                                    {1},
                                    be('b'),
                                    be('b'),
                                    be16(1),
                                    be16(1),
                                    {0}})),
         true},
        {"a font of no ranges", datafile_of(DAT_FONT, cat({be16(0), be16(0)})), false},
        {"a font in the old fixed format", datafile_of(DAT_FONT, cat({be16(8), repeated(95 * 8, 0)})), false},
        {"a sample", DAT_WRITER().sample(10).bytes(), true},
        {"a 16-bit stereo sample", datafile_of(DAT_SAMPLE, cat({be16(-16), be16(8000), be(2), repeated(8, 0)})), true},
        {"a sample short of its data", datafile_of(DAT_SAMPLE, cat({be16(8), be16(8000), be(10), repeated(9, 0)})),
         false},
        {"a sample of 12 bits", datafile_of(DAT_SAMPLE, cat({be16(12), be16(8000), be(1), repeated(2, 0)})), false},
        {"a sample of no length", datafile_of(DAT_SAMPLE, cat({be16(8), be16(8000), be(0)})), false},
        {"a palette", DAT_WRITER().palette().bytes(), true},
        {"a palette short of an entry", datafile_of(DAT_PALETTE, repeated(255 * 4, 0)), false},
        {"MIDI music", datafile_of(DAT_MIDI, midi_tracks), true},
        {"MIDI music short of its last track", datafile_of(DAT_MIDI, Bytes(midi_tracks.begin(), midi_tracks.end() - 1)),
         false},
        {"an 8-bit RLE sprite", datafile_of(DAT_RLE_SPRITE, cat({be16(8), be16(2), be16(1), be(3), {2, 5, 0}})), true},
        {"a 16-bit RLE sprite", datafile_of(DAT_RLE_SPRITE, cat({be16(16), be16(2), be16(1), be(2), {0, 0}})), false},
        {"bytes of a kind of their own", datafile_of(DAT_ID('N', 'O', 'T', 'E'), {1, 2, 3}), true},
        {"an object of the end marker's type", datafile_of(DAT_END, {1, 2, 3}), false},
        {"a nested datafile", datafile_of(DAT_FILE, nested_list), true},
        {"a nested datafile counting two objects",
         datafile_of(DAT_FILE, cat({be(2), Bytes(nested_list.begin() + 4, nested_list.end())})), false},
        {"a packed object", packed_object_datafile(DAT_BITMAP, bitmap_2x2, literally_packed(bitmap_2x2)), true},
        {"a packed object that unpacks short",
         packed_object_datafile(DAT_BITMAP, bitmap_2x2,
                                literally_packed(Bytes(bitmap_2x2.begin(), bitmap_2x2.end() - 1))),
         false},
        {"a property reaching past the end",
         cat({be((int)F_NOPACK_MAGIC), be(DAT_MAGIC), be(1), be(DAT_PROPERTY), be(DAT_NAME), be(1000), text("x")}),
         false},
        {"a property of negative size",
         cat({be((int)F_NOPACK_MAGIC), be(DAT_MAGIC), be(1), be(DAT_PROPERTY), be(DAT_NAME), be(-1),
              Bytes(nested.begin() + 12, nested.end())}),
         false},
        {"a negative count", cat({be((int)F_NOPACK_MAGIC), be(DAT_MAGIC), be(-1)}), false},
        {"more objects counted than there are",
         cat({be((int)F_NOPACK_MAGIC), be(DAT_MAGIC), be(2), Bytes(nested.begin() + 12, nested.end())}), false},
        {"an object longer than the file",
         cat({be((int)F_NOPACK_MAGIC), be(DAT_MAGIC), be(1), be(DAT_BITMAP), be(0x7FFFFFFF), be(0x7FFFFFFF),
              bitmap_2x2}),
         false},
        {"no objects", cat({be((int)F_NOPACK_MAGIC), be(DAT_MAGIC), be(0)}), true},
        {"no datafile magic", cat({be((int)F_NOPACK_MAGIC), be(DAT_ID('a', 'l', 'l', '.')), be(0)}), false},
        {"not a packed file", cat({be(DAT_MAGIC), be(0)}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(datafile_bytes_whole(c.file), c.whole) << c.what;
        // Files that are expected to fail are not handed to Allegro, which would read them by the
        // sizes they claim.
        if (!c.whole) continue;
        // What passes, the loader takes.
        TEMP_DIR dir;
        write_bytes("passed.dat", c.file);
        DATAFILE* loaded = load_datafile("passed.dat");
        // A failure here is reported without leaving the loop, so the remaining cases still run;
        // that is why the unloading below tests for null.
        EXPECT_NE(loaded, nullptr) << c.what;
        if (loaded) unload_datafile(loaded);
    }
}

TEST(DatafileCheck, UnpacksWhatAllegroPacks) {
    use_allegro_memory();
    TEMP_DIR dir;
    // Bytes with long repeats, short ones and noise, so that the packer
    // uses references of every length and literals.
    Bytes plain;
    // A fixed seed and unsigned arithmetic, which wraps at 32 bits, give the same bytes on every
    // run.
    unsigned seed = 1;
    for (int i = 0; i < 20000; i++) {
        seed = seed * 1103515245 + 12345;
        // Of each 3000 bytes the first 1000 repeat with a period of 7 and the other 2000 are
        // noise. The noise comes from bits 24 to 27 of the seed, as the low bits of such a
        // generator repeat after few steps, and having just 16 values it still holds short
        // matches.
        plain.push_back(i % 3000 < 1000 ? (unsigned char)(i % 7) : (unsigned char)(seed >> 24 & 0x0F));
    }
    PACKFILE* f = pack_fopen("plain.pak", F_WRITE_PACKED);
    ASSERT_NE(f, nullptr);
    pack_fwrite(plain.data(), (long)plain.size(), f);
    pack_fclose(f);
    const Bytes file = read_bytes("plain.pak");
    ASSERT_LT(file.size(), plain.size());  // packed indeed
    Bytes unpacked;
    // The first 4 bytes are the magic that Allegro writes before the packed stream. The result is
    // compared with the packed size: it counts the bytes read from the stream, not the bytes
    // unpacked.
    EXPECT_EQ(lzss_unpack(file.data() + 4, file.size() - 4, SIZE_MAX, unpacked), file.size() - 4);
    EXPECT_EQ(unpacked, plain);

    // The same bytes as a packed object, as Allegro writes one, followed by
    // a second object that is only found where the unpacking stopped.
    f = pack_fopen("packed.dat", F_WRITE_NOPACK);
    ASSERT_NE(f, nullptr);
    pack_mputl(DAT_MAGIC, f);
    pack_mputl(2, f);
    pack_mputl(DAT_ID('N', 'O', 'T', 'E'), f);
    // TRUE makes the chunk a packed one. Its two sizes are known only once it is closed, so the
    // type has to be written before it is opened and the next object after pack_fclose_chunk.
    PACKFILE* chunk = pack_fopen_chunk(f, TRUE);
    pack_fwrite(plain.data(), (long)plain.size(), chunk);
    pack_fclose_chunk(chunk);
    pack_mputl(DAT_BITMAP, f);
    // An object that is not packed carries the same size twice, both positive.
    for (long size : {(long)bitmap_2x2.size(), (long)bitmap_2x2.size()}) pack_mputl(size, f);
    pack_fwrite(bitmap_2x2.data(), (long)bitmap_2x2.size(), f);
    pack_fclose(f);
    const Bytes packed = read_bytes("packed.dat");
    EXPECT_TRUE(datafile_bytes_whole(packed));
    DATAFILE* loaded = load_datafile("packed.dat");
    // The lines below index into the result, so a null one must end the test here.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded[0].size, (long)plain.size());
    EXPECT_EQ(loaded[1].type, DAT_BITMAP);
    unload_datafile(loaded);
    // Taking off the bitmap's 10 bytes and one more cuts into its second size word. The packed
    // object before it is still complete, so the check can fail only by going on to the second
    // object from where the unpacking ended.
    EXPECT_FALSE(datafile_bytes_whole(Bytes(packed.begin(), packed.end() - bitmap_2x2.size() - 1)));
}

TEST(DatafileCheck, ADamagedFileIsNamedAndNeverLoaded) {
    use_allegro_memory();
    TEMP_DIR dir;
    const Bytes sounds = read_bytes(data_path("sounds.dat"));
    // Half of the real file keeps a valid beginning, so the damage shows only when the objects are
    // followed to the end.
    write_bytes("sounds.dat", Bytes(sounds.begin(), sounds.begin() + sounds.size() / 2));
    EXPECT_EQ(check_datafile("sounds.dat"), DATAFILE_DAMAGED);
    SOUNDSYS catalogue;
    // The capture has to start before the load and is ended by GetCapturedStderr, which hands over
    // what was printed between the two.
    testing::internal::CaptureStderr();
    catalogue.load("sounds.dat");
    const std::string message = testing::internal::GetCapturedStderr();
    // A catalogue that took in the sounds before the damage would have a count above 0.
    EXPECT_EQ(catalogue.count, 0);
    EXPECT_NE(message.find("sounds.dat"), std::string::npos) << message;
    EXPECT_NE(message.find("damaged"), std::string::npos) << message;
    // A file that is not there gets an answer of its own and is not called damaged.
    EXPECT_EQ(check_datafile("absent.dat"), DATAFILE_MISSING);
}

}  // namespace
