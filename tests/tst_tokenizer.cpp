// The tokenizer against streams that Python 3.13's tokenize produced (tests/data/tokens, made with
// tools/tokenize_oracle), its column conversion for the editor, and its behaviour on hostile input.
#include "core/python/python_words.h"
#include "core/python/tokenizer.h"
#include "test_support.h"

#include <QDir>
#include <QFile>

using namespace ostrel;

namespace {

// A missing file stops the whole test program instead of giving an empty text, which could pass
// for a valid case. The file is opened without text mode, so CRLF line ends reach the tokenizer
// unchanged.
QString read_utf8(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(f.readAll());
}

QStringList golden_names()
{
    const QDir dir(QStringLiteral(TEST_DATA_DIR "/tokens"));
    QStringList names;
    for (const QString &file : dir.entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name))
        names << file.chopped(3);
    return names;
}

} // namespace

class TstTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void matches_the_oracle_data();
    void matches_the_oracle();
    void token_offsets_agree_with_editor_columns_data();
    void token_offsets_agree_with_editor_columns();
    void editor_column_data();
    void editor_column();
    void line_text_keeps_the_editor_line();
    void failure_fields();
    void unpaired_surrogate_fails_at_that_character_data();
    void unpaired_surrogate_fails_at_that_character();
    void hostile_input_ends_data();
    void hostile_input_ends();
    void word_lists();
};

void TstTokenizer::matches_the_oracle_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = golden_names();
    // Without this check a wrong data path would give no rows, and the comparison would not really
    // test anything.
    QVERIFY2(!names.isEmpty(), "the golden set is missing");
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TstTokenizer::matches_the_oracle()
{
    QFETCH(QString, name);
    const QString dir = QStringLiteral(TEST_DATA_DIR "/tokens/");
    const QString text = read_utf8(dir + name + QStringLiteral(".py"));
    const QStringList expected = read_utf8(dir + name + QStringLiteral(".tokens")).split(QLatin1Char('\n'));
    const QStringList actual = tokens_to_json_lines(tokenize_python(text)).split(QLatin1Char('\n'));
    // Compare line by line so that a failure names the first token that differs.
    for (qsizetype i = 0; i < qMax(expected.size(), actual.size()); ++i) {
        const QString e = i < expected.size() ? expected[i] : QStringLiteral("<end of stream>");
        const QString a = i < actual.size() ? actual[i] : QStringLiteral("<end of stream>");
        // Both texts go into a single arg() call on purpose. With one call for each, a "%3" inside
        // the expected token text would be taken for the next placeholder.
        if (e != a)
            QFAIL(qPrintable(QStringLiteral("stream line %1\n   expected: %2\n   actual:   %3").arg(i + 1).arg(e, a)));
    }
}

void TstTokenizer::token_offsets_agree_with_editor_columns_data()
{
    // Calling the other data function gives both tests the same rows, so a new golden file is
    // covered by both.
    matches_the_oracle_data();
}

// Every token's slice of the source starts where its (line, column) lands in the editor's units.
// The golden set holds a BOM, CRLF, emoji, CJK text and multi-line tokens, so this checks the
// offsets and editor_column against each other on all of them.
void TstTokenizer::token_offsets_agree_with_editor_columns()
{
    QFETCH(QString, name);
    const QString text = read_utf8(QStringLiteral(TEST_DATA_DIR "/tokens/") + name + QStringLiteral(".py"));
    const TokenizeResult r = tokenize_python(text);
    for (const Token &t : r.tokens) {
        // Tokens of zero length, with a negative column or beyond the last line cover no source
        // text, so there is no slice to compare.
        if (t.start_line > r.line_count() || t.start_col < 0 || t.length == 0)
            continue;
        // Offsets and lengths count UTF-16 units, as QString does, while token columns count whole
        // characters. In "x = 1\ny = 2" the second y lies at line_start 6 plus column 0, so its
        // offset must be 6.
        const int at = r.line_start(t.start_line) + r.editor_column(t.start_line, t.start_col);
        QCOMPARE(t.offset, at);
        QVERIFY(t.offset + t.length <= text.size());
        // The difference of two columns is a length only within one line, so tokens that span
        // lines are left out, as are NEWLINE tokens.
        if (t.end_line == t.start_line && t.type != TokenType::NEWLINE)
            QCOMPARE(r.editor_column(t.end_line, t.end_col) - r.editor_column(t.start_line, t.start_col), t.length);
    }
}

