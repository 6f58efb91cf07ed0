// View's zoom commands, which size the editor, the Output and the Terminal together, and the Help
// windows: About Ostrel (with the Python that Run File uses) and the Keyboard Reference.
#include "flow_support.h"
#include "scripted_dialogs.h"
#include "window_probe.h"

#include "core/version.h"
#include "ui/window/keyboard_reference.h"
#include "ui/window/theme.h"

#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>

using namespace ostrel;

// Drives a real main window through its menu entries and key presses, then checks what the user
// would see: rendered font sizes, the text of the recorded dialog and the rows of the shortcut
// table. Qt Test runs init and cleanup around every test function and every data row, so each
// starts with its own window and an empty record of dialogs. The zoom test compares snapshots
// taken by sizes(), the About test reads the calls kept by the scripted dialogs, and the keyboard
// test compares the table with the window's live actions.
class TstZoomAndHelp : public QObject
{
    Q_OBJECT

    ScriptedDialogs *_dialogs = nullptr;
    std::unique_ptr<MainWindow> _window;

    // The order matters: the zoom test relies on index 0 being the editor, 1 the Output and 2 the
    // Terminal. A part that is missing comes back as null after a warning, and sizes() would
    // dereference it.
    QList<QPlainTextEdit *> views() const
    {
        return {editor_of(*_window), output_panel_of(*_window),
                part<QPlainTextEdit>(*terminal_panel_of(*_window), "terminal_output")};
    }

    // The rendered text size of the editor, the Output and the Terminal, in pixels.
    QList<int> sizes() const
    {
        QList<int> out;
        // QFontInfo tells the size of the font really in use, where QFont would give back the
        // requested one, so a zoom that changes nothing on screen does not pass.
        for (QPlainTextEdit *view : views())
            out << QFontInfo(view->font()).pixelSize();
        return out;
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(dark_style_sheet()); }

    void init()
    {
        // The scripted dialogs go in before the window exists, so a box it opens at any time is
        // recorded instead of blocking the test.
        _dialogs = ScriptedDialogs::install();
        flow::make_active_window(_window);
    }

    void cleanup()
    {
        // The window closes while the scripted dialogs are still installed, so a question asked on
        // closing still reaches them; only then are they taken out.
        flow::close_window(_window, 5000);
        Dialogs::install(nullptr);
    }

    void zoom_moves_all_three_views_data()
    {
        QTest::addColumn<QString>("how"); // the menu entries, or the keys in the editor
        QTest::newRow("menu") << "menu";
        QTest::newRow("keys") << "keys";
    }

    void zoom_moves_all_three_views()
    {
        QFETCH(QString, how);
        const QList<int> start = sizes();
        const auto step = [&](bool in) {
            if (how == QLatin1String("menu")) {
                trigger_action(*_window, in ? QStringLiteral("Zoom In") : QStringLiteral("Zoom Out"));
                return;
            }
            editor_of(*_window)->setFocus();
            // Ctrl+= is the second shortcut of Zoom In, after Ctrl++, and needs no Shift.
            if (in)
                QTest::keyClick(editor_of(*_window), Qt::Key_Equal, Qt::ControlModifier);
            else
                QTest::keyClick(editor_of(*_window), Qt::Key_Minus, Qt::ControlModifier);
        };

        step(true);
        step(true);
        const QList<int> larger = sizes();
        for (int i = 0; i < larger.size(); ++i)
            QVERIFY2(larger[i] > start[i], qPrintable(QStringLiteral("view %1: %2 -> %3").arg(i).arg(start[i]).arg(larger[i])));
        // The consoles follow the editor's size.
        QCOMPARE(larger[1], larger[0]);
        QCOMPARE(larger[2], larger[0]);

        // Two steps in and one out leave the zoom one step from the start, so Reset Zoom below
        // still has something to undo.
        step(false);
        const QList<int> smaller = sizes();
        for (int i = 0; i < smaller.size(); ++i)
            QVERIFY(smaller[i] < larger[i]);

        trigger_action(*_window, QStringLiteral("Reset Zoom"));
        QCOMPARE(sizes(), start);
    }

    void about_names_versions_and_python_data()
    {
        QTest::addColumn<QString>("interpreter"); // "" for the one Run File finds itself
        QTest::addColumn<QString>("python");      // the pattern the Python line must match
        // Matches for example "/usr/bin/python3.12 (3.12.4)"; the last \S* also lets a suffix such
        // as 3.13.0rc1 through.
        QTest::newRow("the Run File interpreter") << "" << R"(/\S*python3?\S* \(3\.\d+\.\d+\S*\))";
        QTest::newRow("no interpreter") << "no-such-python-here" << R"(no-such-python-here \(not found\))";
        // The marker stands for a script whose path is known only once the test has made its
        // temporary folder.
        QTest::newRow("an interpreter that never answers") << "<sleeper>" << R"(/\S+/sleeper \(did not answer\))";
    }

