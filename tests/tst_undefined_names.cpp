// The undefined-name check: Python's scope rules on small programs, the messages, the flag that
// keeps a misspelt built-in from being reported twice, and agreement with pyflakes on the standard
// library and on a corpus of learner programs.
#include "core/python/diagnostics.h"
#include "core/python/name_facts.h"
#include "core/python/undefined_names.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <algorithm>

using namespace ostrel;

namespace {

// "name@line:start-end", then ">best" for a close match, "=" for a value position and "*" for a
// name the built-in check reports too; findings separated by spaces.
QString describe(const QList<UndefinedName> &found)
{
    // For "total = 0" and "print(totl)" the result is "totl@2:6-10>total=": lines count from 1,
    // columns from 0, and the end is the column after the name. No findings give an empty string,
    // which the tables use for "nothing reported".
    QStringList out;
    for (const UndefinedName &f : found) {
        QString s = QStringLiteral("%1@%2:%3-%4").arg(f.name).arg(f.line).arg(f.start).arg(f.end);
        if (!f.best_match.isEmpty())
            s += QLatin1Char('>') + f.best_match;
        if (f.value_position)
            s += QLatin1Char('=');
        if (f.builtin_typo)
            s += QLatin1Char('*');
        out << s;
    }
    return out.join(QLatin1Char(' '));
}

// ok ends up true only if the file could be opened and all its bytes were valid UTF-8. Otherwise
// the returned text may be empty or hold replacement characters, so callers must look at ok first.
QString read_utf8(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder's call returns a lazy object, and the decoding happens when that becomes a
    // QString. With auto here, hasError() would be asked before any byte was read.
    const QString text = decoder(bytes);
    *ok = *ok && !decoder.hasError();
    return text;
}

// A fixed path and not the first python3 on PATH, because the pyflakes used for comparison is the
// one installed for this interpreter.
const char *const PYTHON = "/usr/bin/python3";

} // namespace

// Judges find_undefined_names in three ways: against findings written by hand in describe()'s
// notation, against its own result when the facts of the whole text are handed in, and against
// other checkers. Those are run_diagnostics for the built-in flag and pyflakes for whole folders
// of programs.
class TstUndefinedNames : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void pieces_follow_edits();
    void files_that_may_bind_unseen_names_data();
    void files_that_may_bind_unseen_names();
    void reading_namespaces_judges_names();
    void eval_for_a_value_judges_names_data();
    void eval_for_a_value_judges_names();
    void messages_data();
    void messages();
    void builtin_typo_flag_matches_the_name_check_data();
    void builtin_typo_flag_matches_the_name_check();
    void agrees_with_pyflakes_data();
    void agrees_with_pyflakes();
};

