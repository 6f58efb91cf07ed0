// Help > Check for Updates on the main window: the check runs on its own thread, its outcome comes
// back as one message box, and a window that goes away during a check does not wait for it.
#include "scripted_dialogs.h"
#include "test_support.h"
#include "update_test_server.h"

#include "core/update/update_checker.h"
#include "ui/window/main_window.h"
#include "ui/window/update_check.h"
#include "window_probe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>

#include <memory>

using namespace ostrel;

// Drives the menu action through a real MainWindow while the three outside parts are replaced:
// message boxes are recorded by ScriptedDialogs, page opening by a lambda that fills _opened, and
// the network by a worker factory. These replacements are installed through static functions, so
// init puts them in place before the window exists and cleanup destroys the window before taking
// them out. A test sets a factory, triggers the action, waits for the recorded message box and
// then for the thread and worker to vanish; the last test expects no box. The metatype lets
// OpenerResult be a column of a data table.
Q_DECLARE_METATYPE(OpenerResult)

namespace {

// The draft and the release candidate carry higher numbers than the last entry. If either were not
// skipped, the question would name 9.9.9 or 2.0.0 instead of the expected 1.2.0.
const QByteArray NEWER_LISTING =
    "[{\"tag_name\": \"9.9.9\", \"draft\": true, \"html_url\": \"https://e.org/1\"},"
    " {\"tag_name\": \"2.0.0-rc1\", \"prerelease\": true, \"html_url\": \"https://e.org/2\"},"
    " {\"tag_name\": \"V1.2.0\", \"html_url\": \"https://e.org/3\"}]";

// One release with neither a draft nor a prerelease field. The tag is pasted in without JSON
// escaping, so it must not contain a quote or a backslash.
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
    // The addresses handed to the opener, recorded even when it then reports failure, so the size
    // counts attempts and not pages that opened.
    QList<QUrl> _opened;
    bool _open_succeeds = true;
    // Atomic and shared because the worker's lambda raises it on the check's thread while the test
    // reads it here.
    std::shared_ptr<std::atomic<int>> _requests;
    // The worker the last check made.
    std::shared_ptr<QPointer<UpdateWorker>> _worker = std::make_shared<QPointer<UpdateWorker>>();

    // Help > Check for Updates (Ctrl+U).
    void check_for_updates() { trigger_action(*_window, QStringLiteral("Check for Updates")); }
    // The check's thread while it exists: a child of the window.
    QThread *check_thread() const { return _window->findChild<QThread *>(QStringLiteral("update_check_thread")); }

    // Every worker the window makes answers with this result, counting the requests it sends.
    void answer_with(const OpenerResult &result)
    {
        // Local copies of the shared pointers let the lambdas capture them by value. The inner one
        // runs on the check's thread and so touches no member of this object.
        auto requests = _requests;
        auto made = _worker;
        UpdateCheck::set_worker_factory([result, requests, made] {
            auto *worker = new UpdateWorker([result, requests](const QNetworkRequest &, double) {
                ++*requests;
                return result;
            });
            *made = worker;
            return worker;
        });
    }

    // Waits for the three stages of a check's end: the check reports that it is over, its thread
    // is no longer a child of the window, and the worker is deleted. The QTRY macros keep the
    // event loop turning, which queued signals and deferred deletions need.
    void wait_for_the_check_to_end()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!part<UpdateCheck>(*_window, "update_check")->is_running(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!check_thread(), 10000);
        QTRY_VERIFY(_worker->isNull());
    }

