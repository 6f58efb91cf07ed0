// Multi-occurrence editing: taking a word, retyping every occurrence, leaving the mode.
#include "editor_test_helpers.h"
#include "test_support.h"

#include "ui/editor/editor.h"
#include "ui/window/main_window.h"
#include "ui/window/theme.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>

#include <memory>

using namespace ostrel;

namespace {

// Drives a CodeEditor with simulated keys and checks its occurrence mode, in which one shortcut
// takes the word at the caret and later keys rewrite its occurrences together. Texts are written
// with "|" for the caret and "^" for the other end of a selection, and keys in angle brackets are
// named keys while other strings are typed. A test sets the text, presses keys, then compares the
// text, the active flag, the highlights or the status message. The highlights are read back from
// the editor's extra selections, where this colour tells them apart from the line shading.
const QColor OCCURRENCE_BACKGROUND = palette_colour(ThemeId::Dark, ThemeColour::Occurrence);

// The texts covered by the occurrence highlights, in document order; empty when none is shown.
QStringList highlighted(const CodeEditor &editor)
{
    QStringList texts;
    // The editor's extra selections also hold the line shading, so entries are filtered by
    // background and text colour together.
    for (const QTextEdit::ExtraSelection &selection : editor.extraSelections()) {
        if (selection.format.background().color() == OCCURRENCE_BACKGROUND
            && selection.format.foreground().color() == palette_colour(ThemeId::Dark, ThemeColour::MatchText))
            texts << selection.cursor.selectedText();
    }
    return texts;
}

// Where the occurrence highlights start, in document order.
QList<int> highlighted_starts(const CodeEditor &editor)
{
    QList<int> starts;
    // Filters by background alone and returns character offsets, which shows where the highlights
    // lie even when their texts are equal.
    for (const QTextEdit::ExtraSelection &selection : editor.extraSelections()) {
        if (selection.format.background().color() == OCCURRENCE_BACKGROUND)
            starts << selection.cursor.selectionStart();
    }
    return starts;
}

// Looks at the first extra selection alone, so it holds only while the shading comes ahead of the
// occurrences in the list. The emptiness test must stay in front, because first() may not be
// called on an empty list.
bool shows_line_shading(const CodeEditor &editor)
{
    const auto selections = editor.extraSelections();
    return !selections.isEmpty() && selections.first().format.property(QTextFormat::FullWidthSelection).toBool();
}

} // namespace

// Most tests use a bare editor without a window, rebuilt for each test and each data row, so no
// mode, undo history or caret carries over. The class is defined in a .cpp file, which is why its
// moc output is included at the end.
class TstMulticursor : public QObject
{
    Q_OBJECT
    std::unique_ptr<CodeEditor> _editor;

private slots:
    // The editor has to be on screen, because some tests click into it or move the focus away from
    // it.
    void init() { make_shown_editor(_editor); }
    void cleanup() { _editor.reset(); }

    void retyping_data();
    void retyping();
    void another_text_ends_the_mode();
    void shortcut_takes_the_word_and_highlights();
    void highlights_follow_the_typed_text();
    void backspace_as_first_key_deletes_every_occurrence();
    void no_word_changes_nothing();
    void multi_line_selection_edits_nothing();
    void each_key_is_one_undo_step();
    void taking_a_word_again_starts_over();
    void control_characters_are_not_typed_data();
    void control_characters_are_not_typed();
    void the_mode_ends_and_says_so_data();
    void the_mode_ends_and_says_so();
    void window_status_line();
    void foreign_edit_ends_the_mode_data();
    void foreign_edit_ends_the_mode();
};