void TstUndefinedNames::findings_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing undefined") << "x = 1\nprint(x)\n" << "";
    QTest::newRow("text without quotes") << "name = input()\nprint(hello)\n" << "hello@2:6-11=";
    QTest::newRow("misspelt variable") << "total = 0\nprint(totl)\n" << "totl@2:6-10>total=";
    // A called name gets no "=", since advice to put it in quotes would make no sense there. The
    // same goes for the base of an attribute in the next row.
    QTest::newRow("callee is no value") << "foo()\n" << "foo@1:0-3";
    QTest::newRow("attribute base is no value") << "print(math.pi)\n" << "math@1:6-10";
    QTest::newRow("compared and assigned are values") << "answer = input()\nif answer == Bob:\n    ok = no\n"
                                                      << "Bob@2:13-16= no@3:9-11=";
    QTest::newRow("misspelt built-in is flagged") << "prnt('hi')\n" << "prnt@1:0-4>print*";
    QTest::newRow("bound later still counts") << "print(x)\nx = 1\n" << "";
    QTest::newRow("function sees module names bound anywhere") << "def f():\n    return y\ny = 2\n" << "";
    QTest::newRow("locals of one function are not another's")
        << "def f():\n    count = 1\ndef g():\n    return count\n" << "count@4:11-16=";
    QTest::newRow("enclosing function") << "def f():\n    a = 1\n    def g():\n        return a\n    return g\n" << "";
    QTest::newRow("class body names are not seen by methods")
        << "class A:\n    size = 3\n    def f(self):\n        return size\n" << "size@4:15-19=";
    QTest::newRow("class body sees its own names") << "class A:\n    size = 3\n    double = size * 2\n" << "";
    // Decorators and defaults are evaluated in the class body, so N and v are visible there,
    // although a method's own body would not see them.
    QTest::newRow("decorator and default in the class body")
        << "class A:\n    N = 1\n    @property\n    def v(self, n=N):\n        return n\n    @v.setter\n"
           "    def v(self, value):\n        pass\n"
        << "";
    // Class names count in the whole comprehension, in its condition as well as in the list it
    // runs over.
    QTest::newRow("comprehension in a class sees the class") << "class A:\n    xs = [1]\n    ys = [x for x in xs if x in xs]\n"
                                                             << "";
    QTest::newRow("comprehension variable stays inside") << "ys = [x for x in range(3)]\nprint(x)\n" << "x@2:6-7=";
    // The walrus binds y in the scope around the comprehension, here the module, while v stays
    // inside.
    QTest::newRow("walrus in a comprehension binds outside") << "if any((y := v) > 1 for v in [1, 2]):\n    print(y)\n"
                                                             << "";
    QTest::newRow("lambda parameters") << "f = lambda a, b=len: a + b\nprint(a)\n" << "a@2:6-7=";
    QTest::newRow("except as, import, del") << "import os.path as p, sys\ntry:\n    pass\nexcept OSError as e:\n    print(e)\n"
                                               "del sys\nprint(p, os)\n"
                                            << "os@7:9-11=";
    QTest::newRow("dotted import binds the first part") << "import os.path\nprint(os.sep)\n" << "";
    QTest::newRow("global declared in a function") << "def init():\n    global counter\n    counter = 0\nprint(counter)\n"
                                                   << "";
    // Unlike the row above, nothing ever assigns score, and the declaration by itself is no
    // binding.
    QTest::newRow("global at module level binds nothing") << "global score\nprint(score)\n" << "score@2:6-11=";
    QTest::newRow("nonlocal") << "def f():\n    n = 0\n    def g():\n        nonlocal n\n        n += 1\n" << "";
    // "total += i" needs a value that is already there. As nothing else binds total, the name is
    // reported at the assignment itself.
    QTest::newRow("augmented assignment reads first") << "for i in range(3):\n    total += i\n" << "total@2:4-9";
    // The names in the patterns (a, rest, v, kw, px, whole) are bound by them. The subject p and
    // the class Shape are read, and those two are reported.
    QTest::newRow("match captures") << "match p:\n    case [a, *rest]:\n        print(a, rest)\n    case {'k': v, **kw}:\n"
                                       "        print(v, kw)\n    case Shape(x=px) as whole:\n        print(px, whole)\n"
                                    << "p@1:6-7 Shape@6:9-14";
    QTest::newRow("annotation alone binds nothing") << "x: int\nprint(x)\n" << "x@2:6-7=";
    // Annotations are evaluated in the scope around the function, so both names are looked up in
    // the module.
    QTest::newRow("parameter annotations belong outside") << "def f(a: Vector) -> Result:\n    return a\n"
                                                          << "Vector@1:9-15 Result@1:20-26";
    QTest::newRow("del of an unbound name") << "def f():\n    del missing\n" << "missing@2:8-15";
    QTest::newRow("del under a condition is not judged") << "if True:\n    del gone\n" << "";
    // unicode is also bound in its handler, but basestring is bound nowhere, so the second half
    // passes only because of the guard. NameError counts inside a tuple too.
    QTest::newRow("guarded by except NameError") << "try:\n    unicode\nexcept NameError:\n    unicode = str\n"
                                                    "try:\n    basestring\nexcept (ImportError, NameError):\n    pass\n"
                                                 << "";
    // The body runs when f is called, perhaps long after the try has ended, so the handler cannot
    // be relied on to catch the error.
    QTest::newRow("the guard does not reach a function body")
        << "try:\n    def f():\n        return missing\nexcept NameError:\n    pass\n" << "missing@3:15-22=";
    // Python supplies both names itself, each in its own kind of scope, and no statement in the
    // program binds them.
    QTest::newRow("__class__ in a method, __qualname__ in a class")
        << "class A:\n    q = __qualname__\n    def f(self):\n        return __class__\n" << "";
    QTest::newRow("module names and built-ins") << "print(__name__, __file__, __doc__, len, ValueError, exit)\n" << "";
    // The columns are those of the file, not of the expression inside the braces: prnt starts at
    // 7, after "x = f'{".
    QTest::newRow("f-string field") << "x = f'{prnt}'\n" << "prnt@1:7-11>print*";
    QTest::newRow("subscript and operand are values") << "d = {}\nprint(d[name] + 1, -k)\n" << "name@2:8-12= k@2:20-21=";
    // The last character in the quotes takes two UTF-16 units, so zz starts at 18. Counted in
    // UTF-8 bytes it would be 23, and in code points 17.
    QTest::newRow("columns in UTF-16 units") << "s = 'é日𝄞'; print(zz)\n" << "zz@1:18-20=";
    QTest::newRow("byte-order mark counts on line 1") << QChar(0xFEFF) + QStringLiteral("print(zz)\nprint(zz)\n") << "zz@1:7-9= zz@2:6-8=";
    // Python normalises identifiers with NFKC: the full-width f and the "fi" ligature both give
    // "file", so the three spellings are one name.
    QTest::newRow("name as written, looked up normalised") << "ｆile = 1\nprint(ｆile, ﬁle)\n" << "";
    QTest::newRow("a syntax error judges nothing") << "print(x\n" << "";
    // CPython gives up with a MemoryError; nothing is judged, and the next text still is.
    QTest::newRow("absurd nesting") << QStringLiteral("x = ") + QString(100000, QLatin1Char('-')) + QStringLiteral("1\nzz\n")
                                    << "";
    QTest::newRow("after absurd nesting") << "zz\n" << "zz@1:0-2";
    QTest::newRow("suggestion from an enclosing scope first")
        << "def outer():\n    counter = 0\n    def inner():\n        return countr\n    return inner\n"
        << "countr@4:15-21>counter=";
}

