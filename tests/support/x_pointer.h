// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_X_POINTER_H
#define QUAX_TESTS_X_POINTER_H

// Whether the mouse pointer of the X display in DISPLAY is invisible where
// it is now: its cursor image has no pixel that is not fully transparent.
bool pointer_hidden();

#endif
