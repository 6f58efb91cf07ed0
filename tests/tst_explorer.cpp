// The explorer tree on real temporary folders: rooting at the project's parent with the
// siblings hidden (also those the model lists late), file-system roots, closing, the name
// filters, hidden entries, double-clicks, issue counts and reveal_path.
#include "test_support.h"
#include "explorer_fixture.h"
#include "scripted_dialogs.h"

#include "ui/explorer/error_count_delegate.h"
#include "ui/explorer/explorer.h"
#include "window_probe.h"
#include "ui/window/theme.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

using namespace ostrel;

using namespace explorer_fixture;

namespace {

// The view keeps the hidden state of a row, not the model, so the names come from the model and
// each row is then checked against the view. Sorting makes the result independent of the model's
// order. With app, other and readme.md listed in work and the last two hidden, the result is
// {app}.
QStringList visible_child_names(const FileExplorer &explorer, const QModelIndex &parent)
{
    QStringList names;
    const QAbstractItemModel *model = tree_of(explorer)->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        if (!tree_of(explorer)->isRowHidden(row, parent))
            names << model->index(row, 0, parent).data().toString();
    }
    names.sort();
    return names;
}

} // namespace

// Qt Test runs init and cleanup around each test and each data row, so no test sees folders or a
// root left by another.
class TstExplorer : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<FileExplorer> _explorer;
    QString _work;    // the project's parent
    QString _project; // <work>/app

    // Plain joining with no tidying of the result: a trailing separator in relative survives,
    // which the "work/app/" row below relies on.
    QString at(const QString &relative) const { return _dir->path() + QLatin1Char('/') + relative; }

    // Shows the project and waits until both the parent and the project folder are listed.
    void open_project(const QString &folder, const QString &parent)
    {
        // The spy has to exist before the root is set, or a directoryLoaded signal sent early
        // would be missed and the wait would run out.
        QSignalSpy loaded(model_of(*_explorer), &QFileSystemModel::directoryLoaded);
        _explorer->set_root_folder(folder);
        // The model reports folders without a trailing separator, so the given path is cleaned
        // first: ".../work/app/" is awaited as ".../work/app".
        QVERIFY(wait_loaded(loaded, {parent, QDir::cleanPath(folder)}));
    }

