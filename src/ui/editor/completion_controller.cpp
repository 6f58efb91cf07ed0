#include "ui/editor/completion_controller.h"

#include "core/python/member_completion.h"
#include "core/python/module_attributes.h"
#include "core/run/environment_modules.h"
#include "ui/editor/signature_tip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScopeGuard>
#include <QStringListModel>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>

namespace ostrel {

namespace {

bool is_word_char(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Whether a "(" opened in this text (the caret's line up to the caret) is still open at its end,
// read roughly: strings and comments of the line are skipped, brackets matched. It decides only
// whether the signature analysis is worth running at all.
bool has_open_call(QStringView line)
{
    QList<QChar> open;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('#'))
            break;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < line.size() && line[j] != c)
                j += line[j] == QLatin1Char('\\') ? 2 : 1;
            if (j >= line.size())
                return false; // the caret is inside a string
            i = j;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            open << c;
        } else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && !open.isEmpty()) {
            open.removeLast();
        }
    }
    return open.contains(QLatin1Char('('));
}

// The caret as the analysis counts it: 1-based line, UTF-16 column in that line.
std::pair<int, int> line_and_column(const QTextCursor &cursor)
{
    return {cursor.blockNumber() + 1, cursor.positionInBlock()};
}

} // namespace

QString CompletionController::loading_text()
{
    return tr("Loading…");
}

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
        if (now && now != _editor && now != _completer->popup()) {
            hide_popup();
            _tip->hide();
            _tip_key.reset(); // worked out again when the keys come back
        }
    });

    _pool.setMaxThreadCount(1);
    _environment_modules = new EnvironmentModules(this);
    connect(_environment_modules, &EnvironmentModules::loaded, this, &CompletionController::_module_loaded);

    _tip = new SignatureTip(editor);
    _tip->hide();
    _tip_timer = new QTimer(this);
    _tip_timer->setSingleShot(true);
    connect(_tip_timer, &QTimer::timeout, this, &CompletionController::_update_tip);
    editor->installEventFilter(this);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &CompletionController::_schedule_tip);
    connect(editor, &QPlainTextEdit::textChanged, this, &CompletionController::_schedule_tip);
}

CompletionController::~CompletionController()
{
    // A worker still analysing reports to this object: it ends first.
    _pool.clear();
    _pool.waitForDone();
}

void CompletionController::_on_model_reset()
{
    // A list written by someone else (the ranked list of a diagnostics pass) supersedes the
    // member list, unless the cursor still stands after that list's ".": then the new list is
    // kept aside for later and the members stay.
    if (_setting_module_attributes || !_offer)
        return;
    if (_offer_active()) {
        _ranked_backup = _model->stringList();
        _setting_module_attributes = true;
        const auto done = qScopeGuard([this] { _setting_module_attributes = false; });
        _model->setStringList(_offer->loading ? QStringList{loading_text()} : _offer->names);
        // The reset left an open popup without a current row: show it again on the names.
        if (_completer->popup()->isVisible())
            _show();
        return;
    }
    _offer.reset();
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
    if (_offer && _offer->loading && _offer_active())
        _completer->setCompletionPrefix(QString());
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

    const auto [top_left, bottom_left] = _caret_line_corners();
    QRect available = _available_screen(top_left);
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
    if (_offer && _offer->loading && _offer_active()) {
        // Nothing to write yet: the names are still being read.
        popup->hide();
        return true;
    }
    QTextCursor cursor = word_cursor(_editor->textCursor());
    cursor.insertText(value);
    _editor->setTextCursor(cursor);
    popup->hide();
    return true;
}

bool CompletionController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _editor) {
        // Escape with the popup closed closes the tip, until the caret leaves that call. The key
        // goes on to the editor, whose own uses of it (ending multi-occurrence editing) stay.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && _tip->isVisible()) {
            _dismissed_tip = _tip->signature_text();
            _tip->hide();
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched != _completer->popup())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        reposition();
        if (_tip->isVisible())
            _place_tip();
        break;
    case QEvent::Hide:
        // The tip may go back to its own side of the line.
        if (_tip->isVisible())
            _place_tip();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!_positioning)
            reposition();
        if (_tip->isVisible())
            _place_tip();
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

