// The analysis engine on every keystroke: the tokenizer, the parser bridge, the whole diagnostics
// pass and, in the same run, CPython's bare compile(text, "<unknown>", "exec", PyCF_ONLY_AST) as
// the floor (bar: the whole pass costs at most 1.5 times that), and warm on a keystroke that
// changes one piece; the undefined-name check, cold, on a keystroke that changes one piece, and
// its resolution alone; the member list after a dot (bar: within 20 ms at 20,000 lines);
// highlighting a whole document; one
// typed character in an editor holding the file (bar: under 25 ms median on typing.py); and the
// resident memory after 10,000 passes (bar: less than 5 MB of growth); and the memory the analysis
// keeps after one pass over a 101,567-line text (bar: at most 2 bytes per byte of text); and Run
// File in the main window on an unchanged 100,000-line text after the caret moved (bar: the call
// blocks the window for at most 16 ms).
//
// The whole pass is measured cold (no piece reused) against the compile; a typed character
// re-parses only the piece it changed.
//
// Texts: the standard library's typing.py, and whole standard-library modules in name order until
// 20,000 lines are reached (the text must parse, so no module is cut); for the undefined-name
// check also such modules that it judges (Arg 2).
// Python.h first: Qt's "slots" macro breaks Python's object.h when a Qt header comes before it.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "core/python/diagnostics.h"
#include "core/python/diagnostics_worker.h"
#include "core/python/member_completion.h"
#include "core/python/parse_pieces.h"
#include "core/python/parser_bridge.h"
#include "core/python/tokenizer.h"
#include "core/python/name_facts.h"
#include "core/python/undefined_names.h"
#include "ui/editor/editor.h"
#include "ui/window/main_window.h"
#include "ui/editor/python_highlighter.h"

#include "bench_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <algorithm>

#include <malloc.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

using namespace ostrel;

namespace {

// Whole modules that parse (none is cut), until 20,000 lines are reached.
const QString &stdlib_20000_lines()
{
    static const QString text = stdlib_modules(20000, [](const QString &module) {
        return !module.isEmpty() && python::parse_python(module).parsed();
    });
    return text;
}

// The same for the undefined-name check, of modules it judges (none with a star import, exec,
// eval or a write through globals()), so that every name of the text is resolved.
const QString &judged_20000_lines()
{
    static const QString text = stdlib_modules(20000, [](const QString &module) {
        const python::NameFacts facts = python::name_facts(module);
        return facts.parsed && !facts.star_import && !facts.dynamic_names && !facts.module_getattr;
    });
    return text;
}

const QString &text_for(int which)
{
    return which == 0 ? typing_py() : which == 1 ? stdlib_20000_lines() : judged_20000_lines();
}

bool check_text(benchmark::State &state, const QString &text)
{
    if (text.isEmpty()) {
        state.SkipWithError("source file not found");
        return false;
    }
    state.SetLabel(QStringLiteral("%1 lines").arg(text.count(QLatin1Char('\n'))).toStdString());
    return true;
}

// The floor: CPython's bare compile(text, "<unknown>", "exec", ast.PyCF_ONLY_AST) of a text
// prepared once as a Python string, the result dropped. Runs on the interpreter the parser bridge
// started, taking the GIL for each call as the bridge does.
class BareCompile
{
public:
    explicit BareCompile(const QString &text)
    {
        if (!python::python_available())
            return;
        const PyGILState_STATE gil = PyGILState_Ensure();
        if (PyObject *builtins = PyImport_ImportModule("builtins")) {
            _compile = PyObject_GetAttrString(builtins, "compile");
            Py_DECREF(builtins);
        }
        const QByteArray utf8 = text.toUtf8();
        _source = PyUnicode_DecodeUTF8(utf8.constData(), utf8.size(), "surrogatepass");
        _filename = PyUnicode_FromString("<unknown>");
        _mode = PyUnicode_FromString("exec");
        _flags = PyLong_FromLong(PyCF_ONLY_AST);
        if (PyErr_Occurred())
            PyErr_Clear();
        PyGILState_Release(gil);
    }
    ~BareCompile()
    {
        if (!python::python_available())
            return;
        const PyGILState_STATE gil = PyGILState_Ensure();
        for (PyObject *object : {_compile, _source, _filename, _mode, _flags})
            Py_XDECREF(object);
        PyGILState_Release(gil);
    }
    BareCompile(const BareCompile &) = delete;
    BareCompile &operator=(const BareCompile &) = delete;

