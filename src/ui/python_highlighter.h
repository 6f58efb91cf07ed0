#pragma once
// PythonHighlighter: colours Python text line by line with an ordered list of regular-expression
// rules (keywords, built-in names, def and class names, numbers, strings, names in braces), then a
// comment pass. Later matches overwrite earlier ones, and the comment pass wins over every rule.
// No block state is kept: each line is coloured on its own, so a string or comment never carries
// over to the next line and an edit never re-colours the lines after it.
//
// A change of a few lines is coloured at once, inside the change, as QSyntaxHighlighter does. A
// big one (opening a file, a large paste) would stop the window for as long as colouring every
// new line takes, so its lines wait: colour_now() colours those about to be shown (the editor
// calls it before painting), and a zero timer colours the rest a few milliseconds at a time.
// Waiting ranges move with later edits; either way every line ends with the same formats.
#include <QElapsedTimer>
#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTimer>

#include <vector>

namespace ostrel {

class PythonHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit PythonHighlighter(QTextDocument *document);
    ~PythonHighlighter() override;

    // True while lines are still waiting to be coloured.
    bool pending() const { return !_waiting.isEmpty(); }
    // Colours now the waiting lines that hold a character of positions from..to.
    void colour_now(int from, int to);
    // While set, every change replaces the whole text (as setPlainText does): its lines are new.
    void set_replacing_text(bool replacing) { _replacing_text = replacing; }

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
    // coloured (a line that stays without colours then needs no layout). With a clock, stops
    // once budget_ns have passed on it.
    int _colour_blocks(int from, int to, bool fresh, const QElapsedTimer *clock = nullptr, qint64 budget_ns = 0);
    // One slice of the background colouring.
    void _colour_some();

    QList<Rule> _rules;
    QRegularExpression _comment_pattern;
    int _comment_format = 0;
    QList<QTextCharFormat> _formats; // distinct formats; [0] is the empty one
    QList<Range> _waiting;           // in document order, disjoint
    QTimer _timer;
    bool _replacing_text = false;
    std::vector<unsigned char> _kinds; // per character format index, reused line after line
};

} // namespace ostrel
