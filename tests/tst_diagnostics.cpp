// The diagnostics pass without a widget: text in, spans and messages out.
#include "core/python/diagnostics.h"
#include "core/python/packed_tree.h"
#include "core/python/parse_pieces.h"
#include "core/python/parser_bridge.h"
#include "core/python/undefined_names.h"
#include "issue_test_helpers.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace ostrel;

// Feeds Python source text to the diagnostics pass and compares the spans, messages, names and
// completions that come back with fixed tables or with a second way of computing them. A slot
// ending in _data fills the table, and its namesake runs once per row. Parse results are cached
// across calls, so the slots that compare cached with uncached work depend on where
// clear_parse_cache() stands. Some tables are built from the modules in /usr/lib/python3.11, and
// the inspect slots start the ostrel-inspect program from the build directory, so both must exist.
// The macro lets a ParseTree travel through a table column like the plain Qt types.
Q_DECLARE_METATYPE(python::ParseTree)

namespace {

// Every fact of a tree, one per line, for comparing two trees as text.
QString tree_text(const python::ParseTree &tree)
{
    QString out;
    // Facts are written in the order the tree holds them, so two trees with the same facts in
    // another order give different text.
    for (const python::Definition &d : tree.definitions)
        out += QStringLiteral("def %1 %2 %3-%4 parent %5 depth %6\n").arg(d.name).arg(int(d.kind)).arg(d.first_line).arg(d.last_line).arg(d.parent).arg(d.depth);
    for (const python::NameRef &r : tree.names)
        out += QStringLiteral("name %1 %2 %3:%4-%5 scope %6 depth %7\n").arg(r.id).arg(int(r.context)).arg(r.line).arg(r.start).arg(r.end).arg(r.scope).arg(r.depth);
    for (const python::Binding &b : tree.bindings)
        out += QStringLiteral("bind %1 %2 scope %3 depth %4\n").arg(b.name).arg(int(b.kind)).arg(b.scope).arg(b.depth);
    // The alias is quoted and a missing one is a bare dash, so an empty alias and no alias print
    // differently. Name and alias go into one arg() call, which fills both places in a single
    // pass.
    for (const python::ImportedName &i : tree.imports)
        out += QStringLiteral("import %1 as %2 line %3 scope %4 depth %5\n").arg(i.dotted_name, i.alias ? QLatin1Char('"') + *i.alias + QLatin1Char('"') : QStringLiteral("-")).arg(i.line).arg(i.scope).arg(i.depth);
    return out;
}

// A file that cannot be opened gives an empty string, just as an empty file does; the result alone
// does not tell the two apart.
QString read_utf8(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Qt Test runs the private slots in the order declared here and pairs a table with its test by
// name alone. Renaming one slot of a pair without the other leaves the test without its rows.
class TstDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void pass_data();
    void pass();
    void undefined_names_and_keyword_typos_data();
    void undefined_names_and_keyword_typos();
    void suggestion_data();
    void suggestion();
    void defined_and_scope_names();
    void another_cursor_line_ranks_the_same_result();
    void issue_messages_word_each_kind();
    void packed_trees_keep_every_fact_data();
    void packed_trees_keep_every_fact();
    void pieces_give_the_whole_tree_data();
    void pieces_give_the_whole_tree();
    void error_at_the_end_of_a_piece_is_the_whole_texts();
    void edits_reuse_pieces_without_changing_results();
    void undefined_names_of_the_pass_are_the_checks_data();
    void undefined_names_of_the_pass_are_the_checks();
    void inspect_tool_prints_the_agreed_format();
    void inspect_tool_completes_and_signs_data();
    void inspect_tool_completes_and_signs();
    void bad_input_ends_in_spans_data();
    void bad_input_ends_in_spans();
};

// Spans are written "line:start-end", lines counted from 1, columns from 0, the end exclusive,
// several spans separated by a space. In "x = sef" the name fills columns 4 to 6, hence 1:4-7.
// There is no column for undefined names: where a row expects one, it shows up in the messages
// alone.
void TstDiagnostics::pass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("syntax");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QStringList>("messages");

    // Streams the values in the order of the addColumn() calls above. Qt Test matches values to
    // columns by position, so a new column has to be added at the same place in both.
    const auto row = [](const char *name, const QString &text, const char *syntax, const char *keyword,
                        const char *names, bool parsed, const QStringList &messages) {
        QTest::newRow(name) << text << QString::fromUtf8(syntax) << QString::fromUtf8(keyword)
                            << QString::fromUtf8(names) << parsed << messages;
    };

