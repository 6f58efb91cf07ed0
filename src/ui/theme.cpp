#include "ui/theme.h"

#include <QFile>

QString dark_style_sheet()
{
    // The resource lives in this static library: make sure it is registered in any program using it.
    Q_INIT_RESOURCE(theme);
    QFile file(QStringLiteral(":/theme/dark.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
