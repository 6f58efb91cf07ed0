#include "ui/run/run_session.h"

#include "core/run/error_explanations.h"
#include "core/run/output_rules.h"
#include "core/run/package_manager.h"
#include "core/run/run_shell.h"
#include "core/run/runner.h"
#include "core/run/traceback_links.h"
#include "ui/run/explanation_output.h"
#include "ui/run/inline_output.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>

#include <utility>

namespace ostrel {

namespace {

// An issue message's line: "Line 2: Expected ':'.", in the words of the language in use.
QRegularExpression issue_line_pattern()
{
    // escape() puts a backslash before every character but letters, digits and "_", "%" too.
    QString pattern = QRegularExpression::escape(QCoreApplication::translate("Issue", "Line %1: %2"));
    pattern.replace(QLatin1String("\\%1"), QLatin1String("(\\d+)")).replace(QLatin1String("\\%2"), QLatin1String("(.*)"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern), QRegularExpression::DotMatchesEverythingOption);
}
// The output kept for finding the traceback a run ends with: far more than any traceback's
// last frames, and the search runs once per run.
constexpr qsizetype OUTPUT_TAIL_CHARS = 256 * 1024;

} // namespace

RunSession::RunSession(PythonRunner *runner, InlineInputOutput *view, QObject *parent)
    : QObject(parent), _runner(runner), _view(view)
{
    connect(_runner, &PythonRunner::output_ready, this, &RunSession::_append_output);
    // A shell answers a line that only continues a statement at once; one that runs code for
    // longer than this may be reading input().
    _type_ahead_timer = new QTimer(this);
    _type_ahead_timer->setSingleShot(true);
    _type_ahead_timer->setInterval(250);
    connect(_type_ahead_timer, &QTimer::timeout, this, [this] {
        for (const QString &line : std::exchange(_typed_ahead, {}))
            _runner->write_input(line + u'\n');
    });
    connect(_runner, &PythonRunner::finished, this, &RunSession::_on_finished);
    connect(_runner, &PythonRunner::start_failed, this, &RunSession::_on_start_failed);
    connect(_view, &InlineInputOutput::input_submitted, this, &RunSession::_send_input);
    connect(_view, &InlineInputOutput::history_requested, this, &RunSession::_on_history);
    // Ctrl+C without a selection, as in a console (Python prints its KeyboardInterrupt).
    connect(_view, &InlineInputOutput::interrupt_requested, this, &RunSession::_on_interrupt);
    _view->set_traceback_links(true);
    connect(_view, &InlineInputOutput::traceback_link_clicked, this, &RunSession::traceback_link_clicked);
    connect(_view, &InlineInputOutput::link_clicked, this, [this](const QString &target) {
        const QStringList parts = target.split(u':');
        if (parts.size() == 3 && parts.first() == QLatin1String("issue"))
            emit issue_link_clicked(parts.at(1).toInt(), parts.at(2).toInt());
        else if (parts.size() == 2 && parts.first() == QLatin1String("install"))
            emit install_link_clicked(parts.at(1));
        else if (const auto place = code_line_of_target(target))
            emit traceback_link_clicked(place->first, place->second);
    });
}

bool RunSession::is_running() const
{
    return _runner->is_running() && !_in_shell;
}

void RunSession::start(const QString &path, const QString &folder, const QStringList &issues,
                       const QStringList &possible_problems)
{
    _start(path, folder, issues, {}, possible_problems);
}

void RunSession::start_debug(const QString &path, const QString &folder, const QStringList &issues,
                             const QStringList &interpreter_arguments, const QStringList &possible_problems)
{
    _start(path, folder, issues, interpreter_arguments, possible_problems);
}

void RunSession::flush_output()
{
    _runner->read_pending_output();
}

void RunSession::_start(const QString &path, const QString &folder, const QStringList &issues,
                        const QStringList &interpreter_arguments, const QStringList &possible_problems)
{
    if (_in_shell) {
        end_shell();
        _runner->wait_for_end(2000);
    }
    if (_runner->is_running()) {
        // The old program ends (its stop and finish lines go with the view's old text) before
        // the new one starts.
        stop();
        _runner->wait_for_end(2000);
    }
    _drop_shell();
    _shell_exit_code.reset();
    _history.clear();
    _history_at = 0;
    _history_draft.clear();
    _previous_globals.clear();
    _shell_ended = false;
    _debug_prompt = false;
    _dangling_prompt = false;
    _line_tail.clear();
    _active_prompt.clear();
    _output_tail.clear();
    _stopped = false;
    _explained = false;
    _colouring.reset();
    _folder = folder;
    _program = path;
    _view->suspend_input();
    _view->clear();

    if (!issues.isEmpty()) {
        const int count = int(issues.size());
        // Two texts, so that English reads right with no translation loaded; each is a plural
        // form entry for the languages with more forms.
        _append_report(count == 1 ? tr("Code Issues  (%n problem)\n", nullptr, count)
                                  : tr("Code Issues  (%n problems)\n", nullptr, count));
        _append_report(tr("Project Path: %1\n\n").arg(folder));
        _append_issue_lines(issues);
        emit running_changed(false);
        emit status_changed(tr("status: ready"));
        return;
    }

    // Likely mistakes Python may still run past (a misspelt or undefined name fails only when
    // that line runs): listed, and the program runs below them.
    if (!possible_problems.isEmpty()) {
        _append_report(tr("Possible problems (%1):\n").arg(possible_problems.size()));
        _append_issue_lines(possible_problems);
        _append_report(QStringLiteral("\n"));
    }

    if (interpreter_arguments.isEmpty()) {
        _append_output(tr("Running at %1\n").arg(path));
        if (!_start_with_shell(path, folder))
            _runner->run_file(path, folder);
    } else {
        _append_output(tr("Debugging at %1\n").arg(path));
        _runner->run_with_arguments(interpreter_arguments, folder);
    }
    if (!_runner->is_running())
        return; // the start failed at once and has been reported
    _view->set_interrupt_enabled(true);
    emit running_changed(true);
    emit status_changed(tr("status: running"));
    // An answer area waits after the output for the whole run, with the keyboard, so that what
    // the user types goes to the program whether or not it prints a recognisable prompt.
    _view->start_input(true);
    // The list is read first: the "Running at" line and the empty answer line below it do not
    // push it out of a low pane; the program's own output, as it comes, is followed as always.
    if (!possible_problems.isEmpty())
        _view->verticalScrollBar()->setValue(0);
}

bool RunSession::_start_with_shell(const QString &path, const QString &folder)
{
    if (_runner_script.isEmpty() || !QFileInfo(_runner_script).isFile())
        return false;
    auto *channel = new ShellChannel(this);
    // Without its channel the program still runs, directly and without a shell.
    if (!channel->listen()) {
        delete channel;
        return false;
    }
    connect(channel, &ShellChannel::program_ended, this, &RunSession::_on_program_ended);
    connect(channel, &ShellChannel::prompt_ready, this, &RunSession::_on_shell_prompt);
    connect(channel, &ShellChannel::globals_changed, this, &RunSession::_on_shell_globals);
    connect(channel, &ShellChannel::protocol_error, this, &RunSession::_on_shell_protocol_error);
    // The facts of the error the program ended with, from its own process: the explanation under
    // the traceback names the values involved.
    connect(channel, &ShellChannel::error_reported, this, &RunSession::explain_error);
    _shell = channel;
    // The program is named as a direct run names it, so sys.argv[0] and __file__ are its path.
    _runner->run_with_arguments(runner_arguments(_runner_script, channel->address(), folder, path), folder);
    return true;
}

void RunSession::_drop_shell()
{
    if (!_shell)
        return;
    _shell->disconnect(this);
    _shell->close();
    _shell->deleteLater();
    _shell = nullptr;
}

void RunSession::end_shell()
{
    if (!_in_shell)
        return;
    _shell_ended = true;
    _view->suspend_input();
    _drop_shell();
    // Closing the channel alone lets the runner end, but a thread of the program could hold the
    // process up: the whole tree goes, as a stopped run's does.
    _runner->stop();
}

void RunSession::_on_program_ended(int exit_code, bool shell)
{
    // Without a shell the process's own end reports the run; with one, the finish line waits for
    // the shell's first prompt, so the two appear together and in order.
    if (shell && _runner->is_running() && !_in_shell)
        _shell_exit_code = exit_code;
}

void RunSession::_on_shell_prompt(const QString &prompt)
{
    // Output and the channel travel apart: what the program (or the last shell line) printed is
    // in the process's output pipe before the prompt is sent, and is shown first.
    _runner->read_pending_output();
    if (!_in_shell) {
        if (!_shell_exit_code)
            return;
        _active_prompt.clear();
        _line_tail.clear();
        _view->stop_input();
        _in_shell = true;
        _report_end(*_shell_exit_code);
        _shell_exit_code.reset();
        emit shell_changed(true);
    }
    _active_prompt.clear();
    _line_tail.clear();
    _colouring.reset();
    _view->append_output(prompt, ThemeColour::Output);
    _dangling_prompt = true;
    // The answer line stays where the user left it: the prompt takes the keyboard from nowhere.
    _view->ensure_input_open();
    _type_ahead_timer->stop();
    if (!_typed_ahead.isEmpty()) {
        // Shown after its prompt as though typed there, so its output starts on a line of its own.
        const QString line = _typed_ahead.takeFirst();
        if (!line.isEmpty())
            _view->append_output(line + u'\n', ThemeColour::Answer);
        _send_shell_line(line, true);
    }
}

void RunSession::show_debug_prompt(const QString &prompt)
{
    // What the program printed before the stop, or the last line before its prompt, comes first.
    _runner->read_pending_output();
    if (!_runner->is_running())
        return;
    _debug_prompt = true;
    if (!_dangling_prompt || prompt != QLatin1String(">>> ")) {
        _view->append_output(prompt, ThemeColour::Output);
        _dangling_prompt = true;
    }
    _view->ensure_input_open();
}

void RunSession::_on_shell_globals(const QList<DebugVariable> &variables)
{
    QList<DebugVariable> marked = variables;
    if (!_previous_globals.isEmpty()) {
        QHash<QString, QString> before;
        for (const DebugVariable &variable : std::as_const(_previous_globals))
            before.insert(variable.name, variable.value);
        for (DebugVariable &variable : marked) {
            const auto found = before.constFind(variable.name);
            variable.changed = found == before.constEnd() || *found != variable.value;
        }
    }
    _previous_globals = variables;
    emit shell_variables_changed(marked);
}

void RunSession::_on_shell_protocol_error(const QString &message)
{
    _view->append_output(tr("\nThe shell sent a message Ostrel cannot read (%1). The program was stopped.\n").arg(message),
                         ThemeColour::OutputError);
    if (_in_shell)
        end_shell();
    else
        stop();
}

void RunSession::_on_interrupt()
{
    // At a shell's prompt the line being typed stays in the view as typed, and is dropped (the
    // shell answers with KeyboardInterrupt and a new prompt), as in a console.
    const bool at_prompt = _in_shell && _shell && !_shell->prompt().isEmpty();
    if (at_prompt && _view->input_open() && !_view->input_text().isEmpty()) {
        _view->stop_input();
        _dangling_prompt = false;
        _view->start_input(_view->hasFocus());
    }
    _runner->interrupt();
}

void RunSession::_on_history(int direction)
{
    const bool at_prompt = _debug_prompt || (_in_shell && _shell && !_shell->prompt().isEmpty());
    if (!at_prompt || _history.isEmpty())
        return;
    if (_history_at == _history.size())
        _history_draft = _view->input_text();
    const qsizetype next = std::clamp<qsizetype>(_history_at + direction, 0, _history.size());
    if (next == _history_at)
        return;
    _history_at = next;
    _view->replace_input(next == _history.size() ? _history_draft : _history.at(next));
}

void RunSession::stop()
{
    if (_in_shell) {
        // A shell line that runs is interrupted, as Ctrl+C would; at the prompt the shell ends.
        if (_shell && _shell->is_connected() && _shell->prompt().isEmpty())
            _runner->interrupt();
        else
            end_shell();
        return;
    }
    if (!_runner->is_running())
        return;
    _view->stop_input();
    _active_prompt.clear();
    _stopped = true;
    _runner->stop();
    _append_output(tr("\n\nThe program was stopped."));
    emit status_changed(tr("Killed"));
}

void RunSession::_send_input(const QString &text)
{
    if (!_runner->is_running())
        return;
    // At the shell's prompt (or a paused debugger's) the line goes over the private channel;
    // while a shell line runs, an answer goes to that line's input() as a run's does.
    const bool to_shell = _in_shell && _shell && !_shell->prompt().isEmpty();
    if (to_shell || _debug_prompt) {
        _send_shell_line(text, to_shell);
        return;
    }
    if (_in_shell && _type_ahead_timer->isActive()) {
        // The last line's answer has not come yet: most likely the shell's next prompt.
        // An empty line shows its line break when the prompt takes it.
        _typed_ahead.append(text);
        _view->stop_input();
        _view->start_input(_view->hasFocus());
        return;
    }
    _view->stop_input();
    _active_prompt.clear();
    _runner->write_input(text + u'\n');
    _view->start_input(_view->hasFocus());
}

void RunSession::_send_shell_line(const QString &text, bool to_shell)
{
    if (!text.trimmed().isEmpty() && (_history.isEmpty() || _history.last() != text))
        _history.append(text);
    _history_at = _history.size();
    _history_draft.clear();
    _debug_prompt = false;
    _dangling_prompt = false;
    _view->stop_input();
    // An empty line ends a compound statement; it still ends its line in the view.
    if (text.isEmpty())
        _view->append_output(QStringLiteral("\n"), ThemeColour::Output);
    if (to_shell && _shell->send_line(text))
        _type_ahead_timer->start();
    else if (!to_shell)
        emit debug_line_submitted(text);
    _view->start_input(_view->hasFocus());
}

void RunSession::_append_output(const QString &text)
{
    if (_dangling_prompt && !text.isEmpty()) {
        _dangling_prompt = false;
        _view->append_output(QStringLiteral("\n"), ThemeColour::Output);
    }
    for (const OutputColouring::Piece &piece : _colouring.split(text))
        _view->append_output(piece.text, piece.error ? ThemeColour::OutputError : ThemeColour::Output);
    _line_tail = next_line_tail(_line_tail, text);
    _output_tail += text;
    if (_output_tail.size() > 2 * OUTPUT_TAIL_CHARS)
        _output_tail.remove(0, _output_tail.size() - OUTPUT_TAIL_CHARS);
    if (text.isEmpty() || !_runner->is_running())
        return;
    const QString prompt = prompt_in_tail(_line_tail);
    if (prompt.isEmpty() || prompt == _active_prompt)
        return;
    _active_prompt = prompt;
    // The area is already open after the output (unless the run is being stopped); a prompt is
    // what moves the keyboard back to it.
    if (_view->input_open()) {
        // First, so that a popup the window closes for it cannot hand the focus back.
        emit prompt_shown(prompt);
        _view->setFocus(Qt::OtherFocusReason);
    }
}

void RunSession::_append_issue_lines(const QStringList &messages)
{
    // Each issue is a link to its place in the code; the n-th issue of a line is told apart
    // from the others on it by its number.
    QHash<int, int> on_line;
    const QRegularExpression issue_line = issue_line_pattern();
    for (const QString &message : messages) {
        _append_report(QStringLiteral("\u2022 "));
        const QRegularExpressionMatch line = issue_line.match(message);
        if (line.hasMatch()) {
            const int number = line.captured(1).toInt();
            const int nth = on_line[number]++;
            // "Line N" is the link, as a traceback's location is: what comes before the message
            // without the colon and space that part it from it ("Line 3", "Zeile 3", "第 3 行").
            qsizetype link_length = line.capturedStart(2);
            while (link_length > 0 && (message.at(link_length - 1).isSpace() || message.at(link_length - 1) == u':'
                                       || message.at(link_length - 1) == u'\uff1a'))
                --link_length;
            append_linked_line(*_view, message, link_length, QStringLiteral("issue:%1:%2").arg(number).arg(nth),
                               ThemeColour::ErrorText);
        } else {
            _append_report(message + u'\n');
        }
    }
}

void RunSession::_append_report(const QString &text)
{
    _view->append_output(text, ThemeColour::ErrorText);
}

void RunSession::_on_finished(int exit_code)
{
    _active_prompt.clear();
    _line_tail.clear();
    _view->stop_input();
    _view->set_interrupt_enabled(false);
    _drop_shell();
    _shell_exit_code.reset();
    if (_in_shell) {
        // The run's end was reported when the shell began; now only the shell goes.
        _in_shell = false;
        _output_tail.clear();
        // exit() typed in the shell ends the process with its own status, which is shown.
        _append_output(_shell_ended ? tr("\nThe shell has ended.\n")
                                    : tr("\nThe shell has ended (exit code %1).\n").arg(exit_code));
        _shell_ended = false;
        emit shell_changed(false);
        return;
    }
    _report_end(exit_code);
}

void RunSession::_report_end(int exit_code)
{
    const std::optional<TracebackLocation> frame =
        exit_code != 0 ? last_traceback_frame(_output_tail) : std::nullopt;
    // The explanation of the error the program ended with, under its traceback, from its text.
    if (exit_code != 0 && !_stopped && !_explained) {
        if (const std::optional<ErrorFacts> facts = error_facts_from_output(_output_tail, _program, _folder))
            append_error_explanation(*_view, ostrel::explain_error(*facts), _program);
    }
    _output_tail.clear();
    // A stopped program's exit code is the kill's, which says nothing about the program.
    if (_stopped)
        _append_output(tr("\nProcess stopped.\n"));
    else
        _append_output(tr("\nProcess finished with exit code %1. Thank You for using Ostrel!\n").arg(exit_code));
    _stopped = false;
    emit running_changed(false);
    emit status_changed(tr("status: ready"));
    if (frame)
        emit ended_in_traceback(frame->path, frame->line);
}

void RunSession::explain_error(const ErrorFacts &facts)
{
    if (_explained || !_runner->is_running())
        return;
    _explained = true;
    // The traceback left the program before the facts did: shown first, it stands above them.
    _runner->read_pending_output();
    ErrorFacts shown = facts;
    if (shown.folder.isEmpty())
        shown.folder = _folder;
    // The process leaves out what it cannot read without running the program's code (the repr of
    // a key of the program's own kind, say); the traceback printed it.
    if (shown.message.isEmpty()) {
        if (const std::optional<ErrorFacts> text = error_facts_from_output(_output_tail, _program, _folder))
            shown.message = text->message;
    }
    append_error_explanation(*_view, ostrel::explain_error(shown), _program);
}

void RunSession::_on_start_failed(const QString &program, const QString &reason)
{
    _drop_shell();
    _active_prompt.clear();
    _line_tail.clear();
    _view->suspend_input();
    _view->append_output(tr("Python could not be started (%1): %2\n").arg(program, reason),
                         ThemeColour::OutputError);
    emit running_changed(false);
    emit status_changed(tr("status: ready"));
}

} // namespace ostrel
