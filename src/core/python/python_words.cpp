#include "core/python/python_words.h"

#include <algorithm>

namespace ostrel {

const QStringList PYTHON_KEYWORDS = {
    QStringLiteral("False"),  QStringLiteral("None"),     QStringLiteral("True"),    QStringLiteral("and"),
    QStringLiteral("as"),     QStringLiteral("assert"),   QStringLiteral("async"),   QStringLiteral("await"),
    QStringLiteral("break"),  QStringLiteral("class"),    QStringLiteral("continue"), QStringLiteral("def"),
    QStringLiteral("del"),    QStringLiteral("elif"),     QStringLiteral("else"),    QStringLiteral("except"),
    QStringLiteral("finally"), QStringLiteral("for"),     QStringLiteral("from"),    QStringLiteral("global"),
    QStringLiteral("if"),     QStringLiteral("import"),   QStringLiteral("in"),      QStringLiteral("is"),
    QStringLiteral("lambda"), QStringLiteral("nonlocal"), QStringLiteral("not"),     QStringLiteral("or"),
    QStringLiteral("pass"),   QStringLiteral("raise"),    QStringLiteral("return"),  QStringLiteral("try"),
    QStringLiteral("while"),  QStringLiteral("with"),     QStringLiteral("yield"),
};

const QStringList PYTHON_BUILTINS = {
    QStringLiteral("print"),  QStringLiteral("len"),        QStringLiteral("range"),     QStringLiteral("str"),
    QStringLiteral("int"),    QStringLiteral("float"),      QStringLiteral("bool"),      QStringLiteral("list"),
    QStringLiteral("dict"),   QStringLiteral("set"),        QStringLiteral("tuple"),     QStringLiteral("open"),
    QStringLiteral("input"),  QStringLiteral("type"),       QStringLiteral("isinstance"), QStringLiteral("enumerate"),
    QStringLiteral("zip"),    QStringLiteral("map"),        QStringLiteral("filter"),    QStringLiteral("sorted"),
    QStringLiteral("sum"),    QStringLiteral("min"),        QStringLiteral("max"),       QStringLiteral("abs"),
    QStringLiteral("super"),  QStringLiteral("self"),
};

namespace {

// The lengths and first characters of the words of a list, as bit sets: most words checked
// against the list differ in one of them, and need no comparison at all.
struct WordShapes
{
    explicit WordShapes(const QStringList &words)
    {
        for (const QString &w : words) {
            lengths |= quint64(1) << std::min<qsizetype>(w.size(), 63);
            firsts[w[0].unicode() >> 6] |= quint64(1) << (w[0].unicode() & 63);
        }
    }
    bool may_hold(QStringView word) const
    {
        if (word.isEmpty() || word[0].unicode() >= 128 || !(lengths & (quint64(1) << std::min<qsizetype>(word.size(), 63))))
            return false;
        return firsts[word[0].unicode() >> 6] & (quint64(1) << (word[0].unicode() & 63));
    }
    quint64 lengths = 0;
    quint64 firsts[2] = {0, 0}; // ASCII only: both lists are
};

} // namespace

bool is_python_keyword(QStringView word)
{
    static const WordShapes shapes(PYTHON_KEYWORDS);
    if (!shapes.may_hold(word))
        return false;
    // The list is sorted by character code, so a binary search finds a keyword.
    const auto it = std::lower_bound(PYTHON_KEYWORDS.cbegin(), PYTHON_KEYWORDS.cend(), word,
                                     [](const QString &a, QStringView b) { return QStringView(a) < b; });
    return it != PYTHON_KEYWORDS.cend() && QStringView(*it) == word;
}

bool is_python_builtin(QStringView word)
{
    static const WordShapes shapes(PYTHON_BUILTINS);
    if (!shapes.may_hold(word))
        return false;
    return std::any_of(PYTHON_BUILTINS.cbegin(), PYTHON_BUILTINS.cend(),
                       [word](const QString &name) { return QStringView(name) == word; });
}

} // namespace ostrel
