/*
 * Finds a project's virtual environment on disk and builds one by running `python -m venv` as a
 * child process. Nothing about the folder is cached: state(), interpreter(), environment_folder()
 * and process_environment() each repeat the search in find_environment(), so they follow changes
 * made outside the program. create() starts the process and returns; output gathers in _output,
 * and the end arrives in _handle_finished() or, when the program cannot start, in
 * _handle_start_error(). A non-null _process marks the object as busy, so it is cleared before
 * created or failed is emitted and a slot may call create() again at once.
 */
#include "core/run/python_environment.h"

#include "core/run/runner.h"
#include "core/run/tool_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace ostrel {

namespace {

// The folder names Python's own tools look for, in their order.
const char *const ENVIRONMENT_FOLDER_NAMES[] = {".venv", "venv"};

QString configuration_path(const QString &folder)
{
    return folder + QStringLiteral("/pyvenv.cfg");
}

// The "home" entry of pyvenv.cfg: the folder of the Python the environment was made from.
QString base_home(const QString &folder)
{
    QFile file(configuration_path(folder));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        // Only the first '=' splits the line, so a path that contains one stays whole: "home =
        // /opt/a=b" gives "/opt/a=b". A line without '=' or with nothing before it is skipped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed() == QLatin1String("home"))
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

bool interpreter_runs(const QString &folder)
{
    // The interpreter is usually a symbolic link to the base Python: QFileInfo follows it, so a
    // base Python removed since (a system upgrade, a copied folder) counts as missing.
    const QFileInfo interpreter(PythonEnvironment::interpreter_in(folder));
    if (!interpreter.exists() || !interpreter.isExecutable())
        return false;
    // Without a home entry the interpreter alone decides. With one, that folder must still exist,
    // which catches an interpreter that was copied instead of linked and so outlives its base
    // Python.
    const QString home = base_home(folder);
    return home.isEmpty() || QFileInfo(home).isDir();
}

bool looks_like_environment(const QString &folder)
{
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well. A
    // link to a removed Python then counts as a broken environment instead of as none.
    return QFileInfo(folder).isDir()
           && (QFileInfo::exists(configuration_path(folder))
               || QFileInfo(PythonEnvironment::interpreter_in(folder)).isSymLink()
               || QFileInfo::exists(PythonEnvironment::interpreter_in(folder)));
}

struct Found
{
    QString folder;
    PythonEnvironment::State state = PythonEnvironment::State::Missing;
};

// The first working environment folder, else the first broken one, else where one would go.
Found find_environment(const QString &project_folder)
{
    Found found;
    // QDir takes an empty path as the current directory, so without this check an unset project
    // would pick up whatever environment lies there.
    if (project_folder.isEmpty())
        return found;
    const QString base = QDir(project_folder).absolutePath();
    QString broken;
    // A broken folder does not end the search: with a broken .venv and a working venv, the result
    // is venv as Present.
    for (const char *name : ENVIRONMENT_FOLDER_NAMES) {
        const QString folder = base + QLatin1Char('/') + QLatin1String(name);
        if (!looks_like_environment(folder))
            continue;
        if (interpreter_runs(folder))
            return {folder, PythonEnvironment::State::Present};
        if (broken.isEmpty())
            broken = folder;
    }
    if (!broken.isEmpty())
        return {broken, PythonEnvironment::State::Broken};
    return {base + QLatin1Char('/') + QLatin1String(ENVIRONMENT_FOLDER_NAMES[0]), PythonEnvironment::State::Missing};
}

// What Debian's python3 prints when its venv module is there but ensurepip (python3-venv) is not.
bool venv_support_missing(const QString &output)
{
    // The message may be wrapped before its last word, so \s+ also accepts a line break there.
    static const QRegularExpression not_available(QStringLiteral("ensurepip is not\\s+available"));
    return output.contains(not_available)
           || output.contains(QLatin1String("No module named ensurepip"))
           || output.contains(QLatin1String("No module named venv"));
}

} // namespace

PythonEnvironment::PythonEnvironment(QObject *parent) : QObject(parent) {}

PythonEnvironment::~PythonEnvironment()
{
    if (_process) {
        // Signals are cut first, so the killed child's end cannot emit failed from an object being
        // destroyed. The process has no QObject parent and must be deleted here, after a wait of
        // at most 3 seconds.
        _process->disconnect(this);
        kill_tool_process(*_process);
        _process->waitForFinished(3000);
        delete _process;
    }
}

void PythonEnvironment::set_project_folder(const QString &folder)
{
    // _handle_finished() searches _project_folder again to judge the result, so the folder must
    // not change during a creation.
    if (!is_busy())
        _project_folder = folder;
}

QString PythonEnvironment::base_interpreter() const
{
    return _base_interpreter.isEmpty() ? default_python_interpreter() : _base_interpreter;
}

QString PythonEnvironment::programs_folder_in(const QString &environment_folder)
{
#ifdef Q_OS_WIN
    return environment_folder + QStringLiteral("/Scripts");
#else
    return environment_folder + QStringLiteral("/bin");
#endif
}

QString PythonEnvironment::interpreter_in(const QString &environment_folder)
{
#ifdef Q_OS_WIN
    return programs_folder_in(environment_folder) + QStringLiteral("/python.exe");
#else
    return programs_folder_in(environment_folder) + QStringLiteral("/python");
#endif
}

QString PythonEnvironment::environment_folder() const
{
    return find_environment(_project_folder).folder;
}

PythonEnvironment::State PythonEnvironment::state() const
{
    return find_environment(_project_folder).state;
}

QString PythonEnvironment::interpreter() const
{
    const Found found = find_environment(_project_folder);
    return found.state == State::Present ? interpreter_in(found.folder) : base_interpreter();
}

QProcessEnvironment PythonEnvironment::process_environment(const QProcessEnvironment &base) const
{
    const Found found = find_environment(_project_folder);
    if (found.state != State::Present)
        return base;
    QProcessEnvironment environment = base;
    const QString programs = QDir::toNativeSeparators(programs_folder_in(found.folder));
    const QString path = base.value(QStringLiteral("PATH"));
    // With PATH "/usr/bin" this gives "<folder>/bin:/usr/bin" on Unix. An empty PATH gets no
    // separator, because an empty entry there would mean the current directory.
    environment.insert(QStringLiteral("PATH"), path.isEmpty() ? programs : programs + QDir::listSeparator() + path);
    environment.insert(QStringLiteral("VIRTUAL_ENV"), QDir::toNativeSeparators(found.folder));
    // A PYTHONHOME would point the environment's interpreter at another Python's library.
    environment.remove(QStringLiteral("PYTHONHOME"));
    return environment;
}

void PythonEnvironment::create()
{
    if (is_busy() || _project_folder.isEmpty())
        return;
    const Found found = find_environment(_project_folder);
    _creating = found.folder;
    // Recorded before venv runs, since afterwards the folder exists either way. _fail() removes
    // the folder only when this is true, so one that was there before stays.
    _made_new = !QFileInfo::exists(found.folder);
    _cancelled = false;
    _output.clear();

    QStringList arguments{QStringLiteral("-m"), QStringLiteral("venv")};
    // Only a folder that venv itself marked as an environment is ever emptied; another one is
    // made into an environment with its other files left alone.
    if (found.state != State::Missing && QFileInfo::exists(configuration_path(found.folder)))
        arguments << QStringLiteral("--clear");
    arguments << QDir::toNativeSeparators(found.folder);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PYTHONHOME"));
    environment.remove(QStringLiteral("VIRTUAL_ENV"));
    _process = new QProcess;
    prepare_tool_process(*_process, environment);
    _process->setWorkingDirectory(_project_folder);
    connect(_process, &QProcess::readyReadStandardOutput, this, [this] {
        const QString text = QString::fromUtf8(_process->readAllStandardOutput());
        _output += text;
        emit progress(text);
    });
    connect(_process, &QProcess::finished, this, [this](int exit_code, QProcess::ExitStatus status) {
        // A crashed or killed process has no meaningful exit code; -1 keeps it from being taken
        // for success.
        _handle_finished(status == QProcess::NormalExit ? exit_code : -1);
    });
    connect(_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // QProcess emits no finished signal when the start fails, so that case is handled here.
        // Other errors, such as a crash, are left to finished, or the failure would be reported
        // twice.
        if (error == QProcess::FailedToStart)
            _handle_start_error();
    });
    emit progress(tr("Creating the environment %1\n").arg(QDir::toNativeSeparators(found.folder)));
    _process->start(base_interpreter(), arguments);
}