// The active column matters as much as the text: a row can end with the right text and still have
// left the mode on or off wrongly.
void TstMulticursor::retyping_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("active");

    QTest::newRow("first key retypes the word") << "count| = count + 1" << QStringList{"<Ctrl+Shift+D>", "t"}
                                                << "t = t + 1" << true;
    QTest::newRow("more keys extend it") << "count| = count + 1" << QStringList{"<Ctrl+Shift+D>", "t", "otal"}
                                         << "total = total + 1" << true;
    QTest::newRow("backspace takes the last typed character")
        << "count| = count + 1" << QStringList{"<Ctrl+Shift+D>", "total", "<Backspace>"} << "tota = tota + 1" << true;
    // Two typed characters take two Backspaces. The second leaves nothing to edit, so the text
    // keeps its gaps, " =  + 1", and the mode ends.
    QTest::newRow("emptying the typed text ends the mode")
        << "count| = count + 1" << QStringList{"<Ctrl+Shift+D>", "ab", "<Backspace>", "<Backspace>"} << " =  + 1"
        << false;
    // Matching is case-sensitive and takes whole names, so neither Data nor the end of metadata is
    // touched.
    QTest::newRow("other case and longer words are other names")
        << "data| = Data + metadata" << QStringList{"<Ctrl+Shift+D>", "x"} << "x = Data + metadata" << true;
    QTest::newRow("a selection is the word") << "^ab| = ab + abc" << QStringList{"<Ctrl+Shift+D>", "XY"}
                                             << "XY = XY + abc" << true;
    QTest::newRow("the variable, not a longer name holding it")
        << "count| = 0\naccount = count" << QStringList{"<Ctrl+Shift+D>", "total"} << "total = 0\naccount = total" << true;
    // The word inside the quotes and the one after # are left alone; the first count and the print
    // argument change.
    QTest::newRow("strings and comments keep the word")
        << "count| = 1\nprint('count', count)  # count" << QStringList{"<Ctrl+Shift+D>", "n"}
        << "n = 1\nprint('count', n)  # count" << true;
    // Inside an f-string the braces hold code, so {count} changes while the plain word after it
    // does not.
    QTest::newRow("names in f-string fields are occurrences")
        << "count| = 1\nf'{count} count'" << QStringList{"<Ctrl+Shift+D>", "n"} << "n = 1\nf'{n} count'" << true;
    // A selection such as a.b is matched literally, but a name character next to the match rules
    // it out: xa.b has one in front, a.bc has one behind, and A.B differs in case.
    QTest::newRow("a selection of more than a name: exact matches outside longer names")
        << "^a.b| = a.b + xa.b + a.bc + A.B" << QStringList{"<Ctrl+Shift+D>", "q"} << "q = q + xa.b + a.bc + A.B" << true;
    QTest::newRow("shifted characters are typed") << "n| + n" << QStringList{"<Ctrl+Shift+D>", "Total_2"}
                                                  << "Total_2 + Total_2" << true;
    // With bracket pairing the text would become "(x)"; in this mode the character is written as
    // typed.
    QTest::newRow("brackets are typed, not paired") << "f| = f" << QStringList{"<Ctrl+Shift+D>", "(x"}
                                                    << "(x = (x" << true;
    // Left moves the caret from 5 to 4 and Home to 0, the first edge of the occurrence. The edges
    // count as inside, so the mode survives and n still replaces the whole word.
    QTest::newRow("arrow keys inside an occurrence keep the mode")
        << "count| = count + 1" << QStringList{"<Ctrl+Shift+D>", "<Left>", "<Home>", "n"} << "n = n + 1" << true;
    // End puts the caret behind the final 1, outside both occurrences, so n is typed there once.
    QTest::newRow("a caret move away from every occurrence ends the mode")
        << "count| = count + 1" << QStringList{"<Ctrl+Shift+D>", "<End>", "n"} << "count = count + 1n" << false;
    QTest::newRow("escape ends the mode and writes nothing")
        << "count| = count + 1" << QStringList{"<Ctrl+Shift+D>", "t", "<Escape>", "# note"} << "t# note = t + 1" << false;
    // Unlike Backspace, Delete is not taken over by the mode. It removes the space after the
    // caret, giving "count= count + 1", and n is then typed once at position 5.
    QTest::newRow("delete deletes as usual, which ends the mode")
        << "count| = count + 1" << QStringList{"<Ctrl+Shift+D>", "<Delete>", "n"} << "countn= count + 1" << false;
    QTest::newRow("word before a bracket, not the bracket") << "print(count|)\ncount = 1"
                                                          << QStringList{"<Ctrl+Shift+D>", "n"} << "print(n)\nn = 1"
                                                          << true;
    // The caret stands between a space and a bracket and touches no name, so the mode does not
    // start and y is ordinary typing.
    QTest::newRow("punctuation alone is no word") << "x = |(1)" << QStringList{"<Ctrl+Shift+D>", "y"} << "x = y(1)"
                                                 << false;
    QTest::newRow("occurrences on several lines") << "x| = 1\nprint(x)\n  x += x" << QStringList{"<Ctrl+Shift+D>", "yy"}
                                                  << "yy = 1\nprint(yy)\n  yy += yy" << true;
}

