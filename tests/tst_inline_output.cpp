// The console view: its key rules, the answer area and output arriving while an answer is typed.
#include "ui/run/inline_output.h"
#include "test_support.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QSignalSpy>
#include <QTextBlock>

using namespace ostrel;

namespace {

// State notation: '[' is the start of the answer area (none: closed), '^' the selection anchor
// (only when something is selected) and '|' the caret.
void set_state(InlineInputOutput &view, const QString &state)
{
    // The markers are notation and not text, so the view gets the state without them. Every state
    // needs a '|': without one the caret position would be -1, which is outside the document.
    QString plain = state;
    plain.remove(u'[').remove(u'^').remove(u'|');
    const qsizetype open = state.indexOf(u'[');
    // The answer area is closed before the text is cleared, so each call starts from a closed view
    // whatever state the previous one left. The context menu test relies on this when it sets two
    // states on one view.
    view.suspend_input();
    view.clear();
    // Turns a marker's place in the notation into a document position by counting the characters
    // before it that are no markers. In "Na^me: [ab|c" the '^' gives 2, the '[' gives 6 and the
    // '|' gives 8. A marker that is absent gives -1.
    auto marker_position = [&](QChar marker) {
        const qsizetype at = state.indexOf(marker);
        if (at < 0)
            return -1;
        int position = 0;
        for (qsizetype i = 0; i < at; ++i)
            if (state.at(i) != u'[' && state.at(i) != u'^' && state.at(i) != u'|')
                ++position;
        return position;
    };
    // The order matters here: the output is put in first, the area is opened behind it, and the
    // answer is inserted last, so that it lies after the start of the area. Putting in the whole
    // text before opening would leave the answer on the output's side. The insertion goes through
    // a document cursor because no key rule should take part in the setup.
    if (open >= 0) {
        const int start = marker_position(u'[');
        view.setPlainText(plain.left(start));
        view.start_input(false);
        QTextCursor cursor(view.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(plain.mid(start));
    } else {
        view.setPlainText(plain);
    }
    QTextCursor cursor(view.document());
    // The anchor is set first and the caret then moves with KeepAnchor, so a selection can run in
    // either direction; "a|\n$ [ab^" has its caret before its anchor. Without a '^' both calls get
    // the same position and nothing is selected.
    const int caret = marker_position(u'|');
    const int anchor = marker_position(u'^');
    cursor.setPosition(anchor >= 0 ? anchor : caret);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
}

// The inverse of set_state: reads text, selection and answer area back into the notation, so that
// a whole state compares as one string. toPlainText gives '\n' for line separators inside a block
// as well as for block ends, so the result does not depend on how lines are spread over blocks.
QString state_of(const InlineInputOutput &view)
{
    QString text = view.toPlainText();
    const QTextCursor cursor = view.textCursor();
    QList<QPair<int, QChar>> marks;
    if (view.input_start())
        marks.append({*view.input_start(), u'['});
    // The anchor is marked just when it differs from the caret, which matches the notation's rule
    // that '^' stands for a real selection.
    if (cursor.hasSelection())
        marks.append({cursor.anchor(), u'^'});
    marks.append({cursor.position(), u'|'});
    // Insert from the back so earlier positions stay valid; at one position the order is [ ^ |.
    std::stable_sort(marks.begin(), marks.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // Marks at the same position are collected and inserted as one group. For "Name: [^abc|" the
    // '|' goes in at 9 first, then "[^" at 6. Inserting at 6 first would shift the caret's place
    // by two.
    for (qsizetype i = 0; i < marks.size();) {
        qsizetype j = i;
        QString group;
        while (j < marks.size() && marks[j].first == marks[i].first)
            group += marks[j++].second;
        // The marks were sorted by position from the back, which says nothing about the order
        // within one position. The index in "[^|" settles it, so equal states give equal strings.
        std::sort(group.begin(), group.end(), [](QChar a, QChar b) {
            return QStringLiteral("[^|").indexOf(a) < QStringLiteral("[^|").indexOf(b);
        });
        text.insert(marks[i].first, group);
        i = j;
    }
    return text;
}

// The texts of the view's links, in document order.
QStringList link_texts(const InlineInputOutput &view)
{
    QStringList links;
    // One link can be stored as several text fragments, for example where their formats differ.
    // Neighbouring anchor fragments are therefore joined into one entry, and any fragment that is
    // no anchor ends the link.
    bool in_link = false;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool anchor = fragment.charFormat().isAnchor();
            if (anchor && in_link)
                links.last() += fragment.text();
            else if (anchor)
                links << fragment.text();
            in_link = anchor;
        }
        // A link does not continue into the next block, so an anchor at the start of one block is
        // a new entry even if the block before ended in an anchor.
        in_link = false;
    }
    return links;
}

} // namespace

