// Tokenizer throughput on the standard library's typing.py and on a 20,000-line file made from
// standard-library modules. The bar is 50 MB/s (bytes of UTF-8 source per second).
#include "core/python/tokenizer.h"

#include "bench_support.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

using namespace ostrel;

namespace {

// Whole top-level modules in name order until 20,000 lines are reached, then cut to exactly that.
QString stdlib_20000_lines()
{
    QString text = stdlib_modules(20000);
    qsizetype at = 0;
    for (int i = 0; i < 20000 && at >= 0; ++i)
        at = text.indexOf(QLatin1Char('\n'), at) + 1;
    if (at > 0)
        text.truncate(at);
    return text;
}

void run(benchmark::State &state, const QString &text)
{
    if (text.isEmpty()) {
        state.SkipWithError("source file not found");
        return;
    }
    const qint64 bytes = text.toUtf8().size();
    qsizetype tokens = 0;
    bool ok = true;
    for (auto _ : state) {
        TokenizeResult r = tokenize_python(text);
        tokens = r.tokens.size();
        ok = r.ok();
        benchmark::DoNotOptimize(r.tokens.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["tokens"] = double(tokens);
    state.counters["lines"] = double(text.count(QLatin1Char('\n')));
    state.counters["ok"] = ok ? 1 : 0;
}

void BM_tokenize_typing_py(benchmark::State &state)
{
    const QString &text = typing_py();
    run(state, text);
}

void BM_tokenize_stdlib_20000_lines(benchmark::State &state)
{
    static const QString text = stdlib_20000_lines();
    run(state, text);
}

// What the inspection tool adds on top: rendering the stream as JSON lines.
void BM_tokens_to_json_lines_typing_py(benchmark::State &state)
{
    const QString &text = typing_py();
    const TokenizeResult r = tokenize_python(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(tokens_to_json_lines(r));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

} // namespace

BENCHMARK(BM_tokenize_typing_py)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tokenize_stdlib_20000_lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tokens_to_json_lines_typing_py)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
