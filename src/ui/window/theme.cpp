/*
 * Turns one table, with a row per role and a column per theme, into the colours the application
 * paints with: a style sheet filled from a template, a QPalette, and text formats that remember
 * their role. Theme::apply stores the new theme id, hands palette and sheet to the application,
 * then emits changed. theme_colour reads that stored id, so the recolour functions give a theme's
 * colours once apply has stored it. Lookups go by enum number, so the table, the keys and both
 * enums must keep the same order. The font functions at the end do not depend on the theme.
 */
#include "ui/window/theme.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

// Q_INIT_RESOURCE declares the resource's registration function, which lives in the global
// namespace, so it is used from outside namespace ostrel.
static void init_theme_resource()
{
    Q_INIT_RESOURCE(theme);
}

namespace ostrel {

namespace {

using C = ThemeColour;
// Code is drawn on the editor's background and on its line highlights.
const QList<ThemeColour> ON_CODE = {C::Window, C::CurrentLine, C::Flash, C::ExecutionLine, C::StaleExecutionLine};

// One row per role, in the order of ThemeColour: Dark keeps the program's original look, with the
// colours that read too faintly lightened; the tests check the contrast rules for all three.
const QList<ThemeColourInfo> INFOS = {
    {C::Window, "window", {"#1e1e1e", "#ffffff", "#000000"}, ColourUse::Surface, {}},
    {C::Bar, "bar", {"#2d2d2d", "#f0f0f0", "#000000"}, ColourUse::Surface, {}},
    {C::Border, "border", {"#3c3c3c", "#c8c8c8", "#ffffff"}, ColourUse::Surface, {}},
    {C::ItemSelected, "item_selected", {"#3c3c3c", "#d6d6d6", "#1f4f8f"}, ColourUse::Surface, {}},
    {C::Tab, "tab", {"#252526", "#e8e8e8", "#000000"}, ColourUse::Surface, {}},
    {C::TabSelected, "tab_selected", {"#3c3c3c", "#ffffff", "#1f4f8f"}, ColourUse::Surface, {}},
    {C::ScrollHandle, "scroll_handle", {"#3a3d4a", "#c4c4c4", "#5a5a5a"}, ColourUse::Surface, {}},
    {C::ScrollHandleBorder, "scroll_handle_border", {"#4b4f5d", "#b0b0b0", "#ffffff"}, ColourUse::Surface, {}},
    {C::ScrollHandleHover, "scroll_handle_hover", {"#4e5568", "#a8a8a8", "#7a7a7a"}, ColourUse::Surface, {}},
    {C::ScrollHandlePressed, "scroll_handle_pressed", {"#5c637c", "#8f8f8f", "#9a9a9a"}, ColourUse::Surface, {}},
    {C::Selection, "selection", {"#264f78", "#add6ff", "#0037a8"}, ColourUse::Surface, {}},
    {C::CurrentLine, "current_line", {"#2a2d2e", "#f2f2f2", "#1a1a1a"}, ColourUse::Surface, {}},
    {C::FindMatch, "find_match", {"#44475a", "#f5d76e", "#ff8c00"}, ColourUse::Surface, {}},
    {C::Flash, "flash", {"#2b3b52", "#dbe8f7", "#1a1a3a"}, ColourUse::Surface, {}},
    {C::Occurrence, "occurrence", {"#4c5bff", "#c2c8ff", "#00e5ff"}, ColourUse::Surface, {}},
    {C::ExecutionLine, "execution_line", {"#3a3817", "#fff2a8", "#2e2a00"}, ColourUse::Surface, {}},
    {C::StaleExecutionLine, "stale_execution_line", {"#2c2b24", "#f0ecd8", "#1e1c10"}, ColourUse::Surface, {}},
    {C::ErrorLineMark, "error_line_mark", {"#6b2020", "#f4c7c7", "#800000"}, ColourUse::Surface, {}},
    {C::VariableChanged, "variable_changed", {"#5a4a12", "#fbe7a1", "#3d3000"}, ColourUse::Surface, {}},
    {C::FocusBackground, "focus_background", {"#2d2d2d", "#f0f0f0", "#1f4f8f"}, ColourUse::Surface, {}},
    {C::Text, "text", {"#d4d4d4", "#1f1f1f", "#ffffff"}, ColourUse::Text,
     ON_CODE + QList<ThemeColour>{C::Bar, C::ItemSelected, C::FocusBackground, C::VariableChanged}},
    {C::DimText, "dim_text", {"#bdbdbd", "#3f3f3f", "#ffffff"}, ColourUse::Text, {C::Window}},
    {C::FaintText, "faint_text", {"#8c8c8c", "#616161", "#d0d0d0"}, ColourUse::Text, {C::Window}},
    {C::LineNumber, "line_number", {"#858585", "#6e6e6e", "#d0d0d0"}, ColourUse::Text, {C::Window}},
    {C::TabText, "tab_text", {"#9a9a9a", "#505050", "#e0e0e0"}, ColourUse::Text, {C::Tab}},
    {C::TabSelectedText, "tab_selected_text", {"#ffffff", "#000000", "#ffffff"}, ColourUse::Text, {C::TabSelected}},
    {C::SelectionText, "selection_text", {"#ffffff", "#000000", "#ffffff"}, ColourUse::Text, {C::Selection}},
    {C::MatchText, "match_text", {"#ffffff", "#000000", "#000000"}, ColourUse::Text, {C::FindMatch, C::Occurrence}},
    {C::ErrorLineNumber, "error_line_number", {"#ffffff", "#000000", "#ffffff"}, ColourUse::Text, {C::ErrorLineMark}},
    {C::Keyword, "keyword", {"#cb92c6", "#a700c8", "#ff9cff"}, ColourUse::Text, ON_CODE},
    {C::Builtin, "builtin", {"#4ec9b0", "#1d6f86", "#5ef0d8"}, ColourUse::Text, ON_CODE},
    {C::FunctionName, "function_name", {"#dcdcaa", "#6f5521", "#ffff8a"}, ColourUse::Text, ON_CODE},
    {C::ClassName, "class_name", {"#4ec9b0", "#1d6f86", "#5ef0d8"}, ColourUse::Text, ON_CODE},
    {C::Number, "number", {"#b5cea8", "#06704a", "#c6ffb0"}, ColourUse::Text, ON_CODE},
    {C::String, "string", {"#d39a82", "#a31515", "#ffc38a"}, ColourUse::Text, ON_CODE},
    {C::FormatField, "format_field", {"#9cdcfe", "#001080", "#b0e4ff"}, ColourUse::Text, ON_CODE},
    {C::Comment, "comment", {"#85b171", "#256b29", "#8fe28f"}, ColourUse::Text, ON_CODE},
    {C::Output, "output", {"#00ff00", "#0f6b0f", "#5cff5c"}, ColourUse::Text, {C::Window}},
    {C::OutputError, "output_error", {"#ff5c5c", "#c4161c", "#ff8080"}, ColourUse::Text, {C::Window}},
    {C::Answer, "answer", {"#6cb6ff", "#0451a5", "#8fd0ff"}, ColourUse::Text, {C::Window}},
    {C::Prompt, "prompt", {"#00ff00", "#0f6b0f", "#5cff5c"}, ColourUse::Text, {C::Window}},
    {C::OutputLink, "output_link", {"#4fc1ff", "#005fb8", "#8fd0ff"}, ColourUse::Text, {C::Window}},
    {C::ErrorText, "error_text", {"#ff6b6b", "#c4161c", "#ff8080"}, ColourUse::Text, {C::Window}},
    {C::ErrorCount, "error_count", {"#ffd500", "#7a4200", "#ffff00"}, ColourUse::Text, {C::Window, C::Selection}},
    {C::Issue, "issue", {"#f44747", "#c4161c", "#ff8080"}, ColourUse::Text, {C::Window}},
    {C::DisabledText, "disabled_text", {"#6b6b6b", "#a0a0a0", "#8a8a8a"}, ColourUse::Disabled, {}},
    {C::IssueUnderline, "issue_underline", {"#f44747", "#e51400", "#ff6060"}, ColourUse::Mark, ON_CODE},
    {C::Breakpoint, "breakpoint", {"#e51400", "#e51400", "#ff4040"}, ColourUse::Mark, {C::Window}},
    {C::ExecutionArrow, "execution_arrow", {"#ffcc00", "#b88600", "#ffff00"}, ColourUse::Mark, {C::Window}},
    {C::FocusFrame, "focus_frame", {"#3794ff", "#005fb8", "#00e5ff"}, ColourUse::Mark, {C::Window}},
    {C::FocusBorder, "focus_border", {"#569cd6", "#005fb8", "#00e5ff"}, ColourUse::Mark, {C::Bar, C::FocusBackground}},
    {C::Icon, "icon", {"#d4d4d4", "#424242", "#ffffff"}, ColourUse::Mark, {C::Window}},
    {C::IconRun, "icon_run", {"#4ec94e", "#1e7f1e", "#5cff5c"}, ColourUse::Mark, {C::Window}},
    {C::IconStop, "icon_stop", {"#f44747", "#d32f2f", "#ff6060"}, ColourUse::Mark, {C::Window}},
    {C::IconDebugDot, "icon_debug_dot", {"#e51400", "#d32f2f", "#ff6060"}, ColourUse::Mark, {C::Window}},
};

// Indexed by the number of ThemeId, so a new theme needs its key at the same place here, a colour
// in each row of INFOS and an entry in THEME_IDS. Changing a string makes a key saved earlier
// unknown to theme_from_key.
constexpr const char *KEYS[] = {"dark", "light", "high_contrast"};

// A text role coloured through a dynamic property, for widgets with a style sheet of their own:
// setProperty("theme_colour", "<role name>").
QString property_rules(ThemeId theme)
{
    // For Keyword in the Light theme this adds: QWidget[theme_colour="keyword"] { color: #a700c8;
    // }. The quoted name must equal the value that set_text_colour puts in the property.
    QString rules;
    for (const ThemeColourInfo &info : INFOS) {
        // Surfaces and marks get no rule, so handing such a role to set_text_colour matches
        // nothing generated here.
        if (info.use == ColourUse::Text || info.use == ColourUse::Disabled)
            rules += QStringLiteral("QWidget[theme_colour=\"%1\"] { color: %2; }\n")
                         .arg(QLatin1String(info.name), palette_colour(theme, info.role).name());
    }
    return rules;
}

} // namespace

const QList<ThemeColourInfo> &theme_colour_infos()
{
    // The table is filled while static objects are being constructed. The constructor of a static
    // object in another source file must not rely on it, since the order between source files is
    // not fixed.
    return INFOS;
}

// The role's number picks the row and the theme's number the column: Bar is 1 and Light is 1,
// which gives "#f0f0f0". The role stored in the row is not compared with the one asked for, so a
// row out of place would silently give another role's colour.
QColor palette_colour(ThemeId theme, ThemeColour role)
{
    return QColor(QLatin1String(INFOS.at(int(role)).colours[int(theme)]));
}

QString theme_key(ThemeId theme)
{
    return QString::fromLatin1(KEYS[int(theme)]);
}

std::optional<ThemeId> theme_from_key(const QString &key)
{
    // The match is exact and case-sensitive: "light" gives ThemeId::Light, while "Light" or an
    // empty key gives nullopt and leaves the choice of a default to the caller.
    for (ThemeId id : THEME_IDS) {
        if (key == QLatin1String(KEYS[int(id)]))
            return id;
    }
    return std::nullopt;
}

QString theme_display_name(ThemeId theme)
{
    // There is no default case, so a compiler can warn about a theme without a name; the return at
    // the end is for values outside the enum. The name is translated at the time of the call, so
    // text kept by a caller stays in the old language after a language change.
    switch (theme) {
    case ThemeId::Dark:
        return QCoreApplication::translate("Theme", "Dark");
    case ThemeId::Light:
        return QCoreApplication::translate("Theme", "Light");
    case ThemeId::HighContrast:
        return QCoreApplication::translate("Theme", "High Contrast");
    }
    return QString();
}

QString theme_style_sheet(ThemeId theme)
{
    // The resource lives in this static library: make sure it is registered in any program using it.
    init_theme_resource();
    QFile file(QStringLiteral(":/theme/theme.qss"));
    // Without the template the result is wholly empty: the property rules are left out too, and
    // set_text_colour then has no effect.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString sheet = QString::fromUtf8(file.readAll());
    // The closing brace is part of the searched text, which keeps "@{tab}" from matching the start
    // of "@{tab_text}". In the Dark theme "@{bar}" becomes "#2d2d2d". A name in the template that
    // has no row in INFOS stays there unreplaced.
    for (const ThemeColourInfo &info : INFOS)
        sheet.replace(QStringLiteral("@{%1}").arg(QLatin1String(info.name)), palette_colour(theme, info.role).name());
    // The property rules go last because, between rules of equal specificity, the later one wins.
    return sheet + property_rules(theme);
}

QString dark_style_sheet()
{
    return theme_style_sheet(ThemeId::Dark);
}

QPalette theme_palette(ThemeId theme)
{
    const auto colour = [theme](ThemeColour role) { return palette_colour(theme, role); };
    QPalette palette;
    // setColor without a colour group sets the active, inactive and disabled groups together.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        palette.setColor(role, colour(ThemeColour::Window));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        palette.setColor(role, colour(ThemeColour::Text));
    palette.setColor(QPalette::ToolTipBase, colour(ThemeColour::Bar));
    palette.setColor(QPalette::ToolTipText, colour(ThemeColour::Text));
    palette.setColor(QPalette::Highlight, colour(ThemeColour::Selection));
    palette.setColor(QPalette::HighlightedText, colour(ThemeColour::SelectionText));
    palette.setColor(QPalette::PlaceholderText, colour(ThemeColour::FaintText));
    palette.setColor(QPalette::Link, colour(ThemeColour::OutputLink));
    palette.setColor(QPalette::Mid, colour(ThemeColour::Border));
    // QPalette::Dark is a shade used for drawing frames and has nothing to do with ThemeId::Dark.
    palette.setColor(QPalette::Dark, colour(ThemeColour::Border));
    // This must follow the loop that sets the text roles for the three groups, which would
    // otherwise overwrite the disabled colour with the normal one.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colour(ThemeColour::DisabledText));
    return palette;
}

void set_text_colour(QWidget *widget, ThemeColour role)
{
    // The property holds the role's name, not a colour, so it stays valid across themes: the sheet
    // set by Theme::apply carries the same selector with the new colour.
    widget->setProperty("theme_colour", QString::fromLatin1(INFOS.at(int(role)).name));
}

void set_foreground_role(QTextFormat &format, ThemeColour role)
{
    format.setForeground(theme_colour(role));
    // The number lets recolour_format find the role again later; a colour alone would not do, as
    // several roles share one.
    format.setProperty(FOREGROUND_ROLE_PROPERTY, int(role));
}

void set_background_role(QTextFormat &format, ThemeColour role)
{
    format.setBackground(theme_colour(role));
    format.setProperty(BACKGROUND_ROLE_PROPERTY, int(role));
}

bool recolour_format(QTextFormat &format)
{
    // A format without a recorded role keeps its colours. Going from Dark to Light, a Text format
    // holding #d4d4d4 gets #1f1f1f and the result is true; a second call finds them equal and
    // returns false. Breakpoint is #e51400 in both themes, so it counts as unchanged.
    bool changed = false;
    if (format.hasProperty(FOREGROUND_ROLE_PROPERTY)) {
        const QColor wanted = theme_colour(ThemeColour(format.intProperty(FOREGROUND_ROLE_PROPERTY)));
        if (format.foreground().color() != wanted) {
            format.setForeground(wanted);
            changed = true;
        }
    }
    if (format.hasProperty(BACKGROUND_ROLE_PROPERTY)) {
        const QColor wanted = theme_colour(ThemeColour(format.intProperty(BACKGROUND_ROLE_PROPERTY)));
        if (format.background().color() != wanted) {
            format.setBackground(wanted);
            changed = true;
        }
    }
    return changed;
}

void recolour_document(QTextDocument *document)
{
    // Fragments are runs of one format. They are gathered first: a format set while walking
    // would merge fragments under the walk. The text itself is untouched, and the whole pass is
    // one edit, laid out once.
    struct Run
    {
        // The range is half-open, in document positions: a fragment of length 4 at position 10
        // gives from 10 and to 14. The positions stay right while the runs are applied, because
        // changing formats moves no text.
        int from;
        int to;
        QTextCharFormat format;
    };
    QList<Run> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // This is a copy; the document keeps its old format until the cursor writes the new
            // one below.
            QTextCharFormat format = fragment.charFormat();
            if (recolour_format(format))
                runs.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    // When the colours already match, no edit is started and the document is not laid out again.
    if (runs.isEmpty())
        return;
    QTextCursor cursor(document);
    // The edit block also makes the pass a single undo step where the document keeps an undo
    // history.
    cursor.beginEditBlock();
    for (const Run &run : std::as_const(runs)) {
        cursor.setPosition(run.from);
        cursor.setPosition(run.to, QTextCursor::KeepAnchor);
        // setCharFormat replaces the whole format instead of merging. Nothing is lost, since
        // run.format began as the fragment's full format, with its weight, slant and recorded
        // roles.
        cursor.setCharFormat(run.format);
    }
    cursor.endEditBlock();
}

QFont default_text_font(int point_size)
{
    const QString preferred = QStringLiteral("Consolas");
    // The family is looked up first because a QFont made with a missing family is silently
    // replaced by another, which need not be fixed-width.
    QFont font = QFontDatabase::hasFamily(preferred) ? QFont(preferred) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    // The size must be above zero, as QFont requires; installed_text_font makes sure of a usable
    // one by replacing sizes that are not positive.
    font.setPointSize(point_size);
    return font;
}

QFont installed_text_font(const QFont &wanted)
{
    // pointSize() is -1 for a font whose size was set in pixels; the size of the application's
    // default font is used then.
    const int size = wanted.pointSize() > 0 ? wanted.pointSize() : QFont().pointSize();
    if (!QFontDatabase::hasFamily(wanted.family()))
        return default_text_font(size);
    // The font is built anew from family and size, so bold, italic and other attributes of the
    // wanted font are dropped.
    QFont font(wanted.family());
    font.setPointSize(size);
    return font;
}

Theme &Theme::instance()
{
    // Constructed on the first call, with Dark as the current id but nothing applied: until apply
    // runs, theme_colour answers with Dark's colours while the application keeps its own palette
    // and sheet.
    static Theme theme;
    return theme;
}

void Theme::apply(ThemeId id)
{
    // Stored first, so that code run by the calls below, such as a repaint or a slot of changed,
    // already gets the new colours from theme_colour. The same id is not skipped, which lets a
    // first apply of Dark set the palette and sheet. The QApplication must exist by now.
    _current = id;
    // The palette first: the style sheet takes what it leaves open from it.
    QApplication::setPalette(theme_palette(id));
    qApp->setStyleSheet(theme_style_sheet(id));
    // Emitted last: slots that recolour their documents or marks find the application's palette
    // and style sheet already replaced.
    emit changed();
}

} // namespace ostrel
