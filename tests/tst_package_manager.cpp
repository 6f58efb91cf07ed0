// PackageManager against a real environment and a local package index served by the test (no
// network): listing, installing with a dependency, pinning, upgrading, uninstalling, the failures
// a learner meets (no such package, a build that fails, the network gone mid-download), Cancel,
// the refusal of texts that are not package names and of interpreters outside an environment;
// and the pure helpers (import names, the standard library, pip's failure texts).
#include "core/run/package_manager.h"
#include "core/run/python_environment.h"
#include "package_index_server.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace ostrel;
using Operation = PackageManager::Operation;

// Runs real pip operations through PackageManager in one environment that initTestCase() makes and
// the tests share. init() gives each test a new manager set to that interpreter and to the index
// of _index; run() and listed() turn the manager's signals into return values. Installed packages
// carry over from test to test, so the order of the slots matters: the two listing tests need an
// environment without packages, and the network and cancel tests need ostrel-demo-app gone, which
// the uninstall test sees to.
class TstPackageManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lists_only_the_environments_own_packages();
    void leftovers_of_an_interrupted_pip_are_not_listed();
    void install_brings_its_dependency();
    void version_pin_then_upgrade();
    void uninstall_and_uninstall_again();
    void failures_are_explained_data();
    void failures_are_explained();
    void network_gone_mid_download_leaves_nothing_installed();
    void cancel_ends_pip_and_installs_nothing();
    void cancel_ends_what_pip_started();
    void texts_that_are_not_package_names_are_refused_data();
    void texts_that_are_not_package_names_are_refused();
    void no_environment_no_pip();
    void import_names_data();
    void import_names();
    void standard_library_data();
    void standard_library();
    void pip_failure_texts_data();
    void pip_failure_texts();

private:
    // Runs the operation to its end; returns the reason of a failure, empty on success.
    QString run(const std::function<bool()> &start, QString *pip_lines = nullptr);
    QMap<QString, InstalledPackage> listed();

    QTemporaryDir _project;
    PackageIndexServer _index;
    // The environment's own Python, found once in initTestCase(). A test that needs another
    // interpreter sets it on its manager, which lasts for that test only.
    QString _interpreter;
    PackageManager *_manager = nullptr;
};

// A failed check here keeps Qt Test from running the tests at all, so they may rely on the index
// and the environment being there.
void TstPackageManager::initTestCase()
{
    QVERIFY(_project.isValid());
    const QString error = _index.build(PackageIndexServer::demo_packages());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(_index.listen());

    // One environment for the whole class: making one takes seconds.
    PythonEnvironment environment;
    environment.set_base_interpreter(test_python());
    environment.set_project_folder(_project.path());
    QSignalSpy created(&environment, &PythonEnvironment::created);
    QSignalSpy failed(&environment, &PythonEnvironment::failed);
    environment.create();
    // create() returns before the environment is ready; the result arrives as a signal while
    // wait() runs the event loop.
    QVERIFY(created.wait(60000));
    _interpreter = environment.interpreter();
}

void TstPackageManager::init()
{
    // A test may leave the server cutting files short, as the network test does, so the mode is
    // set back for the next one.
    _index.set_file_mode(PackageIndexServer::FileMode::Serve);
    if (!_index.is_listening())
        QVERIFY(_index.listen());
    _manager = new PackageManager;
    _manager->set_interpreter(_interpreter);
    QProcessEnvironment extra;
    extra.insert("PIP_INDEX_URL", _index.index_url());
    // Every download reaches the server: none is answered from pip's cache.
    extra.insert("PIP_NO_CACHE_DIR", "1");
    // pip reads its options from PIP_ variables. Without retries a broken download ends pip at
    // once, instead of after several attempts with pauses between them.
    extra.insert("PIP_RETRIES", "0");
    extra.insert("PIP_TIMEOUT", "10");
    extra.insert("PIP_DEFAULT_TIMEOUT", "10");
    _manager->set_extra_environment(extra);
}

void TstPackageManager::cleanup()
{
    delete _manager;
    _manager = nullptr;
}

