// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_PILOT_SHARE_H
#define QUAX_PILOT_SHARE_H

#include <string>

// A share of runs, `count` of `runs`, with its Wilson score interval at
// 95 %: the range the true share lies in, fair also near 0 and 100 %.
struct SHARE {
    int count;
    int runs;

    double value() const;
    double low() const;
    double high() const;
    // "39 % [30-49]", in whole percent.
    std::string text() const;
};

#endif