private slots:
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
        _work = at(QStringLiteral("work"));
        _project = at(QStringLiteral("work/app"));
        // One layout serves all tests: app is the project, other and readme.md are its siblings,
        // and elsewhere lies outside the parent. The dot names are for the hidden entries,
        // pkg/sub/mod.py for a reveal two folders down, and build/out.o gives the folder build
        // something to expand to.
        for (const char *name : {"work/app/main.py", "work/app/notes.ini", "work/app/logo.png", "work/app/data.json",
                                 "work/app/README.md", "work/app/build/out.o", "work/app/.hidden/secret.py",
                                 "work/app/.env", "work/app/pkg/sub/mod.py", "work/other/x.py", "work/readme.md",
                                 "elsewhere/tool.py"})
            QVERIFY(make_file(at(QString::fromLatin1(name))));
        _explorer = std::make_unique<FileExplorer>();
        _explorer->resize(300, 600);
        _explorer->show();
    }

    void cleanup()
    {
        // The explorer goes first, so that its model no longer holds or watches the folders when
        // they are removed.
        _explorer.reset();
        _dir.reset();
    }

    void project_is_the_single_top_level_row_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("row");
        QTest::newRow("plain path") << "work/app" << "work" << "app";
        QTest::newRow("trailing separator") << "work/app/" << "work" << "app";
        // An empty parent stands for the temporary directory itself, where the link is made. The
        // expected row is "link", not "app": the tree follows the path as given, though
        // project_folder resolves it.
        QTest::newRow("through a symbolic link") << "link" << "" << "link";
    }

    void project_is_the_single_top_level_row()
    {
        QFETCH(QString, given);
        QFETCH(QString, parent);
        QFETCH(QString, row);
        QVERIFY(QFile::link(_project, at(QStringLiteral("link"))));
        const QString folder = at(given);
        const QString parent_path = parent.isEmpty() ? _dir->path() : at(parent);

        open_project(folder, parent_path);

        const QModelIndex parent_index = view_index_of(*_explorer, parent_path);
        QCOMPARE(tree_of(*_explorer)->rootIndex(), parent_index);
        // work holds app, other and readme.md, the temporary directory holds work, elsewhere and
        // link: three entries either way. Without this check the next one would also pass if the
        // siblings had simply not been listed yet.
        QVERIFY(child_names(tree_of(*_explorer)->model(), parent_index).size() >= 2); // the siblings are listed...
        QCOMPARE(visible_child_names(*_explorer, parent_index), QStringList{row}); // ...but hidden
        const QModelIndex project_index = view_index_of(*_explorer, parent_path + QLatin1Char('/') + row);
        QVERIFY(tree_of(*_explorer)->isExpanded(project_index));
        QCOMPARE(tree_of(*_explorer)->currentIndex(), project_index);
        // The reported project is the canonical path in all three rows, so a project opened
        // through the link is known as .../work/app while its row reads link.
        QCOMPARE(_explorer->project_folder(), std::optional<QString>(QFileInfo(_project).canonicalFilePath()));
        QVERIFY(!tree_of(*_explorer)->isHidden());
        QVERIFY(_explorer->commands_section_shown());

        // An entry that appears in the parent after it was listed is hidden as well.
        QSignalSpy inserted(model_of(*_explorer), &QAbstractItemModel::rowsInserted);
        QVERIFY(make_file(parent_path + QStringLiteral("/late.py")));
        // The new file reaches the model through its folder watcher at some later time. The macro
        // keeps the event loop running and goes on as soon as the name is there; 20 seconds is
        // just the upper limit.
        QTRY_VERIFY_WITH_TIMEOUT(child_names(tree_of(*_explorer)->model(), parent_index).contains(QStringLiteral("late.py")), 20000);
        // Checked with no further wait: by the time the model has the row, the view must have
        // hidden it, or the sibling would flash up.
        QCOMPARE(visible_child_names(*_explorer, parent_index), QStringList{row});
    }

    void switching_projects_under_one_parent_shows_only_the_new_one()
    {
        open_project(_project, _work);
        _explorer->set_root_folder(at(QStringLiteral("work/other"))); // the parent is listed already
        // No listing is awaited for a folder that was already read, so the hiding has to happen
        // within set_root_folder. Two things change at once: app becomes hidden, and other, hidden
        // until now, is shown.
        QCOMPARE(visible_child_names(*_explorer, view_index_of(*_explorer, _work)), QStringList{QStringLiteral("other")});
    }

    void file_system_root_is_shown_itself_with_nothing_hidden()
    {
        open_project(_project, _work);
        _explorer->set_root_folder(QStringLiteral("/"));

        // The file-system root has no parent folder that could serve as the tree's root index with
        // siblings hidden, so it takes that place itself and its own entries are the top rows.
        const QModelIndex root = view_index_of(*_explorer, QStringLiteral("/"));
        QVERIFY(root.isValid());
        QCOMPARE(tree_of(*_explorer)->rootIndex(), root);
        QVERIFY(tree_of(*_explorer)->isExpanded(root));
        QVERIFY(!tree_of(*_explorer)->isHidden());
        // The rows the previous project hid are visible again under the new root.
        const QModelIndex work = view_index_of(*_explorer, _work);
        QCOMPARE(visible_child_names(*_explorer, work), child_names(tree_of(*_explorer)->model(), work));
        QCOMPARE(_explorer->project_folder(), std::optional<QString>(QStringLiteral("/")));
    }

    void no_folder_after_a_project()
    {
        open_project(_project, _work);
        QSignalSpy visibility(_explorer.get(), &FileExplorer::commands_visibility_changed);

        _explorer->set_root_folder(QString());

        QVERIFY(!_explorer->project_folder());
        QVERIFY(tree_of(*_explorer)->isHidden());
        QVERIFY(!_explorer->commands_section_shown());
        QCOMPARE(part<QPushButton>(*_explorer, "commands_toggle")->text(), QStringLiteral("\u25A2"));
        QCOMPARE(part<QPushButton>(*_explorer, "commands_toggle")->toolTip(), QStringLiteral("Restore commands list"));
        const QModelIndex work = view_index_of(*_explorer, _work);
        QCOMPARE(visible_child_names(*_explorer, work), child_names(tree_of(*_explorer)->model(), work));
        // The View menu's check mark follows the section.
        QCOMPARE(visibility.count(), 1);
        QCOMPARE(visibility.at(0).at(0).toBool(), false);

        // Opening a project again shows the section with its "minimise" glyph.
        _explorer->set_root_folder(_project);
        QVERIFY(_explorer->commands_section_shown());
        QCOMPARE(part<QPushButton>(*_explorer, "commands_toggle")->text(), QStringLiteral("\u2581"));
        QCOMPARE(part<QPushButton>(*_explorer, "commands_toggle")->toolTip(), QStringLiteral("Minimize commands list"));
        QCOMPARE(visibility.count(), 2);
        QCOMPARE(visibility.at(1).at(0).toBool(), true);
    }

    void name_filters_grey_out_rather_than_hide_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("python file") << "main.py" << true;
        QTest::newRow("json") << "data.json" << true;
        QTest::newRow("markdown") << "README.md" << true;
        QTest::newRow("ini file") << "notes.ini" << false;
        QTest::newRow("image") << "logo.png" << false;
        // The patterns grey out files. A folder without a matching suffix stays enabled, as
        // otherwise it could not be opened to reach the files inside.
        QTest::newRow("folder named build") << "build" << true;
    }

    void name_filters_grey_out_rather_than_hide()
    {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        open_project(_project, _work);
        const QModelIndex project = view_index_of(*_explorer, _project);
        // Two separate facts: the name is in the model, so the filter did not remove it, and its
        // flags tell whether it is enabled. A filter that hides would fail here for notes.ini.
        QVERIFY(child_names(tree_of(*_explorer)->model(), project).contains(name));
        const QModelIndex row = view_index_of(*_explorer, _project + QLatin1Char('/') + name);
        QCOMPARE(bool(tree_of(*_explorer)->model()->flags(row) & Qt::ItemIsEnabled), enabled);
    }

    void hidden_entries_are_not_listed()
    {
        open_project(_project, _work);
        const QStringList names = child_names(tree_of(*_explorer)->model(), view_index_of(*_explorer, _project));
        // Guards the two checks after it, which an empty listing would pass as well.
        QVERIFY(names.contains(QStringLiteral("main.py")));
        QVERIFY(!names.contains(QStringLiteral(".hidden")));
        QVERIFY(!names.contains(QStringLiteral(".env")));
    }

    void double_click_emits_only_for_files_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("emits");
        QTest::newRow("file") << "work/app/main.py" << true;
        // Qt's item views send no doubleClicked for a disabled row, so this row does not follow
        // from the plain file above: the explorer has to notice the double-click by itself.
        QTest::newRow("greyed-out file") << "work/app/notes.ini" << true;
        QTest::newRow("folder") << "work/app/build" << false;
    }

    void double_click_emits_only_for_files()
    {
        QFETCH(QString, relative);
        QFETCH(bool, emits);
        open_project(_project, _work);
        const QModelIndex row = view_index_of(*_explorer, at(relative));
        // visualRect is empty until the row is laid out, and a click at the centre of an empty
        // rectangle would miss the row.
        QTRY_VERIFY(tree_of(*_explorer)->visualRect(row).isValid());
        const bool expanded = tree_of(*_explorer)->isExpanded(row);
        QSignalSpy clicked(_explorer.get(), &FileExplorer::file_double_clicked);

        const QPoint point = tree_of(*_explorer)->visualRect(row).center();
        QTest::mouseClick(tree_of(*_explorer)->viewport(), Qt::LeftButton, {}, point); // the press a double-click follows
        QTest::mouseDClick(tree_of(*_explorer)->viewport(), Qt::LeftButton, {}, point);

        QCOMPARE(clicked.count(), emits ? 1 : 0);
        if (emits)
            QCOMPARE(clicked.at(0).at(0).toString(), at(relative));
        if (QFileInfo(at(relative)).isDir())
            QCOMPARE(tree_of(*_explorer)->isExpanded(row), !expanded); // Qt's own expand or collapse
    }

    void renaming_the_project_row_keeps_it_shown()
    {
        auto *dialogs = ScriptedDialogs::install();
        open_project(_project, _work);
        dialogs->answer(QStringLiteral("renamed"));
        _explorer->rename_entry(_project);
        const QModelIndex work = view_index_of(*_explorer, _work);
        QTRY_VERIFY_WITH_TIMEOUT(child_names(tree_of(*_explorer)->model(), work).contains(QStringLiteral("renamed")), 20000);
        // The hiding in the parent depends on which row is the project. If it still went by the
        // old name app, the new row would count as a sibling and vanish.
        QCOMPARE(visible_child_names(*_explorer, work), QStringList{QStringLiteral("renamed")});
        Dialogs::install(nullptr);
    }

    void issue_count_is_drawn_at_the_row_end_and_removed()
    {
        QFont font = tree_of(*_explorer)->font();
        font.setStyleStrategy(QFont::NoAntialias); // whole pixels in the exact pen colour
        tree_of(*_explorer)->setFont(font);
        open_project(_project, _work);
        const QString file = _project + QStringLiteral("/main.py");
        const QModelIndex row = view_index_of(*_explorer, file);
        QTRY_VERIFY(tree_of(*_explorer)->visualRect(row).isValid());

        const QColor yellow = theme_colour(ThemeColour::ErrorCount);
        // Counts the viewport pixels in exactly this colour and, on request, reports the smallest
        // rectangle around them. found starts null, and uniting a null QRect with another gives
        // that other one, so the top-left corner is not dragged in.
        const auto yellow_pixels = [&](QRect *bounds) {
            const QImage image = tree_of(*_explorer)->viewport()->grab().toImage();
            int count = 0;
            QRect found;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y).rgb() == yellow.rgb()) {
                        ++count;
                        found |= QRect(x, y, 1, 1);
                    }
                }
            }
            if (bounds)
                *bounds = found;
            return count;
        };
        // The baseline: nothing else in the tree may use this colour, or the later counts would
        // say nothing about the number drawn.
        QCOMPARE(yellow_pixels(nullptr), 0);

        _explorer->set_error_count(file, 3);
        QCOMPARE(_explorer->error_count(file), 3);
        QRect drawn;
        QVERIFY(yellow_pixels(&drawn) > 0);
        const QRect row_rect = tree_of(*_explorer)->visualRect(row);
        const QRect box(row_rect.right() - 26, row_rect.center().y() - 9, 20, 18);
        QVERIFY2(box.contains(drawn), qPrintable(QStringLiteral("count drawn outside its box")));

        // Another spelling of the path is another key.
        _explorer->set_error_count(_project + QStringLiteral("//main.py"), 0);
        // The 0 went to the spelling with two slashes, so the count of 3 stored under the
        // single-slash path is still drawn.
        QVERIFY(yellow_pixels(nullptr) > 0);

        _explorer->set_error_count(file, 0);
        QCOMPARE(_explorer->error_count(file), 0);
        QCOMPARE(yellow_pixels(nullptr), 0);
    }

    void reveal_inside_the_project_keeps_the_root()
    {
        open_project(_project, _work);
        const QString file = _project + QStringLiteral("/pkg/sub/mod.py");

        _explorer->reveal_path(file);

        const QModelIndex row = view_index_of(*_explorer, file);
        QCOMPARE(tree_of(*_explorer)->currentIndex(), row);
        QVERIFY(tree_of(*_explorer)->isExpanded(view_index_of(*_explorer, _project + QStringLiteral("/pkg"))));
        QVERIFY(tree_of(*_explorer)->isExpanded(view_index_of(*_explorer, _project + QStringLiteral("/pkg/sub"))));
        QCOMPARE(tree_of(*_explorer)->rootIndex(), view_index_of(*_explorer, _work));
        QCOMPARE(visible_child_names(*_explorer, view_index_of(*_explorer, _work)), QStringList{QStringLiteral("app")});
    }

    void reveal_lists_nothing_above_the_project_parent()
    {
        open_project(_project, _work);
        const QString file = _project + QStringLiteral("/pkg/sub/mod.py");
        QSignalSpy loaded(model_of(*_explorer), &QFileSystemModel::directoryLoaded);

        _explorer->reveal_path(file);
        QVERIFY(wait_loaded(loaded, {_project + QStringLiteral("/pkg/sub")}));
        QTest::qWait(300); // a listing asked for later would arrive meanwhile

        QTreeView *tree = tree_of(*_explorer);
        for (QModelIndex above = tree->rootIndex().parent(); above.isValid(); above = above.parent())
            QVERIFY2(!tree->isExpanded(above), qPrintable(above.data().toString()));
        // Argument 0 is the folder whose listing arrived. A path that does not start with work
        // would mean that the reveal made the model read a folder further up, which can be large.
        for (const QList<QVariant> &args : std::as_const(loaded))
            QVERIFY2(args.at(0).toString().startsWith(_work), qPrintable(args.at(0).toString()));
        // The folder above the parent knows only the path down to the project, not its own
        // other entries ("elsewhere").
        const QFileSystemModel *files = model_of(*_explorer);
        QCOMPARE(child_names(files, files->index(_dir->path())), QStringList{QStringLiteral("work")});
    }

    void reveal_outside_the_project_roots_at_the_file_folder_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("unrelated folder") << "elsewhere/tool.py";
        // The root stays work here, but readme.md was hidden as a sibling of the project, so the
        // reveal has to lift that hiding; the row check below depends on it.
        QTest::newRow("the project's own parent") << "work/readme.md";
    }

    void reveal_outside_the_project_roots_at_the_file_folder()
    {
        QFETCH(QString, relative);
        open_project(_project, _work);
        const QString file = at(relative);

        _explorer->reveal_path(file);

        const QModelIndex row = view_index_of(*_explorer, file);
        QCOMPARE(tree_of(*_explorer)->rootIndex(), view_index_of(*_explorer, QFileInfo(file).path()));
        QCOMPARE(tree_of(*_explorer)->currentIndex(), row);
        QVERIFY(!tree_of(*_explorer)->isRowHidden(row.row(), row.parent()));
        // A reveal elsewhere moves the view and leaves the project as it was.
        QCOMPARE(_explorer->project_folder(), std::optional<QString>(QFileInfo(_project).canonicalFilePath()));
    }

    void reveal_without_a_project_keeps_the_tree_hidden()
    {
        _explorer->set_root_folder(QString());
        const QString file = at(QStringLiteral("elsewhere/tool.py"));
        _explorer->reveal_path(file);
        QCOMPARE(tree_of(*_explorer)->currentIndex(), view_index_of(*_explorer, file));
        QVERIFY(tree_of(*_explorer)->isHidden());
    }

    void reveal_of_a_missing_path_changes_nothing()
    {
        open_project(_project, _work);
        const QModelIndex root = tree_of(*_explorer)->rootIndex();
        const QModelIndex current = tree_of(*_explorer)->currentIndex();
        // One missing path outside the project and one inside it: neither may move the root, not
        // even to the existing folder elsewhere.
        _explorer->reveal_path(at(QStringLiteral("elsewhere/missing.py")));
        _explorer->reveal_path(_project + QStringLiteral("/missing.py"));
        QCOMPARE(tree_of(*_explorer)->rootIndex(), root);
        QCOMPARE(tree_of(*_explorer)->currentIndex(), current);
    }

    void title_bar_buttons_emit_their_requests()
    {
        QSignalSpy minimize(_explorer.get(), &FileExplorer::minimize_requested);
        QSignalSpy maximize(_explorer.get(), &FileExplorer::maximize_requested);
        auto *min_button = _explorer->findChild<QPushButton *>(QStringLiteral("explorer_minimize"));
        auto *max_button = _explorer->findChild<QPushButton *>(QStringLiteral("explorer_maximize"));
        QVERIFY(min_button && max_button);
        QCOMPARE(min_button->toolTip(), QStringLiteral("Minimize explorer"));
        QCOMPARE(max_button->toolTip(), QStringLiteral("Maximize or restore explorer"));
        min_button->click();
        max_button->click();
        QCOMPARE(minimize.count(), 1);
        QCOMPARE(maximize.count(), 1);
    }
};

OSTREL_TEST_MAIN(TstExplorer)
#include "tst_explorer.moc"