int CompletionController::_dot_before_word() const
{
    const QTextCursor word = word_cursor(_editor->textCursor());
    const int start = word.hasSelection() ? word.selectionStart() : _editor->textCursor().position();
    if (start < 1 || _editor->document()->characterAt(start - 1) != QLatin1Char('.'))
        return -1;
    return start - 1;
}

QString CompletionController::_module_before_word() const
{
    const int dot = _dot_before_word();
    const QTextDocument *doc = _editor->document();
    if (dot < 1)
        return {};
    // The dotted name ending at that ".": word characters and dots, back to the first other one.
    int begin = dot;
    while (begin > 0 && (is_word_char(doc->characterAt(begin - 1)) || doc->characterAt(begin - 1) == QLatin1Char('.')))
        --begin;
    QString name;
    for (int i = begin; i < dot; ++i)
        name += doc->characterAt(i);
    // "x.os." or ".os." is an attribute of something else, not the module.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String(".."))
        || module_attributes(name).isEmpty())
        return {};
    return name;
}

bool CompletionController::_offer_active() const
{
    if (!_offer || _offer->dot.isNull())
        return false;
    const int dot = _offer->dot.position();
    return _editor->document()->characterAt(dot) == QLatin1Char('.') && _dot_before_word() == dot
        && _offer->dot.block().text().left(_offer->dot.positionInBlock()) == _offer->receiver;
}

bool CompletionController::_has_context() const
{
    if (!_word_under_cursor().isEmpty())
        return true;
    return _offer_active();
}

void CompletionController::_set_offer(Offer offer)
{
    if (!_offer)
        _ranked_backup = _model->stringList();
    _offer = std::move(offer);
    _setting_module_attributes = true;
    const auto done = qScopeGuard([this] { _setting_module_attributes = false; });
    const QStringList list = _offer->loading ? QStringList{loading_text()} : _offer->names;
    if (_model->stringList() != list)
        _model->setStringList(list);
}

void CompletionController::_offer_ranked_list()
{
    if (!_offer)
        return;
    _setting_module_attributes = true;
    const auto done = qScopeGuard([this] { _setting_module_attributes = false; });
    _model->setStringList(_ranked_backup);
    _offer.reset();
    _ranked_backup.clear();
}

QStringList CompletionController::_module_folders() const
{
    const CompletionContext context = _context ? _context() : CompletionContext();
    QStringList folders;
    if (!context.file_path.isEmpty())
        folders << QFileInfo(context.file_path).absolutePath();
    if (!context.project_folder.isEmpty() && !folders.contains(QFileInfo(context.project_folder).absoluteFilePath()))
        folders << QFileInfo(context.project_folder).absoluteFilePath();
    return folders;
}

void CompletionController::_take_members(const QTextCursor &dot, const std::optional<MemberCompletion> &members)
{
    Offer offer;
    offer.dot = dot;
    offer.receiver = dot.block().text().left(dot.positionInBlock());
    if (members && !members->members.isEmpty()) {
        offer.names = members->members;
    } else if (members && !members->module.isEmpty()) {
        // A module the build-time lists do not know: one of the project's own files, else a
        // package of the project's environment.
        if (const std::optional<QStringList> names = _project_modules.names(members->module, _module_folders())) {
            offer.names = *names;
        } else {
            const CompletionContext context = _context ? _context() : CompletionContext();
            const EnvironmentModules::Lookup found = _environment_modules->lookup(context.interpreter, members->module);
            if (found.state == EnvironmentModules::State::Failed)
                return;
            offer.loading = found.state == EnvironmentModules::State::Loading;
            offer.module = members->module;
            offer.names = found.names;
        }
    } else {
        // No evident type: a module of the build-time lists written without its import.
        const QString module = _module_before_word();
        if (module.isEmpty())
            return;
        offer.names = module_attributes(module);
    }
    if (!offer.loading && offer.names.isEmpty())
        return;
    _set_offer(std::move(offer));
}