// Each test function builds its own view, so no view state passes from one row to the next. The
// clipboard belongs to the application and is shared, which is why the tests that look at it or
// paste from it put known text there themselves.
class TstInlineOutput : public QObject
{
    Q_OBJECT
private slots:
    void key_rules_data();
    void key_rules();
    void ctrl_c_data();
    void ctrl_c();
    void stop_input_adds_a_break_only_after_an_answer_data();
    void stop_input_adds_a_break_only_after_an_answer();
    void replace_input_only_while_open();
    void output_goes_before_the_answer_being_typed();
    void paste_with_line_breaks_reaches_the_owner_as_newlines();
    void edits_never_touch_the_output_data();
    void edits_never_touch_the_output();
    void context_menu_offers_no_cut_of_output();
    void output_is_bounded_data();
    void output_is_bounded();
    void undo_is_off();
    void output_lines_share_blocks_but_read_back_exactly();
    void endless_line_is_kept_whole_in_short_blocks();
    void batched_output_reads_back_exactly_data();
    void batched_output_reads_back_exactly();
    void traceback_lines_become_links_data();
    void traceback_lines_become_links();
    void a_click_on_a_link_reports_its_location_data();
    void a_click_on_a_link_reports_its_location();
};

// Each row is a state, one key and the state after it, with the one signal the key may send.
// Refused keys have the same state before and after, so a caret that moved or a selection that was
// dropped fails the row just as a changed text does.
void TstInlineOutput::key_rules_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("signal"); // "submit:<text>", "history:<dir>" or empty
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;

    // Enter reports the answer and leaves text, caret and open area as they are. Closing the area
    // is a separate step, done with stop_input or suspend_input.
    QTest::newRow("enter submits the answer") << "Name: [abc|" << int(Qt::Key_Return) << none << "Name: [abc|" << "submit:abc";
    // The whole answer is submitted and not just the part before the caret, and a held Shift makes
    // no difference.
    QTest::newRow("enter with the caret inside") << "Name: [a|bc" << int(Qt::Key_Return) << shift << "Name: [a|bc" << "submit:abc";
    QTest::newRow("keypad enter on an empty answer") << "Name: [|" << int(Qt::Key_Enter) << none << "Name: [|" << "submit:";
    QTest::newRow("ctrl+a selects only the answer") << "Name: [a|bc" << int(Qt::Key_A) << ctrl << "Name: [^abc|" << "";
    QTest::newRow("ctrl+a while closed selects all") << "Name: a|bc" << int(Qt::Key_A) << ctrl << "^Name: abc|" << "";
    QTest::newRow("up asks for an older entry") << "$ [ab|" << int(Qt::Key_Up) << none << "$ [ab|" << "history:-1";
    QTest::newRow("down asks for a newer entry") << "$ [ab|" << int(Qt::Key_Down) << ctrl << "$ [ab|" << "history:1";
    // With Shift the caret may leave the answer area, since selecting output changes nothing. The
    // caret goes from column 4 of the second line to the end of the shorter first line, position
    // 1, and the anchor stays behind at 6.
    QTest::newRow("shift+up selects instead") << "a\n$ [ab|" << int(Qt::Key_Up) << shift << "a|\n$ [ab^" << "";
    QTest::newRow("backspace at the start keeps the prompt") << "Name: [|" << int(Qt::Key_Backspace) << none << "Name: [|" << "";
    QTest::newRow("backspace inside the answer") << "Name: [ab|c" << int(Qt::Key_Backspace) << none << "Name: [a|c" << "";
    QTest::newRow("delete with the caret in the output") << "Na|me: [abc" << int(Qt::Key_Delete) << none << "Na|me: [abc" << "";
    // A selection that covers both output and answer is refused as a whole; it is not cut down to
    // the part inside the answer.
    QTest::newRow("delete of a selection reaching into the output") << "Na^me: [ab|c" << int(Qt::Key_Delete) << none << "Na^me: [ab|c" << "";
    QTest::newRow("delete inside the answer") << "Name: [a|bc" << int(Qt::Key_Delete) << none << "Name: [a|c" << "";
    QTest::newRow("left at the start stays") << "Name: [|abc" << int(Qt::Key_Left) << none << "Name: [|abc" << "";
    QTest::newRow("shift+ctrl+left at the start stays") << "Name: [|abc" << int(Qt::Key_Left) << (shift | ctrl) << "Name: [|abc" << "";
    QTest::newRow("left inside the answer") << "Name: [ab|c" << int(Qt::Key_Left) << none << "Name: [a|bc" << "";
    // Home goes to the start of the answer and not of the line, so the prompt is skipped. Shift is
    // held in this row, and still nothing gets selected.
    QTest::newRow("home goes to the answer start") << "Name: [ab|c" << int(Qt::Key_Home) << shift << "Name: [|abc" << "";
    // Typed characters are not refused when the caret is in the output: the caret first goes to
    // the end of the answer, so "abc" becomes "abcx". Backspace and Delete are refused there
    // instead, as the rows around this one show.
    QTest::newRow("typing with the caret in the output lands at the end") << "Na|me: [abc" << int(Qt::Key_X) << none << "Name: [abcx|" << "";
    QTest::newRow("typing inside the answer inserts at the caret") << "Name: [a|bc" << int(Qt::Key_X) << none << "Name: [ax|bc" << "";
    QTest::newRow("typing over a selection reaching into the output") << "Na^me: [ab|c" << int(Qt::Key_X) << none << "Name: [abcx|" << "";
    QTest::newRow("backspace after a click in the output") << "Na|me: [abc" << int(Qt::Key_Backspace) << none << "Na|me: [abc" << "";
    QTest::newRow("closed view is read-only") << "Name: abc|" << int(Qt::Key_X) << none << "Name: abc|" << "";
    // Ctrl arrives as a key press of its own before the C of Ctrl+C. If it moved the caret to the
    // answer as a typed character does, the selection would be gone before it could be copied.
    QTest::newRow("a lone modifier keeps a selection in the output") << "^Na|me: [abc" << int(Qt::Key_Control) << ctrl << "^Na|me: [abc" << "";
    QTest::newRow("closed view asks for no history") << "Name: abc|" << int(Qt::Key_Up) << none << "Name: abc|" << "";
}

