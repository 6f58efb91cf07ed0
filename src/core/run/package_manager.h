#pragma once
// PackageManager: the packages of one Python environment. It lists what is installed there (from
// importlib.metadata, run in the environment's interpreter; pip and setuptools left out) and
// installs, uninstalls or upgrades one package at a time with `<python> -m pip`, as a child
// process in a group of its own, streaming pip's output. It only ever works on an environment
// (an interpreter whose folder holds pyvenv.cfg), so pip never meets a system Python, and it
// never passes --user or --break-system-packages. A failure is reported with pip's last lines
// and one plain sentence for the common causes (no network, no such package, a failed build).
// Also: which package provides an import name, and whether a module is in the standard library.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

namespace ostrel {

struct InstalledPackage
{
    QString name;
    QString version;
    QString summary; // the first line of the package's summary, possibly empty
    bool operator==(const InstalledPackage &) const = default;
};

// The package to install for an import name ("cv2" -> "opencv-python"); the top-level module
// name itself for the many packages named as they are imported.
QString package_for_import(QStringView import_name);

// Whether the module (dotted or not; its top-level name decides) belongs to the standard library
// of the Python Ostrel is built with.
bool is_standard_library_module(QStringView module_name);

// The top-level modules of that standard library a program imports by name: those not starting
// with "_", in character-code order.
QStringList standard_library_modules();

// Whether text is a package name, optionally with a version condition ("name==1.0", "name>=2"),
// and nothing else: no option, path or address can reach pip through it.
bool is_valid_requirement(const QString &text);

// The requirement as typed, trimmed and with spaces around a version condition removed
// ("name == 1.0" becomes "name==1.0"); other spaces stay, so the result is then invalid.
QString compact_requirement(const QString &typed);

// The plain sentence for a failed pip run, from its output; empty when no known cause is seen.
QString pip_failure_reason(const QString &pip_output, const QString &package_name);

class PackageManager : public QObject
{
    Q_OBJECT
public:
    enum class Operation { None, Install, Uninstall, Upgrade };
    Q_ENUM(Operation)

    explicit PackageManager(QObject *parent = nullptr);
    ~PackageManager() override;

    // The environment's interpreter (PythonEnvironment::interpreter_in). Ignored while busy.
    void set_interpreter(const QString &interpreter);
    QString interpreter() const { return _interpreter; }
    // Variables added to the environment of every process started (for tests: a local index).
    void set_extra_environment(const QProcessEnvironment &extra) { _extra_environment = extra; }

    // Lists the installed packages; packages_listed or list_failed follows. A listing already
    // running is replaced.
    void list_packages();

    // Each starts pip and returns true, or returns false (nothing started) while an operation
    // runs, without an environment, or for a text that is not a valid requirement (install) or
    // package name (uninstall, upgrade). operation_finished or operation_failed follows.
    bool install(const QString &requirement);
    bool uninstall(const QString &name);
    bool upgrade(const QString &name);
    // Stops the running operation and everything pip started; operation_failed follows.
    void cancel();
    bool is_busy() const { return _process != nullptr; }
    Operation operation() const { return _operation; }

signals:
    void packages_listed(const QList<ostrel::InstalledPackage> &packages);
    void list_failed(const QString &reason);
    // A chunk of pip's output, as it arrives.
    void output_ready(const QString &text);
    void operation_finished(ostrel::PackageManager::Operation operation, const QString &name);
    // reason: one sentence; pip_lines: the last lines pip printed (empty when it printed none).
    void operation_failed(ostrel::PackageManager::Operation operation, const QString &name, const QString &reason,
                          const QString &pip_lines);
    void busy_changed(bool busy);

private:
    bool _start_pip(Operation operation, const QString &name, const QStringList &arguments);
    void _pip_finished(int exit_code, bool crashed);
    void _pip_start_failed();
    QProcessEnvironment _environment() const;
    void _end_operation();
    bool _has_environment() const;

    QString _interpreter;
    QProcessEnvironment _extra_environment;
    QProcess *_process = nullptr;
    QProcess *_lister = nullptr;
    Operation _operation = Operation::None;
    QString _name;
    QString _output;
    qint64 _group = 0; // pip's process group (its process id), 0 before it has started
    bool _cancelled = false;
};

} // namespace ostrel

Q_DECLARE_METATYPE(ostrel::InstalledPackage)
