// Completion that knows the learner's values: the members after "<name>." and the signature of the
// call being typed, worked out from small files with the caret at "‸".
#include "core/python/member_completion.h"
#include "core/python/project_modules.h"
#include "core/python/type_members.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QtTest>

using namespace ostrel;

namespace {

// The text without its caret mark, and the caret's line (1-based) and UTF-16 column.
struct Caret
{
    // Plain Python text as handed to the completion functions, so line and column refer to it and
    // not to the marked text.
    QString text;
    int line = 0;
    int column = 0;
};

Caret caret_in(const QString &marked)
{
    Caret c;
    const qsizetype at = marked.indexOf(u'‸');
    c.text = marked;
    c.text.remove(at, 1);
    const QString before = marked.left(at);
    c.line = int(before.count(u'\n')) + 1;
    // On the first line lastIndexOf gives -1, so the line start comes out as 0 and the column
    // equals the index.
    c.column = int(at - (before.lastIndexOf(u'\n') + 1));
    return c;
}

// A file that can't be opened gives an empty string, while an empty file gives a single line
// break, so callers can tell a failed read from a file with nothing in it.
QString read_text(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // A closing line break keeps the last line of one file from running into the first line of the
    // next when several are joined.
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

// The caret at a UTF-16 offset of text, as (line, column).
std::pair<int, int> line_and_column_at(const QString &text, qsizetype offset)
{
    const QStringView before = QStringView(text).left(offset);
    return {int(before.count(u'\n')) + 1, int(offset - (before.lastIndexOf(u'\n') + 1))};
}

// Two missing answers are equal, and a missing one never equals a present one. The member lists
// are compared in order, so the same names in another order count as a difference.
bool same_members(const std::optional<MemberCompletion> &a, const std::optional<MemberCompletion> &b)
{
    if (!a || !b)
        return !a == !b;
    return a->type_name == b->type_name && a->members == b->members && a->module == b->module;
}

// Follows the same rule for missing answers as same_members. The parameter spans and the current
// index are compared too, so a shifted highlight shows up even when the label's text is equal.
bool same_signature(const std::optional<CallSignature> &a, const std::optional<CallSignature> &b)
{
    if (!a || !b)
        return !a == !b;
    return a->label == b->label && a->parameters == b->parameters && a->current_parameter == b->current_parameter
        && a->doc == b->doc;
}

} // namespace

// Qt Test runs the private slots as tests. A slot named like a test plus "_data" fills the table
// for it, and the test then runs once for each row, so both names must stay in step. Tests without
// such a slot run once.
class TstMemberCompletion : public QObject
{
    Q_OBJECT

private slots:
    void members_data();
    void members();
    void learners_classes_data();
    void learners_classes();
    void nothing_new_data();
    void nothing_new();
    void generated_tables_come_from_the_interpreter();
    void signature_data();
    void signature();
    void no_signature_data();
    void no_signature();
    void every_caret_position_is_safe();
    void kept_readings_agree_with_fresh_ones_data();
    void kept_readings_agree_with_fresh_ones();
    void modules_outside_the_tables_data();
    void modules_outside_the_tables();
    void module_level_names_data();
    void module_level_names();
    void project_module_files();
};

void TstMemberCompletion::members_data()
{
    // Columns must be declared before the first row, and their names and types must match the
    // QFETCH lines in members().
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("head");

    // The leading names of the str and list answers, shared by many rows. They aren't in
    // alphabetical order: the answer puts a chosen few first, and the rows hold it to that order.
    const QStringList str = {"split", "strip", "replace", "lower"};
    const QStringList list = {"append", "extend", "insert", "pop"};
    QTest::newRow("string literal") << "s = 'abc'\ns.‸" << "str" << str;
    QTest::newRow("literal itself") << "'a,b'.‸" << "str" << str;
    QTest::newRow("f-string") << "n = 3\ns = f'{n} items'\ns.‸" << "str" << str;
    // For bytes the expected list starts in plain alphabetical order, unlike the one for str.
    QTest::newRow("bytes") << "b = b'xy'\nb.‸" << "bytes" << QStringList{"capitalize", "center"};
    // The letters typed after the dot don't filter the list: "strip" and "replace" are still
    // expected after "spl".
    QTest::newRow("partly typed member") << "s = 'abc'\ns.spl‸" << "str" << str;
    QTest::newRow("list display") << "xs = [1, 2]\nxs.‸" << "list" << list;
    QTest::newRow("empty dict") << "d = {}\nd.‸" << "dict" << QStringList{"get", "keys", "values", "items"};
    QTest::newRow("set display") << "s = {1, 2}\ns.‸" << "set" << QStringList{"add", "remove", "discard"};
    QTest::newRow("int") << "n = 42\nn.‸" << "int" << QStringList{"bit_length", "to_bytes", "as_integer_ratio"};
    // In Python "/" gives a float even for two ints, so 7 / 2 must not be read as an int.
    QTest::newRow("float by division") << "x = 7 / 2\nx.‸" << "float" << QStringList{"is_integer"};
    QTest::newRow("True") << "ok = True\nok.‸" << "bool" << QStringList{"as_integer_ratio", "bit_count"};
    QTest::newRow("list comprehension") << "xs = [w for w in 'ab']\nxs.‸" << "list" << list;
    QTest::newRow("input") << "name = input('Name? ')\nname.‸" << "str" << str;
    QTest::newRow("len") << "n = len('abc')\nn.‸" << "int" << QStringList{"bit_length"};
    QTest::newRow("sorted") << "xs = sorted('cab')\nxs.‸" << "list" << list;
    // Takes two steps: input() makes line a str, and the split of a str makes words a list.
    QTest::newRow("str.split") << "line = input()\nwords = line.split()\nwords.‸" << "list" << list;
    QTest::newRow("method chain") << "name = input().strip().‸" << "str" << str;
    // The type of the elements has to survive along with the list: split gives a list of str, so
    // the loop variable is a str.
    QTest::newRow("for over list of str")
        << "words = 'a b'.split()\nfor w in words:\n    w.‸" << "str" << str;
    // enumerate yields pairs of an int and an element, so the second target takes the element's
    // type and not the counter's.
    QTest::newRow("for with enumerate unpacking")
        << "words = ['a']\nfor i, w in enumerate(words):\n    w.‸" << "str" << str;
    // The pairs hold key and value, here str and int; age is the second and so an int.
    QTest::newRow("dict.items unpacking")
        << "ages = {'a': 1}\nfor name, age in ages.items():\n    age.‸" << "int" << QStringList{"bit_length"};
    QTest::newRow("zip") << "for a, b in zip([1], ['x']):\n    b.‸" << "str" << str;
    QTest::newRow("range element") << "for i in range(3):\n    i.‸" << "int" << QStringList{"bit_length"};
    // Without a mode argument the file is opened as text. A mode that isn't a literal gives no
    // answer at all, as a row of nothing_new_data() shows.
    QTest::newRow("open in text mode")
        << "f = open('data.txt')\nf.‸" << "TextIOWrapper" << QStringList{"read", "readline", "readlines", "write"};
    QTest::newRow("with open as")
        << "with open('data.txt', 'w') as f:\n    f.‸" << "TextIOWrapper" << QStringList{"read", "readline"};
    QTest::newRow("lines of a file")
        << "with open('a.txt') as f:\n    for line in f:\n        line.‸" << "str" << str;
    QTest::newRow("annotated parameter") << "def greet(name: str):\n    name.‸" << "str" << str;
    QTest::newRow("annotated list parameter")
        << "def f(items: list[str]):\n    for x in items:\n        x.‸" << "str" << str;
    QTest::newRow("annotated variable") << "count: int = 0\ncount.‸" << "int" << QStringList{"bit_length"};
    // An int plus an int stays an int, so the augmented assignment leaves the type as it was. The
    // opposite case, 1 += 0.5, is among the rows without an answer.
    QTest::newRow("counter kept by +=") << "total = 0\nfor i in range(3):\n    total += i\ntotal.‸" << "int"
                                         << QStringList{"bit_length"};
    QTest::newRow("later binding hides earlier") << "x = 1\nx = 'a'\nx.‸" << "str" << str;
    QTest::newRow("random.Random") << "import random\nr = random.Random()\nr.‸" << "Random"
                                    << QStringList{"randint", "random", "choice", "shuffle"};
    QTest::newRow("turtle.Turtle") << "import turtle\nt = turtle.Turtle()\nt.‸" << "Turtle"
                                    << QStringList{"forward", "backward", "left", "right"};
    QTest::newRow("from import") << "from turtle import Turtle\nt = Turtle()\nt.‸" << "Turtle"
                                  << QStringList{"forward", "backward"};
    QTest::newRow("module alias") << "import datetime as dt\nd = dt.date.today()\nd.‸" << "date"
                                   << QStringList{"today", "year", "month", "day"};
    QTest::newRow("pathlib.Path") << "from pathlib import Path\np = Path('a')\np.‸" << "Path"
                                   << QStringList{"exists", "read_text", "write_text"};
    // The result type depends on the argument: choice returns an element of the list it is given,
    // here a str.
    QTest::newRow("random.choice of strs") << "import random\nc = random.choice(['a', 'b'])\nc.‸" << "str" << str;
    QTest::newRow("module-level value seen in a function")
        << "names = []\ndef add(n):\n    names.‸" << "list" << list;
    // The parenthesis of print( is never closed and another statement follows, yet the expression
    // before the dot must still be found.
    QTest::newRow("inside unclosed call") << "s = 'a'\nprint(s.‸\nx = 1\n" << "str" << str;
    // The caret stands before the "for" that binds w, so the reading can't rely on the text to its
    // left alone.
    QTest::newRow("comprehension variable") << "ws = ['a']\nys = [w.‸ for w in ws]" << "str" << str;
    // The name on the right refers to the earlier binding; taking the assignment being typed would
    // make x depend on itself.
    QTest::newRow("rebinding on the caret's line") << "x = 'a'\nx = x.‸" << "str" << str;
    QTest::newRow("enclosing function's variable")
        << "def outer():\n    xs = []\n    def inner():\n        xs.‸" << "list" << list;
    // The assignment below the caret reaches it on the loop's next round. It gives a str as well,
    // so the answer stands; with a differing type there is none.
    QTest::newRow("loop rebinding of the same type")
        << "line = ''\nwhile True:\n    line.‸\n    line = input()\n" << "str" << str;
    QTest::newRow("rebinding in both branches") << "if input():\n    x = 'a'\nelse:\n    x = 'b'\nx.‸" << "str" << str;
    {
        // Each name refers to both branches of the one before: every binding is worked out once.
        QString chain = QStringLiteral("x = 'a'\n");
        // Thirty rounds of two branches make 2^30, more than a billion, paths through the chain.
        // Following each reference anew would not end in any useful time, so this row also guards
        // against a lost memo of bindings.
        for (int n = 0; n < 30; ++n)
            chain += QStringLiteral("if input():\n    x = x.strip()\nelse:\n    x = x.lower()\n");
        QTest::newRow("long chain of branches") << chain + "x.‸" << "str" << str;
    }
    // Two attributes in a row: parent of a Path is again a Path, and its name is a str.
    QTest::newRow("data attribute of a standard-library value")
        << "from pathlib import Path\np = Path('a.txt')\np.parent.name.‸" << "str" << str;
    QTest::newRow("text with CRLF line ends") << "s = 'a'\r\nif s:\r\n    s.‸\r\n" << "str" << str;
    // The emoji takes two UTF-16 units, so the caret's column is 12 where a count of characters
    // would give 11.
    QTest::newRow("characters outside the BMP before the caret") << "s = '\U0001F600'; s.‸" << "str" << str;
    QTest::newRow("subscript of list of str") << "ws = ['a', 'b']\nws[0].‸" << "str" << str;
}

void TstMemberCompletion::members()
{
    QFETCH(QString, text);
    QFETCH(QString, type);
    QFETCH(QStringList, head);
    const Caret c = caret_in(text);
    const auto got = member_completion(c.text, c.line, c.column);
    // Stops the test before got is dereferenced below.
    QVERIFY2(got, "no member list");
    QCOMPARE(got->type_name, type);
    // Only as many names as the row lists are compared. The rest of the list may differ between
    // Python releases, and an answer that is too short still fails because mid() then returns
    // fewer names.
    QCOMPARE(got->members.mid(0, head.size()), head);
    for (const QString &name : got->members)
        QVERIFY2(!name.startsWith(u"_"), qPrintable(name));
    // A name placed among the chosen first ones must not turn up again further down; a duplicate
    // would make the set smaller than the list.
    QCOMPARE(got->members.size(), QSet<QString>(got->members.cbegin(), got->members.cend()).size());
}

void TstMemberCompletion::learners_classes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("members");

