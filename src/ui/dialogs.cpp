/*
 * Puts the program's modal dialogs behind one replaceable object. Dialogs::instance() hands out
 * the current implementation and creates one built on Qt's static dialog functions when none is
 * set, while Dialogs::install() swaps in another, such as one that answers without showing a
 * window. Both reach the same owning pointer through installed().
 */
#include "ui/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>

#include <memory>

namespace {

class QtDialogs final : public Dialogs
{
public:
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton default_button) override
    {
        return QMessageBox::question(parent, title, text, buttons, default_button);
    }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::information(parent, title, text);
    }
    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::warning(parent, title, text);
    }
    void critical(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::critical(parent, title, text);
    }
    QString get_text(QWidget *parent, const QString &title, const QString &label, const QString &text) override
    {
        bool ok = false;
        const QString value = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
        // A cancelled box gives a null string. isEmpty() is true both for a cancel and for OK on
        // an empty field.
        return ok ? value : QString();
    }
    QString get_open_file_name(QWidget *parent, const QString &caption, const QString &dir,
                               const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }
    QString get_save_file_name(QWidget *parent, const QString &caption, const QString &dir,
                               const QString &filter, QString *selected_filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter, selected_filter);
    }
    QString get_existing_directory(QWidget *parent, const QString &caption, const QString &dir) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }
};

std::unique_ptr<Dialogs> &installed()
{
    // Built on the first call, so it is ready even for code that runs during static
    // initialization.
    static std::unique_ptr<Dialogs> current;
    return current;
}

} // namespace

Dialogs &Dialogs::instance()
{
    auto &current = installed();
    // Checked on each call, so the Qt dialogs also come back after install(nullptr).
    if (!current)
        current = std::make_unique<QtDialogs>();
    return *current;
}

void Dialogs::install(Dialogs *dialogs)
{
    // Takes ownership and deletes the previous object, so a reference kept from an earlier
    // instance() call dangles after this.
    installed().reset(dialogs);
}
