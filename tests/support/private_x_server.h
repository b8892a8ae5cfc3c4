// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_PRIVATE_X_SERVER_H
#define QUAX_TESTS_PRIVATE_X_SERVER_H

// An X server of the test's own, with a screen of the size it needs, for
// the scope: DISPLAY points at it meanwhile, unless it is made to stand
// beside the server of DISPLAY. It runs with -noreset, so that a client
// leaving never makes it refuse the next one, and is stopped with SIGTERM
// at the end.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>

class PRIVATE_X_SERVER {
public:
    enum DISPLAY_VARIABLE { POINT_DISPLAY_HERE, LEAVE_DISPLAY };
    explicit PRIVATE_X_SERVER(const std::string& screen = "3000x2000x24",
                              DISPLAY_VARIABLE display = POINT_DISPLAY_HERE);
    ~PRIVATE_X_SERVER();
    PRIVATE_X_SERVER(const PRIVATE_X_SERVER&) = delete;
    PRIVATE_X_SERVER& operator=(const PRIVATE_X_SERVER&) = delete;

    // ":N" once the server is up, else "".
    const std::string& display() const { return name; }
    // The server's process, for an account of its CPU.
    pid_t process() const { return pid; }

private:
    pid_t pid = -1;
    std::string name;
    std::string old_display;
    bool had_display = false;
};

// The server for a whole test program that runs the library itself, from
// before the first test to after the last: registered with
// testing::AddGlobalTestEnvironment, it shuts the library down before the
// server stops.
class PRIVATE_X_ENVIRONMENT : public testing::Environment {
public:
    explicit PRIVATE_X_ENVIRONMENT(const std::string& screen) : screen(screen) {}
    void SetUp() override;
    void TearDown() override;

private:
    std::string screen;
    PRIVATE_X_SERVER* server = nullptr;
};

#endif
