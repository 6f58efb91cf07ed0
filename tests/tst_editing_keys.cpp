// Editing keys of the code editor, driven by real key events on a shown editor.
#include "editor_test_helpers.h"
#include "test_support.h"

#include "ui/editor/editor.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTextBlock>

#include <memory>

using namespace ostrel;

class TstEditingKeys : public QObject
{
    Q_OBJECT
    std::unique_ptr<CodeEditor> _editor;

private slots:
    void init() { make_shown_editor(_editor); }
    void cleanup() { _editor.reset(); }

    void keys_data();
    void keys();
    void one_undo_step_data();
    void one_undo_step();
    void zoom_keys_data();
    void zoom_keys();
    void never_inserts_a_tab();
    void context_menu_entries();
};

void TstEditingKeys::keys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");

    // auto pairs
    QTest::newRow("bracket gets its partner") << "x = |" << QStringList{"("} << "x = (|)";
    QTest::newRow("closing bracket steps over") << "|" << QStringList{"()"} << "()|";
    QTest::newRow("nested pairs close in order") << "|" << QStringList{"([{", "}])"} << "([{}])|";
    QTest::newRow("selection is wrapped and stays selected") << "^abc|" << QStringList{"["} << "[^abc|]";
    QTest::newRow("apostrophe after a word is one quote") << "don|" << QStringList{"'"} << "don'|";
    QTest::newRow("quote after a digit") << "x = 1|" << QStringList{"\""} << "x = 1\"|";
    QTest::newRow("quote after an underscore") << "y_|" << QStringList{"'"} << "y_'|";
    QTest::newRow("a sentence with an apostrophe in a call")
        << "|" << QStringList{"print(\"don't stop\")"} << "print(\"don't stop\")|";
    QTest::newRow("quote inside a string of the line is one quote") << "s = \"a |b\"" << QStringList{"'"}
                                                                  << "s = \"a '|b\"";
    QTest::newRow("quote after a closed string pairs again") << "f('a', |)" << QStringList{"'"} << "f('a', '|')";
    QTest::newRow("no pair before a word") << "x = |y" << QStringList{"("} << "x = (|y";
    QTest::newRow("no quote pair before a word") << "|name" << QStringList{"\""} << "\"|name";
    QTest::newRow("pair before a comma") << "f(a, |, b)" << QStringList{"["} << "f(a, [|], b)";
    QTest::newRow("pair before a colon") << "d = {|: 1}" << QStringList{"("} << "d = {(|): 1}";
    QTest::newRow("quote before a quote steps over") << "x = '|'" << QStringList{"'"} << "x = ''|";
    QTest::newRow("double quotes pair") << "|" << QStringList{"\"a"} << "\"a|\"";
    QTest::newRow("closing char elsewhere is typed") << "a|b" << QStringList{")"} << "a)|b";
    QTest::newRow("backspace deletes an empty pair") << "(|)" << QStringList{"<Backspace>"} << "|";
    QTest::newRow("backspace in a mismatched pair deletes one") << "(|]" << QStringList{"<Backspace>"} << "|]";
    QTest::newRow("ctrl keeps the bracket key away from pairing") << "|x" << QStringList{"<Ctrl+(>"} << "|x";

    // smart backspace
    QTest::newRow("backspace at column 8 of blanks") << "        |" << QStringList{"<Backspace>"} << "    |";
    QTest::newRow("backspace at column 6 of blanks") << "      |" << QStringList{"<Backspace>"} << "    |";
    QTest::newRow("backspace at column 3 of blanks") << "   |" << QStringList{"<Backspace>"} << "|";
    QTest::newRow("backspace after a tab deletes the tab") << "\t|" << QStringList{"<Backspace>"} << "|";
    QTest::newRow("backspace counts only the text before the cursor") << "  |x" << QStringList{"<Backspace>"} << "|x";
    QTest::newRow("backspace after text is plain") << "    ab|" << QStringList{"<Backspace>"} << "    a|";
    QTest::newRow("ctrl+backspace in leading blanks takes a step") << "x\n        |" << QStringList{"<Ctrl+Backspace>"}
                                                                    << "x\n    |";

    // auto indent
    QTest::newRow("enter after a colon indents") << "def f():|" << QStringList{"<Return>"} << "def f():\n    |";
    QTest::newRow("enter after a nested colon") << "    if x:|" << QStringList{"<Return>"} << "    if x:\n        |";
    QTest::newRow("enter keeps the indentation") << "    return x|" << QStringList{"<Return>"} << "    return x\n    |";
    QTest::newRow("enter key of the keypad") << "if x:|" << QStringList{"<Enter>"} << "if x:\n    |";
    QTest::newRow("blank line takes the line above it") << "    if x:\n\n|" << QStringList{"<Return>"}
                                                        << "    if x:\n\n\n        |";
    QTest::newRow("colon with trailing blanks") << "else:  |" << QStringList{"<Return>"} << "else:  \n    |";
    QTest::newRow("cursor inside the brackets") << "def f(|):" << QStringList{"<Return>"} << "def f(\n    |):";
    QTest::newRow("tabs are kept as they are") << "\tx = 1|" << QStringList{"<Return>"} << "\tx = 1\n\t|";
    QTest::newRow("enter replaces the selection") << "if ^x|:" << QStringList{"<Return>"} << "if \n    |:";
    QTest::newRow("enter at line start opens a line above") << "|def main():" << QStringList{"<Return>"}
                                                             << "\n|def main():";
    QTest::newRow("enter in the indentation keeps the line") << "    |x = 1" << QStringList{"<Return>"}
                                                             << "    \n    |x = 1";
    QTest::newRow("enter inside the indentation") << "  |  if x:" << QStringList{"<Return>"} << "  \n  |  if x:";

    // Tab and Shift+Tab
    QTest::newRow("tab at column 2") << "  |" << QStringList{"<Tab>"} << "    |";
    QTest::newRow("tab at column 4") << "    |" << QStringList{"<Tab>"} << "        |";
    QTest::newRow("tab inside text") << "ab|c" << QStringList{"<Tab>"} << "ab  |c";
    QTest::newRow("shift+tab removes four") << "      x|" << QStringList{"<Shift+Backtab>"} << "  x|";
    QTest::newRow("shift+tab removes two") << "  x|" << QStringList{"<Shift+Backtab>"} << "x|";
    QTest::newRow("shift+tab leaves a tab alone") << "\tx|" << QStringList{"<Shift+Backtab>"} << "\tx|";
    QTest::newRow("backtab without shift indents") << "|x" << QStringList{"<Backtab>"} << "    |x";
    QTest::newRow("tab indents the selected lines only") << "a\n^b\nc\nd\n|e" << QStringList{"<Tab>"}
                                                        << "a\n    ^b\n    c\n    d\n|e";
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
    QTest::newRow("mixed lines are commented as a whole") << "^# a\nb|" << QStringList{"<Ctrl+/>"}
                                                          << "^# # a\n# b|";
    QTest::newRow("uncomment takes one space") << "#  x|" << QStringList{"<Ctrl+/>"} << "^ x|";
    QTest::newRow("uncomment without a space") << "    #x|" << QStringList{"<Ctrl+/>"} << "^    x|";
    QTest::newRow("cursor line is commented and selected") << "    y| = 2" << QStringList{"<Ctrl+/>"}
                                                           << "^    # y = 2|";
    QTest::newRow("blank lines stay untouched") << "^a\n\n  \nb|" << QStringList{"<Ctrl+/>"} << "^# a\n\n  \n# b|";
    QTest::newRow("selection ending at a line start leaves that line") << "^a\nb\n|c" << QStringList{"<Ctrl+/>"}
                                                                       << "^# a\n# b|\nc";
    QTest::newRow("a blank line alone is left as it is") << "  |" << QStringList{"<Ctrl+/>"} << "^  |";

    // Down on the last line
    QTest::newRow("down on the last line goes to its end") << "a\nb|cd" << QStringList{"<Down>"} << "a\nbcd|";
    QTest::newRow("shift+down on the last line drops the selection") << "a\n^b|c" << QStringList{"<Shift+Down>"}
                                                                     << "a\nbc|";
    QTest::newRow("down elsewhere moves down") << "a|b\ncd" << QStringList{"<Down>"} << "ab\nc|d";
}

