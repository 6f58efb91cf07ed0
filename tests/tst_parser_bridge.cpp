// The parser bridge: CPython's syntax errors and tree facts as plain C++ values, columns in
// UTF-16 units, and hostile input that must end as a syntax error rather than a crash.
#include "core/python/parser_bridge.h"
#include "test_support.h"

#include <QtTest>

#include <csignal>

using namespace ostrel;

using namespace python;

// Feeds small Python texts to parse_python and compares the error or the tree it returns with
// literal expectations. The _data slots fill tables, and the slot of the same name fetches one row
// by column name and checks it. Two helpers flatten lists of the tree into one string, so a single
// comparison covers content, order and position. initTestCase has to run before any parse, because
// it records the signal handlers and spoils the environment that the interpreter meets when it
// starts. Kind and std::optional<int> are registered as metatypes so that they can be table
// columns.
Q_DECLARE_METATYPE(SyntaxErrorInfo::Kind)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Keeps the tree's own order, so the expected strings also pin the walk order. Lines count from 1,
// columns from 0, and the end is exclusive: the target in "y = 2" comes out as "y@1:0-1".
QString names_of(const ParseTree &tree, NameRef::Context context)
{
    QStringList out;
    for (const NameRef &ref : tree.names) {
        if (ref.context == context)
            out << QStringLiteral("%1@%2:%3-%4").arg(ref.id).arg(ref.line).arg(ref.start).arg(ref.end);
    }
    return out.join(QLatin1Char(' '));
}

// Plain assignment targets and the names of functions and classes do not show up here: the tree
// holds them under names and definitions. So "g = lambda h: h" adds param:h but nothing for g.
QString bindings_of(const ParseTree &tree)
{
    // Indexed by the numeric value of b.kind, so the order must follow the enum and there must be
    // an entry for each of its values. A kind added or moved there needs the same change here.
    static const char *const kinds[] = {"param", "import", "except", "global", "nonlocal", "match", "typeparam"};
    QStringList out;
    for (const Binding &b : tree.bindings)
        out << QStringLiteral("%1:%2").arg(QLatin1String(kinds[b.kind]), b.name);
    return out.join(QLatin1Char(' '));
}

} // namespace

// QtTest runs the private slots in the order of their declaration, after initTestCase. The
// start-up test stands first so that its parse is the one that starts the interpreter under the
// spoiled environment.
class TstParserBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void starts_isolated_without_signal_handlers();
    void syntax_errors_data();
    void syntax_errors();
    void hostile_input_data();
    void hostile_input();
    void name_references_data();
    void name_references();
    void bindings_data();
    void bindings();
    void definitions_and_scopes();
    void imports_keep_dotted_names_and_aliases();
    void interpreter_survives_failures();
    void parses_alike_after_memory_is_handed_back();

private:
    // Shares its indices with _signals_before. The start-up test also uses index 1 directly as
    // SIGPIPE, so reordering the list changes what is checked there.
    static constexpr int WATCHED_SIGNALS[3] = {SIGINT, SIGPIPE, SIGXFSZ};
    // The handlers as they were before the interpreter started, filled by initTestCase and
    // compared after the first parse.
    struct sigaction _signals_before[3];
};

void TstParserBridge::initTestCase()
{
    // With a null new action sigaction only reads the current one. This must happen before any
    // parse, or the baseline would already contain what the interpreter changed.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sigaction(WATCHED_SIGNALS[i], nullptr, &_signals_before[i]), 0);

    // The interpreter starts lazily, at the first parse: a broken environment set now must not
    // reach it. A PYTHONHOME without a standard library kills a non-isolated start, and a
    // sitecustomize that raises kills one that imports site.
    static QTemporaryDir site;
    QVERIFY(site.isValid());
    QFile custom(site.filePath(QStringLiteral("sitecustomize.py")));
    QVERIFY(custom.open(QIODevice::WriteOnly));
    custom.write("raise SystemExit('sitecustomize ran')\n");
    custom.close();
    qputenv("PYTHONHOME", "/nonexistent/python/home");
    // The folder is static because the interpreter looks at this path later, at the first parse. A
    // local QTemporaryDir would delete itself when this function returns, and the raising
    // sitecustomize.py would be gone before it could prove anything.
    qputenv("PYTHONPATH", site.path().toUtf8());
    qputenv("PYTHONSTARTUP", custom.fileName().toUtf8());
}

