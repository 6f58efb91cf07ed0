// Editing keys of the code editor, driven by real key events on a shown editor.
#include "editor_test_helpers.h"
#include "test_support.h"

#include "ui/editor/editor.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTextBlock>

#include <memory>

using namespace ostrel;

// Drives a shown editor with key events and compares the text, caret and selection that result.
// The large table feeds one short driver, which sets a marked-up text, sends the keys in order and
// reads the marked-up text back. Two smaller tables check that an edit undoes as a whole and that
// zoom keys change the font size, and the remaining tests look at spaces-only indentation, the
// reported open bracket and the context menu. They share one editor pointer, which is filled
// before a test function or row runs and emptied after it, so nothing typed in one row reaches the
// next.
class TstEditingKeys : public QObject
{
    Q_OBJECT
    std::unique_ptr<CodeEditor> _editor;

private slots:
    // Qt Test calls this before each data row, not just once per function, so a row starts without
    // closers still pending from an earlier one.
    void init() { make_shown_editor(_editor); }
    void cleanup() { _editor.reset(); }

    void keys_data();
    void keys();
    void one_undo_step_data();
    void one_undo_step();
    void zoom_keys_data();
    void zoom_keys();
    void never_inserts_a_tab();
    void unclosed_bracket_is_reported_where_it_opens();
    void context_menu_entries();
};

