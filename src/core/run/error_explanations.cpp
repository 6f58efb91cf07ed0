/*
 * Turns the Python exception that ended a program into a few plain sentences for a learner, with
 * the path and line they belong to. The facts arrive by one of two routes:
 * error_facts_from_output() parses the traceback printed at the end of the output, and
 * error_facts_from_json() reads an object that can also carry values, keys and lengths.
 * explain_error() then chooses an explanation by the exception's type. The explaining functions
 * recognise many cases by the wording of Python's message, and fall back to vaguer sentences where
 * a fact is empty. An empty text means that there is no explanation.
 */
#include "core/run/error_explanations.h"

#include "core/python/similarity.h"
#include "core/run/package_manager.h"
#include "core/run/traceback_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace ostrel {

namespace {

// The similarity a suggested name needs, as for the names the editor suggests before a run.
constexpr double CLOSE_MATCH = 0.75;
// Limits the list in a NameError's sentence; key and attribute errors name just the first match.
constexpr int MAX_SUGGESTIONS = 3;
// A missing module this close to one of Python's own is taken for a typo of it ("maths", "radom");
// stricter than for names, as real packages are often named like a standard module.
constexpr double CLOSE_MODULE_MATCH = 0.8;

// The pattern is compiled anew at each call and read as Latin-1. Without a match captured()
// returns an empty string, which several callers use directly in place of a hasMatch() test.
QRegularExpressionMatch match(const char *pattern, const QString &text)
{
    return QRegularExpression(QString::fromLatin1(pattern)).match(text);
}

// Accepts a name or a dotted chain such as "player.score", but not "rows[0]", "f()" or empty code.
// The sentences use it to decide whether the code can be their subject or "This value" must stand
// in.
bool is_simple_name(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[^\W\d]\w*(\.[^\W\d]\w*)*$)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(code).hasMatch();
}

QString quoted(const QString &name)
{
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

// "'a'", "'a' or 'b'", "'a', 'b' or 'c'".
QString either(const QStringList &words)
{
    // words must not be empty, as last() below needs an entry; explain_name_error() calls this
    // only after finding a match.
    if (words.size() == 1)
        return words.first();
    return QCoreApplication::translate("ErrorExplanations", "%1 or %2")
        .arg(words.mid(0, words.size() - 1).join(QStringLiteral(", ")), words.last());
}

// The candidates close to word (not word itself), best first.
QStringList close_matches(const QString &word, const QStringList &candidates)
{
    QList<std::pair<double, QString>> scored;
    for (const QString &candidate : candidates) {
        // Once more than 1000 close candidates are collected the rest are skipped. This bounds the
        // duplicate check below, which walks the whole collected list for each new close
        // candidate.
        if (candidate == word || scored.size() > 1000)
            continue;
        const double ratio = similarity_ratio(candidate, word);
        // The same name can come in twice: explain_attribute_error() appends Python's own
        // suggestion to candidates that may already hold it.
        if (ratio >= CLOSE_MATCH
            && std::none_of(scored.cbegin(), scored.cend(), [&](const auto &s) { return s.second == candidate; }))
            scored.append({ratio, candidate});
    }
    // The sort is stable, so candidates with equal ratios keep the order in which they were given.
    std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList out;
    for (qsizetype i = 0; i < scored.size() && i < MAX_SUGGESTIONS; ++i)
        out.append(scored.at(i).second);
    return out;
}

// bool is left out on purpose of the wording: describe_type() calls it "True or False", and
// joining a text with True gets the general sentence in explain_binary_operation(), not the advice
// for numbers.
bool is_number_type(const QString &type)
{
    return type == QLatin1String("int") || type == QLatin1String("float") || type == QLatin1String("complex");
}

// Python has several types for what a learner calls a function: len is a
// builtin_function_or_method, a def gives a function, and one reached through an object is a
// method.
bool is_function_type(const QString &type)
{
    return type == QLatin1String("function") || type == QLatin1String("builtin_function_or_method")
           || type == QLatin1String("method") || type == QLatin1String("method-wrapper");
}

// What kind of value a type's values are, as a noun phrase: "a number", "a text".
QString describe_type(const QString &type)
{
    // An empty type means that it is not known, so the phrase claims nothing about it.
    if (type.isEmpty())
        return QCoreApplication::translate("ErrorExplanations", "a value");
    if (is_number_type(type))
        return QCoreApplication::translate("ErrorExplanations", "a number");
    if (type == QLatin1String("str"))
        return QCoreApplication::translate("ErrorExplanations", "a text");
    if (type == QLatin1String("bool"))
        return QCoreApplication::translate("ErrorExplanations", "True or False");
    if (type == QLatin1String("list"))
        return QCoreApplication::translate("ErrorExplanations", "a list");
    if (type == QLatin1String("tuple"))
        return QCoreApplication::translate("ErrorExplanations", "a tuple");
    if (type == QLatin1String("dict"))
        return QCoreApplication::translate("ErrorExplanations", "a dictionary");
    if (type == QLatin1String("set"))
        return QCoreApplication::translate("ErrorExplanations", "a set");
    // None is Python's own word, so it is not passed through translate().
    if (type == QLatin1String("NoneType"))
        return QStringLiteral("None");
    if (is_function_type(type))
        return QCoreApplication::translate("ErrorExplanations", "a function");
    if (type == QLatin1String("type"))
        return QCoreApplication::translate("ErrorExplanations", "a class");
    if (type == QLatin1String("module"))
        return QCoreApplication::translate("ErrorExplanations", "a module");
    // Other types keep their Python name: an instance of a class Player becomes "a value of type
    // Player".
    return QCoreApplication::translate("ErrorExplanations", "a value of type %1").arg(type);
}

// The value itself where it is known ("the number 12", "the text 'Age: '"), else its kind.
QString describe_value(const ValueFacts &value)
{
    if (value.type == QLatin1String("NoneType"))
        return QStringLiteral("None");
    // The type may be known from the error message while the value is not, as with a printed
    // traceback; the kind is then the most that can be said.
    if (value.repr.isEmpty())
        return describe_type(value.type);
    if (is_number_type(value.type))
        return QCoreApplication::translate("ErrorExplanations", "the number %1").arg(value.repr);
    if (value.type == QLatin1String("str"))
        return QCoreApplication::translate("ErrorExplanations", "the text %1").arg(value.repr);
    if (value.type == QLatin1String("bool"))
        return value.repr;
    if (value.type == QLatin1String("list"))
        return QCoreApplication::translate("ErrorExplanations", "the list %1").arg(value.repr);
    if (value.type == QLatin1String("tuple"))
        return QCoreApplication::translate("ErrorExplanations", "the tuple %1").arg(value.repr);
    if (value.type == QLatin1String("dict"))
        return QCoreApplication::translate("ErrorExplanations", "the dictionary %1").arg(value.repr);
    // For the remaining types the repr is left out even when it is known, so a set is described as
    // "a set".
    return describe_type(value.type);
}

// "age is the number 12", or "the number 12" alone when the code is no plain name.
QString subject(const ValueFacts &value)
{
    // The result carries no full stop, because callers continue the sentence: "age is the number
    // 12" is followed by ", not a function, so it cannot be called with ( )."
    if (is_simple_name(value.code))
        return QCoreApplication::translate("ErrorExplanations", "%1 is %2").arg(value.code, describe_value(value));
    return QCoreApplication::translate("ErrorExplanations", "This value is %1").arg(describe_value(value));
}

// A number or a plain string literal as written in the source: its type and repr; nothing for
// anything else.
struct Literal
{
    // type is "int", "float" or "str". The repr of a number is the code as written, so 1_000 keeps
    // its underscore; that of a text is rebuilt with single quotes.
    QString type, repr;
};
std::optional<Literal> literal_of(const QString &code)
{
    // A fraction or an exponent makes the number a float: "-3" and "1_000" are int, "2." and "1e5"
    // are float. A number must have a digit before its point, so ".5" is not taken for a literal.
    static const QRegularExpression number(QStringLiteral(R"(^[-+]?(\d[\d_]*)(\.\d*)?([eE][-+]?\d+)?$)"));
    if (const QRegularExpressionMatch m = number.match(code); m.hasMatch())
        return Literal{m.capturedLength(2) || m.capturedLength(3) ? QStringLiteral("float") : QStringLiteral("int"),
                       code};
    // The closing quote must equal the opening one, and the text may hold neither quotes nor a
    // backslash. That lets quoted() rebuild the repr without escapes: "Age" in double quotes
    // becomes 'Age'. A string with a prefix such as f does not match.
    static const QRegularExpression string(QStringLiteral(R"(^(["'])([^"'\\]*)\1$)"));
    if (const QRegularExpressionMatch m = string.match(code); m.hasMatch())
        return Literal{QStringLiteral("str"), quoted(m.captured(2))};
    return std::nullopt;
}

