// PythonHighlighter's colours, checked character by character on a document without a widget.
#include "test_support.h"
#include "ui/editor/code_document_layout.h"
#include "ui/editor/python_highlighter.h"
#include "ui/window/theme.h"

#include <QSignalSpy>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace ostrel;

namespace {

// One letter per kind of format, so an expected colouring reads like the line it describes.
struct Kind
{
    char letter;
    ThemeColour colour;
    bool bold;
};
const Kind KINDS[] = {
    {'K', ThemeColour::Keyword, true},
    {'B', ThemeColour::Builtin, false},      // built-in name
    {'F', ThemeColour::FunctionName, false}, // function name after def
    {'C', ThemeColour::ClassName, true},     // class name after class
    {'N', ThemeColour::Number, false},
    {'S', ThemeColour::String, false},
    {'V', ThemeColour::FormatField, false},  // name in braces
    {'M', ThemeColour::Comment, false},
};

// The letters of every character of one line ('.' where no format is set), or a description of a
// format that is none of the known ones.
QString classify(const QTextBlock &block)
{
    QString letters(block.length() - 1, QLatin1Char('.'));
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        const QTextCharFormat &f = range.format;
        const QString colour = f.foreground().color().name();
        const bool bold = f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() == QFont::Bold;
        char letter = '?';
        for (const Kind &k : KINDS) {
            if (colour == theme_colour(k.colour).name() && bold == k.bold)
                letter = k.letter;
        }
        // A format sets a foreground and, for some rules, the weight; nothing else.
        if (f.hasProperty(QTextFormat::BackgroundBrush) || f.hasProperty(QTextFormat::FontFamilies)
            || f.hasProperty(QTextFormat::TextUnderlineStyle) || (!bold && f.hasProperty(QTextFormat::FontWeight)))
            letter = '!';
        for (int i = range.start; i < range.start + range.length && i < letters.size(); ++i)
            letters[i] = QLatin1Char(letter);
    }
    return letters;
}

// A document reports its changes (and so gets highlighted) only once it has a layout, as the
// editor's document always has.
struct Document
{
    QTextDocument doc;
    PythonHighlighter highlighter{&doc};
    explicit Document(const QString &text)
    {
        doc.documentLayout();
        doc.setPlainText(text);
    }
};

// Another language on the same machinery: every digit red, nothing else.
class DigitHighlighter final : public ShownLinesHighlighter
{
public:
    explicit DigitHighlighter(QTextDocument *document) : ShownLinesHighlighter(document)
    {
        QTextCharFormat red;
        red.setForeground(QColor(QStringLiteral("#ff0000")));
        _red = format_index(red);
        rehighlight();
    }

protected:
    void colour_line(const QString &text, LineColours &colours) const override
    {
        for (int i = 0; i < int(text.size()); ++i) {
            if (text.at(i).isDigit())
                colours.set(i, 1, _red);
        }
    }

private:
    int _red = 0;
};

// The red characters of a line as 'R', the others as '.'.
QString reds(const QTextBlock &block)
{
    QString letters(block.text().size(), QLatin1Char('.'));
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.format.foreground().color() == QColor(QStringLiteral("#ff0000")))
            letters.replace(range.start, range.length, QString(range.length, QLatin1Char('R')));
    }
    return letters;
}

} // namespace

class TstHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
    void lines_are_coloured_on_their_own();
    void another_language_needs_only_its_line_rule();
    void a_key_that_changes_no_colour_repaints_one_line_data();
    void a_key_that_changes_no_colour_repaints_one_line();
};

void TstHighlighter::colours_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("def name") << "def area(r):" << "KKK.FFFF....";
    QTest::newRow("class name bold") << "class Shape:" << "KKKKK.CCCCC.";
    QTest::newRow("async def") << "async def fetch_all():" << "KKKKK.KKK.FFFFFFFFF...";
    QTest::newRow("keyword inside a string") << "x = 'if only'" << "....SSSSSSSSS";
    QTest::newRow("escaped single quote") << "s = 'it\\'s'" << "....SSSSSSS";
    QTest::newRow("escaped newline in double quotes") << "s = \"a\\nb\"" << "....SSSSSS";
    QTest::newRow("comment inside a string wins") << "print('a # b')" << "BBBBB.SSSMMMMM";
    QTest::newRow("names in f-string braces") << "f'{name} is {age}'" << ".SSVVVVSSSSSSVVVSS";
    QTest::newRow("name in a set literal") << "{item}" << ".VVVV.";
    QTest::newRow("brace name needs an identifier") << "{1x} {a b}" << "..........";
    QTest::newRow("self is a built-in name") << "def run(self):" << "KKK.FFF.BBBB..";
    QTest::newRow("no boundary inside words") << "myself my_type important" << "........................";
    QTest::newRow("numbers") << "3.14 42 3. 1e5 0x1F x1" << "NNNN.NN.N.............";
    QTest::newRow("keywords are case-sensitive") << "none NONE None true" << "..........KKKK.....";
    QTest::newRow("builtin inside a call") << "n = len(sorted(x))" << "....BBB.BBBBBB....";
    QTest::newRow("comment after code") << "x = 1  # set x" << "....N..MMMMMMM";
    QTest::newRow("comment pass covers keywords") << "# if print 42" << "MMMMMMMMMMMMM";
    QTest::newRow("unclosed string is not a string") << "s = 'open" << ".....BBBB";
    QTest::newRow("triple quote opening line") << "\"\"\"doc" << "SS....";
    QTest::newRow("triple quote closing line") << "end\"\"\"" << "...SS.";
    QTest::newRow("ascii word boundaries only") << "\u00e9print caf\u00e9" << ".BBBBB.....";
    QTest::newRow("later rule wins: number in a string") << "x = '42'" << "....SSSS";
    QTest::newRow("def name may be a keyword") << "def if" << "KKK.FF";
}