// "column" counts characters as Python does, "expected" counts the UTF-16 units of the editor.
// Characters outside the basic plane, such as the emoji, take two units, so each one before the
// column adds one.
void TstTokenizer::editor_column_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("expected");
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("ascii") << QStringLiteral("x = prnt\n") << 1 << 4 << 4;
    // One emoji lies before column 11, so the result is 11 + 1 = 12. The next two rows pin the
    // boundary: at the emoji nothing is added yet, just past it 6 becomes 7.
    QTest::newRow("after an emoji") << (QStringLiteral("s = '") + emoji + QStringLiteral("' + prnt\n")) << 1 << 11 << 12;
    QTest::newRow("at the emoji") << (QStringLiteral("s = '") + emoji + QStringLiteral("'\n")) << 1 << 5 << 5;
    QTest::newRow("just past the emoji") << (QStringLiteral("s = '") + emoji + QStringLiteral("'\n")) << 1 << 6 << 7;
    QTest::newRow("two emoji") << (emoji + emoji + QStringLiteral(" = 1")) << 1 << 2 << 4;
    QTest::newRow("bom counts on line 1") << QStringLiteral("\uFEFFprnt(1)\n") << 1 << 0 << 1;
    QTest::newRow("bom not on line 2") << QStringLiteral("\uFEFFx = 1\nprnt(1)\n") << 2 << 0 << 0;
    // The line holds one character of two units. The two columns beyond its end count one unit
    // each, so column 3 gives 2 + 2 = 4; a line that does not exist returns the column unchanged.
    QTest::newRow("past the line end") << (emoji + QStringLiteral("\n")) << 1 << 3 << 4;
    QTest::newRow("past the last line") << QStringLiteral("x\n") << 5 << 3 << 3;
    QTest::newRow("crlf line") << QStringLiteral("a\r\n" "b = c\r\n") << 2 << 4 << 4;
}

void TstTokenizer::editor_column()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, expected);
    QCOMPARE(tokenize_python(text).editor_column(line, column), expected);
}

void TstTokenizer::line_text_keeps_the_editor_line()
{
    const TokenizeResult r = tokenize_python(QStringLiteral("\uFEFFa = 1\n\nb\n"));
    // The text ends with a newline, so an empty fourth line counts as well, as it does in an
    // editor.
    QCOMPARE(r.line_count(), 4);
    QCOMPARE(r.line_text(1).toString(), QStringLiteral("\uFEFFa = 1"));
    QCOMPARE(r.line_text(2).toString(), QString());
    QCOMPARE(r.line_text(3).toString(), QStringLiteral("b"));
    QCOMPARE(r.line_text(4).toString(), QString());
    QCOMPARE(r.line_start(3), 8);
    QVERIFY(r.line_text(9).isEmpty());
}

