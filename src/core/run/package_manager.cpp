/*
 * Runs the package tool and a small listing script of one Python environment as child processes
 * and turns their end into signals. An install, uninstall or upgrade passes through a requirement
 * check, then a common start that resets the shared operation state; its end, a failed start or a
 * cancel all come back through one place that clears that state before the result is emitted.
 * Listings use a process of their own, so one can run beside a pip operation. The interpreter must
 * be set first, since every start looks for an environment around it. The free functions at the
 * top judge names, requirements and pip's output without touching any object.
 */
#include "core/run/package_manager.h"

#include "core/run/tool_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace ostrel {

namespace generated {
// Written by stdlib_modules.py at build time, in character-code order.
extern const char *const STDLIB_MODULE_NAMES[];
// Gives the table its end: the lookups below search and loop up to this count and look for no
// terminating entry.
extern const int STDLIB_MODULE_NAME_COUNT;
} // namespace generated

namespace {

// How long pip has to unwind after Ctrl+C before its group is killed.
constexpr int CANCEL_GRACE_MS = 3000;
// How many of pip's last lines a failure reports.
constexpr int PIP_LINES_REPORTED = 12;

// Lists the distributions of the interpreter's own site-packages as JSON rows
// [name, version, summary]. A folder pip left mid-operation ("~name" after an interrupted
// uninstall) or one without a name or version is not an installed package.
const char LIST_SCRIPT[] = R"PY(
import importlib.metadata as metadata, json, sys
rows = {}
for dist in metadata.distributions():
    path = getattr(dist, "_path", None)
    if path is not None and path.name.startswith("~"):
        continue
    name = dist.metadata["Name"]
    version = dist.version
    if not name or not version:
        continue
    key = name.lower().replace("_", "-").replace(".", "-")
    if key in ("pip", "setuptools") or key in rows:
        continue
    summary = (dist.metadata["Summary"] or "").strip().splitlines()
    rows[key] = [name, version, summary[0] if summary else ""]
json.dump(sorted(rows.values(), key=lambda row: row[0].lower()), sys.stdout)
)PY";

// Group 1 is the name, group 2 the operator and group 3 the version. The name must start and end
// with a letter or digit, so "--user" fails on its first character and "a/b" on the slash. A
// second condition, as in "a>=1,<2", fails on the comma. The pattern is compiled once, on first
// use.
const QRegularExpression &requirement_pattern()
{
    // A PEP 508 name, then at most one version condition.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([A-Za-z0-9](?:[A-Za-z0-9._-]*[A-Za-z0-9])?)(?:(==|!=|<=|>=|~=|<|>)([0-9A-Za-z][0-9A-Za-z.*+!]*))?$)"));
    return pattern;
}

// Gives "numpy" for "numpy>=1.26". Text that does not match has no captures, so the result is then
// empty.
QString requirement_name(const QString &requirement)
{
    return requirement_pattern().match(requirement).captured(1);
}

// The search is case-sensitive, so a marker must be spelled exactly as pip prints it.
bool any_of(const QString &text, std::initializer_list<const char *> markers)
{
    return std::any_of(markers.begin(), markers.end(),
                       [&](const char *marker) { return text.contains(QLatin1String(marker)); });
}

// The package name pip gave after a marker ("... found for NAME"), else the fallback.
QString named_after(const QString &text, const QString &marker, const QString &fallback)
{
    // The marker is escaped so that its characters are matched literally. The name stops at the
    // first character outside the class: "No matching distribution found for nosuch==9.9" gives
    // "nosuch".
    const QRegularExpression after(QRegularExpression::escape(marker) + QStringLiteral(R"(\s+([A-Za-z0-9._-]+))"));
    const QRegularExpressionMatch match = after.match(text);
    return match.hasMatch() ? match.captured(1) : fallback;
}

} // namespace