    // True when the text compiled.
    bool run()
    {
        if (!_compile || !_source || !_filename || !_mode || !_flags)
            return false;
        const PyGILState_STATE gil = PyGILState_Ensure();
        PyObject *result = PyObject_CallFunctionObjArgs(_compile, _source, _filename, _mode, _flags, nullptr);
        const bool ok = result != nullptr;
        Py_XDECREF(result);
        if (!ok)
            PyErr_Clear();
        PyGILState_Release(gil);
        return ok;
    }

private:
    PyObject *_compile = nullptr;
    PyObject *_source = nullptr;
    PyObject *_filename = nullptr;
    PyObject *_mode = nullptr;
    PyObject *_flags = nullptr;
};

double median_ms(std::vector<double> &samples)
{
    if (samples.empty())
        return 0.0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void BM_tokenizer(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    for (auto _ : state) {
        TokenizeResult r = tokenize_python(text);
        benchmark::DoNotOptimize(r.tokens.data());
    }
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

void BM_parser_bridge(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    bool parsed = false;
    for (auto _ : state) {
        python::ParseResult r = python::parse_python(text);
        parsed = r.parsed();
        benchmark::DoNotOptimize(r.tree.names.data());
    }
    state.counters["parsed"] = parsed;
}

void BM_bare_compile(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    BareCompile compile(text);
    bool ok = false;
    for (auto _ : state)
        ok = compile.run();
    state.counters["parsed"] = ok;
}

// Cold: nothing is reused from the pass before, every piece is parsed.
void BM_whole_pass(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    int issues = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_parse_cache();
        find_undefined_names(QStringLiteral("x = 1\n")); // forgets the name facts of every piece
        state.ResumeTiming();
        DiagnosticsResult r = run_diagnostics(text, 1000);
        issues = r.issue_count();
        benchmark::DoNotOptimize(r.issues.data());
    }
    state.counters["issues"] = issues;
}

// Warm: the same text again, every piece's tree reused (a re-ask that bypassed the editor's cache).
void BM_whole_pass_unchanged_text(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    for (auto _ : state) {
        DiagnosticsResult r = run_diagnostics(text, 1000);
        benchmark::DoNotOptimize(r.issues.data());
    }
}

// Warm, a keystroke's share: a space at the end of a line in the middle comes and goes, so one
// piece is parsed again and every other piece comes from the pass before.
void BM_whole_pass_one_piece_changed(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    qsizetype line_end = text.indexOf(QLatin1Char('\n'), text.size() / 2);
    while (line_end > 0 && text[line_end - 1] == QLatin1Char('\\'))
        line_end = text.indexOf(QLatin1Char('\n'), line_end + 1);
    const QString texts[2] = {text, QString(text).insert(line_end, QLatin1Char(' '))};
    int which = 0;
    int issues = 0;
    run_diagnostics(texts[0], 1000);
    for (auto _ : state) {
        which = 1 - which;
        DiagnosticsResult r = run_diagnostics(texts[which], 1000);
        issues = r.issue_count();
        benchmark::DoNotOptimize(r.issues.data());
    }
    state.counters["issues"] = issues;
}

// The bar as one figure: the whole pass over the bare compile, both timed here, interleaved, so
// that both see the same machine state.
void BM_pass_over_compile_ratio(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    BareCompile compile(text);
    std::vector<double> pass_ms;
    std::vector<double> compile_ms;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        compile.run();
        compile_ms.push_back(timer.nsecsElapsed() / 1e6);
        clear_parse_cache();
        find_undefined_names(QStringLiteral("x = 1\n"));
        timer.start();
        DiagnosticsResult r = run_diagnostics(text, 1000);
        benchmark::DoNotOptimize(r.issues.data());
        pass_ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double p = median_ms(pass_ms);
    const double c = median_ms(compile_ms);
    state.counters["pass_median_ms"] = p;
    state.counters["compile_median_ms"] = c;
    state.counters["ratio"] = c > 0 ? p / c : 0;
}

// The undefined-name check on its own, cold: every piece parsed and walked for its tree and name facts,
// then every name resolved (the tokens made already, as the pass has them).
void BM_undefined_names(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    const TokenizeResult tokens = tokenize_python(text);
    qsizetype found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        find_undefined_names(QStringLiteral("x = 1\n")); // forgets every piece of text
        state.ResumeTiming();
        const QList<UndefinedName> names = find_undefined_names(text, tokens);
        found = names.size();
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["findings"] = double(found);
}

// A keystroke's share: a space at the end of a line in the middle comes and goes, so one piece
// is parsed again and the others come from the pass before; the tokens are made already, as the
// pass has them.
void BM_undefined_names_one_piece_changed(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    qsizetype line_end = text.indexOf(QLatin1Char('\n'), text.size() / 2);
    while (line_end > 0 && text[line_end - 1] == QLatin1Char('\\'))
        line_end = text.indexOf(QLatin1Char('\n'), line_end + 1);
    const QString texts[2] = {text, QString(text).insert(line_end, QLatin1Char(' '))};
    const TokenizeResult tokens[2] = {tokenize_python(texts[0]), tokenize_python(texts[1])};
    int which = 0;
    find_undefined_names(texts[0], tokens[0]);
    for (auto _ : state) {
        which = 1 - which;
        const QList<UndefinedName> names = find_undefined_names(texts[which], tokens[which]);
        benchmark::DoNotOptimize(names.data());
    }
}

// The resolution alone, on the facts of the whole text gathered once.
void BM_undefined_names_resolution(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    const python::NameFacts facts = python::name_facts(text);
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<UndefinedName> names = find_undefined_names(text, facts);
        found = names.size();
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["uses"] = double(facts.uses.size());
    state.counters["findings"] = double(found);
}

void BM_highlight_document(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    QTextDocument document;
    document.setPlainText(text);
    PythonHighlighter highlighter(&document);
    for (auto _ : state)
        highlighter.rehighlight();
}

void send_key(QWidget *target, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// One key: KeyPress to the end of the pass it triggers and of the highlighter's work (both run
// synchronously inside the event). Keys alternate "x" and Backspace on an empty last line, so the
// text stays the same size and parses after every key.
void type_in(benchmark::State &state, CodeEditor *editor, const QString &typed, int key)
{
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    editor->setTextCursor(cursor);
    std::vector<double> samples;
    QElapsedTimer timer;
    bool add = true;
    for (auto _ : state) {
        timer.start();
        if (add)
            send_key(editor, key, typed);
        else
            send_key(editor, Qt::Key_Backspace, QStringLiteral("\b"));
        samples.push_back(timer.nsecsElapsed() / 1e6);
        add = !add;
    }
    state.counters["median_ms"] = median_ms(samples);
    state.counters["issues"] = editor->issue_count();
}

// Shows the editor holding the run's text and then `tail`; false when the text is missing.
bool show_editor_with_text(benchmark::State &state, CodeEditor &editor, const QString &tail)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return false;
    editor.resize(1000, 700);
    editor.show();
    editor.setPlainText(text + tail);
    QApplication::processEvents();
    return true;
}

void BM_typed_character(benchmark::State &state)
{
    CodeEditor editor;
    if (!show_editor_with_text(state, editor, QStringLiteral("\n")))
        return;
    type_in(state, &editor, QStringLiteral("x"), Qt::Key_X);
}

// Shows the main window and opens in it text saved as main.py in dir; false (the benchmark
// marked as failed) when the file cannot be written.
bool open_saved_file(benchmark::State &state, MainWindow &window, const QTemporaryDir &dir, const QString &text)
{
    window.resize(1200, 800);
    window.show();
    const QString path = dir.filePath(QStringLiteral("main.py"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("could not write the file");
            return false;
        }
        file.write(text.toUtf8());
    }
    window.open_file(path);
    return true;
}

// The same in the main window with a titled file, each key changing the issue count ("prn" +
// "t" is a misspelling of print): the count signal, the title update and its two re-asks run too.
void BM_typed_character_changing_count_in_window(benchmark::State &state)
{
    const QString &text = text_for(int(state.range(0)));
    if (!check_text(state, text))
        return;
    QTemporaryDir dir;
    MainWindow window;
    if (!open_saved_file(state, window, dir, text + QStringLiteral("\nprn")))
        return;
    auto *editor = window.findChild<CodeEditor *>(QStringLiteral("editor"));
    QApplication::processEvents();
    type_in(state, editor, QStringLiteral("t"), Qt::Key_T);
}

// Keys that alternately break the text (":" after a name, an annotation without its type) and
// mend it again (Backspace): a broken text is parsed whole, so CPython reports its own error; the
// pieces survive the broken state, so the mending key is fast again.
void BM_typed_character_through_syntax_error(benchmark::State &state)
{
    CodeEditor editor;
    if (!show_editor_with_text(state, editor, QStringLiteral("\nx")))
        return;
    QTextCursor cursor = editor.textCursor();
    cursor.movePosition(QTextCursor::End);
    editor.setTextCursor(cursor);
    std::vector<double> breaking;
    std::vector<double> mending;
    QElapsedTimer timer;
    bool add = true;
    for (auto _ : state) {
        timer.start();
        if (add)
            send_key(&editor, Qt::Key_Colon, QStringLiteral(":"));
        else
            send_key(&editor, Qt::Key_Backspace, QStringLiteral("\b"));
        (add ? breaking : mending).push_back(timer.nsecsElapsed() / 1e6);
        add = !add;
    }
    state.counters["breaking_median_ms"] = median_ms(breaking);
    state.counters["mending_median_ms"] = median_ms(mending);
}

// 10,000 passes over typing.py with one line that changes every time (a new name), so that the
// reused pieces, the word caches and CPython's interned strings all see a stream of new text.
void BM_memory_10000_passes(benchmark::State &state)
{
    const QString &base = typing_py();
    if (!check_text(state, base))
        return;
    const auto text = [&base](int i) { return base + QStringLiteral("name_%1 = prnt_%1 + lenn\n").arg(i); };
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i)
            run_diagnostics(text(i), 1);
        const long before = resident_kb();
        for (int i = 0; i < 10000; ++i) {
            DiagnosticsResult r = run_diagnostics(text(200 + i), 1);
            benchmark::DoNotOptimize(r.issues.data());
        }
        const long after = resident_kb();
        state.counters["rss_before_mb"] = before / 1024.0;
        state.counters["rss_growth_mb"] = (after - before) / 1024.0;
    }
}