// The fields the diagnostics read, for the two kinds of failure; the golden set checks the rest.
void TstTokenizer::failure_fields()
{
    const TokenizeResult bad_string = tokenize_python(QStringLiteral("x = 1\ny = 'abc\n"));
    QVERIFY(!bad_string.ok());
    QCOMPARE(bad_string.error->kind, TokenizeError::Kind::TokenError);
    QCOMPARE(bad_string.error->message, QStringLiteral("unterminated string literal (detected at line 2)"));
    QVERIFY(bad_string.error->has_location);
    QCOMPARE(bad_string.error->line, 2);
    // The opening quote has index 4, so this column is counted from one. The surrogate failures
    // below count from zero, so code that reads the column must not assume one base for all
    // errors.
    QCOMPARE(bad_string.error->column, 5);
    QCOMPARE(bad_string.tokens.size(), 6);   // x = 1 NEWLINE y =

    // The last line is indented by 2, while the open levels are 0 and 4, so it matches neither.
    const TokenizeResult bad_dedent = tokenize_python(QStringLiteral("if x:\n    y\n  z\n"));
    QCOMPARE(bad_dedent.error->kind, TokenizeError::Kind::IndentationError);
    QCOMPARE(bad_dedent.error->message, QStringLiteral("unindent does not match any outer indentation level"));

    // Python itself stumbles here (a SystemError); the NUL's own failure is the sound result, and
    // no DEDENT follows the line that could not be read.
    const TokenizeResult nul_after_block = tokenize_python(QStringLiteral("if x:\n    y\nz\0\n"));
    QCOMPARE(nul_after_block.error->message, QStringLiteral("source code cannot contain null bytes"));
    QCOMPARE(nul_after_block.error->line, 3);
    QCOMPARE(nul_after_block.error->column, 0);
    QCOMPARE(nul_after_block.tokens.last().type, TokenType::NEWLINE);

    // A last line without a newline is still complete, and a successful stream ends in ENDMARKER.
    const TokenizeResult good = tokenize_python(QStringLiteral("x = 1"));
    QVERIFY(good.ok());
    QCOMPARE(good.tokens.last().type, TokenType::ENDMARKER);
}

void TstTokenizer::unpaired_surrogate_fails_at_that_character_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("tokens_before");
    // Together these two form one emoji; each row uses just one of them without its partner, which
    // makes it invalid.
    const QChar high(0xD83D), low(0xDE00);
    QTest::newRow("lone high surrogate at the end") << (QStringLiteral("x = 'a") + high) << 1 << 6 << 0;
    // No tokens are expected although "ab" precedes the surrogate: the line is rejected as a whole
    // before any of its tokens are delivered.
    QTest::newRow("lone low surrogate mid-line") << (QStringLiteral("ab") + low + QStringLiteral("c = 1\n")) << 1 << 2 << 0;
    QTest::newRow("on line 2 after an emoji") << (QStringLiteral("x = 1\n") + QString::fromUcs4(U"\U0001F600") + high)
                                              << 2 << 1 << 4;
    // Only s and = were complete; the string was still open, so it gives no token.
    QTest::newRow("inside an open string") << (QStringLiteral("s = '''a\n") + low + QStringLiteral("'''\n")) << 2 << 0 << 2;
}

// Python cannot even encode such a line for its tokenizer; Ostrel reports a TokenError at the
// surrogate so the diagnostics can point at it.
void TstTokenizer::unpaired_surrogate_fails_at_that_character()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, tokens_before);
    const TokenizeResult r = tokenize_python(text);
    QVERIFY(!r.ok());
    QCOMPARE(r.error->kind, TokenizeError::Kind::TokenError);
    QVERIFY2(r.error->message.contains(QLatin1String("surrogates not allowed")), qPrintable(r.error->message));
    QCOMPARE(r.error->line, line);
    QCOMPARE(r.error->column, column);
    QCOMPARE(int(r.tokens.size()), tokens_before);
}