    // Attributes are bound in two methods: x and y in __init__, moved in move. The text ends
    // inside the class body, so a row can add another indented method or close the class with a
    // line at column 0.
    const QString point = QStringLiteral("class Point:\n"
                                         "    dims = 2\n"
                                         "    def __init__(self, x, y):\n"
                                         "        self.x = x\n"
                                         "        self.y = y\n"
                                         "    def move(self, dx):\n"
                                         "        self.moved = True\n"
                                         "    def _check(self):\n"
                                         "        pass\n");
    // Outside the class its "_" names are not offered; inside, they are.
    QTest::newRow("constructor call") << point + "p = Point(1, 2)\np.‸" << "Point"
                                      << QStringList{"dims", "move", "moved", "x", "y"};
    // The method being typed belongs to the class already, so show is expected in its own list.
    // "_check" comes first because "_" sorts before the lowercase letters.
    QTest::newRow("self in a method") << point + "    def show(self):\n        self.‸" << "Point"
                                      << QStringList{"_check", "dims", "move", "moved", "show", "x", "y"};
    QTest::newRow("class itself has no instance attributes") << point + "Point.‸" << "Point"
                                                             << QStringList{"dims", "move"};
    // The value comes from another method: the binding in __init__ gives self.items its type when
    // add asks for it.
    QTest::newRow("attribute typed through self")
        << "class Bag:\n    def __init__(self):\n        self.items = []\n    def add(self, x):\n        self.items.‸"
        << "list" << QStringList{"append", "extend", "insert", "pop"};
    QTest::newRow("standard-library value kept through self")
        << "import turtle\nclass Game:\n    def __init__(self):\n        self.pen = turtle.Turtle()\n"
           "    def draw(self):\n        self.pen.‸"
        << "Turtle" << QStringList{"forward", "backward", "left"};
    // Two bindings of the attribute count here, the 0 from __init__ and the += in win; both leave
    // an int.
    QTest::newRow("attribute counted up through self")
        << "class Score:\n    def __init__(self):\n        self.points = 0\n    def win(self):\n"
           "        self.points += 1\n        self.points.‸"
        << "int" << QStringList{"bit_length"};
    // Inherited and own members form one list, and the type shown is the class that was called,
    // not the base that holds a method.
    QTest::newRow("base class members")
        << "class A:\n    def a(self):\n        pass\nclass B(A):\n    def b(self):\n        pass\nB().‸" << "B"
        << QStringList{"a", "b"};
    // A function's body runs when it is called, so a class defined further down the module is
    // visible in it.
    QTest::newRow("class used before its definition in a function")
        << "def main():\n    c = Counter()\n    c.‸\nclass Counter:\n    def tick(self):\n        self.n = 1\n"
        << "Counter" << QStringList{"n", "tick"};
    // Both return statements must agree. They do, and the class they name is itself defined only
    // after the function.
    QTest::newRow("user function returning one type")
        << "def make(n):\n    if n:\n        return Point()\n    return Point()\nclass Point:\n    def go(self):\n"
           "        pass\nmake(1).‸"
        << "Point" << QStringList{"go"};
    // The annotation alone settles the type of the call. The mid(0, 4) leaves split, strip,
    // replace and lower to compare.
    QTest::newRow("user function with return annotation")
        << "def name() -> str:\n    return 'a'\nn = name()\nn.‸" << "str"
        << QStringList{"split", "strip", "replace", "lower", "upper", "join"}.mid(0, 4);
}

