// A project's own Python environment in the window: New Project makes .venv off the GUI thread
// (a failure names its reason and the project still opens); runs, debug runs, the Terminal and
// About use it; a broken one refuses runs; Run > Python Environment... creates it for an existing
// project; Run > Manage Packages... installs into it (creating it first, after asking); a run
// that ends in a missing module offers "Install <package>..."; the Terminal explains pip's
// refusal of a system Python. pip installs from the tests' local index (PIP_INDEX_URL).
#include "core/run/python_environment.h"
#include "flow_support.h"
#include "package_index_server.h"
#include "process_test_support.h"
#include "ui/run/manage_packages_dialog.h"
#include "ui/run/run_session.h"
#include "ui/run/terminal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace ostrel;

class TstEnvironmentFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir *_dir = nullptr;
    ScriptedDialogs *_dialogs = nullptr;
    std::unique_ptr<MainWindow> _window;
    QString _project;
    PackageIndexServer _index;
    QByteArray _path; // PATH as the test started

    InlineInputOutput *output() const { return output_panel_of(*_window); }
    InlineInputOutput *terminal() const
    {
        return _window->findChild<TerminalPanel *>()->findChild<InlineInputOutput *>(QStringLiteral("terminal_output"));
    }
    PythonRunner *runner() const { return _window->findChild<PythonRunner *>(QStringLiteral("python_runner")); }
    RunSession *session() const { return _window->findChild<RunSession *>(QStringLiteral("run_session")); }
    QString environment_python() const { return _project + QStringLiteral("/.venv/bin/python"); }
    ManagePackagesDialog *packages_dialog() const { return _window->findChild<ManagePackagesDialog *>(); }

    void new_window()
    {
        flow::make_active_window(_window);
        // Debian's python3 makes the environments: python3 on PATH may be a slow wrapper.
        _window->findChild<PythonEnvironment *>(QStringLiteral("python_environment"))->set_base_interpreter(test_python());
    }

    // Writes main.py, opens it and runs it with Ctrl+R to its end.
    void run(const QByteArray &source)
    {
        put_bytes(_project + QStringLiteral("/main.py"), source);
        _window->open_file(_project + QStringLiteral("/main.py"));
        // The keys reach the window again once a dialog has closed.
        _window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_window.get()));
        QTest::keyClick(_window.get(), Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY2_WITH_TIMEOUT(!session()->is_running() && output()->toPlainText().contains(QStringLiteral("Thank You")),
                                  qPrintable(output()->toPlainText() + u'|' + flow::status_text(_window.get())), 20000);
    }

    void make_environment()
    {
        PythonEnvironment environment;
        environment.set_base_interpreter(test_python());
        environment.set_project_folder(_project);
        QSignalSpy created(&environment, &PythonEnvironment::created);
        environment.create();
        QVERIFY(created.wait(60000));
    }

    void type_in_terminal(const QString &command)
    {
        flow::type_text(terminal(), command);
        QTest::keyClick(terminal(), Qt::Key_Return);
    }

    void click_in_output(const QString &text)
    {
        const QTextCursor found = output()->document()->find(text);
        QVERIFY2(!found.isNull(), qPrintable(output()->toPlainText()));
        QTextCursor at(output()->document());
        at.setPosition(found.selectionStart() + 2);
        output()->setTextCursor(at);
        output()->ensureCursorVisible();
        QTest::mouseClick(output()->viewport(), Qt::LeftButton, Qt::NoModifier, output()->cursorRect(at).center() + QPoint(2, 0));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!test_python().isEmpty(), "python3 is needed for these tests");
        const QString error = _index.build(PackageIndexServer::demo_packages());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(_index.listen());
        // Only the tests point pip at a local index; Ostrel's processes inherit it.
        qputenv("PIP_INDEX_URL", _index.index_url().toUtf8());
        qputenv("PIP_NO_CACHE_DIR", "1");
        _path = qgetenv("PATH");
    }

    void init()
    {
        qputenv("PATH", _path);
        _dir = new QTemporaryDir;
        _project = QFileInfo(_dir->path()).canonicalFilePath() + QStringLiteral("/proj");
        QVERIFY(QDir().mkpath(_project));
        _dialogs = ScriptedDialogs::install();
    }

    void cleanup()
    {
        flow::close_window(_window, 5000);
        Dialogs::install(nullptr);
        delete _dir;
        _dir = nullptr;
        qputenv("PATH", _path);
    }

    // New Project makes .venv, with a progress line while it works; runs, the debugger, the
    // Terminal and About then use it, and the explorer shows none of Python's own folders.
    void new_project_gets_and_uses_its_environment()
    {
        new_window();
        QDir(QDir::homePath()).mkpath(QStringLiteral("Ostrel_Projects"));
        _project = QDir::homePath() + QStringLiteral("/Ostrel_Projects/demo");
        _dialogs->answer(QStringLiteral("demo")).answer(QMessageBox::No);
        flow::menu_action(_window.get(), QStringLiteral("New Project..."))->trigger();
        QCOMPARE(_window->current_folder().value_or(QString()), _project);
        auto *progress = _window->findChild<QLabel *>(QStringLiteral("environment_progress"));
        QVERIFY(progress->isVisible());
        QVERIFY(progress->text().contains(QStringLiteral("environment")));
        QTRY_VERIFY_WITH_TIMEOUT(flow::status_text(_window.get()).startsWith(QStringLiteral("Python environment ready")), 60000);
        QVERIFY(!progress->isVisible());
        QVERIFY(QFileInfo(environment_python()).isExecutable());

        // The Terminal works in it as after `activate`.
        QTRY_VERIFY2(terminal()->toPlainText().endsWith(QStringLiteral("(.venv) [") + _project + QStringLiteral("] $ ")),
                     qPrintable(terminal()->toPlainText()));
        type_in_terminal(QStringLiteral("echo \"$VIRTUAL_ENV|$(command -v python)\""));
        QTRY_VERIFY_WITH_TIMEOUT(terminal()->toPlainText().contains(_project + QStringLiteral("/.venv|") + environment_python()),
                                 10000);

        run("import sys, os\nprint('prefix', sys.prefix, os.environ.get('VIRTUAL_ENV'))\n");
        QVERIFY2(output()->toPlainText().contains(
                     QStringLiteral("prefix %1/.venv %1/.venv").arg(_project)),
                 qPrintable(output()->toPlainText()));

        // The debugger runs the same interpreter: stopped before the first line, then continued.
        QTest::keyClick(_window.get(), Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(flow::menu_action(_window.get(), QStringLiteral("Continue"))->isEnabled(), 20000);
        QTest::keyClick(_window.get(), Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(!session()->is_running() && output()->toPlainText().contains(QStringLiteral("Thank You")), 20000);
        QVERIFY2(output()->toPlainText().contains(QStringLiteral("prefix %1/.venv").arg(_project)),
                 qPrintable(output()->toPlainText()));

        flow::menu_action(_window.get(), QStringLiteral("About Ostrel"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!_dialogs->calls.isEmpty() && _dialogs->calls.last().kind == QStringLiteral("information"), 10000);
        QVERIFY2(_dialogs->calls.last().text.contains(QStringLiteral("Python for Run File: ") + environment_python()),
                 qPrintable(_dialogs->calls.last().text));

        // Python's own folders stay out of the explorer; the learner's stay in.
        QVERIFY(QDir(_project).mkpath(QStringLiteral("__pycache__")));
        QVERIFY(QDir(_project).mkpath(QStringLiteral("venv")));
        put_bytes(_project + QStringLiteral("/venv/pyvenv.cfg"), "home = /usr/bin\n");
        QVERIFY(QDir(_project).mkpath(QStringLiteral("lessons")));
        auto *tree = _window->findChild<QTreeView *>(QStringLiteral("explorer_tree"));
        const auto shown = [tree] {
            QStringList names;
            const QModelIndex root = tree->model()->index(0, 0, tree->rootIndex());
            for (int row = 0; row < tree->model()->rowCount(root); ++row)
                if (!tree->isRowHidden(row, root))
                    names << tree->model()->index(row, 0, root).data().toString();
            names.sort();
            return names;
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QStringList{QStringLiteral("lessons"), QStringLiteral("main.py")}), 10000);
    }

    // A base Python without venv support: the project opens all the same, and the status bar
    // names the reason.
    void a_failed_creation_names_its_reason()
    {
        new_window();
        const QString fake = _dir->filePath(QStringLiteral("python3"));
        put_bytes(fake, "#!/bin/sh\necho 'The virtual environment was not created successfully because ensurepip is not\n"
                        "available.  On Debian/Ubuntu systems, you need to install the python3-venv package.'\nexit 1\n");
        QVERIFY(QFile::setPermissions(fake, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        _window->findChild<PythonEnvironment *>(QStringLiteral("python_environment"))->set_base_interpreter(fake);
        QDir(QDir::homePath()).mkpath(QStringLiteral("Ostrel_Projects"));
        _dialogs->answer(QStringLiteral("no_venv")).answer(QMessageBox::No);
        flow::menu_action(_window.get(), QStringLiteral("New Project..."))->trigger();
        const QString project = QDir::homePath() + QStringLiteral("/Ostrel_Projects/no_venv");
        QTRY_VERIFY2_WITH_TIMEOUT(flow::status_text(_window.get()).contains(QStringLiteral("python3-venv")),
                                  qPrintable(flow::status_text(_window.get())), 20000);
        QVERIFY2(flow::status_text(_window.get()).startsWith(QStringLiteral("This project's Python environment could not be created")),
                 qPrintable(flow::status_text(_window.get())));
        QCOMPARE(_window->current_folder().value_or(QString()), project);
        QVERIFY(!QFileInfo::exists(project + QStringLiteral("/.venv")));
    }

    // Run > Python Environment... names the interpreter in use and creates the environment of
    // a project that has none; runs without one use python3 from PATH as before.
    void python_environment_creates_one_for_an_existing_project()
    {
        new_window();
        _window->open_folder(_project);
        run("import sys\nprint('in env', sys.prefix != sys.base_prefix)\n");
        QVERIFY(output()->toPlainText().contains(QStringLiteral("in env False")));

        _dialogs->answer(QStringLiteral("Create"));
        flow::menu_action(_window.get(), QStringLiteral("Python Environment..."))->trigger();
        QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("ask")});
        QCOMPARE(_dialogs->calls.first().title, QStringLiteral("Python Environment"));
        QVERIFY2(_dialogs->calls.first().text.contains(runner()->interpreter()), qPrintable(_dialogs->calls.first().text));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(environment_python()).isExecutable()
                                     && flow::status_text(_window.get()).startsWith(QStringLiteral("Python environment ready")),
                                 60000);
        run("import sys\nprint('in env', sys.prefix != sys.base_prefix)\n");
        QVERIFY(output()->toPlainText().contains(QStringLiteral("in env True")));

        // Asked again, it names the environment's interpreter and offers to re-create it.
        _dialogs->answer(QStringLiteral("Close"));
        flow::menu_action(_window.get(), QStringLiteral("Python Environment..."))->trigger();
        QVERIFY2(_dialogs->calls.last().text.contains(environment_python()), qPrintable(_dialogs->calls.last().text));
        QVERIFY(_dialogs->calls.last().extra.startsWith(QStringLiteral("Re-create|")));
    }

    // A .venv whose interpreter is gone: Run and Debug refuse, and nothing starts.
    void a_broken_environment_refuses_runs_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("Run File") << false;
        QTest::newRow("Debug File") << true;
    }
    void a_broken_environment_refuses_runs()
    {
        QFETCH(bool, debug);
        QVERIFY(QDir(_project).mkpath(QStringLiteral(".venv/bin")));
        put_bytes(_project + QStringLiteral("/.venv/pyvenv.cfg"), "home = /usr/bin\n");
        put_bytes(_project + QStringLiteral("/main.py"), "open('ran', 'w')\n");
        new_window();
        _window->open_folder(_project);
        _window->open_file(_project + QStringLiteral("/main.py"));
        QTest::keyClick(_window.get(), debug ? Qt::Key_F5 : Qt::Key_R, debug ? Qt::NoModifier : Qt::ControlModifier);
        const QString refusal =
            QStringLiteral("This project's Python environment is broken: Run > Python Environment... creates it again.");
        QCOMPARE(flow::status_text(_window.get()), refusal);
        QVERIFY(output()->toPlainText().contains(refusal));
        QVERIFY(!session()->is_running());
        QVERIFY(!output()->toPlainText().contains(QStringLiteral("Running at")));
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(_project + QStringLiteral("/ran")));
    }

    // Manage Packages in a project without an environment: Install asks to create one, then
    // installs there; the program imports it; after an uninstall the run's missing module
    // offers a link that opens the dialog with the package's name.
    void install_creates_the_environment_then_the_link_installs_again()
    {
        new_window();
        _window->open_folder(_project);
        flow::menu_action(_window.get(), QStringLiteral("Manage Packages..."))->trigger();
        ManagePackagesDialog *dialog = packages_dialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        flow::type_text(dialog->findChild<QLineEdit *>(QStringLiteral("package_name_edit")), QStringLiteral("ostrel-demo-app"));
        _dialogs->answer(QMessageBox::Yes);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("install_button")), Qt::LeftButton);
        QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("question")});
        QCOMPARE(_dialogs->calls.first().text,
                 QStringLiteral("This project has no Python environment of its own yet. Create one now?"));
        auto *status = dialog->findChild<QLabel *>(QStringLiteral("status_label"));
        const auto pip_said = [dialog, status] {
            return status->text() + u'|' + dialog->findChild<QPlainTextEdit *>(QStringLiteral("pip_output"))->toPlainText();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(status->text() == QStringLiteral("'ostrel-demo-app' was installed."), qPrintable(pip_said()),
                                  60000);
        QVERIFY(QFileInfo(environment_python()).isExecutable());
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("package_list"));
        QTRY_VERIFY_WITH_TIMEOUT(!list->findItems(QStringLiteral("ostrel-demo-base"), Qt::MatchExactly, 0).isEmpty(), 30000);

        // Uninstall the base from the list.
        const QList<QTreeWidgetItem *> base = list->findItems(QStringLiteral("ostrel-demo-base"), Qt::MatchExactly, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(base.first()).center());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("uninstall_button")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(status->text() == QStringLiteral("'ostrel-demo-base' was uninstalled."), 60000);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("close_button")), Qt::LeftButton);
        QTRY_VERIFY(!packages_dialog());

        run("import ostrel_demo_base\nprint('base', ostrel_demo_base.VERSION)\n");
        QVERIFY2(output()->toPlainText().contains(QStringLiteral("No module named 'ostrel_demo_base'")),
                 qPrintable(output()->toPlainText()));
        QTRY_VERIFY(output()->toPlainText().contains(QStringLiteral("Install ostrel_demo_base...")));
        click_in_output(QStringLiteral("Install ostrel_demo_base..."));
        QTRY_VERIFY(packages_dialog() && packages_dialog()->isVisible());
        dialog = packages_dialog();
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("package_name_edit"))->text(), QStringLiteral("ostrel_demo_base"));
        status = dialog->findChild<QLabel *>(QStringLiteral("status_label"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("install_button")), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(status->text() == QStringLiteral("'ostrel_demo_base' was installed."), qPrintable(status->text()),
                                  60000);
        QCOMPARE(_dialogs->calls.size(), 1); // no second question: the environment is there
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("close_button")), Qt::LeftButton);
        QTRY_VERIFY(!packages_dialog());

        run("import ostrel_demo_base\nprint('base', ostrel_demo_base.VERSION)\n");
        QVERIFY2(output()->toPlainText().contains(QStringLiteral("base 2.0")), qPrintable(output()->toPlainText()));
        QVERIFY(!output()->toPlainText().contains(QStringLiteral("Install ")));
    }

    // Which missing modules get an Install link: not the standard library's, not a submodule,
    // not a module that is imported by another name than its package's.
    void the_install_link_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("link");
        QTest::newRow("mapped import name") << QByteArray("import cv2\n") << "Install opencv-python...";
        QTest::newRow("standard library module shadowed away")
            << QByteArray("raise ModuleNotFoundError(\"No module named 'json'\")\n") << "";
        QTest::newRow("submodule") << QByteArray("import json.nothing_here\n") << "";
        QTest::newRow("caught, then another error")
            << QByteArray("try:\n    import cv2\nexcept ImportError as e:\n    print(e)\nraise SystemExit(3)\n") << "";
    }
    void the_install_link()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, link);
        new_window();
        runner()->set_interpreter(test_python());
        _window->open_folder(_project);
        run(source);
        const QString text = output()->toPlainText();
        if (link.isEmpty())
            QVERIFY2(!text.contains(QStringLiteral("Install ")), qPrintable(text));
        else
            QVERIFY2(text.contains(QLatin1Char('\n') + link), qPrintable(text));
    }

    // pip's refusal of a system-managed Python is followed by one line that points at Manage
    // Packages, in a project without an environment; with one, pip works there and no hint shows.
    void the_terminal_explains_a_system_managed_python()
    {
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
            QSKIP("needs Debian's system Python in /usr/bin");
        qputenv("PATH", "/usr/bin:" + _path);
        new_window();
        _window->open_folder(_project);
        type_in_terminal(QStringLiteral("python3 -m pip install ostrel-demo-base"));
        const QString hint = QStringLiteral("This Python is managed by the system. Use Run > Manage Packages to give this "
                                            "project its own environment.");
        QTRY_VERIFY_WITH_TIMEOUT(terminal()->toPlainText().contains(hint), 30000);
        const QString text = terminal()->toPlainText();
        QVERIFY(text.indexOf(QStringLiteral("externally-managed-environment")) < text.indexOf(hint));
        QCOMPARE(text.count(hint), 1);
        QVERIFY(text.endsWith(QStringLiteral("] $ ")));

        make_environment();
        // The next command's end picks the new environment up, as after `python3 -m venv .venv`.
        type_in_terminal(QStringLiteral("true"));
        QTRY_VERIFY_WITH_TIMEOUT(terminal()->toPlainText().endsWith(QStringLiteral("(.venv) [") + _project + QStringLiteral("] $ ")),
                                 10000);
        type_in_terminal(QStringLiteral("clear"));
        type_in_terminal(QStringLiteral("pip install ostrel-demo-base"));
        QTRY_VERIFY_WITH_TIMEOUT(terminal()->toPlainText().contains(QStringLiteral("Successfully installed")), 60000);
        QTRY_VERIFY(terminal()->toPlainText().endsWith(QStringLiteral("] $ ")));
        QVERIFY(!terminal()->toPlainText().contains(hint));
        QVERIFY(QFileInfo::exists(_project + QStringLiteral("/.venv/lib")));
    }
};

OSTREL_TEST_MAIN(TstEnvironmentFlow)
#include "tst_environment_flow.moc"
