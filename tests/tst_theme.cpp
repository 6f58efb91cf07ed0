// Themes and the text font: every theme's colours read against what they are drawn on, a theme
// chosen in View > Theme recolours what is already shown and is kept, and View > Font... sets the
// family and size of the editor, the Output and the Terminal under the zoom steps.
#include "flow_support.h"
#include "scripted_dialogs.h"
#include "window_probe.h"

#include "ui/editor/line_number_area.h"
#include "ui/run/terminal.h"
#include "ui/window/panel_icons.h"
#include "ui/window/theme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include <cmath>

using namespace ostrel;

namespace {

// WCAG 2.x relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QSettings settings()
{
    return QSettings(QString::fromLatin1(SETTINGS_ORGANIZATION), QString::fromLatin1(APP_NAME));
}

// The colours of an image's opaque pixels, each once.
QSet<QRgb> opaque_colours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y) | 0xff000000u);
        }
    }
    return colours;
}

// Whether some pixel has nearly the colour: the core of anti-aliased text has it within a few steps.
bool has_colour_near(const QImage &image, const QColor &colour, int tolerance = 12)
{
    for (const QRgb pixel : opaque_colours(image)) {
        if (std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
            && std::abs(qBlue(pixel) - colour.blue()) <= tolerance)
            return true;
    }
    return false;
}

} // namespace

class TstTheme : public QObject
{
    Q_OBJECT

    ScriptedDialogs *_dialogs = nullptr;
    std::unique_ptr<MainWindow> _window;
    QTemporaryDir _project;

    QList<QPlainTextEdit *> text_views() const
    {
        return {editor_of(*_window), output_panel_of(*_window), terminal_panel_of(*_window)->view()};
    }

private slots:
    void init()
    {
        _dialogs = ScriptedDialogs::install();
        QVERIFY(_project.isValid());
    }

    void cleanup()
    {
        flow::close_window(_window, 5000);
        Dialogs::install(nullptr);
        Theme::instance().apply(ThemeId::Dark);
        settings().clear(); // the theme, the font and the zoom step start afresh
    }

    void every_text_and_mark_reads_on_its_background_data()
    {
        QTest::addColumn<ThemeId>("theme");
        QTest::addColumn<double>("text_ratio");
        QTest::newRow("Dark") << ThemeId::Dark << 4.5;
        QTest::newRow("Light") << ThemeId::Light << 4.5;
        QTest::newRow("High Contrast") << ThemeId::HighContrast << 7.0;
    }