void TstMulticursor::retyping()
{
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    QFETCH(bool, active);
    // The text goes in before the keys, because setting the caret places it inside or beside the
    // word that the shortcut is to take.
    set_text_with_cursor(*_editor, before);
    press_all(*_editor, keys);
    QCOMPARE(_editor->toPlainText(), after);
    QCOMPARE(_editor->occurrences()->active(), active);
}

void TstMulticursor::shortcut_takes_the_word_and_highlights()
{
    set_text_with_cursor(*_editor, "count = co|unt + 1");
    press(*_editor, "<Ctrl+Shift+H>");
    QVERIFY(_editor->occurrences()->active());
    // "count = " is 8 characters long, so the second occurrence starts at 8.
    QCOMPARE(highlighted_starts(*_editor), (QList<int>{0, 8}));
    QCOMPARE(highlighted(*_editor), (QStringList{"count", "count"}));
    // Taking the word must not move the caret, which stays in the middle of the second occurrence.
    QCOMPARE(text_with_cursor(*_editor), "count = co|unt + 1");
}

void TstMulticursor::highlights_follow_the_typed_text()
{
    // Only the occurrences being edited are shown, not other matches of the typed text, and
    // they stay shown while the caret moves inside one of them.
    set_text_with_cursor(*_editor, "count| = count + 1\nprint(count)");
    press_all(*_editor, {"<Ctrl+Shift+D>", "t", "<Left>", "<Right>"});
    // The text is now "t = t + 1" and "print(t)". A plain search for t would find a fourth match
    // at the end of print, so three highlights prove that the recorded occurrences are shown.
    QCOMPARE(highlighted(*_editor), (QStringList{"t", "t", "t"}));
    QVERIFY(_editor->occurrences()->active());
    // The occurrences lie over the line shading, which stays.
    QVERIFY(shows_line_shading(*_editor));
}

void TstMulticursor::backspace_as_first_key_deletes_every_occurrence()
{
    set_text_with_cursor(*_editor, "count| = count + 1");
    // Before anything is typed, Backspace removes the whole word and not its last letter. That
    // leaves empty occurrences, so the mode ends as well.
    press_all(*_editor, {"<Ctrl+Shift+D>", "<Backspace>"});
    QCOMPARE(_editor->toPlainText(), " =  + 1");
    QVERIFY(!_editor->occurrences()->active());
    QVERIFY(highlighted(*_editor).isEmpty());
}

void TstMulticursor::no_word_changes_nothing()
{
    // The caret is on an empty line. The words on the lines around it must not be taken, and z
    // lands on that line alone.
    set_text_with_cursor(*_editor, "x = 1\n|\ny");
    press(*_editor, "<Ctrl+Shift+H>");
    QVERIFY(!_editor->occurrences()->active());
    press(*_editor, "z");
    QCOMPARE(_editor->toPlainText(), "x = 1\nz\ny");
}

void TstMulticursor::multi_line_selection_edits_nothing()
{
    // A selection across a line break has no occurrences to edit, yet the mode starts and takes
    // the keys. The z is swallowed instead of replacing the selection, and Backspace leaves the
    // mode without deleting anything.
    set_text_with_cursor(*_editor, "^ab\ncd| ab");
    press(*_editor, "<Ctrl+Shift+H>");
    QVERIFY(_editor->occurrences()->active());
    QVERIFY(highlighted(*_editor).isEmpty());
    press(*_editor, "z");
    QCOMPARE(_editor->toPlainText(), "ab\ncd ab");
    QVERIFY(_editor->occurrences()->active());
    press(*_editor, "<Backspace>");
    QVERIFY(!_editor->occurrences()->active());
    QCOMPARE(_editor->toPlainText(), "ab\ncd ab");
}