// Every way of not succeeding gives a non-empty text, so a test compares with QString() for
// success and a mismatch shows what happened. The function returns a value, which rules out
// QVERIFY in it.
QString TstPackageManager::run(const std::function<bool()> &start, QString *pip_lines)
{
    // Both spies stand before start() is called, so an operation that ends at once is not missed.
    QSignalSpy finished(_manager, &PackageManager::operation_finished);
    QSignalSpy failed(_manager, &PackageManager::operation_failed);
    if (!start())
        return QStringLiteral("not started");
    // Either signal may end the operation, so the wait watches both; waiting for success alone
    // would sit out the full two minutes after each failure.
    if (!QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 120000))
        return QStringLiteral("pip did not end");
    // operation_failed carries the operation first, the reason as its third argument and pip's own
    // lines as its fourth.
    if (!failed.isEmpty()) {
        if (pip_lines)
            *pip_lines = failed.at(0).at(3).toString();
        return failed.at(0).at(2).toString();
    }
    return {};
}

// The keys are normalized names, so a test looks a package up by that form and not by the spelling
// the manager reports.
QMap<QString, InstalledPackage> TstPackageManager::listed()
{
    QSignalSpy listed(_manager, &PackageManager::packages_listed);
    QSignalSpy failed(_manager, &PackageManager::list_failed);
    _manager->list_packages();
    QMap<QString, InstalledPackage> packages;
    if (!QTest::qWaitFor([&] { return !listed.isEmpty() || !failed.isEmpty(); }, 30000) || listed.isEmpty()) {
        // A listing that fails must not pass for an empty one.
        const QString reason = failed.isEmpty() ? QStringLiteral("no answer") : failed.at(0).at(0).toString();
        // qFail() records the failure but does not leave the function, so the empty map still goes
        // back to the caller. QVERIFY cannot be used here, as it returns without a value.
        QTest::qFail(qPrintable("the packages were not listed: " + reason), __FILE__, __LINE__);
        return packages;
    }
    for (const InstalledPackage &package : listed.at(0).at(0).value<QList<InstalledPackage>>())
        packages.insert(PackageIndexServer::normalized(package.name), package);
    return packages;
}

void TstPackageManager::lists_only_the_environments_own_packages()
{
    // A fresh environment holds pip and setuptools only, and neither is listed.
    QSignalSpy listed(_manager, &PackageManager::packages_listed);
    _manager->list_packages();
    QVERIFY(listed.wait(30000));
    QCOMPARE(listed.at(0).at(0).value<QList<InstalledPackage>>(), QList<InstalledPackage>());
}

void TstPackageManager::leftovers_of_an_interrupted_pip_are_not_listed()
{
    // pip renames a package's metadata folder to "~..." while it uninstalls, and a write cut
    // short leaves a folder without metadata; neither is an installed package.
    QDir lib(QFileInfo(_interpreter).absolutePath() + "/../lib");
    // The folder name contains the Python version, which the test does not know, so it is looked
    // up; more than one match would leave the right one in doubt.
    const QStringList pythons = lib.entryList({"python3*"}, QDir::Dirs);
    QCOMPARE(pythons.size(), 1);
    const QString site = lib.filePath(pythons.first() + "/site-packages");
    // The two leftovers differ in what gives them away: this one has complete metadata and just
    // the "~" in its name, the other has a proper name but no METADATA file.
    const QString renamed = site + "/~strel_demo_gone-1.0.dist-info";
    const QString empty = site + "/ostrel_demo_empty-1.0.dist-info";
    QVERIFY(QDir().mkpath(renamed) && QDir().mkpath(empty));
    QFile metadata(renamed + "/METADATA");
    QVERIFY(metadata.open(QIODevice::WriteOnly));
    metadata.write("Metadata-Version: 2.1\nName: ostrel-demo-gone\nVersion: 1.0\n");
    metadata.close();
    const auto packages = listed();
    // The folders go before the comparison: a failing QCOMPARE returns at once and would leave
    // them behind for the later tests in the same environment.
    QVERIFY(QDir(renamed).removeRecursively() && QDir(empty).removeRecursively());
    QCOMPARE(packages.keys(), QStringList());
}

