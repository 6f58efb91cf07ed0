// Where the keyboard focus is after the start and after the document and project commands:
// the editor, so that typing goes into the text, or the welcome page's first command while that
// page shows (a start that reopened nothing, Close Project); and the welcome page by keyboard.
// The first focusable widget of the window is the explorer's minimise button: a Space typed
// there would hide the explorer.
#include "flow_support.h"
#include "window_probe.h"

#include "core/files/recent_project.h"
#include "core/run/runner.h"
#include "process_test_support.h"
#include "ui/window/pane_focus.h"

#include <QPushButton>

using namespace ostrel;

class TstFocus : public QObject
{
    Q_OBJECT

    ScriptedDialogs *_dialogs = nullptr;
    std::unique_ptr<MainWindow> _window;

    QString home(const QString &relative) const { return QDir::home().filePath(relative); }

    // Sends the click to the row of path in the explorer's tree, once the row is listed.
    void double_click_row(const QString &path)
    {
        QTreeView *tree = tree_of(*explorer_of(*_window));
        QFileSystemModel *model = model_of(*explorer_of(*_window));
        QTRY_VERIFY(model->index(path).isValid());
        const QModelIndex row = view_index_of(*explorer_of(*_window), path);
        QTRY_VERIFY(tree->visualRect(row).isValid());
        const QPoint at = tree->visualRect(row).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at); // the press a double-click follows
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

private slots:
    void init()
    {
        _dialogs = ScriptedDialogs::install();
        QVERIFY(QDir().mkpath(home(QStringLiteral("proj"))));
        QVERIFY(write_bytes(home(QStringLiteral("proj/main.py")), "x = 1\n"));
    }

    void cleanup()
    {
        flow::close_window(_window, 5000);
        QFile::remove(RECENT_PROJECT_FILE());
        QDir(home(QStringLiteral("Ostrel_Projects"))).removeRecursively();
        Dialogs::install(nullptr);
    }

    void focus_after_data()
    {
        QTest::addColumn<QString>("reopen"); // "", "project" or "file": the recent-project file at start
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("editor");    // else the welcome page
        QTest::newRow("start") << "" << "" << false;
        QTest::newRow("start with a reopened project") << "project" << "" << true;
        QTest::newRow("start with a reopened file") << "file" << "" << true;
        QTest::newRow("Open File") << "" << "open" << true;
        QTest::newRow("Open File cancelled") << "" << "open cancelled" << false;
        QTest::newRow("Open File cancelled in a project") << "project" << "open cancelled" << true;
        QTest::newRow("New File") << "" << "new" << true;
        QTest::newRow("double-click in the explorer") << "project" << "double-click" << true;
        QTest::newRow("New Project's starter file") << "" << "new folder" << true;
        QTest::newRow("Close Project") << "project" << "close" << false;
        QTest::newRow("Open Folder after Close Project") << "project" << "close, open folder" << true;
    }

