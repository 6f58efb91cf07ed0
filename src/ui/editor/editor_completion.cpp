// The completion popup of CodeEditor: the word under the cursor, showing, placing, accepting,
// and the module-attribute lists.
#include "ui/editor/editor.h"

#include "core/python/module_attributes.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScopeGuard>
#include <QStringListModel>
#include <QTextBlock>

#include <algorithm>

namespace ostrel {

void CodeEditor::_setup_completion()
{
    _completion_model = new QStringListModel(this);
    _positioning_completion_popup = false;
    _completer = new QCompleter(_completion_model, this);
    _completer->setWidget(this);
    _completer->setCompletionMode(QCompleter::PopupCompletion);
    _completer->setCaseSensitivity(Qt::CaseInsensitive);
    // The completer installed its own filter when popup() created the list; a filter installed
    // later runs first, so Tab reaches us before the completer treats it as "accept and close".
    _completer->popup()->installEventFilter(this);

    connect(_completion_model, &QAbstractItemModel::modelReset, this, &CodeEditor::_reposition_completion_popup);
    connect(_completion_model, &QAbstractItemModel::rowsInserted, this, &CodeEditor::_reposition_completion_popup);
    connect(_completion_model, &QAbstractItemModel::rowsRemoved, this, &CodeEditor::_reposition_completion_popup);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::_reposition_completion_popup);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::_reposition_completion_popup);

    // A list written by someone else (the ranked list of a diagnostics pass) supersedes the
    // module attributes, unless the cursor still stands after that module's ".": then the new
    // list is kept aside for later and the module's names stay.
    connect(_completion_model, &QAbstractItemModel::modelReset, this, [this] {
        if (_setting_module_attributes || _completion_module.isEmpty())
            return;
        const QString module = _completion_module;
        if (_module_before_word() == module) {
            _completion_ranked_backup = _completion_model->stringList();
            _setting_module_attributes = true;
            const auto done = qScopeGuard([this] { _setting_module_attributes = false; });
            _completion_model->setStringList(module_attributes(module));
            // The reset left an open popup without a current row: show it again on the names.
            if (_completer->popup()->isVisible())
                _show_completion();
            return;
        }
        _completion_module.clear();
        _completion_ranked_backup.clear();
    });
}

namespace {

bool is_word_char(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

QTextCursor CodeEditor::_word_cursor() const
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    const QString selected = cursor.selectedText();
    if (selected.isEmpty() || is_word_char(selected.front()))
        return cursor;
    // Right after a word and before punctuation, Qt selects the punctuation: "print(le|)" gives
    // ")". The word is the one that ends at the cursor; without one there is no word at all.
    const int position = textCursor().position();
    cursor.setPosition(position);
    if (position > 0 && is_word_char(document()->characterAt(position - 1))) {
        QTextCursor before = cursor;
        before.setPosition(position - 1);
        before.select(QTextCursor::WordUnderCursor);
        if (before.selectionEnd() == position && is_word_char(before.selectedText().front()))
            return before;
    }
    return cursor;
}

QString CodeEditor::_word_under_cursor() const
{
    return _word_cursor().selectedText();
}

void CodeEditor::_show_completion()
{
    const QRect rect = cursorRect();
    QAbstractItemView *popup = _completer->popup();
    if (!_has_completion_context()) {
        popup->hide();
        return;
    }
    _completer->complete(rect);
    if (!popup->currentIndex().isValid() && popup->model() && popup->model()->rowCount() > 0)
        popup->setCurrentIndex(popup->model()->index(0, 0));
    _reposition_completion_popup();
}

QAbstractItemView *CodeEditor::completion_popup() const
{
    return _completer->popup();
}

void CodeEditor::hide_completion_popup()
{
    if (!_completer || !_completer->popup()->isVisible())
        return;
    _completer->popup()->hide();
}

void CodeEditor::_reposition_completion_popup()
{
    if (_positioning_completion_popup || !_completer || !_completer->popup()->isVisible())
        return;
    if (!_has_completion_context())
        _completer->popup()->hide();
    else
        _position_completion_popup();
}

void CodeEditor::_position_completion_popup()
{
    QAbstractItemView *popup = _completer->popup();
    if (!popup->isVisible())
        return;
    // The guard also covers adjustSize(): its resize would otherwise come back through the
    // event filter and place the popup once more from inside this placement.
    _positioning_completion_popup = true;
    const auto clear_flag = qScopeGuard([this] { _positioning_completion_popup = false; });
    popup->setGeometry(_completion_popup_geometry());
}

QRect CodeEditor::_completion_popup_geometry()
{
    QAbstractItemView *popup = _completer->popup();
    popup->adjustSize();
    const int rows = popup->model() ? popup->model()->rowCount() : 0;
    int row_height = popup->sizeHintForRow(0);
    if (row_height <= 0)
        row_height = std::max(1, QFontMetrics(popup->font()).height() + 8);
    const int width = std::max(1, popup->sizeHint().width());
    const int height = std::max(1, rows * row_height + 2 * popup->frameWidth() + 8);

    const QRect cursor_rect = cursorRect();
    const QPoint top_left = viewport()->mapToGlobal(cursor_rect.topLeft());
    const QPoint bottom_left = viewport()->mapToGlobal(cursor_rect.bottomLeft());
    QRect available;
    if (_completion_screen_override) {
        available = *_completion_screen_override;
    } else {
        QScreen *screen = QGuiApplication::screenAt(top_left);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            available = screen->availableGeometry();
    }
    return place_completion_popup(top_left, bottom_left, QSize(width, height), available);
}

QRect CodeEditor::place_completion_popup(const QPoint &top_left, const QPoint &bottom_left, const QSize &size,
                                          const QRect &available)
{
    const int width = size.width();
    int height = size.height();
    const int left = std::min(std::max(top_left.x(), available.left()), std::max(available.left(), available.right() - width));
    const int room_above = top_left.y() - available.top() - 6;
    const int room_below = available.bottom() - bottom_left.y() - 4;
    int top = 0;
    if (height <= room_above) {
        top = top_left.y() - height - 4;
    } else if (height <= room_below || std::max(room_above, room_below) < 1) {
        top = bottom_left.y() + 4;
    } else {
        // Too tall for either side (a module's long list): the side with more room, cut to fit,
        // so the popup neither covers the line being typed nor runs off the screen out of reach.
        // Its list scrolls.
        height = std::max(room_above, room_below);
        top = room_above > room_below ? top_left.y() - height - 4 : bottom_left.y() + 4;
    }
    if (top + height > available.bottom())
        top = available.bottom() - height;
    if (top < available.top())
        top = available.top();
    return QRect(left, top, width, height);
}

bool CodeEditor::_accept_completion()
{
    QAbstractItemView *popup = _completer->popup();
    if (!popup->isVisible())
        return false;
    const QString value = popup->currentIndex().data().toString();
    if (value.isEmpty())
        return false;
    QTextCursor cursor = _word_cursor();
    cursor.insertText(value);
    setTextCursor(cursor);
    popup->hide();
    return true;
}

bool CodeEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (!_completer || watched != _completer->popup())
        return QPlainTextEdit::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        _reposition_completion_popup();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!_positioning_completion_popup)
            _reposition_completion_popup();
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab && _accept_completion())
            return true;
        break;
    default:
        break;
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

