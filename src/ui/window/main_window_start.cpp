// The first things a user meets: the welcome page with its three commands, shown when the start
// restored nothing, and the file or folder named on the command line.
#include "ui/window/main_window.h"

#include "core/files/file_manager.h"
#include "ui/window/dialogs.h"
#include "ui/editor/editor.h"
#include "ui/window/theme.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace ostrel {

namespace {

QLabel *welcome_label(const QString &text, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    return label;
}

// The colours, the border's included, are the theme's (its rules for welcome_button).
const QString WELCOME_BUTTON_STYLE = QStringLiteral("QPushButton { font-size: 13px; padding: 6px 18px; border-radius: 4px; }");

} // namespace

void MainWindow::_build_welcome_page()
{
    _welcome_widget = new QWidget;
    _welcome_widget->setObjectName(QStringLiteral("welcome_widget"));
    _welcome_widget->setAccessibleName(tr("Welcome page"));
    auto *welcome = new QVBoxLayout(_welcome_widget);
    welcome->setAlignment(Qt::AlignCenter);
    welcome->setSpacing(8);
    welcome->addWidget(welcome_label(tr("Welcome to Ostrel"),
                                     QStringLiteral("font-size: 24px;font-weight: bold;"), _welcome_widget));
    welcome->addWidget(welcome_label(tr("A simple and lightweight Python Development Environment"),
                                     QStringLiteral("font-size: 12px;"), _welcome_widget));
    welcome->addSpacing(24);
    welcome->addWidget(welcome_label(tr("Get Started with these commands"),
                                     QStringLiteral("font-size: 14px;font-weight: bold;"), _welcome_widget));

    // One row per command: the button, then its key, which works everywhere in the window.
    auto *commands = new QGridLayout;
    commands->setHorizontalSpacing(16);
    commands->setVerticalSpacing(8);
    struct Command
    {
        const char *name;
        const char *text;
        const char *keys;
        void (MainWindow::*slot)();
    };
    const Command rows[] = {
        {"welcome_new_project", QT_TR_NOOP("New Project..."), "Ctrl+Shift+N", &MainWindow::new_folder},
        {"welcome_open_folder", QT_TR_NOOP("Open Folder..."), "Ctrl+L", &MainWindow::open_folder_dialog},
        {"welcome_open_file", QT_TR_NOOP("Open File..."), "Ctrl+O", &MainWindow::open_file_dialog},
    };
    QPushButton *first = nullptr;
    for (int row = 0; row < int(std::size(rows)); ++row) {
        auto *button = new QPushButton(tr(rows[row].text), _welcome_widget);
        button->setObjectName(QString::fromLatin1(rows[row].name));
        button->setProperty("welcome_button", true);
        button->setStyleSheet(WELCOME_BUTTON_STYLE);
        button->setCursor(Qt::PointingHandCursor);
        // Enter presses the focused button as Space does (outside a dialog a button ignores it).
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, rows[row].slot);
        // The keys as the menus name them, in the interface's language ("Strg+Umschalt+N").
        const QKeySequence sequence(QString::fromLatin1(rows[row].keys), QKeySequence::PortableText);
        auto *keys = new QLabel(sequence.toString(QKeySequence::NativeText), _welcome_widget);
        keys->setStyleSheet(QStringLiteral("font-size: 12px;"));
        set_text_colour(keys, ThemeColour::FaintText);
        commands->addWidget(button, row, 0);
        commands->addWidget(keys, row, 1);
        if (!first)
            first = button;
    }
    welcome->addLayout(commands);
    welcome->setAlignment(commands, Qt::AlignHCenter);
    // Focusing the page focuses its first command, so Enter or Space starts a project at once.
    _welcome_widget->setFocusProxy(first);

    welcome->addSpacing(16);
    auto *run_line = welcome_label(tr("To run a Python file, open it and press Ctrl+R: "
                                                  "its output appears in the Output panel below."),
                                   QStringLiteral("font-size: 13px;"), _welcome_widget);
    set_text_colour(run_line, ThemeColour::DimText);
    run_line->setObjectName(QStringLiteral("welcome_run_hint"));
    welcome->addWidget(run_line);
    welcome->addSpacing(24);
    welcome->addWidget(welcome_label(tr("Enjoy using Ostrel. Happy coding!"),
                                     QStringLiteral("font-size: 13px;"), _welcome_widget));
}

bool MainWindow::_nothing_restored() const
{
    return !_current_folder && !_current_file_path && editor->document()->isEmpty();
}

bool MainWindow::_lies_in_current_project(const QString &path) const
{
    if (!_current_folder)
        return false;
    const QString folder = QFileInfo(*_current_folder).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty())
        return false;
    const QString relative = QDir(folder).relativeFilePath(file);
    return relative != QLatin1String("..") && !relative.startsWith(QLatin1String("../"))
           && !QDir::isAbsolutePath(relative);
}

void MainWindow::open_path_from_command_line(const QString &path)
{
    const QFileInfo info(path);
    const QString absolute = QDir::toNativeSeparators(info.absoluteFilePath());
    if (const std::optional<QString> reason = unreachable_reason(absolute)) {
        statusBar()->showMessage(tr("Could not open %1: %2").arg(absolute, *reason));
        return;
    }
    if (info.isDir()) {
        if (!QDir(absolute).isReadable()) {
            statusBar()->showMessage(tr("Could not open %1: %2").arg(absolute, tr("permission denied")));
            return;
        }
        // A start that brought nothing back begins with the project's usual entry point.
        const bool nothing_open = _nothing_restored();
        open_folder(absolute);
        const QString main_file = QDir(absolute).filePath(QStringLiteral("main.py"));
        if (nothing_open && QFileInfo(main_file).isFile())
            open_file(main_file);
        _focus_current_page();
        return;
    }

    // Read once before anything changes: a file that cannot be opened leaves the start as it was.
    FileError error;
    if (!read_file(absolute, &error)) {
        dialogs().critical(this, QString::fromLatin1(APP_NAME),
                           tr("Could not open file:\n%1\n\n%2").arg(absolute, error.message));
        return;
    }
    // Text the start brought back unsaved is offered for saving before the file replaces it.
    if (!_confirm_discard_changes())
        return;
    // A file of the project that the start reopened keeps that project; any other brings its folder.
    if (!_lies_in_current_project(absolute))
        open_folder(QDir::toNativeSeparators(info.absolutePath()));
    open_file(absolute);
}

} // namespace ostrel
