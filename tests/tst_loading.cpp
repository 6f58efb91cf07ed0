// Big texts go into the editor a slice at a time: the first screen at once, the rest from the
// event loop. Whatever the user does meanwhile, nothing reads or saves a part of the text, no
// edit lands between two slices, the load itself is never an undo step (a paste stays one), the
// modified state is the caller's, and the diagnostics describe the whole text once it is in.
#include "file_test_helpers.h"
#include "scripted_dialogs.h"
#include "test_support.h"
#include "core/python/diagnostics.h"
#include "ui/editor/editor.h"
#include "ui/window/main_window.h"
#include "window_probe.h"

#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

using namespace ostrel;

namespace {

constexpr int LOAD_TIMEOUT_MS = 20000;

// About 40,000 lines (1 MB) of code that parses, with one misspelt name in its last line: a pass
// over any part of it would not show that issue, and one over a part cut inside the bracket
// would show a syntax error instead.
QString big_text()
{
    QString text;
    for (int i = 0; i < 10000; ++i) {
        text += QStringLiteral("def area_%1(r):\n    return 3.14 * r * r  # area\n").arg(i);
        text += QStringLiteral("values_%1 = [\n    %1, %1 + 1,\n]\n").arg(i);
    }
    return text + QStringLiteral("prnt(values_1)\n");
}

bool wait_loaded(CodeEditor &editor)
{
    return QTest::qWaitFor([&] { return !editor.loading(); }, LOAD_TIMEOUT_MS);
}

} // namespace

class TstLoading : public QObject
{
    Q_OBJECT
private slots:
    void a_big_text_goes_in_slices_data();
    void a_big_text_goes_in_slices();
    void no_piece_ends_inside_a_line_break();
    void an_edit_while_loading_lands_in_the_whole_text();
    void a_big_paste_is_one_undo_step();
    void a_copy_is_plain_text();
    void going_to_a_line_not_yet_in_waits_for_it();
    void a_new_text_ends_the_load_of_the_old_data();
    void a_new_text_ends_the_load_of_the_old();
    void window_commands_act_on_the_whole_text_data();
    void window_commands_act_on_the_whole_text();
};

void TstLoading::a_big_text_goes_in_slices_data()
{
    QTest::addColumn<bool>("modified");
    QTest::newRow("opened file: unmodified") << false;
    QTest::newRow("restored snapshot: modified") << true;
}

void TstLoading::a_big_text_goes_in_slices()
{
    QFETCH(bool, modified);
    CodeEditor editor;
    editor.resize(800, 600);
    editor.show();
    const QString text = big_text();
    bool applied_while_loading = false;
    connect(&editor, &CodeEditor::diagnostics_applied, this, [&] { applied_while_loading |= editor.loading(); });
    QSignalSpy finished(&editor, &CodeEditor::loading_finished);

    editor.set_document_text(text);
    editor.document()->setModified(modified);
    QVERIFY(editor.loading());
    QVERIFY(editor.document()->blockCount() < 5000);
    QVERIFY(wait_loaded(editor));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(editor.document()->toRawText().size(), text.size());
    QCOMPARE(editor.raw_text(), text);
    QCOMPARE(editor.document()->isModified(), modified);
    QVERIFY(!editor.document()->isUndoAvailable());
    QVERIFY(editor.document()->isUndoRedoEnabled());
    QCOMPARE(editor.textCursor().position(), 0);
    // The diagnostics waited for the whole text and then describe it.
    QVERIFY(QTest::qWaitFor([&] { return editor.issue_count() > 0; }, LOAD_TIMEOUT_MS));
    QVERIFY(!applied_while_loading);
    QCOMPARE(editor.issues(), run_diagnostics(text, 1).issues);
    QCOMPARE(editor.issues().first().line, int(text.count(QLatin1Char('\n'))));
}

void TstLoading::no_piece_ends_inside_a_line_break()
{
    // A long first line gives the first piece no line end to stop at before the "\r\n" at its
    // end; split, the two characters would make two line breaks.
    const QString text = QString(32767, QLatin1Char('x')) + QStringLiteral("\r\n") + QString(300000, QLatin1Char('y'));
    CodeEditor editor;
    editor.set_document_text(text);
    QVERIFY(editor.loading());
    QVERIFY(wait_loaded(editor));
    QCOMPARE(editor.document()->blockCount(), 2);
    QCOMPARE(editor.raw_text(), QString(32767, QLatin1Char('x')) + QLatin1Char('\n') + QString(300000, QLatin1Char('y')));
}

