#pragma once
// The translators of the interface: one for Ostrel's own texts (the .qm files built into the
// program's resources under ":/i18n") and one for Qt's own (its dialogs' and buttons' texts, from
// the qtbase_<language>.qm files in Qt's translations folder).
#include <QList>
#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

namespace ostrel {

// A language the interface can be shown in: its code ("de", "pt_BR"; "en" for English, the texts'
// own) and its name in itself ("Deutsch", "中文（简体）").
struct InterfaceLanguage
{
    QString code;
    QString name;
};

// English and every translation built into the program (":/i18n/ostrel_<code>.qm"), in the order
// of their codes after English: the choices of View > Language.
QList<InterfaceLanguage> interface_languages();

// The language chosen in View > Language, kept in the settings: a code of interface_languages(),
// or empty to follow the system's.
QString chosen_interface_language();
void set_chosen_interface_language(const QString &code);

// The locale whose languages the interface follows: the chosen language's, else the system's.
QLocale interface_locale();

class Translations final
{
public:
    // Ostrel's .qm files are looked for in `folder` (another than the program's own in tests).
    explicit Translations(const QString &folder = QStringLiteral(":/i18n"));
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Installs the translations of the first of the locale's languages (in its order of
    // preference) that Ostrel has, with Qt's own texts in that language; with none, the whole
    // interface stays in English. At start the locale is the system's, QLocale(), which follows
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Returns whether Ostrel's texts are translated.
    // Loading again replaces the earlier translations.
    bool load(const QLocale &locale);

    // The file of the loaded translation of Ostrel's texts (":/i18n/ostrel_de.qm"), or empty
    // while the texts are in English.
    QString loaded_file() const;

private:
    QString _folder;
    std::unique_ptr<QTranslator> _ostrel;
    std::unique_ptr<QTranslator> _qt;
};

} // namespace ostrel
