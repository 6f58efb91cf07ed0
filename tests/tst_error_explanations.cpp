// Explanations of the error a run ends with, each from a real program run by the real
// interpreter: once composed from the traceback's text alone (a plain run), once from the facts the
// runner script gathers in the program's own process and sends over the shell's channel.
#include "core/run/error_explanations.h"
#include "core/run/run_shell.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace ostrel;

namespace {

// Limits each single wait, not a whole test: a run under the runner can wait this long twice.
constexpr int WAIT_MS = 15000;

// prog.py in a folder of its own, with a data folder beside it that the program does not see.
struct Program
{
    // A failed write is not reported here. It shows later, when the run's output holds no
    // traceback of the expected kind.
    explicit Program(const QByteArray &source)
    {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(source);
    }
    // Canonical, because the temporary folder may be reached through a symbolic link, while a
    // program asking for its working directory gets the resolved path. The expected text of the
    // missing file row is filled with this form.
    QString folder_path() const { return QDir(folder.path()).canonicalPath(); }
    QString path() const { return QDir(folder.path()).filePath(QStringLiteral("prog.py")); }

    // `python3 prog.py` in the folder, with no input: its output.
    QString run_plainly() const
    {
        QProcess process;
        prepare_console_process(process);
        process.setWorkingDirectory(folder.path());
        // The null device makes input() meet the end of its input at once. The EOFError row relies
        // on this, and no program can hang waiting for an answer.
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(test_python(), {QStringLiteral("prog.py")});
        process.waitForFinished(WAIT_MS);
        // Only standard output is read, yet Python writes tracebacks to standard error. The result
        // therefore depends on prepare_console_process() having joined the two streams.
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The same under the runner: the facts it reports, if any, once the program has ended.
    std::optional<ErrorFacts> run_under_the_runner(QString *output) const
    {
        ShellChannel channel;
        QProcess process;
        // Stays empty when the runner reports no error, which the caller takes as a failed test.
        // Should several reports arrive, the last one is kept.
        std::optional<ErrorFacts> facts;
        bool ended = false;
        QObject::connect(&channel, &ShellChannel::error_reported, [&](const ErrorFacts &f) { facts = f; });
        // The shell's prompt follows the program's end: closed only then, the channel is left as
        // the runner expects it to be.
        QObject::connect(&channel, &ShellChannel::prompt_ready, [&] { ended = true; });
        QObject::connect(&channel, &ShellChannel::protocol_error, [&](const QString &why) { qWarning() << why; });
        // Listening comes before the start because the channel's address is handed to the child on
        // its command line. If it fails, *output is left as the caller had it.
        if (!channel.listen())
            return std::nullopt;
        prepare_console_process(process);
        process.setWorkingDirectory(folder.path());
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(test_python(), runner_arguments(runner_script_path(QStringLiteral(OSTREL_SOURCE_DIR)),
                                                       channel.address(), folder.path(), QStringLiteral("prog.py")));
        // qWaitFor keeps the event loop turning, which the channel's signals need in order to
        // arrive; waiting on the process alone would not do. The second condition covers a child
        // that exits without ever reaching a prompt. A timeout only warns, so the output can still
        // be collected and shown.
        if (!QTest::qWaitFor([&] { return ended || process.state() == QProcess::NotRunning; }, WAIT_MS))
            qWarning("the program did not end");
        // After the prompt the child is still there for more work. Closing the channel lets it
        // end, so that the wait below can finish and the output read after it is complete.
        channel.close();
        process.waitForFinished(WAIT_MS);
        *output = QString::fromUtf8(process.readAllStandardOutput());
        return facts;
    }

    // The folder and prog.py are deleted with this object, so it has to outlive both runs and the
    // path comparisons made after them.
    QTemporaryDir folder;
};

// The text with its numbers written "%d" when the expected text has such a place.
QString numbers_hidden(QString text, const QString &expected)
{
    // Numbers are hidden only on request, so that rows such as "the number 12" are still compared
    // exactly. Numbers of two or more digits are replaced: "gave up 996 calls deep" becomes "gave
    // up %d calls deep", while a single digit, as in n - 1, stays.
    if (expected.contains(QLatin1String("%d")))
        text.replace(QRegularExpression(QStringLiteral("\\b[0-9]{2,}\\b")), QStringLiteral("%d"));
    return text;
}

} // namespace

// Holds the explanations to exact wording. The main test runs each row's program twice, plainly
// and under the runner, and compares both explanations and both outputs. The other two tests cover
// what must not be explained: output that does not end in a traceback, and reported facts that are
// malformed.
class TstErrorExplanations : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, Qt Test skips the other tests, so a missing interpreter gives one clear
    // message and not a failure for every row.
    void initTestCase() { QVERIFY2(!test_python().isEmpty(), "python3 is needed for these tests"); }
    void explains_the_error_a_program_ends_with_data();
    void explains_the_error_a_program_ends_with();
    void only_a_traceback_at_the_end_is_explained_data();
    void only_a_traceback_at_the_end_is_explained();
    void facts_of_the_wrong_kind_are_refused();
};