    // An empty text is a valid, empty module: it counts as parsed, and pass() therefore expects a
    // completion list even here.
    row("empty text", QString(), "", "", "", true, {});
    row("misspelt built-in", QStringLiteral("prnt('hi')"), "", "", "1:0-4", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Did you mean 'print'?")});
    row("misspelt built-in mid-line", QStringLiteral("for i in rnage(3): pass"), "", "", "1:9-14", true,
        {QStringLiteral("Line 1: 'rnage' is not recognized. Did you mean 'range'?")});
    row("same name on two lines is two issues", QStringLiteral("print('a')\nprnt('b')\nprnt('b')"), "", "",
        "2:0-4 3:0-4", true,
        {QStringLiteral("Line 2: 'prnt' is not recognized. Did you mean 'print'?"),
         QStringLiteral("Line 3: 'prnt' is not recognized. Did you mean 'print'?")});
    // Columns count characters of the line, not bytes: é takes two bytes in UTF-8 but one column,
    // so the name starts at 7 and not at 8.
    row("found by both name stages, recorded once", QStringLiteral("café = prnt"), "", "", "1:7-11", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Did you mean 'print'?")});
    row("defined name is no misspelling", QStringLiteral("sef = 1\nx = sef"), "", "", "", true, {});
    row("undefined near-built-in", QStringLiteral("x = sef"), "", "", "1:4-7", true,
        {QStringLiteral("Line 1: 'sef' is not recognized. Did you mean 'self'?")});
    // The last two lines put the dot and the attribute on different lines, so looking at the text
    // just before the name on its own line would not be enough.
    row("attribute names never count", QStringLiteral("import obj\nobj.lenn\n(obj.\n    lenn)"), "", "", "", true, {});
    row("names in comments and plain strings", QStringLiteral("# prnt\nx = 'prnt'"), "", "", "", true, {});
    // The span is the position in the source line, counted past the prefix, the quote and the
    // brace: x = f'{ takes columns 0 to 6.
    row("name in an f-string replacement field", QStringLiteral("x = f'{prnt}'"), "", "", "1:7-11", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Did you mean 'print'?")});

    // Keyword typos at the start of a statement.
    row("undefined keyword typo standing alone", QStringLiteral("defl"), "", "1:0-4", "", true,
        {QStringLiteral("Line 1: 'defl' is not valid Python. Did you mean 'def'?")});
    // A misspelt keyword that keeps its statement from parsing replaces the parser's "invalid
    // syntax" as the syntax issue, on the word; it is not listed a second time as a keyword typo.
    row("keyword typo that does not parse is the syntax issue", QStringLiteral("frm os import path"), "1:0-3", "",
        "", false, {QStringLiteral("Line 1: 'frm' is not a Python keyword. Did you mean 'from'?")});
    // Swapped letters are accepted here, where the statement does not parse. The Keyword case for
    // the same word "frmo" in issue_messages_word_each_kind() gets no suggestion.
    row("two swapped letters name the keyword", QStringLiteral("frmo os import path"), "1:0-4", "", "", false,
        {QStringLiteral("Line 1: 'frmo' is not a Python keyword. Did you mean 'from'?")});
    row("while typo in a broken statement", QStringLiteral("whle x:\n    pass"), "1:0-4", "", "", false,
        {QStringLiteral("Line 1: 'whle' is not a Python keyword. Did you mean 'while'?")});
    row("only at the start of a statement", QStringLiteral("defl = 0\ndel defl\nx = 1; defl\ny = [\n  defl]\nx = defl\n# c\ndefl"),
        "", "", "", true, {});
    row("only at the start of a statement, undefined", QStringLiteral("x = 1; defl\ny = [\n  defl]\nx = defl\n# c\ndefl"), "",
        "6:0-4", "", true,
        {QStringLiteral("Line 1: 'defl' is not defined."),
         QStringLiteral("Line 3: 'defl' is not defined. If you meant the text, write \"defl\" in quotes."),
         QStringLiteral("Line 4: 'defl' is not defined. If you meant the text, write \"defl\" in quotes."),
         QStringLiteral("Line 6: 'defl' is not valid Python. Did you mean 'def'?")});

    // A defined name is not a keyword typo once the text parses.
    row("form = 1 is a variable", QStringLiteral("form = 1"), "", "", "", true, {});
    // The last line starts with "imports", for which keyword_suggestion() answers "import" in
    // suggestion_data(). The assignment on the line before is what keeps it from being reported.
    row("width, note, imports are variables", QStringLiteral("width = 10\nnote = \"x\"\nimports = []\nimports.append(width)"),
        "", "", "", true, {});
    // Names bound by except handlers, declarations, match patterns count as defined.
    row("except handler's as name",
        QStringLiteral("try:\n    pass\nexcept OSError as lst:\n    print(lst)"), "", "", "", true, {});
    // Neither name is assigned anywhere, so the declarations alone must count as definitions.
    // CPython would refuse to compile the nonlocal, having no outer binding, but that check comes
    // after parsing, so the text still counts as parsed.
    row("global and nonlocal names",
        QStringLiteral("def f():\n    global sef\n    def g():\n        nonlocal lenn\n        lenn\n    sef"), "", "",
        "", true, {});
    // Covers the three ways a pattern binds a name: a plain capture, a starred rest of a sequence
    // and a double-starred rest of a mapping.
    row("match captures, star captures and mapping rests",
        QStringLiteral("v = []\nmatch v:\n    case [lenn, *sef]:\n        print(lenn, sef)\n    case {'k': 1, **tpye}:\n        print(tpye)"),
        "", "", "", true, {});

    // A keyword argument's name is not a reference; an f-string's "name=" is.
    row("keyword arguments", QStringLiteral("import sys\nnames = []\nfor i, n in enumerate(names, start=1):\n    print(n, file=sys.stderr)"),
        "", "", "", true, {});
    // A comment and a line break separate the name from its equals sign, so finding out that this
    // is a keyword argument takes more than a look at the next character.
    row("keyword argument spread over lines", QStringLiteral("dict(\n    start  # first\n    =1)"), "", "", "", true,
        {});
    row("keyword argument inside an f-string call", QStringLiteral("x = f'{dict(lenn=1)}'"), "", "", "", true, {});
    // The counterpart of the row above: here an equals sign also follows the name, but it belongs
    // to the f-string field, and the name is evaluated.
    row("self-documenting f-string field", QStringLiteral("x = f\"{prnt=}\""), "", "", "1:7-11", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Did you mean 'print'?")});
    // The double equals sign must not be taken for the single one that marks a keyword argument.
    row("comparison inside a call is no keyword argument", QStringLiteral("print(lenn == 1)"), "", "", "1:6-10", true,
        {QStringLiteral("Line 1: 'lenn' is not recognized. Did you mean 'len'?")});

    // Names Python itself provides, names of import statements and what a star import may bind
    // are never misspellings: `iter` is close to "filter", `globals` to "global", `types` to "type".
    row("Python's own built-in names", QStringLiteral("it = iter([1])\nglobals()['x'] = 1\n"), "", "", "", true, {});
    // In "lenn as length" the misspelt word belongs to the other module and only "length" is
    // bound. The real typo at the end shows that the import before the semicolon does not silence
    // the rest of its line.
    row("module and remote names of import statements",
        QStringLiteral("from types import GenericAlias\nfrom nt import lenn as length\nimport types as t; prnt(1)"), "",
        "", "3:19-23", true, {QStringLiteral("Line 3: 'prnt' is not recognized. Did you mean 'print'?")});
    row("imports after a colon; yield from and raise from still refer",
        QStringLiteral("x = 1\nif x: from types import GenericAlias\ndef g():\n    yield from lenn\nraise ValueError from sef"), "",
        "", "4:15-19 5:22-25", true,
        {QStringLiteral("Line 4: 'lenn' is not recognized. Did you mean 'len'?"),
         QStringLiteral("Line 5: 'sef' is not recognized. Did you mean 'self'?")});
    // Names such as "cbreak" lie close to a keyword or built-in, but the text cannot tell what the
    // module exports, so nothing is reported.
    row("a star import may bind any name", QStringLiteral("from turtle import *\nlisten()\nreset()\nsetx(10)\ncbreak()"),
        "", "", "", true, {});
    row("a star import does not hide syntax errors", QStringLiteral("from turtle import *\nwhle x:\n    pass"), "2:0-4",
        "", "", false, {QStringLiteral("Line 2: 'whle' is not a Python keyword. Did you mean 'while'?")});

    // Syntax errors: one span per mistake, in CPython's own words, covering at least one character.
    row("indentation error in Python's words", QStringLiteral("if True:\nx = 1"), "2:0-1", "", "", false,
        {QStringLiteral("Line 2: Expected an indented block after 'if' statement on line 1.")});
    // The span marks the opening quote alone, and the open string yields one issue, without
    // further ones for the word inside it.
    row("unterminated string: the parser's error alone", QStringLiteral("x = 'abc"), "1:4-5", "", "", false,
        {QStringLiteral("Line 1: Unterminated string literal (detected at line 1).")});
    row("tabs mixed with spaces", QStringLiteral("if x:\n\tif y:\n        pass"), "3:0-1", "", "", false,
        {QStringLiteral("Line 3: Inconsistent use of tabs and spaces in indentation.")});
    // The line has 7 characters, 0 to 6, and the colon is missing at column 7. A span there would
    // cover nothing, so it moves back to 6-7.
    row("missing colon past the line's end marks its last character", QStringLiteral("if True\n  pass"), "1:6-7",
        "", "", false, {QStringLiteral("Line 1: Expected ':'.")});
    row("unclosed bracket: the culprit's line", QStringLiteral("x = [1,\n\ny = 3\n"), "1:4-5", "", "", false,
        {QStringLiteral("Line 1: '[' was never closed.")});
    row("error on an empty line covers nothing", QStringLiteral("if True:\n\n"), "2:0-0", "", "", false,
        {QStringLiteral("Line 2: Expected an indented block after 'if' statement on line 1.")});
    row("error ending on a later line ends with its own line", QStringLiteral("print(1\n  2)"), "1:6-7", "", "",
        false, {QStringLiteral("Line 1: Invalid syntax. Perhaps you forgot a comma?")});
    // One character to the reader but two UTF-16 units in the text, so the span is 4-6. A span of
    // one unit would split the surrogate pair.
    row("a character outside the BMP is one character", QStringLiteral("x = \U0001F600"), "1:4-6", "", "", false,
        {QStringLiteral("Line 1: Invalid character '\U0001F600' (U+1F600).")});
    row("messages by line: a keyword typo before the syntax error", QStringLiteral("defl\nx = 1 +"), "2:6-7",
        "1:0-4", "", false,
        {QStringLiteral("Line 1: 'defl' is not valid Python. Did you mean 'def'?"), QStringLiteral("Line 2: Invalid syntax.")});
    // The same ordering with the kinds the other way round: the line decides, not the kind of
    // issue.
    row("messages by line: a name before a keyword typo", QStringLiteral("prnt(1)\ndefl"), "", "2:0-4", "1:0-4", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Did you mean 'print'?"),
         QStringLiteral("Line 2: 'defl' is not valid Python. Did you mean 'def'?")});
    // "map" and "max" both share two letters with "ma" and have the same length, so closeness
    // cannot choose between them and the order of the candidates does.
    row("equal ratios: the earlier built-in is suggested", QStringLiteral("x = ma"), "", "", "1:4-6", true,
        {QStringLiteral("Line 1: 'ma' is not recognized. Did you mean 'map'?")});
    // Python normalizes identifiers, so the full-width first letter counts as a plain p when the
    // name is compared. The message still quotes the word as it stands in the text.
    row("a name in compatibility form is compared as Python reads it", QStringLiteral("x = \uff50rnt"), "", "",
        "1:4-8", true, {QStringLiteral("Line 1: '\uff50rnt' is not recognized. Did you mean 'print'?")});
    row("a tab is one column", QStringLiteral("x = 1\nif x:\n\tprnt(x)"), "", "", "3:1-5", true,
        {QStringLiteral("Line 3: 'prnt' is not recognized. Did you mean 'print'?")});
    // toPlainText() would have turned the no-break space into a plain one.
    row("no-break space", QStringLiteral("x =\u00a01"), "1:3-4", "", "", false,
        {QStringLiteral("Line 1: Invalid non-printable character U+00A0.")});

    // Columns are UTF-16 units of the editor's line.
    row("emoji in a string before a misspelt name", QStringLiteral("s = '\U0001F600'; prnt(s)"), "", "", "1:10-14",
        true, {QStringLiteral("Line 1: 'prnt' is not recognized. Did you mean 'print'?")});
    row("non-ASCII identifiers", QStringLiteral("naïve = 1\nprint(naïve)\n日本 = lenn"), "", "", "3:5-9", true,
        {QStringLiteral("Line 3: 'lenn' is not recognized. Did you mean 'len'?")});
    // The parameter and its use are both written with a full-width s. Normalized, they are "self"
    // and must match each other and raise no issue.
    row("identifier in compatibility form is the same name",
        QStringLiteral("class A:\n    def m(\uff53elf):\n        return \uff53elf"), "", "", "", true, {});
    row("CRLF text", QStringLiteral("x = 1\r\nprnt(x)\r\n"), "", "", "2:0-4", true,
        {QStringLiteral("Line 2: 'prnt' is not recognized. Did you mean 'print'?")});
    // The fields hold a string in the other kind of quotes, a conversion and nested fields in the
    // format spec. Both typos must keep exact columns after all that: the first starts at 7, the
    // second at 26.
    row("f-string with nested quotes and format specs",
        QStringLiteral("w = 5\nx = f\"{prnt['k']!r:>{w}} {lenn:{w}.{w}} {'a' if w else 'b'}\""), "", "",
        "2:7-11 2:26-30", true,
        {QStringLiteral("Line 2: 'prnt' is not recognized. Did you mean 'print'?"),
         QStringLiteral("Line 2: 'lenn' is not recognized. Did you mean 'len'?")});

    // A file saved with a byte-order mark keeps it as the first character of line 1.
    row("byte-order mark shifts line 1", QStringLiteral("\ufeffprnt(1)\nprnt(2)"), "", "", "1:1-5 2:0-4", true,
        {QStringLiteral("Line 1: 'prnt' is not recognized. Did you mean 'print'?"),
         QStringLiteral("Line 2: 'prnt' is not recognized. Did you mean 'print'?")});
    // Without the mark the bracket would be at column 4; the mark occupies column 0 and moves it
    // to 5. Syntax spans and name spans shift alike.
    row("byte-order mark and a syntax error", QStringLiteral("\ufeffx = ("), "1:5-6", "", "", false,
        {QStringLiteral("Line 1: '(' was never closed.")});
    // Once the mark is set aside nothing is left, which parses like the empty text.
    row("only a byte-order mark", QStringLiteral("\ufeff"), "", "", "", true, {});
}

// Checks each row from three sides: the spans per kind, whether the text parsed, and the full list
// of messages in order. An issue of a kind that has no span column still fails the row through the
// messages.
void TstDiagnostics::pass()
{
    QFETCH(QString, text);
    QFETCH(QString, syntax);
    QFETCH(QString, keyword);
    QFETCH(QString, name);
    QFETCH(bool, parsed);
    QFETCH(QStringList, messages);

    const DiagnosticsResult result = run_diagnostics(text, 1);
    QCOMPARE(issue_spans(result.issues, IssueKind::Syntax), syntax);
    QCOMPARE(issue_spans(result.issues, IssueKind::Keyword), keyword);
    QCOMPARE(issue_spans(result.issues, IssueKind::Name), name);
    QCOMPARE(result.parsed, parsed);
    // The completion list is present exactly when the text parsed; an absent list and an empty one
    // are different results.
    QCOMPARE(result.completions.has_value(), parsed);
    QCOMPARE(diagnostic_messages(result.issues), messages);
}

// The two issue kinds beside the spelling checks: names nothing defines (only in text that
// parses), and misspelt keywords that keep a statement from parsing (a syntax issue on the word).
void TstDiagnostics::undefined_names_and_keyword_typos_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("syntax");
    QTest::addColumn<QString>("undefined");
    QTest::addColumn<QStringList>("messages");

    // The word stands where a value is expected and resembles nothing defined, so the message
    // offers quotes as the likely repair.
    QTest::newRow("a bare word meant as text") << QStringLiteral("print(hello)") << "" << "1:6-11"
        << QStringList{QStringLiteral("Line 1: 'hello' is not defined. If you meant the text, write \"hello\" in quotes.")};
    // The suggestion comes from the names the text itself defines, not from Python's own.
    QTest::newRow("a misspelt variable") << QStringLiteral("score = 0\nprint(scor)") << "" << "2:6-10"
        << QStringList{QStringLiteral("Line 2: 'scor' is not defined. Did you mean 'score'?")};
    // The word is called, so it can hardly be meant as text: the message ends without a hint.
    QTest::newRow("nothing close, no value") << QStringLiteral("zzz()") << "" << "1:0-3"
        << QStringList{QStringLiteral("Line 1: 'zzz' is not defined.")};
    // Such a word is undefined as well, but it is reported once, as a Name issue. That is why the
    // undefined column is empty while a message is expected.
    QTest::newRow("a misspelt built-in keeps its own message only") << QStringLiteral("prnt(\"bye\")") << "" << ""
        << QStringList{QStringLiteral("Line 1: 'prnt' is not recognized. Did you mean 'print'?")};
    // The built-in typo is listed first although it starts at column 10 and the undefined name at
    // column 4: within one line the messages do not follow the columns.
    QTest::newRow("on one line after the misspelt built-in") << QStringLiteral("x = zzz + prnt") << "" << "1:4-7"
        << QStringList{QStringLiteral("Line 1: 'prnt' is not recognized. Did you mean 'print'?"),
                       QStringLiteral("Line 1: 'zzz' is not defined. If you meant the text, write \"zzz\" in quotes.")};
    QTest::newRow("a byte-order mark shifts line 1") << QStringLiteral("\ufeffzzz()\nzzz()") << "" << "1:1-4 2:0-3"
        << QStringList{QStringLiteral("Line 1: 'zzz' is not defined."), QStringLiteral("Line 2: 'zzz' is not defined.")};
    QTest::newRow("a star import may bind it") << QStringLiteral("from os import *\nzzz()") << "" << "" << QStringList();
    QTest::newRow("text that does not parse judges no names") << QStringLiteral("print(hello)\nx = (") << "2:4-5" << ""
        << QStringList{QStringLiteral("Line 2: '(' was never closed.")};

    QTest::newRow("return misspelt in a function") << QStringLiteral("def f(x):\n    retrun x * 2") << "2:4-10" << ""
        << QStringList{QStringLiteral("Line 2: 'retrun' is not a Python keyword. Did you mean 'return'?")};
    QTest::newRow("import misspelt") << QStringLiteral("improt os") << "1:0-6" << ""
        << QStringList{QStringLiteral("Line 1: 'improt' is not a Python keyword. Did you mean 'import'?")};
    QTest::newRow("while misspelt") << QStringLiteral("x = 1\nwhlie x:\n    x = 0") << "2:0-5" << ""
        << QStringList{QStringLiteral("Line 2: 'whlie' is not a Python keyword. Did you mean 'while'?")};
    // The word does not start its line but does start a statement, after the colon of the if, so
    // it is still recognized as a misspelt keyword.
    QTest::newRow("after a compound statement's colon") << QStringLiteral("def f(x):\n    if x: retrun x") << "2:10-16" << ""
        << QStringList{QStringLiteral("Line 2: 'retrun' is not a Python keyword. Did you mean 'return'?")};
    // "print" is a function and not a keyword, so the parser's own issue stays, on the x where
    // parsing stopped.
    QTest::newRow("print is no keyword") << QStringLiteral("pritn x") << "1:6-7" << ""
        << QStringList{QStringLiteral("Line 1: Invalid syntax.")};
    // As the target of an assignment the first word is a valid name, and the parser stops at the
    // closing bracket in column 13. The issue must stay there instead of moving to the word.
    QTest::newRow("another error after the word stays the parser's") << QStringLiteral("retrun = (1 +)") << "1:13-14" << ""
        << QStringList{QStringLiteral("Line 1: Invalid syntax.")};
}

// Keyword and Name spans are not compared separately here; an unexpected issue of those kinds
// would still show as an extra message.
void TstDiagnostics::undefined_names_and_keyword_typos()
{
    QFETCH(QString, text);
    QFETCH(QString, syntax);
    QFETCH(QString, undefined);
    QFETCH(QStringList, messages);

    const DiagnosticsResult result = run_diagnostics(text, 1);
    QCOMPARE(issue_spans(result.issues, IssueKind::Syntax), syntax);
    QCOMPARE(issue_spans(result.issues, IssueKind::Undefined), undefined);
    QCOMPARE(diagnostic_messages(result.issues), messages);
}

// An empty suggestion stands for "no answer". The row names speak of ratios; measured as in
// Python's difflib, twice the matching letters over both lengths, "whle" against "while" gives
// 2*4/9, about 0.89.
void TstDiagnostics::suggestion_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("suggestion");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("a keyword itself") << QStringLiteral("for") << QString();
    // "def" and "del" each share three letters with "defl", so both give 2*3/7, about 0.857, and
    // the order of the keywords decides.
    QTest::newRow("equal ratios: the earlier keyword wins") << QStringLiteral("defl") << QStringLiteral("def");
    QTest::newRow("missing letter") << QStringLiteral("whle") << QStringLiteral("while");
    QTest::newRow("extra letter") << QStringLiteral("imports") << QStringLiteral("import");
    // "iff" against "if" gives 2*2/5 = 0.8. One extra letter weighs more in a short word than in a
    // long one such as "imports".
    QTest::newRow("short words need more than one letter in common") << QStringLiteral("iff") << QString();
    QTest::newRow("length differs by two") << QStringLiteral("retu") << QString();
    // "Tru" against "True" gives 2*3/7, about 0.857, just enough. The capital T counts as a match
    // only with another capital T.
    QTest::newRow("case matters a little") << QStringLiteral("Tru") << QStringLiteral("True");
    // "retrun" against "return" matches five of six letters in order: 2*5/12, about 0.83. In a
    // statement that does not parse the same word does lead to "return", as
    // undefined_names_and_keyword_typos_data() shows.
    QTest::newRow("swapped letters stay below 0.85") << QStringLiteral("retrun") << QString();
    QTest::newRow("missing last letter") << QStringLiteral("clas") << QStringLiteral("class");
    // Lengths count characters: the one outside the BMP is one character, though two UTF-16 units.
    QTest::newRow("extra character outside the BMP") << QStringLiteral("continue\U0001D431") << QStringLiteral("continue");
}

// value_or() turns "no suggestion" into an empty string so that one column serves both outcomes.
void TstDiagnostics::suggestion()
{
    QFETCH(QString, token);
    QFETCH(QString, suggestion);
    QCOMPARE(keyword_suggestion(token).value_or(QString()), suggestion);
}

// Contrasts the names defined anywhere in the text with those of the definition around a given
// line. The numbers beside the text are the lines passed to enclosing_scope_names().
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
    // An import with "as" defines the alias and not the module, so p is here and "os" is not. A
    // star import is recorded as the name "*". Loop, comprehension and lambda variables count like
    // any other name.
    QCOMPARE(collect_defined_names(parse.tree), set({"p", "sys", "*", "A", "attr", "m", "self", "args", "i", "j", "f", "k"}));
    QCOMPARE(enclosing_scope_names(parse.tree, 1), QSet<QString>());
    QCOMPARE(enclosing_scope_names(parse.tree, 4), set({"A", "attr", "m", "self", "args", "i", "j"}));
    QCOMPARE(enclosing_scope_names(parse.tree, 7), set({"m", "self", "args", "i", "j"}));
    QCOMPARE(enclosing_scope_names(parse.tree, 9), QSet<QString>());
}