    // After each step the focus is also checked with keys: typed text lands in the editor.
    void focus_after()
    {
        QFETCH(QString, reopen);
        QFETCH(QString, command);
        QFETCH(bool, editor);
        const QString project = home(QStringLiteral("proj"));
        const QString file = home(QStringLiteral("proj/main.py"));
        if (!reopen.isEmpty())
            QVERIFY(write_recent_project(RECENT_PROJECT_FILE(),
                                         RecentProject{project, reopen == QLatin1String("file") ? std::optional(file)
                                                                                                : std::nullopt}));
        flow::make_active_window(_window);
        CodeEditor *text = editor_of(*_window);

        if (command == QLatin1String("open")) {
            _dialogs->answer(file);
            trigger_action(*_window, QStringLiteral("Open File..."));
        } else if (command == QLatin1String("open cancelled")) {
            _dialogs->cancel();
            trigger_action(*_window, QStringLiteral("Open File..."));
        } else if (command == QLatin1String("new")) {
            _dialogs->answer(home(QStringLiteral("fresh.py")));
            trigger_action(*_window, QStringLiteral("New File"));
        } else if (command == QLatin1String("double-click")) {
            double_click_row(file);
            QTRY_COMPARE(_window->current_file_path().value_or(QString()), file);
        } else if (command == QLatin1String("new folder")) {
            _dialogs->answer(QMessageBox::Yes).answer(QStringLiteral("demo")).answer(QMessageBox::Yes).answer(QStringLiteral("main.py"));
            trigger_action(*_window, QStringLiteral("New Project..."));
            QVERIFY(_window->current_file_path().value_or(QString()).endsWith(QStringLiteral("demo/main.py")));
        } else if (command.startsWith(QLatin1String("close"))) {
            trigger_action(*_window, QStringLiteral("Close Project"));
            if (command.endsWith(QLatin1String("open folder"))) {
                _dialogs->answer(project);
                trigger_action(*_window, QStringLiteral("Open Folder..."));
            }
        }

        QWidget *expected = editor ? static_cast<QWidget *>(text) : part<QWidget>(*_window, "welcome_new_project");
        QTRY_COMPARE(QApplication::focusWidget(), expected);
        const QString before = text->toPlainText();
        const int explorer_hidden = explorer_of(*_window)->isHidden();
        const qsizetype asked = _dialogs->calls.size();
        // A Space on the welcome page presses its command (welcome_page_by_keyboard): letters only.
        const QString typed = editor ? QStringLiteral("ab c") : QStringLiteral("abc");
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(_dialogs->calls.size(), asked);
        QCOMPARE(text->toPlainText().contains(typed), editor);
        if (!editor)
            QCOMPARE(text->toPlainText(), before);
        QCOMPARE(explorer_of(*_window)->isHidden(), bool(explorer_hidden)); // no button was pressed
    }

    // From a first start the three commands are reached with Tab and pressed with Return or Space.
    // The answer line has the keyboard while the program runs; its end gives it back.
    void focus_after_a_run_data()
    {
        QTest::addColumn<QString>("from"); // "editor" or "explorer": where Ctrl+R is pressed
        QTest::addColumn<QByteArray>("program");
        QTest::newRow("an answer, then the editor again") << "editor" << QByteArray("name = input('Name? ')\nprint(name)\n");
        QTest::newRow("a print, from the explorer") << "explorer" << QByteArray("print('hi')\n");
    }

