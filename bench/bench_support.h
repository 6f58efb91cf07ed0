#pragma once
// Benchmark inputs from the standard library, resident memory, and the main of widget benchmarks.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <functional>
#include <unistd.h>

// Debian's standard library, the source of every benchmark text.
inline const QString STDLIB = QStringLiteral("/usr/lib/python3.11");

// The file as UTF-8 text; empty when it cannot be read.
inline QString read_utf8(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The standard library's typing.py, read once.
inline const QString &typing_py()
{
    static const QString text = read_utf8(STDLIB + QStringLiteral("/typing.py"));
    return text;
}

// The file names of the top-level standard-library modules, in name order.
inline QStringList stdlib_module_names()
{
    return QDir(STDLIB).entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name);
}

// Whole modules (those `keep` accepts, all when it is empty) in name order, each ending in a line
// end, until at least min_lines lines are reached.
inline QString stdlib_modules(qsizetype min_lines, const std::function<bool(const QString &)> &keep = {})
{
    QString text;
    qsizetype lines = 0;
    for (const QString &name : stdlib_module_names()) {
        QString module = read_utf8(STDLIB + QLatin1Char('/') + name);
        if (keep && !keep(module))
            continue;
        if (!module.endsWith(QLatin1Char('\n')))
            module += QLatin1Char('\n');
        text += module;
        lines += module.count(QLatin1Char('\n'));
        if (lines >= min_lines)
            break;
    }
    return text;
}

// Just under the 20 MB open limit, of lines of about six bytes (3.5 million of them).
inline QString short_lines_text()
{
    const qint64 limit = 20 * 1024 * 1024 - 64;
    QString text;
    text.reserve(limit);
    for (int i = 0; text.size() + 16 < limit; ++i) {
        switch (i % 4) {
        case 0: text += QStringLiteral("a = %1\n").arg(i % 10); break;
        case 1: text += QStringLiteral("b = a\n"); break;
        case 2: text += QStringLiteral("# x\n"); break;
        default: text += QStringLiteral("s = 'q'\n"); break;
        }
    }
    return text;
}

// The process's resident memory in KiB, from /proc/self/statm; 0 when unknown.
inline long resident_kb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The main of a widget benchmark: offscreen unless a platform is chosen, one QApplication for all
// runs, and prepare() (when given) run once after it; 1 when prepare() fails.
inline int run_widget_benchmarks(int &argc, char **argv, const std::function<bool()> &prepare = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (prepare && !prepare())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Shows the widget at 1000 x 700 in an active window with the keyboard focus, as typing needs.
inline void show_focused(QWidget &widget)
{
    widget.resize(1000, 700);
    widget.show();
    widget.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != widget.window() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    widget.setFocus();
}
