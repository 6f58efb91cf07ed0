// Analysis of an edited text that reuses the work of the passes before (the pieces parsed and
// their name facts, kept between passes) against a fresh full pass of the same text: random
// edits (typing, deleting, pasting, undo) on files of the standard library and on broken code,
// each result compared whole. The edits are seeded: a failure names its seed, and
// OSTREL_DIFFERENTIAL_SEED=<n> repeats it; OSTREL_DIFFERENTIAL_EDITS=<n> runs more edits per
// text than the 500 of a normal run.
#include "core/python/diagnostics.h"
#include "core/python/name_facts.h"
#include "core/python/parser_bridge.h"
#include "core/python/undefined_names.h"
#include "test_support.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QtTest>

#include <algorithm>
#include <thread>

using namespace ostrel;

namespace {

const QString STDLIB = QStringLiteral("/usr/lib/python3.11");

QString read_utf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder(file.readAll());
}

QStringList sorted(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

// Everything a pass gives the editor, one fact a line, so that two passes compare as texts and a
// difference shows as the first line that differs.
QStringList describe(const DiagnosticsResult &r)
{
    QStringList out;
    out << QStringLiteral("parsed %1").arg(r.parsed);
    out << QStringLiteral("parse error %1").arg(r.parse_error_message.value_or(QStringLiteral("-")));
    for (const Issue &issue : r.issues)
        out << QStringLiteral("issue %1 %2:%3-%4 %5")
                   .arg(int(issue.kind))
                   .arg(issue.line)
                   .arg(issue.start)
                   .arg(issue.end)
                   .arg(issue.text());
    out << QStringLiteral("defined ") + sorted(r.defined_names).join(QLatin1Char(' '));
    out << QStringLiteral("around cursor ") + sorted(r.scope_names).join(QLatin1Char(' '));
    out << QStringLiteral("completions ") + r.completions.value_or(QStringList{QStringLiteral("-")}).join(QLatin1Char(' '));
    if (r.completion_basis) {
        QStringList counts;
        for (auto it = r.completion_basis->counts.cbegin(); it != r.completion_basis->counts.cend(); ++it)
            counts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
        counts.sort();
        out << QStringLiteral("counts ") + counts.join(QLatin1Char(' '));
    }
    return out;
}

QStringList describe(const QList<UndefinedName> &found)
{
    QStringList out;
    for (const UndefinedName &f : found)
        out << QStringLiteral("%1@%2:%3-%4>%5 %6%7")
                   .arg(f.name)
                   .arg(f.line)
                   .arg(f.start)
                   .arg(f.end)
                   .arg(f.best_match)
                   .arg(f.value_position)
                   .arg(f.builtin_typo);
    return out;
}

// A pass with nothing kept from any pass before: on a thread of its own, whose caches start
// empty and end with it.
DiagnosticsResult fresh_pass(const QString &text, int cursor_line)
{
    DiagnosticsResult result;
    std::thread([&] { result = run_diagnostics(text, cursor_line); }).join();
    return result;
}

// The first line where two descriptions differ, with the line of each.
QString first_difference(const QStringList &a, const QStringList &b)
{
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("(none)");
        const QString y = i < b.size() ? b[i] : QStringLiteral("(none)");
        if (x != y)
            return QStringLiteral("incremental: %1\nfresh:       %2").arg(x.left(400), y.left(400));
    }
    return QString();
}

// Random edits of a text, as a writer makes them: typing and deleting around a caret that moves
// now and then, a letter more or less in a name, whole lines copied or deleted, pastes from
// elsewhere in the text, and undo of the last edits, more often while the text does not parse
// (so that most passes get past the parse to the name stages).
class Editor
{
public:
    Editor(const QString &text, quint32 seed) : _text(text), _random(seed) {}

    const QString &text() const { return _text; }
    int caret_line() const { return int(QStringView(_text).left(_caret).count(QLatin1Char('\n'))) + 1; }