QString package_for_import(QStringView import_name)
{
    // Without a dot indexOf gives -1, and left() with a negative length returns the whole view:
    // "yaml.nodes" becomes "yaml", and "requests" stays as it is.
    const QStringView top = import_name.left(import_name.indexOf(QLatin1Char('.')));
    static const struct
    {
        const char *module;
        const char *package;
    } differing[] = {
        {"Crypto", "pycryptodome"}, {"PIL", "pillow"},         {"bs4", "beautifulsoup4"},
        {"cv2", "opencv-python"},   {"dateutil", "python-dateutil"}, {"serial", "pyserial"},
        {"sklearn", "scikit-learn"}, {"yaml", "PyYAML"},
    };
    for (const auto &row : differing) {
        // Case matters here, as it does in an import statement: "PIL" finds its row, "pil" falls
        // through and is returned unchanged.
        if (top == QLatin1String(row.module))
            return QLatin1String(row.package);
    }
    return top.toString();
}

bool is_standard_library_module(QStringView module_name)
{
    // Cut at the first dot as for a package lookup, so "os.path" is judged as "os". A name that
    // starts with a dot leaves an empty top and is refused below.
    const QByteArray top = module_name.left(module_name.indexOf(QLatin1Char('.'))).toUtf8();
    if (top.isEmpty())
        return false;
    const char *const *begin = generated::STDLIB_MODULE_NAMES;
    const char *const *end = begin + generated::STDLIB_MODULE_NAME_COUNT;
    // The binary search compares with strcmp, so it relies on the table being in that same order;
    // a table sorted ignoring case would make it miss names.
    const char *const *found = std::lower_bound(
        begin, end, top.constData(), [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
    // lower_bound gives the first entry not less than the name, which may be the end or a
    // different module, so both have to be ruled out.
    return found != end && top == *found;
}

QStringList standard_library_modules()
{
    QStringList names;
    for (int i = 0; i < generated::STDLIB_MODULE_NAME_COUNT; ++i) {
        // Drops private modules such as "_thread", which is_standard_library_module still
        // recognises when they are in the table.
        if (generated::STDLIB_MODULE_NAMES[i][0] != '_')
            names.append(QString::fromLatin1(generated::STDLIB_MODULE_NAMES[i]));
    }
    return names;
}

bool is_valid_requirement(const QString &text)
{
    return requirement_pattern().match(text).hasMatch();
}

QString compact_requirement(const QString &typed)
{
    // The two-character operators come before "<" and ">". Were "<" tried first, "name <= 1" would
    // become "name<= 1", and the space left over would make it invalid.
    static const QRegularExpression spaced_condition(QStringLiteral("\\s*(==|!=|<=|>=|~=|<|>)\\s*"));
    return typed.trimmed().replace(spaced_condition, QStringLiteral("\\1"));
}

QString pip_failure_reason(const QString &pip_output, const QString &package_name)
{
    // Checked in this order: pip that cannot reach the index also says it found no version.
    if (any_of(pip_output, {"NewConnectionError", "Failed to establish a new connection", "Connection refused",
                            "Temporary failure in name resolution", "Name or service not known",
                            "Network is unreachable", "ConnectTimeoutError", "ReadTimeoutError", "Read timed out",
                            "IncompleteRead", "Connection broken", "ConnectionResetError", "Connection aborted",
                            "RemoteDisconnected", "Could not fetch URL"})) {
        return QCoreApplication::translate("ostrel::PackageManager",
                                           "Could not reach the package index: check the internet connection.");
    }
    // A download cut short, or changed on the way, does not match the index's digest.
    if (pip_output.contains(QLatin1String("DO NOT MATCH THE HASHES"))) {
        return QCoreApplication::translate("ostrel::PackageManager",
                                           "The download of '%1' arrived damaged: try again.")
            .arg(package_name);
    }
    // Tested before the not-found markers, so output holding both kinds is reported as a failed
    // build.
    if (any_of(pip_output, {"Failed building wheel", "Failed to build", "metadata-generation-failed",
                            "subprocess-exited-with-error", "legacy-install-failure"})) {
        QString name = named_after(pip_output, QStringLiteral("Failed building wheel for"), package_name);
        name = named_after(pip_output, QStringLiteral("Failed to build"), name);
        return QCoreApplication::translate("ostrel::PackageManager", "'%1' could not be built for this Python.")
            .arg(name);
    }
    if (any_of(pip_output, {"No matching distribution found for", "Could not find a version that satisfies"})) {
        const QString name = named_after(pip_output, QStringLiteral("No matching distribution found for"), package_name);
        // Reduces the name to its part before any version condition. Text the pattern does not
        // accept is shown as it is, because requirement_name would turn it into an empty string.
        return QCoreApplication::translate("ostrel::PackageManager", "No package named '%1' was found.")
            .arg(requirement_pattern().match(name).hasMatch() ? requirement_name(name) : name);
    }
    // An empty result tells _pip_finished to fall back on its general sentence.
    return {};
}

PackageManager::PackageManager(QObject *parent) : QObject(parent)
{
    // Registers the list type at run time, since packages_listed carries it and queued connections
    // copy their arguments through the meta-type system.
    qRegisterMetaType<QList<ostrel::InstalledPackage>>();
}

PackageManager::~PackageManager()
{
    // Both processes are created without a parent, so they must be deleted here.
    for (QProcess *process : {_process, _lister}) {
        if (!process)
            continue;
        // Disconnected before the kill: waitForFinished can emit finished, and the handlers would
        // then run on an object being destroyed.
        process->disconnect(this);
        kill_tool_process(*process);
        process->waitForFinished(3000);
        delete process;
    }
}

void PackageManager::set_interpreter(const QString &interpreter)
{
    // A running operation keeps the interpreter it began with. A listing does not count as busy,
    // but it received its path at start, so a change here affects the next one.
    if (!is_busy())
        _interpreter = interpreter;
}

bool PackageManager::_has_environment() const
{
    // bin/python (Scripts/python.exe) sits one folder below the environment's pyvenv.cfg.
    if (_interpreter.isEmpty())
        return false;
    // absoluteDir does not follow symbolic links. That matters because an environment's python is
    // often a link to the system's, whose folder has no pyvenv.cfg above it. For
    // "/p/.venv/bin/python" the file looked for is "/p/.venv/pyvenv.cfg".
    const QDir programs = QFileInfo(_interpreter).absoluteDir();
    return QFileInfo::exists(programs.absoluteFilePath(QStringLiteral("../pyvenv.cfg")));
}

QProcessEnvironment PackageManager::_environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Either variable would make the environment's interpreter look for modules in folders outside
    // it.
    environment.remove(QStringLiteral("PYTHONHOME"));
    environment.remove(QStringLiteral("PYTHONPATH"));
    // pip settings that would send packages outside the environment or past its protection.
    for (const char *name : {"PIP_USER", "PIP_TARGET", "PIP_PREFIX", "PIP_ROOT", "PIP_BREAK_SYSTEM_PACKAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("PIP_DISABLE_PIP_VERSION_CHECK"), QStringLiteral("1"));
    // Keeps pip from asking questions, which would leave the operation waiting for an answer.
    environment.insert(QStringLiteral("PIP_NO_INPUT"), QStringLiteral("1"));
    // Inserted last, so an extra variable wins over the system's value, the settings above and
    // even the removals.
    const QStringList keys = _extra_environment.keys();
    for (const QString &key : keys)
        environment.insert(key, _extra_environment.value(key));
    return environment;
}

void PackageManager::list_packages()
{
    // The old listing is disconnected before it is killed, so it emits neither packages_listed nor
    // list_failed. This happens even when the check below then finds no environment.
    if (_lister) {
        _lister->disconnect(this);
        kill_tool_process(*_lister);
        _lister->deleteLater();
        _lister = nullptr;
    }
    if (!_has_environment()) {
        emit list_failed(tr("This project has no Python environment yet."));
        return;
    }
    auto *lister = new QProcess;
    _lister = lister;
    prepare_tool_process(*lister, _environment());
    // Set after prepare_tool_process so that this mode holds. Python's warnings on standard error
    // must not mix with the JSON, and they are kept for the failure message.
    lister->setProcessChannelMode(QProcess::SeparateChannels);
    connect(lister, &QProcess::finished, this, [this, lister](int exit_code, QProcess::ExitStatus status) {
        // Cleared before a signal goes out, so a slot that calls list_packages again starts
        // afresh. The process stays readable below, as deleteLater waits for the event loop.
        _lister = nullptr;
        lister->deleteLater();
        const QByteArray json = lister->readAllStandardOutput();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        // Output that does not parse gives a null document, for which isArray() is false, so this
        // test covers broken JSON too.
        if (status != QProcess::NormalExit || exit_code != 0 || !document.isArray()) {
            const QString lines = last_lines(QString::fromUtf8(lister->readAllStandardError()), PIP_LINES_REPORTED);
            emit list_failed(lines.isEmpty() ? tr("The installed packages could not be listed.")
                                             : tr("The installed packages could not be listed:\n%1").arg(lines));
            return;
        }
        QList<InstalledPackage> packages;
        const QJsonArray rows = document.array();
        for (const QJsonValue &row : rows) {
            const QJsonArray fields = row.toArray();
            // A field missing from a row reads as an undefined value and becomes an empty string.
            packages.append({fields.at(0).toString(), fields.at(1).toString(), fields.at(2).toString()});
        }
        emit packages_listed(packages);
    });
    connect(lister, &QProcess::errorOccurred, this, [this, lister](QProcess::ProcessError error) {
        // A process that fails to start never emits finished, so it is handled here. A crash does
        // emit finished, and reporting it here as well would give two failures for one listing.
        if (error != QProcess::FailedToStart)
            return;
        _lister = nullptr;
        lister->disconnect(this);
        lister->deleteLater();
        emit list_failed(tr("The environment's Python could not be started: %1").arg(lister->errorString()));
    });
    // Isolated: the user's PYTHONPATH and user site folder add nothing to the list.
    lister->start(_interpreter, {QStringLiteral("-I"), QStringLiteral("-c"), QString::fromUtf8(LIST_SCRIPT)});
}

bool PackageManager::install(const QString &requirement)
{
    const QString compact = compact_requirement(requirement);
    if (!is_valid_requirement(compact))
        return false;
    // pip gets the whole requirement, while the signals carry the bare name: "requests >= 2.0"
    // runs with "requests>=2.0" and reports "requests".
    return _start_pip(Operation::Install, requirement_name(compact), {QStringLiteral("install"), compact});
}

bool PackageManager::uninstall(const QString &name)
{
    const QString trimmed = name.trimmed();
    // The second test refuses a version condition: for "name==1.0" the extracted "name" differs
    // from the text.
    if (!is_valid_requirement(trimmed) || requirement_name(trimmed) != trimmed)
        return false;
    return _start_pip(Operation::Uninstall, trimmed, {QStringLiteral("uninstall"), QStringLiteral("--yes"), trimmed});
}

bool PackageManager::upgrade(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!is_valid_requirement(trimmed) || requirement_name(trimmed) != trimmed)
        return false;
    // An upgrade is pip's install command with an option, so _start_pip treats its arguments like
    // an install's.
    return _start_pip(Operation::Upgrade, trimmed, {QStringLiteral("install"), QStringLiteral("--upgrade"), trimmed});
}

bool PackageManager::_start_pip(Operation operation, const QString &name, const QStringList &arguments)
{
    // Checked before any state changes, so a refused call leaves the running operation's name,
    // output and cancel flag intact.
    if (is_busy() || !_has_environment())
        return false;
    _operation = operation;
    _name = name;
    _output.clear();
    _cancelled = false;
    _group = 0;

    auto *process = new QProcess;
    _process = process;
    prepare_tool_process(*process, _environment());
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        const QString text = QString::fromUtf8(process->readAllStandardOutput());
        if (text.isEmpty())
            return;
        // Kept as well as emitted, because _pip_finished searches the whole output for the cause
        // of a failure.
        _output += text;
        emit output_ready(text);
    });
    // Stored now because processId() returns 0 once the process has ended, and _pip_finished still
    // needs the number to kill the group.
    connect(process, &QProcess::started, this, [this, process] { _group = process->processId(); });
    connect(process, &QProcess::finished, this, [this](int exit_code, QProcess::ExitStatus status) {
        _pip_finished(exit_code, status != QProcess::NormalExit);
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            _pip_start_failed();
    });
    QStringList pip_arguments{QStringLiteral("-m"), QStringLiteral("pip")};
    pip_arguments << arguments;
    // Both installs and upgrades start with "install" and get this option; uninstall does not know
    // it.
    if (arguments.first() == QLatin1String("install"))
        pip_arguments << QStringLiteral("--progress-bar") << QStringLiteral("off");
    // Emitted before start(), which can report a failure from within the call; otherwise
    // busy_changed(false) could come before busy_changed(true).
    emit busy_changed(true);
    process->start(_interpreter, pip_arguments);
    // Means that a start was attempted. An interpreter that cannot be run is reported through
    // operation_failed, not by this result.
    return true;
}