// Completes a value of which only the code is known: code "12" gets type int and repr 12. A repr
// already reported is kept, and code that is no literal leaves the value unchanged.
void fill_from_literal(ValueFacts &value)
{
    if (!value.repr.isEmpty())
        return;
    if (const std::optional<Literal> literal = literal_of(value.code)) {
        value.type = literal->type;
        value.repr = literal->repr;
    }
}

// The text inside a string's repr ('Age: ' -> Age: ), or none when it is no plain repr.
std::optional<QString> text_of_repr(const QString &repr)
{
    // A backslash means that the repr holds escapes, which this function does not decode, so it
    // returns none. Double quotes are accepted too, as Python uses them for a text with an
    // apostrophe in it. The size test keeps a lone quote from counting as both ends.
    if (repr.size() >= 2 && repr.front() == repr.back() && (repr.front() == u'\'' || repr.front() == u'"')
        && !repr.contains(u'\\'))
        return repr.mid(1, repr.size() - 2);
    return std::nullopt;
}

// The f-string that joins the two operands: a text is written in it, anything else in braces.
QString f_string(const ValueFacts &left, const ValueFacts &right)
{
    QString body;
    for (const ValueFacts *part : {&left, &right}) {
        // A text goes in as written only if the source has it as a literal; a variable that holds
        // a text goes in by name. With 'Age: ' on the left and age on the right, the body becomes
        // Age: {age} and the result f"Age: {age}".
        const std::optional<QString> text = part->type == QLatin1String("str")
                                                ? text_of_repr(literal_of(part->code) ? part->repr : QString())
                                                : std::nullopt;
        // Braces in the text are doubled, because an f-string would read single ones as the start
        // or end of an expression.
        if (text)
            body += QString(*text).replace(u'{', QLatin1String("{{")).replace(u'}', QLatin1String("}}"));
        else
            body += QLatin1Char('{') + (part->code.isEmpty() ? QStringLiteral("...") : part->code) + QLatin1Char('}');
    }
    // Double quotes are the rule; a body that contains one, such as {data["age"]}, is wrapped in
    // single quotes.
    const QChar quote = body.contains(u'"') ? u'\'' : u'"';
    return QLatin1Char('f') + quote + body + quote;
}

// --- the traceback's text

struct Frame
{
    QString path;
    int line = 0;
    QString function;
    // source and carets are both cut after the first four characters of their printed lines, so a
    // column in one is the same column in the other. read_carets() relies on this.
    QString source;
    QString carets;
    // Calls that Python left out of the printout after this frame and reported as "Previous line
    // repeated ... more times"; they count towards the recursion depth.
    int repeated = 0;
};

// At least one mark is required, so that a line of spaces does not pass; apart from the marks only
// spaces may occur, which tells it from source code.
bool is_caret_line(QStringView line)
{
    if (!line.contains(u'^') && !line.contains(u'~'))
        return false;
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' ' || c == u'^' || c == u'~'; });
}

