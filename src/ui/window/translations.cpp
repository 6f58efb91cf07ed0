#include "ui/window/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Q_INIT_RESOURCE declares the resource's registration function, which lives in the global
// namespace, so it is used from outside namespace ostrel.
static void init_translations_resource()
{
    Q_INIT_RESOURCE(ostrel_ui_translations);
}

namespace ostrel {

namespace {

constexpr const char *RESOURCE_FOLDER = ":/i18n";

} // namespace

Translations::Translations()
    : _ostrel(new QTranslator(QCoreApplication::instance()))
    , _qt(new QTranslator(QCoreApplication::instance()))
{
    // The resource lives in a static library: make sure it is registered in any program using it.
    init_translations_resource();
}

bool Translations::load(const QLocale &locale)
{
    QCoreApplication::removeTranslator(_ostrel);
    QCoreApplication::removeTranslator(_qt);
    // The languages in the user's order of preference: English, the texts' own language, has no
    // file, so it ends the search where it comes first ("en:de" stays English). A failed load
    // leaves a translator empty, so an earlier language's texts never linger.
    const QString folder = QString::fromLatin1(RESOURCE_FOLDER);
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            break;
        if (!_ostrel->load(language, QStringLiteral("ostrel"), QStringLiteral("_"), folder))
            continue;
        QCoreApplication::installTranslator(_ostrel);
        // Qt's own texts in the same language, so that its dialogs match the rest of the window.
        if (_qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(_qt);
        return true;
    }
    // Emptied, so that the texts return to English after another language.
    static_cast<void>(_ostrel->load(QString()));
    static_cast<void>(_qt->load(QString()));
    return false;
}

QString Translations::loaded_file() const
{
    return _ostrel->filePath();
}

Translations &install_system_translations()
{
    // Made once and kept for the application's life: its translators belong to the application.
    static Translations translations;
    translations.load(QLocale());
    return translations;
}

} // namespace ostrel
