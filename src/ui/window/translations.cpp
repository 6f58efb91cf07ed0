#include "ui/window/translations.h"

#include "ui/window/main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

// Q_INIT_RESOURCE declares the resource's registration function, which lives in the global
// namespace, so it is used from outside namespace ostrel.
static void init_translations_resource()
{
    Q_INIT_RESOURCE(ostrel_ui_translations);
}

namespace ostrel {

namespace {

const QString LANGUAGE_KEY = QStringLiteral("interface_language");

QSettings language_settings()
{
    return QSettings(QString::fromLatin1(SETTINGS_ORGANIZATION), QString::fromLatin1(APP_NAME));
}

// Each language's name in itself, as a list of languages shows it. Qt's own names are locale
// names ("español de España", "中文（中国）"), not what a learner looks for.
QString own_name(const QString &code)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("zh_CN"), QStringLiteral("中文（简体）")},
    };
    // A language added without a line here is named as Qt names it.
    return names.value(code, QLocale(code).nativeLanguageName());
}

} // namespace

QList<InterfaceLanguage> interface_languages()
{
    init_translations_resource();
    QList<InterfaceLanguage> languages{{QStringLiteral("en"), QStringLiteral("English")}};
    const QStringList files = QDir(QStringLiteral(":/i18n"))
                                  .entryList({QStringLiteral("ostrel_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString code = file.mid(7, file.size() - 7 - 3);
        languages.append({code, own_name(code)});
    }
    return languages;
}

QString chosen_interface_language()
{
    const QString code = language_settings().value(LANGUAGE_KEY).toString();
    for (const InterfaceLanguage &language : interface_languages()) {
        if (language.code == code)
            return code;
    }
    // Nothing chosen, or a language this build no longer has: the system's.
    return QString();
}

void set_chosen_interface_language(const QString &code)
{
    QSettings settings = language_settings();
    if (code.isEmpty())
        settings.remove(LANGUAGE_KEY);
    else
        settings.setValue(LANGUAGE_KEY, code);
}

QLocale interface_locale()
{
    const QString code = chosen_interface_language();
    return code.isEmpty() ? QLocale() : QLocale(code);
}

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