void TstUndefinedNames::findings()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(describe(find_undefined_names(source)), expected);
}

// Edits of a text long enough for several pieces: a piece kept from the call before still sees the
// names the changed piece binds or no longer binds.
void TstUndefinedNames::pieces_follow_edits()
{
    QString body;
    for (int i = 0; i < 60; ++i)
        body += QStringLiteral("value_%1 = %1\n").arg(i);
    const QString head = QStringLiteral("def helper():\n    return 1\n");
    const QString tail = QStringLiteral("print(helper(), value_59)\n");
    // The order matters, because each call may reuse pieces from the text before it: the function
    // is renamed, then named back, then only the tail changes, and last a byte-order mark moves
    // everything by one unit.
    const QString texts[] = {head + body + tail, QStringLiteral("def helpr():\n    return 1\n") + body + tail,
                             head + body + tail, head + body + QStringLiteral("print(helper(), value_60)\n"),
                             QChar(0xFEFF) + head + body + QStringLiteral("print(zz)\n")};
    // The call with the text alone may use kept pieces, and the other gets facts computed by
    // name_facts. Both must give the same findings after each edit.
    for (const QString &text : texts)
        QCOMPARE(describe(find_undefined_names(text)), describe(find_undefined_names(text, python::name_facts(text))));
    QCOMPARE(describe(find_undefined_names(texts[1])), QStringLiteral("helper@63:6-12>helpr"));
    // value_60 is one past the last name bound. Dropping a digit gives either value_0 or value_6,
    // and the one bound first is expected.
    QCOMPARE(describe(find_undefined_names(texts[3])), QStringLiteral("value_60@63:16-24>value_0="));
}

