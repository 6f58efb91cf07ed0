/*
 * Builds the completion lists offered for Python code, as plain names without duplicates. The
 * ranked list places defined names first, then built-ins the counts mention, then the remaining
 * built-ins, then keywords, and stops at MAX_SUGGESTIONS. The fallback list has no scopes or
 * counts to rank by, so it merges the same sources and sorts them without a cap. Both order names
 * with the same code point comparison.
 */
#include "core/python/completion_list.h"

#include "core/python/python_words.h"

#include <algorithm>

namespace ostrel {

bool code_point_less(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y)
            continue;
        // Surrogates (pairs, so code points above U+FFFF) sort after every other unit.
        const bool sx = QChar::isSurrogate(x);
        const bool sy = QChar::isSurrogate(y);
        // UTF-16 unit order alone would be wrong here: U+1F600 starts with 0xD83D, below the
        // single unit 0xFF5E, yet is the higher code point.
        if (sx != sy)
            return sy;
        return x < y;
    }
    return a.size() < b.size();
}

QStringList ranked_completion_list(const QSet<QString> &defined_names, const QSet<QString> &scope_names,
                                   const QHash<QString, int> &counts)
{
    const auto count_of = [&counts](const QString &name) { return counts.value(name, 0); };

    struct Ranked
    {
        // Points into defined_names, which must stay unchanged while these entries are in use.
        const QString *name;
        bool in_scope;
        int count;
    };
    std::vector<Ranked> defined;
    defined.reserve(size_t(defined_names.size()));
    for (const QString &name : defined_names)
        defined.push_back({&name, scope_names.contains(name), count_of(name)});
    // Defined names are distinct, so only the first MAX_SUGGESTIONS of them can reach the list.
    const auto keep = defined.begin() + std::min<ptrdiff_t>(MAX_SUGGESTIONS, ptrdiff_t(defined.size()));
    // The name is the last tie-break, so the set's unspecified iteration order never shows in the
    // result. Entries from keep onwards are left unsorted.
    std::partial_sort(defined.begin(), keep, defined.end(), [](const Ranked &a, const Ranked &b) {
        if (a.in_scope != b.in_scope)
            return a.in_scope;
        if (a.count != b.count)
            return a.count > b.count;
        return code_point_less(*a.name, *b.name);
    });

    // Built-ins the file uses, most used first; stable, so equal counts keep the list order.
    std::vector<std::pair<int, int>> used; // (count, index in PYTHON_BUILTINS)
    for (int i = 0; i < PYTHON_BUILTINS.size(); ++i) {
        if (const int n = count_of(PYTHON_BUILTINS[i]); n > 0)
            used.emplace_back(n, i);
    }
    std::stable_sort(used.begin(), used.end(), [](const auto &a, const auto &b) { return a.first > b.first; });

    QStringList out;
    out.reserve(MAX_SUGGESTIONS);
    QSet<QString> taken;
    // The first group to offer a name fixes its place: a built-in that is also defined stays among
    // the defined names.
    const auto take = [&](const QString &name) {
        if (out.size() < MAX_SUGGESTIONS && !taken.contains(name)) {
            taken.insert(name);
            out.append(name);
        }
    };
    for (auto it = defined.begin(); it != keep; ++it)
        take(*it->name);
    for (const auto &[count, index] : used)
        take(PYTHON_BUILTINS[index]);
    for (int i = 0; i < PYTHON_BUILTINS.size(); ++i) {
        if (count_of(PYTHON_BUILTINS[i]) <= 0)
            take(PYTHON_BUILTINS[i]);
    }
    for (const QString &keyword : PYTHON_KEYWORDS)
        take(keyword);
    return out;
}

QStringList fallback_completion_list(const QSet<QString> &defined_names)
{
    QSet<QString> all = defined_names;
    for (const QString &word : PYTHON_KEYWORDS)
        all.insert(word);
    for (const QString &word : PYTHON_BUILTINS)
        all.insert(word);
    QStringList out(all.cbegin(), all.cend());
    // The set has no dependable order, so sorting makes the list repeatable.
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return code_point_less(a, b); });
    return out;
}

} // namespace ostrel
