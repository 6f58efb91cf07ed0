#include "ui/run/terminal.h"

#include "core/files/file_manager.h"
#include "core/run/console_process.h"
#include "core/run/output_rules.h"
#include "core/run/shell_words.h"
#include "ui/run/inline_output.h"
#include "ui/window/panel_icons.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ostrel {

namespace {

constexpr int OUTPUT_FLUSH_MS = 25;
// Pending output beyond this many characters is shown at once.
constexpr qsizetype MAX_PENDING_OUTPUT = 1 << 20;
// A read at least this long means the command is streaming output.
constexpr qsizetype STREAMING_READ = 4096;

// Absolute, with symbolic links followed and then "." and ".." removed, so that "link/.." is the
// folder above the link's target; a path that does not exist is only made absolute and cleaned,
// so that it can be named in a message.
QString resolve_path(const QString &base, const QString &path)
{
    const QString absolute = QDir(base).absoluteFilePath(path);
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(absolute) : canonical;
}

} // namespace

TerminalPanel::TerminalPanel(QWidget *parent) : QWidget(parent)
{
    _working_dir = QDir::homePath();

    _output = new InlineInputOutput(this);
    _output->setObjectName(QStringLiteral("terminal_output"));
    _output->setAccessibleName(tr("Terminal"));
    // The theme gives the size; the window gives the user's font when one was chosen.
    _output->setFont(default_text_font(QFont().pointSize()));
    _output->set_batched_output(true);
    connect(_output, &InlineInputOutput::input_submitted, this, &TerminalPanel::_on_input_submitted);
    connect(_output, &InlineInputOutput::history_requested, this, &TerminalPanel::_history_move);
    connect(_output, &InlineInputOutput::interrupt_requested, this, &TerminalPanel::_interrupt);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    QWidget *title_bar = make_panel_title_bar(tr("Terminal"), 0, this);
    QPushButton *minimize = add_panel_button(title_bar, QStringLiteral("minimize"), tr("Minimize terminal"));
    QPushButton *maximize =
        add_panel_button(title_bar, QStringLiteral("maximize"), tr("Maximize or restore terminal"));
    connect(minimize, &QPushButton::clicked, this, &TerminalPanel::minimize_requested);
    connect(maximize, &QPushButton::clicked, this, &TerminalPanel::maximize_requested);
    layout->addWidget(title_bar);
    layout->addWidget(_output);

    _process = new ConsoleProcess(this);
    // The terminal shows output in batches, so a command that floods it (a build, a long listing)
    // should not wait for every read.
    _process->set_large_pipe(true);
    connect(_process, &ConsoleProcess::output_ready, this, &TerminalPanel::_handle_output);
    connect(_process, &ConsoleProcess::finished, this, &TerminalPanel::_handle_finished);
    connect(_process, &ConsoleProcess::start_failed, this, &TerminalPanel::_handle_error);

    _flush_timer.setSingleShot(true);
    connect(&_flush_timer, &QTimer::timeout, this, &TerminalPanel::_flush_output);

    _show_prompt();
}

TerminalPanel::~TerminalPanel()
{
    // Ends the running command and whatever earlier ones left in the background; their last
    // signals must not reach a half-destroyed panel.
    _process->disconnect(this);
    _process->end_all();
}

bool TerminalPanel::is_running() const
{
    return _process->is_running();
}

void TerminalPanel::_show_prompt()
{
    QTextCursor cursor(_output->document());
    cursor.movePosition(QTextCursor::End);
    if (!_output->ends_with_line_break())
        cursor.insertBlock();
    QTextCharFormat format;
    set_foreground_role(format, ThemeColour::Prompt);
    const QString environment =
        _environment_name.isEmpty() ? QString() : QStringLiteral("(%1) ").arg(_environment_name);
    cursor.insertText(environment + QStringLiteral("[%1] $ ").arg(_working_dir), format);
    _output->setTextCursor(cursor);
    // The prompt never pulls the keyboard focus away from the editor: only focus_input, a click
    // or the view already having the focus puts the typing here.
    _output->start_input(_output->hasFocus());
}

