/*
 * Holds the two word lists and answers whether a given word is in one of them. Each check copies
 * its list into a table of its own on its first call and searches that table from then on, so the
 * lists serve as the source and are not searched themselves. Matching is exact and case-sensitive:
 * "None" is a keyword, "none" is not.
 */
#include "core/python/python_words.h"

#include <iterator>
#include <vector>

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

// The words of a list by their length, as Latin-1 text, for a check that compares a word only with
// the words of its length, unit by unit, without calls into Qt's general string comparison: the
// checks run for every statement's first word.
class WordTable
{
public:
    explicit WordTable(const QStringList &words)
    {
        for (const QString &w : words) {
            // A word of 16 or more units gets no bucket and would never be found; the longest in
            // the lists, "isinstance", has 10.
            if (w.size() < qsizetype(std::size(_by_length)))
                _by_length[w.size()].push_back(w.toLatin1());
        }
    }
    bool contains(QStringView word) const
    {
        // Keeps the index inside the array; an empty word passes and meets the empty bucket 0.
        if (word.size() >= qsizetype(std::size(_by_length)))
            return false;
        // For the keyword table, "in" is compared with "as", "if" and then "in", where it stops.
        for (const QByteArray &w : _by_length[word.size()]) {
            qsizetype i = 0;
            // The cast to uchar keeps a byte above 0x7F from turning negative where char is
            // signed, which would make it unequal to its UTF-16 unit.
            while (i < word.size() && word[i].unicode() == uchar(w[i]))
                ++i;
            if (i == word.size())
                return true;
        }
        return false;
    }

private:
    // The index is the word's length, 0 to 15.
    std::vector<QByteArray> _by_length[16];
};

} // namespace

bool is_python_keyword(QStringView word)
{
    // Built once, on the first call, which must come after PYTHON_KEYWORDS is constructed: a table
    // filled from a still empty list would stay empty.
    static const WordTable table(PYTHON_KEYWORDS);
    return table.contains(word);
}

bool is_python_builtin(QStringView word)
{
    static const WordTable table(PYTHON_BUILTINS);
    return table.contains(word);
}

} // namespace ostrel
