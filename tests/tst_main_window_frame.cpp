// The main window frame: the state after construction, the widget tree with its texts, sizes and
// styles, the title/file label/badge, and switching between the welcome and editor pages.
#include "scripted_dialogs.h"
#include "ui/window/dialogs.h"
#include "test_support.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/run/inline_output.h"
#include "ui/window/main_window.h"
#include "ui/window/theme.h"
#include "ui/run/terminal.h"
#include "window_probe.h"
#include "file_test_helpers.h"

#include <QBoxLayout>
#include <QDir>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <memory>
#include <optional>

using namespace ostrel;

using OptionalPath = std::optional<QString>;
// QTest::addColumn and QFETCH carry values in a QVariant, so the column type has to be a
// registered metatype. An empty optional means that the row opens no file, which is not the same
// as an empty path.
Q_DECLARE_METATYPE(OptionalPath)

namespace {

// Each line misspells one name, so the text yields 3 issues. The expected title "main.py    3" and
// the badge "3" follow from that; a line added here changes both.
constexpr const char *THREE_ISSUES = "pritn(1)\nlenn([1])\nrnage(3)\n";

// Takes the part in front of the dash with its star and count already in place: "*main.py" becomes
// "*main.py — Ostrel".
QString em_dash_title(const QString &text)
{
    return text + QStringLiteral(" \u2014 Ostrel");
}

// Returns the widgets in layout order. An item that is a spacer or a nested layout has no widget()
// and is skipped, so a test that cares about gaps has to check the item count and spacerItem()
// itself.
QList<QWidget *> layout_widgets(QLayout *layout)
{
    QList<QWidget *> out;
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget *w = layout->itemAt(i)->widget())
            out << w;
    return out;
}

} // namespace

// Opens a new file at the relative path under the home folder, with the given text on disk.
void open_new_file(MainWindow &w, const QString &relative, const char *text = "")
{
    // The file must be on disk before open_file is called. With the default text it exists but is
    // empty.
    const QString path = QDir::home().filePath(relative);
    QVERIFY(write_bytes(path, QByteArray(text)));
    w.open_file(path);
    // current_file_path() is an optional. With value_or an open that did not happen shows up as a
    // mismatch against an empty string.
    QCOMPARE(w.current_file_path().value_or(QString()), path);
}

// Qt Test runs the private slots: initTestCase once, then init and cleanup around each test
// function and each of its data rows. Every test therefore starts with a newly built window and
// newly installed scripted dialogs, and no document state carries over.
class TstMainWindowFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> _window;
    // Set again by init for each test. Its calls list records what was asked, which lets
    // fresh_start_state check that building the window put up no question.
    ScriptedDialogs *_dialogs = nullptr;

