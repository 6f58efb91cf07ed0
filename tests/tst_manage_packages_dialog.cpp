// ManagePackagesDialog over a real environment and the tests' local package index: it opens
// before the list arrives and fills it afterwards; Install by name, Uninstall and Upgrade of the
// selected row; pip's output in the dialog; the busy bar and Cancel while pip works; a failure's
// plain sentence.
#include "core/run/package_manager.h"
#include "core/run/python_environment.h"
#include "package_index_server.h"
#include "process_test_support.h"
#include "test_support.h"
#include "ui/run/manage_packages_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

using namespace ostrel;

// All tests share one real environment, built once, while each gets a new dialog. What a test
// installs therefore stays for the next. The first test expects an empty list, and the install
// test ends by uninstalling its package, so the order and that last step matter.
class TstManagePackagesDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opens_at_once_and_fills_the_list_later();
    void install_uninstall_upgrade_from_the_dialog();
    void failure_is_shown_in_plain_words();
    void cancel_stops_pip();
    void closing_while_pip_works_cancels_it_first();

private:
    // Looks up a child by type and object name in the current dialog, and gives null if either
    // does not match.
    template<typename T> T *child(const char *name) { return _dialog->findChild<T *>(QString::fromLatin1(name)); }
    QStringList rows(); // "name version summary" per row
    void select(const QString &name);
    void click(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    bool wait_idle();

    QTemporaryDir _project;
    PackageIndexServer _index;
    QString _interpreter;
    ManagePackagesDialog *_dialog = nullptr;
};

void TstManagePackagesDialog::initTestCase()
{
    const QString error = _index.build(PackageIndexServer::demo_packages());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    PythonEnvironment environment;
    environment.set_base_interpreter(test_python());
    environment.set_project_folder(_project.path());
    // The spy is connected before create() is called, so the signal cannot be missed however soon
    // it comes.
    QSignalSpy created(&environment, &PythonEnvironment::created);
    environment.create();
    QVERIFY(created.wait(60000));
    // Only the interpreter's path is kept; the PythonEnvironment object itself ends with this
    // function.
    _interpreter = environment.interpreter();
}

void TstManagePackagesDialog::init()
{
    // Puts back normal serving, because the two cancel tests leave the index in Hold mode.
    _index.set_file_mode(PackageIndexServer::FileMode::Serve);
    if (!_index.is_listening())
        QVERIFY(_index.listen());
    _dialog = new ManagePackagesDialog(_interpreter);
    // Set before a test shows the dialog or starts pip. The first variable points pip at the local
    // index. The second turns its cache off, so an install really requests the file, which the
    // cancel tests wait for.
    QProcessEnvironment extra;
    extra.insert("PIP_INDEX_URL", _index.index_url());
    extra.insert("PIP_NO_CACHE_DIR", "1");
    _dialog->package_manager()->set_extra_environment(extra);
}

void TstManagePackagesDialog::cleanup()
{
    delete _dialog;
    _dialog = nullptr;
}

QStringList TstManagePackagesDialog::rows()
{
    QStringList out;
    auto *list = child<QTreeWidget>("package_list");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        out << item->text(0) + ' ' + item->text(1) + ' ' + item->text(2);
    }
    return out;
}

// Selects with a real mouse click, as a user would. visualItemRect is in viewport coordinates, so
// the click goes to the viewport and not to the list.
void TstManagePackagesDialog::select(const QString &name)
{
    auto *list = child<QTreeWidget>("package_list");
    const QList<QTreeWidgetItem *> found = list->findItems(name, Qt::MatchExactly, 0);
    QCOMPARE(found.size(), 1);
    const QRect rect = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QVERIFY(found.first()->isSelected());
}

// Returns at once if nothing is running, so call it after the action that starts pip. After two
// minutes it gives up and returns false.
bool TstManagePackagesDialog::wait_idle()
{
    return QTest::qWaitFor([this] { return !_dialog->package_manager()->is_busy(); }, 120000);
}

void TstManagePackagesDialog::opens_at_once_and_fills_the_list_later()
{
    QSignalSpy listed(_dialog->package_manager(), &PackageManager::packages_listed);
    _dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(_dialog));
    QVERIFY(listed.wait(30000));
    QCOMPARE(rows(), QStringList());
    QCOMPARE(child<QLabel>("status_label")->text(), QString("No packages are installed in this environment yet."));
    // Install is off because no name has been typed, Uninstall because no row is selected, and
    // Cancel because pip is idle.
    QVERIFY(!child<QPushButton>("install_button")->isEnabled());
    QVERIFY(!child<QPushButton>("uninstall_button")->isEnabled());
    QVERIFY(!child<QPushButton>("cancel_button")->isEnabled());
}

