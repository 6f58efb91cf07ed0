#pragma once
// The system file-manager command that shows a file or folder, per platform.
#include <QString>
#include <QStringList>

namespace ostrel::platform {

// How the system file manager is asked to show an entry.
enum class RevealPlatform { Windows, MacOS, Other };

struct RevealCommand
{
    QString program;
    QStringList arguments;
};

// The file-manager command for path (a model path, "/" separators) on the given platform.
// Windows' explorer accepts only native separators after "/select,".
RevealCommand reveal_command(const QString &path, RevealPlatform platform);
// The platform this program was built for.
RevealPlatform current_reveal_platform();

} // namespace ostrel::platform