private slots:
    // The style sheet belongs to the application, so it is set once, before the first window is
    // built. The brightness comparisons in the theme test depend on these colours.
    void initTestCase() { qApp->setStyleSheet(dark_style_sheet()); }

    void init()
    {
        // Installed before the window is built, so that a question asked during construction goes
        // to the script and not to a real modal dialog that would block the run.
        _dialogs = ScriptedDialogs::install();
        _window = std::make_unique<MainWindow>();
    }

    void cleanup()
    {
        // The reverse order of init: the window goes first, so anything it asks while closing down
        // still reaches the scripted dialogs.
        _window.reset();
        Dialogs::install(nullptr);
    }

    // A start without a recent-project file: the welcome page instead of an empty untitled text.
    void fresh_start_state()
    {
        MainWindow &w = *_window;
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("Untitled")));
        QCOMPARE(part<QLabel>(w, "file_label")->text(), QStringLiteral("Untitled"));
        QCOMPARE(part<QLabel>(w, "error_badge")->text(), QString());
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Ready"));
        QCOMPARE(part<QStackedWidget>(w, "editor_stack")->currentWidget(), part<QWidget>(w, "welcome_widget"));
        QVERIFY(editor_of(w)->toPlainText().isEmpty());
        QVERIFY(!editor_of(w)->document()->isModified());
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->currentWidget(), part<QWidget>(w, "output_container"));
        // isHidden() and not isVisible(): the window is never shown in this test, so isVisible()
        // would be false for every child. isHidden() is true only for a child that was itself
        // hidden.
        QVERIFY(w.findChild<QWidget *>(QStringLiteral("search_bar"))->isHidden());
        QCOMPARE(w.size(), QSize(1200, 800));

        // Both getters return something that tests false when unset, so this checks that there is
        // no file at all, not that its path is empty.
        QVERIFY(!w.current_file_path());
        QVERIFY(!w.current_folder());
        // Nothing minimised or maximised, the tabs below the editor, no update check running.
        QVERIFY(!explorer_of(w)->isHidden());
        QVERIFY(!part<QTabWidget>(w, "bottom_tabs")->isHidden());
        QVERIFY(!part<QTabWidget>(w, "bottom_tabs")->tabBar()->isHidden());
        QCOMPARE(part<QSplitter>(w, "editor_and_output")->orientation(), Qt::Vertical);
        // findChild returns null when there is no such child, and that is the result wanted here.
        QVERIFY(!w.findChild<QThread *>(QStringLiteral("update_check_thread")));

        QVERIFY(part<QTimer>(w, "autosave_timer"));
        // The open document's timer; the document lives as long as the window.
        QCOMPARE(part<QTimer>(w, "autosave_timer")->parent(), w.findChild<QObject *>(QStringLiteral("open_document")));
        QCOMPARE(part<QTimer>(w, "autosave_timer")->parent()->parent(), &w);
        // QTimer counts in milliseconds, so this is ten seconds. The parent chain checked above
        // also means that deleting the window deletes the document and the timer with it.
        QCOMPARE(part<QTimer>(w, "autosave_timer")->interval(), 10000);
        QVERIFY(part<QTimer>(w, "autosave_timer")->isActive());
        QVERIFY(_dialogs->calls.isEmpty()); // starting asks nothing
    }

    // Walks the widget tree from the central widget inwards: the explorer beside a nested
    // splitter, which holds the page stack above the bottom tabs. The indices matter, because a
    // splitter, a stack and a tab widget all order their children by index.
    void splitters_and_pages()
    {
        MainWindow &w = *_window;
        QCOMPARE(w.centralWidget(), part<QSplitter>(w, "main_splitter"));
        QCOMPARE(part<QSplitter>(w, "main_splitter")->orientation(), Qt::Horizontal);
        QCOMPARE(part<QSplitter>(w, "main_splitter")->count(), 2);
        QCOMPARE(part<QSplitter>(w, "main_splitter")->widget(0), explorer_of(w));
        QCOMPARE(part<QSplitter>(w, "main_splitter")->widget(1), part<QSplitter>(w, "editor_and_output"));
        // QSplitter::setStretchFactor stores the factor in the child's size policy, so it can be
        // read back there. With 0 against 1, extra width goes to the editor side and the explorer
        // keeps its own when the window grows.
        QCOMPARE(explorer_of(w)->sizePolicy().horizontalStretch(), 0);
        QCOMPARE(part<QSplitter>(w, "editor_and_output")->sizePolicy().horizontalStretch(), 1);

        QCOMPARE(part<QSplitter>(w, "editor_and_output")->orientation(), Qt::Vertical);
        QCOMPARE(part<QSplitter>(w, "editor_and_output")->count(), 2);
        QCOMPARE(part<QSplitter>(w, "editor_and_output")->widget(0), part<QStackedWidget>(w, "editor_stack"));
        QCOMPARE(part<QSplitter>(w, "editor_and_output")->widget(1), part<QTabWidget>(w, "bottom_tabs"));
        // The same rule vertically: the editor stack weighs three times as much as the tabs when
        // extra height is shared out.
        QCOMPARE(part<QStackedWidget>(w, "editor_stack")->sizePolicy().verticalStretch(), 3);
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->sizePolicy().verticalStretch(), 1);

        QCOMPARE(part<QStackedWidget>(w, "editor_stack")->count(), 2);
        QCOMPARE(part<QStackedWidget>(w, "editor_stack")->widget(0), part<QWidget>(w, "welcome_widget"));
        QCOMPARE(part<QStackedWidget>(w, "editor_stack")->widget(1), part<QWidget>(w, "editor_page"));

        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->count(), 3);
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->tabText(0), QStringLiteral("Output"));
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->widget(0), part<QWidget>(w, "output_container"));
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->tabText(1), QStringLiteral("Terminal"));
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->widget(1), static_cast<QWidget *>(terminal_panel_of(w)));
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->tabText(2), QStringLiteral("Variables"));
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->widget(2), part<QWidget>(w, "variables_view"));

        // window() climbs to the top-level ancestor, so these three checks show that the panels
        // sit inside this window and are not windows of their own.
        QCOMPARE(editor_of(w)->window(), &w);
        QCOMPARE(output_panel_of(w)->window(), &w);
        QCOMPARE(terminal_panel_of(w)->window(), &w);
    }

    void editor_page_header_and_find_bar()
    {
        MainWindow &w = *_window;
        // qobject_cast gives null for a layout of another class. The QVERIFY after it ends the
        // test before the pointer is used.
        auto *page = qobject_cast<QVBoxLayout *>(part<QWidget>(w, "editor_page")->layout());
        QVERIFY(page);
        QCOMPARE(page->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(page->spacing(), 0);
        auto *header = w.findChild<QWidget *>(QStringLiteral("editor_header"));
        QVERIFY(header);
        // The find bar keeps its place between header and editor although it starts hidden,
        // because a hidden widget still has its layout item. The extra parentheses around the list
        // are needed: the preprocessor would otherwise split the macro's arguments at the commas
        // inside the braces.
        QCOMPARE(layout_widgets(page), (QList<QWidget *>{header, w.findChild<QWidget *>(QStringLiteral("search_bar")), editor_of(w)}));

        auto *header_layout = qobject_cast<QHBoxLayout *>(header->layout());
        QVERIFY(header_layout);
        QCOMPARE(header_layout->contentsMargins(), QMargins(10, 6, 10, 6));
        QCOMPARE(header_layout->count(), 3);
        QCOMPARE(header_layout->itemAt(0)->widget(), part<QLabel>(w, "file_label"));
        // Only a spacer returns non-null here. layout_widgets would leave this item out, so the
        // gap between the file label and the badge is checked by index.
        QVERIFY(header_layout->itemAt(1)->spacerItem());
        QCOMPARE(header_layout->itemAt(2)->widget(), part<QLabel>(w, "error_badge"));
        QCOMPARE(part<QLabel>(w, "file_label")->styleSheet(), QStringLiteral("font-size: 12px; font-weight: bold;"));
        QCOMPARE(part<QLabel>(w, "error_badge")->styleSheet(), QStringLiteral("font-size: 11px; font-weight: bold;"));

        auto *search_bar = w.findChild<QWidget *>(QStringLiteral("search_bar"));
        auto *bar = qobject_cast<QHBoxLayout *>(search_bar->layout());
        QVERIFY(bar);
        QCOMPARE(bar->contentsMargins(), QMargins(6, 4, 6, 4));
        auto *search_input = w.findChild<QLineEdit *>(QStringLiteral("search_input"));
        auto *search_prev = w.findChild<QPushButton *>(QStringLiteral("search_prev"));
        auto *search_next = w.findChild<QPushButton *>(QStringLiteral("search_next"));
        auto *search_count = w.findChild<QLabel *>(QStringLiteral("search_count"));
        auto *search_close = w.findChild<QPushButton *>(QStringLiteral("search_close"));
        QCOMPARE(layout_widgets(bar), (QList<QWidget *>{search_input, search_prev, search_next, search_count,
                                                         search_close}));
        QCOMPARE(search_input->placeholderText(), QStringLiteral("Find in file (Ctrl+F)"));
        QCOMPARE(search_count->text(), QString());
        const QList<std::pair<QPushButton *, QString>> buttons = {
            {search_prev, QStringLiteral("▲")}, {search_next, QStringLiteral("▼")}, {search_close, QStringLiteral("✕")}};
        for (const auto &[button, text] : buttons) {
            QCOMPARE(button->text(), text);
            // Equal minimum and maximum widths mean a fixed width: the layout can neither stretch
            // nor squeeze the button.
            QCOMPARE(button->minimumWidth(), 28);
            QCOMPARE(button->maximumWidth(), 28);
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(button->styleSheet(), QStringLiteral("border: none;"));
        }

        // Ctrl+F must belong to a shortcut whose parent is the window itself. One owned by a child
        // widget does not count, even with the same key.
        bool has_find_shortcut = false;
        for (QShortcut *s : w.findChildren<QShortcut *>())
            has_find_shortcut |= s->parent() == &w && s->key() == QKeySequence(QStringLiteral("Ctrl+F"));
        QVERIFY(has_find_shortcut);
    }

    void output_title_bar()
    {
        MainWindow &w = *_window;
        auto *output = qobject_cast<QVBoxLayout *>(part<QWidget>(w, "output_container")->layout());
        QVERIFY(output);
        QCOMPARE(output->contentsMargins(), QMargins(4, 4, 4, 4));
        auto *bar = w.findChild<QWidget *>(QStringLiteral("output_title_bar"));
        QVERIFY(bar);
        QCOMPARE(layout_widgets(output), (QList<QWidget *>{bar, output_panel_of(w)}));
        QCOMPARE(bar->minimumHeight(), 32);
        QCOMPARE(bar->maximumHeight(), 32);
        QVERIFY(bar->styleSheet().isEmpty());

        auto *row = qobject_cast<QHBoxLayout *>(bar->layout());
        QVERIFY(row);
        QCOMPARE(row->contentsMargins(), QMargins(4, 0, 4, 0));
        QCOMPARE(row->spacing(), 0);
        // One caption, one spacer and five buttons make seven. The buttons take the indices 2 to
        // 6, which is why the loop below reads item 2 + i.
        QCOMPARE(row->count(), 7);
        auto *caption = qobject_cast<QLabel *>(row->itemAt(0)->widget());
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Output"));
        QVERIFY(row->itemAt(1)->spacerItem());

        // The order of this list is the order from left to right in the bar. A button that
        // findChild does not find is a null entry here, and the QVERIFY at the top of the loop
        // stops on it.
        const QList<std::pair<QPushButton *, QString>> expected = {
            {part<QPushButton>(w, "run_stop_button"), QStringLiteral("Run the current Python file")},
            {part<QPushButton>(w, "debug_button"), QStringLiteral("Debug the current Python file (F5)")},
            {w.findChild<QPushButton *>(QStringLiteral("output_minimize_button")), QStringLiteral("Minimize output and terminal")},
            {w.findChild<QPushButton *>(QStringLiteral("output_maximize_button")), QStringLiteral("Maximize or restore output")},
            {part<QPushButton>(w, "orientation_button"), QStringLiteral("Move output to the right")}};
        for (int i = 0; i < expected.size(); ++i) {
            QPushButton *button = expected[i].first;
            QVERIFY(button);
            QCOMPARE(row->itemAt(2 + i)->widget(), button);
            QCOMPARE(button->toolTip(), expected[i].second);
            // The buttons show an icon and no text, so the tool tip is the only wording that says
            // what each one does.
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->size(), QSize(32, 24));
            // With size, minimum and maximum all at 32 x 24 the button is fixed, and it fits the
            // bar's fixed height of 32 with room to spare.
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

    // The welcome page: its texts, and its three commands, each with the key of the menu entry it
    // starts. Close Project shows it again after a start that opened something.
    void welcome_page()
    {
        MainWindow &w = *_window;
        w.close_project();
        QCOMPARE(part<QStackedWidget>(w, "editor_stack")->currentWidget(), part<QWidget>(w, "welcome_widget"));

        auto *layout = qobject_cast<QVBoxLayout *>(part<QWidget>(w, "welcome_widget")->layout());
        QVERIFY(layout);
        QCOMPARE(layout->alignment(), Qt::AlignCenter);
        QCOMPARE(layout->spacing(), 8);

        // One entry per layout item: a label's text and style sheet, a spacing ("" and its
        // height), or the commands ("commands").
        const QList<std::pair<QString, QString>> expected = {
            {QStringLiteral("Welcome to Ostrel"), QStringLiteral("font-size: 24px;font-weight: bold;")},
            {QStringLiteral("A simple and lightweight Python Development Environment"), QStringLiteral("font-size: 12px;")},
            {QString(), QStringLiteral("24")},
            {QStringLiteral("Get Started with these commands"), QStringLiteral("font-size: 14px;font-weight: bold;")},
            {QStringLiteral("commands"), QString()},
            {QString(), QStringLiteral("16")},
            {QStringLiteral("To run a Python file, open it and press Ctrl+R: its output appears in the Output panel below."),
             QStringLiteral("font-size: 13px;")},
            {QString(), QStringLiteral("24")},
            {QStringLiteral("Enjoy using Ostrel. Happy coding!"), QStringLiteral("font-size: 13px;")}};
        // Checked before the loop because itemAt returns null past the end, and the loop uses each
        // item without a test of its own.
        QCOMPARE(layout->count(), expected.size());
        QGridLayout *commands = nullptr;
        for (int i = 0; i < expected.size(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            const QString where = QStringLiteral("item %1").arg(i);
            // An empty first field marks a spacing and turns the second into a number: for item 2,
            // {"", "24"}, the item must be a spacer whose size hint is 24 high.
            if (expected[i].first.isEmpty()) {
                QVERIFY2(item->spacerItem(), qPrintable(where));
                QCOMPARE(item->spacerItem()->sizeHint().height(), expected[i].second.toInt());
            } else if (expected[i].first == QLatin1String("commands")) {
                // The grid is kept for the checks after the loop. The expected list has exactly
                // one such entry and the QVERIFY2 below stops on a null cast, so it is set by the
                // time they run.
                commands = qobject_cast<QGridLayout *>(item->layout());
                QVERIFY2(commands, qPrintable(where));
            } else {
                auto *label = qobject_cast<QLabel *>(item->widget());
                QVERIFY2(label, qPrintable(where));
                QCOMPARE(label->text(), expected[i].first);
                QCOMPARE(label->styleSheet(), expected[i].second);
                QCOMPARE(label->alignment(), Qt::AlignCenter);
            }
        }

        // Each text is used twice: as the expected caption of the button in column 0 and as the
        // key for finding the menu entry with the same text.
        const QStringList texts = {QStringLiteral("New Project..."), QStringLiteral("Open Folder..."), QStringLiteral("Open File...")};
        QCOMPARE(commands->rowCount(), texts.size());
        for (int row = 0; row < texts.size(); ++row) {
            auto *button = qobject_cast<QPushButton *>(commands->itemAtPosition(row, 0)->widget());
            auto *keys = qobject_cast<QLabel *>(commands->itemAtPosition(row, 1)->widget());
            QVERIFY(button && keys);
            QCOMPARE(button->text(), texts[row]);
            // The key label is compared with the shortcut the menu entry really has, not with a
            // fixed text, so changing a shortcut in the menu alone makes this fail until the
            // welcome page follows.
            QAction *menu_entry = nullptr;
            for (QAction *action : w.findChildren<QAction *>())
                if (action->text() == texts[row])
                    menu_entry = action;
            QVERIFY2(menu_entry, qPrintable(texts[row]));
            // PortableText spells the keys the same way on every platform, where NativeText would
            // give symbols on macOS.
            QCOMPARE(keys->text(), menu_entry->shortcut().toString(QKeySequence::PortableText));
        }

        // Every layout command comes back to the editor page.
        trigger_action(w, QStringLiteral("Restore Layout"));
        QCOMPARE(part<QStackedWidget>(w, "editor_stack")->currentWidget(), part<QWidget>(w, "editor_page"));
    }

    // The title column holds the part before the dash, which title() passes to em_dash_title. The
    // label column has no star in any row: the modified state appears in the window title alone.
    // The last row shows that folders are dropped and a space in the name is kept.
    void title_data()
    {
        QTest::addColumn<OptionalPath>("path");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::newRow("untitled, unmodified") << OptionalPath() << false << "Untitled" << "Untitled";
        QTest::newRow("untitled, modified") << OptionalPath() << true << "*Untitled" << "Untitled";
        QTest::newRow("file, modified") << OptionalPath(QStringLiteral("p/main.py")) << true << "*main.py" << "main.py";
        QTest::newRow("file, unmodified") << OptionalPath(QStringLiteral("p/main.py")) << false << "main.py" << "main.py";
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
        // Rows without a path leave the window's untitled text in place.
        if (path)
            open_new_file(w, *path);
        editor_of(w)->setPlainText(QStringLiteral("print(1)\n"));
        // This has to come after setPlainText, which resets the document's modified flag to false.
        // The other way round, the two modified rows would lose their star.
        editor_of(w)->document()->setModified(modified);
        // QTRY_COMPARE runs the event loop and tries again until the title matches or its time is
        // up. The label and the badge are then read once.
        QTRY_COMPARE(w.windowTitle(), em_dash_title(title));
        QCOMPARE(part<QLabel>(w, "file_label")->text(), label);
        QCOMPARE(part<QLabel>(w, "error_badge")->text(), QString());
    }

    // The document's modified flag drives the star through the modificationChanged wiring.
    void typing_adds_the_star_at_once()
    {
        MainWindow &w = *_window;
        open_new_file(w, QStringLiteral("p/main.py"));
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("main.py")));
        // "1" is code without an issue: the title shows the star alone.
        QTest::keyClick(editor_of(w), Qt::Key_1);
        // A plain QCOMPARE without waiting: keyClick delivers the key before it returns, so the
        // star must already be there. Clearing the flag below must take it away just as directly.
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("*main.py")));
        editor_of(w)->document()->setModified(false);
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("main.py")));
    }

    // Three misspelt built-in names: three issues, one message each.
    void title_with_issue_count()
    {
        MainWindow &w = *_window;
        open_new_file(w, QStringLiteral("p/main.py"), THREE_ISSUES);
        // The name and the count are separated by four spaces. The title is polled here because
        // the count need not be there as soon as the file is open.
        QTRY_COMPARE(w.windowTitle(), em_dash_title(QStringLiteral("main.py    3")));
        QCOMPARE(part<QLabel>(w, "file_label")->text(), QStringLiteral("main.py"));
        QCOMPARE(part<QLabel>(w, "error_badge")->text(), QStringLiteral("3"));

        // Typing the fix: the count drops to 0 through diagnostics_changed, the star appears.
        QTextCursor cursor(editor_of(w)->document());
        // The text is replaced through a cursor because that counts as an edit and sets the
        // modified flag. setPlainText would clear the flag, and the star expected below would not
        // appear.
        cursor.select(QTextCursor::Document);
        cursor.insertText(QStringLiteral("print(1)\n"));
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("*main.py")));
        QCOMPARE(part<QLabel>(w, "error_badge")->text(), QString());
    }

    // The first size on screens of several sizes, each in a copy of this program started on a
    // screen of that size.
    void first_size_fits_the_screen_data()
    {
        // On 1920x1080 the normal 1200x800 fits. 1366x768 is too low for it. 1280x800 is the edge
        // case: the height equals the screen's exactly, and the window is still expected to start
        // maximised.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << false;
        QTest::newRow("1366x768") << QSize(1366, 768) << true;
        QTest::newRow("1280x800") << QSize(1280, 800) << true;
    }

    void first_size_fits_the_screen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, maximized);
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        // Describes one screen at the origin for Qt's offscreen platform. Equal logical and base
        // DPI and a pixel ratio of 1 keep the scale at 1, so the sizes the child reports compare
        // directly with the ones in the row.
        QVERIFY(write_bytes(config, QStringLiteral("{\"screens\": [{\"name\": \"s\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                                   "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                                        .arg(screen.width())
                                        .arg(screen.height())
                                        .toUtf8()));
        const QString report = dir.filePath(QStringLiteral("size"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The platform plugin is chosen and configured when the application object is created, so
        // a running program cannot change its screen this way. The rest of the environment is
        // copied, as the child may need it to start.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        env.insert(QStringLiteral("OSTREL_FIRST_SIZE_FILE"), report);
        child.setProcessEnvironment(env);
        // The argument names the single test function to run. Without it the child would run the
        // whole suite, this test included, and start children of its own.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("report_first_size")});
        QVERIFY(child.waitForFinished(30000));
        // A Qt Test program exits with the number of failed tests, so 0 also covers the checks
        // made inside report_first_size.
        QCOMPARE(child.exitCode(), 0);
        QFile file(report);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The report has the form "1200 800 0": width, height, and 1 for maximised or 0 for not.
        const QStringList fields = QString::fromLatin1(file.readAll()).split(QLatin1Char(' '));
        QCOMPARE(fields.size(), 3);
        const QSize size(fields.at(0).toInt(), fields.at(1).toInt());
        QCOMPARE(fields.at(2) == QLatin1String("1"), maximized);
        // A maximised window only has to stay within the screen, since its size before showing is
        // not fixed here. An unmaximised one must have exactly the normal size.
        if (maximized)
            QVERIFY(size.width() <= screen.width() && size.height() <= screen.height());
        else
            QCOMPARE(size, QSize(1200, 800));
    }

    // The child side of first_size_fits_the_screen: the size before the window is shown.
    void report_first_size()
    {
        // In an ordinary run of the suite the variable is not set and the test is skipped. Only
        // the parent test sets it, for the child process alone.
        const QString report = QString::fromLocal8Bit(qgetenv("OSTREL_FIRST_SIZE_FILE"));
        if (report.isEmpty())
            QSKIP("run by first_size_fits_the_screen in a copy of this program");
        // A window of its own, built here and never shown, so that the size and the state are
        // those the constructor chose.
        MainWindow w;
        QVERIFY(write_bytes(report, QStringLiteral("%1 %2 %3")
                                        .arg(w.width())
                                        .arg(w.height())
                                        .arg(w.windowState().testFlag(Qt::WindowMaximized) ? 1 : 0)
                                        .toLatin1()));
    }

    // Under the dark theme a disabled menu item is drawn dimmer than an enabled one, and the
    // current bottom tab is the lighter one.
    void theme_marks_disabled_items_and_the_current_tab()
    {
        QMenu menu;
        menu.addAction(QStringLiteral("Enabled item"));
        menu.addAction(QStringLiteral("Disabled item"))->setEnabled(false);
        // The menu never pops up, so what a popup would do is done by hand: polishing applies the
        // style sheet, and only then does sizeHint give the size to draw at.
        menu.ensurePolished();
        menu.resize(menu.sizeHint());
        const QImage items = menu.grab().toImage();
        // Finds the lightest pixel in the rectangle. On a dark background that is the text, so it
        // measures the text colour however little of the area the letters cover. QRect's bottom()
        // and right() lie inside the rectangle, hence the <= in both loops.
        const auto brightest = [&items](const QRect &rect) {
            int best = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    best = std::max(best, qGray(items.pixel(x, y)));
            return best;
        };
        const QList<QAction *> actions = menu.actions();
        // The gap must exceed 40 grey levels: if the enabled text peaks at 200, the disabled one
        // has to stay below 160.
        QVERIFY(brightest(menu.actionGeometry(actions.at(1))) + 40 < brightest(menu.actionGeometry(actions.at(0))));

        MainWindow &w = *_window;
        QTabBar *bar = part<QTabWidget>(w, "bottom_tabs")->tabBar();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage tabs = bar->grab().toImage();
        // The average is taken here, not the peak, because the tabs differ in their background,
        // which fills most of the area. The divisor is at least 1, so an empty rectangle gives no
        // division by zero.
        const auto mean = [&tabs](const QRect &rect) {
            qint64 sum = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    sum += qGray(tabs.pixel(x, y));
            return sum / std::max(1, rect.width() * rect.height());
        };
        QCOMPARE(bar->currentIndex(), 0);
        // Tab 0 must be the current one, as checked just above. It has to be lighter by more than
        // 10 levels: with a mean of 60 for it, the other may reach 49 at most.
        QVERIFY(mean(bar->tabRect(0)) > mean(bar->tabRect(1)) + 10);
    }

    // The window manager cuts a title that is wider than its dialog ("New P... Ostrel").
    void input_dialog_fits_its_title()
    {
        Dialogs::install(nullptr); // the real dialogs
        // The display name is global to the process, so it is saved here and put back after the
        // dialog. Qt appends it to window titles on some platforms, which makes the real title
        // longer than the text passed in.
        const QString display_name = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Ostrel"));
        int width = 0;
        QFont font;
        // Queued before get_text, because that call does not return while the modal dialog is
        // open. The timer fires inside the dialog's own event loop, reads its width and font, and
        // rejects it so that the call can end.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            width = dialog->width();
            font = dialog->font();
            dialog->reject();
        });
        const QString entry = dialogs().get_text(_window.get(), QStringLiteral("New Project Folder"),
                                                 QStringLiteral("Project name:"));
        QGuiApplication::setApplicationDisplayName(display_name);
        // A rejected dialog gives a null string, which differs from an entry that was accepted
        // empty.
        QVERIFY(entry.isNull());
        // The title is measured in bold, in the dialog's own font, and the dialog must be more
        // than 100 pixels wider than that text. On failure the message gives the actual width.
        font.setBold(true);
        QVERIFY2(width > QFontMetrics(font).horizontalAdvance(QStringLiteral("New Project Folder \u2014 Ostrel")) + 100,
                 qPrintable(QString::number(width)));
    }

    // An untitled text shows its underlines but never a count, whatever the editor signals.
    void untitled_text_shows_no_count()
    {
        MainWindow &w = *_window;
        editor_of(w)->setPlainText(QString::fromLatin1(THREE_ISSUES));
        editor_of(w)->document()->setModified(false);
        // Sent by hand with a count of 3, so the test does not depend on when the editor reports
        // by itself. The title and the badge must ignore it as long as there is no file.
        emit editor_of(w)->diagnostics_changed(3);
        QCOMPARE(w.windowTitle(), em_dash_title(QStringLiteral("Untitled")));
        QCOMPARE(part<QLabel>(w, "error_badge")->text(), QString());
        // Underlines are extra selections of the editor. More than one is required, so a single
        // highlight of another kind would not pass for them.
        QVERIFY(editor_of(w)->extraSelections().size() > 1);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// after it, at the end.
OSTREL_TEST_MAIN(TstMainWindowFrame)
#include "tst_main_window_frame.moc"
