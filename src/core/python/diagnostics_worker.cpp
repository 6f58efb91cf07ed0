#include "core/python/diagnostics_worker.h"

#include "core/process_memory.h"
#include "core/python/parser_bridge.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <cstdlib>
#include <optional>

namespace ostrel {

namespace {

// CPython's parser needs about 0.9 MB of C stack on hostile input before it raises; less
// than that crashes the process, so the worker gets plenty.
constexpr uint WORKER_STACK_SIZE = 8 * 1024 * 1024;

// A text this much longer or shorter than the one before (a file opened or closed, a big paste
// or deletion) leaves megabytes freed behind its pass; handing them back costs one to two
// milliseconds, little beside such a pass. Keystrokes change the text by a few characters, also
// when a syntax error makes every pass parse the whole text: handing back after each of those
// would hold the C library's heaps (the GUI thread's too) for every key, and make the next pass
// fault the same pages in again.
constexpr qsizetype RELEASE_AFTER_CHANGE_CHARS = 256 * 1024;

DiagnosticsResult guarded_pass(const DiagnosticsWorker::PassFunction &pass, const QString &text, int cursor_line)
{
    try {
        return pass(text, cursor_line);
    } catch (...) {
        return DiagnosticsWorker::failed_pass_result();
    }
}

// Threads of destroyed workers that were still inside a pass. They end on their own when the
// pass returns; the application's shutdown waits for them, since a pass reads data that the
// process's exit destroys.
QMutex orphans_mutex;
QList<QThread *> orphans;

void wait_for_orphans()
{
    QList<QThread *> threads;
    {
        QMutexLocker lock(&orphans_mutex);
        threads.swap(orphans);
    }
    for (QThread *thread : threads) {
        if (thread->wait(QDeadlineTimer(10000)))
            delete thread;
    }
}

void adopt_orphan(QThread *thread)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return; // nothing outlives the thread's data but the process itself; leave it running
    {
        QMutexLocker lock(&orphans_mutex);
        static const bool registered = [] {
            qAddPostRoutine(wait_for_orphans);
            return true;
        }();
        Q_UNUSED(registered);
        orphans.append(thread);
    }
    const auto reap = [thread] {
        {
            QMutexLocker lock(&orphans_mutex);
            if (!orphans.removeOne(thread))
                return;
        }
        thread->wait();
        delete thread;
    };
    QObject::connect(thread, &QThread::finished, app, reap, Qt::QueuedConnection);
    if (thread->isFinished())
        QMetaObject::invokeMethod(app, reap, Qt::QueuedConnection);
}

} // namespace

struct DiagnosticsWorker::Channel
{
    struct Job
    {
        quint64 generation = 0;
        QString text;
        int cursor_line = 1;
    };

    QMutex mutex;
    QWaitCondition wake;
    std::optional<Job> queued;
    bool stop = false;
    bool busy = false;
    // Start the embedded interpreter before the first pass asks for it.
    bool warm_up = false;
    // Hand freed memory back after a pass over much new text (the worker of run_diagnostics).
    bool release_memory = false;
    int started = 0;
    DiagnosticsWorker *receiver = nullptr;
    PassFunction pass;
};

class DiagnosticsWorker::Thread : public QThread
{
public:
    explicit Thread(std::shared_ptr<Channel> channel) : _channel(std::move(channel)) {}

protected:
    void run() override
    {
        Channel &c = *_channel;
        QMutexLocker lock(&c.mutex);
        if (c.warm_up && !c.stop) {
            // Busy meanwhile: a worker destroyed now leaves the thread to end on its own.
            c.busy = true;
            lock.unlock();
            python::python_available();
            lock.relock();
            c.busy = false;
        }
        qsizetype last_size = 0; // of the text of the pass before
        for (;;) {
            while (!c.stop && !c.queued)
                c.wake.wait(&c.mutex);
            if (c.stop)
                return;
            Channel::Job job = std::move(*c.queued);
            c.queued.reset();
            ++c.started;
            c.busy = true;
            lock.unlock();

            const qsizetype size = job.text.size();
            auto pass = std::make_shared<DiagnosticsPass>();
            pass->generation = job.generation;
            pass->cursor_line = job.cursor_line;
            pass->result = guarded_pass(c.pass, job.text, job.cursor_line);
            pass->text = TextDigest::of(job.text);
            job.text = QString(); // the pass's copy of the text goes now, not with the next job
            // Before the result is posted, while the GUI thread waits for it rather than
            // allocating. What reuses the pages handed back faults them in again: once after a
            // big text is opened (measured: about 2 ms more on the first two keys typed at once
            // into a 100,000-line file).
            if (c.release_memory && std::abs(size - last_size) >= RELEASE_AFTER_CHANGE_CHARS) {
                python::release_parse_memory();
                release_free_memory();
            }
            last_size = size;

            lock.relock();
            c.busy = false;
            // Abandoned, or superseded by a newer text already waiting: nobody needs this result.
            if (c.stop || c.queued)
                continue;
            DiagnosticsWorker *receiver = c.receiver;
            // Posted while the lock is held, so the receiver cannot be destroyed in between;
            // Qt drops the call if the receiver is gone before it is delivered.
            std::shared_ptr<const DiagnosticsPass> done = std::move(pass);
            QMetaObject::invokeMethod(
                receiver, [receiver, done] { receiver->_deliver(done); }, Qt::QueuedConnection);
        }
    }

private:
    std::shared_ptr<Channel> _channel;
};

