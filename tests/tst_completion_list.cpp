// The ranked completion list: defined names (scope first, then by count), built-ins used, the
// other built-ins, keywords; no repeats, MAX_SUGGESTIONS at most; the fallback order.
#include "core/python/completion_list.h"
#include "core/python/diagnostics.h"
#include "core/python/python_words.h"
#include "test_support.h"

#include <QtTest>

using namespace ostrel;

// Most tests run the whole diagnostics pass on a short Python text with a cursor line, then look
// at the completions in its result. The rows of begins_with() fix the ranking at the head of the
// list, and the tests after it cover the cap and text that does not parse. The fallback list and
// the code point comparison are called directly, without a diagnostics pass.
class TstCompletionList : public QObject
{
    Q_OBJECT

private slots:
    void begins_with_data();
    void begins_with();
    void empty_text_is_builtins_then_keywords_cut_at_60();
    void many_defined_names_fill_the_cap();
    void not_rebuilt_from_text_that_does_not_parse();
    void fallback_is_sorted_union_without_cap();
    void code_point_order();
};

void TstCompletionList::begins_with_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor_line");
    QTest::addColumn<QStringList>("first");

    const QString counted = QStringLiteral("value = 1\nvalue = value + 1\ndef f(x):\n    return x\n");
    QTest::newRow("scope names first") << counted << 4
                                       << QStringList{QStringLiteral("x"), QStringLiteral("f"), QStringLiteral("value")};
    QTest::newRow("outside any definition: by count")
        << counted << 1 << QStringList{QStringLiteral("value"), QStringLiteral("x"), QStringLiteral("f")};
    // len is used twice and print once, so they follow n in that order, ahead of range and str,
    // which the text does not use. a and b are read but never assigned, and neither appears among
    // these five.
    QTest::newRow("built-ins the file uses come by count")
        << QStringLiteral("n = len(a) + len(b)\nprint(n)") << 1
        << QStringList{QStringLiteral("n"), QStringLiteral("len"), QStringLiteral("print"), QStringLiteral("range"),
                       QStringLiteral("str")};
    QTest::newRow("equal counts keep the list order")
        << QStringLiteral("print(1)\nlen(2)") << 1
        << QStringList{QStringLiteral("print"), QStringLiteral("len"), QStringLiteral("range")};
    QTest::newRow("smallest enclosing definition; self not repeated")
        << QStringLiteral("class A:\n    def m(self):\n        pass\n") << 3
        << QStringList{QStringLiteral("m"), QStringLiteral("self"), QStringLiteral("A"), QStringLiteral("print")};
    // Each name occurs once, so the codes decide: B is 66, the underscore 95, a 97 and b 98.
    QTest::newRow("equal counts by character code")
        << QStringLiteral("b = 1\nB = 2\na = 3\n_c = 4") << 1
        << QStringList{QStringLiteral("B"), QStringLiteral("_c"), QStringLiteral("a"), QStringLiteral("b")};
}

void TstCompletionList::begins_with()
{
    QFETCH(QString, text);
    QFETCH(int, cursor_line);
    QFETCH(QStringList, first);
    const DiagnosticsResult result = run_diagnostics(text, cursor_line);
    QVERIFY(result.completions);
    const QStringList &list = *result.completions;
    // Only the head of the list is compared, so a row need not spell out the built-ins and
    // keywords that follow.
    QCOMPARE(list.mid(0, first.size()), first);
    // A set drops repeats, so equal sizes mean that no name is listed twice anywhere, not just in
    // the compared head.
    QCOMPARE(QSet<QString>(list.cbegin(), list.cend()).size(), list.size());
}

void TstCompletionList::empty_text_is_builtins_then_keywords_cut_at_60()
{
    const DiagnosticsResult result = run_diagnostics(QString(), 1);
    QVERIFY(result.completions);
    QCOMPARE(result.completions->size(), MAX_SUGGESTIONS);
    QCOMPARE(result.completions->mid(0, 26), PYTHON_BUILTINS);
    // The 26 built-ins leave 60 - 26 = 34 places, so just one of the 35 keywords is cut.
    QCOMPARE(result.completions->mid(26), PYTHON_KEYWORDS.mid(0, 34));
    QCOMPARE(result.completions->last(), QStringLiteral("with")); // "yield" is the 61st
}

void TstCompletionList::many_defined_names_fill_the_cap()
{
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("name_%1 = %2\n").arg(i, 3, 10, QLatin1Char('0')).arg(i);
    const DiagnosticsResult result = run_diagnostics(text, 1);
    QVERIFY(result.completions);
    QCOMPARE(result.completions->size(), MAX_SUGGESTIONS);
    QCOMPARE(result.completions->first(), QStringLiteral("name_000"));
    QCOMPARE(result.completions->last(), QStringLiteral("name_059"));
}

void TstCompletionList::not_rebuilt_from_text_that_does_not_parse()
{
    // The open bracket is never closed. The completions must then be unset rather than an empty
    // list, so the two cases can be told apart.
    const DiagnosticsResult result = run_diagnostics(QStringLiteral("value = (\n"), 1);
    QVERIFY(!result.parsed);
    QVERIFY(!result.completions);
}

void TstCompletionList::fallback_is_sorted_union_without_cap()
{
    QSet<QString> defined;
    for (int i = 0; i < 70; ++i)
        defined.insert(QStringLiteral("v%1").arg(i));
    defined.insert(QStringLiteral("print")); // already a built-in: listed once
    defined.insert(QStringLiteral("Zeta"));
    const QStringList list = fallback_completion_list(defined);
    // The set holds 72 names, but print is already among the 26 built-ins, so 71 are new. With the
    // 35 keywords that makes 132, well past the cap of the ranked list.
    QCOMPARE(list.size(), 35 + 26 + 71);
    QCOMPARE(list.first(), QStringLiteral("False"));
    QVERIFY(list.indexOf(QStringLiteral("Zeta")) < list.indexOf(QStringLiteral("abs")));
    // QString compares UTF-16 units here, which for these plain ASCII names is the same as code
    // point order.
    QVERIFY(std::is_sorted(list.cbegin(), list.cend()));
    QCOMPARE(list.count(QStringLiteral("print")), 1);
}

void TstCompletionList::code_point_order()
{
    // U+10000 sorts after U+FFFD by code point, though its first UTF-16 unit is smaller.
    const QString astral = QStringLiteral("\U00010000");
    const QString high_bmp = QStringLiteral("\ufffd");
    QVERIFY(code_point_less(high_bmp, astral));
    QVERIFY(!code_point_less(astral, high_bmp));
    QVERIFY(code_point_less(QStringLiteral("a"), QStringLiteral("ab")));
    QVERIFY(code_point_less(QStringLiteral("B"), QStringLiteral("a")));
    // Equal strings must not count as less, since sorting needs a strict order.
    QVERIFY(!code_point_less(QStringLiteral("a"), QStringLiteral("a")));
}

OSTREL_TEST_MAIN(TstCompletionList)
#include "tst_completion_list.moc"