// Moving the cursor on a finished result must give the same outcome as running the whole pass for
// that line; otherwise the ranking would depend on where the cursor had been at the last edit.
void TstDiagnostics::another_cursor_line_ranks_the_same_result()
{
    // Nested definitions, a lambda, a class with equal-span methods, names used more and less.
    const QString text = QStringLiteral("import os\n"
                                        "total = 0\n"
                                        "class A:\n"
                                        "    size = 1\n"
                                        "    def m(self, n):\n"
                                        "        def inner(k):\n"
                                        "            return k + n\n"
                                        "        return inner(total)\n"
                                        "    def p(self): return self.size\n"
                                        "f = lambda v: v\n"
                                        "total = total + len(os.sep)\n");
    const DiagnosticsResult at_one = run_diagnostics(text, 1);
    QVERIFY(at_one.parsed);
    for (int line = 0; line <= 13; ++line) {
        const DiagnosticsResult fresh = run_diagnostics(text, line);
        // A fresh copy for each line, so that a difference points to a single move and not to the
        // sum of earlier ones.
        DiagnosticsResult moved = at_one;
        set_cursor_line(moved, line);
        QCOMPARE(moved.scope_names, fresh.scope_names);
        QCOMPARE(moved.completions, fresh.completions);
        QCOMPARE(moved.issues, fresh.issues);
    }
    // A text that does not parse has no list on any line.
    DiagnosticsResult broken = run_diagnostics(QStringLiteral("def f(:\n"), 1);
    set_cursor_line(broken, 1);
    QVERIFY(!broken.completions && broken.scope_names.isEmpty());
}