QString CodeEditor::_module_before_word() const
{
    const QTextCursor word = _word_cursor();
    const int start = word.hasSelection() ? word.selectionStart() : textCursor().position();
    const QTextDocument *doc = document();
    if (start < 2 || doc->characterAt(start - 1) != QLatin1Char('.'))
        return {};
    // The dotted name ending at that ".": word characters and dots, back to the first other one.
    int begin = start - 1;
    while (begin > 0 && (is_word_char(doc->characterAt(begin - 1)) || doc->characterAt(begin - 1) == QLatin1Char('.')))
        --begin;
    QString name;
    for (int i = begin; i < start - 1; ++i)
        name += doc->characterAt(i);
    // "x.os." or ".os." is an attribute of something else, not the module.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String(".."))
        || module_attributes(name).isEmpty())
        return {};
    return name;
}

bool CodeEditor::_has_completion_context() const
{
    if (!_word_under_cursor().isEmpty())
        return true;
    return !_completion_module.isEmpty() && _module_before_word() == _completion_module;
}

void CodeEditor::_offer_module_attributes(const QString &module)
{
    if (_completion_module == module)
        return;
    if (_completion_module.isEmpty())
        _completion_ranked_backup = _completion_model->stringList();
    _setting_module_attributes = true;
    const auto done = qScopeGuard([this] { _setting_module_attributes = false; });
    // The generated lists are already in character-code order.
    _completion_model->setStringList(module_attributes(module));
    _completion_module = module;
}

void CodeEditor::_offer_ranked_list()
{
    if (_completion_module.isEmpty())
        return;
    _setting_module_attributes = true;
    const auto done = qScopeGuard([this] { _setting_module_attributes = false; });
    _completion_model->setStringList(_completion_ranked_backup);
    _completion_module.clear();
    _completion_ranked_backup.clear();
}

void CodeEditor::_trigger_module_attributes()
{
    // Called once the "." is in: nothing is typed after it yet, so the whole list is offered, and
    // the popup stays open on the empty word after the module's ".".
    const QString module = _module_before_word();
    if (module.isEmpty())
        return;
    _offer_module_attributes(module);
    _completer->setCompletionPrefix(QString());
    _show_completion();
}

void CodeEditor::_complete_after_typing(const QString &text)
{
    if (text.isEmpty())
        return;
    const bool letters = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (!letters && !digits && text != QLatin1String("_"))
        return;
    const QString word = _word_under_cursor();
    if (word.isEmpty())
        return;
    // Right after "math." a diagnostics pass over the now parsable text has put the ranked list
    // back; the attribute names are what the user is after there.
    const QString module = _module_before_word();
    if (module.isEmpty())
        _offer_ranked_list();
    else
        _offer_module_attributes(module);
    _completer->setCompletionPrefix(word);
    _show_completion();
}

} // namespace ostrel
