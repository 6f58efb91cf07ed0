// Traceback locations in a run's output: one line's location and its link range, the last frame of
// the last traceback in real Python output, and which clicked paths may be opened.
#include "core/run/traceback_links.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace ostrel;

// Checks three functions with tables of rows: traceback_location_in_line on single lines,
// last_traceback_frame on whole outputs, and traceback_path_to_open on clicked paths. An empty
// expected path means that no result is wanted, and a row that gets none as expected ends before
// the result is read. Frames are tested on output python3 really prints for small programs and
// again on hand-written texts with exact line ends and cut-offs. The rows about opening share one
// folder tree under _root, which the first of them builds and the others reuse.
class TstTracebackLinks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void location_in_line_data();
    void location_in_line();
    void last_frame_of_real_tracebacks_data();
    void last_frame_of_real_tracebacks();
    void last_frame_in_text_data();
    void last_frame_in_text();
    void path_to_open_data();
    void path_to_open();

private:
    // Lives as long as the test object and removes its folder when destroyed, so the tree that
    // path_to_open builds stays for all its rows.
    QTemporaryDir _dir;
    QString _root; // _dir's path with links resolved, so expected paths compare as text
};

namespace {

void put_text(const QString &path, const QByteArray &text)
{
    // Opening a file for writing does not create its folders, and rows need nested ones such as
    // sub/helper.py.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(text), text.size());
}

// The merged output of python3 running `script` in `folder`.
QString python_output(const QString &folder, const QString &script)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The QtTest macros leave with a plain return, which a function returning QString cannot do,
    // so a missing python3 ends the whole program through qFatal.
    if (python.isEmpty())
        qFatal("python3 is needed for this test");
    QProcess process;
    process.setWorkingDirectory(folder);
    // Tracebacks go to standard error and print() to standard output. Both are needed in one text,
    // above all for the row that prints a location after a traceback.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The script is passed with its full path, so the frames show that path, and Python finds
    // helper.py and broken.py in the script's folder.
    process.start(python, {QDir(folder).filePath(script)});
    // Also false when the process never started, not just after 30 seconds.
    if (!process.waitForFinished(30000))
        qFatal("python3 did not finish");
    return QString::fromUtf8(process.readAll());
}

} // namespace

void TstTracebackLinks::initTestCase()
{
    // Must hold before the next line: canonicalFilePath() is empty for a folder that does not
    // exist, and the tree would then be built directly under "/".
    QVERIFY(_dir.isValid());
    _root = QFileInfo(_dir.path()).canonicalFilePath();
}

void TstTracebackLinks::location_in_line_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("path"); // empty: no location
    QTest::addColumn<int>("number");
    // The text that start and length must cut out of the line: from the word File through the
    // number, without the two leading spaces and without ", in ...".
    QTest::addColumn<QString>("link");

    QTest::newRow("frame of a function")
        << R"(  File "/tmp/p/main.py", line 9, in <module>)" << "/tmp/p/main.py" << 9
        << R"(File "/tmp/p/main.py", line 9)";
    QTest::newRow("frame of a syntax error, no function")
        << R"(  File "/tmp/p/bad.py", line 1)" << "/tmp/p/bad.py" << 1 << R"(File "/tmp/p/bad.py", line 1)";
    QTest::newRow("qualified function name")
        << R"(  File "/tmp/p/a.py", line 12, in Shape.area)" << "/tmp/p/a.py" << 12 << R"(File "/tmp/p/a.py", line 12)";
    // A line split off at LF keeps its CR. The CR must not spoil the match and is not part of the
    // link.
    QTest::newRow("windows path, CR LF output")
        << "  File \"C:\\Users\\ana\\main.py\", line 3, in <module>\r" << "C:\\Users\\ana\\main.py" << 3
        << "File \"C:\\Users\\ana\\main.py\", line 3";
    QTest::newRow("spaces and non-ASCII in the path")
        << QString::fromUtf8(R"(  File "/tmp/my project/héllo.py", line 2, in f)")
        << QString::fromUtf8("/tmp/my project/héllo.py") << 2
        << QString::fromUtf8(R"(File "/tmp/my project/héllo.py", line 2)");
    QTest::newRow("relative path") << R"(  File "main.py", line 4, in <module>)" << "main.py" << 4
                                   << R"(File "main.py", line 4)";
    // 2147483647 is the largest int. The row "line beyond int" is one higher and must be refused,
    // not wrapped to a negative number.
    QTest::newRow("largest line number")
        << R"(  File "/a.py", line 2147483647)" << "/a.py" << 2147483647 << R"(File "/a.py", line 2147483647)";

    const auto none = [](const char *name, const QString &line) {
        QTest::newRow(name) << line << QString() << 0 << QString();
    };
    // The quote after a is followed by b.py and not by ", line", so the line does not have the
    // form of a frame.
    none("quote inside the path", R"(  File "/tmp/a"b.py", line 1, in f)");
    none("empty path", R"(  File "", line 1)");
    none("line 0", R"(  File "/a.py", line 0)");
    none("negative line", R"(  File "/a.py", line -3)");
    none("line beyond int", R"(  File "/a.py", line 2147483648)");
    // Too large for 64 bits as well, so reading the number into a wider type first would not be
    // enough.
    none("line far beyond int", R"(  File "/a.py", line 99999999999999999999999)");
    none("no line number", R"(  File "/a.py", line , in f)");
    none("text after the number", R"(  File "/a.py", line 3x)");
    none("empty function name", R"(  File "/a.py", line 3, in )");
    none("unclosed quote", R"(  File "/a.py, line 1)");
    // Exactly two leading spaces make a frame: this row has none and the next has four, the indent
    // of the source lines shown below frames.
    none("no leading spaces", R"(File "/a.py", line 1, in f)");
    none("indented like a source line", R"(    File "/a.py", line 1, in f)");
    none("program output that merely quotes a file", R"(print('File "x.py"'))");
    none("only the start", R"(  File ")");
    none("empty line", QString());
}