// Calls issue_message() directly, with positions and parser words that the pass itself may seldom
// produce, to pin down the wording and the fallbacks.
void TstDiagnostics::issue_messages_word_each_kind()
{
    // Issues as they may come: columns outside their line, a line outside the text, CPython's
    // words empty, over several lines or already ending a sentence.
    struct Case
    {
        IssueKind kind;
        int start, end;
        const char *line; // null: the line is not in the text
        const char *python_words;
        const char *message;
    };
    // The parser's words get a capital letter and a full stop unless they already end a sentence
    // ("really?"), and runs of line breaks and spaces shrink to one space. If the span yields no
    // word, because it lies beyond the line, covers blanks or the line is missing, a general
    // sentence replaces the quoted one: columns 10 to 20 do not exist in "frmo".
    const Case cases[] = {
        {IssueKind::Syntax, 0, 1, "x", "invalid syntax", "Invalid syntax."},
        {IssueKind::Syntax, 0, 1, "x", "expected ':'", "Expected ':'."},
        {IssueKind::Syntax, 0, 1, "x", "", "Syntax error."},
        {IssueKind::Syntax, 0, 1, "x", "unexpected\n\n  indent \r\n", "Unexpected indent."},
        {IssueKind::Syntax, 0, 0, nullptr, "really?", "Really?"},
        {IssueKind::Syntax, 0, 0, "", "'[' was never closed", "'[' was never closed."},
        {IssueKind::Keyword, 0, 4, "frmo", "", "'frmo' is not valid Python."},
        {IssueKind::Keyword, 0, 4, "defl", "", "'defl' is not valid Python. Did you mean 'def'?"},
        {IssueKind::Keyword, 10, 20, "frmo", "", "Possible keyword typo."},
        {IssueKind::Keyword, 0, 3, "   ", "", "Possible keyword typo."},
        {IssueKind::Keyword, 0, 1, nullptr, "", "Possible keyword typo."},
        {IssueKind::Name, 0, 3, "abc = 1", "", "'abc' is not recognized. Check the spelling or name."},
        {IssueKind::Name, 4, 8, "y = lenn", "", "'lenn' is not recognized. Did you mean 'len'?"},
        {IssueKind::Name, 50, 60, "frmo", "", "name error."},
        {IssueKind::Name, 0, 1, nullptr, "", "name error."},
    };
    for (const Case &c : cases) {
        // A null pointer becomes a null QString here, so this line works for the missing-line
        // cases too.
        const QString line = QString::fromUtf8(c.line);
        // The string alone cannot say whether the line is empty or missing, hence the optional: ""
        // is passed as an empty view, a null pointer as no value. The view points into the local
        // string above, which outlives the call.
        const QString message = issue_message(c.kind, c.start, c.end, c.line ? std::optional<QStringView>(line) : std::nullopt,
                                              QString::fromUtf8(c.python_words));
        QCOMPARE(message, QString::fromUtf8(c.message));
    }
    // The report's line: "Line N: " and the message.
    QCOMPARE(diagnostic_messages({{IssueKind::Name, 2, 4, 8, QStringLiteral("'lenn' is not recognized.")},
                                  {IssueKind::Syntax, 10, 0, 1, QStringLiteral("Invalid syntax.")}}),
             (QStringList{QStringLiteral("Line 2: 'lenn' is not recognized."), QStringLiteral("Line 10: Invalid syntax.")}));
}