void TstUndefinedNames::files_that_may_bind_unseen_names_data()
{
    // There is no column for the result: each program reads a name that no statement visibly
    // binds, and still nothing may be reported.
    QTest::addColumn<QString>("source");

    // math has no "nothing", but the check does not know what a star import brings in, so it
    // leaves all names alone.
    QTest::newRow("star import") << "from math import *\nprint(pi, nothing)\n";
    QTest::newRow("exec") << "exec('zz = 1')\nprint(zz)\n";
    QTest::newRow("exec in the module's namespace") << "exec('zz = 1', globals())\nprint(zz)\n";
    QTest::newRow("eval of a text that binds") << "eval('(zz := 1)')\nprint(zz)\n";
    // Using the value is not enough to have the names judged: the literal text itself binds zz.
    QTest::newRow("eval's value used, of a text that binds") << "n = eval('(zz := 1)')\nprint(zz)\n";
    QTest::newRow("eval of a text that writes globals()") << "eval(\"globals().update(zz=1)\")\nprint(zz)\n";
    // The text is unknown and its value is dropped, so it may have been run for what it binds.
    // With the value assigned, as in eval_for_a_value_judges_names, zz is reported.
    QTest::newRow("eval's value thrown away") << "eval(input())\nprint(zz)\n";
    // Once eval is known by another name, its calls can no longer be recognised, so mentioning it
    // without a call is enough to stop the judging.
    QTest::newRow("eval handed on") << "run = eval\nrun(input())\nprint(zz)\n";
    QTest::newRow("globals() written") << "globals()['zz'] = 1\nprint(zz)\n";
    QTest::newRow("globals().update") << "globals().update(zz=1)\nprint(zz)\n";
    // At module level vars() is the module's own namespace, and the function that receives it can
    // write names into it.
    QTest::newRow("vars() handed on") << "setup(vars())\nprint(zz)\n";
    QTest::newRow("module __getattr__") << "def __getattr__(name):\n    return 1\nprint(zz)\n";
}

void TstUndefinedNames::files_that_may_bind_unseen_names()
{
    QFETCH(QString, source);
    QCOMPARE(describe(find_undefined_names(source)), QString());
}

// Reading the namespaces, or exec and eval with a namespace of their own, hides no name.
void TstUndefinedNames::reading_namespaces_judges_names()
{
    const QString read = QStringLiteral("print(globals()['a'], 'b' in locals(), vars().get('c'))\n"
                                        "exec(code, namespace)\nprint(eval(text, globals=ns), zz)\n");
    // zz is reported although exec and eval are both called, because each is given a namespace of
    // its own. text is close enough to the built-in next to get a suggestion, but has no "*", as
    // the built-in check does not report it.
    QCOMPARE(describe(find_undefined_names(read)),
             QStringLiteral("code@2:5-9= namespace@2:11-20= text@3:11-15>next= ns@3:25-27= zz@3:30-32="));
}

// eval() whose value the program uses, or of a literal text that binds nothing, writes no name:
// the file's names are judged.
void TstUndefinedNames::eval_for_a_value_judges_names_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("assigned") << "n = eval(input())\nprint(n + zz)\n" << "zz@2:10-12=";
    QTest::newRow("passed on") << "total = int(eval(input('sum? ')))\nprint(totl)\n" << "totl@2:6-10>total=";
    QTest::newRow("an operand, in a function") << "def f(text):\n    return 2 * eval(text)\nf(zz)\n" << "zz@3:2-4=";
    // The value is thrown away here as well, but the text can be read in the source and binds
    // nothing, so zz is judged.
    QTest::newRow("a literal text that binds nothing") << "eval('1 + 2')\nprint(zz)\n" << "zz@2:6-8=";
}

void TstUndefinedNames::eval_for_a_value_judges_names()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(describe(find_undefined_names(source)), expected);
}