    // One edit; its kind, for the failure message.
    QString edit(bool text_parses)
    {
        if (_random.bounded(10) == 0 || _caret > _text.size())
            _caret = int(_random.bounded(int(_text.size()) + 1));
        if (int(_random.bounded(100)) < (text_parses ? 8 : 40) && !_history.isEmpty()) {
            const int steps = 1 + int(_random.bounded(std::min<int>(4, int(_history.size()))));
            for (int i = 0; i < steps; ++i)
                _text = _history.takeLast();
            _caret = std::min<int>(_caret, int(_text.size()));
            return QStringLiteral("undo %1").arg(steps);
        }
        _history.append(_text);
        if (_history.size() > 50)
            _history.removeFirst();
        const int what = int(_random.bounded(100));
        if (what < 30) {
            // A letter more or less in the name at a random place.
            qsizetype at = _random.bounded(int(_text.size()) + 1);
            while (at < _text.size() && !_text[at].isLetter())
                ++at;
            if (at >= _text.size())
                return QStringLiteral("nothing");
            if (_random.bounded(2) == 0 && at + 1 < _text.size() && _text[at + 1].isLetter()) {
                _text.remove(at, 1);
                return QStringLiteral("delete a letter at %1").arg(at);
            }
            _text.insert(at + 1, QLatin1Char("xyzs"[_random.bounded(4)]));
            return QStringLiteral("type a letter at %1").arg(at + 1);
        }
        if (what < 45) {
            // A whole line copied before another, or deleted.
            const QStringList lines = _text.split(QLatin1Char('\n'));
            QStringList changed = lines;
            const int target = int(_random.bounded(int(lines.size())));
            if (_random.bounded(2) == 0) {
                changed.removeAt(target);
                _text = changed.join(QLatin1Char('\n'));
                return QStringLiteral("delete line %1").arg(target + 1);
            }
            const int source = int(_random.bounded(int(lines.size())));
            changed.insert(target, lines[source]);
            _text = changed.join(QLatin1Char('\n'));
            return QStringLiteral("copy line %1 before line %2").arg(source + 1).arg(target + 1);
        }
        if (what < 75) {
            static const QStringList typed = {
                QStringLiteral("a"),    QStringLiteral("x"),   QStringLiteral("_"),  QStringLiteral("e"),
                QStringLiteral(" "),    QStringLiteral("("),   QStringLiteral(")"),  QStringLiteral(":"),
                QStringLiteral("="),    QStringLiteral("\n"),  QStringLiteral("    "), QStringLiteral("'"),
                QStringLiteral("\""),   QStringLiteral("#"),   QStringLiteral(","),  QStringLiteral("."),
                QStringLiteral("["),    QStringLiteral("]"),   QStringLiteral("{"),  QStringLiteral("\\"),
                QStringLiteral("\t"),   QStringLiteral("1"),   QStringLiteral("é"),  QStringLiteral("😀"),
                QStringLiteral("def "), QStringLiteral("x = "), QStringLiteral("print(y)"), QStringLiteral("global "),
                QStringLiteral("self"), QStringLiteral("\"\"\""), QStringLiteral("lambda: "), QStringLiteral("import os\n"),
            };
            const QString &s = typed[_random.bounded(int(typed.size()))];
            _text.insert(_caret, s);
            _caret += int(s.size());
            return QStringLiteral("type %1 at %2").arg(s, QString::number(_caret - s.size()));
        }
        if (what < 90) {
            const int n = std::min<int>(_caret, 1 + int(_random.bounded(_random.bounded(4) == 0 ? 40 : 3)));
            _caret -= n;
            _text.remove(_caret, n);
            return QStringLiteral("delete %1 at %2").arg(n).arg(_caret);
        }
        // A paste of up to a few lines from elsewhere in the text.
        const int from = int(_random.bounded(int(_text.size()) + 1));
        const int to = std::min<int>(int(_text.size()), from + int(_random.bounded(200)));
        const QString pasted = _text.mid(from, to - from);
        _text.insert(_caret, pasted);
        _caret += int(pasted.size());
        return QStringLiteral("paste %1 characters at %2").arg(pasted.size()).arg(_caret - pasted.size());
    }

private:
    QString _text;
    QRandomGenerator _random;
    int _caret = 0;
    QStringList _history;
};