DiagnosticsWorker::DiagnosticsWorker(QObject *parent) : DiagnosticsWorker(run_diagnostics, parent, true) {}

DiagnosticsWorker::DiagnosticsWorker(PassFunction pass, QObject *parent) : DiagnosticsWorker(std::move(pass), parent, false)
{
}

DiagnosticsWorker::DiagnosticsWorker(PassFunction pass, QObject *parent, bool warm_up)
    : QObject(parent), _pass(std::move(pass)), _channel(std::make_shared<Channel>())
{
    setObjectName(QStringLiteral("diagnostics_worker"));
    _channel->warm_up = warm_up;
    _channel->release_memory = warm_up;
    _channel->receiver = this;
    _channel->pass = _pass;
    _thread = new Thread(_channel);
    _thread->setObjectName(QStringLiteral("diagnostics pass"));
    _thread->setStackSize(WORKER_STACK_SIZE);
    _thread->start();
}

DiagnosticsWorker::~DiagnosticsWorker()
{
    bool busy = false;
    {
        QMutexLocker lock(&_channel->mutex);
        _channel->stop = true;
        _channel->receiver = nullptr;
        _channel->queued.reset();
        busy = _channel->busy;
        _channel->wake.wakeAll();
    }
    // An idle thread wakes and ends at once; one inside a pass is left to finish on its own.
    if (!busy && _thread->wait(QDeadlineTimer(1000)))
        delete _thread;
    else
        adopt_orphan(_thread);
}

quint64 DiagnosticsWorker::request(const QString &text, int cursor_line)
{
    _cancel_snapshot();
    ++_generation;
    _queue(text, cursor_line);
    return _generation;
}

quint64 DiagnosticsWorker::request_soon(SnapshotFunction snapshot)
{
    ++_generation;
    _snapshot = std::move(snapshot);
    {
        // Superseded: a pass not started yet would only hold up the one for the snapshot.
        QMutexLocker lock(&_channel->mutex);
        _channel->queued.reset();
    }
    if (!_snapshot_timer) {
        // A zero timer fires after the events posted before it, the paint of the edit among them.
        _snapshot_timer = new QTimer(this);
        _snapshot_timer->setSingleShot(true);
        _snapshot_timer->setInterval(0);
        connect(_snapshot_timer, &QTimer::timeout, this, &DiagnosticsWorker::_take_snapshot);
    }
    if (!_snapshot_timer->isActive())
        _snapshot_timer->start();
    return _generation;
}

void DiagnosticsWorker::_take_snapshot()
{
    if (!_snapshot)
        return;
    const SnapshotFunction snapshot = std::exchange(_snapshot, nullptr);
    if (const std::optional<std::pair<QString, int>> taken = snapshot())
        _queue(taken->first, taken->second); // for the generation request_soon() gave out
}

void DiagnosticsWorker::_cancel_snapshot()
{
    _snapshot = nullptr;
    if (_snapshot_timer)
        _snapshot_timer->stop();
}

void DiagnosticsWorker::_queue(const QString &text, int cursor_line)
{
    QMutexLocker lock(&_channel->mutex);
    _channel->queued = Channel::Job{_generation, text, cursor_line};
    _channel->wake.wakeOne();
}

std::shared_ptr<const DiagnosticsPass> DiagnosticsWorker::run_now(const QString &text, int cursor_line)
{
    // This text is the current one from now on: a pass asked for earlier is superseded.
    _cancel_snapshot();
    ++_generation;
    _delivered = _generation;
    {
        QMutexLocker lock(&_channel->mutex);
        _channel->queued.reset();
    }
    const TextDigest digest = TextDigest::of(text);
    if (_latest && _latest->text == digest) {
        if (_latest->cursor_line == cursor_line)
            return _latest;
        // The same text with the cursor elsewhere: only the scope names and the completion list
        // depend on the line, and they come from what the last pass kept for them.
        auto moved = std::make_shared<DiagnosticsPass>(*_latest);
        moved->generation = 0;
        moved->cursor_line = cursor_line;
        set_cursor_line(moved->result, cursor_line);
        _latest = moved;
        return _latest;
    }
    auto pass = std::make_shared<DiagnosticsPass>();
    pass->text = digest;
    pass->cursor_line = cursor_line;
    ++_passes_run_here;
    pass->result = guarded_pass(_pass, text, cursor_line);
    _latest = pass;
    return _latest;
}

int DiagnosticsWorker::passes_started() const
{
    QMutexLocker lock(&_channel->mutex);
    return _channel->started;
}

DiagnosticsResult DiagnosticsWorker::failed_pass_result()
{
    DiagnosticsResult result;
    result.issues.append({IssueKind::Syntax, 1, 0, 1, issue_message(IssueKind::Syntax, 0, 1, std::nullopt)});
    return result;
}

void DiagnosticsWorker::_deliver(const std::shared_ptr<const DiagnosticsPass> &pass)
{
    // A newer text was asked for after this pass started: its own pass is on the way.
    if (pass->generation != _generation)
        return;
    _delivered = pass->generation;
    _latest = pass;
    emit finished(pass);
}

} // namespace ostrel
