#pragma once
// Helpers for the user-flow tests: a shown, active MainWindow driven through its menus, its
// shortcuts and real key events, with every dialog answered by ScriptedDialogs.
#include "core/run/runner.h"
#include "file_test_helpers.h"
#include "scripted_dialogs.h"
#include "test_support.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/run/inline_output.h"
#include "ui/window/main_window.h"
#include "window_probe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTreeView>

#include <memory>

using namespace ostrel;

namespace flow {

// The menu bar's action with this text, searched in every menu.
inline QAction *menu_action(QMainWindow *window, const QString &text)
{
    for (QAction *top : window->menuBar()->actions()) {
        if (!top->menu())
            continue;
        for (QAction *action : top->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

// Types text key by key; characters outside ASCII arrive as key events that carry only their text,
// as an input method delivers them.
inline void type_text(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Types the lines as a learner does: Return between lines, and the editor's own indentation after
// Return is taken back with Backspace before a line's own indentation is typed.
inline void type_lines(CodeEditor *editor, const QStringList &lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            QTest::keyClick(editor, Qt::Key_Return);
            for (int guard = 0; guard < 40 && !editor->textCursor().block().text().isEmpty(); ++guard)
                QTest::keyClick(editor, Qt::Key_Backspace);
        }
        type_text(editor, lines.at(i));
    }
}

inline QString status_text(QMainWindow *window)
{
    return window->statusBar()->currentMessage();
}

// The foreground colours used in the view's text, in order of appearance, without repeats.
inline QStringList colours_of(const QPlainTextEdit *view)
{
    QStringList colours;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QString name = fragment.charFormat().foreground().color().name();
            if (!colours.contains(name))
                colours << name;
        }
    }
    return colours;
}

// The colour of the text at the first occurrence of `needle` in the view.
inline QString colour_at(const QPlainTextEdit *view, const QString &needle)
{
    const int at = int(view->toPlainText().indexOf(needle));
    if (at < 0)
        return QStringLiteral("<missing>");
    QTextCursor cursor(view->document());
    cursor.setPosition(at + 1);
    return cursor.charFormat().foreground().color().name();
}

// Replaces the window with a new one, shown and active.
inline void make_active_window(std::unique_ptr<MainWindow> &window)
{
    window = std::make_unique<MainWindow>();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// Closes the window without the unsaved-changes question, once its program has stopped.
inline void close_window(std::unique_ptr<MainWindow> &window, int run_timeout_ms)
{
    if (window) {
        editor_of(*window)->document()->setModified(false);
        auto *runner = window->findChild<PythonRunner *>(QStringLiteral("python_runner"));
        QVERIFY(runner);
        runner->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!runner->is_running(), run_timeout_ms);
    }
    window.reset();
}

} // namespace flow
