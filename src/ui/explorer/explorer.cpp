#include "ui/explorer/explorer.h"

#include "core/files/file_operations.h"
#include "core/process_memory.h"
#include "platform/file_manager_reveal.h"
#include "ui/window/dialogs.h"
#include "ui/explorer/error_count_delegate.h"
#include "ui/explorer/explorer_model.h"
#include "ui/window/accessible_names.h"
#include "ui/window/panel_icons.h"
#include "ui/window/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace ostrel {

namespace {

const QString GLYPH_SHOWN = QStringLiteral("\u2581");
const QString GLYPH_HIDDEN = QStringLiteral("\u25A2");
QString tip_shown() { return FileExplorer::tr("Minimize commands list"); }
QString tip_hidden() { return FileExplorer::tr("Restore commands list"); }

constexpr Qt::CaseSensitivity PATH_CASE =
#if defined(Q_OS_WIN)
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

// Component-wise prefix test: "/a/bc" is not inside "/a/b".
bool path_inside(QString path, QString root)
{
#if defined(Q_OS_WIN)
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    root.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    if (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return path.compare(root, PATH_CASE) == 0 || path.startsWith(root + QLatin1Char('/'), PATH_CASE);
}

// The entry name joined to the folder as a relative path; separators in the name make nested paths.
QString join_relative(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Why a name typed for a new or renamed entry cannot be used, or nothing when it can. The rules
// are those of Linux and Windows together, so that a project can be copied between the two:
// none of : * ? " < > | in a name, and no name ending with a dot or a space. Slashes separate
// the folders of a path and are judged by the caller.
QString name_problem(const QString &entry)
{
    static const QString FORBIDDEN = QStringLiteral(":*?\"<>|");
    for (const QChar c : entry) {
        if (FORBIDDEN.contains(c))
            return FileExplorer::tr("A name cannot contain \"%1\".").arg(c);
    }
    for (const QString &part : entry.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        if (part.endsWith(QLatin1Char('.')))
            return FileExplorer::tr("A name cannot end with a dot (\".\"): \"%1\".").arg(part);
        if (part.endsWith(QLatin1Char(' ')))
            return FileExplorer::tr("A name cannot end with a space: \"%1\".").arg(part);
    }
    return QString();
}

// A new file's name without a suffix becomes a Python file, as File > New File makes it.
QString with_python_suffix(const QString &entry)
{
    const QString last = entry.section(QLatin1Char('/'), -1);
    return last.contains(QLatin1Char('.')) ? entry : entry + QStringLiteral(".py");
}

// How long after a folder's listing ended the memory it freed is handed back.
constexpr int RELEASE_AFTER_LISTING_MS = 300;

} // namespace

FileExplorer::FileExplorer(QWidget *parent) : QWidget(parent)
{
    _model = new QFileSystemModel(this);
    _model->setNameFilters({QStringLiteral("*.py"), QStringLiteral("*.txt"), QStringLiteral("*.md"),
                            QStringLiteral("*.json"), QStringLiteral("*.cfg"), QStringLiteral("*.toml")});
    // Files outside the filters stay listed, greyed out; QDir::AllDirs lets every folder through.
    _model->setNameFilterDisables(true);
    _model->setFilter(QDir::NoDotAndDotDot | QDir::AllDirs | QDir::Files);

    _tree = new QTreeView(this);
    _tree->setObjectName(QStringLiteral("explorer_tree"));
    _tree->setAccessibleName(tr("Project files"));
    _view = new ExplorerModel(_model, this);
    _tree->setModel(_view);
    _view->set_issue_counts([this](const QString &path) { return _error_counts.value(path, 0); });
    _tree->setItemDelegate(new ErrorCountDelegate(
        [this](const QModelIndex &index) { return _error_counts.value(_view->file_path(index), 0); }, _tree));
    _tree->setHeaderHidden(true);
    for (int column : {1, 2, 3})
        _tree->hideColumn(column);
    _tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(_tree, &QTreeView::doubleClicked, this, &FileExplorer::_on_double_clicked);
    _tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(_tree, &QTreeView::customContextMenuRequested, this, &FileExplorer::_on_context_menu);

    // The model lists a folder's rows from its own thread, after set_root_folder has returned:
    // rows of the project's parent that arrive late are hidden as they arrive, and once more
    // when the model reports the folder loaded.
    connect(_view, &QAbstractItemModel::rowsInserted, this, &FileExplorer::_hide_other_rows);
    connect(_model, &QFileSystemModel::directoryLoaded, this, [this](const QString &folder) {
        if (_last_hidden_parent.isValid() && _view->file_path(_last_hidden_parent) == folder)
            _hide_other_rows(_last_hidden_parent, 0, _view->rowCount(_last_hidden_parent) - 1);
    });

    // The model makes a listing's file information on its own thread and hands it over in
    // batches; once freed, glibc keeps those pages resident in that thread's heap (about 7 MiB
    // after a parent folder of 3,000 entries, again after each re-listing). They go back to the
    // system shortly after a listing ends, at most once per interval however often it re-lists.
    auto *release_after_listing = new QTimer(this);
    release_after_listing->setSingleShot(true);
    release_after_listing->setInterval(RELEASE_AFTER_LISTING_MS);
    connect(release_after_listing, &QTimer::timeout, this, [] { release_free_memory(); });
    connect(_model, &QFileSystemModel::directoryLoaded, release_after_listing, [release_after_listing] {
        if (!release_after_listing->isActive())
            release_after_listing->start();
    });

    QWidget *title_bar = make_panel_title_bar(tr("Explorer"), -1, this);
    QPushButton *minimize = add_panel_button(title_bar, QStringLiteral("minimize"), tr("Minimize explorer"));
    QPushButton *maximize =
        add_panel_button(title_bar, QStringLiteral("maximize"), tr("Maximize or restore explorer"));
    minimize->setObjectName(QStringLiteral("explorer_minimize"));
    maximize->setObjectName(QStringLiteral("explorer_maximize"));
    connect(minimize, &QPushButton::clicked, this, &FileExplorer::minimize_requested);
    connect(maximize, &QPushButton::clicked, this, &FileExplorer::maximize_requested);

    _commands_section = new QWidget(this);
    _commands_section->setObjectName(QStringLiteral("commands_section"));
    auto *section_layout = new QVBoxLayout(_commands_section);
    section_layout->setContentsMargins(6, 6, 6, 6);
    section_layout->setSpacing(4);
    _commands_section->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    _commands_header = new QWidget(_commands_section);
    auto *header_layout = new QHBoxLayout(_commands_header);
    header_layout->setContentsMargins(0, 0, 0, 0);
    header_layout->setSpacing(4);
    _commands_label = new QLabel(tr("Key Shortcuts"), _commands_header);
    _commands_label->setStyleSheet(QStringLiteral("font-size: 11px; font-weight: bold;"));
    _commands_toggle = new QPushButton(_commands_header);
    _commands_toggle->setObjectName(QStringLiteral("commands_toggle"));
    _commands_toggle->setFixedWidth(28);
    _commands_toggle->setStyleSheet(QStringLiteral("border: none; min-height: 20px;"));
    _commands_toggle->setCursor(Qt::PointingHandCursor);
    _commands_toggle->setToolTip(tip_shown());
    name_follows_tooltip(_commands_toggle);
    connect(_commands_toggle, &QPushButton::clicked, this, &FileExplorer::toggle_commands_section);
    header_layout->addWidget(_commands_label);
    header_layout->addStretch();
    header_layout->addWidget(_commands_toggle);

    _commands_list = new QWidget(_commands_section);
    _commands_list->setObjectName(QStringLiteral("commands_list"));
    _commands_list_layout = new QVBoxLayout(_commands_list);
    _commands_list_layout->setContentsMargins(0, 0, 0, 0);
    _commands_list_layout->setSpacing(2);
    section_layout->addWidget(_commands_header);
    section_layout->addWidget(_commands_list);

    // Items 0 to 3: title bar, tree, key-shortcut section, stretch. The section's toggle takes
    // it out of the layout and puts it back at index 2.
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    _layout->addWidget(title_bar);
    _layout->addWidget(_tree);
    _layout->addWidget(_commands_section);
    _layout->addStretch();
}

// --- tree

void FileExplorer::set_root_folder(const QString &folder)
{
    if (folder.isEmpty()) {
        _project_root.reset();
        _forget_hidden_rows();
        _view->set_listed_root(QString());
        _tree->hide();
        _set_commands_section_shown(false);
        return;
    }

    const QString canonical = QFileInfo(folder).canonicalFilePath();
    _project_root = canonical.isEmpty() ? folder : canonical;

    const QString clean = QDir::cleanPath(folder);
    const QString parent = QFileInfo(clean).absolutePath();
    _forget_hidden_rows();
    // Entries Qt cannot list are added back inside the project only: its parent's other rows stay hidden.
    _view->set_listed_root(clean);

    if (QFileInfo(parent).isDir() && QDir::cleanPath(parent).compare(clean, PATH_CASE) != 0) {
        const QModelIndex parent_index = _view->mapFromSource(_model->setRootPath(parent));
        if (parent_index.isValid()) {
            _tree->setRootIndex(parent_index);
            _kept_row_path = _norm_path(folder);
            _last_hidden_parent = parent_index;
            _hide_other_rows(parent_index, 0, _view->rowCount(parent_index) - 1);
            const QModelIndex project = _view->index_of(folder);
            if (project.isValid()) {
                _tree->expand(project);
                _tree->setCurrentIndex(project);
            }
            _tree->show();
            _set_commands_section_shown(true);
            return;
        }
        // The parent could not be listed: show the folder itself as the root instead.
        const QModelIndex index = _view->mapFromSource(_model->setRootPath(folder));
        _tree->setRootIndex(index);
        _tree->setVisible(index.isValid());
        _set_commands_section_shown(true);
        return;
    }

    // A file-system root has no parent to hide rows in: the root itself is the tree's root.
    const QModelIndex index = _view->mapFromSource(_model->setRootPath(folder));
    if (index.isValid()) {
        _tree->setRootIndex(index);
        _tree->expand(index);
        _tree->show();
    }
    _set_commands_section_shown(true);
}

void FileExplorer::_hide_other_rows(const QModelIndex &parent, int first, int last)
{
    if (!_last_hidden_parent.isValid())
        return;
    if (parent != _last_hidden_parent) {
        // Inside the project: Python's byte-code caches and the project's own environment (a
        // "venv" folder; ".venv" is hidden as every dot-name is) are Python's, not the learner's.
        for (int row = first; row <= last; ++row) {
            const QModelIndex child = _view->index(row, 0, parent);
            const QString path = _view->file_path(child);
            const QString name = path.section(QLatin1Char('/'), -1);
            const bool python_own = (name == QLatin1String("__pycache__") || name == QLatin1String(".venv")
                                     || QFileInfo::exists(path + QStringLiteral("/pyvenv.cfg")))
                                    && QFileInfo(path).isDir();
            if (python_own)
                _tree->setRowHidden(row, parent, true);
        }
        return;
    }
    for (int row = first; row <= last; ++row) {
        const QModelIndex child = _view->index(row, 0, parent);
        _tree->setRowHidden(row, parent, _norm_path(_view->file_path(child)) != _kept_row_path);
    }
}

void FileExplorer::_unhide_all_rows(const QModelIndex &parent)
{
    const int rows = _view->rowCount(parent);
    for (int row = 0; row < rows; ++row)
        _tree->setRowHidden(row, parent, false);
}

void FileExplorer::_forget_hidden_rows()
{
    if (_last_hidden_parent.isValid())
        _unhide_all_rows(_last_hidden_parent);
    _last_hidden_parent = QPersistentModelIndex();
    _kept_row_path.clear();
}

QString FileExplorer::_norm_path(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    QString lexical = QDir::cleanPath(path);
#if defined(Q_OS_WIN)
    lexical = QDir::toNativeSeparators(lexical).toLower();
#endif
    return lexical;
}

void FileExplorer::reveal_path(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (_project_root && path_inside(path, *_project_root)) {
        _select_row(path);
        return;
    }

    // Outside the project the view is re-rooted at the file's folder. The project's parent may
    // be that folder or lie below it, so its hidden rows are shown again: otherwise the very file
    // being revealed could sit in a hidden row.
    const QString folder = QFileInfo(path).absolutePath();
    _forget_hidden_rows();
    const QModelIndex index = _view->mapFromSource(_model->setRootPath(folder));
    if (index.isValid()) {
        _view->set_listed_root(folder);
        _tree->setRootIndex(index);
    } else {
        const std::optional<QString> project = _project_root;
        const bool tree_visible = !_tree->isHidden();
        set_root_folder(folder);
        _project_root = project;
        _tree->setVisible(tree_visible);
    }
    _select_row(path);
}

void FileExplorer::focus_tree()
{
    if (!_tree->currentIndex().isValid() && _view->rowCount(_tree->rootIndex()) > 0)
        _tree->setCurrentIndex(_view->index(0, 0, _tree->rootIndex()));
    _tree->setFocus(Qt::ShortcutFocusReason);
}

void FileExplorer::_select_row(const QString &path)
{
    QModelIndex row = _view->index_of(path);
    if (!row.isValid()) {
        const QFileInfo info(path);
        const QModelIndex parent = _view->index_of(info.absolutePath());
        if (parent.isValid()) {
            const QString name = info.fileName();
            const int rows = _view->rowCount(parent);
            for (int r = 0; r < rows; ++r) {
                const QModelIndex child = _view->index(r, 0, parent);
                if (child.data().toString() == name) {
                    row = child;
                    break;
                }
            }
        }
    }
    if (!row.isValid())
        return;

    // Only the folders between the tree's root and the row open: a folder above the root that
    // counts as expanded is listed and watched by the view as it scrolls (for a project in
    // /tmp, thousands of entries and their re-listing whenever another process changes them).
    QList<QModelIndex> ancestors;
    const QModelIndex root = _tree->rootIndex();
    for (QModelIndex a = row.parent(); a.isValid() && a != root; a = a.parent())
        ancestors.prepend(a);
    for (const QModelIndex &a : std::as_const(ancestors))
        _tree->expand(a);
    _tree->setCurrentIndex(row);
    _tree->scrollTo(row);
}

void FileExplorer::set_error_count(const QString &path, int count)
{
    if (count <= 0)
        _error_counts.remove(path);
    else
        _error_counts.insert(path, count);
    _view->issue_count_changed(path);
    _tree->viewport()->update();
}

void FileExplorer::_on_double_clicked(const QModelIndex &index)
{
    const QString path = _view->file_path(index);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).isFile()) {
        emit file_double_clicked(path);
        return;
    }
    // A name that is not valid UTF-8 reads with U+FFFD: the document could neither be read under
    // that text nor saved back to its own name, so it is not opened, and the user is told why.
    if (path.contains(QChar::ReplacementCharacter) && !is_folder(path)) {
        dialogs().critical(this, tr("Error"),
                           tr("Could not open file:\n%1\n\nIts name is not valid UTF-8 text, so it cannot be "
                              "opened or saved under that name. Rename it first.")
                               .arg(path));
    }
}

