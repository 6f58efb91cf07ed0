// The find bar: every case-insensitive match of the field's text, counted and stepped through.
#include "ui/main_window.h"

#include "ui/editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

// Searches the editor's whole document for each new pattern, keeps the matches as cursors and
// paints them as extra selections. Both a new search and stepping go through _select_search_index,
// which records the current match and makes it the editor's own selection.
void MainWindow::_open_search()
{
    _search_bar->show();
    _search_input->setFocus();
}

void MainWindow::_close_search()
{
    _search_bar->hide();
    _search_input->clear();
    _clear_search_highlights();
}

void MainWindow::_on_search_text_changed(const QString &text)
{
    _find_all_in_editor(text);
}

void MainWindow::_find_all_in_editor(const QString &pattern)
{
    // Must come before the new matches are painted, since _highlight_range only adds to what is
    // there.
    _clear_search_highlights();
    if (pattern.isEmpty()) {
        _search_count->clear();
        return;
    }
    QList<QTextCursor> matches;
    QTextDocument *doc = editor->document();
    // Each search starts at the end of the previous match, so matches never overlap.
    for (QTextCursor match = doc->find(pattern, 0); !match.isNull(); match = doc->find(pattern, match))
        matches.append(match);
    _search_matches = matches;
    _search_index = matches.isEmpty() ? -1 : 0;
    _search_count->setText(QString::number(matches.size()));
    for (const QTextCursor &match : std::as_const(_search_matches))
        _highlight_range(match.selectionStart(), match.selectionEnd());
    if (!_search_matches.isEmpty())
        _select_search_index(0);
}

void MainWindow::_highlight_range(int start, int end)
{
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(QColor(QStringLiteral("#44475a")));
    selection.cursor = QTextCursor(editor->document());
    selection.cursor.setPosition(start);
    // KeepAnchor leaves the anchor at start, so the cursor selects the range rather than just
    // moving to its end.
    selection.cursor.setPosition(end, QTextCursor::KeepAnchor);
    // setExtraSelections replaces the whole list, so the present one is extended; otherwise only
    // the last match would stay highlighted.
    QList<QTextEdit::ExtraSelection> selections = editor->extraSelections();
    selections.append(selection);
    editor->setExtraSelections(selections);
}

void MainWindow::_clear_search_highlights()
{
    editor->setExtraSelections({});
}

void MainWindow::_select_search_index(int idx)
{
    const int count = int(_search_matches.size());
    if (count == 0)
        return;
    // Wraps both ways. With 3 matches, index 3 gives 0; -1 % 3 is -1 in C++, so adding 3 gives 2,
    // the last match.
    _search_index = ((idx % count) + count) % count;
    editor->setTextCursor(_search_matches.at(_search_index));
    editor->centerCursor();
}

void MainWindow::_search_move(int step)
{
    if (_search_matches.isEmpty())
        return;
    _select_search_index(_search_index + step);
}
