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

Translations::Translations(const QString &folder)
    : _folder(folder), _ostrel(std::make_unique<QTranslator>()), _qt(std::make_unique<QTranslator>())
{
    // The resource lives in a static library: make sure it is registered in any program using it.
    init_translations_resource();
}

// A QTranslator takes itself out of the application when it is destroyed.
Translations::~Translations() = default;

bool Translations::load(const QLocale &locale)
{
    QCoreApplication::removeTranslator(_ostrel.get());
    QCoreApplication::removeTranslator(_qt.get());
    // The languages in the user's order of preference. English, the texts' own language, has no
    // file: it ends the search where it comes first ("en:de" stays English).
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            break;
        if (!_ostrel->load(language, QStringLiteral("ostrel"), QStringLiteral("_"), _folder))
            continue;
        QCoreApplication::installTranslator(_ostrel.get());
        // Qt's own texts in the same language, so that its dialogs match the rest of the window.
        if (_qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(_qt.get());
        return true;
    }
    // Fresh, empty translators: the texts are English again after another language.
    _ostrel = std::make_unique<QTranslator>();
    _qt = std::make_unique<QTranslator>();
    return false;
}

QString Translations::loaded_file() const
{
    return _ostrel->filePath();
}

} // namespace ostrel
