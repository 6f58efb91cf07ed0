// Help > Check for Updates on the main window: the check runs on its own thread, its outcome comes
// back as one message box, and a window that goes away during a check does not wait for it.
#include "scripted_dialogs.h"
#include "test_support.h"
#include "update_test_server.h"

#include "core/update_checker.h"
#include "ui/main_window.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>

#include <memory>

Q_DECLARE_METATYPE(OpenerResult)

namespace {

const QByteArray NEWER_LISTING =
    "[{\"tag_name\": \"9.9.9\", \"draft\": true, \"html_url\": \"https://e.org/1\"},"
    " {\"tag_name\": \"2.0.0-rc1\", \"prerelease\": true, \"html_url\": \"https://e.org/2\"},"
    " {\"tag_name\": \"V1.2.0\", \"html_url\": \"https://e.org/3\"}]";

QByteArray listing_of(const QString &tag)
{
    return "[{\"tag_name\": \"" + tag.toUtf8() + "\", \"html_url\": \"https://e.org/r\"}]";
}

} // namespace

class TstUpdateFlow : public QObject
{
    Q_OBJECT

private:
    ScriptedDialogs *_dialogs = nullptr;
    std::unique_ptr<MainWindow> _window;
    QList<QUrl> _opened;
    bool _open_succeeds = true;
    std::shared_ptr<std::atomic<int>> _requests;

    // Every worker the window makes answers with this result, counting the requests it sends.
    void answer_with(const OpenerResult &result)
    {
        auto requests = _requests;
        MainWindow::update_worker_factory = [result, requests] {
            return new UpdateWorker([result, requests](const QNetworkRequest &, double) {
                ++*requests;
                return result;
            });
        };
    }

    void wait_for_the_check_to_end()
    {
        QTRY_VERIFY_WITH_TIMEOUT(_window->_update_thread.isNull(), 10000);
        QVERIFY(_window->_update_worker.isNull());
    }

private slots:
    void init()
    {
        _dialogs = ScriptedDialogs::install();
        _opened.clear();
        _open_succeeds = true;
        _requests = std::make_shared<std::atomic<int>>(0);
        MainWindow::open_url = [this](const QUrl &url) {
            _opened << url;
            return _open_succeeds;
        };
        _window = std::make_unique<MainWindow>();
    }

    void cleanup()
    {
        _window.reset();
        MainWindow::update_worker_factory = nullptr;
        MainWindow::open_url = nullptr;
        Dialogs::install(nullptr);
    }

    void newer_release_data()
    {
        QTest::addColumn<int>("answer"); // 0: no scripted answer, the default button is taken
        QTest::addColumn<bool>("page_opens");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("pages_opened");

        QTest::newRow("Yes opens the download page") << int(QMessageBox::Yes) << true << QStringList{"question"} << 1;
        QTest::newRow("No opens nothing") << int(QMessageBox::No) << true << QStringList{"question"} << 0;
        QTest::newRow("Yes is the default") << 0 << true << QStringList{"question"} << 1;
        QTest::newRow("page that does not open") << int(QMessageBox::Yes) << false << QStringList{"question", "warning"} << 1;
    }

