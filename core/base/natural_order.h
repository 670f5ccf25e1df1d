#pragma once
// Names in the order a person expects: letters without regard to case, runs of digits by their
// value ("img_2" before "img_10"). Names equal that way are ordered by their exact text, so the
// order is total and the same on every machine (no locale takes part).
#include <QString>

namespace tessella {

// Negative, zero or positive as a sorts before, with or after b.
int NaturalCompare(const QString &a, const QString &b);

inline bool NaturalLess(const QString &a, const QString &b) { return NaturalCompare(a, b) < 0; }

} // namespace tessella