void TstMulticursor::each_key_is_one_undo_step()
{
    set_text_with_cursor(*_editor, "count| = count + count");
    press_all(*_editor, {"<Ctrl+Shift+D>", "t", "o"});
    QCOMPARE(_editor->toPlainText(), "to = to + to");
    // One key changes three places, and one undo must restore the three together: "to" goes back
    // to "t", then "t" to "count". The first step covers both removing the old word and writing
    // the new character.
    press(*_editor, "<Ctrl+Z>");
    QCOMPARE(_editor->toPlainText(), "t = t + t");
    press(*_editor, "<Ctrl+Z>");
    QCOMPARE(_editor->toPlainText(), "count = count + count");
}

void TstMulticursor::taking_a_word_again_starts_over()
{
    set_text_with_cursor(*_editor, "a = b| + b + a");
    // After c the text is "a = c + c + a". Home leaves those occurrences and the second shortcut
    // takes a, so d must change the two outer names and not the c's of the first round.
    press_all(*_editor, {"<Ctrl+Shift+D>", "c", "<Home>", "<Ctrl+Shift+D>", "d"});
    QCOMPARE(_editor->toPlainText(), "d = c + c + d");
    // In "d = c + c + d" the last name starts at 12.
    QCOMPARE(highlighted_starts(*_editor), (QList<int>{0, 12}));
}

void TstMulticursor::control_characters_are_not_typed_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("escape") << int(Qt::Key_Escape) << QStringLiteral("\x1b");
    // Here the Delete key carries a text of its own, so a test for non-empty text is not enough to
    // recognise a typed character.
    QTest::newRow("delete as X11 sends it") << int(Qt::Key_Delete) << QStringLiteral("\x7f");
    QTest::newRow("unknown key with a control character") << int(Qt::Key_unknown) << QStringLiteral("\x01");
}

void TstMulticursor::control_characters_are_not_typed()
{
    // Keys carrying an invisible control character take their ordinary course; they must never
    // write that character into every occurrence.
    QFETCH(int, key);
    QFETCH(QString, text);
    set_text_with_cursor(*_editor, "count = count + 1|");
    // Home puts the caret at the start of the first count, which gives the shortcut a word to
    // take.
    press(*_editor, "<Home>");
    press(*_editor, "<Ctrl+Shift+D>");
    // Built by hand so that key code and text can be combined freely. sendEvent delivers it before
    // returning, which allows an event on the stack; postEvent would take ownership of it.
    QKeyEvent key_event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(_editor.get(), &key_event);
    QVERIFY(!_editor->toPlainText().contains(text));
}

void TstMulticursor::the_mode_ends_and_says_so_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("escape") << "escape";
    QTest::newRow("mouse click") << "click";
    QTest::newRow("focus lost") << "focus";
}

void TstMulticursor::the_mode_ends_and_says_so()
{
    // Once ended, nothing typed later reaches the other occurrences, and the status is withdrawn.
    QFETCH(QString, how);
    // The spy is created before the text is set, so the count of 1 below also shows that setting
    // the text reports no status.
    QSignalSpy status(_editor->occurrences(), &OccurrenceEditor::status_changed);
    set_text_with_cursor(*_editor, "count| = 0\ncount += 1\nprint(count)");
    press(*_editor, "<Ctrl+Shift+D>");
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.last().at(0).toString(), "Editing 3 occurrences of 'count' (Esc to finish)");
    press(*_editor, "n");

    // Declared outside the branches so that it exists until the method ends. It is shown in the
    // focus row alone.
    QLineEdit elsewhere;
    if (how == "escape") {
        press(*_editor, "<Escape>");
    } else if (how == "click") {
        // The click lands on the caret, within the occurrence being edited. It still ends the
        // mode, although an arrow key that stays inside an occurrence does not.
        QTest::mouseClick(_editor->viewport(), Qt::LeftButton, {}, _editor->cursorRect().center());
    } else {
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // Focus is handed back to the editor before the checks, so they also prove that regaining
        // it does not revive the mode.
        _editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_editor.get()));
        _editor->setFocus();
    }
    QVERIFY(!_editor->occurrences()->active());
    QVERIFY(highlighted(*_editor).isEmpty());
    // An empty message is the signal that withdraws the status.
    QCOMPARE(status.last().at(0).toString(), QString());
    QCOMPARE(_editor->toPlainText(), "n = 0\nn += 1\nprint(n)");
    // The text holds no x beforehand, so a count of 1 means the key was written in one place and
    // not in three.
    QTest::keyClicks(_editor.get(), "x");
    QCOMPARE(_editor->toPlainText().count('x'), 1);
}