// --- file operations

void FileExplorer::_on_context_menu(const QPoint &pos)
{
    const QModelIndex index = _tree->indexAt(pos);
    if (!index.isValid())
        return;
    const std::unique_ptr<QMenu> menu(context_menu_for(_view->file_path(index)));
    menu->exec(_tree->viewport()->mapToGlobal(pos));
}

QMenu *FileExplorer::context_menu_for(const QString &path)
{
    auto *menu = new QMenu(this);
    const auto add = [this, menu](const QString &text, auto operation) {
        QAction *action = menu->addAction(text);
        connect(action, &QAction::triggered, this, operation);
    };
    if (is_folder(path)) {
        add(tr("New File"), [this, path] { create_file_in(path); });
        add(tr("New Folder"), [this, path] { create_folder_in(path); });
    }
    add(tr("Rename"), [this, path] { rename_entry(path); });
    add(tr("Delete"), [this, path] { delete_entry(path); });
    menu->addSeparator();
    add(tr("Copy Path"), [this, path] { copy_path(path); });
    add(tr("Reveal in File Manager"), [this, path] { reveal_in_file_manager(path); });
    return menu;
}

void FileExplorer::_refresh(const QString &folder)
{
    // Setting the root path makes the model read the folder again; the tree keeps its root index.
    // A folder whose path is not valid UTF-8 is not the file-system model's to read.
    if (!QFileInfo(folder).isDir() || !_model->setRootPath(folder).isValid())
        emit _model->directoryLoaded(folder);
    // The file-system model cannot see names that are not valid UTF-8: those are read here.
    _view->rescan(folder);
}

