// Start-up: application identity, the icon lines, the theme, then the main window.
#include "platform/windows_shell.h"
#include "ui/main_window.h"
#include "ui/theme.h"
#include "ui/panel_icons.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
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

} // namespace

int main(int argc, char *argv[])
{
    set_windows_app_id();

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
