// The main window's find bar: case-insensitive matches, the count, stepping with wrap-around,
// its keys, and its highlights living beside the editor's own.
#include "editor_test_helpers.h"
#include "test_support.h"

#include "ui/editor/editor.h"
#include "ui/window/main_window.h"
#include "window_probe.h"
#include "ui/window/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <memory>

using namespace ostrel;

namespace {

// The helpers below recognise a find match by this colour alone, so they work only while the
// editor paints matches in the dark palette's FindMatch colour. With a different colour
// match_starts() would return an empty list, and the checks that expect no highlights would pass
// without proving anything.
const QColor MATCH_BACKGROUND = palette_colour(ThemeId::Dark, ThemeColour::FindMatch);

// Where the match highlights start, in document order.
QList<int> match_starts(const CodeEditor &editor)
{
    QList<int> starts;
    for (const QTextEdit::ExtraSelection &selection : editor.extraSelections()) {
        // The editor keeps its line shading and error underlines in the same list, so everything
        // with another background is skipped here.
        if (selection.format.background().color() == MATCH_BACKGROUND)
            starts << selection.cursor.selectionStart();
    }
    return starts;
}

int find_highlights(const CodeEditor &editor)
{
    return int(match_starts(editor).size());
}

// Counts selections, not characters: one misspelt name under a single wavy selection adds 1,
// however long it is.
int underline_count(const CodeEditor &editor)
{
    int count = 0;
    for (const QTextEdit::ExtraSelection &selection : editor.extraSelections())
        count += selection.format.underlineStyle() == QTextCharFormat::WaveUnderline ? 1 : 0;
    return count;
}

} // namespace

// Drives the find bar from outside, through key presses and mouse clicks on a real window, and
// reads the result back from the count label, the editor's text cursor and its extra selections.
// Each test gets a new window from init(), so no search text or match list carries over. Most
// tests follow the same path: set_text(), open_bar(), type into input(), then step and compare.
class TstFindBar : public QObject
{
    Q_OBJECT
    std::unique_ptr<MainWindow> _window;
    // Not owned: it is looked up in the current window by init() and must not be used once
    // cleanup() has destroyed that window.
    CodeEditor *_editor = nullptr;

    // Replaces the whole text and puts the caret at a known place, which must lie within the text.
    // The cursor changed here is separate from the editor's own, so the position takes effect only
    // through setTextCursor().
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
        // Shortcuts and hasFocus() depend on the window being active, so no test may start sending
        // keys before this.
        QVERIFY(QTest::qWaitForWindowActive(_window.get()));
        _editor = editor_of(*_window);
        // Focus starts in the editor, so a later check that the field has it shows that opening
        // the bar moved it there.
        _editor->setFocus();
    }
    void cleanup() { _window.reset(); }

    // These accessors search by object name on every call and hold no pointers between tests. A
    // renamed widget gives null here, which the tests would dereference.
    QWidget *bar() const { return _window->findChild<QWidget *>(QStringLiteral("search_bar")); }
    QLineEdit *input() const { return _window->findChild<QLineEdit *>(QStringLiteral("search_input")); }
    QLabel *count() const { return _window->findChild<QLabel *>(QStringLiteral("search_count")); }
    QPushButton *button(const char *name) const { return _window->findChild<QPushButton *>(QLatin1String(name)); }
    void open_bar() { QTest::keyClick(_window.get(), Qt::Key_F, Qt::ControlModifier); }

    void finds_every_match_data();
    void finds_every_match();
    void steps_wrap_around_and_centre();
    void highlights_stay_while_stepping_and_typing();
    void keys_of_the_field();
    void edits_after_the_search_move_the_matches();
    void another_text_is_searched_afresh();
    void closing_clears_field_and_selections();
    void ctrl_f_and_context_menu_open_the_bar();
};

void TstFindBar::finds_every_match_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<int>>("starts");

    QTest::newRow("case is ignored") << "AB ab Ab" << "ab" << QList<int>{0, 3, 6};
    // After the match at 0 the search goes on from 2, so the possible match at 1 is not reported.
    QTest::newRow("matches do not overlap") << "aaaa" << "aa" << QList<int>{0, 2};
    // The line break counts as one position: "concat" begins at 4, its "cat" at 7, and "category"
    // at 11.
    QTest::newRow("inside words and across lines") << "cat\nconcat category" << "CAT" << QList<int>{0, 7, 11};
    QTest::newRow("no match") << "hello world" << "xyz" << QList<int>{};
}