void TstInlineOutput::key_rules()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QFETCH(QString, signal);
    InlineInputOutput view;
    set_state(view, before);
    // Reading the state back before the key is pressed separates a mistake in the two helpers, or
    // a state the view cannot take, from a wrong key rule.
    QCOMPARE(state_of(view), before);
    QSignalSpy submitted(&view, &InlineInputOutput::input_submitted);
    QSignalSpy history(&view, &InlineInputOutput::history_requested);
    QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(state_of(view), after);
    // The signal is put into the same "submit:" or "history:" form as the table. If both signals
    // were sent, the history text would replace the other here, so the sum of both counts is
    // compared as well; it also catches one signal sent twice.
    QString emitted;
    if (!submitted.isEmpty())
        emitted = "submit:" + submitted.at(0).at(0).toString();
    if (!history.isEmpty())
        emitted = "history:" + QString::number(history.at(0).at(0).toInt());
    QCOMPARE(emitted, signal);
    QCOMPARE(submitted.size() + history.size(), signal.isEmpty() ? 0 : 1);
}

void TstInlineOutput::ctrl_c_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("interrupts");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("interrupted");
    QTest::newRow("selection copies even with interrupts on") << true << true << true << false;
    QTest::newRow("selection copies") << true << false << true << false;
    QTest::newRow("no selection interrupts") << false << true << false << true;
    QTest::newRow("no selection and no interrupts does nothing") << false << false << false << false;
}

void TstInlineOutput::ctrl_c()
{
    QFETCH(bool, selection);
    QFETCH(bool, interrupts);
    QFETCH(bool, copied);
    QFETCH(bool, interrupted);
    InlineInputOutput view;
    // The selection lies in the output while the answer area is open, so copying has to work
    // outside the answer too. Of "output" the first three characters are selected, which gives
    // "out" on the clipboard.
    set_state(view, selection ? "^out|put\n$ [" : "output\n$ [|");
    view.set_interrupt_enabled(interrupts);
    // Known text on the clipboard makes "nothing was copied" visible: it must still read "before"
    // afterwards.
    QGuiApplication::clipboard()->setText("before");
    QSignalSpy spy(&view, &InlineInputOutput::interrupt_requested);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied ? QStringLiteral("out") : QStringLiteral("before"));
    QCOMPARE(spy.size(), interrupted ? 1 : 0);
    QCOMPARE(view.textCursor().hasSelection(), selection);
}

// The break is there so that the next output starts on a line of its own. After an empty answer
// none is added, and "Name: " stays as it was. The caret ends behind everything, even if it stood
// inside the answer.
void TstInlineOutput::stop_input_adds_a_break_only_after_an_answer_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("answer gets a line break") << "Name: [Bob|" << "Name: Bob\n|";
    QTest::newRow("empty answer stays on the prompt's line") << "Name: [|" << "Name: |";
    QTest::newRow("caret inside the answer ends at the end") << "Name: [B|ob" << "Name: Bob\n|";
}

void TstInlineOutput::stop_input_adds_a_break_only_after_an_answer()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    InlineInputOutput view;
    set_state(view, before);
    view.stop_input();
    QCOMPARE(state_of(view), after);
    QVERIFY(view.isReadOnly());
}