void TstEditingKeys::keys()
{
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    set_text_with_cursor(*_editor, before);
    press_all(*_editor, keys);
    QCOMPARE(text_with_cursor(*_editor), after);
}

void TstEditingKeys::one_undo_step_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("edited");

    QTest::newRow("block indent") << "^a\nb\nc|" << "<Tab>" << "    a\n    b\n    c";
    QTest::newRow("block dedent") << "^    a\n    b\n  c|" << "<Shift+Backtab>" << "a\nb\nc";
    QTest::newRow("comment") << "^a\n  b\nc|" << "<Ctrl+/>" << "# a\n  # b\n# c";
    QTest::newRow("uncomment") << "^# a\n  # b|" << "<Ctrl+/>" << "a\n  b";
    QTest::newRow("smart backspace") << "x\n       |" << "<Backspace>" << "x\n    ";
}

void TstEditingKeys::one_undo_step()
{
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, edited);
    set_text_with_cursor(*_editor, before);
    const QString original = _editor->toPlainText();
    press(*_editor, key);
    QCOMPARE(_editor->toPlainText(), edited);
    press(*_editor, "<Ctrl+Z>");
    QCOMPARE(_editor->toPlainText(), original);
}

void TstEditingKeys::zoom_keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("change");

    QTest::newRow("ctrl+shift+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1;
    QTest::newRow("ctrl+shift+plus") << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1;
    QTest::newRow("ctrl with the keypad plus") << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::KeypadModifier) << 1;
    QTest::newRow("ctrl+= without shift") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << 0;
    QTest::newRow("ctrl+minus") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << -1;
    QTest::newRow("plus without ctrl") << int(Qt::Key_Plus) << int(Qt::NoModifier) << 0;
}