// A packed tree must give back exactly what went in, so the rows aim at variety of facts and at
// values that strain a compact encoding.
void TstDiagnostics::packed_trees_keep_every_fact_data()
{
    QTest::addColumn<python::ParseTree>("tree");

    const python::ParseResult every_kind = python::parse_python(QStringLiteral(
        "import os.path, sys as system\nfrom . import x as y\nfrom m import *\n"
        "class A:\n    attr: int = 1\n    async def m(self, *args, k=1, **kw):\n        global g\n"
        "        def inner():\n            nonlocal k\n            del k\n"
        "        match args:\n            case [p, *rest] | {'a': p, **rest}: pass\n"
        "        try:\n            pass\n        except E as e:\n            pass\n"
        "        return [i for i in range(3)]\n"));
    // A typing slip in the Python text above would leave a poor tree and a row that proves little;
    // this stops the table from being filled with it.
    QVERIFY(every_kind.parsed());
    QTest::newRow("every kind of fact") << every_kind.tree;

    // Values no short text gives: the ends of the int range (differences of nearly 2^32), long
    // lines, hundreds of distinct names (indexes of more than one byte), names outside ASCII and
    // an empty alias beside none. Scopes name definitions that exist, as in any parsed tree.
    python::ParseTree extremes;
    extremes.definitions = {{python::Definition::Class, QStringLiteral("Ünïcode"), 1, INT_MAX, -1, 0},
                            {python::Definition::AsyncFunction, QStringLiteral("f"), INT_MAX, INT_MIN, 0, 1},
                            {python::Definition::Function, QString(), INT_MIN, 0, 1, INT_MAX}};
    // 400 names drawn from 300 different texts: enough to pass the 256 values one byte can index,
    // while the last 100 repeat earlier names and so exercise sharing.
    for (int i = 0; i < 400; ++i) {
        // Even and odd rounds jump between the two ends of the int range: from INT_MIN to INT_MAX
        // - 1 is a step of 4294967294, which does not fit in 32 bits.
        const int big = i % 2 ? INT_MAX - i : INT_MIN + i;
        // The end column is -big except where i is a multiple of 5. That covers i = 0, where big
        // is INT_MIN and negating it would overflow. The scope, i % 4 - 1, runs from -1 to 2 and
        // so stays within the three definitions above.
        extremes.names.append({QStringLiteral("n%1").arg(i % 300), python::NameRef::Context(i % 3), big, i % 7 ? i : INT_MAX,
                               i % 5 ? -big : 0, i % 4 - 1, i / 3});
    }
    // This letter takes two UTF-16 units, so lengths counted in characters and in units differ.
    extremes.names.append({QStringLiteral("𝔘"), python::NameRef::Del, 0, 0, 0, -1, INT_MAX});
    // Walks the binding kinds by number from the first name to the last; a kind added outside
    // these two bounds would not be covered.
    for (int kind = python::Binding::Parameter; kind <= python::Binding::TypeParameter; ++kind)
        extremes.bindings.append({python::Binding::Kind(kind), QStringLiteral("b%1").arg(kind), kind % 4 - 1, kind});
    // The first import has no alias and the second an empty one, which tree_text() prints
    // differently. The third alias repeats the first module name, so one text serves two fields.
    extremes.imports = {{QStringLiteral("a.b.c"), std::nullopt, INT_MAX, -1, 0},
                        {QStringLiteral("d"), QString(), INT_MIN, 2, 0},
                        {QStringLiteral("e"), QStringLiteral("a.b.c"), 7, 0, INT_MAX}};
    QTest::newRow("extreme values") << extremes;
    QTest::newRow("empty") << python::ParseTree();
}

// Packs the tree, unpacks it and compares both as text. The name count is read from the packed
// form itself, before anything is unpacked.
void TstDiagnostics::packed_trees_keep_every_fact()
{
    QFETCH(python::ParseTree, tree);
    const python::PackedTree packed(tree);
    QCOMPARE(packed.name_count(), tree.names.size());
    QCOMPARE(tree_text(packed.unpack()), tree_text(tree));
}