void TstParserBridge::starts_isolated_without_signal_handlers()
{
    QString reason;
    QVERIFY2(python_available(&reason), qPrintable(reason));
    // The parse forces the interpreter to start. Comparing the handlers without it could pass
    // simply because nothing had run yet.
    QVERIFY(parse_python(QStringLiteral("x = 1\n")).parsed());
    // The interpreter must leave SIGINT to the program, and an ignored SIGPIPE or SIGXFSZ would
    // be inherited by every program the IDE starts.
    for (int i = 0; i < 3; ++i) {
        struct sigaction action;
        QCOMPARE(sigaction(WATCHED_SIGNALS[i], nullptr, &action), 0);
        // Compares the handler itself, not the flags or the mask of the action. The signal number
        // is the failure message, since the loop hides which one differed.
        QVERIFY2(action.sa_handler == _signals_before[i].sa_handler, qPrintable(QString::number(WATCHED_SIGNALS[i])));
    }
    // Index 1 is SIGPIPE. Had the test program itself been started with SIGPIPE ignored, before
    // and after would be equal and the loop above would prove nothing, so the baseline must not be
    // SIG_IGN.
    QVERIFY(_signals_before[1].sa_handler != SIG_IGN);
}

// Offsets here count from 1 and in UTF-16 units, unlike the columns of name references, which
// count from 0. An end offset that CPython reports as 0 or -1 is expected as an empty optional.
void TstParserBridge::syntax_errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<SyntaxErrorInfo::Kind>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("offset");
    QTest::addColumn<std::optional<int>>("end_offset");
    QTest::addColumn<QString>("message");

    // Rows must stream exactly the column's type, which a bare std::nullopt does not have.
    const auto none = std::optional<int>();
    QTest::newRow("unclosed bracket points at the opener, end 0 is none")
        << QStringLiteral("x = (1,\ny = 2") << SyntaxErrorInfo::Syntax << 1 << 5 << none
        << QStringLiteral("'(' was never closed");
    // The colon at index 6 is the offending token: offset 7, end 8.
    QTest::newRow("invalid syntax with an end") << QStringLiteral("def f(:") << SyntaxErrorInfo::Syntax << 1 << 7
                                                << std::optional<int>(8) << QStringLiteral("invalid syntax");
    QTest::newRow("missing block") << QStringLiteral("if True:\nx = 1") << SyntaxErrorInfo::Indentation << 2 << 1
                                   << std::optional<int>(2)
                                   << QStringLiteral("expected an indented block after 'if' statement on line 1");
    // The last line "  b" has three characters, so offset 4 points just past its end.
    QTest::newRow("bad dedent, end -1 is none")
        << QStringLiteral("if x:\n    a\n  b") << SyntaxErrorInfo::Indentation << 3 << 4 << none
        << QStringLiteral("unindent does not match any outer indentation level");
    // The tab and the eight spaces reach the same column if a tab counts as 8, but not if it
    // counts as 1. Python refuses indentation whose meaning depends on the tab size.
    QTest::newRow("tabs mixed with spaces") << QStringLiteral("if x:\n\tif y:\n        pass") << SyntaxErrorInfo::Tab
                                            << 3 << 1 << none
                                            << QStringLiteral("inconsistent use of tabs and spaces in indentation");
    // The bracket is at index 12 and so at offset 13. Counting UTF-8 bytes instead would give a
    // larger number, as é takes two bytes and the two CJK characters three each.
    QTest::newRow("BMP characters: code points equal UTF-16 units")
        << QStringLiteral("s = 'é日本' + )") << SyntaxErrorInfo::Syntax << 1 << 13 << std::optional<int>(13)
        << QStringLiteral("unmatched ')'");
    // The emoji fills indices 5 and 6, which puts the bracket at index 11 and offset 12. Counted
    // in code points it would be 11.
    QTest::newRow("an emoji is two UTF-16 units")
        << QStringLiteral("s = '\U0001F600' + )") << SyntaxErrorInfo::Syntax << 1 << 12 << std::optional<int>(12)
        << QStringLiteral("unmatched ')'");
    QTest::newRow("CRLF line ends") << QStringLiteral("x = 1\r\ny = (\r\n") << SyntaxErrorInfo::Syntax << 2 << 5
                                    << none << QStringLiteral("'(' was never closed");
    QTest::newRow("NUL character at its place")
        << QStringLiteral("x = 1\ny = 'a") + QChar(0) + QStringLiteral("b'\n") << SyntaxErrorInfo::Syntax << 2 << 7
        << std::optional<int>(8) << QStringLiteral("source code string cannot contain null bytes");
    // C++ does not allow a surrogate to be written as an escape in a literal, so the half pair is
    // added as a QChar.
    QTest::newRow("unpaired high surrogate") << QStringLiteral("x = '") + QChar(0xD83D) + QStringLiteral("'\n")
                                             << SyntaxErrorInfo::Syntax << 1 << 6 << std::optional<int>(7)
                                             << QStringLiteral("invalid character (unpaired surrogate U+D83D)");
    // The emoji's own halves at indices 5 and 6 must be taken together. A check that stopped at
    // any low half would report offset 7 instead of the stray one at offset 8.
    QTest::newRow("unpaired low surrogate after a pair")
        << QStringLiteral("s = '\U0001F600") + QChar(0xDE00) + QStringLiteral("'") << SyntaxErrorInfo::Syntax << 1
        << 8 << std::optional<int>(9) << QStringLiteral("invalid character (unpaired surrogate U+DE00)");
    // The escape takes exactly four hex digits, so the text is "x =", a no-break space at index 3
    // and the digit 1.
    QTest::newRow("no-break space is not white space to Python")
        << QStringLiteral("x =\u00a01") << SyntaxErrorInfo::Syntax << 1 << 4 << std::optional<int>(4)
        << QStringLiteral("invalid non-printable character U+00A0");
}