// Where the two texts of a row differ, the difference is what a traceback cannot tell: the value
// behind a name, the length of a list, the keys of a dictionary, a function's parameters. A row
// uses "=" when the traceback already says everything the explanation needs.
void TstErrorExplanations::explains_the_error_a_program_ends_with_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("line");          // the line the explanation is about
    QTest::addColumn<QString>("from_text"); // composed from the traceback alone
    QTest::addColumn<QString>("from_process"); // from the runner's facts; "=" for the same
    // "%d" stands for a number that depends on the interpreter (how deep recursion may go).

    QTest::newRow("NameError, close names") << QByteArray("score = 1\nprint(scor)\n") << 2
        << "Python does not know the name 'scor'. Did you mean 'score'?" << "=";
    // Newer Python versions may add a guess of their own to this message. The expected text has no
    // "Did you mean", since nothing in the program resembles hello, and advises quotes in its
    // place.
    QTest::newRow("NameError, Python's far suggestion dropped") << QByteArray("print(hello)\n") << 1
        << "Python does not know the name 'hello': nothing in the program gave it a value before this line. If you "
           "meant the text, write \"hello\" in quotes."
        << "=";
    // The traceback shows the source line and the types, so age can only be called a number. The
    // runner also knows its value, so the advice changes from str(age) to str(12). The f-string
    // keeps the name in both, as the program should go on using the variable.
    QTest::newRow("TypeError, text + number") << QByteArray("age = 12\nprint(\"Age: \" + age)\n") << 2
        << "You tried to join the text 'Age: ' and age, which is a number. Turn the number into text with str(age), "
           "or use an f-string: f\"Age: {age}\"."
        << "You tried to join the text 'Age: ' and the number 12. Turn the number into text with str(12), or use an "
           "f-string: f\"Age: {age}\".";
    // Here the number stands in the source line itself, so the text alone gives its value. With no
    // variable to put in an f-string, the advice is to write 12 inside the text.
    QTest::newRow("TypeError, text + a number as written") << QByteArray("print(\"Age: \" + 12)\n") << 1
        << "You tried to join the text 'Age: ' and the number 12. Turn the number into text with str(12), or write it "
           "inside the text: \"Age: 12\"."
        << "=";
    // The condition is False, so input() is never called and n is the text '5'. The advice names
    // both directions because either may be meant: 1 + int(n) gives 6, str(1) + n gives '15'.
    QTest::newRow("TypeError, number + text") << QByteArray("n = input('n? ') if False else '5'\nprint(1 + n)\n") << 2
        << "You tried to add the number 1 and n, which is a text. To add them as numbers, turn the text into a "
           "number with int(n); to join them as text, write str(1) + n."
        << "You tried to add the number 1 and the text '5'. To add them as numbers, turn the text into a number with "
           "int(n); to join them as text, write str(1) + n.";
    // The bracket holds a calculation, as in a multiplication written without its sign, hence the
    // advice about *. The next row has the same error but gets other advice, because its name is
    // also that of a built-in function.
    QTest::newRow("TypeError, not callable") << QByteArray("x = 5\ny = x(2 + 3)\n") << 2
        << "x is a number, not a function, so it cannot be called with ( ). To multiply, put * before the bracket."
        << "x is the number 5, not a function, so it cannot be called with ( ). To multiply, put * before the bracket.";
    QTest::newRow("TypeError, a built-in hidden") << QByteArray("sum = 0\nprint(sum([1, 2]))\n") << 2
        << "sum is a number, not a function, so it cannot be called with ( ). The program gave sum a value of its "
           "own, which hides Python's sum(): give your value another name."
        << "sum is the number 0, not a function, so it cannot be called with ( ). The program gave sum a value of "
           "its own, which hides Python's sum(): give your value another name.";
    // None is the only value of its type, so the type in Python's message already tells the value
    // and the runner has nothing to add.
    QTest::newRow("TypeError, not subscriptable") << QByteArray("def find():\n    pass\nfound = find()\nprint(found[0])\n") << 4
        << "found is None here, so it cannot be used with [ ]: the function that gave it may have no return." << "=";
    // Gathering the facts runs nothing of the program (its output is compared with the plain run's);
    // the value is a local, which the runner's list of the module's variables does not show.
    QTest::newRow("TypeError, a value of the program's own kind")
        << QByteArray("class Loud:\n    def __repr__(self):\n        print('repr ran')\n        return 'loud'\n"
                      "    def __len__(self):\n        print('len ran')\n        return 1\n"
                      "    def __getattr__(self, name):\n        print('getattr ran')\n"
                      "def main():\n    v = Loud()\n    print(v[0])\nmain()\n")
        << 12 << "v is a value of type Loud, which cannot be used with [ ]. Only texts, lists, tuples and dictionaries can."
        << "=";
    // Python's message names the missing parameter, but not the whole parameter list. Only the
    // runner can write area(width, height).
    QTest::newRow("TypeError, missing argument") << QByteArray("def area(width, height):\n    return width * height\n"
                                                               "print(area(3))\n") << 3
        << "The call area(3) gives no value for 'height', but area() needs one for each of its parameters. Add the "
           "missing values between the brackets."
        << "The call area(3) gives no value for 'height', but area(width, height) needs one for each of its "
           "parameters. Add the missing values between the brackets.";
    QTest::newRow("TypeError, a method's missing argument") << QByteArray("import random\nroll = random.randint(6)\n") << 2
        << "The call random.randint(6) gives no value for 'b', but random.randint() needs one for each of its "
           "parameters. Add the missing values between the brackets."
        << "=";
    // The counts are those of the call as written: one parameter, three values. As above, only the
    // runner's text shows the parameter list.
    QTest::newRow("TypeError, extra arguments") << QByteArray("def double(x):\n    return 2 * x\nprint(double(1, 2, 3))\n") << 3
        << "The call double(1, 2, 3) gives more values than double() has parameters for (it takes 1, the call gives "
           "3). Remove the extra values, or add parameters to its def line."
        << "The call double(1, 2, 3) gives more values than double(x) has parameters for (it takes 1, the call gives "
           "3). Remove the extra values, or add parameters to its def line.";
    // The traceback does not tell how long the list is, so the text alone can give only the
    // general rule. With the facts, 3 values become positions 0 to 2.
    QTest::newRow("IndexError") << QByteArray("items = [1, 2, 3]\nprint(items[5])\n") << 2
        << "items has no position 5. Positions start at 0, so the last one is len(items) - 1."
        << "items has 3 values, at positions 0 to 2, so there is no position 5.";
    // An empty list needs a sentence of its own: the wording of the row above would give positions
    // 0 to -1.
    QTest::newRow("IndexError, empty list") << QByteArray("items = []\nfirst = items[0]\n") << 2
        << "items has no position 0. Positions start at 0, so the last one is len(items) - 1."
        << "items is empty, so it has no position 0.";
    // The near match 'ann' can be offered only by the runner, since the traceback holds the
    // missing key but not the ones that exist.
    QTest::newRow("KeyError") << QByteArray("ages = {'ann': 12, 'bob': 13}\nprint(ages['anne'])\n") << 2
        << "The dictionary ages has no key 'anne'. Check the key's spelling, or give the key a value first."
        << "The dictionary ages has no key 'anne'. Its keys are: 'ann', 'bob'. Did you mean 'ann'?";
    // range(12) makes 12 keys, two more than are listed, so the text must give the total as well.
    // Keys that are numbers appear without quotes, and no near match is offered for 20.
    QTest::newRow("KeyError, more than ten keys")
        << QByteArray("squares = {n: n * n for n in range(12)}\nprint(squares[20])\n") << 2
        << "The dictionary squares has no key 20. Check the key's spelling, or give the key a value first."
        << "The dictionary squares has no key 20. Its first 10 keys (of 12) are: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9.";
    // The source line shows only the name answer, but Python's message quotes the text that int()
    // was given, so both ways can show 'ten'.
    QTest::newRow("ValueError, int() on text") << QByteArray("answer = 'ten'\nnumber = int(answer)\n") << 2
        << "int() can only turn a text holding a whole number, such as '42', into a number, and it was given 'ten'."
        << "=";
    // A text that would be a valid decimal number gets its own advice, unlike 'ten' above.
    // int(float('3.5')) gives 3.
    QTest::newRow("ValueError, int() on a decimal") << QByteArray("print(int('3.5'))\n") << 1
        << "int() cannot read the decimal point in '3.5': use float('3.5') for a decimal number, or "
           "int(float('3.5')) to drop what follows the point."
        << "=";
    QTest::newRow("ValueError, float() on text") << QByteArray("price = float('')\n") << 1
        << "float() was given an empty text (''), so there is no number to turn it into." << "=";
    QTest::newRow("AttributeError on None")
        << QByteArray("def make_list():\n    items = [1]\nnumbers = make_list()\nnumbers.append(2)\n") << 4
        << "numbers is None here: the function that gave it may have no return, and None has no .append." << "=";
    // The near name .append follows from the type alone, so the traceback is enough for the
    // suggestion. The runner adds only the list's contents.
    QTest::newRow("AttributeError, close attribute") << QByteArray("words = ['a']\nwords.apend('b')\n") << 2
        << "words is a list, which has no .apend. Did you mean .append?"
        << "words is the list ['a'], which has no .apend. Did you mean .append?";
    // The error itself proves that the divisor is 0, so the text can say so without the runner.
    // The suggested condition reuses the name from the source line.
    QTest::newRow("ZeroDivisionError") << QByteArray("total = 10\ncount = 0\naverage = total / count\n") << 3
        << "In total / count, count is 0, and no number can be divided by zero. Check count before dividing, for "
           "example with if count != 0:"
        << "=";
    QTest::newRow("RecursionError")
        << QByteArray("def countdown(n):\n    return countdown(n - 1)\ncountdown(3)\n")
        << 2
        << "The function countdown() calls itself again and again and never stops: Python gave up %d calls deep. "
           "Give countdown() a case in which it returns without calling itself, and make every call come closer to it."
        << "=";
    // The "%1" is replaced by the program's folder when the row is run, because each run gets a
    // new temporary folder.
    QTest::newRow("FileNotFoundError") << QByteArray("text = open('scores.txt').read()\n") << 1
        << "There is no file 'scores.txt' in the folder the program runs in, %1. Put the file there, or write its "
           "full path."
        << "=";
    // The failing line is also the one that assigns, so the source line in the traceback is enough
    // to explain the error.
    QTest::newRow("UnboundLocalError, the line assigns")
        << QByteArray("count = 0\ndef add():\n    count = count + 1\nadd()\n") << 3
        << "This line gives 'count' a value inside add(), which makes 'count' a name of add() alone, so it cannot be "
           "read here before it has one. To change the count outside the function, write global count as the first "
           "line of add()."
        << "=";
    QTest::newRow("UnboundLocalError, a later line assigns")
        << QByteArray("score = 0\ndef show():\n    print(score)\n    score = 5\nshow()\n") << 3
        << "'score' is given a value somewhere inside show(), which makes it a name of show() alone, and here it is "
           "read before it has one. To use the score outside the function, write global score as the first line of "
           "show()."
        << "Line 4 gives 'score' a value inside show(), which makes 'score' a name of show() alone, and here it is "
           "read before it has one. To use the score outside the function, write global score as the first line of "
           "show().";
    QTest::newRow("ModuleNotFoundError") << QByteArray("import ostrel_no_such_module\n") << 1
        << "Python cannot find the module 'ostrel_no_such_module': it is not part of Python, so it must be installed "
           "for this project first."
        << "=";
    // A name close to a standard module's gets a spelling hint. The advice to install it, as in
    // the row above, would mislead here.
    QTest::newRow("ModuleNotFoundError, typo of a standard module") << QByteArray("import radom\n") << 1
        << "Python cannot find the module 'radom'. Did you mean 'random', which comes with Python?" << "=";
    QTest::newRow("EOFError from input()") << QByteArray("name = input('Name: ')\n") << 1
        << "input() was waiting for an answer, but the program's input had already ended, so there was nothing left "
           "to read."
        << "=";
}

