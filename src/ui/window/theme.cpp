#include "ui/window/theme.h"

#include <QFile>

// Q_INIT_RESOURCE declares the resource's registration function, which lives in the global
// namespace, so it is used from outside namespace ostrel.
static void init_theme_resource()
{
    Q_INIT_RESOURCE(theme);
}

namespace ostrel {

QString dark_style_sheet()
{
    // The resource lives in this static library: make sure it is registered in any program using it.
    init_theme_resource();
    QFile file(QStringLiteral(":/theme/dark.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace ostrel