    void focus_after_a_run()
    {
        QFETCH(QString, from);
        QFETCH(QByteArray, program);
        QVERIFY(write_bytes(home(QStringLiteral("proj/main.py")), program));
        flow::make_active_window(_window);
        _window->findChild<PythonRunner *>(QStringLiteral("python_runner"))->set_interpreter(test_python());
        _window->open_file(home(QStringLiteral("proj/main.py")));
        QWidget *start = editor_of(*_window);
        if (from == QLatin1String("explorer")) {
            _window->open_folder(home(QStringLiteral("proj")));
            start = tree_of(*explorer_of(*_window));
        }
        start->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), start);
        QTest::keyClick(start, Qt::Key_R, Qt::ControlModifier);
        const auto output = [this] { return output_panel_of(*_window)->toPlainText(); };
        if (program.contains("input(")) {
            QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("Name? ")), 20000);
            QTRY_COMPARE(QApplication::focusWidget(), output_panel_of(*_window));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ada"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), 20000);
        QTRY_COMPARE(QApplication::focusWidget(), start);
        // The keys typed after the run reach the widget they were typed in before it.
        if (start == editor_of(*_window)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("# after"));
            QVERIFY(editor_of(*_window)->toPlainText().endsWith(QStringLiteral("# after")));
        }
    }

    // F6 and Shift+F6 go round the panes, the focused one framed; Escape comes back to the code.
    void f6_goes_round_the_panes()
    {
        QVERIFY(write_recent_project(RECENT_PROJECT_FILE(),
                                     RecentProject{home(QStringLiteral("proj")), home(QStringLiteral("proj/main.py"))}));
        flow::make_active_window(_window);
        auto *panes = _window->findChild<PaneFocus *>(QStringLiteral("pane_focus"));
        QVERIFY(panes);
        const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        };
        const auto frame_shown = [this](const char *pane) {
            return part<QWidget>(*_window, (QByteArray(pane) + "_focus_frame").constData())->isVisible();
        };
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor_of(*_window)));
        QCOMPARE(panes->current_pane(), QStringLiteral("editor"));
        QVERIFY(frame_shown("editor"));

        const QStringList forward = {"output", "terminal", "variables", "explorer", "editor"};
        for (const QString &expected : forward) {
            press(Qt::Key_F6);
            QCOMPARE(panes->current_pane(), expected);
        }
        QVERIFY(frame_shown("editor") && !frame_shown("output"));
        const QStringList backward = {"explorer", "variables", "terminal", "output", "editor"};
        for (const QString &expected : backward) {
            press(Qt::Key_F6, Qt::ShiftModifier);
            QCOMPARE(panes->current_pane(), expected);
        }

        // Escape from each of the bottom panes.
        for (int steps = 1; steps <= 3; ++steps) {
            for (int i = 0; i < steps; ++i)
                press(Qt::Key_F6);
            QCOMPARE(panes->current_pane(), forward.at(steps - 1));
            QVERIFY(frame_shown(qPrintable(forward.at(steps - 1))));
            press(Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor_of(*_window)));
        }

        // The completion list goes with the keyboard: it never stays open over another pane.
        QTest::keyClicks(editor_of(*_window), QStringLiteral("pri"));
        QTRY_VERIFY(editor_of(*_window)->completion()->popup()->isVisible());
        press(Qt::Key_F6);
        QCOMPARE(panes->current_pane(), QStringLiteral("output"));
        QVERIFY(!editor_of(*_window)->completion()->popup()->isVisible());
        press(Qt::Key_Escape);
        editor_of(*_window)->document()->undo();
        QVERIFY(!editor_of(*_window)->document()->isModified());

        // A minimised pane is shown on the way; a hidden explorer (no project) is passed over.
        QTest::mouseClick(part<QPushButton>(*_window, "output_minimize_button"), Qt::LeftButton);
        QVERIFY(!part<QWidget>(*_window, "bottom_tabs")->isVisible());
        editor_of(*_window)->setFocus();
        press(Qt::Key_F6);
        QCOMPARE(panes->current_pane(), QStringLiteral("output"));
        QVERIFY(part<QWidget>(*_window, "bottom_tabs")->isVisible());
        _window->close_project();
        _window->new_file();
        editor_of(*_window)->setFocus();
        press(Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(panes->current_pane(), QStringLiteral("variables"));
    }

    void welcome_page_by_keyboard_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("kind"); // the first dialog the command opens
        QTest::addColumn<QString>("text");
        QTest::newRow("New Project...") << 0 << int(Qt::Key_Return) << "question"
                                        << "Ostrel wants to create a project folder in your home directory:\n"
                                               + home(QStringLiteral("Ostrel_Projects")) + "\n\nAllow it?";
        QTest::newRow("Open Folder...") << 1 << int(Qt::Key_Space) << "folder" << "Open Folder";
        QTest::newRow("Open File...") << 2 << int(Qt::Key_Return) << "open" << "Open File";
    }

    void welcome_page_by_keyboard()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        flow::make_active_window(_window);
        QTRY_COMPARE(QApplication::focusWidget(), part<QWidget>(*_window, "welcome_new_project"));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        _dialogs->cancel().cancel();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!_dialogs->calls.isEmpty());
        QCOMPARE(_dialogs->calls.first().kind, kind);
        QCOMPARE(_dialogs->calls.first().text, text);
    }
};

OSTREL_TEST_MAIN(TstFocus)
#include "tst_focus.moc"
