/*
 * Runs Python programs through a ConsoleProcess, to which starting, input, output and stopping are
 * passed on. What is decided here is which interpreter runs, and that a new run is ignored while
 * one is going. The interpreter is chosen at each start, so a changed setting takes effect with
 * the next run.
 */
#include "core/run/runner.h"

#include "core/run/console_process.h"

#include <QStandardPaths>

namespace ostrel {

QString default_python_interpreter()
{
#ifdef Q_OS_WIN
    return QStringLiteral("py");
#else
    // Searched anew at each call. When python3 is not found the bare name is returned unchecked,
    // so a system with neither fails at the start of the process, not here.
    const QString python3 = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!python3.isEmpty())
        return python3;
    return QStringLiteral("python");
#endif
}

PythonRunner::PythonRunner(QObject *parent) : QObject(parent), _process(new ConsoleProcess(this))
{
    connect(_process, &ConsoleProcess::output_ready, this, &PythonRunner::output_ready);
    connect(_process, &ConsoleProcess::finished, this, &PythonRunner::finished);
    connect(_process, &ConsoleProcess::start_failed, this, &PythonRunner::start_failed);
}

PythonRunner::~PythonRunner()
{
    // No signal of the ending child reaches a half-destroyed runner.
    _process->disconnect(this);
}

QString PythonRunner::interpreter() const
{
    if (!_environment_interpreter.isEmpty())
        return _environment_interpreter;
    return _interpreter.isEmpty() ? default_python_interpreter() : _interpreter;
}

void PythonRunner::set_environment(const QProcessEnvironment &environment, const QString &environment_interpreter)
{
    // Variables and interpreter are set together so that both belong to the same environment.
    // Leaving out the second argument clears an earlier environment's interpreter, and
    // interpreter() falls back to the one set by set_interpreter() or the default.
    _process->set_environment(environment);
    _environment_interpreter = environment_interpreter;
}

bool PythonRunner::is_running() const
{
    return _process->is_running();
}

void PythonRunner::run_file(const QString &file_path, const QString &working_dir)
{
    run_with_arguments({file_path}, working_dir);
}

void PythonRunner::run_with_arguments(const QStringList &arguments, const QString &working_dir)
{
    if (is_running())
        return;
    _process->start(interpreter(), arguments, working_dir);
}

void PythonRunner::read_pending_output()
{
    _process->read_pending_output();
}

void PythonRunner::stop()
{
    _process->kill_tree();
}

void PythonRunner::wait_for_end(int timeout_ms)
{
    _process->wait_for_end(timeout_ms);
}

void PythonRunner::interrupt()
{
    _process->interrupt();
}

void PythonRunner::write_input(const QString &text)
{
    _process->write(text);
}

} // namespace ostrel