void PythonEnvironment::cancel()
{
    if (!_process)
        return;
    // Set before the kill, so that _handle_finished() can tell a cancelled creation from a failed
    // one. The failed signal comes from there, not from here.
    _cancelled = true;
    kill_tool_process(*_process);
}

void PythonEnvironment::_handle_start_error()
{
    // Built before _fail() runs, because that lets go of the process whose error text is needed.
    const QString reason = tr("Python could not be started (%1): %2")
                               .arg(base_interpreter(), _process ? _process->errorString() : QString());
    _fail(reason);
}

void PythonEnvironment::_handle_finished(int exit_code)
{
    if (!_process)
        return;
    // Takes what is still buffered, so that the checks on _output below see the last lines too.
    _output += QString::fromUtf8(_process->readAllStandardOutput());
    // Tested before the exit code: a cancel that lands just as venv succeeds still reports failed,
    // and a newly made folder is removed.
    if (_cancelled) {
        _fail(tr("Creating the environment was cancelled."));
        return;
    }
    // Exit code 0 is not enough; the environment must also pass the same search that later calls
    // to state() and interpreter() rely on.
    if (exit_code == 0 && find_environment(_project_folder).state == State::Present) {
        QProcess *process = _process;
        _process = nullptr;
        // This runs inside the process's own finished signal, so the object is released later
        // instead of being deleted while it is still emitting.
        process->deleteLater();
        emit created(interpreter());
        return;
    }
    if (venv_support_missing(_output)) {
        _fail(tr("This computer's Python cannot make environments: its venv support (the python3-venv "
                 "package on Debian and Ubuntu) is not installed."));
        return;
    }
    const QString lines = last_lines(_output, 8);
    _fail(lines.isEmpty() ? tr("The environment could not be created.")
                          : tr("The environment could not be created:\n%1").arg(lines));
}

void PythonEnvironment::_fail(const QString &reason)
{
    QProcess *process = _process;
    _process = nullptr;
    if (process) {
        process->disconnect(this);
        process->deleteLater();
    }
    // A half-made folder that was not there before would show as a broken environment.
    if (_made_new && !_creating.isEmpty() && QFileInfo(_creating).isDir())
        QDir(_creating).removeRecursively();
    emit failed(reason);
}

} // namespace ostrel