void FileExplorer::create_file_in(const QString &folder)
{
    const QString entry = dialogs().get_text(this, tr("New File"), tr("File name:"));
    if (entry.trimmed().isEmpty())
        return;
    if (const QString problem = name_problem(entry); !problem.isEmpty()) {
        dialogs().warning(this, tr("New File"), problem);
        return;
    }
    const QString path = join_relative(folder, with_python_suffix(entry));
    FileError error;
    if (!create_new_file(path, &error)) {
        dialogs().critical(this, tr("Error"), tr("Could not create file:\n%1").arg(error.message));
        return;
    }
    _refresh(folder);
    emit file_created(path);
}

void FileExplorer::create_folder_in(const QString &folder)
{
    const QString name = dialogs().get_text(this, tr("New Folder"), tr("Folder name:"));
    if (name.trimmed().isEmpty())
        return;
    if (const QString problem = name_problem(name); !problem.isEmpty()) {
        dialogs().warning(this, tr("New Folder"), problem);
        return;
    }
    FileError error;
    if (!create_new_folder(join_relative(folder, name), &error)) {
        dialogs().critical(this, tr("Error"), tr("Could not create folder:\n%1").arg(error.message));
        return;
    }
    _refresh(folder);
}

void FileExplorer::rename_entry(const QString &path)
{
    const QFileInfo info(path);
    const QString name = dialogs().get_text(this, tr("Rename"), tr("New name:"), info.fileName());
    if (name.trimmed().isEmpty())
        return;
    // A name with a separator would move the entry elsewhere: that is not a rename.
    if (name.contains(QLatin1Char('/')) || name == QLatin1String("."))
        return;
#if defined(Q_OS_WIN)
    if (name.contains(QLatin1Char('\\')))
        return;
#endif
    if (const QString problem = name_problem(name); !problem.isEmpty()) {
        dialogs().warning(this, tr("Rename"), problem);
        return;
    }
    const QString folder = info.path();
    const QString target = join_relative(folder, name);
    // Renaming the project folder's own row: the row under its new name is the one to keep shown.
    const bool project_row = !_kept_row_path.isEmpty() && _norm_path(path) == _kept_row_path;
    FileError error;
    if (!rename_no_replace(path, target, &error)) {
        dialogs().critical(this, tr("Error"), tr("Could not rename:\n%1").arg(error.message));
        return;
    }
    if (project_row) {
        _kept_row_path = _norm_path(target);
        _project_root = _norm_path(target);
    }
    _refresh(folder);
    emit entry_renamed(path, target);
}

