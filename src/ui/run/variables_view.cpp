/*
 * Builds a debug panel of a header line, five command buttons, a call chain, an exception line and
 * a three-column table, and switches it between stopped, ended, running and idle. Each of these
 * states stores its text in _where, rebuilds the header from it and sets the buttons. A stop and a
 * program end also refill the table through _fill_table, while running keeps its rows and idle
 * removes them. A click changes nothing here: it only emits a signal, and the panel waits for its
 * owner to call the next show_ method.
 */
#include "ui/run/variables_view.h"

#include "core/run/debug_channel.h"
#include "ui/window/theme.h"

#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrel {

namespace {

QPushButton *command_button(const QString &text, const QString &tooltip, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tooltip);
    // A click leaves the keyboard focus where it was, so stepping with the mouse does not take it
    // from another widget.
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(false);
    return button;
}

} // namespace

VariablesView::VariablesView(QWidget *parent) : QWidget(parent)
{
    // The tabs beside the editor may be narrow: the view then clips its row of buttons rather
    // than widening the tabs at the explorer's expense.
    setMinimumSize(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto *buttons = new QHBoxLayout;
    _header = new QLabel(this);
    _header->setObjectName(QStringLiteral("debug_header"));
    _header->setStyleSheet(QStringLiteral("font-weight: bold;"));
    buttons->addWidget(_header, 1);
    // The keys are named only in the tooltips; this class binds no shortcuts.
    _continue = command_button(tr("Continue"), tr("Continue (F5)"), "debug_continue_button", this);
    _step_over = command_button(tr("Step Over"), tr("Step Over (F10)"), "debug_step_over_button", this);
    _step_into = command_button(tr("Step Into"), tr("Step Into (F11)"), "debug_step_into_button", this);
    _step_out = command_button(tr("Step Out"), tr("Step Out (Shift+F11)"), "debug_step_out_button", this);
    _stop = command_button(tr("Stop"), tr("Stop (Ctrl+.)"), "debug_stop_button", this);
    for (QPushButton *button : {_continue, _step_over, _step_into, _step_out, _stop})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(_continue, &QPushButton::clicked, this, &VariablesView::continue_requested);
    connect(_step_over, &QPushButton::clicked, this, &VariablesView::step_over_requested);
    connect(_step_into, &QPushButton::clicked, this, &VariablesView::step_into_requested);
    connect(_step_out, &QPushButton::clicked, this, &VariablesView::step_out_requested);
    connect(_stop, &QPushButton::clicked, this, &VariablesView::stop_requested);

    _call_stack = new QLabel(this);
    _call_stack->setObjectName(QStringLiteral("call_stack_label"));
    // With Qt's automatic format, text in angle brackets could be taken for markup and vanish from
    // the label.
    _call_stack->setTextFormat(Qt::PlainText);
    _call_stack->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(_call_stack);

    _exception = new QLabel(this);
    _exception->setObjectName(QStringLiteral("exception_label"));
    _exception->setTextFormat(Qt::PlainText);
    _exception->setWordWrap(true);
    _exception->setStyleSheet(QStringLiteral("font-weight: bold;"));
    set_text_colour(_exception, ThemeColour::ErrorText);
    _exception->hide();
    layout->addWidget(_exception);

    _table = new QTableWidget(0, 3, this);
    _table->setObjectName(QStringLiteral("variables_table"));
    _table->setAccessibleName(tr("Variables"));
    _table->setHorizontalHeaderLabels({tr("Name"), tr("Type"), tr("Value")});
    _table->verticalHeader()->hide();
    _table->horizontalHeader()->setStretchLastSection(true);
    _table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _table->setSelectionBehavior(QAbstractItemView::SelectRows);
    _table->setWordWrap(false);
    layout->addWidget(_table, 1);

    // The rows of changed variables keep their highlight in the new theme's colour.
    connect(&Theme::instance(), &Theme::changed, this, [this] {
        for (int row = 0; row < _table->rowCount(); ++row) {
            for (int column = 0; column < _table->columnCount(); ++column) {
                QTableWidgetItem *item = _table->item(row, column);
                // A valid background is the only record that a cell is highlighted, so _fill_table
                // has to store an invalid QVariant for unchanged rows.
                if (item && item->data(Qt::BackgroundRole).isValid())
                    item->setData(Qt::BackgroundRole, theme_colour(ThemeColour::VariableChanged));
            }
        }
    });

    // Has to come last: it uses the labels, the table and the five buttons created above.
    show_idle();
}

// Leaves _source_changed alone, so the header's mark lasts from stop to stop until the program
// ends or the view goes idle.
void VariablesView::show_stop(const DebugStop &stop)
{
    _where = stop.reason == QLatin1String("exception")
                 ? tr("Stopped by an exception at line %1").arg(stop.line)
                 : tr("Paused at line %1").arg(stop.line);
    _update_header();
    _call_stack->setText(call_chain_text(stop));
    // The label depends on the exception data, not on the reason tested above. Type ValueError
    // with message "bad" gives "ValueError: bad"; with an empty message it gives just
    // "ValueError".
    if (stop.exception) {
        _exception->setText(stop.exception->message.isEmpty()
                                ? stop.exception->type
                                : QStringLiteral("%1: %2").arg(stop.exception->type, stop.exception->message));
        _exception->show();
    } else {
        _exception->clear();
        _exception->hide();
    }

    // The pointer refers into `stop` and is used only during this call.
    _fill_table(stop.variables, stop.returned ? &*stop.returned : nullptr, true);
    _set_buttons(true, true);
}

void VariablesView::show_program_end(const QList<DebugVariable> &variables)
{
    _where = tr("After the run");
    _source_changed = false;
    _update_header();
    _call_stack->clear();
    _exception->clear();
    _exception->hide();
    // Global marks are left off because every row here is a module variable, so the suffix would
    // tell nothing apart.
    _fill_table(variables, nullptr, false);
    _set_buttons(false, false);
}

void VariablesView::_fill_table(const QList<DebugVariable> &variables, const DebugReturn *returned, bool mark_globals)
{
    // The rows are refilled in place, with updates held back, so a step costs one repaint.
    _table->setUpdatesEnabled(false);
    // The value of the call the step just left leads the table, highlighted as new.
    const int first = returned ? 1 : 0;
    // Shrinking deletes the surplus items; growing adds cells without items, which fill_row
    // creates. Four variables and a returned value make five rows, with variable 0 in row 1.
    _table->setRowCount(int(variables.size()) + first);
    const auto fill_row = [this](int row, const QString &name, const QString &type, const QString &value,
                                 bool changed) {
        const QString cells[3] = {name, type, value};
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem *item = _table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                _table->setItem(row, column, item);
            }
            item->setText(cells[column]);
            // The value is the column most likely to be cut off, so its full text is also in the
            // tooltip.
            item->setToolTip(column == 2 ? value : QString());
            // The invalid QVariant matters because items are reused: without it a row would keep
            // the highlight of an earlier stop.
            item->setData(Qt::BackgroundRole, changed ? QVariant(theme_colour(ThemeColour::VariableChanged)) : QVariant());
        }
    };
    if (returned)
        fill_row(0, tr("%1 returned").arg(returned->function), returned->type, returned->value, true);
    for (int row = 0; row < variables.size(); ++row) {
        const DebugVariable &variable = variables.at(row);
        const QString name = mark_globals && variable.scope == DebugScope::Global
                                 ? tr("%1  (global)").arg(variable.name)
                                 : variable.name;
        fill_row(row + first, name, variable.type, variable.value, variable.changed);
    }
    // Runs before updates are turned on again, so the new column width is part of the same
    // repaint.
    _fit_name_column();
    _table->setUpdatesEnabled(true);
}