void TstUndefinedNames::messages_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");

    // totl is also in a value position, but a close match takes the place of the advice about
    // quotes.
    QTest::newRow("close match") << "total = 0\nprint(totl)\n" << "Line 2: 'totl' is not defined. Did you mean 'total'?";
    QTest::newRow("value without a match") << "print(hello)\n"
                                           << "Line 1: 'hello' is not defined. If you meant the text, write \"hello\" in quotes.";
    // zzz is called, so the advice about quotes is left out, and with no close match only the
    // plain sentence remains.
    QTest::newRow("no value, no match") << "zzz()\n" << "Line 1: 'zzz' is not defined.";
    QTest::newRow("built-in suggested") << "x = lenn([1])\n" << "Line 1: 'lenn' is not defined. Did you mean 'len'?";
}

void TstUndefinedNames::messages()
{
    QFETCH(QString, source);
    QFETCH(QString, message);
    const QList<UndefinedName> found = find_undefined_names(source);
    // first() below needs an element, and a second finding would mean that the row tests more than
    // its one message.
    QCOMPARE(found.size(), 1);
    QCOMPARE(undefined_name_message(found.first()), message);
}

void TstUndefinedNames::builtin_typo_flag_matches_the_name_check_data()
{
    // No flag is written down per row, since the test only asks that the two checks agree.
    QTest::addColumn<QString>("source");

    QTest::newRow("misspelt call") << "prnt('a')\nprnt('b')\n";
    // prnt is bound in f but not where g calls it. Names bound in some other scope are where two
    // checks could easily come to different answers.
    QTest::newRow("defined in another function") << "def f():\n    prnt = print\ndef g():\n    prnt('x')\n";
    QTest::newRow("augmented somewhere") << "def f():\n    lenn += 1\nprint(lenn)\n";
    // rnage is bound and so is no undefined name, misspelt or not. sef is a parameter in one place
    // and unbound in another.
    QTest::newRow("mixed") << "rnage = 3\nfor i in rnage:\n    prnt(i, sef, inpt)\nclass C:\n    def m(sef):\n        return sef\n";
    QTest::newRow("self outside a method") << "print(self)\n";
}

// A finding flagged builtin_typo is exactly one the name check reports; the others are not.
void TstUndefinedNames::builtin_typo_flag_matches_the_name_check()
{
    QFETCH(QString, source);
    const DiagnosticsResult diagnostics = run_diagnostics(source, 1);
    // Without this, a text that failed to parse could give no issues and no findings, and the row
    // would pass without testing anything.
    QVERIFY(diagnostics.parsed);
    for (const UndefinedName &f : find_undefined_names(source)) {
        // Line, start and end must all be equal, so this also checks that both count columns in
        // the same way.
        const bool reported = std::any_of(diagnostics.issues.cbegin(), diagnostics.issues.cend(), [&f](const Issue &issue) {
            return issue.kind == IssueKind::Name && issue.line == f.line && issue.start == f.start && issue.end == f.end;
        });
        QVERIFY2(reported == f.builtin_typo, qPrintable(describe({f})));
    }
}

void TstUndefinedNames::agrees_with_pyflakes_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("learner programs") << QStringLiteral(TEST_DATA_DIR "/learner");
    QTest::newRow("standard library") << QStringLiteral("/usr/lib/python3.11");
}

