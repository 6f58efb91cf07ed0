// The main window's find bar: case-insensitive matches, the count, stepping with wrap-around.
#include "test_support.h"

#include "ui/editor.h"
#include "ui/main_window.h"
#include "window_probe.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <memory>

namespace {

QList<int> match_starts(const MainWindow &window)
{
    QList<int> starts;
    for (const QTextCursor &match : window._search_matches)
        starts << match.selectionStart();
    return starts;
}

int find_highlights(const CodeEditor &editor)
{
    int count = 0;
    for (const QTextEdit::ExtraSelection &selection : editor.extraSelections())
        count += selection.format.background().color() == QColor(QStringLiteral("#44475a")) ? 1 : 0;
    return count;
}

} // namespace

class TstFindBar : public QObject
{
    Q_OBJECT
    std::unique_ptr<MainWindow> _window;
    CodeEditor *_editor = nullptr;

    void set_text(const QString &text, int caret = 0)
    {
        _editor->setPlainText(text);
        QTextCursor cursor(_editor->document());
        cursor.setPosition(caret);
        _editor->setTextCursor(cursor);
    }

private slots:
    void init()
    {
        _window = std::make_unique<MainWindow>();
        trigger_action(*_window, QStringLiteral("Restore Layout")); // the editor page
        _window->show();
        _window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_window.get()));
        _editor = editor_of(*_window);
        _editor->setFocus();
    }
    void cleanup() { _window.reset(); }

    void finds_every_match_data();
    void finds_every_match();
    void steps_wrap_around_and_centre();
    void highlights_stay_while_the_caret_stands_still();
    void edits_after_the_search_move_the_matches();
    void closing_clears_field_and_selections();
    void ctrl_f_and_context_menu_open_the_bar();
};

void TstFindBar::finds_every_match_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<int>>("starts");

    QTest::newRow("case is ignored") << "AB ab Ab" << "ab" << QList<int>{0, 3, 6};
    QTest::newRow("matches do not overlap") << "aaaa" << "aa" << QList<int>{0, 2};
    QTest::newRow("inside words and across lines") << "cat\nconcat category" << "CAT" << QList<int>{0, 7, 11};
    QTest::newRow("no match") << "hello world" << "xyz" << QList<int>{};
}

void TstFindBar::finds_every_match()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QList<int>, starts);
    set_text(text, 1);
    _window->_open_search();
    QTest::keyClicks(_window->_search_input, pattern);

    QCOMPARE(match_starts(*_window), starts);
    QCOMPARE(_window->_search_count->text(), QString::number(starts.size()));
    QVERIFY(_window->_search_input->hasFocus());
    if (starts.isEmpty()) {
        QCOMPARE(_window->_search_index, -1);
        QCOMPARE(_editor->textCursor().position(), 1);
        QVERIFY(!_editor->textCursor().hasSelection());
    } else {
        QCOMPARE(_window->_search_index, 0);
        QCOMPARE(_editor->textCursor().anchor(), starts.first());
        QCOMPARE(_editor->textCursor().position(), starts.first() + pattern.size());
    }

    // Emptying the field empties the count label.
    _window->_search_input->clear();
    QCOMPARE(_window->_search_count->text(), QString());
}

void TstFindBar::steps_wrap_around_and_centre()
{
    QStringList lines(300, QStringLiteral("filler"));
    lines[40] = "needle one";
    lines[150] = "needle two";
    lines[260] = "needle three";
    set_text(lines.join('\n'));
    _editor->resize(_editor->width(), 300);
    _window->_open_search();
    QTest::keyClicks(_window->_search_input, "needle");
    QCOMPARE(_window->_search_count->text(), "3");

    const auto selected_line = [this] { return _editor->textCursor().blockNumber(); };
    const auto centred = [this] {
        const int middle = _editor->viewport()->height() / 2;
        return qAbs(_editor->cursorRect().center().y() - middle) <= _editor->fontMetrics().height();
    };
    QCOMPARE(selected_line(), 40);

    QTest::mouseClick(_window->_search_prev, Qt::LeftButton);
    QCOMPARE(_window->_search_index, 2);
    QCOMPARE(selected_line(), 260);
    QVERIFY(centred());

    QTest::mouseClick(_window->_search_next, Qt::LeftButton);
    QCOMPARE(_window->_search_index, 0);
    QCOMPARE(selected_line(), 40);
    QVERIFY(centred());

    QTest::mouseClick(_window->_search_next, Qt::LeftButton);
    QCOMPARE(selected_line(), 150);
    QCOMPARE(_editor->textCursor().selectedText(), "needle");
    QVERIFY(centred());
}