void TstDiagnostics::pieces_give_the_whole_tree_data()
{
    QTest::addColumn<QString>("text");
    // Real modules of every shape: decorators, else/except clauses at the top level, classes and
    // functions of any length, non-ASCII text. Each parses as a whole.
    const QDir stdlib(QStringLiteral("/usr/lib/python3.11"));
    const QStringList files = stdlib.entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name);
    // A missing or nearly empty library directory would otherwise leave the table almost without
    // rows, and the test would pass having checked little.
    QVERIFY(files.size() > 100);
    for (const QString &name : files) {
        const QString text = read_utf8(stdlib.filePath(name));
        if (!text.isEmpty())
            QTest::newRow(qPrintable(name)) << text;
    }
    QTest::newRow("byte-order mark") << QStringLiteral("\ufeff") + read_utf8(stdlib.filePath(QStringLiteral("bisect.py")));
    // Builds 60 blocks of 50 lines each. A piece that began at "except" or "else" could not parse
    // by itself, and one that began at the def would lose the decorator, which a blank line and a
    // comment separate from it.
    QString clauses;
    for (int i = 0; i < 60; ++i)
        clauses += QStringLiteral("try:\n    x%1 = 1\n").arg(i) + QStringLiteral("    pass\n").repeated(40)
                   + QStringLiteral("except OSError as e%1:\n    pass\nelse:\n    pass\n@dec\n\n# c\ndef f%1(): pass\n").arg(i);
    QTest::newRow("top-level clauses and decorators") << clauses;

    // Broken texts: an "if" without its block before a top-level definition fails on the next
    // line, which may begin the next piece; an error late in the text follows many good pieces.
    const QString typing = read_utf8(stdlib.filePath(QStringLiteral("typing.py")));
    QStringList lines = typing.split(QLatin1Char('\n'));
    int defs = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // The counter sits behind the ||, so it goes up at top-level def lines alone; every
        // fifteenth of them gets a broken variant of the module.
        if (!lines[i].startsWith(QLatin1String("def ")) || ++defs % 15 != 0)
            continue;
        QStringList broken = lines;
        // The inserted line takes index i and pushes the def down by one. The parser expects an
        // indented block there and finds the def at column 0. The row name gives i + 1, the line
        // of the inserted text counted from 1.
        broken.insert(i, QStringLiteral("if x:"));
        QTest::newRow(qPrintable(QStringLiteral("typing.py, if without block at line %1").arg(i + 1)))
            << broken.join(QLatin1Char('\n'));
    }
    // The last line is indented by 4 after a block indented by 8, which matches no open level. All
    // the text before it is good.
    QTest::newRow("typing.py, bad dedent at the end") << typing + QStringLiteral("if x:\n        a\n    b\n");
    QTest::newRow("typing.py, invalid syntax in the middle")
        << QString(typing).replace(QStringLiteral("def _type_check("), QStringLiteral("def _type_check(:"));
    // Texts that do not tokenize, from the middle on: the pieces before the failure still count.
    const qsizetype middle = typing.indexOf(QStringLiteral("\ndef _type_check(")) + 1;
    // No line feed follows the bracket, so the def and the rest of the module fall inside it.
    QTest::newRow("typing.py, a bracket left open in the middle") << QString(typing).insert(middle, QStringLiteral("x = ("));
    QTest::newRow("typing.py, a triple-quoted string left open in the middle")
        << QString(typing).insert(middle, QStringLiteral("x = '''\n"));
    QTest::newRow("typing.py, a string left open in the middle")
        << QString(typing).insert(middle, QStringLiteral("x = 'abc\n"));
    QTest::newRow("typing.py, a bad dedent in the middle")
        << QString(typing).insert(middle, QStringLiteral("if x:\n        a\n    b\n"));
    QTest::newRow("typing.py, a bracket left open at the end") << typing + QStringLiteral("print(1,\n");
}

// Compares parsing in pieces with parsing the text at once: the same tree on success, the same
// error down to its columns on failure.
void TstDiagnostics::pieces_give_the_whole_tree()
{
    QFETCH(QString, text);
    // The whole parse gets the text without the mark while the pieces get it with the mark. Equal
    // trees therefore mean that tree columns do not count it, unlike the spans of the pass.
    const QString analysed = text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    const python::ParseResult whole = python::parse_python(analysed);
    // Many rows are variants of one module and share most of their text. Clearing first makes sure
    // the pieces are parsed for this row and not taken from the one before.
    clear_parse_cache();
    const python::ParseResult pieces = parse_text_in_pieces(text);
    QCOMPARE(pieces.status, whole.status);
    if (whole.parsed()) {
        QCOMPARE(tree_text(pieces.tree), tree_text(whole.tree));
    } else {
        QCOMPARE(pieces.error->message, whole.error->message);
        QCOMPARE(pieces.error->kind, whole.error->kind);
        QCOMPARE(pieces.error->line, whole.error->line);
        QCOMPARE(pieces.error->offset, whole.error->offset);
        QCOMPARE(pieces.error->end_offset, whole.error->end_offset);
    }
}

void TstDiagnostics::error_at_the_end_of_a_piece_is_the_whole_texts()
{
    // A compound statement that lacks its block fails on the line after it: parsed up to there
    // only, it would fail on its own line instead. Wherever the pieces end, the error must be the
    // whole text's.
    for (const QString &tail : {QStringLiteral("if x:\n"), QStringLiteral("try:\n    pass\n"), QStringLiteral("x = 1 +\\\n")}) {
        // Adding one line at a time moves the broken statement across the places where a piece may
        // end, without the test having to know how long a piece is.
        for (int head = 1; head <= 150; ++head) {
            // The third ending joins "bcd = 1" to the unfinished expression through the backslash,
            // so its error too depends on the line after it.
            const QString text = QStringLiteral("a = 1\n").repeated(head) + tail + QStringLiteral("bcd = 1\n");
            const python::ParseResult whole = python::parse_python(text);
            const python::ParseResult pieces = parse_text_in_pieces(text);
            // Both errors must be present before the comparisons below look inside them.
            QVERIFY(whole.error && pieces.error);
            QCOMPARE(pieces.error->message, whole.error->message);
            QCOMPARE(pieces.error->line, whole.error->line);
            QCOMPARE(pieces.error->offset, whole.error->offset);
            QCOMPARE(pieces.error->end_offset, whole.error->end_offset);
        }
    }
}

void TstDiagnostics::edits_reuse_pieces_without_changing_results()
{
    // Edit one function in the middle of a large module, keystroke by keystroke, through states
    // that do not parse (and, in a triple-quoted string left open, do not even tokenize): every
    // pass must equal a pass with nothing cached.
    QString text = read_utf8(QStringLiteral("/usr/lib/python3.11/typing.py"));
    QVERIFY(!text.isEmpty());
    const qsizetype at = text.indexOf(QStringLiteral("def _type_check("));
    QVERIFY(at > 0);
    const QString typed = QStringLiteral("prnt(lenn(x), file=y)\ns = \"\"\"x\"\"\"\n");
    // Starts at 0, the untouched module, and inserts one more character each round, 35 rounds in
    // all. With n = 29 the inserted text ends in s = """ and the string swallows what follows.
    for (int n = 0; n <= typed.size(); ++n) {
        QString edited = text;
        edited.insert(at, typed.left(n));
        // The order matters: this pass finds the pieces that the cold pass of the round before
        // left in the cache. Clearing then makes the next pass start from nothing, and that one
        // fills the cache for the next round.
        const DiagnosticsResult warm = run_diagnostics(edited, 1000);
        clear_parse_cache();
        const DiagnosticsResult cold = run_diagnostics(edited, 1000);
        QCOMPARE(warm.issues, cold.issues);
        QCOMPARE(warm.parse_error_message, cold.parse_error_message);
        QCOMPARE(warm.completions, cold.completions);
    }
}

