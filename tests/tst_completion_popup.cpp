// The completion popup: what it lists, how Tab and the other keys reach it, where it is placed.
#include "editor_test_helpers.h"
#include "test_support.h"

#include "core/python/module_attributes.h"
#include "core/run/environment_modules.h"
#include "process_test_support.h"
#include "ui/editor/editor.h"
#include "ui/editor/signature_tip.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStringListModel>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace ostrel;

namespace {

QStringList popup_rows(CodeEditor &editor)
{
    QStringList rows;
    const QAbstractItemModel *model = editor.completion()->popup()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}

QString current_row(CodeEditor &editor)
{
    return editor.completion()->popup()->currentIndex().data().toString();
}

bool popup_open(CodeEditor &editor)
{
    return editor.completion()->popup()->isVisible();
}

// What a diagnostics pass gives for "printer = 1" and a word starting with "pri": the defined
// name first, then the built-ins. Tests that change no text install it themselves.
const QStringList RANKED = {"printer", "print", "len", "range", "str", "set", "sorted", "sum", "self"};

} // namespace

class TstCompletionPopup : public QObject
{
    Q_OBJECT
    std::unique_ptr<CodeEditor> _editor;

private slots:
    void init() { make_shown_editor(_editor, QSize(500, 300)); }
    void cleanup()
    {
        _editor->completion()->popup()->hide();
        _editor.reset();
    }

    void module_attributes_after_dot_data();
    void module_attributes_after_dot();
    void typing_after_module_dot_filters_and_accepts();
    void typed_letters_filter_ignoring_case();
    void typing_inside_brackets_completes();
    void keys_with_the_popup_open_data();
    void keys_with_the_popup_open();
    void enter_accepts_only_a_chosen_entry_data();
    void enter_accepts_only_a_chosen_entry();
    void ctrl_space_without_a_word_shows_nothing();
    void letter_after_module_dot_offers_its_attributes();
    void ctrl_space_after_module_dot_offers_its_attributes();
    void placement_rule_data();
    void placement_rule();
    void popup_placed_at_the_cursor_data();
    void popup_placed_at_the_cursor();
    void replaced_when_the_model_or_cursor_changes();
    void long_lists_scroll_below_the_title_bar();
    void another_text_closes_the_popup();
    void members_of_values_after_dot_data();
    void members_of_values_after_dot();
    void long_text_answers_come_from_the_worker();
    void project_module_names_follow_its_file();
    void environment_package_names_load_once();
    void signature_tip_follows_the_call();
    void signature_tip_keeps_clear_of_popup_and_focus();
};

void TstCompletionPopup::module_attributes_after_dot_data()
{
    QTest::addColumn<QString>("module");
    // An empty list stands for "the popup must stay closed", not for "no expectation".
    QTest::addColumn<QStringList>("first_rows");

    QTest::newRow("math") << "math" << QStringList{"acos", "acosh", "asin", "asinh", "atan"};
    QTest::newRow("random") << "random" << QStringList{"BPF", "LOG4", "NV_MAGICCONST"};
    QTest::newRow("dotted os.path") << "os.path" << QStringList{"abspath", "altsep", "basename"};
    QTest::newRow("another word") << "numpy" << QStringList{};
    // The text before the "." ends in "math" here, but it is an attribute of x, so looking only at
    // the last word would wrongly offer the module's names.
    QTest::newRow("attribute of another name") << "x.math" << QStringList{};
}

void TstCompletionPopup::module_attributes_after_dot()
{
    QFETCH(QString, module);
    QFETCH(QStringList, first_rows);
    const QString before = "import math, os, random\nx = " + module;
    set_text_with_cursor(*_editor, before + "|");
    _editor->completion()->model()->setStringList(RANKED);

    press(*_editor, ".");
    QCOMPARE(_editor->toPlainText(), before + ".");
    if (first_rows.isEmpty()) {
        QVERIFY(!popup_open(*_editor));
        QCOMPARE(_editor->completion()->model()->stringList(), RANKED);
        return;
    }
    // The popup stays open after the "." with every public name of the module, in
    // character-code order.
    QVERIFY(popup_open(*_editor));
    const QStringList rows = popup_rows(*_editor);
    QCOMPARE(rows.mid(0, first_rows.size()), first_rows);
    QCOMPARE(rows, module_attributes(module));
    QVERIFY(std::is_sorted(rows.begin(), rows.end()));
    QVERIFY(std::none_of(rows.begin(), rows.end(), [](const QString &name) { return name.startsWith('_'); }));
    QCOMPARE(current_row(*_editor), first_rows.first());

    // Escape closes it and leaves the text alone.
    press(*_editor, "<Escape>");
    QVERIFY(!popup_open(*_editor));
    QCOMPARE(text_with_cursor(*_editor), before + ".|");
}

