// Keyword typos behind "invalid syntax": the statement at the parser's error location begins with a
// word that the keyword rule or one swap of neighbouring letters turns into a keyword.
#include "core/python/keyword_typos.h"
#include "core/python/parser_bridge.h"
#include "test_support.h"

#include <QtTest>

using namespace ostrel;

// Table-driven checks of a typo finder at three levels: one word against the keywords, a whole
// source together with the place where the parser failed, and the sentence shown to the user. The
// middle level runs the parser first and hands its error line and offset on, so those rows depend
// on where the parser reports the error. Results are flattened into one string there, which lets a
// single comparison cover word, line, columns and keyword.
class TstKeywordTypos : public QObject
{
    Q_OBJECT

private slots:
    void swapped_keyword_data();
    void swapped_keyword();
    void typo_at_the_parsers_error_data();
    void typo_at_the_parsers_error();
    void message();
};

void TstKeywordTypos::swapped_keyword_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("keyword"); // empty for none

    QTest::newRow("retrun") << "retrun" << "return";
    QTest::newRow("improt") << "improt" << "import";
    QTest::newRow("whlie") << "whlie" << "while";
    QTest::newRow("first two letters") << "fi" << "if";
    QTest::newRow("last two letters") << "esle" << "else";
    QTest::newRow("a built-in is no keyword") << "pritn" << "";
    // One swap turns return into rteurn and a second into rteunr, which is one more than the rule
    // allows.
    QTest::newRow("two swaps are too many") << "rteunr" << "";
    QTest::newRow("a keyword itself") << "for" << "";
    QTest::newRow("one letter") << "i" << "";
}

void TstKeywordTypos::swapped_keyword()
{
    QFETCH(QString, word);
    QFETCH(QString, keyword);
    // The ostrel:: prefix is needed, because inside this method the plain name finds the slot
    // itself. No result becomes an empty string, which equals the empty keyword in the table.
    QCOMPARE(ostrel::swapped_keyword(word).value_or(QString()), keyword);
}

void TstKeywordTypos::typo_at_the_parsers_error_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected"); // "word@line:start-end>keyword", or empty

    QTest::newRow("return") << "def f(x):\n    retrun x\n" << "retrun@2:4-10>return";
    QTest::newRow("import") << "improt os\n" << "improt@1:0-6>import";
    QTest::newRow("while") << "whlie x:\n    pass\n" << "whlie@1:0-5>while";
    // The ratio rule alone would say "from".
    QTest::newRow("the swap wins") << "fro i in range(3):\n    pass\n" << "fro@1:0-3>for";
    QTest::newRow("keyword rule as well") << "frm os import path\n" << "frm@1:0-3>from";
    QTest::newRow("else at the end of its line") << "if x:\n    pass\nesle:\n    pass\n" << "esle@3:0-4>else";
    QTest::newRow("after a semicolon") << "x = 1; retrun x\n" << "retrun@1:7-13>return";
    QTest::newRow("after a compound header") << "if x: retrun x\n" << "retrun@1:6-12>return";
    QTest::newRow("class") << "calss A:\n    pass\n" << "calss@1:0-5>class";
    // The clef takes two UTF-16 units, so retrun starts at 10; counted in code points it would
    // start at 9.
    QTest::newRow("columns in UTF-16 units") << "s = '𝄞'; retrun s\n" << "retrun@1:10-16>return";
    QTest::newRow("not a keyword") << "pritn x\n" << "";
    QTest::newRow("a keyword in the wrong place") << "elif x:\n    pass\n" << "";
    QTest::newRow("the error is not in that statement") << "x = (1,\n     2) retrun\n" << "";
    QTest::newRow("a name assigned to") << "retrun = (1 +)\n" << "";
    QTest::newRow("a string after the word") << "improt 'os'\n" << "improt@1:0-6>import";
}

void TstKeywordTypos::typo_at_the_parsers_error()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    const python::ParseResult parse = python::parse_python(source);
    // Stops the row before parse.error is dereferenced below, since a source that parses has no
    // error to read.
    QVERIFY(!parse.parsed());
    const std::optional<KeywordTypo> typo = keyword_typo_at_error(source, parse.error->line, parse.error->offset);
    const QString got = typo ? QStringLiteral("%1@%2:%3-%4>%5").arg(typo->word).arg(typo->line).arg(typo->start).arg(typo->end).arg(typo->keyword)
                             : QString();
    QCOMPARE(got, expected);
}

void TstKeywordTypos::message()
{
    QCOMPARE(keyword_typo_message({3, 4, 10, QStringLiteral("retrun"), QStringLiteral("return")}),
             QStringLiteral("Line 3: 'retrun' is not a Python keyword. Did you mean 'return'?"));
}

OSTREL_TEST_MAIN(TstKeywordTypos)
#include "tst_keyword_typos.moc"
