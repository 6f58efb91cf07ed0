#include "ui/run/debug_session.h"

#include "core/run/output_rules.h"
#include "ui/editor/editor.h"
#include "ui/run/inline_output.h"
#include "ui/run/run_session.h"
#include "ui/run/variables_view.h"

#include <QFileInfo>
#include <QTimer>

namespace ostrel {

DebugSession::DebugSession(RunSession *run, InlineInputOutput *output, CodeEditor *editor, VariablesView *view,
                           std::function<QString()> open_file, QObject *parent)
    : QObject(parent), _run(run), _output(output), _editor(editor), _view(view), _open_file(std::move(open_file))
{
    connect(_run, &RunSession::running_changed, this, &DebugSession::_on_run_changed);
    connect(_editor->debug_marks(), &DebugMarks::breakpoints_changed, this, &DebugSession::_on_breakpoints_changed);
    connect(_editor->document(), &QTextDocument::contentsChanged, this, &DebugSession::_on_text_changed);
    connect(_view, &VariablesView::continue_requested, this, &DebugSession::resume);
    connect(_view, &VariablesView::step_over_requested, this, &DebugSession::step_over);
    connect(_view, &VariablesView::step_into_requested, this, &DebugSession::step_into);
    connect(_view, &VariablesView::step_out_requested, this, &DebugSession::step_out);
    connect(_view, &VariablesView::stop_requested, this, &DebugSession::stop);
    // A line typed at the paused prompt runs in the stopped frame.
    connect(_run, &RunSession::debug_line_submitted, this, [this](const QString &text) {
        if (_channel)
            _channel->send_line(text);
    });
}

void DebugSession::start(const QString &path, const QString &folder, const QStringList &issues,
                         const QStringList &possible_problems)
{
    if (_active)
        stop();
    _end();
    // A channel still being read after the last program's end goes now, so that nothing it
    // says lands in this session's output.
    delete _retiring;

    if (issues.isEmpty() && !QFileInfo(_script_path).isFile()) {
        _output->clear();
        _report(tr("The debugger is missing from this installation: %1\n").arg(_script_path));
        return;
    }
    if (issues.isEmpty()) {
        _channel = new DebugChannel(this);
        if (!_channel->listen()) {
            _report(tr("The debugger could not be started: %1\n").arg(_channel->error_string()));
            delete _channel;
            _channel = nullptr;
            return;
        }
        connect(_channel, &DebugChannel::connected, this, &DebugSession::_on_connected);
        connect(_channel, &DebugChannel::stopped, this, &DebugSession::_on_stopped);
        connect(_channel, &DebugChannel::breakpoints_set, this, &DebugSession::_on_breakpoints_set);
        connect(_channel, &DebugChannel::detached, this, &DebugSession::_on_detached);
        connect(_channel, &DebugChannel::protocol_error, this, &DebugSession::_on_protocol_error);
        connect(_channel, &DebugChannel::prompt_ready, _run, &RunSession::show_debug_prompt);
        connect(_channel, &DebugChannel::variables_changed, this, &DebugSession::_on_variables_changed);
    }
    _path = path;
    _canonical_path = QFileInfo(path).canonicalFilePath();
    const QStringList arguments =
        _channel ? debugger_arguments(_script_path, _channel->address(), folder, path) : QStringList();
    _run->start_debug(path, folder, issues, arguments, possible_problems);
    if (!_run->is_running() || !_channel) {
        // The issue report, or a start that failed (and was reported).
        _end();
        return;
    }
    _active = true;
    _view->show_running();
    emit active_changed(true);
    emit status_changed(tr("status: debugging"));
}

void DebugSession::resume()
{
    if (_send(&DebugChannel::resume))
        emit resumed();
}

void DebugSession::step_over()
{
    _send(&DebugChannel::step_over);
}

void DebugSession::step_into()
{
    _send(&DebugChannel::step_into);
}

void DebugSession::step_out()
{
    _send(&DebugChannel::step_out);
}

bool DebugSession::_send(void (DebugChannel::*command)())
{
    if (!is_paused())
        return false;
    _before_command();
    (_channel->*command)();
    return true;
}

void DebugSession::stop()
{
    if (!_active)
        return;
    // A courtesy to the debugger; what really ends the program is the run's kill of its tree.
    if (_channel && _channel->is_connected())
        _channel->stop();
    _run->stop();
}

void DebugSession::_on_variables_changed(const QList<DebugVariable> &variables)
{
    if (!_previous)
        return;
    // The stop as it is after the typed line: its values marked where the line changed them.
    DebugStop shown = *_previous;
    shown.variables = variables;
    mark_changed_variables(*_previous, shown);
    _view->show_stop(shown);
    _view->set_source_changed(_source_changed);
    _previous = std::move(shown);
}

void DebugSession::_before_command()
{
    _run->end_debug_prompt();
    _editor->debug_marks()->set_execution_line(0);
    _view->show_running();
    emit paused_changed(false);
}

void DebugSession::_on_connected()
{
    // The breakpoints set before the start go to the debugger while it waits at the first line.
    const QList<int> lines = _editor->debug_marks()->breakpoint_lines();
    if (_is_debugged_file_open() && !lines.isEmpty())
        _channel->set_breakpoints(_path, lines);
}

void DebugSession::_on_stopped(const DebugStop &stop)
{
    // Output and stops travel apart: what the program printed before the stop is shown first.
    _run->flush_output();
    DebugStop shown = stop;
    if (_previous)
        mark_changed_variables(*_previous, shown);
    _view->show_stop(shown);
    _view->set_source_changed(_source_changed);
    _editor->debug_marks()->set_execution_line(_is_open_file(stop.file) ? stop.line : 0);
    _previous = std::move(shown);
    emit paused_changed(true);
    emit status_changed((_source_changed ? tr("status: paused at line %1 (source changed)") : tr("status: paused at line %1"))
                            .arg(stop.line));
}

void DebugSession::_on_breakpoints_set(const QString &file, const QList<int> &lines)
{
    // The debugger's answer moves breakpoints on lines without code to the next line with some.
    if (_is_open_file(file))
        _editor->debug_marks()->set_breakpoint_lines(lines);
}

void DebugSession::_on_breakpoints_changed(const QList<int> &lines)
{
    if (_active && _channel && _channel->is_connected() && _is_debugged_file_open())
        _channel->set_breakpoints(_path, lines);
}

void DebugSession::_report_detached(const QString &reason)
{
    const QString why = reason == QLatin1String("settrace")
                            ? tr("the program set a trace function of its own")
                            : tr("the program went deeper than the recursion limit allows");
    _report(tr("\nDebugging stopped: %1. The program runs on without the debugger.\n").arg(why));
}

void DebugSession::_on_detached(const QString &reason)
{
    _report_detached(reason);
    _editor->debug_marks()->set_execution_line(0);
    _view->show_running();
    emit paused_changed(false);
}

void DebugSession::_on_protocol_error(const QString &message)
{
    _report(tr("\nThe debugger sent a message Ostrel cannot read (%1). The program was stopped.\n")
                .arg(message));
    stop();
}

void DebugSession::_on_run_changed(bool running)
{
    if (!running && _active)
        _end();
}

void DebugSession::_on_text_changed()
{
    if (!_active)
        return;
    if (!_is_debugged_file_open()) {
        // Another file took the editor: the mark belongs to none of its lines.
        _editor->debug_marks()->set_execution_line(0);
        return;
    }
    if (_source_changed)
        return;
    _source_changed = true;
    _view->set_source_changed(true);
    _editor->debug_marks()->set_execution_source_changed(true);
    emit status_changed(tr("Source changed: the debugger goes on in the code it started with"));
}

void DebugSession::_end()
{
    const bool was_active = _active;
    _run->end_debug_prompt();
    _active = false;
    _source_changed = false;
    _editor->debug_marks()->set_execution_source_changed(false);
    _previous.reset();
    if (_channel) {
        _channel->disconnect(this);
        if (_channel->is_connected()) {
            // The program's end can be noticed before the channel's last messages are read (a
            // "detached" just before the end): they are still read, and reported, until the
            // debugger's side closes or a second has passed.
            delete _retiring;
            _retiring = _channel;
            connect(_channel, &DebugChannel::detached, this, &DebugSession::_report_detached);
            connect(_channel, &DebugChannel::disconnected, _channel, &QObject::deleteLater);
            QTimer::singleShot(1000, _channel, &QObject::deleteLater);
        } else {
            _channel->close();
            _channel->deleteLater();
        }
        _channel = nullptr;
    }
    _editor->debug_marks()->set_execution_line(0);
    if (was_active) {
        _view->show_idle(tr("Debugging ended"));
        emit paused_changed(false);
        emit active_changed(false);
    }
}

void DebugSession::_report(const QString &text)
{
    _output->append_output(text, ThemeColour::OutputError);
}

bool DebugSession::_is_debugged_file_open() const
{
    // The session's own file was resolved once at the start; only the open file is looked up.
    const QString open = _open_file ? _open_file() : QString();
    return !open.isEmpty() && !_canonical_path.isEmpty() && QFileInfo(open).canonicalFilePath() == _canonical_path;
}

bool DebugSession::_is_open_file(const QString &file) const
{
    const QString open = _open_file ? _open_file() : QString();
    if (open.isEmpty() || file.isEmpty())
        return false;
    const QString canonical_open = QFileInfo(open).canonicalFilePath();
    return !canonical_open.isEmpty() && canonical_open == QFileInfo(file).canonicalFilePath();
}

} // namespace ostrel
