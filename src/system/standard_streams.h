// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_STANDARD_STREAMS_H
#define QUAX_SYSTEM_STANDARD_STREAMS_H

// The standard input, output and error made safe before anything is
// written: a pipe whose reader has gone (`quax | head`, some launchers)
// gives failed writes instead of ending the game with SIGPIPE, and a
// stream that was closed is opened on /dev/null, so that no file or
// connection the game opens later takes its number and gets the messages
// meant for the terminal. What the game writes there is never more than a
// message: a failed write is ignored.
void make_standard_streams_safe();

#endif
