#pragma once
// VariablesView: the Variables tab of a debug session. It shows where the program stopped (with
// "source changed" once the file is edited), the call chain, the exception of an exception stop,
// and a table of the frame's locals and the module's globals (name, type, value; rows whose value
// changed since the last stop highlighted), with buttons for the stepping commands.
#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ostrel {

struct DebugStop;
struct DebugVariable;
struct DebugReturn;

class VariablesView : public QWidget
{
    Q_OBJECT
public:
    explicit VariablesView(QWidget *parent = nullptr);

    // Shows a stop (its variables already marked as changed or not) and enables the buttons.
    void show_stop(const DebugStop &stop);
    // The program has ended and its shell follows: its module variables (marked as changed or
    // not), the stepping buttons off.
    void show_program_end(const QList<DebugVariable> &variables);
    // The program runs on: the table stays as it was, only Stop is enabled.
    void show_running();
    // No session: everything cleared, the buttons disabled, `message` in the header.
    void show_idle(const QString &message = QString());
    // The file was edited during the session: the header says so.
    void set_source_changed(bool changed);

signals:
    void continue_requested();
    void step_over_requested();
    void step_into_requested();
    void step_out_requested();
    void stop_requested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _set_buttons(bool paused, bool active);
    // Refills the table: the returned value's row first (when given), then the variables.
    void _fill_table(const QList<DebugVariable> &variables, const DebugReturn *returned, bool mark_globals);
    // The Name column fits its longest name, up to a third of the table's width.
    void _fit_name_column();
    void _update_header();

    QLabel *_header = nullptr;
    QLabel *_call_stack = nullptr;
    QLabel *_exception = nullptr;
    QTableWidget *_table = nullptr;
    QPushButton *_continue = nullptr;
    QPushButton *_step_over = nullptr;
    QPushButton *_step_into = nullptr;
    QPushButton *_step_out = nullptr;
    QPushButton *_stop = nullptr;
    QString _where;
    bool _source_changed = false;
};

} // namespace ostrel