void TstPackageManager::install_brings_its_dependency()
{
    QString output;
    connect(_manager, &PackageManager::output_ready, this, [&](const QString &text) { output += text; });
    QSignalSpy busy(_manager, &PackageManager::busy_changed);
    QCOMPARE(run([&] { return _manager->install("ostrel-demo-app"); }), QString());
    QVERIFY2(output.contains("Successfully installed"), qPrintable(output));
    // One change to busy and one back. The count is taken before listed() starts further work on
    // the same manager.
    QCOMPARE(busy.size(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);

    const auto packages = listed();
    // One package was asked for and two are there. The dependency is at 2.0, although the index
    // also offers 1.0.
    QCOMPARE(packages.size(), 2);
    QCOMPARE(packages.value("ostrel-demo-app"), (InstalledPackage{"ostrel-demo-app", "1.0", "App of the demo"}));
    QCOMPARE(packages.value("ostrel-demo-base").version, QString("2.0"));
}

// ostrel-demo-base is already at 2.0 when the install test has run, so the pin has to take it down
// to 1.0. That gives upgrade() something to do, and with no version named it goes back to 2.0.
// Blanks around "==" are accepted.
void TstPackageManager::version_pin_then_upgrade()
{
    QCOMPARE(run([&] { return _manager->install("ostrel-demo-base == 1.0"); }), QString());
    QCOMPARE(listed().value("ostrel-demo-base").version, QString("1.0"));
    QCOMPARE(run([&] { return _manager->upgrade("ostrel-demo-base"); }), QString());
    QCOMPARE(listed().value("ostrel-demo-base").version, QString("2.0"));
}

// pip removes just the named package, so the dependency stays behind. The second uninstall has to
// fail with a reason, although pip itself merely warns about a package that is not installed.
void TstPackageManager::uninstall_and_uninstall_again()
{
    QCOMPARE(run([&] { return _manager->install("ostrel-demo-app"); }), QString());
    QCOMPARE(run([&] { return _manager->uninstall("ostrel-demo-app"); }), QString());
    const auto packages = listed();
    QVERIFY(!packages.contains("ostrel-demo-app"));
    QVERIFY(packages.contains("ostrel-demo-base"));
    QCOMPARE(run([&] { return _manager->uninstall("ostrel-demo-app"); }),
             QString("'ostrel-demo-app' is not installed in this environment."));
}

// The reason quotes the name without its version: "ostrel-demo-base==9.9" gives
// 'ostrel-demo-base'. A missing version and a missing package share one message.
void TstPackageManager::failures_are_explained_data()
{
    QTest::addColumn<QString>("requirement");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such package") << "ostrel-demo-missing" << "No package named 'ostrel-demo-missing' was found.";
    QTest::newRow("no such version") << "ostrel-demo-base==9.9" << "No package named 'ostrel-demo-base' was found.";
    QTest::newRow("build fails") << "ostrel-demo-broken" << "'ostrel-demo-broken' could not be built for this Python.";
}

void TstPackageManager::failures_are_explained()
{
    QFETCH(QString, requirement);
    QFETCH(QString, reason);
    QString lines;
    QCOMPARE(run([&] { return _manager->install(requirement); }, &lines), reason);
    QVERIFY(!lines.isEmpty());
    // The row with a version is left out: ostrel-demo-base may be installed from an earlier test,
    // and "ostrel-demo-base==9.9" could not be a key of the map anyway.
    if (!requirement.contains('='))
        QVERIFY(!listed().contains(requirement));
}

void TstPackageManager::network_gone_mid_download_leaves_nothing_installed()
{
    // Checked first because pip would download nothing for a package that is already installed,
    // and the broken download would then not happen.
    QVERIFY(!listed().contains("ostrel-demo-app"));
    _index.set_file_mode(PackageIndexServer::FileMode::CutShort);
    QString lines;
    const QString reason = run([&] { return _manager->install("ostrel-demo-app"); }, &lines);
    // Comes before the exact comparison so that an unrecognised failure prints pip's own lines;
    // the comparison would show just the two reasons.
    QVERIFY2(!reason.startsWith("pip could not"), qPrintable(lines));
    QCOMPARE(reason, QString("Could not reach the package index: check the internet connection."));
    QVERIFY2(!lines.isEmpty(), qPrintable(lines));
    QVERIFY(!listed().contains("ostrel-demo-app"));
}

void TstPackageManager::cancel_ends_pip_and_installs_nothing()
{
    // The server keeps the file back, so pip is still at work when cancel() comes, however fast
    // the machine is.
    _index.set_file_mode(PackageIndexServer::FileMode::Hold);
    QSignalSpy requested(&_index, &PackageIndexServer::file_requested);
    QSignalSpy failed(_manager, &PackageManager::operation_failed);
    QVERIFY(_manager->install("ostrel-demo-app"));
    // Waiting for the request puts the cancel in the middle of a download and not in pip's
    // start-up.
    QVERIFY(requested.wait(60000));
    QVERIFY(_manager->is_busy());
    QVERIFY(!_manager->install("ostrel-demo-base")); // one operation at a time
    _manager->cancel();
    // The failure arrives through the event loop after cancel() has returned, and the manager must
    // be free again by then.
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.at(0).at(0).value<Operation>(), Operation::Install);
    QCOMPARE(failed.at(0).at(2).toString(), QString("Cancelled."));
    QVERIFY(!_manager->is_busy());
    // pip's end closed its connection: nothing of it is left holding the download.
    QTRY_COMPARE_WITH_TIMEOUT(_index.open_connections(), 0, 10000);
    _index.set_file_mode(PackageIndexServer::FileMode::Serve);
    QVERIFY(!listed().contains("ostrel-demo-app"));
}