// Works like members(), but makes no check against "_" names, since the row for self expects
// "_check".
void TstMemberCompletion::learners_classes()
{
    QFETCH(QString, text);
    QFETCH(QString, type);
    QFETCH(QStringList, members);
    const Caret c = caret_in(text);
    const auto got = member_completion(c.text, c.line, c.column);
    QVERIFY2(got, "no member list");
    QCOMPARE(got->type_name, type);
    QCOMPARE(got->members.mid(0, members.size()), members);
}

// Texts where no single type can be settled or where no member is being asked for. The expected
// result is no value at all, which differs from an answer with an empty member list.
void TstMemberCompletion::nothing_new_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("unknown name") << "x.‸";
    QTest::newRow("never guessed from the name") << "def f(name):\n    name.‸";
    // Either branch may have run before the caret, and they leave an int and a str, so neither
    // list would be right.
    QTest::newRow("branches disagree") << "if input():\n    x = 1\nelse:\n    x = 'a'\nx.‸";
    // A single binding of unknown type is enough to withhold the answer, even though the other is
    // plainly a str.
    QTest::newRow("one binding unknown") << "x = 'a'\nif input():\n    x = foo()\nx.‸";
    // On the second round x is already an int when the caret's line is reached, so the str from
    // before the loop is not certain.
    QTest::newRow("rebound later in the loop") << "x = 'a'\nfor i in range(3):\n    x.‸\n    x = 1\n";
    // An int plus a float is a float: x is 1.5 at the caret, and the int of its first binding no
    // longer holds.
    QTest::newRow("augmented assignment changes the type") << "x = 1\nx += 0.5\nx.‸";
    // Because of the global statement the assignment inside f binds the module's x, so it counts
    // as a further binding although f is not called here.
    QTest::newRow("global declared elsewhere") << "x = 'a'\ndef f():\n    global x\n    x = 1\nx.‸";
    QTest::newRow("no dot") << "x = 'a'\nx‸";
    QTest::newRow("inside a string") << "x = 'a'\ny = 'x.‸'";
    QTest::newRow("inside a comment") << "x = 'a'\n# x.‸";
    // "1." is a complete float literal in Python, so its dot doesn't ask for a member.
    QTest::newRow("number literal with dot") << "1.‸";
    QTest::newRow("tuple unpacking of unknown") << "a, b = f()\na.‸";
    // The lambda's parameter hides the outer x, whose str type must not leak in.
    QTest::newRow("lambda parameter") << "x = 'a'\nf = lambda x: x.‸";
    QTest::newRow("None has nothing") << "x = None\nx.‸";
    // A decorator may replace the class with anything, so what P() gives is unknown.
    QTest::newRow("decorated class") << "@dataclass\nclass P:\n    pass\nP().‸";
    // The mode decides between a text file and a binary one. Only the name m is passed, and its
    // value isn't traced even though it is set one line above.
    QTest::newRow("open with a computed mode") << "m = 'rb'\nf = open('a', m)\nf.‸";
    // An assignment anywhere in a function makes the name local to the whole function, so the
    // module's x is not the one meant at the caret.
    QTest::newRow("local bound only after the caret") << "x = 'a'\ndef f():\n    x.‸\n    x = 1\n";
    QTest::newRow("other type in a loop after the caret")
        << "line = ''\nwhile True:\n    line.‸\n    line = 3\n";
    // When n is false the call returns None, so the str is only one of two possible results.
    QTest::newRow("function that may fall off its end") << "def f(n):\n    if n:\n        return 'a'\nf(1).‸";
    QTest::newRow("function returning two types") << "def f(n):\n    if n:\n        return 'a'\n    return 1\nf(1).‸";
    // Calling a function that contains yield gives a generator, whatever its return statement
    // says.
    QTest::newRow("generator function") << "def f():\n    yield 1\n    return 'a'\nf().‸";
    // The default shows only one possible value; a caller may pass any other type.
    QTest::newRow("parameter without annotation but with default") << "def f(n=0):\n    n.‸";
}

