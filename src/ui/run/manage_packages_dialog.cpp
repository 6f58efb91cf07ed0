/*
 * Puts a window around pip for one Python interpreter. A click or Return leads to a slot that
 * checks the input and calls the PackageManager; the outcome comes back through the signals wired
 * in the constructor, and a finished or failed operation asks for a new listing that refills the
 * table. When the project has no environment, Install stores the requirement and emits a request
 * instead, and the dialog counts as busy until its owner calls environment_created or
 * environment_failed. Code that changes _creating_environment must call _update_buttons
 * afterwards, because the flag has no signal of its own.
 */
#include "ui/run/manage_packages_dialog.h"

#include "core/run/package_manager.h"
#include "ui/window/dialogs.h"
#include "ui/window/theme.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace ostrel {

namespace {

QPushButton *named_button(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so without this Return in the name field would
    // also click one of them, besides emitting returnPressed.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The manager is a child of the dialog and is deleted with it. No listing starts here; that waits
// for showEvent. The closing _update_buttons call reads the manager, the list, the name field and
// the four buttons, so it must come after they all exist.
ManagePackagesDialog::ManagePackagesDialog(const QString &interpreter, QWidget *parent)
    : QDialog(parent), _manager(new PackageManager(this))
{
    setObjectName(QStringLiteral("manage_packages_dialog"));
    setWindowTitle(tr("Manage Packages"));
    resize(720, 520);
    _manager->set_interpreter(interpreter);

    _list = new QTreeWidget(this);
    _list->setObjectName(QStringLiteral("package_list"));
    _list->setHeaderLabels({tr("Name"), tr("Version"), tr("Summary")});
    _list->setRootIsDecorated(false);
    _list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Name and version take the width of their text, which leaves the rest of the row to the
    // summary.
    _list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    _list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    _name = new QLineEdit(this);
    _name->setObjectName(QStringLiteral("package_name_edit"));
    _name->setPlaceholderText(tr("Package name, for example requests or requests==2.31"));
    _install_button = named_button(tr("Install"), "install_button", this);
    _uninstall_button = named_button(tr("Uninstall"), "uninstall_button", this);
    _upgrade_button = named_button(tr("Upgrade"), "upgrade_button", this);
    _cancel_button = named_button(tr("Cancel"), "cancel_button", this);

    _busy = new QProgressBar(this);
    _busy->setObjectName(QStringLiteral("busy_bar"));
    _busy->setRange(0, 0); // a moving bar: pip does not tell how far it is
    _busy->setTextVisible(false);
    _busy->setMaximumHeight(8);
    _busy->hide();

    _status = new QLabel(this);
    _status->setObjectName(QStringLiteral("status_label"));
    _status->setWordWrap(true);
    _status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    _output = new QPlainTextEdit(this);
    _output->setObjectName(QStringLiteral("pip_output"));
    _output->setReadOnly(true);
    // Beyond 5000 lines the oldest ones are dropped from the top, so a long pip run cannot grow
    // the view without limit.
    _output->setMaximumBlockCount(5000);
    QFont monospace(QStringLiteral("Consolas"));
    // Where Consolas is not installed, the hint makes Qt look for another fixed-width font.
    monospace.setStyleHint(QFont::Monospace);
    _output->setFont(monospace);

    auto *install_row = new QHBoxLayout;
    install_row->addWidget(_name, 1);
    install_row->addWidget(_install_button);
    auto *selected_row = new QHBoxLayout;
    selected_row->addWidget(_uninstall_button);
    selected_row->addWidget(_upgrade_button);
    selected_row->addStretch(1);
    selected_row->addWidget(_cancel_button);
    auto *close_box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *close_button = close_box->button(QDialogButtonBox::Close);
    close_button->setObjectName(QStringLiteral("close_button"));
    // Return in the name field installs; it must not also close the dialog.
    close_button->setAutoDefault(false);
    close_button->setDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(install_row);
    // The list and the output share the spare height 3 to 2; the rows without a stretch factor
    // stay near their preferred height.
    layout->addWidget(_list, 3);
    layout->addLayout(selected_row);
    layout->addWidget(_busy);
    layout->addWidget(_status);
    layout->addWidget(_output, 2);
    layout->addWidget(close_box);

    connect(_install_button, &QPushButton::clicked, this, &ManagePackagesDialog::_install);
    // Return arrives here even while the Install button is disabled, so _install repeats the busy
    // and empty checks itself.
    connect(_name, &QLineEdit::returnPressed, this, &ManagePackagesDialog::_install);
    connect(_uninstall_button, &QPushButton::clicked, this, &ManagePackagesDialog::_uninstall);
    connect(_upgrade_button, &QPushButton::clicked, this, &ManagePackagesDialog::_upgrade);
    connect(_cancel_button, &QPushButton::clicked, _manager, &PackageManager::cancel);
    // reject is virtual, so the Close button reaches the override below, which holds the dialog
    // open while pip works.
    connect(close_box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(_name, &QLineEdit::textChanged, this, &ManagePackagesDialog::_update_buttons);
    connect(_list, &QTreeWidget::itemSelectionChanged, this, &ManagePackagesDialog::_update_buttons);

    connect(_manager, &PackageManager::packages_listed, this, &ManagePackagesDialog::_show_packages);
    connect(_manager, &PackageManager::list_failed, this,
            [this](const QString &reason) { _show_status(reason, true); });
    connect(_manager, &PackageManager::output_ready, this, [this](const QString &text) {
        // Text goes in at the cursor, which a click in the view may have moved. insertPlainText
        // adds no line break, so a line that arrives as "Collec" and "ting" is joined again.
        _output->moveCursor(QTextCursor::End);
        _output->insertPlainText(text);
        _output->verticalScrollBar()->setValue(_output->verticalScrollBar()->maximum());
    });
    connect(_manager, &PackageManager::busy_changed, this, [this](bool busy) {
        // The first listing, when it arrives after an operation began, leaves its outcome shown.
        if (busy)
            _first_listing = false;
        _busy->setVisible(busy);
        _update_buttons();
        if (!busy && _close_when_idle) {
            // Cleared before the queued reject, which checks is_busy again and sets the flag anew
            // if other work has begun by then.
            _close_when_idle = false;
            // After the operation's own signal has been handled.
            QTimer::singleShot(0, this, &ManagePackagesDialog::reject);
        }
    });
    connect(_manager, &PackageManager::operation_finished, this,
            [this](PackageManager::Operation operation, const QString &name) {
                switch (operation) {
                case PackageManager::Operation::Install:
                    _show_status(tr("'%1' was installed.").arg(name), false);
                    _name->clear();
                    break;
                case PackageManager::Operation::Uninstall:
                    _show_status(tr("'%1' was uninstalled.").arg(name), false);
                    break;
                case PackageManager::Operation::Upgrade:
                    _show_status(tr("'%1' was upgraded.").arg(name), false);
                    break;
                case PackageManager::Operation::None:
                    break;
                }
                // By now _first_listing is off, so _show_packages refills the list and leaves the
                // outcome in the status line.
                _manager->list_packages();
            });
    connect(_manager, &PackageManager::operation_failed, this,
            [this](PackageManager::Operation, const QString &, const QString &reason, const QString &) {
                // pip's own lines are already in the output view above.
                _show_status(reason, true);
                // A failed operation is followed by a listing too, so the list shows what pip left
                // behind.
                _manager->list_packages();
            });
    _update_buttons();
}

// A dialog can be shown more than once; _listed_once keeps the focus change and the first listing
// to the first time. set_needs_environment has to be called before that, or the wrong branch is
// taken here.
void ManagePackagesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (_listed_once)
        return;
    _listed_once = true;
    _first_listing = true;
    // Typing a package's name is what the dialog is opened for.
    _name->setFocus(Qt::OtherFocusReason);
    // Nothing is listed without an environment. The first listing is then started by
    // environment_created, directly or after the pending install.
    if (_needs_environment) {
        _first_listing = false;
        _show_status(tr("This project has no Python environment of its own yet: Install creates one first."), false);
        return;
    }
    _show_status(tr("Listing the installed packages…"), false);
    // After the dialog has been drawn: the listing takes a moment.
    QTimer::singleShot(0, _manager, &PackageManager::list_packages);
}

void ManagePackagesDialog::reject()
{
    if (_manager->is_busy()) {
        // Set before cancel, so that a busy_changed(false) emitted during that call already finds
        // it and closes the dialog.
        _close_when_idle = true;
        _manager->cancel();
        _show_status(tr("Stopping pip…"), false);
        return;
    }
    QDialog::reject();
}

void ManagePackagesDialog::_show_packages(const QList<InstalledPackage> &packages)
{
    // Read before clear() deletes the items. The selection is carried over by name: an upgraded
    // package stays selected with its new version, an uninstalled one leaves nothing selected.
    const QString selected = _selected_name();
    _list->clear();
    for (const InstalledPackage &package : packages) {
        auto *item = new QTreeWidgetItem(_list, {package.name, package.version, package.summary});
        item->setToolTip(2, package.summary);
        if (package.name == selected)
            item->setSelected(true);
    }
    // Only the first listing may replace the status: it removes the "Listing" message or says that
    // there are no packages.
    if (_first_listing) {
        _first_listing = false;
        _show_status(packages.isEmpty() ? tr("No packages are installed in this environment yet.") : QString(), false);
    }
    _update_buttons();
}

// An empty style sheet returns the label to its normal colour, so an ordinary message after a
// failure is not shown in the error colour.
void ManagePackagesDialog::_show_status(const QString &text, bool failure)
{
    _status->setText(text);
    // The dialog is modal: the theme cannot change while it shows.
    _status->setStyleSheet(failure ? QStringLiteral("color: %1;").arg(theme_colour(ThemeColour::ErrorText).name()) : QString());
}

void ManagePackagesDialog::set_package_name(const QString &name)
{
    // A changed text emits textChanged, which updates the Install button; nothing is installed
    // until the user asks.
    _name->setText(name);
    _name->setFocus(Qt::OtherFocusReason);
}

void ManagePackagesDialog::set_needs_environment(bool needs)
{
    _needs_environment = needs;
}

void ManagePackagesDialog::environment_created(const QString &interpreter)
{
    _creating_environment = false;
    _needs_environment = false;
    _busy->hide();
    // Must precede the install or listing below, which are meant for the new environment.
    _manager->set_interpreter(interpreter);
    _show_status(tr("This project's Python environment was created."), false);
    // Taking the requirement empties the member, so a later call cannot install it a second time.
    const QString pending = std::exchange(_pending_install, QString());
    // The listing after an install must not replace the install's own outcome.
    _first_listing = pending.isEmpty();
    _update_buttons();
    // With "requests" pending, the install starts and operation_finished or operation_failed does
    // the listing. With nothing pending, or if the manager refuses, the list is read at once.
    if (!pending.isEmpty() && _manager->install(pending)) {
        _show_status(tr("Installing '%1'…").arg(pending), false);
        return;
    }
    _manager->list_packages();
}

void ManagePackagesDialog::environment_failed(const QString &reason)
{
    // _needs_environment stays true and the typed name stays in the field, so Install can be
    // pressed again and asks anew.
    _creating_environment = false;
    _pending_install.clear();
    _busy->hide();
    _show_status(tr("This project's Python environment could not be created: %1").arg(reason), true);
    _update_buttons();
}

void ManagePackagesDialog::_install()
{
    const QString requirement = compact_requirement(_name->text());
    if (requirement.isEmpty() || _manager->is_busy() || _creating_environment)
        return;
    if (_needs_environment) {
        // Checked before the question, so that no environment is created for a name that could not
        // be installed.
        if (!is_valid_requirement(requirement)) {
            _show_status(tr("'%1' is not a package name.").arg(_name->text().trimmed()), true);
            return;
        }
        const QMessageBox::StandardButton answer = dialogs().question(
            this, windowTitle(), tr("This project has no Python environment of its own yet. Create one now?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
        _creating_environment = true;
        _pending_install = requirement;
        _busy->show();
        _show_status(tr("Creating this project's Python environment…"), false);
        _update_buttons();
        // Emitted last: a directly connected owner may answer inside this call, and the flag,
        // requirement and status set above must not overwrite its answer.
        emit create_environment_requested();
        return;
    }
    _output->clear();
    // A busy manager was ruled out above, so a refusal is put down to the name.
    if (!_manager->install(requirement))
        _show_status(tr("'%1' is not a package name.").arg(_name->text().trimmed()), true);
    else
        _show_status(tr("Installing '%1'…").arg(requirement), false);
}

void ManagePackagesDialog::_uninstall()
{
    const QString name = _selected_name();
    if (name.isEmpty())
        return;
    _output->clear();
    // The status changes only if the operation started; its outcome comes later through the
    // manager's signals.
    if (_manager->uninstall(name))
        _show_status(tr("Uninstalling '%1'…").arg(name), false);
}

void ManagePackagesDialog::_upgrade()
{
    const QString name = _selected_name();
    if (name.isEmpty())
        return;
    _output->clear();
    if (_manager->upgrade(name))
        _show_status(tr("Upgrading '%1'…").arg(name), false);
}

// Column 0 holds the name, as _show_packages fills it. An empty result means no selection, and
// callers rely on that.
QString ManagePackagesDialog::_selected_name() const
{
    const QList<QTreeWidgetItem *> selected = _list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

void ManagePackagesDialog::_update_buttons()
{
    // The owner creates the environment on request, so that wait is tracked by the dialog's flag
    // next to the manager's state. While pip runs with a row selected, Install, Uninstall and
    // Upgrade are off and Cancel is on.
    const bool busy = _manager->is_busy() || _creating_environment;
    const bool selected = !_selected_name().isEmpty();
    _install_button->setEnabled(!busy && is_valid_requirement(compact_requirement(_name->text())));
    _uninstall_button->setEnabled(!busy && selected);
    _upgrade_button->setEnabled(!busy && selected);
    _cancel_button->setEnabled(busy);
}

} // namespace ostrel
