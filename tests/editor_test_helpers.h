#pragma once
// Editor test helpers: a shown editor with the keyboard focus, texts where '|' marks the cursor and
// '^' a selection's anchor, and key steps.
#include "test_support.h"
#include "ui/editor/editor.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextCursor>
#include <QTimer>

#include <memory>

using namespace ostrel;

// Replaces the editor with a new one of the given size, shown in an active window with the
// keyboard focus, as real key presses and the completion popup need it.
inline void make_shown_editor(std::unique_ptr<CodeEditor> &editor, QSize size = QSize(600, 400))
{
    editor = std::make_unique<CodeEditor>();
    editor->resize(size);
    editor->move(100, 100);
    editor->show();
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    editor->setFocus();
}

// Puts the marked text into the editor with the cursor (and selection) where the marks stand.
inline void set_text_with_cursor(CodeEditor &editor, const QString &marked)
{
    QString text;
    int position = -1;
    int anchor = -1;
    for (QChar c : marked) {
        if (c == QLatin1Char('|'))
            position = int(text.size());
        else if (c == QLatin1Char('^'))
            anchor = int(text.size());
        else
            text += c;
    }
    if (position < 0)
        position = int(text.size());
    if (anchor < 0)
        anchor = position;
    editor.setPlainText(text);
    QTextCursor cursor(editor.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// The editor's text with '|' at the cursor and '^' at the anchor of a selection.
inline QString text_with_cursor(const CodeEditor &editor)
{
    QString text = editor.toPlainText();
    const QTextCursor cursor = editor.textCursor();
    const int position = cursor.position();
    const int anchor = cursor.anchor();
    if (anchor > position)
        text.insert(anchor, QLatin1Char('^'));
    text.insert(position, QLatin1Char('|'));
    if (anchor < position)
        text.insert(anchor, QLatin1Char('^'));
    return text;
}

// Keys go where a real key press would: to the completion popup while it is open, else to the
// editor. A step in angle brackets is a key sequence ("<Ctrl+/>"), anything else is typed text.
inline void press(CodeEditor &editor, const QString &step)
{
    const auto target = [&editor]() -> QWidget * {
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? popup : &editor;
    };
    if (step.startsWith(QLatin1Char('<')) && step.endsWith(QLatin1Char('>')) && step.size() > 2) {
        QTest::keySequence(target(), QKeySequence(step.mid(1, step.size() - 2)));
        return;
    }
    for (QChar c : step)
        QTest::keyClicks(target(), QString(c));
}

// Every step in order, as press() delivers it.
inline void press_all(CodeEditor &editor, const QStringList &steps)
{
    for (const QString &step : steps)
        press(editor, step);
}

// Opens the editor's context menu as a right click does and chooses the entry named `entry`
// (Return on it, as a user would). Returns the menu's entries, "-" for a separator; empty when
// no menu opened.
inline QStringList choose_from_context_menu(CodeEditor &editor, const QString &entry)
{
    QStringList texts;
    QTimer::singleShot(0, &editor, [&texts, entry] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == entry)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(editor.viewport(), &event);
    return texts;
}