void TstMemberCompletion::nothing_new()
{
    QFETCH(QString, text);
    const Caret c = caret_in(text);
    const auto got = member_completion(c.text, c.line, c.column);
    // got is empty exactly when the check holds, so the message may read it only behind this
    // condition.
    QVERIFY2(!got, got ? qPrintable(got->type_name + QStringLiteral(": ") + got->members.join(u' ')) : "");
}

void TstMemberCompletion::generated_tables_come_from_the_interpreter()
{
    // The member names are the interpreter's public names: a method of each kind is there, no
    // underscore name is.
    const QStringList str = type_member_names(u"str");
    QVERIFY(str.contains(QStringLiteral("split")));
    QVERIFY(str.contains(QStringLiteral("removeprefix")));
    QVERIFY(!str.contains(QStringLiteral("__len__")));
    QVERIFY(type_member_names(u"random.Random").contains(QStringLiteral("randint")));
    QVERIFY(type_member_names(u"datetime.date").contains(QStringLiteral("isoformat")));
    // An unknown type name gives an empty list and no failure.
    QVERIFY(type_member_names(u"no.such").isEmpty());

    // Exactly the interpreter's dir() without the "_" names, for types of each origin.
    const QString python = test_python();
    QVERIFY2(!python.isEmpty(), "python3 is needed for this test");
    // Prints one JSON object whose keys are the names type_member_names() takes. dict_items has no
    // built-in name in Python, so the script gets that type from an actual value.
    const QString script = QStringLiteral("import json, random, turtle, pathlib\n"
                                          "types = {'str': str, 'list': list, 'dict_items': type({}.items()),\n"
                                          "         'random.Random': random.Random, 'turtle.Turtle': turtle.Turtle,\n"
                                          "         'pathlib.Path': pathlib.Path}\n"
                                          "print(json.dumps({k: sorted(n for n in dir(t) if not n.startswith('_'))\n"
                                          "                  for k, t in types.items()}))\n");
    QProcess process;
    // "-I" shuts out environment variables and the user's own packages, and "-S" skips the site
    // module, so the output depends on the standard library and not on the machine's setup.
    process.start(python, {QStringLiteral("-I"), QStringLiteral("-S"), QStringLiteral("-c"), script});
    // Also false when the interpreter could not be started. A script that fails, for example on an
    // import, shows up in the exit code below.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QJsonObject expected = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // Output that isn't valid JSON parses to an empty object, and the loop below would then
    // compare nothing and pass.
    QCOMPARE(expected.size(), 6);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QStringList names;
        for (const QJsonValue &name : it.value().toArray())
            names << name.toString();
        // Order counts: the tables must be sorted by code point as Python's sorted() does it, so
        // the chosen first names that members() expects are not at the front of this list.
        QCOMPARE(type_member_names(it.key()), names);
    }

    const CallableInfo *randint = find_callable(u"random.randint");
    QVERIFY(randint);
    QCOMPARE(randint->doc, QStringLiteral("Return random integer in range [a, b], including both end points."));
    QCOMPARE(randint->parameters.size(), 2);
    QCOMPARE(randint->parameters[0].name, QStringLiteral("a"));
    // A method's own instance is not among its parameters.
    const CallableInfo *split = find_callable(u"str.split");
    QVERIFY(split);
    // text holds the parameter as written in the signature, default included, whereas name,
    // checked above for randint, is the bare name.
    QCOMPARE(split->parameters[0].text, QStringLiteral("sep=None"));
}

