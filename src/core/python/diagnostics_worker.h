#pragma once
// DiagnosticsWorker: runs the diagnostics pass off the GUI thread.
//
// One worker thread (8 MB of stack: hostile input needs about 1 MB of C stack inside CPython's
// parser before it gives up) takes one snapshot of the text at a time. request() replaces a
// snapshot that has not started yet, so a flood of edits never queues more than one pass. Every
// request gets the next generation number; only the result of the newest generation is delivered
// (finished, queued to the worker's own thread), so a result whose text is no longer current is
// never shown. request_soon() asks for a pass over a text taken later, once control is back in
// the event loop: the edit that asks is painted before the text is copied out of the editor.
// run_now() gives a result for a text at once, on the caller's thread, reusing the last
// delivered one when it was made for exactly that text: the cursor line only picks the scope names
// and the order of the completion list, which are ranked again for a new line without a pass.
//
// After a pass over a text far longer or shorter than the one before (opening, closing or
// pasting a big text), the worker of run_diagnostics hands what the pass freed back to the system
// (python::release_parse_memory, release_free_memory) before it posts the result: such a pass
// frees megabytes, which would otherwise stay resident.
//
// The embedded interpreter's lock is taken inside the parser bridge by every parse, whichever
// thread runs it; the analysis caches are per thread, so a synchronous pass and a worker pass
// may run at the same time.
//
// Destroying the worker never waits for a pass: a running one is abandoned, its result dropped,
// and its thread ends on its own when the pass returns (at the latest, the application's
// shutdown waits for it, so that no pass outlives the data it reads).
#include "core/python/diagnostics.h"
#include "core/python/text_digest.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QTimer;

namespace ostrel {

// One finished pass: the text (by its digest, so that no copy of it stays alive) and cursor line
// it was made for, and its result.
struct DiagnosticsPass
{
    quint64 generation = 0; // 0 for a synchronous pass
    TextDigest text;
    int cursor_line = 1;
    DiagnosticsResult result;
};

class DiagnosticsWorker : public QObject
{
    Q_OBJECT
public:
    // The pass itself; run_diagnostics unless a test stands in another.
    using PassFunction = std::function<DiagnosticsResult(const QString &text, int cursor_line)>;
    // The text to analyse and its cursor line, as they are when it is called; nothing when there
    // is no text to analyse yet (the pass is then asked for again once there is).
    using SnapshotFunction = std::function<std::optional<std::pair<QString, int>>()>;

    // The worker of run_diagnostics starts the embedded interpreter on its thread at once, so
    // that neither the first pass nor the window waits for it.
    explicit DiagnosticsWorker(QObject *parent = nullptr);
    DiagnosticsWorker(PassFunction pass, QObject *parent);
    ~DiagnosticsWorker() override;

    // Asks for a pass over text; it replaces a pass asked for earlier that has not started.
    // Returns the new generation.
    quint64 request(const QString &text, int cursor_line);
    // Asks for a pass over what snapshot() gives when control is next back in the event loop,
    // after the events already posted (the paint of the edit that asks). Asks made before then
    // take one snapshot, with the last one's function. The new generation is pending at once.
    quint64 request_soon(SnapshotFunction snapshot);
    // The generation of the newest request; 0 before the first.
    quint64 generation() const { return _generation; }
    // True from a request until the result of the newest generation has been delivered.
    bool pending() const { return _delivered != _generation; }
    // The last delivered pass, or null.
    std::shared_ptr<const DiagnosticsPass> latest() const { return _latest; }

    // A result for text and cursor_line now, on the calling thread: the last delivered pass when
    // it was made for exactly them; for the same text and another line, that pass with the scope
    // names and completion list ranked for the line (see set_cursor_line); else a pass run here.
    // The text becomes the current one: a pass requested before is superseded and its result
    // never delivered.
    std::shared_ptr<const DiagnosticsPass> run_now(const QString &text, int cursor_line);

    // Passes the worker thread has started so far.
    int passes_started() const;
    // Whole passes run_now() has run on the calling thread so far (not the answers it gave from
    // an earlier pass).
    int passes_run_here() const { return _passes_run_here; }

    // What a pass that failed (an exception out of the analysis) reports: the parse failure of
    // an unreadable text, one syntax issue on the first character of line 1, and nothing parsed.
    static DiagnosticsResult failed_pass_result();

signals:
    // The newest request's pass is done. Never emitted for a superseded one.
    void finished(std::shared_ptr<const DiagnosticsPass> pass);

private:
    struct Channel;
    class Thread;
    DiagnosticsWorker(PassFunction pass, QObject *parent, bool warm_up);
    void _deliver(const std::shared_ptr<const DiagnosticsPass> &pass);
    void _queue(const QString &text, int cursor_line);
    void _take_snapshot();
    void _cancel_snapshot();

    PassFunction _pass;
    std::shared_ptr<Channel> _channel;
    Thread *_thread = nullptr;
    SnapshotFunction _snapshot; // set while a request_soon() waits for its snapshot
    QTimer *_snapshot_timer = nullptr;
    quint64 _generation = 0;
    quint64 _delivered = 0;
    int _passes_run_here = 0;
    std::shared_ptr<const DiagnosticsPass> _latest;
};

} // namespace ostrel

Q_DECLARE_METATYPE(std::shared_ptr<const ostrel::DiagnosticsPass>)
