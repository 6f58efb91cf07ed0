#include "ui/editor/completion_controller.h"

#include "core/python/module_attributes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScopeGuard>
#include <QStringListModel>
#include <QTextBlock>

#include <algorithm>

namespace ostrel {

namespace {

bool is_word_char(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

CompletionController::CompletionController(QPlainTextEdit *editor) : QObject(editor), _editor(editor)
{
    _model = new QStringListModel(this);
    _completer = new QCompleter(_model, this);
    _completer->setWidget(editor);
    _completer->setCompletionMode(QCompleter::PopupCompletion);
    _completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Up on the first entry and Down on the last keep the highlight where it is: wrapping would
    // leave nothing highlighted for a moment, and Enter on a one-entry list after Down would then
    // make a new line instead of taking the entry the user chose.
    _completer->setWrapAround(false);
    // The completer installed its own filter when popup() created the list; a filter installed
    // later runs first, so Tab reaches us before the completer treats it as "accept and close".
    _completer->popup()->installEventFilter(this);

    connect(_model, &QAbstractItemModel::modelReset, this, &CompletionController::reposition);
    connect(_model, &QAbstractItemModel::rowsInserted, this, &CompletionController::reposition);
    connect(_model, &QAbstractItemModel::rowsRemoved, this, &CompletionController::reposition);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &CompletionController::reposition);
    connect(editor, &QPlainTextEdit::updateRequest, this, &CompletionController::reposition);
    connect(_model, &QAbstractItemModel::modelReset, this, &CompletionController::_on_model_reset);
    // The list goes with the keyboard: when another widget takes it (a click, F6 to another
    // pane) the list closes instead of staying open over the pane the keys now go to. While the
    // list is open the editor has already lost the focus to it, so its own focus-out says nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != _editor && now != _completer->popup())
            hide_popup();
    });
}

void CompletionController::_on_model_reset()
{
    // A list written by someone else (the ranked list of a diagnostics pass) supersedes the
    // module attributes, unless the cursor still stands after that module's ".": then the new
    // list is kept aside for later and the module's names stay.
    if (_setting_module_attributes || _module.isEmpty())
        return;
    const QString module = _module;
    if (_module_before_word() == module) {
        _ranked_backup = _model->stringList();
        _setting_module_attributes = true;
        const auto done = qScopeGuard([this] { _setting_module_attributes = false; });
        _model->setStringList(module_attributes(module));
        // The reset left an open popup without a current row: show it again on the names.
        if (_completer->popup()->isVisible())
            _show();
        return;
    }
    _module.clear();
    _ranked_backup.clear();
}

QTextCursor CompletionController::word_cursor(const QTextCursor &caret)
{
    QTextCursor cursor = caret;
    cursor.select(QTextCursor::WordUnderCursor);
    const QString selected = cursor.selectedText();
    if (selected.isEmpty() || is_word_char(selected.front()))
        return cursor;
    // Right after a word and before punctuation, Qt selects the punctuation: "print(le|)" gives
    // ")". The word is the one that ends at the cursor; without one there is no word at all.
    const int position = caret.position();
    cursor.setPosition(position);
    if (position > 0 && is_word_char(caret.document()->characterAt(position - 1))) {
        QTextCursor before = cursor;
        before.setPosition(position - 1);
        before.select(QTextCursor::WordUnderCursor);
        if (before.selectionEnd() == position && is_word_char(before.selectedText().front()))
            return before;
    }
    return cursor;
}

QString CompletionController::_word_under_cursor() const
{
    return word_cursor(_editor->textCursor()).selectedText();
}

void CompletionController::_show()
{
    const QRect rect = _editor->cursorRect();
    QAbstractItemView *popup = _completer->popup();
    if (!_has_context()) {
        popup->hide();
        return;
    }
    _completer->complete(rect);
    // complete() filtered the list anew: its first entry is highlighted, and nobody chose it.
    _chosen_with_keys = false;
    if (!popup->currentIndex().isValid() && popup->model() && popup->model()->rowCount() > 0)
        popup->setCurrentIndex(popup->model()->index(0, 0));
    reposition();
}

QAbstractItemView *CompletionController::popup() const
{
    return _completer->popup();
}

void CompletionController::hide_popup()
{
    if (!_completer->popup()->isVisible())
        return;
    _completer->popup()->hide();
}

void CompletionController::reposition()
{
    if (_positioning || !_completer->popup()->isVisible())
        return;
    if (!_has_context())
        _completer->popup()->hide();
    else
        _position();
}

void CompletionController::_position()
{
    QAbstractItemView *popup = _completer->popup();
    if (!popup->isVisible())
        return;
    // The guard also covers adjustSize(): its resize would otherwise come back through the
    // event filter and place the popup once more from inside this placement.
    _positioning = true;
    const auto clear_flag = qScopeGuard([this] { _positioning = false; });
    popup->setGeometry(_geometry());
}

