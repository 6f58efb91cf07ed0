/*
 * Holds the keyword and built-in name lists as constants and answers whether a word is in one of
 * them. The two lookups differ because of the order of their lists: the sorted keywords are
 * searched by halving, the unsorted built-ins from front to back. Both compare views, so testing a
 * slice of text makes no string copy.
 */
#include "core/python/python_words.h"

#include <algorithm>

namespace ostrel {

// Capitals come before small letters, because the search goes by character code. A word put in the
// wrong place can make it or its neighbours unfindable.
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

bool is_python_keyword(QStringView word)
{
    // The list is sorted by character code, so a binary search finds a keyword.
    const auto it = std::lower_bound(PYTHON_KEYWORDS.cbegin(), PYTHON_KEYWORDS.cend(), word,
                                     [](const QString &a, QStringView b) { return QStringView(a) < b; });
    // lower_bound gives the first entry not less than word, which need not be equal: "clas" lands
    // on "class" and is refused here, and "zoo" lands on the end, which must not be dereferenced.
    return it != PYTHON_KEYWORDS.cend() && QStringView(*it) == word;
}

bool is_python_builtin(QStringView word)
{
    return std::any_of(PYTHON_BUILTINS.cbegin(), PYTHON_BUILTINS.cend(),
                       [word](const QString &name) { return QStringView(name) == word; });
}

} // namespace ostrel