// The names the pass reports as undefined are those the check finds on its own, warm or cold, less
// the misspelt built-ins.
void TstDiagnostics::undefined_names_of_the_pass_are_the_checks_data()
{
    QTest::addColumn<QString>("text");
    const QString ssl = read_utf8(QStringLiteral("/usr/lib/python3.11/ssl.py"));
    const QString argparse = read_utf8(QStringLiteral("/usr/lib/python3.11/argparse.py"));
    QTest::newRow("a module with findings") << ssl;
    // The inserted lines go in at the start of the first class line. yy and qq are plain undefined
    // names; prnt is there to be left out as a misspelt built-in.
    QTest::newRow("undefined names in the middle of a module")
        << QString(argparse).insert(argparse.indexOf(QStringLiteral("\nclass ")) + 1,
                                    QStringLiteral("zz = yy + 1\ndef f():\n    return qq, prnt\n"));
    QTest::newRow("a byte-order mark")
        << QStringLiteral("\ufeffzz(1)\n") + QString(argparse).insert(0, QStringLiteral("print(yy)\n"));
    QTest::newRow("a lone carriage return") << QStringLiteral("x = 1\ry = zz\n");
}

void TstDiagnostics::undefined_names_of_the_pass_are_the_checks()
{
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());
    QString normal = text;
    // The pairs are replaced first. The other way round, a carriage return with its line feed
    // would become two line feeds and later lines would be numbered too high.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList expected;
    for (const UndefinedName &finding : find_undefined_names(normal)) {
        if (!finding.builtin_typo)
            expected << QStringLiteral("%1:%2-%3").arg(finding.line).arg(finding.start).arg(finding.end);
    }
    // Two empty lists would compare equal and prove nothing, so a row without findings is a
    // failure.
    QVERIFY(!expected.isEmpty());
    // The check above has already worked on this text; clearing makes sure the first pass owes
    // nothing to it.
    clear_parse_cache();
    const DiagnosticsResult cold = run_diagnostics(text, 1);
    QCOMPARE(issue_spans(cold.issues, IssueKind::Undefined), expected.join(QLatin1Char(' ')));
    // Every piece from the pass before, but one edited far from the names.
    const DiagnosticsResult warm = run_diagnostics(text + QStringLiteral("\n# end\n"), 1);
    QCOMPARE(issue_spans(warm.issues, IssueKind::Undefined), expected.join(QLatin1Char(' ')));
}

void TstDiagnostics::inspect_tool_prints_the_agreed_format()
{
    // Scripts outside the project parse this output: the format is fixed, byte for byte.
    const QString tool = QStringLiteral(OSTREL_BUILD_DIR "/ostrel-inspect");
    // The path is fixed when the test is compiled, but the program is a separate target that may
    // not have been built yet.
    QVERIFY2(QFileInfo::exists(tool), "build the default target first: ostrel-inspect is missing");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.py"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The literal is split after \xbf because the letters c, a and f are hexadecimal digits and
    // would be read as part of the escape. The bytes begin with a byte-order mark and use CRLF
    // line ends.
    file.write("\xef\xbb\xbf" "caf\xc3\xa9 = prnt\r\ndef f(x):\r\n    return x + zz\r\n");
    file.close();
    // Starts the program, waits up to 30 seconds and returns its exit code and standard output;
    // what it writes to standard error is not looked at.
    const auto run = [&](const QStringList &args) {
        QProcess process;
        process.start(tool, args);
        process.waitForFinished(30000);
        return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()));
    };

    const auto [diag_code, diag] = run({QStringLiteral("--diagnostics"), QStringLiteral("--cursor-line"), QStringLiteral("3"), path});
    QCOMPARE(diag_code, 0);
    QVERIFY2(diag.startsWith(QStringLiteral(
                 "{\"syntax\": [], \"keyword\": [], \"name\": [[1, 8, 12]], \"undefined\": [[3, 15, 17]], "
                 "\"parse_error_message\": null, \"count\": 2, "
                 "\"messages\": [\"Line 1: 'prnt' is not recognized. Did you mean 'print'?\", "
                 "\"Line 3: 'zz' is not defined. If you meant the text, write \\\"zz\\\" in quotes.\"], "
                 "\"completions\": [\"x\", \"f\", \"caf\\u00e9\", \"print\", ")),
             qPrintable(diag));
    QVERIFY(diag.endsWith(QStringLiteral("\"raise\", \"return\"]}\n"))); // cut at 60

    const auto [tokens_code, tokens] = run({QStringLiteral("--tokens"), path});
    QCOMPARE(tokens_code, 0);
    // Unlike the diagnostics, the token columns leave the mark out: café runs from 0 to 4.
    QVERIFY2(tokens.startsWith(QStringLiteral("[\"NAME\", \"caf\\u00e9\", [1, 0], [1, 4]]\n"
                                              "[\"OP\", \"=\", [1, 5], [1, 6]]\n")),
             qPrintable(tokens));

    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("if True:\n    x = (\n");
    broken.close();
    // A text that does not parse is a normal result for the tool, with exit code 0; the failure is
    // told in the output.
    const auto [broken_code, broken_diag] = run({QStringLiteral("--diagnostics"), path});
    QCOMPARE(broken_code, 0);
    // Syntax columns are printed from 1 and name columns from 0: the bracket has column 8 counted
    // from 0 and appears as 9 to 10, while zz in the first run appears at its column 15. The count
    // is null here because the text does not parse.
    QCOMPARE(broken_diag, QStringLiteral("{\"syntax\": [[2, 9, 10]], \"keyword\": [], \"name\": [], \"undefined\": [], "
                                         "\"parse_error_message\": null, \"count\": null, "
                                         "\"messages\": [\"Line 2: '(' was never closed.\"], \"completions\": []}\n"));
    const auto [broken_tokens_code, broken_tokens] = run({QStringLiteral("--tokens"), path});
    QCOMPARE(broken_tokens_code, 0);
    // The tokens read before the failure are still printed, one per line, and an object describing
    // the error closes the output. The leading \n in the pattern requires at least one line before
    // it.
    static const QRegularExpression last_line(
        QStringLiteral("\\n\\{\"error\": \"[^\"]+\", \"kind\": \"TokenError\", \"location\": \\[\\d+, \\d+\\]\\}\\n$"));
    QVERIFY2(last_line.match(broken_tokens).hasMatch(), qPrintable(broken_tokens));
    // A misspelt keyword that keeps the text from parsing is a syntax span on the word.
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("def f(x):\n    retrun x\n");
    broken.close();
    // The word fills columns 4 to 9 counted from 0, which the syntax list prints as 5 and 11.
    QCOMPARE(run({QStringLiteral("--diagnostics"), path}).second,
             QStringLiteral("{\"syntax\": [[2, 5, 11]], \"keyword\": [], \"name\": [], \"undefined\": [], "
                            "\"parse_error_message\": null, \"count\": null, "
                            "\"messages\": [\"Line 2: 'retrun' is not a Python keyword. Did you mean 'return'?\"], "
                            "\"completions\": []}\n"));

    // Exit code 1 stands for a file that cannot be read; the next line has 2 for an option the
    // tool does not know.
    QCOMPARE(run({QStringLiteral("--diagnostics"), dir.filePath(QStringLiteral("missing.py"))}).first, 1);
    QCOMPARE(run({QStringLiteral("--bogus"), path}).first, 2);
}