void PackageManager::cancel()
{
    // A second cancel is ignored, so pip is interrupted once and a single timer runs.
    if (!_process || _cancelled)
        return;
    // The manager stays busy until the process ends; _pip_finished then reads this flag to report
    // the cancel.
    _cancelled = true;
    interrupt_tool_process(*_process);
    // pip unwinds on Ctrl+C (an interrupted install is rolled back); one that does not is killed.
    QTimer::singleShot(CANCEL_GRACE_MS, _process, [process = QPointer<QProcess>(_process)] {
        // The timer is bound to this process, not to the manager. If pip ends in time and the
        // process is deleted, the kill lapses and cannot hit an operation started since.
        if (process)
            kill_tool_process(*process);
    });
}

void PackageManager::_pip_start_failed()
{
    // Read before _end_operation, which clears _process and with it the access to the error text.
    const QString reason = tr("The environment's Python could not be started: %1")
                               .arg(_process ? _process->errorString() : QString());
    const Operation operation = _operation;
    const QString name = _name;
    _end_operation();
    emit operation_failed(operation, name, reason, QString());
}

void PackageManager::_pip_finished(int exit_code, bool crashed)
{
    // Collects what was still unread when pip ended, so the checks below see its last lines. This
    // remainder is not sent through output_ready.
    _output += QString::fromUtf8(_process->readAllStandardOutput());
    // Copied because _end_operation emits busy_changed(false), and a slot may start the next
    // operation from there, which overwrites the name, output and cancel flag.
    const Operation operation = _operation;
    const QString name = _name;
    const QString output = _output;
    const bool cancelled = _cancelled;
    // pip may end before what it started (a build back-end that ignores Ctrl+C): none outlives it.
    kill_process_group(_group);
    _group = 0;
    _end_operation();

    const QString lines = last_lines(output, PIP_LINES_REPORTED);
    // Comes first, so a cancelled run is reported as such whatever its exit code, even if pip had
    // just completed its work.
    if (cancelled) {
        emit operation_failed(operation, name, tr("Cancelled."), lines);
        return;
    }
    // pip ends well when asked to uninstall what is not there; it only warns.
    if (!crashed && exit_code == 0 && operation == Operation::Uninstall
        && output.contains(QLatin1String("as it is not installed"))) {
        emit operation_failed(operation, name, tr("'%1' is not installed in this environment.").arg(name), lines);
        return;
    }
    if (!crashed && exit_code == 0) {
        emit operation_finished(operation, name);
        return;
    }
    QString reason = pip_failure_reason(output, name);
    // No known cause was found. A crash gets its own sentence because its exit code has no
    // meaning.
    if (reason.isEmpty())
        reason = crashed ? tr("pip stopped unexpectedly.") : tr("pip could not finish (exit code %1).").arg(exit_code);
    emit operation_failed(operation, name, reason, lines);
}

void PackageManager::_end_operation()
{
    QProcess *process = _process;
    // Cleared before busy_changed is emitted, so is_busy() is already false in the slots and a new
    // operation can start there.
    _process = nullptr;
    _operation = Operation::None;
    if (process) {
        process->disconnect(this);
        // Deleted later and not at once, since this runs inside a handler of the process's own
        // signal.
        process->deleteLater();
    }
    emit busy_changed(false);
}

} // namespace ostrel