void TstCompletionPopup::typing_after_module_dot_filters_and_accepts()
{
    set_text_with_cursor(*_editor, "import math\nmath|");
    press(*_editor, ".");
    QVERIFY(popup_open(*_editor));
    press(*_editor, "s");
    QVERIFY(popup_open(*_editor));
    QCOMPARE(popup_rows(*_editor), (QStringList{"sin", "sinh", "sqrt"}));
    // A capital on purpose: "sQ" still matches "sqrt", and the Tab that follows writes the entry
    // as the module spells it, replacing both typed letters.
    press(*_editor, "Q");
    QCOMPARE(popup_rows(*_editor), QStringList{"sqrt"});
    press(*_editor, "<Tab>");
    QCOMPARE(text_with_cursor(*_editor), "import math\nmath.sqrt|");
    QVERIFY(!popup_open(*_editor));

    // Tab right after the ".": the first name goes in.
    set_text_with_cursor(*_editor, "import os\nos.path|");
    // No letter follows the "." yet, so there is nothing to replace: "abspath" is inserted and
    // "os.path." in front of it stays.
    press_all(*_editor, {".", "<Tab>"});
    QCOMPARE(text_with_cursor(*_editor), "import os\nos.path.abspath|");
}

void TstCompletionPopup::typed_letters_filter_ignoring_case()
{
    set_text_with_cursor(*_editor, "printer = 1\n|");
    _editor->completion()->model()->setStringList(RANKED);
    press(*_editor, "PR");
    QVERIFY(popup_open(*_editor));
    const QStringList rows = popup_rows(*_editor);
    QVERIFY(rows.contains("print"));
    QVERIFY(rows.contains("printer"));
    for (const QString &row : rows)
        QVERIFY2(row.startsWith("pr", Qt::CaseInsensitive), qPrintable(row));
    QCOMPARE(current_row(*_editor), rows.first());
    press(*_editor, "INTE");
    QCOMPARE(popup_rows(*_editor), QStringList{"printer"});
    press(*_editor, "<Tab>");
    QCOMPARE(text_with_cursor(*_editor), "printer = 1\nprinter|");
    QVERIFY(!popup_open(*_editor));
}

void TstCompletionPopup::typing_inside_brackets_completes()
{
    // Auto pairs leave the ")" right after the cursor while the argument is typed.
    set_text_with_cursor(*_editor, "printer = 1\nx = |");
    _editor->completion()->model()->setStringList(RANKED);
    press(*_editor, "len(pri");
    QVERIFY(popup_open(*_editor));
    QCOMPARE(popup_rows(*_editor), (QStringList{"printer", "print"}));
    press(*_editor, "<Tab>");
    QCOMPARE(text_with_cursor(*_editor), "printer = 1\nx = len(printer|)");
}

void TstCompletionPopup::keys_with_the_popup_open_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("open");

    QTest::newRow("tab inside a word replaces all of it") << "printer = 1\npri|nt" << QStringList{"<Tab>"}
                                                          << "printer = 1\nprinter|" << false;
    QTest::newRow("down picks the next entry") << "printer = 1\npri|nt" << QStringList{"<Down>", "<Tab>"}
                                               << "printer = 1\nprint|" << false;
    QTest::newRow("escape closes, then tab indents") << "printer = 1\npri|nt" << QStringList{"<Escape>", "<Tab>"}
                                                     << "printer = 1\npri |nt" << false;
    QTest::newRow("return opens a new line") << "printer = 1\nif pr|:" << QStringList{"<Return>"}
                                             << "printer = 1\nif pr\n|:" << false;
    QTest::newRow("brackets still pair") << "printer = 1\nx = pr|" << QStringList{"("} << "printer = 1\nx = pr(|)"
                                         << false;
    QTest::newRow("comment toggle still works") << "printer = 1\n  pr|" << QStringList{"<Ctrl+/>"}
                                                << "printer = 1\n^  # pr|" << true;
    // Qt's own word selection takes the ")" or ":" after a word; the word is the one before it.
    QTest::newRow("word inside brackets") << "printer = 1\nf(pr|)" << QStringList{"<Tab>"}
                                          << "printer = 1\nf(printer|)" << false;
    QTest::newRow("word before a colon") << "printer = 1\nif pri|:" << QStringList{"<Down>", "<Tab>"}
                                         << "printer = 1\nif print|:" << false;
}

