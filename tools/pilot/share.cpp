// SPDX-License-Identifier: GPL-3.0-or-later
// Shares of runs and their Wilson intervals.
#include "share.h"

#include <cmath>
#include <cstdio>

namespace {

const double Z = 1.959964;  // the normal quantile of 97.5 %

// The middle is pulled from the measured share towards one half: 39 of 100 gives 0.394. Divides by
// the runs, so callers must rule out zero first.
double centre(const SHARE& s) {
    const double n = s.runs, p = s.value();
    return (p + Z * Z / (2 * n)) / (1 + Z * Z / n);
}

// For 39 of 100 this is 0.094, hence the interval 30-49.
double half_width(const SHARE& s) {
    const double n = s.runs, p = s.value();
    return Z * std::sqrt(p * (1 - p) / n + Z * Z / (4 * n * n)) / (1 + Z * Z / n);
}

}  // namespace

double SHARE::value() const { return runs > 0 ? (double)count / runs : 0; }
double SHARE::low() const { return runs > 0 ? std::fmax(0, centre(*this) - half_width(*this)) : 0; }
// Without runs nothing is known, so the interval spans 0 to 1.
double SHARE::high() const { return runs > 0 ? std::fmin(1, centre(*this) + half_width(*this)) : 1; }

std::string SHARE::text() const {
    char s[48];
    snprintf(s, sizeof s, "%3.0f %% [%.0f-%.0f]", 100 * value(), 100 * low(), 100 * high());
    return s;
}
