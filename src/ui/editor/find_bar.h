#pragma once
// FindBar: the bar above the editor that finds every case-insensitive occurrence of the typed
// text, highlights them in the editor's search layer, counts them and steps through them.
#include <QTextCursor>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrel {

class CodeEditor;

class FindBar : public QWidget
{
    Q_OBJECT
public:
    // Starts hidden. Its widgets carry the object names "search_input", "search_prev",
    // "search_next", "search_count" and "search_close".
    explicit FindBar(CodeEditor *editor, QWidget *parent = nullptr);

    // Shows the bar and puts the keyboard focus into its field; the field keeps its text.
    void open();
    // Hides the bar, empties the field and removes the match highlights.
    void close_bar();
    // Selects the next (+1) or previous (-1) match, wrapping around at either end.
    void step(int delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _find_all(const QString &pattern);
    // The editor holds a new text: the matches of the old one go, and the next step searches anew.
    void _forget_matches();
    void _select_match(int index);
    void _show_count();

    CodeEditor *_editor;
    QLineEdit *_search_input;
    QPushButton *_search_prev;
    QPushButton *_search_next;
    QLabel *_search_count;
    QPushButton *_search_close;
    // One cursor per match, in document order; they move with later edits of the document.
    QList<QTextCursor> _search_matches;
    int _search_index = -1;
};

} // namespace ostrel