void TerminalPanel::_ensure_line_break()
{
    if (!_output->ends_with_line_break()) {
        QTextCursor cursor(_output->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        _output->setTextCursor(cursor);
    }
}

void TerminalPanel::_on_input_submitted(const QString &text)
{
    // Output that arrived before the Enter belongs above the line it sends.
    _flush_output();
    if (is_running()) {
        _output->stop_input();
        _process->write(text + u'\n', 100);
        _output->start_input(_output->hasFocus());
        return;
    }
    run_command(text);
}

void TerminalPanel::run_command(const QString &raw_command)
{
    const QString command = raw_command.trimmed();
    _output->stop_input();
    _output->move_caret_to_input_end();
    _ensure_line_break();
    if (command.isEmpty()) {
        _show_prompt();
        return;
    }
    _history << command;
    _history_index = int(_history.size());
    if (is_running()) {
        _output->appendPlainText(tr("(A command is already running, please wait.)"));
        _show_prompt();
        return;
    }
    if (command == QLatin1String("ost c") || command == QLatin1String("clear")) {
        _flush_output();
        _output->clear();
        _show_prompt();
        return;
    }
    if (_change_directory(command)) {
        _show_prompt();
        return;
    }

    _running_command = command;
    _refusal_tail.clear();
    _saw_system_refusal = false;
    _colouring.reset();
    _since_interrupt.invalidate();
    _output->set_interrupt_enabled(true);
    const ShellCommand shell = shell_command(command);
    _process->start(shell.program, shell.arguments, _working_dir, shell.native_arguments);
    // A failed start may already have been reported inside start().
    if (_process->is_running())
        _output->start_input(_output->hasFocus());
}

bool TerminalPanel::_change_directory(const QString &raw_command)
{
    const QString command = raw_command.trimmed();
    QString target;
    if (command == QLatin1String("cd")) {
        target = QDir::homePath();
    } else if (command.startsWith(QLatin1String("cd "))) {
        const std::optional<QStringList> words = split_shell_words(command.mid(3).trimmed());
        if (!words || words->size() != 1)
            return false;
        target = expand_tilde(words->first());
    } else {
        return false;
    }
    const QString resolved = resolve_path(_working_dir, target);
#ifdef Q_OS_UNIX
    // A folder that may not be entered (or lies in one) is refused now, with the reason, rather
    // than taken as the folder where every later command then fails to start.
    const QByteArray native = QFile::encodeName(resolved);
    struct stat st {};
    int refused = ::stat(native.constData(), &st) == 0 ? 0 : errno;
    if (refused == 0 && S_ISDIR(st.st_mode) && ::access(native.constData(), X_OK) != 0)
        refused = errno;
    if (refused != 0 && refused != ENOENT && refused != ENOTDIR) {
        _output->appendPlainText(tr("cd: %1: %2").arg(access_error_text(refused), QDir::cleanPath(resolved)));
        return true;
    }
#endif
    if (!QFileInfo(resolved).isDir()) {
        _output->appendPlainText(tr("cd: no such directory: %1").arg(resolved));
        return true;
    }
    _working_dir = resolved;
    return true;
}

ShellCommand TerminalPanel::shell_command(const QString &raw_command)
{
    QString command = raw_command;
    const QString trimmed = command.trimmed();
    if (trimmed == QLatin1String("py") || trimmed == QLatin1String("python") || trimmed == QLatin1String("python3"))
        command = trimmed + QStringLiteral(" -i");
    ShellCommand shell;
#ifdef Q_OS_WIN
    shell.program = qEnvironmentVariable("COMSPEC", QStringLiteral("cmd.exe"));
    shell.arguments = {QStringLiteral("/d"), QStringLiteral("/s"), QStringLiteral("/c"), command};
    // With /s, cmd.exe strips the outer quotes and reads the rest exactly as typed.
    shell.native_arguments = QStringLiteral("/d /s /c \"%1\"").arg(command);
#else
    shell.program = qEnvironmentVariable("SHELL");
    if (shell.program.isEmpty())
        shell.program = QStringLiteral("/bin/sh");
    shell.arguments = {QStringLiteral("-c"), command};
#endif
    return shell;
}

void TerminalPanel::set_python_environment(const QProcessEnvironment &environment, const QString &name)
{
    _process->set_environment(environment);
    if (name == _environment_name)
        return;
    _environment_name = name;
    if (!is_running())
        _show_prompt();
}

void TerminalPanel::_handle_output(const QString &chunk)
{
    if (!_saw_system_refusal) {
        static const QString refusal = QStringLiteral("externally-managed-environment");
        _refusal_tail += chunk;
        _saw_system_refusal = _refusal_tail.contains(refusal);
        _refusal_tail = _refusal_tail.right(refusal.size());
    }
    for (const OutputColouring::Piece &piece : _colouring.split(chunk))
        _add_pending_output(piece.text, piece.error);
}

void TerminalPanel::_add_pending_output(const QString &text, bool error)
{
    if (!_pending_output.isEmpty() && _pending_output.last().error == error) {
        QString &run = _pending_output.last().text;
        // A stream of full reads fills the batch: make room for all of it at once rather than
        // copying it again each time the run grows.
        if (run.size() + text.size() > run.capacity() && text.size() >= STREAMING_READ)
            run.reserve(MAX_PENDING_OUTPUT + text.size());
        run += text;
    } else {
        _pending_output.append({text, error});
    }
    _pending_size += text.size();
    if (_flush_timer.isActive() && _pending_size < MAX_PENDING_OUTPUT)
        return;
    const qint64 since = _since_flush.isValid() ? _since_flush.elapsed() : OUTPUT_FLUSH_MS;
    if (since >= OUTPUT_FLUSH_MS || _pending_size >= MAX_PENDING_OUTPUT)
        _flush_output();
    else
        _flush_timer.start(int(OUTPUT_FLUSH_MS - since));
}

void TerminalPanel::_flush_output()
{
    _flush_timer.stop();
    _since_flush.start();
    if (_pending_output.isEmpty())
        return;
    // Output goes in before whatever the user has typed ahead, which stays the open answer.
    for (const OutputRun &run : std::as_const(_pending_output))
        _output->append_output(run.text, run.error ? ThemeColour::OutputError : ThemeColour::Output);
    _pending_output.clear();
    _pending_size = 0;
    if (is_running())
        _output->ensure_input_open();
}

void TerminalPanel::_handle_finished()
{
    _flush_output();
    const QString command = _running_command;
    _running_command.clear();
    _output->stop_input();
    _output->set_interrupt_enabled(false);
    if (_saw_system_refusal && _suggest_environment) {
        _ensure_line_break();
        _output->append_output(tr("This Python is managed by the system. Use Run > Manage Packages to give this "
                                  "project its own environment.\n"),
                               ThemeColour::Output);
    }
    _saw_system_refusal = false;
    _show_prompt();
    emit command_finished(command);
}

void TerminalPanel::_handle_error(const QString &program, const QString &reason)
{
    const QString command = _running_command;
    _running_command.clear();
    _output->stop_input();
    _output->set_interrupt_enabled(false);
    _ensure_line_break();
    const QString message = tr("Could not start %1: %2\n").arg(program, reason);
    _output->append_output(message, ThemeColour::OutputError);
    _show_prompt();
    emit command_failed_to_start(command, reason);
}

void TerminalPanel::_history_move(int direction)
{
    if (_history.isEmpty())
        return;
    _history_index = qBound(0, _history_index + direction, int(_history.size()));
    _output->replace_input(_history_index < _history.size() ? _history.at(_history_index) : QString());
}

void TerminalPanel::_interrupt()
{
    if (!is_running())
        return;
    if (_since_interrupt.isValid() && _since_interrupt.elapsed() < _second_interrupt_ms) {
        stop();
        return;
    }
    // As Ctrl+C in a console: the foreground command decides (an interactive interpreter
    // survives it with a KeyboardInterrupt).
    _process->interrupt();
    _since_interrupt.start();
}

void TerminalPanel::stop()
{
    _process->kill_tree();
}

void TerminalPanel::set_working_directory(const QString &folder)
{
    const QString resolved = resolve_path(_working_dir, expand_tilde(folder));
    if (!QFileInfo(resolved).isDir())
        return;
    if (resolved != _working_dir) {
        stop();
        _flush_output();
        _output->suspend_input();
        _output->clear();
    }
    _working_dir = resolved;
    _show_prompt();
}

void TerminalPanel::focus_input()
{
    _output->setFocus(Qt::OtherFocusReason);
    _output->move_caret_to_input_end();
}

} // namespace ostrel