    void newer_release()
    {
        QFETCH(int, answer);
        QFETCH(bool, page_opens);
        QFETCH(QStringList, kinds);
        QFETCH(int, pages_opened);
        if (answer)
            _dialogs->answer(QMessageBox::StandardButton(answer));
        _open_succeeds = page_opens;
        answer_with({true, NEWER_LISTING, {}});

        _window->_update_ostrel();
        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), kinds.size(), 10000);
        wait_for_the_check_to_end();

        QCOMPARE(_dialogs->kinds(), kinds);
        QCOMPARE(_dialogs->calls.at(0).title, QString("Ostrel"));
        QCOMPARE(_dialogs->calls.at(0).text, QString("Ostrel 1.2.0 is available (installed: 1.1.0). Open the download page?"));
        QCOMPARE(_opened.size(), pages_opened);
        if (pages_opened)
            QCOMPARE(_opened.first(), QUrl("https://github.com/ostrel-ide/ostrel/releases/latest"));
        if (kinds.size() > 1) {
            QCOMPARE(_dialogs->calls.at(1).title, QString("Ostrel"));
            QCOMPARE(_dialogs->calls.at(1).text,
                     QString("Could not open the download page:\nhttps://github.com/ostrel-ide/ostrel/releases/latest"));
        }
    }

    void outcome_without_a_question_data()
    {
        QTest::addColumn<OpenerResult>("answer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");

        QTest::newRow("equal version") << OpenerResult{true, listing_of("Ostrel_v1.1"), {}} << "information"
                                       << "Ostrel is up to date (version 1.1.0).";
        QTest::newRow("installed version is newer") << OpenerResult{true, listing_of("1.0.9"), {}} << "information"
                                                    << "Ostrel is up to date (version 1.1.0).";
        QTest::newRow("request failed") << OpenerResult{false, {}, "Host not found"} << "warning"
                                        << "Could not check for updates:\nUnable to check for updates.";
        QTest::newRow("empty listing") << OpenerResult{true, "[]", {}} << "warning"
                                       << "Could not check for updates:\nNo valid stable release is available.";
        QTest::newRow("object instead of a listing") << OpenerResult{true, "{\"message\": \"Not Found\"}", {}} << "warning"
                                                     << "Could not check for updates:\nThe release metadata is missing or invalid.";
    }

    void outcome_without_a_question()
    {
        QFETCH(OpenerResult, answer);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        answer_with(answer);

        _window->_update_ostrel();
        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), 1, 10000);
        wait_for_the_check_to_end();

        QCOMPARE(_dialogs->kinds(), QStringList{kind});
        QCOMPARE(_dialogs->calls.at(0).title, QString("Ostrel"));
        QCOMPARE(_dialogs->calls.at(0).text, text);
        QVERIFY(_opened.isEmpty());
    }

    void unreadable_published_version()
    {
        ReleaseInfo release;
        release.version = "latest";
        _window->_on_update_check_finished(release);
        QCOMPARE(_dialogs->kinds(), QStringList{"warning"});
        QCOMPARE(_dialogs->calls.at(0).text,
                 QString("Could not check for updates:\nUnable to compare the installed and published versions."));
    }

    // Ctrl+U pressed twice in quick succession: one request, one message box; the next press,
    // once the check is over, starts a new one.
    void second_check_while_one_runs_is_ignored()
    {
        answer_with({true, listing_of("1.1.0"), {}});
        _window->_update_ostrel();
        const QPointer<QThread> first = _window->_update_thread;
        QVERIFY(first);
        _window->_update_ostrel();
        QCOMPARE(_window->_update_thread, first);

        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), 1, 10000);
        wait_for_the_check_to_end();
        QCOMPARE(_requests->load(), 1);
        QCOMPARE(_dialogs->calls.size(), 1);

        _window->_update_ostrel();
        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), 2, 10000);
        wait_for_the_check_to_end();
        QCOMPARE(_requests->load(), 2);
    }

    void thread_and_worker_are_deleted_after_the_check()
    {
        answer_with({true, listing_of("1.1.0"), {}});
        _window->_update_ostrel();
        const QPointer<QThread> thread = _window->_update_thread;
        const QPointer<UpdateWorker> worker = _window->_update_worker;
        QVERIFY(thread && worker);
        QCOMPARE(thread->parent(), _window.get());
        QVERIFY(thread->isRunning());

        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), 1, 10000);
        wait_for_the_check_to_end();
        QTRY_VERIFY(thread.isNull());
        QVERIFY(worker.isNull());
    }

    // The window goes away while the request waits on a server that never answers: nothing waits
    // for the 8-second time-out, no message box appears and the thread is gone without an abort.
    void window_going_away_abandons_the_check_data()
    {
        QTest::addColumn<bool>("destroy_window");
        QTest::newRow("last window closed") << false;
        QTest::newRow("window destroyed") << true;
    }

    void window_going_away_abandons_the_check()
    {
        QFETCH(bool, destroy_window);
        const TestCertificate certificate = TestCertificate::make();
        QVERIFY2(certificate.error.isEmpty(), qPrintable(certificate.error));
        UpdateTestServer server(certificate);
        QVERIFY(server.listening());
        const QUrl releases(QString::fromLatin1(RELEASES_URL));
        server.route(releases.path() + "?" + releases.query(), ScriptedResponse(200, listing_of("2.0")).never_answering());
        MainWindow::update_worker_factory = [&server, &certificate] {
            return new UpdateWorker(redirected_to(server, trusting_opener(certificate)));
        };

        _window->_update_ostrel();
        const QPointer<QThread> thread = _window->_update_thread;
        const QPointer<UpdateWorker> worker = _window->_update_worker;
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 10000);

        QElapsedTimer clock;
        clock.start();
        if (destroy_window) {
            _window.reset();
            QVERIFY(worker.isNull());
        } else {
            emit qApp->lastWindowClosed();
            wait_for_the_check_to_end();
        }
        QVERIFY2(clock.elapsed() < 8000, "closing waited for the request's time-out");
        QTRY_VERIFY(thread.isNull());
        QTRY_COMPARE(server.open_connections(), 0);
        QVERIFY(_dialogs->calls.isEmpty());
    }
};

OSTREL_TEST_MAIN(TstUpdateFlow)
#include "tst_update_flow.moc"
