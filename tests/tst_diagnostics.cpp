// The diagnostics pass without a widget: text in, spans and messages out.
#include "core/python/diagnostics.h"
#include "core/python/parser_bridge.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// "line:start-end" per span, an absent end written as nothing after the dash.
QString spans_text(const IssueSpans &spans)
{
    QStringList out;
    for (const IssueSpan &s : spans)
        out << QStringLiteral("%1:%2-%3").arg(s.line).arg(s.start).arg(s.end ? QString::number(*s.end) : QString());
    return out.join(QLatin1Char(' '));
}

} // namespace

class TstDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void pass_data();
    void pass();
    void suggestion_data();
    void suggestion();
    void defined_and_scope_names();
    void messages_read_the_current_text();
    void bad_input_ends_in_spans_data();
    void bad_input_ends_in_spans();
};

void TstDiagnostics::pass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("syntax");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QStringList>("messages");

    const auto row = [](const char *name, const QString &text, const char *syntax, const char *keyword,
                        const char *names, bool parsed, const QStringList &messages) {
        QTest::newRow(name) << text << QString::fromUtf8(syntax) << QString::fromUtf8(keyword)
                            << QString::fromUtf8(names) << parsed << messages;
    };

    row("empty text", QString(), "", "", "", true, {});
    row("misspelt built-in", QStringLiteral("prnt('hi')"), "", "", "1:0-4", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Check the spelling or name.")});
    row("misspelt built-in mid-line", QStringLiteral("for i in rnage(3): pass"), "", "", "1:9-14", true,
        {QStringLiteral("Line 1: 'rnage' is not recognized. Check the spelling or name.")});
    row("same name on two lines is two issues", QStringLiteral("print('a')\nprnt('b')\nprnt('b')"), "", "",
        "2:0-4 3:0-4", true,
        {QStringLiteral("Line 2: 'prnt' is not recognized. Check the spelling or name."),
         QStringLiteral("Line 3: 'prnt' is not recognized. Check the spelling or name.")});
    row("found by both name stages, recorded once", QStringLiteral("café = prnt"), "", "", "1:7-11", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Check the spelling or name.")});
    row("defined name is no misspelling", QStringLiteral("sef = 1\nx = sef"), "", "", "", true, {});
    row("undefined near-built-in", QStringLiteral("x = sef"), "", "", "1:4-7", true,
        {QStringLiteral("Line 1: 'sef' is not recognized. Check the spelling or name.")});
    row("attribute names never count", QStringLiteral("import obj\nobj.lenn\n(obj.\n    lenn)"), "", "", "", true, {});
    row("names in comments and plain strings", QStringLiteral("# prnt\nx = 'prnt'"), "", "", "", true, {});
    row("name in an f-string replacement field", QStringLiteral("x = f'{prnt}'"), "", "", "1:7-11", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Check the spelling or name.")});

    // Keyword typos at the start of a statement.
    row("undefined keyword typo standing alone", QStringLiteral("defl"), "", "1:0-4", "", true,
        {QStringLiteral("Line 1: 'defl' is not valid Python. Did you mean 'def'?")});
    row("keyword typo keeps its span while the text does not parse", QStringLiteral("frm os import path"),
        "1:5-7", "1:0-3", "", false,
        {QStringLiteral("Line 1: Syntax error near 'frm os import path'."),
         QStringLiteral("Line 1: 'frm' is not valid Python. Did you mean 'from'?")});
    row("two different four-letter words never reach 0.85", QStringLiteral("frmo os import path"), "1:6-8", "", "",
        false, {QStringLiteral("Line 1: Syntax error near 'frmo os import path'.")});
    row("while typo in a broken statement", QStringLiteral("whle x:\n    pass"), "1:6-7", "1:0-4", "", false,
        {QStringLiteral("Line 1: Syntax error near 'whle x:'."),
         QStringLiteral("Line 1: 'whle' is not valid Python. Did you mean 'while'?")});
    row("only at the start of a statement", QStringLiteral("x = 1; defl\ny = [\n  defl]\nx = defl\n# c\ndefl"), "",
        "6:0-4", "", true, {QStringLiteral("Line 6: 'defl' is not valid Python. Did you mean 'def'?")});

    // A defined name is not a keyword typo once the text parses.
    row("form = 1 is a variable", QStringLiteral("form = 1"), "", "", "", true, {});
    row("width, note, imports are variables", QStringLiteral("width = 10\nnote = \"x\"\nimports = []\nimports.append(width)"),
        "", "", "", true, {});
    // Names bound by except handlers, declarations, match patterns count as defined.
    row("except handler's as name",
        QStringLiteral("try:\n    pass\nexcept OSError as lst:\n    print(lst)"), "", "", "", true, {});
    row("global and nonlocal names",
        QStringLiteral("def f():\n    global sef\n    def g():\n        nonlocal lenn\n        lenn\n    sef"), "", "",
        "", true, {});
    row("match captures, star captures and mapping rests",
        QStringLiteral("match v:\n    case [lenn, *sef]:\n        print(lenn, sef)\n    case {'k': 1, **tpye}:\n        print(tpye)"),
        "", "", "", true, {});

    // A keyword argument's name is not a reference; an f-string's "name=" is.
    row("keyword arguments", QStringLiteral("import sys\nnames = []\nfor i, n in enumerate(names, start=1):\n    print(n, file=sys.stderr)"),
        "", "", "", true, {});
    row("keyword argument spread over lines", QStringLiteral("dict(\n    start  # first\n    =1)"), "", "", "", true,
        {});
    row("keyword argument inside an f-string call", QStringLiteral("x = f'{dict(lenn=1)}'"), "", "", "", true, {});
    row("self-documenting f-string field", QStringLiteral("x = f\"{prnt=}\""), "", "", "1:7-11", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Check the spelling or name.")});
    row("comparison inside a call is no keyword argument", QStringLiteral("print(lenn == 1)"), "", "", "1:6-10", true,
        {QStringLiteral("Line 1: 'lenn' is not recognized. Check the spelling or name.")});

    // Names Python itself provides, names of import statements and what a star import may bind
    // are never misspellings: `iter` is close to "filter", `globals` to "global", `types` to "type".
    row("Python's own built-in names", QStringLiteral("it = iter([1])\nglobals()['x'] = 1\n"), "", "", "", true, {});
    row("module and remote names of import statements",
        QStringLiteral("from types import GenericAlias\nfrom nt import lenn as length\nimport types as t; prnt(1)"), "",
        "", "3:19-23", true, {QStringLiteral("Line 3: 'prnt' is not recognized. Check the spelling or name.")});
    row("a star import may bind any name", QStringLiteral("from turtle import *\nlisten()\nreset()\nsetx(10)\ncbreak()"),
        "", "", "", true, {});
    row("a star import does not hide syntax errors", QStringLiteral("from turtle import *\nwhle x:\n    pass"), "2:6-7",
        "2:0-4", "", false,
        {QStringLiteral("Line 2: Syntax error near 'whle x:'."),
         QStringLiteral("Line 2: 'whle' is not valid Python. Did you mean 'while'?")});

    // Syntax errors.
    row("indentation error has the full description", QStringLiteral("if True:\nx = 1"), "2:1-2", "", "", false,
        {QStringLiteral("Line 2: IndentationError: expected an indented block after 'if' statement on line 1 "
                        "(<unknown>, line 2)")});
    row("unterminated string: tokenizer and parser each record one", QStringLiteral("x = 'abc"), "1:6-7 1:5-5", "", "",
        false,
        {QStringLiteral("Line 1: Syntax error near 'x = 'abc'."), QStringLiteral("Line 1: Syntax error near 'x = 'abc'.")});
    row("tabs mixed with spaces", QStringLiteral("if x:\n\tif y:\n        pass"), "3:1-", "", "", false,
        {QStringLiteral("Line 3: IndentationError: inconsistent use of tabs and spaces in indentation (<unknown>, line 3)")});
    row("a tab is one column", QStringLiteral("if x:\n\tprnt(x)"), "", "", "2:1-5", true,
        {QStringLiteral("Line 2: 'prnt' is not recognized. Check the spelling or name.")});
    // toPlainText() would have turned the no-break space into a plain one.
    row("no-break space", QStringLiteral("x =\u00a01"), "1:4-4", "", "", false,
        {QStringLiteral("Line 1: Syntax error near 'x =\u00a01'.")});

    // Columns are UTF-16 units of the editor's line.
    row("emoji in a string before a misspelt name", QStringLiteral("s = '\U0001F600'; prnt(s)"), "", "", "1:10-14",
        true, {QStringLiteral("Line 1: 'prnt' is not recognized. Check the spelling or name.")});
    row("non-ASCII identifiers", QStringLiteral("naïve = 1\nprint(naïve)\n日本 = lenn"), "", "", "3:5-9", true,
        {QStringLiteral("Line 3: 'lenn' is not recognized. Check the spelling or name.")});
    row("identifier in compatibility form is the same name",
        QStringLiteral("class A:\n    def m(\uff53elf):\n        return \uff53elf"), "", "", "", true, {});
    row("CRLF text", QStringLiteral("x = 1\r\nprnt(x)\r\n"), "", "", "2:0-4", true,
        {QStringLiteral("Line 2: 'prnt' is not recognized. Check the spelling or name.")});
    row("f-string with nested quotes and format specs",
        QStringLiteral("w = 5\nx = f\"{prnt['k']!r:>{w}} {lenn:{w}.{w}} {'a' if w else 'b'}\""), "", "",
        "2:7-11 2:26-30", true,
        {QStringLiteral("Line 2: 'prnt' is not recognized. Check the spelling or name."),
         QStringLiteral("Line 2: 'lenn' is not recognized. Check the spelling or name.")});

    // A file saved with a byte-order mark keeps it as the first character of line 1.
    row("byte-order mark shifts line 1", QStringLiteral("\ufeffprnt(1)\nprnt(2)"), "", "", "1:1-5 2:0-4", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Check the spelling or name."),
         QStringLiteral("Line 2: 'prnt' is not recognized. Check the spelling or name.")});
    row("byte-order mark and a syntax error", QStringLiteral("\ufeffx = ("), "1:2-3 1:6-", "", "", false,
        {QStringLiteral("Line 1: Syntax error near '\ufeffx = ('."),
         QStringLiteral("Line 1: Syntax error near '\ufeffx = ('.")});
    row("only a byte-order mark", QStringLiteral("\ufeff"), "", "", "", true, {});
}

void TstDiagnostics::pass()
{
    QFETCH(QString, text);
    QFETCH(QString, syntax);
    QFETCH(QString, keyword);
    QFETCH(QString, name);
    QFETCH(bool, parsed);
    QFETCH(QStringList, messages);

    const DiagnosticsResult result = run_diagnostics(text, 1);
    QCOMPARE(spans_text(result.syntax_errors), syntax);
    QCOMPARE(spans_text(result.keyword_errors), keyword);
    QCOMPARE(spans_text(result.name_errors), name);
    QCOMPARE(result.parsed, parsed);
    QCOMPARE(result.completions.has_value(), parsed);
    QString editor_text = text;
    editor_text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(diagnostic_messages(result, editor_text), messages);
}

void TstDiagnostics::suggestion_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("suggestion");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("a keyword itself") << QStringLiteral("for") << QString();
    QTest::newRow("equal ratios: the earlier keyword wins") << QStringLiteral("defl") << QStringLiteral("def");
    QTest::newRow("missing letter") << QStringLiteral("whle") << QStringLiteral("while");
    QTest::newRow("extra letter") << QStringLiteral("imports") << QStringLiteral("import");
    QTest::newRow("short words need more than one letter in common") << QStringLiteral("iff") << QString();
    QTest::newRow("length differs by two") << QStringLiteral("retu") << QString();
    QTest::newRow("case matters a little") << QStringLiteral("Tru") << QStringLiteral("True");
    QTest::newRow("swapped letters stay below 0.85") << QStringLiteral("retrun") << QString();
    QTest::newRow("missing last letter") << QStringLiteral("clas") << QStringLiteral("class");
}

void TstDiagnostics::suggestion()
{
    QFETCH(QString, token);
    QFETCH(QString, suggestion);
    QCOMPARE(keyword_suggestion(token).value_or(QString()), suggestion);
}

void TstDiagnostics::defined_and_scope_names()
{
    const QString text = QStringLiteral("import os.path as p, sys\n"     // 1
                                        "from m import *\n"              // 2
                                        "class A:\n"                     // 3
                                        "    attr = 1\n"                 // 4
                                        "    def m(self, *args):\n"      // 5
                                        "        for i in args:\n"       // 6
                                        "            pass\n"             // 7
                                        "        return [j for j in i]\n" // 8
                                        "f = lambda k: k\n");            // 9
    const python::ParseResult parse = python::parse_python(text);
    QVERIFY(parse.parsed());
    const auto set = [](std::initializer_list<const char *> names) {
        QSet<QString> out;
        for (const char *n : names)
            out.insert(QString::fromLatin1(n));
        return out;
    };
    QCOMPARE(collect_defined_names(parse.tree), set({"p", "sys", "*", "A", "attr", "m", "self", "args", "i", "j", "f", "k"}));
    QCOMPARE(enclosing_scope_names(parse.tree, 1), QSet<QString>());
    QCOMPARE(enclosing_scope_names(parse.tree, 4), set({"A", "attr", "m", "self", "args", "i", "j"}));
    QCOMPARE(enclosing_scope_names(parse.tree, 7), set({"m", "self", "args", "i", "j"}));
    QCOMPARE(enclosing_scope_names(parse.tree, 9), QSet<QString>());
}

void TstDiagnostics::messages_read_the_current_text()
{
    const IssueSpans none;
    const IssueSpans syntax{{1, 1, 2}, {5, 1, std::nullopt}, {2, 1, 2}};
    const IssueSpans keyword{{3, 0, 4}, {3, 10, 20}, {9, 0, 1}, {2, 0, 3}};
    const IssueSpans names{{1, 0, 3}, {3, 50, 60}, {0, 0, 1}};
    const QString text = QStringLiteral("abc = 1\n   \nfrmo\n");
    QCOMPARE(diagnostic_messages(syntax, keyword, names, QStringLiteral("IndentationError: x"), text),
             QStringList({QStringLiteral("Line 1: IndentationError: x"), QStringLiteral("Line 5: Syntax error."),
                          QStringLiteral("Line 2: Syntax error."),
                          QStringLiteral("Line 3: 'frmo' is not valid Python."),
                          QStringLiteral("Line 3: Possible keyword typo."),
                          QStringLiteral("Line 9: Possible keyword typo."),
                          QStringLiteral("Line 2: Possible keyword typo."),
                          QStringLiteral("Line 1: 'abc' is not recognized. Check the spelling or name."),
                          QStringLiteral("Line 3: name error."), QStringLiteral("Line 0: name error.")}));
    // Without the parser's message the first syntax span reads like the others.
    QCOMPARE(diagnostic_messages(syntax, none, none, std::nullopt, text).first(),
             QStringLiteral("Line 1: Syntax error near 'abc = 1'."));
}

void TstDiagnostics::bad_input_ends_in_spans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parsed");

    QString nested_ifs;
    for (int i = 0; i < 1000; ++i)
        nested_ifs += QString(i, QLatin1Char(' ')) + QStringLiteral("if x:\n");
    nested_ifs += QString(1000, QLatin1Char(' ')) + QStringLiteral("pass\n");

    QTest::newRow("1 MB single line") << QStringLiteral("x = [") + QStringLiteral("1, ").repeated(350000)
                                             + QStringLiteral("prnt]")
                                      << true;
    QTest::newRow("10,000 nested brackets") << QString(10000, QLatin1Char('[')) << false;
    QTest::newRow("1,000 nested if blocks") << nested_ifs << false;
    QTest::newRow("NUL character") << QStringLiteral("x = 1\n") + QChar(0) + QStringLiteral("y = 2\n") << false;
    QTest::newRow("unpaired surrogates") << QStringLiteral("s = '") + QChar(0xDC00) + QChar(0xD800) + QStringLiteral("'\n")
                                         << false;
    QTest::newRow("recursion in the parser") << QStringLiteral("x = ") + QStringLiteral("-").repeated(100000)
                                                    + QStringLiteral("1")
                                             << false;
    QTest::newRow("100,000 lines of x = 1") << QStringLiteral("x = 1\n").repeated(100000) << true;
}

void TstDiagnostics::bad_input_ends_in_spans()
{
    QFETCH(QString, text);
    QFETCH(bool, parsed);
    const DiagnosticsResult result = run_diagnostics(text, 1);
    QCOMPARE(result.parsed, parsed);
    if (!parsed)
        QVERIFY(!result.syntax_errors.isEmpty());
    // Every span lies on a line of the text.
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    for (const IssueSpans *spans : {&result.syntax_errors, &result.keyword_errors, &result.name_errors}) {
        for (const IssueSpan &span : *spans)
            QVERIFY2(span.line >= 1 && span.line <= lines, qPrintable(QString::number(span.line)));
    }
    QCOMPARE(diagnostic_messages(result, text).size(), result.issue_count());
}

OSTREL_TEST_MAIN(TstDiagnostics)
#include "tst_diagnostics.moc"