void VariablesView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The name column's limit is a share of the table's width, so it has to be worked out again
    // for each new size.
    _fit_name_column();
}

void VariablesView::_fit_name_column()
{
    // The longest name decides, but never more than a third of the table: the value matters most.
    int wanted = _table->horizontalHeader()->sectionSizeHint(0);
    const QFontMetrics metrics(_table->font());
    // The cell's own margins and the focus frame around its text.
    const int padding = 2 * _table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, _table) + 12;
    for (int row = 0; row < _table->rowCount(); ++row)
        if (const QTableWidgetItem *item = _table->item(row, 0))
            wanted = qMax(wanted, metrics.horizontalAdvance(item->text()) + padding);
    // In a table 300 wide the limit is 100: a wanted width of 140 becomes 100, and 70 stays 70.
    // The outer qMax keeps the column at least 1 wide when a tiny table makes the third round down
    // to 0.
    _table->setColumnWidth(0, qMax(1, qMin(wanted, _table->width() / 3)));
}

// The call chain and exception text of the last stop stay visible too, along with any
// source-changed mark.
void VariablesView::show_running()
{
    _where = tr("Running");
    _update_header();
    _set_buttons(false, true);
}

void VariablesView::show_idle(const QString &message)
{
    _where = message.isEmpty() ? tr("Not debugging (F5 debugs the current file)") : message;
    _source_changed = false;
    _update_header();
    _call_stack->clear();
    _exception->clear();
    _exception->hide();
    // Removes the rows and their items but keeps the column headers.
    _table->setRowCount(0);
    _set_buttons(false, false);
}

void VariablesView::set_source_changed(bool changed)
{
    if (_source_changed == changed)
        return;
    _source_changed = changed;
    _update_header();
}

void VariablesView::_update_header()
{
    // _where never contains the suffix, so the mark can come and go without the state text being
    // built again.
    _header->setText(_source_changed ? tr("%1  (source changed)").arg(_where) : _where);
}

// A stop passes (true, true), running (false, true), and both ended and idle (false, false).
void VariablesView::_set_buttons(bool paused, bool active)
{
    for (QPushButton *button : {_continue, _step_over, _step_into, _step_out})
        button->setEnabled(paused);
    _stop->setEnabled(active);
}

} // namespace ostrel
