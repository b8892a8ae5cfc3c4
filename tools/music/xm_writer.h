// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_MUSIC_XM_WRITER_H
#define QUAX_TOOLS_MUSIC_XM_WRITER_H

#include "instrument_synth.h"
#include "score.h"

#include <string>
#include <vector>

// The bytes of an Extended Module (the tracker format of the mid-1990s with
// 16-bit samples and envelopes) for a score and its instruments' samples,
// one per instrument in the score's order. Six ticks a row, linear
// frequencies; every instrument has a volume envelope, so a released note
// fades instead of stopping dead.
std::vector<unsigned char> xm_bytes(const SCORE& score, const std::vector<MODULE_SAMPLE>& samples);

#endif
