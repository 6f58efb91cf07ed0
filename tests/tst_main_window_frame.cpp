// The main window frame: the state after construction, the widget tree with its texts, sizes and
// styles, the title/file label/badge, and switching between the welcome and editor pages.
#include "scripted_dialogs.h"
#include "test_support.h"
#include "ui/editor.h"
#include "ui/explorer.h"
#include "ui/inline_output.h"
#include "ui/main_window.h"
#include "ui/terminal.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <memory>
#include <optional>

using OptionalPath = std::optional<QString>;
Q_DECLARE_METATYPE(OptionalPath)

namespace {

constexpr const char *THREE_ISSUES = "pritn(1)\nlenn([1])\nrnage(3)\n";

QString em_dash_title(const QString &text)
{
    return text + QStringLiteral(" \u2014 Ostrel");
}

QList<QWidget *> layout_widgets(QLayout *layout)
{
    QList<QWidget *> out;
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget *w = layout->itemAt(i)->widget())
            out << w;
    return out;
}

} // namespace

class TstMainWindowFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> _window;
    ScriptedDialogs *_dialogs = nullptr;

private slots:
    void initTestCase() { qApp->setStyleSheet(QString::fromLatin1(DARK_STYLESHEET)); }

    void init()
    {
        _dialogs = ScriptedDialogs::install();
        _window = std::make_unique<MainWindow>();
    }

    void cleanup()
    {
        _window.reset();
        Dialogs::install(nullptr);
    }

    // A start without a recent-project file.
    void fresh_start_state()
    {
        MainWindow &w = *_window;
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("Untitled")));
        QCOMPARE(w._file_label->text(), QStringLiteral("Untitled"));
        QCOMPARE(w._error_badge->text(), QString());
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Ready"));
        QCOMPARE(w._editor_stack->currentWidget(), w._editor_container);
        QVERIFY(w.editor->toPlainText().isEmpty());
        QVERIFY(!w.editor->document()->isModified());
        QCOMPARE(w._bottom_tabs->currentWidget(), w._output_container);
        QVERIFY(w._search_bar->isHidden());
        QCOMPARE(w.size(), QSize(1200, 800));

        QVERIFY(!w._current_file_path);
        QVERIFY(!w._current_folder);
        QVERIFY(!w._maximized_pane);
        QVERIFY(!w._explorer_minimized);
        QVERIFY(!w._bottom_minimized);
        QVERIFY(!w._project_root_permission_granted);
        QCOMPARE(w._output_orientation, QStringLiteral("horizontal"));
        QVERIFY(w._update_thread.isNull());
        QVERIFY(w._update_worker.isNull());
        QVERIFY(w._search_matches.isEmpty());
        QCOMPARE(w._search_index, -1);

        QVERIFY(w._autosave_timer);
        QCOMPARE(w._autosave_timer->parent(), &w);
        QCOMPARE(w._autosave_timer->interval(), 10000);
        QVERIFY(w._autosave_timer->isActive());
        QVERIFY(_dialogs->calls.isEmpty()); // starting asks nothing
    }

    void splitters_and_pages()
    {
        MainWindow &w = *_window;
        QCOMPARE(w.centralWidget(), w._main_splitter);
        QCOMPARE(w._main_splitter->orientation(), Qt::Horizontal);
        QCOMPARE(w._main_splitter->count(), 2);
        QCOMPARE(w._main_splitter->widget(0), w.explorer);
        QCOMPARE(w._main_splitter->widget(1), w._editor_and_output);
        QCOMPARE(w.explorer->sizePolicy().horizontalStretch(), 0);
        QCOMPARE(w._editor_and_output->sizePolicy().horizontalStretch(), 1);

        QCOMPARE(w._editor_and_output->orientation(), Qt::Vertical);
        QCOMPARE(w._editor_and_output->count(), 2);
        QCOMPARE(w._editor_and_output->widget(0), w._editor_stack);
        QCOMPARE(w._editor_and_output->widget(1), w._bottom_tabs);
        QCOMPARE(w._editor_stack->sizePolicy().verticalStretch(), 3);
        QCOMPARE(w._bottom_tabs->sizePolicy().verticalStretch(), 1);

        QCOMPARE(w._editor_stack->count(), 2);
        QCOMPARE(w._editor_stack->widget(0), w._welcome_widget);
        QCOMPARE(w._editor_stack->widget(1), w._editor_container);

        QCOMPARE(w._bottom_tabs->count(), 2);
        QCOMPARE(w._bottom_tabs->tabText(0), QStringLiteral("Output"));
        QCOMPARE(w._bottom_tabs->widget(0), w._output_container);
        QCOMPARE(w._bottom_tabs->tabText(1), QStringLiteral("Terminal"));
        QCOMPARE(w._bottom_tabs->widget(1), static_cast<QWidget *>(w.terminal_panel));

        QCOMPARE(w.editor->window(), &w);
        QCOMPARE(w.output_panel->window(), &w);
        QCOMPARE(w.terminal_panel->window(), &w);
    }

    void editor_page_header_and_find_bar()
    {
        MainWindow &w = *_window;
        auto *page = qobject_cast<QVBoxLayout *>(w._editor_container->layout());
        QVERIFY(page);
        QCOMPARE(page->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(page->spacing(), 0);
        auto *header = w.findChild<QWidget *>(QStringLiteral("editor_header"));
        QVERIFY(header);
        QCOMPARE(layout_widgets(page), (QList<QWidget *>{header, w._search_bar, w.editor}));

        auto *header_layout = qobject_cast<QHBoxLayout *>(header->layout());
        QVERIFY(header_layout);
        QCOMPARE(header_layout->contentsMargins(), QMargins(10, 6, 10, 6));
        QCOMPARE(header_layout->count(), 3);
        QCOMPARE(header_layout->itemAt(0)->widget(), w._file_label);
        QVERIFY(header_layout->itemAt(1)->spacerItem());
        QCOMPARE(header_layout->itemAt(2)->widget(), w._error_badge);
        QCOMPARE(w._file_label->styleSheet(), QStringLiteral("font-size: 12px; font-weight: bold; color: #d4d4d4;"));
        QCOMPARE(w._error_badge->styleSheet(), QStringLiteral("font-size: 11px; font-weight: bold; color: #ff6b6b;"));

        auto *bar = qobject_cast<QHBoxLayout *>(w._search_bar->layout());
        QVERIFY(bar);
        QCOMPARE(bar->contentsMargins(), QMargins(6, 4, 6, 4));
        QCOMPARE(layout_widgets(bar), (QList<QWidget *>{w._search_input, w._search_prev, w._search_next,
                                                         w._search_count, w._search_close}));
        QCOMPARE(w._search_input->placeholderText(), QStringLiteral("Find in file (Ctrl+F)"));
        QCOMPARE(w._search_count->text(), QString());
        const QList<std::pair<QPushButton *, QString>> buttons = {
            {w._search_prev, QStringLiteral("▲")}, {w._search_next, QStringLiteral("▼")}, {w._search_close, QStringLiteral("✕")}};
        for (const auto &[button, text] : buttons) {
            QCOMPARE(button->text(), text);
            QCOMPARE(button->minimumWidth(), 28);
            QCOMPARE(button->maximumWidth(), 28);
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(button->styleSheet(), QStringLiteral("border: none;"));
        }

        bool has_find_shortcut = false;
        for (QShortcut *s : w.findChildren<QShortcut *>())
            has_find_shortcut |= s->parent() == &w && s->key() == QKeySequence(QStringLiteral("Ctrl+F"));
        QVERIFY(has_find_shortcut);
    }

    void output_title_bar()
    {
        MainWindow &w = *_window;
        auto *output = qobject_cast<QVBoxLayout *>(w._output_container->layout());
        QVERIFY(output);
        QCOMPARE(output->contentsMargins(), QMargins(4, 4, 4, 4));
        auto *bar = w.findChild<QWidget *>(QStringLiteral("output_title_bar"));
        QVERIFY(bar);
        QCOMPARE(layout_widgets(output), (QList<QWidget *>{bar, w.output_panel}));
        QCOMPARE(bar->minimumHeight(), 32);
        QCOMPARE(bar->maximumHeight(), 32);
        QVERIFY(bar->styleSheet().isEmpty());

        auto *row = qobject_cast<QHBoxLayout *>(bar->layout());
        QVERIFY(row);
        QCOMPARE(row->contentsMargins(), QMargins(4, 0, 4, 0));
        QCOMPARE(row->spacing(), 0);
        QCOMPARE(row->count(), 6);
        auto *caption = qobject_cast<QLabel *>(row->itemAt(0)->widget());
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Output"));
        QVERIFY(row->itemAt(1)->spacerItem());

        const QList<std::pair<QPushButton *, QString>> expected = {
            {w._stop_running_button, QStringLiteral("Run the current Python file")},
            {w.findChild<QPushButton *>(QStringLiteral("output_minimize_button")), QStringLiteral("Minimize output and terminal")},
            {w.findChild<QPushButton *>(QStringLiteral("output_maximize_button")), QStringLiteral("Maximize or restore output")},
            {w._output_orientation_button, QStringLiteral("Move output to the right")}};
        for (int i = 0; i < expected.size(); ++i) {
            QPushButton *button = expected[i].first;
            QVERIFY(button);
            QCOMPARE(row->itemAt(2 + i)->widget(), button);
            QCOMPARE(button->toolTip(), expected[i].second);
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->size(), QSize(32, 24));
            QCOMPARE(button->minimumSize(), QSize(32, 24));
            QCOMPARE(button->maximumSize(), QSize(32, 24));
            QCOMPARE(button->iconSize(), QSize(14, 14));
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(button->styleSheet(),
                     QStringLiteral("QPushButton { border: none; padding: 0px; margin: 0px; "
                                    "font-family: DejaVu Sans, Segoe UI, sans-serif; font-size: 12px; font-weight: normal; }"));
            QVERIFY(button->isEnabled());
        }
    }

    void welcome_page()
    {
        MainWindow &w = *_window;
        w.editor->setPlainText(QStringLiteral("x = 1"));
        w._show_welcome();
        QCOMPARE(w._editor_stack->currentWidget(), w._welcome_widget);

        auto *layout = qobject_cast<QVBoxLayout *>(w._welcome_widget->layout());
        QVERIFY(layout);
        QCOMPARE(layout->alignment(), Qt::AlignCenter);
        QCOMPARE(layout->spacing(), 8);

        // One entry per layout item: a label's text and style sheet, or a spacing of 24.
        const QList<std::pair<QString, QString>> expected = {
            {QStringLiteral("Welcome to Ostrel"), QStringLiteral("font-size: 24px;font-weight: bold;")},
            {QStringLiteral("A simple and lightweight Python Development Environment"), QStringLiteral("font-size: 12px;")},
            {QString(), QString()},
            {QStringLiteral("Get Started with these commands"), QStringLiteral("font-size: 14px;font-weight: bold;")},
            {QStringLiteral("Ctrl+N    |    New File"), QStringLiteral("font-size: 13px;")},
            {QStringLiteral("Ctrl+O    |    Open File"), QStringLiteral("font-size: 13px;")},
            {QStringLiteral("Ctrl+L    |    Open Folder"), QStringLiteral("font-size: 13px;")},
            {QString(), QString()},
            {QStringLiteral("Enjoy using Ostrel. Happy coding!"), QStringLiteral("font-size: 13px;")}};
        QCOMPARE(layout->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (expected[i].first.isEmpty()) {
                QVERIFY2(item->spacerItem(), qPrintable(QStringLiteral("item %1").arg(i)));
                QCOMPARE(item->spacerItem()->sizeHint().height(), 24);
                continue;
            }
            auto *label = qobject_cast<QLabel *>(item->widget());
            QVERIFY2(label, qPrintable(QStringLiteral("item %1").arg(i)));
            QCOMPARE(label->text(), expected[i].first);
            QCOMPARE(label->styleSheet(), expected[i].second);
            QCOMPARE(label->alignment(), Qt::AlignCenter);
        }

        w._show_editor();
        QCOMPARE(w._editor_stack->currentWidget(), w._editor_container);
        QCOMPARE(w.editor->toPlainText(), QStringLiteral("x = 1"));
    }

    void title_data()
    {
        QTest::addColumn<OptionalPath>("path");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::newRow("untitled, unmodified") << OptionalPath() << false << "Untitled" << "Untitled";
        QTest::newRow("untitled, modified") << OptionalPath() << true << "*Untitled" << "Untitled";
        QTest::newRow("empty path is untitled") << OptionalPath(QString()) << true << "*Untitled" << "Untitled";
        QTest::newRow("file, modified") << OptionalPath(QStringLiteral("/work/p/main.py")) << true << "*main.py" << "main.py";
        QTest::newRow("file, unmodified") << OptionalPath(QStringLiteral("/work/p/main.py")) << false << "main.py" << "main.py";
        QTest::newRow("relative path with folders") << OptionalPath(QStringLiteral("src/app/tool v2.py")) << false
                                                    << "tool v2.py" << "tool v2.py";
    }

    void title()
    {
        QFETCH(OptionalPath, path);
        QFETCH(bool, modified);
        QFETCH(QString, title);
        QFETCH(QString, label);
        MainWindow &w = *_window;
        w._current_file_path = path;
        w.editor->setPlainText(QStringLiteral("print(1)\n"));
        w.editor->document()->setModified(modified);
        w._update_title();
        QCOMPARE(w.windowTitle(), em_dash_title(title));
        QCOMPARE(w._file_label->text(), label);
        QCOMPARE(w._error_badge->text(), QString());
    }

    // The document's modified flag drives the star through the modificationChanged wiring.
    void typing_adds_the_star_at_once()
    {
        MainWindow &w = *_window;
        w._current_file_path = QStringLiteral("/work/p/main.py");
        w._update_title();
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("main.py")));
        QTest::keyClick(w.editor, Qt::Key_X);
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("*main.py")));
        w.editor->document()->setModified(false);
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("main.py")));
    }

    // Three misspelt built-in names: three issues, one message each.
    void title_with_issue_count()
    {
        MainWindow &w = *_window;
        w._current_file_path = QStringLiteral("/work/p/main.py");
        w.editor->setPlainText(QString::fromLatin1(THREE_ISSUES));
        w.editor->document()->setModified(false);
        w._update_title();
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("main.py    3")));
        QCOMPARE(w._file_label->text(), QStringLiteral("main.py"));
        QCOMPARE(w._error_badge->text(), QStringLiteral("3"));

        // Typing the fix: the count drops to 0 through diagnostics_changed, the star appears.
        QTextCursor cursor(w.editor->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(QStringLiteral("print(1)\n"));
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("*main.py")));
        QCOMPARE(w._error_badge->text(), QString());
    }

    // An untitled text shows its underlines but never a count, whatever the editor signals.
    void untitled_text_shows_no_count()
    {
        MainWindow &w = *_window;
        w.editor->setPlainText(QString::fromLatin1(THREE_ISSUES));
        w.editor->document()->setModified(false);
        w._update_title();
        emit w.editor->diagnostics_changed(3);
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("Untitled")));
        QCOMPARE(w._error_badge->text(), QString());
        QVERIFY(w.editor->extraSelections().size() > 1);
    }
};

OSTREL_TEST_MAIN(TstMainWindowFrame)
#include "tst_main_window_frame.moc"
