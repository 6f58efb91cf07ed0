// Colouring a whole document once with PythonHighlighter (what opening a file costs), on the
// standard library's typing.py and on a 20,000-line file made from standard-library modules.
#include "ui/editor/python_highlighter.h"

#include "bench_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using namespace ostrel;

namespace {

// Lines of the modules in name order, cut to 20,000 (no line end after the last).
QString stdlib_20000_lines()
{
    QStringList lines;
    for (const QString &name : stdlib_module_names()) {
        lines += read_utf8(STDLIB + QLatin1Char('/') + name).split(QLatin1Char('\n'));
        if (lines.size() >= 20000)
            break;
    }
    return lines.mid(0, 20000).join(QLatin1Char('\n'));
}

// The editor's document carries a plain-text layout; rehighlight() colours every block.
void run(benchmark::State &state, const QString &text)
{
    if (text.isEmpty()) {
        state.SkipWithError("source file not found");
        return;
    }
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    document.setPlainText(text);
    PythonHighlighter highlighter(&document);
    for (auto _ : state)
        highlighter.rehighlight();
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
    state.counters["lines"] = double(document.blockCount());
}

void BM_highlight_document_typing_py(benchmark::State &state)
{
    const QString &text = typing_py();
    run(state, text);
}

void BM_highlight_document_stdlib_20000_lines(benchmark::State &state)
{
    static const QString text = stdlib_20000_lines();
    run(state, text);
}

} // namespace

BENCHMARK(BM_highlight_document_typing_py)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_highlight_document_stdlib_20000_lines)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return run_widget_benchmarks(argc, argv);
}
