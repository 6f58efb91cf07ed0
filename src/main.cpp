// Start-up: application identity, the icon lines, the theme, then the main window.
#include "platform/windows_shell.h"
#include "ui/main_window.h"
#include "ui/panel_icons.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

int main(int argc, char *argv[])
{
    ostrel::platform::set_app_user_model_id(APP_ID);

    QApplication app(argc, argv);

    const QString icon_path = get_icon_path();
    const QIcon icon(icon_path);
    std::printf("Icon path: %s\n", qPrintable(QDir::toNativeSeparators(icon_path)));
    std::printf("Icon exists: %s\n", QFileInfo::exists(icon_path) ? "True" : "False");
    std::printf("Icon loaded: %s\n", icon.isNull() ? "False" : "True");
    std::fflush(stdout);

    QApplication::setWindowIcon(icon);
    app.setStyleSheet(QString::fromLatin1(DARK_STYLESHEET));

    MainWindow window;
    window.setWindowIcon(icon);
    window.show();

    const std::wstring native_path = QDir::toNativeSeparators(icon_path).toStdWString();
    const std::uintptr_t handle = ostrel::platform::apply_taskbar_icon(std::uintptr_t(window.winId()), native_path.c_str());
    if (handle != 0)
        QObject::connect(&app, &QCoreApplication::aboutToQuit, [handle] { ostrel::platform::destroy_icon(handle); });

    return app.exec();
}