void TstLoading::an_edit_while_loading_lands_in_the_whole_text()
{
    CodeEditor editor;
    editor.show();
    const QString text = big_text();
    editor.set_document_text(text);
    QVERIFY(editor.loading());

    // A key that only moves leaves the load going; one that edits puts the rest in first.
    QTest::keyClick(&editor, Qt::Key_Down);
    QVERIFY(editor.loading());
    QTest::keyClick(&editor, Qt::Key_Up);
    QTest::keyClick(&editor, Qt::Key_X);
    QVERIFY(!editor.loading());
    QCOMPARE(editor.raw_text(), QStringLiteral("x") + text);
    QVERIFY(editor.document()->isModified());
    // The typed key is the only undo step: undoing it gives back the whole loaded text.
    editor.undo();
    QCOMPARE(editor.raw_text(), text);
    QVERIFY(!editor.document()->isUndoAvailable());
}

void TstLoading::a_big_paste_is_one_undo_step()
{
    CodeEditor editor;
    editor.show();
    editor.set_document_text(QStringLiteral("first = 1\nlast = first\n"));
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(10);
    editor.setTextCursor(cursor);
    const QString pasted = big_text();
    QApplication::clipboard()->setText(pasted);

    editor.paste();
    QVERIFY(editor.loading());
    QVERIFY(wait_loaded(editor));
    const QString expected = QStringLiteral("first = 1\n") + pasted + QStringLiteral("last = first\n");
    QCOMPARE(editor.raw_text(), expected);
    QCOMPARE(editor.textCursor().position(), 10 + int(pasted.size()));
    QVERIFY(editor.document()->isModified());
    editor.undo();
    QCOMPARE(editor.raw_text(), QStringLiteral("first = 1\nlast = first\n"));
    editor.redo();
    QCOMPARE(editor.raw_text(), expected);
}

void TstLoading::going_to_a_line_not_yet_in_waits_for_it()
{
    // A traceback link or Go to Line may name a line of the part still loading.
    CodeEditor editor;
    editor.show();
    const QString text = big_text();
    editor.set_document_text(text);
    QVERIFY(editor.loading());
    const int last = int(text.count(QLatin1Char('\n')));
    editor.go_to_line(last);
    QCOMPARE(editor.textCursor().blockNumber() + 1, last);
    QCOMPARE(editor.textCursor().block().text(), QStringLiteral("prnt(values_1)"));
}

void TstLoading::a_copy_is_plain_text()
{
    // A copy made in the editor holds the text only: one made with the HTML and document copies
    // as well made pasting 600 KB of it take a quarter of a second before anything went in.
    CodeEditor editor;
    editor.set_document_text(QStringLiteral("x = 1\n\u00a0y = 2\n"));
    editor.selectAll();
    editor.copy();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(data->text(), QStringLiteral("x = 1\n y = 2\n"));
}

void TstLoading::a_new_text_ends_the_load_of_the_old_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("another file") << QStringLiteral("small = 1\n");
    QTest::newRow("a new empty file") << QString();
}

void TstLoading::a_new_text_ends_the_load_of_the_old()
{
    QFETCH(QString, next);
    CodeEditor editor;
    editor.show();
    editor.set_document_text(big_text());
    QVERIFY(editor.loading());
    editor.set_document_text(next);
    QVERIFY(!editor.loading());
    // The old text's next slice was due at once.
    QVERIFY(ostrel_test::wait_for_due_timers());
    QCOMPARE(editor.raw_text(), next);
    QVERIFY(editor.document()->isUndoRedoEnabled());
}

void TstLoading::window_commands_act_on_the_whole_text_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Save writes the whole file") << QStringLiteral("Save");
    QTest::newRow("Select All selects the whole text") << QStringLiteral("Select All");
}

void TstLoading::window_commands_act_on_the_whole_text()
{
    QFETCH(QString, command);
    ScriptedDialogs::install();
    MainWindow window;
    window.show();
    const QString path = home(QStringLiteral("big.py"));
    const QString text = big_text();
    const QByteArray content = text.toUtf8();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    window.open_file(path);
    CodeEditor *editor = editor_of(window);
    QVERIFY(editor->loading());
    QCOMPARE(window.windowTitle(), QStringLiteral("big.py — Ostrel"));
    editor->setFocus();
    QVERIFY(trigger_action(window, command));
    QVERIFY(!editor->loading());
    if (command == QLatin1String("Save")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        QVERIFY(!editor->document()->isModified());
    } else {
        QCOMPARE(editor->textCursor().selectionStart(), 0);
        QCOMPARE(editor->textCursor().selectionEnd(), int(text.size()));
    }
    Dialogs::install(nullptr);
}

OSTREL_TEST_MAIN(TstLoading)
#include "tst_loading.moc"