bool CompletionController::_offer_members_here()
{
    const int dot = _dot_before_word();
    if (dot < 0)
        return false;
    QTextCursor dot_cursor(_editor->document());
    dot_cursor.setPosition(dot);
    // The same "." as the offer already made: its list stands.
    if (_offer && !_offer->dot.isNull() && _offer->dot.position() == dot && _offer_active())
        return true;
    if (_editor->document()->characterCount() > MAX_ANALYSIS_CHARS) {
        _take_members(dot_cursor, std::nullopt);
        return _offer_active();
    }
    const auto [line, column] = line_and_column(_editor->textCursor());
    const int request = ++_member_request;
    if (_editor->document()->characterCount() <= INLINE_ANALYSIS_CHARS) {
        _take_members(dot_cursor, member_completion(_editor->toPlainText(), line, column));
        return _offer_active();
    }
    // A long text: worked out on the worker, offered when the answer is in and the caret still
    // stands after the same ".". The worker sees copies of plain values only.
    _pending_dot = dot_cursor;
    const QString text = _editor->toPlainText();
    _pool.start([this, text, line, column, request] {
        if (request != _member_request)
            return;
        auto members = std::make_shared<std::optional<MemberCompletion>>(member_completion(text, line, column));
        QMetaObject::invokeMethod(
            this,
            [this, members, request] {
                if (request != _member_request || _pending_dot.isNull())
                    return;
                const QTextCursor answered = _pending_dot;
                _pending_dot = QTextCursor();
                if (_dot_before_word() != answered.position())
                    return;
                _take_members(answered, *members);
                if (_offer_active()) {
                    _completer->setCompletionPrefix(_word_under_cursor());
                    _show();
                }
            },
            Qt::QueuedConnection);
    });
    return false;
}

void CompletionController::_module_loaded(const QString &, const QString &module)
{
    if (!_offer || !_offer->loading || _offer->module != module)
        return;
    const bool active = _offer_active();
    const bool was_open = _completer->popup()->isVisible();
    const QTextCursor dot = _offer->dot;
    _offer_ranked_list();
    if (!active)
        return;
    std::optional<MemberCompletion> members = MemberCompletion();
    members->module = module;
    _take_members(dot, members);
    if (was_open || _offer_active()) {
        _completer->setCompletionPrefix(_word_under_cursor());
        _show();
    }
}

void CompletionController::after_dot()
{
    // Called once the "." is in: nothing is typed after it yet, so the whole list is offered, and
    // the popup stays open on the empty word after the ".".
    if (!_offer_members_here())
        return;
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
    // Right after "name." a diagnostics pass over the now parsable text has put the ranked list
    // back; the member names are what the user is after there.
    if (_offer_active())
        _set_offer(*_offer);
    else if (_dot_before_word() < 0 || !_offer_members_here())
        _offer_ranked_list();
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
    if (_dot_before_word() < 0 || !_offer_members_here())
        _offer_ranked_list();
    _completer->setCompletionPrefix(_word_under_cursor());
    _show();
}