void TstCompletionPopup::keys_with_the_popup_open()
{
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    QFETCH(bool, open);
    set_text_with_cursor(*_editor, before);
    _editor->completion()->model()->setStringList(RANKED);
    press(*_editor, "<Ctrl+Space>");
    QVERIFY(popup_open(*_editor));
    QVERIFY(!current_row(*_editor).isEmpty());
    press_all(*_editor, keys);
    QCOMPARE(text_with_cursor(*_editor), after);
    QCOMPARE(popup_open(*_editor), open);
}

void TstCompletionPopup::enter_accepts_only_a_chosen_entry_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");

    // The first entry is highlighted when the popup opens: Enter there is a new line.
    QTest::newRow("not chosen: a new line") << "printer = 1\npri|nt" << QStringList{"<Return>"}
                                            << "printer = 1\npri\n|nt";
    QTest::newRow("keypad enter, not chosen") << "printer = 1\nx = pr|" << QStringList{"<Enter>"}
                                              << "printer = 1\nx = pr\n|";
    QTest::newRow("down, then enter") << "printer = 1\npri|nt" << QStringList{"<Down>", "<Return>"}
                                      << "printer = 1\nprint|";
    QTest::newRow("one entry: down, then enter") << "x = ran|" << QStringList{"<Down>", "<Return>"}
                                                 << "x = range|";
    QTest::newRow("down and up, then keypad enter") << "printer = 1\nx = pr|"
                                                    << QStringList{"<Down>", "<Up>", "<Enter>"}
                                                    << "printer = 1\nx = printer|";
    // Typing refilters the list and the highlight starts over on its first entry.
    QTest::newRow("chosen, then typed on") << "printer = 1\nx = pr|" << QStringList{"<Down>", "i", "<Return>"}
                                           << "printer = 1\nx = pri\n|";
    QTest::newRow("tab accepts without a choice") << "printer = 1\nx = pr|" << QStringList{"<Tab>"}
                                                  << "printer = 1\nx = printer|";
}

void TstCompletionPopup::enter_accepts_only_a_chosen_entry()
{
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    set_text_with_cursor(*_editor, before);
    _editor->completion()->model()->setStringList(RANKED);
    press(*_editor, "<Ctrl+Space>");
    QVERIFY(popup_open(*_editor));
    press_all(*_editor, keys);
    QCOMPARE(text_with_cursor(*_editor), after);
    // The popup closes either way, also where the new line starts with a word.
    QVERIFY(!popup_open(*_editor));
}

void TstCompletionPopup::ctrl_space_without_a_word_shows_nothing()
{
    _editor->completion()->model()->setStringList(RANKED);
    for (const char *text : {"|", "x = |", "f(1, |)", "a.|"}) {
        set_text_with_cursor(*_editor, text);
        press(*_editor, "<Ctrl+Space>");
        QVERIFY2(!popup_open(*_editor), text);
        QCOMPARE(text_with_cursor(*_editor), QString::fromUtf8(text));
    }
}

void TstCompletionPopup::letter_after_module_dot_offers_its_attributes()
{
    // A diagnostics pass may bring back the ranked list while the popup shows the module's
    // names, before or after the first letter: the popup must still offer the module's names,
    // and Tab must write one of them.
    set_text_with_cursor(*_editor, "import math\nmath|");
    press(*_editor, ".");
    _editor->completion()->model()->setStringList(RANKED);
    QVERIFY(popup_open(*_editor));
    QCOMPARE(popup_rows(*_editor), module_attributes(u"math"));
    press(*_editor, "s");
    _editor->completion()->model()->setStringList(RANKED);
    QVERIFY(popup_open(*_editor));
    QCOMPARE(popup_rows(*_editor), (QStringList{"sin", "sinh", "sqrt"}));
    press(*_editor, "<Tab>");
    QCOMPARE(text_with_cursor(*_editor), "import math\nmath.sin|");

    // Away from the module, the ranked list comes back.
    press_all(*_editor, {"<Return>", "s"});
    QVERIFY(popup_open(*_editor));
    const QStringList rows = popup_rows(*_editor);
    QVERIFY(rows.contains("set") && rows.contains("sorted") && rows.contains("str"));
    QVERIFY(!rows.contains("sin"));
}

