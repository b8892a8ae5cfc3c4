// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_TEST_SUPPORT_H
#define QUAX_TESTS_TEST_SUPPORT_H

#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Installs Allegro without a system driver (memory bitmaps, text, datafiles,
// the key[] array) once for the whole test program. No timer or keyboard.
void use_allegro_memory();

// Installs Allegro with the X11 driver, keyboard and timer once for the whole
// test program, with the game's own background thread; the test command
// provides a private Xvfb display.
void use_allegro_x11();

// A fresh empty folder that becomes the working directory for the scope; the
// previous working directory is restored at the end.
class TEMP_DIR {
public:
    TEMP_DIR();
    ~TEMP_DIR();
    const std::string& path() const { return dir; }

private:
    std::string dir;
    std::string old_cwd;
};

using Bytes = std::vector<unsigned char>;

// Building the bytes of a file by hand: a 32-bit big-endian number, the
// characters of a text (no zero byte), and parts joined in order.
Bytes be(int v);
Bytes text(const std::string& s);
Bytes cat(std::initializer_list<Bytes> parts);

std::vector<unsigned char> read_bytes(const std::string& filename);
void write_bytes(const std::string& filename, const std::vector<unsigned char>& bytes);
void write_text(const std::string& filename, const std::string& text);

// Comparing drawings pixel for pixel: a target with a different colour at
// every pixel, so that any pixel written or left out shows, and the number
// of pixels in which two bitmaps of one size differ.
void fill_pattern(BITMAP* b);
int differing_pixels(BITMAP* a, BITMAP* b);

// Runs `f` in a child process, for code that might wait forever (on a FIFO,
// say) or that must run under limits of its own; the child is stopped after
// `seconds`. Whether it returned true in time.
bool in_child_within(int seconds, const std::function<bool()>& f);

// The finished data directory of the build, and a file in it.
std::string data_path(const std::string& name);

#endif
