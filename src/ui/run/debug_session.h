#pragma once
// DebugSession: one run of the current file under Ostrel's debugger. The program itself runs as
// a run does (RunSession: the Output view, inline answers, the finish line, the process tree);
// this class owns the private channel to the debugger, shows each stop (the editor's current-line
// mark, the Variables view), sends the stepping commands and the editor's breakpoints, and ends
// with the program. Nothing that arrives on the channel is executed: it is only shown.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "core/run/debug_channel.h"

namespace ostrel {

class CodeEditor;
class InlineInputOutput;
class RunSession;
class VariablesView;

class DebugSession : public QObject
{
    Q_OBJECT
public:
    // `open_file` answers which file the editor shows now (empty for an untitled text); marks go
    // only to that file. Uses the other objects for its whole life; owns none of them.
    DebugSession(RunSession *run, InlineInputOutput *output, CodeEditor *editor, VariablesView *view,
                 std::function<QString()> open_file, QObject *parent = nullptr);

    // The debugger script started with the interpreter (debugger_script_path of the resources).
    void set_script_path(const QString &path) { _script_path = path; }

    // As RunSession::start, but the program runs under the debugger and stops before its first
    // line. With issues only the report is shown. A session or run still going is ended first.
    void start(const QString &path, const QString &folder, const QStringList &issues,
               const QStringList &possible_problems = {});
    // The debugged program is running (stopped or not).
    bool is_active() const { return _active; }
    // Stopped at a line, waiting for a command.
    bool is_paused() const { return _active && _channel && _channel->is_paused(); }

    void resume();
    void step_over();
    void step_into();
    void step_out();
    // Ends the program with everything it started; nothing when no session runs.
    void stop();

signals:
    void active_changed(bool active);
    // A stop was shown (true) or the program runs on (false).
    void paused_changed(bool paused);
    void status_changed(const QString &message);
    // Continue was given: the program runs freely until a breakpoint or its end.
    void resumed();

private:
    void _on_connected();
    void _on_stopped(const DebugStop &stop);
    void _on_breakpoints_set(const QString &file, const QList<int> &lines);
    void _on_variables_changed(const QList<DebugVariable> &variables);
    void _on_breakpoints_changed(const QList<int> &lines);
    void _on_detached(const QString &reason);
    void _report_detached(const QString &reason);
    void _on_protocol_error(const QString &message);
    void _on_run_changed(bool running);
    void _on_text_changed();
    void _before_command();
    void _end();
    void _report(const QString &text);
    // Sends a stepping or continuing command while paused; false when not paused.
    bool _send(void (DebugChannel::*command)());
    // The open file is `file` (links followed).
    bool _is_open_file(const QString &file) const;
    // The open file is the one this session debugs.
    bool _is_debugged_file_open() const;

    RunSession *_run;
    InlineInputOutput *_output;
    CodeEditor *_editor;
    VariablesView *_view;
    std::function<QString()> _open_file;
    QString _script_path;
    DebugChannel *_channel = nullptr;
    // The last session's channel, read for a moment after its program ended.
    QPointer<DebugChannel> _retiring;
    QString _path;
    QString _canonical_path;
    std::optional<DebugStop> _previous;
    bool _active = false;
    bool _source_changed = false;
};

} // namespace ostrel