    void about_names_versions_and_python()
    {
        QFETCH(QString, interpreter);
        QFETCH(QString, python);
        QTemporaryDir folder;
        if (interpreter == QLatin1String("<sleeper>")) {
            interpreter = folder.filePath(QStringLiteral("sleeper"));
            // With exec the sleep takes the shell's place, so the process the program starts is
            // the sleeper itself and not a parent of it. Its 30 seconds outlast the 10 second wait
            // below, so the box must come from the program giving up, not from the script ending.
            QVERIFY(write_bytes(interpreter, "#!/bin/sh\nexec sleep 30\n"));
            QVERIFY(QFile::setPermissions(interpreter, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        if (!interpreter.isEmpty())
            part<PythonRunner>(*_window, "python_runner")->set_interpreter(interpreter);

        QVERIFY(trigger_action(*_window, QStringLiteral("About Ostrel")));
        // Only a missing Python is answered at once; the window does not wait for one that runs,
        // and a second click while it is asked asks no second time.
        const bool answered_at_once = !_dialogs->calls.isEmpty();
        // No event loop has run since the click, so a box already recorded was opened within the
        // trigger itself. The expectation is read from the row's pattern: rewording "not found"
        // there changes it.
        QCOMPARE(answered_at_once, python.contains(QLatin1String("not found")));
        if (!answered_at_once)
            trigger_action(*_window, QStringLiteral("About Ostrel"));
        QTRY_VERIFY_WITH_TIMEOUT(!_dialogs->calls.isEmpty(), 10000);
        // No question to Python is left that could answer with a second box.
        QVERIFY(!_window->findChild<QProcess *>(QStringLiteral("about_python_probe")));
        // Exactly one entry, although the menu command was triggered twice in the rows that wait.
        QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("information")});
        const DialogCall about = _dialogs->calls.first();
        QCOMPARE(about.title, QStringLiteral("About Ostrel"));
        const QStringList lines = about.text.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Ostrel ") + QString::fromLatin1(APP_VERSION));
        // qVersion() is the Qt loaded at run time, which can differ from the one compiled against.
        QVERIFY2(lines.contains(QStringLiteral("Qt: ") + QString::fromLatin1(qVersion())), qPrintable(about.text));
        // The row's pattern goes in unescaped as regex, and the anchors make it cover the whole
        // line.
        const QRegularExpression pattern(QStringLiteral("^Python for Run File: ") + python + QLatin1Char('$'));
        QVERIFY2(!lines.filter(pattern).isEmpty(), qPrintable(about.text));
        QVERIFY2(lines.contains(QStringLiteral("Ostrel is free software under the MIT License.")), qPrintable(about.text));
        QVERIFY2(lines.contains(QStringLiteral("Copyright (c) 2027 The Ostrel developers.")), qPrintable(about.text));
    }

    // Every menu entry with keys (all keys of each), and the editor's own keys.
    void keyboard_reference_lists_every_key()
    {
        QVERIFY(trigger_action(*_window, QStringLiteral("Keyboard Reference")));
        auto *reference = part<KeyboardReference>(*_window, "keyboard_reference");
        QVERIFY(reference);
        QTRY_VERIFY(reference->isVisible());
        auto *table = part<QTableWidget>(*reference, "keyboard_reference_table");
        QStringList rows;
        // Builds rows such as "Zoom In | Ctrl++, Ctrl+=" from columns 1 and 2. Both cells need an
        // item in every row, since item() returns null for an unset one.
        for (int row = 0; row < table->rowCount(); ++row)
            rows << table->item(row, 1)->text() + QStringLiteral(" | ") + table->item(row, 2)->text();

        for (const QAction *menu : _window->menuBar()->actions()) {
            // Goes one level deep: entries inside a submenu are not visited, and each entry of the
            // menu bar must have a menu.
            for (const QAction *action : menu->menu()->actions()) {
                if (action->shortcuts().isEmpty())
                    continue;
                QStringList keys;
                for (const QKeySequence &sequence : action->shortcuts())
                    keys << sequence.toString(QKeySequence::NativeText);
                // The keys are joined in the action's own order, so the table has to list them in
                // that order too.
                const QString row = action->text() + QStringLiteral(" | ") + keys.join(QStringLiteral(", "));
                QVERIFY2(rows.contains(row), qPrintable(row));
            }
        }
        // Fixed rows, because the loop above skips an action that has lost its shortcuts and would
        // not notice the loss.
        QVERIFY(rows.contains(QStringLiteral("Stop Running | Ctrl+.")));
        QVERIFY(rows.contains(QStringLiteral("Zoom In | Ctrl++, Ctrl+=")));
        const QString all = rows.join(QLatin1Char('\n'));
        // These are searched as substrings of all rows together. The leading "| " ties a key to
        // the start of its cell: plain "Tab" would already be found in "Shift+Tab".
        for (const char *keys : {"Ctrl+F", "Ctrl+/", "Ctrl+Shift+H", "Ctrl+Space", "| Tab", "Shift+Tab", "Ctrl+-",
                                 "| F6, Shift+F6", "Back to the editor | Esc", "Next Issue | F8",
                                 "Previous Issue | Shift+F8", "Earlier line, later line of this shell | Up, Down"})
            QVERIFY2(all.contains(QLatin1String(keys)), keys);
        QVERIFY(table->editTriggers() == QAbstractItemView::NoEditTriggers);

        // Asked again, the same window comes forward.
        trigger_action(*_window, QStringLiteral("Keyboard Reference"));
        QCOMPARE(_window->findChildren<KeyboardReference *>().size(), 1);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output is included below, after the
// class is complete.
OSTREL_TEST_MAIN(TstZoomAndHelp)
#include "tst_zoom_and_help.moc"
