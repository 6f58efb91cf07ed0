#pragma once
// The ranked list of completion candidates, rebuilt by every diagnostics pass over text that
// parses: the names the file defines (those of the definition around the cursor first, then by
// how often they occur), the built-in names the file uses (most used first), the other built-in
// names, then the keywords; no repeats, MAX_SUGGESTIONS at most.
#include <QHash>
#include <QSet>
#include <QStringList>

namespace ostrel {

inline constexpr int MAX_SUGGESTIONS = 60;

// counts: for an identifier text, how many identifier tokens of the text have it (missing: 0).
QStringList ranked_completion_list(const QSet<QString> &defined_names, const QSet<QString> &scope_names,
                                   const QHash<QString, int> &counts);

// What the list becomes when building the ranked one fails: keywords, built-in names and defined
// names together, without repeats, in character-code order and without the cap.
QStringList fallback_completion_list(const QSet<QString> &defined_names);

// Character-code order: code points, as Python compares strings (QString's own operator< compares
// UTF-16 units, which puts characters outside the BMP before U+E000..U+FFFF).
bool code_point_less(QStringView a, QStringView b);

} // namespace ostrel
