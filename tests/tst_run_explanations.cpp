// Ostrel's own lines about the code in the Output view, with a real interpreter and a bare view:
// the explanation under the traceback a run ends with, the possible problems listed above a run,
// their "Line N" links, and the explanation the program's own process reports while it runs.
#include "core/run/error_explanations.h"
#include "core/run/runner.h"
#include "ui/run/explanation_output.h"
#include "ui/run/inline_output.h"
#include "ui/run/run_session.h"
#include "ui/editor/editor.h"
#include "ui/window/main_window.h"
#include "file_test_helpers.h"
#include "flow_support.h"
#include "process_test_support.h"
#include "scripted_dialogs.h"
#include "test_support.h"
#include "window_probe.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>

using namespace ostrel;

class TstRunExplanations : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void the_explanation_stands_under_the_traceback_data();
    void the_explanation_stands_under_the_traceback();
    void possible_problems_link_their_line();
    void the_process_explains_while_the_program_runs();
    void a_low_pane_keeps_the_list_in_view();
    void in_the_window_the_explanation_leads_to_its_line();

private:
    QString script(const QByteArray &source);
    bool run(const QByteArray &source);
    // The format of the character at offset in the first place the view shows text.
    QTextCharFormat format_at(const QString &text, int offset = 1) const;
    void click(const QString &text);
    // True when the first place the view shows text lies wholly inside its viewport.
    bool shown(const QString &text) const;

    QTemporaryDir *_dir = nullptr;
    PythonRunner *_runner = nullptr;
    InlineInputOutput *_view = nullptr;
    RunSession *_session = nullptr;
    QString _path;
};

void TstRunExplanations::init()
{
    _dir = new QTemporaryDir;
    _runner = new PythonRunner;
    _runner->set_interpreter(test_python());
    _view = new InlineInputOutput;
    _view->resize(900, 400);
    _session = new RunSession(_runner, _view);
}

void TstRunExplanations::cleanup()
{
    delete _session;
    delete _view;
    delete _runner;
    delete _dir;
}

QString TstRunExplanations::script(const QByteArray &source)
{
    _path = _dir->filePath(QStringLiteral("prog.py"));
    QFile file(_path);
    if (file.open(QIODevice::WriteOnly))
        file.write(source);
    return _path;
}

bool TstRunExplanations::run(const QByteArray &source)
{
    QSignalSpy running(_session, &RunSession::running_changed);
    _session->start(script(source), _dir->path(), {});
    return QTest::qWaitFor([&] { return !running.isEmpty() && !running.last().at(0).toBool(); }, 15000);
}

