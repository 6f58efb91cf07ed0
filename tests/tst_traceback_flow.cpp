// Following a run's traceback in the window: a click on a location line of the Output view opens
// the file at the line (the open file, or one inside the project, after the unsaved-changes
// question), a path that may not be opened is left alone, the failing line of the open file is
// marked in the gutter when the run ends in a traceback, and the Output view shows the editor's
// monospace font.
#include "flow_support.h"
#include "process_test_support.h"
#include "ui/editor/line_number_area.h"
#include "ui/run/run_session.h"
#include "ui/window/theme.h"

#include <QFontInfo>
#include <QScrollBar>

using namespace ostrel;

namespace {

// 150 lines with fail() raising on line 62, so that its line has to be scrolled to.
QByteArray helper_source()
{
    QByteArray source;
    for (int line = 1; line <= 60; ++line)
        source += "# filler\n";
    source += "def fail():\n";                  // 61
    source += "    raise ValueError('boom')\n"; // 62
    for (int line = 63; line <= 150; ++line)
        source += "# filler\n";
    return source;
}

} // namespace

class TstTracebackFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir *_dir = nullptr;
    ScriptedDialogs *_dialogs = nullptr;
    std::unique_ptr<MainWindow> _window;
    QString _project; // links resolved, as the window holds it
    QString _outside;

    QString project_file(const QString &name) const { return _project + u'/' + name; }
    InlineInputOutput *output() const { return output_panel_of(*_window); }
    CodeEditor *editor() const { return editor_of(*_window); }
    int caret_line() const { return editor()->textCursor().blockNumber() + 1; }
    QString title() const { return _window->windowTitle(); }

    // Opens main.py with `source` in the project and runs it to its end.
    void run(const QByteArray &source)
    {
        put_bytes(project_file(QStringLiteral("main.py")), source);
        _window->open_file(project_file(QStringLiteral("main.py")));
        _window->run_file();
        auto *session = _window->findChild<RunSession *>(QStringLiteral("run_session"));
        QTRY_VERIFY_WITH_TIMEOUT(!session->is_running() && output()->toPlainText().contains(QStringLiteral("Thank You")),
                                 20000);
    }

    // Where a click on `text` in the Output view lands: inside its third character, scrolled into view.
    QPoint point_of(const QString &text)
    {
        const QTextCursor found = output()->document()->find(text);
        if (found.isNull()) {
            qWarning("not in the output: %s", qPrintable(text));
            return {};
        }
        QTextCursor at(output()->document());
        at.setPosition(found.selectionStart() + 2);
        output()->setTextCursor(at);
        output()->ensureCursorVisible();
        QTextCursor after = at;
        after.setPosition(at.position() + 1);
        return (output()->cursorRect(at).center() + output()->cursorRect(after).center()) / 2;
    }

    void click(const QString &text)
    {
        const QPoint point = point_of(text);
        QVERIFY(!point.isNull());
        QTest::mouseClick(output()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }

    // The full-width shadings on line (1-based): the caret line's, and a flash over it.
    int shadings_on_line(int line) const
    {
        int count = 0;
        for (const QTextEdit::ExtraSelection &selection : editor()->extraSelections()) {
            if (selection.format.property(QTextFormat::FullWidthSelection).toBool()
                && selection.cursor.blockNumber() + 1 == line)
                ++count;
        }
        return count;
    }

    // The colour of the gutter beside line (1-based), left of its number.
    QColor gutter_colour(int line) const
    {
        auto *gutter = editor()->findChild<LineNumberArea *>();
        const QImage image = gutter->grab().toImage();
        const QRect band = editor()->cursorRect(QTextCursor(editor()->document()->findBlockByNumber(line - 1)));
        return image.pixelColor(1, band.center().y());
    }

private slots:
    void initTestCase()
    {
        qunsetenv("PYTHONUNBUFFERED");
        qApp->setStyleSheet(dark_style_sheet());
        QVERIFY2(!test_python().isEmpty(), "python3 is needed for these tests");
    }

    void init()
    {
        _dir = new QTemporaryDir;
        const QString root = QFileInfo(_dir->path()).canonicalFilePath();
        _project = root + QStringLiteral("/proj");
        _outside = root + QStringLiteral("/outside/other.py");
        put_bytes(project_file(QStringLiteral("helper.py")), helper_source());
        put_bytes(project_file(QStringLiteral("main.py")), "");
        put_bytes(_outside, "x = 1\n");
        QVERIFY(QDir().mkpath(project_file(QStringLiteral("pkg"))));
        _dialogs = ScriptedDialogs::install();
        flow::make_active_window(_window);
        _window->findChild<PythonRunner *>(QStringLiteral("python_runner"))->set_interpreter(test_python());
        _window->open_folder(_project);
    }

    void cleanup()
    {
        flow::close_window(_window, 5000);
        Dialogs::install(nullptr);
        delete _dir;
        _dir = nullptr;
    }

    void a_click_opens_the_location_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::newRow("frame in a helper module") << "File \"%1/helper.py\", line 62" << "helper.py" << 62;
        QTest::newRow("frame in the open file") << "File \"%1/main.py\", line 3" << "main.py" << 3;
        QTest::newRow("relative path, taken in the run's folder") << "File \"helper.py\", line 100" << "helper.py"
                                                                  << 100;
    }

    void a_click_opens_the_location()
    {
        QFETCH(QString, link);
        QFETCH(QString, file);
        QFETCH(int, line);
        run("import helper\nprint('  File \"helper.py\", line 100')\nhelper.fail()\n");
        QCOMPARE(title(), QStringLiteral("main.py \u2014 Ostrel"));
        editor()->moveCursor(QTextCursor::End);
        output()->setFocus();

        click(QString(link).replace(QStringLiteral("%1"), _project));
        QCOMPARE(title(), file + QStringLiteral(" \u2014 Ostrel"));
        QCOMPARE(_window->current_file_path().value_or(QString()), project_file(file));
        QCOMPARE(caret_line(), line);
        QCOMPARE(editor()->textCursor().positionInBlock(), 0);
        QTRY_VERIFY(editor()->hasFocus());
        // Centred when the file is long enough to scroll: the caret's line is mid-view.
        if (editor()->verticalScrollBar()->maximum() > 0)
            QVERIFY(qAbs(editor()->cursorRect().center().y() - editor()->viewport()->height() / 2)
                    <= editor()->fontMetrics().height());
        // The line is flashed above the caret line's shading, and only for a moment.
        QCOMPARE(shadings_on_line(line), 2);
        QTRY_COMPARE_WITH_TIMEOUT(shadings_on_line(line), 1, 4000);
        QVERIFY(_dialogs->calls.isEmpty());
    }

    // The "Code Issues" report shown instead of a run, and the possible problems listed above
    // one: a click on an issue puts the caret on it.
    void a_click_on_an_issue_goes_to_it_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("issue"); // text of the report line clicked
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("syntax error") << QByteArray("x = 1\nif x\n    pass\n") << "Code Issues" << "Line 2: " << 2
                                      << 3; // where its underline starts
        QTest::newRow("misspelt name") << QByteArray("x = 1\ny = lenn([x])\n") << "Possible problems" << "Line 2: "
                                       << 2 << 4;
        QTest::newRow("undefined name") << QByteArray("score = 1\nprint(scor)\n") << "Possible problems"
                                        << "Line 2: " << 2 << 6;
    }

    void a_click_on_an_issue_goes_to_it()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, heading);
        QFETCH(QString, issue);
        QFETCH(int, line);
        QFETCH(int, column);
        put_bytes(project_file(QStringLiteral("main.py")), source);
        _window->open_file(project_file(QStringLiteral("main.py")));
        _window->run_file();
        QTRY_VERIFY(output()->toPlainText().startsWith(heading));
        QVERIFY2(output()->toPlainText().contains(QStringLiteral("\u2022 ") + issue), qPrintable(output()->toPlainText()));
        editor()->moveCursor(QTextCursor::End);
        output()->setFocus();

        click(issue);
        QCOMPARE(caret_line(), line);
        QCOMPARE(editor()->textCursor().positionInBlock(), column);
        QTRY_VERIFY(editor()->hasFocus());
    }

    void unsaved_changes_are_asked_about_before_another_file_opens()
    {
        run("import helper\nhelper.fail()\n");
        QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(editor(), QStringLiteral("# note"));
        const QString link = QStringLiteral("File \"%1/helper.py\", line 62").arg(_project);

        _dialogs->answer(QMessageBox::Cancel);
        click(link);
        QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("question")});
        QCOMPARE(title(), QStringLiteral("*main.py \u2014 Ostrel"));
        QVERIFY(editor()->toPlainText().contains(QStringLiteral("# note")));

        // Within the open file, nothing is asked and the edit stays.
        click(QStringLiteral("File \"%1/main.py\", line 2").arg(_project));
        QCOMPARE(_dialogs->calls.size(), 1);
        QCOMPARE(caret_line(), 2);
        QVERIFY(editor()->toPlainText().contains(QStringLiteral("# note")));

        _dialogs->answer(QMessageBox::Discard);
        click(link);
        QCOMPARE(title(), QStringLiteral("helper.py \u2014 Ostrel"));
        QCOMPARE(caret_line(), 62);
    }

    void a_path_that_may_not_be_opened_is_left_alone_data()
    {
        QTest::addColumn<QString>("path"); // %1: the project, %2: the file outside it
        QTest::addColumn<bool>("link");    // shown as a link at all
        QTest::newRow("file outside the project") << "%2" << true;
        QTest::newRow("missing file") << "%1/missing.py" << true;
        QTest::newRow("folder") << "%1/pkg" << true;
        QTest::newRow("link out of the project") << "%1/pkg/../../outside/other.py" << true;
        QTest::newRow("path with a quote") << "%1/it\\\"s.py" << false;
        QTest::newRow("Python's own module") << "<frozen runpy>" << true;
    }

    void a_path_that_may_not_be_opened_is_left_alone()
    {
        QFETCH(QString, path);
        QFETCH(bool, link);
        const QString printed = QString(path).replace(QStringLiteral("%1"), _project).replace(QStringLiteral("%2"), _outside);
        run(QStringLiteral("print('  File \"%1\", line 1, in <module>')\nx = 1\n").arg(printed).toUtf8());
        editor()->moveCursor(QTextCursor::End);
        const int caret = editor()->textCursor().position();

        const QString shown = QStringLiteral("File \"%1\", line 1").arg(QString(printed).replace(QStringLiteral("\\\""), QStringLiteral("\"")));
        const QPoint point = point_of(shown);
        QVERIFY(!point.isNull());
        QTest::mouseMove(output()->viewport(), QPoint(1, 1));
        QTest::mouseMove(output()->viewport(), point);
        QCOMPARE(output()->viewport()->cursor().shape() == Qt::PointingHandCursor, link);
        QTest::mouseClick(output()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(title(), QStringLiteral("main.py \u2014 Ostrel"));
        QCOMPARE(editor()->textCursor().position(), caret);
        QCOMPARE(shadings_on_line(caret_line()), 1);
        QVERIFY(_dialogs->calls.isEmpty());
    }

    void a_run_ending_in_a_traceback_marks_the_failing_line_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("marked"); // 0: none
        QTest::newRow("raised in the open file") << QByteArray("x = 1\n\ndef f():\n    return 1 / 0\n\nf()\n") << 4;
        QTest::newRow("raised in a helper module") << QByteArray("import helper\nhelper.fail()\n") << 0;
        QTest::newRow("traceback printed, then a clean end")
            << QByteArray("import traceback\ntry:\n    1 / 0\nexcept ZeroDivisionError:\n    traceback.print_exc()\n") << 0;
        QTest::newRow("failure without a traceback") << QByteArray("import sys\nsys.exit(3)\n") << 0;
    }

    void a_run_ending_in_a_traceback_marks_the_failing_line()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, marked);
        run(source);
        QCOMPARE(editor()->error_line_mark(), marked ? std::optional(marked) : std::nullopt);
        if (!marked)
            return;
        const QColor plain = gutter_colour(1);
        QVERIFY(gutter_colour(marked) != plain);

        // The next run takes the mark away at its start and puts it back at its end.
        _window->run_file();
        QCOMPARE(editor()->error_line_mark(), std::nullopt);
        QTRY_COMPARE_WITH_TIMEOUT(editor()->error_line_mark(), std::optional(marked), 20000);

        // The next edit takes it away for good.
        editor()->setFocus();
        QTest::keyClick(editor(), Qt::Key_A);
        QCOMPARE(editor()->error_line_mark(), std::nullopt);
        QCOMPARE(gutter_colour(marked), plain);
    }

    void the_output_view_shows_the_editors_monospace_font()
    {
        run("print('iiii')\nprint('WWWW')\n");
        const QFontMetrics metrics = output()->fontMetrics();
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
        QCOMPARE(QFontInfo(output()->font()).family(), QFontInfo(editor()->font()).family());
        QCOMPARE(QFontInfo(output()->font()).pixelSize(), QFontInfo(editor()->font()).pixelSize());

        const int before = QFontInfo(output()->font()).pixelSize();
        editor()->zoom_in();
        editor()->zoom_in();
        QVERIFY(QFontInfo(output()->font()).pixelSize() > before);
        QCOMPARE(QFontInfo(output()->font()).pixelSize(), QFontInfo(editor()->font()).pixelSize());
        // Still so after the theme is applied again, which re-polishes every widget.
        qApp->setStyleSheet(dark_style_sheet());
        QCOMPARE(QFontInfo(output()->font()).pixelSize(), QFontInfo(editor()->font()).pixelSize());
    }
};

OSTREL_TEST_MAIN(TstTracebackFlow)
#include "tst_traceback_flow.moc"
