// Start-up of the real program (the three icon lines, their order, the window opening with or
// without its icon) and the artwork it loads: the application icon and the six panel icons.
#include "core/version.h"
#include "test_support.h"
#include "ui/window/panel_icons.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace ostrel;

namespace {

const QStringList PANEL_ICON_NAMES = {QStringLiteral("minimize"), QStringLiteral("maximize"), QStringLiteral("play"),
                                      QStringLiteral("stop"), QStringLiteral("orient-right"), QStringLiteral("orient-left")};

int painted_pixels(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

bool copy_tree(const QString &from, const QString &to)
{
    QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !copy_tree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

} // namespace

class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    // The program is copied with its assets into a fresh folder (the resource folder is the one
    // beside the executable), the icon is left as it is, removed or spoilt, and the program runs
    // until its window has painted once.
    void icon_lines_and_window_data()
    {
        QTest::addColumn<QString>("icon_change"); // "keep", "remove", "spoil"
        QTest::addColumn<QString>("exists");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("icon present") << "keep" << "True" << "True";
        QTest::newRow("icon removed") << "remove" << "False" << "False";
        QTest::newRow("icon not an image") << "spoil" << "True" << "False";
    }

    void icon_lines_and_window()
    {
        QFETCH(QString, icon_change);
        QFETCH(QString, exists);
        QFETCH(QString, loaded);

        QTemporaryDir install;
        QVERIFY(install.isValid());
        const QString binary = install.filePath(QStringLiteral("ostrel"));
        QVERIFY(QFile::copy(QStringLiteral(OSTREL_BINARY), binary));
        QVERIFY(copy_tree(QStringLiteral(OSTREL_SOURCE_DIR "/assets"), install.filePath(QStringLiteral("assets"))));
        const QString icon = install.filePath(QStringLiteral("assets/ostrel_logo.ico"));
        if (icon_change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(icon));
        } else if (icon_change == QLatin1String("spoil")) {
            QFile file(icon);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("this is not an icon\n");
        }

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OSTREL_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        env.insert(QStringLiteral("OSTREL_ICON_REPORT"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // QShortcutMap logs each shortcut it registers; the first ones come from the main window's
        // construction, which marks in the merged output where the window began to be built.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.gui.shortcutmap.debug=true"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(binary, {});
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QVERIFY2(program.waitForFinished(20000), "the window did not open and paint");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        const QStringList lines = QString::fromUtf8(program.readAll()).split(QLatin1Char('\n'));
        const qsizetype first = lines.indexOf(QStringLiteral("Icon path: ") + QDir::toNativeSeparators(icon));
        QVERIFY2(first >= 0, qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(lines.value(first + 1), QStringLiteral("Icon exists: ") + exists);
        QCOMPARE(lines.value(first + 2), QStringLiteral("Icon loaded: ") + loaded);
        QCOMPARE(lines.filter(QStringLiteral("Icon ")).size(), 3);

        qsizetype window_built = -1;
        for (qsizetype i = 0; i < lines.size() && window_built < 0; ++i)
            if (lines[i].contains(QLatin1String("addShortcut")))
                window_built = i;
        QVERIFY2(window_built >= 0, "no sign of the main window's construction in the output");
        QVERIFY(window_built > first + 2);
    }

    // --version and --help answer and exit without opening a window or needing a display. Qt's
    // own options (one that spells a -v among its letters, others with values) lead to a normal
    // start; an unknown option or a second path to a one-line usage error and exit code 2.
    void command_line_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; "xcb" comes without a display
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("output_start");
        QTest::addColumn<QString>("error"); // what the one line on standard error holds
        const QString version_line = QStringLiteral("Ostrel %1\n").arg(QString::fromLatin1(APP_VERSION));
        const QString started; // a normal start prints nothing

        const QString usage = QStringLiteral("Usage: ostrel [--help] [--version] [PATH]");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << "xcb" << 0 << version_line << "";
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << "xcb" << 0 << version_line << "";
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << "xcb" << 0 << QStringLiteral("Usage: ") << "";
        QTest::newRow("Qt's -reverse") << QStringList{QStringLiteral("-reverse")} << "offscreen" << 0 << started << "";
        QTest::newRow("Qt's -platform wins over the environment")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} << "xcb" << 0 << started << "";
        QTest::newRow("Qt's options with values, then a path")
            << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("-qwindowtitle"),
                           QStringLiteral("Demo"), QStringLiteral("some.py")}
            << "offscreen" << 0 << started << "";
        QTest::newRow("a missing file") << QStringList{QStringLiteral("some.py")} << "offscreen" << 0 << started << "";
        QTest::newRow("an unknown option") << QStringList{QStringLiteral("--colour")} << "offscreen" << 2 << ""
                                           << QStringLiteral("ostrel: Unknown option 'colour'. ") + usage;
        QTest::newRow("two paths") << QStringList{QStringLiteral("a.py"), QStringLiteral("b.py")} << "offscreen" << 2
                                   << "" << QStringLiteral("ostrel: Only one path can be opened. ") + usage;
    }

