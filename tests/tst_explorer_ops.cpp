// The explorer's context menu and its six file operations on real temporary folders, through the
// scripted dialog seam: success and failure of each, nothing existing destroyed, symbolic links
// never followed by a delete, and a file manager that cannot be started or hangs.
#include "test_support.h"
#include "explorer_fixture.h"
#include "scripted_dialogs.h"

#include "platform/file_manager_reveal.h"
#include "ui/explorer/explorer.h"
#include "window_probe.h"

#include <QAction>
#include <QClipboard>
#include <QFileSystemModel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/types.h>

using namespace ostrel;

using namespace explorer_fixture;

namespace {

// Turns a menu into one comparable list. Separators have no useful text of their own, so they are
// written as "---", which lets a test check the grouping as well as the order.
QStringList menu_texts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
    return texts;
}

QAction *menu_action(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Puts an executable shell script named program into folder.
bool write_script(const QString &folder, const QString &program, const QByteArray &body)
{
    const QString path = folder + QLatin1Char('/') + program;
    // The shebang line goes in front of body, so callers pass plain shell commands. make_file also
    // makes the folder: no test creates bin beforehand.
    if (!make_file(path, "#!/bin/sh\n" + body))
        return false;
    // setPermissions replaces the whole set, so read and write must be named along with execute;
    // the result is mode 0700. Without the execute bit the program could not be started.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Files named by raw bytes, which need not be valid UTF-8.
bool write_raw(const QByteArray &path, const QByteArray &content)
{
    // fopen takes the bytes as they are. A QString path would not do: decoding turns the byte 0xE9
    // into U+FFFD, and encoding that again names another file.
    FILE *file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(content.constData(), 1, size_t(content.size()), file) == size_t(content.size());
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // own result counts too, because buffered data may fail to reach the disk at that point.
    return std::fclose(file) == 0 && written;
}

QByteArray read_raw(const QByteArray &path)
{
    QByteArray content;
    if (FILE *file = std::fopen(path.constData(), "rb")) {
        char buffer[256];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            content.append(buffer, qsizetype(n));
        std::fclose(file);
    }
    return content;
}

// lstat looks at the entry itself and does not follow a link, so a link whose target is gone still
// counts as existing.
bool raw_exists(const QByteArray &path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// The tree's row under parent whose text is name; invalid when there is none.
QModelIndex row_named(const QTreeView *tree, const QModelIndex &parent, const QString &name)
{
    const QAbstractItemModel *model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        if (model->index(row, 0, parent).data().toString() == name)
            return model->index(row, 0, parent);
    }
    return {};
}

// "café.py" written in Latin-1: the byte 0xE9 alone is not valid UTF-8, so it reads as U+FFFD.
const QByteArray LATIN1_NAME("caf\xe9.py");
// One undecodable byte becomes one U+FFFD, so the byte is lost in this text: "caf", 0xE8 and ".py"
// would read the same. An operation that starts from the shown path must find the real name in the
// folder again.
const QString SHOWN_NAME = QStringLiteral("caf\uFFFD.py");

} // namespace

// The tests call the explorer's operations directly or through a menu action, with the answers to
// its dialogs queued beforehand. They then look at three places: the recorded dialog calls, the
// disk and the tree's rows. The rows are checked with a wait where a change is expected, since the
// model learns of it later than the disk.
class TstExplorerOps : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<FileExplorer> _explorer;
    ScriptedDialogs *_dialogs = nullptr;
    QString _project;
    // The reveal tests point PATH at folders of their own; cleanup puts this value back so that
    // later tests find programs again.
    QByteArray _saved_path;

    QString in_project(const QString &relative) const { return _project + QLatin1Char('/') + relative; }

    // The names the tree lists in folder, the ones Qt's own listing leaves out included.
    QStringList listed(const QString &folder) const
    {
        return child_names(tree_of(*_explorer)->model(), view_index_of(*_explorer, folder));
    }
    QByteArray raw_in_project(const QByteArray &name) const { return QFile::encodeName(_project) + '/' + name; }

private slots:
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
        _project = _dir->path() + QStringLiteral("/proj");
        QVERIFY(make_file(in_project(QStringLiteral("main.py")), "print('keep me')\n"));
        QVERIFY(make_file(in_project(QStringLiteral("notes.ini")), "[x]\n"));
        QVERIFY(make_file(in_project(QStringLiteral("sub/inner.py")), "x = 1\n"));
        QVERIFY(QDir().mkpath(in_project(QStringLiteral("build"))));

        // Installed before the explorer is made, so that no operation can open a real box, which
        // would block the run.
        _dialogs = ScriptedDialogs::install();
        _explorer = std::make_unique<FileExplorer>();
        _explorer->resize(300, 600);
        _explorer->show();
        QSignalSpy loaded(model_of(*_explorer), &QFileSystemModel::directoryLoaded);
        _explorer->set_root_folder(_project);
        QVERIFY(wait_loaded(loaded, {_project}));
        _saved_path = qgetenv("PATH");
    }

    void cleanup()
    {
        qputenv("PATH", _saved_path);
        // The explorer goes before the scripted dialogs are taken out and before its folder is
        // removed, so nothing it still does can open a real box or look at missing files.
        _explorer.reset();
        Dialogs::install(nullptr);
        _dialogs = nullptr;
        _dir.reset();
    }

    void context_menu_entries_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QStringList>("entries");
        // Shared by all three rows. A folder has New File and New Folder in front, as those two
        // need a folder to create in.
        const QStringList common{QStringLiteral("Rename"), QStringLiteral("Delete"), QStringLiteral("---"),
                                 QStringLiteral("Copy Path"), QStringLiteral("Reveal in File Manager")};
        QTest::newRow("file") << "main.py" << common;
        QTest::newRow("greyed-out file") << "notes.ini" << common;
        QTest::newRow("folder") << "sub" << QStringList{QStringLiteral("New File"), QStringLiteral("New Folder")} + common;
    }

    void context_menu_entries()
    {
        QFETCH(QString, relative);
        QFETCH(QStringList, entries);
        // context_menu_for builds the menu without showing it and leaves it to the caller to
        // delete, so the test can read it without a popup that waits for input.
        const std::unique_ptr<QMenu> menu(_explorer->context_menu_for(in_project(relative)));
        QCOMPARE(menu_texts(menu.get()), entries);
    }

    void context_menu_entries_act_on_their_row_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("extra");
        QTest::newRow("New File") << "New File" << "New File" << "";
        QTest::newRow("New Folder") << "New Folder" << "New Folder" << "";
        // extra is the text already in the input box: the current name for Rename, nothing for the
        // two New entries.
        QTest::newRow("Rename") << "Rename" << "Rename" << "sub";
        QTest::newRow("Delete") << "Delete" << "Delete" << "";
    }

    void context_menu_entries_act_on_their_row()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(QString, extra);
        const QString folder = in_project(QStringLiteral("sub"));
        const std::unique_ptr<QMenu> menu(_explorer->context_menu_for(folder));
        QAction *action = menu_action(menu.get(), entry);
        QVERIFY(action);
        // Cancelling lets each action run as far as its first dialog and no further. The title
        // tells which operation ran; for Delete the path and for Rename the pre-filled name tie it
        // to this row.
        _dialogs->cancel();
        action->trigger();
        QCOMPARE(_dialogs->calls.size(), 1);
        QCOMPARE(_dialogs->calls.at(0).title, title);
        if (entry == QLatin1String("Delete"))
            QVERIFY(_dialogs->calls.at(0).text.contains(QDir::toNativeSeparators(folder)));
        else
            QCOMPARE(_dialogs->calls.at(0).extra, extra);
        QVERIFY(QFileInfo(folder).isDir());
    }

    void right_click_on_empty_space_opens_no_menu()
    {
        const QPoint below_rows(5, tree_of(*_explorer)->viewport()->height() - 2);
        QVERIFY(!tree_of(*_explorer)->indexAt(below_rows).isValid());
        emit tree_of(*_explorer)->customContextMenuRequested(below_rows);
        QVERIFY(_explorer->findChildren<QMenu *>().isEmpty());
    }

    void new_file_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("created"); // relative to the project; empty: nothing created
        QTest::addColumn<QString>("error");   // start of the critical box's text; empty: no box
        QTest::newRow("plain name") << "new.py" << "new.py" << "";
        // With no suffix, .py is added, so the name on disk differs from the one typed; the
        // created column holds the final name.
        QTest::newRow("no suffix: a Python file") << "helper" << "helper.py" << "";
        QTest::newRow("another suffix kept") << "notes.txt" << "notes.txt" << "";
        QTest::newRow("blanks and an equals sign") << "n = 0" << "n = 0.py" << "";
        QTest::newRow("into a subfolder") << "sub/x.py" << "sub/x.py" << "";
        QTest::newRow("existing file") << "main.py" << "" << "Could not create file:\n";
        QTest::newRow("missing folder") << "nowhere/x.py" << "" << "Could not create file:\n";
        // Blanks alone count as no name: nothing is created and no box says so, as after a cancel.
        QTest::newRow("blank entry") << "   " << "" << "";
    }

    void new_file()
    {
        QFETCH(QString, entry);
        QFETCH(QString, created);
        QFETCH(QString, error);
        const QStringList before = listed(_project);
        _dialogs->answer(entry);
        QSignalSpy created_spy(_explorer.get(), &FileExplorer::file_created);

        _explorer->create_file_in(_project);

        // The new file is handed on to be opened.
        QCOMPARE(created_spy.size(), created.isEmpty() ? 0 : 1);
        if (!created.isEmpty())
            QCOMPARE(created_spy.first().first().toString(), in_project(created));

        QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("New File"));
        QCOMPARE(_dialogs->calls.at(0).text, QStringLiteral("File name:"));
        if (error.isEmpty()) {
            QCOMPARE(_dialogs->calls.size(), 1);
        } else {
            QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("text"), QStringLiteral("critical")}));
            QCOMPARE(_dialogs->calls.at(1).title, QStringLiteral("Error"));
            QVERIFY(_dialogs->calls.at(1).text.startsWith(error));
            QVERIFY(_dialogs->calls.at(1).text.size() > error.size()); // the system's reason follows
        }
        if (!created.isEmpty()) {
            const QString path = in_project(created);
            QVERIFY(QFileInfo(path).isFile());
            QCOMPARE(QFileInfo(path).size(), 0);
            // Just the project folder is sure to be listed, so the wait looks for the first part
            // of the path: "sub/x.py" gives "sub", "new.py" gives itself.
            const QString top = created.section(QLatin1Char('/'), 0, 0);
            QTRY_VERIFY_WITH_TIMEOUT(listed(_project).contains(top), 20000);
        } else {
            QCOMPARE(listed(_project), before);
        }
        // An existing file is never emptied.
        QCOMPARE(read_file(in_project(QStringLiteral("main.py"))), QByteArray("print('keep me')\n"));
    }

    void new_folder_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("created");
        QTest::addColumn<bool>("fails");
        QTest::newRow("plain name") << "pkg" << "pkg" << false;
        QTest::newRow("nested a/b/c") << "a/b/c" << "a/b/c" << false;
        // QDir::mkpath reports success for a folder that is already there, so it alone cannot tell
        // this case; the user still has to hear that nothing new was made.
        QTest::newRow("existing folder") << "build" << "" << true;
        QTest::newRow("existing file") << "main.py" << "" << true;
        QTest::newRow("below a file") << "main.py/x" << "" << true;
        QTest::newRow("blank entry") << " " << "" << false;
    }

    void new_folder()
    {
        QFETCH(QString, entry);
        QFETCH(QString, created);
        QFETCH(bool, fails);
        const QStringList before = listed(_project);
        _dialogs->answer(entry);

        _explorer->create_folder_in(_project);

        QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("New Folder"));
        QCOMPARE(_dialogs->calls.at(0).text, QStringLiteral("Folder name:"));
        if (fails) {
            QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("text"), QStringLiteral("critical")}));
            QCOMPARE(_dialogs->calls.at(1).title, QStringLiteral("Error"));
            QVERIFY(_dialogs->calls.at(1).text.startsWith(QStringLiteral("Could not create folder:\n")));
        } else {
            QCOMPARE(_dialogs->calls.size(), 1);
        }
        if (!created.isEmpty()) {
            QVERIFY(QFileInfo(in_project(created)).isDir());
            const QString top = created.section(QLatin1Char('/'), 0, 0);
            QTRY_VERIFY_WITH_TIMEOUT(listed(_project).contains(top), 20000);
        } else {
            QCOMPARE(listed(_project), before);
        }
        QVERIFY(QFileInfo(in_project(QStringLiteral("main.py"))).isFile());
    }

    // Names that Linux or Windows do not allow are refused, with the character named.
    void names_not_allowed_are_refused_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        const QString contain = QStringLiteral("A name cannot contain \"%1\".");
        // Three operations with seven characters, a trailing dot and a trailing space each make 27
        // rows, plus one for a path. The slash is not among the characters, since New File and New
        // Folder take it as a path separator.
        for (const char *operation : {"New File", "New Folder", "Rename"}) {
            for (const char *c : {":", "*", "?", "\"", "<", ">", "|"}) {
                const QString character = QString::fromLatin1(c);
                QTest::addRow("%s %s", operation, c)
                    << operation << QStringLiteral("a%1b").arg(character) << contain.arg(character);
            }
            QTest::addRow("%s trailing dot", operation)
                << operation << "notes." << "A name cannot end with a dot (\".\"): \"notes.\".";
            // The blank at the end must not be trimmed silently: the entry is refused, and the
            // message quotes it with the blank in place.
            QTest::addRow("%s trailing space", operation)
                << operation << "notes.txt " << "A name cannot end with a space: \"notes.txt \".";
        }
        // Each part of a path is checked, not just the last. "pkg. " ends with a space, so the
        // message is the one for a space although a dot stands right before it; "inner" would
        // pass.
        QTest::newRow("New Folder, a part of the path") << "New Folder" << "pkg. /inner" << "A name cannot end with a space: \"pkg. \".";
    }

    void names_not_allowed_are_refused()
    {
        QFETCH(QString, operation);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        const QStringList before = listed(_project);
        _dialogs->answer(entry);

        if (operation == QLatin1String("New File"))
            _explorer->create_file_in(_project);
        else if (operation == QLatin1String("New Folder"))
            _explorer->create_folder_in(_project);
        else
            _explorer->rename_entry(in_project(QStringLiteral("main.py")));

        // A warning titled with the operation marks a name refused by the explorer's own rules. A
        // failed file operation comes as a critical box titled "Error", so the two cases can be
        // told apart.
        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("text"), QStringLiteral("warning")}));
        QCOMPARE(_dialogs->calls.at(1).title, operation);
        QCOMPARE(_dialogs->calls.at(1).text, message);
        QCOMPARE(listed(_project), before);
        QVERIFY(QFileInfo(in_project(QStringLiteral("main.py"))).isFile());
    }

    void rename_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("result"); // what exists afterwards under the new name; empty: unchanged
        QTest::addColumn<bool>("fails");
        QTest::newRow("file") << "main.py" << "app.py" << "app.py" << false;
        QTest::newRow("folder") << "sub" << "lib" << "lib/inner.py" << false;
        // The checks below expect the old name to be gone, which holds where names are
        // case-sensitive; there main.py and Main.py are two different names.
        QTest::newRow("letter case only") << "main.py" << "Main.py" << "Main.py" << false;
        // The POSIX rename call silently replaces an existing file, so a target that exists has to
        // be caught by other means.
        QTest::newRow("onto an existing file") << "notes.ini" << "main.py" << "" << true;
        // build is empty, and POSIX rename replaces an empty folder by another folder without an
        // error. This row would therefore slip through if the explorer relied on that call to
        // fail.
        QTest::newRow("onto an existing folder") << "sub" << "build" << "" << true;
        // Rename changes a name within its folder and does not move. An entry with a separator,
        // like "." or blanks, is dropped without a box.
        QTest::newRow("with a separator") << "main.py" << "sub/x.py" << "" << false;
        QTest::newRow("dot") << "main.py" << "." << "" << false;
        QTest::newRow("blank entry") << "main.py" << "  " << "" << false;
    }

    void rename()
    {
        QFETCH(QString, from);
        QFETCH(QString, entry);
        QFETCH(QString, result);
        QFETCH(bool, fails);
        const QByteArray main_content = read_file(in_project(QStringLiteral("main.py")));
        const QByteArray notes_content = read_file(in_project(QStringLiteral("notes.ini")));
        _dialogs->answer(entry);

        _explorer->rename_entry(in_project(from));

        QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("Rename"));
        QCOMPARE(_dialogs->calls.at(0).text, QStringLiteral("New name:"));
        QCOMPARE(_dialogs->calls.at(0).extra, from); // pre-filled with the current name
        if (fails) {
            QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("text"), QStringLiteral("critical")}));
            QCOMPARE(_dialogs->calls.at(1).title, QStringLiteral("Error"));
            QVERIFY(_dialogs->calls.at(1).text.startsWith(QStringLiteral("Could not rename:\n")));
        } else {
            QCOMPARE(_dialogs->calls.size(), 1);
        }
        if (!result.isEmpty()) {
            QVERIFY(QFileInfo::exists(in_project(result)));
            QVERIFY(!QFileInfo::exists(in_project(from)));
            const QString top = result.section(QLatin1Char('/'), 0, 0);
            // Both halves stand in one condition, since the old row leaving and the new one
            // arriving may reach the model in separate steps.
            QTRY_VERIFY_WITH_TIMEOUT(listed(_project).contains(top) && !listed(_project).contains(from), 20000);
        } else {
            QVERIFY(QFileInfo::exists(in_project(from)));
            // Nothing was replaced.
            QCOMPARE(read_file(in_project(QStringLiteral("main.py"))), main_content);
            QCOMPARE(read_file(in_project(QStringLiteral("notes.ini"))), notes_content);
            QVERIFY(QFileInfo(in_project(QStringLiteral("sub/inner.py"))).isFile());
            QVERIFY(!QFileInfo::exists(in_project(QStringLiteral("sub/x.py"))));
        }
    }

    void delete_asks_first()
    {
        const QString folder = in_project(QStringLiteral("sub"));
        _dialogs->answer(QMessageBox::No);
        _explorer->delete_entry(folder);
        QCOMPARE(_dialogs->calls.size(), 1);
        QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("Delete"));
        QCOMPARE(_dialogs->calls.at(0).text,
                 QStringLiteral("Are you sure you want to delete %1?").arg(QDir::toNativeSeparators(folder)));
        QVERIFY(QFileInfo(in_project(QStringLiteral("sub/inner.py"))).isFile());
    }

    void delete_removes_a_folder_with_its_content_but_never_what_links_point_to()
    {
        // Outside the project: a folder and a file that links inside the deleted folder point to.
        const QString outside = _dir->path() + QStringLiteral("/outside");
        QVERIFY(make_file(outside + QStringLiteral("/precious.py"), "keep\n"));
        QVERIFY(make_file(outside + QStringLiteral("/single.txt"), "keep too\n"));
        const QString doomed = in_project(QStringLiteral("sub"));
        QVERIFY(make_file(doomed + QStringLiteral("/deep/more.py"), "y = 2\n"));
        // A recursive delete that takes this link for a folder would go into outside and empty it.
        // The second link sits one level deeper, so the rule must hold during the descent, not
        // just at the top.
        QVERIFY(QFile::link(outside, doomed + QStringLiteral("/linked_folder")));
        QVERIFY(QFile::link(outside + QStringLiteral("/single.txt"), doomed + QStringLiteral("/deep/linked_file")));
        QTRY_VERIFY_WITH_TIMEOUT(listed(_project).contains(QStringLiteral("sub")), 20000);

        _dialogs->answer(QMessageBox::Yes);
        _explorer->delete_entry(doomed);

        QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("question")});
        QVERIFY(!QFileInfo::exists(doomed));
        QCOMPARE(read_file(outside + QStringLiteral("/precious.py")), QByteArray("keep\n"));
        QCOMPARE(read_file(outside + QStringLiteral("/single.txt")), QByteArray("keep too\n"));
        QTRY_VERIFY_WITH_TIMEOUT(!listed(_project).contains(QStringLiteral("sub")), 20000);
    }

    void delete_of_a_link_to_a_folder_removes_only_the_link()
    {
        const QString outside = _dir->path() + QStringLiteral("/outside");
        QVERIFY(make_file(outside + QStringLiteral("/precious.py"), "keep\n"));
        const QString link = in_project(QStringLiteral("shortcut"));
        QVERIFY(QFile::link(outside, link));

        _dialogs->answer(QMessageBox::Yes);
        _explorer->delete_entry(link);

        QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("question")});
        // isSymLink looks at the link itself. exists would follow it, and would also be false for
        // a link left behind after its target was deleted.
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(read_file(outside + QStringLiteral("/precious.py")), QByteArray("keep\n"));
    }

    void delete_of_a_file_and_its_failure()
    {
        _dialogs->answer(QMessageBox::Yes);
        _explorer->delete_entry(in_project(QStringLiteral("main.py")));
        QVERIFY(!QFileInfo::exists(in_project(QStringLiteral("main.py"))));
        QTRY_VERIFY_WITH_TIMEOUT(!listed(_project).contains(QStringLiteral("main.py")), 20000);

        // Already gone: the failure is shown with the system's reason.
        _dialogs->answer(QMessageBox::Yes);
        // The call takes a path rather than a row, so it can be made for a file that is gone. It
        // still asks first; the failure shows after the Yes.
        _explorer->delete_entry(in_project(QStringLiteral("main.py")));
        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("question"), QStringLiteral("question"),
                                                 QStringLiteral("critical")}));
        QCOMPARE(_dialogs->calls.at(2).title, QStringLiteral("Error"));
        QVERIFY(_dialogs->calls.at(2).text.startsWith(QStringLiteral("Could not delete:\n")));
        QVERIFY(_dialogs->calls.at(2).text.size() > QStringLiteral("Could not delete:\n").size());
    }

    void name_not_valid_utf8_is_listed_and_acted_on_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("rename") << "Rename";
        QTest::newRow("delete") << "Delete";
    }

    void name_not_valid_utf8_is_listed_and_acted_on()
    {
        QFETCH(QString, entry);
        QVERIFY(write_raw(raw_in_project(LATIN1_NAME), "latin\n"));
        // A neighbour with a valid name, one letter apart. If the lookup matched loosely, the
        // operation could hit this file instead; its content is checked at the end.
        QVERIFY(write_raw(raw_in_project("cafe.py"), "plain\n"));
        QTRY_VERIFY_WITH_TIMEOUT(listed(_project).contains(SHOWN_NAME), 20000);

        // The row the user right-clicks: its text and path read with U+FFFD, its menu is a file's.
        const QModelIndex row = row_named(tree_of(*_explorer), view_index_of(*_explorer, _project), SHOWN_NAME);
        QVERIFY(row.isValid());
        QVERIFY(row.flags() & Qt::ItemIsEnabled); // a *.py name, not greyed out
        // This path names no file on disk as it stands, for it holds U+FFFD where the disk has
        // 0xE9. It is what the menu gets, so the explorer must map it to the real entry.
        const QString path = row.data(QFileSystemModel::FilePathRole).toString();
        QCOMPARE(path, in_project(SHOWN_NAME));
        const std::unique_ptr<QMenu> menu(_explorer->context_menu_for(path));
        QCOMPARE(menu_texts(menu.get()).first(), QStringLiteral("Rename"));

        if (entry == QLatin1String("Rename"))
            _dialogs->answer(QStringLiteral("renamed.py"));
        else
            _dialogs->answer(QMessageBox::Yes);
        menu_action(menu.get(), entry)->trigger();

        QCOMPARE(_dialogs->calls.size(), 1); // no error box
        if (entry == QLatin1String("Rename")) {
            QCOMPARE(_dialogs->calls.at(0).extra, SHOWN_NAME);
            QCOMPARE(read_file(in_project(QStringLiteral("renamed.py"))), QByteArray("latin\n"));
            QTRY_VERIFY_WITH_TIMEOUT(listed(_project).contains(QStringLiteral("renamed.py")), 20000);
        } else {
            QVERIFY(_dialogs->calls.at(0).text.contains(SHOWN_NAME));
        }
        // Checked by raw bytes, because a QString path cannot spell this name; a lookup by the
        // shown text would report it missing in any case.
        QVERIFY(!raw_exists(raw_in_project(LATIN1_NAME)));
        QTRY_VERIFY_WITH_TIMEOUT(!listed(_project).contains(SHOWN_NAME), 20000);
        // Nothing else was touched, not even the name that differs in that one letter.
        QCOMPARE(read_raw(raw_in_project("cafe.py")), QByteArray("plain\n"));
        QCOMPARE(read_file(in_project(QStringLiteral("main.py"))), QByteArray("print('keep me')\n"));
    }

    void names_that_read_the_same_are_refused()
    {
        // Three names that all read as "caf\uFFFD.py": two Latin-1 ones and one with a real U+FFFD.
        const QList<QByteArray> names{LATIN1_NAME, QByteArray("caf\xe8.py"), SHOWN_NAME.toUtf8()};
        // Each file holds its own name as content, so the check at the end can tell which file is
        // which even though all three look alike in the tree.
        for (const QByteArray &name : names)
            QVERIFY(write_raw(raw_in_project(name), name));
        QTRY_VERIFY_WITH_TIMEOUT(listed(_project).count(SHOWN_NAME) == 3, 20000);

        _dialogs->answer(QMessageBox::Yes);
        // One shown path fits three entries, so acting on one of them would be a guess. The user
        // is asked first and then gets the error box, for the delete and the rename alike.
        _explorer->delete_entry(in_project(SHOWN_NAME));
        _dialogs->answer(QStringLiteral("renamed.py"));
        _explorer->rename_entry(in_project(SHOWN_NAME));

        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("question"), QStringLiteral("critical"),
                                                 QStringLiteral("text"), QStringLiteral("critical")}));
        QVERIFY(_dialogs->calls.at(1).text.startsWith(QStringLiteral("Could not delete:\n")));
        QVERIFY(_dialogs->calls.at(3).text.startsWith(QStringLiteral("Could not rename:\n")));
        QVERIFY2(_dialogs->calls.at(1).text.contains(QStringLiteral("cannot be told apart")),
                 qPrintable(_dialogs->calls.at(1).text));
        for (const QByteArray &name : names)
            QCOMPARE(read_raw(raw_in_project(name)), name);
        QVERIFY(!QFileInfo::exists(in_project(QStringLiteral("renamed.py"))));
    }

    // A folder named "dir" + the byte 0xFE is a folder: listed with U+FFFD, expandable, with its
    // contents (hidden ones left out) and a folder's menu; each operation acts on exactly its
    // entry, inside it as well. The plain folder "dir" beside it is never touched.
    void folder_name_not_valid_utf8_is_a_folder_data()
    {
        QTest::addColumn<QString>("row");       // the row acted on: "" for the folder, else a name in it
        QTest::addColumn<QString>("entry");     // the menu entry
        QTest::addColumn<QString>("answer");    // typed into the input dialog ("" answers Yes)
        QTest::addColumn<QByteArray>("gone");   // raw path under the project that no longer exists
        QTest::addColumn<QByteArray>("made");   // raw path under the project that exists afterwards
        // made names a file two levels down, so it also checks that the folder's content came
        // along under the new name.
        QTest::newRow("rename the folder") << "" << "Rename" << "renamed" << QByteArray("dir\xfe")
                                           << QByteArray("renamed/sub/deep.py");
        // Here made is a file that existed before: the plain folder dir, one byte shorter in name,
        // must survive the delete.
        QTest::newRow("delete the folder") << "" << "Delete" << "" << QByteArray("dir\xfe") << QByteArray("dir/keep.py");
        // gone serves as a path that must not appear: dir/new.py would mean that the file was made
        // in the plain folder beside it.
        QTest::newRow("new file in it") << "" << "New File" << "new.py" << QByteArray("dir/new.py")
                                        << QByteArray("dir\xfe/new.py");
        QTest::newRow("new folder in it") << "" << "New Folder" << "made" << QByteArray("dir/made")
                                          << QByteArray("dir\xfe/made");
        QTest::newRow("rename a file in it") << "inner.py" << "Rename" << "moved.py" << QByteArray("dir\xfe/inner.py")
                                             << QByteArray("dir\xfe/moved.py");
        QTest::newRow("delete a folder in it") << "sub" << "Delete" << "" << QByteArray("dir\xfe/sub")
                                               << QByteArray("dir\xfe/inner.py");
        // Two undecodable parts in one path, so the real name has to be found again for the folder
        // first and then for the file in it.
        QTest::newRow("rename an undecodable file in it") << "x\uFFFD.py" << "Rename" << "x.py"
                                                          << QByteArray("dir\xfe/x\xff.py") << QByteArray("dir\xfe/x.py");
    }

    void folder_name_not_valid_utf8_is_a_folder()
    {
        QFETCH(QString, row);
        QFETCH(QString, entry);
        QFETCH(QString, answer);
        QFETCH(QByteArray, gone);
        QFETCH(QByteArray, made);
        // Made with the system call, since QDir would encode U+FFFD as UTF-8 and make a folder
        // with another name.
        QVERIFY(::mkdir(raw_in_project("dir\xfe").constData(), 0755) == 0);
        QVERIFY(::mkdir(raw_in_project("dir\xfe/sub").constData(), 0755) == 0);
        QVERIFY(write_raw(raw_in_project("dir\xfe/inner.py"), "inner\n"));
        QVERIFY(write_raw(raw_in_project("dir\xfe/sub/deep.py"), "deep\n"));
        QVERIFY(write_raw(raw_in_project("dir\xfe/x\xff.py"), "x\n"));
        QVERIFY(write_raw(raw_in_project("dir\xfe/.hidden"), "hidden\n"));
        QVERIFY(make_file(in_project(QStringLiteral("dir/keep.py")), "keep\n"));
        const QString shown = QStringLiteral("dir\uFFFD");
        QTRY_VERIFY_WITH_TIMEOUT(listed(_project).contains(shown), 20000);

        QTreeView *tree = tree_of(*_explorer);
        const QModelIndex folder = row_named(tree, view_index_of(*_explorer, _project), shown);
        QVERIFY(folder.isValid());
        QVERIFY(!(folder.flags() & Qt::ItemNeverHasChildren));
        QVERIFY(tree->model()->hasChildren(folder));
        tree->expand(folder);
        // The exact list shows two things: the entries come without .hidden, and the undecodable
        // file is among them. The wait allows for a listing that arrives after expand has
        // returned.
        QTRY_COMPARE(child_names(tree->model(), folder),
                     (QStringList{QStringLiteral("inner.py"), QStringLiteral("sub"), QStringLiteral("x\uFFFD.py")}));
        const QModelIndex sub = row_named(tree, folder, QStringLiteral("sub"));
        tree->expand(sub);
        QTRY_COMPARE(child_names(tree->model(), sub), QStringList{QStringLiteral("deep.py")});
        QCOMPARE(sub.data(QFileSystemModel::FilePathRole).toString(), in_project(shown + QStringLiteral("/sub")));

        const QModelIndex target = row.isEmpty() ? folder : row_named(tree, folder, row);
        QVERIFY(target.isValid());
        const QString path = target.data(QFileSystemModel::FilePathRole).toString();
        const std::unique_ptr<QMenu> menu(_explorer->context_menu_for(path));
        // In this data the suffix tells files from folders: the undecodable folder and "sub" have
        // none, the files end in .py. A folder's menu starts with New File, a file's with Rename.
        QCOMPARE(menu_texts(menu.get()).first(), QFileInfo(path).suffix().isEmpty() ? QStringLiteral("New File")
                                                                                     : QStringLiteral("Rename"));
        if (answer.isEmpty())
            _dialogs->answer(QMessageBox::Yes);
        else
            _dialogs->answer(answer);
        QAction *action = menu_action(menu.get(), entry);
        QVERIFY(action);
        action->trigger();

        QVERIFY2(!_dialogs->kinds().contains(QStringLiteral("critical")),
                 qPrintable(_dialogs->calls.isEmpty() ? QString() : _dialogs->calls.last().text));
        QVERIFY2(!raw_exists(raw_in_project(gone)), gone.constData());
        QVERIFY2(raw_exists(raw_in_project(made)), made.constData());
        QCOMPARE(read_raw(raw_in_project("dir/keep.py")), QByteArray("keep\n"));
        QCOMPARE(read_file(in_project(QStringLiteral("main.py"))), QByteArray("print('keep me')\n"));
        // The tree shows the change.
        const QString made_name = QFile::decodeName(made.mid(made.lastIndexOf('/') + 1));
        // Decoding turns the raw path into the shown form: for the new file, the byte 0xFE after
        // "dir" becomes U+FFFD, so the folder part equals shown and can be compared with the tree.
        const QString made_folder = QFile::decodeName(made.left(made.lastIndexOf('/')));
        // Changes inside the folder are looked for in its own rows. When the folder itself was
        // renamed or deleted, its row has to disappear from the project instead.
        if (made_folder.startsWith(shown)) {
            // The folder's row is looked up again on each try, since an index kept from before the
            // change may no longer be valid.
            QTRY_VERIFY_WITH_TIMEOUT(child_names(tree->model(), row_named(tree, view_index_of(*_explorer, _project), shown))
                                         .contains(made_name),
                                     20000);
        } else if (gone == "dir\xfe") {
            QTRY_VERIFY_WITH_TIMEOUT(!listed(_project).contains(shown), 20000);
        }
    }

    // A re-sort of the file-system model (as it makes when files change) keeps such a folder
    // expanded, with its folder inside, and keeps the current row on it.
    void folder_name_not_valid_utf8_stays_expanded_through_a_re_sort()
    {
        QVERIFY(::mkdir(raw_in_project("dir\xfe").constData(), 0755) == 0);
        QVERIFY(::mkdir(raw_in_project("dir\xfe/sub").constData(), 0755) == 0);
        QVERIFY(write_raw(raw_in_project("dir\xfe/sub/deep.py"), "deep\n"));
        const QString shown = QStringLiteral("dir\uFFFD");
        QTRY_VERIFY_WITH_TIMEOUT(listed(_project).contains(shown), 20000);
        QTreeView *tree = tree_of(*_explorer);
        // A persistent index is kept up to date by the model when rows move; a plain QModelIndex
        // would still point at the old position after the sort.
        const QPersistentModelIndex folder = row_named(tree, view_index_of(*_explorer, _project), shown);
        tree->expand(folder);
        QTRY_COMPARE(child_names(tree->model(), folder), QStringList{QStringLiteral("sub")});
        const QPersistentModelIndex sub = row_named(tree, folder, QStringLiteral("sub"));
        tree->setCurrentIndex(sub);

        // Descending order moves the rows while one folder is expanded and its child is current.
        // If the model dropped and rebuilt these rows instead of moving them, both persistent
        // indexes would turn invalid.
        model_of(*_explorer)->sort(0, Qt::DescendingOrder);
        QVERIFY(folder.isValid());
        QVERIFY(sub.isValid());
        QCOMPARE(folder.data().toString(), shown);
        QVERIFY(tree->isExpanded(folder));
        QCOMPARE(tree->currentIndex(), QModelIndex(sub));
        tree->expand(sub);
        QTRY_COMPARE(child_names(tree->model(), sub), QStringList{QStringLiteral("deep.py")});
        model_of(*_explorer)->sort(0, Qt::AscendingOrder);
        QVERIFY(tree->isExpanded(folder));
        QVERIFY(tree->isExpanded(sub));
    }

    // A file whose name is not valid UTF-8 cannot be opened under that name, nor saved back to it:
    // a double-click says so instead of doing nothing.
    void double_click_on_a_name_not_valid_utf8_says_why_it_is_not_opened()
    {
        QVERIFY(write_raw(raw_in_project(LATIN1_NAME), "latin\n"));
        QTRY_VERIFY_WITH_TIMEOUT(listed(_project).contains(SHOWN_NAME), 20000);
        QTreeView *tree = tree_of(*_explorer);
        const QModelIndex row = row_named(tree, view_index_of(*_explorer, _project), SHOWN_NAME);
        QTRY_VERIFY(tree->visualRect(row).isValid());
        QSignalSpy clicked(_explorer.get(), &FileExplorer::file_double_clicked);

        const QPoint point = tree->visualRect(row).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);

        // The signal would hand on a path with U+FFFD, which does not name this file, so the error
        // box takes its place.
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("critical")});
        QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("Error"));
        QVERIFY2(_dialogs->calls.at(0).text.startsWith(QStringLiteral("Could not open file:\n") + in_project(SHOWN_NAME)),
                 qPrintable(_dialogs->calls.at(0).text));
        QVERIFY2(_dialogs->calls.at(0).text.contains(QStringLiteral("not valid UTF-8")), qPrintable(_dialogs->calls.at(0).text));
        QCOMPARE(read_raw(raw_in_project(LATIN1_NAME)), QByteArray("latin\n"));
    }

    void copy_path_puts_the_model_path_on_the_clipboard()
    {
        const QString path = model_of(*_explorer)->filePath(model_of(*_explorer)->index(in_project(QStringLiteral("main.py"))));
        _explorer->copy_path(path);
        QCOMPARE(QApplication::clipboard()->text(), path);
    }

    void reveal_command_per_platform_data()
    {
        using ostrel::platform::RevealPlatform;
        QTest::addColumn<int>("platform");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // "/select," and the path are two arguments, and the slashes become backslashes, which
        // explorer expects in a path.
        QTest::newRow("windows, native separators after /select,")
            << int(RevealPlatform::Windows) << "C:/Users/u/proj/main.py" << "explorer"
            << QStringList{QStringLiteral("/select,"), QStringLiteral("C:\\Users\\u\\proj\\main.py")};
        QTest::newRow("macos") << int(RevealPlatform::MacOS) << "/Users/u/proj/main.py" << "open"
                               << QStringList{QStringLiteral("-R"), QStringLiteral("/Users/u/proj/main.py")};
        // xdg-open opens what it is given and cannot select an entry, so main.py itself would
        // start in some program; the folder around it is passed instead.
        QTest::newRow("other, the parent folder") << int(RevealPlatform::Other) << "/home/u/proj/main.py" << "xdg-open"
                                                  << QStringList{QStringLiteral("/home/u/proj")};
    }

    void reveal_command_per_platform()
    {
        using namespace ostrel::platform;
        QFETCH(int, platform);
        QFETCH(QString, path);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        // The platform is an argument, so all three commands can be checked on one system without
        // starting anything. It travels through the data table as an int and is cast back here.
        const RevealCommand command = reveal_command(path, RevealPlatform(platform));
        QCOMPARE(command.program, program);
        QCOMPARE(command.arguments, arguments);
    }

    void reveal_runs_the_file_manager()
    {
        const QString bin = _dir->path() + QStringLiteral("/bin");
        const QString record = _dir->path() + QStringLiteral("/record");
        // This xdg-open writes its first argument to record. printf adds no newline, so the file
        // holds exactly the folder passed in.
        QVERIFY(write_script(bin, QStringLiteral("xdg-open"), "printf '%s' \"$1\" > '" + record.toUtf8() + "'\n"));
        qputenv("PATH", bin.toUtf8());

        _explorer->reveal_in_file_manager(in_project(QStringLiteral("main.py")));

        // The script runs in another process; the loop waits until its output is complete, as the
        // file exists for a moment while still empty.
        QTRY_COMPARE_WITH_TIMEOUT(read_file(record), _project.toUtf8(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!_explorer->reveal_pending(), 20000); // ended and cleaned up
        QVERIFY(_dialogs->calls.isEmpty());
    }

    void reveal_without_a_file_manager_says_so()
    {
        const QString empty = _dir->path() + QStringLiteral("/empty_bin");
        QVERIFY(QDir().mkpath(empty));
        qputenv("PATH", empty.toUtf8());
        const QString path = in_project(QStringLiteral("main.py"));

        _explorer->reveal_in_file_manager(path);

        // With an empty folder as PATH the program cannot be found. The box is waited for, since a
        // failed start may be reported from the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(_dialogs->calls.size(), 1, 20000);
        QCOMPARE(_dialogs->calls.at(0).kind, QStringLiteral("information"));
        QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("Reveal"));
        QCOMPARE(_dialogs->calls.at(0).text, QStringLiteral("Could not open file manager for ") + path);
    }

    void reveal_does_not_wait_for_a_hanging_file_manager()
    {
        const QString bin = _dir->path() + QStringLiteral("/bin");
        const QString started = _dir->path() + QStringLiteral("/started");
        // The script writes its process id to a .part file and renames it, so started appears with
        // its content complete. exec replaces the shell by sleep under the same id, so that id
        // stays the one to check. mv and sleep have full paths because PATH leads to bin alone.
        QVERIFY(write_script(bin, QStringLiteral("xdg-open"),
                             "echo $$ > '" + started.toUtf8() + ".part' && /bin/mv '" + started.toUtf8() + ".part' '"
                                 + started.toUtf8() + "'\nexec /bin/sleep 600\n"));
        qputenv("PATH", bin.toUtf8());
        _explorer->set_reveal_timeout(300);

        _explorer->reveal_in_file_manager(in_project(QStringLiteral("main.py")));

        // Back in the event loop while the command still runs...
        QVERIFY(_explorer->reveal_pending());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 20000);
        // ...and after its few seconds it is no longer waited for, yet left running: with some
        // desktops that command is the file manager window itself.
        const pid_t pid = pid_t(read_file(started).trimmed().toLongLong());
        // Also keeps kill from getting 0, which addresses the whole process group, when the file
        // holds no number.
        QVERIFY(pid > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!_explorer->reveal_pending(), 20000);
        // Signal 0 sends nothing and tells whether the process exists. The answer is stored first
        // and the process ended before the checks that follow, so a failure there cannot leave it
        // asleep for ten minutes.
        const bool alive = ::kill(pid, 0) == 0;
        if (alive)
            ::kill(pid, SIGKILL);
        QVERIFY(alive);
        QVERIFY(_dialogs->calls.isEmpty());
    }

    // Quitting Ostrel while the file manager command still runs must not end that command
    // either: a copy of this program reveals with a hanging command and quits at once.
    void reveal_command_outlives_the_application()
    {
        const QString pid_file = _dir->path() + QStringLiteral("/pid");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable tells the copy where to write the id. That file lies in this test's folder,
        // because the copy removes its own temporary folder when it ends.
        env.insert(QStringLiteral("OSTREL_REVEAL_PID_FILE"), pid_file);
        child.setProcessEnvironment(env);
        // Qt Test takes a test function's name as an argument and runs that one alone, with its
        // init and cleanup, so the copy builds an explorer and a project of its own.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("reveal_then_quit_while_the_command_runs")});
        // The time limit is part of the test: an application that waited for the 600-second
        // command on its way out would not be finished after 30 seconds.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        const pid_t pid = pid_t(read_file(pid_file).trimmed().toLongLong());
        QVERIFY(pid > 0);
        const bool alive = ::kill(pid, 0) == 0;
        if (alive)
            ::kill(pid, SIGKILL);
        QVERIFY(alive);
    }

    // The child side of reveal_command_outlives_the_application.
    void reveal_then_quit_while_the_command_runs()
    {
        const QString pid_file = QString::fromLocal8Bit(qgetenv("OSTREL_REVEAL_PID_FILE"));
        // In a normal run of the whole program the variable is not set, so there is no parent to
        // end the process afterwards and the test is skipped.
        if (pid_file.isEmpty())
            QSKIP("run by reveal_command_outlives_the_application in a copy of this program");
        const QString bin = _dir->path() + QStringLiteral("/bin");
        // Same steps as in the hanging test: the id is written under another name first, so the
        // parent finds a complete file, and exec keeps the id for sleep.
        QVERIFY(write_script(bin, QStringLiteral("xdg-open"),
                             "echo $$ > '" + pid_file.toUtf8() + ".part' && mv '" + pid_file.toUtf8() + ".part' '"
                                 + pid_file.toUtf8() + "'\nexec /bin/sleep 600\n"));
        // The script's folder comes first and wins over an installed xdg-open. The system folders
        // follow, because mv is called without a path here.
        qputenv("PATH", bin.toUtf8() + ":/bin:/usr/bin");
        _explorer->reveal_in_file_manager(in_project(QStringLiteral("main.py")));
        // Waiting for the file makes sure that the command is really running. Then the test
        // returns at once, and cleanup destroys the explorer with the command still going.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pid_file), 20000);
    }
};

OSTREL_TEST_MAIN(TstExplorerOps)
#include "tst_explorer_ops.moc"
