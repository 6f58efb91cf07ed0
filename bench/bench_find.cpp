// Typing into the find field of the main window over a large file: every change of the search
// text finds every match, highlights them all in the editor and selects the first.
#include "ui/editor/editor.h"
#include "ui/window/main_window.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

using namespace ostrel;

namespace {

// One line per match: "x" occurs once on every line, the second character tells the lines apart
// so that one more character typed changes the matches.
QString text_with_matches(int lines)
{
    QString text;
    text.reserve(lines * 16);
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("value_x = %1\n").arg(i);
    return text;
}

void BM_SearchTextChange(benchmark::State &state)
{
    const int lines = int(state.range(0));
    auto window = std::make_unique<MainWindow>();
    window->resize(1200, 800);
    // A file of its own, so the window shows the editor page rather than the welcome page.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("find.py"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("x = 1\n") < 0) {
        state.SkipWithError("could not write the file");
        return;
    }
    file.close();
    window->open_file(path);
    window->show();
    auto *editor = window->findChild<CodeEditor *>(QStringLiteral("editor"));
    editor->setPlainText(text_with_matches(lines));
    // The field and the editor are found by their object names; the bar is the field's parent.
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("search_input"));
    if (!field || !editor) {
        state.SkipWithError("find field or editor not found");
        return;
    }
    field->parentWidget()->show();
    field->setFocus();
    QCoreApplication::processEvents();
    // Alternates between two texts of the same match count: "_x" and "x", each matching once a line.
    bool longer = false;
    for (auto _ : state) {
        field->setText(longer ? QStringLiteral("_x") : QStringLiteral("x"));
        // Layout and repaint requests the new highlights cause are part of the change's cost.
        QCoreApplication::processEvents();
        longer = !longer;
    }
    state.counters["matches"] = lines;
}
BENCHMARK(BM_SearchTextChange)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    return run_widget_benchmarks(argc, argv);
}
