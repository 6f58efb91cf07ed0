/*
 * Locates the resource folder and builds from it the application icon, the themed panel icons and
 * the title bars that carry them. A panel icon holds just the path of its SVG file. Each time it
 * is painted, the engine asks for the current theme and either takes a finished pixmap from the
 * shared cache or recolours and renders the file. A title bar is made first, and its buttons are
 * then appended one by one to its layout.
 */
#include "ui/window/panel_icons.h"

#include "ui/window/accessible_names.h"
#include "ui/window/theme.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace ostrel {

namespace {
const char *const TITLE_BUTTON_STYLE =
    "QPushButton { border: none; padding: 0px; margin: 0px; "
    "font-family: DejaVu Sans, Segoe UI, sans-serif; font-size: 12px; font-weight: normal; }";

// The colours the icon files are drawn in (the Dark theme's) and the roles they stand for.
struct IconColour
{
    // Matched byte for byte in the SVG text, so a colour written in another case or notation stays
    // as it is in the file.
    const char *in_file;
    ThemeColour role;
};
constexpr IconColour ICON_COLOURS[] = {
    {"#d4d4d4", ThemeColour::Icon},
    {"#4ec94e", ThemeColour::IconRun},
    {"#f44747", ThemeColour::IconStop},
    {"#e51400", ThemeColour::IconDebugDot},
};

// Draws an SVG file with its colours replaced by the current theme's, so that a theme change
// only needs a repaint. Rendered pixmaps are kept in QPixmapCache per theme, size and mode.
class ThemedSvgIconEngine final : public QIconEngine
{
public:
    explicit ThemedSvgIconEngine(const QString &path) : _path(path) {}

    // The path is the whole state; copies share rendered pixmaps through the global cache.
    QIconEngine *clone() const override { return new ThemedSvgIconEngine(_path); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Renders in device pixels and draws in logical ones: a 14x14 icon at ratio 1.5 becomes a
        // 21x21 pixmap, which setDevicePixelRatio presents as 14x14 again, so it stays sharp.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        if (shown.isNull())
            return;
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }

    // Returns a null pixmap for an empty size, an unreadable file or a failed render. Failures are
    // not cached, so the next paint tries the file again. The on/off state is ignored and both
    // look the same.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        const ThemeId theme = Theme::instance().id();
        // Everything that changes the result belongs in the key. With the theme in it, pixmaps of
        // the previous theme are simply not found after a switch, and no clearing is needed.
        const QString key = QStringLiteral("ostrel_icon:%1:%2:%3x%4:%5")
                                .arg(_path)
                                .arg(int(theme))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode));
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            return cached;
        QFile file(_path);
        if (!file.open(QIODevice::ReadOnly))
            return QPixmap();
        QByteArray svg = file.readAll();
        for (const IconColour &colour : ICON_COLOURS)
            svg.replace(colour.in_file, theme_colour(colour.role).name().toLatin1());
        QBuffer buffer(&svg);
        QImageReader reader(&buffer, "svg");
        // Set before reading, so the drawing is rendered at the target size instead of being
        // enlarged as a bitmap. The proportions are not kept: a size of another shape stretches
        // the icon.
        reader.setScaledSize(size);
        QPixmap drawn = QPixmap::fromImage(reader.read());
        if (drawn.isNull())
            return drawn;
        // The style derives the disabled look from the recoloured pixmap. This happens before the
        // insert, so the cache holds the finished result under its own mode.
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

private:
    QString _path;
};

} // namespace

QString resource_dir()
{
    const QString app_dir = QCoreApplication::applicationDirPath();
    if (!app_dir.isEmpty()) {
        // The build tree keeps assets/ beside the executable; an installed program finds its data
        // folder relative to bin/, so an install under any prefix works.
        for (const QString &candidate : {app_dir, QDir(app_dir).filePath(QStringLiteral("../share/ostrel"))}) {
            // Tests for assets inside the candidate, since the executable's own folder exists in
            // an install too and would otherwise always win.
            if (QFileInfo(QDir(candidate).filePath(QStringLiteral("assets"))).isDir())
                return QDir::cleanPath(candidate);
        }
    }
    // The last resort is fixed at build time and returned without checking that it exists.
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
    // QIcon takes ownership of the engine. The name comes without its extension: "orient-left"
    // leads to assets/icons/orient-left.svg.
    return QIcon(new ThemedSvgIconEngine(icon_dir.filePath(name + QStringLiteral(".svg"))));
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
    // Takes up the free width, so buttons added later gather at the right in the order of their
    // calls.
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
    // The button is already a child of the bar. Without a horizontal box layout it is still
    // returned, but nothing positions it.
    if (auto *layout = qobject_cast<QHBoxLayout *>(title_bar->layout()))
        layout->addWidget(button);
    return button;
}

} // namespace ostrel