private slots:
    void init()
    {
        _dialogs = ScriptedDialogs::install();
        _opened.clear();
        _open_succeeds = true;
        _requests = std::make_shared<std::atomic<int>>(0);
        // The lambda holds a bare pointer to this object, so cleanup has to take it out again.
        UpdateCheck::set_url_opener([this](const QUrl &url) {
            _opened << url;
            return _open_succeeds;
        });
        _window = std::make_unique<MainWindow>();
    }

    void cleanup()
    {
        // The window goes first, so that a check it still runs ends while the factory, the opener
        // and the dialogs are in place.
        _window.reset();
        UpdateCheck::set_worker_factory(nullptr);
        UpdateCheck::set_url_opener(nullptr);
        Dialogs::install(nullptr);
    }

    void newer_release_data()
    {
        QTest::addColumn<int>("answer"); // 0: no scripted answer, the default button is taken
        QTest::addColumn<bool>("page_opens");
        QTest::addColumn<QStringList>("kinds");
        // Counts attempts: the row whose page does not open still expects 1, with a warning after
        // the question.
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
        // The value 0 stands for an empty answer queue. Queuing it as a button would test a
        // scripted answer instead of the default one.
        if (answer)
            _dialogs->answer(QMessageBox::StandardButton(answer));
        _open_succeeds = page_opens;
        answer_with({true, NEWER_LISTING, {}});

        check_for_updates();
        // Waits for the full number of boxes, two in the row with the failing page, so the checks
        // below cannot run between the question and the warning.
        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), kinds.size(), 10000);
        wait_for_the_check_to_end();

        QCOMPARE(_dialogs->kinds(), kinds);
        QCOMPARE(_dialogs->calls.at(0).title, QString("Ostrel"));
        // The tag V1.2.0 is shown without its letter. The installed version 1.1.0 comes from the
        // program itself, so raising it means changing these texts and the listings chosen around
        // it.
        QCOMPARE(_dialogs->calls.at(0).text, QString("Ostrel 1.2.0 is available (installed: 1.1.0). Open the download page?"));
        QCOMPARE(_opened.size(), pages_opened);
        // The guard keeps first() off an empty list. The address is the fixed latest-release page,
        // not the html_url of the chosen entry.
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

        // The tag counts as equal to 1.1.0: the name and the v in front are ignored, and the
        // absent third number is taken as zero.
        QTest::newRow("equal version") << OpenerResult{true, listing_of("Ostrel_v1.1"), {}} << "information"
                                       << "Ostrel is up to date (version 1.1.0).";
        QTest::newRow("installed version is newer") << OpenerResult{true, listing_of("1.0.9"), {}} << "information"
                                                    << "Ostrel is up to date (version 1.1.0).";
        // The opener's own error text does not reach the user; the box shows a general sentence.
        QTest::newRow("request failed") << OpenerResult{false, {}, "Host not found"} << "warning"
                                        << "Could not check for updates:\nUnable to check for updates.";
        // The fourth field, true here, selects the wording about the connection. Without it the
        // row would get the general sentence of the row above.
        QTest::newRow("no network") << OpenerResult{false, {}, "Network unreachable", true} << "warning"
                                    << "Could not check for updates: no connection to the update server.";
        // An empty array is a well-formed listing without a release, and gets another message than
        // the next row, where the JSON is an object and no listing at all.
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

        check_for_updates();
        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), 1, 10000);
        wait_for_the_check_to_end();

        QCOMPARE(_dialogs->kinds(), QStringList{kind});
        QCOMPARE(_dialogs->calls.at(0).title, QString("Ostrel"));
        QCOMPARE(_dialogs->calls.at(0).text, text);
        QVERIFY(_opened.isEmpty());
    }

    void unreadable_published_version()
    {
        // A listing never yields such a version: the worker's answer is given by hand while its
        // request is held back.
        auto go_on = std::make_shared<std::atomic<bool>>(false);
        auto made = _worker;
        UpdateCheck::set_worker_factory([go_on, made] {
            auto *worker = new UpdateWorker([go_on](const QNetworkRequest &, double) {
                // Keeps the check's thread inside the request, so no genuine answer can arrive
                // before the hand-made one.
                while (!*go_on)
                    QThread::msleep(5);
                return OpenerResult{true, listing_of("1.1.0"), {}};
            });
            *made = worker;
            return worker;
        });
        check_for_updates();
        ReleaseInfo release;
        release.version = "latest";
        // Emitted from the test on the worker's behalf. The factory has already stored the worker
        // at this point, because triggering the action creates it before returning.
        emit(*_worker)->finished(release);
        // The box has to be there before go_on is set. That way it can only stem from the version
        // "latest", and not from the 1.1.0 listing that the held request returns afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), 1, 10000);
        *go_on = true;
        wait_for_the_check_to_end();
        QCOMPARE(_dialogs->calls.at(0).kind, QStringLiteral("warning"));
        QCOMPARE(_dialogs->calls.at(0).text,
                 QString("Could not check for updates:\nUnable to compare the installed and published versions."));
    }

    // Ctrl+U pressed twice in quick succession: one request, one message box; the next press,
    // once the check is over, starts a new one.
    void second_check_while_one_runs_is_ignored()
    {
        answer_with({true, listing_of("1.1.0"), {}});
        check_for_updates();
        const QPointer<QThread> first = check_thread();
        QVERIFY(first);
        check_for_updates();
        // The same thread object after the second press shows that no second check was set up.
        QCOMPARE(check_thread(), first.data());

        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), 1, 10000);
        wait_for_the_check_to_end();
        // Compared after the check has ended completely, when a second request would have been
        // counted too.
        QCOMPARE(_requests->load(), 1);
        QCOMPARE(_dialogs->calls.size(), 1);

        check_for_updates();
        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), 2, 10000);
        wait_for_the_check_to_end();
        QCOMPARE(_requests->load(), 2);
    }

    void thread_and_worker_are_deleted_after_the_check()
    {
        answer_with({true, listing_of("1.1.0"), {}});
        check_for_updates();
        const QPointer<QThread> thread = check_thread();
        const QPointer<UpdateWorker> worker = *_worker;
        QVERIFY(thread && worker);
        // Being a child of the window is what lets check_thread find the thread by name.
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
        // Version 2.0 would bring up the question if it were ever delivered, so the empty dialog
        // list at the end shows that the outcome was dropped.
        server.route(releases.path() + "?" + releases.query(), ScriptedResponse(200, listing_of("2.0")).never_answering());
        // The server and the certificate are captured by reference and live as long as this test
        // function; the factory must not be called after it returns.
        UpdateCheck::set_worker_factory([&server, &certificate, made = _worker] {
            auto *worker = new UpdateWorker(redirected_to(server, trusting_opener(certificate)));
            *made = worker;
            return worker;
        });

        check_for_updates();
        const QPointer<QThread> thread = check_thread();
        const QPointer<UpdateWorker> worker = *_worker;
        // The request has to be in flight before the window goes, otherwise the test would only
        // cover a check that has not yet reached the server.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 10000);

        QElapsedTimer clock;
        clock.start();
        if (destroy_window) {
            _window.reset();
            // No event loop runs since the reset, so the window's destructor itself has to see to
            // the worker's deletion.
            QVERIFY(worker.isNull());
        } else {
            // Emitting the signal leaves the window object alive, which the helper needs to look
            // up the check inside it.
            emit qApp->lastWindowClosed();
            wait_for_the_check_to_end();
        }
        QVERIFY2(clock.elapsed() < 8000, "closing waited for the request's time-out");
        QTRY_VERIFY(thread.isNull());
        // The server sees its connection dropped, so the request was really given up and not just
        // forgotten by the window.
        QTRY_COMPARE(server.open_connections(), 0);
        QVERIFY(_dialogs->calls.isEmpty());
    }
};

OSTREL_TEST_MAIN(TstUpdateFlow)
#include "tst_update_flow.moc"
