#include "ui/window/panel_icons.h"

#include "ui/window/accessible_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ostrel {

namespace {
const char *const TITLE_BUTTON_STYLE =
    "QPushButton { border: none; padding: 0px; margin: 0px; "
    "font-family: DejaVu Sans, Segoe UI, sans-serif; font-size: 12px; font-weight: normal; }";
}

QString resource_dir()
{
    const QString app_dir = QCoreApplication::applicationDirPath();
    if (!app_dir.isEmpty()) {
        // The build tree keeps assets/ beside the executable; an installed program finds its data
        // folder relative to bin/, so an install under any prefix works.
        for (const QString &candidate : {app_dir, QDir(app_dir).filePath(QStringLiteral("../share/ostrel"))}) {
            if (QFileInfo(QDir(candidate).filePath(QStringLiteral("assets"))).isDir())
                return QDir::cleanPath(candidate);
        }
    }
    return QStringLiteral(OSTREL_DATA_DIR);
}

QString get_icon_path()
{
    return QDir(resource_dir()).absoluteFilePath(QString::fromLatin1(ICON_RELATIVE_PATH));
}

QIcon load_app_icon(const QString &path)
{
    QIcon icon(path);
    // The pixmap engine lists one size per image it could decode; none means nothing was read.
    if (icon.availableSizes().isEmpty())
        return QIcon();
    return icon;
}

QIcon panel_icon(const QString &name)
{
    const QDir icon_dir(QDir(resource_dir()).filePath(QString::fromLatin1(ICON_DIR_RELATIVE_PATH)));
    return QIcon(icon_dir.filePath(name + QStringLiteral(".svg")));
}

QWidget *make_panel_title_bar(const QString &caption, int spacing, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setFixedHeight(32);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 0, 4, 0);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->addWidget(new QLabel(caption, bar));
    layout->addStretch();
    return bar;
}

QPushButton *add_panel_button(QWidget *title_bar, const QString &icon_name, const QString &tooltip)
{
    auto *button = new QPushButton(title_bar);
    button->setFixedSize(32, 24);
    button->setIcon(panel_icon(icon_name));
    button->setIconSize(ICON_SIZE);
    button->setContentsMargins(0, 0, 0, 0);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QString::fromLatin1(TITLE_BUTTON_STYLE));
    button->setToolTip(tooltip);
    name_follows_tooltip(button);
    if (auto *layout = qobject_cast<QHBoxLayout *>(title_bar->layout()))
        layout->addWidget(button);
    return button;
}

} // namespace ostrel