QTextCharFormat TstRunExplanations::format_at(const QString &text, int offset) const
{
    const QTextCursor found = _view->document()->find(text, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return {};
    QTextCursor at(_view->document());
    // A cursor's format is that of the character before it.
    at.setPosition(found.selectionStart() + offset + 1);
    return at.charFormat();
}

bool TstRunExplanations::shown(const QString &text) const
{
    const QTextCursor found = _view->document()->find(text, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return false;
    QTextCursor at(_view->document());
    at.setPosition(found.selectionStart());
    const QRect rect = _view->cursorRect(at);
    return rect.top() >= 0 && rect.bottom() <= _view->viewport()->height();
}

void TstRunExplanations::click(const QString &text)
{
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view));
    const QTextCursor found = _view->document()->find(text, 0, QTextDocument::FindCaseSensitively);
    QVERIFY2(!found.isNull(), qPrintable(text));
    QTextCursor at(_view->document());
    at.setPosition(found.selectionStart() + 2);
    _view->setTextCursor(at);
    _view->ensureCursorVisible();
    QTextCursor after = at;
    after.setPosition(at.position() + 1);
    const QPoint point = (_view->cursorRect(at).center() + _view->cursorRect(after).center()) / 2;
    QTest::mouseClick(_view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

void TstRunExplanations::the_explanation_stands_under_the_traceback_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("explanation"); // the lines between the exception line and the finish line
    QTest::newRow("text + number")
        << QByteArray("age = 12\nprint('Age: ' + age)\n")
        << "Line 2: You tried to join the text 'Age: ' and age, which is a number. Turn the number into text with "
           "str(age), or use an f-string: f\"Age: {age}\".\n";
    QTest::newRow("missing package: its Install link below")
        << QByteArray("import ostrel_no_such_module\n")
        << "Line 1: Python cannot find the module 'ostrel_no_such_module': it is not part of Python, so it must be "
           "installed for this project first.\nInstall ostrel_no_such_module...\n";
    QTest::newRow("typo of a standard module: nothing to install")
        << QByteArray("import radom\n") << "Line 1: Python cannot find the module 'radom'. Did you mean 'random', which comes with Python?\n";
    QTest::newRow("an error Ostrel has nothing to add to") << QByteArray("raise RuntimeError('mine')\n") << "";
}

void TstRunExplanations::the_explanation_stands_under_the_traceback()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, explanation);
    QSignalSpy links(_session, &RunSession::traceback_link_clicked);
    QVERIFY(run(source));
    const QString text = _view->toPlainText();
    const qsizetype finish = text.indexOf(QStringLiteral("\nProcess finished with exit code 1."));
    QVERIFY2(finish > 0, qPrintable(text));
    const qsizetype exception_end = text.lastIndexOf(u'\n', finish - explanation.size() - 1) + 1;
    QVERIFY2(text.mid(exception_end, finish - exception_end) == explanation, qPrintable(text));
    if (explanation.isEmpty())
        return;
    QVERIFY2(text.mid(0, exception_end).contains(QStringLiteral("Error: ")), qPrintable(text));

    // Ostrel's words in their own colour; "Line N" is the link, as a traceback's location is.
    const QString first = explanation.section(u'\n', 0, 0);
    const int colon = int(first.indexOf(QLatin1String(": ")));
    QCOMPARE(format_at(first, 0).foreground().color(), theme_colour(ThemeColour::ErrorText));
    QVERIFY(format_at(first, 0).isAnchor());
    QVERIFY(format_at(first, 0).fontUnderline());
    QVERIFY(format_at(first, colon - 1).isAnchor());
    QVERIFY(!format_at(first, colon).isAnchor());
    QVERIFY(!format_at(first, colon + 2).fontUnderline());
    QCOMPARE(format_at(first, colon + 2).foreground().color(), theme_colour(ThemeColour::ErrorText));
    click(QStringLiteral("Line "));
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.first().at(0).toString(), _path);
    QCOMPARE(links.first().at(1).toInt(), explanation.section(u' ', 1, 1).chopped(1).toInt());
}

void TstRunExplanations::possible_problems_link_their_line()
{
    QSignalSpy issues(_session, &RunSession::issue_link_clicked);
    const QString message = QStringLiteral("Line 3: 'scor' is not defined. Did you mean 'score'?");
    _session->start(script("print('ok')\n"), _dir->path(), {}, {QStringLiteral("Line 1: first"), message});
    QTRY_VERIFY(!_session->is_running());
    QVERIFY(_view->toPlainText().startsWith(QStringLiteral("Possible problems (2):\n\u2022 Line 1: first\n\u2022 ") + message));
    QVERIFY(format_at(QStringLiteral("Line 3")).isAnchor());
    QVERIFY(!format_at(QStringLiteral(": 'scor'")).isAnchor());
    QVERIFY(!format_at(QStringLiteral("\u2022 Line 3"), 0).isAnchor());
    click(QStringLiteral("Line 3"));
    QCOMPARE(issues.size(), 1);
    QCOMPARE(issues.first().at(0).toInt(), 3);
    QCOMPARE(issues.first().at(1).toInt(), 0);
}