// Decides which frame an explanation points to. A path in angle brackets, such as <string>, is no
// file, and a relative path is taken as the learner's without comparing it to the folder.
bool is_learner_file(const QString &path, const QString &program, const QString &folder)
{
    if (path.startsWith(u'<'))
        return false;
    // Tested before the folder, because an environment inside the project folder would otherwise
    // make its installed packages count as the learner's files.
    if (path.contains(QLatin1String("site-packages")) || path.contains(QLatin1String("dist-packages")))
        return false;
    if (QDir::isRelativePath(path))
        return true;
    const QString clean = QDir::cleanPath(path);
    if (!program.isEmpty() && clean == QDir::cleanPath(program))
        return true;
    // The slash keeps a neighbour out: with the folder /home/a, the file /home/ab/x.py does not
    // start with "/home/a/".
    return !folder.isEmpty() && clean.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

// The parts the caret line marks: a binary operation (~ left, ^ operator, ~ right) or a
// subscript (~ value, ^ [index]), else the whole marked span as the expression.
void read_carets(const Frame &frame, ErrorFacts &facts)
{
    // The whole source line is the expression until the marks narrow it, and it stays so when
    // there are no marks or when they reach past the line.
    facts.expression = frame.source;
    if (frame.carets.isEmpty())
        return;
    const QString &marks = frame.carets;
    // indexOf() gives -1 for a mark that is absent, which would win the minimum; the line's size
    // takes its place, so the mark that is present decides.
    const qsizetype first = std::min(marks.indexOf(u'~') < 0 ? marks.size() : marks.indexOf(u'~'),
                                     marks.indexOf(u'^') < 0 ? marks.size() : marks.indexOf(u'^'));
    const qsizetype last = std::max(marks.lastIndexOf(u'~'), marks.lastIndexOf(u'^'));
    if (first >= marks.size() || last >= frame.source.size())
        return;
    facts.expression = frame.source.mid(first, last - first + 1).trimmed();
    const qsizetype primary = marks.indexOf(u'^');
    const qsizetype primary_end = marks.lastIndexOf(u'^');
    // A line marked with ^ alone, or starting with it, has no left part to split off, so just the
    // expression is set.
    if (primary <= first || marks.indexOf(u'~') < 0)
        return;
    // With "x = a + 12" and ~ under columns 4 and 5, ^ under 6 and ~ under 7 to 9, the expression
    // is "a + 12", before is "a", marked is "+" and after is "12".
    const QString before = frame.source.mid(first, primary - first).trimmed();
    const QString marked = frame.source.mid(primary, primary_end - primary + 1).trimmed();
    const QString after = frame.source.mid(primary_end + 1, last - primary_end).trimmed();
    // A subscript has its brackets under the ^ marks and nothing after them: names[5] gives the
    // object "names" and the index "5". Other marks with nothing after them, such as those of a
    // call, fill neither the operands nor the object.
    if (marked.startsWith(u'[') && marked.endsWith(u']') && after.isEmpty()) {
        facts.object.code = before;
        facts.index.code = marked.mid(1, marked.size() - 2).trimmed();
    } else if (!after.isEmpty()) {
        facts.left.code = before;
        facts.op = marked;
        facts.right.code = after;
    }
}

// --- the sentences, one function per kind

QString explain_name_error(const ErrorFacts &facts)
{
    const QString name = facts.name;
    // The name is empty when the message did not have the expected form; without it there is
    // nothing to explain.
    if (name.isEmpty())
        return QString();
    const QStringList close = close_matches(name, facts.candidates);
    if (!close.isEmpty()) {
        QStringList names;
        for (const QString &c : close)
            names.append(quoted(c));
        return QCoreApplication::translate("ErrorExplanations", "Python does not know the name '%1'. Did you mean %2?")
            .arg(name, either(names));
    }
    // Looks for the name followed by a bracket in the source line, to tell a missing function from
    // a missing value. For area, "area (3)" counts, but "shape.area(3)" and "myarea(3)" do not, as
    // a dot or a word character stands before the name. The name is escaped since it becomes part
    // of a pattern.
    const bool called = QRegularExpression(QStringLiteral("(^|[^\\w.])%1\\s*\\(").arg(QRegularExpression::escape(name)),
                                           QRegularExpression::UseUnicodePropertiesOption)
                            .match(facts.source)
                            .hasMatch();
    if (called)
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "Python does not know the name '%1': nothing in the program made a function with that name "
                   "before this line.")
            .arg(name);
    return QCoreApplication::translate(
               "ErrorExplanations",
               "Python does not know the name '%1': nothing in the program gave it a value before this line. "
               "If you meant the text, write \"%1\" in quotes.")
        .arg(name);
}

QString explain_unbound_local(const ErrorFacts &facts)
{
    if (facts.name.isEmpty() || facts.function.isEmpty())
        return QString();
    const QString &name = facts.name;
    const QString &function = facts.function;
    // The failing line assigns the name itself, as "count += 1" does, so the advice is about
    // changing the outer variable; the sentences below speak of using it.
    if (facts.assignment_line > 0 && facts.assignment_line == facts.line)
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "This line gives '%1' a value inside %2(), which makes '%1' a name of %2() alone, so it cannot "
                   "be read here before it has one. To change the %1 outside the function, write global %1 as the "
                   "first line of %2().")
            .arg(name, function);
    // This needs an assignment on another line, which only the JSON facts can give:
    // error_facts_from_output() sets assignment_line to the failing line or leaves it alone.
    if (facts.assignment_line > 0)
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "Line %3 gives '%1' a value inside %2(), which makes '%1' a name of %2() alone, and here it is "
                   "read before it has one. To use the %1 outside the function, write global %1 as the first line "
                   "of %2().")
            .arg(name, function, QString::number(facts.assignment_line));
    return QCoreApplication::translate(
               "ErrorExplanations",
               "'%1' is given a value somewhere inside %2(), which makes it a name of %2() alone, and here it is "
               "read before it has one. To use the %1 outside the function, write global %1 as the first line of "
               "%2().")
        .arg(name, function);
}

// Takes its own copy of the facts, because it completes the operands from their literals.
// explain_type_error() has by then put in the types and the operator from Python's message where
// they were missing.
QString explain_binary_operation(ErrorFacts facts)
{
    fill_from_literal(facts.left);
    fill_from_literal(facts.right);
    const bool left_text = facts.left.type == QLatin1String("str");
    const bool right_text = facts.right.type == QLatin1String("str");
    const QString number_code = [&] {
        const ValueFacts &number = left_text ? facts.right : facts.left;
        return !number.repr.isEmpty() ? number.repr : number.code;
    }();
    // Describes an operand by the best fact there is: "the number 12" when the value is known,
    // "age, which is a number" when there is just a name, and "a number" for longer code without a
    // value.
    const auto value_or_code = [](const ValueFacts &v) {
        if (!v.repr.isEmpty())
            return describe_value(v);
        if (is_simple_name(v.code))
            return QCoreApplication::translate("ErrorExplanations", "%1, which is %2")
                .arg(v.code, describe_type(v.type));
        return describe_type(v.type);
    };
    // Exactly one side must be a text and the other a number. A text with a list, None or True
    // goes on to the general sentence, as the advice on str() and int() is worded for numbers.
    if (facts.op == QLatin1String("+") && left_text != right_text
        && is_number_type(left_text ? facts.right.type : facts.left.type)) {
        const ValueFacts &text = left_text ? facts.left : facts.right;
        const ValueFacts &number = left_text ? facts.right : facts.left;
        // A number written as it is can go into the text itself.
        const std::optional<QString> text_literal
            = literal_of(text.code) ? text_of_repr(literal_of(text.code)->repr) : std::nullopt;
        // Both operands stand in the source as literals, so the finished text can be shown: "Room
        // " + 12 gives the text "Room " and the code 12, and the sentence offers "Room 12".
        if (left_text && literal_of(number.code) && text_literal)
            return QCoreApplication::translate(
                       "ErrorExplanations",
                       "You tried to join %1 and %2. Turn the number into text with str(%3), or write it inside the "
                       "text: \"%4\".")
                .arg(value_or_code(text), value_or_code(number), number.code, *text_literal + number.code);
        // With a variable or longer code on one side the joined text is not fixed, so f_string()
        // writes the expression that makes it.
        if (left_text)
            return QCoreApplication::translate(
                       "ErrorExplanations",
                       "You tried to join %1 and %2. Turn the number into text with str(%3), or use an f-string: %4.")
                .arg(value_or_code(text), value_or_code(number),
                     number_code.isEmpty() ? QStringLiteral("...") : number_code, f_string(facts.left, facts.right));
        // Here the number comes first, and either meaning is possible. For age + "1" the sentence
        // offers int("1") for adding and str(age) + "1" for joining, which keeps the operands in
        // order.
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "You tried to add %1 and %2. To add them as numbers, turn the text into a number with int(%3); "
                   "to join them as text, write str(%4) + %3.")
            .arg(value_or_code(number), value_or_code(text), text.code.isEmpty() ? QStringLiteral("...") : text.code,
                 number.code.isEmpty() ? QStringLiteral("...") : number.code);
    }
    // The general sentence names the operator and both kinds, so without one of them it gives up.
    if (facts.op.isEmpty() || facts.left.type.isEmpty() || facts.right.type.isEmpty())
        return QString();
    // The three strings go into one arg() call, which fills the places in a single pass. With
    // chained calls, a "%2" inside a text's repr would be taken for a place to fill.
    return QCoreApplication::translate(
               "ErrorExplanations",
               "You tried to use %1 on %2 and %3, and Python cannot do that with these kinds of values.")
        .arg(facts.op, value_or_code(facts.left), value_or_code(facts.right));
}

