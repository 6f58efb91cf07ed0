#pragma once
// UpdateCheck: Help > Check for Updates. One check at a time on its own thread; the answer is
// shown in a dialog over the parent widget. Closing the application drops a check under way.
#include <QObject>
#include <QPointer>

#include <functional>

class QThread;
class QUrl;
class QWidget;

namespace ostrel {

class UpdateWorker;
struct ReleaseInfo;

class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    explicit UpdateCheck(QWidget *dialog_parent);

    // Starts a check unless one is already running.
    void start();
    bool is_running() const;

    // Seams for tests, set before a check starts. An empty factory makes a worker with the HTTPS
    // client; an empty opener uses QDesktopServices::openUrl.
    static void set_worker_factory(std::function<UpdateWorker *()> factory);
    static void set_url_opener(std::function<bool(const QUrl &)> opener);

signals:
    // The check's thread has ended (after its answer, if any, was shown).
    void finished();

private:
    void _on_finished(const ReleaseInfo &release);
    void _on_failed(const QString &message);
    void _on_thread_finished();
    void _abandon();

    static std::function<UpdateWorker *()> &_worker_factory();
    static std::function<bool(const QUrl &)> &_url_opener();

    QWidget *_dialog_parent;
    QPointer<QThread> _thread;
    // Set when the application is closing: a result that still arrives is dropped.
    bool _abandoned = false;
};

} // namespace ostrel