void TstTracebackLinks::location_in_line()
{
    QFETCH(QString, line);
    QFETCH(QString, path);
    QFETCH(int, number);
    QFETCH(QString, link);

    const std::optional<TracebackLocation> location = traceback_location_in_line(line);
    QCOMPARE(location.has_value(), !path.isEmpty());
    // A row that expects no location has passed by now, and the lines below need a value.
    if (!location)
        return;
    QCOMPARE(location->path, path);
    QCOMPARE(location->line, number);
    QCOMPARE(line.mid(location->start, location->length), link);
}

void TstTracebackLinks::last_frame_of_real_tracebacks_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("file"); // in the program's folder; empty: no frame
    QTest::addColumn<int>("line");

    QTest::newRow("error in an imported helper")
        << QByteArray("from helper import divide\n\n\ndef run():\n    return divide(1, 0)\n\n\nrun()\n")
        << "helper.py" << 2;
    QTest::newRow("error in the program itself") << QByteArray("x = 1\nprint(undefined)\n") << "main.py" << 2;
    QTest::newRow("chained exceptions: the last traceback counts")
        << QByteArray("from helper import divide\ntry:\n    divide(1, 0)\nexcept ZeroDivisionError:\n"
                      "    raise ValueError('no')\n")
        << "main.py" << 5;
    // Python shows the place of a syntax error as a File line without ", in ...", after main.py's
    // own frame. It must count as the last frame.
    QTest::newRow("syntax error in an imported module") << QByteArray("import broken\n") << "broken.py" << 1;
    QTest::newRow("recursion with a repeated-line note")
        << QByteArray("def f():\n    f()\n\n\nf()\n") << "main.py" << 2;
    QTest::newRow("location printed after the exception line is no frame")
        << QByteArray("import traceback\ntry:\n    1 / 0\nexcept ZeroDivisionError:\n"
                      "    traceback.print_exc()\nprint('  File \"/elsewhere.py\", line 7, in g', flush=True)\n")
        << "main.py" << 3;
    QTest::newRow("run without a traceback") << QByteArray("print('Error: none, File \"x.py\"')\n") << QString() << 0;
}

