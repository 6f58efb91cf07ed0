#pragma once
// The resource folder, the application icon path and the named SVG icons of the panel title bars,
// plus the shared look of those title bars.
#include <QIcon>
#include <QSize>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace ostrel {

inline const QSize ICON_SIZE(14, 14);
inline constexpr const char *ICON_RELATIVE_PATH = "assets/ostrel_logo.ico";
// The folder of the panel icons inside the resource folder. (A leading underscore before a capital
// letter is reserved in C++, hence no underscore in this name.)
inline constexpr const char *ICON_DIR_RELATIVE_PATH = "assets/icons";

// The folder that holds assets/: beside the executable when it has one there (the build tree),
// else <executable>/../share/ostrel (an install under any prefix), else the configured data folder.
QString resource_dir();
// Absolute path of the application icon.
QString get_icon_path();
// The application icon read from an image file (.ico, .png): null when the file is missing or holds
// no image that Qt can read. QIcon(path) alone is not null even for a missing file.
QIcon load_app_icon(const QString &path);
// A new QIcon for assets/icons/<name>.svg, drawn in the current theme's colours (the files hold
// the Dark theme's); no checking: the file is read when the icon is first drawn in a theme, and
// a missing file draws nothing.
QIcon panel_icon(const QString &name);

// A 32-pixel-high title bar: caption at the left, then a stretch; add buttons with
// add_panel_button. spacing < 0 keeps the style's default spacing.
QWidget *make_panel_title_bar(const QString &caption, int spacing, QWidget *parent = nullptr);
// A bare icon button in the title-bar style, appended at the bar's right end.
QPushButton *add_panel_button(QWidget *title_bar, const QString &icon_name, const QString &tooltip);

} // namespace ostrel