void TstFindBar::finds_every_match()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QList<int>, starts);
    // Caret 1 lies inside the first match of the rows that start with one, yet match 1 must still
    // be selected. In the row without matches it differs from the default 0, so an unmoved caret
    // can be told from a reset one.
    set_text(text, 1);
    open_bar();
    QTest::keyClicks(input(), pattern);

    QCOMPARE(match_starts(*_editor), starts);
    // A search without a match reads "0 of 0", while an empty field leaves the label blank, as
    // checked at the end.
    QCOMPARE(count()->text(), QStringLiteral("%1 of %2").arg(starts.isEmpty() ? 0 : 1).arg(starts.size()));
    QVERIFY(input()->hasFocus());
    if (starts.isEmpty()) {
        QCOMPARE(_editor->textCursor().position(), 1);
        QVERIFY(!_editor->textCursor().hasSelection());
    } else {
        QCOMPARE(_editor->textCursor().anchor(), starts.first());
        QCOMPARE(_editor->textCursor().position(), starts.first() + pattern.size());
    }

    // Emptying the field empties the count label.
    input()->clear();
    QCOMPARE(count()->text(), QString());
}

void TstFindBar::steps_wrap_around_and_centre()
{
    QStringList lines(300, QStringLiteral("filler"));
    lines[40] = "needle one";
    lines[150] = "needle two";
    lines[260] = "needle three";
    set_text(lines.join('\n'));
    // A low editor shows only part of the 300 lines, so reaching a match needs scrolling; the
    // matches lie far enough from both ends to be centred.
    _editor->resize(_editor->width(), 300);
    open_bar();
    QTest::keyClicks(input(), "needle");
    QCOMPARE(count()->text(), "1 of 3");

    const auto selected_line = [this] { return _editor->textCursor().blockNumber(); };
    // Allows one line height of deviation: with a viewport of 300 and a font height of 16, the
    // caret's centre may lie from 134 to 166.
    const auto centred = [this] {
        const int middle = _editor->viewport()->height() / 2;
        return qAbs(_editor->cursorRect().center().y() - middle) <= _editor->fontMetrics().height();
    };
    // The selected match, scrolled into view, shows its highlight too.
    const auto highlighted = [this] { return match_starts(*_editor).contains(_editor->textCursor().selectionStart()); };
    QCOMPARE(selected_line(), 40);
    QVERIFY(highlighted());

    // Stepping back from the first match wraps to the last, and the next step forward wraps to the
    // first again.
    QTest::mouseClick(button("search_prev"), Qt::LeftButton);
    QCOMPARE(count()->text(), "3 of 3");
    QCOMPARE(selected_line(), 260);
    QVERIFY(centred());
    QVERIFY(highlighted());

    QTest::mouseClick(button("search_next"), Qt::LeftButton);
    QCOMPARE(count()->text(), "1 of 3");
    QCOMPARE(selected_line(), 40);
    QVERIFY(centred());

    QTest::mouseClick(button("search_next"), Qt::LeftButton);
    QCOMPARE(selected_line(), 150);
    QCOMPARE(_editor->textCursor().selectedText(), "needle");
    QVERIFY(centred());
    QVERIFY(highlighted());
}

void TstFindBar::highlights_stay_while_stepping_and_typing()
{
    set_text("ab = 1\nprnt(ab)\nab ab");
    open_bar();
    QTest::keyClicks(input(), "ab");
    QCOMPARE(match_starts(*_editor), (QList<int>{0, 12, 16, 19}));
    const int underlines = underline_count(*_editor);
    // Taken as the baseline, so the later comparison shows that typing neither drops nor doubles
    // the underline.
    QCOMPARE(underlines, 1); // "prnt"

    QTest::mouseClick(button("search_next"), Qt::LeftButton);
    QTest::mouseClick(button("search_next"), Qt::LeftButton);
    QCOMPARE(count()->text(), "3 of 4");
    QCOMPARE(find_highlights(*_editor), 4);

    // Typing in the editor moves the caret and reruns the analysis; the matches stay shown,
    // beside the line shading and the underlines.
    _editor->setFocus();
    _editor->moveCursor(QTextCursor::End);
    // The text goes in behind the last match, so all four matches stay intact and no new one
    // arises.
    QTest::keyClicks(_editor, " x");
    QCOMPARE(find_highlights(*_editor), 4);
    QCOMPARE(underline_count(*_editor), underlines);
    // This also fixes the order: the line shading comes first in the list, before matches and
    // underlines.
    QVERIFY(_editor->extraSelections().first().format.property(QTextFormat::FullWidthSelection).toBool());
}