void FileExplorer::delete_entry(const QString &path)
{
    const QString question =
        tr("Are you sure you want to delete %1?").arg(QDir::toNativeSeparators(path));
    if (dialogs().question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No)
        != QMessageBox::Yes)
        return;
    FileError error;
    if (!remove_entry(path, &error)) {
        dialogs().critical(this, tr("Error"), tr("Could not delete:\n%1").arg(error.message));
        return;
    }
    _refresh(QFileInfo(path).path());
    emit entry_deleted(path);
}

void FileExplorer::copy_path(const QString &path)
{
    QApplication::clipboard()->setText(path);
}

void FileExplorer::reveal_in_file_manager(const QString &path)
{
    using namespace ostrel::platform;
    const RevealCommand command = reveal_command(path, current_reveal_platform());
    // Run without blocking: the commands normally hand the work to the file manager and end at
    // once. One that is still running after a few seconds is no longer waited for, but it is not
    // killed either: with some desktops that command is the file manager window the user asked
    // for. Its parent is a holder that is never destroyed, so neither the explorer's end nor the
    // application's (a QProcess that is destroyed kills its command) ends it, and it stays
    // reachable rather than leaked; it deletes itself when the command ends.
    static QObject *const running_commands = new QObject;
    auto *process = new QProcess(running_commands);
    process->setProgram(command.program);
    process->setArguments(command.arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::errorOccurred, this, [this, process, path](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        dialogs().information(this, tr("Reveal"), tr("Could not open file manager for %1").arg(path));
    });
    QTimer::singleShot(_reveal_timeout_ms, this, [this, process] {
        if (_reveal_process == process)
            _reveal_process = nullptr;
    });
    _reveal_process = process;
    process->start();
}

