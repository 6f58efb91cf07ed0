#include "ui/window/update_check.h"

#include "core/update/update_checker.h"
#include "ui/window/dialogs.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QThread>
#include <QUrl>

#include <utility>

namespace ostrel {

std::function<UpdateWorker *()> &UpdateCheck::_worker_factory()
{
    static std::function<UpdateWorker *()> factory;
    return factory;
}

std::function<bool(const QUrl &)> &UpdateCheck::_url_opener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

void UpdateCheck::set_worker_factory(std::function<UpdateWorker *()> factory)
{
    _worker_factory() = std::move(factory);
}

void UpdateCheck::set_url_opener(std::function<bool(const QUrl &)> opener)
{
    _url_opener() = std::move(opener);
}

namespace {

// The check's thread. quit() ends the HTTPS client's wait at once (see HttpsOpener), so stopping
// a running check only joins a thread that is already on its way out. The destructor does that
// too: the thread is a child of the window, and ~QThread would abort the program if a window
// closed during a check destroyed it while running.
class UpdateCheckThread final : public QThread
{
public:
    using QThread::QThread;
    ~UpdateCheckThread() override { stop(); }

    void stop()
    {
        if (isRunning()) {
            quit();
            wait();
        }
    }
};

} // namespace

UpdateCheck::UpdateCheck(QWidget *dialog_parent) : QObject(dialog_parent), _dialog_parent(dialog_parent)
{
}

bool UpdateCheck::is_running() const
{
    return _thread && _thread->isRunning();
}

void UpdateCheck::start()
{
    if (is_running())
        return;

    auto *thread = new UpdateCheckThread(_dialog_parent);
    thread->setObjectName(QStringLiteral("update_check_thread"));
    UpdateWorker *worker = _worker_factory() ? _worker_factory()() : new UpdateWorker;
    worker->moveToThread(thread);

    connect(thread, &QThread::started, worker, &UpdateWorker::run);
    connect(worker, &UpdateWorker::finished, this, &UpdateCheck::_on_finished, Qt::QueuedConnection);
    connect(worker, &UpdateWorker::failed, this, &UpdateCheck::_on_failed, Qt::QueuedConnection);
    connect(worker, &UpdateWorker::finished, thread, &QThread::quit, Qt::QueuedConnection);
    connect(worker, &UpdateWorker::failed, thread, &QThread::quit, Qt::QueuedConnection);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, &UpdateCheck::_on_thread_finished);

    // Closing the window ends the application; a check still under way is dropped, not awaited.
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &UpdateCheck::_abandon, Qt::UniqueConnection);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &UpdateCheck::_abandon, Qt::UniqueConnection);

    _abandoned = false;
    _thread = thread;
    thread->start();
}

void UpdateCheck::_on_finished(const ReleaseInfo &release)
{
    if (_abandoned)
        return;
    const QString installed = QString::fromLatin1(APP_VERSION);
    const std::optional<int> order = compare_versions(release.version, installed);
    if (!order) {
        _on_failed(tr("Could not check for updates:\nUnable to compare the installed and published versions."));
        return;
    }
    if (*order > 0) {
        const QString text = tr("Ostrel %1 is available (installed: %2). Open the download page?")
                                 .arg(release.version, installed);
        const auto answer = dialogs().question(_dialog_parent, QString::fromLatin1(APP_NAME), text,
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
        const QUrl page(QString::fromLatin1(DOWNLOADS_PAGE));
        const bool opened = _url_opener() ? _url_opener()(page) : QDesktopServices::openUrl(page);
        if (!opened)
            dialogs().warning(_dialog_parent, QString::fromLatin1(APP_NAME),
                              tr("Could not open the download page:\n%1").arg(page.toString()));
        return;
    }
    dialogs().information(_dialog_parent, QString::fromLatin1(APP_NAME),
                          tr("Ostrel is up to date (version %1).").arg(installed));
}

void UpdateCheck::_on_failed(const QString &message)
{
    if (_abandoned)
        return;
    dialogs().warning(_dialog_parent, QString::fromLatin1(APP_NAME), message);
}

void UpdateCheck::_on_thread_finished()
{
    // Only the thread of the current check clears the fields: the finished signal of an older
    // thread can arrive after a new check has already started.
    if (sender() && sender() != _thread)
        return;
    _thread = nullptr;
    emit finished();
}

void UpdateCheck::_abandon()
{
    _abandoned = true;
    if (auto *thread = static_cast<UpdateCheckThread *>(_thread.data()))
        thread->stop();
}

} // namespace ostrel
