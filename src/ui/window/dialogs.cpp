#include "ui/window/dialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLayout>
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
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setTextValue(text);
        dialog.setInputMode(QInputDialog::TextInput);
        fit_to_title(&dialog);
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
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
    std::optional<QFont> get_font(QWidget *parent, const QString &title, const QFont &initial) override
    {
        // Every family is offered, not only fixed-width ones: some learners read best in a font
        // made for dyslexia, which is rarely fixed-width.
        bool accepted = false;
        const QFont font = QFontDialog::getFont(&accepted, initial, parent, title);
        return accepted ? std::optional<QFont>(font) : std::nullopt;
    }
};

std::unique_ptr<Dialogs> &installed()
{
    static std::unique_ptr<Dialogs> current;
    return current;
}

} // namespace

void fit_to_title(QWidget *dialog)
{
    // The window manager shows the title with the application's name after it, as Qt sets it,
    // and cuts it short ("New P...") on a dialog sized only to its contents. Room is left for
    // the frame's buttons and its own margins.
    QString shown = dialog->windowTitle();
    const QString application = QGuiApplication::applicationDisplayName();
    if (!application.isEmpty() && !shown.contains(application))
        shown += QStringLiteral(" \u2014 ") + application;
    QFont title_font = dialog->font();
    title_font.setBold(true);
    const int frame_room = 160;
    int wanted = QFontMetrics(title_font).horizontalAdvance(shown) + frame_room;
    // A dialog whose layout fixes its size to the contents (QInputDialog does) ignores its own
    // minimum width: its widest child then carries it.
    QWidget *carrier = dialog;
    (void)dialog->sizeHint(); // builds a layout that is made on demand (QInputDialog's)
    if (dialog->layout() && dialog->layout()->sizeConstraint() == QLayout::SetMinAndMaxSize) {
        if (auto *field = dialog->findChild<QLineEdit *>()) {
            const QMargins margins = dialog->layout()->contentsMargins();
            carrier = field;
            wanted -= margins.left() + margins.right();
        }
    }
    carrier->setMinimumWidth(qMax(carrier->minimumWidth(), wanted));
}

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
