#pragma once
// EnvironmentModules: the attribute names of a module that only the project's Python environment
// knows (a package installed there), for "import numpy" / "numpy.". The module is imported by
// that environment's interpreter in a child process (isolated with -I, in a neutral working
// folder, ended after TIME_LIMIT_MS, in a process group of its own that is ended with it and
// with Ostrel), never on the caller's thread: lookup() answers at once from the cache, or starts
// the child and answers Loading, and `loaded` follows when the answer is in. Each module is asked
// once per interpreter and version: the answer is kept until the module's file changes (an
// upgrade); a module that cannot be imported is asked again after RETRY_FAILED_MS.
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>

class QProcess;

namespace ostrel {

class EnvironmentModules : public QObject
{
    Q_OBJECT
public:
    static constexpr int TIME_LIMIT_MS = 20000;
    static constexpr int RETRY_FAILED_MS = 15000;

    enum class State { Ready, Loading, Failed };
    struct Lookup
    {
        State state = State::Failed;
        QStringList names; // Ready: the public names in character-code order
    };

    explicit EnvironmentModules(QObject *parent = nullptr);
    ~EnvironmentModules() override;

    // The module's public names as interpreter imports it. module must be a plain or dotted
    // Python name; anything else fails without a child.
    Lookup lookup(const QString &interpreter, const QString &module);
    // How many children have been started (each module once, unless its file changed).
    int children_started() const { return _started; }
    // How long a child may take before it is ended and the module counts as failed.
    void set_time_limit(int ms) { _time_limit_ms = ms; }

signals:
    // The answer for (interpreter, module) is in: a lookup now says Ready or Failed.
    void loaded(const QString &interpreter, const QString &module);

private:
    struct Entry
    {
        State state = State::Loading;
        QStringList names;
        QString file;          // the module's file, as the child reported it
        QDateTime file_modified;
        QString version;
        QElapsedTimer failed_at;
        QProcess *process = nullptr;
        qint64 group = 0;
    };
    static QString key(const QString &interpreter, const QString &module);
    void _start(const QString &interpreter, const QString &module, Entry &entry);
    void _finish(const QString &interpreter, const QString &module, QProcess *process, bool timed_out);

    QHash<QString, Entry> _entries;
    int _started = 0;
    int _time_limit_ms = TIME_LIMIT_MS;
};

} // namespace ostrel
