// The interface's language: Ostrel's texts and Qt's own follow the locale's languages, and fall
// back to English where Ostrel has no translation, and what the window reads back of its own
// texts (the issue links of the Output) works in another language. A test translation
// (tests/data/i18n) holds a few German texts: the File menu's title and the issues' "Line N: ".
#include "file_test_helpers.h"
#include "scripted_dialogs.h"
#include "flow_support.h"
#include "test_support.h"
#include "ui/window/translations.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>

using namespace ostrel;

namespace {

QString first_menu_title()
{
    MainWindow window;
    return window.menuBar()->actions().value(0) ? window.menuBar()->actions().first()->text() : QString();
}

QString cancel_button_text()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

bool qt_has_german()
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
}

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    void follows_the_first_language_ostrel_has_data()
    {
        QTest::addColumn<QString>("languages");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("cancel");
        // A region, or none, finds the language's file.
        QTest::newRow("de_DE") << "de_DE" << true << "&Datei" << "Abbrechen";
        QTest::newRow("de") << "de" << true << "&Datei" << "Abbrechen";
        QTest::newRow("de_AT") << "de_AT" << true << "&Datei" << "Abbrechen";
        // English is the texts' own language: Qt's buttons stay English with them.
        QTest::newRow("en_US") << "en_US" << false << "&File" << "Cancel";
        // No translation of Ostrel's texts: the whole window stays English, Qt's texts too,
        // although Qt has them.
        QTest::newRow("uk_UA") << "uk_UA" << false << "&File" << "Cancel";
        QTest::newRow("C") << "C" << false << "&File" << "Cancel";
    }

    void follows_the_first_language_ostrel_has()
    {
        QFETCH(QString, languages);
        QFETCH(bool, translated);
        QFETCH(QString, menu);
        QFETCH(QString, cancel);
        Translations translations(QStringLiteral(TEST_TRANSLATIONS_DIR));
        QCOMPARE(translations.load(QLocale(languages)), translated);
        QCOMPARE(translations.loaded_file().isEmpty(), !translated);
        QCOMPARE(first_menu_title(), menu);
        if (translated && !qt_has_german())
            QSKIP("Qt's German translation (qt6-translations-l10n) is not installed");
        QCOMPARE(cancel_button_text(), cancel);
    }

    void another_language_replaces_the_first()
    {
        Translations translations(QStringLiteral(TEST_TRANSLATIONS_DIR));
        QVERIFY(translations.load(QLocale(QStringLiteral("de_DE"))));
        QCOMPARE(first_menu_title(), QStringLiteral("&Datei"));
        // Back to English: nothing of the German texts lingers, Qt's own included.
        QVERIFY(!translations.load(QLocale(QLocale::English)));
        QCOMPARE(first_menu_title(), QStringLiteral("&File"));
        QCOMPARE(cancel_button_text(), QStringLiteral("Cancel"));
        QVERIFY(translations.load(QLocale(QStringLiteral("de_DE"))));
        QCOMPARE(first_menu_title(), QStringLiteral("&Datei"));
    }

    void destroyed_translations_leave_english()
    {
        {
            Translations translations(QStringLiteral(TEST_TRANSLATIONS_DIR));
            QVERIFY(translations.load(QLocale(QStringLiteral("de_DE"))));
        }
        QCOMPARE(first_menu_title(), QStringLiteral("&File"));
    }

    void an_issue_link_goes_to_its_line_in_another_language()
    {
        Translations translations(QStringLiteral(TEST_TRANSLATIONS_DIR));
        QVERIFY(translations.load(QLocale(QStringLiteral("de_DE"))));
        QTemporaryDir dir;
        const QString project = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/proj");
        const QString file = project + QStringLiteral("/main.py");
        put_bytes(file, "x = 1\nif x\n    pass\n");
        std::unique_ptr<MainWindow> window;
        flow::make_active_window(window);
        window->open_folder(project);
        window->open_file(file);
        // A syntax error: the run lists it and does not start Python.
        window->run_file();
        InlineInputOutput *output = output_panel_of(*window);
        QTRY_VERIFY(output->toPlainText().contains(QStringLiteral("\u2022 Zeile 2: ")));

        const QTextCursor found = output->document()->find(QStringLiteral("Zeile 2: "));
        QTextCursor at(output->document());
        at.setPosition(found.selectionStart() + 2);
        output->setTextCursor(at);
        output->ensureCursorVisible();
        QTest::mouseClick(output->viewport(), Qt::LeftButton, Qt::NoModifier, output->cursorRect(at).center() + QPoint(2, 0));
        CodeEditor *editor = editor_of(*window);
        QCOMPARE(editor->textCursor().blockNumber() + 1, 2);
        QTRY_VERIFY(editor->hasFocus());
        flow::close_window(window, 5000);
    }

    // The program's own translations, built into the library: each locale finds its language's
    // file, the region picking between a language's variants where Ostrel has them.
    void a_locale_finds_the_shipped_translation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");
        QTest::newRow("de_DE") << "de_DE" << ":/i18n/ostrel_de.qm";
        QTest::newRow("es_MX") << "es_MX" << ":/i18n/ostrel_es.qm";
        QTest::newRow("fr_CA") << "fr_CA" << ":/i18n/ostrel_fr.qm";
        QTest::newRow("pt_BR") << "pt_BR" << ":/i18n/ostrel_pt_BR.qm";
        QTest::newRow("uk_UA") << "uk_UA" << ":/i18n/ostrel_uk.qm";
        QTest::newRow("zh_CN") << "zh_CN" << ":/i18n/ostrel_zh_CN.qm";
        // Variants Ostrel has no translation for stay English.
        QTest::newRow("pt_PT") << "pt_PT" << "";
        QTest::newRow("zh_TW") << "zh_TW" << "";
    }

    void a_locale_finds_the_shipped_translation()
    {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        Translations translations;
        QCOMPARE(translations.load(QLocale(locale)), !file.isEmpty());
        QCOMPARE(translations.loaded_file(), file);
    }

    // View > Language offers the system's language, English and every shipped translation by
    // its own name; a choice is kept for the next start, which the window says, and a stored
    // language this build lacks falls back to the system's.
    void the_language_menu_keeps_the_choice_for_the_next_start()
    {
        ScriptedDialogs *dialogs = ScriptedDialogs::install();
        std::unique_ptr<MainWindow> window;
        flow::make_active_window(window);
        auto *menu = window->findChild<QMenu *>(QStringLiteral("language_menu"));
        QVERIFY(menu);
        QStringList names;
        for (QAction *action : menu->actions())
            names << action->text();
        QCOMPARE(names, (QStringList{"System default", "English", "Deutsch", "Español", "Français",
                                     "Português (Brasil)", "Українська", "中文（简体）"}));
        QVERIFY(menu->actions().first()->isChecked());

        menu->actions().at(2)->trigger();
        QCOMPARE(chosen_interface_language(), QStringLiteral("de"));
        QCOMPARE(interface_locale().language(), QLocale::German);
        QCOMPARE(dialogs->calls.size(), 1);
        QCOMPARE(dialogs->calls.first().text, QStringLiteral("Ostrel will be shown in Deutsch the next time it starts."));
        // Choosing the language in use again says nothing.
        menu->actions().at(2)->trigger();
        QCOMPARE(dialogs->calls.size(), 1);

        // A new window shows the stored choice.
        flow::close_window(window, 5000);
        flow::make_active_window(window);
        menu = window->findChild<QMenu *>(QStringLiteral("language_menu"));
        QVERIFY(menu->actions().at(2)->isChecked());
        menu->actions().first()->trigger();
        QCOMPARE(chosen_interface_language(), QString());
        QCOMPARE(interface_locale(), QLocale());
        QCOMPARE(dialogs->calls.last().text, QStringLiteral("Ostrel will follow the system's language the next time it starts."));

        set_chosen_interface_language(QStringLiteral("xx"));
        QCOMPARE(chosen_interface_language(), QString());
        set_chosen_interface_language(QString());
        flow::close_window(window, 5000);
    }

    // A right-to-left interface (-reverse, or a Hebrew or Arabic locale) mirrors the window but
    // not the code: the gutter stays on the left and a line whose comment is Hebrew keeps its
    // `#` first, on the left.
    void code_reads_left_to_right_in_a_mirrored_window()
    {
        qApp->setLayoutDirection(Qt::RightToLeft);
        const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LeftToRight); });
        std::unique_ptr<MainWindow> window;
        flow::make_active_window(window);
        QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
        CodeEditor *editor = editor_of(*window);
        QCOMPARE(editor->layoutDirection(), Qt::LeftToRight);
        editor->setPlainText(QStringLiteral("# \u05e9\u05dc\u05d5\u05dd\nx = 1\n"));
        QTextCursor at(editor->document());
        const int hash_left = editor->cursorRect(at).x();
        at.setPosition(1);
        QVERIFY2(hash_left < editor->cursorRect(at).x(), "the comment's # is not at the line's start");
        QCOMPARE(hash_left, [&] { QTextCursor second(editor->document()->findBlockByNumber(1));
                                  return editor->cursorRect(second).x(); }());
        flow::close_window(window, 5000);
    }
};

OSTREL_TEST_MAIN(TstTranslations)
#include "tst_translations.moc"