void TstPackageManager::cancel_ends_what_pip_started()
{
    // The package's build runs in a child of pip that ignores Ctrl+C and would run for minutes.
    QTemporaryDir scratch;
    const QString pid_file = scratch.filePath("build.pid");
    QProcessEnvironment extra;
    extra.insert("PIP_INDEX_URL", _index.index_url());
    extra.insert("PIP_NO_CACHE_DIR", "1");
    // Tells the package's build where to write its process id, the one way for the test to know a
    // process that pip started and not the manager.
    extra.insert("OSTREL_DEMO_PID_FILE", pid_file);
    _manager->set_extra_environment(extra);
    QSignalSpy failed(_manager, &PackageManager::operation_failed);
    QVERIFY(_manager->install("ostrel-demo-endless"));
    // Waits for content and not for mere existence, since the file appears before the id is in it.
    // A new QFileInfo for each try avoids a remembered size.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pid_file).size() > 0, 60000);
    QFile file(pid_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 build_pid = file.readAll().toLongLong();
    // Without this check a build that had ended by itself would pass for one ended by cancel().
    QVERIFY(process_alive(build_pid));
    _manager->cancel();
    QVERIFY(failed.wait(20000));
    QCOMPARE(failed.at(0).at(2).toString(), QString("Cancelled."));
    // Ending pip alone would leave its child running. The child may outlast the signal by a
    // moment, hence the repeated look.
    QTRY_VERIFY_WITH_TIMEOUT(!process_alive(build_pid), 10000);
}

// pip would take these texts for something other than one package: a leading dash for an option,
// slashes for a path or an address. A blank alone is no reason to refuse, since "ostrel-demo-base
// == 1.0" is installed above.
void TstPackageManager::texts_that_are_not_package_names_are_refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("an option") << "--index-url=http://example.com/simple";
    QTest::newRow("short option") << "-r requirements.txt";
    QTest::newRow("a path") << "../ostrel-demo-base";
    QTest::newRow("an address") << "http://example.com/x.whl";
    QTest::newRow("two packages") << "ostrel-demo-base ostrel-demo-app";
    QTest::newRow("shell text") << "ostrel-demo-base; rm -rf ~";
}

void TstPackageManager::texts_that_are_not_package_names_are_refused()
{
    QFETCH(QString, text);
    QSignalSpy busy(_manager, &PackageManager::busy_changed);
    QVERIFY(!_manager->install(text));
    QVERIFY(!_manager->uninstall(text));
    QVERIFY(!_manager->upgrade(text));
    QVERIFY(!_manager->is_busy());
    // Not even a short busy period: the text is turned down before an operation begins.
    QCOMPARE(busy.size(), 0);
}

void TstPackageManager::no_environment_no_pip()
{
    // The system's Python is never handed to pip, so no "externally managed" error can appear.
    _manager->set_interpreter(test_python());
    QVERIFY(!_manager->install("ostrel-demo-base"));
    QSignalSpy failed(_manager, &PackageManager::list_failed);
    _manager->list_packages();
    // There is no wait() here: list_failed must be sent before list_packages() returns.
    QCOMPARE(failed.size(), 1);
}