// Standard-library modules in name order, cut at line 101,567 (3.6 MB): the big text of the open
// benchmark.
QString stdlib_101567_lines()
{
    constexpr qsizetype LINES = 101567;
    QString text = stdlib_modules(LINES);
    qsizetype at = 0;
    for (qsizetype n = 0; n < LINES && at >= 0; ++n)
        at = text.indexOf(QLatin1Char('\n'), at) + 1;
    if (at > 0)
        text.truncate(at);
    return text;
}

// Resident memory with every free page handed back first, so that only what is held counts.
long trimmed_resident_kb()
{
    malloc_trim(0);
    return resident_kb();
}

// What the analysis keeps between passes: resident memory after one cold pass over the big text
// (its result dropped, as the editor drops all but the few sets and lists it shows) against
// before it, then the same after a second pass that changed one line at the end (a keystroke),
// and once more with the kept pieces dropped (what CPython and the heap keep besides).
// retained_untrimmed_mb is the first figure before the heap's free pages are handed back.
void BM_memory_retained_after_pass_100k(benchmark::State &state)
{
    const QString text = stdlib_101567_lines();
    if (!check_text(state, text))
        return;
    const QString edited = text + QStringLiteral("edited = 1\n");
    python::parse_python(QStringLiteral("x = 1\n")); // the interpreter's start is not the pass's
    for (auto _ : state) {
        clear_parse_cache();
        const long before = trimmed_resident_kb();
        run_diagnostics(text, 1000);
        const long untrimmed = resident_kb();
        const long after = trimmed_resident_kb();
        run_diagnostics(edited, 1000);
        const long after_edit = trimmed_resident_kb();
        clear_parse_cache();
        const long without_pieces = trimmed_resident_kb();
        state.counters["text_mb"] = text.toUtf8().size() / 1e6;
        state.counters["retained_mb"] = (after - before) / 1024.0;
        state.counters["retained_untrimmed_mb"] = (untrimmed - before) / 1024.0;
        state.counters["retained_after_edit_mb"] = (after_edit - before) / 1024.0;
        state.counters["retained_without_pieces_mb"] = (without_pieces - before) / 1024.0;
        state.counters["bytes_per_byte"] = (after - before) * 1024.0 / text.toUtf8().size();
    }
}