// Tries one message pattern after another and returns at the first that fits; an empty string
// means that none did. Types and code already reported take precedence, and the message and source
// fill just what is missing.
QString explain_type_error(const ErrorFacts &reported)
{
    ErrorFacts facts = reported; // filled in further from its own message below
    const QString &message = facts.message;
    QRegularExpressionMatch m;
    // From 'can only concatenate str (not "int") to str' come the left type str and the right type
    // int. The message names no operator, so + is assumed unless the carets or the report gave
    // one.
    if ((m = match(R"re(^can only concatenate (\w+) \(not "(\w+)"\) to \w+)re", message)).hasMatch()) {
        if (facts.left.type.isEmpty())
            facts.left.type = m.captured(1);
        if (facts.right.type.isEmpty())
            facts.right.type = m.captured(2);
        if (facts.op.isEmpty())
            facts.op = QStringLiteral("+");
        return explain_binary_operation(facts);
    }
    // This wording names the operator too: "unsupported operand type(s) for -: 'str' and 'int'"
    // gives "-", str and int.
    if ((m = match(R"(^unsupported operand type\(s\) for ([^:]+): '(\w+)' and '(\w+)')", message)).hasMatch()) {
        if (facts.left.type.isEmpty())
            facts.left.type = m.captured(2);
        if (facts.right.type.isEmpty())
            facts.right.type = m.captured(3);
        if (facts.op.isEmpty())
            facts.op = m.captured(1).trimmed();
        return explain_binary_operation(facts);
    }
    if ((m = match(R"(^'(\w+)' object is not callable)", message)).hasMatch()) {
        // Takes the name before the first bracket: "total(3)" gives "total". A call on something
        // else, such as "rows[0](3)", leaves the code empty, and subject() then says "This value".
        if (facts.object.code.isEmpty())
            facts.object.code = match(R"(^([^\W\d][\w.]*)\s*\()", facts.expression).captured(1);
        if (facts.object.type.isEmpty())
            facts.object.type = m.captured(1);
        fill_from_literal(facts.object);
        QString text
            = QCoreApplication::translate("ErrorExplanations", "%1, not a function, so it cannot be called with ( ).")
                  .arg(subject(facts.object));
        static const QStringList builtins
            = {QStringLiteral("print"), QStringLiteral("input"), QStringLiteral("len"),  QStringLiteral("str"),
               QStringLiteral("int"),   QStringLiteral("float"), QStringLiteral("list"), QStringLiteral("dict"),
               QStringLiteral("sum"),   QStringLiteral("max"),   QStringLiteral("min"),  QStringLiteral("range"),
               QStringLiteral("type"),  QStringLiteral("set"),   QStringLiteral("round")};
        // A hidden built-in is tested before the number hint: after sum = 5, sum(prices) is a
        // naming problem and no forgotten multiplication. The hint is meant for code like 2(3 +
        // 4), where no name stands before the bracket and the type int comes from the message.
        if (builtins.contains(facts.object.code))
            text += u' '
                    + QCoreApplication::translate("ErrorExplanations",
                                                  "The program gave %1 a value of its own, which hides Python's %1(): "
                                                  "give your value another name.")
                          .arg(facts.object.code);
        else if (is_number_type(facts.object.type))
            text += u' ' + QCoreApplication::translate("ErrorExplanations", "To multiply, put * before the bracket.");
        return text;
    }
    if ((m = match(R"(^'(\w+)' object is not subscriptable)", message)).hasMatch()) {
        if (facts.object.type.isEmpty())
            facts.object.type = m.captured(1);
        fill_from_literal(facts.object);
        const QString who = is_simple_name(facts.object.code)
                                ? facts.object.code
                                : QCoreApplication::translate("ErrorExplanations", "This value");
        // None and functions get sentences of their own that already say what the value is, so
        // they take the bare name; the last sentence uses subject() to add the value.
        if (facts.object.type == QLatin1String("NoneType"))
            return QCoreApplication::translate(
                       "ErrorExplanations",
                       "%1 is None here, so it cannot be used with [ ]: the function that gave it may have no return.")
                .arg(who);
        if (is_function_type(facts.object.type))
            return QCoreApplication::translate("ErrorExplanations", "%1 is a function: call it with ( ), not [ ].")
                .arg(who);
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "%1, which cannot be used with [ ]. Only texts, lists, tuples and dictionaries can.")
            .arg(subject(facts.object));
    }
    // The call as the program writes it ("area(3)"), and the function with its parameters when the
    // program's process told them ("area(width, height)").
    // Python names a method by its class ("Random.randint"), the program by its object
    // ("random.randint"): the program's spelling is kept when the two name the same function.
    const auto written_callee = [&facts](const QString &callee) {
        // With the callee "Random.randint" and the expression "random.randint(1)", last is
        // "randint" and the written name ends in ".randint", so it is kept. The dot in the
        // comparison stops "myarea" from passing as "area". A function called under another name
        // gives an empty string, and Python's name is used.
        const QString written = match(R"(^([^\W\d][\w.]*)\()", facts.expression).captured(1);
        const QString last = callee.mid(callee.lastIndexOf(u'.') + 1);
        return written == callee || written == last || written.endsWith(u'.' + last) ? written : QString();
    };
    // The call is quoted in full when it starts with the callee's name, ends in a bracket and has
    // at most 80 characters; otherwise the callee with empty brackets stands for it.
    const auto call_as_written = [&](const QString &callee) {
        const QString &call = facts.expression;
        return !written_callee(callee).isEmpty() && call.endsWith(u')') && call.size() <= 80
                   ? call
                   : callee + QStringLiteral("()");
    };
    // Parameters are shown just for a callee without a dot; a method, or a function whose
    // parameters were not reported, gets empty brackets.
    const auto definition = [&](const QString &callee) {
        const QString written = written_callee(callee);
        return (written.isEmpty() ? callee : written) + u'('
               + (callee.contains(u'.') ? QString() : facts.parameters.join(QStringLiteral(", "))) + u')';
    };
    if ((m = match(R"(^(\S+)\(\) missing \d+ required (?:positional|keyword-only) arguments?: (.+)$)", message))
            .hasMatch()) {
        const QString callee = m.captured(1);
        // Making an object fails in its class's __init__, which the learner did not call by name.
        // Chopping the nine characters of ".__init__" turns "Player.__init__" into "Player".
        if (callee.endsWith(QLatin1String(".__init__")))
            return QCoreApplication::translate(
                       "ErrorExplanations",
                       "Making a %1 needs a value for %2, but the call gives none. Add it between the brackets.")
                .arg(callee.chopped(9), m.captured(2));
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "The call %1 gives no value for %2, but %3 needs one for each of its parameters. Add the missing "
                   "values between the brackets.")
            .arg(call_as_written(callee), m.captured(2), definition(callee));
    }
    if ((m = match(R"(^(\S+)\(\) takes (\d+|from \d+ to \d+) positional arguments? but (\d+) (?:was|were) given)",
                   message))
            .hasMatch()) {
        const QString callee = m.captured(1);
        QString takes = m.captured(2);
        int given = m.captured(3).toInt();
        // A method's counts include self, which the call does not write.
        if (callee.contains(u'.') && !takes.startsWith(QLatin1String("from")) && takes.toInt() >= 1 && given >= 1) {
            // For p.move(5) with def move(self), Python says that 1 was expected and 2 were given;
            // less self that is 0 and 1. A range such as "from 1 to 2" is not changed, and neither
            // is its given count, so the two numbers still fit together.
            takes = QString::number(takes.toInt() - 1);
            --given;
        }
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "The call %1 gives more values than %2 has parameters for (it takes %3, the call gives %4). Remove "
                   "the extra values, or add parameters to its def line.")
            .arg(call_as_written(callee), definition(callee), takes, QString::number(given));
    }
    if ((m = match(R"(^(\S+)\(\) got an unexpected keyword argument '(\w+)')", message)).hasMatch())
        return QCoreApplication::translate("ErrorExplanations",
                                           "%1() has no parameter named '%2', so the call cannot give it one.")
            .arg(m.captured(1), m.captured(2));
    if ((m = match(R"(^object of type '(\w+)' has no len\(\))", message)).hasMatch()) {
        if (facts.object.type.isEmpty())
            facts.object.type = m.captured(1);
        // Searches the whole expression, so "print(len(age))" gives "age". The argument must be a
        // plain or dotted name; len(rows[0]) leaves the code empty.
        if (facts.object.code.isEmpty())
            facts.object.code = match(R"(\blen\(\s*([^\W\d][\w.]*)\s*\))", facts.expression).captured(1);
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "%1, and len() counts only what holds several values, such as texts, lists and dictionaries.")
            .arg(subject(facts.object));
    }
    if ((m = match(R"(^'(\w+)' object is not iterable)", message)).hasMatch()) {
        if (facts.object.type.isEmpty())
            facts.object.type = m.captured(1);
        // Without a reported object, the part between "in" and the final colon of a for line is
        // taken. "for i in 5:" gives the code "5", which fill_from_literal() makes the number 5.
        if (facts.object.code.isEmpty())
            facts.object.code = match(R"(^for\s+.+?\s+in\s+(.+?)\s*:$)", facts.source).captured(1);
        fill_from_literal(facts.object);
        QString text = QCoreApplication::translate("ErrorExplanations",
                                                   "%1, which cannot be gone through one by one as a for loop does.")
                           .arg(subject(facts.object));
        // An int here suggests a forgotten range(): the example above ends in the advice range(5).
        // When the code is not known, n stands in for it.
        if (facts.object.type == QLatin1String("int"))
            text += u' '
                    + QCoreApplication::translate("ErrorExplanations", "To repeat something %1 times, write range(%1).")
                          .arg(facts.object.code.isEmpty() ? QStringLiteral("n") : facts.object.code);
        return text;
    }
    return QString();
}

