#pragma once
// Test entry point: every test executable runs with a fresh temporary HOME and XDG folders,
// set before QApplication exists, so nothing reads or writes the real home folder or settings.
#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace ostrel_test {

struct IsolatedHome
{
    QTemporaryDir dir;
    IsolatedHome()
    {
        if (!dir.isValid())
            qFatal("cannot create a temporary home folder");
        const QString home = dir.path() + QStringLiteral("/home");
        const QString runtime = dir.path() + QStringLiteral("/runtime");
        QDir().mkpath(home);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
        qputenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        // Tests compare English texts: the language is pinned whatever the system's, for the
        // programs the tests start too.
        qputenv("LANGUAGE", "en");
        qputenv("LC_ALL", "C.UTF-8");
    }
    QString home() const { return dir.path() + QStringLiteral("/home"); }
};

// Runs the event loop until a zero-interval timer started now has fired. Timers fire in the
// order they fall due, so by then every zero-interval timer started before (a next slice, a
// snapshot due at once) has fired too: what such a timer would do has been done.
inline bool wait_for_due_timers(int timeout_ms = 5000)
{
    QTimer later;
    later.setSingleShot(true);
    QSignalSpy fired(&later, &QTimer::timeout);
    later.start(0);
    return fired.wait(timeout_ms);
}

} // namespace ostrel_test

// TestClass needs a default constructor; the exit code is nonzero when tests fail.
#define OSTREL_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        ostrel_test::IsolatedHome isolated_home;                                                   \
        QApplication app(argc, argv);                                                              \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