// In the before and after columns | marks the caret and ^ the other end of a selection. A keys
// entry in angle brackets is a single key press, and other entries are typed as text. Line breaks
// and blanks are literal, so trailing spaces in an expected text matter.
void TstEditingKeys::keys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");

    // auto pairs
    QTest::newRow("bracket gets its partner") << "x = |" << QStringList{"("} << "x = (|)";
    // The first key gives (|), and the second moves the caret over the inserted partner instead of
    // adding another one.
    QTest::newRow("closing bracket steps over") << "|" << QStringList{"()"} << "()|";
    // After ([{ the text is ([{|}]), so the three closers are stepped over from the inside out.
    QTest::newRow("nested pairs close in order") << "|" << QStringList{"([{", "}])"} << "([{}])|";
    QTest::newRow("selection is wrapped and stays selected") << "^abc|" << QStringList{"["} << "[^abc|]";
    // A quote directly after a letter, digit or underscore stays single, otherwise typing don't
    // would leave a stray apostrophe behind.
    QTest::newRow("apostrophe after a word is one quote") << "don|" << QStringList{"'"} << "don'|";
    QTest::newRow("quote after a digit") << "x = 1|" << QStringList{"\""} << "x = 1\"|";
    QTest::newRow("quote after an underscore") << "y_|" << QStringList{"'"} << "y_'|";
    // Combines the rules: ( and the double quote get partners, the apostrophe after n stays
    // single, and the last two keys step over the partners, so nothing is doubled.
    QTest::newRow("a sentence with an apostrophe in a call")
        << "|" << QStringList{"print(\"don't stop\")"} << "print(\"don't stop\")|";
    QTest::newRow("quote inside a string of the line is one quote") << "s = \"a |b\"" << QStringList{"'"}
                                                                  << "s = \"a '|b\"";
    // The two quotes before the caret already form a closed string, so the caret is outside a
    // string and pairing applies again.
    QTest::newRow("quote after a closed string pairs again") << "f('a', |)" << QStringList{"'"} << "f('a', '|')";
    // A partner inserted here would stand between the bracket and the word it is probably meant to
    // enclose, so only the typed character goes in. A comma, a colon or a closing bracket after
    // the caret does not prevent pairing, as later rows show.
    QTest::newRow("no pair before a word") << "x = |y" << QStringList{"("} << "x = (|y";
    QTest::newRow("no quote pair before a word") << "|name" << QStringList{"\""} << "\"|name";
    QTest::newRow("pair before a comma") << "f(a, |, b)" << QStringList{"["} << "f(a, [|], b)";
    QTest::newRow("pair before a colon") << "d = {|: 1}" << QStringList{"("} << "d = {(|): 1}";
    QTest::newRow("typed quotes step over the editor's one") << "x = |" << QStringList{"''"} << "x = ''|";
    QTest::newRow("double quotes pair") << "|" << QStringList{"\"a"} << "\"a|\"";
    QTest::newRow("closing char elsewhere is typed") << "a|b" << QStringList{")"} << "a)|b";
    // The pair comes from the prepared text, not from typing, so deleting an empty pair does not
    // depend on who inserted the closer. The two characters must match, as the next row shows.
    QTest::newRow("backspace deletes an empty pair") << "(|)" << QStringList{"<Backspace>"} << "|";
    QTest::newRow("backspace in a mismatched pair deletes one") << "(|]" << QStringList{"<Backspace>"} << "|]";
    // A key held with Ctrl must neither insert the bracket nor start a pair, so the text is
    // unchanged.
    QTest::newRow("ctrl keeps the bracket key away from pairing") << "|x" << QStringList{"<Ctrl+(>"} << "|x";
    // Only a closer the editor put in, with the caret inside its pair ever since, is stepped over.
    QTest::newRow("closer the editor did not put there is typed") << "f(x|)" << QStringList{")"} << "f(x)|)";
    QTest::newRow("quote the editor did not put there is typed") << "x = '|'" << QStringList{"'"} << "x = ''|'";
    // Right leaves the pair and Left comes back to the same position, but the closer is no longer
    // pending. The typed ) is therefore inserted, giving ()|) with two closers.
    QTest::newRow("closer is ordinary once the caret left its pair")
        << "|" << QStringList{"(", "<Right>", "<Left>", ")"} << "()|)";
    QTest::newRow("closer is ordinary once the caret left its line")
        << "|\nb" << QStringList{"(", "<Down>", "<Up>", ")"} << "()|)\nb";
    // Typing f(g( leaves two pending closers, f(g(|)). The first ) uses up the inner one and the
    // second the outer one, so stepping over one must not forget the other.
    QTest::newRow("outer closer is stepped over after the inner one")
        << "|" << QStringList{"f(g(", "))"} << "f(g())|";
    // Tab replaces inp with input while the caret is inside the pair. That edit must not count as
    // leaving it, or the final ) would be doubled.
    QTest::newRow("a completion accepted inside a pair keeps its closer pending")
        << "|" << QStringList{"print(inp", "<Tab>", ")"} << "print(input)|";
    // Right only drops the selection and leaves the caret in front of ], where the typed ] steps
    // over it.
    QTest::newRow("a wrapped selection's closer is stepped over") << "^abc|" << QStringList{"[", "<Right>", "]"}
                                                                  << "[abc]|";
    // Both pending closers stand directly after the caret, so Enter removes them instead of
    // carrying )) to the new line. The open brackets add no indentation either.
    QTest::newRow("enter takes the editor's closers after the caret away") << "|" << QStringList{"f(g(", "<Return>"}
                                                                          << "f(g(\n|";
    QTest::newRow("enter takes the editor's quote away") << "|" << QStringList{"s = \"ab", "<Return>"}
                                                         << "s = \"ab\n|";
    // After Left the caret is at f(a|b), with b between it and the closer. The closer then belongs
    // to text that moves down, so it is kept and travels with b.
    QTest::newRow("enter keeps a closer ahead of the caret's text") << "|" << QStringList{"f(ab", "<Left>", "<Return>"}
                                                                   << "f(a\n|b)";
    // The typed ) closes input and steps over its partner, which leaves the partner of int(
    // pending. Enter removes that one, so the first line keeps its missing bracket and the
    // following lines are indented as if it were complete.
    QTest::newRow("an unclosed call stays as typed")
        << "|"
        << QStringList{"x = int(input(\"a? \")", "<Return>", "print(\"No\")", "<Return>", "if x:", "<Return>",
                       "print(\"y\")"}
        << "x = int(input(\"a? \")\nprint(\"No\")\nif x:\n    print(\"y\")|";
    QTest::newRow("an unclosed list leaves the indentation alone")
        << "|" << QStringList{"    a = [1, 2", "<Return>", "b = 3"} << "    a = [1, 2\n    b = 3|";

    // smart backspace
    QTest::newRow("backspace at column 8 of blanks") << "        |" << QStringList{"<Backspace>"} << "    |";
    QTest::newRow("backspace at column 6 of blanks") << "      |" << QStringList{"<Backspace>"} << "    |";
    QTest::newRow("backspace at column 3 of blanks") << "   |" << QStringList{"<Backspace>"} << "|";
    QTest::newRow("backspace after a tab deletes the tab") << "\t|" << QStringList{"<Backspace>"} << "|";
    // The two blanks before the caret decide the step, and the x after it does not turn this into
    // a plain one-character delete.
    QTest::newRow("backspace counts only the text before the cursor") << "  |x" << QStringList{"<Backspace>"} << "|x";
    QTest::newRow("backspace after text is plain") << "    ab|" << QStringList{"<Backspace>"} << "    a|";
    // Ctrl+Backspace takes the same step here. Deleting by word could swallow the whole run of
    // blanks.
    QTest::newRow("ctrl+backspace in leading blanks takes a step") << "x\n        |" << QStringList{"<Ctrl+Backspace>"}
                                                                    << "x\n    |";

    // auto indent
    QTest::newRow("enter after a colon indents") << "def f():|" << QStringList{"<Return>"} << "def f():\n    |";
    QTest::newRow("enter after a nested colon") << "    if x:|" << QStringList{"<Return>"} << "    if x:\n        |";
    QTest::newRow("enter keeps the indentation") << "    x = 1|" << QStringList{"<Return>"} << "    x = 1\n    |";
    QTest::newRow("enter key of the keypad") << "if x:|" << QStringList{"<Enter>"} << "if x:\n    |";
    // The blank line has no indentation of its own, so the line above it decides: four columns
    // plus one step for the colon gives eight. The blank line itself stays empty.
    QTest::newRow("blank line takes the line above it") << "    if x:\n\n|" << QStringList{"<Return>"}
                                                        << "    if x:\n\n\n        |";
    QTest::newRow("colon with trailing blanks") << "else:  |" << QStringList{"<Return>"} << "else:  \n    |";
    // Only the text before the caret counts, and def f( does not end in a colon.
    QTest::newRow("cursor before the colon adds no step") << "def f(|):" << QStringList{"<Return>"} << "def f(\n|):";
    // The text before the caret is "if x: ", which ends in a colon once its trailing blank is
    // ignored, so the rest of the line moves down one step deeper.
    QTest::newRow("cursor right after a colon mid-line") << "if x: |y = 1" << QStringList{"<Return>"}
                                                        << "if x: \n    |y = 1";
    QTest::newRow("tabs are kept as they are") << "\tx = 1|" << QStringList{"<Return>"} << "\tx = 1\n\t|";
    // The selection is removed first, so the indentation is worked out from what remains before
    // it. In the next row the colon is part of the selection and therefore adds no step.
    QTest::newRow("enter replaces the selection") << "if ^x|:" << QStringList{"<Return>"} << "if \n|:";
    QTest::newRow("selection up to the colon's end") << "if ^x:|" << QStringList{"<Return>"} << "if \n|";
    // The colon at the end of the line lies after the caret and does not deepen the new line.
    QTest::newRow("enter mid-line keeps the line's indentation") << "|while n < 5:" << QStringList{"n = 0", "<Return>"}
                                                                << "n = 0\n|while n < 5:";
    QTest::newRow("enter mid-line of an indented line") << "    |while n < 5:" << QStringList{"n = 0", "<Return>"}
                                                       << "    n = 0\n    |while n < 5:";
    // The four blanks after the caret end up as the indentation of the line that is pushed down,
    // although the line now starts with n at column 0.
    QTest::newRow("text typed in front of the indentation keeps it") << "|    while n < 5:"
                                                                     << QStringList{"n = 0", "<Return>"}
                                                                     << "n = 0\n    |while n < 5:";
    // Here the single blank after the caret is dropped, since keeping it would indent y by one
    // column.
    QTest::newRow("a blank between words is no indentation") << "x = 1| y = 2" << QStringList{"<Return>"}
                                                            << "x = 1\n|y = 2";
    // The new line gets the four columns of its source line, not five, because the blank before b
    // is not added to them.
    QTest::newRow("blanks after the caret do not deepen the new line") << "    a = 1;| b = 2"
                                                                       << QStringList{"<Return>"}
                                                                       << "    a = 1;\n    |b = 2";
    QTest::newRow("enter at line start opens a line above") << "|def main():" << QStringList{"<Return>"}
                                                             << "\n|def main():";
    QTest::newRow("enter in the indentation keeps the line") << "    |x = 1" << QStringList{"<Return>"}
                                                             << "    \n    |x = 1";
    // The new line starts with the two blanks before the caret, and the two after it follow, so if
    // keeps its column 4.
    QTest::newRow("enter inside the indentation") << "  |  if x:" << QStringList{"<Return>"} << "  \n  |  if x:";
    // A line that ends its block: the next one goes a step back.
    QTest::newRow("return dedents") << "    return x|" << QStringList{"<Return>"} << "    return x\n|";
    QTest::newRow("pass dedents") << "        pass|" << QStringList{"<Return>"} << "        pass\n    |";
    QTest::newRow("break dedents") << "        break|" << QStringList{"<Return>"} << "        break\n    |";
    // The comment after the keyword does not hide it, so the line still ends its block.
    QTest::newRow("continue dedents") << "    continue  # next|" << QStringList{"<Return>"}
                                      << "    continue  # next\n|";
    QTest::newRow("raise dedents") << "    raise ValueError(n)|" << QStringList{"<Return>"}
                                   << "    raise ValueError(n)\n|";
    QTest::newRow("return with brackets dedents") << "    return(x)|" << QStringList{"<Return>"} << "    return(x)\n|";
    // A dedent goes to the next lower multiple of four, so column 6 becomes 4 rather than 2.
    QTest::newRow("dedent to the step below") << "      pass|" << QStringList{"<Return>"} << "      pass\n    |";
    QTest::newRow("dedent takes a tab") << "\t\treturn|" << QStringList{"<Return>"} << "\t\treturn\n\t|";
    QTest::newRow("nothing to dedent at column 0") << "return|" << QStringList{"<Return>"} << "return\n|";
    // The keyword has to be a whole word. Matching a prefix would dedent after ordinary
    // assignments such as this one.
    QTest::newRow("a name starting with pass keeps the level") << "    passed = 1|" << QStringList{"<Return>"}
                                                              << "    passed = 1\n    |";
    QTest::newRow("a name starting with return keeps the level") << "    return_code = 0|" << QStringList{"<Return>"}
                                                                << "    return_code = 0\n    |";
    // With the caret before x the line is being split, not finished, so the level stays at four.
    QTest::newRow("enter before the end of a return line keeps the level") << "    return| x"
                                                                          << QStringList{"<Return>"}
                                                                          << "    return\n    |x";
    // As with a colon, a blank line looks to the line above it. The return there leads back to
    // column 0, so the new line is not indented.
    QTest::newRow("blank line below a return stays back") << "    return x\n|" << QStringList{"<Return>"}
                                                          << "    return x\n\n|";
    // The levels after the successive Enter keys are 4, 8, 4, 0 and 0, so the function is typed
    // without a single Backspace.
    QTest::newRow("typing a function body and leaving it")
        << "|" << QStringList{"def f(n):", "<Return>", "if n:", "<Return>", "return 1", "<Return>", "return 0",
                              "<Return>", "<Return>", "print(f(2))"}
        << "def f(n):\n    if n:\n        return 1\n    return 0\n\nprint(f(2))|";

    // Tab and Shift+Tab
    QTest::newRow("tab at column 2") << "  |" << QStringList{"<Tab>"} << "    |";
    QTest::newRow("tab at column 4") << "    |" << QStringList{"<Tab>"} << "        |";
    QTest::newRow("tab inside text") << "ab|c" << QStringList{"<Tab>"} << "ab  |c";
    // Shift+Tab takes up to four spaces from the start of the line, wherever the caret is: six
    // become two, and two become none.
    QTest::newRow("shift+tab removes four") << "      x|" << QStringList{"<Shift+Backtab>"} << "  x|";
    QTest::newRow("shift+tab removes two") << "  x|" << QStringList{"<Shift+Backtab>"} << "x|";
    QTest::newRow("shift+tab leaves a tab alone") << "\tx|" << QStringList{"<Shift+Backtab>"} << "\tx|";
    QTest::newRow("backtab without shift indents") << "|x" << QStringList{"<Backtab>"} << "    |x";
    // The selection ends at the start of e without covering any of it, so e is left alone. The
    // same holds for the comment toggle.
    QTest::newRow("tab indents the selected lines only") << "a\n^b\nc\nd\n|e" << QStringList{"<Tab>"}
                                                        << "a\n    ^b\n    c\n    d\n|e";
    // Blank lines inside the selection are indented too, while the comment toggle leaves them
    // untouched.
    QTest::newRow("tab indents blank lines in a selection") << "^a\n\nb|" << QStringList{"<Tab>"}
                                                           << "    ^a\n    \n    b|";
    QTest::newRow("shift+tab dedents each line by its own spaces") << "^      a\n  b\n\tc|"
                                                                  << QStringList{"<Shift+Backtab>"}
                                                                  << "^  a\nb\n\tc|";

    // comment toggle
    QTest::newRow("comment two lines at their own indentation") << "^x = 1\n    y = 2|" << QStringList{"<Ctrl+/>"}
                                                               << "^# x = 1\n    # y = 2|";
    QTest::newRow("comment and uncomment again") << "^x = 1\n    y = 2|" << QStringList{"<Ctrl+/>", "<Ctrl+/>"}
                                                 << "^x = 1\n    y = 2|";
    // One uncommented line is enough to comment the whole block, even a line that already has a
    // mark. Toggling again then takes one mark from each line and restores the mix.
    QTest::newRow("mixed lines are commented as a whole") << "^# a\nb|" << QStringList{"<Ctrl+/>"}
                                                          << "^# # a\n# b|";
    QTest::newRow("uncomment takes one space") << "#  x|" << QStringList{"<Ctrl+/>"} << "^ x|";
    QTest::newRow("uncomment without a space") << "    #x|" << QStringList{"<Ctrl+/>"} << "^    x|";
    // Without a selection the caret's line is toggled and then selected from its start to its end.
    QTest::newRow("cursor line is commented and selected") << "    y| = 2" << QStringList{"<Ctrl+/>"}
                                                           << "^    # y = 2|";
    QTest::newRow("blank lines stay untouched") << "^a\n\n  \nb|" << QStringList{"<Ctrl+/>"} << "^# a\n\n  \n# b|";
    QTest::newRow("selection ending at a line start leaves that line") << "^a\nb\n|c" << QStringList{"<Ctrl+/>"}
                                                                       << "^# a\n# b|\nc";
    QTest::newRow("a blank line alone is left as it is") << "  |" << QStringList{"<Ctrl+/>"} << "^  |";

    // Down on the last line
    QTest::newRow("down on the last line goes to its end") << "a\nb|cd" << QStringList{"<Down>"} << "a\nbcd|";
    // There is no line below to extend to, so the caret goes to the end of the text and the
    // selection is given up despite Shift.
    QTest::newRow("shift+down on the last line drops the selection") << "a\n^b|c" << QStringList{"<Shift+Down>"}
                                                                     << "a\nbc|";
    QTest::newRow("down elsewhere moves down") << "a|b\ncd" << QStringList{"<Down>"} << "ab\nc|d";
}