QString explain_index_error(const ErrorFacts &facts)
{
    // Covers reading and assigning, "list index out of range" as well as "list assignment index
    // out of range", with the kind of sequence in the first group.
    const QRegularExpressionMatch m = match(R"(^(\w+)(?: assignment)? index out of range)", facts.message);
    if (!m.hasMatch())
        return QString();
    const QString what = is_simple_name(facts.object.code) ? facts.object.code : QString();
    // The value is preferred to the code: for names[i] with i equal to 5, the sentence speaks of
    // position 5.
    const QString index = !facts.index.repr.isEmpty() ? facts.index.repr : facts.index.code;
    // Without a plain name and an index no position can be discussed, so the sentence speaks of
    // the kind alone, with "string" put as "text" as elsewhere.
    if (what.isEmpty() || index.isEmpty())
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "The program asked for a position past the end of a %1. Positions start at 0, so the last one is "
                   "one less than its length.")
            .arg(m.captured(1) == QLatin1String("string") ? QCoreApplication::translate("ErrorExplanations", "text")
                                                          : m.captured(1));
    // Known lengths are handled from here on. A negative one, as error_facts_from_json() sets when
    // none is reported, passes the three tests and ends in the sentence with len().
    if (facts.length == 0)
        return QCoreApplication::translate("ErrorExplanations", "%1 is empty, so it has no position %2.")
            .arg(what, index);
    if (facts.length == 1)
        return QCoreApplication::translate("ErrorExplanations",
                                           "%1 has only one value, at position 0, so there is no position %2.")
            .arg(what, index);
    // With length 3 the sentence reads "3 values, at positions 0 to 2". translate() fills %n from
    // its last argument and picks the plural form, while arg() fills the numbered places.
    if (facts.length > 1)
        return QCoreApplication::translate("ErrorExplanations",
                                           "%1 has %n values, at positions 0 to %2, so there is no position %3.",
                                           nullptr, int(facts.length))
            .arg(what, QString::number(facts.length - 1), index);
    return QCoreApplication::translate("ErrorExplanations",
                                       "%1 has no position %2. Positions start at 0, so the last one is len(%1) - 1.")
        .arg(what, index);
}

QString explain_key_error(const ErrorFacts &facts)
{
    // Python's message for a KeyError is the repr of the key, so a text key keeps its quotes in
    // the sentence. The index value stands in when there is no message.
    const QString key = !facts.message.isEmpty() ? facts.message : facts.index.repr;
    if (key.isEmpty())
        return QString();
    const QString what = is_simple_name(facts.object.code) ? facts.object.code : QString();
    if (facts.length == 0 && !what.isEmpty())
        return QCoreApplication::translate("ErrorExplanations", "The dictionary %1 is empty, so it has no key %2.")
            .arg(what, key);
    QString text
        = what.isEmpty()
              ? QCoreApplication::translate("ErrorExplanations", "The dictionary has no key %1.").arg(key)
              : QCoreApplication::translate("ErrorExplanations", "The dictionary %1 has no key %2.").arg(what, key);
    // No keys were reported, so the sentence can neither list them nor suggest one.
    if (facts.keys.isEmpty())
        return text + u' '
               + QCoreApplication::translate("ErrorExplanations",
                                             "Check the key's spelling, or give the key a value first.");
    // A length above the number of listed keys means that the list is just the beginning: 10 keys
    // listed of 25 gives "Its first 10 keys (of 25) are". Otherwise the list is given as complete.
    if (facts.length > facts.keys.size())
        text += u' '
                + QCoreApplication::translate("ErrorExplanations", "Its first %1 keys (of %2) are: %3.")
                      .arg(QString::number(facts.keys.size()), QString::number(facts.length),
                           facts.keys.join(QStringLiteral(", ")));
    else
        text += u' '
                + QCoreApplication::translate("ErrorExplanations", "Its keys are: %1.")
                      .arg(facts.keys.join(QStringLiteral(", ")));
    if (const QStringList close = close_matches(key, facts.keys); !close.isEmpty())
        text += u' ' + QCoreApplication::translate("ErrorExplanations", "Did you mean %1?").arg(close.first());
    return text;
}

