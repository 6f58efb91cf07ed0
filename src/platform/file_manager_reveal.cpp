/*
 * Builds the program name and arguments that show a path in the file manager, without starting
 * anything; the platform is a parameter, so each variant can be asked for on any system.
 */
#include "platform/file_manager_reveal.h"

#include <QFileInfo>

namespace ostrel::platform {

RevealCommand reveal_command(const QString &path, RevealPlatform platform)
{
    switch (platform) {
    case RevealPlatform::Windows: {
        QString native = path;
        native.replace(QLatin1Char('/'), QLatin1Char('\\'));
        return {QStringLiteral("explorer"), {QStringLiteral("/select,"), native}};
    }
    case RevealPlatform::MacOS:
        return {QStringLiteral("open"), {QStringLiteral("-R"), path}};
    case RevealPlatform::Other:
        break;
    }
    // Here the containing folder is opened, with no entry selected: /home/a/b.py gives /home/a.
    return {QStringLiteral("xdg-open"), {QFileInfo(path).path()}};
}

RevealPlatform current_reveal_platform()
{
#if defined(Q_OS_WIN)
    return RevealPlatform::Windows;
#elif defined(Q_OS_MACOS)
    return RevealPlatform::MacOS;
#else
    return RevealPlatform::Other;
#endif
}

} // namespace ostrel::platform