void TstTracebackLinks::last_frame_of_real_tracebacks()
{
    QFETCH(QByteArray, program);
    QFETCH(QString, file);
    QFETCH(int, line);

    // A new folder for each row keeps main.py and the bytecode Python caches for imported modules
    // from reaching the next row.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    put_text(folder.filePath(QStringLiteral("helper.py")), "def divide(a, b):\n    return a / b\n");
    put_text(folder.filePath(QStringLiteral("broken.py")), "x = (\n");
    put_text(folder.filePath(QStringLiteral("main.py")), program);
    const QString output = python_output(folder.path(), QStringLiteral("main.py"));

    const std::optional<TracebackLocation> frame = last_traceback_frame(output);
    // The message is the program's output, without which a failure that depends on the installed
    // Python could not be understood.
    QVERIFY2(frame.has_value() == !file.isEmpty(), qPrintable(output));
    if (!frame)
        return;
    QCOMPARE(frame->path, folder.filePath(file));
    QCOMPARE(frame->line, line);
    // The range counts from the start of the whole output, not of the frame's line.
    QCOMPARE(output.mid(frame->start, frame->length),
             QStringLiteral("File \"%1\", line %2").arg(folder.filePath(file)).arg(line));
}

void TstTracebackLinks::last_frame_in_text_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("path"); // empty: no frame
    QTest::addColumn<int>("line");

    // The header and the frames all end in CR LF, and the path in the first line stands before the
    // header, so it does not count.
    QTest::newRow("CR LF line ends")
        << "Running at C:\\p\\main.py\r\nTraceback (most recent call last):\r\n"
           "  File \"C:\\p\\main.py\", line 3, in <module>\r\n    f()\r\n"
           "  File \"C:\\p\\util.py\", line 8, in f\r\n    1 / 0\r\nZeroDivisionError: division by zero\r\n"
        << "C:\\p\\util.py" << 8;
    // No exception line follows, yet the frame already there is returned.
    QTest::newRow("output cut off inside the frames")
        << "Traceback (most recent call last):\n  File \"/p/main.py\", line 3, in <module>\n    f()\n"
        << "/p/main.py" << 3;
    // The frame line itself is well formed. It is refused because the header has "print: " before
    // it on its line.
    QTest::newRow("header not at the start of a line")
        << "print: Traceback (most recent call last):\n  File \"/p/main.py\", line 3, in <module>\n"
        << QString() << 0;
    QTest::newRow("last header has no frame")
        << "Traceback (most recent call last):\n  File \"/p/main.py\", line 3, in <module>\nValueError: x\n"
           "Traceback (most recent call last):\nKeyboardInterrupt\n"
        << QString() << 0;
    QTest::newRow("header alone at the very end") << "Traceback (most recent call last):" << QString() << 0;
    QTest::newRow("header at the very start, frame with a bad line number")
        << "Traceback (most recent call last):\n  File \"/p/main.py\", line 2, in <module>\n"
           "  File \"/p/x.py\", line 0, in g\nValueError: x\n"
        << "/p/main.py" << 2;
    QTest::newRow("empty output") << QString() << QString() << 0;
}

void TstTracebackLinks::last_frame_in_text()
{
    QFETCH(QString, output);
    QFETCH(QString, path);
    QFETCH(int, line);

    const std::optional<TracebackLocation> frame = last_traceback_frame(output);
    QCOMPARE(frame.has_value(), !path.isEmpty());
    if (!frame)
        return;
    QCOMPARE(frame->path, path);
    QCOMPARE(frame->line, line);
    QCOMPARE(output.mid(frame->start, frame->length), QStringLiteral("File \"%1\", line %2").arg(path).arg(line));
}