void CompletionController::take_ranked_list(const QStringList &list, bool from_worker)
{
    // An equal list is left in place, so an open popup keeps its filter and current row.
    if (from_worker && _offer) {
        // A member list is on offer: the ranked list waits behind it.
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

void CompletionController::_schedule_tip()
{
    // Once per turn of the event loop: an edit moves the caret and changes the text together.
    const bool long_text = _editor->document()->characterCount() > INLINE_ANALYSIS_CHARS;
    if (long_text || !_tip_timer->isActive())
        _tip_timer->start(long_text ? LONG_TEXT_TIP_DELAY_MS : 0);
}

void CompletionController::_update_tip()
{
    const QTextCursor caret = _editor->textCursor();
    // What the tip depends on changes only with the brackets, commas, "=" and quotes of the
    // caret's line and where the caret stands among them: letters typed into an argument leave
    // the tip as it is, and cost no analysis of the whole text.
    const QString line_text = caret.block().text();
    const auto skeleton = [](QStringView text) {
        QString out;
        for (const QChar c : text) {
            if (!c.isLetterOrNumber() && c != QLatin1Char('_') && !c.isSpace())
                out += c;
        }
        return out;
    };
    if (_editor->document()->characterCount() > MAX_ANALYSIS_CHARS) {
        _tip->hide();
        return;
    }
    const TipKey key{caret.blockNumber(), _editor->document()->blockCount(), caret.hasSelection(),
                     skeleton(line_text), int(skeleton(QStringView(line_text).left(caret.positionInBlock())).size())};
    if (_tip_key && *_tip_key == key)
        return;
    _tip_key = key;
    if (!_tip->isVisible() || caret.hasSelection()) {
        // Only a caret on a line with a "(" before it can be inside a call that the tip is not
        // showing yet (one started on an earlier line is followed once the tip is up).
        const QString before = caret.block().text().left(caret.positionInBlock());
        if (caret.hasSelection() || !has_open_call(before)) {
            _tip->hide();
            _dismissed_tip.clear();
            return;
        }
    }
    // The tip goes with the keyboard, as the popup does (which has it while it is open).
    const QWidget *focus = QApplication::focusWidget();
    if (focus && focus != _editor && focus != _completer->popup()) {
        _tip->hide();
        _tip_key.reset();
        return;
    }
    const auto [line, column] = line_and_column(caret);
    const int request = ++_tip_request;
    const auto take = [this](const std::optional<CallSignature> &signature) {
        if (!signature) {
            _tip->hide();
            _dismissed_tip.clear();
            return;
        }
        if (signature->label == _dismissed_tip)
            return;
        _dismissed_tip.clear();
        _tip->set_signature(*signature);
        _tip->show();
        _place_tip();
    };
    if (_editor->document()->characterCount() <= INLINE_ANALYSIS_CHARS) {
        take(call_signature(_editor->toPlainText(), line, column));
        return;
    }
    const QString text = _editor->toPlainText();
    _pool.start([this, text, line, column, request, take] {
        if (request != _tip_request)
            return;
        auto signature = std::make_shared<std::optional<CallSignature>>(call_signature(text, line, column));
        QMetaObject::invokeMethod(
            this,
            [this, signature, request, take] {
                if (request == _tip_request)
                    take(*signature);
            },
            Qt::QueuedConnection);
    });
}

std::pair<QPoint, QPoint> CompletionController::_caret_line_corners() const
{
    const QRect cursor_rect = _editor->cursorRect();
    return {_editor->viewport()->mapToGlobal(cursor_rect.topLeft()),
            _editor->viewport()->mapToGlobal(cursor_rect.bottomLeft())};
}

QRect CompletionController::_available_screen(const QPoint &point) const
{
    if (_screen_override)
        return *_screen_override;
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void CompletionController::_place_tip()
{
    const QSize size = _tip->sizeHint();
    const auto [top_left, bottom_left] = _caret_line_corners();
    const QRect available = _available_screen(top_left);
    const int left = std::min(std::max(top_left.x(), available.left()),
                              std::max(available.left(), available.right() - size.width()));
    const QRect above(QPoint(left, top_left.y() - size.height() - 2), size);
    const QRect below(QPoint(left, bottom_left.y() + 3), size);
    // Above the line, where the popup (below the line unless it had no room there) is not; never
    // over the popup and never over the line being typed.
    QAbstractItemView *popup = _completer->popup();
    const QRect popup_rect = popup->isVisible() ? popup->geometry() : QRect();
    const bool popup_above = popup_rect.isValid() && popup_rect.bottom() < top_left.y();
    QRect chosen = popup_above ? below : above;
    const QRect other = popup_above ? above : below;
    if (chosen.intersects(popup_rect) || (!available.isEmpty() && !available.contains(chosen))) {
        if (!other.intersects(popup_rect) && (available.isEmpty() || available.contains(other)))
            chosen = other;
    }
    _tip->setGeometry(chosen);
}

} // namespace ostrel
