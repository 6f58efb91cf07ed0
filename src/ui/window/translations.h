#pragma once
// The translators of the interface: one for Ostrel's own texts (the .qm files built into the
// program's resources under ":/i18n") and one for Qt's own (its dialogs' and buttons' texts, from
// the qtbase_<language>.qm files in Qt's translations folder).
#include <QLocale>
#include <QString>

class QTranslator;

namespace ostrel {

class Translations final
{
public:
    // The translators belong to the application object and live as long as it does.
    Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Installs the translations of the first of the locale's languages (in its order of
    // preference) that Ostrel has, with Qt's own texts in that language; with none, the whole
    // interface stays in English. Returns whether Ostrel's texts are translated. Loading again
    // replaces the earlier translators.
    bool load(const QLocale &locale);

    // The file name of the loaded translation of Ostrel's texts (":/i18n/ostrel_de.qm"), or
    // empty when the texts are in English.
    QString loaded_file() const;

private:
    QTranslator *_ostrel = nullptr;
    QTranslator *_qt = nullptr;
};

// Installs the translators for the system's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as
// QLocale reads them) at start; returns the application's translations, to load another
// language later.
Translations &install_system_translations();

} // namespace ostrel
