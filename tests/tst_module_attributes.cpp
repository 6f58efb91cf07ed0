// The attribute lists offered after "module.": made at build time from the interpreter's dir().
#include "core/python/module_attributes.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace ostrel;

// Checks the built-in attribute lists in two ways: by spot checks on names that must be present or
// absent, and by comparing them in full with what a Python interpreter reports. The second test
// passes the module names to a short script, reads its JSON answer and compares list by list, so a
// list that is outdated or sorted differently fails.
class TstModuleAttributes : public QObject
{
    Q_OBJECT

private slots:
    void lists_cover_the_modules_learners_import();
    void lists_are_the_interpreters_public_names();
};

void TstModuleAttributes::lists_cover_the_modules_learners_import()
{
    const QStringList modules = attribute_modules();
    for (const char *name : {"collections", "csv", "datetime", "itertools", "json", "math", "os", "os.path", "pathlib",
                             "random", "re", "shutil", "statistics", "string", "sys", "time", "tkinter", "turtle"})
        QVERIFY2(modules.contains(QLatin1String(name)), name);
    // The module names must already be in QString's default order, which compares character codes,
    // so capitals would come before lower-case letters.
    QStringList sorted = modules;
    sorted.sort();
    QCOMPARE(modules, sorted);

    const QStringList math = module_attributes(u"math");
    for (const char *name : {"e", "pi", "sqrt", "floor"})
        QVERIFY2(math.contains(QLatin1String(name)), name);
    QVERIFY(module_attributes(u"os.path").contains(QStringLiteral("join")));
    QVERIFY(module_attributes(u"pathlib").contains(QStringLiteral("Path")));
    // An unknown module, an unfinished path and a name in the wrong case all give an empty list,
    // so lookup is exact and a caller needs no separate check.
    QCOMPARE(module_attributes(u"no_such_module"), QStringList());
    QCOMPARE(module_attributes(u"os."), QStringList());
    QCOMPARE(module_attributes(u"Math"), QStringList());
}

void TstModuleAttributes::lists_are_the_interpreters_public_names()
{
    // Debian's interpreter is the one the build step ran: every list must be exactly its dir()
    // without the "_" names, in character-code order, and empty where the import fails.
    const QString python = test_python();
    QVERIFY2(!python.isEmpty(), "python3 is needed for this test");
    const QString script = QStringLiteral("import importlib, json, sys\n"
                                          "out = {}\n"
                                          "for m in sys.argv[1:]:\n"
                                          "    try:\n"
                                          "        module = importlib.import_module(m)\n"
                                          "    except Exception:\n"
                                          "        out[m] = []\n"
                                          "    else:\n"
                                          "        out[m] = sorted(n for n in dir(module) if not n.startswith('_'))\n"
                                          "print(json.dumps(out))\n");
    QProcess process;
    // Isolated mode ignores Python's environment variables and the user's packages, and -S skips
    // the site module, so locally installed packages do not influence the result. With -c, the
    // arguments after the script start at sys.argv[1], which is where the script reads the module
    // names.
    process.start(python, QStringList{QStringLiteral("-I"), QStringLiteral("-S"), QStringLiteral("-c"), script}
                              + attribute_modules());
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QJsonObject expected = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // Output that is not valid JSON parses to an empty object and fails here. A module listed
    // twice would also fail, since the object keeps one key per name.
    QCOMPARE(expected.size(), attribute_modules().size());
    for (const QString &module : attribute_modules()) {
        QStringList names;
        for (const QJsonValue &name : expected.value(module).toArray())
            names << name.toString();
        // The order counts as well as the names: Python's sorted() gives code order, and the
        // stored list must match it position by position.
        QCOMPARE(module_attributes(module), names);
    }
}

OSTREL_TEST_MAIN(TstModuleAttributes)
#include "tst_module_attributes.moc"