void TstManagePackagesDialog::install_uninstall_upgrade_from_the_dialog()
{
    _dialog->show();
    QSignalSpy listed(_dialog->package_manager(), &PackageManager::packages_listed);
    QVERIFY(listed.wait(30000));

    // Version 1.0 is pinned on purpose, so that the Upgrade step has 2.0 to move to. The status
    // text later names the package without the version part.
    QTest::keyClicks(child<QLineEdit>("package_name_edit"), "ostrel-demo-base == 1.0");
    QVERIFY(child<QPushButton>("install_button")->isEnabled());
    QTest::keyClick(child<QLineEdit>("package_name_edit"), Qt::Key_Return);
    // Checked right after the key press with no waiting, so the dialog has to enter its busy state
    // while handling the Return key.
    QVERIFY(child<QProgressBar>("busy_bar")->isVisible());
    QVERIFY(child<QPushButton>("cancel_button")->isEnabled());
    QVERIFY(!child<QPushButton>("install_button")->isEnabled());
    QVERIFY(wait_idle());
    QVERIFY(!child<QProgressBar>("busy_bar")->isVisible());
    QVERIFY(child<QPlainTextEdit>("pip_output")->toPlainText().contains("Successfully installed ostrel-demo-base-1.0"));
    QCOMPARE(child<QLabel>("status_label")->text(), QString("'ostrel-demo-base' was installed."));
    // Polled, because the new list may arrive after the install itself has ended.
    QTRY_COMPARE(rows(), QStringList{"ostrel-demo-base 1.0 Base of the demo"});

    select("ostrel-demo-base");
    click("upgrade_button");
    QVERIFY(wait_idle());
    QTRY_COMPARE(rows(), QStringList{"ostrel-demo-base 2.0 Base of the demo"});

    select("ostrel-demo-base");
    click("uninstall_button");
    QVERIFY(wait_idle());
    QCOMPARE(child<QLabel>("status_label")->text(), QString("'ostrel-demo-base' was uninstalled."));
    QTRY_COMPARE(rows(), QStringList());
}

void TstManagePackagesDialog::failure_is_shown_in_plain_words()
{
    _dialog->show();
    QTest::keyClicks(child<QLineEdit>("package_name_edit"), "ostrel-demo-missing");
    click("install_button");
    QVERIFY(wait_idle());
    QCOMPARE(child<QLabel>("status_label")->text(), QString("No package named 'ostrel-demo-missing' was found."));
    // The status line gives the plain sentence, while pip's own error text stays readable in the
    // output.
    QVERIFY(child<QPlainTextEdit>("pip_output")->toPlainText().contains("ERROR"));
}

void TstManagePackagesDialog::cancel_stops_pip()
{
    _dialog->show();
    _index.set_file_mode(PackageIndexServer::FileMode::Hold);
    QSignalSpy requested(&_index, &PackageIndexServer::file_requested);
    QTest::keyClicks(child<QLineEdit>("package_name_edit"), "ostrel-demo-app");
    click("install_button");
    // In Hold mode this signal shows that pip has asked for the file, so Cancel is clicked in the
    // middle of an install and not before or after it.
    QVERIFY(requested.wait(60000));
    click("cancel_button");
    QVERIFY(wait_idle());
    QCOMPARE(child<QLabel>("status_label")->text(), QString("Cancelled."));
    QVERIFY(!child<QProgressBar>("busy_bar")->isVisible());
    // Pip's connections to the index must close too, which shows that the download was really
    // dropped and not just hidden in the dialog.
    QTRY_COMPARE_WITH_TIMEOUT(_index.open_connections(), 0, 10000);
}

void TstManagePackagesDialog::closing_while_pip_works_cancels_it_first()
{
    _dialog->show();
    _index.set_file_mode(PackageIndexServer::FileMode::Hold);
    QSignalSpy requested(&_index, &PackageIndexServer::file_requested);
    QSignalSpy failed(_dialog->package_manager(), &PackageManager::operation_failed);
    QTest::keyClicks(child<QLineEdit>("package_name_edit"), "ostrel-demo-app");
    click("install_button");
    QVERIFY(requested.wait(60000));
    // Escape does not close the dialog directly: it cancels pip, the operation fails with
    // "Cancelled." as its third signal argument, and only then does the dialog go away.
    QTest::keyClick(_dialog, Qt::Key_Escape);
    QVERIFY(_dialog->isVisible()); // until pip has ended
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.at(0).at(2).toString(), QString("Cancelled."));
    QTRY_VERIFY(!_dialog->isVisible());
}

OSTREL_TEST_MAIN(TstManagePackagesDialog)
#include "tst_manage_packages_dialog.moc"
