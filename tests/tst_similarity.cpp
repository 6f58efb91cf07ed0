// Ratcliff/Obershelp similarity and the close-match search, against values Python's difflib gives.
#include "core/python/similarity.h"
#include "core/python/python_words.h"
#include "test_support.h"

#include <QtTest>

using namespace ostrel;

class TstSimilarity : public QObject
{
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void code_points_not_utf16_units();
    void close_match_among_builtins_data();
    void close_match_among_builtins();
    void cutoff_is_inclusive();
};

void TstSimilarity::ratio_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("matches"); // characters in the matching blocks

    QTest::newRow("one empty string") << QStringLiteral("a") << QString() << 0;
    QTest::newRow("one insertion") << QStringLiteral("prnt") << QStringLiteral("print") << 4;
    QTest::newRow("blocks on both sides of the longest") << QStringLiteral("abxcd") << QStringLiteral("abcd") << 4;
    // The longest block "ab" splits the rest into "q" | "xcd" and "" | "ycdf": "cd" matches on the right.
    QTest::newRow("classic example") << QStringLiteral("qabxcd") << QStringLiteral("abycdf") << 4;
    // Of equal blocks the one earliest in a wins: "t" (a[0], b[3]) leaves nothing on either side...
    QTest::newRow("earliest block in a decides") << QStringLiteral("tide") << QStringLiteral("diet") << 1;
    // ...so the ratio is not symmetric: "d" (a[0], b[2]) leaves "iet" | "e" on the right.
    QTest::newRow("swapped, another split") << QStringLiteral("diet") << QStringLiteral("tide") << 2;
    QTest::newRow("repeated characters") << QStringLiteral("aaaa") << QStringLiteral("aa") << 2;
    QTest::newRow("long periodic strings") << QStringLiteral("ab").repeated(50) << QStringLiteral("ba").repeated(50)
                                           << 99;
    QTest::newRow("non-ASCII") << QStringLiteral("café") << QStringLiteral("caf") << 3;
    QTest::newRow("keyword typo") << QStringLiteral("defl") << QStringLiteral("def") << 3;
    QTest::newRow("two four-letter words") << QStringLiteral("frmo") << QStringLiteral("from") << 3;
}

void TstSimilarity::ratio()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, matches);
    // Exactly difflib's double, since the cutoffs compare it with >=.
    QCOMPARE(similarity_ratio(a, b), 2.0 * matches / double(a.size() + b.size()));
}

void TstSimilarity::code_points_not_utf16_units()
{
    QCOMPARE(similarity_ratio(QString(), QString()), 1.0);
    // An emoji is one character: 2·1 / 4, where UTF-16 units would give 2·2 / 6.
    QCOMPARE(similarity_ratio(QStringLiteral("\U0001F600a"), QStringLiteral("a\U0001F600")), 0.5);
    QCOMPARE(similarity_ratio(QStringLiteral("x\U0001F600"), QStringLiteral("x\U0001F601")), 0.5);
}

void TstSimilarity::close_match_among_builtins_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("best");

    QTest::newRow("prnt") << QStringLiteral("prnt") << QStringLiteral("print");
    QTest::newRow("rnage") << QStringLiteral("rnage") << QStringLiteral("range");
    QTest::newRow("lenn") << QStringLiteral("lenn") << QStringLiteral("len");
    QTest::newRow("sef") << QStringLiteral("sef") << QStringLiteral("self");
    QTest::newRow("tpye") << QStringLiteral("tpye") << QStringLiteral("type");
    QTest::newRow("mn") << QStringLiteral("mn") << QStringLiteral("min");
    QTest::newRow("start reaches str exactly at the cutoff") << QStringLiteral("start") << QStringLiteral("str");
    QTest::newRow("file") << QStringLiteral("file") << QStringLiteral("filter");
    QTest::newRow("unrelated names") << QStringLiteral("names") << QString();
    QTest::newRow("single letter") << QStringLiteral("n") << QString();
    QTest::newRow("stdout") << QStringLiteral("stdout") << QString();
}

void TstSimilarity::close_match_among_builtins()
{
    QFETCH(QString, word);
    QFETCH(QString, best);
    QCOMPARE(best_close_match(word, PYTHON_BUILTINS, 0.75), best);
    QCOMPARE(has_close_match(word, PYTHON_BUILTINS, 0.75), !best.isEmpty());
}

void TstSimilarity::cutoff_is_inclusive()
{
    QVERIFY(has_close_match(QStringLiteral("bcde"), {QStringLiteral("abcd")}, 0.75));
    QVERIFY(!has_close_match(QStringLiteral("bcde"), {QStringLiteral("abcd")}, 0.76));
    // The candidate is a and the word is b: ratio("tide", "diet") is 0.25, ratio("diet", "tide") 0.5.
    QVERIFY(!has_close_match(QStringLiteral("diet"), {QStringLiteral("tide")}, 0.5));
    QVERIFY(has_close_match(QStringLiteral("tide"), {QStringLiteral("diet")}, 0.5));
    // Of equal ratios the first candidate wins.
    QCOMPARE(best_close_match(QStringLiteral("ab"), {QStringLiteral("abc"), QStringLiteral("abd")}, 0.5),
             QStringLiteral("abc"));
}

OSTREL_TEST_MAIN(TstSimilarity)
#include "tst_similarity.moc"