void TstEditingKeys::zoom_keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, change);
    const int size = _editor->font().pointSize();
    QTest::keyClick(_editor.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(_editor->font().pointSize(), size + change);
}

void TstEditingKeys::never_inserts_a_tab()
{
    // Indentation is made of spaces whatever route the key takes.
    set_text_with_cursor(*_editor, "if x:|");
    press_all(*_editor, {"<Return>", "<Tab>", "y", "<Return>", "<Backtab>"});
    QVERIFY(!_editor->toPlainText().contains(QLatin1Char('\t')));
    QCOMPARE(text_with_cursor(*_editor), "if x:\n        y\n            |");
}

void TstEditingKeys::context_menu_entries()
{
    set_text_with_cursor(*_editor, "abc|");
    QSignalSpy find(_editor.get(), &CodeEditor::find_requested);
    QCOMPARE(choose_from_context_menu(*_editor, "Find"),
             (QStringList{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select All", "Find"}));
    // "Find" only asks: the editor's text and caret stay.
    QCOMPARE(find.size(), 1);
    QCOMPARE(text_with_cursor(*_editor), "abc|");

    _editor->selectAll();
    choose_from_context_menu(*_editor, "Cut");
    QCOMPARE(_editor->toPlainText(), QString());
    choose_from_context_menu(*_editor, "Undo");
    QCOMPARE(_editor->toPlainText(), "abc");
}

OSTREL_TEST_MAIN(TstEditingKeys)
#include "tst_editing_keys.moc"
