// Start-up: --version and --help, the application identity, the icon lines, the theme, the main
// window, then the PATH given on the command line.
#include "core/process_memory.h"
#include "core/version.h"
#include "platform/windows_shell.h"
#include "ui/window/main_window.h"
#include "ui/window/theme.h"
#include "ui/window/translations.h"
#include "ui/window/panel_icons.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

using namespace ostrel;

namespace {

// Set by the start-up benchmark: the program quits right after the main window's first paint.
constexpr const char *QUIT_AFTER_FIRST_PAINT_VARIABLE = "OSTREL_QUIT_AFTER_FIRST_PAINT";
// Set, it makes the start print where the application icon was looked for and whether it loaded:
// a check for packagers. A normal start prints nothing.
constexpr const char *ICON_REPORT_VARIABLE = "OSTREL_ICON_REPORT";

// Quits the application from a zero-delay timer once the watched window has painted, so that the
// paint (and the flush to the screen that follows it in the same pass) completes first.
class QuitAfterFirstPaint final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

void set_windows_app_id()
{
    ostrel::platform::set_app_user_model_id(APP_ID);
}

// The native icon handle applied to the window's taskbar entry, or none (always none off Windows).
std::optional<std::uintptr_t> set_windows_taskbar_icon(QWidget &window, const QString &icon_path)
{
#ifdef Q_OS_WIN
    const std::wstring native_path = QDir::toNativeSeparators(icon_path).toStdWString();
    const std::uintptr_t handle =
        ostrel::platform::apply_taskbar_icon(std::uintptr_t(window.winId()), native_path.c_str());
    if (handle == 0)
        return std::nullopt;
    return handle;
#else
    // Elsewhere the window manager takes the icon from the window itself; asking for a native
    // handle here would only force one into existence.
    Q_UNUSED(window);
    Q_UNUSED(icon_path);
    return std::nullopt;
#endif
}

void describe_options(QCommandLineParser &parser)
{
    // "-reverse" is Qt's option, not -r -e -v ... with a -v among them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Ostrel: a small Python IDE for learners."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("A file to open in the editor, or a folder to open as the project."),
                                 QStringLiteral("[PATH]"));
}

// Answers --version and --help (and -v, -h) before any window system is needed, so that they
// work without a display; returns the exit code then, none for a normal start. Everything else,
// Qt's own options (-platform, -style ...) among them, is left for the check after QApplication.
std::optional<int> answer_information_options(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    describe_options(parser);
    // Unknown options are not errors yet: QApplication takes its own from the same arguments.
    parser.parse(arguments);

    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", APP_NAME, APP_VERSION);
        return 0;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the program as it was started, which needs an application object.
        const QCoreApplication core(argc, argv);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    return std::nullopt;
}

// The PATH argument (empty when none was given), or the exit code of a usage error. Runs once
// QApplication has taken its own options out of the arguments, so whatever option is left is
// unknown.
std::variant<QString, int> path_argument()
{
    QCommandLineParser parser;
    describe_options(parser);
    const QString program = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    const auto usage_error = [&program](const QString &reason) {
        std::fprintf(stderr, "%s: %s Usage: %s [--help] [--version] [PATH]\n", qPrintable(program),
                     qPrintable(reason), qPrintable(program));
        return 2;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return usage_error(parser.errorText());
    const QStringList paths = parser.positionalArguments();
    if (paths.size() > 1)
        return usage_error(QStringLiteral("Only one path can be opened."));
    return paths.value(0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> exit_code = answer_information_options(argc, argv))
        return *exit_code;

    set_windows_app_id();

    // The application name is the window's class on X11 and, with the desktop file name, ties
    // the window to its launcher entry (StartupWMClass); titles keep showing "Ostrel".
    QCoreApplication::setApplicationName(QString::fromLatin1(DESKTOP_APP_ID));
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(APP_NAME));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(APP_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DESKTOP_APP_ID));
    QApplication app(argc, argv);
    // The interface in the language chosen in View > Language, else the system's; English where
    // Ostrel has no translation.
    Translations translations;
    translations.load(interface_locale());
    tune_memory_allocator();
    const std::variant<QString, int> path = path_argument();
    if (const int *exit_code = std::get_if<int>(&path))
        return *exit_code;

    const QString icon_path = get_icon_path();
    const QIcon icon = load_app_icon(icon_path);
    if (qEnvironmentVariableIsSet(ICON_REPORT_VARIABLE)) {
        std::printf("Icon path: %s\n", qPrintable(QDir::toNativeSeparators(icon_path)));
        std::printf("Icon exists: %s\n", QFileInfo::exists(icon_path) ? "True" : "False");
        std::printf("Icon loaded: %s\n", icon.isNull() ? "False" : "True");
        // Flushed now so that a reader of a pipe sees the lines before the window is built.
        std::fflush(stdout);
    }

    QApplication::setWindowIcon(icon);
    // The theme kept in the settings, before the window is built under it.
    const QSettings settings(QString::fromLatin1(SETTINGS_ORGANIZATION), QString::fromLatin1(APP_NAME));
    Theme::instance().apply(
        theme_from_key(settings.value(QString::fromLatin1(THEME_SETTING)).toString()).value_or(ThemeId::Dark));

    MainWindow window;
    window.setWindowIcon(icon);
    if (qEnvironmentVariableIsSet(QUIT_AFTER_FIRST_PAINT_VARIABLE))
        window.installEventFilter(new QuitAfterFirstPaint(&app));
    // Before the window shows, so that it opens with the file or folder already in it.
    if (const QString &given = std::get<QString>(path); !given.isEmpty())
        window.open_path_from_command_line(given);
    window.show();

    if (const std::optional<std::uintptr_t> handle = set_windows_taskbar_icon(window, icon_path))
        QObject::connect(&app, &QCoreApplication::aboutToQuit,
                         [native = *handle] { ostrel::platform::destroy_icon(native); });

    return app.exec();
}
