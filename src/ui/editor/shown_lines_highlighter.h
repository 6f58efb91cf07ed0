#pragma once
// ShownLinesHighlighter: a QSyntaxHighlighter that colours only what is shown. A subclass gives the
// language's colours of one line (colour_line) from a table of distinct formats (format_index);
// this class decides when each line is coloured and keeps the colours of lines out of view away.
//
// A change of a few lines is coloured at once, inside the change, as QSyntaxHighlighter does. A
// big one (opening a file, a large paste) leaves its lines waiting: colouring a line costs time
// and a layout with its format list (about 180 bytes a line), which only a line that is shown
// needs. colour_now() colours the waiting lines of a range (the editor calls it for the lines it
// is about to paint); lines never shown are never coloured, and release() lets lines that left the
// view wait again. Waiting ranges move with later edits, and a line coloured late ends with
// exactly the formats it would have had at once.
//
// Every line is coloured on its own: no block state is kept or read, so an edit never re-colours
// the lines after it.
#include <QList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

namespace ostrel {

class ShownLinesHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    ~ShownLinesHighlighter() override;

    // True while some line of the document is still waiting to be coloured.
    bool pending() const { return !_waiting.isEmpty(); }
    // True while a line holding a character of positions from..to (inclusive) waits.
    bool pending(int from, int to) const;
    // Colours now the waiting lines that hold a character of positions from..to (inclusive).
    void colour_now(int from, int to);
    // Drops the colours and the shaped text of the lines holding positions from..to (inclusive),
    // lines out of view: they wait to be coloured again, as lines never shown do.
    void release(int from, int to);

    // What the changes of the document made while a BigChange lives are.
    enum class ChangeKind {
        // Each replaces the whole text (as setPlainText does): its lines are new.
        NewText,
        // Each is a piece of a big text going in: the lines between its ends wait however few
        // they are, since the size of a piece depends on the machine's pace, and lines out of
        // view need no colours before they are shown.
        Piece,
    };
    class [[nodiscard]] BigChange
    {
    public:
        BigChange(ShownLinesHighlighter &highlighter, ChangeKind kind);
        ~BigChange();
        BigChange(const BigChange &) = delete;
        BigChange &operator=(const BigChange &) = delete;

    private:
        ShownLinesHighlighter &_highlighter;
        ChangeKind _kind;
    };

protected:
    // Where a subclass sets the colours of one line: set(start, length, format index), later
    // calls winning over earlier ones where they overlap.
    class LineColours
    {
    public:
        void set(int start, int length, int format);

    private:
        friend class ShownLinesHighlighter;
        LineColours(ShownLinesHighlighter &highlighter, std::vector<unsigned char> *kinds)
            : _highlighter(highlighter), _kinds(kinds)
        {
        }
        ShownLinesHighlighter &_highlighter;
        std::vector<unsigned char> *_kinds; // null: straight to setFormat
    };

    // The subclass's constructor builds its formats and then calls rehighlight(), which colours
    // what the document already holds (QSyntaxHighlighter would do it later, from a zero timer: a
    // text set before that timer fired would be coloured twice).
    explicit ShownLinesHighlighter(QTextDocument *document);

    // The colours of one line of text (without its line break).
    virtual void colour_line(const QString &text, LineColours &colours) const = 0;
    // Index of format among the distinct formats, added when new; at most 255 of them. Index 0
    // stands for none.
    int format_index(const QTextCharFormat &format);
    // Gives the format at index (from format_index) new properties, for the lines coloured from
    // now on; release() lets the lines coloured before take it.
    void replace_format(int index, const QTextCharFormat &format);

    void highlightBlock(const QString &text) final;

private:
    // A waiting range of character positions, from inclusive, to exclusive.
    struct Range
    {
        int from = 0;
        int to = 0;
        bool fresh = false; // every line inside was made by the change and has no formats yet
    };

    void _on_contents_change(int from, int removed, int added);
    void _add_waiting(int from, int to, bool fresh);
    void _remove_waiting(int from, int to);
    // Colours the whole blocks holding positions from..to outside of QSyntaxHighlighter's own
    // pass and returns the position after the last block coloured. fresh: the lines were never
    // coloured (a line that stays without colours then needs no layout).
    int _colour_blocks(int from, int to, bool fresh);

    QList<QTextCharFormat> _formats; // distinct formats; [0] is the empty one
    QList<Range> _waiting;           // in document order, disjoint
    int _new_text = 0;               // BigChange scopes of each kind now open
    int _pieces = 0;
    std::vector<unsigned char> _kinds; // per character format index, reused line after line
};

} // namespace ostrel