    void command_line()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(int, exit_code);
        QFETCH(QString, output_start);
        QFETCH(QString, error);

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OSTREL_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.remove(QStringLiteral("DISPLAY"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(OSTREL_BINARY), arguments);
        QVERIFY2(program.waitForFinished(20000), "the program did not end");
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exit_code, qPrintable(errors));
        // A normal start and a usage error write nothing to standard output.
        QVERIFY2(output_start.isEmpty() ? output.isEmpty() : output.startsWith(output_start), qPrintable(output));
        if (output_start == QLatin1String("Usage: "))
            QVERIFY(output.contains(QLatin1String("--version")) && output.contains(QLatin1String("[PATH]")));
        if (!error.isEmpty())
            QCOMPARE(errors, error + QLatin1Char('\n'));
    }

    // Sizes up to 64 px cover window icons and the taskbar up to 200 % scaling; larger ones would
    // only cost decoding time at every start.
    void application_icon_has_several_sizes()
    {
        const QIcon icon(QStringLiteral(OSTREL_SOURCE_DIR "/assets/ostrel_logo.ico"));
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        for (const QSize &size : {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)})
            QVERIFY2(sizes.contains(size), qPrintable(QStringLiteral("%1 px").arg(size.width())));
        for (const QSize &size : {QSize(16, 16), QSize(64, 64)}) {
            const QPixmap pixmap = icon.pixmap(size);
            QCOMPARE(pixmap.size(), size);
            QVERIFY(painted_pixels(pixmap) > size.width() * size.height() / 2);
        }
    }

    // Needs Qt's SVG icon engine: without it the QIcon is not null yet paints nothing.
    void panel_icons_paint()
    {
        QCOMPARE(ICON_SIZE, QSize(14, 14));
        QCOMPARE(QDir(resource_dir()).filePath(QString::fromLatin1(ICON_RELATIVE_PATH)), get_icon_path());
        for (const QString &name : PANEL_ICON_NAMES) {
            QVERIFY2(QFile::exists(QStringLiteral(OSTREL_SOURCE_DIR "/assets/icons/") + name + QStringLiteral(".svg")),
                     qPrintable(name));
            for (const QSize &size : {ICON_SIZE, QSize(64, 64)}) {
                const QPixmap pixmap = panel_icon(name).pixmap(size);
                QVERIFY2(!pixmap.isNull(), qPrintable(name));
                QVERIFY2(painted_pixels(pixmap) > size.width() * size.height() / 20, qPrintable(name));
            }
        }
    }

    void missing_panel_icon_gives_a_blank_working_button()
    {
        QWidget *bar = make_panel_title_bar(QStringLiteral("Output"), 0);
        QPushButton *button = add_panel_button(bar, QStringLiteral("no-such-icon"), QStringLiteral("tip"));
        QVERIFY(button->icon().pixmap(ICON_SIZE).isNull());
        QCOMPARE(button->parentWidget(), bar);
        QSignalSpy clicked(button, &QPushButton::clicked);
        bar->show();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        delete bar;
    }
};

OSTREL_TEST_MAIN(TstStartup)
#include "tst_startup.moc"
