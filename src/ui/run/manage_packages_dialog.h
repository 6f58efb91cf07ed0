#pragma once
// ManagePackagesDialog: the packages of a project's environment, without a terminal. It lists
// what is installed (name, version, summary), installs a package typed by name (optionally with
// a version, "name==1.0"), uninstalls or upgrades the selected one, and shows pip's output as it
// arrives, a busy bar while pip works and a Cancel button. The work is its PackageManager's; the
// dialog opens at once and fills the list when the listing arrives.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace ostrel {

class PackageManager;
struct InstalledPackage;

class ManagePackagesDialog : public QDialog
{
    Q_OBJECT
public:
    // `interpreter` is the environment's (PythonEnvironment::interpreter_in).
    explicit ManagePackagesDialog(const QString &interpreter, QWidget *parent = nullptr);

    PackageManager *package_manager() const { return _manager; }

    // Puts a package name in the install field (a missing module's package, say).
    void set_package_name(const QString &name);
    // The project has no working environment yet: Install first asks to create one and emits
    // create_environment_requested; the owner answers with environment_created or
    // environment_failed. pip never runs in a Python that is not an environment.
    void set_needs_environment(bool needs);
    void environment_created(const QString &interpreter);
    void environment_failed(const QString &reason);

    // Closing while pip works cancels it first (pip rolls back a half-done install) and closes
    // the dialog when pip has ended.
    void reject() override;

signals:
    void create_environment_requested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void _install();
    void _uninstall();
    void _upgrade();
    void _show_packages(const QList<ostrel::InstalledPackage> &packages);
    void _show_status(const QString &text, bool failure);
    void _update_buttons();
    QString _selected_name() const;

    PackageManager *_manager = nullptr;
    QTreeWidget *_list = nullptr;
    QLineEdit *_name = nullptr;
    QPushButton *_install_button = nullptr;
    QPushButton *_uninstall_button = nullptr;
    QPushButton *_upgrade_button = nullptr;
    QPushButton *_cancel_button = nullptr;
    QProgressBar *_busy = nullptr;
    QLabel *_status = nullptr;
    QPlainTextEdit *_output = nullptr;
    bool _listed_once = false;
    bool _first_listing = false;
    bool _close_when_idle = false;
    bool _needs_environment = false;
    bool _creating_environment = false;
    // The requirement to install once the environment asked for exists.
    QString _pending_install;
};

} // namespace ostrel