void TstInlineOutput::replace_input_only_while_open()
{
    InlineInputOutput view;
    // The whole answer is replaced, not just the text from the caret on: "a|b" becomes "echo hi"
    // with the caret at its end.
    set_state(view, "$ [a|b");
    view.replace_input("echo hi");
    QCOMPARE(state_of(view), QStringLiteral("$ [echo hi|"));
    // Suspending closes the area but keeps the typed text as part of the shown text, without the
    // line break that stop_input adds. With no open area, replace_input has nothing to replace and
    // must leave the text alone.
    view.suspend_input();
    view.replace_input("other");
    QCOMPARE(view.toPlainText(), QStringLiteral("$ echo hi"));
    QVERIFY(view.isReadOnly());
}

void TstInlineOutput::output_goes_before_the_answer_being_typed()
{
    InlineInputOutput view;
    set_state(view, "Q: [|");
    QTest::keyClicks(&view, "ab");
    // The caret is put between the two letters, so that output which sent it to the start or the
    // end of the answer would be noticed.
    QTest::keyClick(&view, Qt::Key_Left);
    // Output goes in at the start of the answer area and pushes that start along: it is 3 after
    // "Q: ", 13 after "late line\n" and 16 after the second "Q: ". The answer and the caret inside
    // it move by the same amounts.
    view.append_output("late line\n", ThemeColour::Output);
    view.append_output("Q: ", ThemeColour::OutputError);
    QCOMPARE(state_of(view), QStringLiteral("Q: late line\nQ: [a|b"));
    QTest::keyClicks(&view, "x");
    QCOMPARE(view.input_text(), QStringLiteral("axb"));
    // The output keeps its own colour; the typed answer does not take it on.
    QTextCursor probe(view.document());
    // A cursor without a selection gives the format of the character before it. Position 14 is
    // just behind the second "Q", so this reads the colour of the text that was appended as an
    // error.
    probe.setPosition(int(QStringLiteral("Q: late line\nQ").size()));
    QCOMPARE(probe.charFormat().foreground().color(), theme_colour(ThemeColour::OutputError));

    // With the area closed there is no answer to stay in front of, so output goes to the very end,
    // directly behind the text that was left there.
    view.suspend_input();
    view.append_output("end", ThemeColour::Output);
    QCOMPARE(state_of(view), QStringLiteral("Q: late line\nQ: axbend|"));
}

void TstInlineOutput::paste_with_line_breaks_reaches_the_owner_as_newlines()
{
    InlineInputOutput view;
    set_state(view, "> [|");
    QGuiApplication::clipboard()->setText("one\ntwo");
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    // The text document keeps pasted line breaks as separators of its own, while the signal has to
    // carry '\n'. Reading with value() gives an empty string if nothing was submitted, so a
    // missing signal fails the comparison and does not index into an empty list.
    QSignalSpy submitted(&view, &InlineInputOutput::input_submitted);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(submitted.value(0).value(0).toString(), QStringLiteral("one\ntwo"));
}

// Output and answer live in one document, so an undo history would cover both. With no history
// Ctrl+Z leaves the typed text and the output as they are.
void TstInlineOutput::undo_is_off()
{
    InlineInputOutput view;
    set_state(view, "out [|");
    QTest::keyClicks(&view, "abc");
    QVERIFY(!view.document()->isUndoAvailable());
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(view.toPlainText(), QStringLiteral("out abc"));
}

void TstInlineOutput::output_lines_share_blocks_but_read_back_exactly()
{
    InlineInputOutput view;
    QString lines;
    for (int i = 0; i < 120; ++i)
        lines += QStringLiteral("line %1\n").arg(i);
    view.append_output(lines.left(100), ThemeColour::Output);
    view.append_output(lines.mid(100), ThemeColour::Output);
    QCOMPARE(view.toPlainText(), lines);
    // One block for each line would make 121 of them, counting the empty one at the end.
    QVERIFY(view.document()->blockCount() < 10);

    // Copying gives ordinary line breaks.
    QTextCursor cursor(view.document());
    cursor.setPosition(int(QStringLiteral("line 0\n").size()));
    // The selection runs from 7 to 20 and crosses a line break that may be a separator inside a
    // block. The clipboard must hold '\n' for it either way.
    cursor.setPosition(int(QStringLiteral("line 0\nline 1\nline 2").size()), QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("line 1\nline 2"));
}