// The comparison includes the caret and selection marks, so a row with the right text but a
// misplaced caret fails.
void TstEditingKeys::keys()
{
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    set_text_with_cursor(*_editor, before);
    press_all(*_editor, keys);
    QCOMPARE(text_with_cursor(*_editor), after);
}

// Here the edited column holds plain text without marks, because only the text is compared.
void TstEditingKeys::one_undo_step_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("edited");

    QTest::newRow("block indent") << "^a\nb\nc|" << "<Tab>" << "    a\n    b\n    c";
    QTest::newRow("block dedent") << "^    a\n    b\n  c|" << "<Shift+Backtab>" << "a\nb\nc";
    QTest::newRow("comment") << "^a\n  b\nc|" << "<Ctrl+/>" << "# a\n  # b\n# c";
    QTest::newRow("uncomment") << "^# a\n  # b|" << "<Ctrl+/>" << "a\n  b";
    // Column 7 goes back to 4, which removes three spaces that a single undo must bring back.
    QTest::newRow("smart backspace") << "x\n       |" << "<Backspace>" << "x\n    ";
}

void TstEditingKeys::one_undo_step()
{
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, edited);
    set_text_with_cursor(*_editor, before);
    // Read back from the editor because the before column still contains the caret marks.
    const QString original = _editor->toPlainText();
    press(*_editor, key);
    QCOMPARE(_editor->toPlainText(), edited);
    // One Ctrl+Z has to restore the full text. If each line were its own undo step, only part of
    // the block would return.
    press(*_editor, "<Ctrl+Z>");
    QCOMPARE(_editor->toPlainText(), original);
}