// A position is "line:column", both counted from 1, and the column names the place before that
// character. After the 7 characters of "nums.re" the cursor is at column 8.
void TstDiagnostics::inspect_tool_completes_and_signs_data()
{
    QTest::addColumn<QByteArray>("file");   // m.py, beside helper.py
    QTest::addColumn<QStringList>("args");  // before the file
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("output");    // whole, or its start when it ends in "..."

    const QString randint = QStringLiteral("\"Return random integer in range [a, b], including both end points.\"");
    QTest::newRow("members after a dot, filtered")
        << QByteArray("nums = [1, 2]\nnums.re\n") << QStringList{"--complete", "2:8"} << 0
        << QStringLiteral("[\"remove\", \"reverse\"]\n");
    // The line has 12 characters, so its end is column 13. Counted in UTF-16 units, with two for
    // the emoji, it would be 14.
    QTest::newRow("members head, code-point columns")
        << QByteArray("s = '\xc3\xa9\xf0\x9f\x98\x80'; s.\n") << QStringList{"--complete", "1:13"} << 0
        << QStringLiteral("[\"split\", \"strip\", \"replace\", ...");
    // The helper module also defines _x, which is not offered because of its leading underscore.
    QTest::newRow("project module beside the file")
        << QByteArray("import helper\nhelper.\n") << QStringList{"--complete", "2:8"} << 0
        << QStringLiteral("[\"Shape\", \"greet\"]\n");
    QTest::newRow("module without its import") << QByteArray("math.sq\n") << QStringList{"--complete", "1:8"} << 0
                                               << QStringLiteral("[\"sqrt\"]\n");
    QTest::newRow("plain ranked list") << QByteArray("printer = 1\npri\n") << QStringList{"--complete", "2:4"} << 0
                                       << QStringLiteral("[\"printer\", \"print\"]\n");
    // The open bracket keeps the text from parsing. The pass gives no completions for such a text,
    // but the tool still offers the names it finds.
    QTest::newRow("plain list while the line does not parse")
        << QByteArray("value = 1\nx = (va\n") << QStringList{"--complete", "2:8"} << 0
        << QStringLiteral("[\"value\"]\n");
    // Column 19 lies just before the closing bracket, after the comma. Parameters are counted from
    // 0, so 1 is b.
    QTest::newRow("signature, second parameter")
        << QByteArray("import random\nrandom.randint(1, )\n") << QStringList{"--signature", "2:19"} << 0
        << QStringLiteral("{\"signature\": \"randint(a, b)\", \"parameter\": 1, \"doc\": %1}\n").arg(randint);
    // Column 18 lies between the equals sign and the 1. No parameter is called z, so the signature
    // is shown with none marked.
    QTest::newRow("signature, keyword fits no parameter")
        << QByteArray("import random\nrandom.randint(z=1)\n") << QStringList{"--signature", "2:18"} << 0
        << QStringLiteral("{\"signature\": \"randint(a, b)\", \"parameter\": null, \"doc\": %1}\n").arg(randint);
    QTest::newRow("no call") << QByteArray("x = 1\n") << QStringList{"--signature", "1:3"} << 0 << QStringLiteral("null\n");
    // The line has 5 characters, so column 6 is its end and 7 lies beyond. Such a position is
    // treated as wrong usage: exit code 2 and nothing on standard output.
    QTest::newRow("column past the line") << QByteArray("x = 1\n") << QStringList{"--signature", "1:7"} << 2 << QString();
    QTest::newRow("line past the text") << QByteArray("x = 1\n") << QStringList{"--complete", "9:1"} << 2 << QString();
    QTest::newRow("not a position") << QByteArray("x = 1\n") << QStringList{"--complete", "1"} << 2 << QString();
}

void TstDiagnostics::inspect_tool_completes_and_signs()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, args);
    QFETCH(int, exit_code);
    QFETCH(QString, output);
    const QString tool = QStringLiteral(OSTREL_BUILD_DIR "/ostrel-inspect");
    QTemporaryDir dir;
    // The file is closed when the lambda returns, so the bytes are on disk before the tool starts.
    // QVERIFY leaves only the lambda on failure; the test is marked as failed but goes on.
    const auto put = [&dir](const QString &name, const QByteArray &bytes) {
        QFile out(dir.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    put(QStringLiteral("m.py"), file);
    put(QStringLiteral("helper.py"), "def greet():\n    pass\nclass Shape:\n    pass\n_x = 1\n");
    QProcess process;
    // The file name goes last, after the options of the row.
    process.start(tool, args << dir.filePath(QStringLiteral("m.py")));
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), exit_code);
    const QString got = QString::fromUtf8(process.readAllStandardOutput());
    // A trailing "..." is cut off and the rest is compared as a beginning, for lists too long to
    // spell out; the closing bracket and line feed are still required.
    if (output.endsWith(QStringLiteral("...")))
        QVERIFY2(got.startsWith(output.chopped(3)) && got.endsWith(QStringLiteral("]\n")), qPrintable(got));
    else
        QCOMPARE(got, output);
}

// Sizes and characters that could exhaust a stack, a limit or a text conversion. The pass must
// come back with a result for each, and with a syntax issue where the text does not parse.
void TstDiagnostics::bad_input_ends_in_spans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parsed");

    // Line i is indented by i spaces, so each if is nested in the one before, 1,000 deep; CPython
    // itself gives up beyond 100 levels of indentation.
    QString nested_ifs;
    for (int i = 0; i < 1000; ++i)
        nested_ifs += QString(i, QLatin1Char(' ')) + QStringLiteral("if x:\n");
    nested_ifs += QString(1000, QLatin1Char(' ')) + QStringLiteral("pass\n");

    // 350,000 repeats of three characters make a line of over a million columns with a misspelt
    // name at its very end, so both the time taken and large column numbers are put to use.
    QTest::newRow("1 MB single line") << QStringLiteral("x = [") + QStringLiteral("1, ").repeated(350000)
                                             + QStringLiteral("prnt]")
                                      << true;
    QTest::newRow("10,000 nested brackets") << QString(10000, QLatin1Char('[')) << false;
    QTest::newRow("1,000 nested if blocks") << nested_ifs << false;
    QTest::newRow("NUL character") << QStringLiteral("x = 1\n") + QChar(0) + QStringLiteral("y = 2\n") << false;
    // The low half comes before the high half, so the two do not form a pair and cannot be encoded
    // as valid UTF-8.
    QTest::newRow("unpaired surrogates") << QStringLiteral("s = '") + QChar(0xDC00) + QChar(0xD800) + QStringLiteral("'\n")
                                         << false;
    // The grammar allows any number of minus signs, but each adds a level of nesting. 100,000 of
    // them must end in a reported error and not in an exhausted stack.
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
    // A failed parse without a syntax issue would leave the user with no completions and no reason
    // why.
    if (!parsed)
        QVERIFY(std::any_of(result.issues.cbegin(), result.issues.cend(),
                            [](const Issue &i) { return i.kind == IssueKind::Syntax; }));
    // Every issue lies on a line of the text; a syntax issue covers at least one character there.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const Issue &issue : result.issues) {
        // Checked before the line is looked up below, since issue.line - 1 is used as an index.
        QVERIFY2(issue.line >= 1 && issue.line <= lines.size(), qPrintable(QString::number(issue.line)));
        if (issue.kind != IssueKind::Syntax)
            continue;
        // The size is in UTF-16 units, the same measure as the columns of an issue, so the two can
        // be compared directly.
        const qsizetype length = lines[issue.line - 1].size();
        QVERIFY2(issue.start >= 0 && issue.end > issue.start && issue.end <= length,
                 qPrintable(QStringLiteral("%1-%2 on a line of %3").arg(issue.start).arg(issue.end).arg(length)));
    }
    // One message per issue, each on one line.
    const QStringList messages = diagnostic_messages(result.issues);
    QCOMPARE(messages.size(), result.issue_count());
    for (const QString &message : messages)
        QVERIFY2(!message.contains(QLatin1Char('\n')), qPrintable(message));
}

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included below, after the definition.
OSTREL_TEST_MAIN(TstDiagnostics)
#include "tst_diagnostics.moc"