QString explain_value_error(const ErrorFacts &facts)
{
    QRegularExpressionMatch m;
    if ((m = match(R"(^invalid literal for int\(\) with base 10: (.+)$)", facts.message)).hasMatch()) {
        // This is the repr of the text, quotes included, so it can be put into the sentences as
        // Python code.
        const QString text = m.captured(1);
        if (text == QLatin1String("''"))
            return QCoreApplication::translate(
                "ErrorExplanations", "int() was given an empty text (''), so there is no number to turn it into.");
        // Needs a digit after the point and allows spaces and a sign around the number: '3.5' and
        // ' -.5 ' match, '3.' does not. For '3.5' the advice reads float('3.5') or
        // int(float('3.5')), and the second gives 3.
        if (match(R"(^'\s*[-+]?\d*\.\d+\s*'$)", text).hasMatch())
            return QCoreApplication::translate(
                       "ErrorExplanations",
                       "int() cannot read the decimal point in %1: use float(%1) for a decimal number, or "
                       "int(float(%1)) to drop what follows the point.")
                .arg(text);
        return QCoreApplication::translate("ErrorExplanations", "int() can only turn a text holding a whole number, "
                                                                "such as '42', into a number, and it was given %1.")
            .arg(text);
    }
    // float() has no case for a decimal point, so the empty text is the one special case.
    if ((m = match(R"(^could not convert string to float: (.+)$)", facts.message)).hasMatch()) {
        if (m.captured(1) == QLatin1String("''"))
            return QCoreApplication::translate(
                "ErrorExplanations", "float() was given an empty text (''), so there is no number to turn it into.");
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "float() can only turn a text holding a number, such as '3.5', into a number, and it was given %1.")
            .arg(m.captured(1));
    }
    // Other ValueErrors, for example those a program raises itself, have no fixed wording to
    // explain.
    return QString();
}

QString explain_attribute_error(const ErrorFacts &reported)
{
    ErrorFacts facts = reported; // filled in further from its own message below
    QRegularExpressionMatch m = match(R"(^'(\w+)' object has no attribute '(\w+)')", facts.message);
    // The first pattern is for objects and the second for modules. Both put the owner in group 1
    // and the attribute in group 2, so the code after them serves either.
    const bool module = !m.hasMatch();
    if (module)
        m = match(R"(^module '([\w.]+)' has no attribute '(\w+)')", facts.message);
    if (!m.hasMatch())
        return QString();
    const QString attribute = m.captured(2);
    // Cuts the attribute and its dot off the expression: "name.uper" loses five characters and
    // leaves "name". An expression that ends otherwise, such as "name.uper()", leaves the code
    // empty.
    if (facts.object.code.isEmpty() && facts.expression.endsWith(QLatin1Char('.') + attribute))
        facts.object.code = facts.expression.chopped(attribute.size() + 1);
    QStringList candidates = facts.candidates;
    // Python's own suggestion joins the candidates but gets no preference: it must reach
    // CLOSE_MATCH like the others.
    if (const QString suggested = match(R"(Did you mean: '(\w+)'\?$)", facts.message).captured(1); !suggested.isEmpty())
        candidates.append(suggested);
    const QStringList close = close_matches(attribute, candidates);
    QString text;
    if (module) {
        text = QCoreApplication::translate("ErrorExplanations", "The module %1 has no %2.")
                   .arg(m.captured(1), attribute);
    } else {
        // The type comes from the message here, replacing a reported one. For a name holding a
        // text, the message about 'str' and 'uper' becomes "name is a text, which has no .uper."
        facts.object.type = m.captured(1);
        const QString who = is_simple_name(facts.object.code)
                                ? facts.object.code
                                : QCoreApplication::translate("ErrorExplanations", "This value");
        // Returns before any suggestion, because the mistake lies in where the None came from and
        // not in the attribute's spelling.
        if (facts.object.type == QLatin1String("NoneType"))
            return QCoreApplication::translate(
                       "ErrorExplanations",
                       "%1 is None here: the function that gave it may have no return, and None has no .%2.")
                .arg(who, attribute);
        text = QCoreApplication::translate("ErrorExplanations", "%1, which has no .%2.")
                   .arg(subject(facts.object), attribute);
    }
    if (!close.isEmpty())
        text += u' ' + QCoreApplication::translate("ErrorExplanations", "Did you mean .%1?").arg(close.first());
    return text;
}

QString explain_zero_division(const ErrorFacts &facts)
{
    // The operator is known when the operands were split or reported. For total / count, the
    // sentence can then name count as the zero and show the test "if count != 0:".
    if (!facts.op.isEmpty() && is_simple_name(facts.right.code))
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "In %1, %2 is 0, and no number can be divided by zero. Check %2 before dividing, for example with "
                   "if %2 != 0:")
            .arg(facts.expression, facts.right.code);
    // The divisor is a literal or a longer expression, such as total / (a - b), so the sentence
    // points to it by its place after the operator.
    if (!facts.op.isEmpty())
        return QCoreApplication::translate("ErrorExplanations",
                                           "In %1, the number after %2 is 0, and no number can be divided by zero.")
            .arg(facts.expression, facts.op);
    return QCoreApplication::translate(
        "ErrorExplanations",
        "The program divided by zero here, and no number can be divided by zero. Check the number you divide "
        "by before dividing.");
}

QString explain_recursion(const ErrorFacts &facts)
{
    // Names such as <lambda> or <module> cannot be written as a call, and the sentences put the
    // name before ( ).
    if (facts.function.isEmpty() || facts.function.startsWith(u'<'))
        return QString();
    // A depth of 0 or 1 gives no useful count, so the number is left out then. The depth is passed
    // to translate() for %n and the plural form.
    if (facts.depth > 1)
        return QCoreApplication::translate(
                   "ErrorExplanations",
                   "The function %1() calls itself again and again and never stops: Python gave up %n calls deep. Give "
                   "%1() a case in which it returns without calling itself, and make every call come closer to it.",
                   nullptr, facts.depth)
            .arg(facts.function);
    return QCoreApplication::translate(
               "ErrorExplanations",
               "The function %1() calls itself again and again and never stops. Give %1() a case in which it "
               "returns without calling itself, and make every call come closer to it.")
        .arg(facts.function);
}