void TstInlineOutput::endless_line_is_kept_whole_in_short_blocks()
{
    InlineInputOutput view;
    // A character outside the BMP exactly where the first block would end.
    const QString endless = QString(MAX_OUTPUT_BLOCK - 1, u'a') + QStringLiteral("\U0001F600") + QString(25000, u'b');
    // The first append stops in the middle of the endless line, so filling up blocks has to carry
    // on across calls.
    view.append_output(endless.left(3000), ThemeColour::OutputError);
    view.append_output(endless.mid(3000), ThemeColour::OutputError);
    // Where a long line is broken into blocks, toPlainText shows a '\n' that was not in the
    // output. They are removed before comparing, which is possible since the input has none.
    QCOMPARE(view.toPlainText().remove(u'\n'), endless);
    // The character takes two UTF-16 units, at MAX_OUTPUT_BLOCK - 1 and MAX_OUTPUT_BLOCK. A cut at
    // the limit would split the pair, so this block takes one unit more than the limit.
    QCOMPARE(view.document()->firstBlock().text(), endless.left(MAX_OUTPUT_BLOCK + 1));
    // A block's length includes the separator that ends it. The limit, one more unit for a pair
    // that is kept whole and that separator make up the + 2.
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        QVERIFY(block.length() <= MAX_OUTPUT_BLOCK + 2);
}

void TstInlineOutput::batched_output_reads_back_exactly_data()
{
    QTest::addColumn<bool>("answer_open");
    QTest::newRow("closed") << false;
    QTest::newRow("typing ahead") << true;
}

void TstInlineOutput::batched_output_reads_back_exactly()
{
    QFETCH(bool, answer_open);
    InlineInputOutput view;
    view.set_batched_output(true);
    // The answer is typed before any output arrives, so every batch has to be put in front of it.
    if (answer_open) {
        view.start_input(false);
        QTest::keyClicks(&view, "ahead");
    }
    // The numbered lines make lost, doubled or swapped text visible at its place. They take 13890
    // characters (20 + 270 + 3600 + 10000), which is the part before the long line that can be
    // compared exactly.
    QString expected;
    for (int i = 0; i < 3000; ++i)
        expected += QStringLiteral("%1\n").arg(i);
    const qsizetype head = expected.size();
    // A line that never ends, with a pair of surrogates, then more short lines. The view breaks
    // the long line into blocks (shown as wrapped lines), so only its characters are compared.
    expected += QString(2 * MAX_OUTPUT_BLOCK, u'x') + QStringLiteral("\U0001F600") + QString(MAX_OUTPUT_BLOCK, u'y') + u'\n';
    for (int i = 0; i < 500; ++i)
        expected += QStringLiteral("tail %1\n").arg(i);
    expected += QStringLiteral("no line break yet");
    const qsizetype tail = expected.size() - expected.indexOf(QStringLiteral("tail 0"));
    // Batches that end in the middle of lines, and one that is a single character.
    const QList<qsizetype> cuts = {0, 1001, 1002, 9000, 20000, 45000, expected.size() - 5, expected.size()};
    // Each pair of neighbouring cuts is one batch. The first ends behind "277", before its line
    // break, and the second is that line break alone, so a line has to be completed by a batch
    // that holds nothing else.
    for (qsizetype k = 0; k + 1 < cuts.size(); ++k)
        view.append_output(expected.mid(cuts[k], cuts[k + 1] - cuts[k]), ThemeColour::Output);

    // Three comparisons cover the whole text: the parts before and after the long line exactly,
    // line breaks included, and then everything without line breaks, because the long line gets
    // additional ones where it is broken into blocks.
    const QString shown = view.toPlainText();
    const QString ahead = answer_open ? QStringLiteral("ahead") : QString();
    QCOMPARE(shown.left(head), expected.left(head));
    QCOMPARE(shown.right(tail + ahead.size()), expected.right(tail) + ahead);
    QCOMPARE(QString(shown).remove(u'\n'), QString(expected).remove(u'\n') + ahead);
    if (answer_open)
        QCOMPARE(view.input_text(), QStringLiteral("ahead"));
    // Lines inside a block are divided by line separators, so a block holds one line more than it
    // has separators.
    int lines_in_longest = 0;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() <= MAX_OUTPUT_BLOCK + 2);
        // A block that starts with the second half of a surrogate pair would mean that the pair
        // was split between two blocks.
        QVERIFY(block.text().isEmpty() || !block.text().at(0).isLowSurrogate());
        lines_in_longest = std::max(lines_in_longest, int(block.text().count(QChar::LineSeparator)) + 1);
    }
    QVERIFY(lines_in_longest <= MAX_BATCHED_BLOCK_LINES);
    // Far fewer blocks than lines, while the unfinished line with the caret is a block of its own
    // and the lines above it are in short blocks.
    QVERIFY2(view.document()->blockCount() < 3500 / MAX_OUTPUT_BLOCK_LINES, qPrintable(QString::number(view.document()->blockCount())));
    // The unfinished line shares its block with the answer and with nothing else, so a key typed
    // there makes just that block be laid out again. The block before it has to stay under the
    // smaller limit for lines, not the batched one.
    const QTextBlock last = view.document()->lastBlock();
    QCOMPARE(last.text(), QStringLiteral("no line break yet") + (answer_open ? QStringLiteral("ahead") : QString()));
    QVERIFY(last.previous().text().count(QChar::LineSeparator) < MAX_OUTPUT_BLOCK_LINES);
    QCOMPARE(view.textCursor().block(), last);
}