QRect CompletionController::_geometry()
{
    QAbstractItemView *popup = _completer->popup();
    popup->adjustSize();
    const int rows = popup->model() ? popup->model()->rowCount() : 0;
    int row_height = popup->sizeHintForRow(0);
    if (row_height <= 0)
        row_height = std::max(1, QFontMetrics(popup->font()).height() + 8);
    const int width = std::max(1, popup->sizeHint().width());
    const int height = std::max(1, std::min(rows, MAX_VISIBLE_ROWS) * row_height + 2 * popup->frameWidth() + 8);

    const QRect cursor_rect = _editor->cursorRect();
    const QPoint top_left = _editor->viewport()->mapToGlobal(cursor_rect.topLeft());
    const QPoint bottom_left = _editor->viewport()->mapToGlobal(cursor_rect.bottomLeft());
    QRect available;
    if (_screen_override) {
        available = *_screen_override;
    } else {
        QScreen *screen = QGuiApplication::screenAt(top_left);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            available = screen->availableGeometry();
    }
    // Never over the window's title and menu bars, nor anything else above the text.
    available.setTop(std::max(available.top(), _editor->viewport()->mapToGlobal(QPoint(0, 0)).y()));
    return place_popup(top_left, bottom_left, QSize(width, height), available);
}

QRect CompletionController::place_popup(const QPoint &top_left, const QPoint &bottom_left, const QSize &size,
                                        const QRect &available)
{
    const int width = size.width();
    int height = size.height();
    const int left = std::min(std::max(top_left.x(), available.left()), std::max(available.left(), available.right() - width));
    const int room_above = top_left.y() - available.top() - 6;
    const int room_below = available.bottom() - bottom_left.y() - 4;
    // Below the line being typed, so that neither it nor the lines just above it are hidden.
    int top = 0;
    if (height <= room_below || std::max(room_above, room_below) < 1) {
        top = bottom_left.y() + 4;
    } else if (height <= room_above) {
        top = top_left.y() - height - 4;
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

bool CompletionController::accept()
{
    QAbstractItemView *popup = _completer->popup();
    if (!popup->isVisible())
        return false;
    const QString value = popup->currentIndex().data().toString();
    if (value.isEmpty())
        return false;
    QTextCursor cursor = word_cursor(_editor->textCursor());
    cursor.insertText(value);
    _editor->setTextCursor(cursor);
    popup->hide();
    return true;
}

bool CompletionController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _completer->popup())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        reposition();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!_positioning)
            reposition();
        break;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Tab:
            if (accept())
                return true;
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The completer or the list moves the highlight: the user is choosing.
            _chosen_with_keys = true;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString CompletionController::_module_before_word() const
{
    const QTextCursor word = word_cursor(_editor->textCursor());
    const int start = word.hasSelection() ? word.selectionStart() : _editor->textCursor().position();
    const QTextDocument *doc = _editor->document();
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

bool CompletionController::_has_context() const
{
    if (!_word_under_cursor().isEmpty())
        return true;
    return !_module.isEmpty() && _module_before_word() == _module;
}

void CompletionController::_offer_module_attributes(const QString &module)
{
    if (_module == module)
        return;
    if (_module.isEmpty())
        _ranked_backup = _model->stringList();
    _setting_module_attributes = true;
    const auto done = qScopeGuard([this] { _setting_module_attributes = false; });
    // The generated lists are already in character-code order.
    _model->setStringList(module_attributes(module));
    _module = module;
}

void CompletionController::_offer_ranked_list()
{
    if (_module.isEmpty())
        return;
    _setting_module_attributes = true;
    const auto done = qScopeGuard([this] { _setting_module_attributes = false; });
    _model->setStringList(_ranked_backup);
    _module.clear();
    _ranked_backup.clear();
}

void CompletionController::after_dot()
{
    // Called once the "." is in: nothing is typed after it yet, so the whole list is offered, and
    // the popup stays open on the empty word after the module's ".".
    const QString module = _module_before_word();
    if (module.isEmpty())
        return;
    _offer_module_attributes(module);
    _completer->setCompletionPrefix(QString());
    _show();
}

void CompletionController::after_typing(const QString &text)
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
    _show();
}

bool CompletionController::enter()
{
    if (!_completer->popup()->isVisible())
        return false;
    if (_chosen_with_keys && accept())
        return true;
    // Closed before the new line goes in: a word at the start of the next line would keep it open.
    _completer->popup()->hide();
    return false;
}

void CompletionController::complete_here()
{
    const QString module = _module_before_word();
    if (module.isEmpty())
        _offer_ranked_list();
    else
        _offer_module_attributes(module);
    _completer->setCompletionPrefix(_word_under_cursor());
    _show();
}

void CompletionController::take_ranked_list(const QStringList &list, bool from_worker)
{
    // An equal list is left in place, so an open popup keeps its filter and current row.
    if (from_worker && !_module.isEmpty()) {
        // A module's attribute names are on offer: the ranked list waits behind them.
        _ranked_backup = list;
        return;
    }
    if (_model->stringList() == list)
        return;
    QAbstractItemView *popup = _completer->popup();
    const bool reopen = from_worker && popup->isVisible();
    const QString current = reopen ? popup->currentIndex().data().toString() : QString();
    const bool chosen = _chosen_with_keys;
    _model->setStringList(list);
    if (!reopen)
        return;
    // The popup was filtered for the word being typed: filter the new list the same way and keep
    // the highlighted name when it is still there.
    _show();
    if (QAbstractItemModel *shown = popup->model(); shown && popup->isVisible()) {
        const QModelIndexList same = shown->match(shown->index(0, 0), Qt::DisplayRole, current, 1, Qt::MatchExactly);
        if (!same.isEmpty()) {
            popup->setCurrentIndex(same.first());
            _chosen_with_keys = chosen;
        }
    }
}

} // namespace ostrel