// The runner's facts arrive while the program's process still runs (a shell follows it): the line
// goes in at once, before the answer area and what is typed there, and the end adds no second one.
void TstRunExplanations::the_process_explains_while_the_program_runs()
{
    _session->start(script("print('before', flush=True)\ninput()\nprint(1 / 0)\n"), _dir->path(), {});
    QTRY_VERIFY(_view->toPlainText().contains(QStringLiteral("before\n")));
    QTest::keyClicks(_view, QStringLiteral("abc"));
    ErrorFacts facts;
    facts.type = QStringLiteral("ZeroDivisionError");
    facts.message = QStringLiteral("division by zero");
    facts.path = _path;
    facts.line = 3;
    facts.expression = QStringLiteral("1 / 0");
    facts.op = QStringLiteral("/");
    facts.right.code = QStringLiteral("0");
    _session->explain_error(facts);
    const QString line = QStringLiteral("Line 3: In 1 / 0, the number after / is 0, and no number can be divided by zero.\n");
    QVERIFY2(_view->toPlainText().endsWith(QStringLiteral("before\n") + line + QStringLiteral("abc")),
             qPrintable(_view->toPlainText()));
    QCOMPARE(_view->input_text(), QStringLiteral("abc"));
    QVERIFY(format_at(QStringLiteral("Line 3")).isAnchor());
    QVERIFY(!format_at(QStringLiteral("abc")).isAnchor());

    QTest::keyClick(_view, Qt::Key_Return);
    QTRY_VERIFY(!_session->is_running());
    const QString text = _view->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("ZeroDivisionError: division by zero")), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("no number can be divided by zero")), 1);
}

// In a pane too low for the whole start of the run, the list stays in view until the program's own
// output needs the room; the newest output is then in view as always.
void TstRunExplanations::a_low_pane_keeps_the_list_in_view()
{
    const int line_height = _view->fontMetrics().lineSpacing();
    _view->resize(600, line_height * 4 + 2 * _view->frameWidth() + 8);
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view));
    const QStringList problems{QStringLiteral("Line 1: first"), QStringLiteral("Line 2: second"), QStringLiteral("Line 3: third")};
    _session->start(script("x = input()\nfor i in range(30):\n    print(i)\ny = input('last? ')\n"), _dir->path(), {},
                    problems);
    QVERIFY(_session->is_running());
    QVERIFY(shown(QStringLiteral("Possible problems")));
    QVERIFY(shown(QStringLiteral("Line 1: first")));
    QTest::keyClick(_view, Qt::Key_Return);
    QTRY_VERIFY(_view->toPlainText().endsWith(QStringLiteral("last? ")));
    QTRY_VERIFY(shown(QStringLiteral("last? ")));
    QVERIFY(!shown(QStringLiteral("Line 1: first")));
}

// The whole road in the window: the run, the explanation under its traceback, and a click on its
// "Line N" that puts the editor's caret there.
void TstRunExplanations::in_the_window_the_explanation_leads_to_its_line()
{
    const QString project = QFileInfo(_dir->path()).canonicalFilePath() + QStringLiteral("/proj");
    const QString main = project + QStringLiteral("/main.py");
    put_bytes(main, "scores = []\n\nprint('start')\nbest = scores[0]\n");
    ScriptedDialogs *dialogs = ScriptedDialogs::install();
    std::unique_ptr<MainWindow> window;
    flow::make_active_window(window);
    window->findChild<PythonRunner *>(QStringLiteral("python_runner"))->set_interpreter(test_python());
    window->open_folder(project);
    window->open_file(main);
    window->run_file();
    InlineInputOutput *output = output_panel_of(*window);
    // The run goes through the runner, whose facts from the program's process tell the list is empty.
    const QString line = QStringLiteral("Line 4: scores is empty, so it has no position 0.");
    QTRY_VERIFY2(output->toPlainText().contains(QStringLiteral("IndexError: list index out of range\n") + line),
                 qPrintable(output->toPlainText()));
    CodeEditor *editor = editor_of(*window);
    editor->moveCursor(QTextCursor::Start);

    const QTextCursor found = output->document()->find(line, 0, QTextDocument::FindCaseSensitively);
    QTextCursor at(output->document());
    at.setPosition(found.selectionStart() + 2);
    output->setTextCursor(at);
    output->ensureCursorVisible();
    QTest::mouseClick(output->viewport(), Qt::LeftButton, Qt::NoModifier, output->cursorRect(at).center());
    QTRY_COMPARE(editor->textCursor().blockNumber() + 1, 4);
    QTRY_VERIFY(editor->hasFocus());
    QVERIFY(dialogs->calls.isEmpty());
    flow::close_window(window, 5000);
    Dialogs::install(nullptr);
}

QTEST_MAIN(TstRunExplanations)
#include "tst_run_explanations.moc"