void TstFindBar::keys_of_the_field()
{
    set_text("ab ab ab");
    open_bar();
    QTest::keyClicks(input(), "ab");
    QCOMPARE(count()->text(), "1 of 3");
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(count()->text(), "2 of 3");
    QCOMPARE(_editor->textCursor().selectionStart(), 3);
    // Return and the keypad's Enter are separate key codes, so both are tried: the first goes from
    // match 2 to 1, the second wraps from 1 to 3.
    QTest::keyClick(input(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(input(), Qt::Key_Enter, Qt::ShiftModifier);
    QCOMPARE(count()->text(), "3 of 3");
    QCOMPARE(_editor->textCursor().selectionStart(), 6);
    QCOMPARE(input()->text(), "ab");

    QTest::keyClick(input(), Qt::Key_Escape);
    QVERIFY(!bar()->isVisible());
    QCOMPARE(input()->text(), QString());
    QCOMPARE(find_highlights(*_editor), 0);
}

void TstFindBar::edits_after_the_search_move_the_matches()
{
    set_text("ab cd ab");
    open_bar();
    QTest::keyClicks(input(), "ab");
    QCOMPARE(match_starts(*_editor), (QList<int>{0, 6}));

    QTextCursor edit(_editor->document());
    // The insertion happens exactly where the first match starts, and must push it along rather
    // than widen it: 0 becomes 4 and 6 becomes 10. The second insertion, six characters at 7,
    // leaves 4 alone and moves 10 to 16.
    edit.insertText("XYZ ");
    edit.setPosition(7);
    edit.insertText("++ ab ");
    QCOMPARE(_editor->toPlainText(), "XYZ ab ++ ab cd ab");
    // The edit added another "ab" at 10, but edits do not search again: the count stays at two,
    // and the steps below go from 16 back to 4, passing over it.
    QCOMPARE(count()->text(), "1 of 2");
    QCOMPARE(match_starts(*_editor), (QList<int>{4, 16}));

    QTest::mouseClick(button("search_next"), Qt::LeftButton);
    QCOMPARE(_editor->textCursor().selectionStart(), 16);
    QCOMPARE(_editor->textCursor().selectedText(), "ab");
    QTest::mouseClick(button("search_next"), Qt::LeftButton);
    QCOMPARE(_editor->textCursor().selectionStart(), 4);
}

void TstFindBar::another_text_is_searched_afresh()
{
    set_text("ab ab ab");
    open_bar();
    QTest::keyClicks(input(), "ab");
    QCOMPARE(count()->text(), "1 of 3");
    // A file opened with the bar open: the matches of the old text are not stepped through in it
    // (their cursors all stand at the new text's end); the next step searches the new text.
    _editor->set_document_text("x = 1\nab = 2\nprint(ab)\n");
    QCOMPARE(find_highlights(*_editor), 0);
    QCOMPARE(count()->text(), QString());
    QCOMPARE(_editor->textCursor().position(), 0);
    // The field still holds "ab", so Return starts a new search and selects its first match, at 6,
    // instead of stepping on to the second.
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(count()->text(), "1 of 2");
    QCOMPARE(_editor->textCursor().selectionStart(), 6);
    QTest::mouseClick(button("search_next"), Qt::LeftButton);
    QCOMPARE(count()->text(), "2 of 2");
    QCOMPARE(_editor->textCursor().selectionStart(), 19);
}

void TstFindBar::closing_clears_field_and_selections()
{
    set_text("one = 1\nprnt(one)");
    open_bar();
    QTest::keyClicks(input(), "one");
    QCOMPARE(count()->text(), "1 of 2");

    QTest::mouseClick(button("search_close"), Qt::LeftButton);
    QVERIFY(!bar()->isVisible());
    QCOMPARE(input()->text(), QString());
    QCOMPARE(count()->text(), QString());
    QCOMPARE(find_highlights(*_editor), 0);

    // Only the matches go: the line shading and the underline of "prnt" stay.
    const auto selections = _editor->extraSelections();
    // Exactly two are left, the shading and one underline, so a leftover match would show up here
    // whatever its colour.
    QCOMPARE(selections.size(), 2);
    QVERIFY(selections.first().format.property(QTextFormat::FullWidthSelection).toBool());
    QCOMPARE(underline_count(*_editor), 1);

    open_bar();
    QVERIFY(bar()->isVisible());
    QCOMPARE(input()->text(), QString());
}

void TstFindBar::ctrl_f_and_context_menu_open_the_bar()
{
    // Caret 5 stands inside the second "abc", which begins at 4, yet the count below starts at the
    // first.
    set_text("abc abc", 5);
    QTest::keyClick(_editor, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar()->isVisible());
    QVERIFY(input()->hasFocus());
    QTest::keyClicks(input(), "abc");
    QCOMPARE(count()->text(), "1 of 2");

    // Opening it again only moves the focus: the field keeps its text and nothing is searched.
    _editor->setFocus();
    _editor->moveCursor(QTextCursor::End);
    open_bar();
    QVERIFY(input()->hasFocus());
    QCOMPARE(input()->text(), "abc");
    // A new search would have selected the first match and left the caret at 3, so 7 shows that
    // none ran.
    QCOMPARE(_editor->textCursor().position(), 7);

    // The bar is closed first, so that its being visible afterwards can only come from the menu
    // entry.
    QTest::mouseClick(button("search_close"), Qt::LeftButton);
    _editor->setFocus();
    const QStringList entries = choose_from_context_menu(*_editor, QStringLiteral("Find"));
    const bool menu_seen = entries.contains(QStringLiteral("Find"));
    QVERIFY(menu_seen);
    QVERIFY(bar()->isVisible());
    // The offscreen platform leaves no window active once the menu has closed; the field is
    // still the one the window gives the focus to.
    QCOMPARE(_window->focusWidget(), input());
}

OSTREL_TEST_MAIN(TstFindBar)
#include "tst_find_bar.moc"