// These are the ways to change text that do not come as a plain key. Text coming in from outside
// lands at the end of the answer if the caret or the selection is in the output, and at the caret
// if that is inside the answer. With the area closed nothing goes in.
void TstInlineOutput::edits_never_touch_the_output_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("after");
    // The clipboard (or the dragged text) holds "XY".
    QTest::newRow("edit menu paste, caret in the output") << "Na|me: [ab" << "paste" << "Name: [abXY|";
    QTest::newRow("edit menu paste over output selected") << "N^am|e: [ab" << "paste" << "Name: [abXY|";
    QTest::newRow("edit menu paste inside the answer") << "Name: [a|b" << "paste" << "Name: [aXY|b";
    QTest::newRow("context menu paste, caret in the output") << "Na|me: [ab" << "menu-paste" << "Name: [abXY|";
    QTest::newRow("paste with the area closed") << "Na|me: " << "paste" << "Na|me: ";
    QTest::newRow("drop onto the output") << "Name: [ab|" << "drop" << "Name: [abXY|";
    QTest::newRow("edit menu cut of output copies only") << "N^am|e: [ab" << "cut" << "N^am|e: [ab";
    QTest::newRow("edit menu cut inside the answer") << "Name: [^ab|" << "cut" << "Name: [|";
}

void TstInlineOutput::edits_never_touch_the_output()
{
    QFETCH(QString, before);
    QFETCH(QString, how);
    QFETCH(QString, after);
    InlineInputOutput view;
    // The view has to be on screen with a real size, since the drop needs the place of a character
    // in the viewport.
    view.resize(400, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    set_state(view, before);
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    if (how == QLatin1String("paste") || how == QLatin1String("cut")) {
        // Edit > Paste and Edit > Cut call the focused widget's slot by name.
        QVERIFY(QMetaObject::invokeMethod(&view, how.toLatin1().constData()));
    } else if (how == QLatin1String("menu-paste")) {
        // The caller owns the menu that createStandardContextMenu returns. Its actions are found
        // by object name, because their texts depend on the language.
        std::unique_ptr<QMenu> menu(view.createStandardContextMenu());
        QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        paste->trigger();
    } else {
        // Dropped onto the first character of the output.
        auto *data = new QMimeData;
        data->setText(QStringLiteral("XY"));
        // This is the place of position 0, well inside the output, yet the text has to land at the
        // end of the answer.
        const QPointF at = view.cursorRect(QTextCursor(view.document())).center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &drop);
        // The drag offers both copying and moving. Accepting a move would let the source delete
        // its text, so the drop has to report a copy. The events just point to the data, which is
        // why it is deleted here.
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        delete data;
    }
    QCOMPARE(state_of(view), after);
}