// Both runs use the same Program, so paths and source are identical and any difference in the
// explanations comes from how the facts were gathered.
void TstErrorExplanations::explains_the_error_a_program_ends_with()
{
    QFETCH(QByteArray, source);
    QFETCH(int, line);
    QFETCH(QString, from_text);
    QFETCH(QString, from_process);
    Program program(source);
    // The folder is filled in before "=" is resolved, so a row with "=" gets it in both texts. A
    // row that spells out its second text cannot use "%1" there.
    from_text.replace(QStringLiteral("%1"), program.folder_path());
    from_process = from_process == QLatin1String("=") ? from_text : from_process;

    const QString output = program.run_plainly();
    const std::optional<ErrorFacts> text_facts = error_facts_from_output(output, program.path(), program.folder_path());
    // Has to come before the facts are dereferenced below. On failure it prints the program's
    // output, which shows what could not be read as a traceback.
    QVERIFY2(text_facts, qPrintable(output));
    const ErrorExplanation from_output = explain_error(*text_facts);
    QCOMPARE(numbers_hidden(from_output.text, from_text), from_text);
    QCOMPARE(from_output.line, line);
    // Both sides are made canonical because the explanation's path and the test's path may name
    // the same file in different ways, for instance through a symbolic link.
    QVERIFY2(QFileInfo(from_output.path).canonicalFilePath() == QFileInfo(program.path()).canonicalFilePath(),
             qPrintable(from_output.path));

    QString runner_output;
    const std::optional<ErrorFacts> process_facts = program.run_under_the_runner(&runner_output);
    // Fails when the runner reported nothing, when the channel could not listen, or when the
    // program did not end in time. In the second case the printed output is empty.
    QVERIFY2(process_facts, qPrintable(runner_output));
    const ErrorExplanation from_runner = explain_error(*process_facts);
    QCOMPARE(numbers_hidden(from_runner.text, from_process), from_process);
    QCOMPARE(from_runner.line, line);
    // The runner's output is the plain run's: gathering the facts printed nothing.
    QCOMPARE(numbers_hidden(runner_output, from_process), numbers_hidden(output, from_process));
}

