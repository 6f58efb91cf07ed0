#pragma once
// PythonHighlighter: colours Python text line by line with an ordered list of regular-expression
// rules (keywords, built-in names, def and class names, numbers, strings, names in braces), then a
// comment pass. Later matches overwrite earlier ones, and the comment pass wins over every rule.
// No block state is kept: each line is coloured on its own, so a string or comment never carries
// over to the next line and an edit never re-colours the lines after it.
//
// A change of a few lines is coloured at once, inside the change, as QSyntaxHighlighter does. A
// big one (opening a file, a large paste) leaves its lines waiting: colouring a line costs time
// and a layout with its format list (about 180 bytes a line), which only a line that is shown
// needs. colour_now() colours the waiting lines of a range (the editor calls it for the lines it
// is about to paint); lines never shown are never coloured, and release() lets lines that left the
// view wait again. Waiting ranges move with later edits, and a line coloured late ends with
// exactly the formats it would have had at once.
#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

namespace ostrel {

class PythonHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit PythonHighlighter(QTextDocument *document);
    ~PythonHighlighter() override;

    // True while some line of the document is still waiting to be coloured.
    bool pending() const { return !_waiting.isEmpty(); }
    // True while a line holding a character of positions from..to (inclusive) waits.
    bool pending(int from, int to) const;
    // Colours now the waiting lines that hold a character of positions from..to (inclusive).
    void colour_now(int from, int to);
    // Drops the colours and the shaped text of the lines holding positions from..to (inclusive),
    // lines out of view: they wait to be coloured again, as lines never shown do.
    void release(int from, int to);
    // While set, every change replaces the whole text (as setPlainText does): its lines are new.
    void set_replacing_text(bool replacing) { _replacing_text = replacing; }
    // While set, the lines between the ends of a change wait however few they are: a big text
    // goes in as pieces whose size depends on the machine's pace, and lines out of view need no
    // colours before they are shown.
    void set_inserting_piece(bool inserting) { _inserting_piece = inserting; }

protected:
    void highlightBlock(const QString &text) override;

private:
    struct Rule
    {
        QRegularExpression pattern;
        int format = 0;  // index into _formats
        int group = 0;   // the part of a match that is coloured: 0 for the whole match
        QString needle;  // text that every match contains (none for the number rule: a digit)
    };
    // A waiting range of character positions, from inclusive, to exclusive.
    struct Range
    {
        int from = 0;
        int to = 0;
        bool fresh = false; // every line inside was made by the change and has no formats yet
    };

    // Index of format among the distinct formats, added when new. Index 0 stands for none.
    int _format_index(const QTextCharFormat &format);
    // Calls set(start, length, format index) for every colouring of one line, in order.
    template <typename Set> void _colour_line(const QString &text, Set &&set) const;
    void _on_contents_change(int from, int removed, int added);
    // Colours the lines of a change from inside the document's report of it.
    void _colour_in_change(int from, int removed, int added);
    void _add_waiting(int from, int to, bool fresh);
    void _remove_waiting(int from, int to);
    // Colours the whole blocks holding positions from..to outside of QSyntaxHighlighter's own
    // pass and returns the position after the last block coloured. fresh: the lines were never
    // coloured (a line that stays without colours then needs no layout).
    int _colour_blocks(int from, int to, bool fresh);

    QList<Rule> _rules;
    QRegularExpression _comment_pattern;
    int _comment_format = 0;
    QList<QTextCharFormat> _formats; // distinct formats; [0] is the empty one
    QList<Range> _waiting;           // in document order, disjoint
    bool _replacing_text = false;
    bool _inserting_piece = false;
    std::vector<unsigned char> _kinds; // per character format index, reused line after line
};

} // namespace ostrel