void TstInlineOutput::context_menu_offers_no_cut_of_output()
{
    InlineInputOutput view;
    view.resize(400, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (const auto &[state, cut_enabled] : {std::pair{QStringLiteral("N^am|e: [ab"), false},
                                            std::pair{QStringLiteral("Name: [^ab|"), true}}) {
        set_state(view, state);
        bool checked = false;
        // The check is queued before the menu opens and runs in the event loop of the open menu,
        // while sendEvent below has not returned yet. Closing the menu lets it return. If no menu
        // is open by then, checked stays false and the state is named in the failure.
        QTimer::singleShot(0, &view, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction *cut = menu->findChild<QAction *>(QStringLiteral("edit-cut"));
            QAction *del = menu->findChild<QAction *>(QStringLiteral("edit-delete"));
            checked = cut && del && cut->isEnabled() == cut_enabled && del->isEnabled() == cut_enabled;
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view.viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(view.viewport(), &event);
        QVERIFY2(checked, qPrintable(state));
    }
}

// The short lines go far past the limit for lines (250 chunks of 1000 are 250000 lines), the long
// ones past the limit for characters (40 lines of a million each). Dropping old output has to work
// with and without an answer behind it.
void TstInlineOutput::output_is_bounded_data()
{
    QTest::addColumn<int>("chunks");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("answer_open");
    QTest::newRow("many short lines, answer open") << 250 << "y" << true;
    QTest::newRow("many short lines, no answer") << 250 << "y" << false;
    QTest::newRow("few very long lines") << 40 << QString(1'000'000, u'x') << true;
}

void TstInlineOutput::output_is_bounded()
{
    // Chunks of 1000 lines, or of one long line, far past the limits.
    QFETCH(int, chunks);
    QFETCH(QString, line);
    QFETCH(bool, answer_open);
    InlineInputOutput view;
    view.setPlainText(QStringLiteral("Running\n"));
    view.moveCursor(QTextCursor::End);
    if (answer_open) {
        view.start_input(false);
        QTest::keyClicks(&view, "ans");
    }
    const bool short_lines = line.size() == 1;
    QString chunk;
    for (int i = 0; i < (short_lines ? 1000 : 1); ++i)
        chunk += line + u'\n';
    for (int i = 0; i < chunks; ++i)
        view.append_output(chunk, ThemeColour::Output);
    // One more line after the big chunks shows that the newest output is kept when old lines are
    // dropped.
    view.append_output(QStringLiteral("last\n"), ThemeColour::Output);

    const QString text = view.toPlainText();
    const QStringList lines = text.split(u'\n');
    QVERIFY(view.document()->characterCount() <= MAX_OUTPUT_CHARS);
    // Besides the kept lines, the split also gives the note at the top and the piece behind the
    // last line break, which is the answer or empty.
    QVERIFY(lines.size() <= MAX_OUTPUT_LINES + 2);
    static const QRegularExpression note(QStringLiteral("^\\.\\.\\. (\\d+) earlier lines not shown \\.\\.\\.$"));
    const QRegularExpressionMatch match = note.match(lines.first());
    QVERIFY2(match.hasMatch(), qPrintable(lines.first().left(80)));
    // Only the note is no output line; nothing is lost besides what the note counts, and the
    // oldest lines went first.
    if (short_lines) {
        // Lines counted by the note plus lines still shown, without the note itself, must give all
        // that was put in: 250 * 1000 short lines and "Running", "last" and the piece behind the
        // last break make 250003. The long lines are left out, since breaking them into blocks
        // changes the number of lines.
        QCOMPARE(match.captured(1).toLongLong() + lines.size() - 1, qsizetype(chunks) * 1000 + 3);
        // The line below the note is a "y", so "Running", the oldest line, has gone.
        QCOMPARE(lines.at(1), QStringLiteral("y"));
    }
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("last"));
    if (answer_open) {
        QCOMPARE(lines.last(), QStringLiteral("ans"));
        QCOMPARE(view.input_text(), QStringLiteral("ans"));
        // Dropping lines at the top moves the answer's start towards the front. Editing the answer
        // afterwards shows that the stored start moved with it; one that stayed behind would make
        // Backspace or input_text work on the wrong range.
        QTest::keyClick(&view, Qt::Key_Backspace);
        QTest::keyClicks(&view, "w");
        QCOMPARE(view.input_text(), QStringLiteral("anw"));
        // characterCount includes the separator that ends the last block, so a three-letter answer
        // starts at the count minus 4.
        QCOMPARE(view.input_start().value_or(-1), view.document()->characterCount() - 4);
    } else {
        QCOMPARE(lines.last(), QString());
    }
}

void TstInlineOutput::traceback_lines_become_links_data()
{
    // Each step is an output chunk, or "<open>" (start_input), "<type>text" (keys typed),
    // "<answer>" (stop_input) or "<suspend>" (suspend_input).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("links");
    // The link begins at "File" and ends with the line number: the leading spaces and ", in f" are
    // not part of it.
    const QString frame = QStringLiteral("  File \"/p/a.py\", line 3, in f\n");
    const QString link = QStringLiteral("File \"/p/a.py\", line 3");
    QTest::newRow("a traceback in one chunk")
        << QStringList{"Traceback (most recent call last):\n" + frame + "    f()\nValueError: x\n"} << QStringList{link};
    QTest::newRow("split inside the path") << QStringList{"  File \"/p/a", ".py\", line 3, in f\n"} << QStringList{link};
    QTest::newRow("split before the line break")
        << QStringList{"  File \"/p/a.py\", line 3", "\n"} << QStringList{link};
    QTest::newRow("split inside the line number: linked once complete")
        << QStringList{"x\n  File \"/p/a.py\", line 3", "4\nnext\n"} << QStringList{"File \"/p/a.py\", line 34"};
    QTest::newRow("split in the leading spaces, after other lines")
        << QStringList{"one\ntwo\n ", " File \"/p/a.py\", line 3\n"} << QStringList{link};
    QTest::newRow("unfinished line") << QStringList{"  File \"/p/a.py\", line 3"} << QStringList{};
    QTest::newRow("two frames among other lines in one chunk")
        << QStringList{"a\n" + frame + "  b\n  File \"q.py\", line 12\nc\n"}
        << QStringList{link, "File \"q.py\", line 12"};
    // Both lines have a character in front of the spaces. In the second one mid(1) takes away one
    // of the two spaces and an "x" stands in its place.
    QTest::newRow("not at the start of the line")
        << QStringList{"x  File \"/p/a.py\", line 3\nx" + frame.mid(1)} << QStringList{};
    // The first piece ends behind the opening quote and the first slash. Both pieces go in front
    // of "ab", so the line has to be put together from the text before the answer.
    QTest::newRow("output arriving while an answer is typed")
        << QStringList{"Run\n", "<open>", "<type>ab", frame.left(9), frame.mid(9)} << QStringList{link};
    // The prompt itself is output, and an empty answer adds neither text nor a line break. The
    // "\n" that follows completes a line made of output alone, which is linked.
    QTest::newRow("a prompt in the form of a location, answered empty")
        << QStringList{frame.chopped(1), "<open>", "<answer>", "\n"} << QStringList{link};
    // What the user typed is not linked, even when it reads exactly like a location and has become
    // part of the shown text. The next row is the same for text left behind by suspend_input,
    // where the line break comes from later output.
    QTest::newRow("an answer in the form of a location")
        << QStringList{"<open>", "<type>" + frame.chopped(1), "<answer>", "more\n"} << QStringList{};
    QTest::newRow("typed text left in the output")
        << QStringList{"<open>", "<type>" + frame.chopped(1), "<suspend>", "\n"} << QStringList{};
}

void TstInlineOutput::traceback_lines_become_links()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, links);
    InlineInputOutput view;
    view.set_traceback_links(true);
    QString typed;
    // The steps run in the order given, since the same text is linked or not depending on whether
    // it came as output or from the keys. The last typed text is remembered, to compare it with an
    // answer that is still open at the end.
    for (const QString &step : steps) {
        if (step == QLatin1String("<open>")) {
            view.start_input(false);
        } else if (step.startsWith(QLatin1String("<type>"))) {
            typed = step.mid(6);
            QTest::keyClicks(&view, typed);
        } else if (step == QLatin1String("<answer>")) {
            view.stop_input();
        } else if (step == QLatin1String("<suspend>")) {
            view.suspend_input();
        } else {
            view.append_output(step, ThemeColour::OutputError);
        }
    }
    QCOMPARE(link_texts(view), links);
    // The answer being typed is untouched by the links put in before it.
    if (view.input_open())
        QCOMPARE(view.input_text(), typed);
}