// {P} stands for the project folder, {O} for a folder outside it, {R} for the folder holding both.
// The open file is {O}/open.py; the run's working folder is the project unless the row says none.
void TstTracebackLinks::path_to_open_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("expected"); // empty: refused

    const QString P = QStringLiteral("{P}");
    QTest::newRow("file in the project") << "{P}/main.py" << P << P << "{P}/main.py";
    QTest::newRow("relative to the working folder") << "sub/helper.py" << P << P << "{P}/sub/helper.py";
    QTest::newRow("dot-dot that stays inside") << "{P}/sub/../main.py" << P << P << "{P}/main.py";
    // The answer is the link's target, not the link.
    QTest::newRow("link inside pointing inside") << "{P}/link_in.py" << P << P << "{P}/sub/helper.py";
    // The target decides here too: the link lies outside, but the file it leads to is in the
    // project.
    QTest::newRow("link outside pointing into the project") << "{O}/link_to_project.py" << P << P << "{P}/main.py";
    QTest::newRow("open file outside the project") << "{O}/open.py" << P << P << "{O}/open.py";
    // project and outside lie side by side in {R}, so "../outside" from the working folder leads
    // to {O}.
    QTest::newRow("open file by a relative path") << "../outside/open.py" << P << P << "{O}/open.py";
    QTest::newRow("no project: the open file") << "{O}/open.py" << P << QString() << "{O}/open.py";
    // The file is found in the project although the two paths differ as text, and the answer keeps
    // the project's path as it was given, link included.
    QTest::newRow("project given through a link") << "{P}/main.py" << P << "{R}/project_link"
                                                  << "{R}/project_link/main.py";

    const auto refused = [&](const char *name, const QString &clicked, const QString &working = QStringLiteral("{P}"),
                             const QString &project = QStringLiteral("{P}")) {
        QTest::newRow(name) << clicked << working << project << QString();
    };
    // secret.py exists, so the refusal comes from where it lies and not from a missing file.
    refused("dot-dot escaping the project", "{P}/../outside/secret.py");
    refused("relative dot-dot escaping the project", "../outside/secret.py");
    refused("link inside pointing outside", "{P}/link_out.py");
    refused("other file outside the project", "{O}/secret.py");
    // "project_old" starts with "project", so comparing paths by their beginning without the
    // separator would accept it.
    refused("folder beside the project sharing its name's start", "{R}/project_old/main.py");
    refused("folder", "{P}/pkg");
    refused("project folder itself", "{P}");
    refused("missing file", "{P}/missing.py");
    // This file is created too, so the quote alone is the reason for the refusal.
    refused("quote in the path", "{P}/a\"b.py");
    refused("empty path", QString());
    refused("pseudo file of the interpreter", "<stdin>");
    // main.py exists, but without a project the open file is the only one accepted.
    refused("no project: a file of the former project", "{P}/main.py", P, QString());
    refused("relative path without a working folder", "main.py", QString());
#ifdef Q_OS_UNIX
    // It exists inside the project but is no regular file. Opening a pipe for reading can block
    // until something writes to it.
    refused("named pipe in the project", "{P}/pipe.py");
#endif
}

void TstTracebackLinks::path_to_open()
{
    QFETCH(QString, clicked);
    QFETCH(QString, working);
    QFETCH(QString, project);
    QFETCH(QString, expected);

    const QString project_dir = _root + QStringLiteral("/project");
    const QString outside = _root + QStringLiteral("/outside");
    // The first row to run builds the tree and later ones find it, so a single row can also be run
    // by itself.
    if (!QFileInfo::exists(project_dir)) {
        put_text(project_dir + QStringLiteral("/main.py"), "print('main')\n");
        put_text(project_dir + QStringLiteral("/sub/helper.py"), "x = 1\n");
        put_text(project_dir + QStringLiteral("/a\"b.py"), "x = 1\n");
        QVERIFY(QDir().mkpath(project_dir + QStringLiteral("/pkg")));
        put_text(outside + QStringLiteral("/secret.py"), "secret = 1\n");
        put_text(_root + QStringLiteral("/project_old/main.py"), "print('old')\n");
        put_text(outside + QStringLiteral("/open.py"), "opened = 1\n");
        // A relative link target counts from the link's own folder: from project,
        // "../outside/secret.py" is {O}/secret.py.
        QVERIFY(QFile::link(QStringLiteral("../outside/secret.py"), project_dir + QStringLiteral("/link_out.py")));
        QVERIFY(QFile::link(QStringLiteral("sub/helper.py"), project_dir + QStringLiteral("/link_in.py")));
        QVERIFY(QFile::link(QStringLiteral("../project/main.py"), outside + QStringLiteral("/link_to_project.py")));
        QVERIFY(QFile::link(QStringLiteral("project"), _root + QStringLiteral("/project_link")));
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(project_dir + QStringLiteral("/pipe.py")).constData(), 0600), 0);
#endif
    }

    // Takes its text by value because replace() changes the string in place. An empty text stays
    // empty, which keeps "no project" and "refused" intact.
    const auto fill = [&](QString text) {
        return text.replace(QStringLiteral("{P}"), project_dir)
            .replace(QStringLiteral("{O}"), outside)
            .replace(QStringLiteral("{R}"), _root);
    };
    const std::optional<QString> result =
        traceback_path_to_open(fill(clicked), fill(working), outside + QStringLiteral("/open.py"), fill(project));
    // A refusal turns into an empty string and so equals the empty expected path of the refused
    // rows.
    QCOMPARE(result.value_or(QString()), fill(expected));
}

OSTREL_TEST_MAIN(TstTracebackLinks)
#include "tst_traceback_links.moc"