void TstTokenizer::hostile_input_ends_data()
{
    // For failing rows an empty message means that the text of the error is not checked.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("token_count");   // -1: not checked

    QString long_line = QStringLiteral("x = [");
    while (long_line.size() < 1024 * 1024)
        long_line += QStringLiteral("abc, 12, 'str', ");
    long_line += QStringLiteral("]\n");
    QTest::newRow("1 MB single line") << long_line << true << QString() << -1;
    QTest::newRow("1 MB unterminated string")
        << (QStringLiteral("s = '") + QString(1024 * 1024, QLatin1Char('a'))) << false
        << QStringLiteral("unterminated string literal (detected at line 1)") << 2;
    // The first 200 brackets come out as tokens and the next one fails, so the nesting is bounded
    // however long the input is.
    QTest::newRow("10,000 nested brackets") << QString(10000, QLatin1Char('(')) << false
                                            << QStringLiteral("too many nested parentheses") << 200;
    // Closing brackets without a partner are no error at this level: 10,000 of them plus NEWLINE
    // and ENDMARKER make 10,002 tokens.
    QTest::newRow("10,000 closing brackets") << QString(10000, QLatin1Char(')')) << true << QString() << 10002;
    QTest::newRow("10,000 nested f-strings") << QStringLiteral("f'{").repeated(10000) << false
                                             << QStringLiteral("too many nested f-strings") << -1;
    QString ifs;
    // Line i is indented by i blanks, so each line opens one more level, until the limit on levels
    // is reached.
    for (int i = 0; i < 1000; ++i)
        ifs += QString(i, QLatin1Char(' ')) + QStringLiteral("if x:\n");
    QTest::newRow("1,000 nested if blocks") << ifs << false << QStringLiteral("too many levels of indentation") << -1;
    // Four tokens a line (x, =, 1 and NEWLINE) for 100,000 lines, plus the ENDMARKER, make
    // 400,001.
    QTest::newRow("100,000 lines of x = 1") << QStringLiteral("x = 1\n").repeated(100000) << true << QString()
                                            << 400001;
    QTest::newRow("only a BOM") << QStringLiteral("\uFEFF") << true << QString() << 1;
    QTest::newRow("NUL characters") << QString(1000, QChar(0)) << false
                                    << QStringLiteral("source code cannot contain null bytes") << 0;
    QTest::newRow("lines of lone surrogates") << QString(1000, QChar(0xDC00)) << false << QString() << 0;
}

void TstTokenizer::hostile_input_ends()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(int, token_count);
    const TokenizeResult r = tokenize_python(text);
    QCOMPARE(r.ok(), ok);
    if (!ok && !message.isEmpty())
        QCOMPARE(r.error->message, message);
    if (token_count >= 0)
        QCOMPARE(int(r.tokens.size()), token_count);
    // The JSON rendering copes with whatever came out.
    QVERIFY(!tokens_to_json_lines(r).isEmpty() || r.tokens.isEmpty());
}

void TstTokenizer::word_lists()
{
    // The fixed sizes make a word added to or dropped from either list by accident show up here.
    QCOMPARE(PYTHON_KEYWORDS.size(), 35);
    QCOMPARE(PYTHON_BUILTINS.size(), 26);
    // is_python_keyword searches the keyword list by halves, which needs the list sorted.
    QVERIFY(std::is_sorted(PYTHON_KEYWORDS.cbegin(), PYTHON_KEYWORDS.cend()));
    for (const QString &k : PYTHON_KEYWORDS)
        QVERIFY2(is_python_keyword(k), qPrintable(k));
    // Near misses for the search: "Tru" and "Truex" lie on either side of "True", "A" sorts before
    // the first keyword and "zzz" after the last. "match" is a keyword only in some places in
    // Python and is not counted as one here.
    for (const char *w : {"", "match", "print", "Tru", "Truex", "self", "zzz", "A"})
        QVERIFY2(!is_python_keyword(QString::fromLatin1(w)), w);
    for (const QString &b : PYTHON_BUILTINS)
        QVERIFY2(is_python_builtin(b), qPrintable(b));
    // None is in the keyword list, so it must not be reported as a builtin as well.
    QVERIFY(!is_python_builtin(u"None"));
    QVERIFY(!is_python_builtin(u"prnt"));
}

OSTREL_TEST_MAIN(TstTokenizer)
#include "tst_tokenizer.moc"