void TstCompletionPopup::ctrl_space_after_module_dot_offers_its_attributes()
{
    set_text_with_cursor(*_editor, "import os\nos.ma|");
    _editor->completion()->model()->setStringList(RANKED);
    press(*_editor, "<Ctrl+Space>");
    // Matching ignores case: "Mapping" is one of the names.
    QCOMPARE(popup_rows(*_editor), (QStringList{"Mapping", "major", "makedev", "makedirs"}));
    press(*_editor, "<Escape>");

    // Nothing typed after the ".": every name of the module.
    for (const QString &module : {QStringLiteral("random"), QStringLiteral("os.path")}) {
        set_text_with_cursor(*_editor, "x = " + module + ".|");
        press(*_editor, "<Ctrl+Space>");
        QVERIFY2(popup_open(*_editor), qPrintable(module));
        QCOMPARE(popup_rows(*_editor), module_attributes(module));
        press(*_editor, "<Escape>");
    }

    // A module name that only ends another word does not count.
    set_text_with_cursor(*_editor, "import os\nxos.s|");
    press(*_editor, "<Ctrl+Space>");
    QVERIFY(popup_rows(*_editor).contains("str"));
    QVERIFY(!popup_rows(*_editor).contains("stdin"));
}

void TstCompletionPopup::placement_rule_data()
{
    QTest::addColumn<QPoint>("top_left");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    const QRect screen(0, 0, 1000, 800);
    // The cursor rectangle is 20 pixels high: its bottom-left corner lies 19 pixels lower.
    QTest::newRow("room below") << QPoint(100, 400) << QSize(200, 100) << screen << QRect(100, 423, 200, 100);
    QTest::newRow("just enough room below") << QPoint(100, 676) << QSize(200, 100) << screen
                                            << QRect(100, 699, 200, 100);
    QTest::newRow("one pixel short goes above") << QPoint(100, 677) << QSize(200, 100) << screen
                                                << QRect(100, 573, 200, 100);
    QTest::newRow("right edge moves it left") << QPoint(900, 400) << QSize(200, 100) << screen
                                              << QRect(799, 423, 200, 100);
    QTest::newRow("left of the screen") << QPoint(-50, 400) << QSize(200, 100) << screen << QRect(0, 423, 200, 100);
    // A list that fits on neither side takes the side with more room, cut to fit, so it neither
    // covers the line being typed nor runs off the screen, and its list scrolls.
    QTest::newRow("fits neither side, more room below") << QPoint(100, 50) << QSize(200, 750) << screen
                                                        << QRect(100, 73, 200, 726);
    QTest::newRow("taller than the screen, more room below") << QPoint(100, 50) << QSize(200, 900) << screen
                                                             << QRect(100, 73, 200, 726);
    QTest::newRow("taller than the screen, more room above") << QPoint(100, 700) << QSize(200, 900) << screen
                                                             << QRect(100, 2, 200, 694);
    QTest::newRow("wider than the screen") << QPoint(100, 400) << QSize(1200, 100) << screen
                                           << QRect(0, 423, 1200, 100);
    QTest::newRow("second screen to the right") << QPoint(1500, 300) << QSize(200, 100)
                                                << QRect(1000, 200, 800, 600) << QRect(1500, 323, 200, 100);
}

void TstCompletionPopup::placement_rule()
{
    QFETCH(QPoint, top_left);
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QPoint bottom_left = top_left + QPoint(0, 19);
    QCOMPARE(CompletionController::place_popup(top_left, bottom_left, size, available), expected);
}

void TstCompletionPopup::popup_placed_at_the_cursor_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("below") << "below";
    QTest::newRow("above, at the screen's bottom") << "above";
    QTest::newRow("right edge") << "right edge";
}

void TstCompletionPopup::popup_placed_at_the_cursor()
{
    QFETCH(QString, where);
    set_text_with_cursor(*_editor, "printer = 1\n\n\n\n        pri|");
    const QRect cursor = _editor->cursorRect();
    const QPoint top_left = _editor->viewport()->mapToGlobal(cursor.topLeft());
    const QPoint bottom_left = _editor->viewport()->mapToGlobal(cursor.bottomLeft());
    QRect screen(top_left.x() - 400, top_left.y() - 600, 1200, 1200);
    if (where == "above")
        screen.setBottom(bottom_left.y() + 20);
    if (where == "right edge")
        screen.setRight(top_left.x() + 30);
    _editor->completion()->set_screen_area(screen);
    _editor->completion()->model()->setStringList(RANKED);
    press(*_editor, "<Ctrl+Space>");
    QVERIFY(popup_open(*_editor));

    QAbstractItemView *popup = _editor->completion()->popup();
    const QRect geometry = popup->geometry();
    // Every matching entry has a row: "printer" and "print".
    QCOMPARE(geometry.height(), 2 * popup->sizeHintForRow(0) + 2 * popup->frameWidth() + 8);
    QVERIFY(screen.contains(geometry));
    if (where == "above") {
        QCOMPARE(geometry.top() + geometry.height(), top_left.y() - 4);
        QCOMPARE(geometry.left(), top_left.x());
    } else if (where == "below") {
        QCOMPARE(geometry.top(), bottom_left.y() + 4);
        QCOMPARE(geometry.left(), top_left.x());
    } else {
        QCOMPARE(geometry.left(), screen.right() - geometry.width());
        QVERIFY(geometry.left() < top_left.x());
    }
}