QString explain_file_not_found(const ErrorFacts &facts)
{
    const QRegularExpressionMatch m = match(R"(^\[Errno \d+\] No such file or directory: (.+)$)", facts.message);
    if (!m.hasMatch())
        return QString();
    const QString file = m.captured(1);
    const std::optional<QString> path = text_of_repr(file);
    // An absolute path does not depend on the folder the program runs in, so naming that folder
    // would mislead. The short sentence also serves when the folder is not known.
    if ((path && !QDir::isRelativePath(*path)) || facts.folder.isEmpty())
        return QCoreApplication::translate("ErrorExplanations", "There is no file %1. Check the path and its spelling.")
            .arg(file);
    return QCoreApplication::translate(
               "ErrorExplanations",
               "There is no file %1 in the folder the program runs in, %2. Put the file there, or write its full path.")
        .arg(file, QDir::toNativeSeparators(facts.folder));
}

ErrorExplanation explain_missing_module(const ErrorFacts &facts)
{
    ErrorExplanation out;
    const QRegularExpressionMatch m = match(R"(^No module named '([\w.]+)')", facts.message);
    if (!m.hasMatch())
        return out;
    const QString module = m.captured(1);
    const qsizetype dot = module.indexOf(u'.');
    // Python names the part that failed, so a dotted name means that the package before it was
    // found: 'xml.tre' gives "Python found xml, but it has no part named tre." No package is
    // offered for it.
    if (dot >= 0) {
        out.text = QCoreApplication::translate("ErrorExplanations", "Python found %1, but it has no part named %2.")
                       .arg(module.left(dot), module.mid(dot + 1));
        return out;
    }
    // A module that belongs to Python itself is not something to install, so install stays empty.
    if (is_standard_library_module(module)) {
        out.text
            = QCoreApplication::translate("ErrorExplanations", "Python cannot find its own module '%1'.").arg(module);
        return out;
    }
    // Fetched on the first call that gets this far and kept for the rest of the process.
    static const QStringList standard = standard_library_modules();
    if (const QString close = best_close_match(module, standard, CLOSE_MODULE_MATCH); !close.isEmpty()) {
        // A near miss of one of Python's own modules is a typo: a package of that name is no
        // cure, and may be one made to catch such typos.
        out.text = QCoreApplication::translate(
                       "ErrorExplanations",
                       "Python cannot find the module '%1'. Did you mean '%2', which comes with Python?")
                       .arg(module, close);
        return out;
    }
    // Only this last case offers a package; the branches above return with install left as it was
    // made.
    out.install = package_for_import(module);
    out.text = QCoreApplication::translate(
                   "ErrorExplanations",
                   "Python cannot find the module '%1': it is not part of Python, so it must be installed for this "
                   "project first.")
                   .arg(module);
    return out;
}

// These field readers set *ok to false on a wrong type but do not set it to true, so one flag can
// pass through a whole object and be tested once at the end. An absent or null field is valid and
// gives the empty value.
QString string_field(const QJsonObject &object, const char *key, bool *ok)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (value.isUndefined() || value.isNull())
        return QString();
    if (!value.isString())
        *ok = false;
    return value.toString();
}

qint64 int_field(const QJsonObject &object, const char *key, qint64 fallback, bool *ok)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (value.isUndefined() || value.isNull())
        return fallback;
    // JSON numbers are doubles to this test: 12 and 12.0 pass, while 2.5 is refused, because
    // toInteger() gives 0 for it and the two differ.
    if (!value.isDouble() || value.toDouble() != double(value.toInteger())) {
        *ok = false;
        return fallback;
    }
    return value.toInteger();
}

QStringList list_field(const QJsonObject &object, const char *key, bool *ok)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    QStringList out;
    if (value.isUndefined() || value.isNull())
        return out;
    if (!value.isArray()) {
        *ok = false;
        return out;
    }
    for (const QJsonValue &entry : value.toArray()) {
        // One entry of another type discards the list and fails the whole report; a shortened list
        // would look complete.
        if (!entry.isString()) {
            *ok = false;
            return {};
        }
        out.append(entry.toString());
    }
    return out;
}

ValueFacts value_field(const QJsonObject &object, const char *key, bool *ok)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isObject()) {
        *ok = false;
        return {};
    }
    const QJsonObject v = value.toObject();
    // The order must follow the members of ValueFacts. Each of the three may be missing on its
    // own, which leaves that fact unknown.
    return ValueFacts{string_field(v, "code", ok), string_field(v, "type", ok), string_field(v, "repr", ok)};
}

} // namespace