// A learner's program with mistakes of every stage, between two stretches of real code so that
// the text has several pieces before and after them.
QString broken_code()
{
    const QString head = read_utf8(STDLIB + QStringLiteral("/textwrap.py")).section(QLatin1Char('\n'), 0, 150);
    const QString tail = read_utf8(STDLIB + QStringLiteral("/fnmatch.py"));
    return head + QStringLiteral("\n"
                                 "def area(w, h:\n"
                                 "    return w * hh\n"
                                 "\n"
                                 "clas Shape:\n"
                                 "    def __init__(self):\n"
                                 "        self.size = sise\n"
                                 "for i in range(10):\n"
                                 "print(i)\n"
                                 "pritn(totl)\n"
                                 "values = [1, 2,\n"
                                 "name = \"unterminated\n")
           + tail;
}

} // namespace

class TstIncrementalAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString reason;
        if (!python::python_available(&reason))
            QSKIP(qPrintable(QStringLiteral("no embedded interpreter: %1").arg(reason)));
    }

    void matches_fresh_pass_after_each_edit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("parses"); // the text parses before the edits
        const auto file = [](const char *name) { return read_utf8(STDLIB + QLatin1Char('/') + QLatin1String(name)); };
        QTest::newRow("textwrap.py") << file("textwrap.py") << 1u << true;
        QTest::newRow("fnmatch.py") << file("fnmatch.py") << 2u << true;
        // A byte-order mark is a character of line 1, which a name there shows.
        QTest::newRow("shlex.py with a byte-order mark")
            << (QChar(0xFEFF) + QStringLiteral("print(shlx)\n") + file("shlex.py")) << 3u << true;
        QTest::newRow("broken code") << broken_code() << 4u << false;
    }

    // After every edit, the pass that reuses what the passes before kept equals a fresh full
    // pass; its undefined names equal those of the whole text's facts, gathered without pieces.
    void matches_fresh_pass_after_each_edit()
    {
        QFETCH(QString, text);
        QFETCH(quint32, seed);
        QFETCH(bool, parses);
        QVERIFY2(text.size() > 1000, "the standard library's file is missing");
        bool ok = false;
        const quint32 asked = qEnvironmentVariableIntValue("OSTREL_DIFFERENTIAL_SEED", &ok);
        if (ok)
            seed = asked;
        const int asked_edits = qEnvironmentVariableIntValue("OSTREL_DIFFERENTIAL_EDITS", &ok);
        const int edits = ok && asked_edits > 0 ? asked_edits : 500;

        Editor editor(text, seed);
        run_diagnostics(editor.text(), 1);
        int parsed_passes = 0;
        for (int i = 0; i < edits; ++i) {
            const QString edit = editor.edit(parses);
            const QString &now = editor.text();
            const int line = editor.caret_line();
            const QString where = QStringLiteral("seed %1, edit %2 (%3)").arg(seed).arg(i + 1).arg(edit);

            const QStringList incremental = describe(run_diagnostics(now, line));
            const DiagnosticsResult fresh_result = fresh_pass(now, line);
            parses = fresh_result.parsed;
            parsed_passes += parses ? 1 : 0;
            const QStringList fresh = describe(fresh_result);
            if (incremental != fresh)
                QFAIL(qPrintable(where + QLatin1Char('\n') + first_difference(incremental, fresh)));

            const QStringList by_pieces = describe(find_undefined_names(now));
            const QStringList whole = describe(find_undefined_names(now, python::name_facts(now)));
            if (by_pieces != whole)
                QFAIL(qPrintable(where + QStringLiteral(", undefined names\n") + first_difference(by_pieces, whole)));
        }
        // Edits that leave every text broken would compare syntax errors only.
        if (parses)
            QVERIFY2(parsed_passes >= edits / 4, qPrintable(QStringLiteral("only %1 of %2 edited texts parsed").arg(parsed_passes).arg(edits)));
    }
};

OSTREL_TEST_MAIN(TstIncrementalAnalysis)
#include "tst_incremental_analysis.moc"