void TstMemberCompletion::signature_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("current"); // the current parameter's text; empty for none
    QTest::addColumn<QString>("doc");

    const QString randint_doc = QStringLiteral("Return random integer in range [a, b], including both end points.");
    QTest::newRow("first argument") << "import random\nrandom.randint(‸" << "randint(a, b)" << "a" << randint_doc;
    // The comma before the caret moves the answer to the second parameter, though nothing of that
    // argument is typed yet and the call is already closed.
    QTest::newRow("second argument") << "import random\nrandom.randint(1, ‸)" << "randint(a, b)" << "b"
                                     << randint_doc;
    QTest::newRow("from import") << "from random import randint\nrandint(1, 2‸)" << "randint(a, b)" << "b"
                                 << randint_doc;
    // Two calls are open at the caret; the one whose parenthesis opened last gives the answer.
    QTest::newRow("nested call is the innermost")
        << "import random\nrandom.randint(len(‸), 3)" << "len(obj, /)" << "obj"
        << "Return the number of items in a container.";
    // The finished len call counts as part of the first argument, so only the comma after it
    // advances the parameter.
    QTest::newRow("after a nested call") << "import random\nrandom.randint(len('ab'), ‸)" << "randint(a, b)" << "b"
                                         << randint_doc;
    // The comma belongs to the list, not to the call, so the caret is still in the first argument.
    QTest::newRow("inside a list argument") << "import random\nrandom.randint([1, ‸" << "randint(a, b)" << "a"
                                            << randint_doc;
    // The keyword picks the parameter by name: by position this would be the second argument,
    // which *args takes. The label shows the default as a backslash and an n, not as a real line
    // break.
    QTest::newRow("keyword argument") << "print('a', end=‸)" << "print(*args, sep=' ', end='\\n', file=None, flush=False)"
                                      << "end='\\n'" << "Prints the values to a stream, or to sys.stdout by default.";
    // Positional arguments never move past *args, so the third value still belongs to it and not
    // to end.
    QTest::newRow("many positional arguments go to *args")
        << "print(1, 2, 3‸)" << "print(*args, sep=' ', end='\\n', file=None, flush=False)" << "*args"
        << "Prints the values to a stream, or to sys.stdout by default.";
    QTest::newRow("method of a known value")
        << "s = 'a b'\ns.split(‸" << "split(sep=None, maxsplit=-1)" << "sep=None"
        << "Return a list of the substrings in the string, using sep as the separator string.";
    // Of the docstring only the first line is expected, without the paragraphs below it.
    QTest::newRow("user function with docstring")
        << "def area(width, height=1):\n    \"\"\"Area of a rectangle.\n\n    More.\"\"\"\n    return 0\narea(2, ‸"
        << "area(width, height=1)" << "height=1" << "Area of a rectangle.";
    // The call goes through an instance, so self is left out of the label. The lone "*" is in the
    // label, but the keyword still has to find loud behind it.
    QTest::newRow("user method without self")
        << "class Dog:\n    def bark(self, times, *, loud=False):\n        pass\nd = Dog()\nd.bark(3, loud=‸"
        << "bark(times, *, loud=False)" << "loud=False" << "";
    // The parameters come from __init__ without self, while the name in the label and the doc come
    // from the class.
    QTest::newRow("user class through __init__")
        << "class P:\n    '''A point.'''\n    def __init__(self, x, y):\n        pass\nP(‸" << "P(x, y)" << "x"
        << "A point.";
    // There is still a signature to show, but no parameter is marked, so the current text stays
    // empty.
    QTest::newRow("unknown keyword fits no parameter")
        << "import random\nrandom.randint(c=‸" << "randint(a, b)" << "" << randint_doc;
    QTest::newRow("built-in class without a signature") << "range(‸" << "range(stop)" << "stop"
                                                        << "Return an object that produces a sequence of integers from start (inclusive)";
}