void TstCompletionPopup::replaced_when_the_model_or_cursor_changes()
{
    set_text_with_cursor(*_editor, "printer = 1\n\n\n\n\n\n\n\n\n\nx = pri|");
    _editor->completion()->model()->setStringList(RANKED);
    press(*_editor, "<Ctrl+Space>");
    QAbstractItemView *popup = _editor->completion()->popup();
    const int row_height = popup->sizeHintForRow(0);
    const QRect two_rows = popup->geometry();

    // A longer list: the popup grows downwards to show every match, below the cursor line.
    QStringList longer = RANKED;
    longer << "prize" << "prime" << "primary" << "pride" << "priest" << "prior" << "prism" << "privy";
    _editor->completion()->model()->setStringList(longer);
    QVERIFY(popup_open(*_editor));
    QCOMPARE(popup->geometry().height(), two_rows.height() + 8 * row_height);
    QCOMPARE(popup->geometry().top(), two_rows.top());

    // A resize of the editor or an outside move of the popup brings it back to its place.
    const QRect placed = popup->geometry();
    popup->move(placed.topLeft() + QPoint(37, 11));
    QCOMPARE(popup->geometry(), placed);

    // A cursor move (a mouse click, say) to where no word stands closes the popup.
    _editor->moveCursor(QTextCursor::Up);
    QVERIFY(!popup_open(*_editor));
}

void TstCompletionPopup::long_lists_scroll_below_the_title_bar()
{
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("print_%1").arg(i, 2, 10, QLatin1Char('0'));
    set_text_with_cursor(*_editor, "x = 1\n\n\n\n\nprint|");
    const QRect cursor = _editor->cursorRect();
    const QPoint top_left = _editor->viewport()->mapToGlobal(cursor.topLeft());
    const QPoint bottom_left = _editor->viewport()->mapToGlobal(cursor.bottomLeft());
    // Below the cursor there is no room: the popup goes above, but not over what lies above the
    // text (the window's title and menu bars), however much screen there is.
    _editor->completion()->set_screen_area(QRect(top_left.x() - 400, top_left.y() - 2000, 1200, 2000 + 30));
    _editor->completion()->model()->setStringList(many);
    press(*_editor, "<Ctrl+Space>");
    QVERIFY(popup_open(*_editor));
    QAbstractItemView *popup = _editor->completion()->popup();
    const QRect geometry = popup->geometry();
    const int text_top = _editor->viewport()->mapToGlobal(QPoint(0, 0)).y();
    QVERIFY2(geometry.top() >= text_top && geometry.top() <= text_top + 2, qPrintable(QString::number(geometry.top())));
    QCOMPARE(geometry.bottom(), top_left.y() - 5);

    // With room below, twelve rows at most, and the rest of the list scrolls into view.
    _editor->completion()->set_screen_area(QRect(top_left.x() - 400, top_left.y() - 100, 1200, 2000));
    popup->hide();
    press(*_editor, "<Ctrl+Space>");
    QCOMPARE(popup->geometry().top(), bottom_left.y() + 4);
    QCOMPARE(popup->geometry().height(),
             CompletionController::MAX_VISIBLE_ROWS * popup->sizeHintForRow(0) + 2 * popup->frameWidth() + 8);
    for (int i = 0; i < 30; ++i)
        press(*_editor, "<Down>");
    QCOMPARE(current_row(*_editor), QStringLiteral("print_30"));
    QVERIFY(popup->viewport()->rect().intersects(popup->visualRect(popup->currentIndex())));
    press(*_editor, "<Return>");
    QCOMPARE(text_with_cursor(*_editor), "x = 1\n\n\n\n\nprint_30|");
}