// Reads the facts from the end of a run's output in four steps: find the last traceback, collect
// its frames up to the exception line, choose the frame to point at, and draw the extra facts some
// types need. It returns none unless the output ends with a traceback it can read.
std::optional<ErrorFacts> error_facts_from_output(QStringView output, const QString &program, const QString &folder)
{
    static const QString header = QStringLiteral("Traceback (most recent call last):");
    // The header may follow a prompt the program printed on the same line ("Name: Traceback ..."),
    // but ends its line.
    const qsizetype at = output.lastIndexOf(header);
    if (at < 0)
        return std::nullopt;
    // Reading starts at the last header, because a chain of exceptions prints one traceback after
    // another and the last is the one that ended the run.
    const QStringList lines = output.mid(at).toString().split(u'\n');
    // The rest of the header's line must be empty, so a program that prints these words within a
    // sentence is not taken for a failed one. A carriage return is allowed for output with Windows
    // line ends.
    if (lines.first() != header && lines.first() != header + u'\r')
        return std::nullopt;
    QList<Frame> frames;
    QString exception;
    qsizetype i = 1;
    for (; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (const std::optional<TracebackLocation> location = traceback_location_in_line(line)) {
            Frame frame{location->path, location->line, {}, {}, {}, 0};
            // The search starts behind the path and line number, so a folder with ", in " in its
            // name does not cut the function's name short.
            const qsizetype in = line.indexOf(QLatin1String(", in "), location->start + location->length);
            if (in >= 0)
                frame.function = line.mid(in + 5);
            frames.append(frame);
        } else if (const QRegularExpressionMatch m = match(R"(^  \[Previous line repeated (\d+) more times?\]$)", line);
                   m.hasMatch()) {
            if (!frames.isEmpty())
                frames.last().repeated += m.captured(1).toInt();
        } else if (line.startsWith(QLatin1String("    ")) && !frames.isEmpty()) {
            Frame &frame = frames.last();
            // The first indented line after a frame is its source and a line of marks after that
            // its carets; further indented lines are ignored.
            if (frame.source.isEmpty())
                frame.source = line.mid(4);
            else if (frame.carets.isEmpty() && is_caret_line(line))
                frame.carets = line.mid(4);
        } else if (!line.isEmpty() && !line.startsWith(u' ')) {
            // The first line that is neither empty nor indented ends the traceback. i stays on it,
            // since the check below looks at what follows.
            exception = line;
            break;
        }
    }
    if (exception.isEmpty())
        return std::nullopt;
    for (qsizetype j = i + 1; j < lines.size(); ++j) {
        if (!lines.at(j).trimmed().isEmpty())
            return std::nullopt; // the output goes on after the traceback: the run did not end with it
    }
    ErrorFacts facts;
    const qsizetype colon = exception.indexOf(QLatin1String(": "));
    // Cut at the first ": ", so a message may contain more of them: "ValueError: invalid literal
    // for int() with base 10: 'x'" gives the type ValueError and the rest as message. Without one,
    // the whole line is the type.
    facts.type = colon < 0 ? exception : exception.left(colon);
    facts.message = colon < 0 ? QString() : exception.mid(colon + 2);
    // An exception's name holds no space, so such a line is ordinary text.
    if (facts.type.contains(u' '))
        return std::nullopt;
    // Drops the module Python prints before the name: "json.decoder.JSONDecodeError" becomes
    // "JSONDecodeError". The comparisons below and in explain_error() use the bare name.
    facts.type = facts.type.mid(facts.type.lastIndexOf(u'.') + 1);
    facts.folder = folder;

    // Frames are printed with the innermost call last. The search goes backwards from there to the
    // deepest one in a learner's file, so an error inside a library points to the learner's line
    // that led to it. If there is none the last frame stays chosen, and without frames this is -1.
    qsizetype chosen = frames.size() - 1;
    for (qsizetype j = frames.size() - 1; j >= 0; --j) {
        if (is_learner_file(frames.at(j).path, program, folder)) {
            chosen = j;
            break;
        }
    }
    if (chosen >= 0) {
        const Frame &frame = frames.at(chosen);
        // The place is given just for a learner's file; the function and source of another frame
        // still serve the sentence.
        if (is_learner_file(frame.path, program, folder)) {
            facts.path = frame.path;
            facts.line = frame.line;
        }
        facts.function = frame.function;
        facts.source = frame.source;
        read_carets(frame, facts);
    }
    QRegularExpressionMatch m;
    if (facts.type == QLatin1String("NameError")) {
        m = match(R"(^name '(\w+)' is not defined(?:\. Did you mean: '(\w+)'\?)?)", facts.message);
        facts.name = m.captured(1);
        // Python's own suggestion, if it printed one, becomes the candidate that
        // explain_name_error() weighs.
        if (m.capturedLength(2))
            facts.candidates.append(m.captured(2));
    } else if (facts.type == QLatin1String("UnboundLocalError")) {
        // Python has worded this message in more than one way; the part matched here is common to
        // "cannot access local variable 'x' ..." and "local variable 'x' referenced before
        // assignment".
        m = match(R"(local variable '(\w+)')", facts.message);
        facts.name = m.captured(1);
        // Tells whether the failing line starts by assigning the name. For count, "count = count +
        // 1" and "count += 1" match, while "count == 1" does not, because = may not be followed by
        // another =.
        static const QString assignment = QStringLiteral(R"(^%1\s*(=(?!=)|[-+*/%@&|^]=|//=|\*\*=|>>=|<<=))");
        if (!facts.name.isEmpty()
            && QRegularExpression(assignment.arg(QRegularExpression::escape(facts.name)))
                   .match(facts.source)
                   .hasMatch())
            facts.assignment_line = facts.line;
    } else if (facts.type == QLatin1String("RecursionError") && !frames.isEmpty()) {
        // The innermost function replaces that of the chosen frame, as it is the one whose calls
        // are counted.
        const QString function = frames.last().function;
        facts.function = function;
        // Adds the printed frames of the function and those Python folded away: three frames, the
        // last one repeated 996 more times, give 1 + 1 + 997 = 999.
        for (const Frame &frame : std::as_const(frames)) {
            if (frame.function == function)
                facts.depth += 1 + frame.repeated;
        }
    }
    return facts;
}

// Missing fields are allowed and leave their fact unknown, but one field of a wrong type makes the
// whole result none, so that no explanation rests on half a report. Just the exception's type is
// required.
std::optional<ErrorFacts> error_facts_from_json(const QJsonObject &object)
{
    bool ok = true;
    ErrorFacts facts;
    facts.type = string_field(object, "type", &ok);
    facts.message = string_field(object, "message", &ok);
    facts.path = string_field(object, "path", &ok);
    facts.line = int(int_field(object, "line", 0, &ok));
    facts.function = string_field(object, "function", &ok);
    facts.source = string_field(object, "source", &ok);
    facts.expression = string_field(object, "expression", &ok);
    facts.op = string_field(object, "op", &ok);
    facts.left = value_field(object, "left", &ok);
    facts.right = value_field(object, "right", &ok);
    facts.object = value_field(object, "object", &ok);
    facts.index = value_field(object, "index", &ok);
    facts.name = string_field(object, "name", &ok);
    facts.candidates = list_field(object, "candidates", &ok);
    facts.parameters = list_field(object, "parameters", &ok);
    // -1 stands for an unknown length, because 0 is a real answer: the sentences for an empty list
    // or dictionary depend on it.
    facts.length = int_field(object, "length", -1, &ok);
    facts.keys = list_field(object, "keys", &ok);
    facts.folder = string_field(object, "folder", &ok);
    facts.depth = int(int_field(object, "depth", 0, &ok));
    facts.assignment_line = int(int_field(object, "assignment_line", 0, &ok));
    if (!ok || facts.type.isEmpty() || facts.line < 0 || facts.depth < 0 || facts.assignment_line < 0)
        return std::nullopt;
    return facts;
}

ErrorExplanation explain_error(const ErrorFacts &facts)
{
    // The kinds explained by their words alone; a missing module may also offer its package.
    static const std::pair<QLatin1StringView, QString (*)(const ErrorFacts &)> EXPLAINERS[] = {
        {QLatin1StringView("NameError"), explain_name_error},
        {QLatin1StringView("UnboundLocalError"), explain_unbound_local},
        {QLatin1StringView("TypeError"), explain_type_error},
        {QLatin1StringView("IndexError"), explain_index_error},
        {QLatin1StringView("KeyError"), explain_key_error},
        {QLatin1StringView("ValueError"), explain_value_error},
        {QLatin1StringView("AttributeError"), explain_attribute_error},
        {QLatin1StringView("ZeroDivisionError"), explain_zero_division},
        {QLatin1StringView("RecursionError"), explain_recursion},
        {QLatin1StringView("FileNotFoundError"), explain_file_not_found},
    };
    ErrorExplanation out;
    const QString &type = facts.type;
    // Kept out of the table because its function returns a whole ErrorExplanation, with the
    // package to install. An EOFError is explained just for the message that input() gives.
    if (type == QLatin1String("ModuleNotFoundError")) {
        out = explain_missing_module(facts);
    } else if (type == QLatin1String("EOFError") && facts.message.startsWith(QLatin1String("EOF when reading a line"))) {
        out.text = QCoreApplication::translate(
            "ErrorExplanations",
            "input() was waiting for an answer, but the program's input had already ended, so there was "
            "nothing left to read.");
    } else {
        // The names are compared exactly, and Python's class tree plays no part: a JSONDecodeError
        // is a ValueError in Python but finds no entry here and gets no text.
        for (const auto &[kind, explain] : EXPLAINERS) {
            if (type == kind) {
                out.text = explain(facts);
                break;
            }
        }
    }
    // The place is added just along with a text, so a caller does not get a path and line with
    // nothing to say about them.
    if (!out.text.isEmpty()) {
        out.path = facts.path;
        out.line = facts.line;
    }
    return out;
}

} // namespace ostrel