void TstInlineOutput::a_click_on_a_link_reports_its_location_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("links");
    QTest::addColumn<bool>("reported");
    QTest::newRow("click on the link") << "click" << true << true;
    QTest::newRow("click on the link, links off") << "click" << false << false;
    QTest::newRow("click beside the line") << "beside" << true << false;
    QTest::newRow("click on the line after the link") << "after" << true << false;
    QTest::newRow("drag from the link") << "drag" << true << false;
}

void TstInlineOutput::a_click_on_a_link_reports_its_location()
{
    QFETCH(QString, gesture);
    QFETCH(bool, links);
    QFETCH(bool, reported);
    InlineInputOutput view;
    view.resize(900, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.set_traceback_links(links);
    view.append_output(QStringLiteral("Traceback (most recent call last):\n  File \"/p/a.py\", line 7, in f\n"), ThemeColour::OutputError);
    view.append_output(QStringLiteral("    f()\nValueError: x\n"), ThemeColour::OutputError);
    QSignalSpy clicked(&view, &InlineInputOutput::traceback_link_clicked);

    const QTextBlock block = view.document()->firstBlock();
    // Several lines share a block, so the line is looked for inside the first block: it starts at
    // 35, behind the 34 characters of the heading and a separator. Eight characters further, past
    // the spaces, "File" and the opening quote, the path begins.
    const int line_start = int(block.text().indexOf(QStringLiteral("  File")));
    QTextCursor at(block);
    at.setPosition(block.position() + line_start + 8); // in the path
    QPoint point = view.cursorRect(at).center();
    if (gesture == QLatin1String("beside"))
        point.setX(view.viewport()->width() - 5);
    if (gesture == QLatin1String("after"))
        point.setY(point.y() + view.fontMetrics().height());
    // The pointer shape follows the mouse, so a move has to come before it is read. The hand is
    // expected exactly when links are on and the point is on the link, which is also true for the
    // drag, as no button is down yet.
    QTest::mouseMove(view.viewport(), point);
    QCOMPARE(view.viewport()->cursor().shape() == Qt::PointingHandCursor, links && gesture != QLatin1String("beside") && gesture != QLatin1String("after"));
    // Press and release are 60 pixels apart, which makes a selection. Selecting text that begins
    // on a link must not open it, so no location is reported.
    if (gesture == QLatin1String("drag")) {
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseMove(view.viewport(), point + QPoint(60, 0));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, point + QPoint(60, 0));
        QVERIFY(view.textCursor().hasSelection());
    } else {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
    QCOMPARE(clicked.size(), reported ? 1 : 0);
    // The path comes without its quotes and the line as a number, so the receiver has nothing left
    // to parse.
    if (reported)
        QCOMPARE(clicked.first(), (QVariantList{QStringLiteral("/p/a.py"), 7}));
}

OSTREL_TEST_MAIN(TstInlineOutput)
#include "tst_inline_output.moc"