    // Text at least 4.5:1 (7:1 in High Contrast) against every surface it is drawn on, underlines,
    // marks and icons at least 3:1; disabled text is exempt.
    void every_text_and_mark_reads_on_its_background()
    {
        QFETCH(ThemeId, theme);
        QFETCH(double, text_ratio);
        QStringList failures;
        const QList<ThemeColourInfo> &infos = theme_colour_infos();
        for (int i = 0; i < infos.size(); ++i) {
            const ThemeColourInfo &info = infos.at(i);
            QCOMPARE(int(info.role), i); // the table is looked up by role
            QVERIFY2(QColor(QLatin1String(info.colours[int(theme)])).isValid(), info.name);
            if (info.use == ColourUse::Surface || info.use == ColourUse::Disabled)
                continue;
            QVERIFY2(!info.backgrounds.isEmpty(), info.name);
            const double needed = info.use == ColourUse::Text ? text_ratio : 3.0;
            for (const ThemeColour background : info.backgrounds) {
                const double ratio = contrast(palette_colour(theme, info.role), palette_colour(theme, background));
                if (ratio < needed)
                    failures << QStringLiteral("%1 on %2: %3").arg(QLatin1String(info.name),
                                                                   QLatin1String(infos.at(int(background)).name))
                                    .arg(ratio, 0, 'f', 2);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }

    // Dark is the look Ostrel always had, with the colours that read too faintly lightened.
    void dark_keeps_the_original_look()
    {
        for (const auto &[role, colour] : {std::pair{ThemeColour::Window, "#1e1e1e"}, {ThemeColour::Text, "#d4d4d4"},
                                           {ThemeColour::Bar, "#2d2d2d"}, {ThemeColour::Output, "#00ff00"},
                                           {ThemeColour::ErrorCount, "#ffd500"}})
            QCOMPARE(palette_colour(ThemeId::Dark, role).name(), QString::fromLatin1(colour));
        QVERIFY(contrast(palette_colour(ThemeId::Dark, ThemeColour::OutputError), QColor(0x1e, 0x1e, 0x1e)) >= 4.5);
        QVERIFY(contrast(palette_colour(ThemeId::Dark, ThemeColour::FaintText), QColor(0x1e, 0x1e, 0x1e)) >= 4.5);
        QVERIFY(!dark_style_sheet().contains(QLatin1String("@{")));
        QVERIFY(dark_style_sheet().contains(QLatin1String("background-color: #1e1e1e;")));
    }

    void a_theme_recolours_what_is_shown_data()
    {
        QTest::addColumn<ThemeId>("theme");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Light") << ThemeId::Light << "Light";
        QTest::newRow("High Contrast") << ThemeId::HighContrast << "High Contrast";
    }

    // Switched while a file with an issue, a project's counts and an Output with text are shown:
    // everything takes the new colours at once, and the choice is kept.
    void a_theme_recolours_what_is_shown()
    {
        QFETCH(ThemeId, theme);
        QFETCH(QString, entry);
        put_bytes(_project.filePath(QStringLiteral("main.py")), "import os\nx = 1\npritn(x)\n");
        flow::make_active_window(_window);
        _window->open_path_from_command_line(_project.path());
        CodeEditor *editor = editor_of(*_window);
        QTRY_VERIFY_WITH_TIMEOUT(editor->issue_count() > 0, 10000);
        InlineInputOutput *output = output_panel_of(*_window);
        output->append_output(QStringLiteral("hello\n"), ThemeColour::Output);
        output->append_output(QStringLiteral("ValueError: x\n"), ThemeColour::OutputError);
        output->start_input(false);
        output->replace_input(QStringLiteral("Zoë"));

        QVERIFY(trigger_action(*_window, entry));

        const auto colour = [theme](ThemeColour role) { return palette_colour(theme, role); };
        QCOMPARE(Theme::instance().id(), theme);
        QCOMPARE(qApp->styleSheet(), theme_style_sheet(theme));
        QVERIFY(action_of(*_window, entry)->isChecked());
        QVERIFY(!action_of(*_window, QStringLiteral("Dark"))->isChecked());
        QCOMPARE(settings().value(QString::fromLatin1(THEME_SETTING)).toString(), theme_key(theme));

        // The Output's text, the answer included, and the colour of what is typed next.
        QCOMPARE(flow::colours_of(output), (QStringList{colour(ThemeColour::Output).name(), colour(ThemeColour::OutputError).name(),
                                                        colour(ThemeColour::Answer).name()}));
        QCOMPARE(output->currentCharFormat().foreground().color(), colour(ThemeColour::Answer));
        QCOMPARE(output->input_text(), QStringLiteral("Zoë")); // the answer stays open, as typed
        QCOMPARE(output->palette().color(QPalette::Base), colour(ThemeColour::Window));

        // The syntax colours of the lines shown ("import" is a keyword).
        QTRY_VERIFY(!editor->document()->firstBlock().layout()->formats().isEmpty());
        QTRY_COMPARE(editor->document()->firstBlock().layout()->formats().first().format.foreground().color(),
                     colour(ThemeColour::Keyword));

        // The issue's underline, the caret line, the gutter.
        bool underlined = false;
        bool caret_line = false;
        for (const QTextEdit::ExtraSelection &selection : editor->extraSelections()) {
            if (selection.format.underlineStyle() == QTextCharFormat::WaveUnderline) {
                QCOMPARE(selection.format.underlineColor(), colour(ThemeColour::IssueUnderline));
                underlined = true;
            } else if (selection.format.property(QTextFormat::FullWidthSelection).toBool()) {
                QCOMPARE(selection.format.background().color(), colour(ThemeColour::CurrentLine));
                caret_line = true;
            }
        }
        QVERIFY(underlined && caret_line);
        const QImage gutter = editor->findChild<LineNumberArea *>()->grab().toImage();
        QCOMPARE(QColor(gutter.pixel(1, gutter.height() - 2)), colour(ThemeColour::Window));
        QVERIFY(has_colour_near(gutter, colour(ThemeColour::Issue)));

        // The explorer's count of main.py.
        QTRY_VERIFY(has_colour_near(tree_of(*explorer_of(*_window))->viewport()->grab().toImage(),
                                    colour(ThemeColour::ErrorCount)));

        // The panel icons, drawn in the theme's colours.
        auto *maximize = part<QPushButton>(*_window, "output_maximize_button");
        const QSet<QRgb> icon = opaque_colours(maximize->icon().pixmap(QSize(64, 64)).toImage());
        QVERIFY(icon.contains(colour(ThemeColour::Icon).rgb()));
        QVERIFY(!icon.contains(palette_colour(ThemeId::Dark, ThemeColour::Icon).rgb()));
        auto *run = part<QPushButton>(*_window, "run_stop_button");
        QVERIFY(opaque_colours(run->icon().pixmap(QSize(64, 64)).toImage()).contains(colour(ThemeColour::IconRun).rgb()));

        // Back to Dark: the same text takes Dark's colours again.
        QVERIFY(trigger_action(*_window, QStringLiteral("Dark")));
        QCOMPARE(flow::colours_of(output).first(), palette_colour(ThemeId::Dark, ThemeColour::Output).name());
        QTRY_COMPARE(editor->document()->firstBlock().layout()->formats().first().format.foreground().color(),
                     palette_colour(ThemeId::Dark, ThemeColour::Keyword));
    }

    // A label with a sheet of its own takes its colour from the theme, in every theme.
    void labels_follow_the_theme()
    {
        flow::make_active_window(_window);
        auto *hint = part<QLabel>(*_window, "welcome_run_hint");
        for (const ThemeId theme : THEME_IDS) {
            Theme::instance().apply(theme);
            hint->ensurePolished();
            QCOMPARE(hint->palette().color(QPalette::WindowText), palette_colour(theme, ThemeColour::DimText));
        }
    }

    void fonts_of_the_editor_output_and_terminal()
    {
        // A family other than the one the editor starts with.
        flow::make_active_window(_window);
        const QString start_family = QFontInfo(editor_of(*_window)->font()).family();
        QString family;
        for (const QString &candidate : QFontDatabase::families()) {
            if (candidate != start_family && !QFontDatabase::isPrivateFamily(candidate)) {
                family = candidate;
                break;
            }
        }
        QVERIFY(!family.isEmpty());
        QFont chosen(family);
        chosen.setPointSize(15);

        const auto families = [this] {
            QStringList out;
            for (QPlainTextEdit *view : text_views())
                out << QFontInfo(view->font()).family();
            return out;
        };
        const auto point_sizes = [this] {
            QList<int> out;
            for (QPlainTextEdit *view : text_views())
                out << view->font().pointSize();
            return out;
        };

        // Cancelled, nothing changes.
        const QStringList before = families();
        _dialogs->cancel();
        QVERIFY(trigger_action(*_window, QStringLiteral("Font...")));
        QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("font")});
        QCOMPARE(families(), before);

        _dialogs->answer(chosen);
        QVERIFY(trigger_action(*_window, QStringLiteral("Font...")));
        QCOMPARE(families(), QStringList(3, family));
        QCOMPARE(point_sizes(), QList<int>(3, 15));

        // The zoom steps go on top of the chosen size, and Reset Zoom comes back to it.
        trigger_action(*_window, QStringLiteral("Zoom In"));
        QCOMPARE(point_sizes(), QList<int>(3, 16));
        QCOMPARE(families(), QStringList(3, family));
        trigger_action(*_window, QStringLiteral("Reset Zoom"));
        QCOMPARE(point_sizes(), QList<int>(3, 15));

        // The dialog starts from the font in use; a new window has it (the zoom step on top).
        _dialogs->cancel();
        trigger_action(*_window, QStringLiteral("Font..."));
        QCOMPARE(_dialogs->calls.last().extra, QStringLiteral("%1 15").arg(family));
        trigger_action(*_window, QStringLiteral("Zoom In"));
        QVERIFY(_window->close()); // keeps the zoom step
        flow::close_window(_window, 5000);
        flow::make_active_window(_window);
        QCOMPARE(families(), QStringList(3, family));
        QCOMPARE(point_sizes(), QList<int>(3, 16));
    }

    // A family that is not installed is never left to a silent fallback: the system's
    // fixed-width font is used, at the size asked for.
    void a_missing_family_uses_the_system_fixed_font()
    {
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        QFont missing(QStringLiteral("No Such Family Ostrel"));
        missing.setPointSize(14);
        const QFont used = installed_text_font(missing);
        QCOMPARE(used.family(), fixed.family());
        QCOMPARE(used.pointSize(), 14);
        if (!QFontDatabase::hasFamily(QStringLiteral("Consolas")))
            QCOMPARE(default_text_font(11).family(), fixed.family());

        settings().setValue(QString::fromLatin1(TEXT_FONT_SETTING), missing.toString());
        flow::make_active_window(_window);
        QCOMPARE(editor_of(*_window)->font().family(), fixed.family());
        QCOMPARE(terminal_panel_of(*_window)->view()->font().family(), fixed.family());
        QCOMPARE(editor_of(*_window)->font().pointSize(), 14);
    }
};

OSTREL_TEST_MAIN(TstTheme)
#include "tst_theme.moc"
