#pragma once
// String similarity for the diagnostics: Ratcliff/Obershelp gestalt pattern matching.
// ratio(a, b) = 2·M / T, where T is the total length of a and b and M the number of characters in
// the matching blocks: the longest common contiguous block (of several, the one starting earliest
// in a, then earliest in b), then the same again on the parts left and right of it. Characters are
// Unicode code points, so a character outside the BMP counts once although a QString holds it as
// two UTF-16 units.
#include <QStringList>
#include <QStringView>

namespace ostrel {

// The similarity ratio of a and b, between 0.0 and 1.0; two empty strings give 1.0.
double similarity_ratio(QStringView a, QStringView b);

// True when some candidate c gives similarity_ratio(c, word) >= cutoff (the cutoff is inclusive).
bool has_close_match(QStringView word, const QStringList &candidates, double cutoff);

// The best such candidate (highest ratio; of equal ratios the first in the list), or an empty
// string when there is none.
QString best_close_match(QStringView word, const QStringList &candidates, double cutoff);

} // namespace ostrel