void TstMemberCompletion::signature()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, current);
    QFETCH(QString, doc);
    const Caret c = caret_in(text);
    const auto got = call_signature(c.text, c.line, c.column);
    QVERIFY2(got, "no signature");
    QCOMPARE(got->label, label);
    QString current_text;
    // A negative index means that no parameter is current, and at() must not be called with it.
    if (got->current_parameter >= 0) {
        // Spans are a start and a length within the label. In "randint(a, b)" the second parameter
        // is at start 11 with length 1, which cuts out "b".
        const auto [start, length] = got->parameters.at(got->current_parameter);
        current_text = got->label.mid(start, length);
    }
    QCOMPARE(current_text, current);
    QCOMPARE(got->doc, doc);
}

void TstMemberCompletion::no_signature_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("unknown callee") << "foo(‸";
    // The caret is behind the closing parenthesis, so the call is finished.
    QTest::newRow("outside the parentheses") << "len('a')‸";
    // A parenthesis counts as a call only when something that can be called stands before it.
    QTest::newRow("a tuple, not a call") << "x = (1, ‸";
    QTest::newRow("inside a string argument") << "print('a, ‸')";
}

void TstMemberCompletion::no_signature()
{
    QFETCH(QString, text);
    const Caret c = caret_in(text);
    const auto got = call_signature(c.text, c.line, c.column);
    QVERIFY2(!got, got ? qPrintable(got->label) : "");
}

void TstMemberCompletion::every_caret_position_is_safe()
{
    // Half-typed and broken texts: at every caret position both questions end with an answer or
    // none, and an answer's parameter spans lie inside its label.
    const QStringList texts = {
        QStringLiteral("import random\nclass A(B, metaclass=M):\n    x: int = 1\n"
                       "    def m(self, *a, k=[1, (2,)], **kw) -> str:\n"
                       "        self.v = [w for w in 'ab' if w]\n        return f'{self.v!r:>{3}}'\n"
                       "a = A(); a.m(1, k=2).\nfor (i, j), *r in enumerate(zip(a, b)): i.\n"),
        QStringLiteral("def f(:\n    x = ((\n]\nwith open(\n"),
        QStringLiteral("s = '''abc\n\ndef g(a, /, b, *, c):\n    pass\n"),
        QStringLiteral("match x:\n    case Point(x=0) | [a, *rest]:\n        a.\n\tif y: y.\nx = lambda q: q.\n"),
        QStringLiteral("@deco\nclass C:\n    @staticmethod\n    def s(v: list[str]): v.\n    global g\ng.\nnonlocal\n"),
        QStringLiteral("x = 1 +\ny = [\n  1,\n  x.\nz = {**d, 'a': 1}\nz.\n"),
    };
    for (const QString &text : texts) {
        const QStringList lines = text.split(u'\n');
        // split() keeps the empty piece after a final line break, so the empty last line is
        // visited too.
        for (int line = 1; line <= lines.size(); ++line) {
            // The upper bound is inclusive because a caret may stand behind the last character of
            // a line.
            for (int column = 0; column <= lines[line - 1].size(); ++column) {
                // The result is dropped on purpose: here it matters only that the call returns for
                // such a text.
                member_completion(text, line, column);
                if (const auto sig = call_signature(text, line, column)) {
                    for (const auto &[start, length] : sig->parameters)
                        QVERIFY(start >= 0 && start + length <= sig->label.size());
                    // A user of the answer takes this index into parameters, as signature() does,
                    // so it must stay below their number.
                    QVERIFY(sig->current_parameter < sig->parameters.size());
                }
            }
        }
        // Carets outside the text have no answer.
        QVERIFY(!member_completion(text, 0, 0));
        // Lines count from 1, so 0 and the number of lines plus one are the nearest values outside
        // the text.
        QVERIFY(!member_completion(text, int(lines.size()) + 1, 0));
        QVERIFY(!call_signature(text, 1, -1));
        // A column equal to the line's length is still valid; one more is the first that is not.
        QVERIFY(!call_signature(text, 1, int(lines[0].size()) + 1));
    }
}

