#pragma once
// The translators of the interface: one for Ostrel's own texts (the .qm files built into the
// program's resources under ":/i18n") and one for Qt's own (its dialogs' and buttons' texts, from
// the qtbase_<language>.qm files in Qt's translations folder).
#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

namespace ostrel {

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
