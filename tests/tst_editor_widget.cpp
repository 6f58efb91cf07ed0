// CodeEditor as a widget: line-number modes, the gutter's width and colours, the cursor-line
// shading, the issue underlines and zoom (checked on the rendered pixels, not only the font object).
#include "test_support.h"
#include "core/python/diagnostics.h"
#include "ui/editor/editor.h"
#include "ui/editor/line_number_area.h"
#include "ui/window/main_window.h"
#include "ui/window/theme.h"

#include <QHelpEvent>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <optional>

using namespace ostrel;

namespace {

// Valid Python without look-alikes of built-in names, so a diagnostics pass adds no spans.
QString numbered_lines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("value_%1 = %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

void move_cursor_to_line(CodeEditor &editor, int line)
{
    QTextCursor cursor(editor.document()->findBlockByNumber(line - 1));
    editor.setTextCursor(cursor);
}

bool is_reddish(QRgb p)
{
    return qRed(p) > 120 && qRed(p) - qGreen(p) > 50;
}

bool is_grey_ink(QRgb p)
{
    // Anti-aliased #858585 over #1e1e1e stays neutral grey and lighter than the background.
    return qRed(p) > 50 && qAbs(qRed(p) - qGreen(p)) < 8 && qAbs(qGreen(p) - qBlue(p)) < 8;
}

// Rightmost column holding text ink in the top rows of the viewport (the first line).
int first_line_ink_right(CodeEditor &editor)
{
    const QImage image = editor.viewport()->grab().toImage();
    const int rows = editor.cursorRect(QTextCursor(editor.document()->firstBlock())).bottom();
    int right = -1;
    for (int y = 0; y <= rows && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::max({qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y))}) > 100)
                right = std::max(right, x);
    return right;
}

// Lowest row holding ink of any line number in the gutter.
int gutter_ink_bottom(LineNumberArea &gutter)
{
    const QImage image = gutter.grab().toImage();
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (is_grey_ink(image.pixel(x, y)) && qRed(image.pixel(x, y)) > 70)
                return y;
    return -1;
}

// The left viewport margin: where the text starts, right of the gutter.
int text_margin(CodeEditor &editor)
{
    return editor.viewport()->geometry().left() - editor.contentsRect().left();
}

struct Underline
{
    int line; // 1-based
    int start;
    int end;
};

} // namespace

class TstEditorWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<CodeEditor> _editor;

    LineNumberArea *gutter() const { return _editor->findChild<LineNumberArea *>(); }

    void show_editor()
    {
        _editor->resize(700, 500);
        _editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(_editor.get()));
    }

    // The underlines of the extra selections (everything after the cursor-line shading).
    QList<Underline> underlines() const
    {
        QList<Underline> out;
        const QList<QTextEdit::ExtraSelection> selections = _editor->extraSelections();
        for (qsizetype i = 1; i < selections.size(); ++i) {
            const QTextCursor &c = selections[i].cursor;
            const QTextBlock block = _editor->document()->findBlock(c.selectionStart());
            out.append({block.blockNumber() + 1, c.selectionStart() - block.position(),
                        c.selectionEnd() - block.position()});
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // The editor lives under the application theme, whose font-size rule wins at polish.
        qApp->setStyleSheet(dark_style_sheet());
    }

    void init() { _editor = std::make_unique<CodeEditor>(); }
    void cleanup() { _editor.reset(); }

    void line_number_modes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("cursor_line");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("absolute shows the line") << "absolute" << 5 << QList<int>{1, 4, 5, 6, 12} << QList<int>{1, 4, 5, 6, 12};
        QTest::newRow("relative: cursor line is 0") << "relative" << 5 << QList<int>{5, 4, 6, 1, 12} << QList<int>{0, 1, 1, 4, 7};
        QTest::newRow("hybrid: cursor line absolute") << "hybrid" << 5 << QList<int>{5, 3, 6, 12} << QList<int>{5, 2, 1, 7};
        QTest::newRow("hybrid on line 1") << "hybrid" << 1 << QList<int>{1, 2, 12} << QList<int>{1, 1, 11};
    }

    void line_number_modes()
    {
        QFETCH(QString, mode);
        QFETCH(int, cursor_line);
        QFETCH(QList<int>, lines);
        QFETCH(QList<int>, shown);
        const std::optional<LineNumberMode> parsed = line_number_mode_from_text(mode);
        QVERIFY(parsed);
        QCOMPARE(line_number_mode_text(*parsed), mode);
        _editor->set_line_number_mode(*parsed);
        QCOMPARE(_editor->line_number_mode(), *parsed);
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(_editor->line_number_for(lines[i], cursor_line), shown[i]);
    }

    void unknown_line_number_mode_is_refused_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("capitalised") << "Relative";
        QTest::newRow("empty") << "";
        QTest::newRow("trailing space") << "hybrid ";
    }

    void unknown_line_number_mode_is_refused()
    {
        QFETCH(QString, mode);
        QCOMPARE(line_number_mode_from_text(mode), std::nullopt);
    }

    void gutter_width_follows_the_digits()
    {
        show_editor();
        const int digit = _editor->fontMetrics().horizontalAdvance(QLatin1Char('9'));
        // The marks column (breakpoints, the debugger's arrow) comes first.
        const int base = 12 + CodeEditor::GUTTER_MARK_WIDTH;
        QCOMPARE(_editor->blockCount(), 1);
        QCOMPARE(_editor->line_number_area_width(), base + digit);
        QCOMPARE(text_margin(*_editor), base + digit);

        _editor->setPlainText(numbered_lines(9));
        QCOMPARE(text_margin(*_editor), base + digit);

        _editor->appendPlainText(QStringLiteral("value_10 = 10"));
        QCOMPARE(_editor->blockCount(), 10);
        QCOMPARE(text_margin(*_editor), base + 2 * digit);
        // The gutter widget widens with the margin, so "10" is not clipped until the next resize.
        QCOMPARE(gutter()->width(), base + 2 * digit);
        QCOMPARE(gutter()->sizeHint(), QSize(base + 2 * digit, 0));

        _editor->setPlainText(numbered_lines(100));
        QCOMPARE(text_margin(*_editor), base + 3 * digit);
        _editor->setPlainText(QString());
        QCOMPARE(text_margin(*_editor), base + digit);
        QCOMPARE(gutter()->width(), base + digit);
    }

    void cursor_line_is_shaded()
    {
        _editor->setPlainText(numbered_lines(6));
        move_cursor_to_line(*_editor, 4);
        QTextCursor selecting = _editor->textCursor();
        selecting.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        _editor->setTextCursor(selecting);

        const QList<QTextEdit::ExtraSelection> selections = _editor->extraSelections();
        QCOMPARE(selections.size(), 1);
        const QTextEdit::ExtraSelection &line = selections.first();
        QCOMPARE(line.format.background().color(), theme_colour(ThemeColour::CurrentLine));
        QVERIFY(line.format.property(QTextFormat::FullWidthSelection).toBool());
        QVERIFY(!line.cursor.hasSelection());
        QCOMPARE(line.cursor.blockNumber(), 3);
    }

    void issues_become_underlines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<int>>("expected"); // line, first column, end column; empty: not drawn

        QTest::newRow("syntax range") << "syntax" << 2 << 4 << 8 << QList<int>{2, 4, 8};
        QTest::newRow("an empty range is one unit wide") << "syntax" << 2 << 4 << 4 << QList<int>{2, 4, 5};
        QTest::newRow("an empty range just past the line") << "syntax" << 3 << 4 << 4 << QList<int>{3, 4, 5};
        QTest::newRow("keyword range") << "keyword" << 3 << 0 << 4 << QList<int>{3, 0, 4};
        QTest::newRow("name range") << "name" << 2 << 6 << 10 << QList<int>{2, 6, 10};
        QTest::newRow("syntax on line 0") << "syntax" << 0 << 0 << 2 << QList<int>{};
        QTest::newRow("keyword on line 0") << "keyword" << 0 << 0 << 2 << QList<int>{};
        QTest::newRow("name past the end") << "name" << 5 << 0 << 2 << QList<int>{};
        QTest::newRow("syntax past the end") << "syntax" << 40 << 0 << 1 << QList<int>{};
    }

    void issues_become_underlines()
    {
        QFETCH(QString, kind);
        QFETCH(int, line);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QList<int>, expected);

        // Line 3 has four characters, so column 4 lies just past its last one.
        _editor->setPlainText(QStringLiteral("import os\nprint(value)\nabcd\nx = 1"));
        DiagnosticsResult result;
        result.issues.append({kind == QLatin1String("syntax")    ? IssueKind::Syntax
                              : kind == QLatin1String("keyword") ? IssueKind::Keyword
                                                                 : IssueKind::Name,
                              line, start, end, QStringLiteral("message")});
        _editor->apply_diagnostics(result);

        const QList<Underline> drawn = underlines();
        if (expected.isEmpty()) {
            QCOMPARE(drawn.size(), 0);
            return;
        }
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(drawn[0].line, expected[0]);
        QCOMPARE(drawn[0].start, expected[1]);
        QCOMPARE(drawn[0].end, expected[2]);
    }

    void underlines_are_wavy_red_in_line_order()
    {
        _editor->setPlainText(QStringLiteral("import os\nprint(value)\nabcd\nx = 1"));
        DiagnosticsResult result;
        // Given by kind, as a pass made elsewhere might: they are shown by line.
        result.issues = {{IssueKind::Syntax, 2, 2, 3, QStringLiteral("a")},
                         {IssueKind::Keyword, 1, 0, 6, QStringLiteral("b")},
                         {IssueKind::Keyword, 3, 1, 2, QStringLiteral("c")},
                         {IssueKind::Name, 4, 0, 1, QStringLiteral("d")}};
        _editor->apply_diagnostics(result);
        move_cursor_to_line(*_editor, 3);

        const QList<QTextEdit::ExtraSelection> selections = _editor->extraSelections();
        QCOMPARE(selections.size(), 5);
        QVERIFY(selections[0].format.property(QTextFormat::FullWidthSelection).toBool());
        for (qsizetype i = 1; i < selections.size(); ++i) {
            const QTextCharFormat &format = selections[i].format;
            QCOMPARE(format.underlineStyle(), QTextCharFormat::WaveUnderline);
            QCOMPARE(format.underlineColor(), theme_colour(ThemeColour::IssueUnderline));
            QVERIFY(!format.hasProperty(QTextFormat::BackgroundBrush));
            QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
        }
        const QList<Underline> drawn = underlines();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(drawn[i].line, i + 1);
        QCOMPARE(_editor->error_line_numbers(), (QList<int>{1, 2, 3, 4}));
    }

    // Hovering an underline or a red line number shows that line's messages; elsewhere nothing.
    void issue_tooltips()
    {
        _editor->setPlainText(QStringLiteral("x = 1\nprnt(x)\nprnt(x, y)"));
        show_editor();
        const QString line_2 = QStringLiteral("Line 2: 'prnt' is not recognized. Did you mean 'print'?");
        QCOMPARE(_editor->get_error_messages().first(), line_2);
        const auto tooltip_at = [](QWidget *widget, const QPoint &at) {
            // A hidden tip leaves the screen after a short delay.
            QToolTip::hideText();
            static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
            QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
            QCoreApplication::sendEvent(widget, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        const auto text_point = [this](int position) {
            QTextCursor cursor(_editor->document());
            cursor.setPosition(position);
            return _editor->cursorRect(cursor).center() + QPoint(2, 0);
        };
        QCOMPARE(tooltip_at(_editor->viewport(), text_point(7)), line_2); // inside "prnt" on line 2
        QCOMPARE(tooltip_at(_editor->viewport(), text_point(1)), QString()); // "x = 1" holds no issue
        const QStringList line_3 = _editor->get_error_messages().mid(1);
        QVERIFY(!line_3.isEmpty() && line_3.first().startsWith("Line 3:"));
        const int gutter_x = gutter()->width() / 2;
        QCOMPARE(tooltip_at(gutter(), QPoint(gutter_x, text_point(15).y())), line_3.join('\n'));
        QCOMPARE(tooltip_at(gutter(), QPoint(gutter_x, text_point(1).y())), QString());

        // Issues given out of line order: each line still shows its own.
        _editor->setPlainText(QStringLiteral("prnt(1)\nx = 1\nretrun\n"));
        DiagnosticsResult result;
        result.parsed = true;
        result.issues = {{IssueKind::Keyword, 3, 0, 6, QStringLiteral("'retrun' is not valid Python.")},
                         {IssueKind::Name, 1, 0, 4, QStringLiteral("'prnt' is not recognized.")}};
        _editor->apply_diagnostics(result);
        const QString first = tooltip_at(gutter(), QPoint(gutter_x, text_point(1).y()));
        const QString third = tooltip_at(gutter(), QPoint(gutter_x, text_point(16).y()));
        QCOMPARE(first, QStringLiteral("Line 1: 'prnt' is not recognized."));
        QCOMPARE(third, QStringLiteral("Line 3: 'retrun' is not valid Python."));
    }

    // Relative mode, issue on line 3, cursor on line 10: line 3 shows 7 in red, while lines 7 and
    // 13, which show 3, stay grey. The colour belongs to the line, not to the number drawn.
    void gutter_colours_follow_issue_lines()
    {
        _editor->setPlainText(numbered_lines(15));
        show_editor();
        _editor->set_line_number_mode(LineNumberMode::Relative);
        DiagnosticsResult result;
        result.issues = {{IssueKind::Syntax, 3, 0, 1, QStringLiteral("Invalid syntax.")}};
        _editor->apply_diagnostics(result);
        move_cursor_to_line(*_editor, 10);

        const QImage image = gutter()->grab().toImage();
        const auto count_in_line = [&](int line, bool (*match)(QRgb)) {
            const QRect band = _editor->cursorRect(QTextCursor(_editor->document()->findBlockByNumber(line - 1)));
            int count = 0;
            for (int y = std::max(0, band.top()); y <= band.bottom() && y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += match(image.pixel(x, y)) ? 1 : 0;
            return count;
        };
        QVERIFY(count_in_line(3, is_reddish) > 0);
        for (int line : {1, 7, 10, 13}) {
            QVERIFY2(count_in_line(line, is_reddish) == 0, qPrintable(QStringLiteral("line %1").arg(line)));
            QVERIFY2(count_in_line(line, is_grey_ink) > 0, qPrintable(QStringLiteral("line %1").arg(line)));
        }
        // The gutter's own background is the theme's.
        QCOMPARE(QColor(image.pixel(1, image.height() - 2)), theme_colour(ThemeColour::Window));
    }

    void zoom_limits_data()
    {
        QTest::addColumn<int>("steps"); // positive: zoom in that often, negative: zoom out
        QTest::addColumn<int>("point_size");
        QTest::newRow("in from the initial font") << 1 << 12;
        QTest::newRow("out from the initial font") << -1 << 10;
        QTest::newRow("two steps before the first polish") << 2 << 13;
        QTest::newRow("in stops at 32") << 30 << 32;
        QTest::newRow("out stops at 8") << -10 << 8;
    }

    void zoom_limits()
    {
        QFETCH(int, steps);
        QFETCH(int, point_size);
        for (int i = 0; i < std::abs(steps); ++i)
            steps > 0 ? _editor->zoom_in() : _editor->zoom_out();
        QCOMPARE(_editor->font().pointSize(), point_size);
        // One step back from a limit leaves it.
        steps > 0 ? _editor->zoom_out() : _editor->zoom_in();
        QCOMPARE(_editor->font().pointSize(), steps > 0 ? point_size - 1 : point_size + 1);
    }

    // The theme's font-size rule replaces any font set with setFont when the editor is polished;
    // zoom must win over it, or the steps change the font object but not the text on screen.
    void zoom_changes_the_rendered_text_and_gutter()
    {
        _editor->setPlainText(QStringLiteral("MMMMMMMMMMMMMMMMMMMM\n") + numbered_lines(11));
        show_editor();
        for (int i = 0; i < 3; ++i)
            _editor->zoom_out();
        QCOMPARE(_editor->font().pointSize(), 8);

        int text_right = first_line_ink_right(*_editor);
        int gutter_bottom = gutter_ink_bottom(*gutter());
        int margin = text_margin(*_editor);
        QVERIFY(text_right > 0);
        QVERIFY(gutter_bottom > 0);
        for (int size = 9; size <= 18; ++size) {
            _editor->zoom_in();
            QCOMPARE(_editor->font().pointSize(), size);
            const int right = first_line_ink_right(*_editor);
            const int bottom = gutter_ink_bottom(*gutter());
            QVERIFY2(right > text_right, qPrintable(QStringLiteral("text at %1 pt").arg(size)));
            QVERIFY2(bottom > gutter_bottom || bottom >= gutter()->height() - 1,
                     qPrintable(QStringLiteral("gutter at %1 pt").arg(size)));
            QVERIFY(text_margin(*_editor) >= margin);
            QCOMPARE(gutter()->width(), text_margin(*_editor));
            text_right = right;
            gutter_bottom = bottom;
            margin = text_margin(*_editor);
        }
        QVERIFY(margin > 12 + 2 * 7);

        // A later re-polish under the theme (as when the application style sheet is set again)
        // keeps the zoomed size on screen.
        qApp->setStyleSheet(dark_style_sheet());
        QCOMPARE(first_line_ink_right(*_editor), text_right);
        QCOMPARE(_editor->font().pointSize(), 18);
    }
};

OSTREL_TEST_MAIN(TstEditorWidget)
#include "tst_editor_widget.moc"
