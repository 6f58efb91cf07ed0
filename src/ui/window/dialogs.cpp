#include "ui/window/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>

#include <memory>

namespace ostrel {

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
    int ask(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
            int default_index) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
        QList<QAbstractButton *> added;
        for (const QString &name : buttons)
            added.append(box.addButton(name, added.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
        if (added.isEmpty())
            return -1;
        if (default_index >= 0 && default_index < added.size())
            box.setDefaultButton(qobject_cast<QPushButton *>(added.at(default_index)));
        box.setEscapeButton(added.last());
        box.exec();
        const int pressed = int(added.indexOf(box.clickedButton()));
        return pressed >= 0 ? pressed : int(added.size()) - 1;
    }
    QString get_text(QWidget *parent, const QString &title, const QString &label, const QString &text) override
    {
        bool ok = false;
        const QString value = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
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
    static std::unique_ptr<Dialogs> current;
    return current;
}

} // namespace

Dialogs &Dialogs::instance()
{
    auto &current = installed();
    if (!current)
        current = std::make_unique<QtDialogs>();
    return *current;
}

void Dialogs::install(Dialogs *dialogs)
{
    installed().reset(dialogs);
}

} // namespace ostrel
