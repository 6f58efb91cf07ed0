#include "core/python/similarity.h"

#include <QVarLengthArray>

#include <algorithm>

namespace ostrel {

namespace {

// The code points of s. Strings without surrogates are copied unit by unit.
void to_code_points(QStringView s, QVarLengthArray<char32_t, 64> &out)
{
    out.clear();
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
            out.append(QChar::surrogateToUcs4(u, s[i + 1].unicode()));
            ++i;
        } else {
            out.append(u);
        }
    }
}

struct Range
{
    int a_lo, a_hi, b_lo, b_hi;
};

// Total length of the matching blocks of a[a_lo, a_hi) and b[b_lo, b_hi). The recursion of the
// textbook algorithm is kept on an explicit stack, so long inputs cannot exhaust the C stack.
// Finding the longest block uses one row of run lengths over b, as in the dynamic programme
// "length of the common suffix ending at a[i], b[j]": the first maximum met while i grows and,
// for the same i, while j grows, is the block starting earliest in a and then earliest in b.
int matching_characters(const char32_t *a, int la, const char32_t *b, int lb)
{
    QVarLengthArray<int, 64> prev(lb + 1);
    QVarLengthArray<int, 64> cur(lb + 1);
    QVarLengthArray<Range, 16> todo;
    todo.append({0, la, 0, lb});
    int matched = 0;
    while (!todo.isEmpty()) {
        const Range r = todo.back();
        todo.removeLast();
        if (r.a_lo >= r.a_hi || r.b_lo >= r.b_hi)
            continue;
        int best_len = 0;
        int best_i = r.a_lo;
        int best_j = r.b_lo;
        std::fill(prev.begin() + r.b_lo, prev.begin() + r.b_hi + 1, 0);
        for (int i = r.a_lo; i < r.a_hi; ++i) {
            cur[r.b_lo] = 0;
            for (int j = r.b_lo; j < r.b_hi; ++j) {
                const int run = a[i] == b[j] ? prev[j] + 1 : 0;
                cur[j + 1] = run;
                if (run > best_len) {
                    // A longer block ending here; its start is earliest in a among blocks of this
                    // length because shorter i were seen first.
                    best_len = run;
                    best_i = i - run + 1;
                    best_j = j - run + 1;
                }
            }
            std::swap(prev, cur);
        }
        if (best_len == 0)
            continue;
        matched += best_len;
        todo.append({best_i + best_len, r.a_hi, best_j + best_len, r.b_hi});
        todo.append({r.a_lo, best_i, r.b_lo, best_j});
    }
    return matched;
}

} // namespace

double similarity_ratio(QStringView a, QStringView b)
{
    QVarLengthArray<char32_t, 64> ca;
    QVarLengthArray<char32_t, 64> cb;
    to_code_points(a, ca);
    to_code_points(b, cb);
    const int total = int(ca.size() + cb.size());
    if (total == 0)
        return 1.0;
    return 2.0 * matching_characters(ca.data(), int(ca.size()), cb.data(), int(cb.size())) / total;
}

namespace {

qsizetype code_point_length(QStringView s)
{
    qsizetype n = s.size();
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (s[i].isLowSurrogate() && s[i - 1].isHighSurrogate())
            --n;
    }
    return n;
}

} // namespace

bool has_close_match(QStringView word, const QStringList &candidates, double cutoff)
{
    return !best_close_match(word, candidates, cutoff).isNull();
}

QString best_close_match(QStringView word, const QStringList &candidates, double cutoff)
{
    QString best;
    double best_ratio = -1.0;
    const qsizetype lw = code_point_length(word);
    for (const QString &candidate : candidates) {
        // M <= min(la, lb): a pair of lengths that cannot reach the cutoff needs no matching.
        const qsizetype lc = code_point_length(candidate);
        if (lc + lw > 0 && 2.0 * double(std::min(lc, lw)) / double(lc + lw) < cutoff)
            continue;
        const double r = similarity_ratio(candidate, word);
        if (r >= cutoff && r > best_ratio) {
            best_ratio = r;
            best = candidate;
        }
    }
    return best;
}

} // namespace ostrel