void TstMemberCompletion::kept_readings_agree_with_fresh_ones_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("seed");

    QString learner;
    const QDir folder(QStringLiteral(TEST_DATA_DIR "/learner"));
    // Sorting by name joins the files in the same order on each run, which the fixed seed needs to
    // produce the same edits again.
    for (const QString &name : folder.entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name))
        learner += read_text(folder.filePath(name));
    QTest::newRow("learner programs") << learner << 1u;
    // The mark is the first character of the text, so it shifts the columns of the first line by
    // one.
    QTest::newRow("learner programs after a byte-order mark") << QChar(0xFEFF) + learner << 2u;
    // Top-level decorators, headers without a body and a docstring with lines at column 0.
    QTest::newRow("decorated and unfinished definitions")
        << QStringLiteral("\"\"\"Shapes.\n\nUsage: p = Point()\n\"\"\"\nimport functools\n"
                          "@functools.cache\ndef cached():\n    return 'a'\n@staticmethod\n\n"
                          "class Point:\n    def __init__(self):\n        self.x = 'a'\n"
                          "    def name(self) -> str:\n        return 'p'\ndef plain():\n    return 'a'\n"
                          "class Bare:\ndef header_only():\nwords = plain().split()\np = Point()\n"
                          "c = cached()\nfor w in words:\n    w = w.strip()\n    w\nc\np\np.x\nwords\nPoint().name()\n")
        << 7u;
    // Module docstrings with lines at column 0, decorators, nested classes, long statements.
    quint32 seed = 3;
    // These texts are read from the installed standard library at this path. A file that can't be
    // read gives an empty text, which the test rejects at its start. The seeds run from 3 to 5.
    for (const char *name : {"textwrap.py", "dataclasses.py", "calendar.py"})
        QTest::newRow(name) << read_text(QStringLiteral("/usr/lib/python3.11/") + QLatin1String(name)) << seed++;
}

void TstMemberCompletion::kept_readings_agree_with_fresh_ones()
{
    // Edits as a learner makes them, each followed by questions at the caret and elsewhere: the
    // answers worked out from what was kept of the texts before equal those read afresh.
    QFETCH(QString, text);
    QFETCH(quint32, seed);
    QVERIFY(!text.isEmpty());
    // A fixed seed repeats the same edits on each run, so the step named in a failure message can
    // be reached again.
    QRandomGenerator random(seed);
    // Pieces that can change how everything after them is read, such as open brackets, quotes, a
    // backslash and new headers, together with odd characters: a NUL, a character outside the BMP
    // and half of a surrogate pair.
    const QStringList typed = {
        QStringLiteral("("), QStringLiteral(")"), QStringLiteral("["), QStringLiteral("'"),
        QStringLiteral("\"\"\""), QStringLiteral("\n"), QStringLiteral("\n    "), QStringLiteral(":"),
        QStringLiteral("\\"), QStringLiteral("#"), QStringLiteral("$"), QStringLiteral("\t"),
        QStringLiteral("\r\n"), QStringLiteral("@staticmethod\n"), QStringLiteral("\ndef f(self, s: str):\n    s"),
        QStringLiteral("\nclass K(str):\n    def m(self):\n        self.v = []\n"), QStringLiteral("x = 'a'\n"),
        QStringLiteral("\nprint(w"), QStringLiteral("global x\n"), QStringLiteral("yield 1\n"),
        QStringLiteral("return [1]\n"), QString(QChar(0)), QStringLiteral("\U0001F600"), QString(QChar(0xD800)),
    };
    const auto is_word = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    int answers = 0;
    // Asks for the members and the signature twice, once with the kept readings and once without,
    // and reports whether both pairs agree. It also counts the texts that gave a member list, for
    // the check at the end.
    const auto check = [&](const QString &current, qsizetype caret) {
        const auto [line, column] = line_and_column_at(current, caret);
        const auto members = member_completion(current, line, column);
        answers += members.has_value();
        return same_members(members, member_completion_uncached(current, line, column))
            && same_signature(call_signature(current, line, column), call_signature_uncached(current, line, column));
    };
    // A small text: a "." after every name of it.
    for (qsizetype end = 1; text.size() < 4000 && end <= text.size(); ++end) {
        // Finds the end of each name: a word character before the position and none after it. In
        // "ab = c" these are 2 and 6. Testing for the end of the text first keeps the index in
        // range.
        if (is_word(text[end - 1]) && (end == text.size() || !is_word(text[end]))) {
            // Each dotted text starts from the original, so the dots don't pile up and successive
            // texts differ only around two places.
            const QString dotted = text.left(end) + u'.' + text.mid(end);
            QVERIFY2(check(dotted, end + 1), qPrintable(QStringLiteral("a \".\" at %1").arg(end)));
        }
    }
    // From here on the edits do pile up, so that each question meets what was kept of a slightly
    // different text.
    QString current = text;
    for (int step = 0; step < 150; ++step) {
        std::vector<qsizetype> carets;
        // bounded() leaves out its upper limit; the + 1 lets an edit fall at the very end and also
        // keeps the range valid once the text is empty.
        const qsizetype at = random.bounded(int(current.size()) + 1);
        // Of the ten values 0 restores the text, 1 and 2 delete, 3 and 4 insert a piece, and 5 to
        // 9 type a dot, so about half the steps ask for members.
        const int kind = random.bounded(10);
        // Going back to the original stops the damage from growing until no edit has an answer,
        // and it is also one large change at once.
        if (kind == 0) {
            current = text;
        } else if (kind < 3) {
            // Removes 1 to 39 units, fewer near the end of the text, where remove() stops at the
            // last one.
            current.remove(at, random.bounded(1, 40));
        } else if (kind < 5) {
            current.insert(at, typed[random.bounded(int(typed.size()))]);
            // One unit into the piece, so for longer pieces the caret lies inside what was
            // inserted, and for the emoji between its two halves.
            carets.push_back(at + 1);
        } else {
            // A "." (or "." and a letter) typed after the end of a name.
            qsizetype end = at;
            // Moves on from the random place to the next end of a name, or to the end of the text
            // if there is none. At 0 nothing stands before the position, hence the test for end >
            // 0.
            while (end < current.size() && !(end > 0 && is_word(current[end - 1]) && !is_word(current[end])))
                ++end;
            static const QStringList dots = {QStringLiteral("."), QStringLiteral(".s"), QStringLiteral("().")};
            const QString dot = dots[random.bounded(int(dots.size()))];
            current.insert(end, dot);
            carets.push_back(end + dot.size());
        }
        // A second question at a random place covers parts of the text away from the edit; after a
        // deletion or a reset it is the only one.
        carets.push_back(random.bounded(int(current.size()) + 1));
        for (const qsizetype caret : carets) {
            QVERIFY2(check(current, caret), qPrintable(QStringLiteral("step %1, caret at %2").arg(step).arg(caret)));
        }
    }
    // The edits reached texts that have answers, not only broken ones.
    QVERIFY(answers > 0);
}

