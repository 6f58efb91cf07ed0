// Start-up: --version and --help, the application identity, the icon lines, the theme, then the
// main window.
#include "core/version.h"
#include "platform/windows_shell.h"
#include "ui/main_window.h"
#include "ui/theme.h"
#include "ui/panel_icons.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// Set by the start-up benchmark: the program quits right after the main window's first paint.
constexpr const char *QUIT_AFTER_FIRST_PAINT_VARIABLE = "OSTREL_QUIT_AFTER_FIRST_PAINT";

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

// Answers --version and --help (and -v, -h) before any window system is needed, so that they
// work without a display; returns the exit code then, none for a normal start. Other arguments,
// Qt's own (-platform, -style ...) among them, are left to QApplication; files are not used yet.
std::optional<int> answer_information_options(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // "-reverse" is Qt's option, not -r -e -v ... with a -v among them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Ostrel: a small Python IDE for learners."));
    const QCommandLineOption help_option = parser.addHelpOption();
    const QCommandLineOption version_option = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Python files to open."),
                                 QStringLiteral("[files...]"));
    // Unknown options are not errors here: QApplication takes its own from the same arguments.
    parser.parse(arguments);

    if (parser.isSet(version_option)) {
        std::printf("%s %s\n", APP_NAME, APP_VERSION);
        return 0;
    }
    if (parser.isSet(help_option) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the program as it was started, which needs an application object.
        const QCoreApplication core(argc, argv);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    return std::nullopt;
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

    const QString icon_path = get_icon_path();
    const QIcon icon = load_app_icon(icon_path);
    std::printf("Icon path: %s\n", qPrintable(QDir::toNativeSeparators(icon_path)));
    std::printf("Icon exists: %s\n", QFileInfo::exists(icon_path) ? "True" : "False");
    std::printf("Icon loaded: %s\n", icon.isNull() ? "False" : "True");
    // Flushed now so that a reader of a pipe sees the lines before the window is built.
    std::fflush(stdout);

    QApplication::setWindowIcon(icon);
    app.setStyleSheet(dark_style_sheet());

    MainWindow window;
    window.setWindowIcon(icon);
    if (qEnvironmentVariableIsSet(QUIT_AFTER_FIRST_PAINT_VARIABLE))
        window.installEventFilter(new QuitAfterFirstPaint(&app));
    window.show();

    if (const std::optional<std::uintptr_t> handle = set_windows_taskbar_icon(window, icon_path))
        QObject::connect(&app, &QCoreApplication::aboutToQuit,
                         [native = *handle] { ostrel::platform::destroy_icon(native); });

    return app.exec();
}
