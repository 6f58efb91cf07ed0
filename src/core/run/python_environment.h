#pragma once
// PythonEnvironment: a project folder's own Python environment, found where Python's own tools
// put it: the folder ".venv", else "venv", holding bin/python (Scripts/python.exe on Windows).
// It tells whether the environment is present, missing or broken (its folder is there but the
// interpreter is missing or cannot run), which interpreter a run uses (the environment's, else
// the base interpreter) and the environment variables a run or a terminal needs, as `activate`
// sets them. It creates or re-creates the environment with `<base python> -m venv` as a child
// process, reporting through signals; nothing blocks the caller.
#include <QObject>
#include <QProcessEnvironment>
#include <QString>

class QProcess;

namespace ostrel {

class PythonEnvironment : public QObject
{
    Q_OBJECT
public:
    enum class State { Missing, Present, Broken };
    Q_ENUM(State)

    explicit PythonEnvironment(QObject *parent = nullptr);
    ~PythonEnvironment() override;

    // The project folder the environment belongs to. Ignored while one is being created.
    void set_project_folder(const QString &folder);
    QString project_folder() const { return _project_folder; }

    // The environment's folder: the ".venv" or "venv" found, else where create() makes one
    // (".venv"). Empty without a project folder.
    QString environment_folder() const;
    // Looked up on disk at every call.
    State state() const;
    // The environment's interpreter when present, else the base interpreter.
    QString interpreter() const;
    // `base` with the environment active when present: its bin folder first on PATH, VIRTUAL_ENV
    // set, PYTHONHOME removed. Without an environment, `base` unchanged.
    QProcessEnvironment process_environment(
        const QProcessEnvironment &base = QProcessEnvironment::systemEnvironment()) const;

    // Makes the environment, or makes it anew (emptied, packages gone) when one is there.
    // Reports progress, then created or failed. Ignored while busy or without a project folder.
    void create();
    // Stops a creation in progress; failed follows.
    void cancel();
    bool is_busy() const { return _process != nullptr; }

    // The Python that makes environments and runs files without one; empty means
    // default_python_interpreter().
    void set_base_interpreter(const QString &program) { _base_interpreter = program; }
    QString base_interpreter() const;

    // The interpreter inside an environment folder (whether it exists or not).
    static QString interpreter_in(const QString &environment_folder);
    // The folder that holds the environment's programs (bin, or Scripts on Windows).
    static QString programs_folder_in(const QString &environment_folder);

signals:
    void progress(const QString &text);
    void created(const QString &interpreter);
    void failed(const QString &reason);

private:
    void _handle_finished(int exit_code);
    void _handle_start_error();
    void _fail(const QString &reason);

    QString _project_folder;
    QString _base_interpreter;
    QProcess *_process = nullptr;
    QString _output;
    QString _creating; // the folder being made
    bool _made_new = false; // the folder did not exist before this creation
    bool _cancelled = false;
};

} // namespace ostrel