// The message is compared before kind and position, because a comparison that fails ends the test
// and the text tells best which error came instead.
void TstParserBridge::syntax_errors()
{
    QFETCH(QString, text);
    QFETCH(SyntaxErrorInfo::Kind, kind);
    QFETCH(int, line);
    QFETCH(int, offset);
    QFETCH(std::optional<int>, end_offset);
    QFETCH(QString, message);

    const ParseResult result = parse_python(text);
    QCOMPARE(result.status, ParseResult::Failed);
    // Must hold before the error is dereferenced below.
    QVERIFY(result.error);
    QCOMPARE(result.error->message, message);
    QCOMPARE(result.error->kind, kind);
    QCOMPARE(result.error->line, line);
    QCOMPARE(result.error->offset, offset);
    QCOMPARE(result.error->end_offset, end_offset);
}

// The expected message is a part of the real one, because the wording around it may differ. These
// texts target the limits of the tokenizer, the parser and the tree builder in turn.
void TstParserBridge::hostile_input_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message_part");

    // Line i + 1 is indented by 4 * i blanks, so each block is one level deeper than the one
    // before. The whole text comes to about two million characters.
    QString nested_ifs;
    for (int i = 0; i < 1000; ++i)
        nested_ifs += QString(4 * i, QLatin1Char(' ')) + QStringLiteral("if x:\n");
    nested_ifs += QString(4000, QLatin1Char(' ')) + QStringLiteral("pass\n");

    QTest::newRow("10,000 nested brackets") << QString(10000, QLatin1Char('(')) << 1
                                            << QStringLiteral("too many nested parentheses");
    QTest::newRow("1,000 nested if blocks") << nested_ifs << 101 << QStringLiteral("too many levels of indentation");
    // Not syntax errors in CPython, yet they must end as one on line 1 with the error's text.
    QTest::newRow("recursion in the tree builder")
        << QStringLiteral("a") + QStringLiteral("+a").repeated(5000) << 1 << QStringLiteral("recursion");
    // Each "not" takes the next one as its operand, so the parser itself has to recurse 100,000
    // levels, whereas the chain of additions above is only deep as a tree.
    QTest::newRow("parser stack exhausted") << QStringLiteral("not ").repeated(100000) + QStringLiteral("x") << 1
                                            << QStringLiteral("MemoryError");
    // 1 << 20 is 1,048,576 characters after the opening quote, and the closing quote is left out
    // on purpose.
    QTest::newRow("1 MB single line") << QStringLiteral("x = '") + QString(1 << 20, QLatin1Char('a')) << 1
                                      << QStringLiteral("unterminated string literal");
    QTest::newRow("only a byte-order mark, which the analysis strips before the bridge")
        << QStringLiteral("\ufeff") << 1 << QStringLiteral("U+FEFF");
}

