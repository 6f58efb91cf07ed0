// PythonHighlighter's colours, checked character by character on a document without a widget.
#include "test_support.h"
#include "ui/editor/python_highlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace ostrel;

namespace {

// One letter per kind of format, so an expected colouring reads like the line it describes.
struct Kind
{
    char letter;
    const char *colour;
    bool bold;
};
const Kind KINDS[] = {
    {'K', "#c586c0", true},    // keyword
    {'B', "#4ec9b0", false},   // built-in name
    {'F', "#dcdcaa", false},   // function name after def
    {'C', "#4ec9b0", true},    // class name after class
    {'N', "#b5cea8", false},   // number
    {'S', "#ce9178", false},   // string
    {'V', "#9cdcfe", false},   // name in braces
    {'M', "#6a9955", false},   // comment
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
            if (colour == QLatin1String(k.colour) && bold == k.bold)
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

} // namespace

class TstHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
    void lines_are_coloured_on_their_own();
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

OSTREL_TEST_MAIN(TstHighlighter)
#include "tst_highlighter.moc"