// Every finding is one pyflakes reports too; every report of pyflakes is a finding unless the file
// binds the name somewhere (pyflakes follows the order of execution; the check does not), the name
// sits in a string annotation or a type comment (the check reads no strings), or the file may bind
// names unseen (the check then judges none).
void TstUndefinedNames::agrees_with_pyflakes()
{
    QFETCH(QString, folder);
    // A missing interpreter fails the test, while a missing pyflakes further down only skips it.
    if (!QFile::exists(QString::fromLatin1(PYTHON)))
        QFAIL("Debian's /usr/bin/python3 is missing");
    QStringList files;
    // Takes the files directly in the folder, not those in subfolders, and in name order so that
    // the log reads the same each time.
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name))
        files << folder + QLatin1Char('/') + name;
    // A folder that does not exist also gives an empty list, and this makes that a failure.
    QVERIFY(!files.isEmpty());

    QProcess oracle;
    // Keeps the script's error messages out of standard output, which has to be pure JSON, but
    // still shows them in the test's log.
    oracle.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -I Python ignores the user's environment variables and own site-packages, so local
    // settings cannot change the comparison. One process handles all the files.
    oracle.start(QString::fromLatin1(PYTHON), QStringList{QStringLiteral("-I"), QStringLiteral(OSTREL_SOURCE_DIR "/tests/undefined_names_oracle.py")} + files);
    QVERIFY(oracle.waitForFinished(240000));
    if (oracle.exitCode() == 3)
        QSKIP("pyflakes is not installed for /usr/bin/python3 (Debian package python3-pyflakes): no oracle to compare with");
    QCOMPARE(oracle.exitCode(), 0);
    const QJsonArray reports = QJsonDocument::fromJson(oracle.readAllStandardOutput()).array();
    // Output that is not valid JSON becomes an empty array, which fails here because files is not
    // empty.
    QCOMPARE(reports.size(), files.size());

    int compared = 0;
    int looser = 0;
    int found_total = 0;
    QStringList mismatches;
    for (const QJsonValue &value : reports) {
        const QJsonObject report = value.toObject();
        const QString path = report[QLatin1String("file")].toString();
        bool ok = false;
        const QString text = read_utf8(path, &ok);
        // Skips files that are not valid UTF-8 and those the script could not parse, since there
        // is nothing to compare for them.
        if (!ok || !report[QLatin1String("parsed")].toBool())
            continue;
        const python::NameFacts facts = python::name_facts(text);
        if (!facts.parsed)
            continue;
        const QList<UndefinedName> ours = find_undefined_names(text, facts);
        // Parsed by pieces, the text gives the same findings.
        QCOMPARE(find_undefined_names(text), ours);
        // In such a file the check must stay silent altogether. The file is then left out of the
        // comparison, where all reports of pyflakes would look like misses.
        if (facts.star_import || facts.dynamic_names || facts.module_getattr) {
            QVERIFY(ours.isEmpty());
            continue;
        }
        ++compared;
        found_total += int(ours.size());
        // The two sets serve the two directions: whatever the check finds must be in theirs_all,
        // and whatever is in theirs_required must have been found by the check.
        QSet<QString> theirs_all;
        QSet<QString> theirs_required;
        for (const QJsonValue &entry : report[QLatin1String("names")].toArray()) {
            const QJsonArray e = entry.toArray();
            // A key such as "2:6 totl" holds line, start column and name. The end is left out
            // because it follows from the name.
            const QString key = QStringLiteral("%1:%2 %3").arg(e[0].toInt()).arg(e[1].toInt()).arg(e[2].toString());
            theirs_all.insert(key);
            // Entries of another kind are the permitted exceptions: they may be missing from the
            // check's findings without counting as a mismatch.
            if (e[3].toString() == QLatin1String("plain"))
                theirs_required.insert(key);
        }
        QSet<QString> mine;
        for (const UndefinedName &f : ours)
            mine.insert(QStringLiteral("%1:%2 %3").arg(f.line).arg(f.start).arg(f.name));
        // Looked up in the full set, so a finding is also confirmed by a report that is not marked
        // plain.
        for (const QString &key : mine) {
            if (!theirs_all.contains(key))
                mismatches << path + QStringLiteral(": only the check reports ") + key;
        }
        for (const QString &key : theirs_required) {
            if (!mine.contains(key))
                mismatches << path + QStringLiteral(": only pyflakes reports ") + key;
        }
        // What pyflakes reports and the check does not. Plain entries among these are already in
        // mismatches, so in a passing run only the permitted exceptions are counted.
        looser += int((theirs_all - mine).size());
        for (const QString &key : theirs_all - mine)
            qInfo("left out by design: %s %s", qPrintable(path), qPrintable(key));
    }
    qInfo("%d files compared, %d findings, %d reports of pyflakes left out by design", compared, found_total, looser);
    // Mismatches are collected over all files and shown together, so one run gives the complete
    // list.
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
    // Every file may have been skipped by one of the conditions above, and then the empty list of
    // mismatches would prove nothing.
    QVERIFY(compared > 0);
}

OSTREL_TEST_MAIN(TstUndefinedNames)
#include "tst_undefined_names.moc"