// --- key-shortcut list

namespace {

struct CommandEntry
{
    QString text;
    QString shortcut;
    bool operator==(const CommandEntry &other) const = default;
};

void add_entry(QList<CommandEntry> &entries, const QAction *action)
{
    if (action->isSeparator() || !action->isEnabled())
        return;
    const QString text = QString(action->text()).remove(QLatin1Char('&')).trimmed();
    // Named as the menus name them, in the interface's language ("Strg+N").
    const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
    if (!text.isEmpty() && !shortcut.isEmpty())
        entries.append({text, shortcut});
}

void collect_menu(QList<CommandEntry> &entries, const QMenu *menu, QSet<const QMenu *> &walked)
{
    // A menu reached twice (it is its own submenu somewhere below) is walked once.
    if (!menu || walked.contains(menu))
        return;
    walked.insert(menu);
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        add_entry(entries, action);
        if (action->menu())
            collect_menu(entries, action->menu(), walked);
    }
}

} // namespace

void FileExplorer::populate_commands(const QList<QAction *> &menu_bar_actions)
{
    for (int i = _commands_list_layout->count() - 1; i >= 0; --i) {
        QLayoutItem *item = _commands_list_layout->takeAt(i);
        delete item->widget();
        delete item;
    }

    QList<CommandEntry> collected;
    QSet<const QMenu *> walked;
    for (const QAction *top : menu_bar_actions) {
        if (top && top->menu())
            collect_menu(collected, top->menu(), walked);
    }

    QList<CommandEntry> entries;
    for (const CommandEntry &entry : std::as_const(collected)) {
        if (!entries.contains(entry))
            entries.append(entry);
    }

    for (const CommandEntry &entry : std::as_const(entries)) {
#if defined(Q_OS_WIN)
        if (entry.shortcut.startsWith(QLatin1String("Meta")))
            continue;
#endif
        auto *label = new QLabel(entry.text + QStringLiteral("    ") + entry.shortcut, _commands_list);
        label->setStyleSheet(QStringLiteral("font-size: 11px;"));
        set_text_colour(label, ThemeColour::DimText);
        _commands_list_layout->addWidget(label);
    }
    if (entries.isEmpty()) {
        auto *label = new QLabel(tr("No commands available"), _commands_list);
        label->setStyleSheet(QStringLiteral("font-size: 11px;"));
        set_text_colour(label, ThemeColour::FaintText);
        _commands_list_layout->addWidget(label);
    }
}