void TstMulticursor::window_status_line()
{
    // Uses a full window, because this test covers the link from the mode's status signal to the
    // status bar. The editor is looked up by its object name.
    MainWindow window;
    auto *editor = window.findChild<CodeEditor *>(QStringLiteral("editor"));
    QVERIFY(editor);
    set_text_with_cursor(*editor, "total| = total + 1");
    press(*editor, "<Ctrl+Shift+D>");
    QCOMPARE(window.statusBar()->currentMessage(), "Editing 2 occurrences of 'total' (Esc to finish)");
    press(*editor, "<Escape>");
    QCOMPARE(window.statusBar()->currentMessage(), QString());
}

void TstMulticursor::foreign_edit_ends_the_mode_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("after");

    QTest::newRow("paste") << "<Ctrl+V>" << "xPASTEx = xx + 1";
    // For undo this column is the text after two undo steps; the first step has its expected text
    // in the test itself.
    QTest::newRow("undo") << "<Ctrl+Z>" << "count = count + 1";
    QTest::newRow("return") << "<Return>" << "x\nx = xx + 1";
    // The caret is at column 1, and Tab adds three spaces to reach column 4.
    QTest::newRow("tab") << "<Tab>" << "x   x = xx + 1";
    QTest::newRow("another command") << "insert" << "x!x = xx + 1";
}

void TstMulticursor::foreign_edit_ends_the_mode()
{
    // The recorded starts describe the text only while the mode alone edits it: after any other
    // edit, a typed key must never overwrite text at the stale positions.
    QFETCH(QString, edit);
    QFETCH(QString, after);
    QGuiApplication::clipboard()->setText("PASTE");
    set_text_with_cursor(*_editor, "count| = count + 1");
    // Home and Right place the caret at 1, between the two typed characters. That is inside the
    // occurrence, so the mode is still on when the foreign edit arrives and the edit itself must
    // end it.
    press_all(*_editor, {"<Ctrl+Shift+D>", "xx", "<Home>", "<Right>"});
    QCOMPARE(_editor->toPlainText(), "xx = xx + 1");
    // Edits the document through a cursor without a key press, so the mode has to notice the
    // change in the document and cannot rely on watching keys.
    if (edit == "insert")
        _editor->textCursor().insertText("!");
    else
        press(*_editor, edit);
    QCOMPARE(_editor->toPlainText(), edit == "<Ctrl+Z>" ? "x = x + 1" : after);
    QVERIFY(!_editor->occurrences()->active());
    // Ending the mode removes the occurrence highlights but must leave the line shading in place.
    QVERIFY(shows_line_shading(*_editor));
    QVERIFY(highlighted(*_editor).isEmpty());
    // "xx" was typed as two keys and so makes two undo steps. The second one brings back the
    // original word although the mode has already ended.
    if (edit == "<Ctrl+Z>") {
        press(*_editor, "<Ctrl+Z>");
        QCOMPARE(_editor->toPlainText(), after);
    }
}

void TstMulticursor::another_text_ends_the_mode()
{
    // The recorded occurrences are positions in the old text: a new text (an empty one too)
    // ends the mode, and the next key is typed once, where the caret stands.
    for (const QString &next : {QStringLiteral("count = 0\nprint(count)\n"), QString()}) {
        // Set again for each replacement text, so that both passes start with recorded occurrences
        // at 0 and 8.
        set_text_with_cursor(*_editor, "count = co|unt + 1");
        press(*_editor, "<Ctrl+Shift+H>");
        QVERIFY(_editor->occurrences()->active());
        _editor->set_document_text(next);
        QVERIFY(!_editor->occurrences()->active());
        press(*_editor, "z");
        // The new text leaves the caret at its start, so z goes in front. With an empty text the
        // old positions would lie beyond the end of the document.
        QCOMPARE(_editor->toPlainText(), "z" + next);
    }
}

OSTREL_TEST_MAIN(TstMulticursor)
#include "tst_multicursor.moc"