void TstHighlighter::colours()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    Document d(line);
    QCOMPARE(classify(d.doc.firstBlock()), expected);
}

// A triple-quoted string over several lines leaves the lines after it as they would be alone, and
// no block state is recorded.
void TstHighlighter::lines_are_coloured_on_their_own()
{
    Document d(QStringLiteral("s = '''\nif x:\n    print(x)\n'''"));
    QTextDocument &doc = d.doc;
    const QStringList expected = {QStringLiteral("....SS."), QStringLiteral("KK..."),
                                  QStringLiteral("....BBBBB..."), QStringLiteral("SS.")};
    QTextBlock block = doc.firstBlock();
    for (const QString &letters : expected) {
        QCOMPARE(classify(block), letters);
        QCOMPARE(block.userState(), -1);
        block = block.next();
    }

    // Editing one line re-colours that line only, by the same rules.
    QTextCursor cursor(doc.findBlockByNumber(1));
    cursor.insertText(QStringLiteral("# "));
    QCOMPARE(classify(doc.findBlockByNumber(1)), QStringLiteral("MMMMMMM"));
    QCOMPARE(classify(doc.findBlockByNumber(2)), QStringLiteral("....BBBBB..."));
}

void TstHighlighter::another_language_needs_only_its_line_rule()
{
    QTextDocument doc;
    doc.documentLayout();
    doc.setPlainText(QStringLiteral("a1b22"));
    DigitHighlighter highlighter(&doc);
    QCOMPARE(reds(doc.firstBlock()), QStringLiteral(".R.RR"));

    // A small edit is coloured inside the change.
    QTextCursor(&doc).insertText(QStringLiteral("7"));
    QCOMPARE(reds(doc.firstBlock()), QStringLiteral("R.R.RR"));

    // A big insertion waits until its lines are asked for, and is then coloured the same way.
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("\nx = 10").repeated(1000));
    QVERIFY(highlighter.pending());
    const QTextBlock middle = doc.findBlockByNumber(500);
    QVERIFY(highlighter.pending(middle.position(), middle.position()));
    highlighter.colour_now(middle.position(), middle.position());
    QCOMPARE(reds(middle), QStringLiteral("....RR"));
    QVERIFY(!highlighter.pending(middle.position(), middle.position()));
    highlighter.release(middle.position(), middle.position());
    QVERIFY(highlighter.pending(middle.position(), middle.position()));
}

void TstHighlighter::a_key_that_changes_no_colour_repaints_one_line_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a letter in a plain name") << "value = other" << "s";
    QTest::newRow("a letter after a keyword") << "if other" << "s";
    QTest::newRow("a digit ending a name") << "value = other" << "2";
}

// The colours of the line a key goes into are worked out inside the change. When they stay as
// they were, the line is left alone: setting its formats again would report the line changed a
// second time, and the editor's layout would take the change for several lines and repaint the
// whole view for every key.
void TstHighlighter::a_key_that_changes_no_colour_repaints_one_line()
{
    QFETCH(QString, line);
    QFETCH(QString, typed);
    QTextDocument doc;
    auto *layout = new CodeDocumentLayout(&doc);
    doc.setDocumentLayout(layout);
    doc.setPlainText(QStringLiteral("a = 1\n") + line + QStringLiteral("\nb = 2\n"));
    PythonHighlighter highlighter(&doc);
    const QTextBlock block = doc.findBlockByNumber(1);
    layout->blockBoundingRect(block); // laid out, as a line in view is
    const QList<QTextLayout::FormatRange> before = block.layout()->formats();

    QSignalSpy whole(layout, &QAbstractTextDocumentLayout::update);
    QSignalSpy one(layout, &QAbstractTextDocumentLayout::updateBlock);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(typed);
    QCOMPARE(whole.count(), 0);
    QCOMPARE(one.count(), 1);
    QCOMPARE(block.layout()->formats(), before);
}

OSTREL_TEST_MAIN(TstHighlighter)
#include "tst_highlighter.moc"