// The change column is the expected difference in point size. Key and modifiers are stored as int
// and cast back to the Qt types in the test.
void TstEditingKeys::zoom_keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("change");

    QTest::newRow("ctrl+shift+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1;
    QTest::newRow("ctrl+shift+plus") << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1;
    QTest::newRow("ctrl with the keypad plus") << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::KeypadModifier) << 1;
    // Without Shift this combination must leave the size alone, unlike the first row.
    QTest::newRow("ctrl+= without shift") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << 0;
    QTest::newRow("ctrl+minus") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << -1;
    QTest::newRow("plus without ctrl") << int(Qt::Key_Plus) << int(Qt::NoModifier) << 0;
}

void TstEditingKeys::zoom_keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, change);
    // The size is taken before the key and compared relatively, so the test does not depend on the
    // editor's default font size.
    const int size = _editor->font().pointSize();
    QTest::keyClick(_editor.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(_editor->font().pointSize(), size + change);
}

void TstEditingKeys::never_inserts_a_tab()
{
    // Indentation is made of spaces whatever route the key takes.
    set_text_with_cursor(*_editor, "if x:|");
    // Enter after the colon gives 4 columns and Tab makes 8. The second Enter keeps 8, and Backtab
    // without Shift indents once more to 12.
    press_all(*_editor, {"<Return>", "<Tab>", "y", "<Return>", "<Backtab>"});
    QVERIFY(!_editor->toPlainText().contains(QLatin1Char('\t')));
    QCOMPARE(text_with_cursor(*_editor), "if x:\n        y\n            |");
}