void TstParserBridge::hostile_input()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, message_part);
    const ParseResult result = parse_python(text);
    QCOMPARE(result.status, ParseResult::Failed);
    QVERIFY(result.error);
    QVERIFY2(result.error->message.contains(message_part), qPrintable(result.error->message));
    QCOMPARE(result.error->line, line);
    // Offsets count from 1, and this also holds for errors such as exhausted memory that have no
    // place of their own in the text.
    QVERIFY(result.error->offset >= 1);
}

// Loads and stores are listed apart, each in tree order. Columns are UTF-16 units from 0, while
// CPython counts UTF-8 bytes, so the rows with non-ASCII text check that conversion.
void TstParserBridge::name_references_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("loads");
    QTest::addColumn<QString>("stores");

    QTest::newRow("walk order is breadth-first, as ast.walk")
        << QStringLiteral("x = [a, (b, c)]\ndef f(p):\n    return q\ny = d")
        << QStringLiteral("d@4:4-5 a@1:5-6 q@3:11-12 b@1:9-10 c@1:12-13") << QStringLiteral("x@1:0-1 y@4:0-1");
    // The conditional's branch g is a direct child, while d and e lie below "or", "not" and the
    // comparison, so g is first and they are last. The target of += counts as a store only.
    QTest::newRow("operators, comparisons and boolean operators, in ast.walk order")
        << QStringLiteral("x = -a + b * c if not d < e or f else g\ny += h @ i")
        << QStringLiteral("g@1:38-39 h@2:5-6 i@2:9-10 f@1:31-32 a@1:5-6 b@1:9-10 c@1:13-14 d@1:22-23 e@1:26-27")
        << QStringLiteral("x@1:0-1 y@2:0-1");
    // The é is one UTF-16 unit but two UTF-8 bytes. Unconverted byte columns would end the first
    // name at 5 and start prnt at 8.
    QTest::newRow("non-ASCII identifier") << QStringLiteral("café = prnt") << QStringLiteral("prnt@1:7-11")
                                          << QStringLiteral("café@1:0-4");
    // Tells three ways of counting apart: zz starts at 10 in UTF-16 units, at 9 in code points and
    // at 12 in UTF-8 bytes.
    QTest::newRow("emoji in a string before a name")
        << QStringLiteral("s = '\U0001F600'; zz") << QStringLiteral("zz@1:10-12") << QStringLiteral("s@1:0-1");
    QTest::newRow("CJK and astral identifier characters")
        << QStringLiteral("日本 = 1\n\U00010400x = 日本") << QStringLiteral("日本@2:6-8")
        << QStringLiteral("日本@1:0-2 \U00010400x@2:0-3");
    // Columns are those of the source line, not of the expression inside the braces. The name w
    // lies in the format spec, one level deeper than a, and therefore comes last.
    QTest::newRow("f-string with nested quotes and a format spec")
        << QStringLiteral("x = f\"{a['k']!r:>{w}} {prnt=}\"") << QStringLiteral("prnt@1:23-27 a@1:7-8 w@1:18-19")
        << QStringLiteral("x@1:0-1");
    QTest::newRow("multi-line f-string") << QStringLiteral("x = f'''\n  {prnt}\n {a}'''")
                                         << QStringLiteral("prnt@2:3-7 a@3:2-3") << QStringLiteral("x@1:0-1");
    QTest::newRow("CRLF text") << QStringLiteral("a = 1\r\nb = a\r\n") << QStringLiteral("a@2:4-5")
                               << QStringLiteral("a@1:0-1 b@2:0-1");
    QTest::newRow("tab counts as one column") << QStringLiteral("if x:\n\ty = z") << QStringLiteral("x@1:3-4 z@2:5-6")
                                              << QStringLiteral("y@2:1-2");
    // The text is already decoded when it reaches the bridge. If the cookie were obeyed, the two
    // UTF-8 bytes of ± would be read as two characters and t would move from 9 to 10.
    QTest::newRow("coding cookie does not re-decode the text")
        << QStringLiteral("# -*- coding: latin-1 -*-\ns = '±'; t = s") << QStringLiteral("s@2:13-14")
        << QStringLiteral("s@2:0-1 t@2:9-10");
}