// Whole modules that parse (none is cut), until 100,000 lines are reached; none with a star
// import, which would let any name be defined and hide every misspelling.
const QString &stdlib_100000_lines()
{
    static const QString text = stdlib_modules(100000, [](const QString &module) {
        return !module.isEmpty() && !module.contains(QLatin1String("import *"))
               && python::parse_python(module).parsed();
    });
    return text;
}

// Run File on a saved, unchanged text whose caret has just moved to another line: the call is
// timed whole (the issues brought up to date and listed, the explorer's count, the Output panel
// and its report). The text ends in a misspelt keyword that Python cannot run, so the report is
// shown and nothing runs.
// Between calls the caret goes elsewhere and the events are processed, untimed.
void BM_run_file_after_caret_move_100k(benchmark::State &state)
{
    const QString &text = stdlib_100000_lines();
    if (!check_text(state, text))
        return;
    QTemporaryDir dir;
    MainWindow window;
    if (!open_saved_file(state, window, dir, text + QStringLiteral("def f():\n    retrun 1\n")))
        return;
    auto *editor = window.findChild<CodeEditor *>(QStringLiteral("editor"));
    auto *worker = editor ? editor->findChild<DiagnosticsWorker *>() : nullptr;
    if (!worker) {
        state.SkipWithError("no editor");
        return;
    }
    QElapsedTimer wait;
    wait.start();
    while ((editor->loading() || worker->pending()) && wait.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    const int lines = editor->document()->blockCount();
    std::vector<double> samples;
    QElapsedTimer timer;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTextCursor cursor(editor->document()->findBlockByNumber(int((qint64(++i) * 7919) % lines)));
        editor->setTextCursor(cursor);
        QApplication::processEvents();
        state.ResumeTiming();
        timer.start();
        window.run_file();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    state.counters["first_ms"] = samples.empty() ? 0.0 : samples.front();
    state.counters["max_ms"] = samples.empty() ? 0.0 : *std::max_element(samples.begin(), samples.end());
    state.counters["median_ms"] = median_ms(samples);
    state.counters["issues"] = editor->issue_count();
}

// Times member completion at column of line in text; found: whether the list was a str's.
void time_member_completion(benchmark::State &state, const QString &text, int line, int column)
{
    std::vector<double> samples;
    int found = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const auto members = member_completion(text, line, column);
        samples.push_back(timer.nsecsElapsed() / 1e6);
        found = members && members->type_name == u"str";
    }
    state.counters["median_ms"] = median_ms(samples);
    state.counters["found"] = found;
}

} // namespace