bool FileExplorer::commands_section_shown() const
{
    return !_commands_section->isHidden();
}

void FileExplorer::_insert_commands_section()
{
    if (_commands_section_in_layout)
        return;
    _layout->insertWidget(2, _commands_section);
    _commands_section_in_layout = true;
}

void FileExplorer::_set_commands_section_shown(bool shown)
{
    const bool was_shown = !_commands_section->isHidden();
    // A section shown while out of the layout would float over the tree at its old place.
    if (shown && !_commands_section_in_layout) {
        _insert_commands_section();
        _layout->setStretch(1, 0);
        _layout->setStretch(2, 0);
    }
    _commands_section->setVisible(shown);
    _commands_toggle->setText(shown ? GLYPH_SHOWN : GLYPH_HIDDEN);
    _commands_toggle->setToolTip(shown ? tip_shown() : tip_hidden());
    if (was_shown != shown)
        emit commands_visibility_changed(shown);
}

void FileExplorer::toggle_commands_section()
{
    if (_commands_section->isVisible()) {
        if (_commands_section_in_layout) {
            const int index = _layout->indexOf(_commands_section);
            if (index >= 0)
                delete _layout->takeAt(index);
            _commands_section_in_layout = false;
        }
        _commands_section->hide();
        _commands_toggle->setText(GLYPH_HIDDEN);
        _commands_toggle->setToolTip(tip_hidden());
        _tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        _layout->setStretch(1, 1);
        _layout->setStretch(2, 0);
        _layout->invalidate();
        updateGeometry();
        emit commands_visibility_changed(false);
        return;
    }

    _insert_commands_section();
    _commands_section->show();
    _commands_toggle->setText(GLYPH_SHOWN);
    _commands_toggle->setToolTip(tip_shown());
    _tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    _layout->setStretch(1, 0);
    _layout->setStretch(2, 0);
    _layout->invalidate();
    updateGeometry();
    emit commands_visibility_changed(true);
}

void FileExplorer::restore_commands_section()
{
    if (_project_root && !_commands_section->isVisible())
        toggle_commands_section();
}

} // namespace ostrel