void TstMemberCompletion::modules_outside_the_tables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("members"); // whether the build-time tables gave names

    // The answer is present but has no members: it still names the module, so the caller can look
    // for the names elsewhere.
    QTest::newRow("unknown module") << "import helper\nhelper.‸" << "helper" << false;
    // The module's own name is expected and not the alias the learner typed.
    QTest::newRow("alias") << "import numpy as np\nnp.ar‸" << "numpy" << false;
    QTest::newRow("module of the tables") << "import random\nrandom.‸" << "random" << true;
}

void TstMemberCompletion::modules_outside_the_tables()
{
    QFETCH(QString, text);
    QFETCH(QString, module);
    QFETCH(bool, members);
    const Caret c = caret_in(text);
    const auto got = member_completion(c.text, c.line, c.column);
    QVERIFY(got);
    QCOMPARE(got->module, module);
    // Checked both ways: the tables' module must have names, and the others must have none.
    QCOMPARE(!got->members.isEmpty(), members);
}

void TstMemberCompletion::module_level_names_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    // inner and attr are missing because they belong to the function and the class, json because
    // the import binds only j, whereas the loop variable i stays bound after the loop. Capitals
    // sort before lowercase letters.
    QTest::newRow("each kind of binding")
        << "import os, json as j\nfrom math import pi\nLIMIT = 3\na, b = 1, 2\ndef f():\n    inner = 1\n"
           "class C:\n    attr = 1\nfor i in range(3):\n    pass\n"
        << QStringList{"C", "LIMIT", "a", "b", "f", "i", "j", "os", "pi"};
    QTest::newRow("private names hidden") << "_cache = {}\ndef _helper():\n    pass\nx = 1\n" << QStringList{"x"};
    // The parenthesis never closes, yet x is already bound by the part that can be read.
    QTest::newRow("broken text keeps what it can") << "def ok():\n    pass\nx = (\n" << QStringList{"ok", "x"};
}

void TstMemberCompletion::module_level_names()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    // The namespace is spelled out because the slot of the same name would otherwise hide the free
    // function. The lists must match in full, so an extra name fails too.
    QCOMPARE(ostrel::module_level_names(text), names);
}

void TstMemberCompletion::project_module_files()
{
    QTemporaryDir near, far;
    // Creates the folders on the way to the file and then writes it. The QFile is local, so it is
    // closed, and its data written out, before the lookups start.
    const auto put = [](const QString &path, const QByteArray &bytes) {
        QVERIFY(QFileInfo(path).dir().mkpath(QStringLiteral(".")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Both folders get a helper.py, each with a differently named function, so the answer shows
    // which of the files was read.
    put(near.filePath(QStringLiteral("helper.py")), "def near():\n    pass\n");
    put(far.filePath(QStringLiteral("helper.py")), "def far():\n    pass\n");
    put(far.filePath(QStringLiteral("shapes/__init__.py")), "class Circle:\n    pass\n");
    put(far.filePath(QStringLiteral("shapes/square.py")), "SIDE = 1\n");
    ProjectModules modules;
    const QStringList folders = {near.path(), far.path()};
    // The first folder that holds the module wins, as on Python's import path.
    QCOMPARE(modules.names(QStringLiteral("helper"), folders), QStringList{"near"});
    // The first folder has no shapes, so the search goes on to the second. A package is read from
    // its __init__.py, and the square.py beside it adds no name.
    QCOMPARE(modules.names(QStringLiteral("shapes"), folders), QStringList{"Circle"});
    // Each dot in the module's name leads one folder deeper, here to shapes/square.py.
    QCOMPARE(modules.names(QStringLiteral("shapes.square"), folders), QStringList{"SIDE"});
    // A module that isn't found gives no value, which differs from a module found without any
    // names.
    QVERIFY(!modules.names(QStringLiteral("missing"), folders));
    // Names that are no module never reach the file system.
    QVERIFY(!modules.names(QStringLiteral("../helper"), folders));
    // Two dots in a row leave an empty part between them, which is not a valid name.
    QVERIFY(!modules.names(QStringLiteral("shapes..square"), folders));
}

OSTREL_TEST_MAIN(TstMemberCompletion)
#include "tst_member_completion.moc"
