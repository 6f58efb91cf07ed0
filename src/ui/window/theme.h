#pragma once
// The program's themes: Dark (the default), Light and High Contrast. Every colour Ostrel paints is a
// named role of the current theme's palette (ThemeColour); the application style sheet is a
// template filled from the same palette. Theme::instance() holds the theme in use, applies it to
// the application and announces a change, so that widgets keeping colours of their own (text
// formats, highlight layers, painted marks) take the new ones at once.
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QTextFormat>

#include <optional>

class QFont;
class QPalette;
class QTextDocument;
class QWidget;

namespace ostrel {

enum class ThemeId { Dark, Light, HighContrast };
// The settings keys of the theme (theme_key) and of the text font (QFont::toString).
inline constexpr const char *THEME_SETTING = "theme";
inline constexpr const char *TEXT_FONT_SETTING = "text_font";
inline constexpr ThemeId THEME_IDS[] = {ThemeId::Dark, ThemeId::Light, ThemeId::HighContrast};

// The roles of a theme's palette.
enum class ThemeColour {
    // Surfaces that text and marks are drawn on.
    Window,               // every panel, the editor, the consoles, the explorer, the gutter
    Bar,                  // menu bar, menus, status bar, buttons of the welcome page
    Border,               // frames and splitter handles
    ItemSelected,         // the menu entry under the pointer, a hovered button
    Tab,
    TabSelected,
    ScrollHandle,
    ScrollHandleBorder,
    ScrollHandleHover,
    ScrollHandlePressed,
    Selection,            // selected text and rows
    CurrentLine,          // the editor's caret line
    FindMatch,            // the find bar's matches
    Flash,                // a line the editor has just gone to
    Occurrence,           // the occurrences being retyped together
    ExecutionLine,        // the debugger's current line
    StaleExecutionLine,   // the same, once the text was edited since
    ErrorLineMark,        // the gutter row of the line a run failed on
    VariableChanged,      // a variable changed by the last step
    FocusBackground,      // a focused button of the welcome page
    // Text.
    Text,
    DimText,              // secondary text (the explorer's shortcut list, the welcome page's hint)
    FaintText,            // hints
    LineNumber,
    TabText,
    TabSelectedText,
    SelectionText,
    MatchText,            // text on FindMatch and Occurrence
    ErrorLineNumber,      // the line number on ErrorLineMark
    Keyword,
    Builtin,
    FunctionName,
    ClassName,
    Number,
    String,
    FormatField,
    Comment,
    Output,               // a program's normal output
    OutputError,          // its errors
    Answer,               // the learner's answers and commands typed in a console
    Prompt,               // the terminal's prompt
    OutputLink,           // a link offered in the Output ("Install ...")
    ErrorText,            // the issue report, the issue badge, a debugger exception, failures
    ErrorCount,           // the explorer's issue counts
    Issue,                // the gutter number of a line with an issue
    DisabledText,
    // Marks: underlines, gutter marks, frames and icons.
    IssueUnderline,
    Breakpoint,
    ExecutionArrow,
    FocusFrame,
    FocusBorder,
    Icon,
    IconRun,
    IconStop,
    IconDebugDot,
};

// What a role is drawn as: a surface others go on, text, a mark (at least 3:1 against what it
// is drawn on), or disabled text (exempt from the contrast rules).
enum class ColourUse { Surface, Text, Mark, Disabled };

struct ThemeColourInfo
{
    ThemeColour role;
    const char *name; // the role's name in the style sheet template: @{name}
    const char *colours[3]; // Dark, Light, High Contrast
    ColourUse use;
    QList<ThemeColour> backgrounds; // the surfaces text and marks of this role are drawn on
};
// Every role, in the order of ThemeColour.
const QList<ThemeColourInfo> &theme_colour_infos();

QColor palette_colour(ThemeId theme, ThemeColour role);
// The key kept in the settings: "dark", "light", "high_contrast".
QString theme_key(ThemeId theme);
std::optional<ThemeId> theme_from_key(const QString &key);
// The name shown in View > Theme.
QString theme_display_name(ThemeId theme);
// The application style sheet of a theme.
QString theme_style_sheet(ThemeId theme);
QString dark_style_sheet();
// The application palette of a theme, for what the style sheet leaves to the style.
QPalette theme_palette(ThemeId theme);

// Gives a widget's text the role's colour in every theme, through the application style sheet
// (a sheet of the widget's own may set its font; it sets no colour). Set before the widget is
// first shown: the sheet matches it when the widget is polished.
void set_text_colour(QWidget *widget, ThemeColour role);

// Text formats that keep their role: a theme change gives them the new theme's colour.
inline constexpr int FOREGROUND_ROLE_PROPERTY = QTextFormat::UserProperty + 0x5400;
inline constexpr int BACKGROUND_ROLE_PROPERTY = QTextFormat::UserProperty + 0x5401;
// Sets the role's colour of the current theme and records the role.
void set_foreground_role(QTextFormat &format, ThemeColour role);
void set_background_role(QTextFormat &format, ThemeColour role);
// Gives a format with recorded roles the current theme's colours; false when nothing changed.
bool recolour_format(QTextFormat &format);
// The same for every character of a document.
void recolour_document(QTextDocument *document);

// The text font of the editor and the consoles when the user chose none: Consolas where it is
// installed, else the system's fixed-width font, both at `point_size`.
QFont default_text_font(int point_size);
// `wanted` when its family is installed, else the default text font at its size: a family that
// is missing is never left to an unseen fallback.
QFont installed_text_font(const QFont &wanted);

class Theme : public QObject
{
    Q_OBJECT
public:
    static Theme &instance();

    ThemeId id() const { return _current; }
    QColor colour(ThemeColour role) const { return palette_colour(_current, role); }
    // Makes the theme current: the application's palette and style sheet, then `changed`.
    void apply(ThemeId id);

signals:
    void changed();

private:
    Theme() = default;
    ThemeId _current = ThemeId::Dark;
};

// The current theme's colour of a role.
inline QColor theme_colour(ThemeColour role)
{
    return Theme::instance().colour(role);
}

} // namespace ostrel