void TstErrorExplanations::only_a_traceback_at_the_end_is_explained_data()
{
    QTest::addColumn<QByteArray>("source");
    // The output holds a complete, genuine traceback, but the program handled the error and went
    // on to print "on". Finding a traceback somewhere in the output is therefore not enough.
    QTest::newRow("caught and printed, then more output")
        << QByteArray("import traceback\ntry:\n    1 / 0\nexcept ZeroDivisionError:\n    traceback.print_exc()\nprint('on')\n");
    // The usual first words of a traceback appear here inside an ordinary line of output, so
    // matching those words alone is not enough either.
    QTest::newRow("no traceback") << QByteArray("print('Traceback (most recent call last): not one')\n");
}

// Only the plain run is tested, since this mistake can arise only where an error has to be
// recognised from text.
void TstErrorExplanations::only_a_traceback_at_the_end_is_explained()
{
    QFETCH(QByteArray, source);
    Program program(source);
    const QString output = program.run_plainly();
    QVERIFY2(!error_facts_from_output(output, program.path(), program.folder_path()), qPrintable(output));
}

// The refused objects, apart from the empty one, carry a valid type, so it must be the second
// field that gets them refused. One field of the wrong kind rejects the whole report; it is not
// simply dropped.
void TstErrorExplanations::facts_of_the_wrong_kind_are_refused()
{
    // The type alone is enough, so the other facts are optional. This also shows that the refusals
    // below are not caused by fields left out.
    QVERIFY(error_facts_from_json(QJsonObject{{QStringLiteral("type"), QStringLiteral("KeyError")}}));
    QVERIFY(!error_facts_from_json(QJsonObject{}));
    // A number written as text is not converted: "3" is refused as a line.
    QVERIFY(!error_facts_from_json(QJsonObject{{QStringLiteral("type"), QStringLiteral("KeyError")},
                                                {QStringLiteral("line"), QStringLiteral("3")}}));
    // The array itself is of the right kind but its items are not, so the check has to look at the
    // items too.
    QVERIFY(!error_facts_from_json(QJsonObject{{QStringLiteral("type"), QStringLiteral("KeyError")},
                                                {QStringLiteral("keys"), QJsonArray{1, 2}}}));
    QVERIFY(!error_facts_from_json(QJsonObject{{QStringLiteral("type"), QStringLiteral("KeyError")},
                                                {QStringLiteral("object"), QStringLiteral("d")}}));
}

// The guiless main creates an application object without needing a display. The tests do need its
// event loop, which carries the channel's signals.
QTEST_GUILESS_MAIN(TstErrorExplanations)
#include "tst_error_explanations.moc"