void BM_member_completion(benchmark::State &state)
{
    // The learner's lines at the end of the text, the caret after the dot of their last line.
    const QString text = text_for(int(state.range(0)))
        + QStringLiteral("\nwords = input().split()\nfor w in words:\n    w.");
    if (!check_text(state, text))
        return;
    const int line = int(text.count(QLatin1Char('\n'))) + 1;
    time_member_completion(state, text, line, 6);
}

void BM_member_completion_in_unclosed_call(benchmark::State &state)
{
    // The caret in the middle of the text, after "print(w." with its bracket still open: the
    // text is read a second time with the caret's line cut there and closed.
    const QString &base = text_for(int(state.range(0)));
    if (!check_text(state, base))
        return;
    // Before a top-level definition, so that the lines go in between two statements.
    const qsizetype middle = base.indexOf(QStringLiteral("\ndef "), base.size() / 2) + 1;
    const QString lines = QStringLiteral("words = input().split()\nfor w in words:\n    print(w.\n");
    const QString text = base.left(middle) + lines + base.mid(middle);
    const int line = int(base.left(middle).count(QLatin1Char('\n'))) + 3;
    time_member_completion(state, text, line, 12);
}

BENCHMARK(BM_tokenizer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_parser_bridge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_bare_compile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_whole_pass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_whole_pass_unchanged_text)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_whole_pass_one_piece_changed)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pass_over_compile_ratio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_undefined_names)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_undefined_names_one_piece_changed)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_undefined_names_resolution)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_highlight_document)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_typed_character)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_typed_character_changing_count_in_window)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_typed_character_through_syntax_error)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_memory_10000_passes)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_memory_retained_after_pass_100k)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_run_file_after_caret_move_100k)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_member_completion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_member_completion_in_unclosed_call)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// --keystroke-passes WHICH COUNT: COUNT passes of one keystroke each (a space at the end of a
// line in the middle comes and goes) over typing.py (0), 20,000 (1) or 100,000 lines (2), after
// two passes that fill the caches; prints the CPU per pass. Under valgrind --tool=callgrind
// --instr-atstart=no, only those passes are counted, which gives the instructions per keystroke
// by function, repeatably.
int keystroke_passes(int which, int count)
{
    const QString &text = which == 2 ? stdlib_100000_lines() : text_for(which);
    if (text.isEmpty())
        return 1;
    qsizetype line_end = text.indexOf(QLatin1Char('\n'), text.size() / 2);
    while (line_end > 0 && text[line_end - 1] == QLatin1Char('\\'))
        line_end = text.indexOf(QLatin1Char('\n'), line_end + 1);
    const QString texts[2] = {text, QString(text).insert(line_end, QLatin1Char(' '))};
    run_diagnostics(texts[0], 1000);
    run_diagnostics(texts[1], 1000);
    timespec start{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < count; ++i) {
        DiagnosticsResult r = run_diagnostics(texts[i % 2], 1000);
        benchmark::DoNotOptimize(r.issues.data());
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    timespec end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    const double ms = double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
    std::printf("%d lines: %.2f ms of CPU per keystroke's pass (%d passes)\n", int(text.count(QLatin1Char('\n'))),
                ms / count, count);
    return 0;
}

int main(int argc, char **argv)
{
    // Offscreen, and a temporary home so the window reads and writes none of the user's files.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toUtf8());
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--keystroke-passes") == 0)
        return keystroke_passes(atoi(argv[2]), atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
