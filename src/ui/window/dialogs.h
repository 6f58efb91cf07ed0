#pragma once
// The one seam through which every modal dialog of the program goes. The default implementation
// calls Qt's static dialog functions; tests install a scripted implementation (see
// tests/scripted_dialogs.h) that answers from a queue and records what was asked.
#include <QFont>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace ostrel {

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton default_button) = 0;
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void critical(QWidget *parent, const QString &title, const QString &text) = 0;
    // A question answered with one of the named buttons, left to right; default_index is the
    // button Enter presses. Returns the index of the pressed button; closing the box (Escape)
    // presses the last one.
    virtual int ask(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
                    int default_index) = 0;
    // Returns the entered text, or a null QString when the user cancelled.
    virtual QString get_text(QWidget *parent, const QString &title, const QString &label,
                             const QString &text = QString()) = 0;
    // Each file dialog returns the chosen path, or an empty QString when cancelled.
    virtual QString get_open_file_name(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter) = 0;
    // selected_filter, when given, receives the filter the user left selected.
    virtual QString get_save_file_name(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter, QString *selected_filter = nullptr) = 0;
    virtual QString get_existing_directory(QWidget *parent, const QString &caption, const QString &dir) = 0;
    // A font chosen starting from `initial`; none when the user cancelled.
    virtual std::optional<QFont> get_font(QWidget *parent, const QString &title, const QFont &initial) = 0;

    // The implementation in use; never null. install() takes ownership; install(nullptr) restores the default.
    static Dialogs &instance();
    static void install(Dialogs *dialogs);
};

// Widens a dialog so that the window manager can show its whole title, the application's name
// after it included.
void fit_to_title(QWidget *dialog);

// Shorthand used by the widgets.
inline Dialogs &dialogs() { return Dialogs::instance(); }

} // namespace ostrel
