// Prints Ostrel's token stream of a file in the oracle's JSON-lines format, or compares the streams
// of many files against the oracle's dumps.
//   tokenize_dump FILE
//   tokenize_dump --compare EXPECTED_DIR ROOT FILE...   (EXPECTED_DIR/<path below ROOT>.jsonl)
#include "core/python/tokenizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

using namespace ostrel;

// Runs the tokenizer over source files and prints its JSON lines, or checks them against stored
// dumps. Both modes of main() load the source through read_text(), which leaves line endings as
// they are in the file. Comparing is byte for byte, and a file that differs is reported by its
// first differing line. The exit code is 1 after a difference and 2 for wrong arguments or an
// unreadable file in the printing mode.
static bool read_text(const QString &path, QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(f.readAll());
    return true;
}

int main(int argc, char **argv)
{
    if (argc == 2) {
        QString text;
        if (!read_text(QString::fromLocal8Bit(argv[1]), text)) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 2;
        }
        std::fputs(tokens_to_json_lines(tokenize_python(text)).toUtf8().constData(), stdout);
        return 0;
    }
    if (argc < 4 || QByteArray(argv[1]) != "--compare") {
        std::fprintf(stderr, "usage: tokenize_dump FILE | --compare EXPECTED_DIR ROOT FILE...\n");
        return 2;
    }
    const QDir expected_dir(QString::fromLocal8Bit(argv[2]));
    const QDir root(QString::fromLocal8Bit(argv[3]));
    int compared = 0, matching = 0, no_oracle = 0;
    for (int i = 4; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        // With ROOT /src, the file /src/a/b.py is looked up as a/b.py.jsonl in EXPECTED_DIR.
        QFile expected_file(expected_dir.filePath(root.relativeFilePath(QFileInfo(path).absoluteFilePath()) + ".jsonl"));
        if (!expected_file.open(QIODevice::ReadOnly)) {
            // A file without a dump is counted apart and does not affect the exit code.
            ++no_oracle;
            continue;
        }
        const QByteArray expected = expected_file.readAll();
        QString text;
        if (!read_text(path, text))
            continue;
        ++compared;
        const QByteArray actual = tokens_to_json_lines(tokenize_python(text)).toUtf8();
        if (actual == expected) {
            ++matching;
            continue;
        }
        const QList<QByteArray> e = expected.split('\n'), a = actual.split('\n');
        int line = 0;
        while (line < e.size() && line < a.size() && e[line] == a[line])
            ++line;
        std::printf("DIFF %s (stream line %d)\n  expected: %s\n  actual:   %s\n", qPrintable(path), line + 1,
                    line < e.size() ? e[line].constData() : "<end>", line < a.size() ? a[line].constData() : "<end>");
    }
    std::printf("compared %d files, %d matching, %d differing (%d without an oracle dump)\n", compared, matching,
                compared - matching, no_oracle);
    return compared == matching ? 0 : 1;
}