// For a dotted name the first part decides, so "PIL.Image" gives "pillow". A name without a
// special entry comes back unchanged, and upper and lower case count: "pil" is not "PIL" and stays
// "pil".
void TstPackageManager::import_names_data()
{
    QTest::addColumn<QString>("import_name");
    QTest::addColumn<QString>("package");
    QTest::newRow("cv2") << "cv2" << "opencv-python";
    QTest::newRow("PIL submodule") << "PIL.Image" << "pillow";
    QTest::newRow("sklearn") << "sklearn" << "scikit-learn";
    QTest::newRow("yaml") << "yaml" << "PyYAML";
    QTest::newRow("bs4") << "bs4" << "beautifulsoup4";
    QTest::newRow("serial") << "serial" << "pyserial";
    QTest::newRow("dateutil") << "dateutil.parser" << "python-dateutil";
    QTest::newRow("Crypto") << "Crypto.Cipher" << "pycryptodome";
    QTest::newRow("same name") << "requests" << "requests";
    QTest::newRow("case matters") << "pil" << "pil";
}

void TstPackageManager::import_names()
{
    QFETCH(QString, import_name);
    QFETCH(QString, package);
    QCOMPARE(package_for_import(import_name), package);
}

// A dotted name such as "os.path" belongs to the library too, but the match is on whole names: "o"
// begins "os" and is still not a module.
void TstPackageManager::standard_library_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("in_library");
    QTest::newRow("first") << "__future__" << true;
    QTest::newRow("os.path") << "os.path" << true;
    QTest::newRow("tkinter") << "tkinter" << true;
    QTest::newRow("zipfile") << "zipfile" << true;
    QTest::newRow("numpy") << "numpy" << false;
    QTest::newRow("prefix of a module") << "o" << false;
    QTest::newRow("empty") << "" << false;
}

void TstPackageManager::standard_library()
{
    QFETCH(QString, module);
    QFETCH(bool, in_library);
    QCOMPARE(is_standard_library_module(module), in_library);
}

void TstPackageManager::pip_failure_texts_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");
    const QString network = "Could not reach the package index: check the internet connection.";
    // pip also says "No matching distribution" when it could not reach the index. The network text
    // has to win, or the learner would read that numpy does not exist.
    QTest::newRow("no network, then no version")
        << "WARNING: Retrying (Retry(total=4, connect=None, read=None, redirect=None, status=None)) after connection "
           "broken by 'NewConnectionError('<pip._vendor.urllib3.connection.HTTPSConnection object at 0x7f>: Failed "
           "to establish a new connection: [Errno -3] Temporary failure in name resolution')': /simple/numpy/\n"
           "ERROR: Could not find a version that satisfies the requirement numpy (from versions: none)\n"
           "ERROR: No matching distribution found for numpy\n"
        << network;
    QTest::newRow("read time-out") << "pip._vendor.urllib3.exceptions.ReadTimeoutError: HTTPSConnectionPool" << network;
    // The reason names the dependency that is missing, helperlib, and not the package that was
    // asked for.
    QTest::newRow("a dependency missing")
        << "ERROR: Could not find a version that satisfies the requirement helperlib (from app) (from versions: none)\n"
           "ERROR: No matching distribution found for helperlib\n"
        << "No package named 'helperlib' was found.";
    QTest::newRow("build of C code")
        << "  error: command 'x86_64-linux-gnu-gcc' failed: No such file or directory\n"
           "  ERROR: Failed building wheel for fastthing\nFailed to build fastthing\n"
           "ERROR: Could not build wheels for fastthing, which is required to install pyproject.toml-based projects\n"
        << "'fastthing' could not be built for this Python.";
    QTest::newRow("download damaged")
        << "ERROR: THESE PACKAGES DO NOT MATCH THE HASHES FROM THE REQUIREMENTS FILE.\n    pkg from http://x/pkg.whl:\n"
        << "The download of 'pkg' arrived damaged: try again.";
    // An output that matches no known failure gives an empty reason, not a guess.
    QTest::newRow("unknown") << "ERROR: Something else\n" << "";
}

void TstPackageManager::pip_failure_texts()
{
    QFETCH(QString, output);
    QFETCH(QString, reason);
    // "pkg" is the requested package; the helperlib and fastthing rows show that a name found in
    // the output goes before it.
    QCOMPARE(pip_failure_reason(output, "pkg"), reason);
}

OSTREL_TEST_MAIN(TstPackageManager)
#include "tst_package_manager.moc"
