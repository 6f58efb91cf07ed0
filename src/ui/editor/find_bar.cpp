#include "ui/editor/find_bar.h"

#include "ui/editor/editor.h"
#include "ui/window/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

namespace ostrel {

namespace {

QPushButton *bar_button(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFixedWidth(28);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: none;"));
    return button;
}

// Start positions of the matches of pattern in text: case-insensitive, anywhere inside words,
// each search from the end of the previous match, so matches never overlap.
QList<int> match_starts(const QString &text, const QString &pattern)
{
    QList<int> starts;
    for (qsizetype at = text.indexOf(pattern, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(pattern, at + pattern.size(), Qt::CaseInsensitive))
        starts.append(int(at));
    return starts;
}

} // namespace

FindBar::FindBar(CodeEditor *editor, QWidget *parent) : QWidget(parent), _editor(editor)
{
    setObjectName(QStringLiteral("search_bar"));
    setAccessibleName(tr("Find bar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    _search_input = new QLineEdit(this);
    _search_input->setObjectName(QStringLiteral("search_input"));
    _search_input->setPlaceholderText(tr("Find in file (Ctrl+F)"));
    _search_input->setAccessibleName(tr("Find in file"));
    _search_input->installEventFilter(this);
    _search_prev = bar_button(QStringLiteral("▲"), QStringLiteral("search_prev"), this);
    _search_next = bar_button(QStringLiteral("▼"), QStringLiteral("search_next"), this);
    _search_prev->setAccessibleName(tr("Previous match"));
    _search_next->setAccessibleName(tr("Next match"));
    _search_count = new QLabel(QString(), this);
    _search_count->setObjectName(QStringLiteral("search_count"));
    _search_close = bar_button(QStringLiteral("✕"), QStringLiteral("search_close"), this);
    _search_close->setAccessibleName(tr("Close the find bar"));
    layout->addWidget(_search_input);
    layout->addWidget(_search_prev);
    layout->addWidget(_search_next);
    layout->addWidget(_search_count);
    layout->addWidget(_search_close);
    hide();

    connect(_search_input, &QLineEdit::textChanged, this, &FindBar::_find_all);
    connect(_search_prev, &QPushButton::clicked, this, [this] { step(-1); });
    connect(_search_next, &QPushButton::clicked, this, [this] { step(+1); });
    connect(_search_close, &QPushButton::clicked, this, &FindBar::close_bar);
    connect(_editor, &CodeEditor::text_replaced, this, &FindBar::_forget_matches);
}

void FindBar::open()
{
    show();
    _search_input->setFocus();
}

void FindBar::close_bar()
{
    hide();
    _search_input->clear();
    _editor->clear_highlights(CodeEditor::HighlightLayer::SearchMatches);
}

void FindBar::step(int delta)
{
    if (_search_matches.isEmpty()) {
        // Nothing found yet in this text (it may have replaced the one searched): search it.
        if (!_search_input->text().isEmpty())
            _find_all(_search_input->text());
        return;
    }
    _select_match(_search_index + delta);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _search_input && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            step(key->modifiers() & Qt::ShiftModifier ? -1 : +1);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close_bar();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::_find_all(const QString &pattern)
{
    _search_matches.clear();
    _search_index = -1;
    if (pattern.isEmpty()) {
        _editor->clear_highlights(CodeEditor::HighlightLayer::SearchMatches);
        _search_count->clear();
        return;
    }
    // One pass over the text and one update of the editor's layer, whatever the number of matches.
    QString text = _editor->raw_text();
    // QTextDocument::find, which stepping relies on for the same matches, sees a no-break space as a space.
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    const QList<int> starts = match_starts(text, pattern);
    QTextDocument *doc = _editor->document();
    QTextCharFormat format;
    // The matches carry their own text colour: the syntax colours would not all read on it.
    set_background_role(format, ThemeColour::FindMatch);
    set_foreground_role(format, ThemeColour::MatchText);
    QList<QTextEdit::ExtraSelection> highlights;
    highlights.reserve(starts.size());
    _search_matches.reserve(starts.size());
    {
        // Inside an edit block a cursor does not work out its horizontal position, which would
        // lay out and shape every line holding a match. Nothing is edited.
        QTextCursor block(doc);
        block.beginEditBlock();
        for (int start : starts) {
            QTextCursor match(doc);
            match.setPosition(start);
            match.setPosition(start + int(pattern.size()), QTextCursor::KeepAnchor);
            _search_matches.append(match);
            highlights.append({match, format});
        }
        block.endEditBlock();
    }
    _editor->set_highlights(CodeEditor::HighlightLayer::SearchMatches, highlights);
    if (_search_matches.isEmpty())
        _show_count();
    else
        _select_match(0);
}

void FindBar::_forget_matches()
{
    if (_search_matches.isEmpty() && _search_count->text().isEmpty())
        return;
    _search_matches.clear();
    _search_index = -1;
    _editor->clear_highlights(CodeEditor::HighlightLayer::SearchMatches);
    _search_count->clear();
}

void FindBar::_select_match(int index)
{
    const int count = int(_search_matches.size());
    _search_index = ((index % count) + count) % count;
    _editor->setTextCursor(_search_matches.at(_search_index));
    _editor->centerCursor();
    _show_count();
}

void FindBar::_show_count()
{
    _search_count->setText(tr("%1 of %2").arg(_search_index + 1).arg(_search_matches.size()));
}

} // namespace ostrel
