// Help > Check for Updates: one check at a time on its own thread.
#include "ui/main_window.h"

#include "core/update_checker.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QThread>
#include <QUrl>

std::function<UpdateWorker *()> MainWindow::update_worker_factory;
std::function<bool(const QUrl &)> MainWindow::open_url;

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

void MainWindow::_update_ostrel()
{
    if (_update_thread && _update_thread->isRunning())
        return;

    auto *thread = new UpdateCheckThread(this);
    UpdateWorker *worker = update_worker_factory ? update_worker_factory() : new UpdateWorker;
    worker->moveToThread(thread);

    connect(thread, &QThread::started, worker, &UpdateWorker::run);
    connect(worker, &UpdateWorker::finished, this, &MainWindow::_on_update_check_finished, Qt::QueuedConnection);
    connect(worker, &UpdateWorker::failed, this, &MainWindow::_on_update_check_failed, Qt::QueuedConnection);
    connect(worker, &UpdateWorker::finished, thread, &QThread::quit, Qt::QueuedConnection);
    connect(worker, &UpdateWorker::failed, thread, &QThread::quit, Qt::QueuedConnection);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, &MainWindow::_on_update_check_thread_finished);

    // Closing the window ends the application; a check still under way is dropped, not awaited.
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &MainWindow::_abandon_update_check, Qt::UniqueConnection);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::_abandon_update_check, Qt::UniqueConnection);

    _update_check_abandoned = false;
    _update_thread = thread;
    _update_worker = worker;
    thread->start();
}

void MainWindow::_on_update_check_finished(const ReleaseInfo &release)
{
    if (_update_check_abandoned)
        return;
    const QString installed = QString::fromLatin1(APP_VERSION);
    const std::optional<int> order = compare_versions(release.version, installed);
    if (!order) {
        _on_update_check_failed(QStringLiteral("Unable to compare the installed and published versions."));
        return;
    }
    if (*order > 0) {
        const QString text = QStringLiteral("Ostrel %1 is available (installed: %2). Open the download page?")
                                 .arg(release.version, installed);
        const auto answer = dialogs().question(this, QString::fromLatin1(APP_NAME), text,
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
        const QUrl page(QString::fromLatin1(DOWNLOADS_PAGE));
        const bool opened = open_url ? open_url(page) : QDesktopServices::openUrl(page);
        if (!opened)
            dialogs().warning(this, QString::fromLatin1(APP_NAME),
                              QStringLiteral("Could not open the download page:\n%1").arg(page.toString()));
        return;
    }
    dialogs().information(this, QString::fromLatin1(APP_NAME),
                          QStringLiteral("Ostrel is up to date (version %1).").arg(installed));
}

void MainWindow::_on_update_check_failed(const QString &message)
{
    if (_update_check_abandoned)
        return;
    dialogs().warning(this, QString::fromLatin1(APP_NAME), QStringLiteral("Could not check for updates:\n%1").arg(message));
}

void MainWindow::_on_update_check_thread_finished()
{
    // Only the thread of the current check clears the fields: the finished signal of an older
    // thread can arrive after a new check has already started.
    if (sender() && sender() != _update_thread)
        return;
    _update_thread = nullptr;
    _update_worker = nullptr;
}

void MainWindow::_abandon_update_check()
{
    _update_check_abandoned = true;
    if (auto *thread = static_cast<UpdateCheckThread *>(_update_thread.data()))
        thread->stop();
}