// The error is read for the failure message only if there is one.
void TstParserBridge::name_references()
{
    QFETCH(QString, text);
    QFETCH(QString, loads);
    QFETCH(QString, stores);
    const ParseResult result = parse_python(text);
    QVERIFY2(result.parsed(), result.error ? qPrintable(result.error->message) : "");
    QCOMPARE(names_of(result.tree, NameRef::Load), loads);
    QCOMPARE(names_of(result.tree, NameRef::Store), stores);
}

void TstParserBridge::bindings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The lambda's parameters follow those of def because they lie one level deeper in the tree.
    QTest::newRow("every kind of parameter")
        << QStringLiteral("def f(a, /, b, *c, d, **e): pass\ng = lambda h, *i: h")
        << QStringLiteral("param:a param:b param:c param:d param:e param:h param:i");
    // The nonlocal is inside the nested function and so comes after the except name, which is
    // further down in the text. No outer function binds k: Python objects to that when compiling,
    // not when parsing, so the text still gives a tree.
    QTest::newRow("except as, global, nonlocal")
        << QStringLiteral("def f():\n    global g\n    def h():\n        nonlocal k\ntry:\n    pass\nexcept OSError as lst:\n    pass")
        << QStringLiteral("global:g except:lst nonlocal:k");
    // The rest name and the as name belong to the case patterns themselves and precede the
    // captures nested in them. c is deepest, inside the class pattern under "whole".
    QTest::newRow("match captures, star captures, mapping rest")
        << QStringLiteral("match v:\n    case [a, *rest]:\n        pass\n    case {'k': b, **others}:\n        pass\n    case C(x=c) as whole:\n        pass")
        << QStringLiteral("match:others match:whole match:a match:rest match:b match:c");
    // "import os.path" binds os alone, and the star is reported as a binding named "*".
    QTest::newRow("imports bind their alias or first part")
        << QStringLiteral("import os.path, numpy as np\nfrom a.b import c as d, e\nfrom m import *")
        << QStringLiteral("import:os import:np import:d import:e import:*");
}

void TstParserBridge::bindings()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const ParseResult result = parse_python(text);
    QVERIFY2(result.parsed(), result.error ? qPrintable(result.error->message) : "");
    QCOMPARE(bindings_of(result.tree), expected);
}

// Definitions come in breadth-first order, A, g, m, and parent and scope are indices into that
// list: 0 is A, 1 is g and 2 is m. A parent of -1 stands for the module level.
void TstParserBridge::definitions_and_scopes()
{
    const ParseResult result = parse_python(QStringLiteral("class A:\n"
                                                           "    def m(self):\n"
                                                           "        x = 1\n"
                                                           "\n"
                                                           "        # trailing comment\n"
                                                           "@dec\n"
                                                           "async def g():\n"
                                                           "    pass\n"));
    QVERIFY(result.parsed());
    const QList<Definition> &defs = result.tree.definitions;
    QCOMPARE(defs.size(), 3);
    QCOMPARE(defs[0].name, QStringLiteral("A"));
    QCOMPARE(defs[0].kind, Definition::Class);
    QCOMPARE(defs[0].first_line, 1);
    QCOMPARE(defs[0].last_line, 3);
    QCOMPARE(defs[0].parent, -1);
    QCOMPARE(defs[1].name, QStringLiteral("g"));
    QCOMPARE(defs[1].kind, Definition::AsyncFunction);
    QCOMPARE(defs[1].first_line, 7); // the def line, not the decorator's
    QCOMPARE(defs[1].parent, -1);
    QCOMPARE(defs[2].name, QStringLiteral("m"));
    QCOMPARE(defs[2].parent, 0);
    QCOMPARE(defs[2].last_line, 3); // trailing blank and comment lines are not part of it

    // Facts inside a definition name it as their scope; its decorators belong to it too.
    for (const NameRef &ref : result.tree.names) {
        if (ref.id == QLatin1String("x"))
            QCOMPARE(ref.scope, 2);
        if (ref.id == QLatin1String("dec"))
            QCOMPARE(ref.scope, 1);
    }
    // The parameter is the sole binding; x and dec are looked up among the names above.
    QCOMPARE(result.tree.bindings.size(), 1);
    QCOMPARE(result.tree.bindings[0].name, QStringLiteral("self"));
    QCOMPARE(result.tree.bindings[0].scope, 2);
}