// The first line ends with the bracket of int( open, because Enter removes its pending closer.
// Were that closer left behind or moved down, the message would disappear or name something else.
void TstEditingKeys::unclosed_bracket_is_reported_where_it_opens()
{
    // The bracket the user left open is the one issue: the editor closes nothing on later lines.
    set_text_with_cursor(*_editor, "|");
    press_all(*_editor, {"x = int(input(\"a? \")", "<Return>", "print(\"No\")", "<Return>", "if x:", "<Return>",
                         "print(\"y\")"});
    QCOMPARE(_editor->get_error_messages(), QStringList{"Line 1: '(' was never closed."});
}

void TstEditingKeys::context_menu_entries()
{
    set_text_with_cursor(*_editor, "abc|");
    // The spy has to exist before the entry is chosen, since it records only signals emitted after
    // its construction.
    QSignalSpy find(_editor.get(), &CodeEditor::find_requested);
    // The helper returns the menu's entries in order, with - for a separator, and triggers the
    // named one, so one call checks both.
    QCOMPARE(choose_from_context_menu(*_editor, "Find"),
             (QStringList{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select All", "Find"}));
    // "Find" only asks: the editor's text and caret stay.
    QCOMPARE(find.size(), 1);
    QCOMPARE(text_with_cursor(*_editor), "abc|");

    // Cut needs a selection to act on. The following Undo shows that the cut went through the undo
    // history.
    _editor->selectAll();
    choose_from_context_menu(*_editor, "Cut");
    QCOMPARE(_editor->toPlainText(), QString());
    choose_from_context_menu(*_editor, "Undo");
    QCOMPARE(_editor->toPlainText(), "abc");
}

OSTREL_TEST_MAIN(TstEditingKeys)
#include "tst_editing_keys.moc"