void TstCompletionPopup::another_text_closes_the_popup()
{
    // A text put in while the popup is open (a file opened, a snapshot restored) starts with the
    // caret on its first word: the popup of the old text must not stay open on it, or Tab would
    // write the old text's entry over that word.
    set_text_with_cursor(*_editor, "printer = 1\nx = pri|");
    _editor->completion()->model()->setStringList(RANKED);
    press(*_editor, "<Ctrl+Space>");
    QVERIFY(popup_open(*_editor));
    _editor->set_document_text("import os\n");
    QVERIFY(!popup_open(*_editor));
    press(*_editor, "<Tab>");
    QCOMPARE(_editor->toPlainText(), "    import os\n");
}

void TstCompletionPopup::members_of_values_after_dot_data()
{
    QTest::addColumn<QString>("before");   // the text before the "." is typed; '|' is the caret
    QTest::addColumn<QString>("typed");    // typed after the "."
    QTest::addColumn<QStringList>("head"); // the popup's first rows; empty: the ranked list, closed

    QTest::newRow("list") << "nums = [1, 2, 3]\nnums|" << "" << QStringList{"append", "extend", "insert", "pop"};
    QTest::newRow("input is a str") << "name = input()\nname|" << "" << QStringList{"split", "strip", "replace"};
    QTest::newRow("filtered by what follows") << "name = input()\nname|" << "st"
                                               << QStringList{"strip", "startswith"};
    QTest::newRow("self in a method")
        << "class Dog:\n    def __init__(self):\n        self.name = 'Rex'\n    def bark(self):\n        self|" << ""
        << QStringList{"bark", "name"};
    QTest::newRow("inside a call with its closer") << "s = 'a'\nprint(s|)" << "" << QStringList{"split", "strip"};
    QTest::newRow("types disagree: plain list") << "x = 1 if a else 'b'\nx = x or 2\nif a:\n    x = 'c'\nx|" << ""
                                                << QStringList{};
    QTest::newRow("unknown name") << "y|" << "" << QStringList{};
}

void TstCompletionPopup::members_of_values_after_dot()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QStringList, head);
    set_text_with_cursor(*_editor, before);
    _editor->completion()->model()->setStringList(RANKED);
    press(*_editor, ".");
    // The plain list, as the file's diagnostics pass ranks it: letters filter it as anywhere.
    const auto plain_list_filtered = [this] {
        press(*_editor, "pri");
        QVERIFY(popup_open(*_editor));
        QVERIFY(popup_rows(*_editor).contains("print"));
        for (const QString &row : popup_rows(*_editor))
            QVERIFY2(row.startsWith("pri"), qPrintable(row));
    };
    if (head.isEmpty()) {
        QVERIFY(!popup_open(*_editor));
        plain_list_filtered();
        return;
    }
    QVERIFY(popup_open(*_editor));
    if (!typed.isEmpty())
        press(*_editor, typed);
    QVERIFY(popup_open(*_editor));
    QCOMPARE(popup_rows(*_editor).mid(0, head.size()), head);
    // The ranked list of a later pass does not replace the members while the caret is after the dot.
    _editor->completion()->take_ranked_list(RANKED, true);
    QCOMPARE(popup_rows(*_editor).mid(0, head.size()), head);
    press(*_editor, "<Tab>");
    QVERIFY(text_with_cursor(*_editor).endsWith("." + head.first() + (before.endsWith(")") ? "|)" : "|")));
    // Elsewhere the ranked list is back.
    press(*_editor, "<End>");
    press(*_editor, "<Return>");
    plain_list_filtered();
}

void TstCompletionPopup::long_text_answers_come_from_the_worker()
{
    // A text too long for the key itself: the popup opens once the worker's answer is in.
    QString text;
    for (int i = 0; text.size() <= CompletionController::INLINE_ANALYSIS_CHARS; ++i)
        text += QStringLiteral("def f%1(a):\n    return a + %1\n").arg(i);
    set_text_with_cursor(*_editor, text + "words = input().split()\nwords|");
    press(*_editor, ".");
    QTRY_VERIFY(popup_open(*_editor));
    QCOMPARE(popup_rows(*_editor).mid(0, 2), (QStringList{"append", "extend"}));
    press(*_editor, "ex");
    QCOMPARE(popup_rows(*_editor), (QStringList{"extend"}));
    press(*_editor, "<Escape>");
    // Another value before the same ".": its own members.
    press_all(*_editor, {"<Left>", "<Left>", "<Left>", "<Backspace>", "<Backspace>", "<Backspace>", "<Backspace>",
                         "<Backspace>", "input()", "<Right>", "<Right>", "<Right>", "<Ctrl+Space>"});
    QTRY_COMPARE(popup_rows(*_editor).mid(0, 2), QStringList{"expandtabs"});
    press_all(*_editor, {"<Escape>", "<End>", "<Backspace>", "<Backspace>", "<Backspace>", "<Backspace>", "<Backspace>",
                         "<Backspace>", "<Backspace>", "<Backspace>", "<Backspace>", "<Backspace>", "words.ex"});
    QTRY_COMPARE(popup_rows(*_editor), (QStringList{"extend"}));
    // The tip, once the keys pause.
    press_all(*_editor, {"<Tab>", "("});
    SignatureTip *tip = _editor->completion()->signature_tip();
    QTRY_VERIFY(tip->isVisible());
    QVERIFY(tip->signature_text().startsWith("extend("));
    press(*_editor, ")");
    QTRY_VERIFY(!tip->isVisible());
}

