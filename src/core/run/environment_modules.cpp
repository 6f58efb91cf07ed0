/*
 * Keeps one entry per interpreter and module in _entries and fills it from a child process.
 * lookup() answers from the table, and passes a missing or outdated entry to _start(), which ties
 * the child's signals and a timer to _finish(). Whichever comes first of exit, failed start and
 * time limit settles the entry as Ready or Failed and emits loaded. The process pointer in the
 * entry tells whether a call still concerns it.
 */
#include "core/run/environment_modules.h"

#include "core/run/tool_process.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace ostrel {

namespace {

// Imports the module named by its first argument and prints, as the last line of its standard
// output, a JSON object with its public names, its file and its version. What the import itself
// prints goes to standard error.
constexpr char IMPORT_SCRIPT[] =
    "import importlib, json, sys\n"
    "out = sys.stdout\n"
    "sys.stdout = sys.stderr\n"
    "m = importlib.import_module(sys.argv[1])\n"
    "sys.stdout = out\n"
    "v = getattr(m, '__version__', None)\n"
    "print(json.dumps({'names': sorted(n for n in dir(m) if isinstance(n, str) and not n.startswith('_')),\n"
    "                  'file': getattr(m, '__file__', None) or '',\n"
    "                  'version': v if isinstance(v, str) else ''}))\n";

// Each part must start with a letter or underscore: "os.path" passes, while an empty name, "a..b"
// and "2d" do not.
bool is_dotted_name(const QString &module)
{
    static const QRegularExpression dotted(QStringLiteral("^[^\\W\\d]\\w*(\\.[^\\W\\d]\\w*)*$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return dotted.match(module).hasMatch();
}

} // namespace

EnvironmentModules::EnvironmentModules(QObject *parent) : QObject(parent) {}

EnvironmentModules::~EnvironmentModules()
{
    for (Entry &entry : _entries) {
        if (!entry.process)
            continue;
        // Cut off first, as waiting for the child can emit finished, and _finish() would then
        // change the entry and schedule the deletion of a process deleted here.
        entry.process->disconnect(this);
        kill_tool_process(*entry.process);
        entry.process->waitForFinished(3000);
        kill_process_group(entry.group);
        delete entry.process;
    }
}

QString EnvironmentModules::key(const QString &interpreter, const QString &module)
{
    // The null character keeps the two parts apart: without it, "a" with "bc" and "ab" with "c"
    // would share an entry.
    return interpreter + QChar(0) + module;
}

EnvironmentModules::Lookup EnvironmentModules::lookup(const QString &interpreter, const QString &module)
{
    if (interpreter.isEmpty() || !is_dotted_name(module))
        return {};
    const auto it = _entries.find(key(interpreter, module));
    if (it != _entries.end()) {
        Entry &entry = *it;
        switch (entry.state) {
        case State::Loading:
            return {State::Loading, {}};
        case State::Ready:
            // A new version of the module is a new file, or the same file written anew.
            if (entry.file.isEmpty() || QFileInfo(entry.file).lastModified() == entry.file_modified)
                return {State::Ready, entry.names};
            // Leaves the switch for a new child: the old names are dropped, and the caller gets
            // Loading until loaded is emitted.
            break;
        case State::Failed:
            if (entry.failed_at.isValid() && entry.failed_at.elapsed() < RETRY_FAILED_MS)
                return {};
            break;
        }
    }
    Entry &entry = _entries[key(interpreter, module)];
    _start(interpreter, module, entry);
    // Read back from the entry, since a child that cannot start may already have reached _finish()
    // during the call.
    return {entry.state, entry.names};
}

void EnvironmentModules::_start(const QString &interpreter, const QString &module, Entry &entry)
{
    // Drops the names, file and times of an earlier answer and puts the state back to Loading.
    entry = Entry();
    auto *process = new QProcess;
    entry.process = process;
    prepare_tool_process(*process, QProcessEnvironment::systemEnvironment());
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // An import that reads input meets its end at once and does not wait.
    process->setStandardInputFile(QProcess::nullDevice());
    // A neutral folder: nothing of the project's is imported in the module's place (-I keeps the
    // working folder off the import path as well).
    process->setWorkingDirectory(QDir::tempPath());
    // The id is noted while the child runs, because processId() is 0 once it has ended and
    // _finish() still needs the group.
    connect(process, &QProcess::started, this, [this, interpreter, module, process] {
        const auto it = _entries.find(key(interpreter, module));
        if (it != _entries.end() && it->process == process)
            it->group = process->processId();
    });
    connect(process, &QProcess::finished, this,
            [this, interpreter, module, process] { _finish(interpreter, module, process, false); });
    // A child that fails to start emits no finished; other errors, such as a crash, are left to
    // that signal.
    connect(process, &QProcess::errorOccurred, this, [this, interpreter, module, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            _finish(interpreter, module, process, false);
    });
    QTimer::singleShot(_time_limit_ms, process, [this, interpreter, module, process] {
        _finish(interpreter, module, process, true);
    });
    ++_started;
    process->start(interpreter, {QStringLiteral("-I"), QStringLiteral("-c"), QString::fromLatin1(IMPORT_SCRIPT), module});
}

void EnvironmentModules::_finish(const QString &interpreter, const QString &module, QProcess *process, bool timed_out)
{
    const auto it = _entries.find(key(interpreter, module));
    // A second call for the same child stops here, because the first one cleared entry.process.
    if (it == _entries.end() || it->process != process)
        return;
    Entry &entry = *it;
    entry.process = nullptr;
    process->disconnect(this);
    const bool ok = !timed_out && process->state() == QProcess::NotRunning && process->exitStatus() == QProcess::NormalExit
        && process->exitCode() == 0;
    if (process->state() != QProcess::NotRunning) {
        kill_tool_process(*process);
        process->waitForFinished(3000);
    }
    // What the import started (a server, a pool of workers) ends with it.
    kill_process_group(entry.group);
    entry.group = 0;
    QJsonObject answer;
    if (ok) {
        // Output written past sys.stdout may come before the answer, so the last line alone is
        // parsed. Empty output still splits into one empty line, which keeps last() valid.
        const QList<QByteArray> lines = process->readAllStandardOutput().trimmed().split('\n');
        answer = QJsonDocument::fromJson(lines.last()).object();
    }
    // Deleted later because this may run inside one of the process's own signals.
    process->deleteLater();
    if (!answer.contains(QLatin1String("names"))) {
        entry.state = State::Failed;
        entry.failed_at.start();
    } else {
        entry.state = State::Ready;
        for (const QJsonValue &name : answer.value(QLatin1String("names")).toArray())
            entry.names << name.toString();
        entry.file = answer.value(QLatin1String("file")).toString();
        entry.version = answer.value(QLatin1String("version")).toString();
        if (!entry.file.isEmpty())
            entry.file_modified = QFileInfo(entry.file).lastModified();
    }
    // Emitted last, so that a slot calling lookup() finds the entry complete.
    emit loaded(interpreter, module);
}

} // namespace ostrel