void TstFindBar::highlights_stay_while_the_caret_stands_still()
{
    // With the caret already at the end of the first match, selecting it does not move the
    // caret, so nothing rebuilds the extra selections and every match stays highlighted.
    set_text("ab xx ab ab", 2);
    _window->_open_search();
    _window->_search_input->setText("ab");
    QCOMPARE(find_highlights(*_editor), 3);
    QCOMPARE(_editor->textCursor().selectedText(), "ab");
}

void TstFindBar::edits_after_the_search_move_the_matches()
{
    set_text("ab cd ab");
    _window->_open_search();
    QTest::keyClicks(_window->_search_input, "ab");
    QCOMPARE(match_starts(*_window), (QList<int>{0, 6}));

    QTextCursor edit(_editor->document());
    edit.insertText("XYZ ");
    edit.setPosition(7);
    edit.insertText("++ ab ");
    QCOMPARE(_editor->toPlainText(), "XYZ ab ++ ab cd ab");
    QCOMPARE(_window->_search_count->text(), "2");
    QCOMPARE(match_starts(*_window), (QList<int>{4, 16}));

    QTest::mouseClick(_window->_search_next, Qt::LeftButton);
    QCOMPARE(_editor->textCursor().selectionStart(), 16);
    QCOMPARE(_editor->textCursor().selectedText(), "ab");
    QTest::mouseClick(_window->_search_next, Qt::LeftButton);
    QCOMPARE(_editor->textCursor().selectionStart(), 4);
}

void TstFindBar::closing_clears_field_and_selections()
{
    set_text("one = 1\nprnt(one)");
    _window->_open_search();
    QTest::keyClicks(_window->_search_input, "one");
    QCOMPARE(_window->_search_count->text(), "2");

    QTest::mouseClick(_window->_search_close, Qt::LeftButton);
    QVERIFY(!_window->_search_bar->isVisible());
    QCOMPARE(_window->_search_input->text(), QString());
    QCOMPARE(_window->_search_count->text(), QString());
    QVERIFY(_editor->extraSelections().isEmpty());

    // The line shading and the underlines come back at the next caret movement.
    _editor->moveCursor(QTextCursor::End);
    const auto selections = _editor->extraSelections();
    QCOMPARE(selections.size(),
             1 + _editor->_syntax_errors.size() + _editor->_keyword_errors.size() + _editor->_name_errors.size());
    QVERIFY(selections.first().format.property(QTextFormat::FullWidthSelection).toBool());

    _window->_open_search();
    QVERIFY(_window->_search_bar->isVisible());
    QCOMPARE(_window->_search_input->text(), QString());
}

void TstFindBar::ctrl_f_and_context_menu_open_the_bar()
{
    set_text("abc abc", 5);
    QTest::keyClick(_editor, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(_window->_search_bar->isVisible());
    QVERIFY(_window->_search_input->hasFocus());
    QTest::keyClicks(_window->_search_input, "abc");
    QCOMPARE(_window->_search_count->text(), "2");

    // Opening it again only moves the focus: the field keeps its text and nothing is searched.
    _editor->setFocus();
    _editor->moveCursor(QTextCursor::End);
    _window->_open_search();
    QVERIFY(_window->_search_input->hasFocus());
    QCOMPARE(_window->_search_input->text(), "abc");
    QCOMPARE(_editor->textCursor().position(), 7);

    _window->_close_search();
    _editor->setFocus();
    bool menu_seen = false;
    QTimer::singleShot(0, this, [&menu_seen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        menu_seen = true;
        // Choose "Find" as a user would: the menu closes, then the entry runs.
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("Find"))
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, _editor->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(_editor->viewport(), &event);
    QVERIFY(menu_seen);
    QVERIFY(_window->_search_bar->isVisible());
    // The offscreen platform leaves no window active once the menu has closed; the field is
    // still the one the window gives the focus to.
    QCOMPARE(_window->focusWidget(), _window->_search_input);
}

OSTREL_TEST_MAIN(TstFindBar)
#include "tst_find_bar.moc"