void TstCompletionPopup::project_module_names_follow_its_file()
{
    QTemporaryDir project;
    const QString helper = project.filePath("helper.py");
    const auto write = [&helper](const QByteArray &bytes) {
        QFile file(helper);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    write("def greet(name):\n    pass\nclass Shape:\n    pass\nLIMIT = 3\n_hidden = 1\n");
    QVERIFY(QDir(project.path()).mkpath("src"));
    _editor->completion()->set_context_provider([&project] {
        return CompletionContext{project.filePath("src/main.py"), project.path(), QString()};
    });
    set_text_with_cursor(*_editor, "import helper\nhelper|");
    press(*_editor, ".");
    QVERIFY(popup_open(*_editor));
    QCOMPARE(popup_rows(*_editor), (QStringList{"LIMIT", "Shape", "greet"}));
    press(*_editor, "<Escape>");

    // The file changed on disk (a new modification time and size): read again at the next dot.
    write("def greet(name):\n    pass\ndef wave():\n    pass\n");
    QFile(helper).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    set_text_with_cursor(*_editor, "import helper\nhelper|");
    press(*_editor, ".");
    QCOMPARE(popup_rows(*_editor), (QStringList{"greet", "wave"}));
}

void TstCompletionPopup::environment_package_names_load_once()
{
    // A real environment with a package of its own, which only its interpreter can import.
    QTemporaryDir home;
    const QString python = test_python();
    QProcess venv;
    venv.start(python, {"-m", "venv", "--without-pip", home.filePath("env")});
    QVERIFY(venv.waitForFinished(120000));
    QCOMPARE(venv.exitCode(), 0);
    QProcess where;
    where.start(home.filePath("env/bin/python"), {"-c", "import sysconfig; print(sysconfig.get_path('purelib'))"});
    QVERIFY(where.waitForFinished(30000));
    const QString site = QString::fromUtf8(where.readAllStandardOutput()).trimmed();
    QVERIFY(QDir(site).mkpath("gadgets"));
    QFile init(site + "/gadgets/__init__.py");
    QVERIFY(init.open(QIODevice::WriteOnly));
    init.write("__version__ = '1.0'\nprint('imported')\ndef spin(n):\n    pass\nclass Widget:\n    pass\n_private = 0\n");
    init.close();

    const QString interpreter = home.filePath("env/bin/python");
    _editor->completion()->set_context_provider([&] { return CompletionContext{QString(), home.path(), interpreter}; });
    EnvironmentModules *modules = _editor->completion()->environment_modules();
    QSignalSpy loaded(modules, &EnvironmentModules::loaded);
    set_text_with_cursor(*_editor, "import gadgets\ngadgets|");
    press(*_editor, ".");
    // While the environment's interpreter imports it, the popup says so and Tab writes nothing.
    QVERIFY(popup_open(*_editor));
    QCOMPARE(popup_rows(*_editor), QStringList{CompletionController::loading_text()});
    QVERIFY(loaded.wait(30000));
    QTRY_COMPARE(popup_rows(*_editor), (QStringList{"Widget", "spin"}));
    press(*_editor, "<Tab>");
    QCOMPARE(text_with_cursor(*_editor), "import gadgets\ngadgets.Widget|");

    // Asked once: the next dot is answered from the cache.
    const int started = modules->children_started();
    set_text_with_cursor(*_editor, "import gadgets\ngadgets|");
    press(*_editor, ".");
    QCOMPARE(popup_rows(*_editor), (QStringList{"Widget", "spin"}));
    QCOMPARE(modules->children_started(), started);

    // A name that is no module, or a module the environment lacks: the plain list, no popup.
    press(*_editor, "<Escape>");
    set_text_with_cursor(*_editor, "import missing_thing\nmissing_thing|");
    press(*_editor, ".");
    QVERIFY(loaded.wait(30000));
    QTRY_VERIFY(!popup_open(*_editor));
}

void TstCompletionPopup::signature_tip_follows_the_call()
{
    SignatureTip *tip = _editor->completion()->signature_tip();
    set_text_with_cursor(*_editor, "import random\n|");
    press(*_editor, "random.randint(");
    QTRY_VERIFY(tip->isVisible());
    QCOMPARE(tip->signature_text(), "randint(a, b)");
    QCOMPARE(tip->current_parameter(), "a");
    QCOMPARE(tip->doc_text(), "Return random integer in range [a, b], including both end points.");
    QVERIFY(tip->findChild<QLabel *>("signature_tip_label")->text().contains("<b>a</b>"));
    press(*_editor, "1, ");
    QTRY_COMPARE(tip->current_parameter(), "b");
    // A nested call: its own signature, then back to the outer one after its ")".
    press(*_editor, "len(");
    QTRY_COMPARE(tip->signature_text(), "len(obj, /)");
    press(*_editor, "'ab')");
    QTRY_COMPARE(tip->signature_text(), "randint(a, b)");
    QCOMPARE(tip->current_parameter(), "b");
    // The ")" of the call itself (stepped over) closes it.
    press(*_editor, ")");
    QCOMPARE(text_with_cursor(*_editor), "import random\nrandom.randint(1, len('ab'))|");
    QTRY_VERIFY(!tip->isVisible());

    // Keywords, Escape, and leaving the call with the caret.
    set_text_with_cursor(*_editor, "print(1, |)");
    press(*_editor, "end=");
    QTRY_VERIFY(tip->isVisible());
    QCOMPARE(tip->current_parameter(), "end='\\n'");
    press(*_editor, "<Escape>");
    QVERIFY(!tip->isVisible());
    press(*_editor, "'");
    QTest::qWait(20);
    QVERIFY(!tip->isVisible()); // closed for this call
    press(*_editor, "<End>");
    QTRY_VERIFY(!tip->isVisible());
    press(*_editor, "<Left>");
    QTRY_VERIFY(tip->isVisible()); // back inside: shown again
    press(*_editor, "<Home>");
    QTRY_VERIFY(!tip->isVisible());
}

void TstCompletionPopup::signature_tip_keeps_clear_of_popup_and_focus()
{
    SignatureTip *tip = _editor->completion()->signature_tip();
    set_text_with_cursor(*_editor, "import random\nrange_size = 3\n|");
    _editor->completion()->model()->setStringList({"range_size", "range", "round"});
    press(*_editor, "random.randint(ra");
    QTRY_VERIFY(tip->isVisible());
    QVERIFY(popup_open(*_editor));
    const QRect popup = _editor->completion()->popup()->geometry();
    const QRect line(_editor->viewport()->mapToGlobal(_editor->cursorRect().topLeft()),
                     _editor->cursorRect().size());
    QVERIFY2(!tip->geometry().intersects(popup), "the tip covers the popup");
    QVERIFY2(tip->geometry().bottom() < line.top() || tip->geometry().top() > line.bottom(), "the tip covers the line");
    // The keys still go to the editor and the list, never to the tip.
    QVERIFY(!tip->hasFocus() && tip->focusPolicy() == Qt::NoFocus);
    const QString chosen = current_row(*_editor);
    QVERIFY(chosen.startsWith("ra"));
    press(*_editor, "<Tab>");
    QCOMPARE(text_with_cursor(*_editor), "import random\nrange_size = 3\nrandom.randint(" + chosen + "|)");
    QTRY_COMPARE(tip->current_parameter(), "a");
    QCOMPARE(QApplication::focusWidget(), _editor.get());

    // With the popup above the line (no room below), the tip goes below it.
    _editor->completion()->set_screen_area(QRect(0, 0, 1920, _editor->viewport()->mapToGlobal(_editor->cursorRect().bottomLeft()).y() + 10));
    press(*_editor, ", ra");
    QTRY_VERIFY(popup_open(*_editor));
    QTRY_COMPARE(tip->current_parameter(), "b");
    const QRect above = _editor->completion()->popup()->geometry();
    QVERIFY(above.bottom() < _editor->viewport()->mapToGlobal(_editor->cursorRect().topLeft()).y());
    QVERIFY2(!tip->geometry().intersects(above), "the tip covers the popup");
    _editor->completion()->set_screen_area(std::nullopt);
}

OSTREL_TEST_MAIN(TstCompletionPopup)
#include "tst_completion_popup.moc"