// The import keeps the full dotted name although only its first part becomes a binding. The
// relative import has no module name, and its entry is plain "x" without the dot.
void TstParserBridge::imports_keep_dotted_names_and_aliases()
{
    const ParseResult result = parse_python(QStringLiteral("import os.path\nfrom . import x as y\n"));
    QVERIFY(result.parsed());
    QCOMPARE(result.tree.imports.size(), 2);
    QCOMPARE(result.tree.imports[0].dotted_name, QStringLiteral("os.path"));
    QVERIFY(!result.tree.imports[0].alias);
    QCOMPARE(result.tree.imports[0].line, 1);
    QCOMPARE(result.tree.imports[1].dotted_name, QStringLiteral("x"));
    QCOMPARE(result.tree.imports[1].alias, std::optional<QString>(QStringLiteral("y")));
    QCOMPARE(result.tree.imports[1].line, 2);
}

// Exhausts the parser first and then the tree builder, and expects an ordinary parse afterwards to
// give a normal tree. An error left pending or a state left half unwound would show there.
void TstParserBridge::interpreter_survives_failures()
{
    QCOMPARE(parse_python(QStringLiteral("not ").repeated(100000)).status, ParseResult::Failed);
    QCOMPARE(parse_python(QStringLiteral("a") + QStringLiteral("+a").repeated(5000)).status, ParseResult::Failed);
    const ParseResult after = parse_python(QStringLiteral("y = 2\n"));
    QVERIFY(after.parsed());
    QCOMPARE(names_of(after.tree, NameRef::Store), QStringLiteral("y@1:0-1"));
}

// Handing back what a big parse left behind gives up the pages of the interpreter's emptied pools;
// the pools are used again by the parses after it, for objects of every size, and must give
// the same trees. (A pool reused for objects of its old size once read its old list of free
// blocks from a page given back, and crashed the next parse.)
void TstParserBridge::parses_alike_after_memory_is_handed_back()
{
    // Builds 15,000 lines. The string made of i % 97 letters varies from 0 to 96 characters, so
    // the parse allocates objects of many sizes.
    QString text;
    for (int i = 0; i < 3000; ++i) {
        text += QStringLiteral("class Shape%1(Base):\n"
                               "    def area_%1(self, width=%1.5, *args, **kw):\n"
                               "        label = 'a string of some length %2'\n"
                               "        values = [w * %1 for w in range(width) if w]\n"
                               "        return {'%1': (label, values, kw.get('x%1'))}\n")
                    .arg(i)
                    .arg(QString(i % 97, QLatin1Char('y')));
    }
    // The baseline, parsed before anything is handed back. It is compared again after each
    // release, so the tree must not depend on interpreter memory.
    const ParseResult first = parse_python(text);
    QVERIFY(first.parsed());
    const QString small = QStringLiteral("import os as o\nfor k in o.environ: print(k)\n");
    // Later rounds run on pools that were already given back and used again, which a single round
    // would not reach.
    for (int round = 0; round < 3; ++round) {
        release_parse_memory();
        const ParseResult again = parse_python(text);
        QVERIFY(again.parsed());
        // The stores are compared with their positions below; the count also covers the loads.
        QCOMPARE(again.tree.names.size(), first.tree.names.size());
        QCOMPARE(names_of(again.tree, NameRef::Store), names_of(first.tree, NameRef::Store));
        QCOMPARE(bindings_of(again.tree), bindings_of(first.tree));
        // The small text follows the big one without a release between them, so it reuses blocks
        // the big parse has just freed. The loop target k is a store and is left out of the list.
        QCOMPARE(names_of(parse_python(small).tree, NameRef::Load), QStringLiteral("o@2:9-10 print@2:20-25 k@2:26-27"));
    }
}

OSTREL_TEST_MAIN(TstParserBridge)
#include "tst_parser_bridge.moc"
